// NOTE: stand-ins until the projectiles are built: each leaves play on its first update.

#include "objects/projectiles/projectiles.h"

// Builds five projectile kinds and the explosion with just enough state to be owned and
// recognised. Each constructor passes sprite, position, frame count and animation speed to its
// base class, keeps the owner's slot and team, and then sets a type code. The direction, velocity
// and super parameters are unnamed because nothing here reads them. The type code carries control
// onward: removeifprojectile and ProjectileOwner pick their branch by it.
MO_Fireball::MO_Fireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool, int16_t aniSpeed,
                         int16_t iGlobalID, int16_t iTeamID, int16_t iColorID)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1, -1, -1), playerid(iGlobalID),
      teamid(iTeamID), coloroffset(iColorID) {
    // Assigned in the body, since an initialiser list cannot name an inherited member.
    // ProjectileOwner casts to MO_Fireball on this code, so code and class must match.
    movingobjecttype = MOVING_FIREBALL;
}

MO_SuperFireball::MO_SuperFireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float, float,
                                   int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1, -1, -1), playerid(iGlobalID),
      teamid(iTeamID), coloroffset(iColorID) {
    movingobjecttype = MOVING_SUPERFIREBALL;
}

MO_Hammer::MO_Hammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float, float, int16_t aniSpeed,
                     int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1, -1, -1), playerid(iGlobalID),
      teamid(iTeamID), coloroffset(iColorID) {
    // With this code, a removal that is not forced ends the hammer only when
    // game_values.hammer_onekill is set.
    movingobjecttype = MOVING_HAMMER;
}

MO_SledgeHammer::MO_SledgeHammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float, float,
                                 int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1, -1, -1), playerid(iGlobalID),
      teamid(iTeamID), coloroffset(iColorID) {
    // Makes goesByOwnRule cast to this class and call explode() on removal.
    movingobjecttype = MOVING_SLEDGEHAMMER;
}

MO_Boomerang::MO_Boomerang(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool, int16_t aniSpeed,
                           int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, -1, -1, -1, -1, -1, -1, -1, -1), playerid(iGlobalID),
      teamid(iTeamID), coloroffset(iColorID) {
    movingobjecttype = MOVING_BOOMERANG;
}

OMO_Explosion::OMO_Explosion(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                             int16_t iGlobalID, int16_t iTeamID)
    : IO_OverMapObject(nspr, x, y, iNumSpr, aniSpeed), playerid(iGlobalID), teamid(iTeamID) {
    // An explosion is no IO_MovingObject, so it sets objecttype and ProjectileOwner never sees it.
    objecttype = OBJECT_EXPLOSION;
}
