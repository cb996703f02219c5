#include "ui/value_fields.h"

#include "platform/gfx.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"

MI_ImageSelectField::MI_ImageSelectField(gfxSprite* sprite, gfxSprite* imagesprite, int16_t x, int16_t y,
                                         const char* title, int16_t width, int16_t indent,
                                         int16_t imageheight, int16_t imagewidth)
    : MI_SelectField(sprite, x, y, title, width, indent), imagesprite(imagesprite), imagewidth(imagewidth),
      imageheight(imageheight) {}

MI_ImageSelectField::~MI_ImageSelectField() = default;

void MI_ImageSelectField::Draw() {
    if (!visible) return;

    DrawFrameAndTitle();
    // NOTE: the tour stop panel's mode field is empty until its first stop is shown, so an
    // empty list draws neither text nor picture.
    if (!items.empty()) {
        menu_font_large.drawChopRight(x + indent + imagewidth + 10, y + 5, width - indent - 24,
                                      (*current)->name.c_str());
        imagesprite->draw(x + indent + 8, y + 16 - (imageheight >> 1), (*current)->value * imagewidth, 0,
                          imagewidth, imageheight);
    }
    // Unlike the plain field, both arrows show in modify mode whatever no-wrap says.
    rightarrow->Draw();
    leftarrow->Draw();
}

MI_SliderField::MI_SliderField(gfxSprite* sprite, gfxSprite* barsprite, int16_t x, int16_t y,
                               const char* title, int16_t width, int16_t indent, int16_t textx)
    : MI_SelectField(sprite, x, y, title, width, indent), barsprite(barsprite), textx(textx) {}

MI_SliderField::~MI_SliderField() = default;

// NOTE: until the bar and knob are drawn, a slider shows itself as a plain select field.
void MI_SliderField::Draw() {
    MI_SelectField::Draw();
}

// NOTE: until Fast Map is added, the select field's keys, so Select and Cancel still end
// modify mode.
MenuCodeEnum MI_SliderField::SendInput(CPlayerInput* playerInput) {
    return MI_SelectField::SendInput(playerInput);
}

MI_PowerupSlider::MI_PowerupSlider(gfxSprite* sprite, gfxSprite* barsprite, gfxSprite* iconsprite, int16_t x,
                                   int16_t y, int16_t width, int16_t iconindex)
    : MI_SliderField(sprite, barsprite, x, y, "", width, 0, 0), iconsprite(iconsprite), iconindex(iconindex),
      halfwidth(static_cast<int16_t>((width - 38) >> 1)) {}

MI_PowerupSlider::~MI_PowerupSlider() = default;

void MI_PowerupSlider::Draw() {}
