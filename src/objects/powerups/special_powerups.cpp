// The boss rewards and the feather: the powerups that do not simply sprout and slide.

#include "core/game_values.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/powerups/powerup.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>

namespace {

// The limits of the feather's swing about its pivot. As y grows downwards, half pi hangs straight
// below the pivot, a quarter pi is to the lower right and three quarters pi to the lower left.
constexpr float kQuarterPi = 0.7853982f;
constexpr float kHalfPi = 1.5707963f;
constexpr float kThreeQuarterPi = 2.3561945f;
// Radians per update: a swing from one limit to the other covers about 1.571 and so takes 45
// updates.
constexpr float kSwayStep = 0.035f;
// Distance in px from the pivot to the feather. At either limit the feather is about 45 px to the
// side of the pivot and 45 px below it.
constexpr float kPendulum = 64.0f;

} // namespace

// ---- Boss rewards ----------------------------------------------------------------------

PU_SledgeHammerPowerup::PU_SledgeHammerPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr,
                                               int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox,
                                               int16_t coy)
    : MO_Powerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy), sparkletimer(0), sparkleframe(0),
      bouncesleft(5), rewarditem(POWERUP_SLEDGEHAMMER), taken(false) {
    bounce = -16.2f;
    // State 2 is the bouncing phase. It skips the sprouting, as MO_Powerup::update sprouts in
    // state 0 only, and collide refuses the item until BottomBounce sets state 1.
    state = 2;
}

PU_SledgeHammerPowerup::~PU_SledgeHammerPowerup() {
    // Leaving the match waits for the reward to be taken; one that is gone otherwise must
    // not hold the match open for ever.
    if (!taken) game_values.bossrewardpending = false;
}

void PU_SledgeHammerPowerup::update() {
    MO_Powerup::update();
    // The sparkle has its own clock beside the item's animation: a new 32 px frame every fourth
    // update, from x 0 to 448. These 15 frames repeat after 60 updates.
    if (++sparkletimer > 3) {
        sparkletimer = 0;
        sparkleframe = static_cast<int16_t>(sparkleframe + 32);
        if (sparkleframe > 479) sparkleframe = 0;
    }
}

void PU_SledgeHammerPowerup::draw() {
    // The item is drawn first so that the sparkle lies on top of it, at the same corner.
    MO_Powerup::draw();
    spr_shinesparkle.draw(static_cast<int16_t>(ix - collisionoffsetx),
                          static_cast<int16_t>(iy - collisionoffsety), sparkleframe, 0, 32, 32);
}

// Gives the vertical speed for the next hop and counts the landings. With bouncesleft starting at
// 5, the first four calls return a hop and the fifth brings the item to rest.
float PU_SledgeHammerPowerup::BottomBounce() {
    if (state != 2) return bounce;
    if (--bouncesleft <= 0) {
        bouncesleft = 0;
        state = 1;
        bounce = kRestingSpeed; // at rest: it can be taken now
    } else {
        // Each hop takes half the falling speed: landing at 8 gives -4. If the item was not
        // falling, the last bounce is halved instead, so -16.2 becomes -8.1.
        bounce = vely > 0.0f ? -vely / 2.0f : bounce / 2.0f;
    }
    return bounce;
}

bool PU_SledgeHammerPowerup::collide(CPlayer* player) {
    // A touch during the bouncing has no effect and leaves the reward in place.
    if (state != 1) return false;
    if (game_values.sound) sfx_storepowerup.play();
    // The item is held now and also carried into the next match.
    game_values.bonusitems[player->globalid] = rewarditem;
    game_values.storeditems[player->globalid] = rewarditem;
    dead = true;
    // This keeps the destructor from clearing bossrewardpending again, since it is cleared right
    // here.
    taken = true;
    game_values.bossrewardpending = false;
    return false;
}

PU_LavletPowerup::PU_LavletPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                                   int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : PU_SledgeHammerPowerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {
    // Only the item code differs. It is set after the base constructor has put the sledge hammer
    // there; bouncing, sparkle and pickup are inherited.
    rewarditem = POWERUP_LAVLET;
}

PU_BombPowerup::PU_BombPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                               int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : PU_SledgeHammerPowerup(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy) {
    rewarditem = POWERUP_BOMB;
}

// ---- Feather ---------------------------------------------------------------------------

PU_FeatherPowerup::PU_FeatherPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool,
                                     int16_t aniSpeed, int16_t cw, int16_t ch, int16_t cox, int16_t coy)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, cw, ch, cox, coy, -1, -1, -1,
                      static_cast<int16_t>((nspr ? nspr->getWidth() : 0) / 2)),
      swayright(true), angle(kHalfPi), desty(0.0f), centerx(0.0f), centery(0.0f) {
    // Rising stops one collision height above the start, as for the sprouting powerups. The
    // feather does not derive from MO_Powerup, so it has to work this out itself.
    desty = fy - collisionheight;
    movingobjecttype = MOVING_POWERUP;
    bounce = kRestingSpeed;
}

// State 0 rises out of the block, state 1 climbs 128 px more, and state 2 sways down. No map
// collision is run in any of them, so blocks do not stop the feather.
void PU_FeatherPowerup::update() {
    if (state == 0) {
        yf(fy - 4.0f);
        if (fy <= desty) state = 1;
    } else if (state == 1) {
        oldfx = fx;
        oldfy = fy;
        yf(fy - 4.0f);
        if (fy <= desty - 128.0f) {
            state = 2;
            // The pivot is put straight above the feather. As the angle is still half pi here,
            // cosine 0 and sine 1 give back the present position, and the swing starts without a
            // jump.
            centery = fy - kPendulum;
            centerx = fx;
        }
    } else {
        if (swayright) {
            // A smaller angle has a larger cosine, so counting down moves the feather to the
            // right. The angle is held at the limit before the direction turns.
            angle -= kSwayStep;
            if (angle <= kQuarterPi) {
                angle = kQuarterPi;
                swayright = false;
            }
        } else {
            angle += kSwayStep;
            if (angle >= kThreeQuarterPi) {
                angle = kThreeQuarterPi;
                swayright = true;
            }
        }
        // The pivot sinks 1 px per update and the feather's place is worked out from it anew, so
        // the swing adds no drift.
        centery += 1.0f;
        xf(static_cast<float>(centerx + kPendulum * cos(static_cast<double>(angle))));
        yf(static_cast<float>(centery + kPendulum * sin(static_cast<double>(angle))));
        // Falling below the playfield is the only end besides being collected.
        if (fy >= kPlayfieldHeight) dead = true;
    }
}

void PU_FeatherPowerup::draw() {
    if (!sprite) return;
    const int16_t x = static_cast<int16_t>(ix - collisionoffsetx);
    const int16_t y = static_cast<int16_t>(iy - collisionoffsety);
    if (state == 0) {
        const int16_t visible = static_cast<int16_t>(frameheight - fy + desty);
        if (visible > 0) sprite->draw(x, y, 0, 0, framewidth, visible);
    } else {
        // The second picture, at x 32, is for swaying left. swayright starts true, so the first
        // picture serves for the climb and the first swing.
        const int16_t srcx = static_cast<int16_t>(state == 2 && !swayright ? 32 : 0);
        sprite->draw(x, y, srcx, 0, framewidth, frameheight);
    }
}

bool PU_FeatherPowerup::collide(CPlayer* player) {
    dead = true;
    player->SetPowerup(PLAYER_POWERUP_FEATHER);
    // NOTE: the power itself adds the same puff at the same place; both are kept.
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(player->ix - 5),
                                             static_cast<int16_t>(player->iy - 4), 3, 8));
    return false;
}
