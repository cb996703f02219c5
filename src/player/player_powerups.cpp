#include "player/player.h"

// NOTE: stubs until the player's own code replaces them.
void CPlayer::SetPowerup(int16_t) {}
void CPlayer::DecreaseProjectileLimit() {}
bool CPlayer::AcceptItem(MO_CarriedObject*) {
    return false;
}
void CPlayer::makeinvincible() {}
void CPlayer::turnslowdownon(bool) {}
