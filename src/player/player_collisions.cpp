#include "player/player.h"

// NOTE: stubs until the player's own code replaces them.
bool CPlayer::isstomping(CPlayer&) {
    return false;
}

void collisionhandler_p2p(CPlayer&, CPlayer&) {}
void _collisionhandler_p2p_pushback(CPlayer&, CPlayer&) {}
bool collisionhandler_p2o(CPlayer&, CObject&) {
    return false;
}
