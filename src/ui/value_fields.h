#pragma once

// Three looks of the select field: with a picture of the current item, as a slider with a
// knob on a tick bar, and as a titleless slider for one powerup's chance weight. The list,
// selection, bound settings and keys are the select field's; the sliders add Fast Map.

#include "ui/select_field.h"

#include <cstdint>

class gfxSprite;

class MI_ImageSelectField : public MI_SelectField {
  public:
    // NOTE: the picture's height comes before its width.
    MI_ImageSelectField(gfxSprite* sprite, gfxSprite* imagesprite, int16_t x, int16_t y, const char* title,
                        int16_t width, int16_t indent, int16_t imageheight, int16_t imagewidth);
    ~MI_ImageSelectField() override;

    void Draw() override;

    gfxSprite* imagesprite; // strip of item pictures, one column per item value; borrowed
    int16_t imagewidth;
    int16_t imageheight;
};

// Built with no-wrap and at least two items.
class MI_SliderField : public MI_SelectField {
  public:
    MI_SliderField(gfxSprite* sprite, gfxSprite* barsprite, int16_t x, int16_t y, const char* title,
                   int16_t width, int16_t indent, int16_t textx);
    ~MI_SliderField() override;

    void Draw() override;
    // Fast Map jumps to the first or the last item; otherwise the select field's keys.
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;

    gfxSprite* barsprite; // bar, knob and digit tiles; borrowed
    int16_t textx;        // offset of the item text from x; also fixes the bar's length
};

class MI_PowerupSlider : public MI_SliderField {
  public:
    MI_PowerupSlider(gfxSprite* sprite, gfxSprite* barsprite, gfxSprite* iconsprite, int16_t x, int16_t y,
                     int16_t width, int16_t iconindex);
    ~MI_PowerupSlider() override;

    void Draw() override;

    gfxSprite* iconsprite; // strip of 32x32 icons; borrowed
    int16_t iconindex;
    int16_t halfwidth; // (width - 38) >> 1
};
