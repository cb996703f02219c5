// NOTE: stand-ins until the effects are built: each ends on its first update.

#include "effects/effects.h"

// Gives the effects constructors that mostly store their arguments, draws that show nothing and
// updates that set dead straight away. No sprite is read, so sizes normally measured from a sheet
// stay 0. No update here adds another effect or touches the map or game_values. effects.cpp and
// award_effects.cpp define the same members, so only one of the two sets can be linked into a
// program.
EC_SingleAnimation::EC_SingleAnimation(gfxSprite* nspr, int16_t nx, int16_t ny, int16_t iframes,
                                       int16_t irate)
    : spr(nspr), x(nx), y(ny), frames(iframes), framex(0), timer(0), framewidth(0), frameheight(0),
      delayminusone(static_cast<int16_t>(irate - 1)), endx(0) {}
void EC_SingleAnimation::draw() {}
void EC_SingleAnimation::update() {
    dead = true;
}

// w and h are stored as given: a 0 stays 0 here, because no sheet is measured to replace it.
EC_FallingObject::EC_FallingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                                   int16_t animationframes, int16_t animationspeed, int16_t srcOffsetX,
                                   int16_t srcOffsetY, int16_t nw, int16_t nh)
    : spr(nspr), x(nx), y(ny), w(nw), h(nh), vely(nvely), velx(nvelx), srcx(srcOffsetX), srcy(srcOffsetY),
      frames(animationframes), delay(animationspeed), framex(srcOffsetX), timer(0), endx(0) {}
// Delegates with no sideways speed, one frame and a delay of 0.
EC_FallingObject::EC_FallingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvely, int16_t srcOffsetX,
                                   int16_t srcOffsetY, int16_t nw, int16_t nh)
    : EC_FallingObject(nspr, nx, ny, 0.0f, nvely, 1, 0, srcOffsetX, srcOffsetY, nw, nh) {}
void EC_FallingObject::draw() {}
void EC_FallingObject::update() {
    dead = true;
}

// Both tile columns stay 0; the position is not turned into map columns.
EC_Corpse::EC_Corpse(gfxSprite* nspr, float nx, float ny, int16_t iSrcOffsetX)
    : spr(nspr), x(nx), y(ny), tilex(0), tilex2(0), vely(1.0f), timeleft(200), srcx(iSrcOffsetX) {}
void EC_Corpse::draw() {}
void EC_Corpse::update() {
    dead = true;
}

EC_Door::EC_Door(gfxSprite* nspr, gfxSprite* nplayerspr, int16_t nx, int16_t ny, int16_t irate,
                 int16_t iOffsetX)
    : spr(nspr), playerspr(nplayerspr), x(nx), y(ny), frame(0), timer(0), framewidth(0), frameheight(0),
      delay(irate), state(0), offsetx(iOffsetX), offsety(0) {}
void EC_Door::draw() {}
// Ends without stepping through any door state, whatever delay was given.
void EC_Door::update() {
    dead = true;
}

// Leaves game_values.bosspeeker as it was. srcy still selects a 64-pixel row, so type 2 gives 128.
EC_BossPeeker::EC_BossPeeker(gfxSprite* nspr, int16_t nwait, int16_t nbosstype)
    : spr(nspr), wait(nwait), srcy(nbosstype * 64), timer(0), state(0), x(592), y(480) {}
void EC_BossPeeker::draw() {}
void EC_BossPeeker::update() {
    dead = true;
}

// The icon count is ignored, so srcx holds the award number itself and not a pixel offset: award 3
// gives 3.
EC_RocketAward::EC_RocketAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                               int16_t ilife, int16_t awardID, int16_t)
    : spr(nspr), x(nx), y(ny), w(0), h(0), velx(nvelx), vely(nvely), timer(0), life(ilife), srcx(awardID) {}
void EC_RocketAward::draw() {}
// No explosion follows, since life is not consulted and eyecandyfront is not used.
void EC_RocketAward::update() {
    dead = true;
}

EC_SwirlingAward::EC_SwirlingAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nangle, float nradius,
                                   float nvel, int16_t ilife, int16_t awardID)
    : spr(nspr), x(nx), y(ny), w(0), h(0), timer(0), life(ilife), srcx(awardID), vel(nvel), angle(nangle),
      radius(nradius) {}
void EC_SwirlingAward::draw() {}
void EC_SwirlingAward::update() {
    dead = true;
}

// Here srcx is a true pixel offset, as the icon size is fixed at 16: award 3 gives 48.
EC_ExplodingAward::EC_ExplodingAward(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                                     int16_t ilife, int16_t awardID)
    : spr(nspr), x(nx), y(ny), w(16), h(16), timer(0), life(ilife), srcx(static_cast<int16_t>(awardID * 16)),
      velx(nvelx), vely(nvely) {}
void EC_ExplodingAward::draw() {}
void EC_ExplodingAward::update() {
    dead = true;
}

// The icon array is ignored and awards stays null, while count keeps the number passed in without
// a cap. Nothing may index awards by count.
EC_SoulsAward::EC_SoulsAward(gfxSprite* nspr, gfxSprite* nspr2, int16_t nx, int16_t ny, int16_t ilife,
                             float nspeed, int16_t nkillsinrow, int16_t*)
    : spr(nspr), spawnspr(nspr2), x(nx), y(ny), count(nkillsinrow), awards(nullptr), life(ilife), timer(0),
      id(0), speed(nspeed), frame(0), frametimer(0), finished(false), w(0), h(0) {}
// awards is null here, and deleting null does nothing.
EC_SoulsAward::~EC_SoulsAward() {
    delete[] awards;
}
void EC_SoulsAward::draw() {}
void EC_SoulsAward::update() {
    dead = true;
}
