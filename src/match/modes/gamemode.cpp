#include "core/gamemode.h"

CGameMode::CGameMode() {}

void CGameMode::init() {}
void CGameMode::think() {}
void CGameMode::draw() {}

bool CGameMode::playerkilledplayer(CPlayer&, CPlayer&) {
    return false;
}

bool CGameMode::playerkilledself(CPlayer&) {
    return false;
}

void CGameMode::playerextraguy(CPlayer&, int16_t) {}

bool CGameMode::CheckWinner(CPlayer&) {
    return false;
}

void CGameMode::SetupModeStrings(const char*, const char*, int16_t) {}

int16_t CGameMode::GetClosestGoal(int16_t) {
    return 0;
}

CPlayer* CGameMode::GetHighestScorePlayer(bool) {
    return nullptr;
}

void CGameMode::playwarningsound() {}
void CGameMode::displayplayertext() {}
