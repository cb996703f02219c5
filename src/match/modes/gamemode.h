#pragma once

// The game modes.
// NOTE: only the globals exist yet; the mode base comes with the modes.

#include "core/game_values.h" // NUM_GAMEMODES

#include <cstdint>

class CGameMode;

extern CGameMode* gamemodes[NUM_GAMEMODES]; // the game modes in mode list order
extern CGameMode* bossgamemode;             // the boss mode
extern int16_t currentgamemode;             // mode list index chosen in the menu
