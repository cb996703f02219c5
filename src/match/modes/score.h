#pragma once

// The team scores.
// NOTE: only the globals exist yet; the score record comes with the modes.

#include <cstdint>

class CScore;

extern CScore* score[4];         // the four team score records
extern int16_t score_cnt;        // teams in the match
extern int16_t g_iWinningPlayer; // team with the best score this frame, -1 on a tie
