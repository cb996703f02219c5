#pragma once

// The item numbering the whole game shares: powerup weights (0-19), powerup blocks,
// view-block icons, stored and bonus items and the bonus wheel. 20-23 exist only as stored
// or bonus items. Then the powerups: the items players touch to take them.

#include "objects/object.h"

#include <cstdint>

enum PowerupType : int16_t {
    POWERUP_NONE = -1, // an empty stored or bonus item
    POWERUP_POISON = 0,
    POWERUP_1UP = 1,
    POWERUP_2UP = 2,
    POWERUP_3UP = 3,
    POWERUP_5UP = 4,
    POWERUP_FIRE = 5,
    POWERUP_STAR = 6,
    POWERUP_CLOCK = 7,
    POWERUP_FUSEBUD = 8,
    POWERUP_POW = 9,
    POWERUP_ZOOMROD = 10,
    POWERUP_HAMMER = 11,
    POWERUP_SHELL = 12, // 12-15: a carried shell of kind 0-3
    POWERUP_REDSHELL = 13,
    POWERUP_SPIKEDSHELL = 14,
    POWERUP_FIREPROOFSHELL = 15,
    POWERUP_MOD = 16,
    POWERUP_FEATHER = 17,
    POWERUP_MYSTERYMUSHROOM = 18,
    POWERUP_BOOMERANG = 19,
    POWERUP_FURTAIL = 20,
    POWERUP_SLEDGEHAMMER = 21,
    POWERUP_LAVLET = 22,
    POWERUP_BOMB = 23,
};

class CObject;
class CPlayer;
class gfxSprite;

// States: 0 sprouting out of its block (the player-object pass skips items below state 1),
// 1 free, 2 a boss reward still bouncing.
//
// Every powerup's collide(CPlayer*) is the player touching it: it grants, stores or
// transforms and, unless the class says otherwise, marks the item dead at once. It answers
// true only when the touch killed the player (the poison mushroom).
class MO_Powerup : public IO_MovingObject {
  public:
    // Rises out of the block whose top is at y; sprouting ends one box height higher.
    MO_Powerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
               int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
               int16_t iCollisionOffsetY);

    // While sprouting only the part above the block's top edge shows.
    void draw() override;
    // Sprouting: up 2 px per frame; then the moving-object physics; then the animation.
    void update() override;
    // The base only uses the item up.
    bool collide(CPlayer* player) override;

    float desty;
};

// The item classes take (sprite, x, y, frames, moves right, animation speed, box).

// Kills the taker unless it is invincible (the mushroom is used up) or shielded (it stays).
class PU_PoisonPowerup : public MO_Powerup {
  public:
    PU_PoisonPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                     int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                     int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Fire power.
class PU_FirePowerup : public MO_Powerup {
  public:
    PU_FirePowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                   int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                   int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Hammer power.
class PU_HammerPowerup : public MO_Powerup {
  public:
    PU_HammerPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                     int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                     int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Boomerang power.
class PU_BoomerangPowerup : public MO_Powerup {
  public:
    PU_BoomerangPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                        int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                        int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Invincibility; stored when the taker already is invincible. Hops at every landing.
class PU_StarPowerup : public MO_Powerup {
  public:
    PU_StarPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                   int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                   int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Always stored.
class PU_ClockPowerup : public MO_Powerup {
  public:
    PU_ClockPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                    int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                    int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// The walking-bomb form; stored when the taker already is one.
class PU_FusebudPowerup : public MO_Powerup {
  public:
    PU_FusebudPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                      int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                      int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Always stored.
class PU_PowPowerup : public MO_Powerup {
  public:
    PU_PowPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                  int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                  int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Always stored.
class PU_ZoomrodPowerup : public MO_Powerup {
  public:
    PU_ZoomrodPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                      int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                      int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Always stored.
class PU_ModPowerup : public MO_Powerup {
  public:
    PU_ModPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                  int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                  int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// Swaps the players; used up with a puff when no swap can take place.
class PU_MysteryMushroomPowerup : public MO_Powerup {
  public:
    PU_MysteryMushroomPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                              int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                              int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);
    bool collide(CPlayer* player) override;
};

// One, two, three or five extra lives, moving at lives + 1 px per frame.
class PU_ExtraGuyPowerup : public MO_Powerup {
  public:
    PU_ExtraGuyPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                       int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                       int16_t iCollisionOffsetX, int16_t iCollisionOffsetY, int16_t nlives);
    bool collide(CPlayer* player) override;

    int16_t lives;
};

// The Furtail suit; stored when the taker already wears it.
class PU_Furtail : public MO_Powerup {
  public:
    PU_Furtail(int16_t x, int16_t y);
    bool collide(CPlayer* player) override;
};

// The boss rewards: they drop from above the screen in state 2, land five times and can be
// taken once they rest (state 1). The item becomes both the taker's stored and bonus item.
// NOTE: a reward that goes without being taken (refused by a full container, crushed by
// the map, cleaned up) clears gv::bossrewardpending, so the match can always be left.
class PU_SledgeHammerPowerup : public MO_Powerup {
  public:
    PU_SledgeHammerPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                           int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                           int16_t iCollisionOffsetY);
    ~PU_SledgeHammerPowerup() override;

    // MO_Powerup's drawing, with the 32x32 sparkle of spr_shinesparkle over it.
    void draw() override;
    void update() override;
    bool collide(CPlayer* player) override;
    // Each landing in state 2 costs one of the five bounces; each of the first four throws
    // the reward back up at half its landing speed, the fifth puts it to rest.
    float BottomBounce() override;

    int16_t sparkletimer;
    int16_t sparkleframe;
    int16_t bouncesleft;

  protected:
    int16_t rewarditem; // PowerupType given to the taker
    bool taken;
};

class PU_LavletPowerup : public PU_SledgeHammerPowerup {
  public:
    PU_LavletPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                     int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                     int16_t iCollisionOffsetY);
};

class PU_BombPowerup : public PU_SledgeHammerPowerup {
  public:
    PU_BombPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                   int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                   int16_t iCollisionOffsetY);
};

// The feather: rises 128 px above its block, then sinks one pixel per frame swinging on a
// 64 px pendulum, and ends at the bottom of the screen. It never touches the map.
// States: 0 sprouting, 1 rising, 2 swaying down. The direction argument is ignored.
class PU_FeatherPowerup : public IO_MovingObject {
  public:
    PU_FeatherPowerup(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight,
                      int16_t aniSpeed, int16_t iCollisionWidth, int16_t iCollisionHeight,
                      int16_t iCollisionOffsetX, int16_t iCollisionOffsetY);

    void draw() override;
    void update() override;
    bool collide(CPlayer* player) override;

    bool swayright;
    float angle; // pi/2 hangs straight below the centre
    float desty;
    float centerx, centery;
};

// Makes the item of that PowerupType (0-19, or POWERUP_FURTAIL for the suit) with its top-left
// at (x, y), sprouting and moving right or left; a shell (12-15) is a carried CO_Shell.
// NOTE: the object is not added to any container: the caller adds it (shells to
// objectsplayer, everything else to objectcollisionitems). Null for a type that names no
// item. useSpawnSound: the item plays its own sprout sound (powerup blocks play it
// themselves and pass false).
CObject* CreatePowerup(int16_t type, int16_t x, int16_t y, bool moveToRight, bool useSpawnSound);
