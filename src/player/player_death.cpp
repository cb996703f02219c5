#include "player/player.h"

// NOTE: stubs until the player's own code replaces them.
void CPlayer::die(int16_t, bool) {}
void CPlayer::KillPlayerMapHazard() {}
void CPlayer::DeathAwards() {}
void CPlayer::AddKillsInRowInAirAward() {}
void CPlayer::addrocketawards() {}
void CPlayer::addswirlingawards() {}
void CPlayer::explodeawards() {}

void PlayerKilledPlayer(CPlayer&, CPlayer&, int16_t, killstyle) {}
void AddAwardKill(CPlayer*, CPlayer*, killstyle) {}
