// The Finnip and the Zoomrod: the hazards a player can stomp.

#include "core/game_values.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemy_rules.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/projectiles.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>
#include <cstdlib>

namespace {

// Start speed of the falling remains; negative is upward, so they hop before they drop.
constexpr float kRemainsJump = -4.5f;
constexpr int16_t kStompTop = 26; // the stomper's y above the hazard's

// Finnip: 2 frames of 8, box 30 x 28 at (1, 3), 32 high; x 0 to 607; three colours.
constexpr int16_t kFinnipFrames = 2;
constexpr int16_t kFinnipFrameDelay = 8;
constexpr int16_t kFinnipRange = 608;
constexpr float kFinnipGravity = 0.2f;
constexpr int16_t kFinnipColours = 3;

// Zoomrod: 3 frames of 8, box 30 x 28 at (1, 2); four colours of two directions each.
constexpr int16_t kZoomrodFrames = 3;
constexpr int16_t kZoomrodFrameDelay = 8;
constexpr int16_t kZoomrodRows = 8;
constexpr float kZoomrodSteer = 0.2f;
// 800 pixels squared, which saves taking a root for each player.
constexpr int32_t kHomingReach = 640000; // squared distance a target must be nearer than

// Two Zoomrods of different teams leave an explosion of 2 frames of 4, frame 192 x 128.
constexpr int16_t kExplosionFrames = 2;
constexpr int16_t kExplosionDelay = 4;
constexpr int16_t kExplosionHalfWidth = 96;
constexpr int16_t kExplosionHalfHeight = 64;

// Halves rounding down on both sides of zero, where plain division would round negatives toward
// zero: 5 gives 2, and -3 gives -2 instead of -1.
int16_t FloorHalf(int value) {
    return static_cast<int16_t>(value >= 0 ? value / 2 : -((-value + 1) / 2));
}

} // namespace

// ---- OMO_Finnip ----------------------------------------------------------------------------

OMO_Finnip::OMO_Finnip(gfxSprite* nspr)
    : IO_MovingObject(nspr, 0, kPlayfieldHeight, kFinnipFrames, kFinnipFrameDelay, 30, 28, 1, 3, -1, -1, 32,
                      -1),
      rowoffset(0) {
    xi(static_cast<int16_t>(rand() % kFinnipRange));
    // Gives half steps from -4.5 to 4.5. Zero is drawn again, so a Finnip has a sideways
    // direction, which the sheet row below depends on.
    do {
        velx = (rand() % 19 - 9) / 2.0f;
    } while (velx == 0.0f);
    // From -9 to -14 in half steps. With 0.2 of gravity a frame, -9 climbs about 207 pixels in 45
    // frames and -14 about 497 in 70.
    vely = (rand() % 11) / -2.0f - 9.0f;
    // Each colour takes 64 pixels of the sheet, left row first and right row 32 below: the third
    // colour moving right starts at 2 * 64 + 32 = 160. velx is not changed by update, so the row
    // stays valid.
    rowoffset = static_cast<int16_t>((rand() % kFinnipColours) * 64 + (velx > 0.0f ? 32 : 0));
    state = 1;
    movingobjecttype = MOVING_FINNIP;
}

void OMO_Finnip::update() {
    oldfx = fx;
    oldfy = fy;
    // The position is set directly, with no map collision, so blocks don't stop the arc.
    xf(fx + velx);
    yf(fy + vely);
    vely += kFinnipGravity;
    animate();
    // It starts at the bottom edge on its way up, so only one falling back past that edge is
    // removed.
    if (vely > 0.0f && iy > kPlayfieldHeight) dead = true;
}

void OMO_Finnip::draw() {
    // ix and iy are the corner of the collision box; the offsets lead back to the corner of the
    // picture.
    sprite->draw(static_cast<int16_t>(ix - collisionoffsetx), static_cast<int16_t>(iy - collisionoffsety),
                 drawframe, rowoffset, framewidth, frameheight);
}

bool OMO_Finnip::collide(CPlayer* player) {
    // Tested before the landing test, so an invincible player kills it from any side and does not
    // rebound.
    if (player->invincible) {
        CreditEnemyKill(*player, KILL_STYLE_FINNIP);
        PlayEnemySound(sfx_kicksound);
        Die();
        game_values.hammerkills = 0;
        return false;
    }
    // The feet must have been at or above the Finnip's previous top and have reached its current
    // one. Both are moving, hence oldfy rather than iy in the first half.
    if (player->oldfy + kPlayerHeight <= oldfy && player->iy + kPlayerHeight >= iy) return hittop(player);
    return hitother(player);
}

bool OMO_Finnip::hittop(CPlayer* player) {
    // Puts the stomper 26 pixels above the Finnip's y, for example at 274 for a Finnip at 300.
    BounceStomper(*player, static_cast<int16_t>(iy - kStompTop));
    CreditEnemyKill(*player, KILL_STYLE_FINNIP);
    PlayEnemySound(sfx_mip);
    Die();
    // A stomp is not a hammer kill, so it ends the hammer run.
    game_values.hammerkills = 0;
    return false;
}

bool OMO_Finnip::hitother(CPlayer* player) {
    if (player->shield) return false;
    KillPlayerWithoutCredit(*player);
    return true;
}

void OMO_Finnip::collide(IO_MovingObject* object) {
    if (object->dead) return;
    // Does more than test: it applies the projectile's removal rule and credits the owner, so call
    // it once per contact. The Finnip dies before KillerSuffers deals with the killer.
    if (!EnemyKilledByObject(object, KILL_STYLE_FINNIP)) return;
    PlayEnemySound(sfx_kicksound);
    Die();
    KillerSuffers(object);
}

void OMO_Finnip::Die() {
    dead = true;
    // rowoffset is reused so that the remains keep the colour and direction of the live Finnip.
    eyecandyfront.add(new EC_FallingObject(&spr_finnipdead, ix, iy, kRemainsJump, 0, rowoffset, 32, 32));
}

// ---- OMO_Zoomrod ---------------------------------------------------------------------------

OMO_Zoomrod::OMO_Zoomrod(gfxSprite* nspr, int16_t y, float nvelx, int16_t iGlobalID, bool isHoming)
    : IO_MovingObject(nspr, 0, y, kZoomrodFrames, kZoomrodFrameDelay, 30, 28, 1, 2, -1, -1,
                      static_cast<int16_t>((nspr ? nspr->getHeight() : 0) / kZoomrodRows), -1),
      playerid(iGlobalID), colorid(game_values.colorids[iGlobalID]), teamid(LookupTeamID(iGlobalID)),
      coloroffset(static_cast<int16_t>(colorid * 64)), directionoffset(0), homing(isHoming), target(nullptr),
      speed(std::fabs(nvelx)), targetvelx(nvelx), targetvely(0.0f) {
    // The initialisers index colorids with iGlobalID, so it must be a real player's id; the -1
    // used elsewhere for no owner won't do.
    state = 1;
    movingobjecttype = MOVING_ZOOMROD;
    velx = nvelx;
    vely = 0.0f;
    // Just outside the side it flies away from.
    xi(static_cast<int16_t>(velx < 0.0f ? framewidth + kPlayfieldWidth : -framewidth));
    // Needed here because HomeToNearestPlayer returns early when not homing or without a target.
    // The homing call must come after the position is set, since it measures distances from ix and
    // iy.
    SetDirectionOffset();
    HomeToNearestPlayer();
}

void OMO_Zoomrod::SetDirectionOffset() {
    directionoffset = velx > 0.0f ? 32 : 0;
}

void OMO_Zoomrod::HomeToNearestPlayer() {
    if (!homing) return;

    int32_t best = kHomingReach;
    // The owner and players who aren't ready are passed over. The comparison is strict, so the
    // first of two equally near players is kept and one exactly 800 pixels away is out of reach.
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer* player = list_players[i];
        if (player->globalid == playerid || !player->isready()) continue;
        const int32_t dx = ix - player->ix;
        const int32_t dy = iy - player->iy;
        const int32_t distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            target = player;
        }
    }
    if (!target) return;

    // NOTE: a target on the Zoomrod's own row gives an infinite ratio and so no vertical aim.
    const float ratio = static_cast<float>(target->ix - ix) / static_cast<float>(target->iy - iy);
    // The horizontal aim gets the full speed and the vertical one follows the slope. A target 300
    // right and 150 below gives a ratio of 2, so speed 3 aims at 3 across and 1.5 down. The aim is
    // a velocity fixed here; update steers to it without looking at where the player has gone.
    targetvelx = target->ix > ix ? speed : -speed;
    targetvely = target->iy > iy ? speed / std::fabs(ratio) : -speed / std::fabs(ratio);
    SetDirectionOffset();
}

namespace {

// One velocity component a step toward its aim; it may overshoot by less than a step.
void SteerToward(float& velocity, float aim) {
    // An aim of zero leaves the velocity alone, and one already past the aim on its own side is
    // not pulled back. From 0 toward 1.5 it takes eight steps of 0.2 and stays at 1.6.
    if (aim < 0.0f && velocity > aim)
        velocity -= kZoomrodSteer;
    else if (aim > 0.0f && velocity < aim)
        velocity += kZoomrodSteer;
}

} // namespace

void OMO_Zoomrod::update() {
    // target serves only as a flag here; its position is not read again. Without one the Zoomrod
    // keeps its first velocity and flies level.
    if (target) {
        SteerToward(velx, targetvelx);
        SteerToward(vely, targetvely);
    }
    xf(fx + velx);
    yf(fy + vely);
    animate();

    // NOTE: only the side it flies to ends it, whatever its vertical aim.
    if ((velx < 0.0f && ix < -framewidth) || (velx > 0.0f && ix > kPlayfieldWidth)) dead = true;
}

void OMO_Zoomrod::draw() {
    sprite->draw(ix, iy, drawframe, static_cast<int16_t>(coloroffset + directionoffset), framewidth,
                 frameheight);
}

bool OMO_Zoomrod::collide(CPlayer* player) {
    if (player->invincible) {
        // Awards the kill directly instead of through CreditEnemyKill, so a Zoomrod gives no Stomp
        // point; hittop does the same.
        AddAwardKill(player, nullptr, KILL_STYLE_ZOOMROD);
        PlayEnemySound(sfx_kicksound);
        Die();
        return false;
    }
    if (player->oldfy + kPlayerHeight <= iy && player->iy + kPlayerHeight >= iy) return hittop(player);
    return hitother(player);
}

bool OMO_Zoomrod::hittop(CPlayer* player) {
    BounceStomper(*player, static_cast<int16_t>(iy - kStompTop));
    AddAwardKill(player, nullptr, KILL_STYLE_ZOOMROD);
    PlayEnemySound(sfx_mip);
    Die();
    return false;
}

bool OMO_Zoomrod::hitother(CPlayer* player) {
    // Contact with a shielded player or one spared by the ownership rule leaves both unharmed, and
    // the Zoomrod flies on.
    if (player->shield || SparedByOwner(*player, playerid, teamid)) return false;
    KillPlayerForOwner(playerid, *player, KILL_STYLE_ZOOMROD);
    return true;
}

void OMO_Zoomrod::collide(IO_MovingObject* object) {
    // NOTE: an object already gone this frame (a shell broken on an enemy) does nothing more.
    if (object->dead) return;
    removeifprojectile(object, true, false);

    switch (object->getMovingObjectType()) {
    case MOVING_SHELL:
        if (object->state == 2) return; // a resting shell lets it pass
        [[fallthrough]];
    case MOVING_THROWBLOCK:
        // Reached by throw blocks and by shells that aren't resting; both sides of the contact are
        // destroyed.
        BreakShellOrThrowBlock(object);
        PlayEnemySound(sfx_kicksound);
        Die();
        return;
    case MOVING_ZOOMROD: {
        auto* other = static_cast<OMO_Zoomrod*>(object);
        // Zoomrods of one team pass through each other.
        if (other->teamid == teamid) return;
        // Both are marked dead directly rather than through Die, so the explosion takes the place
        // of their falling remains. Marking the other one also keeps its own collide from
        // repeating this, given the dead test at the top.
        dead = true;
        other->dead = true;

        // Meeting across the screen's wrap, they explode at the edge between them.
        int wrap = 0;
        // Touching objects whose frames don't overlap must be meeting across the wrap, so this one
        // is shifted by a playfield width to lie beside the other. On a field 640 wide with 32
        // pixel frames, ix 4 and other->ix 620 give a wrap of 640 and a centre of 620 + 12 + 16 =
        // 648.
        if (ix + framewidth < other->ix)
            wrap = kPlayfieldWidth;
        else if (other->ix + other->framewidth < ix)
            wrap = -kPlayfieldWidth;
        // Half the gap between the two corners, added to the other's corner, is the midpoint; half
        // a frame more makes it a centre.
        const int centrex = other->ix + FloorHalf(ix + wrap - other->ix) + other->framewidth / 2;
        const int centrey = other->iy + FloorHalf(iy - other->iy) + other->frameheight / 2;
        objectsfront.add(new OMO_Explosion(
            &spr_explosion, static_cast<int16_t>(centrex - kExplosionHalfWidth),
            static_cast<int16_t>(centrey - kExplosionHalfHeight), kExplosionFrames, kExplosionDelay, -1, -1));
        PlayEnemySound(sfx_fusebudsound);
        return;
    }
    default:
        return;
    }
}

void OMO_Zoomrod::Die() {
    dead = true;
    // The remains' sheet has the two directions side by side, so a colour takes one row of 32
    // here, against 64 in the flying sheet.
    eyecandyfront.add(new EC_FallingObject(&spr_zoomroddead, ix, iy, kRemainsJump,
                                           static_cast<int16_t>(velx > 0.0f ? 0 : 32),
                                           static_cast<int16_t>(colorid * 32), 32, 32));
}

// ---- As the Stomp mode sends it ------------------------------------------------------------

OMO_Finnip* NewStompFinnip() {
    // The caller takes ownership. The constructor has already drawn the start position, speed and
    // colour.
    return new OMO_Finnip(&spr_finnip);
}
