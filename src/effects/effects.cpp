// The visual effects that players, objects and modes create during a match, each updated
// and drawn once per frame until it marks itself dead.

#include "effects/effects.h"

#include "core/game_values.h"
#include "core/match_services.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "objects/blocks/block.h"
#include "platform/gfx.h"

namespace {

// Runs the scene's general effects: drifting clouds and ghosts, one-pass animations, falling
// pieces, corpses, the spawn door and the boss peeker. Constructors work out frame sizes and the
// starting state, update advances position, timers or a small state machine by one step, and draw
// only reads what update left. The cloud and the ghost wrap round the playfield and go on; the
// others end by setting dead. Of these effects only the corpse reads the map, and only the boss
// peeker writes to game_values.
int16_t sheetWidth(const gfxSprite* spr) {
    return static_cast<int16_t>(spr ? spr->getWidth() : 0);
}

int16_t sheetHeight(const gfxSprite* spr) {
    return static_cast<int16_t>(spr ? spr->getHeight() : 0);
}

// The corpse's picture, and the box that lands: 32 pixels square.
constexpr int16_t kCorpseSize = 32;

// NOTE: unlike the wrap of everything else, the right edge takes off only the last column's
// x, not the width, and only past it: a drifter loses a pixel per lap.
void wrapDrifter(float& x) {
    // At most one wrap is made per call, so a drifter's speed has to stay well below the
    // playfield's width.
    if (x > kPlayfieldRight)
        x -= kPlayfieldRight;
    else if (x < 0.0f)
        x += kPlayfieldWidth;
}

} // namespace

// ---- EC_Cloud --------------------------------------------------------------------------

EC_Cloud::EC_Cloud(gfxSprite* nspr, float nx, float ny, float nvelx) : spr(nspr), x(nx), y(ny), velx(nvelx) {}

void EC_Cloud::update() {
    x += velx;
    wrapDrifter(x);
}

void EC_Cloud::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// ---- EC_Ghost --------------------------------------------------------------------------

EC_Ghost::EC_Ghost(gfxSprite* nspr, float nx, float ny, float nvelx, int16_t delay, int16_t nframes)
    : spr(nspr), x(nx), y(ny), velx(nvelx), w(static_cast<int16_t>(sheetWidth(nspr) / 2)),
      h(static_cast<int16_t>(sheetHeight(nspr) / 2)), srcy(static_cast<int16_t>(nvelx < 0.0f ? 32 : 0)),
      delayminusone(static_cast<int16_t>(delay - 1)), timer(0), framex(0), sheetwidth(sheetWidth(nspr)),
      frames(nframes) {}

void EC_Ghost::update() {
    x += velx;
    wrapDrifter(x);
    if (++timer <= delayminusone) return;
    timer = 0;
    // NOTE: one pixel of gap between the frames of the ghost sheet.
    framex = static_cast<int16_t>(framex + w + 1);
    // A sheet 65 wide gives w 32: framex goes 0, 33, then 66, which is past the sheet and returns
    // to 0.
    if (framex >= sheetwidth) framex = 0;
}

void EC_Ghost::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), framex, srcy, w, h);
}

// ---- EC_SingleAnimation ----------------------------------------------------------------

EC_SingleAnimation::EC_SingleAnimation(gfxSprite* nspr, int16_t nx, int16_t ny, int16_t iframes,
                                       int16_t irate)
    : spr(nspr), x(nx), y(ny), frames(iframes), framex(0), timer(0),
      framewidth(static_cast<int16_t>(iframes > 0 ? sheetWidth(nspr) / iframes : sheetWidth(nspr))),
      frameheight(sheetHeight(nspr)), delayminusone(static_cast<int16_t>(irate - 1)),
      sheetwidth(sheetWidth(nspr)) {}

// framex is both the drawing offset and the end test. A sheet 96 wide with 3 frames steps to 32,
// 64 and 96, and the third step ends it. The width should divide evenly by the frame count: 100
// over 3 gives frames of 33 and a fourth step at 99.
void EC_SingleAnimation::update() {
    if (++timer <= delayminusone) return;
    timer = 0;
    framex = static_cast<int16_t>(framex + framewidth);
    // An empty sheet has nothing to show: it ends on its first step.
    if (framex >= sheetwidth) dead = true;
}

void EC_SingleAnimation::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), framex, 0, framewidth, frameheight);
}

// ---- EC_FallingObject ------------------------------------------------------------------

EC_FallingObject::EC_FallingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvelx, float nvely,
                                   int16_t animationframes, int16_t animationspeed, int16_t srcOffsetX,
                                   int16_t srcOffsetY, int16_t nw, int16_t nh)
    : spr(nspr), x(nx), y(ny), w(nw), h(nh), vely(nvely), velx(nvelx), srcx(srcOffsetX), srcy(srcOffsetY),
      frames(animationframes), delay(animationspeed), framex(srcOffsetX), timer(0), endx(0) {
    // The defaults must be filled in before endx is worked out, since endx uses the final w. A
    // frame count of 0 takes the whole sheet as the width instead of dividing by zero.
    if (w == 0) w = static_cast<int16_t>(frames > 0 ? sheetWidth(spr) / frames : sheetWidth(spr));
    if (h == 0) h = sheetHeight(spr);
    endx = static_cast<int16_t>(frames * w);
}

EC_FallingObject::EC_FallingObject(gfxSprite* nspr, int16_t nx, int16_t ny, float nvely, int16_t srcOffsetX,
                                   int16_t srcOffsetY, int16_t nw, int16_t nh)
    : EC_FallingObject(nspr, nx, ny, 0.0f, nvely, 1, 0, srcOffsetX, srcOffsetY, nw, nh) {}

void EC_FallingObject::update() {
    // The move comes before gravity, so the first update uses exactly the speed given to the
    // constructor.
    y += vely;
    x += velx;
    // y is the top of the piece, so it has left the screen completely when it ends.
    if (y >= kPlayfieldHeight) {
        dead = true;
        return;
    }
    vely += kGravity;
    if (delay <= 0) return;
    // Equality is enough here because timer starts at 0, rises by one and is reset on every match;
    // delays of 0 or less have already returned.
    if (++timer != delay) return;
    timer = 0;
    framex = static_cast<int16_t>(framex + w);
    if (framex >= endx) framex = srcx;
}

void EC_FallingObject::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), framex, srcy, w, h);
}

// ---- EC_Corpse -------------------------------------------------------------------------

EC_Corpse::EC_Corpse(gfxSprite* nspr, float nx, float ny, int16_t iSrcOffsetX)
    : spr(nspr), x(nx), y(ny), tilex(0), tilex2(0), vely(1.0f), timeleft(200), srcx(iSrcOffsetX) {
    // The feet are probed 5 pixels in from each side, at x + 5 and x + 27, so a ledge touching
    // only the outer pixels does not hold the body. x never changes afterwards, which is why the
    // columns can be kept.
    tilex = static_cast<int16_t>(wrapLeftSide(x + 5.0f) / TILESIZE);
    tilex2 = static_cast<int16_t>(wrapRightSide(x + 27.0f) / TILESIZE);
}

void EC_Corpse::update() {
    // A speed of exactly 0 is the resting state. The comparison is reliable because landing
    // assigns 0 outright.
    if (vely == 0.0f) {
        if (timeleft > 0)
            timeleft--;
        else
            dead = true;
        return;
    }

    const int t = static_cast<int>(y + kCorpseSize + vely); // the row its bottom reaches in this step
    if (t > kPlayfieldBottom) {
        dead = true;
        return;
    }
    // Above the screen the map is not consulted and the body just falls. Without this test, a
    // small negative t would truncate to row 0 and land it there.
    if (t >= 0) {
        const int16_t row = static_cast<int16_t>(t / TILESIZE);
        bool lands = false;
        // A solid-on-top tile catches the body only if its bottom was above that row before. With
        // 32-pixel tiles, y 60 and speed 5 reach row 3, and 87 / 32 is below 3, so it lands; y 66
        // and speed 1 give 97 / 32, above 3, so it falls on. Wall cells under either foot stop it
        // without this test.
        if ((g_map.map(tilex, row) == TILE_SOLID_ON_TOP || g_map.map(tilex2, row) == TILE_SOLID_ON_TOP) &&
            (y + kCorpseSize - vely) / TILESIZE < row)
            lands = true;
        else if (WallCellAt(tilex, row) || WallCellAt(tilex2, row))
            lands = true;
        if (lands) {
            // Puts the bottom exactly on the row's top edge: with 32-pixel tiles, row 3 gives y
            // 64.
            y = static_cast<float>(row * TILESIZE - kCorpseSize);
            vely = 0.0f;
            return;
        }
    }
    y += vely;
    vely = CapFallingVelocity(vely + kGravity);
}

void EC_Corpse::draw() {
    if (spr) spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), srcx, 0, kCorpseSize, kCorpseSize);
}

// ---- EC_Door ---------------------------------------------------------------------------

EC_Door::EC_Door(gfxSprite* nspr, gfxSprite* nplayerspr, int16_t nx, int16_t ny, int16_t irate,
                 int16_t iOffsetX)
    : spr(nspr), playerspr(nplayerspr), x(nx), y(ny), frame(0), timer(0),
      framewidth(static_cast<int16_t>(sheetWidth(nspr) / 10)), frameheight(sheetHeight(nspr)), delay(irate),
      state(0), offsetx(iOffsetX), sunk(sheetHeight(nspr)) {}

// Walks through the four states in order. For a sheet 32 high, rising takes 11 steps, opening 8,
// closing 8 and sinking 11, so 38 in all; with a delay of 3 that is 152 updates.
void EC_Door::update() {
    if (++timer <= delay) return;
    timer = 0;
    switch (state) {
    case 0: // rising
        sunk = static_cast<int16_t>(sunk - 3);
        if (sunk <= 0) {
            sunk = 0;
            state = 1;
        }
        frame = 1;
        break;
    case 1: // opening
        if (++frame > 8) {
            frame = 9;
            state = 2;
        }
        break;
    case 2: // closing
        if (--frame <= 1) {
            frame = 1;
            state = 3;
        }
        break;
    default: // sinking; NOTE: a fixed 32 pixels, whatever the sheet's height
        sunk = static_cast<int16_t>(sunk + 3);
        if (sunk > 31) {
            sunk = 32;
            dead = true;
        }
        frame = 1;
        break;
    }
}

void EC_Door::draw() {
    // The door is cut off at its bottom line: as sunk grows, top moves down and the visible height
    // shrinks by the same amount, so y + frameheight stays fixed.
    const int16_t visible = static_cast<int16_t>(frameheight - sunk);
    if (!spr || visible <= 0) return;
    const int16_t top = static_cast<int16_t>(y + sunk);
    // The order makes the layers: frame 0 behind, the player over it while the door opens, and the
    // current door frame in front of both.
    spr->draw(x, top, 0, 0, framewidth, visible);
    if (state == 1 && playerspr) playerspr->draw(x, top, offsetx, 0, framewidth, visible);
    spr->draw(x, top, static_cast<int16_t>(frame * framewidth), 0, framewidth, visible);
}

// ---- EC_BossPeeker ---------------------------------------------------------------------

EC_BossPeeker::EC_BossPeeker(gfxSprite* nspr, int16_t nwait, int16_t nbosstype)
    : spr(nspr), wait(nwait), srcy(nbosstype * 64), timer(0), state(0), x(592), y(kPlayfieldHeight) {
    game_values.bosspeeker = nbosstype;
}

void EC_BossPeeker::update() {
    // State 0 rises 2 pixels per update to y 432, state 1 waits there, and state 2 sinks back.
    // From 480 the rise takes 24 updates.
    if (state == 0) {
        y -= 2;
        if (y <= 432) {
            y = 432;
            state = 1;
        }
    } else if (state == 1) {
        // The wait must be at least 1, because timer is already 1 at the first comparison.
        if (++timer == wait) state = 2;
    } else {
        y += 2;
        if (y > kPlayfieldBottom) {
            dead = true;
            game_values.bosspeeker = -1;
        }
    }
}

void EC_BossPeeker::draw() {
    // Each boss type has its own 64-pixel row, so type 2 is cut from y 128.
    if (spr)
        spr->draw(static_cast<int16_t>(x), static_cast<int16_t>(y), 192, static_cast<int16_t>(srcy), 48, 64);
}
