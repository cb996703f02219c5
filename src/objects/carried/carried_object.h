#pragma once

// The objects a player can pick up, carry, throw (kick) and put down: shells, throw
// blocks, bombs, springs, spikes and the game-mode flag, egg and star.
//
// The holding protocol: the object's collide calls CPlayer::AcceptItem and, when the
// player takes it, sets `owner`. While held, its update calls MoveToOwner instead of the
// map physics; it stays in its container. The holder releases it with Drop or Kick (a
// shell or throw block gets MoveToOwner first), and a dying holder calls Drop. Kick and
// Drop clear `owner`; an object destroyed while held clears the holder's carried item.

#include "objects/object.h"

#include <cstdint>

class CPlayer;
class gfxSprite;

class MO_CarriedObject : public IO_MovingObject {
  public:
    // The short form: the frame takes the defaults (sprite width / frame count, whole height).
    MO_CarriedObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                     int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                     int16_t iCollisionOffsetY);
    MO_CarriedObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                     int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                     int16_t iCollisionOffsetY, int16_t iAnimationOffsetX, int16_t iAnimationOffsetY,
                     int16_t iAnimationHeight, int16_t iAnimationWidth);

    // Draws the object, clipped at the holder's warp plane while the holder is in a pipe.
    // The base draws nothing.
    void draw() override;
    // Held: MoveToOwner; loose: the class's motion. May mark the object dead. The base does
    // nothing.
    void update() override;
    // A touching player: pick-up, bounce or kill. The base answers false.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;

    // Puts the object at its holder's hands; nothing when it has no owner.
    virtual void MoveToOwner();
    // The object leaves its holder's hands and falls in place; clears the holder's carried
    // item and `owner`.
    virtual void Drop();
    // Throws the object forward the holder's way, harder with the super kick; clears `owner`.
    virtual void Kick(bool superkick);

    CPlayer* owner; // the holder, null while loose; not owned
    bool smoking;   // leaves a smoke trail (a super kick)

  protected:
    // The holder's hands are freed: its carried item (when it is this object) and `owner`
    // are cleared. For an object that leaves play or is taken out of the hands.
    void ReleaseFromHolder();
    // Facing of the holder, right when there is none.
    bool OwnerFacesRight() const;
    // x at holder x + right (facing right) or + left, y at holder y + collisionoffsety + dy;
    // nothing without an owner.
    void PlaceAtOwner(int16_t right, int16_t left, int16_t dy);
    // A loose spring or bomb slides to a stop: velx goes toward 0 by 0.2 per frame on the
    // ground, by 0.06 in the air or on ice, without passing 0.
    void ApplyFriction();
    // Leaves the hands where they are, pushed out of a wall (the plain Drop of a spring or
    // a bomb).
    void SetDownInPlace();
    // A light toss: the holder's speed plus 2 its way and 4 up, with the kick sound, then
    // SetDownInPlace through Drop (the plain Kick of a spring or a bomb).
    void TossForward();
    // One frame of the sheet at (ix - collisionoffsetx, iy - collisionoffsety), cut at the
    // holder's warp plane while the holder travels through a pipe.
    void DrawFrame(int16_t srcx, int16_t srcy);
};
