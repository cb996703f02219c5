// The simple widgets every screen is built from: a line of text, a sprite cell and a
// button.

#include "ui/basic_widgets.h"

#include "core/game_values.h"
#include "platform/gfx.h"
#include "platform/manifests.h"

#include <cmath>
#include <cstring>

// ---- MI_Text ---------------------------------------------------------------------------

MI_Text::MI_Text(const char* text, int16_t x, int16_t y, int16_t width, int16_t font, int16_t justified)
    : UI_Control(x, y), text(nullptr), width(width), justified(justified),
      font(font != 0 ? &menu_font_large : &menu_font_small) {
    // The member starts as nullptr, so the delete[] inside SetText has nothing to free on this
    // first call. In this body, text means the parameter, not the member.
    SetText(text);
}

MI_Text::~MI_Text() {
    delete[] text;
}

// Copies the new string with its terminator before freeing the old one, so newText may point into
// the current text. It must not be null, since strlen reads it at once; an empty string is fine.
void MI_Text::SetText(const char* newText) {
    size_t length = strlen(newText);
    char* copy = new char[length + 1];
    memcpy(copy, newText, length + 1);
    delete[] text;
    text = copy;
}

void MI_Text::Draw() {
    if (!visible) return;

    switch (justified) {
    case 0:
        if (width == 0)
            font->draw(x, y, text);
        else
            font->drawChopRight(x, y, width, text);
        break;
    case 1:
        font->drawCentered(x, y, text);
        break;
    case 2:
        // The text goes in as an argument to "%s", so a percent sign in it is not taken as a
        // format.
        font->drawRightJustified(x, y, "%s", text);
        break;
    default:
        break;
    }
}

// ---- MI_Image --------------------------------------------------------------------------

MI_Image::MI_Image(gfxSprite* sprite, int16_t x, int16_t y, int16_t srcx, int16_t srcy, int16_t w, int16_t h,
                   int16_t framesacross, int16_t framesdown, int16_t animationspeed)
    : UI_Control(x, y), sprite(sprite), framesacross(framesacross), framesdown(framesdown), srcx(srcx),
      srcy(srcy), w(w), h(h), animationspeed(animationspeed), animationtimer(0), framex(srcx), framey(srcy),
      pulse(false), pulsesize(0), pulsetimer(0), pulsegrowing(true), swirl(false), swirlradius(0.0f),
      swirlangle(0.0f), swirlradiusspeed(0.0f), swirlanglespeed(0.0f) {}

MI_Image::~MI_Image() = default;

void MI_Image::SetImage(int16_t newSrcx, int16_t newSrcy, int16_t newW, int16_t newH) {
    srcx = newSrcx;
    srcy = newSrcy;
    w = newW;
    h = newH;
    // The shown frame has to move too: Update only compares it with the far edges of the grid, so
    // an old position left of or above the new start would step through cells outside it.
    framex = srcx;
    framey = srcy;
}

// The angle is in radians and both speeds apply per update. Radius 100 with radiusSpeed 2 ends on
// the 50th update; with a radiusSpeed of 0 the swirl never ends by itself.
void MI_Image::SetSwirl(bool on, float radius, float angle, float radiusSpeed, float angleSpeed) {
    swirl = on;
    swirlradius = radius;
    swirlangle = angle;
    swirlradiusspeed = radiusSpeed;
    swirlanglespeed = angleSpeed;
}

// While hidden, the animation, pulse and swirl all stand still and later resume where they
// stopped.
void MI_Image::Update() {
    if (!visible) return;

    // Frames run row by row, left to right, through the framesacross x framesdown grid.
    if (animationspeed > 0 && ++animationtimer >= animationspeed) {
        animationtimer = 0;
        framex += w;
        // With srcx 0, w 32 and framesacross 4, framex runs 0, 32, 64, 96; 128 reaches the edge,
        // so it returns to 0 and the row moves down by h.
        if (framex >= srcx + framesacross * w) {
            framex = srcx;
            framey += h;
            if (framey >= srcy + framesdown * h) framey = srcy;
        }
    }

    // One pulse step every third update: 0 .. 10 .. 0, a cycle of 60 updates.
    if (pulse && ++pulsetimer > 2) {
        pulsetimer = 0;
        if (pulsegrowing) {
            if (++pulsesize > 9) pulsegrowing = false;
        } else {
            if (--pulsesize <= 0) pulsegrowing = true;
        }
    }

    if (swirl) {
        // Shrinking comes before the test, so the update that uses up the radius also clears the
        // flag, and Draw then puts the image exactly at x, y.
        swirlradius -= swirlradiusspeed;
        if (swirlradius <= 0.0f)
            swirl = false;
        else
            swirlangle += swirlanglespeed;
    }
}

void MI_Image::Draw() {
    if (!visible) return;

    int16_t dx = 0;
    int16_t dy = 0;
    if (swirl) {
        dx = static_cast<int16_t>(static_cast<double>(swirlradius) * cos(static_cast<double>(swirlangle)));
        dy = static_cast<int16_t>(static_cast<double>(swirlradius) * sin(static_cast<double>(swirlangle)));
    }

    // Switching the pulse off leaves pulsesize as it was, so the flag decides here, not the size;
    // a pulse switched on again continues from that size.
    if (!pulse) {
        sprite->draw(x + dx, y + dy, framex, framey, w, h);
        return;
    }
    // The picture grows equally on all sides around its resting rectangle.
    int16_t p = pulsesize;
    sprite->drawStretch(x + dx - p, y + dy - p, w + 2 * p, h + 2 * p, framex, framey, w, h);
}

// ---- MI_Button -------------------------------------------------------------------------

MI_Button::MI_Button(gfxSprite* sprite, int16_t x, int16_t y, const char* name, int16_t width,
                     int16_t justified)
    : UI_Control(x, y), sprite(sprite), name(name), width(width), justified(justified), code(MENU_CODE_NONE),
      image(nullptr), imagesrcx(0), imagesrcy(0), imagew(0), imageh(0),
      textwidth(static_cast<int16_t>(menu_font_large.getWidth(name))), rowoffset(width <= 256 ? 128 : 0),
      halfwidth(static_cast<int16_t>(width >> 1)) {}

MI_Button::~MI_Button() = default;

void MI_Button::SetName(const char* newName) {
    name = newName;
    // Draw places the icon from this width, so a label must be changed through here and not by
    // writing to name.
    textwidth = static_cast<int16_t>(menu_font_large.getWidth(name));
}

void MI_Button::SetImage(gfxSprite* sprite, int16_t srcx, int16_t srcy, int16_t w, int16_t h) {
    image = sprite;
    imagesrcx = srcx;
    imagesrcy = srcy;
    imagew = w;
    imageh = h;
}

void MI_Button::Draw() {
    if (!visible) return;

    // A button of any width shows the two ends of the 512-pixel skin row.
    int16_t row = (selected ? 32 : 0) + rowoffset;
    // An odd width gives its extra pixel to the right part: width 201 draws 100 pixels from source
    // 0, then 101 from source 411.
    sprite->draw(x, y, 0, row, halfwidth, 32);
    sprite->draw(x + halfwidth, y, 512 - (width - halfwidth), row, width - halfwidth, 32);

    int16_t iconspace = (image && imagew > 0) ? imagew + 2 : 0;
    if (justified == 0)
        menu_font_large.drawChopRight(x + 16 + iconspace, y + 5, width - 32, name);
    else if (justified == 1)
        menu_font_large.drawCentered(x + ((width + iconspace) >> 1), y + 5, name);
    else
        menu_font_large.drawRightJustified(x + width - 16, y + 5, "%s", name);

    // The icon ends 2 pixels before the label. Centred, with width 200, textwidth 80 and imagew
    // 16, the label is centred on x + 109 and starts at x + 69, while the icon covers x + 51 to x
    // + 67.
    if (image) {
        int16_t iconx;
        if (justified == 0)
            iconx = x + 16;
        else if (justified == 1)
            iconx = x + (width >> 1) - ((textwidth + imagew) >> 1) - 1;
        else
            iconx = x + width - textwidth - imagew - 18;
        image->draw(iconx, y + 16 - (imageh >> 1), imagesrcx, imagesrcy, imagew, imageh);
    }
}

MenuCodeEnum MI_Button::SendInput(CPlayerInput*) {
    return code;
}

// MI_BonusWheel::Modify forwards here once the prize is handed out, which is how its Continue code
// reaches the caller.
MenuCodeEnum MI_Button::Modify(bool) {
    return code;
}

// ---- MI_StoredPowerupResetButton -------------------------------------------------------

MI_StoredPowerupResetButton::MI_StoredPowerupResetButton(gfxSprite* sprite, int16_t x, int16_t y,
                                                         const char* name, int16_t width, int16_t justified)
    : MI_Button(sprite, x, y, name, width, justified) {}

MI_StoredPowerupResetButton::~MI_StoredPowerupResetButton() = default;

void MI_StoredPowerupResetButton::Draw() {
    if (!visible) return;

    // The field goes first, because the slot boxes are painted over its right end.
    MI_Button::Draw();
    for (int16_t slot = 0; slot < 4; slot++) {
        spr_selectfield.draw(x + width - 142 + 30 * slot, y + 4, 188, 88, 24, 24);
        int16_t item = game_values.bonusitems[slot];
        // A negative entry leaves its box empty. Otherwise the item number picks a 16-pixel
        // column, so item 3 reads from source x 48, and the 4-pixel offsets centre it in the
        // 24-pixel box.
        if (item >= 0) spr_storedpowerupsmall.draw(x + width - 138 + 30 * slot, y + 8, item * 16, 0, 16, 16);
    }
}
