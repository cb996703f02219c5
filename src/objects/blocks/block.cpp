// The block base: how a block meets a player or a moving object from each side, and the
// bump and bounce every block shares.

#include "objects/blocks/block.h"

#include "core/gamemode.h"
#include "core/match_services.h"
#include "core/movement.h"
#include "core/score.h"
#include "map/map.h"
#include "objects/blocks/block_common.h"
#include "objects/enemies/enemies.h"
#include "platform/gfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdio>

// Supplies the contact rules of a plain solid block, which the block kinds override or reuse.
// collide turns the mover's direction of travel into one of four hit handlers, which set the mover
// kRestGap outside the block's home position and adjust its speed; measuring from home keeps the
// contact faces still while a block is bumped. The default handlers answer false for players and
// true for objects. The BumpTop pair adds what a rising block does to whatever stands on it, with
// kills credited to bumpplayer.
bool IsSolidBlock(IO_Block* block) {
    return block && !block->isTransparent();
}

bool SolidBlockAt(int16_t col, int16_t row) {
    return IsSolidBlock(g_map.block(col, row));
}

// A transparent block doesn't settle the matter: the tile in the same cell can still make it a
// wall.
bool WallCellAt(int16_t col, int16_t row) {
    return SolidBlockAt(col, row) || TileStopsSideways(g_map.map(col, row));
}

// The base is constructed first, so fx and fy are ready to be copied as the home position. The
// division cuts off the remainder, so any pixel inside a cell gives that cell.
IO_Block::IO_Block(gfxSprite* nspr, int16_t x, int16_t y)
    : CObject(nspr, x, y), bumpplayer(nullptr), homefx(fx), homefy(fy), homeix(x), homeiy(y),
      col(static_cast<int16_t>(x / TILESIZE)), row(static_cast<int16_t>(y / TILESIZE)) {}

void IO_Block::draw() {
    sprite->draw(ix, iy);
}

void IO_Block::update() {}

ObjectType IO_Block::getObjectType() {
    return OBJECT_BLOCK;
}

// The side hit is opposite to the travel: a player moving right meets the left side, hence
// hitleft.
bool IO_Block::collide(CPlayer* player, int16_t direction, bool useBehavior) {
    switch (direction) {
    case COLLIDE_DOWN:
        return hittop(player, useBehavior);
    case COLLIDE_UP:
        return hitbottom(player, useBehavior);
    case COLLIDE_RIGHT:
        return hitleft(player, useBehavior);
    default:
        return hitright(player, useBehavior);
    }
}

bool IO_Block::collide(IO_MovingObject* object, int16_t direction) {
    switch (direction) {
    case COLLIDE_DOWN:
        return hittop(object);
    case COLLIDE_UP:
        return hitbottom(object);
    case COLLIDE_RIGHT:
        return hitleft(object);
    default:
        return hitright(object);
    }
}

BlockType IO_Block::getBlockType() {
    puts("CObject::getBlockType() - NO!");
    return BLOCK_NONE;
}

bool IO_Block::isTransparent() {
    return false;
}

// ---- Default player hits: the block is solid ------------------------------------------

bool IO_Block::hittop(CPlayer* player, bool useBehavior) {
    // Without useBehavior the player is left untouched, yet the answer still says that the block
    // stops them.
    if (useBehavior) {
        player->yf(homeiy - kPlayerHeight - kRestGap);
        player->landed();
        player->fallthrough = false;
        player->vely = kRestingSpeed;
    }
    return false;
}

bool IO_Block::hitbottom(CPlayer* player, bool useBehavior) {
    if (useBehavior) {
        // Turns the rise into a fall at half speed: -8 becomes 4, which is then passed through the
        // cap.
        player->vely = CapFallingVelocity(-0.5f * player->vely);
        player->yf(homeiy + frameheight + kRestGap);
    }
    return false;
}

bool IO_Block::hitright(CPlayer* player, bool useBehavior) {
    if (useBehavior) {
        player->xf(homeix + framewidth + kRestGap);
        // The previous position moves along, so the next movement is not measured from inside the
        // block.
        player->oldfx = player->fx;
        // Only speed into the block is cancelled; a player already moving away keeps theirs.
        if (player->velx < 0.0f) player->velx = 0.0f;
    }
    return false;
}

bool IO_Block::hitleft(CPlayer* player, bool useBehavior) {
    if (useBehavior) {
        player->xf(homeix - kPlayerWidth - kRestGap);
        player->oldfx = player->fx;
        if (player->velx > 0.0f) player->velx = 0.0f;
    }
    return false;
}

// ---- Default object hits ----------------------------------------------------------------

bool IO_Block::hittop(IO_MovingObject* object) {
    object->yf(homeiy - object->collisionheight - kRestGap);
    object->oldfy = object->fy;
    object->vely = object->BottomBounce();
    return true;
}

bool IO_Block::hitbottom(IO_MovingObject* object) {
    object->yf(homeiy + frameheight + kRestGap);
    object->oldfy = object->fy;
    // Reversed without a test of its sign, unlike the side hits: an object rising at -3 leaves at
    // 3.
    object->vely = -object->vely;
    return true;
}

bool IO_Block::hitright(IO_MovingObject* object) {
    object->xf(homeix + framewidth + kRestGap);
    object->oldfx = object->fx;
    // Turned only while still heading into the block, so a second contact can't send it back in.
    if (object->velx < 0.0f) object->velx = -object->velx;
    return true;
}

bool IO_Block::hitleft(IO_MovingObject* object) {
    object->xf(homeix - object->collisionwidth - kRestGap);
    object->oldfx = object->fx;
    if (object->velx > 0.0f) object->velx = -object->velx;
    return true;
}

void IO_Block::triggerBehavior() {}

// ---- What stands on a rising block ------------------------------------------------------

bool IO_Block::BumpTop(CPlayer* player, bool useBehavior, bool rising) {
    // Named with its class to skip virtual dispatch: a plain call would run the kind's own hittop,
    // which may be the caller.
    IO_Block::hittop(player, useBehavior);

    // NOTE: the rising block acts on whoever stands on it, whatever useBehavior says.
    if (rising) {
        // A teammate, or the bumper standing on the block, dies only with friendlyfire on;
        // otherwise they are tossed upwards at -5, as are shielded and invincible players.
        if (bumpplayer && !player->invincible && !player->shield &&
            (player->teamid != bumpplayer->teamid || game_values.friendlyfire))
            PlayerKilledPlayer(*bumpplayer, *player, DEATH_STYLE_JUMP, KILL_STYLE_ENVIRONMENT);
        else
            player->vely = -5.0f;
    } else if (useBehavior) {
        player->vely = kRestingSpeed;
    }
    return false;
}

bool IO_Block::BumpTop(IO_MovingObject* object, bool rising) {
    object->yf(homeiy - object->collisionheight - kRestGap);
    object->oldfy = object->fy;

    // Only an object that comes to rest on landing is bounced; the false answer keeps the
    // landing from being offered to a second block.
    if (rising && object->bounce == kRestingSpeed) {
        BounceMovingObject(object);
        return false;
    }
    object->vely = object->BottomBounce();
    return true;
}

void IO_Block::BounceMovingObject(IO_MovingObject* object) {
    // Read before the kill, so that the style chosen below doesn't depend on the object
    // afterwards.
    MovingObjectType type = object->getMovingObjectType();
    if (type != MOVING_PLODKIN && type != MOVING_TURVIK) {
        object->vely = -5.0f;
        return;
    }

    PlayBlockSound(sfx_kicksound);
    KillWalkingEnemy(object);
    game_values.hammerkills = 0;

    killstyle style = type == MOVING_PLODKIN ? KILL_STYLE_PLODKIN : KILL_STYLE_TURVIK;
    // The enemy dies in any case; the award and the point need a known bumper and a game still
    // running.
    if (!game_values.gamemode->gameover && bumpplayer) {
        AddAwardKill(bumpplayer, nullptr, style);
        bumpplayer->score->AdjustScore(1);
    }
}

void IO_Block::RemoveFromMap() {
    dead = true;
    // The position may lie off the map, so the indices are checked first. The cell is cleared only
    // if it still holds this block, which spares another one placed there since. Nothing is
    // deleted here, as objectblocks owns the block.
    if (col >= 0 && col < MAPWIDTH && row >= 0 && row < MAPHEIGHT && g_map.blocks[col][row] == this)
        g_map.blocks[col][row] = nullptr;
}
