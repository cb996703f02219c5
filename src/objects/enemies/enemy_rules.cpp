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
    switch (object->getMovingObjectType()) {
    case MOVING_FIREBALL:
        return static_cast<MO_Fireball*>(object)->playerid;
    case MOVING_SUPERFIREBALL:
        return static_cast<MO_SuperFireball*>(object)->playerid;
    case MOVING_HAMMER:
        return static_cast<MO_Hammer*>(object)->playerid;
    case MOVING_SLEDGEHAMMER:
        return static_cast<MO_SledgeHammer*>(object)->playerid;
    case MOVING_BOOMERANG:
        return static_cast<MO_Boomerang*>(object)->playerid;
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

// Drops whatever holds a carried object that is about to go.
void ReleaseHolder(MO_CarriedObject* item) {
    if (item->owner && item->owner->carrieditem == item) item->owner->carrieditem = nullptr;
    item->owner = nullptr;
}

} // namespace

void PlayEnemySound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

void HazardDeath(CPlayer& victim) {
    victim.DeathAwards();
    const bool staysout = game_values.gamemode && game_values.gamemode->playerkilledself(victim);
    if (!staysout) victim.die(DEATH_STYLE_JUMP, false);
    PlayEnemySound(sfx_deathsound);
}

bool SparedByOwnerFilter(const CPlayer& player, int16_t playerid, int16_t teamid) {
    if (player.globalid == playerid) return true;
    return !game_values.friendlyfire && player.teamid == teamid;
}

void BounceStomper(CPlayer& player, int16_t y) {
    player.yi(y);
    player.bouncejump();
    player.collision_detection_checktop();
    player.platform = nullptr;
}

bool EnemiesScore() {
    const CGameMode* mode = game_values.gamemode;
    return mode && mode->gamemode == GAME_MODE_STOMP && !mode->gameover;
}

void CreditEnemyKill(CPlayer& killer, killstyle style) {
    AddAwardKill(&killer, nullptr, style);
    if (EnemiesScore()) killer.score->AdjustScore(1);
}

bool EnemyKilledByObject(IO_MovingObject* object, killstyle style) {
    removeifprojectile(object, false, false);
    if (!KillsEnemies(object)) return false;

    // Outside the Stomp mode nobody is credited and the hammer count is left alone.
    if (!EnemiesScore()) return true;

    const MovingObjectType type = object->getMovingObjectType();
    if (type == MOVING_HAMMER)
        AddHammerKill(1);
    else if (type == MOVING_SLEDGEHAMMER)
        AddHammerKill(2);
    else
        game_values.hammerkills = 0;

    CPlayer* owner = GetPlayerFromGlobalID(OwnerOf(object));
    if (owner) {
        CreditEnemyKill(*owner, style);
        if (type == MOVING_SHELL) ShellCountsKill(static_cast<CO_Shell*>(object), owner);
    }
    return true;
}

void KillerSuffers(IO_MovingObject* object) {
    switch (object->getMovingObjectType()) {
    case MOVING_SHELL:
        ShellKilledEnemy(static_cast<CO_Shell*>(object));
        break;
    case MOVING_THROWBLOCK:
        BreakThrowBlock(static_cast<CO_ThrowBlock*>(object));
        break;
    case MOVING_ZOOMROD:
        static_cast<OMO_Zoomrod*>(object)->Die();
        break;
    default:
        break;
    }
}

// NOTE: stand-ins for the shells' and throw blocks' own Die, CheckAndDie and AddMovingKill
// until their family provides them: a break only takes the object out of play, and the kill
// rule and the streak do nothing.
void BreakShell(CO_Shell* shell) {
    ReleaseHolder(shell);
    shell->dead = true;
}

void ShellKilledEnemy(CO_Shell*) {}

void ShellCountsKill(CO_Shell*, CPlayer*) {}

void BreakThrowBlock(CO_ThrowBlock* block) {
    ReleaseHolder(block);
    block->dead = true;
}
