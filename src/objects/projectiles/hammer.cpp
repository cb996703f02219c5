// Hammers and sledge hammers: thrown in an arc (or straight), spinning, through the map.

#include "core/game_values.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "objects/projectiles/projectile_rules.h"
#include "objects/projectiles/projectiles.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int16_t kHammerRows = 4;
constexpr int16_t kHammerColourDy = 28;
constexpr int16_t kSledgeRows = 5;
constexpr int16_t kSledgeColourDy = 32; // colour c at (c + 1) x this; the boss's row first

// The explosion's top left relative to the sledge hammer (ix + frame / 4 - this).
constexpr int16_t kExplosionDx = 96;
constexpr int16_t kExplosionDy = 64;

// The three straight hammers of a split.
struct SplitTunables {
    int16_t count;
    int16_t angles; // the angle is (rand() % angles) / 100 radians
    int16_t speeds; // the speed is (rand() % speeds) / 2 + minspeed
    float minspeed;
    int16_t halfhammer; // each starts at the sledge hammer's centre less this
    int16_t frames;
    int16_t animationspeed;
};
constexpr SplitTunables kSplit{3, 628, 5, 3.0f, 14, 6, 5};

int16_t sheetHeight(gfxSprite* sprite) {
    return static_cast<int16_t>(sprite ? sprite->getHeight() : 0);
}

// The spin: forward through the frames while moving right, backward otherwise.
void spin(IO_MovingObject& hammer) {
    if (++hammer.animationtimer != hammer.animationspeed) return;
    hammer.animationtimer = 0;
    if (hammer.velx > 0.0f) {
        hammer.drawframe = static_cast<int16_t>(hammer.drawframe + hammer.framewidth);
        if (hammer.drawframe >= hammer.animationwidth) hammer.drawframe = 0;
    } else {
        hammer.drawframe = static_cast<int16_t>(hammer.drawframe - hammer.framewidth);
        if (hammer.drawframe < 0)
            hammer.drawframe = static_cast<int16_t>(hammer.animationwidth - hammer.framewidth);
    }
}

void drawHammer(IO_MovingObject& hammer, int16_t row) {
    hammer.sprite->draw(static_cast<int16_t>(hammer.ix - hammer.collisionoffsetx),
                        static_cast<int16_t>(hammer.iy - hammer.collisionoffsety), hammer.drawframe, row,
                        hammer.framewidth, hammer.frameheight);
}

} // namespace

// ---- MO_Hammer -------------------------------------------------------------------------

MO_Hammer::MO_Hammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX, float fVelyY,
                     int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool superHammer)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1,
                      static_cast<int16_t>(sheetHeight(nspr) / kHammerRows), -1),
      playerid(iGlobalID), teamid(iTeamID), coloroffset(static_cast<int16_t>(iColorID * kHammerColourDy)),
      life(game_values.hammer_life), straight(superHammer) {
    movingobjecttype = MOVING_HAMMER;
    state = 1;
    velx = fVelyX;
    vely = fVelyY;
    drawframe = velx > 0.0f ? 0 : static_cast<int16_t>(animationwidth - framewidth);
}

void MO_Hammer::update() {
    spin(*this);
    xf(fx + velx);
    yf(fy + vely);
    if (!straight) vely += kGravity;
    WrapOverMap(*this);

    if (iy > kPlayfieldHeight || --life <= 0 || (straight && iy < -frameheight))
        removeifprojectile(this, false, true);
}

void MO_Hammer::draw() {
    drawHammer(*this, coloroffset);
}

bool MO_Hammer::collide(CPlayer* player) {
    return ProjectileHitsPlayer(*this, playerid, teamid, *player, KILL_STYLE_HAMMER);
}

// ---- MO_SledgeHammer -------------------------------------------------------------------

MO_SledgeHammer::MO_SledgeHammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX,
                                 float fVelyY, int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID,
                                 int16_t iColorID, bool superHammer)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1,
                      static_cast<int16_t>(sheetHeight(nspr) / kSledgeRows), -1),
      playerid(iGlobalID), teamid(iTeamID),
      coloroffset(static_cast<int16_t>((iColorID + 1) * kSledgeColourDy)), explodes(superHammer) {
    movingobjecttype = MOVING_SLEDGEHAMMER;
    state = 1;
    velx = fVelyX;
    vely = fVelyY;
    drawframe = velx > 0.0f ? 0 : static_cast<int16_t>(animationwidth - framewidth);
}

void MO_SledgeHammer::update() {
    spin(*this);
    xf(fx + velx);
    yf(fy + vely);
    vely += kGravity;
    WrapOverMap(*this);

    if (iy >= kPlayfieldHeight) removeifprojectile(this, false, true);
}

void MO_SledgeHammer::draw() {
    drawHammer(*this, coloroffset);
}

bool MO_SledgeHammer::collide(CPlayer* player) {
    return ProjectileHitsPlayer(*this, playerid, teamid, *player, KILL_STYLE_HAMMER);
}

void MO_SledgeHammer::explode() {
    // The boss's sledge hammers, and one that fell out below the screen, leave nothing.
    if (playerid < 0 || iy >= kPlayfieldHeight) return;

    if (explodes) {
        AddOwnedExplosion(static_cast<int16_t>(ix + framewidth / 4 - kExplosionDx),
                          static_cast<int16_t>(iy + frameheight / 4 - kExplosionDy), playerid, teamid);
        return;
    }

    const int16_t colour = static_cast<int16_t>(coloroffset / kSledgeColourDy - 1);
    for (int16_t i = 0; i < kSplit.count; i++) {
        const float angle = static_cast<float>(rand() % kSplit.angles) / 100.0f;
        const float speed = static_cast<float>(rand() % kSplit.speeds) / 2.0f + kSplit.minspeed;
        MO_Hammer* hammer = new MO_Hammer(
            &spr_hammer, static_cast<int16_t>(ix + framewidth / 2 - kSplit.halfhammer),
            static_cast<int16_t>(iy + frameheight / 2 - kSplit.halfhammer), kSplit.frames,
            speed * cosf(angle), speed * sinf(angle), kSplit.animationspeed, playerid, teamid, colour, true);
        // NOTE: only a hammer the container took holds a slot of its thrower; a full
        // container has deleted the others already.
        if (objectsfront.add(hammer) && playerid < 4) projectiles[playerid]++;
    }
    PlayProjectileSound(sfx_cannon);
}
