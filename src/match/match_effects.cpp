// The effects that belong to the whole match: the POW/MOd screen shake, the Zoomrod
// streams, the clock slowdown and the skid and slowdown sounds.

#include "match/match_effects.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/hazards.h"
#include "objects/object.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdlib>

namespace {

constexpr int16_t kShakeStep = 2; // pixels per wobble step

// A Zoomrod item launches one every kZoomrodGapMin to kZoomrodGapMin + kZoomrodGapRange - 1
// frames, at a speed of 2.0 to 4.0, somewhere over the top 448 rows.
constexpr int16_t kZoomrodGapMin = 25;
constexpr int16_t kZoomrodGapRange = 20;
constexpr int16_t kZoomrodSpeedMin = 20; // tenths of a pixel per frame
constexpr int16_t kZoomrodSpeedRange = 21;
constexpr int16_t kZoomrodHeightRange = 448;

constexpr int16_t kSlowdownFrames = 580; // the slowdown ends when its counter passes this

void playsound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

bool isShakeVictim(const CPlayer& p) {
    const gv& v = game_values;
    return !SparedByOwner(p, v.shakeplayer, v.shaketeam) && !p.invincible && !p.shield && p.isready() &&
           p.inair == v.shakeairborne;
}

// The moving object of that container slot, null for any other kind of object.
IO_MovingObject* movingObject(CObject* object) {
    return object->getObjectType() == OBJECT_MOVING ? static_cast<IO_MovingObject*>(object) : nullptr;
}

// An airborne owner's in-air streak does not count the kills its own shake makes.
void creditShakeKill(CPlayer& owner) {
    game_values.shakekills++;
    if (owner.inair) owner.killsinrowinair--;
}

void knockOutPlayers() {
    gv& v = game_values;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer& victim = *list_players[i];
        if (!isShakeVictim(victim)) continue;

        if (CPlayer* owner = KillPlayerForOwner(v.shakeplayer, victim, KILL_STYLE_POW))
            creditShakeKill(*owner);
    }
}

void knockOutEnemies() {
    gv& v = game_values;
    CObjectContainer& items = objectcollisionitems;
    for (int16_t i = 0; i < items.objects_cnt; i++) {
        IO_MovingObject* enemy = movingObject(items.objects[i]);
        if (!enemy || enemy->inair != v.shakeairborne) continue;
        const MovingObjectType type = enemy->getMovingObjectType();
        if (type != MOVING_PLODKIN && type != MOVING_TURVIK) continue;

        CPlayer* owner = GetPlayerFromGlobalID(v.shakeplayer);
        if (!owner) continue;
        if (!(v.gamemode && v.gamemode->gameover)) owner->score->AdjustScore(1);
        playsound(sfx_kicksound);
        KillWalkingEnemy(enemy);
        creditShakeKill(*owner);
    }
}

void breakCarriedObjects() {
    const bool airborne = game_values.shakeairborne;
    CObjectContainer& carried = objectsplayer;
    for (int16_t i = 0; i < carried.objects_cnt; i++) {
        IO_MovingObject* object = movingObject(carried.objects[i]);
        if (!object || object->inair != airborne) continue;
        const MovingObjectType type = object->getMovingObjectType();
        if (type != MOVING_SHELL && type != MOVING_THROWBLOCK) continue;

        const CPlayer* holder = static_cast<MO_CarriedObject*>(object)->owner;
        if (holder && holder->inair != airborne) continue;
        BreakShellOrThrowBlock(object);
    }
}

} // namespace

void UpdateScreenShake(bool& shakeleft) {
    gv& v = game_values;
    if (v.shaketimer < 1) {
        x_shake = 0;
        return;
    }
    v.shaketimer--;

    if (shakeleft) {
        x_shake = static_cast<int16_t>(x_shake - kShakeStep);
        if (x_shake <= -kShakeStep) shakeleft = false;
    } else {
        x_shake = static_cast<int16_t>(x_shake + kShakeStep);
        if (x_shake >= kShakeStep) shakeleft = true;
    }

    knockOutPlayers();
    knockOutEnemies();
    breakCarriedObjects();

    if (v.shakekills > 1 && v.awardstyle != AWARDSTYLE_NONE) {
        v.shakekills = 0;
        if (CPlayer* owner = GetPlayerFromGlobalID(v.shakeplayer)) owner->AddKillsInRowInAirAward();
    }
}

bool StepZoomrodItem(int16_t slot, ZoomrodLaunch& launch) {
    gv& v = game_values;
    if (v.zoomrodtimer[slot] <= 0) return false;
    v.zoomrodtimer[slot]--;
    v.zoomrodcountdown[slot]--;
    if (v.zoomrodcountdown[slot] >= 1) return false;

    // The draws in this order: the gap to the next launch, the speed, the height, the side.
    v.zoomrodcountdown[slot] = static_cast<int16_t>(rand() % kZoomrodGapRange + kZoomrodGapMin);
    const float speed = static_cast<float>(rand() % kZoomrodSpeedRange + kZoomrodSpeedMin) / 10.0f;
    launch.y = static_cast<int16_t>(rand() % kZoomrodHeightRange);
    launch.velx = (rand() % 2 == 1) ? speed : -speed;
    return true;
}

void UpdateZoomrodLaunches() {
    for (int16_t slot = 0; slot < 4; slot++) {
        ZoomrodLaunch launch{};
        if (!StepZoomrodItem(slot, launch)) continue;
        objectsfront.add(
            new OMO_Zoomrod(&spr_zoomrod, launch.y, launch.velx, slot, game_values.zoomrodhoming[slot] != 0));
        playsound(sfx_zoomrodsound);
    }
}

void UpdateSkidSound() {
    if (!game_values.sound) return;
    if (game_values.playerskidding) {
        if (!sfx_skid.isplaying()) sfx_skid.play();
    } else if (sfx_skid.isplaying()) {
        sfx_skid.stop();
    }
}

void UpdateClockSlowdown() {
    gv& v = game_values;
    if (v.slowdownteam != -1) {
        if (v.sound && !sfx_slowdownmusic.isplaying()) sfx_slowdownmusic.play();
        if (++v.slowdowncounter > kSlowdownFrames) {
            v.slowdownteam = -1;
            v.slowdowncounter = 0;
            v.slowdownfreeze = false;
        }
    } else if (v.sound && sfx_slowdownmusic.isplaying()) {
        sfx_slowdownmusic.stop();
    }
}
