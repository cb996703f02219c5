#pragma once

// A strip of frames side by side in one row of a sheet, shown one after the other and
// started again from the first; the map's animated tiles use it with no end.

#include "platform/eyecandy.h"

#include <cstdint>

class gfxSprite;

// A strip of frames side by side in one row of a sheet, shown one after the other and
// started again from the first; the map's animated tiles use it with no end.
class EC_LoopingAnimation : public CEyecandy {
  public:
    // Each frame lasts `delay` updates. With `loops` above 0 the effect ends after that many
    // passes over the strip; 0 or below loops for ever. The first pass starts at `startframe`.
    EC_LoopingAnimation(gfxSprite* nspr, int16_t x, int16_t y, int16_t frames, int16_t delay, int16_t loops,
                        int16_t srcx, int16_t srcy, int16_t startframe, int16_t w, int16_t h);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    int16_t x, y;
    int16_t framex;
    int16_t timer;
    int16_t framewidth, frameheight;
    int16_t delayminusone;
    int16_t endx;
    int16_t loopcount, loops;
    int16_t srcx, srcy;
};
