// The bot's view of the field: which object or player fills each of its five target slots.

#include "player/bot.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/hazards.h"
#include "objects/modeobjects/mode_objects.h"
#include "objects/object.h"
#include "objects/projectiles/projectiles.h"
#include "player/player.h"

namespace {

// Offers one offset (target minus bot) to a target slot; true when it is strictly nearer than
// the slot's entry, which then takes its distance and wrap flag.
// NOTE: the offsets stay 16-bit like the positions, but their squares are summed in 32 bits:
// in 16 bits anything beyond about 181 pixels would overflow and pass for near.
bool offerOffset(int16_t dx, int16_t dy, int* nearest, bool* wrap) {
    bool wrapped = false;
    if (dx > 320) {
        dx = static_cast<int16_t>(640 - dx);
        wrapped = true;
    } else if (dx < -320) {
        dx = static_cast<int16_t>(dx + 640);
        wrapped = true;
    }
    const int32_t dist = static_cast<int32_t>(dx) * dx + static_cast<int32_t>(dy) * dy;
    if (dist >= *nearest) return false;
    *nearest = dist;
    *wrap = wrapped;
    return true;
}

// The moving-object family of a carried object, MOVING_NONE when the hands are empty.
MovingObjectType carriedType(const MO_CarriedObject* carried) {
    return carried ? carried->getMovingObjectType() : MOVING_NONE;
}

// The thrower of a projectile or hazard family that records one; -1 for any other family.
int16_t throwerOf(IO_MovingObject* object) {
    int16_t thrower = -1;
    if (ProjectileOwner(object, thrower)) return thrower;
    switch (object->getMovingObjectType()) {
    case MOVING_BOMB:
        return static_cast<CO_Bomb*>(object)->playerid;
    case MOVING_LAVLET:
        return static_cast<OMO_Lavlet*>(object)->playerid;
    default:
        return -1;
    }
}

} // namespace

void NearestObjects::Reset() {
    opponent = teammate = nullptr;
    goal = stomp = threat = nullptr;
    opponentdist = teammatedist = goaldist = stompdist = threatdist = 640000;
    opponentwrap = teammatewrap = goalwrap = stompwrap = threatwrap = false;
}

void CPlayerAI::DistanceToObject(CObject* object, CObject** target, int* nearest, bool* wrap) {
    if (offerOffset(static_cast<int16_t>(object->ix - player->ix),
                    static_cast<int16_t>(object->iy - player->iy), nearest, wrap))
        *target = object;
}

void CPlayerAI::DistanceToObjectCenter(CObject* object, CObject** target, int* nearest, bool* wrap) {
    const int16_t dx = static_cast<int16_t>(object->ix + object->collisionwidth / 2 - player->ix - 11);
    const int16_t dy = static_cast<int16_t>(object->iy + object->collisionheight / 2 - player->iy - 12);
    if (offerOffset(dx, dy, nearest, wrap)) *target = object;
}

void CPlayerAI::DistanceToPlayer(CPlayer* other, CPlayer** target, int* nearest, bool* wrap) {
    if (offerOffset(static_cast<int16_t>(other->ix - player->ix),
                    static_cast<int16_t>(other->iy - player->iy), nearest, wrap))
        *target = other;
}

void CPlayerAI::GetNearestObjects() {
    nearest.Reset();

    const gv& g = game_values;
    CGameMode* mode = g.gamemode;
    const bool immune = player->invincible || player->shield;
    const MO_CarriedObject* carried = player->carrieditem;
    const MovingObjectType carrying = carriedType(carried);
    const int16_t teamid = player->teamid;
    const int16_t globalid = player->globalid;
    const bool ztar = g.modesettings.star.startype == STARTYPE_ZTAR;

    NearestObjects& n = nearest;
    auto goal = [&](CObject* o) { DistanceToObject(o, &n.goal, &n.goaldist, &n.goalwrap); };
    auto stomp = [&](CObject* o) { DistanceToObject(o, &n.stomp, &n.stompdist, &n.stompwrap); };
    auto threat = [&](CObject* o) {
        if (!immune) DistanceToObject(o, &n.threat, &n.threatdist, &n.threatwrap);
    };
    auto threatCenter = [&](CObject* o) {
        if (!immune) DistanceToObjectCenter(o, &n.threat, &n.threatdist, &n.threatwrap);
    };

    // 1. The objects players carry, and the collectable mode objects.
    for (int16_t i = 0; i < objectsplayer.objects_cnt; i++) {
        CObject* object = objectsplayer.objects[i];
        switch (object->getObjectType()) {
        case OBJECT_MOVING: {
            IO_MovingObject* moving = static_cast<IO_MovingObject*>(object);
            if (moving == carried) break;
            const MovingObjectType type = moving->getMovingObjectType();
            if (type == MOVING_SHELL) {
                if (!static_cast<CO_Shell*>(moving)->IsThreat()) {
                    if (!carried) goal(object);
                } else {
                    threat(object);
                }
            } else if (type == MOVING_THROWBLOCK) {
                threat(object);
            }
            break;
        }
        case OBJECT_EGG:
            if (carrying != MOVING_EGG) goal(object);
            break;
        case OBJECT_KOBIN:
            if (carrying == MOVING_EGG) goal(object);
            break;
        case OBJECT_STAR:
            if (carrying == MOVING_STAR) break;
            if (ztar && player != mode->starholder)
                DistanceToObject(object, &n.threat, &n.threatdist, &n.threatwrap); // even when immune
            else
                goal(object);
            break;
        case OBJECT_FLAG: {
            const CO_Flag* flag = static_cast<CO_Flag*>(object);
            if (flag->GetInBase() && flag->GetTeamID() == teamid) break;
            if (carrying == MOVING_FLAG) break;
            goal(object);
            break;
        }
        default: // frenzy cards, coins and every other kind
            goal(object);
            break;
        }
    }

    // 2. Powerups, enemies, zones and bases.
    for (int16_t i = 0; i < objectcollisionitems.objects_cnt; i++) {
        CObject* object = objectcollisionitems.objects[i];
        switch (object->getObjectType()) {
        case OBJECT_MOVING: {
            IO_MovingObject* moving = static_cast<IO_MovingObject*>(object);
            switch (moving->getMovingObjectType()) {
            case MOVING_POWERUP:
                goal(object);
                break;
            case MOVING_FIREBALL:
                if (throwerOf(moving) != globalid) threat(object);
                break;
            case MOVING_POISON:
                threat(object);
                break;
            case MOVING_PLODKIN:
            case MOVING_TURVIK:
                if (object->GetState() == 1) stomp(object);
                break;
            case MOVING_SLEDGEHULKMAW:
                DistanceToObject(object, &n.threat, &n.threatdist, &n.threatwrap); // even when immune
                break;
            default:
                break;
            }
            break;
        }
        case OBJECT_AREA:
            if (static_cast<OMO_Area*>(object)->getColorID() != player->colorid) goal(object);
            break;
        case OBJECT_FLAGBASE:
            if (carrying == MOVING_FLAG && static_cast<OMO_FlagBase*>(object)->GetTeamID() == teamid)
                goal(object);
            break;
        case OBJECT_KINGOFTHEHILLZONE:
            DistanceToObjectCenter(object, &n.goal, &n.goaldist, &n.goalwrap);
            break;
        default:
            goal(object);
            break;
        }
    }

    // 3. Projectiles, explosions and the front hazards.
    for (int16_t i = 0; i < objectsfront.objects_cnt; i++) {
        CObject* object = objectsfront.objects[i];
        switch (object->getObjectType()) {
        case OBJECT_MOVING: {
            IO_MovingObject* moving = static_cast<IO_MovingObject*>(object);
            switch (moving->getMovingObjectType()) {
            case MOVING_FINNIP:
                stomp(object);
                break;
            case MOVING_ZOOMROD:
                threat(object);
                break;
            case MOVING_SUPERFIREBALL:
            case MOVING_HAMMER:
            case MOVING_SLEDGEHAMMER:
            case MOVING_BOOMERANG:
            case MOVING_BOMB:
            case MOVING_LAVLET:
                if (throwerOf(moving) != globalid) threat(object);
                break;
            default:
                break;
            }
            break;
        }
        case OBJECT_EXPLOSION:
        case OBJECT_SLAMMO:
        case OBJECT_DRAKMORFIRE:
            threatCenter(object);
            break;
        case OBJECT_RACEGOAL:
            if (mode->getgamemode() == GAME_MODE_RACE &&
                static_cast<OMO_RaceGoal*>(object)->getGoalID() ==
                    static_cast<CGM_Race*>(mode)->getNextGoal(teamid))
                goal(object);
            break;
        default:
            goal(object);
            break;
        }
    }

    // 4. The other players. While another team has the chicken, it is the only opponent.
    const CPlayer* chicken = mode->chicken;
    const bool anyopponent = !chicken || chicken->teamid == teamid || chicken == player;
    const bool jail = mode->getgamemode() == GAME_MODE_JAIL;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer* other = list_players[i];
        if (!other || other == player || !other->isready()) continue;
        if (other->teamid == teamid) {
            if (jail && other->jailtimer > 0)
                DistanceToPlayer(other, &n.teammate, &n.teammatedist, &n.teammatewrap);
        } else if (anyopponent || other == chicken) {
            DistanceToPlayer(other, &n.opponent, &n.opponentdist, &n.opponentwrap);
        }
    }
}
