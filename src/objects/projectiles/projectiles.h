#pragma once

// The players' projectiles and explosions. playerid is the thrower's slot (-1 for the
// boss's projectiles and ownerless explosions); teamid its team for the friendly-fire
// rule; coloroffset the source y of the thrower's colour rows.

#include "objects/object.h"

#include <cstdint>

class gfxSprite;

class MO_Fireball : public IO_MovingObject {
  public:
    MO_Fireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                int16_t iGlobalID, int16_t iTeamID, int16_t iColorID);

    int16_t playerid, teamid, coloroffset;
};

class MO_SuperFireball : public IO_MovingObject {
  public:
    MO_SuperFireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX, float fVelyY,
                     int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID);

    int16_t playerid, teamid, coloroffset;
};

class MO_Hammer : public IO_MovingObject {
  public:
    MO_Hammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX, float fVelyY,
              int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool superHammer);

    int16_t playerid, teamid, coloroffset;
};

class MO_SledgeHammer : public IO_MovingObject {
  public:
    MO_SledgeHammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX, float fVelyY,
                    int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool superHammer);

    int16_t playerid, teamid, coloroffset;
};

class MO_Boomerang : public IO_MovingObject {
  public:
    MO_Boomerang(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                 int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool superBoomerang);

    int16_t playerid, teamid, coloroffset;
};

class OMO_Explosion : public IO_OverMapObject {
  public:
    OMO_Explosion(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed, int16_t iGlobalID,
                  int16_t iTeamID);

    int16_t playerid, teamid;
};
