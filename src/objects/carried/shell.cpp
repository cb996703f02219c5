// Shells: sprout from blocks, rest, are picked up and kicked, and kill the players they
// slide into, breaking by the rules of their kind.

#include "objects/carried/carried_kinds.h"

#include "core/game_values.h"
#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_rules.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cstdlib>

namespace {

// IsThreat in the class tests the plain numbers 1 and 3, so kSliding and kHeld must keep these
// values.
enum ShellState : int16_t { kSprouting = 0, kSliding = 1, kResting = 2, kHeld = 3 };

constexpr int16_t kFrameSize = 32;
constexpr float kSproutStep = 2.0f; // px per frame out of the block

constexpr float kKickSpeed = 5.0f;
constexpr float kSuperKickSpeed = 10.0f;
constexpr int16_t kStopDelay = 10;  // frames after a stomp-kick in which a stomp cannot stop it
constexpr int16_t kBounceDelay = 7; // frames between two wall-bounce puffs
// A held shell whose kind does not demand breaking still breaks on about one kill in five.
constexpr int kHeldKillBreakOdds = 5;

// Hands position: holder x + 11 facing right, - 21 facing left; y - 7.
constexpr int16_t kHeldRight = 11, kHeldLeft = -21, kHeldDy = -7;
// Put down beside the holder.
constexpr int16_t kDropRight = 23, kDropLeft = -33;

// The broken shell falls with a quarter of its speed backwards.
constexpr float kDeadVelxDivisor = -4.0f;
constexpr float kDeadVely = -4.5f;

bool isFire(MovingObjectType type) {
    return type == MOVING_FIREBALL || type == MOVING_HAMMER || type == MOVING_BOOMERANG ||
           type == MOVING_SLEDGEHAMMER || type == MOVING_SUPERFIREBALL;
}

// Whether a held shell hurts this player: another team, or anyone with friendly fire.
bool isFoe(const CPlayer& holder, const CPlayer& player) {
    return holder.teamid != player.teamid || game_values.friendlyfire;
}

} // namespace

// The sprouting range comes from y: given 200, desty is 200 - 20 = 180 and fy starts at 212. At 2
// pixels per update the shell needs 16 updates to come out.
CO_Shell::CO_Shell(int16_t type, int16_t x, int16_t y, bool dieOnMovingPlayerCollision,
                   bool dieOnHoldingPlayerCollision, bool dieOnFire, bool killBouncePlayer)
    : MO_CarriedObject(&spr_shell, x, y, 4, 4, 30, 20, 1, 11, 0, static_cast<int16_t>(type * kFrameSize),
                       kFrameSize, kFrameSize),
      kind(type), playerid(-1), stopdelay(0), desty(static_cast<int16_t>(y - collisionheight)),
      diesaftermovingkill(dieOnMovingPlayerCollision), diesafterheldkill(dieOnHoldingPlayerCollision),
      firekills(dieOnFire), stompkills(killBouncePlayer), lifecounter(0),
      kindoffset(static_cast<int16_t>(type * kFrameSize)), bouncetimer(0), killstreak(0) {
    state = kSprouting;
    bounce = kRestingSpeed;
    objecttype = OBJECT_MOVING;
    movingobjecttype = MOVING_SHELL;
    // NOTE: only the float y starts inside the block; the integer y keeps the given value
    // until the first update.
    fy = static_cast<float>(desty + kFrameSize);
}

void CO_Shell::update() {
    // A shell_life below 1 turns the limit off. The counter is cleared in every state but sliding,
    // so stopping or catching a shell gives its next slide the full time.
    if (state == kSliding && game_values.shell_life >= 1) {
        if (++lifecounter >= game_values.shell_life) {
            // Expiry does not go through Die: it shows the puff instead of the falling shell, so
            // the holder link has to be cleared here as well.
            carried::addExpiryPuff(*this);
            dead = true;
            carried::playSound(sfx_kicksound);
            ReleaseFromHolder();
            return;
        }
    } else if (state != kSliding) {
        lifecounter = 0;
    }

    if (state == kSprouting) {
        yf(fy - kSproutStep);
        if (fy <= desty) {
            state = kResting;
            vely = kRestingSpeed;
            yi(desty);
        }
        // Leaves before the map physics, so the block the shell rises through cannot push it
        // about.
        return;
    }

    if (stopdelay > 0) stopdelay--;
    if (bouncetimer > 0) bouncetimer--;

    if (state == kHeld) {
        MoveToOwner();
        // The map physics is skipped while held, so the flag is set by hand and a released shell
        // starts out as airborne.
        inair = true;
    } else {
        // The old position has to be saved before the map physics moves the shell.
        oldfx = fx;
        oldfy = fy;
        collision_detection_map();
        animate();
    }
}

void CO_Shell::draw() {
    if (state == kSprouting) {
        // Cuts the frame to the part above the block. After the first update fy is 30 below desty
        // and 2 rows show; at desty all 32 do.
        const int16_t visible = static_cast<int16_t>(frameheight - (fy - desty));
        if (sprite && visible > 0)
            sprite->draw(static_cast<int16_t>(ix - collisionoffsetx),
                         static_cast<int16_t>(iy - collisionoffsety), 0, kindoffset, framewidth, visible);
    } else {
        DrawFrame(state == kSliding ? drawframe : 0, kindoffset);
    }

    if (smoking) carried::addSmoke(*this);
}

bool CO_Shell::collide(CPlayer* player) {
    if (player->invincible) {
        // An invincible player breaks a shell at rest, sprouting or in someone else's hands, but
        // not the one he holds. A sliding shell breaks on any contact if it comes toward him,
        // otherwise only if he lands on it, through HitTop.
        bool breaks = state == kSprouting || state == kResting || (state == kHeld && owner != player);
        if (state == kSliding) {
            const bool left =
                player->ix + carried::wrapShift(*player, *this) + kPlayerWidth / 2 < ix + (framewidth >> 1);
            breaks = carried::movesToward(*this, left);
        }
        if (breaks) {
            Die();
            return false;
        }
    }

    if (player->statuetimer != 0) return false;

    return carried::landedOn(*player, *this) ? HitTop(player) : HitOther(player);
}

bool CO_Shell::HitTop(CPlayer* player) {
    if (player->invincible) {
        Die();
        smoking = false;
        return false;
    }

    // Tested before the state, so landing on such a shell neither kicks nor stops it.
    if (stompkills) return KillPlayer(player);

    if (state == kResting) {
        // The stomper is made owner just for the call, so that Kick credits him; Kick clears the
        // owner again. He does not rebound here, and stopdelay keeps the same landing from
        // stopping the shell at once.
        owner = player;
        Kick(false);
        smoking = false;
        // NOTE: away from the stomper's side, without the wrap shift.
        velx = player->ix + kPlayerWidth / 2 < ix + framewidth / 2 ? kKickSpeed : -kKickSpeed;
        stopdelay = kStopDelay;
    } else if (state == kSliding && stopdelay == 0) {
        owner = nullptr;
        velx = 0.0f;
        state = kResting;
        smoking = false;
        carried::playSound(sfx_kicksound);
        carried::bounceOffTop(*player, *this);
        // A slide ends here, by Die or by expiry, so a shell that is kicked again starts with a
        // streak of 0 and Kick need not clear it.
        killstreak = 0;
    } else if (state == kHeld && owner && owner != player && isFoe(*owner, *player)) {
        // Kick clears owner but not the holder's carrieditem, so the hands must be emptied first.
        // The owner stays set until Kick has read it: the shell leaves the holder's way, credited
        // to the holder and not to the stomper.
        owner->carrieditem = nullptr;
        Kick(false);
        smoking = false;
        carried::bounceOffTop(*player, *this);
    }
    return false;
}

bool CO_Shell::HitOther(CPlayer* player) {
    if (state == kResting && !owner) {
        if (player->AcceptItem(this)) {
            owner = player;
            playerid = player->globalid;
            state = kHeld;
        } else {
            owner = player;
            Kick(false);
            const bool left =
                player->ix + carried::wrapShift(*player, *this) + kPlayerWidth / 2 < ix + (framewidth >> 1);
            // Replaces the direction Kick took from the player's facing: a shell he walks into
            // slides away from him, to the right when he is on its left.
            velx = left ? kKickSpeed : -kKickSpeed;
        }
        return false;
    }

    if (state == kSliding) {
        const bool left =
            player->ix + carried::wrapShift(*player, *this) + kPlayerWidth / 2 < ix + (framewidth >> 1);
        // Touching the shell from behind does nothing, which spares the player who has just kicked
        // it. There is no test for the kicker, so a shell that comes back can kill him too.
        if (carried::movesToward(*this, left)) return KillPlayer(player);
        return false;
    }

    if (state == kHeld && owner && owner != player && isFoe(*owner, *player)) {
        // KillPlayer credits playerid, which UsedAsStoredPowerup does not set when the player
        // accepts the shell, so it is taken from the holder here.
        playerid = owner->globalid;
        return KillPlayer(player);
    }
    return false;
}

bool CO_Shell::KillPlayer(CPlayer* player) {
    if (player->shield || player->invincible) return false;

    // Die leaves state and playerid alone, so the kill below is still credited after the shell
    // breaks. It does reset the streak, so a breaking shell counts to 1 at most and gives no
    // award.
    CheckAndDie();

    if (CPlayer* killer = KillPlayerForOwner(playerid, *player, KILL_STYLE_SHELL)) AddMovingKill(killer);
    return true;
}

void CO_Shell::AddMovingKill(CPlayer* killer) {
    if (state != kSliding || game_values.awardstyle == AWARDSTYLE_NONE) return;
    // The first kill of a slide gives nothing; the second and each later one adds an award.
    if (++killstreak >= 2) killer->AddKillsInRowInAirAward();
}

void CO_Shell::CheckAndDie() {
    if (state == kSliding && diesaftermovingkill)
        Die();
    else if (state == kHeld && (diesafterheldkill || rand() % kHeldKillBreakOdds == 0))
        Die();
}

void CO_Shell::collide(IO_MovingObject* object) {
    // Keeps an object that has already broken from breaking this shell too.
    if (object->dead) return;
    if (state == kHeld && owner && owner->iswarping()) return;

    removeifprojectile(object, false, false);

    const MovingObjectType type = object->getMovingObjectType();
    if (isFire(type)) {
        if (firekills) Die();
    } else if (type == MOVING_SHELL) {
        CO_Shell* other = static_cast<CO_Shell*>(object);
        // Both judged before either breaks: each breaks when it is fragile itself (breaks
        // after a sliding kill, or rests) or meets one that is not.
        const bool thisfragile = diesaftermovingkill || state == kResting;
        const bool otherfragile = other->diesaftermovingkill || other->state == kResting;
        // If just one of the two is fragile, that one breaks and the other goes on. If both or
        // neither are, both break.
        if (thisfragile || !otherfragile) Die();
        if (otherfragile || !thisfragile) other->Die();
    } else if (type == MOVING_THROWBLOCK) {
        Die();
        static_cast<CO_ThrowBlock*>(object)->Die();
    }
}

void CO_Shell::SideBounce() {
    if (state != kSliding || bouncetimer != 0) return;
    carried::addBouncePuff(*this);
    carried::playSound(sfx_bump);
    bouncetimer = kBounceDelay;
}

void CO_Shell::MoveToOwner() {
    PlaceAtOwner(kHeldRight, kHeldLeft, kHeldDy);
}

void CO_Shell::Kick(bool superkick) {
    float speed = kKickSpeed;
    if (superkick) {
        speed = kSuperKickSpeed;
        smoking = true;
        carried::playSound(sfx_cannon);
    }
    velx = OwnerFacesRight() ? speed : -speed;
    vely = 0.0f;
    // Facing and credit are read before owner is cleared. With no owner the earlier credit stays
    // and the shell goes right.
    if (owner) playerid = owner->globalid;
    owner = nullptr;
    state = kSliding;

    // Die plays the kick sound itself, so the other branch plays it only for a shell that
    // survives.
    if (collision_detection_checksides())
        Die();
    else
        carried::playSound(sfx_kicksound);
}

void CO_Shell::Drop() {
    if (!owner) return;
    if (owner->carrieditem == this) owner->carrieditem = nullptr;

    // Kept in a variable because the side check may move the shell. A holder at x 200 puts it at
    // 223 facing right or 167 facing left.
    const int16_t x = static_cast<int16_t>(owner->ix + (OwnerFacesRight() ? kDropRight : kDropLeft));
    xi(x);
    if (collision_detection_checksides()) {
        // Back to the chosen x and hand height, so the broken shell appears beside the holder. The
        // owner is still needed for y; Die clears it afterwards.
        xi(x);
        yi(static_cast<int16_t>(owner->iy + collisionoffsety + kHeldDy));
        Die();
        return;
    }
    owner = nullptr;
    state = kResting;
}

void CO_Shell::UsedAsStoredPowerup(CPlayer* player) {
    // Set before the player has accepted, because MoveToOwner needs it for the position and Kick
    // for direction and credit.
    owner = player;
    MoveToOwner();
    if (player->AcceptItem(this))
        state = kHeld;
    else
        Kick(false);
}

void CO_Shell::Die() {
    // The shell flies off against its motion: a velx of 5 becomes -1.25, and the negative vely
    // sends it up first.
    eyecandyfront.add(new EC_FallingObject(&spr_shelldead, ix, iy, velx / kDeadVelxDivisor, kDeadVely, 1, 0,
                                           static_cast<int16_t>(kind * kFrameSize), 0, kFrameSize,
                                           kFrameSize));
    // The object is only marked, not deleted, so callers such as KillPlayer can go on using its
    // fields.
    dead = true;
    carried::playSound(sfx_kicksound);
    killstreak = 0;
    ReleaseFromHolder();
}
