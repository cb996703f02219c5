#include "core/score.h"

CScore::CScore(int16_t iPlace) : place(iPlace), order(iPlace) {}

void CScore::SetScore(int16_t) {}
void CScore::AdjustScore(int16_t) {}
void CScore::SetDigitCounters() {}

int16_t LookupTeamID(int16_t, int16_t* teamid, int16_t* subteamid) {
    if (teamid) *teamid = -1;
    if (subteamid) *subteamid = -1;
    return -1;
}

int16_t LookupTeamID(int16_t id) {
    return LookupTeamID(id, nullptr, nullptr);
}

CPlayer* GetPlayerFromGlobalID(int16_t) {
    return nullptr;
}

int16_t CountAliveTeams(int16_t* lastteam) {
    if (lastteam) *lastteam = -1;
    return 0;
}

void RemoveTeam(int16_t) {}
void RemovePlayersButTeam(int16_t) {}
void RemovePlayersButHighestScoring() {}
void SetupScoreBoard(bool) {}
void ShowScoreBoard() {}
void UpdateScoreBoard() {}
