// The explosion of bombs, owned sledge hammers, super boomerangs, Zoomrods and the Fusebud
// form: 48 updates in which it kills what it touches for its owner.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "objects/carried/carried_object.h"
#include "objects/projectiles/projectile_rules.h"
#include "objects/projectiles/projectiles.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

namespace {

constexpr int16_t kExplosionLife = 48; // updates

// NOTE: stands in for the enemies' own Die until their classes exist; the explosion only
// needs the enemy gone.
void enemyDies(IO_MovingObject* enemy) {
    enemy->dead = true;
}

// NOTE: stands in for the shell's and the thrown block's own Die until their classes have
// one; what matters here is that no holder keeps the broken object in its hands.
void carriedBreaks(IO_MovingObject* object) {
    object->dead = true;
    MO_CarriedObject* carried = static_cast<MO_CarriedObject*>(object);
    if (carried->owner) {
        if (carried->owner->carrieditem == carried) carried->owner->carrieditem = nullptr;
        carried->owner = nullptr;
    }
}

// In the Stomp mode an enemy killed by an owned explosion scores for the owner.
void stompCredit(int16_t playerid, killstyle style) {
    CGameMode* mode = game_values.gamemode;
    if (!mode || mode->getgamemode() != GAME_MODE_STOMP || mode->gameover) return;
    CPlayer* owner = GetPlayerFromGlobalID(playerid);
    if (!owner) return;
    AddAwardKill(owner, nullptr, style);
    if (owner->score) owner->score->AdjustScore(1);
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
    if (player->invincible || SparedByOwner(playerid, teamid, *player)) return false;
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
        enemyDies(object);
        game_values.hammerkills = 0;
        break;
    case MOVING_FINNIP:
        object->dead = true;
        stompCredit(playerid, KILL_STYLE_FINNIP);
        PlayProjectileSound(sfx_kicksound);
        enemyDies(object);
        game_values.hammerkills = 0;
        break;
    case MOVING_ZOOMROD:
        object->dead = true;
        PlayProjectileSound(sfx_kicksound);
        enemyDies(object);
        break;
    case MOVING_SHELL:
    case MOVING_THROWBLOCK:
        carriedBreaks(object);
        break;
    case MOVING_SLEDGEHULKMAW:
        // NOTE: the boss takes the damage through its own Damage once the boss exists; until
        // then an explosion leaves it alone.
        break;
    default:
        break;
    }
}
