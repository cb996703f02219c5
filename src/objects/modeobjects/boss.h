#pragma once

// The boss of the boss game: a giant that stands on a fixed ground line, walks between five
// stand points and picks its next action by a weighted draw that favours an attack the
// longer it has not attacked. Its kind (BossType) decides what it throws and what its
// landing brings down. Touching it kills a player; it loses hit points only to owned
// explosions (and, the sledge kind, to kicked shells and thrown blocks), flashes and is
// immune for a while after each hit, and its last hit credits the boss mode's winner. It
// lives in objectcollisionitems and moves itself: it never runs the map physics.

#include "objects/object.h"

#include <cstdint>

class CPlayer;
class gfxSprite;

enum BossAction : int16_t {
    BOSS_ACTION_DECIDE = 0, // choose the next action in this update
    BOSS_ACTION_WAIT = 1,
    BOSS_ACTION_JUMP = 2,
    BOSS_ACTION_THROW = 3,
    BOSS_ACTION_WALK = 4, // one pixel per frame to destx
    BOSS_ACTION_TAUNT = 5,
};

class MO_SledgeHulkmaw : public IO_MovingObject {
  public:
    static constexpr int16_t kStations = 5;

    // groundline is the y its feet stand on; type a BossType. Hit points 5 to 8 are drawn
    // from rand(). It starts at the middle station, facing left, deciding.
    MO_SledgeHulkmaw(gfxSprite* nspr, int16_t groundline, int16_t type);

    void draw() override;
    // The current action's step, then the hit flashing.
    void update() override;
    // Nothing in the frame an action has just ended; an invincible player kills the boss
    // (false); anyone else is hit. True when the player was hurt.
    bool collide(CPlayer* player) override;
    // Its own projectiles pass; players' projectiles are removed by their rule and do no
    // harm; the sledge kind takes a hit from a kicked shell or a thrown block, which breaks.
    void collide(IO_MovingObject* object) override;

    // ---- The actions, chosen by randomaction only ----
    void randomaction();
    void jump();
    void wait(int16_t min, int16_t max);
    void turn();
    void taunt();
    void move(bool forward);
    void throwprojectile();

    // A shielded player is untouched (false); anyone else dies with nobody credited (true).
    bool hit(CPlayer* player);
    // One hit for the player of that slot. Nothing while flashing, once dead, or when no
    // player of the match has the slot; the last hit point kills the boss and, in the boss
    // mode, makes that player the winner.
    void Damage(int16_t playerid);
    // Dead, with its body falling off the screen.
    void Die();

    int16_t bosstype; // BossType
    int16_t action;   // BossAction
    int16_t stations[kStations];
    int16_t station;
    int16_t throwtimer;
    int16_t hitflash; // frames of flashing left; no damage meanwhile
    int16_t flashcounter;
    int16_t spriterow; // source y of the drawn row
    int16_t walkframe; // 0 or 48
    int16_t walkcounter;
    int16_t throwframe; // 0 or 96
    int16_t tauntcounter;
    int16_t taunttimer;
    int16_t waittimer;
    int16_t hitpoints;
    bool facingright;
    int16_t destx;
    int16_t groundy; // the iy at which it stands
    int16_t actionweight;

  private:
    // What the landing of a jump brings, by kind.
    void land();
};
