#pragma once

// The game modes and team score records of the whole program, made once at start-up and
// deleted at shutdown.

#include <cstdint>

// Creates the four team score records, the seventeen modes of the mode list and the boss
// mode, makes the first mode current and gives each mode its default goal.
void CreateModesAndScores();
// Deletes what CreateModesAndScores made.
void DeleteModesAndScores();

// Gives each mode of the list (NUM_GAMEMODES entries, mode list order) the goal read from
// the options file. A goal that is not one of the mode's choices takes the mode's default,
// so an old or damaged options file cannot leave a mode with a goal its menu cannot show.
void SetModeGoals(const int16_t goals[]);
// The goals of the modes of the list, for the options file.
// Kept for tools and tests: the game saves the game setup's goal fields (Menu::WriteGameOptions).
void GetModeGoals(int16_t goals[]);
