// Player movement: the statue form, keys to speed (runs, jumps, friction, dropping through
// one-way floors) and, after the map collision step, the burn-up of a long fall, the time
// spent above the screen and the jail time.

#include "player/player.h"

#include "core/friction.h"
#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

#include <cmath>

namespace {

// One row per tunable of the movement, in pixels per frame unless said otherwise.
constexpr float kAccel = 0.5f;
constexpr float kAccelStarDash = 1.0f;
constexpr float kAccelIce = 0.125f;
constexpr float kTopWalk = 4.0f;
constexpr float kTopTurbo = 5.5f;
constexpr float kTopTaggedWalk = 5.0f;
constexpr float kTopTaggedTurbo = 6.5f;
constexpr float kTopStarDash = 10.0f;
constexpr float kTopSlowed = 2.2f;
constexpr float kTopFrozen = 0.0f;
constexpr float kJump = -9.0f;
constexpr float kJumpRunning = -10.2f;
constexpr float kJumpSlowed = -7.0f;
constexpr float kRunningJumpSpeed = 4.0f; // speed magnitude above which a Turbo jump runs
constexpr float kFeatherJumpModifier = 0.8f;
constexpr float kRiseCutoff = -5.0f; // fastest rise while Jump is up
constexpr float kSpringJump = -10.2f;
constexpr float kSuperSpringJump = -14.0f;
constexpr int32_t kSuperSpringDownFrames = 60;
constexpr int32_t kFeatherFlightDownFrames = 119;
constexpr int16_t kFeatherFlightFrames = 300;
constexpr float kBounceHeld = -9.0f;
constexpr float kBounceReleased = -4.5f;
constexpr int32_t kStatueFrames = 123;
constexpr float kStatueMaxSideSpeed = 1.6f;
constexpr float kStatueEndHop = -8.0f;
constexpr float kFullFallSpeed = 20.0f;
constexpr int16_t kBurnupStartFrames = 20;
constexpr int16_t kBurnupDeathFrames = 80;
constexpr int16_t kFramesPerBoundsPeriod = 63; // NOTE: 63, although the game runs at 62 per second

bool held(const COutputControl* keys, GameKey key) {
    return keys->keys[key].down;
}

bool pressed(const COutputControl* keys, GameKey key) {
    return keys->keys[key].pressed;
}

void playsound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// The puff that marks the statue's start and end and the jail's release.
void addtransformpuff(int16_t ix, int16_t iy) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(ix - 5),
                                             static_cast<int16_t>(iy - 4), 3, 8));
}

bool isonewayordrop(TileType t) {
    return t == TILE_SOLID_ON_TOP || t == TILE_FREE;
}

// Drop when one foot is over a one-way floor and the other over that or nothing.
bool dropsthrough(TileType left, TileType right) {
    return (left == TILE_SOLID_ON_TOP && isonewayordrop(right)) ||
           (right == TILE_SOLID_ON_TOP && isonewayordrop(left));
}

} // namespace

bool CPlayer::isslowed() const {
    return (game_values.slowdownteam != -1 && game_values.slowdownteam != teamid) || jailtimer > 0;
}

bool CPlayer::isfrozen() const {
    return game_values.slowdownfreeze && game_values.slowdownteam != teamid;
}

void CPlayer::Jump(int16_t direction, float modifier) {
    float speed;
    if (isslowed())
        speed = kJumpSlowed;
    else if (std::fabs(velx) > kRunningJumpSpeed && direction != 0 && held(playerkeys, GAMEKEY_TURBO))
        speed = kJumpRunning;
    else
        speed = kJump;

    vely = modifier * speed;
    inair = true;
    platform = nullptr;
}

bool CPlayer::bouncejump() {
    if (held(playerkeys, GAMEKEY_JUMP)) {
        lockjump = true;
        vely = kBounceHeld;
        return true;
    }
    vely = kBounceReleased;
    return false;
}

void CPlayer::updatestatue() {
    if (!held(playerkeys, GAMEKEY_DOWN) && statuetimer != 0) {
        statuetimer = 1;
    } else if (pressed(playerkeys, GAMEKEY_TURBO) && held(playerkeys, GAMEKEY_DOWN) && !statuelock &&
               !lockfire && usingitem == -1) {
        statuetimer = kStatueFrames;
        addtransformpuff(ix, iy);
        playsound(sfx_transform);
        if (velx > kStatueMaxSideSpeed)
            velx = kStatueMaxSideSpeed;
        else if (velx < -kStatueMaxSideSpeed)
            velx = -kStatueMaxSideSpeed;
        lockfire = true;
        lockfall = true;
        statuelock = true;
    }

    if (statuetimer == 1) {
        statuetimer = 0;
        shield = false;
        if (!inair) vely = kStatueEndHop;
        addtransformpuff(ix, iy);
        playsound(sfx_transform);
        statuelock = false;
    } else if (statuetimer > 0) {
        lockfire = true;
        lockjump = true;
        statuelock = true;
        fallthrough = false;
        shield = true;
        statuetimer--;
    }
}

bool CPlayer::candropthrough() {
    // The map wraps the columns of the feet itself.
    nextfy = fy + vely;
    const int row = (static_cast<int16_t>(nextfy) + kPlayerHeight) / TILESIZE;
    if (dropsthrough(g_map.map(ix / TILESIZE, row), g_map.map((ix + kPlayerWidth) / TILESIZE, row)))
        return true;

    if (platform) {
        nextfy += platform->old_vel_y;
        TileType lefttile = TILE_FREE, righttile = TILE_FREE;
        platform->gettiletypes(this, &lefttile, &righttile);
        return dropsthrough(lefttile, righttile);
    }
    return false;
}

// Keys to speed, then the move. Jump and Down are not read while another team's clock has
// frozen time; feather flight, the item keys and the speed still run.
void CPlayer::updatecontrols() {
    const bool frozen = isfrozen();
    const int16_t direction = heldDirection(frozen);

    // The spring window is counted down before the Jump test.
    if (superjumpwindow > 0) superjumpwindow--;
    if (!frozen) readJumpKey(direction);
    if (featherflying) steerFeatherFlight();
    if (!frozen) readDownKey();
    updateitemcontrols(frozen);

    if (direction != 0)
        runToward(direction);
    else
        slowDownByFriction();

    // The map collision step moves the player, applies gravity and may kill or warp it.
    oldfx = fx;
    oldfy = fy;
    collision_detection_map();
}

// The held direction: 1 right, -1 left, 0 for neither or both; a statue and a frozen player go nowhere.
int16_t CPlayer::heldDirection(bool frozen) const {
    int16_t direction = 0;
    if (statuetimer == 0 && !frozen) {
        if (held(playerkeys, GAMEKEY_RIGHT)) direction++;
        if (held(playerkeys, GAMEKEY_LEFT)) direction--;
    }
    return direction;
}

// Letting go of Jump cuts a rise short and ends a feather flight; a fresh press jumps.
void CPlayer::readJumpKey(int16_t direction) {
    if (!held(playerkeys, GAMEKEY_JUMP)) {
        lockjump = false;
        if (vely < kRiseCutoff) vely = kRiseCutoff;
        featherflying = false;
        featherflighttimer = 0;
    } else if (!lockjump) {
        startJump(direction);
    }
}

// A charged feather takes off in flight; on the ground the player jumps or, with Down held
// over a one-way floor, drops through it; in a spring's window it springs; in the air a
// feather gives its jumps.
void CPlayer::startJump(int16_t direction) {
    if (powerup == PLAYER_POWERUP_FEATHER && downheldframes > kFeatherFlightDownFrames && !featherflying) {
        downheldframes = 0;
        playsound(sfx_collectfeather);
        featherflying = true;
        lockjump = true;
        if (game_values.feather_limit > 0) DecreaseProjectileLimit();
    } else if (!inair && superjumpwindow == 0) {
        if (held(playerkeys, GAMEKEY_DOWN) && candropthrough()) {
            lockfall = true;
            fallthrough = true;
        } else {
            Jump(direction, 1.0f);
            playsound(sfx_jump);
        }
        lockjump = true;
    } else if (superjumpwindow > 0) {
        springJump();
    } else if (powerup == PLAYER_POWERUP_FEATHER && featherjumps < game_values.feather_jumps) {
        featherJump(direction);
    }
}

// A long Down charge makes the spring jump a super one.
void CPlayer::springJump() {
    if (downheldframes > kSuperSpringDownFrames) {
        downheldframes = 0;
        vely = kSuperSpringJump;
        playsound(sfx_superspring);
    } else {
        vely = kSpringJump;
        playsound(sfx_springjump);
    }
    superjumpwindow = 0;
    lockjump = true;
}

// With a feather limit, each air jump uses up one of the player's feather uses.
void CPlayer::featherJump(int16_t direction) {
    if (game_values.feather_limit != 0 && projectilelimit <= 0) return;
    Jump(direction, kFeatherJumpModifier);
    playsound(sfx_capejump);
    lockjump = true;
    featherjumps++;
    if (game_values.feather_limit > 0) DecreaseProjectileLimit();
}

// Down sinks a flying player, anything else lifts it; the flight ends after its frames.
void CPlayer::steerFeatherFlight() {
    if (++featherflighttimer > kFeatherFlightFrames) {
        featherflighttimer = 0;
        featherflying = false;
    }
    if (held(playerkeys, GAMEKEY_DOWN)) {
        if (vely < 1.0f) vely += 1.0f;
    } else if (vely > -1.0f) {
        vely -= 1.0f;
        inair = true;
    }
}

// A keyboard player drops through a one-way floor with Down alone; a joystick player needs
// Jump as well (see startJump).
void CPlayer::readDownKey() {
    if (!held(playerkeys, GAMEKEY_DOWN))
        lockfall = false;
    else if (!lockfall && !inair && playerdevice == DEVICE_KEYBOARD) {
        lockfall = true;
        fallthrough = true;
    }
}

// Speeds up toward the held direction, up to the top speed; turning on the ground skids.
void CPlayer::runToward(int16_t direction) {
    const bool dashing = direction > 0 ? stardashright : stardashleft;
    float accel = kAccel;
    if (onice)
        accel = kAccelIce;
    else if (dashing)
        accel = kAccelStarDash;
    const float top = topSpeed(dashing);

    if (direction > 0) {
        velx += accel;
        if (velx > top) velx = top;
        if (velx < 0.0f && !inair) game_values.playerskidding = true;
    } else {
        velx -= accel;
        if (velx < -top) velx = -top;
        if (velx > 0.0f && !inair) game_values.playerskidding = true;
    }
}

// A slowed player is slowest; then the star dash; then Turbo, faster for the tagged player.
float CPlayer::topSpeed(bool dashing) const {
    if (isslowed()) return game_values.slowdownfreeze ? kTopFrozen : kTopSlowed;
    if (dashing) return kTopStarDash;
    const CGameMode* mode = game_values.gamemode;
    const bool tagged = mode && mode->tagged == this;
    if (held(playerkeys, GAMEKEY_TURBO)) return tagged ? kTopTaggedTurbo : kTopTurbo;
    return tagged ? kTopTaggedWalk : kTopWalk;
}

// With no direction held, friction brings the speed to rest, less of it on ice or in the air.
void CPlayer::slowDownByFriction() {
    velx = slowedToRest(velx, frictionOf(onice || inair));
}

bool CPlayer::updateaftermove() {
    // Burn-up: a player falling at full speed for too long burns up.
    if (vely >= kFullFallSpeed && !invincible) {
        if (++burnupstarttimer >= kBurnupStartFrames) {
            if (burnupstarttimer == kBurnupStartFrames) playsound(sfx_burnup);
            if (++burnuptimer > kBurnupDeathFrames) {
                KillPlayerMapHazard();
                return true;
            }
            eyecandyback.add(new EC_SingleAnimation(&spr_burnup, static_cast<int16_t>(ix - 5),
                                                    static_cast<int16_t>(iy - 4), 5, 4));
        }
    } else {
        burnupstarttimer = 0;
        burnuptimer = 0;
    }

    // Above the top: counted in periods per life; coming back down resets nothing.
    const int feet = iy + kPlayerHeight;
    const bool abovetop = iy < 0 && (feet < -1 || (feet <= 1 && vely <= 0.8f));
    if (abovetop && game_values.boundstime > 0 && !invincible) {
        if (++outofboundstimer >= kFramesPerBoundsPeriod) {
            outofboundstimer = 0;
            if (--outofboundsseconds < 0) {
                KillPlayerMapHazard();
                return true;
            }
        }
    }

    // Jail: a timetofree of 1 means the jail never runs out by time.
    if (jailtimer > 0 && game_values.modesettings.jail.timetofree > 1) {
        if (--jailtimer == 0) {
            addtransformpuff(ix, iy);
            playsound(sfx_transform);
        }
    }
    return false;
}
