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
};
