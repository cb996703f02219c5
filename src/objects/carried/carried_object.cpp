// The carried-object base: how a player picks an object up, carries it, throws or kicks it
// and puts it down.

#include "objects/carried/carried_object.h"
#include "core/movement.h"
#include "objects/carried/carried_kinds.h"

#include "core/friction.h"
#include "core/game_values.h"
#include "core/playfield.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "objects/carried/carried_rules.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

// ---- Shared rules ----------------------------------------------------------------------

namespace carried {

void playSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// Compares the player's previous and current feet with the object's current top; the object's own
// movement is not considered. Both tests include equality, so feet exactly level with the top
// count as landed.
bool landedOn(const CPlayer& player, const CObject& object) {
    return player.oldfy + kPlayerHeight <= object.iy && player.iy + kPlayerHeight >= object.iy;
}

// Callers add the result to the player's x before comparing sides. A player at x 5 meeting an
// object at 620 across the wrap compares as 645, so he counts as right of it.
int16_t wrapShift(const CPlayer& player, const CObject& object) {
    if (meetAcrossWrap(player.ix + kPlayerWidth, object.ix)) return kPlayfieldWidth;
    if (meetAcrossWrap(object.ix + object.framewidth, player.ix)) return -kPlayfieldWidth;
    return 0;
}

// An object with velx 0 moves toward nobody, whichever side the player is on.
bool movesToward(const CObject& object, bool playerleft) {
    return playerleft ? object.velx < 0.0f : object.velx > 0.0f;
}

void bounceOffTop(CPlayer& player, const CObject& object) {
    // The extra pixel leaves the feet just above the top instead of touching it.
    BounceStomper(player, static_cast<int16_t>(object.iy - kPlayerHeight - 1));
}

void addBouncePuff(const IO_MovingObject& object) {
    // velx has already been reflected, so a positive value means the wall was on the left. With ix
    // 100 and a collision width of 30, the puff goes to x 79 when moving right and to 109 when
    // moving left.
    const int16_t x =
        static_cast<int16_t>(object.velx > 0.0f ? object.ix - 21 : object.ix + object.collisionwidth - 21);
    const int16_t y = static_cast<int16_t>(object.iy + object.collisionheight / 2 - 20);
    eyecandyfront.add(new EC_SingleAnimation(&spr_shellbounce, x, y, 4, 4));
}

void addSmoke(const CObject& object) {
    // ix is the corner of the collision box, so the offset is taken off to find the middle of the
    // drawn frame. A shell at ix 100 with a 32-pixel frame and offset 1 gives 100 + 16 - 1 - 16 =
    // 99.
    const int16_t x = static_cast<int16_t>(object.ix + object.framewidth / 2 - object.collisionoffsetx - 16);
    const int16_t y = static_cast<int16_t>(object.iy + object.frameheight / 2 - object.collisionoffsety - 16);
    eyecandyback.add(new EC_SingleAnimation(&spr_burnup, x, y, 5, 3));
}

void addExpiryPuff(const CObject& object) {
    eyecandyfront.add(new EC_SingleAnimation(&spr_fireballexplosion, object.ix, object.iy, 3, 8));
}

} // namespace carried

// ---- MO_CarriedObject ------------------------------------------------------------------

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

void MO_CarriedObject::ReleaseFromHolder() {
    // The holder may already carry something else, so the hands are emptied only if they still
    // hold this object. Calling this again, or on a loose object, changes nothing.
    if (owner && owner->carrieditem == this) owner->carrieditem = nullptr;
    owner = nullptr;
}

void BreakShellOrThrowBlock(IO_MovingObject* object) {
    // Die is not virtual and the base has none, so the type code picks the cast. Each cast relies
    // on the constructor of that class having set the matching code.
    switch (object->getMovingObjectType()) {
    case MOVING_SHELL:
        static_cast<CO_Shell*>(object)->Die();
        break;
    case MOVING_THROWBLOCK:
        static_cast<CO_ThrowBlock*>(object)->Die();
        break;
    default:
        break;
    }
}

bool MO_CarriedObject::OwnerFacesRight() const {
    return !owner || owner->IsPlayerFacingRight();
}

void MO_CarriedObject::PlaceAtOwner(int16_t right, int16_t left, int16_t dy) {
    if (!owner) return;
    xi(static_cast<int16_t>(owner->ix + (OwnerFacesRight() ? right : left)));
    // DrawFrame subtracts collisionoffsety again, so dy is the distance from the holder's y to the
    // top of the drawn frame. For a shell (offset 11, dy -7) and a holder at y 100, iy becomes 104
    // and the frame is drawn at 93.
    yi(static_cast<int16_t>(owner->iy + collisionoffsety + dy));
}

void MO_CarriedObject::ApplyFriction() {
    velx = slowedToRest(velx, frictionOf(inair || onice));
}

void MO_CarriedObject::DrawFrame(int16_t srcx, int16_t srcy) {
    if (!sprite) return;
    // The pair stays at -1 unless a holder is warping, so a loose object is drawn without a
    // clipping plane.
    int16_t hiddendirection = -1, hiddenplane = -1;
    if (owner && owner->iswarping()) {
        hiddendirection = static_cast<int16_t>(owner->state % 4);
        hiddenplane = owner->GetWarpPlane();
    }
    sprite->draw(static_cast<int16_t>(ix - collisionoffsetx), static_cast<int16_t>(iy - collisionoffsety),
                 srcx, srcy, framewidth, frameheight, hiddendirection, hiddenplane);
}

void MO_CarriedObject::SetDownInPlace() {
    ReleaseFromHolder();
    // The result is ignored: an object set down inside a wall is pushed out and stays in play,
    // unlike a shell, which breaks.
    collision_detection_checksides();
}

void MO_CarriedObject::TossForward() {
    constexpr float kTossSide = 2.0f; // added to the holder's speed
    constexpr float kTossUp = -4.0f;
    // Must come before Drop, which clears the owner that gives the speed and the facing. A holder
    // moving at 3 tosses at 5 when facing right and at 1 when facing left. Without an owner velx
    // is left as it was.
    if (owner) velx = owner->velx + (OwnerFacesRight() ? kTossSide : -kTossSide);
    vely = kTossUp;
    carried::playSound(sfx_kicksound);
    Drop();
}
