// A looping strip of frames; the map's animated tiles use it with no end.

#include "platform/animation_effects.h"

#include "platform/gfx.h"

// Shows one cell of a sprite strip and moves framex a frame width to the right at each step, going
// back to srcx at endx. A later startframe only shortens the first pass.
EC_LoopingAnimation::EC_LoopingAnimation(gfxSprite* nspr, int16_t nx, int16_t ny, int16_t frames,
                                         int16_t delay, int16_t nloops, int16_t nsrcx, int16_t nsrcy,
                                         int16_t startframe, int16_t w, int16_t h)
    : spr(nspr), x(nx), y(ny), framex(int16_t(nsrcx + startframe * w)), timer(0), framewidth(w),
      frameheight(h), delayminusone(int16_t(delay - 1)), endx(int16_t(nsrcx + frames * w)), loopcount(0),
      loops(nloops), srcx(nsrcx), srcy(nsrcy) {}

void EC_LoopingAnimation::update() {
    // With a delay of 4, delayminusone is 3: three updates return here and the fourth steps.
    if (++timer <= delayminusone) return;
    timer = 0;
    framex += framewidth;
    if (framex < endx) return;
    framex = srcx;
    if (loops > 0 && ++loopcount >= loops) dead = true;
}

void EC_LoopingAnimation::draw() {
    if (spr) spr->draw(x, y, framex, srcy, framewidth, frameheight);
}
