#pragma once

// The carried objects that players create or read: shells, throw blocks, springs, spikes
// and bombs.

#include "objects/carried/carried_object.h"

#include <cstdint>

class CPlayer;
class gfxSprite;

// kind 0-3; the four rule flags in this order for every creator of a kind.
class CO_Shell : public MO_CarriedObject {
  public:
    CO_Shell(int16_t type, int16_t x, int16_t y, bool dieOnMovingPlayerCollision,
             bool dieOnHoldingPlayerCollision, bool dieOnFire, bool killBouncePlayer);

    // A freshly made shell goes into the player's hands, or is kicked away when the player
    // cannot take it.
    void UsedAsStoredPowerup(CPlayer* player);
    // True while the shell slides (states 1 and 3).
    bool IsThreat() const { return state == 1 || state == 3; }

    int16_t kind;
    int16_t playerid; // credited with its kills, -1 none
};

class CO_ThrowBlock : public MO_CarriedObject {
  public:
    CO_ThrowBlock(gfxSprite* nspr, int16_t x, int16_t y, bool isred);

    int16_t playerid; // credited with its kills, -1 none
    bool red;
};

// A carriable spring that places itself at a random item spawn point.
class CO_Spring : public MO_CarriedObject {
  public:
    explicit CO_Spring(gfxSprite* nspr);

    // A player landing on the ready spring.
    virtual void hittop(CPlayer* player);
};

// A spring that kills a player landing on it.
class CO_Spike : public CO_Spring {
  public:
    explicit CO_Spike(gfxSprite* nspr);

    void hittop(CPlayer* player) override;
};

// Explodes when its fuse runs out.
class CO_Bomb : public MO_CarriedObject {
  public:
    CO_Bomb(gfxSprite* nspr, int16_t x, int16_t y, float fVelX, float fVelY, int16_t aniSpeed,
            int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, int16_t timetolive);

    int16_t playerid, teamid, coloroffset;
};
