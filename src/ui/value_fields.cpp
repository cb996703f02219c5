#include "ui/value_fields.h"

MI_ImageSelectField::MI_ImageSelectField(gfxSprite* sprite, gfxSprite* imagesprite, int16_t x, int16_t y,
                                         const char* title, int16_t width, int16_t indent,
                                         int16_t imageheight, int16_t imagewidth)
    : MI_SelectField(sprite, x, y, title, width, indent), imagesprite(imagesprite), imagewidth(imagewidth),
      imageheight(imageheight) {}

MI_ImageSelectField::~MI_ImageSelectField() = default;

void MI_ImageSelectField::Draw() {}

MI_SliderField::MI_SliderField(gfxSprite* sprite, gfxSprite* barsprite, int16_t x, int16_t y,
                               const char* title, int16_t width, int16_t indent, int16_t textx)
    : MI_SelectField(sprite, x, y, title, width, indent), barsprite(barsprite), textx(textx) {}

MI_SliderField::~MI_SliderField() = default;

void MI_SliderField::Draw() {}

MenuCodeEnum MI_SliderField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MI_PowerupSlider::MI_PowerupSlider(gfxSprite* sprite, gfxSprite* barsprite, gfxSprite* iconsprite, int16_t x,
                                   int16_t y, int16_t width, int16_t iconindex)
    : MI_SliderField(sprite, barsprite, x, y, "", width, 0, 0), iconsprite(iconsprite), iconindex(iconindex),
      halfwidth(static_cast<int16_t>((width - 38) >> 1)) {}

MI_PowerupSlider::~MI_PowerupSlider() = default;

void MI_PowerupSlider::Draw() {}
