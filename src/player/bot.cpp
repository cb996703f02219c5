// The bot's think: one target, then the held keys that take the player to it or away from
// it, then the hazard checks and the stored item. Only `down` flags are written; the input
// layer leaves a bot slot's keys alone, so `pressed` stays clear.

#include "player/bot.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/input_types.h"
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
constexpr int32_t kTooNear = 8100;     // 90 pixels
constexpr int32_t kClose = 4096;       // 64 pixels
constexpr int32_t kStompReach = 2024;

enum Action { ACTION_ATTACK, ACTION_GOAL, ACTION_THREAT, ACTION_TEAMMATE, ACTION_STOMP };

// The column of a pixel x on the wrapping playfield.
int16_t columnOf(int x) {
    if (x < 0)
        x += 640;
    else if (x >= 640)
        x -= 640;
    return static_cast<int16_t>(x / 32);
}

bool isGround(TileType type, bool block) {
    return block || type == TILE_SOLID || type == TILE_SOLID_ON_TOP || type == TILE_ICE ||
           type == TILE_DEATH_ON_BOTTOM;
}

bool isDeadlyFloor(TileType type) {
    return type == TILE_DEATH || type == TILE_DEATH_ON_TOP;
}

bool isCeiling(TileType type, bool block) {
    return block || type == TILE_SOLID || type == TILE_DEATH_ON_TOP || type == TILE_ICE;
}

bool isDeadlyCeiling(TileType type) {
    return type == TILE_DEATH_ON_BOTTOM || type == TILE_DEATH;
}

} // namespace

CPlayerAI::CPlayerAI() {}

void CPlayerAI::Think(COutputControl* playerKeys) {
    KeyState* keys = playerKeys->keys;
    KeyState& left = keys[GAMEKEY_LEFT];
    KeyState& right = keys[GAMEKEY_RIGHT];
    KeyState& jump = keys[GAMEKEY_JUMP];
    KeyState& down = keys[GAMEKEY_DOWN];
    KeyState& turbo = keys[GAMEKEY_TURBO];
    KeyState& useitem = keys[GAMEKEY_USEITEM];

    const gv& g = game_values;
    CGameMode* mode = g.gamemode;

    // Step 1
    left.down = false;
    right.down = false;
    int level = g.botlevel;
    if (level < 0) level = 0;
    if (level >= kLevels) level = kLevels - 1;
    if (rand() % 100 > kActRoll[level]) return;

    // Step 2
    jump.down = false;
    down.down = false;
    turbo.down = false;
    useitem.down = false;
    GetNearestObjects();
    const int16_t storeditem = g.storeditems[player->globalid];
    const MO_CarriedObject* carried = player->carrieditem;
    const MovingObjectType carrying = carried ? carried->getMovingObjectType() : MOVING_NONE;
    const int16_t ix = player->ix;
    const int16_t iy = player->iy;
    const bool starmode = mode->getgamemode() == GAME_MODE_STAR;
    const bool ztar = g.modesettings.star.startype == STARTYPE_ZTAR;
    const bool holdsthrowable = carrying == MOVING_SHELL || carrying == MOVING_THROWBLOCK;
    const NearestObjects& n = nearest;

    // Step 3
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

    // The chosen target's place and the way to it.
    const CObject* object = nullptr;
    const CPlayer* other = nullptr;
    bool wrap = false;
    switch (action) {
    case ACTION_ATTACK:
        other = n.opponent;
        wrap = n.opponentwrap;
        break;
    case ACTION_TEAMMATE:
        other = n.teammate;
        wrap = n.teammatewrap;
        break;
    case ACTION_GOAL:
        object = n.goal;
        wrap = n.goalwrap;
        break;
    case ACTION_THREAT:
        object = n.threat;
        wrap = n.threatwrap;
        break;
    case ACTION_STOMP:
        object = n.stomp;
        wrap = n.stompwrap;
        break;
    }
    const bool exists = object || other;
    const int16_t tx = object ? object->ix : other ? other->ix : 0;
    const int16_t ty = object ? object->iy : other ? other->iy : 0;

    // Step 4
    if (exists && hazardescape == 0) {
        // 4.1 Turbo
        if (!player->fusebud) {
            if (player->powerup == PLAYER_POWERUP_NONE || rand() % 20 == 0) turbo.down = true;
            if (carrying == MOVING_EGG || carrying == MOVING_FLAG ||
                (carrying == MOVING_STAR && (!ztar || player == mode->starholder)))
                turbo.down = true;
        } else if (n.opponentdist <= kClose || n.stompdist <= kClose || n.threatdist <= kClose) {
            turbo.down = true; // a Fusebud explodes
        }

        // 4.2 The action. A target to the right across the edge is reached by going left.
        const int16_t dx = static_cast<int16_t>(tx - ix);
        const int16_t absdx = static_cast<int16_t>(dx < 0 ? -dx : dx);
        const bool lower = ty > iy;
        const bool towardright = (tx > ix) != wrap;
        KeyState& toward = towardright ? right : left;
        KeyState& away = towardright ? left : right;
        const bool facing = player->IsPlayerFacingRight() == towardright;

        auto jumprule = [&]() {
            if (!lower && absdx <= 44) {
                jump.down = true;
            } else if (lower && absdx <= 44) {
                jump.down = true; // drops through a one-way floor toward it
                down.down = true;
            } else if (iy - ty >= 71) {
                jump.down = true;
            } else if (rand() % 60 == 0) {
                jump.down = true;
            }
        };

        switch (action) {
        case ACTION_ATTACK: {
            const CPlayer* opponent = n.opponent;
            if (starmode) {
                if (carrying == MOVING_STAR) {
                    if (ztar) {
                        toward.down = true;
                        if (ty <= iy && ty > iy - 60 && absdx < 90 && facing) {
                            player->starlocktimer = 30; // the star is thrown at it
                            turbo.down = false;
                        }
                    } else {
                        away.down = true;
                    }
                }
            } else if (holdsthrowable) {
                toward.down = true;
                if (ty > iy - 10 && ty < iy + 30 && absdx < 150 && facing) turbo.down = false;
            } else if (opponent == mode->tagged || opponent->invincible || player == mode->chicken) {
                away.down = true;
            } else if (!player->invincible && !player->fusebud && player != mode->tagged) {
                if (ty < iy || opponent->invincible || opponent->fusebud) {
                    if (n.opponentdist < kTooNear) away.down = true;
                } else {
                    toward.down = true;
                }
            } else {
                toward.down = true;
            }

            if (lower && absdx <= 44) {
                if (rand() & 1) {
                    jump.down = true;
                    down.down = true;
                } else if (rand() % 60 == 0) {
                    jump.down = true;
                }
            } else {
                jumprule();
            }
            break;
        }
        case ACTION_GOAL: {
            toward.down = true;
            jumprule();
            MovingObjectType goalkind = MOVING_NONE;
            switch (n.goal->getObjectType()) {
            case OBJECT_EGG:
                goalkind = MOVING_EGG;
                turbo.down = true;
                break;
            case OBJECT_STAR:
                goalkind = MOVING_STAR;
                if (player->starlocktimer == 0) turbo.down = true;
                break;
            case OBJECT_FLAG:
                goalkind = MOVING_FLAG;
                turbo.down = true;
                break;
            default:
                break;
            }
            if (goalkind != MOVING_NONE && carried && carrying != goalkind) turbo.down = false; // drop it
            break;
        }
        case ACTION_THREAT:
            turbo.down = true;
            away.down = true;
            if (!lower && absdx <= 59) {
                jump.down = true;
                down.down = true;
            } else if (lower && absdx < 60) {
                jump.down = true;
            }
            break;
        case ACTION_TEAMMATE:
            toward.down = true;
            jumprule();
            break;
        case ACTION_STOMP: {
            const bool below = ty > iy + 25; // under the feet
            if (below || player->invincible || holdsthrowable)
                toward.down = true;
            else if (n.stompdist < kTooNear)
                away.down = true; // do not meet it level
            else
                toward.down = true;

            if (below && n.stompdist <= kStompReach) {
                jump.down = true;
                down.down = true;
            } else if (!below && n.stompdist <= kStompReach) {
                jump.down = true;
            } else if (rand() % 60 == 0) {
                jump.down = true;
            }
            break;
        }
        }
    }

    // Step 5
    if (starmode && ztar) {
        if (carrying == MOVING_STAR && player != mode->starholder) turbo.down = false;
        if (player == mode->starholder && player->starlocktimer == 0) turbo.down = true;
    }

    // Step 6: things not worth holding are put down.
    if ((carrying == MOVING_BOMB && static_cast<const CO_Bomb*>(carried)->playerid != player->globalid) ||
        carrying == MOVING_SPRING || carrying == MOVING_SPIKE)
        turbo.down = false;

    // Step 7
    if (player->inair && player->vely > 0.0f &&
        !(player->powerup == PLAYER_POWERUP_FEATHER && !player->lockjump))
        jump.down = false;

    // NOTE: both scans take x on the wrapping playfield: the think runs before the move wraps
    // x, which can then lie a little outside 0-639.
    const int16_t cl = columnOf(ix);
    const int16_t cr = columnOf(ix + 22);
    int16_t toprow = static_cast<int16_t>(iy / 32);
    if (toprow < 0) toprow = 0;

    // Step 8: a deadly floor below with no ground under both feet before it.
    for (int16_t row = toprow; row < MAPHEIGHT; row++) {
        const TileType tl = g_map.map(cl, row);
        const TileType tr = g_map.map(cr, row);
        if (isGround(tl, g_map.block(cl, row)) && isGround(tr, g_map.block(cr, row))) {
            hazardescape = 0;
            break;
        }
        if (isDeadlyFloor(tl) || isDeadlyFloor(tr)) {
            if (hazardescape == 0) hazardescape = right.down ? -1 : 1;
            break;
        }
    }
    if (hazardescape != 0) {
        KeyState& run = hazardescape == -1 ? right : left;
        KeyState& other = hazardescape == -1 ? left : right;
        run.down = true;
        jump.down = true;
        turbo.down = true;
        other.down = false;
        down.down = false;
    }

    // Step 9: a deadly ceiling within the rows a jump reaches.
    for (int16_t row = toprow; row >= 0 && row > toprow - 3; row--) {
        const TileType tl = g_map.map(cl, row);
        const TileType tr = g_map.map(cr, row);
        if (isCeiling(tl, g_map.block(cl, row)) || isCeiling(tr, g_map.block(cr, row))) break;
        if (isDeadlyCeiling(tl) || isDeadlyCeiling(tr)) {
            jump.down = false;
            break;
        }
    }

    // Step 10
    if (storeditem == POWERUP_NONE) return;
    bool use = false;
    switch (storeditem) {
    case POWERUP_1UP:
    case POWERUP_2UP:
    case POWERUP_3UP:
    case POWERUP_5UP:
    case POWERUP_CLOCK:
    case POWERUP_POW:
    case POWERUP_ZOOMROD:
    case POWERUP_MOD:
    case POWERUP_LAVLET:
        use = true;
        break;
    case POWERUP_FIRE:
    case POWERUP_HAMMER:
    case POWERUP_FEATHER:
    case POWERUP_BOOMERANG:
    case POWERUP_SLEDGEHAMMER:
    case POWERUP_BOMB:
        use = player->powerup == PLAYER_POWERUP_NONE;
        break;
    case POWERUP_STAR:
        use = !player->invincible;
        break;
    case POWERUP_FUSEBUD:
        use = !player->fusebud;
        break;
    case POWERUP_SHELL:
    case POWERUP_REDSHELL:
    case POWERUP_SPIKEDSHELL:
    case POWERUP_FIREPROOFSHELL:
        use = carried == nullptr;
        break;
    case POWERUP_MYSTERYMUSHROOM:
        for (int16_t i = 0; i < list_players_cnt && !use; i++) {
            const CPlayer* other = list_players[i];
            use = other && other->teamid != player->teamid && g.storeditems[other->globalid] != POWERUP_NONE;
        }
        break;
    default:
        break;
    }
    if (use) useitem.down = true;
}
