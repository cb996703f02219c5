// The blocks that change how a map plays: breakable, note, donut, flip and bounce blocks.

#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/blocks/block.h"
#include "objects/blocks/block_common.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>

namespace {

// Where the four pieces of a broken block start, relative to the block, and how they fly.
struct Piece {
    int16_t dx, dy;
    float velx, vely;
};
// The offsets of 0 and 16 place the pieces on the four quarters of a 32 pixel square. Left pieces
// fly left and right ones right, and the upper pair starts with the faster upward speed.
constexpr Piece kBrokenPieces[4] = {
    {0, 0, -2.2f, -10.0f},
    {16, 0, 2.2f, -10.0f},
    {0, 16, -2.2f, -5.5f},
    {16, 16, 2.2f, -5.5f},
};

void AddBrokenPieces(gfxSprite* pieces, int16_t x, int16_t y) {
    for (const Piece& p : kBrokenPieces)
        eyecandyfront.add(new EC_FallingObject(pieces, static_cast<int16_t>(x + p.dx),
                                               static_cast<int16_t>(y + p.dy), p.velx, p.vely, 4, 2, 0, 0, 0,
                                               0));
}

bool IsSlidingShell(IO_MovingObject* object) {
    return object->getMovingObjectType() == MOVING_SHELL && object->state == 1;
}

} // namespace

// ---- B_BreakableBlock -------------------------------------------------------------------

B_BreakableBlock::B_BreakableBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed)
    : IO_Block(nspr, x, y), numframes(iNumSpr), animationspeed(aniSpeed), drawframe(0), animationtimer(0),
      animationwidth(0) {
    // Four animation frames lie side by side in the sheet. Without a sprite, framewidth keeps the
    // value the base class gave it.
    if (nspr) {
        framewidth = static_cast<int16_t>(nspr->getWidth() / 4);
        animationwidth = static_cast<int16_t>(nspr->getWidth());
    }
}

void B_BreakableBlock::draw() {
    // Once broken the block is no longer drawn, as the flying pieces have taken its place, though
    // it remains in the map until update removes it.
    if (state == 0) sprite->draw(ix, iy, drawframe, 0, framewidth, frameheight);
}

// A broken block goes from state 1 to 2 on the first update and leaves the map on the second.
// Until then hittop can still pass the break on to whatever stands on the block. The animation
// step uses members after RemoveFromMap, so that call must not free the block at once.
void B_BreakableBlock::update() {
    if (state == 1) {
        state = 2;
    } else if (state == 2) {
        bumpplayer = nullptr;
        RemoveFromMap();
    }
    StepBlockAnimation(animationtimer, animationspeed, drawframe, framewidth, animationwidth);
}

BlockType B_BreakableBlock::getBlockType() {
    return BLOCK_BREAKABLE;
}

bool B_BreakableBlock::hittop(CPlayer* player, bool useBehavior) {
    return BumpTop(player, useBehavior, state == 1 || state == 2);
}

bool B_BreakableBlock::hitbottom(CPlayer* player, bool useBehavior) {
    // NOTE: a broken block still stops a rising player for its last two updates, without
    // pushing it.
    if (useBehavior && state == 0) {
        triggerBehavior();
        IO_Block::hitbottom(player, true);
        bumpplayer = player;
    }
    return false;
}

bool B_BreakableBlock::hittop(IO_MovingObject* object) {
    return BumpTop(object, state == 1 || state == 2);
}

bool B_BreakableBlock::hitright(IO_MovingObject* object) {
    return HitSide(object, false);
}

bool B_BreakableBlock::hitleft(IO_MovingObject* object) {
    return HitSide(object, true);
}

// True is returned only when the object broke the block. Other objects are just handled by the
// base class, and a block already broken ignores side hits altogether.
bool B_BreakableBlock::HitSide(IO_MovingObject* object, bool fromleft) {
    if (state != 0) return false;

    if (fromleft)
        IO_Block::hitleft(object);
    else
        IO_Block::hitright(object);

    if (IsSlidingShell(object) || object->getMovingObjectType() == MOVING_THROWBLOCK) {
        // Cleared because no player broke the block from below, so nothing that stands on it is
        // put down to one.
        bumpplayer = nullptr;
        triggerBehavior();
        return true;
    }
    return false;
}

// The state check makes the break happen once, so a second trigger in the same frame adds no
// further pieces or sound.
void B_BreakableBlock::triggerBehavior() {
    if (state != 0) return;
    AddBrokenPieces(&spr_brokenyellowblock, ix, iy);
    state = 1;
    PlayBlockSound(sfx_breakblock);
}

// ---- B_NoteBlock ------------------------------------------------------------------------

B_NoteBlock::B_NoteBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed)
    : IO_Block(nspr, x, y), numframes(iNumSpr), animationspeed(aniSpeed), drawframe(0), animationtimer(0),
      animationwidth(0) {
    if (nspr) {
        framewidth = static_cast<int16_t>(nspr->getWidth() / 4);
        animationwidth = static_cast<int16_t>(nspr->getWidth());
    }
}

void B_NoteBlock::draw() {
    sprite->draw(ix, iy, drawframe, 0, framewidth, frameheight);
}

// States 1 and 2 are the sideways bump out and back, 3 and 4 the vertical one, and 0 is rest. The
// distance is compared without its sign, so one pair of states serves both directions of an axis.
// At speed 3 the block turns at an offset of 12 and is home again four updates later.
void B_NoteBlock::update() {
    if (state >= 1 && state <= 4) {
        xf(fx + velx);
        yf(fy + vely);
    }

    if (state == 1) {
        if (std::fabs(fx - homefx) > 10.0f) {
            velx = -velx;
            state = 2;
        }
    } else if (state == 2) {
        if (std::fabs(fx - homefx) < 3.0f) {
            velx = 0.0f;
            state = 0;
            // The return counts as finished anywhere within 3 pixels, so the exact home position
            // is restored here. Otherwise a remainder could add up over many bumps.
            xf(homefx);
            yf(homefy);
        }
    } else if (state == 3) {
        if (std::fabs(fy - homefy) > 10.0f) {
            vely = -vely;
            state = 4;
        }
    } else if (state == 4) {
        if (std::fabs(fy - homefy) < 3.0f) {
            vely = 0.0f;
            state = 0;
            xf(homefx);
            yf(homefy);
            bumpplayer = nullptr;
        }
    }

    StepBlockAnimation(animationtimer, animationspeed, drawframe, framewidth, animationwidth);
}

BlockType B_NoteBlock::getBlockType() {
    return BLOCK_NOTE;
}

// The player is placed by the home position, not by where the bump has carried the block, and is
// thrown back on every touch. The block itself starts to move, away from the player, only from
// rest.
bool B_NoteBlock::hitleft(CPlayer* player, bool useBehavior) {
    if (!useBehavior) return false;
    player->xf(homeix - kPlayerWidth - kRestGap);
    // The previous position follows the push, so the jump to the new place does not look like a
    // movement of the player.
    player->oldfx = player->fx;
    player->velx = -5.0f;
    if (state == 0) {
        velx = 3.0f;
        state = 1;
    }
    PlayBlockSound(sfx_bump);
    return false;
}

bool B_NoteBlock::hitright(CPlayer* player, bool useBehavior) {
    if (!useBehavior) return false;
    player->xf(homeix + framewidth + kRestGap);
    player->oldfx = player->fx;
    player->velx = 5.0f;
    if (state == 0) {
        velx = -3.0f;
        state = 1;
    }
    PlayBlockSound(sfx_bump);
    return false;
}

// Only a hit from below at rest stores the bumper, and update clears it when the vertical bump is
// over. A hit during a bump still throws the player down but leaves the block's movement and
// bumper alone.
bool B_NoteBlock::hitbottom(CPlayer* player, bool useBehavior) {
    if (!useBehavior) return false;
    player->yf(homeiy + frameheight + kRestGap);
    player->vely = 5.0f;
    if (state == 0) {
        bumpplayer = player;
        vely = -3.0f;
        state = 3;
    }
    PlayBlockSound(sfx_bump);
    return false;
}

bool B_NoteBlock::hittop(CPlayer* player, bool useBehavior) {
    if (!useBehavior) return false;
    IO_Block::hittop(player, true);
    player->superjumpwindow = 4;
    // Replaces the speed the base call left, so a landing always sends the player up again. The
    // block dips by 3 per update in the same state 3 that a hit from below uses.
    player->vely = -5.0f;
    if (state == 0) {
        vely = 3.0f;
        state = 3;
    }
    PlayBlockSound(sfx_bump);
    return false;
}

bool B_NoteBlock::hittop(IO_MovingObject* object) {
    // Pushed up from below or down by a landing player alike.
    return BumpTop(object, state == 3);
}

// ---- B_DonutBlock -----------------------------------------------------------------------

B_DonutBlock::B_DonutBlock(gfxSprite* nspr, int16_t x, int16_t y)
    : IO_Block(nspr, x, y), standtimer(0), shakeoffset(0), shaketimer(0) {}

void B_DonutBlock::draw() {
    // The shake is added only to the drawn position; ix stays as it is, so the collisions don't
    // shake along.
    sprite->draw(static_cast<int16_t>(ix + shakeoffset), iy);
}

// A landing sets state 1 and each update takes it back, so one update without a player resets all
// three counters. The block falls on the 51st update in a row, when standtimer first exceeds 50.
// The shake changes side every second update, going 0, 2, -2, 2.
void B_DonutBlock::update() {
    if (state == 0) {
        standtimer = 0;
        shakeoffset = 0;
        shaketimer = 0;
    } else {
        if (++shaketimer > 1) {
            shaketimer = 0;
            shakeoffset = shakeoffset == 2 ? -2 : 2;
        }
        if (++standtimer > 50) triggerBehavior();
    }
    // The players move before the objects, so the count goes on only while a player lands on
    // the block again in every frame.
    state = 0;
}

BlockType B_DonutBlock::getBlockType() {
    return BLOCK_DONUT;
}

bool B_DonutBlock::hittop(CPlayer* player, bool useBehavior) {
    IO_Block::hittop(player, useBehavior);
    if (useBehavior) state = 1;
    return false;
}

// The block is swapped for a falling picture of itself at the same place. It can run from inside
// update, which still writes state afterwards, so the block has to outlive RemoveFromMap.
void B_DonutBlock::triggerBehavior() {
    eyecandyfront.add(new EC_FallingObject(&spr_donutblock, ix, iy, 0.0f, 0, 0, framewidth, frameheight));
    RemoveFromMap();
}

// ---- B_FlipBlock ------------------------------------------------------------------------

B_FlipBlock::B_FlipBlock(gfxSprite* nspr, int16_t x, int16_t y)
    : IO_Block(nspr, x, y), animationtimer(0), drawframe(0), spintimer(0), animationwidth(0) {
    if (nspr) {
        framewidth = static_cast<int16_t>(nspr->getWidth() / 4);
        animationwidth = static_cast<int16_t>(nspr->getWidth());
    }
    collisionwidth = framewidth;
}

void B_FlipBlock::draw() {
    sprite->draw(ix, iy, drawframe, 0, framewidth, frameheight);
}

// State 1 is the spin, which lasts 240 updates with a new frame every 10. Everything is then set
// back to frame 0, so the next spin starts from the same values.
void B_FlipBlock::update() {
    if (state != 1) return;

    if (++animationtimer > 9) {
        animationtimer = 0;
        drawframe = static_cast<int16_t>(drawframe + framewidth);
        if (drawframe >= animationwidth) drawframe = 0;
    }
    if (++spintimer >= 240) {
        drawframe = 0;
        animationtimer = 0;
        spintimer = 0;
        state = 0;
    }
}

// A side counts only if the player was wholly beyond it at the previous position. With homeiy 64
// and a height of 32, a hit from below needs oldfy of at least 96. A player still inside when the
// spin ends meets none of the four tests, gets true and can walk out instead of being pushed to an
// edge.
bool B_FlipBlock::collide(CPlayer* player, int16_t direction, bool useBehavior) {
    if (direction == COLLIDE_DOWN && player->oldfy + kPlayerHeight <= homeiy)
        return hittop(player, useBehavior);
    if (direction == COLLIDE_UP && player->oldfy >= homeiy + frameheight)
        return hitbottom(player, useBehavior);
    if (direction == COLLIDE_RIGHT && player->oldfx + kPlayerWidth <= homeix)
        return hitleft(player, useBehavior);
    if (direction == COLLIDE_LEFT && player->oldfx >= homeix + framewidth)
        return hitright(player, useBehavior);
    return true;
}

BlockType B_FlipBlock::getBlockType() {
    return BLOCK_FLIP;
}

bool B_FlipBlock::isTransparent() {
    return state == 1;
}

bool B_FlipBlock::hittop(CPlayer* player, bool useBehavior) {
    if (!useBehavior || state == 1) return true;
    return IO_Block::hittop(player, true);
}

// The spin starts after the base call, so this hit is still treated as one on a solid block and
// returns false. Further hits from below return true and pass through until the spin ends.
bool B_FlipBlock::hitbottom(CPlayer* player, bool useBehavior) {
    if (!useBehavior || state == 1) return true;
    IO_Block::hitbottom(player, true);
    triggerBehavior();
    return false;
}

bool B_FlipBlock::hitright(CPlayer* player, bool useBehavior) {
    if (!useBehavior || state == 1) return true;
    return IO_Block::hitright(player, true);
}

bool B_FlipBlock::hitleft(CPlayer* player, bool useBehavior) {
    if (!useBehavior || state == 1) return true;
    return IO_Block::hitleft(player, true);
}

bool B_FlipBlock::hittop(IO_MovingObject* object) {
    if (state == 1) return true;
    return IO_Block::hittop(object);
}

// A solid block sets the object just below its lower edge and reverses its vertical speed; a
// spinning one leaves it untouched.
bool B_FlipBlock::hitbottom(IO_MovingObject* object) {
    if (state == 1) return true;
    object->yf(homeiy + frameheight + kRestGap);
    object->vely = -object->vely;
    return true;
}

bool B_FlipBlock::hitright(IO_MovingObject* object) {
    if (state == 1) return true;
    IO_Block::hitright(object);
    return HitSide(object);
}

bool B_FlipBlock::hitleft(IO_MovingObject* object) {
    if (state == 1) return true;
    IO_Block::hitleft(object);
    return HitSide(object);
}

// A sliding shell or a throw block destroys the block for good, unlike a player's hit, which only
// makes it spin. Otherwise the result is false for a shell that isn't sliding and true for every
// other kind.
bool B_FlipBlock::HitSide(IO_MovingObject* object) {
    if (IsSlidingShell(object) || object->getMovingObjectType() == MOVING_THROWBLOCK) {
        AddBrokenPieces(&spr_brokenflipblock, ix, iy);
        PlayBlockSound(sfx_breakblock);
        RemoveFromMap();
        return true;
    }
    return object->getMovingObjectType() != MOVING_SHELL;
}

void B_FlipBlock::triggerBehavior() {
    if (state != 0) return;
    state = 1;
    // Starts on the second frame, so the spin shows at once and not only after the first 10
    // updates.
    drawframe = framewidth;
}

// ---- B_BounceBlock ----------------------------------------------------------------------

B_BounceBlock::B_BounceBlock(gfxSprite* nspr, int16_t x, int16_t y) : IO_Block(nspr, x, y) {}

// State 1 goes out and state 2 comes back, turning beyond 10 pixels and ending within 3. The
// bumper is dropped at the turn, so it is known only while the block moves out.
void B_BounceBlock::update() {
    if (state == 1 || state == 2) yf(fy + vely);

    if (state == 1) {
        if (std::fabs(fy - homefy) > 10.0f) {
            bumpplayer = nullptr;
            vely = -vely;
            state = 2;
        }
    } else if (state == 2) {
        if (std::fabs(fy - homefy) < 3.0f) {
            vely = 0.0f;
            state = 0;
            // Ends the bump on the exact home row, whatever offset below 3 is left.
            yf(homefy);
        }
    }
}

BlockType B_BounceBlock::getBlockType() {
    return BLOCK_BOUNCE;
}

bool B_BounceBlock::hittop(CPlayer* player, bool useBehavior) {
    return BumpTop(player, useBehavior, state == 1);
}

bool B_BounceBlock::hitbottom(CPlayer* player, bool useBehavior) {
    if (useBehavior) {
        IO_Block::hitbottom(player, true);
        PlayBlockSound(sfx_bump);
        bumpplayer = player;
        triggerBehavior();
    }
    return false;
}

bool B_BounceBlock::hittop(IO_MovingObject* object) {
    return BumpTop(object, state == 1);
}

// Works only at rest. A trigger in mid-bump would otherwise restart the outward movement from an
// offset position.
void B_BounceBlock::triggerBehavior() {
    if (state != 0) return;
    vely = -3.0f;
    state = 1;
}
