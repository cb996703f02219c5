#pragma once

// The game modes and team score records of the whole program, made once at start-up and
// deleted at shutdown.

// Creates the four team score records, the seventeen modes of the mode list and the boss
// mode, makes the first mode current and gives each mode its default goal.
void CreateModesAndScores();
// Deletes what CreateModesAndScores made.
void DeleteModesAndScores();
