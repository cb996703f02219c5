// The boss of the boss game: its walk between stand points, its attacks and the hits it
// takes.

#include "objects/modeobjects/boss.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/projectiles.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdlib>

namespace {

constexpr int16_t kFrames = 8;     // four poses facing right, then the same facing left
constexpr int16_t kRows = 3;       // one row per kind
constexpr int16_t kRowHeight = 64; // source y of a kind's row: kind x this
constexpr int16_t kLastRow = 191;  // the flashing wraps past this row
constexpr int16_t kBoxWidth = 32;  // collision box, at kBoxOffset in the frame
constexpr int16_t kBoxHeight = 56;
constexpr int16_t kBoxOffset = 8;
constexpr int16_t kFacingLeftX = 192; // source x offset of the poses facing left
constexpr int16_t kStepPose = 48;
constexpr int16_t kArmPose = 96;
constexpr int16_t kFirstStation = 128;
constexpr int16_t kStationGap = 84;
constexpr int16_t kStartStation = 2;

constexpr float kJumpSpeed = -9.0f;
constexpr int16_t kThrowPose = 20; // frames
constexpr int16_t kTauntFrames = 60;
constexpr int16_t kTauntLoops = 3;
constexpr int16_t kHitFlash = 60;      // frames of immunity after a hit
constexpr int16_t kWalkToggle = 8;     // frames per step pose while walking
constexpr int16_t kTauntArmToggle = 8; // frames per arm pose while taunting
constexpr int16_t kTauntStepToggle = 6;
constexpr int16_t kShakeFrames = 20;

// The first matching column of the action draw, with r = rand() % 20 and w = actionweight:
// jump when r is 0 or w > jumpweight; throw when r <= throwdraw or w > throwweight; turn when
// r <= turndraw or w > turnweight; wait when r <= waitdraw; taunt when r <= tauntdraw;
// otherwise move. A bound of kNever never matches.
constexpr int16_t kNever = -1;
constexpr int16_t kNeverWeight = 32767;
struct ActionDraw {
    int16_t jumpweight;
    int16_t throwdraw, throwweight;
    int16_t turndraw, turnweight;
    int16_t waitdraw;
    int16_t tauntdraw;
};
const ActionDraw kActionDraws[kRows] = {
    {7, 11, 4, 13, 2, 15, 17},               // sledge
    {kNeverWeight, 5, 6, 11, 2, kNever, 13}, // bomb
    {7, 11, 4, 15, 2, kNever, 16},           // flame
};

void playsound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// The boss mode, when it is the mode of the running match.
CGM_Boss* bossMode() {
    CGameMode* mode = game_values.gamemode;
    if (!mode || mode->getgamemode() != GAME_MODE_BOSS) return nullptr;
    return dynamic_cast<CGM_Boss*>(mode);
}

// The boss is beaten and this player is credited with it.
void bossBeatenBy(CPlayer* player) {
    if (CGM_Boss* mode = bossMode()) mode->SetWinner(player);
}

} // namespace

MO_SledgeHulkmaw::MO_SledgeHulkmaw(gfxSprite* nspr, int16_t groundline, int16_t type)
    : IO_MovingObject(nspr, 0, 0, kFrames, 0, kBoxWidth, kBoxHeight, kBoxOffset, kBoxOffset, -1, -1,
                      static_cast<int16_t>(nspr ? nspr->getHeight() / kRows : 0), -1),
      bosstype(type), action(BOSS_ACTION_DECIDE), stations{}, station(kStartStation), throwtimer(0),
      hitflash(0), flashcounter(0), spriterow(static_cast<int16_t>(type * kRowHeight)), walkframe(0),
      walkcounter(0), throwframe(0), tauntcounter(0), taunttimer(0), waittimer(0),
      hitpoints(static_cast<int16_t>(rand() % 4 + 5)), facingright(false), destx(0),
      groundy(static_cast<int16_t>(groundline - kBoxHeight)), actionweight(0) {
    for (int16_t i = 0; i < kStations; i++)
        stations[i] = static_cast<int16_t>(kFirstStation + kStationGap * i);

    movingobjecttype = MOVING_SLEDGEHULKMAW;
    state = 1;
    velx = vely = 0.0f;
    xi(stations[kStartStation]);
    yi(groundy);
    destx = stations[kStartStation];
}

void MO_SledgeHulkmaw::draw() {
    const int16_t srcx = static_cast<int16_t>(walkframe + throwframe + (facingright ? 0 : kFacingLeftX));
    sprite->draw(ix - collisionoffsetx, iy - collisionoffsety, srcx, spriterow, framewidth, frameheight);
}

void MO_SledgeHulkmaw::update() {
    switch (action) {
    case BOSS_ACTION_DECIDE:
        randomaction();
        break;
    case BOSS_ACTION_WAIT:
        if (--waittimer <= 0) action = BOSS_ACTION_DECIDE;
        break;
    case BOSS_ACTION_JUMP:
        yf(fy + vely);
        vely += kGravity;
        // NOTE: the landing keeps whatever y the last step reached, up to one step below the
        // ground line; the next jump starts from there.
        if (iy >= groundy) {
            action = BOSS_ACTION_DECIDE;
            land();
        }
        break;
    case BOSS_ACTION_THROW:
        if (--throwtimer <= 0) {
            action = BOSS_ACTION_DECIDE;
            throwtimer = 0;
            throwframe = 0;
        }
        break;
    case BOSS_ACTION_WALK: {
        // NOTE: only the integer x walks; the exact x stays where the boss was made.
        const int16_t step = ix < destx ? 1 : -1;
        ix = static_cast<int16_t>(ix + step);
        if ((step > 0 && ix >= destx) || (step < 0 && ix <= destx)) {
            ix = destx;
            action = BOSS_ACTION_DECIDE;
            walkframe = 0;
        }
        if (++walkcounter >= kWalkToggle) {
            walkcounter = 0;
            walkframe = static_cast<int16_t>(kStepPose - walkframe);
        }
        break;
    }
    case BOSS_ACTION_TAUNT:
        if (--taunttimer <= 0) {
            action = BOSS_ACTION_DECIDE;
            throwframe = 0;
            walkframe = 0;
        }
        if (++tauntcounter >= kTauntArmToggle) {
            tauntcounter = 0;
            throwframe = static_cast<int16_t>(kArmPose - throwframe);
        }
        if (++walkcounter >= kTauntStepToggle) {
            walkcounter = 0;
            walkframe = static_cast<int16_t>(kStepPose - walkframe);
        }
        break;
    default:
        break;
    }

    // While flashing the boss cycles through the rows of the three kinds, one every 2 frames.
    if (hitflash > 0) {
        if (--hitflash == 0) {
            spriterow = static_cast<int16_t>(bosstype * kRowHeight);
        } else if (++flashcounter >= 2) {
            flashcounter = 0;
            spriterow = static_cast<int16_t>(spriterow + kRowHeight);
            if (spriterow > kLastRow) spriterow = 0;
        }
    }
}

void MO_SledgeHulkmaw::randomaction() {
    // NOTE: a kind outside the table picks nothing and stays deciding; the mode never makes one.
    if (bosstype < 0 || bosstype >= kRows) return;
    const ActionDraw& d = kActionDraws[bosstype];
    const int16_t r = static_cast<int16_t>(rand() % 20);
    const int16_t w = actionweight;

    if (r == 0 || w > d.jumpweight) {
        jump();
    } else if (r <= d.throwdraw || w > d.throwweight) {
        throwprojectile();
    } else if (r <= d.turndraw || w > d.turnweight) {
        turn();
    } else if (r <= d.waitdraw) {
        wait(20, 40);
    } else if (r <= d.tauntdraw) {
        taunt();
    } else if (station == 0) {
        move(true);
    } else if (station == kStations - 1) {
        move(false);
    } else {
        move((rand() & 1) == 0);
    }
}

void MO_SledgeHulkmaw::jump() {
    vely = kJumpSpeed;
    action = BOSS_ACTION_JUMP;
    actionweight = 0;
}

void MO_SledgeHulkmaw::wait(int16_t min, int16_t max) {
    waittimer = static_cast<int16_t>(min + rand() % (max - min));
    action = BOSS_ACTION_WAIT;
    actionweight = static_cast<int16_t>(actionweight + 3);
}

void MO_SledgeHulkmaw::turn() {
    facingright = !facingright;
    wait(10, 30);
    actionweight = static_cast<int16_t>(actionweight + 2);
}

void MO_SledgeHulkmaw::taunt() {
    if (game_values.sound) sfx_boomerang.playloop(kTauntLoops);
    taunttimer = kTauntFrames;
    action = BOSS_ACTION_TAUNT;
    actionweight = static_cast<int16_t>(actionweight + 5);
}

void MO_SledgeHulkmaw::move(bool forward) {
    station = static_cast<int16_t>(station + (forward ? 1 : -1));
    destx = stations[station];
    action = BOSS_ACTION_WALK;
    facingright = destx > ix;
    actionweight = static_cast<int16_t>(actionweight + 5);
}

void MO_SledgeHulkmaw::throwprojectile() {
    throwtimer = kThrowPose;
    action = BOSS_ACTION_THROW;
    throwframe = kArmPose;
    actionweight = 0;

    // Speeds are halved as floats, so they come in steps of 0.5. Every throw is ownerless.
    switch (bosstype) {
    case BOSS_TYPE_SLEDGE: {
        const int16_t x = static_cast<int16_t>((facingright ? ix + 32 : ix) - collisionoffsetx);
        float vx = (rand() % 9 + 2) / 2.0f;
        if (!facingright) vx -= 6.0f;
        objectsfront.add(new MO_SledgeHammer(&spr_sledgehammer, x, iy, 8, vx, -8.5f, 5, -1, -1, -1, false));
        break;
    }
    case BOSS_TYPE_BOMB: {
        const int16_t x = static_cast<int16_t>(facingright ? ix + framewidth - 32 : ix - 20);
        float vx = (rand() % 5 + 12) / 2.0f;
        if (!facingright) vx -= 14.0f;
        const float vy = (rand() % 13) / -2.0f - 6.0f;
        const int16_t fuse = static_cast<int16_t>(rand() % 60 + 120);
        objectsfront.add(new CO_Bomb(&spr_bomb, x, iy, vx, vy, 4, -1, -1, -1, fuse));
        break;
    }
    case BOSS_TYPE_FLAME: {
        const int16_t x = static_cast<int16_t>(facingright ? ix + framewidth - 32 : ix - 16);
        float vx = (rand() % 9 + 6) / 2.0f;
        if (!facingright) vx -= 10.0f;
        const float vy = (rand() % 17) / 2.0f - 4.0f;
        objectsfront.add(new MO_SuperFireball(&spr_superfireball, x, iy, 4, vx, vy, 4, -1, -1, -1));
        break;
    }
    default:
        break;
    }
}

void MO_SledgeHulkmaw::land() {
    playsound(sfx_thunder);

    switch (bosstype) {
    case BOSS_TYPE_SLEDGE: {
        // The game loop's screen shake, owned by nobody, against everything on the ground.
        gv& v = game_values;
        v.shaketimer = kShakeFrames;
        v.shakeplayer = -1;
        v.shaketeam = -1;
        v.shakeairborne = false;
        v.shakekills = 0;
        break;
    }
    case BOSS_TYPE_BOMB: {
        const int count = rand() % 5 + 6;
        for (int i = 0; i < count; i++) {
            const int16_t x = static_cast<int16_t>(rand() % 591);
            const float speed = (rand() % 20) / 10.0f + 2.0f;
            objectsfront.add(new OMO_Slammo(&spr_slammo, x, speed));
        }
        break;
    }
    case BOSS_TYPE_FLAME: {
        const int count = rand() % 5 + 8;
        for (int i = 0; i < count; i++)
            objectsfront.add(NewBossLavlet());
        break;
    }
    default:
        break;
    }
}

bool MO_SledgeHulkmaw::collide(CPlayer* player) {
    if (action == BOSS_ACTION_DECIDE) return false;

    if (player->invincible) {
        playsound(sfx_kicksound);
        Die();
        bossBeatenBy(player);
        return false;
    }
    return hit(player);
}

void MO_SledgeHulkmaw::collide(IO_MovingObject* object) {
    if (object->dead) return;

    const MovingObjectType type = object->getMovingObjectType();
    if (object->getObjectType() == OBJECT_MOVING) {
        if (type == MOVING_SLEDGEHAMMER && static_cast<MO_SledgeHammer*>(object)->playerid == -1) return;
        if (type == MOVING_SUPERFIREBALL && static_cast<MO_SuperFireball*>(object)->playerid == -1) return;
    }

    removeifprojectile(object, false, false);

    if (bosstype != BOSS_TYPE_SLEDGE) return;
    // A shell hurts while it is not lying still: sprouting, sliding or held.
    if (type == MOVING_SHELL && object->state != 2) {
        CO_Shell* shell = static_cast<CO_Shell*>(object);
        Damage(shell->playerid);
        playsound(sfx_kicksound);
        shell->Die();
    } else if (type == MOVING_THROWBLOCK) {
        CO_ThrowBlock* block = static_cast<CO_ThrowBlock*>(object);
        Damage(block->playerid);
        playsound(sfx_kicksound);
        block->Die();
    }
}

bool MO_SledgeHulkmaw::hit(CPlayer* player) {
    if (player->shield) return false;

    // The boss is never credited with a kill.
    player->DeathAwards();
    CGameMode* mode = game_values.gamemode;
    if (!(mode && mode->playerkilledself(*player))) player->die(DEATH_STYLE_JUMP, false);
    playsound(sfx_deathsound);
    return true;
}

void MO_SledgeHulkmaw::Damage(int16_t playerid) {
    // NOTE: also nothing once dead: two explosions in one frame must not kill the boss
    // twice, which would drop two rewards and could name a second winner.
    if (dead || hitflash != 0 || playerid == -1) return;
    CPlayer* player = GetPlayerFromGlobalID(playerid);
    if (!player) return;

    if (--hitpoints <= 0) {
        Die();
        bossBeatenBy(player);
        return;
    }
    hitflash = kHitFlash;
    playsound(sfx_stun);
}

void MO_SledgeHulkmaw::Die() {
    dead = true;
    eyecandyfront.add(new EC_FallingObject(&spr_sledgehulkmawsdead, ix, iy, -4.5f, 0,
                                           static_cast<int16_t>(bosstype * kRowHeight), framewidth,
                                           frameheight));
}
