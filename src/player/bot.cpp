// The bot's think: one target, then the held keys that take the player to it or away from
// it, then the hazard checks and the stored item. Only `down` flags are written; the input
// layer leaves a bot slot's keys alone, so `pressed` stays clear.

#include "player/bot.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/input_types.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "map/map.h"
#include "objects/carried/carried_kinds.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "player/player.h"

#include <cstdlib>

namespace {

// By BotLevel: the highest roll of rand() % 100 with which a bot acts on its turn.
constexpr int kActRoll[] = {25, 35, 50, 75, 100};
constexpr int kLevels = static_cast<int>(sizeof kActRoll / sizeof kActRoll[0]);

// Squared distances (pixels) that the choice of action and the moves compare against.
constexpr int32_t kNearDanger = 14399; // just under 120 pixels
constexpr int32_t kTooNear = 8100;     // within 90 pixels
constexpr int32_t kClose = 4096;       // within 64 pixels
constexpr int32_t kStompReach = 2024;

enum Action { ACTION_ATTACK, ACTION_GOAL, ACTION_THREAT, ACTION_TEAMMATE, ACTION_STOMP };

// The column of a pixel x on the wrapping playfield.
int16_t columnOf(int x) {
    return static_cast<int16_t>(wrapX(x) / TILESIZE);
}

bool isCeiling(TileType type, bool block) {
    return block || TileIsSolid(type);
}

bool isDeadlyCeiling(TileType type) {
    return type == TILE_DEATH_ON_BOTTOM || type == TILE_DEATH;
}

// The keys a think writes.
struct BotKeys {
    explicit BotKeys(COutputControl& control)
        : left(control.keys[GAMEKEY_LEFT]), right(control.keys[GAMEKEY_RIGHT]),
          jump(control.keys[GAMEKEY_JUMP]), down(control.keys[GAMEKEY_DOWN]),
          turbo(control.keys[GAMEKEY_TURBO]), useitem(control.keys[GAMEKEY_USEITEM]) {}

    KeyState& left;
    KeyState& right;
    KeyState& jump;
    KeyState& down;
    KeyState& turbo;
    KeyState& useitem;
};

// The chosen target: what it is, where it is and whether the way to it crosses the edge.
struct Target {
    Action action;
    const CObject* object;
    const CPlayer* other;
    bool wrap;
    bool exists() const { return object || other; }
};

// The way to the target. A target to the right across the edge is reached by going left.
struct Approach {
    int16_t ty;
    int16_t absdx;
    bool lower; // the target is below the bot
    KeyState& toward;
    KeyState& away;
    bool facing; // the player faces the target
};

// A bot acts on its turn only when its roll is within its level's chance.
bool actsThisTurn(int16_t botlevel) {
    int level = botlevel;
    if (level < 0) level = 0;
    if (level >= kLevels) level = kLevels - 1;
    return rand() % 100 <= kActRoll[level];
}

// One think of a bot that acts: what the bot sees, once its targets are found, and the rules
// that set its keys from it, in the order they apply.
class BotTurn {
  public:
    BotTurn(CPlayer& player, const NearestObjects& nearest, BotKeys& keys)
        : player(player), n(nearest), keys(keys), mode(game_values.gamemode),
          storeditem(game_values.storeditems[player.globalid]), carried(player.carrieditem),
          carrying(carried ? carried->getMovingObjectType() : MOVING_NONE), ix(player.ix), iy(player.iy),
          starmode(mode->getgamemode() == GAME_MODE_STAR),
          ztar(game_values.modesettings.star.startype == STARTYPE_ZTAR),
          holdsthrowable(carrying == MOVING_SHELL || carrying == MOVING_THROWBLOCK) {}

    Target chooseTarget() const;
    void pursue(const Target& target);
    void keepTheZtarRules();
    void putDownWhatIsNotWorthHolding();
    void letGoOfJumpWhileFalling();
    void letGoOfALockedJump(bool heldBefore);
    void escapeDeadlyFloor(int16_t& hazardescape);
    void keepClearOfDeadlyCeiling();
    void useStoredItem();

  private:
    void holdTurboToCarryOrExplode();
    void jumpTowardTarget(const Approach& a);
    void attack(const Approach& a);
    void steerForAttack(const Approach& a);
    void goForGoal(const Approach& a);
    void fleeThreat(const Approach& a);
    void stompTarget(const Approach& a);
    bool worthUsing(int16_t item) const;

    // NOTE: both scans take x on the wrapping playfield: the think runs before the move wraps
    // x, which can then lie a little outside 0-639.
    int16_t leftColumn() const { return columnOf(ix); }
    int16_t rightColumn() const { return columnOf(ix + kPlayerWidth); }
    int16_t topRow() const { return iy / TILESIZE < 0 ? 0 : static_cast<int16_t>(iy / TILESIZE); }

    CPlayer& player;
    const NearestObjects& n;
    BotKeys& keys;
    CGameMode* mode;
    const int16_t storeditem;
    const MO_CarriedObject* carried;
    const MovingObjectType carrying;
    const int16_t ix, iy;
    const bool starmode, ztar, holdsthrowable;
};

// A threat or a stomp close by comes first, then the nearer of a goal and a jailed teammate,
// then a goal unless an opponent is close, else the opponent.
Target BotTurn::chooseTarget() const {
    Action action;
    if (n.threat && n.threatdist <= kNearDanger)
        action = ACTION_THREAT;
    else if (n.stomp && n.stompdist <= kNearDanger)
        action = ACTION_STOMP;
    else if (n.goal && n.teammate)
        action = n.goaldist < n.teammatedist ? ACTION_GOAL : ACTION_TEAMMATE;
    else if (n.teammate)
        action = ACTION_TEAMMATE;
    else if (n.goal && n.opponentdist >= kClose)
        action = ACTION_GOAL;
    else
        action = ACTION_ATTACK;

    switch (action) {
    case ACTION_ATTACK:
        return {action, nullptr, n.opponent, n.opponentwrap};
    case ACTION_TEAMMATE:
        return {action, nullptr, n.teammate, n.teammatewrap};
    case ACTION_GOAL:
        return {action, n.goal, nullptr, n.goalwrap};
    case ACTION_THREAT:
        return {action, n.threat, nullptr, n.threatwrap};
    case ACTION_STOMP:
        break;
    }
    return {action, n.stomp, nullptr, n.stompwrap};
}

void BotTurn::pursue(const Target& target) {
    holdTurboToCarryOrExplode();

    const int16_t tx = target.object ? target.object->ix : target.other ? target.other->ix : 0;
    const int16_t ty = target.object ? target.object->iy : target.other ? target.other->iy : 0;
    const int16_t dx = static_cast<int16_t>(tx - ix);
    const bool towardright = (tx > ix) != target.wrap;
    const Approach a{ty,
                     static_cast<int16_t>(dx < 0 ? -dx : dx),
                     ty > iy,
                     towardright ? keys.right : keys.left,
                     towardright ? keys.left : keys.right,
                     player.IsPlayerFacingRight() == towardright};

    switch (target.action) {
    case ACTION_ATTACK:
        attack(a);
        break;
    case ACTION_GOAL:
        goForGoal(a);
        break;
    case ACTION_THREAT:
        fleeThreat(a);
        break;
    case ACTION_TEAMMATE:
        a.toward.down = true;
        jumpTowardTarget(a);
        break;
    case ACTION_STOMP:
        stompTarget(a);
        break;
    }
}

// Turbo runs, and holds on to what the mode wants carried; a Fusebud explodes near danger.
void BotTurn::holdTurboToCarryOrExplode() {
    if (!player.fusebud) {
        if (player.powerup == PLAYER_POWERUP_NONE || rand() % 20 == 0) keys.turbo.down = true;
        if (carrying == MOVING_EGG || carrying == MOVING_FLAG ||
            (carrying == MOVING_STAR && (!ztar || &player == mode->starholder)))
            keys.turbo.down = true;
    } else if (n.opponentdist <= kClose || n.stompdist <= kClose || n.threatdist <= kClose) {
        keys.turbo.down = true;
    }
}

// Straight up at a target above, down through a one-way floor toward one below, or now and
// then anyway.
void BotTurn::jumpTowardTarget(const Approach& a) {
    if (!a.lower && a.absdx <= 44) {
        keys.jump.down = true;
    } else if (a.lower && a.absdx <= 44) {
        keys.jump.down = true; // drops through a one-way floor toward it
        keys.down.down = true;
    } else if (iy - a.ty >= 71) {
        keys.jump.down = true;
    } else if (rand() % 60 == 0) {
        keys.jump.down = true;
    }
}

void BotTurn::attack(const Approach& a) {
    steerForAttack(a);
    if (a.lower && a.absdx <= 44) {
        if (rand() & 1) {
            keys.jump.down = true;
            keys.down.down = true;
        } else if (rand() % 60 == 0) {
            keys.jump.down = true;
        }
    } else {
        jumpTowardTarget(a);
    }
}

// Whether the bot closes in on the opponent or keeps away from it.
void BotTurn::steerForAttack(const Approach& a) {
    const CPlayer* opponent = n.opponent;
    if (starmode) {
        if (carrying == MOVING_STAR) {
            if (ztar) {
                a.toward.down = true;
                if (a.ty <= iy && a.ty > iy - 60 && a.absdx < 90 && a.facing) {
                    player.starlocktimer = 30; // the star is thrown at it
                    keys.turbo.down = false;
                }
            } else {
                a.away.down = true;
            }
        }
    } else if (holdsthrowable) {
        a.toward.down = true;
        if (a.ty > iy - 10 && a.ty < iy + 30 && a.absdx < 150 && a.facing) keys.turbo.down = false;
    } else if (opponent == mode->tagged || opponent->invincible || &player == mode->chicken) {
        a.away.down = true;
    } else if (!player.invincible && !player.fusebud && &player != mode->tagged) {
        if (a.ty < iy || opponent->invincible || opponent->fusebud) {
            if (n.opponentdist < kTooNear) a.away.down = true;
        } else {
            a.toward.down = true;
        }
    } else {
        a.toward.down = true;
    }
}

// Runs and jumps to the goal, picks up an egg, a star or a flag and drops anything else held
// for it.
void BotTurn::goForGoal(const Approach& a) {
    a.toward.down = true;
    jumpTowardTarget(a);
    MovingObjectType goalkind = MOVING_NONE;
    switch (n.goal->getObjectType()) {
    case OBJECT_EGG:
        goalkind = MOVING_EGG;
        keys.turbo.down = true;
        break;
    case OBJECT_STAR:
        goalkind = MOVING_STAR;
        if (player.starlocktimer == 0) keys.turbo.down = true;
        break;
    case OBJECT_FLAG:
        goalkind = MOVING_FLAG;
        keys.turbo.down = true;
        break;
    default:
        break;
    }
    if (goalkind != MOVING_NONE && carried && carrying != goalkind) keys.turbo.down = false; // drop it
}

// Runs away, and jumps clear of a threat level with the bot or below it.
void BotTurn::fleeThreat(const Approach& a) {
    keys.turbo.down = true;
    a.away.down = true;
    if (!a.lower && a.absdx <= 59) {
        keys.jump.down = true;
        keys.down.down = true;
    } else if (a.lower && a.absdx < 60) {
        keys.jump.down = true;
    }
}

// Comes at the enemy from above; one on the same level is not met head on.
void BotTurn::stompTarget(const Approach& a) {
    const bool below = a.ty > iy + kPlayerHeight; // under the feet
    if (below || player.invincible || holdsthrowable)
        a.toward.down = true;
    else if (n.stompdist < kTooNear)
        a.away.down = true; // do not meet it level
    else
        a.toward.down = true;

    if (below && n.stompdist <= kStompReach) {
        keys.jump.down = true;
        keys.down.down = true;
    } else if (!below && n.stompdist <= kStompReach) {
        keys.jump.down = true;
    } else if (rand() % 60 == 0) {
        keys.jump.down = true;
    }
}

// With the Ztar only its holder keeps a star; the holder holds it whenever it may throw.
void BotTurn::keepTheZtarRules() {
    if (!starmode || !ztar) return;
    if (carrying == MOVING_STAR && &player != mode->starholder) keys.turbo.down = false;
    if (&player == mode->starholder && player.starlocktimer == 0) keys.turbo.down = true;
}

// Someone else's bomb, a spring or a spike is not worth holding.
void BotTurn::putDownWhatIsNotWorthHolding() {
    if ((carrying == MOVING_BOMB && static_cast<const CO_Bomb*>(carried)->playerid != player.globalid) ||
        carrying == MOVING_SPRING || carrying == MOVING_SPIKE)
        keys.turbo.down = false;
}

// Jump is let go on the way down, unless a feather jump is ready.
void BotTurn::letGoOfJumpWhileFalling() {
    if (player.inair && player.vely > 0.0f && !(player.powerup == PLAYER_POWERUP_FEATHER && !player.lockjump))
        keys.jump.down = false;
}

// A bot that stands with Jump held since its last turn and its jump still locked (it landed
// with Jump held: no turn of its fell in the fall) lets go for this turn. Held on, the lock
// never clears and the bot never jumps again, standing beside or below its target until the
// match is cut short; let go, its next Jump is a fresh press. While the jump is locked, holding
// Jump does nothing, so no jump is lost.
void BotTurn::letGoOfALockedJump(bool heldBefore) {
    if (heldBefore && !player.inair && player.lockjump) keys.jump.down = false;
}

// A deadly floor below with no ground under both feet before it: the bot runs on the way it
// was going (right when it held Right, else left) and jumps, until ground is under both feet.
void BotTurn::escapeDeadlyFloor(int16_t& hazardescape) {
    const int16_t cl = leftColumn();
    const int16_t cr = rightColumn();
    for (int16_t row = topRow(); row < MAPHEIGHT; row++) {
        const TileType tl = g_map.map(cl, row);
        const TileType tr = g_map.map(cr, row);
        if (GroundCellAt(cl, row) && GroundCellAt(cr, row)) {
            hazardescape = 0;
            break;
        }
        if (TileDeadlyFromAbove(tl) || TileDeadlyFromAbove(tr)) {
            if (hazardescape == 0) hazardescape = keys.right.down ? -1 : 1;
            break;
        }
    }
    if (hazardescape == 0) return;
    KeyState& run = hazardescape == -1 ? keys.right : keys.left;
    KeyState& other = hazardescape == -1 ? keys.left : keys.right;
    run.down = true;
    keys.jump.down = true;
    keys.turbo.down = true;
    other.down = false;
    keys.down.down = false;
}

// No jump into a deadly ceiling within the rows a jump reaches.
void BotTurn::keepClearOfDeadlyCeiling() {
    const int16_t cl = leftColumn();
    const int16_t cr = rightColumn();
    const int16_t toprow = topRow();
    for (int16_t row = toprow; row >= 0 && row > toprow - 3; row--) {
        const TileType tl = g_map.map(cl, row);
        const TileType tr = g_map.map(cr, row);
        if (isCeiling(tl, g_map.block(cl, row)) || isCeiling(tr, g_map.block(cr, row))) break;
        if (isDeadlyCeiling(tl) || isDeadlyCeiling(tr)) {
            keys.jump.down = false;
            break;
        }
    }
}

void BotTurn::useStoredItem() {
    if (storeditem == POWERUP_NONE) return;
    if (worthUsing(storeditem)) keys.useitem.down = true;
}

// A stored item is used when it helps now: a weapon only with empty hands, a star only when
// not already shining, a Mystery Mushroom only when another team has an item to swap.
bool BotTurn::worthUsing(int16_t item) const {
    switch (item) {
    case POWERUP_1UP:
    case POWERUP_2UP:
    case POWERUP_3UP:
    case POWERUP_5UP:
    case POWERUP_CLOCK:
    case POWERUP_POW:
    case POWERUP_ZOOMROD:
    case POWERUP_MOD:
    case POWERUP_LAVLET:
        return true;
    case POWERUP_FIRE:
    case POWERUP_HAMMER:
    case POWERUP_FEATHER:
    case POWERUP_BOOMERANG:
    case POWERUP_SLEDGEHAMMER:
    case POWERUP_BOMB:
        return player.powerup == PLAYER_POWERUP_NONE;
    case POWERUP_STAR:
        return !player.invincible;
    case POWERUP_FUSEBUD:
        return !player.fusebud;
    case POWERUP_SHELL:
    case POWERUP_REDSHELL:
    case POWERUP_SPIKEDSHELL:
    case POWERUP_FIREPROOFSHELL:
        return carried == nullptr;
    case POWERUP_MYSTERYMUSHROOM:
        for (int16_t i = 0; i < list_players_cnt; i++) {
            const CPlayer* other = list_players[i];
            if (other && other->teamid != player.teamid &&
                game_values.storeditems[other->globalid] != POWERUP_NONE)
                return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

CPlayerAI::CPlayerAI() {}

// The run keys are let go on every turn, the other keys only on the turns the bot acts.
void CPlayerAI::Think(COutputControl* playerKeys) {
    BotKeys keys(*playerKeys);
    keys.left.down = false;
    keys.right.down = false;
    if (!actsThisTurn(game_values.botlevel)) return;

    const bool heldJump = keys.jump.down;
    keys.jump.down = false;
    keys.down.down = false;
    keys.turbo.down = false;
    keys.useitem.down = false;
    GetNearestObjects();

    BotTurn turn(*player, nearest, keys);
    const Target target = turn.chooseTarget();
    if (target.exists() && hazardescape == 0) turn.pursue(target);
    turn.keepTheZtarRules();
    turn.putDownWhatIsNotWorthHolding();
    turn.letGoOfJumpWhileFalling();
    turn.letGoOfALockedJump(heldJump);
    turn.escapeDeadlyFloor(hazardescape);
    turn.keepClearOfDeadlyCeiling();
    turn.useStoredItem();
}
