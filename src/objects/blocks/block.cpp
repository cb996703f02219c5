#include "objects/blocks/block.h"

#include <cstdio>

// ---- IO_Block --------------------------------------------------------------------------

IO_Block::IO_Block(gfxSprite* nspr, int16_t x, int16_t y)
    : CObject(nspr, x, y), bumpplayer(nullptr), homefx(fx), homefy(fy), homeix(x), homeiy(y),
      col(static_cast<int16_t>(x / 32)), row(static_cast<int16_t>(y / 32)) {}

void IO_Block::draw() {}

void IO_Block::update() {}

ObjectType IO_Block::getObjectType() {
    return OBJECT_BLOCK;
}

bool IO_Block::collide(CPlayer*, int16_t, bool) {
    return false;
}

bool IO_Block::collide(IO_MovingObject*, int16_t) {
    return true;
}

BlockType IO_Block::getBlockType() {
    puts("CObject::getBlockType() - NO!");
    return BLOCK_NONE;
}

bool IO_Block::isTransparent() {
    return false;
}

bool IO_Block::hittop(CPlayer*, bool) {
    return false;
}

bool IO_Block::hitbottom(CPlayer*, bool) {
    return false;
}

bool IO_Block::hitright(CPlayer*, bool) {
    return false;
}

bool IO_Block::hitleft(CPlayer*, bool) {
    return false;
}

bool IO_Block::hittop(IO_MovingObject*) {
    return true;
}

bool IO_Block::hitbottom(IO_MovingObject*) {
    return true;
}

bool IO_Block::hitright(IO_MovingObject*) {
    return true;
}

bool IO_Block::hitleft(IO_MovingObject*) {
    return true;
}

void IO_Block::triggerBehavior() {}

void IO_Block::BounceMovingObject(IO_MovingObject*) {}

// ---- B_PowerupBlock and B_ViewBlock ----------------------------------------------------

B_PowerupBlock::B_PowerupBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed)
    : IO_Block(nspr, x, y), usedtimer(0), itemgoesright(true), numframes(iNumSpr), animationspeed(aniSpeed),
      drawframe(0), animationtimer(0), animationwidth(0) {}

void B_PowerupBlock::draw() {}

void B_PowerupBlock::update() {}

BlockType B_PowerupBlock::getBlockType() {
    return BLOCK_POWERUP;
}

bool B_PowerupBlock::hittop(CPlayer*, bool) {
    return false;
}

bool B_PowerupBlock::hitbottom(CPlayer*, bool) {
    return false;
}

bool B_PowerupBlock::hittop(IO_MovingObject*) {
    return true;
}

bool B_PowerupBlock::hitright(IO_MovingObject*) {
    return false;
}

bool B_PowerupBlock::hitleft(IO_MovingObject*) {
    return false;
}

void B_PowerupBlock::triggerBehavior() {}

int16_t B_PowerupBlock::SelectPowerup() {
    return 0;
}

B_ViewBlock::B_ViewBlock(gfxSprite* nspr, int16_t x, int16_t y)
    : B_PowerupBlock(nspr, x, y, 1, 32000), viewtimer(0), shownpowerup(0), nopowerups(false), weightsum(0) {}

void B_ViewBlock::draw() {}

void B_ViewBlock::update() {}

BlockType B_ViewBlock::getBlockType() {
    return BLOCK_VIEW;
}

int16_t B_ViewBlock::SelectPowerup() {
    return shownpowerup;
}

void B_ViewBlock::GetNextPowerup() {}

// ---- The other kinds -------------------------------------------------------------------

B_BreakableBlock::B_BreakableBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t, int16_t)
    : IO_Block(nspr, x, y) {}

BlockType B_BreakableBlock::getBlockType() {
    return BLOCK_BREAKABLE;
}

B_NoteBlock::B_NoteBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t, int16_t) : IO_Block(nspr, x, y) {}

BlockType B_NoteBlock::getBlockType() {
    return BLOCK_NOTE;
}

B_DonutBlock::B_DonutBlock(gfxSprite* nspr, int16_t x, int16_t y) : IO_Block(nspr, x, y) {}

BlockType B_DonutBlock::getBlockType() {
    return BLOCK_DONUT;
}

B_FlipBlock::B_FlipBlock(gfxSprite* nspr, int16_t x, int16_t y) : IO_Block(nspr, x, y) {}

BlockType B_FlipBlock::getBlockType() {
    return BLOCK_FLIP;
}

B_BounceBlock::B_BounceBlock(gfxSprite* nspr, int16_t x, int16_t y) : IO_Block(nspr, x, y) {}

BlockType B_BounceBlock::getBlockType() {
    return BLOCK_BOUNCE;
}

B_ThrowBlock::B_ThrowBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t, int16_t)
    : IO_Block(nspr, x, y), red(false) {}

BlockType B_ThrowBlock::getBlockType() {
    return BLOCK_THROW;
}

void B_ThrowBlock::SetType(bool isred) {
    red = isred;
}

B_OnOffSwitchBlock::B_OnOffSwitchBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t, int16_t switchstate)
    : IO_Block(nspr, x, y) {
    state = switchstate != 0 ? 3 : 0;
}

BlockType B_OnOffSwitchBlock::getBlockType() {
    return BLOCK_ONOFFSWITCH;
}

B_SwitchBlock::B_SwitchBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t, int16_t nstate)
    : IO_Block(nspr, x, y) {
    state = nstate;
}

BlockType B_SwitchBlock::getBlockType() {
    return BLOCK_SWITCH;
}
