// The hazards nobody can kill: Lavlets, Slammos and Drakmor fire.

#include "objects/enemies/hazards.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/playfield.h"
#include "core/score.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemy_rules.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdlib>

namespace {

// Lavlet: 4 frames of 6, 32 high; rows of (colour + 1) x 64, rising then falling.
constexpr int16_t kLavletFrames = 4;
constexpr int16_t kLavletFrameDelay = 6;
constexpr int16_t kShotFrameHeight = 32;
constexpr float kLavletGravity = 0.2f;

// Slammo: one frame that never animates.
constexpr int16_t kSlammoNeverAnimates = 32000;
constexpr int16_t kSlammoLast = kPlayfieldBottom; // dead once its top is below this row

// Drakmor fire: 3 frames of 6, 32 high; enters at x -54 or 694.
constexpr int16_t kFireFrames = 3;
constexpr int16_t kFireFrameDelay = 6;
constexpr int16_t kFireEnterLeft = -54;
constexpr int16_t kFireEnterRight = 694;

// What the Survival mode and the boss game draw.
constexpr int16_t kSlammoRange = 591;
constexpr int16_t kLavletRange = 608;
constexpr int16_t kFireRows = 448;
constexpr float kSurvivalLavletRise = -8.0f;
constexpr float kBossLavletRise = -9.0f;

// The shared rule of owned shots touching a player; the credited kill takes this style.
bool ShotHitsPlayer(CPlayer& player, int16_t playerid, int16_t teamid, killstyle style) {
    if (SparedByOwner(player, playerid, teamid) || player.invincible || player.shield) return false;
    KillPlayerForOwner(playerid, player, style);
    return true;
}

OMO_Lavlet* NewUnownedLavlet(float rise) {
    const int16_t x = static_cast<int16_t>(rand() % kLavletRange);
    const float vely = (rand() % 9) / -2.0f + rise;
    return new OMO_Lavlet(&spr_lavlet, x, vely, -1, -1, -1);
}

} // namespace

// ---- OMO_Lavlet ----------------------------------------------------------------------------

OMO_Lavlet::OMO_Lavlet(gfxSprite* nspr, int16_t x, float nvely, int16_t iGlobalID, int16_t iTeamID,
                       int16_t iColorID)
    : IO_MovingObject(nspr, x, kPlayfieldHeight, kLavletFrames, kLavletFrameDelay, -1, -1, -1, -1, -1, -1,
                      kShotFrameHeight, -1),
      playerid(iGlobalID), teamid(iTeamID), coloroffset(static_cast<int16_t>((iColorID + 1) * 64)) {
    movingobjecttype = MOVING_LAVLET;
    velx = 0.0f;
    vely = nvely;
}

void OMO_Lavlet::update() {
    vely += kLavletGravity;
    xf(fx + velx);
    yf(fy + vely);
    animate();
    // It starts at the bottom edge rising: only a falling Lavlet leaves.
    if (iy >= kPlayfieldHeight && vely > 0.0f) dead = true;
}

void OMO_Lavlet::draw() {
    sprite->draw(ix, iy, drawframe, static_cast<int16_t>(coloroffset + (vely > 0.0f ? 32 : 0)), framewidth,
                 frameheight);
}

bool OMO_Lavlet::collide(CPlayer* player) {
    return ShotHitsPlayer(*player, playerid, teamid, KILL_STYLE_ENVIRONMENT);
}

void OMO_Lavlet::collide(IO_MovingObject* object) {
    // NOTE: an object already gone this frame (a shell broken on an enemy) is not broken again.
    if (playerid == -1 || object->dead) return;

    switch (object->getMovingObjectType()) {
    case MOVING_SHELL: // resting shells too
    case MOVING_THROWBLOCK:
        BreakShellOrThrowBlock(object);
        break;
    case MOVING_ZOOMROD: {
        auto* zoomrod = static_cast<OMO_Zoomrod*>(object);
        if (zoomrod->teamid == teamid) return;
        zoomrod->Die();
        break;
    }
    default:
        return;
    }
    PlayEnemySound(sfx_kicksound);
}

// ---- OMO_Slammo ----------------------------------------------------------------------------

OMO_Slammo::OMO_Slammo(gfxSprite* nspr, int16_t x, float nvely)
    : IO_OverMapObject(nspr, x, static_cast<int16_t>(nspr ? -nspr->getHeight() : 0), 1,
                       kSlammoNeverAnimates) {
    objecttype = OBJECT_SLAMMO;
    velx = 0.0f;
    vely = nvely;
}

void OMO_Slammo::update() {
    IO_OverMapObject::update();
    if (iy > kSlammoLast) dead = true;
}

bool OMO_Slammo::collide(CPlayer* player) {
    if (player->invincible || player->shield) return false;
    // A team without lives left under a goal is out already.
    if (player->score->score <= 0 && game_values.gamemode->goal != -1) return false;
    KillPlayerWithoutCredit(*player);
    return true;
}

// ---- OMO_DrakmorFire -----------------------------------------------------------------------

OMO_DrakmorFire::OMO_DrakmorFire(gfxSprite* nspr, int16_t x, int16_t y, float nvelx, float nvely,
                                 int16_t iGlobalID, int16_t iTeamID, int16_t iColorID)
    : IO_OverMapObject(nspr, x, y, kFireFrames, kFireFrameDelay), playerid(iGlobalID), teamid(iTeamID),
      coloroffset(static_cast<int16_t>((iColorID + 1) * 64)) {
    objecttype = OBJECT_DRAKMORFIRE;
    frameheight = kShotFrameHeight;
    collisionheight = kShotFrameHeight;
    velx = nvelx;
    vely = nvely;
}

void OMO_DrakmorFire::update() {
    IO_OverMapObject::update();
    if ((velx < 0.0f && ix < -framewidth) || (velx > 0.0f && ix > kPlayfieldWidth)) {
        if (playerid >= 0 && playerid < 4 && projectiles[playerid] > 0) projectiles[playerid]--;
        dead = true;
    }
}

void OMO_DrakmorFire::draw() {
    sprite->draw(ix, iy, drawframe, static_cast<int16_t>(coloroffset + (velx > 0.0f ? 32 : 0)), framewidth,
                 frameheight);
}

bool OMO_DrakmorFire::collide(CPlayer* player) {
    return ShotHitsPlayer(*player, playerid, teamid, KILL_STYLE_FIREBALL);
}

void OMO_DrakmorFire::collide(IO_MovingObject*) {}

// ---- As the modes send them ----------------------------------------------------------------

OMO_Slammo* NewSurvivalSlammo(int16_t speed) {
    const int16_t x = static_cast<int16_t>(rand() % kSlammoRange);
    const float vely = speed / 2.0f + (rand() % 20) / 10.0f;
    return new OMO_Slammo(&spr_slammo, x, vely);
}

OMO_Lavlet* NewSurvivalLavlet() {
    return NewUnownedLavlet(kSurvivalLavletRise);
}

OMO_Lavlet* NewBossLavlet() {
    return NewUnownedLavlet(kBossLavletRise);
}

OMO_DrakmorFire* NewSurvivalDrakmorFire() {
    float velx = (rand() % 21 + 20) / 10.0f;
    if (rand() % 2 == 0) velx = -velx;
    const int16_t x = velx < 0.0f ? kFireEnterRight : kFireEnterLeft;
    const int16_t y = static_cast<int16_t>(rand() % kFireRows);
    return new OMO_DrakmorFire(&spr_drakmorfire, x, y, velx, 0.0f, -1, -1, -1);
}
