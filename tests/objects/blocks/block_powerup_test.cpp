/*
 * Checks how powerup and view blocks choose an item and when they release it. Each draw depends on
 * the global weights and, for a powerup block, on g_furtailFlag, so tests set these before the
 * block asks. A bump then runs through states 1 and 2 into state 3, where the block counts itself
 * used until the spawn time has passed. Other tests cover who may start a bump and which way the
 * item will go.
 */
#include "objects/blocks/block_fixture.h"

#include "objects/powerups/powerup.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace {

// Zeroes the whole table first, so items not listed cannot be drawn. Weights from an earlier call
// do not carry over.
void setWeights(std::initializer_list<std::pair<int, int16_t>> weights) {
    std::fill(game_values.powerupweights, game_values.powerupweights + NUM_POWERUP_WEIGHTS, 0);
    for (const auto& w : weights)
        game_values.powerupweights[w.first] = w.second;
}

// Needs no fixture: the walk takes its weights and draw as arguments, so no global has to be
// saved.
TEST(PowerupWeights, TheWalkStopsWhereTheRunningTotalReachesTheDraw) {
    // Exactly twenty weights on the heap, so a read past item 19 shows under the sanitizers.
    auto weights = std::make_unique<int16_t[]>(20);
    // Draws count from 1. With {2, 0, 5} a draw of 2 is reached by item 0, while 3 passes the
    // total of 2 at items 0 and 1 and stops at item 2, where the total is 7. If the total stays
    // below the draw, the walk ends with POWERUP_NO_ITEM.
    const struct {
        std::array<int16_t, 20> w;
        int16_t r;
        int16_t item;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 0},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 20, 19},
        {{0, 0, 0, 0, 0, 3}, 1, 5},
        {{0, 0, 0, 0, 0, 3}, 3, 5},
        {{2, 0, 5}, 2, 0},
        {{2, 0, 5}, 3, 2},
        {{}, 1, POWERUP_NO_ITEM},
    };
    for (const auto& c : cases) {
        std::copy(c.w.begin(), c.w.end(), weights.get());
        EXPECT_EQ(WalkPowerupWeights(weights.get(), c.r), c.item) << "r " << c.r;
    }
}

TEST_F(BlockTest, OneNonZeroWeightAlwaysGivesThatItem) {
    setWeights({{POWERUP_HAMMER, 4}});
    srand(7);
    B_PowerupBlock block(&sheet4x2, 64, 96, 4, 10);
    for (int i = 0; i < 200; i++)
        ASSERT_EQ(block.SelectPowerup(), POWERUP_HAMMER);
}

TEST_F(BlockTest, ItemsComeOutInProportionToTheirWeights) {
    setWeights({{POWERUP_POISON, 1}, {POWERUP_STAR, 3}});
    // A fixed seed makes the sample repeatable on a given C library.
    srand(11);
    B_PowerupBlock block(&sheet4x2, 64, 96, 4, 10);
    int stars = 0;
    for (int i = 0; i < 4000; i++) {
        int16_t item = block.SelectPowerup();
        ASSERT_TRUE(item == POWERUP_POISON || item == POWERUP_STAR);
        stars += item == POWERUP_STAR;
    }
    // Weight 3 out of 4 gives 4000 * 3 / 4 = 3000 expected stars. The standard deviation is about
    // 27, so a margin of 150 tolerates another random sequence yet still catches wrong
    // proportions.
    EXPECT_NEAR(stars, 3000, 150);
}

TEST_F(BlockTest, WithEveryWeightZeroABlockGivesNothing) {
    setWeights({});
    B_PowerupBlock block(&sheet4x2, 64, 96, 4, 10);
    EXPECT_EQ(block.SelectPowerup(), POWERUP_NO_ITEM);
    // Releasing no item must yield null and leave both object lists empty, so a caller has to
    // allow for a null result.
    EXPECT_EQ(ReleaseBlockPowerup(POWERUP_NO_ITEM, 64, 96, true), nullptr);
    EXPECT_EQ(objectcollisionitems.objects_cnt + objectsplayer.objects_cnt, 0);
}

TEST_F(BlockTest, OwedFurtailSuitsComeFirst) {
    setWeights({{POWERUP_FIRE, 1}});
    // Two suits are owed, so two draws return -1 and each lowers the count by one. The weights
    // decide from the third draw on, although fire is the sole weighted item throughout.
    g_furtailFlag = 2;
    B_PowerupBlock block(&sheet4x2, 64, 96, 4, 10);
    EXPECT_EQ(block.SelectPowerup(), -1);
    EXPECT_EQ(block.SelectPowerup(), -1);
    EXPECT_EQ(block.SelectPowerup(), POWERUP_FIRE);
    EXPECT_EQ(g_furtailFlag, 0);
}

TEST_F(BlockTest, ABumpedBlockReleasesOnItsEighthUpdateAndIsReadyAfterTheSpawnTime) {
    setWeights({{POWERUP_FIRE, 1}});
    game_values.itemspawntime = 310;
    B_PowerupBlock* block = place<B_PowerupBlock>(2, 3, &sheet4x2, 4, 10);
    ASSERT_EQ(block->framewidth, 32);
    ASSERT_EQ(block->frameheight, 32);
    CPlayer* p = player(0, 0);
    p->xi(60);
    p->vely = -4.0f;

    EXPECT_FALSE(block->collide(p, COLLIDE_UP, true));
    EXPECT_FLOAT_EQ(p->fy, 128.2f);
    EXPECT_EQ(block->bumpplayer, p);
    EXPECT_EQ(block->state, 1);

    // A Furtail suit owed shows when the block asks for its item.
    g_furtailFlag = 1;
    // The flag holds at 1 for seven updates and falls to 0 on the eighth, which shows that the
    // item is chosen when the block gets home and not when it is hit.
    const int16_t states[] = {1, 1, 1, 2, 2, 2, 2, 3};
    for (int i = 0; i < 8; i++) {
        block->update();
        EXPECT_EQ(block->state, states[i]) << "update " << i + 1;
        EXPECT_EQ(g_furtailFlag, i < 7 ? 1 : 0) << "update " << i + 1;
    }
    EXPECT_EQ(block->iy, 96);
    EXPECT_EQ(block->bumpplayer, nullptr);

    // The used state lasts exactly itemspawntime updates: 309 leave the block in state 3 and the
    // 310th makes it ready, with the timer back at 0.
    for (int i = 0; i < 309; i++)
        block->update();
    EXPECT_EQ(block->state, 3);
    block->update();
    EXPECT_EQ(block->state, 0);
    EXPECT_EQ(block->usedtimer, 0);
}

TEST_F(BlockTest, AUsedOrMovingBlockIsNotBumpedAgain) {
    B_PowerupBlock* block = place<B_PowerupBlock>(2, 3, &sheet4x2, 4, 10);
    CPlayer* first = player(0, 0);
    CPlayer* second = player(1, 1);
    block->hitbottom(first, true);
    block->update();

    second->vely = -4.0f;
    // A block already in motion is still solid, so the second player is pushed out below it, but
    // the first keeps the credit.
    EXPECT_FALSE(block->hitbottom(second, true));
    EXPECT_FLOAT_EQ(second->fy, 128.2f);
    EXPECT_EQ(block->bumpplayer, first);
    EXPECT_EQ(block->state, 1);

    block->state = 3;
    block->hitbottom(second, true);
    EXPECT_EQ(block->state, 3);

    // Even a ready block must ignore a hit that comes with useBehavior false.
    block->state = 0;
    block->hitbottom(second, false);
    EXPECT_EQ(block->state, 0);
}

TEST_F(BlockTest, TheItemMovesAwayFromThePlayersSideOfTheCentre) {
    // The player is 22 wide, so its middle is x + 11. At 68 that is 79, left of the centre, and
    // the item goes right; at 69 it is exactly 80, and the tie sends the item left.
    const struct {
        int16_t playerx;
        bool right;
    } cases[] = {{60, true}, {68, true}, {69, false}, {80, false}}; // block centre 80
    for (const auto& c : cases) {
        B_PowerupBlock* block = place<B_PowerupBlock>(2, 3, &sheet4x2, 4, 10);
        CPlayer* p = player(0, 0);
        p->xi(c.playerx);
        block->hitbottom(p, true);
        EXPECT_EQ(block->itemgoesright, c.right) << c.playerx;
    }
}

TEST_F(BlockTest, OnlySlidingShellsThrownBlocksAndEggsBumpFromTheSide) {
    const struct {
        MovingObjectType type;
        int16_t state;
        bool bumps;
    } cases[] = {{MOVING_SHELL, 1, true},      {MOVING_SHELL, 2, false},     {MOVING_SHELL, 3, false},
                 {MOVING_THROWBLOCK, 0, true}, {MOVING_THROWBLOCK, 3, true}, {MOVING_EGG, 0, true},
                 {MOVING_POWERUP, 1, false},   {MOVING_FIREBALL, 1, false}};
    for (const auto& c : cases) {
        // Both directions are run because the item follows the object's travel: something moving
        // right sends it right. No player is credited for such a bump.
        for (bool fromleft : {true, false}) {
            B_PowerupBlock* block = place<B_PowerupBlock>(2, 3, &sheet4x2, 4, 10);
            TestMover m(c.type, 0.4f, c.state);
            m.velx = fromleft ? 3.0f : -3.0f;
            bool answer = block->collide(&m, fromleft ? COLLIDE_RIGHT : COLLIDE_LEFT);
            EXPECT_EQ(answer, c.bumps) << c.type << " state " << c.state;
            EXPECT_EQ(block->state, c.bumps ? 1 : 0) << c.type << " state " << c.state;
            EXPECT_FLOAT_EQ(m.fx, fromleft ? 64 - 30.2f : 96.2f); // pushed out in every case
            if (c.bumps) {
                EXPECT_EQ(block->itemgoesright, fromleft);
                EXPECT_EQ(block->bumpplayer, nullptr);
            }
        }
    }
}

TEST_F(BlockTest, ASuperPowBumpsOnlyAReadyBlock) {
    B_PowerupBlock* block = place<B_PowerupBlock>(2, 3, &sheet4x2, 4, 10);
    // Set to false beforehand to show that triggerBehavior itself chooses the right-hand
    // direction.
    block->itemgoesright = false;
    block->triggerBehavior();
    EXPECT_EQ(block->state, 1);
    EXPECT_TRUE(block->itemgoesright);
    block->state = 3;
    block->triggerBehavior();
    EXPECT_EQ(block->state, 3);
}

TEST_F(BlockTest, AViewBlockShowsEachItemForTenTimesItsWeightPlusOneUpdates) {
    setWeights({{POWERUP_CLOCK, 2}});
    srand(3);
    // The weights must be set before this line, because the constructor already draws the first
    // item to show.
    B_ViewBlock* block = place<B_ViewBlock>(2, 3, &single);
    EXPECT_EQ(block->framewidth, 32);
    EXPECT_EQ(block->shownpowerup, POWERUP_CLOCK);
    EXPECT_EQ(block->SelectPowerup(), POWERUP_CLOCK);
    EXPECT_EQ(block->getBlockType(), BLOCK_VIEW);

    // Weight 2 gives a limit of 10 * 2 = 20. The timer reaches 20 on the twentieth update, and the
    // next one resets it and draws again, so an item shows for 21 updates.
    for (int i = 0; i < 20; i++)
        block->update();
    EXPECT_EQ(block->viewtimer, 20);
    block->update();
    EXPECT_EQ(block->viewtimer, 0);
    EXPECT_EQ(block->shownpowerup, POWERUP_CLOCK);

    // The timer holds while the block is bumped or used.
    block->update();
    // The update above left the timer at 1. It still reads 1 after the full bump, so the time
    // spent moving does not count toward the next change.
    block->triggerBehavior();
    for (int i = 0; i < 8; i++)
        block->update();
    EXPECT_EQ(block->state, 3);
    EXPECT_EQ(block->viewtimer, 1);
}

TEST_F(BlockTest, AViewBlockMadeWithEveryWeightZeroShowsAndGivesNothing) {
    setWeights({});
    B_ViewBlock* block = place<B_ViewBlock>(2, 3, &single);
    EXPECT_TRUE(block->nopowerups);
    EXPECT_EQ(block->SelectPowerup(), POWERUP_NO_ITEM);
    // With nothing to cycle through, the timer must stay at 0 however long the block runs.
    for (int i = 0; i < 50; i++)
        block->update();
    EXPECT_EQ(block->viewtimer, 0);
}

TEST_F(BlockTest, AViewBlockGivesItsItemWithoutTakingAnOwedSuit) {
    setWeights({{POWERUP_STAR, 1}});
    g_furtailFlag = 1;
    B_ViewBlock* block = place<B_ViewBlock>(2, 3, &single);
    block->triggerBehavior();
    for (int i = 0; i < 8; i++)
        block->update();
    // State 3 shows that the release has happened, yet the flag is still 1. An ordinary powerup
    // block would have used it up on the eighth update.
    EXPECT_EQ(block->state, 3);
    EXPECT_EQ(g_furtailFlag, 1);
}

} // namespace
