#pragma once

// The visual effects that players, objects and modes create during a match. Each is built
// with everything it needs, handed to one CEyecandyContainer, updated and drawn once per
// frame, and marks itself dead when it has finished. The falling text lives in
// text_effects.h, the looping animation (which the map uses too) in
// platform/animation_effects.h.
//
// Shared rules: a delay d shows each frame for d updates (the timer steps the frame when it
// passes d - 1); a lifetime L ends the effect on its (L + 1)th update. Float positions are
// drawn truncated toward zero.

#include "platform/eyecandy.h"

#include <cstdint>

class gfxSprite;

// ---- Ambient effects: never end; they go with their container's clean ----

// A whole-sheet cloud drifting sideways across the wrapping playfield.
class EC_Cloud : public CEyecandy {
  public:
    EC_Cloud(gfxSprite* nspr, float nx, float ny, float nvelx);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y, velx;
};

// A drifting two-frame ghost; the sheet holds the right-moving frames in row 0 and the
// left-moving ones in row 32. `frames` is kept but plays no part.
class EC_Ghost : public CEyecandy {
  public:
    EC_Ghost(gfxSprite* nspr, float nx, float ny, float nvelx, int16_t delay, int16_t frames);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y, velx;
    int16_t w, h, srcy, delayminusone, timer, framex, sheetwidth, frames;
};

// ---- Remains and one-shot animations ----

// One pass over a strip of frames side by side (frame width = sheet width / frames), each
// shown for `delay` updates; ends when it runs past the last frame.
class EC_SingleAnimation : public CEyecandy {
  public:
    EC_SingleAnimation(gfxSprite* nspr, int16_t nx, int16_t ny, int16_t iframes, int16_t irate);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t frames, framex, timer, framewidth, frameheight, delayminusone, sheetwidth;
};

// A piece falling with +0.4 per update until it reaches the bottom of the screen.
class EC_FallingObject : public CEyecandy {
  public:
    // Width 0: sheet width / frames; height 0: sheet height. Delay 0 does not animate.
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

// A 32x32 body that falls until it rests on a solid tile or block, lies there 201 updates,
// then ends. NOTE: reads g_map's tiles and blocks, the one effect that looks at the game.
class EC_Corpse : public CEyecandy {
  public:
    EC_Corpse(gfxSprite* nspr, float nx, float ny, int16_t iSrcOffsetX);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t tilex, tilex2; // the columns under its feet, fixed at construction
    float vely;            // exactly 0 once it rests
    int16_t timeleft;
    int16_t srcx;
};

// ---- Spawn door and boss peeker ----

// The spawn door: rises, opens on the player's frame, closes, sinks and ends. Each step lasts
// delay + 1 updates.
class EC_Door : public CEyecandy {
  public:
    EC_Door(gfxSprite* nspr, gfxSprite* nplayerspr, int16_t nx, int16_t ny, int16_t irate, int16_t iOffsetX);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    gfxSprite* playerspr;
    int16_t x, y, frame, timer, framewidth, frameheight, delay, state, offsetx;
    int16_t sunk; // pixels of the door still below its bottom line
};

// A boss's head peeking in at the lower right. NOTE: it writes gv::bosspeeker (set on
// construction, cleared when it has sunk out), which opens the secret boss entry.
class EC_BossPeeker : public CEyecandy {
  public:
    EC_BossPeeker(gfxSprite* nspr, int16_t nwait, int16_t nbosstype);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    int32_t wait, srcy, timer, state, x, y;
};

// ---- Awards; all but the souls award end in a small explosion on eyecandyfront ----

// An award icon thrown up under gravity (+0.2 per update); `numawards` icons side by side.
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

// An award icon spiralling out around a centre; ten icons side by side.
class EC_SwirlingAward : public CEyecandy {
  public:
    EC_SwirlingAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nangle, float nradius, float nvel,
                     int16_t ilife, int16_t awardID);

    void draw() override;
    void update() override;
    // Where the icon is drawn now.
    int16_t drawX() const;
    int16_t drawY() const;

    gfxSprite* spr;
    int16_t x, y, w, h, timer, life, srcx;
    float vel, angle, radius;
};

// A 16x16 award icon flying straight out.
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

// A floating picture (the extra-life icon) moving at a constant speed.
class EC_FloatingObject : public CEyecandy {
  public:
    EC_FloatingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely, int16_t ilife,
                      int16_t srcOffsetX, int16_t srcOffsetY, int16_t w, int16_t h);

    void draw() override;
    void update() override;

    gfxSprite* spr;
    float x, y;
    int16_t w, h;
    float velx, vely;
    int16_t timer, life, srcx, srcy;
};

// A souls animation launching one rocket of spr_awardsouls per lost kill into
// eyecandyfront, `speed` updates apart and at `speed` px per update. Copies the icons (at
// most ten); with none it ends at once.
class EC_SoulsAward : public CEyecandy {
  public:
    EC_SoulsAward(gfxSprite* nspr, gfxSprite* nspr2, int16_t nx, int16_t ny, int16_t ilife, float nspeed,
                  int16_t nkillsinrow, int16_t* nawards);
    ~EC_SoulsAward() override;

    void draw() override;
    void update() override;

    gfxSprite* spr;      // the icon sheet; kept, the rockets use spr_awardsouls
    gfxSprite* spawnspr; // the animation sheet, seven frames
    int16_t x, y, count;
    int16_t* awards; // owned copy
    int16_t life, timer, id;
    float speed;
    int16_t frametimer, frame;
    bool finished;
    int16_t w, h;
};
