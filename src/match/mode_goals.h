#pragma once

// The goal of each of the seventeen game modes, in mode list order (0 Classic, 1 Frag
// Limit, 2 Time Limit, 3 Jail, 4 Coin Collection, 5 Stomp, 6 Kobin's Eggs, 7 Capture The
// Flag, 8 Chicken, 9 Tag, 10 Star, 11 Domination, 12 King Of The Hill, 13 Race, 14 Owned,
// 15 Frenzy, 16 Survival).
//
// A goal belongs to its game-mode object (CGameMode::goal); these tables give each mode its
// goal choices and default.

#include "core/game_values.h" // NUM_GAMEMODES

#include <cstdint>

// A mode's goal choices are the twenty multiples of its step, and -1 for "Unlimited".
extern const int16_t g_iModeGoalSteps[NUM_GAMEMODES];
extern const int16_t g_iDefaultModeGoals[NUM_GAMEMODES];

bool IsModeGoalChoice(int mode, int goal);
