// The boomerang: out and back on one of three paths, caught by its thrower on the way back,
// detonated by its thrower when it is a super boomerang.

#include "core/game_values.h"
#include "core/playfield.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/projectiles/projectile_rules.h"
#include "objects/projectiles/projectiles.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdlib>

namespace {

constexpr int16_t kRows = 8;
constexpr int16_t kColourDy = 64; // the right-moving row of colour c at c x this ...
constexpr int16_t kLeftDy = 32;   // ... and the left-moving row this far below
constexpr float kSpeed = 5.0f;

// The explosion's top left relative to the boomerang (ix + frame / 4 - this).
constexpr int16_t kExplosionDx = 96;
constexpr int16_t kExplosionDy = 64;

// The smoke trail of a super boomerang: a puff on every third draw.
constexpr int16_t kSmokeEvery = 2; // draws counted past this make a puff
constexpr int16_t kSmokeHalf = 8;
constexpr int16_t kSmokeFrames = 4;
constexpr int16_t kSmokeRate = 4;

// The arc: up, level, the turn, and back.
struct ArcTunables {
    float rise;        // px per frame while rising
    int16_t risetime;  // the timer exceeding this ends the rise
    int16_t leveltime; // ... the level glide
    float sink;        // px per frame while turning
    float turn;        // change of the horizontal speed per frame while turning
    int16_t backtime;  // the flight back ends at an edge only once the timer exceeds this
};
constexpr ArcTunables kArc{3.2f, 19, 25, 1.0f, 0.15625f, 45};

// Homing: out, then steering back to the thrower.
struct HomingTunables {
    int16_t outtime; // the timer exceeding this turns it back
    float steer;     // change of either speed per frame
    float maxvx, maxvy;
    int16_t halfscreen; // beyond this distance the shorter way is across the wrap
};
constexpr HomingTunables kHoming{63, 0.2f, 5.0f, 3.0f, 320};

int16_t sheetHeight(gfxSprite* sprite) {
    return static_cast<int16_t>(sprite ? sprite->getHeight() : 0);
}

// The arc's and the homing style's wrap. It goes by the box, not by a point: the boomerang
// changes sides as soon as its right end reaches the edge, and with its fractional x.
void wrapBoomerang(IO_MovingObject& b) {
    if (b.fx < 0.0f)
        b.xf(b.fx + kPlayfieldWidth);
    else if (b.fx + b.framewidth >= kPlayfieldWidth)
        b.xf(b.fx - kPlayfieldWidth);
}

} // namespace

MO_Boomerang::MO_Boomerang(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                           int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID,
                           bool superBoomerang)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1,
                      static_cast<int16_t>(sheetHeight(nspr) / kRows), -1),
      playerid(iGlobalID), teamid(iTeamID), coloroffset(static_cast<int16_t>(iColorID * kColourDy)),
      movingright(moveToRight), returning(false), flighttimer(0), style(game_values.boomerang_style),
      superboomerang(superBoomerang), smoketimer(0) {
    movingobjecttype = MOVING_BOOMERANG;
    state = 1;
    velx = moveToRight ? kSpeed : -kSpeed;
    vely = 0.0f;

    // Thrown across the screen's side: it starts on the wrapped side.
    if (moveToRight && fx + framewidth >= kPlayfieldWidth)
        xf(fx - kPlayfieldWidth);
    else if (!moveToRight && fx < 0.0f)
        xf(fx + kPlayfieldWidth);

    if (style == BOOMERANGSTYLE_RANDOM) style = static_cast<int16_t>(rand() % 3);
}

void MO_Boomerang::update() {
    // It whooshes without a pause while any boomerang flies.
    if (game_values.sound && !sfx_boomerang.isplaying()) sfx_boomerang.play();

    animate();

    // The thrower's detonation blows it up. NOTE: the flight below still runs in the frame of the detonation.
    if (playerid >= 0 && playerid < 4 && game_values.superboomerang[playerid] == SUPERBOOMERANG_DETONATE) {
        removeifprojectile(this, false, true);
        AddOwnedExplosion(static_cast<int16_t>(ix + framewidth / 4 - kExplosionDx),
                          static_cast<int16_t>(iy + frameheight / 4 - kExplosionDy), playerid, teamid);
    }

    // It flies by its style.
    switch (style) {
    case BOOMERANGSTYLE_QARN:
        flyArc();
        break;
    case BOOMERANGSTYLE_TOLVO:
        flyHoming();
        break;
    default:
        flyFlat();
        break;
    }
}

void MO_Boomerang::flyFlat() {
    oldfx = fx;
    xf(fx + velx);

    if (movingright) {
        if (fx + framewidth >= kPlayfieldWidth && oldfx + framewidth < kPlayfieldWidth) {
            if (returning) {
                forcedead();
                return;
            }
            xf(static_cast<float>(kPlayfieldWidth - framewidth));
            returning = true;
            movingright = false;
            velx = -velx;
        }
    } else if (fx < 0.0f && oldfx >= 0.0f) {
        if (returning) {
            forcedead();
            return;
        }
        xf(0.0f);
        returning = true;
        movingright = true;
        velx = -velx;
    }
}

void MO_Boomerang::flyArc() {
    flighttimer++;
    oldfx = fx;
    xf(fx + velx);

    // NOTE: the way back ends where this step crosses the screen's side, which the wrap
    // below then hides: thrown right it crosses the left side, thrown left the right side.
    const bool crossed = movingright
                             ? fx < 0.0f && oldfx >= 0.0f
                             : fx + framewidth >= kPlayfieldWidth && oldfx + framewidth < kPlayfieldWidth;
    wrapBoomerang(*this);

    switch (state) {
    case 1:
        oldfy = fy;
        yf(fy - kArc.rise);
        if (flighttimer > kArc.risetime) {
            flighttimer = 0;
            state = 2;
        }
        break;
    case 2:
        if (flighttimer > kArc.leveltime) {
            flighttimer = 0;
            state = 3;
        }
        break;
    case 3:
        oldfy = fy;
        yf(fy + kArc.sink);
        if (!movingright) {
            velx += kArc.turn;
            if (velx >= kSpeed) {
                velx = kSpeed;
                state = 4;
                returning = true;
            }
        } else {
            velx -= kArc.turn;
            if (velx <= -kSpeed) {
                velx = -kSpeed;
                state = 4;
                returning = true;
            }
        }
        flighttimer = 0;
        break;
    default:
        if (flighttimer > kArc.backtime && crossed) forcedead();
        break;
    }
}

void MO_Boomerang::flyHoming() {
    flighttimer++;
    oldfx = fx;
    xf(fx + velx);
    wrapBoomerang(*this);

    if (flighttimer > game_values.boomerang_life) {
        forcedead();
        return;
    }

    if (state == 1) {
        if (flighttimer > kHoming.outtime) {
            state = 2;
            returning = true;
            velx = -velx;
        }
        return;
    }

    oldfy = fy;
    yf(fy + vely);

    CPlayer* owner = GetPlayerFromGlobalID(playerid);
    if (!owner) {
        forcedead();
        return;
    }

    // The shorter way round the wrapping screen.
    const int16_t distance = static_cast<int16_t>(abs(owner->ix - ix));
    if ((owner->ix < ix && distance <= kHoming.halfscreen) ||
        (ix < owner->ix && distance > kHoming.halfscreen)) {
        velx -= kHoming.steer;
        if (velx < -kHoming.maxvx) velx = -kHoming.maxvx;
    } else {
        velx += kHoming.steer;
        if (velx > kHoming.maxvx) velx = kHoming.maxvx;
    }

    if (owner->iy < iy) {
        vely -= kHoming.steer;
        if (vely < -kHoming.maxvy) vely = -kHoming.maxvy;
    } else {
        vely += kHoming.steer;
        if (vely > kHoming.maxvy) vely = kHoming.maxvy;
    }
}

void MO_Boomerang::forcedead() {
    removeifprojectile(this, false, true);
    sfx_boomerang.stop();

    // A lost boomerang costs its thrower a use of the power.
    if (game_values.boomerang_limit == 0) return;
    CPlayer* owner = GetPlayerFromGlobalID(playerid);
    if (owner && owner->projectilelimit > 0) owner->DecreaseProjectileLimit();
}

void MO_Boomerang::draw() {
    sprite->draw(static_cast<int16_t>(ix - collisionoffsetx), static_cast<int16_t>(iy - collisionoffsety),
                 drawframe, static_cast<int16_t>(coloroffset + (movingright ? 0 : kLeftDy)), framewidth,
                 frameheight);

    if (!superboomerang) return;
    if (++smoketimer <= kSmokeEvery) return;
    smoketimer = 0;
    eyecandyfront.add(new EC_SingleAnimation(
        &spr_fusebudsmoke, static_cast<int16_t>(ix - collisionoffsetx + framewidth / 2 - kSmokeHalf),
        static_cast<int16_t>(iy - collisionoffsety + frameheight / 2 - kSmokeHalf), kSmokeFrames,
        kSmokeRate));
}

bool MO_Boomerang::collide(CPlayer* player) {
    // The thrower catches it on the way back, and only then.
    if (player->globalid == playerid) {
        if (returning) removeifprojectile(this, false, true);
        return false;
    }

    // The owner's team mates and shielded players are spared.
    if (SparedByProjectile(playerid, teamid, *player)) return false;

    // Any other contact uses it up, also on an invincible player.
    removeifprojectile(this, false, false);
    if (player->invincible) return false;
    KillPlayerForOwner(playerid, *player, KILL_STYLE_BOOMERANG);
    return true;
}
