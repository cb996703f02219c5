#pragma once

// The rules the enemies and hazards share: how they kill a player nobody is credited for,
// whom an owned shot spares, what a stomp does to the player, who scores an enemy, and which
// touching objects kill an enemy. Used only by the files of this folder.

#include "objects/object.h"
#include "player/player.h"

#include <cstdint>

class CO_Shell;
class CO_ThrowBlock;
class sfxSound;

// Plays only while sound is on.
void PlayEnemySound(sfxSound& sound);

// A death with nobody credited: the victim's awards, the mode's self-kill hook, then, unless
// the hook keeps the victim out, a jumping death that respawns; the death sound.
void HazardDeath(CPlayer& victim);

// The owner of a shot is never hurt, nor a player of its team while friendly fire is off.
bool SparedByOwnerFilter(const CPlayer& player, int16_t playerid, int16_t teamid);

// Puts a stomping player on top at y and lets it rebound.
void BounceStomper(CPlayer& player, int16_t y);

// True in the Stomp mode while the match is not over: enemies then give points.
bool EnemiesScore();

// The kill of an enemy by a player: the streak, and in the Stomp mode a point for the team.
void CreditEnemyKill(CPlayer& killer, killstyle style);

// Steps 1 to 3 of an object touching a walking enemy or a Finnip: a player projectile is
// removed by its own rule, then, when the object is one of the enemies' killers, its owner is
// credited (in the Stomp mode). True when the enemy dies; the caller then plays the kick
// sound, runs its own Die and then KillerSuffers.
bool EnemyKilledByObject(IO_MovingObject* object, killstyle style);
// What the killer takes for the kill: a shell its kill rule, a throw block its break, a
// Zoomrod its death; projectiles and Lavlets nothing.
void KillerSuffers(IO_MovingObject* object);

// ---- What enemies do to the carried objects they meet ----
// NOTE: one place for the calls into the shells and throw blocks, whose own operations
// (break, the kill rule, the sliding-kill streak) their family provides.
void BreakShell(CO_Shell* shell);
void ShellKilledEnemy(CO_Shell* shell);
void ShellCountsKill(CO_Shell* shell, CPlayer* killer);
void BreakThrowBlock(CO_ThrowBlock* block);
