// Throw blocks: taken from a throw-block block, thrown along the ground, killing whoever
// they run into. A blue block breaks at the first wall or kill; a red one bounces on.

#include "objects/carried/carried_kinds.h"

#include "core/game_values.h"
#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_rules.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

enum ThrowBlockState : int16_t { kThrown = 1, kHeld = 2 };

constexpr float kThrowSpeed = 6.5f;
constexpr float kSuperThrowSpeed = 12.0f;
constexpr int16_t kBounceDelay = 7;
constexpr int16_t kRedRow = 32; // source y of the red row

// Hands position: holder x + 14 facing right, - 22 facing left; y - 7.
constexpr int16_t kHeldRight = 14, kHeldLeft = -22, kHeldDy = -7;

// The four pieces of a broken block: offset in the block and their flight.
struct Piece {
    int16_t dx, dy;
    float velx, vely;
};
constexpr Piece kPieces[4] = {
    {0, 0, -1.5f, -7.0f},
    {16, 0, 1.5f, -7.0f},
    {0, 16, -1.5f, -4.0f},
    {16, 16, 1.5f, -4.0f},
};
constexpr int16_t kPieceSize = 16;
constexpr int16_t kPieceFrames = 6;
constexpr int16_t kPieceDelay = 2;

} // namespace

CO_ThrowBlock::CO_ThrowBlock(gfxSprite* nspr, int16_t x, int16_t y, bool isred)
    : MO_CarriedObject(nspr, x, y, 4, 2, 30, 30, 1, 1), playerid(-1), lifecounter(0), red(isred),
      bouncetimer(0) {
    frameheight = static_cast<int16_t>((nspr ? nspr->getHeight() : 0) / 2);
    state = kHeld;
    bounce = kRestingSpeed;
    objecttype = OBJECT_MOVING;
    movingobjecttype = MOVING_THROWBLOCK;
}

void CO_ThrowBlock::update() {
    // NOTE: the life counts also while the block is held.
    if (game_values.blueblock_life >= 1 && ++lifecounter >= game_values.blueblock_life) {
        carried::addExpiryPuff(*this);
        dead = true;
        ReleaseFromHolder();
        return;
    }

    if (owner) {
        MoveToOwner();
        inair = true;
    } else {
        if (bouncetimer > 0) bouncetimer--;
        oldfx = fx;
        oldfy = fy;
        collision_detection_map();
    }

    animate();
}

void CO_ThrowBlock::draw() {
    DrawFrame(drawframe, red ? kRedRow : 0);
    if (smoking) carried::addSmoke(*this);
}

bool CO_ThrowBlock::collide(CPlayer* player) {
    return carried::landedOn(*player, *this) ? HitTop(player) : HitOther(player);
}

bool CO_ThrowBlock::HitTop(CPlayer* player) {
    if (player->invincible) {
        Die();
        return false;
    }
    if (state == kThrown) return KillPlayer(player);

    // NOTE: no team test: a held block is knocked loose by anyone who lands on it.
    if (owner && owner != player) {
        owner->carrieditem = nullptr;
        Kick(false);
        carried::bounceOffTop(*player, *this);
    }
    return false;
}

bool CO_ThrowBlock::HitOther(CPlayer* player) {
    if (state == kThrown) {
        const bool left = player->ix + carried::wrapShift(*player, *this) <= ix;
        if (carried::movesToward(*this, left)) return KillPlayer(player);
        return false;
    }
    // NOTE: a held block kills anyone but its holder, team-mates included.
    if (owner && owner != player) {
        playerid = owner->globalid;
        return KillPlayer(player);
    }
    return false;
}

bool CO_ThrowBlock::KillPlayer(CPlayer* player) {
    if (player->invincible) {
        Die();
        return false;
    }
    if (player->shield) return false;

    if (!red) Die();

    KillPlayerForOwner(playerid, *player, KILL_STYLE_THROWBLOCK);
    return true;
}

void CO_ThrowBlock::collide(IO_MovingObject* object) {
    if (object->dead) return;

    removeifprojectile(object, false, false);

    const MovingObjectType type = object->getMovingObjectType();
    if (type == MOVING_SHELL) {
        Die();
        static_cast<CO_Shell*>(object)->Die();
    } else if (type == MOVING_THROWBLOCK) {
        Die();
        static_cast<CO_ThrowBlock*>(object)->Die();
    }
}

void CO_ThrowBlock::SideBounce() {
    if (!red) {
        Die();
        return;
    }
    if (state == kThrown && bouncetimer == 0) {
        carried::addBouncePuff(*this);
        carried::playSound(sfx_bump);
        bouncetimer = kBounceDelay;
    }
}

void CO_ThrowBlock::MoveToOwner() {
    PlaceAtOwner(kHeldRight, kHeldLeft, kHeldDy);
}

void CO_ThrowBlock::Kick(bool superkick) {
    float speed = kThrowSpeed;
    if (superkick) {
        speed = kSuperThrowSpeed;
        smoking = true;
        carried::playSound(sfx_cannon);
    }
    lifecounter = 0;
    velx = OwnerFacesRight() ? speed : -speed;
    vely = 0.0f;
    if (owner) playerid = owner->globalid;
    owner = nullptr;
    state = kThrown;
    carried::playSound(sfx_kicksound);
    collision_detection_checksides();
}

void CO_ThrowBlock::Drop() {
    Kick(false);
}

void CO_ThrowBlock::Die() {
    const int16_t srcy = red ? kPieceSize : 0;
    for (const Piece& p : kPieces)
        eyecandyfront.add(new EC_FallingObject(&spr_brokenblueblock, static_cast<int16_t>(ix + p.dx),
                                               static_cast<int16_t>(iy + p.dy), p.velx, p.vely, kPieceFrames,
                                               kPieceDelay, 0, srcy, kPieceSize, kPieceSize));
    dead = true;
    carried::playSound(sfx_breakblock);
    ReleaseFromHolder();
}
