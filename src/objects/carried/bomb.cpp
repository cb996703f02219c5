// Bombs: carried objects with a fuse that become an explosion on their owner's account.

#include "objects/carried/carried_kinds.h"

#include "core/game_values.h"
#include "core/movement.h"
#include "objects/carried/carried_rules.h"
#include "objects/projectiles/projectiles.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

constexpr int16_t kFrameWidth = 28;
constexpr int16_t kFrameHeight = 38; // also the height of one colour row

// Hands position: holder x + 14 facing right, - 16 facing left; y - 15.
constexpr int16_t kHeldRight = 14, kHeldLeft = -16, kHeldDy = -15;

// The explosion. NOTE: it is placed with a quarter of the bomb's frame size, not a half.
constexpr int16_t kExplosionDx = -96, kExplosionDy = -64;
constexpr int16_t kExplosionFrames = 2;
constexpr int16_t kExplosionSpeed = 4;

constexpr int16_t kSlots = 4;

// Colour -1 (no owner) uses row 0, player colours 0 to 3 rows 1 to 4.
int16_t colourRow(int16_t colour) {
    return static_cast<int16_t>((colour + 1) * kFrameHeight);
}

} // namespace

CO_Bomb::CO_Bomb(gfxSprite* nspr, int16_t x, int16_t y, float fVelX, float fVelY, int16_t aniSpeed,
                 int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, int16_t timetolive)
    : MO_CarriedObject(nspr, x, y, 5, aniSpeed, 24, 24, 4, 14), playerid(iGlobalID), teamid(iTeamID),
      coloroffset(colourRow(iColorID)), fuse(timetolive), countedslot(iGlobalID) {
    framewidth = kFrameWidth;
    frameheight = kFrameHeight;
    bounce = kRestingSpeed;
    movingobjecttype = MOVING_BOMB;
    state = 1;
    velx = fVelX;
    vely = fVelY;
}

void CO_Bomb::update() {
    if (--fuse <= 0) Die();
    if (dead) return;

    if (owner) {
        MoveToOwner();
    } else {
        ApplyFriction();
        oldfx = fx;
        oldfy = fy;
        collision_detection_map();
    }
    animate();
}

void CO_Bomb::draw() {
    DrawFrame(drawframe, coloroffset);
}

bool CO_Bomb::collide(CPlayer* player) {
    if (owner || state != 1 || !player->AcceptItem(this)) return false;

    owner = player;
    velx = 0.0f;
    vely = 0.0f;
    // An ownerless bomb becomes the property of its first taker.
    if (playerid == -1) {
        playerid = player->globalid;
        teamid = player->teamid;
        coloroffset = colourRow(player->colorid);
    }
    return false;
}

void CO_Bomb::MoveToOwner() {
    PlaceAtOwner(kHeldRight, kHeldLeft, kHeldDy);
}

void CO_Bomb::Kick(bool) {
    TossForward();
}

void CO_Bomb::Drop() {
    SetDownInPlace();
}

void CO_Bomb::KilledByMap() {
    GiveSlotBack();
}

void CO_Bomb::GiveSlotBack() {
    // Only the maker's entry was raised for this bomb; a later taker's never was.
    if (countedslot >= 0 && countedslot < kSlots && projectiles[countedslot] > 0) projectiles[countedslot]--;
    countedslot = -1;
}

void CO_Bomb::Die() {
    ReleaseFromHolder();
    GiveSlotBack();
    dead = true;
    objectsfront.add(new OMO_Explosion(&spr_explosion,
                                       static_cast<int16_t>(ix + framewidth / 4 + kExplosionDx),
                                       static_cast<int16_t>(iy + frameheight / 4 + kExplosionDy),
                                       kExplosionFrames, kExplosionSpeed, playerid, teamid));
    carried::playSound(sfx_fusebudsound);
}
