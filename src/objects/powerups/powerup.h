#pragma once

// The item numbering the whole game shares: powerup weights (0-19), powerup blocks,
// view-block icons, stored and bonus items and the bonus wheel. 20-23 exist only as stored
// or bonus items.

#include <cstdint>

enum PowerupType : int16_t {
    POWERUP_NONE = -1, // an empty stored or bonus item
    POWERUP_POISON = 0,
    POWERUP_1UP = 1,
    POWERUP_2UP = 2,
    POWERUP_3UP = 3,
    POWERUP_5UP = 4,
    POWERUP_FIRE = 5,
    POWERUP_STAR = 6,
    POWERUP_CLOCK = 7,
    POWERUP_FUSEBUD = 8,
    POWERUP_POW = 9,
    POWERUP_ZOOMROD = 10,
    POWERUP_HAMMER = 11,
    POWERUP_SHELL = 12, // 12-15: a carried shell of kind 0-3
    POWERUP_REDSHELL = 13,
    POWERUP_SPIKEDSHELL = 14,
    POWERUP_FIREPROOFSHELL = 15,
    POWERUP_MOD = 16,
    POWERUP_FEATHER = 17,
    POWERUP_MYSTERYMUSHROOM = 18,
    POWERUP_BOOMERANG = 19,
    POWERUP_FURTAIL = 20,
    POWERUP_SLEDGEHAMMER = 21,
    POWERUP_LAVLET = 22,
    POWERUP_BOMB = 23,
};

class CObject;

// Makes the item of that PowerupType (0-19, or POWERUP_FURTAIL for the suit) with its top-left
// at (x, y), sprouting and moving right or left; a shell (12-15) is a carried CO_Shell.
// NOTE: the object is not added to any container: the caller adds it (shells to
// objectsplayer, everything else to objectcollisionitems). Null for a type that names no
// item. useSpawnSound: the item plays its own sprout sound (powerup blocks play it
// themselves and pass false).
CObject* CreatePowerup(int16_t type, int16_t x, int16_t y, bool moveToRight, bool useSpawnSound);
