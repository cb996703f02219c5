// NOTE: stand-ins until the carried kinds are built.

#include "objects/carried/carried_kinds.h"

#include "platform/manifests.h"


// The sheet is read one 32-pixel row per type, so type 2 starts at source y 64. The 30 by 20
// collision box sits 1 right and 11 down inside the 32 by 32 frame.
CO_Shell::CO_Shell(int16_t type, int16_t x, int16_t y, bool, bool, bool, bool)
    : MO_CarriedObject(&spr_shell, x, y, 4, 4, 30, 20, 1, 11, 0, static_cast<int16_t>(type * 32), 32, 32),
      kind(type), playerid(-1) {
    movingobjecttype = MOVING_SHELL;
    bounce = 0.4f;
}

void CO_Shell::UsedAsStoredPowerup(CPlayer*) {}

CO_ThrowBlock::CO_ThrowBlock(gfxSprite* nspr, int16_t x, int16_t y, bool isred)
    : MO_CarriedObject(nspr, x, y, 4, 2, 30, 30, 1, 1), playerid(-1), red(isred) {
    movingobjecttype = MOVING_THROWBLOCK;
    bounce = 0.4f;
}

CO_Spring::CO_Spring(gfxSprite* nspr) : MO_CarriedObject(nspr, 0, 0, 4, 4, 30, 30, 1, 1) {
    movingobjecttype = MOVING_SPRING;
    bounce = 0.4f;
}

void CO_Spring::hittop(CPlayer*) {}

CO_Spike::CO_Spike(gfxSprite* nspr) : CO_Spring(nspr) {
    // The CO_Spring constructor has already run and stored MOVING_SPRING, so the spike's own code
    // must be written after it. The bounce of 0.4 is kept from the spring.
    movingobjecttype = MOVING_SPIKE;
}

void CO_Spike::hittop(CPlayer*) {}

CO_Bomb::CO_Bomb(gfxSprite* nspr, int16_t x, int16_t y, float, float, int16_t aniSpeed, int16_t iGlobalID,
                 int16_t iTeamID, int16_t iColorID, int16_t)
    : MO_CarriedObject(nspr, x, y, 5, aniSpeed, 24, 24, 4, 14), playerid(iGlobalID), teamid(iTeamID),
      coloroffset(iColorID) {
    movingobjecttype = MOVING_BOMB;
    bounce = 0.4f;
}
