// Stored items and weapons: the ring of item icons that closes in on the player before a
// stored item takes effect, and the Turbo key, which fires or throws the weapon held, sets
// off the Fusebud form, reaches for carriable objects and lets go of the carried one.

#include "player/player.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/match_services.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/hazards.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "objects/projectiles/projectiles.h"
#include "platform/eyecandy.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

#include <cstdlib>

namespace {

// The item ring.
constexpr float kRingStartRadius = 100.0f;
constexpr float kRingAngleStep = 0.05f;
constexpr float kRingAngleScale = 0.00628f; // rand() % 1000 times this: a start angle of 0 to 2 pi

// Items that take effect when the ring closes.
constexpr int16_t kShakeFrames = 20;
constexpr int16_t kZoomrodFrames = 400;
constexpr int32_t kClockFreezeDownFrames = 310; // Down held longer than this: the clock freezes
constexpr int16_t kLavletBaseCount = 10;
constexpr int16_t kLavletExtraCount = 6; // plus rand() % this
constexpr int16_t kLavletXRange = 608;

// The extra lives of the items 1 to 4.
constexpr int16_t kExtraLives[4] = {1, 2, 3, 5};

// The four rule flags of each shell kind: breaks after a kill while sliding, breaks after a
// kill while held, fire breaks it, stomping it hurts the stomper.
struct ShellRules {
    bool diesliding, dieheld, dieonfire, hurtsstomper;
};
constexpr ShellRules kShellRules[4] = {
    {true, true, true, false},   // shell
    {false, true, true, false},  // red shell
    {false, false, true, true},  // spiked shell
    {false, true, false, false}, // fireproof shell
};

// Weapons: how many of the slot's projectiles may be out for a throw.
constexpr int16_t kFireballsOut = 2;
constexpr int16_t kHammersOut = 2;
constexpr int16_t kBoomerangsOut = 1;
constexpr int16_t kSledgeHammersOut = 1;
constexpr int16_t kBombsOut = 2;

constexpr float kHammerThrowSide = 2.0f; // added to the thrower's own speed
constexpr float kHammerThrowUp = -8.5f;
constexpr float kSuperHammerSide = 5.0f;
constexpr float kSuperHammerUp[3] = {-1.0f, 0.0f, 1.0f};
constexpr float kSuperFireballSpeed = 6.0f;
constexpr int16_t kBombFuse = 240;
constexpr int16_t kBombFuseExtra = 120; // plus rand() % this

bool held(const COutputControl* keys, GameKey key) {
    return keys->keys[key].down;
}

bool pressed(const COutputControl* keys, GameKey key) {
    return keys->keys[key].pressed;
}

void playsound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

void addtransformpuff(const CPlayer& p) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(p.ix - 5),
                                             static_cast<int16_t>(p.iy - 4), 3, 8));
}

// A shot is made only while the weapon has uses left, or its option sets no limit.
bool hasuse(const CPlayer& p, int16_t limit) {
    return limit == 0 || p.projectilelimit > 0;
}

// Spends a use of a limited weapon, whether a shot was made or not.
void spenduse(CPlayer& p, int16_t limit) {
    if (limit > 0) p.DecreaseProjectileLimit();
}

// Adds a projectile of the player's and counts it on the slot only when the container took
// it: a refused projectile never flies, so it must not hold a slot.
void addprojectile(CObjectContainer& container, CObject* projectile, int16_t slot) {
    if (container.add(projectile)) projectiles[slot]++;
}

void startshake(const CPlayer& p, bool airborne) {
    playsound(sfx_thunder);
    game_values.shaketimer = kShakeFrames;
    game_values.shakeplayer = p.globalid;
    game_values.shaketeam = p.teamid;
    game_values.shakeairborne = airborne;
    // NOTE: the MOd leaves the kill count of a running shake as it is; the POW restarts it.
    if (!airborne) game_values.shakekills = 0;
}

} // namespace

void CPlayer::updateitemring() {
    // NOTE: the use speed is halved as a float, so each of the five options closes the ring
    // on its own frame (101, 67, 51, 41 or 34).
    itemringradius -= static_cast<float>(game_values.storedusespeed) / 2.0f;
    itemringangle += kRingAngleStep;
    if (itemringradius >= 0.0f) return;

    const int16_t item = usingitem;
    usingitem = -1;
    usestoreditem(item);
}

void CPlayer::usestoreditem(int16_t item) {
    switch (item) {
    case POWERUP_1UP:
    case POWERUP_2UP:
    case POWERUP_3UP:
    case POWERUP_5UP:
        if (game_values.gamemode)
            game_values.gamemode->playerextraguy(*this, kExtraLives[item - POWERUP_1UP]);
        playsound(sfx_extraguysound);
        break;
    case POWERUP_FIRE:
        // The weapon held before is discarded, not stored.
        powerup = PLAYER_POWERUP_NONE;
        SetPowerup(PLAYER_POWERUP_FIRE);
        break;
    case POWERUP_STAR:
        makeinvincible();
        break;
    case POWERUP_CLOCK:
        turnslowdownon(downheldframes > kClockFreezeDownFrames);
        break;
    case POWERUP_FUSEBUD:
        addtransformpuff(*this);
        playsound(sfx_transform);
        fusebud = true;
        break;
    case POWERUP_POW:
        startshake(*this, false);
        break;
    case POWERUP_ZOOMROD:
        game_values.zoomrodtimer[globalid] = kZoomrodFrames;
        game_values.zoomrodcountdown[globalid] = 0;
        game_values.zoomrodhoming[globalid] = homingzoomrods;
        homingzoomrods = false;
        break;
    case POWERUP_HAMMER:
        powerup = PLAYER_POWERUP_NONE;
        SetPowerup(PLAYER_POWERUP_HAMMER);
        break;
    case POWERUP_SHELL:
    case POWERUP_REDSHELL:
    case POWERUP_SPIKEDSHELL:
    case POWERUP_FIREPROOFSHELL: {
        const int16_t kind = static_cast<int16_t>(item - POWERUP_SHELL);
        const ShellRules& r = kShellRules[kind];
        auto* shell = new CO_Shell(kind, 0, 0, r.diesliding, r.dieheld, r.dieonfire, r.hurtsstomper);
        // A shell the container refused is gone: it must not reach the player's hands.
        if (objectsplayer.add(shell)) shell->UsedAsStoredPowerup(this);
        break;
    }
    case POWERUP_MOD:
        startshake(*this, true);
        break;
    case POWERUP_FEATHER:
        powerup = PLAYER_POWERUP_NONE;
        SetPowerup(PLAYER_POWERUP_FEATHER);
        break;
    case POWERUP_MYSTERYMUSHROOM:
        SwapPlayers(localid);
        break;
    case POWERUP_BOOMERANG:
        powerup = PLAYER_POWERUP_NONE;
        SetPowerup(PLAYER_POWERUP_BOOMERANG);
        break;
    case POWERUP_FURTAIL:
        furtailsuit = true;
        playsound(sfx_collectpowerup);
        break;
    case POWERUP_SLEDGEHAMMER:
        powerup = PLAYER_POWERUP_NONE;
        SetPowerup(PLAYER_POWERUP_SLEDGEHAMMER);
        break;
    case POWERUP_LAVLET: {
        const int16_t count = static_cast<int16_t>(kLavletBaseCount + rand() % kLavletExtraCount);
        for (int16_t i = 0; i < count; i++) {
            const int16_t x = static_cast<int16_t>(rand() % kLavletXRange);
            // NOTE: halved as a float: speeds from -9.0 to -13.0 in steps of 0.5.
            const float speed = -static_cast<float>(rand() % 9) / 2.0f - 9.0f;
            objectsfront.add(new OMO_Lavlet(&spr_lavlet, x, speed, globalid, teamid, colorid));
        }
        playsound(sfx_thunder);
        break;
    }
    case POWERUP_BOMB:
        powerup = PLAYER_POWERUP_NONE;
        SetPowerup(PLAYER_POWERUP_BOMB);
        break;
    default:
        break; // no item of the reserve (the poison, or a number past the last item)
    }
}

void CPlayer::updateitemcontrols(bool frozen) {
    int16_t& reserve = game_values.storeditems[globalid];

    // Use Item. NOTE: the ring's own item is not looked at: an item used while a ring still
    // closes replaces the ring's item.
    if (!frozen && held(playerkeys, GAMEKEY_USEITEM) && statuetimer == 0 && reserve >= 0) {
        usingitem = reserve;
        reserve = -1;
        itemringradius = kRingStartRadius;
        itemringangle = static_cast<float>(rand() % 1000) * kRingAngleScale;
        playsound(sfx_storedpowerupsound);
    }

    // Turbo
    pressedacceptitem = pressed(playerkeys, GAMEKEY_TURBO);
    if (!frozen) {
        if (!held(playerkeys, GAMEKEY_TURBO)) {
            lockfire = false;
            acceptingitem = false;
            if (carrieditem) {
                MO_CarriedObject* item = carrieditem;
                if (held(playerkeys, GAMEKEY_DOWN)) {
                    item->Drop();
                } else {
                    const MovingObjectType type = item->getMovingObjectType();
                    if (type == MOVING_SHELL || type == MOVING_THROWBLOCK) item->MoveToOwner();
                    item->Kick(downpresses >= 2);
                }
                carrieditem = nullptr;
            }
        } else {
            acceptingitem = carrieditem == nullptr;
            if (!lockfire) {
                // Carrying an object does not stop the weapon.
                if (fusebud)
                    detonatefusebud();
                else
                    fireweapon();
                lockfire = true;
            }
        }
    }

    // A super fireball flies only on a Turbo press in the frame its sequence completes.
    superfireballleft = superfireballright = false;
}

void CPlayer::fireweapon() {
    int16_t& out = projectiles[globalid];
    const bool right = IsPlayerFacingRight();

    switch (powerup) {
    case PLAYER_POWERUP_FIRE: {
        if (out >= kFireballsOut) return;
        const int16_t limit = game_values.fireball_limit;
        if (hasuse(*this, limit)) {
            if (superfireballleft || superfireballright) {
                const bool left = superfireballleft;
                const int16_t x = static_cast<int16_t>(left ? ix - 19 : ix + 9);
                const float speed = left ? -kSuperFireballSpeed : kSuperFireballSpeed;
                addprojectile(objectsfront,
                              new MO_SuperFireball(&spr_superfireball, x, static_cast<int16_t>(iy - 4), 4,
                                                   speed, 0.0f, 4, globalid, teamid, colorid),
                              globalid);
                playsound(sfx_spit);
            } else {
                addprojectile(objectcollisionitems,
                              new MO_Fireball(&spr_fireball, static_cast<int16_t>(ix + 6), iy, 4, right, 5,
                                              globalid, teamid, colorid),
                              globalid);
                playsound(sfx_fireball);
            }
        }
        spenduse(*this, limit);
        break;
    }
    case PLAYER_POWERUP_HAMMER: {
        if (out >= kHammersOut || throwdelay != 0) return;
        const int16_t limit = game_values.hammer_limit;
        if (hasuse(*this, limit)) {
            if (superhammerright || superhammerleft) {
                superhammerright = superhammerleft = false;
                const float side = right ? kSuperHammerSide : -kSuperHammerSide;
                for (float up : kSuperHammerUp)
                    addprojectile(objectsfront,
                                  new MO_Hammer(&spr_hammer, static_cast<int16_t>(ix + 6), iy, 6, side, up, 5,
                                                globalid, teamid, colorid, true),
                                  globalid);
            } else {
                const int16_t x = static_cast<int16_t>(right ? ix + 8 : ix - 14);
                const float side = right ? velx + kHammerThrowSide : velx - kHammerThrowSide;
                addprojectile(objectsfront,
                              new MO_Hammer(&spr_hammer, x, iy, 6, side, kHammerThrowUp, 5, globalid, teamid,
                                            colorid, false),
                              globalid);
            }
        }
        throwdelay = game_values.hammer_delay;
        playsound(sfx_fireball);
        spenduse(*this, limit);
        break;
    }
    case PLAYER_POWERUP_BOOMERANG: {
        if (out >= kBoomerangsOut) return;
        const int16_t limit = game_values.boomerang_limit;
        if (hasuse(*this, limit)) {
            auto* boomerang = new MO_Boomerang(&spr_boomerang, ix, static_cast<int16_t>(iy - 4), 4, right, 5,
                                               globalid, teamid, colorid, superboomerang);
            if (objectsfront.add(boomerang)) {
                out++;
                if (superboomerang) game_values.superboomerang[globalid] = SUPERBOOMERANG_THROWN;
            }
        }
        superboomerang = false;
        spenduse(*this, limit);
        break;
    }
    case PLAYER_POWERUP_SLEDGEHAMMER: {
        if (out >= kSledgeHammersOut || throwdelay != 0) return;
        const int16_t limit = game_values.hammer_limit;
        if (hasuse(*this, limit)) {
            const int16_t x = static_cast<int16_t>(right ? ix + 8 : ix - 18);
            const float side = right ? velx + kHammerThrowSide : velx - kHammerThrowSide;
            addprojectile(objectsfront,
                          new MO_SledgeHammer(&spr_sledgehammer, x, iy, 8, side, kHammerThrowUp, 5, globalid,
                                              teamid, colorid, supersledge),
                          globalid);
        }
        supersledge = false;
        throwdelay = game_values.hammer_delay;
        playsound(sfx_fireball);
        spenduse(*this, limit);
        break;
    }
    case PLAYER_POWERUP_BOMB:
        if (out >= kBombsOut) return;
        makebomb();
        playsound(sfx_fireball);
        break;
    default:
        break; // the feather fires nothing: its jumps are the movement's
    }
}

bool CPlayer::makebomb() {
    auto* bomb =
        new CO_Bomb(&spr_bomb, static_cast<int16_t>(ix - 3), static_cast<int16_t>(iy + 2), 0.0f, 0.0f, 4,
                    globalid, teamid, colorid, static_cast<int16_t>(kBombFuse + rand() % kBombFuseExtra));
    // Added before it is handed over: a bomb the container refused must not reach the hands.
    if (!objectsfront.add(bomb)) return false;
    projectiles[globalid]++;
    if (AcceptItem(bomb)) {
        bomb->owner = this;
        bomb->MoveToOwner();
    }
    return true;
}

void CPlayer::detonatefusebud() {
    fusebud = false;
    if (superfusebud) {
        superfusebud = false;
        makebomb();
        addtransformpuff(*this);
        playsound(sfx_transform);
        return;
    }
    objectsfront.add(new OMO_Explosion(&spr_explosion, static_cast<int16_t>(ix - 85),
                                       static_cast<int16_t>(iy - 52), 2, 4, globalid, teamid));
    playsound(sfx_fusebudsound);
}
