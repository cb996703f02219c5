#pragma once

// What the match provides to the layers below it: the speed caps every mover uses, and the
// match-wide actions that players and objects start (the swap, the boss entry, the hammer
// award). Declared here so that players, objects and the map call them without including
// the match layer; they are defined in match/.

#include <cstdint>

// 20.0 when the speed is above 20.0 (down positive); upward speeds pass.
float CapFallingVelocity(float vel);
// The speed clamped to -20.0 .. 20.0.
float CapSideVelocity(float vel);

// The swap for the mushroom's user (its list position); whether a swap happened.
bool SwapPlayers(int16_t iUsingPlayerID);
// 1 for a hammer kill, 2 for a sledge hammer kill of an enemy.
void AddHammerKill(int16_t count);
// In a running non-boss match: starts the fade to the boss game of that BossType.
void EnterBossMode(int16_t bosstype);
