// The box-overlap tests and the collision passes of the game loop: player with player,
// player with object, object with object.

#include "match/collision.h"

#include "core/game_values.h"
#include "core/match_services.h"
#include "core/movement.h"
#include "core/playfield.h"
#include "objects/object.h"
#include "player/player.h"

#include <cstdint>

namespace {

// Sums are formed as 16-bit values, as the coordinates are.
int16_t add16(int16_t a, int16_t b) {
    return static_cast<int16_t>(a + b);
}

// NOTE: strict on one side and inclusive on the other: the first box's right edge meeting
// the second's left edge is a contact, the other way about it is not.
bool overlapX(int16_t x1, int16_t w1, int16_t x2, int16_t w2) {
    // The wrap is handled by shifting one box a playfield width to the right, so a box hanging
    // over the right edge meets one at the left edge. Vertical tests have no such shift.
    const int16_t r1 = add16(x1, w1);
    const int16_t r2 = add16(x2, w2);
    // The first box ends left of the second, so they can only meet across the seam. With x1 = 0,
    // x2 = 630 and both 22 wide, 640 < 652 and 630 <= 662 make a contact.
    if (r1 < x2) return x1 + kPlayfieldWidth < r2 && x2 <= r1 + kPlayfieldWidth;
    if (r2 < x1) return x1 < r2 + kPlayfieldWidth && x2 + kPlayfieldWidth <= r1;
    // Touching edges reach this line. With widths of 22, x1 = 0 and x2 = 22 gives 22 <= 22, a
    // contact; swapped, 22 < 22 fails.
    return x1 < r2 && x2 <= r1;
}

bool isMoving(CObject* o) {
    return o->getObjectType() == OBJECT_MOVING;
}

// The cast is unchecked, so callers must have established isMoving first.
MovingObjectType movingType(CObject* o) {
    return static_cast<IO_MovingObject*>(o)->getMovingObjectType();
}

template <typename... T> bool isMovingOfType(CObject* o, T... types) {
    if (!isMoving(o)) return false;
    const MovingObjectType t = movingType(o);
    return ((t == types) || ...);
}

bool isCarriedProjectileTarget(CObject* o) {
    return isMovingOfType(o, MOVING_SHELL, MOVING_THROWBLOCK);
}

bool isWalkingEnemy(CObject* o) {
    return isMovingOfType(o, MOVING_PLODKIN, MOVING_TURVIK, MOVING_SLEDGEHULKMAW);
}

// Explosions are matched by object type because they have no moving type to compare.
bool isFrontTarget(CObject* o) {
    return isMovingOfType(o, MOVING_LAVLET, MOVING_ZOOMROD, MOVING_FINNIP) ||
           o->getObjectType() == OBJECT_EXPLOSION;
}

// First against every live object of the container that `wanted` accepts (skipping
// `first` itself), calling the dispatcher for each touching pair. With stopWhenDead the rest
// of the container is skipped once the first object has died in a contact.
template <typename Pred>
void against(CObject* first, CObjectContainer& container, Pred wanted, bool stopWhenDead = false) {
    for (int16_t j = 0; j < container.objects_cnt; j++) {
        CObject* second = container.objects[j];
        // Tested afresh for each slot, since an earlier contact in the same pass may have killed
        // the object.
        if (second == first || second->dead || !wanted(second)) continue;
        if (coldec_obj2obj(*first, *second))
            collisionhandler_o2o(*static_cast<IO_MovingObject*>(first), *second);
        if (stopWhenDead && first->dead) break;
    }
}

// One container for one player; true when the player is still ready afterwards.
bool playerAgainst(CPlayer& player, CObjectContainer& container, bool needState) {
    for (int16_t j = 0; j < container.objects_cnt; j++) {
        CObject* object = container.objects[j];
        // Only the collision items are called with needState; there an object whose state is zero
        // or below cannot be touched yet. The other containers ignore state.
        if (object->dead || (needState && object->state <= 0)) continue;
        if (coldec_player2obj(player, *object) && collisionhandler_p2o(player, *object)) break;
    }
    // Read after the loop however it ended, so a contact that takes the player out of PLAYER_READY
    // also keeps the caller from trying the next container.
    return player.state == PLAYER_READY;
}

void collisionItemsFirst() {
    for (int16_t i = 0; i < objectcollisionitems.objects_cnt; i++) {
        CObject* first = objectcollisionitems.objects[i];
        if (first->dead || !isMoving(first) || first->state != 1) continue;
        const MovingObjectType type = movingType(first);
        if (type == MOVING_FIREBALL) {
            // This filter looks at state alone, so a fireball also meets items that are not moving
            // objects.
            against(first, objectcollisionitems, [](CObject* o) { return o->state == 1; });
            against(first, objectsplayer, isCarriedProjectileTarget);
        }
        if (type == MOVING_PLODKIN || type == MOVING_TURVIK || type == MOVING_SLEDGEHULKMAW ||
            type == MOVING_FIREBALL)
            against(first, objectsfront, [](CObject*) { return true; });
    }
}

void frontObjectsFirst() {
    for (int16_t i = 0; i < objectsfront.objects_cnt; i++) {
        CObject* first = objectsfront.objects[i];
        if (first->dead ||
            !isMovingOfType(first, MOVING_LAVLET, MOVING_ZOOMROD, MOVING_SUPERFIREBALL, MOVING_HAMMER,
                            MOVING_SLEDGEHAMMER, MOVING_FINNIP, MOVING_BOOMERANG))
            continue;
        // Stopping early matters here: a projectile used up on one target must not go on to hit
        // the next in this container.
        against(first, objectsfront, isFrontTarget, true);
        against(first, objectcollisionitems, isWalkingEnemy);
        if (isMovingOfType(first, MOVING_SUPERFIREBALL, MOVING_HAMMER, MOVING_SLEDGEHAMMER, MOVING_BOOMERANG))
            against(first, objectsplayer, isCarriedProjectileTarget);
    }
}

void playerObjectsFirst() {
    for (int16_t i = 0; i < objectsplayer.objects_cnt; i++) {
        CObject* first = objectsplayer.objects[i];
        if (first->dead) continue;
        if (isCarriedProjectileTarget(first)) {
            against(first, objectcollisionitems, isWalkingEnemy);
            // Both partners take a turn as first, so a pair that still touches and lives is
            // dispatched twice, each object's collide being called once.
            against(first, objectsplayer, isCarriedProjectileTarget);
            against(first, objectsfront, isFrontTarget);
        } else if (first->getObjectType() == OBJECT_FLAG) {
            against(first, objectcollisionitems,
                    [](CObject* o) { return o->getObjectType() == OBJECT_FLAGBASE; });
        } else if (first->getObjectType() == OBJECT_EGG) {
            against(first, objectsplayer, [](CObject* o) { return o->getObjectType() == OBJECT_KOBIN; });
        }
    }
}

} // namespace

// Only the positive side is capped: 25 becomes 20, while -30 passes unchanged.
float CapFallingVelocity(float vel) {
    return vel > 20.0f ? 20.0f : vel;
}

float CapSideVelocity(float vel) {
    if (vel < -20.0f) return -20.0f;
    return vel > 20.0f ? 20.0f : vel;
}

// Vertically both edges are inclusive, unlike the object tests below: players at iy 100 and 125
// touch in either order.
bool coldec_player2player(CPlayer& o1, CPlayer& o2) {
    return overlapX(o1.ix, kPlayerWidth, o2.ix, kPlayerWidth) && o1.iy <= add16(o2.iy, kPlayerHeight) &&
           o2.iy <= add16(o1.iy, kPlayerHeight);
}

// Feet exactly on the object's top edge count as contact, but a head exactly at its bottom edge
// does not. For an object at iy 200 and 32 high, a player at 175 touches and one at 232 does not.
bool coldec_player2obj(CPlayer& o1, CObject& o2) {
    return overlapX(o1.ix, kPlayerWidth, o2.ix, o2.collisionwidth) &&
           o1.iy < add16(o2.iy, o2.collisionheight) && o2.iy <= add16(o1.iy, kPlayerHeight);
}

// The edge rules differ per side, so swapping the arguments can change the answer for boxes that
// merely touch.
bool coldec_obj2obj(CObject& o1, CObject& o2) {
    return overlapX(o1.ix, o1.collisionwidth, o2.ix, o2.collisionwidth) &&
           o1.iy < add16(o2.iy, o2.collisionheight) && o2.iy <= add16(o1.iy, o1.collisionheight);
}

void collisionhandler_o2o(IO_MovingObject& o1, CObject& o2) {
    o2.collide(&o1);
}

void PlayerPlayerCollisions() {
    for (int16_t i = 0; i < list_players_cnt; i++) {
        if (list_players[i]->state <= PLAYER_DEAD) continue;
        for (int16_t j = i + 1; j < list_players_cnt; j++) {
            if (list_players[j]->state <= PLAYER_DEAD) continue;
            if (!coldec_player2player(*list_players[i], *list_players[j])) continue;
            collisionhandler_p2p(*list_players[i], *list_players[j]);
            // The handler may have killed player i, who must not touch the remaining players; j is
            // checked at the top of each step.
            if (list_players[i]->state <= PLAYER_DEAD) break;
        }
    }
}

void PlayerObjectCollisions() {
    for (int16_t i = 0; i < list_players_cnt; i++) {
        CPlayer& player = *list_players[i];
        if (player.state != PLAYER_READY) continue;
        if (!playerAgainst(player, objectcollisionitems, true)) continue;
        // A swap begun by an item freezes everyone, so the remaining players are skipped too, and
        // updateMatch then drops the rest of its frame.
        if (game_values.swapping) return;
        if (!playerAgainst(player, objectsplayer, false)) continue;
        playerAgainst(player, objectsfront, false);
    }
}

// Objects killed in one pass keep their slots, and the dead checks make the later passes skip
// them.
void ObjectObjectCollisions() {
    collisionItemsFirst();
    frontObjectsFirst();
    playerObjectsFirst();
}
