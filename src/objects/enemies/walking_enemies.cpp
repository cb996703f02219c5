// The enemies that walk the map: the Plodkin and the Turvik.

#include "objects/enemies/enemies.h"

#include "core/game_values.h"
#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/enemy_rules.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float kWalkSpeed = 1.0f;

// The ring of soul icons while an enemy emerges: it closes on the 46th frame.
constexpr float kRingRadius = 100.0f;
constexpr float kRingShrink = 2.0f;
// Radians per frame: over the 46 frames of the ring it turns by 2.3, a little over a third of a
// circle.
constexpr float kRingTurn = 0.05f;
constexpr float kRingClosed = 10.0f;
// The largest draw gives 999 x 0.00628 = 6.27, just short of a full turn, so the ring can start at
// nearly any angle.
constexpr float kRingAngleStep = 0.00628f; // the first icon's angle: rand() % 1000 steps
constexpr int kRingIcons = 8;
constexpr int16_t kSoulIcon = 16;

// Source x in spr_awardsouls, in steps of the 16 pixel icon: 64, 112 and 144 are icons 4, 7 and 9
// counted from 0.
constexpr int16_t kPlodkinSoul = 64;
constexpr int16_t kTurvikSoul = 112;
constexpr int16_t kRedTurvikSoul = 144;

// Burning up: frames at the falling speed cap before the smoke starts, and before the end.
constexpr float kFallingCap = 20.0f;
constexpr int16_t kSmokeFirst = 21;
constexpr int16_t kSmokeLast = 80;

constexpr float kRemainsJump = -4.5f;
constexpr int16_t kTurvikFrameHeight = 54; // rows: 0 facing right, 54 facing left
constexpr int16_t kPlodkinStompTop = 26;   // the stomper's y above the enemy's
constexpr int16_t kTurvikStompTop = 39;
constexpr int16_t kTurvikShellDrop = 8; // the shell's y below the Turvik's

constexpr int16_t kItemSpawns = 1;

} // namespace

// ---- MO_Plodkin ----------------------------------------------------------------------------

MO_Plodkin::MO_Plodkin(gfxSprite* nspr, int16_t frames, int16_t framedelay, bool moveright, int16_t boxw,
                       int16_t boxh, int16_t boxoffx, int16_t boxoffy)
    : IO_MovingObject(nspr, 0, 0, frames, framedelay, boxw, boxh, boxoffx, boxoffy, -1, -1, -1, -1),
      spawnradius(kRingRadius), spawnangle((rand() % 1000) * kRingAngleStep), soulsrcx(kPlodkinSoul),
      killstyle(KILL_STYLE_PLODKIN), burntimer(0) {
    // The sign of velx is the only record of the direction; the Turvik picks its sprite row from
    // it.
    velx = moveright ? kWalkSpeed : -kWalkSpeed;
    movingobjecttype = MOVING_PLODKIN;
    bounce = kRestingSpeed;
    inair = true;
    state = 0;
    // Needs the collision box, which the base constructor has set by now. A Turvik is placed here
    // too, before its own constructor body runs.
    place();
}

// The search writes the integer position directly, so the exact position has to be copied from it
// to keep the two in step.
void MO_Plodkin::place() {
    g_map.findspawnpoint(kItemSpawns, &ix, &iy, collisionwidth, collisionheight, false);
    fx = ix;
    fy = iy;
}

// State 0 is the emerging ring, in which the base update is not called; state 1 walks.
void MO_Plodkin::update() {
    if (state == 0) {
        spawnradius -= kRingShrink;
        spawnangle += kRingTurn;
        // 100 - 45 x 2 = 10 is not yet below the bound; the next frame reaches 8, and the base
        // update takes over one update later.
        if (spawnradius < kRingClosed) state = 1;
    } else {
        IO_MovingObject::update();
    }

    // The count must be unbroken: a single frame below the cap starts it again from 0.
    if (vely < kFallingCap) {
        burntimer = 0;
        return;
    }
    burntimer++;
    // One puff per frame for frames 21 to 80, 60 in all, around the middle of the collision box;
    // the 81st frame ends the enemy.
    if (burntimer >= kSmokeFirst && burntimer <= kSmokeLast)
        eyecandyback.add(new EC_SingleAnimation(&spr_burnup,
                                                static_cast<int16_t>(ix + collisionwidth / 2 - 16),
                                                static_cast<int16_t>(iy + collisionheight / 2 - 16), 5, 4));
    if (burntimer > kSmokeLast) KillObjectMapHazard();
}

void MO_Plodkin::draw() {
    if (state != 0) {
        IO_MovingObject::draw();
        return;
    }
    const double pi = 3.14159265358979323846;
    for (int k = 0; k < kRingIcons; k++) {
        const double angle = spawnangle + k * 2.0 * pi / kRingIcons;
        const int dx = static_cast<int>(spawnradius * std::cos(angle));
        const int dy = static_cast<int>(spawnradius * std::sin(angle));
        // Centres the icon on the ring point: with a box 30 wide and dx 0 it is drawn at ix + 15 -
        // 8 = ix + 7.
        spr_awardsouls.draw(static_cast<int16_t>(ix + collisionwidth / 2 + dx - kSoulIcon / 2),
                            static_cast<int16_t>(iy + collisionheight / 2 + dy - kSoulIcon / 2), soulsrcx, 0,
                            kSoulIcon, kSoulIcon);
    }
}

// True only when the player died. An emerging enemy touches nobody, and invincibility is tested
// before the stomp, so such a player kills from any side without bouncing.
bool MO_Plodkin::collide(CPlayer* player) {
    if (state == 0) return false;

    if (player->invincible) {
        CreditEnemyKill(*player, killstyle);
        PlayEnemySound(sfx_kicksound);
        Die();
        game_values.hammerkills = 0;
        return false;
    }

    // The player's feet were above the enemy's top at the start of the frame and have
    // reached it now.
    if (player->oldfy + kPlayerHeight <= oldfy && player->iy + kPlayerHeight >= iy) return hittop(player);
    return hitother(player);
}

// The part of a stomp both enemies share; each hittop adds what is left behind. It sets dead
// itself instead of calling Die, which would add the flying remains as well. The type is written
// ::killstyle because the member of that name hides it.
void MO_Plodkin::stompedBy(CPlayer* player, int16_t playery, ::killstyle style) {
    BounceStomper(*player, playery);
    dead = true;
    CreditEnemyKill(*player, style);
    PlayEnemySound(sfx_mip);
}

bool MO_Plodkin::hittop(CPlayer* player) {
    stompedBy(player, static_cast<int16_t>(iy - kPlodkinStompTop), killstyle);
    // The corpse goes 32 above the bottom of the box: for a box 20 high that is iy - 12.
    eyecandyback.add(new EC_Corpse(&spr_plodkindead, static_cast<float>(ix - collisionoffsetx),
                                   static_cast<float>(iy + collisionheight - 32), 0));
    return false;
}

// A shielded player is spared, and the enemy walks on unharmed.
bool MO_Plodkin::hitother(CPlayer* player) {
    if (player->shield) return false;
    KillPlayerWithoutCredit(*player);
    return true;
}

// A killer already dead this frame cannot take another enemy. The enemy dies first, then the
// killer pays its own price.
void MO_Plodkin::collide(IO_MovingObject* object) {
    if (state != 1 || object->dead) return;
    if (!EnemyKilledByObject(object, killstyle)) return;
    PlayEnemySound(sfx_kicksound);
    Die();
    KillerSuffers(object);
}

// Only the death and its remains: sound and credit are left to the callers.
void MO_Plodkin::Die() {
    dead = true;
    eyecandyfront.add(new EC_FallingObject(&spr_plodkindeadflying, ix, iy, kRemainsJump, 0, 0, 0, 0));
}

// ---- MO_Turvik -----------------------------------------------------------------------------

MO_Turvik::MO_Turvik(gfxSprite* nspr, int16_t frames, int16_t framedelay, bool moveright, int16_t boxw,
                     int16_t boxh, int16_t boxoffx, int16_t boxoffy, bool isred)
    : MO_Plodkin(nspr, frames, framedelay, moveright, boxw, boxh, boxoffx, boxoffy), red(isred) {
    movingobjecttype = MOVING_TURVIK;
    soulsrcx = red ? kRedTurvikSoul : kTurvikSoul;
    killstyle = KILL_STYLE_TURVIK;
    frameheight = kTurvikFrameHeight;
}

void MO_Turvik::update() {
    // Chosen before the move, so a turn made during this update changes the row only at the next
    // one.
    if (state == 1) animationoffsety = velx < 0.0f ? kTurvikFrameHeight : 0;
    MO_Plodkin::update();
}

bool MO_Turvik::hittop(CPlayer* player) {
    stompedBy(player, static_cast<int16_t>(iy - kTurvikStompTop), KILL_STYLE_TURVIK);

    const int16_t shelly = static_cast<int16_t>(iy + kTurvikShellDrop);
    // The box starts 1 pixel inside the frame, so ix - 1 is the frame's left edge.
    auto* shell = new CO_Shell(red ? 1 : 0, static_cast<int16_t>(ix - 1), shelly, !red, true, true, false);
    shell->state = 2; // resting, not rising out of a block
    shell->yi(shelly);
    objectsplayer.add(shell);
    return false;
}

void MO_Turvik::Die() {
    dead = true;
    eyecandyfront.add(new EC_FallingObject(&spr_shelldead, ix, iy, kRemainsJump,
                                           static_cast<int16_t>(red ? 32 : 0), 0, 32, 32));
}

// One cast covers both walkers, as the Turvik derives from the Plodkin. Other objects are just
// marked dead, without remains; the pointer must not be null.
void KillWalkingEnemy(IO_MovingObject* enemy) {
    if (auto* walker = dynamic_cast<MO_Plodkin*>(enemy))
        walker->Die();
    else
        enemy->dead = true;
}

// ---- As the modes send them ------------------------------------------------------------------

MO_Plodkin* NewWalkingPlodkin() {
    // Drawn before the constructor draws the ring's angle; swapping them would change what a given
    // rand() sequence produces.
    const bool right = rand() % 2 == 0;
    return new MO_Plodkin(&spr_plodkin, 2, 8, right, 30, 20, 1, 11);
}

MO_Turvik* NewWalkingTurvik() {
    // Read once: the object keeps its own red flag, which later decides its shell and remains.
    const bool red = game_values.redturviks;
    const bool right = rand() % 2 == 0;
    // The box ends at row 25 + 28 = 53 of the 54 pixel frame.
    return new MO_Turvik(red ? &spr_redturvik : &spr_turvik, 2, 8, right, 30, 28, 1, 25, red);
}
