// Three looks of the select field: with a picture, as a slider, and as a powerup weight
// slider.

#include "ui/value_fields.h"

#include "core/input_types.h"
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

// The bar's cells in the slider sheet: a segment of any length up to 164, the end cap, the
// knob, and the row of digit tiles 0 to 10.
namespace {
constexpr int16_t kCapX = 164;
constexpr int16_t kCapWidth = 4;
constexpr int16_t kBarHeight = 13;
constexpr int16_t kKnobX = 168;
constexpr int16_t kKnobWidth = 8;
constexpr int16_t kKnobHeight = 16;
constexpr int16_t kDigitY = 16;
constexpr int16_t kDigitSize = 16;

// One tick per item from barx on: a segment `step` long for every item but the last, which
// gets the end cap; then the knob on the current item.
void DrawBar(gfxSprite* barsprite, int barx, int y, int16_t step, size_t count, int16_t index) {
    for (size_t i = 0; i < count; i++) {
        int tickx = barx + static_cast<int>(i) * step;
        if (i + 1 < count)
            barsprite->draw(tickx, y + 10, 0, 0, step, kBarHeight);
        else
            barsprite->draw(tickx, y + 10, kCapX, 0, kCapWidth, kBarHeight);
    }
    barsprite->draw(barx - 2 + index * step, y + 8, kKnobX, 0, kKnobWidth, kKnobHeight);
}
} // namespace

// NOTE: with the screens' parameters the text's width is negative, so the volume and speed
// sliders show no item text: the knob alone tells the value.
void MI_SliderField::Draw() {
    if (!visible) return;

    DrawFrameAndTitle();
    if (!items.empty())
        menu_font_large.drawChopRight(x + textx + 16, y + 5, width - textx - 24, (*current)->name.c_str());
    // Every slider has at least two items, so the step has a divisor.
    int16_t step = static_cast<int16_t>((textx - indent - 20) / (static_cast<int>(items.size()) - 1));
    DrawBar(barsprite, x + indent + 16, y, step, items.size(), index);
    DrawArrows();
}

MenuCodeEnum MI_SliderField::SendInput(CPlayerInput* playerInput) {
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        if (!playerInput->outputcontrols[slot].keys[MENUKEY_FASTMAP].pressed) continue;

        // Fast Map jumps to the first visible item, or from the first to the last one. Every
        // slider is no-wrap, so each walk ends at its end of the list; it takes at most one step
        // an item all the same, so a slider that wrapped would end the walk, not hang the game.
        const bool toFirst = index != 0;
        for (size_t steps = 0; steps < items.size(); steps++)
            if (!(toFirst ? MovePrev() : MoveNext())) break;
        // NOTE: answered also when nothing moved, and any other key of this frame is dropped.
        return itemchangedcode;
    }
    return MI_SelectField::SendInput(playerInput);
}

MI_PowerupSlider::MI_PowerupSlider(gfxSprite* sprite, gfxSprite* barsprite, gfxSprite* iconsprite, int16_t x,
                                   int16_t y, int16_t width, int16_t iconindex)
    : MI_SliderField(sprite, barsprite, x, y, "", width, 0, 0), iconsprite(iconsprite), iconindex(iconindex),
      halfwidth(static_cast<int16_t>((width - 38) >> 1)) {
    // The icon takes the left end, the digit tile the right end.
    leftarrow->SetPosition(x + 25, y + 4);
    rightarrow->SetPosition(x + width - 12, y + 4);
}

MI_PowerupSlider::~MI_PowerupSlider() = default;

void MI_PowerupSlider::Draw() {
    if (!visible) return;

    // No title and no separator: two frame parts meet in the middle of what the icon leaves.
    int16_t row = FrameRow();
    sprite->draw(x + 38, y, 0, row, halfwidth, 32);
    // The right part is the last width - halfwidth - 38 pixels of the 512-pixel skin row.
    sprite->draw(x + 38 + halfwidth, y, halfwidth - width + 550, row, width - halfwidth - 38, 32);

    int16_t step = static_cast<int16_t>((width - 100) / (static_cast<int>(items.size()) - 1));
    DrawBar(barsprite, x + 56, y, step, items.size(), index);
    barsprite->draw(x + width - 34, y + 8, index * kDigitSize, kDigitY, kDigitSize, kDigitSize);
    iconsprite->draw(x, y, iconindex * 32, 0, 32, 32);
    DrawArrows();
}
