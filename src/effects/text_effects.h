#pragma once

// A text thrown up (or down) that falls under gravity until it leaves the bottom of the
// screen. It keeps its own copy of the text.

#include "platform/eyecandy.h"

#include <cstdint>

class gfxFont;

// A text thrown up (or down) that falls under gravity until it leaves the bottom of the
// screen. It keeps its own copy of the text.
class EC_GravText : public CEyecandy {
  public:
    // The text is centred on x; its top is at y.
    EC_GravText(gfxFont* font, int16_t x, int16_t y, const char* text, float vely);
    ~EC_GravText() override;

    void draw() override;
    void update() override;

    gfxFont* font;
    float x, y;
    int16_t w;
    float vely;
    char* text;
};
