// The rules the enemies and hazards share: who scores an enemy, and which touching objects
// kill one.

#include "objects/enemies/enemy_rules.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/match_services.h"
#include "core/score.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/projectiles.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

namespace {

// The global id an enemy's killer keeps for its owner; -1 for objects that have none.
int16_t OwnerOf(IO_MovingObject* object) {
    // Projectiles answer through ProjectileOwner, which fills owner by reference; the switch
    // covers the killers that keep their owner in playerid.
    int16_t owner = -1;
    if (ProjectileOwner(object, owner)) return owner;
    switch (object->getMovingObjectType()) {
    case MOVING_SHELL:
        return static_cast<CO_Shell*>(object)->playerid;
    case MOVING_THROWBLOCK:
        return static_cast<CO_ThrowBlock*>(object)->playerid;
    case MOVING_ZOOMROD:
        return static_cast<OMO_Zoomrod*>(object)->playerid;
    case MOVING_LAVLET:
        return static_cast<OMO_Lavlet*>(object)->playerid;
    default:
        return -1;
    }
}

// A type added here also needs an owner lookup in OwnerOf, or its kills fall to the -1 default.
// The casts there rely on the type code matching the class.
bool KillsEnemies(IO_MovingObject* object) {
    switch (object->getMovingObjectType()) {
    case MOVING_FIREBALL:
    case MOVING_SUPERFIREBALL:
    case MOVING_HAMMER:
    case MOVING_SLEDGEHAMMER:
    case MOVING_BOOMERANG:
    case MOVING_THROWBLOCK:
    case MOVING_ZOOMROD:
    case MOVING_LAVLET:
        return true;
    case MOVING_SHELL:
        return object->state != 2; // a resting shell is harmless
    default:
        return false;
    }
}

} // namespace

void PlayEnemySound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

bool EnemiesScore() {
    const CGameMode* mode = game_values.gamemode;
    return mode && mode->gamemode == GAME_MODE_STOMP && !mode->gameover;
}

// The award is given in every mode, with no victim player to name; only the point depends on
// EnemiesScore.
void CreditEnemyKill(CPlayer& killer, killstyle style) {
    AddAwardKill(&killer, nullptr, style);
    if (EnemiesScore()) killer.score->AdjustScore(1);
}

bool EnemyKilledByObject(IO_MovingObject* object, killstyle style) {
    // Runs before the killer test, so a projectile that can't kill enemies still follows its
    // removal rule. The object is read again below, so it must outlive this call.
    removeifprojectile(object, false, false);
    if (!KillsEnemies(object)) return false;

    // Outside the Stomp mode nobody is credited and the hammer count is left alone.
    if (!EnemiesScore()) return true;

    // Hammers build up a shared run of kills, a sledgehammer counting double; any other killer
    // breaks the run, even one without an owner.
    const MovingObjectType type = object->getMovingObjectType();
    if (type == MOVING_HAMMER)
        AddHammerKill(1);
    else if (type == MOVING_SLEDGEHAMMER)
        AddHammerKill(2);
    else
        game_values.hammerkills = 0;

    CPlayer* owner = GetPlayerFromGlobalID(OwnerOf(object));
    // Without an owner the enemy still dies, only uncredited.
    if (owner) {
        CreditEnemyKill(*owner, style);
        if (type == MOVING_SHELL) static_cast<CO_Shell*>(object)->AddMovingKill(owner);
    }
    return true;
}

// Meant to follow EnemyKilledByObject and the enemy's own Die. Projectiles need no case because
// removeifprojectile has dealt with them by then.
void KillerSuffers(IO_MovingObject* object) {
    switch (object->getMovingObjectType()) {
    case MOVING_SHELL:
        static_cast<CO_Shell*>(object)->CheckAndDie();
        break;
    case MOVING_THROWBLOCK:
        static_cast<CO_ThrowBlock*>(object)->Die();
        break;
    case MOVING_ZOOMROD:
        static_cast<OMO_Zoomrod*>(object)->Die();
        break;
    default:
        break;
    }
}
