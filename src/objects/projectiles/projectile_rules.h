#pragma once

// The rules every player projectile and explosion shares: whom it spares, and the sounds
// and puffs of this folder. Used by the projectile files only.

#include "player/player.h"

#include <cstdint>

class IO_MovingObject;
class sfxSound;

// Plays the sound while the sound option is on.
void PlayProjectileSound(sfxSound& sound);

// True when an object of this owner and team leaves the player alone before it is used up:
// the owner filter (the thrower itself, a team-mate while friendly fire is off), or a
// shielded player.
bool SparedByProjectile(int16_t playerid, int16_t teamid, const CPlayer& player);

// The contact of a fireball, hammer, sledge hammer or super fireball with a player, in the
// shared order: spared, used up, invincible, killed. True when the player was killed.
bool ProjectileHitsPlayer(IO_MovingObject& projectile, int16_t playerid, int16_t teamid, CPlayer& player,
                          killstyle style);

// Adds an explosion of this owner with its top left at (x, y) to objectsfront and plays
// the explosion sound.
void AddOwnedExplosion(int16_t x, int16_t y, int16_t playerid, int16_t teamid);

// The horizontal wrap of the objects that ignore the map: whole pixels, one screen over.
void WrapOverMap(IO_MovingObject& object);
