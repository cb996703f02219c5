#pragma once

// The egg mode's objects: the egg players carry (or throw) to the Kobin, and the Kobin, who
// stands on solid ground and moves on after every delivery.

#include "objects/carried/carried_object.h"
#include "objects/object.h"

#include <cstdint>

class CPlayer;

class CO_Egg : public MO_CarriedObject {
  public:
    // Placed at once, away from the Kobin.
    explicit CO_Egg(gfxSprite* nspr);

    void draw() override;
    void update() override;
    // Any reaching player takes a loose egg; never ends the player's pass.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;
    void MoveToOwner() override;
    void Drop() override;
    void Kick(bool superkick) override;
    // The map destroyed the egg: it is placed anew instead.
    void KilledByMap() override;

    // A new place at least 250 pixels from the Kobin, from where the egg drops; frees any
    // holder's hands.
    void placeEgg();

    // The player whose carry or recent throw may still score: `lastholder` while that player
    // is in the match, null otherwise.
    CPlayer* LastHolder() const;
    // The player is leaving the match: a last holder that names it is forgotten.
    void ForgetHolder(const CPlayer* gone);

    int16_t loosetimer = 0;
    CPlayer* lastholder = nullptr; // not owned; read through LastHolder
    int16_t lastholdertimer = 0;

  private:
    void setLastHolder(CPlayer* player);

    // NOTE: the last holder's slot, so that a holder who has left the match (and been
    // deleted) is never read through the kept pointer.
    int16_t lastholderid = -1;
};

class OMO_Kobin : public IO_OverMapObject {
  public:
    // Placed at once on spawn-allowed ground.
    explicit OMO_Kobin(gfxSprite* nspr);

    // Animates; moves on by itself after 2000 updates.
    void update() override;
    // A player carrying the egg delivers it.
    bool collide(CPlayer* player) override;
    // The egg, held or just thrown, delivers itself for its last holder.
    void collide(IO_MovingObject* object) override;

    // Up to 64 random spots standing on ground whose cells allow items; (320, 240) when none.
    void placeKobin();

    int16_t relocationtimer = 0;

  private:
    // A point for the player's team (unless the game is over), then the Kobin and the egg
    // move on.
    void deliver(CO_Egg* egg, CPlayer* player);
};
