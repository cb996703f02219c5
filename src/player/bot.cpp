#include "player/bot.h"

void NearestObjects::Reset() {
    opponent = teammate = nullptr;
    goal = stomp = threat = nullptr;
    opponentdist = teammatedist = goaldist = stompdist = threatdist = 640000;
    opponentwrap = teammatewrap = goalwrap = stompwrap = threatwrap = false;
}

CPlayerAI::CPlayerAI() {}

void CPlayerAI::Think(COutputControl*) {}

void CPlayerAI::GetNearestObjects() {}

void CPlayerAI::DistanceToObject(CObject*, CObject**, int*, bool*) {}

void CPlayerAI::DistanceToObjectCenter(CObject*, CObject**, int*, bool*) {}

void CPlayerAI::DistanceToPlayer(CPlayer*, CPlayer**, int*, bool*) {}
