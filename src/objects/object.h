#pragma once

// The root of every game object (blocks, powerups, projectiles, carried objects, enemies,
// hazards, game-mode objects), the two type codes by which players, bots and modes tell
// objects apart, the owning object container and the two bases of the moving and the
// over-map objects.
//
// Objects never delete themselves: a finished object sets `dead` and its container deletes
// it in the game loop's clean-up step, after that frame's collision passes.

#include <cstdint>

class CPlayer;
class gfxSprite;
class IO_MovingObject;
class MovingPlatform;
enum TileType : int32_t; // map/map.h

enum ObjectType : int32_t {
    OBJECT_NONE = 0, // CObject itself, never a live object
    OBJECT_BLOCK = 1,
    OBJECT_MOVING = 2,
    OBJECT_OVERMAP = 3, // default of IO_OverMapObject; every subclass sets its own
    OBJECT_AREA = 4,
    OBJECT_EGG = 5,
    OBJECT_FRENZYCARD = 6,
    OBJECT_KOBIN = 7,
    OBJECT_EXPLOSION = 8,
    OBJECT_RACEGOAL = 9,
    OBJECT_STAR = 10,
    OBJECT_FLAG = 11,
    OBJECT_FLAGBASE = 12,
    OBJECT_SLAMMO = 13,
    OBJECT_KINGOFTHEHILLZONE = 14,
    OBJECT_DRAKMORFIRE = 15,
    OBJECT_COIN = 16,
};

// Only moving objects have one. NOTE: 14 is unused.
enum MovingObjectType : int32_t {
    MOVING_NONE = 0, // default; kept by coins and frenzy cards
    MOVING_POWERUP = 1,
    MOVING_FIREBALL = 2,
    MOVING_PLODKIN = 3,
    MOVING_ZOOMROD = 4,
    MOVING_HAMMER = 5,
    MOVING_POISON = 6,
    MOVING_SHELL = 7,
    MOVING_THROWBLOCK = 8,
    MOVING_EGG = 9,
    MOVING_STAR = 10,
    MOVING_FLAG = 11,
    MOVING_FINNIP = 12,
    MOVING_TURVIK = 13,
    MOVING_MYSTERYMUSHROOM = 15,
    MOVING_BOOMERANG = 16,
    MOVING_SPRING = 17,
    MOVING_SLEDGEHAMMER = 18,
    MOVING_SLEDGEHULKMAW = 19,
    MOVING_SPIKE = 20,
    MOVING_BOMB = 21,
    MOVING_SUPERFIREBALL = 22,
    MOVING_LAVLET = 23,
};

extern int32_t g_iNextNetworkID; // id of the next object created; only grows

// The base of every object family. Positions change only through xf/xi/yf/yi, which keep
// the integer and float coordinate of an axis together.
class CObject {
  public:
    // The sprite's whole size is the frame and the collision box; the id is the next of
    // g_iNextNetworkID.
    CObject(gfxSprite* nspr, int16_t x, int16_t y);
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    // Called once per frame by the container's draw pass; draws onto blitdest and changes
    // nothing. NOTE: the base must never run; it only reports that it did.
    virtual void draw();
    // Called once per frame by the container's update pass while the game runs; moves and
    // animates the object, may add objects and effects and may set `dead`.
    virtual void update();
    // Called by the player-object pass (collisionhandler_p2o) for a touching player: the
    // object's reaction (pick-up, bounce, kill, carry), which may kill the player or mark
    // the object dead. True ends that container's pass for this player this frame.
    virtual bool collide(CPlayer* player);
    // Called by the object-object pass with a touching moving object: this object decides
    // what the contact does to either of them (each may be marked dead). No answer.
    virtual void collide(IO_MovingObject* object);
    // A pure query: the object's ObjectType.
    virtual ObjectType getObjectType();

    // x is truncated toward zero; y toward minus infinity below 0 (-0.5 gives -1, -1.0
    // gives -2). NOTE: the y rule is deliberate; the physics relies on it.
    void xf(float f);
    void xi(int16_t n);
    void yf(float f);
    void yi(int16_t n);

    int16_t GetState() const { return state; }
    bool GetDead() const { return dead; }

    int32_t networkid;
    int16_t ix, iy;
    int16_t collisionwidth, collisionheight;
    int16_t collisionoffsetx, collisionoffsety; // the frame is drawn at (ix - offset x, iy - offset y)
    int16_t framewidth, frameheight;
    float fx, fy;
    float velx, vely;  // px per frame, down positive
    gfxSprite* sprite; // not owned
    int16_t state;     // meaning per class
    bool dead;
};

// A fixed-capacity owning list of objects. Slots 0 .. objects_cnt - 1 are live; removal
// fills a hole with the last live object, so the order is not kept.
class CObjectContainer {
  public:
    static constexpr int16_t kCapacity = 300;

    CObjectContainer();
    ~CObjectContainer();
    CObjectContainer(const CObjectContainer&) = delete;
    CObjectContainer& operator=(const CObjectContainer&) = delete;

    // Takes ownership in every case: a full container deletes the object at once, silently,
    // and answers false. NOTE: a creator that hands the object to a player or links it into
    // the map does so only after a true answer, so nothing keeps a deleted object.
    bool add(CObject* object);

    // Passes re-read the count before every step, so objects added during a pass take part.
    void update();
    void draw();

    void cleandeadobjects();
    void clean();

    int16_t countTypes(ObjectType type);
    // Uniform over the live slots (rand()); null when empty.
    CObject* getRandomObject();
    // Distance from (x, y) to the nearest object of that type at its (ix, iy); 800 when none.
    float getClosestObject(int16_t x, int16_t y, int16_t type);
    // Kept for tools and tests: the game itself looks blocks up by map cell (CMap::block).
    bool isBlockAt(int16_t x, int16_t y);

    CObject* objects[kCapacity];
    int16_t objects_cnt;
};

// Objects that fall under gravity and collide with tiles, blocks and moving platforms.
class IO_MovingObject : public CObject {
  public:
    // Negative frame width: sprite width / frame count; negative frame height: sprite
    // height; negative box width: the box is the frame; negative frame offset x: both frame
    // offsets 0. `bounce` is left to the subclass.
    IO_MovingObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                    int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                    int16_t iCollisionOffsetY, int16_t iAnimationOffsetX, int16_t iAnimationOffsetY,
                    int16_t iAnimationHeight, int16_t iAnimationWidth);

    void draw() override;
    // oldfx/oldfy, collision_detection_map, then the animation step.
    void update() override;
    // The animation step: every `animationspeed` calls the next frame, back to the first
    // frame at the sheet's width; a speed of 0 never advances.
    void animate();
    bool collide(CPlayer* player) override;
    void collide(IO_MovingObject* object) override;
    ObjectType getObjectType() override;

    // Called after every side hit on a tile or block, and after a platform pushed the object
    // sideways; may turn the object or mark it dead. The base does nothing.
    virtual void SideBounce();
    // Called on every landing; answers the vertical speed the object takes. The base
    // answers `bounce`.
    virtual float BottomBounce();
    // Called by KillObjectMapHazard once the object is marked dead and its puff made. An
    // object that stays in the match (egg, star, flag) marks itself alive again and puts
    // itself back in play; others may give back what they held. The base does nothing.
    virtual void KilledByMap();

    MovingObjectType getMovingObjectType() const { return movingobjecttype; }

    // One frame of motion under the map rules; may mark the object dead (crushed).
    void collision_detection_map();
    void flipsidesifneeded();
    // Pushes the box out of walls; answers whether any corner was inside one.
    bool collision_detection_checksides();
    // The map destroys the object (an egg, the star or a flag is put back instead).
    void KillObjectMapHazard();

    float oldfx, oldfy;
    float nextfy;
    int16_t numframes;
    int16_t drawframe; // source x of the current frame
    int16_t animationtimer;
    float bounce; // speed given on landing: 0.4 comes to rest, negative bounces
    int16_t animationspeed;
    int16_t animationwidth;
    int16_t animationoffsetx;
    int16_t animationoffsety;
    bool inair;
    bool onice;
    ObjectType objecttype;
    MovingObjectType movingobjecttype;
    MovingPlatform* platform; // ridden, not owned
    int16_t platformhitx;     // CollisionDirection of this frame's platform contacts, -1 none
    int16_t platformhity;

  private:
    // The side test against one column; true when the object was crushed (the frame ends).
    bool sideHit(int16_t column, int16_t toprow, int16_t bottomrow, int16_t direction, int16_t crushcode);

    // The rules of one map step, in the order collision_detection_map applies them. Those
    // answering bool answer true when the step ends there.
    // A rider moves with its platform; carryx/carryy receive the platform's speed.
    void rideMovingPlatform(float& carryx, float& carryy);
    // The moving platforms push or crush the object; fy goes back to startfy afterwards.
    bool meetMovingPlatforms(float startfy);
    // Wholly above the screen: falls freely.
    bool passAboveScreen();
    // Out at the bottom of the screen: back in at the top.
    bool wrapOutOfBottom();
    // Walls and blocks to the side of the object's move.
    bool hitSideWalls(float sidespeed);
    // A rising object meets blocks and ceilings, or rises on under gravity.
    bool riseUnderCeiling(int16_t leftcolumn, int16_t rightcolumn);
    // A falling (or still) object lands on blocks or floors, or falls on.
    bool fallOntoFloor(int16_t leftcolumn, int16_t rightcolumn);
    bool landOnBlocks(int16_t leftcolumn, int16_t rightcolumn, int16_t row);
    bool landOnOneWayFloor(TileType lefttile, TileType righttile, int16_t row);
    bool landOnSolidTiles(TileType lefttile, TileType righttile, int16_t row);
    // A platform pressing from platformside kills the object; true when it was put back
    // in play instead (the step ends).
    bool crushedByPlatform(int16_t platformside);

    // Set when the map put the object back in play instead of destroying it during the
    // current map step, which then ends at once so that nothing moves it from its new place.
    bool putback = false;
};

// Objects that move by their velocity only and ignore tiles, blocks and platforms.
class IO_OverMapObject : public CObject {
  public:
    IO_OverMapObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed);

    void draw() override;
    void update() override;
    bool collide(CPlayer* player) override;
    void collide(IO_MovingObject* object) override;
    ObjectType getObjectType() override;
    // The animation step: every `animationspeed` calls the next frame, back to 0 at the
    // sheet's width.
    void animate();

    int16_t numframes;
    int16_t drawframe;
    int16_t animationtimer;
    int16_t animationwidth;
    int16_t animationspeed;
    ObjectType objecttype;
};

// Removes a living player projectile (fireball, super fireball, hammer, sledge hammer,
// boomerang) from play; any other object is left alone. With force a hammer goes even when
// the hammer option keeps hammers after a kill.
void removeifprojectile(IO_MovingObject* object, bool playsound, bool forcedead);

// The four object containers of a match (defined with the other globals).
extern CObjectContainer objectblocks;         // the map blocks
extern CObjectContainer objectcollisionitems; // drawn behind the players
extern CObjectContainer objectsfront;         // drawn over the map's front layer
extern CObjectContainer objectsplayer;        // drawn after the players
