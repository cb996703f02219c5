// The one removal rule of the players' projectiles, and the kill and friendly-fire rules
// they share with the explosion.

#include "objects/projectiles/projectile_rules.h"

#include "core/game_values.h"
#include "core/playfield.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/object.h"
#include "objects/projectiles/projectiles.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

namespace {

constexpr int16_t kSlots = 4;

constexpr int16_t kExplosionFrames = 2;
constexpr int16_t kExplosionSpeed = 4;

constexpr int16_t kPuffFrames = 3;
constexpr int16_t kPuffRate = 4;
constexpr int16_t kPuffHalf = 16; // half the puff's frame

} // namespace

bool ProjectileOwner(IO_MovingObject* object, int16_t& owner) {
    switch (object->getMovingObjectType()) {
    case MOVING_FIREBALL:
        owner = static_cast<MO_Fireball*>(object)->playerid;
        return true;
    case MOVING_SUPERFIREBALL:
        owner = static_cast<MO_SuperFireball*>(object)->playerid;
        return true;
    case MOVING_HAMMER:
        owner = static_cast<MO_Hammer*>(object)->playerid;
        return true;
    case MOVING_SLEDGEHAMMER:
        owner = static_cast<MO_SledgeHammer*>(object)->playerid;
        return true;
    case MOVING_BOOMERANG:
        owner = static_cast<MO_Boomerang*>(object)->playerid;
        return true;
    default:
        return false;
    }
}

namespace {

// Whether the projectile goes by its own rule when it hits something.
bool goesByOwnRule(IO_MovingObject* object, int16_t owner) {
    switch (object->getMovingObjectType()) {
    case MOVING_HAMMER:
        return game_values.hammer_onekill;
    case MOVING_SLEDGEHAMMER:
        static_cast<MO_SledgeHammer*>(object)->explode();
        return true;
    case MOVING_BOOMERANG:
        if (owner >= 0 && owner < kSlots) game_values.superboomerang[owner] = SUPERBOOMERANG_NONE;
        return true;
    default:
        return true;
    }
}

} // namespace

void removeifprojectile(IO_MovingObject* object, bool playsound, bool forcedead) {
    int16_t owner = -1;
    if (!object || object->dead || !ProjectileOwner(object, owner)) return;

    // Some projectiles go by their own rule when they hit (a sledgehammer explodes, a
    // one-kill hammer is used up).
    const bool goes = goesByOwnRule(object, owner);

    // The one place a thrown projectile gives its slot back: it is dead from here on,
    // so no later path can give it back again.
    if (goes || forcedead) {
        if (owner >= 0 && owner < kSlots && projectiles[owner] > 0) projectiles[owner]--;
        object->dead = true;
        eyecandyfront.add(new EC_SingleAnimation(
            &spr_fireballexplosion, static_cast<int16_t>(object->ix + object->framewidth / 2 - kPuffHalf),
            static_cast<int16_t>(object->iy + object->frameheight / 2 - kPuffHalf), kPuffFrames, kPuffRate));
    }

    // The hit sound. NOTE: a hammer that flies on still makes the hit sound.
    if (playsound) PlayProjectileSound(sfx_hit);
}

void PlayProjectileSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

bool SparedByProjectile(int16_t playerid, int16_t teamid, const CPlayer& player) {
    return SparedByOwner(player, playerid, teamid) || player.shield;
}

bool ProjectileHitsPlayer(IO_MovingObject& projectile, int16_t playerid, int16_t teamid, CPlayer& player,
                          killstyle style) {
    if (SparedByProjectile(playerid, teamid, player)) return false;
    removeifprojectile(&projectile, false, false);
    if (player.invincible) return false;
    KillPlayerForOwner(playerid, player, style);
    return true;
}

void AddOwnedExplosion(int16_t x, int16_t y, int16_t playerid, int16_t teamid) {
    objectsfront.add(
        new OMO_Explosion(&spr_explosion, x, y, kExplosionFrames, kExplosionSpeed, playerid, teamid));
    PlayProjectileSound(sfx_fusebudsound);
}

void WrapOverMap(IO_MovingObject& object) {
    // Only a wrap sets x: xi would also round fx to whole pixels.
    const int16_t x = wrapX(object.ix);
    if (x != object.ix) object.xi(x);
}
