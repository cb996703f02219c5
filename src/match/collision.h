#pragma once

// The box-overlap tests of the game loop's collision passes. Boxes overlap horizontally
// with the wrap at 640. (The speed caps are in core/match_services.h.)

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
