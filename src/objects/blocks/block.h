#pragma once

// The map blocks: one object per block cell, owned by objectblocks and found through
// CMap::blocks. All contact comes from the map collision of players and moving objects,
// which call collide with the mover's direction of travel; blocks take no part in the
// player-object and object-object passes.
//
// A block that leaves the map sets `dead` and clears its cell of CMap::blocks in the same
// step, so that no collision finds it again in that frame.

#include "objects/object.h"

#include <cstdint>

class CPlayer;
class gfxSprite;
class IO_MovingObject;

// The direction in which the mover travels when it touches a block or a moving platform;
// -1 is "none" in the platform contact fields.
enum CollisionDirection : int16_t {
    COLLIDE_UP = 0,    // rising: meets the underside
    COLLIDE_RIGHT = 1, // meets the left side
    COLLIDE_DOWN = 2,  // falling: lands on top
    COLLIDE_LEFT = 3,  // meets the right side
};

enum BlockType : int16_t {
    BLOCK_NONE = 0, // IO_Block itself, never a live block
    BLOCK_POWERUP = 1,
    BLOCK_VIEW = 2,
    BLOCK_BREAKABLE = 3,
    BLOCK_NOTE = 4,
    BLOCK_DONUT = 5,
    BLOCK_FLIP = 6,
    BLOCK_BOUNCE = 7,
    BLOCK_THROW = 8,
    BLOCK_ONOFFSWITCH = 9,
    BLOCK_SWITCH = 10,
};

class IO_Block;

// A block that stops a mover: there is one, and it does not let everything pass just now.
bool IsSolidBlock(IO_Block* block);
// The cell of g_map holds a solid block.
bool SolidBlockAt(int16_t col, int16_t row);
// A wall cell of g_map: a solid block, or a tile that stops a mover from the side.
bool WallCellAt(int16_t col, int16_t row);

class IO_Block : public CObject {
  public:
    // The home position is the construction position; col and row its map cell.
    IO_Block(gfxSprite* nspr, int16_t x, int16_t y);

    // Called once per frame by objectblocks; the base draws the whole sprite at (ix, iy).
    void draw() override;
    // Called once per frame by objectblocks; advances the block's bump or animation and may
    // mark it dead (clearing its map cell). The base does nothing.
    void update() override;
    ObjectType getObjectType() override;

    // A player's contact, by its direction of travel: UP to hitbottom, RIGHT to hitleft,
    // DOWN to hittop, anything else to hitright. False: the block stops the player.
    virtual bool collide(CPlayer* player, int16_t direction, bool useBehavior);
    // A moving object's contact, dispatched the same way. True: the object's map collision
    // goes on normally (a landing may be offered to the second block).
    virtual bool collide(IO_MovingObject* object, int16_t direction);
    using CObject::collide;

    // A pure query. NOTE: the base must never run; it reports that it did and answers
    // BLOCK_NONE.
    virtual BlockType getBlockType();
    // True while the block lets everything pass: the map collisions then call no hit
    // operation and treat the cell as empty.
    virtual bool isTransparent();

    // The player hit operations. With useBehavior false a handler must not move the player
    // or start its block's reaction (the bump-top rule excepted). May kill the player. False
    // when the block stops the player.
    virtual bool hittop(CPlayer* player, bool useBehavior);
    virtual bool hitbottom(CPlayer* player, bool useBehavior);
    virtual bool hitright(CPlayer* player, bool useBehavior);
    virtual bool hitleft(CPlayer* player, bool useBehavior);

    // The moving-object hit operations: push the object out and may start the block's
    // reaction or kill the object. True when the object's map collision may go on.
    virtual bool hittop(IO_MovingObject* object);
    virtual bool hitbottom(IO_MovingObject* object);
    virtual bool hitright(IO_MovingObject* object);
    virtual bool hitleft(IO_MovingObject* object);

    // Sets the block off as if hit (the kinds' own hits, a super POW or MOd). The base does
    // nothing.
    virtual void triggerBehavior();

    // An object standing on a rising block: walking enemies die (credited to bumpplayer),
    // anything else is tossed.
    void BounceMovingObject(IO_MovingObject* object);

    CPlayer* bumpplayer; // credited with what the rising block kills; not owned
    float homefx, homefy;
    int16_t homeix, homeiy;
    int16_t col, row;

  protected:
    // The landing on a block that bumps: a player standing on it while `rising` dies for
    // bumpplayer or is tossed, whatever useBehavior says. Answers false.
    bool BumpTop(CPlayer* player, bool useBehavior, bool rising);
    // The landing of an object on a block that bumps: a resting object is bounced by
    // BounceMovingObject while `rising` (answer false), otherwise it lands (answer true).
    bool BumpTop(IO_MovingObject* object, bool rising);
    // The block leaves the map: dead, and its cell of CMap::blocks cleared in the same step.
    void RemoveFromMap();
};

// ---- The block kinds that the map-object loader builds ----------------------------------

// The item box. States: 0 ready, 1 rising, 2 returning, 3 used (waiting itemspawntime).
class B_PowerupBlock : public IO_Block {
  public:
    B_PowerupBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed);

    void draw() override;
    // The bump; back home it releases SelectPowerup's item.
    void update() override;
    BlockType getBlockType() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    bool hitbottom(CPlayer* player, bool useBehavior) override;
    bool hittop(IO_MovingObject* object) override;
    bool hitright(IO_MovingObject* object) override;
    bool hitleft(IO_MovingObject* object) override;
    using IO_Block::hitbottom;
    using IO_Block::hitleft;
    using IO_Block::hitright;
    void triggerBehavior() override;

    // Called when the bump releases the item; answers the PowerupType to release, -1 for a
    // Furtail suit, or POWERUP_NO_ITEM (nothing). May lower g_furtailFlag.
    virtual int16_t SelectPowerup();

    int16_t usedtimer; // updates spent in the used state (3)
    bool itemgoesright;
    int16_t numframes;
    int16_t animationspeed;
    int16_t drawframe;
    int16_t animationtimer;
    int16_t animationwidth;

  protected:
    // A ready block starts its bump; the item will move right or left.
    void StartBump(CPlayer* bumper, bool goesright);
    // A side hit by a moving object: only a sliding shell, a thrown block or an egg bumps.
    bool HitSide(IO_MovingObject* object, bool goesright);
};

// The answer of SelectPowerup that releases nothing (every weight 0, or a view block with
// nothing to show).
constexpr int16_t POWERUP_NO_ITEM = 20;

// The weighted walk over the twenty powerup weights for a draw r (1 <= r <= sum): the first
// item at which the running total reaches r. POWERUP_NO_ITEM when the weights never reach r;
// never reads past item 19.
int16_t WalkPowerupWeights(const int16_t* weights, int16_t r);
// Makes the item that a block's selection names at the block's release position (the
// block's ix + 1, iy - 1) and adds it to its container: shells to objectsplayer, every other
// item to objectcollisionitems. -1 is a Furtail suit; any other answer outside 0-19 releases
// nothing. Answers the object added, or null when nothing was made or it found no room.
CObject* ReleaseBlockPowerup(int16_t selection, int16_t blockx, int16_t blocky, bool goesright);

// A powerup block that shows the item it will give.
class B_ViewBlock : public B_PowerupBlock {
  public:
    B_ViewBlock(gfxSprite* nspr, int16_t x, int16_t y);

    void draw() override;
    void update() override;
    BlockType getBlockType() override;
    // The shown item; POWERUP_NO_ITEM when every weight was 0 at construction.
    int16_t SelectPowerup() override;

    void GetNextPowerup();

    int16_t viewtimer;
    int16_t shownpowerup; // PowerupType
    bool nopowerups;
    int16_t weightsum;
};

// States: 0 intact, 1 broken (first update, still solid), 2 broken (second update).
class B_BreakableBlock : public IO_Block {
  public:
    B_BreakableBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed);

    void draw() override;
    void update() override;
    BlockType getBlockType() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    bool hitbottom(CPlayer* player, bool useBehavior) override;
    bool hittop(IO_MovingObject* object) override;
    bool hitright(IO_MovingObject* object) override;
    bool hitleft(IO_MovingObject* object) override;
    using IO_Block::hitbottom;
    using IO_Block::hitleft;
    using IO_Block::hitright;
    void triggerBehavior() override;

    int16_t numframes;
    int16_t animationspeed;
    int16_t drawframe;
    int16_t animationtimer;
    int16_t animationwidth;

  private:
    bool HitSide(IO_MovingObject* object, bool fromleft);
};

// States: 0 rest, 1 sideways away from the touch, 2 returning sideways, 3 vertically away,
// 4 returning vertically.
class B_NoteBlock : public IO_Block {
  public:
    B_NoteBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed);

    void draw() override;
    void update() override;
    BlockType getBlockType() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    bool hitbottom(CPlayer* player, bool useBehavior) override;
    bool hitright(CPlayer* player, bool useBehavior) override;
    bool hitleft(CPlayer* player, bool useBehavior) override;
    bool hittop(IO_MovingObject* object) override;
    using IO_Block::hitbottom;
    using IO_Block::hitleft;
    using IO_Block::hitright;

    int16_t numframes;
    int16_t animationspeed;
    int16_t drawframe;
    int16_t animationtimer;
    int16_t animationwidth;
};

// States: 0 nobody on it this frame, 1 a player landed on it this frame.
class B_DonutBlock : public IO_Block {
  public:
    B_DonutBlock(gfxSprite* nspr, int16_t x, int16_t y);

    void draw() override;
    void update() override;
    BlockType getBlockType() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    using IO_Block::hittop;
    void triggerBehavior() override;

    int16_t standtimer;
    int16_t shakeoffset; // 0, 2 or -2
    int16_t shaketimer;
};

// States: 0 rest, 1 spinning (transparent).
class B_FlipBlock : public IO_Block {
  public:
    B_FlipBlock(gfxSprite* nspr, int16_t x, int16_t y);

    void draw() override;
    void update() override;
    // Only a player who was outside the block's square at the start of the frame is
    // stopped by it.
    bool collide(CPlayer* player, int16_t direction, bool useBehavior) override;
    using IO_Block::collide;
    BlockType getBlockType() override;
    bool isTransparent() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    bool hitbottom(CPlayer* player, bool useBehavior) override;
    bool hitright(CPlayer* player, bool useBehavior) override;
    bool hitleft(CPlayer* player, bool useBehavior) override;
    bool hittop(IO_MovingObject* object) override;
    bool hitbottom(IO_MovingObject* object) override;
    bool hitright(IO_MovingObject* object) override;
    bool hitleft(IO_MovingObject* object) override;
    void triggerBehavior() override;

    int16_t animationtimer;
    int16_t drawframe;
    int16_t spintimer;
    int16_t animationwidth;

  private:
    bool HitSide(IO_MovingObject* object);
};

// States: 0 rest, 1 rising, 2 returning.
class B_BounceBlock : public IO_Block {
  public:
    B_BounceBlock(gfxSprite* nspr, int16_t x, int16_t y);

    void update() override;
    BlockType getBlockType() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    bool hitbottom(CPlayer* player, bool useBehavior) override;
    bool hittop(IO_MovingObject* object) override;
    using IO_Block::hitbottom;
    void triggerBehavior() override;
};

// Taken into a player's hands as a carried CO_ThrowBlock. State stays 0.
class B_ThrowBlock : public IO_Block {
  public:
    B_ThrowBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed);

    void draw() override;
    void update() override;
    BlockType getBlockType() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    bool hitright(CPlayer* player, bool useBehavior) override;
    bool hitleft(CPlayer* player, bool useBehavior) override;
    using IO_Block::hitleft;
    using IO_Block::hitright;
    using IO_Block::hittop;
    void triggerBehavior() override;

    void SetType(bool isred);
    // The block leaves the map and a carried block goes into the player's hands, when the
    // player takes it and objectsplayer has room for it.
    void GiveBlockToPlayer(CPlayer* player);

    int16_t numframes;
    int16_t animationspeed;
    int16_t drawframe;
    int16_t animationtimer;
    int16_t animationwidth;
    bool red;
};

// colour 0-3; switchstate is CMap::switch_states[colour]: state 3 when non-zero, else 0.
// States: 0-2 the on phase (rest, rising, returning), 3-5 the off phase likewise.
class B_OnOffSwitchBlock : public IO_Block {
  public:
    B_OnOffSwitchBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t colour, int16_t switchstate);

    void draw() override;
    void update() override;
    BlockType getBlockType() override;
    bool hittop(CPlayer* player, bool useBehavior) override;
    bool hitbottom(CPlayer* player, bool useBehavior) override;
    bool hittop(IO_MovingObject* object) override;
    bool hitright(IO_MovingObject* object) override;
    bool hitleft(IO_MovingObject* object) override;
    using IO_Block::hitbottom;
    using IO_Block::hitleft;
    using IO_Block::hitright;
    // Flips every switch and switch block of this colour.
    void triggerBehavior() override;

    // Into the other phase at the same point of the bump.
    void FlipState();

    int16_t color;
    int16_t drawframe;

  private:
    bool HitSide(IO_MovingObject* object);
};

// colour 0-3; state 0 solid, 1 outline (transparent).
class B_SwitchBlock : public IO_Block {
  public:
    B_SwitchBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t colour, int16_t state);

    void draw() override;
    // Only a player who was outside the block's square at the start of the frame is
    // stopped by the solid block.
    bool collide(CPlayer* player, int16_t direction, bool useBehavior) override;
    using IO_Block::collide;
    BlockType getBlockType() override;
    bool isTransparent() override;
    bool hittop(IO_MovingObject* object) override;
    bool hitbottom(IO_MovingObject* object) override;
    bool hitright(IO_MovingObject* object) override;
    bool hitleft(IO_MovingObject* object) override;
    using IO_Block::hitbottom;
    using IO_Block::hitleft;
    using IO_Block::hitright;
    using IO_Block::hittop;

    void FlipState();

    int16_t drawframe;
};
