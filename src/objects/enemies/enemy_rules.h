#pragma once

// The rules the enemies and hazards share: who scores an enemy, and which touching objects
// kill an enemy. Used by the files of this folder and by the explosion, which credits the
// enemies it kills the same way. The kill rules shared with every owned object (the owner
// filter, deaths with and without credit, the stomp rebound) are the player's.

#include "objects/object.h"
#include "player/player.h"

#include <cstdint>

class sfxSound;

// Plays only while sound is on.
void PlayEnemySound(sfxSound& sound);

// True in the Stomp mode while the match is not over: enemies then give points.
bool EnemiesScore();

// The kill of an enemy by a player: the streak, and in the Stomp mode a point for the team.
void CreditEnemyKill(CPlayer& killer, killstyle style);

// The first rules of an object touching a walking enemy or a Finnip: a player projectile is
// removed by its own rule, then, when the object is one of the enemies' killers, its owner is
// credited (in the Stomp mode). True when the enemy dies; the caller then plays the kick
// sound, runs its own Die and then KillerSuffers.
bool EnemyKilledByObject(IO_MovingObject* object, killstyle style);
// What the killer takes for the kill: a shell its kill rule, a throw block its break, a
// Zoomrod its death; projectiles and Lavlets nothing.
void KillerSuffers(IO_MovingObject* object);
