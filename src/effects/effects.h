#pragma once

// The visual effects that players, objects and modes create during a match. Each is built
// with everything it needs, handed to one CEyecandyContainer, updated and drawn once per
// frame, and marks itself dead when it has finished.

#include "platform/eyecandy.h"

#include <cstdint>

class gfxSprite;

// One pass over a strip of frames side by side (frame width = sheet width / frames), each
// shown for `delay` updates.
class EC_SingleAnimation : public CEyecandy {
  public:
    EC_SingleAnimation(gfxSprite* nspr, int16_t nx, int16_t ny, int16_t iframes, int16_t irate);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t frames, framex, timer, framewidth, frameheight, delayminusone, endx;
};

// A piece falling with +0.4 per update until it leaves the bottom of the screen.
class EC_FallingObject : public CEyecandy {
  public:
    // Width 0: sheet width / frames; height 0: sheet height.
    EC_FallingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                     int16_t animationframes, int16_t animationspeed, int16_t srcOffsetX, int16_t srcOffsetY,
                     int16_t w, int16_t h);
    // One frame, no sideways speed.
    EC_FallingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvely, int16_t srcOffsetX,
                     int16_t srcOffsetY, int16_t w, int16_t h);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t w, h;
    float vely, velx;
    int16_t srcx, srcy, frames, delay, framex, timer, endx;
};

// A 32x32 body that falls until it rests on a solid tile or block, lies there, then ends.
class EC_Corpse : public CEyecandy {
  public:
    EC_Corpse(gfxSprite* nspr, float nx, float ny, int16_t iSrcOffsetX);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t tilex, tilex2;
    float vely;
    int16_t timeleft;
    int16_t srcx;
};

// The spawn door: rises, opens on the player's frame, closes, sinks and ends.
class EC_Door : public CEyecandy {
  public:
    EC_Door(gfxSprite* nspr, gfxSprite* nplayerspr, int16_t nx, int16_t ny, int16_t irate, int16_t iOffsetX);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    gfxSprite* playerspr;
    int16_t x, y, frame, timer, framewidth, frameheight, delay, state, offsetx, offsety;
};

// A boss's head peeking in at the lower right; marks gv::bosspeeker while it lives.
class EC_BossPeeker : public CEyecandy {
  public:
    EC_BossPeeker(gfxSprite* nspr, int16_t nwait, int16_t nbosstype);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    int32_t wait, srcy, timer, state, x, y;
};

// ---- Kill-streak awards; each ends in a small explosion on eyecandyfront ----

// An award icon thrown up under gravity.
class EC_RocketAward : public CEyecandy {
  public:
    EC_RocketAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely, int16_t ilife,
                   int16_t awardID, int16_t numawards);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t w, h;
    float velx, vely;
    int16_t timer, life, srcx;
};

// An award icon spiralling out around a centre.
class EC_SwirlingAward : public CEyecandy {
  public:
    EC_SwirlingAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nangle, float nradius, float nvel,
                     int16_t ilife, int16_t awardID);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    int16_t x, y, w, h, timer, life, srcx;
    float vel, angle, radius;
};

// An award icon flying straight out.
class EC_ExplodingAward : public CEyecandy {
  public:
    EC_ExplodingAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely, int16_t ilife,
                      int16_t awardID);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t w, h, timer, life, srcx;
    float velx, vely;
};

// A souls animation launching one rocket per lost kill. Copies the icons.
class EC_SoulsAward : public CEyecandy {
  public:
    EC_SoulsAward(gfxSprite* nspr, gfxSprite* nspr2, int16_t nx, int16_t ny, int16_t ilife, float nspeed,
                  int16_t nkillsinrow, int16_t* nawards);
    ~EC_SoulsAward() override;

    void draw() override;
    void update() override;

    gfxSprite* spr;
    gfxSprite* spawnspr;
    int16_t x, y, count;
    int16_t* awards; // owned copy
    int16_t life, timer, id;
    float speed;
    int16_t frame, frametimer;
    bool finished;
    int16_t w, h;
};
