// The coloured on/off switches with their switch blocks, and the throw-block block.

#include "core/movement.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "objects/blocks/block.h"
#include "objects/blocks/block_common.h"
#include "objects/carried/carried_kinds.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>

namespace {

// The sheet is a grid of four by four squares, one column for each colour. The collision size
// follows the frame size; without a sprite, all four sizes stay as the base class set them.
void SetQuarterFrame(IO_Block* block, gfxSprite* nspr) {
    if (!nspr) return;
    block->framewidth = static_cast<int16_t>(nspr->getWidth() / 4);
    block->frameheight = static_cast<int16_t>(nspr->getHeight() / 4);
    block->collisionwidth = block->framewidth;
    block->collisionheight = block->frameheight;
}

} // namespace

// ---- B_OnOffSwitchBlock -----------------------------------------------------------------

B_OnOffSwitchBlock::B_OnOffSwitchBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t colour,
                                       int16_t switchstate)
    : IO_Block(nspr, x, y), color(colour), drawframe(static_cast<int16_t>(colour * 32)) {
    SetQuarterFrame(this, nspr);
    // States 0 to 2 are the on phase and 3 to 5 the off phase, each in the order rest, moving out,
    // coming back. Adding or taking 3 therefore changes the phase without disturbing a bump.
    state = switchstate != 0 ? 3 : 0;
}

void B_OnOffSwitchBlock::draw() {
    // NOTE: a switch bumped back into the on phase keeps the off look until its bump ends.
    sprite->draw(ix, iy, drawframe, state == 0 ? 0 : 32, framewidth, frameheight);
}

// The same movement serves both phases: state++ turns 1 into 2 or 4 into 5 at the far point, and
// taking 2 away at home turns 2 into 0 or 5 into 3.
void B_OnOffSwitchBlock::update() {
    if (state == 0 || state == 3) return;

    yf(fy + vely);
    if (state == 1 || state == 4) {
        if (std::fabs(fy - homefy) > 10.0f) {
            bumpplayer = nullptr;
            vely = -vely;
            state++;
        }
    } else if (std::fabs(fy - homefy) < 3.0f) {
        vely = 0.0f;
        state = static_cast<int16_t>(state - 2);
        yf(homefy);
    }
}

BlockType B_OnOffSwitchBlock::getBlockType() {
    return BLOCK_ONOFFSWITCH;
}

bool B_OnOffSwitchBlock::hittop(CPlayer* player, bool useBehavior) {
    return BumpTop(player, useBehavior, state == 1 || state == 4);
}

// In mid-bump the hit only makes a sound, so the colour can't be switched again until the switch
// is at rest.
bool B_OnOffSwitchBlock::hitbottom(CPlayer* player, bool useBehavior) {
    if (!useBehavior) return false;

    IO_Block::hitbottom(player, true);
    if (state == 0 || state == 3) {
        bumpplayer = player;
        triggerBehavior();
    } else {
        PlayBlockSound(sfx_bump);
    }
    return false;
}

bool B_OnOffSwitchBlock::hittop(IO_MovingObject* object) {
    return BumpTop(object, state == 1 || state == 4);
}

bool B_OnOffSwitchBlock::hitright(IO_MovingObject* object) {
    IO_Block::hitright(object);
    return HitSide(object);
}

bool B_OnOffSwitchBlock::hitleft(IO_MovingObject* object) {
    IO_Block::hitleft(object);
    return HitSide(object);
}

// Sliding shells, throw blocks and eggs count as a hit even in mid-bump, when only the sound
// plays. Other objects get false after the base class has handled them.
bool B_OnOffSwitchBlock::HitSide(IO_MovingObject* object) {
    MovingObjectType type = object->getMovingObjectType();
    bool sets =
        (type == MOVING_SHELL && object->state == 1) || type == MOVING_THROWBLOCK || type == MOVING_EGG;
    if (!sets) return false;

    if (state == 0 || state == 3) {
        bumpplayer = nullptr;
        triggerBehavior();
    } else {
        PlayBlockSound(sfx_bump);
    }
    return true;
}

// The switch first enters its bump, then the whole colour changes phase. With this switch in its
// own colour's list, a press at state 0 goes to 1, is flipped to 4, and runs through 5 to rest at
// 3.
void B_OnOffSwitchBlock::triggerBehavior() {
    if (state != 0 && state != 3) return;

    PlayBlockSound(sfx_switchpress);
    vely = -3.0f;
    state++;

    // Lists 0 to 3 hold the switches of each colour and lists 4 to 7 the matching switch blocks.
    // The casts are not checked, so a block of another kind must never be put in these lists.
    for (IO_Block* block : g_map.switch_lists[color])
        static_cast<B_OnOffSwitchBlock*>(block)->FlipState();
    for (IO_Block* block : g_map.switch_lists[4 + color])
        static_cast<B_SwitchBlock*>(block)->FlipState();
}

// Moves by a whole phase, so a switch flipped in the middle of its bump goes on with the same
// movement: 1 and 4 change places, as do 2 and 5.
void B_OnOffSwitchBlock::FlipState() {
    state = static_cast<int16_t>(state < 3 ? state + 3 : state - 3);
}

// ---- B_SwitchBlock ----------------------------------------------------------------------

B_SwitchBlock::B_SwitchBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t colour, int16_t nstate)
    : IO_Block(nspr, x, y), drawframe(static_cast<int16_t>(colour * 32)) {
    SetQuarterFrame(this, nspr);
    // State 0 is solid and 1 is open. No other value may be passed, as FlipState and the tests
    // below know just these two.
    state = nstate;
}

void B_SwitchBlock::draw() {
    sprite->draw(ix, iy, drawframe, state == 0 ? 64 : 96, framewidth, frameheight);
}

bool B_SwitchBlock::collide(CPlayer* player, int16_t direction, bool useBehavior) {
    if (state == 1 || !useBehavior) return true;

    // A player who was inside the square when it turned solid walks out freely.
    if (direction == COLLIDE_DOWN && player->oldfy + kPlayerHeight <= homeiy) return hittop(player, true);
    if (direction == COLLIDE_UP && player->oldfy >= homeiy + frameheight) return hitbottom(player, true);
    if (direction == COLLIDE_RIGHT && player->oldfx + kPlayerWidth <= homeix) return hitleft(player, true);
    if (direction == COLLIDE_LEFT && player->oldfx >= homeix + framewidth) return hitright(player, true);
    return true;
}

BlockType B_SwitchBlock::getBlockType() {
    return BLOCK_SWITCH;
}

bool B_SwitchBlock::isTransparent() {
    return state == 1;
}

bool B_SwitchBlock::hittop(IO_MovingObject* object) {
    if (state == 1) return true;
    return IO_Block::hittop(object);
}

// The object is set just below the block and its vertical speed is reversed, but only while the
// block is solid.
bool B_SwitchBlock::hitbottom(IO_MovingObject* object) {
    if (state == 1) return true;
    object->yf(homeiy + frameheight + kRestGap);
    object->vely = -object->vely;
    return true;
}

bool B_SwitchBlock::hitright(IO_MovingObject* object) {
    if (state == 1) return true;
    object->xf(homeix + framewidth + kRestGap);
    // Only a speed towards the block is turned round. An object already moving away keeps its
    // direction and isn't sent back into the block.
    if (object->velx < 0.0f) object->velx = -object->velx;
    return true;
}

bool B_SwitchBlock::hitleft(IO_MovingObject* object) {
    if (state == 1) return true;
    // The object's own collision width is subtracted, so its right edge, not its left, ends up
    // just outside the block.
    object->xf(homeix - object->collisionwidth - kRestGap);
    if (object->velx > 0.0f) object->velx = -object->velx;
    return true;
}

// Swaps 0 and 1; any other state would be carried out of that range.
void B_SwitchBlock::FlipState() {
    state = static_cast<int16_t>(1 - state);
}

// ---- B_ThrowBlock -----------------------------------------------------------------------

B_ThrowBlock::B_ThrowBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed)
    : IO_Block(nspr, x, y), numframes(iNumSpr), animationspeed(aniSpeed), drawframe(0), animationtimer(0),
      animationwidth(0), red(false) {
    if (nspr) {
        framewidth = static_cast<int16_t>(nspr->getWidth() / 4);
        frameheight = static_cast<int16_t>(nspr->getHeight() / 2);
        animationwidth = static_cast<int16_t>(nspr->getWidth());
    }
}

void B_ThrowBlock::draw() {
    sprite->draw(ix, iy, drawframe, red ? 32 : 0, framewidth, frameheight);
}

void B_ThrowBlock::update() {
    StepBlockAnimation(animationtimer, animationspeed, drawframe, framewidth, animationwidth);
}

BlockType B_ThrowBlock::getBlockType() {
    return BLOCK_THROW;
}

// From above the player must press the key to take the block, since otherwise just walking over it
// would pick it up. From the sides, being ready to accept an item is enough.
bool B_ThrowBlock::hittop(CPlayer* player, bool useBehavior) {
    if (!useBehavior) return false;

    if (player->PressedAcceptItemKey() && player->IsAcceptingItem()) {
        GiveBlockToPlayer(player);
        return true;
    }
    IO_Block::hittop(player, true);
    // The previous height is matched to the place the landing gave the player, so no downward
    // movement is left over from it.
    player->oldfy = player->fy;
    return false;
}

bool B_ThrowBlock::hitright(CPlayer* player, bool useBehavior) {
    if (player->IsAcceptingItem()) {
        GiveBlockToPlayer(player);
        return true;
    }
    return IO_Block::hitright(player, useBehavior);
}

bool B_ThrowBlock::hitleft(CPlayer* player, bool useBehavior) {
    if (player->IsAcceptingItem()) {
        GiveBlockToPlayer(player);
        return true;
    }
    return IO_Block::hitleft(player, useBehavior);
}

// The block leaves the map before the hand-over is tried, so it is gone even if the container is
// full or the player refuses it. ix, iy and red are read afterwards and must still be valid.
void B_ThrowBlock::GiveBlockToPlayer(CPlayer* player) {
    RemoveFromMap();

    // The carried block is made only when objectsplayer can take it, so the player never
    // holds an object that the full container deleted.
    if (objectsplayer.objects_cnt >= CObjectContainer::kCapacity) return;

    CO_ThrowBlock* carried = new CO_ThrowBlock(&spr_blueblock, ix, iy, red);
    // Until the player accepts it, the new object belongs to this method, which must delete it on
    // refusal. Once accepted, it gets its owner and is added to objectsplayer.
    if (!player->AcceptItem(carried)) {
        delete carried; // a statue cannot hold it
        return;
    }
    carried->owner = player;
    carried->playerid = player->globalid;
    objectsplayer.add(carried);
}

// Breaks the block without giving it to anyone. The position and colour are still read after
// RemoveFromMap, to place the four pieces.
void B_ThrowBlock::triggerBehavior() {
    RemoveFromMap();

    struct Piece {
        int16_t dx, dy;
        float velx, vely;
    };
    static constexpr Piece kPieces[4] = {
        {0, 0, -1.5f, -7.0f},
        {16, 0, 1.5f, -7.0f},
        {0, 16, -1.5f, -4.0f},
        {16, 16, 1.5f, -4.0f},
    };
    // Red pieces are cut from the second row of the piece sheet, 16 pixels down.
    int16_t srcy = red ? 16 : 0;
    for (const Piece& p : kPieces)
        eyecandyfront.add(new EC_FallingObject(&spr_brokenblueblock, static_cast<int16_t>(ix + p.dx),
                                               static_cast<int16_t>(iy + p.dy), p.velx, p.vely, 6, 2, 0, srcy,
                                               16, 16));
    PlayBlockSound(sfx_breakblock);
}

void B_ThrowBlock::SetType(bool isred) {
    red = isred;
}
