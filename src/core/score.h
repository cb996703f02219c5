#pragma once

// Team scores, the free functions that find teams and players and take teams out of a
// match, the ranking at the end of a match and the tournament and tour standings.

#include <cstdint>
#include <string>

class CPlayer;

// One stop of a tour. NOTE: declared here, below the menu that reads tour files, because
// the standings written after a tour game weigh each stop by its points.
struct TourStop {
    const char* map{}; // short name of the stop's map, borrowed from the map catalogue
    int16_t mode{};    // mode list index 0 to 16
    int16_t goal{};    // -1 "Unlimited"
    int16_t points{};  // the stop's weight in the tour points
    bool bonuswheel{}; // the bonus wheel follows the stop
    char name[128]{};  // the stop's title
};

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
// Records a finished match of a tournament or tour in gv::standings (once, when the players
// leave it). During a tour a game without a winning team records nothing.
void UpdateScoreBoard();

// ---- The score boxes of a running match ----
// Places each team's box by gv::scoreposition at match start: start place, team-index
// place, not eliminated.
void PlaceScoreBoxes();
// Recomputes g_iWinningPlayer, the leading team (-1 when the best score is shared).
void FindLeadingTeam();
// The results line: "Tie Game", "Player %d Wins!" or "Team %d Wins!".
std::string WinnerText(int16_t winningteam);
// (The boxes and the winner text are drawn by the match's drawing step.)

// ---- Score globals (defined with the other globals) ----
extern CScore* score[4];         // the four team score records
extern int16_t score_cnt;        // teams in the match
extern int16_t g_iWinningPlayer; // team with the best score this frame, -1 on a tie
