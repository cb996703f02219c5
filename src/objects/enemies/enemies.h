#pragma once

// The walking enemies: the Plodkin and the Turvik, a Plodkin with a shell. They emerge inside
// a shrinking ring of soul icons, then walk under the moving-object physics and kill players
// by side contact. They live in objectcollisionitems, which owns them.

#include "objects/object.h"
#include "player/player.h"

#include <cstdint>

class gfxSprite;

class MO_Plodkin : public IO_MovingObject {
  public:
    // Frames side by side in the sheet, framedelay game frames each, the collision box
    // boxw x boxh at (boxoffx, boxoffy) inside the frame; placed at once at a free item
    // spawn point.
    MO_Plodkin(gfxSprite* nspr, int16_t frames, int16_t framedelay, bool moveright, int16_t boxw,
               int16_t boxh, int16_t boxoffx, int16_t boxoffy);

    // State 0 draws only the ring of soul icons, state 1 the walking frame.
    void draw() override;
    // State 0 shrinks the ring, state 1 walks; both then run the burn-up count.
    void update() override;
    // True only when the contact killed the player. Nothing happens while emerging.
    bool collide(CPlayer* player) override;
    // What a touching object does to the enemy: the killers of the enemy kill it and then
    // take their own damage. Nothing while emerging or when the object is dead.
    void collide(IO_MovingObject* object) override;

    // The stomp: the player rebounds and is credited. Always false.
    virtual bool hittop(CPlayer* player);
    // Kills the enemy with its remains falling off the screen. Every killer but the stomp
    // calls it (blocks bumped from below, explosions, the screen shake, touching objects).
    virtual void Die();

    // Asks the map for a free item spawn point for the collision box.
    void place();
    // The deadly side contact: true when the player died, false when shielded.
    bool hitother(CPlayer* player);

    float spawnradius;
    float spawnangle;
    int16_t soulsrcx;      // x of the enemy's icon in spr_awardsouls
    ::killstyle killstyle; // credited when a player kills this enemy
    int16_t burntimer;     // consecutive frames falling at the speed cap

  protected:
    // The three steps every stomp shares: the player on top at its y, the enemy gone without
    // remains, the kill credited with that style.
    void stompedBy(CPlayer* player, int16_t playery, ::killstyle style);
};

class MO_Turvik : public MO_Plodkin {
  public:
    MO_Turvik(gfxSprite* nspr, int16_t frames, int16_t framedelay, bool moveright, int16_t boxw, int16_t boxh,
              int16_t boxoffx, int16_t boxoffy, bool isred);

    // Faces its way (sheet row 0 right, 54 left) before walking.
    void update() override;
    // Leaves a resting shell of its colour where it stood.
    bool hittop(CPlayer* player) override;
    void Die() override;

    bool red; // its shell keeps sliding after kills
};

// Kills a walking enemy by its own Die, which leaves its falling remains; for the killers
// that meet it by its type code (explosions, blocks bumped from below, the screen shake).
// NOTE: an object that only carries a walking enemy's type code is simply taken out of play.
void KillWalkingEnemy(IO_MovingObject* enemy);

// ---- The walking enemies as the Stomp mode and the boss game send them ----
// Each draws its direction (moving right when rand() is even) before it is made; the caller
// adds it to objectcollisionitems.
MO_Plodkin* NewWalkingPlodkin();
// Red with the red sheet while gv::redturviks is set.
MO_Turvik* NewWalkingTurvik();
