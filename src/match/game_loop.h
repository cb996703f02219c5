#pragma once

// The game loop and what it runs around a match: the map objects, the clean-up, the
// mystery-mushroom swap and the secret boss entry.

#include <cstdint>

// One whole match (or until the boss game must start). Always sets gv::runstate before it
// returns: RUN_QUIT, RUN_AT_MENU, or RUN_IN_GAME when the boss map is loaded and a new
// call must start it.
void RunGame();

// Rebuilds every block object of g_map from its block codes (objectblocks and the switch
// lists emptied first).
void LoadMapObjects();
// Ends the current match: players, objects, effects, blocks, warp locks, platforms, map
// animations, sounds and shake.
void CleanUp();
// Removes the PLAYER_DEAD players and applies the elimination rule.
void CleanDeadPlayers();

// SwapPlayers, AddHammerKill and EnterBossMode are declared in core/match_services.h.

// False while a boss reward is pending and a human is in the match.
bool IsExitAllowed();
