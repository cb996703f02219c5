// What items do to a player: weapon powers, the walking-bomb form, stored items, carried
// objects, star power and the clock.

#include "player/player.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/powerups/powerup.h"
#include "platform/eyecandy.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

namespace {

// SetPowerup's codes beside the weapons 1 to 6 (which are the PlayerPowerup values).
constexpr int16_t kCodeFusebud = 0;
constexpr int16_t kCodeFirstStoredItem = 7;

// Per weapon (PlayerPowerup 1 to 6): the stored item it becomes when replaced, and its use
// limit option (null: unlimited).
struct WeaponRow {
    int16_t storeditem;
    int16_t gv::*limit;
};
constexpr WeaponRow kWeapons[7] = {
    {POWERUP_NONE, nullptr},                   // none
    {POWERUP_FIRE, &gv::fireball_limit},       // fire
    {POWERUP_HAMMER, &gv::hammer_limit},       // hammer
    {POWERUP_FEATHER, &gv::feather_limit},     // feather
    {POWERUP_BOOMERANG, &gv::boomerang_limit}, // boomerang
    {POWERUP_SLEDGEHAMMER, &gv::hammer_limit}, // sledge hammer
    {POWERUP_BOMB, nullptr},                   // bomb
};

// The stored item of the codes 7 to 13 (POW, MOd, Zoomrod, the four shells).
constexpr int16_t kStoredItems[7] = {
    POWERUP_POW,      POWERUP_MOD,         POWERUP_ZOOMROD,        POWERUP_SHELL,
    POWERUP_REDSHELL, POWERUP_SPIKEDSHELL, POWERUP_FIREPROOFSHELL,
};

bool isWeapon(int16_t code) {
    return code >= PLAYER_POWERUP_FIRE && code <= PLAYER_POWERUP_BOMB;
}

void playSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

} // namespace

void CPlayer::SetPowerup(int16_t code) {
    int16_t& storeditem = game_values.storeditems[globalid];

    bool stores = (isWeapon(code) && powerup == code) || (code == kCodeFusebud && fusebud) ||
                  code >= kCodeFirstStoredItem;
    if (stores) {
        playSound(sfx_storepowerup);
    } else if (code == kCodeFusebud || code == PLAYER_POWERUP_FEATHER) {
        playSound(code == kCodeFusebud ? sfx_transform : sfx_collectfeather);
        eyecandyfront.add(
            new EC_SingleAnimation(&spr_fireballexplosion, int16_t(ix - 5), int16_t(iy - 4), 3, 8));
    } else {
        playSound(sfx_collectpowerup);
    }

    if (code == kCodeFusebud) {
        if (fusebud)
            storeditem = POWERUP_FUSEBUD;
        else
            fusebud = true;
    } else if (isWeapon(code)) {
        // NOTE: the weapon held so far replaces whatever was stored, even the same weapon.
        if (isWeapon(powerup)) storeditem = kWeapons[powerup].storeditem;
        powerup = code;
        projectilelimit = 0;
        const WeaponRow& row = kWeapons[code];
        if (row.limit && game_values.*row.limit > 0) projectilelimit = game_values.*row.limit;
        if (code == PLAYER_POWERUP_FEATHER) capetimer = 4;
    } else if (code >= kCodeFirstStoredItem && code < kCodeFirstStoredItem + 7) {
        storeditem = kStoredItems[code - kCodeFirstStoredItem];
    }
}

void CPlayer::DecreaseProjectileLimit() {
    projectilelimit--;
    if (projectilelimit <= 0) {
        projectilelimit = 0;
        powerup = PLAYER_POWERUP_NONE;
        playSound(sfx_powerdown);
    }
}

bool CPlayer::AcceptItem(MO_CarriedObject* item) {
    // A statue's hands are stone.
    if (!acceptingitem || statuetimer > 0) return false;
    carrieditem = item;
    acceptingitem = false;
    return true;
}

void CPlayer::makeinvincible() {
    invincible = true;
    invincibletimer = 0;
    starvariant = 0;
    starvarianttimer = 0;
    // Star power replaces the spawn shield.
    shield = false;
    shieldtimer = 0;

    // Stopped so that the game loop starts it again from the beginning.
    if (game_values.sound) sfx_invinciblemusic.stop();

    bool gameover = game_values.gamemode && game_values.gamemode->gameover;
    if (!gameover) {
        game_values.playerinvincible = true;
        if (game_values.music && game_values.sound) backgroundmusic[0].stop();
    }
}

void CPlayer::turnslowdownon(bool freeze) {
    game_values.slowdownteam = teamid;
    game_values.slowdowncounter = 0;
    game_values.slowdownfreeze = freeze;
}
