// NOTE: a stand-in until the hazards are built.

#include "objects/enemies/hazards.h"

OMO_Lavlet::OMO_Lavlet(gfxSprite* nspr, int16_t x, float, int16_t iGlobalID, int16_t iTeamID,
                       int16_t iColorID)
    : IO_MovingObject(nspr, x, 480, 1, 0, -1, -1, -1, -1, -1, -1, -1, -1), playerid(iGlobalID),
      teamid(iTeamID), coloroffset(iColorID) {
    movingobjecttype = MOVING_LAVLET;
}
