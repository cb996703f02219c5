#include "match/collision.h"

#include "core/match_services.h"

float CapFallingVelocity(float vel) {
    return vel > 20.0f ? 20.0f : vel;
}

float CapSideVelocity(float vel) {
    if (vel < -20.0f) return -20.0f;
    return vel > 20.0f ? 20.0f : vel;
}

bool coldec_player2player(CPlayer&, CPlayer&) {
    return false;
}

bool coldec_player2obj(CPlayer&, CObject&) {
    return false;
}

bool coldec_obj2obj(CObject&, CObject&) {
    return false;
}

void collisionhandler_o2o(IO_MovingObject&, CObject&) {}
