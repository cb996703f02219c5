#include "player/player.h"

// NOTE: stubs until the player's own code replaces them.
void CPlayer::SetSprite() {}
void CPlayer::draw() {}
void CPlayer::DrawCape() {}
void CPlayer::drawarrows() {}
void CPlayer::updateswap() {}
void CPlayer::drawswap() {}
void CPlayer::spawnText(const char*) {}
bool CPlayer::IsPlayerFacingRight() {
    return true;
}
