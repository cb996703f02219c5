// Player against player and against objects: the stomp, the mode rules when two players
// touch (tag, jail, the chicken), the push that keeps two bodies apart across the wrap, and
// what a touched object does to the player.

#include "player/player.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/match_services.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "objects/object.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"

// What happens when two players touch, in order of precedence: a jailed team-mate is freed,
// star power kills, a stomp kills or bounces (and may hand over the tag), or the two are
// pushed apart. Player-object contacts are the object's to decide.

namespace {

constexpr int16_t kTagShieldFrames = 60;

bool hasStarOrShield(const CPlayer& p) {
    return p.invincible || p.shield;
}

bool inMode(GameModeType type) {
    return game_values.gamemode && game_values.gamemode->gamemode == type;
}

bool isTagged(const CPlayer& p) {
    return game_values.gamemode && game_values.gamemode->tagged == &p;
}

void transformPuff(const CPlayer& p) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(p.ix - 5),
                                             static_cast<int16_t>(p.iy - 4), 3, 8));
    if (game_values.sound) sfx_transform.play();
}

// `to` now chases; `from` is shielded so that the tag cannot bounce straight back.
void handOverTag(CPlayer& from, CPlayer& to) {
    game_values.gamemode->tagged = &to;
    from.shield = true;
    from.shieldtimer = kTagShieldFrames;
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, static_cast<int16_t>(to.ix - 5),
                                             static_cast<int16_t>(to.iy - 4), 3, 8));
    eyecandyfront.add(new EC_GravText(&game_font_large, static_cast<int16_t>(to.ix + kPlayerWidth / 2),
                                      static_cast<int16_t>(to.iy + kPlayerHeight), "Tagged!", -13.5f));
    if (game_values.sound) sfx_transform.play();
}

void freeFromJail(CPlayer& p) {
    if (p.jailtimer <= 0) return;
    transformPuff(p);
    p.jailtimer = 0;
}

// Two players pushed apart stand a pixel clear of each other: one box width and one.
constexpr int kApart = kPlayerWidth + 1;

// Positions set by the push may lie one screen width out; the player is brought back onto
// the wrapping screen before the wall test, which then looks at the cells it really touches.
void placeAt(CPlayer& p, int x) {
    p.xi(static_cast<int16_t>(x));
    p.flipsidesifneeded();
}

} // namespace

bool CPlayer::isstomping(CPlayer& other) {
    if (!(oldfy + kPlayerHeight <= other.oldfy && iy + kPlayerHeight >= other.iy)) return false;

    if (state == PLAYER_READY) {
        yi(static_cast<int16_t>(other.iy - kPlayerHeight));
        collision_detection_checktop();
        platform = nullptr;
    }

    const bool fastfall = vely > 1.0f;
    bouncejump();

    if (fastfall) {
        PlayerKilledPlayer(*this, other, DEATH_STYLE_SQUISH,
                           featherjumps >= 1 ? KILL_STYLE_FEATHER : KILL_STYLE_STOMP);
    } else if (isready() && other.isready()) {
        // NOTE: a soft landing passes the tag whatever the touch-tag option says.
        if (isTagged(other))
            handOverTag(other, *this);
        else if (isTagged(*this))
            handOverTag(*this, other);
    }
    return true;
}

void collisionhandler_p2p(CPlayer& a, CPlayer& b) {
    if (a.teamid == b.teamid) {
        if (inMode(GAME_MODE_JAIL) && game_values.modesettings.jail.tagfree) {
            freeFromJail(a);
            freeFromJail(b);
        }
        if (!game_values.friendlyfire) return;
    }

    if (a.invincible && !hasStarOrShield(b)) {
        PlayerKilledPlayer(a, b, DEATH_STYLE_JUMP, KILL_STYLE_STAR);
        return;
    }
    if (b.invincible && !hasStarOrShield(a)) {
        PlayerKilledPlayer(b, a, DEATH_STYLE_JUMP, KILL_STYLE_STAR);
        return;
    }

    if ((a.invincible && b.invincible) || (a.shield && b.shield) || (a.iswarping() && b.iswarping())) return;

    if (!hasStarOrShield(b) && a.isstomping(b)) return;
    if (!hasStarOrShield(a) && b.isstomping(a)) return;

    // A shielded player is neither pushed nor pushes, unless it is the touch-tag chaser.
    const bool touchtag = game_values.modesettings.tag.touchtag;
    auto pushable = [&](const CPlayer& p) { return !p.shield || (isTagged(p) && touchtag); };
    if (!pushable(a) || !pushable(b)) return;

    if (a.ix < b.ix)
        _collisionhandler_p2p_pushback(a, b);
    else
        _collisionhandler_p2p_pushback(b, a);
}

void _collisionhandler_p2p_pushback(CPlayer& a, CPlayer& b) {
    if (inMode(GAME_MODE_TAG) && game_values.modesettings.tag.touchtag && a.isready() && b.isready()) {
        if (isTagged(a))
            handOverTag(a, b);
        else if (isTagged(b))
            handOverTag(b, a);
    }

    // a near the left edge and b near the right edge touch across it: b is really left of a.
    const bool wrap = meetAcrossWrap(a.ix + kPlayerWidth, b.ix);

    if (a.iswarping() || (a.velx == 0.0f && b.iswarping() && b.velx != 0.0f)) {
        if (!wrap) {
            placeAt(b, a.ix + kApart);
            b.collision_detection_checkright();
        } else {
            placeAt(b, a.ix - kApart + kPlayfieldWidth);
            b.collision_detection_checkleft();
        }
    } else if (b.iswarping() || (b.velx == 0.0f && a.iswarping() && a.velx != 0.0f)) {
        if (!wrap) {
            placeAt(a, b.ix - kApart);
            a.collision_detection_checkleft();
        } else {
            placeAt(a, b.ix + kApart - kPlayfieldWidth);
            a.collision_detection_checkright();
        }
    } else if (!wrap) {
        const int16_t m = static_cast<int16_t>(b.ix + (a.ix + kPlayerWidth - b.ix) / 2);
        placeAt(a, m - kApart);
        placeAt(b, m + 1);
        a.collision_detection_checkleft();
        b.collision_detection_checkright();
    } else {
        const int16_t m = static_cast<int16_t>(b.ix + (a.ix + kPlayerWidth - b.ix - kPlayfieldWidth) / 2);
        placeAt(a, m + 1);
        placeAt(b, m - kApart + kPlayfieldWidth);
        a.collision_detection_checkright();
        b.collision_detection_checkleft();
    }

    // Each leaves away from the other, faster when the other ran into it.
    const float avelx = a.velx;
    const float bvelx = b.velx;
    float anew, bnew;
    if (!wrap) {
        anew = bvelx < 0.0f ? bvelx * 1.5f : -1.5f;
        bnew = avelx > 0.0f ? avelx * 1.5f : 1.5f;
    } else {
        anew = bvelx > 0.0f ? bvelx * 1.5f : 1.5f;
        bnew = avelx < 0.0f ? avelx * 1.5f : -1.5f;
    }
    if (a.isready()) a.velx = CapSideVelocity(anew);
    if (b.isready()) b.velx = CapSideVelocity(bnew);
}

bool collisionhandler_p2o(CPlayer& player, CObject& object) {
    return object.collide(&player);
}
