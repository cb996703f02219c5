#pragma once

// Map hazards that players can also set off.

#include "objects/object.h"

#include <cstdint>

class gfxSprite;

// A lava ball thrown up from the bottom edge.
class OMO_Lavlet : public IO_MovingObject {
  public:
    OMO_Lavlet(gfxSprite* nspr, int16_t x, float nvely, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID);

    int16_t playerid, teamid, coloroffset;
};
