#pragma once

// The box-overlap tests and the collision passes of the game loop. Boxes overlap
// horizontally with the wrap at 640. (The speed caps are in core/match_services.h.)
//
// Every pass walks the containers' slots in index order and reads the count afresh at each
// step, so objects added during a pass are reached in that pass; dead objects stay where they
// are until the game loop's removal step.

class CObject;
class CPlayer;
class IO_MovingObject;

// The two 22x25 player boxes overlap.
bool coldec_player2player(CPlayer& o1, CPlayer& o2);
// The 22x25 player box overlaps the object's collision box.
bool coldec_player2obj(CPlayer& o1, CObject& o2);
bool coldec_obj2obj(CObject& o1, CObject& o2);
// b's collide for moving objects with a; b decides what the contact does.
void collisionhandler_o2o(IO_MovingObject& o1, CObject& o2);

// Every pair of players above PLAYER_DEAD that touch, each pair once (earlier player first).
void PlayerPlayerCollisions();
// Every ready player against the collision items, the player objects and the front objects;
// a collide that answers true ends that container for the player. Ends at once when a swap
// animation has begun.
void PlayerObjectCollisions();
// The three object-object passes (collision items, front objects, player objects first).
void ObjectObjectCollisions();
