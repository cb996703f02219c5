#pragma once

// The carried objects that players create or read: shells, throw blocks, springs, spikes
// and bombs. Shells, throw blocks, springs and spikes live in objectsplayer; bombs in
// objectsfront.

#include "objects/carried/carried_object.h"

#include <cstdint>

class CPlayer;
class gfxSprite;

// A shell of kind 0-3. It sprouts out of a block (state 0), rests (2), is held (3) or
// slides (1); a sliding shell kills the players it runs into.
class CO_Shell : public MO_CarriedObject {
  public:
    // The four rule flags in this order, the same for every creator of a kind.
    CO_Shell(int16_t type, int16_t x, int16_t y, bool dieOnMovingPlayerCollision,
             bool dieOnHoldingPlayerCollision, bool dieOnFire, bool killBouncePlayer);

    void draw() override;
    void update() override;
    // True exactly when the shell killed the player (or counted the player's death).
    bool collide(CPlayer* player) override;
    // Projectiles, shells and throw blocks that touch it; either may break.
    void collide(IO_MovingObject* object) override;
    // Called after the map physics has reflected velx: the bounce puff, at most every 7 frames.
    void SideBounce() override;
    void MoveToOwner() override;
    // Puts the shell down beside its holder; a shell that would end in a wall breaks.
    void Drop() override;
    // Sends the shell sliding the holder's way, credited to the holder; a shell kicked into
    // a wall breaks at once.
    void Kick(bool superkick) override;

    // A freshly made shell goes into the player's hands, or is kicked away when the player
    // cannot take it. NOTE: only for a shell its container has already taken.
    void UsedAsStoredPowerup(CPlayer* player);
    // True while the shell slides or is held (states 1 and 3).
    bool IsThreat() const { return state == 1 || state == 3; }

    // The shell has killed something: it breaks by its kind's rules. Enemies call it too.
    void CheckAndDie();
    // A kill by the sliding shell counts toward its slide's streak (with awards on).
    void AddMovingKill(CPlayer* killer);
    // The shell breaks: the falling shell effect, dead, its holder's hands freed.
    void Die();

    int16_t kind;
    int16_t playerid; // credited with its kills, -1 none
    int16_t stopdelay;
    int16_t desty; // y at which sprouting ends
    bool diesaftermovingkill;
    bool diesafterheldkill;
    bool firekills;
    bool stompkills;
    int16_t lifecounter; // frames of sliding, against gv::shell_life
    int16_t kindoffset;  // source y of the kind's row
    int16_t bouncetimer;
    int16_t killstreak; // kills of the current slide

  private:
    bool HitTop(CPlayer* player);
    bool HitOther(CPlayer* player);
    bool KillPlayer(CPlayer* player);
};

// Breaks a shell or a throw block by its own Die (effect, sound, the holder's hands
// freed); any other object is left alone. For the killers that meet them by type code.
void BreakShellOrThrowBlock(IO_MovingObject* object);

// A blue or red block thrown by the player who took it from a throw-block block. Held (2)
// from creation, then thrown (1) until it breaks or expires.
class CO_ThrowBlock : public MO_CarriedObject {
  public:
    CO_ThrowBlock(gfxSprite* nspr, int16_t x, int16_t y, bool isred);

    void draw() override;
    void update() override;
    bool collide(CPlayer* player) override;
    void collide(IO_MovingObject* object) override;
    // A blue block breaks at a wall; a red one bounces (the puff at most every 7 frames).
    void SideBounce() override;
    void MoveToOwner() override;
    // The same as a kick without super.
    void Drop() override;
    void Kick(bool superkick) override;

    // The block breaks into four pieces; its holder's hands are freed.
    void Die();

    int16_t playerid;    // credited with its kills, -1 none
    int16_t lifecounter; // frames since creation or the last throw, against gv::blueblock_life
    bool red;
    int16_t bouncetimer;

  private:
    bool HitTop(CPlayer* player);
    bool HitOther(CPlayer* player);
    bool KillPlayer(CPlayer* player);
};

// A carriable spring that places itself at a random item spawn point. States: 0 appearing
// (no collisions), 1 ready, 2 launching (no collisions).
class CO_Spring : public MO_CarriedObject {
  public:
    explicit CO_Spring(gfxSprite* nspr);

    void draw() override;
    void update() override;
    // Only a ready, loose spring reacts; always false.
    bool collide(CPlayer* player) override;
    void MoveToOwner() override;
    // Frees the holder's hands and pushes the spring out of any wall.
    void Drop() override;
    // Thrown at the holder's speed plus 2 sideways and 4 upward, then dropped; no super.
    void Kick(bool superkick) override;

    // A player landing on the ready spring.
    virtual void hittop(CPlayer* player);
    // Any other touch: a player reaching for an item takes it.
    void hitother(CPlayer* player);
    // A random item spawn point, then Drop.
    void place();

    float spawnradius; // of the ring of souls while appearing
    float spawnangle;
    int16_t soulcolor; // source x of the soul icon
};

// A spring that kills a player landing on it. States 0 and 1 only.
class CO_Spike : public CO_Spring {
  public:
    explicit CO_Spike(gfxSprite* nspr);

    void hittop(CPlayer* player) override;
};

// Explodes when its fuse runs out, on its owner's account. State is always 1.
class CO_Bomb : public MO_CarriedObject {
  public:
    CO_Bomb(gfxSprite* nspr, int16_t x, int16_t y, float fVelX, float fVelY, int16_t aniSpeed,
            int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, int16_t timetolive);

    void draw() override;
    void update() override;
    // A loose bomb goes to a player reaching for it; an ownerless one becomes that
    // player's. Always false.
    bool collide(CPlayer* player) override;
    void MoveToOwner() override;
    void Drop() override;
    void Kick(bool superkick) override;
    // Crushed or otherwise destroyed by the map: no explosion, but the maker's slot comes back.
    void KilledByMap() override;

    // The explosion, credited to the owner. Called by the bomb's own update only.
    void Die();
    // The slot whose live-projectile entry this bomb holds (its maker), -1 for none.
    int16_t CountedSlot() const { return countedslot; }

    int16_t playerid, teamid, coloroffset;
    int16_t fuse; // frames left

  private:
    // The maker's live-projectile entry goes down by one, once.
    void GiveSlotBack();

    // Slot whose `projectiles` entry was raised for this bomb (its maker), -1 for a bomb
    // that counted for nobody (the boss's).
    int16_t countedslot;
};
