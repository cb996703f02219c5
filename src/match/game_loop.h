#pragma once

// The game loop and what it runs around a match: the map objects, the clean-up and the
// pause and exit rule.

#include <cstdint>

struct FrameRates;

// One whole match (or until the boss game must start). Always sets gv::runstate before it
// returns: RUN_QUIT, RUN_AT_MENU, or RUN_IN_GAME when the boss map is loaded and a new
// call must start it.
void RunGame();

// RunGame's set-up: the players from the slots' controls and teams, the per-match game
// values (after the mode's init, so they win), the score boxes.
void SetupMatch();
// One frame of RunGame, from its start tick to the wait for the next. False when the loop
// must return (gv::runstate says where to).
bool RunGameFrame(FrameRates& rates);

// Rebuilds every block object of g_map from its block codes (objectblocks and the switch
// lists emptied first).
void LoadMapObjects();
// Ends the current match: players, objects, effects, blocks, warp locks, platforms, map
// animations, sounds and shake.
void CleanUp();
// Removes the PLAYER_DEAD players and applies the elimination rule. Nothing keeps pointing
// at a removed player: other players' hazard credits and the mode's player pointers naming
// it are cleared.
void CleanDeadPlayers();

// SwapPlayers, AddHammerKill and EnterBossMode are declared in core/match_services.h.

// False while a boss reward is pending and a human is in the match.
bool IsExitAllowed();
