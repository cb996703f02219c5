// The bot's view of the field: which object or player fills each of its five target slots.

#include "player/bot.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/movement.h"
#include "core/playfield.h"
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
    // Only the square of the offset counts, so its sign after the wrap does not matter.
    const int16_t shorter = static_cast<int16_t>(shorterWayRound(dx));
    const bool wrapped = shorter != dx;
    dx = shorter;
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

// One scan of the field for one bot: what the bot is and holds decides which slot an object
// is offered to, if any. A protected bot fears no threat but the few that hurt anyway.
class TargetScan {
  public:
    explicit TargetScan(CPlayerAI& ai)
        : ai(ai), n(ai.nearest), player(*ai.player), mode(game_values.gamemode),
          immune(player.invincible || player.shield), carried(player.carrieditem),
          carrying(carriedType(carried)), teamid(player.teamid), globalid(player.globalid),
          ztar(game_values.modesettings.star.startype == STARTYPE_ZTAR) {}

    void offerPlayerObject(CObject* object);
    void offerCollisionItem(CObject* object);
    void offerFrontObject(CObject* object);
    void offerOtherPlayers();

  private:
    void goal(CObject* o) { ai.DistanceToObject(o, &n.goal, &n.goaldist, &n.goalwrap); }
    void stomp(CObject* o) { ai.DistanceToObject(o, &n.stomp, &n.stompdist, &n.stompwrap); }
    void threat(CObject* o) {
        if (!immune) ai.DistanceToObject(o, &n.threat, &n.threatdist, &n.threatwrap);
    }
    void threatCenter(CObject* o) {
        if (!immune) ai.DistanceToObjectCenter(o, &n.threat, &n.threatdist, &n.threatwrap);
    }
    void threatEvenWhenImmune(CObject* o) { ai.DistanceToObject(o, &n.threat, &n.threatdist, &n.threatwrap); }

    void offerLooseShellOrBlock(IO_MovingObject* moving);
    void offerMovingItem(IO_MovingObject* moving);
    void offerMovingFrontObject(IO_MovingObject* moving);

    CPlayerAI& ai;
    NearestObjects& n;
    const CPlayer& player;
    CGameMode* mode;
    const bool immune;
    const MO_CarriedObject* carried;
    const MovingObjectType carrying;
    const int16_t teamid;
    const int16_t globalid;
    const bool ztar;
};

// The objects players carry, and the collectable mode objects.
void TargetScan::offerPlayerObject(CObject* object) {
    switch (object->getObjectType()) {
    case OBJECT_MOVING:
        offerLooseShellOrBlock(static_cast<IO_MovingObject*>(object));
        break;
    case OBJECT_EGG:
        if (carrying != MOVING_EGG) goal(object);
        break;
    case OBJECT_KOBIN:
        if (carrying == MOVING_EGG) goal(object);
        break;
    case OBJECT_STAR:
        if (carrying == MOVING_STAR) break;
        if (ztar && &player != mode->starholder)
            threatEvenWhenImmune(object);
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

// A resting shell is worth picking up with empty hands; a moving one and a thrown block are
// threats. The bot's own carried object is not offered.
void TargetScan::offerLooseShellOrBlock(IO_MovingObject* moving) {
    if (moving == carried) return;
    const MovingObjectType type = moving->getMovingObjectType();
    if (type == MOVING_SHELL) {
        if (!static_cast<CO_Shell*>(moving)->IsThreat()) {
            if (!carried) goal(moving);
        } else {
            threat(moving);
        }
    } else if (type == MOVING_THROWBLOCK) {
        threat(moving);
    }
}

// Powerups, enemies, zones and bases.
void TargetScan::offerCollisionItem(CObject* object) {
    switch (object->getObjectType()) {
    case OBJECT_MOVING:
        offerMovingItem(static_cast<IO_MovingObject*>(object));
        break;
    case OBJECT_AREA:
        if (static_cast<OMO_Area*>(object)->getColorID() != player.colorid) goal(object);
        break;
    case OBJECT_FLAGBASE:
        if (carrying == MOVING_FLAG && static_cast<OMO_FlagBase*>(object)->GetTeamID() == teamid)
            goal(object);
        break;
    case OBJECT_KINGOFTHEHILLZONE:
        ai.DistanceToObjectCenter(object, &n.goal, &n.goaldist, &n.goalwrap);
        break;
    default:
        goal(object);
        break;
    }
}

void TargetScan::offerMovingItem(IO_MovingObject* moving) {
    switch (moving->getMovingObjectType()) {
    case MOVING_POWERUP:
        goal(moving);
        break;
    case MOVING_FIREBALL:
        if (throwerOf(moving) != globalid) threat(moving);
        break;
    case MOVING_POISON:
        threat(moving);
        break;
    case MOVING_PLODKIN:
    case MOVING_TURVIK:
        if (moving->GetState() == 1) stomp(moving);
        break;
    case MOVING_SLEDGEHULKMAW:
        threatEvenWhenImmune(moving);
        break;
    default:
        break;
    }
}

// Projectiles, explosions and the front hazards; the bot's own throws are no threat to it.
void TargetScan::offerFrontObject(CObject* object) {
    switch (object->getObjectType()) {
    case OBJECT_MOVING:
        offerMovingFrontObject(static_cast<IO_MovingObject*>(object));
        break;
    case OBJECT_EXPLOSION:
    case OBJECT_SLAMMO:
    case OBJECT_DRAKMORFIRE:
        threatCenter(object);
        break;
    case OBJECT_RACEGOAL:
        if (mode->getgamemode() == GAME_MODE_RACE && static_cast<OMO_RaceGoal*>(object)->getGoalID() ==
                                                         static_cast<CGM_Race*>(mode)->getNextGoal(teamid))
            goal(object);
        break;
    default:
        goal(object);
        break;
    }
}

void TargetScan::offerMovingFrontObject(IO_MovingObject* moving) {
    switch (moving->getMovingObjectType()) {
    case MOVING_FINNIP:
        stomp(moving);
        break;
    case MOVING_ZOOMROD:
        threat(moving);
        break;
    case MOVING_SUPERFIREBALL:
    case MOVING_HAMMER:
    case MOVING_SLEDGEHAMMER:
    case MOVING_BOOMERANG:
    case MOVING_BOMB:
    case MOVING_LAVLET:
        if (throwerOf(moving) != globalid) threat(moving);
        break;
    default:
        break;
    }
}

// The other ready players: a jailed teammate to free, or an opponent. While another team has
// the chicken, it is the only opponent.
void TargetScan::offerOtherPlayers() {
    const CPlayer* chicken = mode->chicken;
    const bool anyopponent = !chicken || chicken->teamid == teamid || chicken == &player;
    const bool jail = mode->getgamemode() == GAME_MODE_JAIL;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer* other = list_players[i];
        if (!other || other == &player || !other->isready()) continue;
        if (other->teamid == teamid) {
            if (jail && other->jailtimer > 0)
                ai.DistanceToPlayer(other, &n.teammate, &n.teammatedist, &n.teammatewrap);
        } else if (anyopponent || other == chicken) {
            ai.DistanceToPlayer(other, &n.opponent, &n.opponentdist, &n.opponentwrap);
        }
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
    const int16_t dx =
        static_cast<int16_t>(object->ix + object->collisionwidth / 2 - player->ix - kPlayerWidth / 2);
    const int16_t dy =
        static_cast<int16_t>(object->iy + object->collisionheight / 2 - player->iy - kPlayerHeight / 2);
    if (offerOffset(dx, dy, nearest, wrap)) *target = object;
}

void CPlayerAI::DistanceToPlayer(CPlayer* other, CPlayer** target, int* nearest, bool* wrap) {
    if (offerOffset(static_cast<int16_t>(other->ix - player->ix),
                    static_cast<int16_t>(other->iy - player->iy), nearest, wrap))
        *target = other;
}

void CPlayerAI::GetNearestObjects() {
    nearest.Reset();
    TargetScan scan(*this);
    for (int16_t i = 0; i < objectsplayer.objects_cnt; i++)
        scan.offerPlayerObject(objectsplayer.objects[i]);
    for (int16_t i = 0; i < objectcollisionitems.objects_cnt; i++)
        scan.offerCollisionItem(objectcollisionitems.objects[i]);
    for (int16_t i = 0; i < objectsfront.objects_cnt; i++)
        scan.offerFrontObject(objectsfront.objects[i]);
    scan.offerOtherPlayers();
}
