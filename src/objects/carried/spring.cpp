// Springs and spikes: portable, placed at a random item spawn point, launching (or killing)
// the players who land on them.

#include "objects/carried/carried_kinds.h"

#include "core/game_values.h"
#include "core/movement.h"
#include "map/map.h"
#include "objects/carried/carried_rules.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>
#include <cstdlib>

namespace {

// A new object starts in kAppearing, where update only runs the ring. The ring closing makes it
// kReady, the one state in which collide reacts to players. CO_Spring::hittop sets kLaunching, and
// update returns it to kReady when the animation has run out, so one landing can't launch again on
// the next frame.
enum SpringState : int16_t { kAppearing = 0, kReady = 1, kLaunching = 2 };

constexpr int16_t kItemSpawnAreas = 1;

// The ring of souls shown while the spring appears.
constexpr float kRingStartRadius = 100.0f;
// From 100 at 2 a frame the radius reaches 10 after 45 updates, which is not yet below the limit,
// so the 46th, at 8, makes the object ready.
constexpr float kRingShrink = 2.0f;       // per frame
constexpr float kRingTurn = 0.05f;        // radians per frame
constexpr float kRingReadyRadius = 10.0f; // ready once the radius is below this
constexpr float kRingSoulStep = 0.7853982f;
constexpr int kRingSouls = 8;
constexpr int16_t kSoulSize = 16;
constexpr int16_t kSpringSoul = 160;
constexpr int16_t kSpikeSoul = 176;

// Hands position: holder x + 14 facing right, - 22 facing left; y - 7.
constexpr int16_t kHeldRight = 14, kHeldLeft = -22, kHeldDy = -7;

// The launch of a player landing on a spring.
constexpr float kLaunchVely = -5.0f;
constexpr int16_t kSuperJumpWindow = 4;

constexpr int16_t kSpikeFrame = 32;

} // namespace

CO_Spring::CO_Spring(gfxSprite* nspr)
    : MO_CarriedObject(nspr, 0, 0, 4, 4, 30, 30, 1, 1), spawnradius(kRingStartRadius),
      spawnangle(static_cast<float>(rand() % 1000) * 0.00628f), soulcolor(kSpringSoul) {
    state = kAppearing;
    bounce = kRestingSpeed;
    movingobjecttype = MOVING_SPRING;
    // Runs inside the constructor, so place and its Drop are CO_Spring's own even when a CO_Spike
    // is being built.
    place();
}

void CO_Spring::place() {
    int16_t x = 0, y = 0;
    g_map.findspawnpoint(kItemSpawnAreas, &x, &y, collisionwidth, collisionheight, false);
    xi(x);
    yi(y);
    Drop();
}

void CO_Spring::update() {
    if (state == kAppearing) {
        spawnradius -= kRingShrink;
        spawnangle += kRingTurn;
        if (spawnradius < kRingReadyRadius) state = kReady;
        // No physics or pick-up while the ring closes; the frame that sets kReady also ends here.
        return;
    }

    if (owner) {
        MoveToOwner();
    } else {
        ApplyFriction();
        // collide compares the player's earlier feet with oldfy, so it has to be stored before
        // this frame's movement.
        oldfx = fx;
        oldfy = fy;
        collision_detection_map();
    }

    // The timer advances only while launching. hittop has already shown the second frame, so the
    // steps here run through the rest of the sheet and then wrap to frame 0.
    if (state == kLaunching && ++animationtimer == animationspeed) {
        animationtimer = 0;
        drawframe = static_cast<int16_t>(drawframe + framewidth);
        if (drawframe >= animationwidth) {
            drawframe = 0;
            state = kReady;
        }
    }
}

void CO_Spring::draw() {
    if (state == kAppearing) {
        // The centre is moved back by half an icon because draw takes a top left corner; a 30
        // pixel box gives ix + 15 - 8 = ix + 7.
        const int16_t cx = static_cast<int16_t>(ix + collisionwidth / 2 - kSoulSize / 2);
        const int16_t cy = static_cast<int16_t>(iy + collisionheight / 2 - kSoulSize / 2);
        float angle = spawnangle;
        for (int i = 0; i < kRingSouls; i++) {
            const int16_t x = static_cast<int16_t>(cx + static_cast<int16_t>(spawnradius * std::cos(angle)));
            const int16_t y = static_cast<int16_t>(cy + static_cast<int16_t>(spawnradius * std::sin(angle)));
            spr_awardsouls.draw(x, y, soulcolor, 0, kSoulSize, kSoulSize);
            angle += kRingSoulStep;
        }
        return;
    }
    DrawFrame(owner ? 0 : drawframe, 0);
}

bool CO_Spring::collide(CPlayer* player) {
    if (state != kReady || owner) return false;
    // A landing means the feet were at or above the old top and are now at or below the current
    // one. With a resting top at 100, feet going from 98 to 103 land; feet that were already at
    // 101 count as a side contact and try to pick it up.
    if (player->oldfy + kPlayerHeight <= oldfy && player->iy + kPlayerHeight >= iy)
        hittop(player);
    else
        hitother(player);
    return false;
}

void CO_Spring::hitother(CPlayer* player) {
    if (player->AcceptItem(this)) owner = player;
}

void CO_Spring::hittop(CPlayer* player) {
    state = kLaunching;
    drawframe = static_cast<int16_t>(drawframe + framewidth);

    // Leaves the feet one pixel above the top: for iy 100 they end at 99. The ceiling check must
    // follow, since this moves the player.
    player->yi(static_cast<int16_t>(iy - kPlayerHeight - 1));
    player->collision_detection_checktop();
    player->platform = nullptr;
    player->landed();
    player->fallthrough = false;
    player->superjumpwindow = kSuperJumpWindow;
    // Set after the collision and landing calls so that nothing they do to vely can weaken the
    // launch.
    player->vely = kLaunchVely;

    carried::playSound(sfx_bump);
}

void CO_Spring::MoveToOwner() {
    PlaceAtOwner(kHeldRight, kHeldLeft, kHeldDy);
}

void CO_Spring::Kick(bool) {
    TossForward();
}

void CO_Spring::Drop() {
    SetDownInPlace();
}

// ---- CO_Spike --------------------------------------------------------------------------

CO_Spike::CO_Spike(gfxSprite* nspr) : CO_Spring(nspr) {
    // The base constructor has already placed the object with the spring's box and set the
    // spring's values, so the spike's own must be assigned after it.
    framewidth = kSpikeFrame;
    frameheight = kSpikeFrame;
    movingobjecttype = MOVING_SPIKE;
    soulcolor = kSpikeSoul;
}

// Leaves the state at kReady, so a spike has no launch animation and can act on the next landing
// at once. A protected player is neither hurt nor bounced.
void CO_Spike::hittop(CPlayer* player) {
    if (player->isready() && !player->shield && !player->invincible) player->KillPlayerMapHazard();
}
