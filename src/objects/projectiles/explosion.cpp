// The explosion of bombs, owned sledge hammers, super boomerangs, Zoomrods and the Fusebud
// form: 48 updates in which it kills what it touches for its owner.

#include "core/game_values.h"
#include "core/score.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/enemy_rules.h"
#include "objects/enemies/hazards.h"
#include "objects/modeobjects/boss.h"
#include "objects/projectiles/projectile_rules.h"
#include "objects/projectiles/projectiles.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

constexpr int16_t kExplosionLife = 48; // updates

// In the Stomp mode an enemy killed by an owned explosion scores for the owner.
void stompCredit(int16_t playerid, killstyle style) {
    if (!EnemiesScore()) return;
    if (CPlayer* owner = GetPlayerFromGlobalID(playerid)) CreditEnemyKill(*owner, style);
}

} // namespace

OMO_Explosion::OMO_Explosion(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                             int16_t iGlobalID, int16_t iTeamID)
    : IO_OverMapObject(nspr, x, y, iNumSpr, aniSpeed), playerid(iGlobalID), teamid(iTeamID), timer(0) {
    objecttype = OBJECT_EXPLOSION;
    state = 1;
}

void OMO_Explosion::update() {
    animate();
    if (++timer >= kExplosionLife) dead = true;
}

bool OMO_Explosion::collide(CPlayer* player) {
    if (player->invincible || SparedByProjectile(playerid, teamid, *player)) return false;
    KillPlayerForOwner(playerid, *player, KILL_STYLE_EXPLOSION);
    return true;
}

void OMO_Explosion::collide(IO_MovingObject* object) {
    // NOTE: an enemy already killed this frame (by another explosion it also touches) is
    // not killed and credited a second time.
    if (object->dead) return;

    switch (object->getMovingObjectType()) {
    case MOVING_PLODKIN:
    case MOVING_TURVIK:
        object->dead = true;
        stompCredit(playerid,
                    object->getMovingObjectType() == MOVING_PLODKIN ? KILL_STYLE_PLODKIN : KILL_STYLE_TURVIK);
        PlayProjectileSound(sfx_kicksound);
        KillWalkingEnemy(object);
        game_values.hammerkills = 0;
        break;
    case MOVING_FINNIP:
        object->dead = true;
        stompCredit(playerid, KILL_STYLE_FINNIP);
        PlayProjectileSound(sfx_kicksound);
        static_cast<OMO_Finnip*>(object)->Die();
        game_values.hammerkills = 0;
        break;
    case MOVING_ZOOMROD:
        object->dead = true;
        PlayProjectileSound(sfx_kicksound);
        static_cast<OMO_Zoomrod*>(object)->Die();
        break;
    case MOVING_SHELL:
    case MOVING_THROWBLOCK:
        BreakShellOrThrowBlock(object);
        break;
    case MOVING_SLEDGEHULKMAW:
        static_cast<MO_SledgeHulkmaw*>(object)->Damage(playerid);
        break;
    default:
        break;
    }
}
