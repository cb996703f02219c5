#pragma once

// Team scores, the free functions that find teams and players and take teams out of a
// match, the ranking at the end of a match and the tournament and tour standings.

#include <cstdint>

class CPlayer;

// The score record of one team; four live for the whole program.
class CScore {
  public:
    explicit CScore(int16_t iPlace);

    void SetScore(int16_t value);
    // A negative result becomes 0.
    void AdjustScore(int16_t change);
    void SetDigitCounters();

    int16_t score{};  // never below 0
    int16_t x{}, y{}; // the score box now
    int16_t destx{}, desty{};
    int16_t place{}; // 0 first
    int16_t order{};
    int16_t eliminated{}; // elimination number, -1 while playing
    int16_t startx{}, starty{};
    int16_t digitones{}, digittens{}, digithundreds{};
};

// The team listing the slot, -1 (and -1 written) when none; the out arguments may be null.
int16_t LookupTeamID(int16_t id, int16_t* teamid, int16_t* subteamid);
int16_t LookupTeamID(int16_t id);
CPlayer* GetPlayerFromGlobalID(int16_t id);
int16_t CountAliveTeams(int16_t* lastteam);
void RemoveTeam(int16_t teamid);
void RemovePlayersButTeam(int16_t teamid);
void RemovePlayersButHighestScoring();
void SetupScoreBoard(bool orderonly);
void ShowScoreBoard();
void UpdateScoreBoard();

// ---- Score globals (defined with the other globals) ----
extern CScore* score[4];         // the four team score records
extern int16_t score_cnt;        // teams in the match
extern int16_t g_iWinningPlayer; // team with the best score this frame, -1 on a tie
