#pragma once

// The players' projectiles and explosions. playerid is the thrower's slot (-1 for the
// boss's projectiles and ownerless explosions); teamid its team for the friendly-fire
// rule; coloroffset the source y of the thrower's colour rows.
//
// The thrower raises its slot's `projectiles` entry for every projectile its container
// took; removeifprojectile gives that slot back exactly once, when it marks the projectile
// dead (the map's crushing does the same for a fireball). A projectile never acts on
// another object: its collide(IO_MovingObject*) does nothing, the object it meets acts on
// it through removeifprojectile.

#include "objects/object.h"

#include <cstdint>

class gfxSprite;

// The fire power's bouncing fireball; lives in objectcollisionitems.
class MO_Fireball : public IO_MovingObject {
  public:
    // iColorID is the thrower's colour 0-3.
    MO_Fireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                int16_t iGlobalID, int16_t iTeamID, int16_t iColorID);

    // The map physics, then one frame of its life; at the end of its life it is removed.
    void update() override;
    void draw() override;
    // Kills a player it may hit; true when it did.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;

    int16_t playerid, teamid, coloroffset;
    int16_t life; // frames left
};

// A large fireball flying straight through everything with a short random life.
class MO_SuperFireball : public IO_MovingObject {
  public:
    // iColorID is the thrower's colour 0-3, -1 for the boss.
    MO_SuperFireball(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX, float fVelyY,
                     int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID);

    void update() override;
    void draw() override;
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;

    int16_t playerid, teamid, coloroffset;
    int16_t directionrow; // 0 flying left, 32 flying right
    int16_t life;
};

// A spinning hammer that ignores the map; a straight one (a super throw, or a split sledge
// hammer's) flies without gravity.
class MO_Hammer : public IO_MovingObject {
  public:
    MO_Hammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX, float fVelyY,
              int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool superHammer);

    void update() override;
    void draw() override;
    // With "Multiple Kills" the hammer flies on after a kill.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;

    int16_t playerid, teamid, coloroffset;
    int16_t life;
    bool straight;
};

// A heavy hammer that falls until it leaves the screen at the bottom; an owned one leaves
// an explosion or three hammers behind when something removes it on the screen.
class MO_SledgeHammer : public IO_MovingObject {
  public:
    // iColorID is the thrower's colour 0-3, -1 for the boss.
    MO_SledgeHammer(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, float fVelyX, float fVelyY,
                    int16_t aniSpeed, int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool superHammer);

    void update() override;
    void draw() override;
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;

    // Called by removeifprojectile only, before the sledge hammer is marked dead.
    void explode();

    int16_t playerid, teamid, coloroffset;
    bool explodes; // an explosion instead of the three hammers
};

// The boomerang power's projectile: out and back on the path of its style, caught by its
// thrower on the way back.
class MO_Boomerang : public IO_MovingObject {
  public:
    MO_Boomerang(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, bool moveToRight, int16_t aniSpeed,
                 int16_t iGlobalID, int16_t iTeamID, int16_t iColorID, bool superBoomerang);

    // Sound, animation, the super boomerang's detonation, then the flight of its style.
    void update() override;
    // A super boomerang also leaves a puff of smoke on every third draw.
    void draw() override;
    // The thrower catches it on the way back; anybody else it may hit uses it up.
    bool collide(CPlayer* player) override;
    using IO_MovingObject::collide;

    // Ends a boomerang that was not caught; with a use limit it costs the thrower a use.
    void forcedead();

    int16_t playerid, teamid, coloroffset;
    bool movingright;
    bool returning; // the thrower can catch it; the next edge ends it
    int16_t flighttimer;
    int16_t style; // BoomerangStyle 0-2 of this throw
    bool superboomerang;
    int16_t smoketimer;

  private:
    void flyFlat();
    void flyArc();
    void flyHoming();
};

// Kills what it touches for its owner during 48 updates; never moves.
class OMO_Explosion : public IO_OverMapObject {
  public:
    OMO_Explosion(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed, int16_t iGlobalID,
                  int16_t iTeamID);

    void update() override;
    bool collide(CPlayer* player) override;
    // Enemies, Zoomrods, shells and thrown blocks die; the boss takes damage.
    void collide(IO_MovingObject* object) override;

    int16_t playerid, teamid;
    int16_t timer;
};

// The thrower's slot of a fireball, super fireball, hammer, sledge hammer or boomerang (-1
// for the boss's), read by its type code; false for any other object.
bool ProjectileOwner(IO_MovingObject* object, int16_t& owner);
