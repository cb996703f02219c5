#pragma once

// The speed caps and the box-overlap tests of the game loop's collision passes. Boxes
// overlap horizontally with the wrap at 640.

class CObject;
class CPlayer;
class IO_MovingObject;

// 20.0 when the speed is above 20.0 (down positive); upward speeds pass.
float CapFallingVelocity(float vel);
// The speed clamped to -20.0 .. 20.0.
float CapSideVelocity(float vel);

// The two 22x25 player boxes overlap.
bool coldec_player2player(CPlayer& o1, CPlayer& o2);
// The 22x25 player box overlaps the object's collision box.
bool coldec_player2obj(CPlayer& o1, CObject& o2);
bool coldec_obj2obj(CObject& o1, CObject& o2);
// b's collide for moving objects with a; b decides what the contact does.
void collisionhandler_o2o(IO_MovingObject& o1, CObject& o2);
