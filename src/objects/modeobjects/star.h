#pragma once

// The star of the Star mode: a carried object that marks the star player
// (CGameMode::starholder). Any other player who touches it takes the role over; the mode's
// timer decides what the role costs or earns. It lives in objectsplayer and is never
// removed during a match: what would end it puts it back onto the star player.

#include "objects/carried/carried_object.h"

#include <cstdint>

class CPlayer;
class gfxSprite;

class CO_Star : public MO_CarriedObject {
  public:
    // Its look (Ztar or Shine) follows StarSettings::startype at construction; it then
    // places itself on the mode's star holder.
    explicit CO_Star(gfxSprite* nspr);

    // The star, then the sparkle over it; both cut at a warping holder's pipe.
    void draw() override;
    // Held: at the holder's hands. Loose: slides and falls, and after 300 loose frames goes
    // back onto the star player. The sparkle always advances.
    void update() override;
    // A touch: the player may pick it up and, unless shielded, invincible, already the star
    // player or the match is over, becomes the star player. Always false.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;
    void MoveToOwner() override;
    void Drop() override;
    void Kick(bool superkick) override;
    // The map cannot destroy the star: it goes back onto the star player instead.
    void KilledByMap() override;

    // Drops the star loose on the mode's star holder with the holder's speed; with no holder
    // it stays where it is and only leaves any hands.
    void placeStar();

    int16_t loosetimer;   // frames lain loose; 0 while held
    int16_t typeoffset;   // source y of the look: 0 Ztar, 32 Shine
    int16_t sparkletimer; // frames since the sparkle advanced
    int16_t sparkleframe; // source x of the sparkle frame
};
