// The item box and the view block that shows what it will give.

#include "core/game_values.h"
#include "core/movement.h"
#include "objects/blocks/block.h"
#include "objects/blocks/block_common.h"
#include "objects/powerups/powerup.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sound_manifest.h"
#include "player/player.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int16_t kNumBlockPowerups = 20; // items 0-19 come out of blocks

int16_t SumPowerupWeights() {
    int16_t sum = 0;
    for (int16_t i = 0; i < kNumBlockPowerups; i++)
        sum = static_cast<int16_t>(sum + game_values.powerupweights[i]);
    return sum;
}

} // namespace

// Returns the first item whose running total of weights reaches r, where r is drawn from 1 to the
// sum. With weights 3, 0, 2, an r of 1 to 3 gives item 0 and an r of 4 or 5 gives item 2; item 1
// can't be picked, because a weight of 0 doesn't move the total. An r of 0 would break this, as it
// gives item 0 even at weight 0.
int16_t WalkPowerupWeights(const int16_t* weights, int16_t r) {
    int16_t item = 0;
    int16_t total = weights[0];
    while (total < r) {
        // The index is checked before the weight is read, so an r above the sum ends here and not
        // past the last block item.
        if (++item >= kNumBlockPowerups) return POWERUP_NO_ITEM;
        total = static_cast<int16_t>(total + weights[item]);
    }
    return item;
}

// A selection of -1 stands for the suit. Other values outside 0-19 release nothing, and the result
// is then null, as it is when the container is full.
CObject* ReleaseBlockPowerup(int16_t selection, int16_t blockx, int16_t blocky, bool goesright) {
    int16_t x = static_cast<int16_t>(blockx + 1);
    int16_t y = static_cast<int16_t>(blocky - 1);

    int16_t type = selection;
    if (selection == -1) {
        // The suit starts one pixel further right and down than the other items.
        type = POWERUP_FURTAIL;
        x = static_cast<int16_t>(x + 1);
        y = static_cast<int16_t>(y + 1);
    } else if (selection < 0 || selection >= kNumBlockPowerups) {
        return nullptr;
    }

    // The range test needs the shell kinds to stay next to each other in the numbering of the
    // powerups.
    bool shell = type >= POWERUP_SHELL && type <= POWERUP_FIREPROOFSHELL;
    CObjectContainer& container = shell ? objectsplayer : objectcollisionitems;
    // Tested before the item is created, so nothing is built that the container has no room for.
    if (container.objects_cnt >= CObjectContainer::kCapacity) return nullptr;

    CObject* item = CreatePowerup(type, x, y, goesright, false);
    if (item) container.add(item);
    return item;
}

// ---- B_PowerupBlock ---------------------------------------------------------------------

B_PowerupBlock::B_PowerupBlock(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed)
    : IO_Block(nspr, x, y), usedtimer(0), itemgoesright(true), numframes(iNumSpr), animationspeed(aniSpeed),
      drawframe(0), animationtimer(0), animationwidth(0) {
    if (nspr) {
        framewidth = static_cast<int16_t>(nspr->getWidth() / 4);
        frameheight = static_cast<int16_t>(nspr->getHeight() / 2);
        animationwidth = static_cast<int16_t>(nspr->getWidth());
    }
    collisionwidth = framewidth;
}

void B_PowerupBlock::draw() {
    sprite->draw(ix, iy, drawframe, state == 0 ? 0 : frameheight, framewidth, frameheight);
}

// State 0 is ready, 1 moves out, 2 comes back and 3 is used up. From rest at speed -3 the offset
// runs 3, 6, 9, 12 and turns there, being above 10; then 9, 6, 3, 0, and only 0 is below 3, so the
// item comes out on the eighth update.
void B_PowerupBlock::update() {
    if (state >= 1 && state <= 3) yf(fy + vely);

    if (state == 1) {
        if (std::fabs(fy - homefy) > 10.0f) {
            vely = -vely;
            state = 2;
            bumpplayer = nullptr;
        }
    } else if (state == 2) {
        if (std::fabs(fy - homefy) < 3.0f) {
            vely = 0.0f;
            state = 3;
            // The block is put back on its home row first, because the item's start is worked out
            // from iy in the next call.
            yi(homeiy);
            // The result isn't looked at: the block counts as used even when nothing came out.
            ReleaseBlockPowerup(SelectPowerup(), ix, iy, itemgoesright);
            PlayBlockSound(sfx_sprout);
        }
    } else if (state == 3) {
        if (++usedtimer >= game_values.itemspawntime) {
            usedtimer = 0;
            state = 0;
        }
    }

    StepBlockAnimation(animationtimer, animationspeed, drawframe, framewidth, animationwidth);
}

BlockType B_PowerupBlock::getBlockType() {
    return BLOCK_POWERUP;
}

bool B_PowerupBlock::hittop(CPlayer* player, bool useBehavior) {
    return BumpTop(player, useBehavior, state == 1);
}

bool B_PowerupBlock::hitbottom(CPlayer* player, bool useBehavior) {
    if (!useBehavior) return false;

    IO_Block::hitbottom(player, true);
    PlayBlockSound(sfx_bump);
    // The item moves away from the side of the block's centre on which the player's centre
    // is; a player exactly at the centre sends it left.
    StartBump(player, player->ix + kPlayerWidth / 2 < ix + framewidth / 2);
    return false;
}

bool B_PowerupBlock::hittop(IO_MovingObject* object) {
    return BumpTop(object, state == 1);
}

bool B_PowerupBlock::hitright(IO_MovingObject* object) {
    IO_Block::hitright(object);
    return HitSide(object, false);
}

bool B_PowerupBlock::hitleft(IO_MovingObject* object) {
    IO_Block::hitleft(object);
    return HitSide(object, true);
}

// A hit on the right side passes false and one on the left side true, so the item leaves on the
// side away from the hit. The sound also plays when the block is not ready, since StartBump does
// its own state check.
bool B_PowerupBlock::HitSide(IO_MovingObject* object, bool goesright) {
    MovingObjectType type = object->getMovingObjectType();
    bool bumps =
        (type == MOVING_SHELL && object->state == 1) || type == MOVING_THROWBLOCK || type == MOVING_EGG;
    if (!bumps) return false;

    PlayBlockSound(sfx_bump);
    StartBump(nullptr, goesright);
    return true;
}

void B_PowerupBlock::triggerBehavior() {
    if (state != 0) return;
    PlayBlockSound(sfx_bump);
    StartBump(nullptr, true);
}

// Only a ready block starts a bump. A second hit during the bump or the wait therefore can't
// change the direction or the bumper already stored.
void B_PowerupBlock::StartBump(CPlayer* bumper, bool goesright) {
    if (state != 0) return;
    vely = -3.0f;
    state = 1;
    bumpplayer = bumper;
    itemgoesright = goesright;
}

// Each pending count in g_furtailFlag turns one release into the suit and skips the weighted draw.
int16_t B_PowerupBlock::SelectPowerup() {
    if (g_furtailFlag > 0) {
        g_furtailFlag--;
        return -1;
    }

    int16_t sum = SumPowerupWeights();
    // Avoids a division by zero. With every weight 0, r becomes 1, the walk never reaches it and
    // the result is POWERUP_NO_ITEM.
    if (sum == 0) sum = 1;
    int16_t r = static_cast<int16_t>(rand() % sum + 1);
    return WalkPowerupWeights(game_values.powerupweights, r);
}

// ---- B_ViewBlock ------------------------------------------------------------------------

B_ViewBlock::B_ViewBlock(gfxSprite* nspr, int16_t x, int16_t y)
    : B_PowerupBlock(nspr, x, y, 1, 32000), viewtimer(0), shownpowerup(static_cast<int16_t>(rand() % 20)),
      nopowerups(false), weightsum(0) {
    framewidth = 32;
    frameheight = 32;
    // The sum is taken once, here, and GetNextPowerup draws against this stored value.
    weightsum = SumPowerupWeights();
    nopowerups = weightsum == 0;
    GetNextPowerup();
}

// The item is drawn first, so the block's own picture lies over it.
void B_ViewBlock::draw() {
    if (state == 0 && !nopowerups) spr_storedpoweruplarge.draw(ix, iy, shownpowerup * 32, 0, 32, 32);
    B_PowerupBlock::draw();
}

void B_ViewBlock::update() {
    B_PowerupBlock::update();

    // The display stands still outside state 0, so the item shown when the bump starts is the one
    // SelectPowerup gives when it ends.
    if (state == 0 && !nopowerups) {
        // An item stays on show in proportion to its weight: at weight 3 the limit is 30 and the
        // change comes on the 31st update.
        if (++viewtimer > 10 * game_values.powerupweights[shownpowerup]) {
            viewtimer = 0;
            GetNextPowerup();
        }
    }
}

BlockType B_ViewBlock::getBlockType() {
    return BLOCK_VIEW;
}

int16_t B_ViewBlock::SelectPowerup() {
    // With every weight 0 there is nothing to show, so nothing is given.
    return nopowerups ? POWERUP_NO_ITEM : shownpowerup;
}

void B_ViewBlock::GetNextPowerup() {
    if (weightsum <= 0) return;
    int16_t r = static_cast<int16_t>(rand() % weightsum + 1);
    int16_t next = WalkPowerupWeights(game_values.powerupweights, r);
    // Without a valid draw the old item stays, which keeps shownpowerup usable as an index into
    // the weights.
    if (next < kNumBlockPowerups) shownpowerup = next;
}
