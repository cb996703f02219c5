#include "objects/carried/carried_object.h"

MO_CarriedObject::MO_CarriedObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                                   int16_t iCollisionWidth, int16_t iCollisionHeight,
                                   int16_t iCollisionOffsetX, int16_t iCollisionOffsetY)
    : MO_CarriedObject(nspr, x, y, iNumSpr, aniSpeed, iCollisionWidth, iCollisionHeight, iCollisionOffsetX,
                       iCollisionOffsetY, -1, -1, -1, -1) {}

MO_CarriedObject::MO_CarriedObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                                   int16_t iCollisionWidth, int16_t iCollisionHeight,
                                   int16_t iCollisionOffsetX, int16_t iCollisionOffsetY,
                                   int16_t iAnimationOffsetX, int16_t iAnimationOffsetY,
                                   int16_t iAnimationHeight, int16_t iAnimationWidth)
    : IO_MovingObject(nspr, x, y, iNumSpr, aniSpeed, iCollisionWidth, iCollisionHeight, iCollisionOffsetX,
                      iCollisionOffsetY, iAnimationOffsetX, iAnimationOffsetY, iAnimationHeight,
                      iAnimationWidth),
      owner(nullptr), smoking(false) {}

void MO_CarriedObject::draw() {}

void MO_CarriedObject::update() {}

bool MO_CarriedObject::collide(CPlayer*) {
    return false;
}

void MO_CarriedObject::MoveToOwner() {}

void MO_CarriedObject::Drop() {}

void MO_CarriedObject::Kick(bool) {}
