/*
 * Checks the blocks with behaviour of their own: breakable, note, donut, flip and bounce. Each
 * test places a block, touches it through collide or a hit operation, steps update by hand and
 * reads the state, the map cell and the effects in eyecandyfront. The order within a frame
 * matters, because a touch sets what the following update acts on. A block that is gone is marked
 * dead and taken out of g_map, but the fixture still owns it, so its fields can be read
 * afterwards.
 */
#include "objects/blocks/block_fixture.h"

#include "effects/effects.h"

namespace {

// The cast is unchecked: i must be below eyecandyfront.count, and the effect there must really be
// an EC_FallingObject. Callers check the count first.
EC_FallingObject* piece(int i) {
    return static_cast<EC_FallingObject*>(eyecandyfront.items[i]);
}

// ---- Breakable ---------------------------------------------------------------------------

TEST_F(BlockTest, ABreakableBlockBrokenFromBelowFallsApartAndLeavesTheMapTwoUpdatesLater) {
    B_BreakableBlock* block = place<B_BreakableBlock>(2, 3, &sheet4x1, 4, 10);
    CPlayer* breaker = player(0, 0);
    breaker->vely = -4.0f;

    EXPECT_FALSE(block->collide(breaker, COLLIDE_UP, true));
    EXPECT_EQ(block->state, 1);
    EXPECT_EQ(block->bumpplayer, breaker);
    EXPECT_FLOAT_EQ(breaker->fy, 128.2f);

    // Stops the test if the count is wrong, since the loop below would otherwise read entries that
    // are not there.
    ASSERT_EQ(eyecandyfront.count, 4);
    // The pieces start at the corners of four 16-pixel quarters. The left pair flies left and the
    // right pair right, and the upper pair leaves at -10 against -5.5 for the lower.
    const struct {
        float x, y, velx, vely;
    } pieces[] = {{64, 96, -2.2f, -10}, {80, 96, 2.2f, -10}, {64, 112, -2.2f, -5.5f}, {80, 112, 2.2f, -5.5f}};
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(piece(i)->x, pieces[i].x) << i;
        EXPECT_FLOAT_EQ(piece(i)->y, pieces[i].y) << i;
        EXPECT_FLOAT_EQ(piece(i)->velx, pieces[i].velx) << i;
        EXPECT_FLOAT_EQ(piece(i)->vely, pieces[i].vely) << i;
        EXPECT_EQ(piece(i)->spr, &spr_brokenyellowblock);
    }

    // Broken, it still stops a rising player for two updates, without pushing it.
    CPlayer* other = player(1, 1);
    other->yf(130.5f);
    EXPECT_FALSE(block->hitbottom(other, true));
    EXPECT_FLOAT_EQ(other->fy, 130.5f);

    // Removal takes two steps: the first update moves to state 2 with the block still in its cell,
    // and the second clears the cell, sets dead and forgets the breaker. During those two updates
    // the block can still be touched.
    block->update();
    EXPECT_EQ(block->state, 2);
    EXPECT_FALSE(block->dead);
    EXPECT_EQ(g_map.blocks[2][3], block);
    block->update();
    EXPECT_TRUE(block->dead);
    EXPECT_EQ(g_map.blocks[2][3], nullptr);
    EXPECT_EQ(block->bumpplayer, nullptr);
    // Still four, so the pieces come from the break itself and removal adds none.
    EXPECT_EQ(eyecandyfront.count, 4);
}

TEST_F(BlockTest, APlayerOnABreakingBlockDiesForTheBreakerUnlessProtected) {
    for (bool shielded : {false, true}) {
        B_BreakableBlock* block = place<B_BreakableBlock>(2, 3, &sheet4x1, 4, 10);
        CPlayer* breaker = player(0, 0);
        block->hitbottom(breaker, true);
        // Both broken states are set by hand, so each is tested without depending on the timing of
        // update.
        for (int16_t phase : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "state " << phase << (shielded ? ", shielded" : ""));
            // A new player for each state, because an unshielded one from the round before is
            // already dead and waiting to respawn.
            CPlayer* standing = player(1, 1);
            standing->shield = shielded;
            block->state = phase;
            standOn(standing, block);
            mode.deaths.clear();
            block->hittop(standing, true);
            if (shielded) {
                EXPECT_TRUE(mode.deaths.empty());
                EXPECT_EQ(standing->state, PLAYER_READY);
                EXPECT_FLOAT_EQ(standing->vely, -5.0f);
            } else {
                ASSERT_EQ(mode.deaths.size(), 1u);
                EXPECT_EQ(mode.deaths[0].killer, breaker);
                EXPECT_EQ(mode.deaths[0].victim, standing);
                EXPECT_EQ(standing->state, PLAYER_WAITING);
            }
        }
    }
}

TEST_F(BlockTest, OnlyASlidingShellOrAThrownBlockBreaksABreakableBlockFromTheSide) {
    // A shell breaks the block in state 1 and in none of the other states listed, while a thrown
    // block does so in both of its. An egg does not break this block, although it does bump a
    // powerup block.
    const struct {
        MovingObjectType type;
        int16_t state;
        bool breaks;
    } cases[] = {{MOVING_SHELL, 1, true},  {MOVING_SHELL, 0, false},     {MOVING_SHELL, 2, false},
                 {MOVING_SHELL, 3, false}, {MOVING_THROWBLOCK, 0, true}, {MOVING_THROWBLOCK, 3, true},
                 {MOVING_EGG, 0, false},   {MOVING_POWERUP, 1, false}};
    for (const auto& c : cases) {
        // Emptied so that the count of four below belongs to this block alone.
        eyecandyfront.clean();
        B_BreakableBlock* block = place<B_BreakableBlock>(2, 3, &sheet4x1, 4, 10);
        // Given a player beforehand, so the null check below proves that an object's hit clears an
        // earlier credit.
        block->bumpplayer = player(0, 0);
        TestMover m(c.type, 0.4f, c.state);
        m.velx = 3.0f;
        EXPECT_EQ(block->collide(&m, COLLIDE_RIGHT), c.breaks) << c.type << " state " << c.state;
        EXPECT_EQ(block->state, c.breaks ? 1 : 0) << c.type;
        // The object is pushed out to 64 - 30.2 whether or not the block breaks.
        EXPECT_FLOAT_EQ(m.fx, 64 - 30.2f);
        if (c.breaks) {
            EXPECT_EQ(block->bumpplayer, nullptr);
            EXPECT_EQ(eyecandyfront.count, 4);
        }
    }
}

TEST_F(BlockTest, ABrokenBlockLetsObjectsPassItsSides) {
    B_BreakableBlock* block = place<B_BreakableBlock>(2, 3, &sheet4x1, 4, 10);
    // triggerBehavior breaks the block at once, with no update needed before its sides let objects
    // through.
    block->triggerBehavior();
    TestMover m(MOVING_SHELL, 0.4f, 1);
    m.xf(40.5f);
    m.velx = 3.0f;
    // False with position and speed untouched means no push here. The mover is a sliding shell,
    // the kind that would have broken a whole block.
    EXPECT_FALSE(block->collide(&m, COLLIDE_RIGHT));
    EXPECT_FLOAT_EQ(m.fx, 40.5f);
    EXPECT_FLOAT_EQ(m.velx, 3.0f);
}

// ---- Note --------------------------------------------------------------------------------

TEST_F(BlockTest, ANoteBlockThrowsPlayersBackAndWobblesAwayFromTheTouch) {
    // Player and block part in opposite directions, 5 against 3: a player moving right is thrown
    // left while the block wobbles right. Sideways touches start state 1 and vertical ones state
    // 3. The zero in px or py belongs to the axis that is not checked.
    const struct {
        int16_t direction;
        float px, py, pvelx, pvely; // the player axis that the touch concerns
        float bvelx, bvely;
        int16_t bstate;
    } cases[] = {
        {COLLIDE_RIGHT, 64 - 22.2f, 0, -5, 0, 3, 0, 1},
        {COLLIDE_LEFT, 96.2f, 0, 5, 0, -3, 0, 1},
        {COLLIDE_UP, 0, 128.2f, 0, 5, 0, -3, 3},
        {COLLIDE_DOWN, 0, 96 - 25.2f, 0, -5, 0, 3, 3},
    };
    for (const auto& c : cases) {
        B_NoteBlock* block = place<B_NoteBlock>(2, 3, &sheet4x1, 4, 10);
        CPlayer* p = player(0, 0);
        EXPECT_FALSE(block->collide(p, c.direction, true));
        if (c.direction == COLLIDE_RIGHT || c.direction == COLLIDE_LEFT) {
            EXPECT_FLOAT_EQ(p->fx, c.px) << c.direction;
            EXPECT_FLOAT_EQ(p->oldfx, c.px) << c.direction;
            EXPECT_FLOAT_EQ(p->velx, c.pvelx) << c.direction;
        } else {
            EXPECT_FLOAT_EQ(p->fy, c.py) << c.direction;
            EXPECT_FLOAT_EQ(p->vely, c.pvely) << c.direction;
        }
        EXPECT_FLOAT_EQ(block->velx, c.bvelx) << c.direction;
        EXPECT_FLOAT_EQ(block->vely, c.bvely) << c.direction;
        EXPECT_EQ(block->state, c.bstate) << c.direction;
        // Of the four directions, a hit from below is the one that records the player, so a wobble
        // started from above or the side has nobody to credit.
        EXPECT_EQ(block->bumpplayer, c.direction == COLLIDE_UP ? p : nullptr) << c.direction;
        // A landing also opens a window of 4 for a super jump, which the other directions do not
        // concern.
        if (c.direction == COLLIDE_DOWN) {
            EXPECT_EQ(p->superjumpwindow, 4);
        }
    }
}

TEST_F(BlockTest, ANoteBlockWobbleIsNotRestartedByAnotherTouch) {
    B_NoteBlock* block = place<B_NoteBlock>(2, 3, &sheet4x1, 4, 10);
    CPlayer* p = player(0, 0);
    // Moving away from the touch, the block goes 3 pixels right per update to 76, then returns the
    // same way and is home on the eighth.
    block->hitleft(p, true);
    const int16_t states[] = {1, 1, 1, 2, 2, 2, 2, 0};
    const int16_t xs[] = {67, 70, 73, 76, 73, 70, 67, 64};
    for (int i = 0; i < 8; i++) {
        block->update();
        EXPECT_EQ(block->state, states[i]) << i;
        EXPECT_EQ(block->ix, xs[i]) << i;
        // The touch comes while the block is still moving outward. The player is thrown as usual,
        // but the state and the credit do not change, and the positions that follow keep to the
        // original course.
        if (i == 1) {
            CPlayer* q = player(1, 1);
            block->hitbottom(q, true); // touched while wobbling
            EXPECT_FLOAT_EQ(q->vely, 5.0f);
            EXPECT_EQ(block->state, 1);
            EXPECT_EQ(block->bumpplayer, nullptr);
        }
    }
    // A vertical speed accepted from the second touch would have moved the block off its row.
    EXPECT_FLOAT_EQ(block->fy, 96.0f);

    // Back home and ready, the block still does not start a wobble when useBehavior is false.
    EXPECT_FALSE(block->hitleft(p, false));
    EXPECT_EQ(block->state, 0);
}

TEST_F(BlockTest, ALandingOnANoteBlockKillsAWalkingEnemyOnItCreditingNobody) {
    B_NoteBlock* block = place<B_NoteBlock>(2, 3, &sheet4x1, 4, 10);
    CPlayer* p = player(0, 0);
    standOn(p, block);
    // A landing from above sets the block moving without recording the player, so the enemy's
    // death that follows has no one to be credited to.
    block->hittop(p, true);
    ASSERT_EQ(block->state, 3);
    EXPECT_EQ(block->bumpplayer, nullptr);

    TestMover enemy(MOVING_PLODKIN, 0.4f);
    EXPECT_FALSE(block->collide(&enemy, COLLIDE_DOWN));
    EXPECT_TRUE(enemy.dead);

    // At rest the block gives an object an ordinary landing, and true tells the caller that it
    // goes on. In state 3 the enemy got false and died.
    block->state = 0;
    TestMover item(MOVING_POWERUP, 0.4f);
    EXPECT_TRUE(block->collide(&item, COLLIDE_DOWN));
    EXPECT_FALSE(item.dead);
}

// ---- Donut -------------------------------------------------------------------------------

TEST_F(BlockTest, ADonutBlockFallsOnTheFiftyFirstConsecutiveUpdateWithAPlayerOnIt) {
    B_DonutBlock* block = place<B_DonutBlock>(2, 3, &single);
    CPlayer* p = player(0, 0);
    // One pass is one frame: hittop marks the block as stood on, then update counts it. An update
    // without a mark before it sets the count back to zero, so the two calls must alternate in
    // this order.
    auto stand = [&](int updates) {
        for (int i = 0; i < updates; i++) {
            block->hittop(p, true);
            block->update();
        }
    };

    stand(30);
    block->update(); // one frame off the block starts the count again
    EXPECT_EQ(block->standtimer, 0);
    EXPECT_EQ(block->shakeoffset, 0);

    // The 30 frames from before the break do not count. Fifty more leave the block in place with
    // the timer at 50, and the next one makes it fall.
    stand(50);
    EXPECT_FALSE(block->dead);
    EXPECT_EQ(block->standtimer, 50);
    stand(1);
    EXPECT_TRUE(block->dead);
    EXPECT_EQ(g_map.blocks[2][3], nullptr);
    // The block itself does not fall: it leaves the map and a single falling effect takes its
    // place, starting at the block's home height.
    ASSERT_EQ(eyecandyfront.count, 1);
    EXPECT_EQ(piece(0)->spr, &spr_donutblock);
    EXPECT_FLOAT_EQ(piece(0)->y, 96.0f);
}

TEST_F(BlockTest, ADonutBlockShakesEverySecondUpdateStartingRight) {
    B_DonutBlock* block = place<B_DonutBlock>(2, 3, &single);
    CPlayer* p = player(0, 0);
    // The offset changes on updates 2, 4 and 6 and holds in between, swinging between 2 and -2
    // pixels after a first update with no shift.
    const int16_t offsets[] = {0, 2, 2, -2, -2, 2};
    for (int i = 0; i < 6; i++) {
        block->hittop(p, true);
        block->update();
        EXPECT_EQ(block->shakeoffset, offsets[i]) << i;
    }
    // A landing with useBehavior false does not count.
    block->hittop(p, false);
    // With no counted landing this frame, update clears the six frames gathered so far.
    block->update();
    EXPECT_EQ(block->standtimer, 0);
}

// ---- Flip --------------------------------------------------------------------------------

TEST_F(BlockTest, AFlipBlockSpinsForTwoHundredFortyUpdatesAndLetsEverythingPass) {
    B_FlipBlock* block = place<B_FlipBlock>(2, 3, &sheet4x1);
    CPlayer* p = player(0, 0);
    // The player's old top must be at or below the block's lower edge, 96 + 32 = 128, or the block
    // would let it pass and not spin.
    p->oldfy = 130.0f;
    p->vely = -4.0f;
    EXPECT_FALSE(block->collide(p, COLLIDE_UP, true));
    EXPECT_FLOAT_EQ(p->fy, 128.2f);
    EXPECT_EQ(block->state, 1);
    EXPECT_TRUE(block->isTransparent());
    // The hit moves the picture to the second 32-pixel frame at once, before any update.
    EXPECT_EQ(block->drawframe, 32);

    // An old y of 40 is well above the block and would count as a landing on a resting one, so the
    // true below comes from the spin.
    p->oldfy = 40.0f;
    EXPECT_TRUE(block->collide(p, COLLIDE_DOWN, true));
    // A sliding shell would shatter a resting flip block, which makes it the strictest check that
    // a spinning one is left alone.
    TestMover m(MOVING_SHELL, 0.4f, 1);
    EXPECT_TRUE(block->collide(&m, COLLIDE_RIGHT));
    EXPECT_FALSE(m.dead);
    EXPECT_FALSE(block->dead);

    // The picture advances 32 pixels every ten updates: 32 to 64 here, then through 96 to 128,
    // which is the sheet's width and so becomes 0.
    for (int i = 0; i < 10; i++)
        block->update();
    EXPECT_EQ(block->drawframe, 64);
    for (int i = 0; i < 20; i++)
        block->update();
    EXPECT_EQ(block->drawframe, 0); // wrapped at the sheet's width
    // Counting from the 30 updates already run, this reaches 239 with the block still spinning.
    // The next update is the 240th and ends the spin.
    for (int i = 30; i < 239; i++)
        block->update();
    EXPECT_EQ(block->state, 1);
    block->update();
    EXPECT_EQ(block->state, 0);
    EXPECT_EQ(block->drawframe, 0);
    EXPECT_FALSE(block->isTransparent());
}

TEST_F(BlockTest, AFlipBlockStopsOnlyPlayersThatWereOutsideIt) {
    // Each pair brackets an edge, and touching it counts as outside. The player is 22 by 25, so
    // the limits are 96 - 25 = 71 above, 96 + 32 = 128 below, 64 - 22 = 42 on the left and 64 + 32
    // = 96 on the right.
    const struct {
        int16_t direction;
        float oldfx, oldfy;
        bool stopped;
    } cases[] = {
        {COLLIDE_DOWN, 0, 71, true},    {COLLIDE_DOWN, 0, 71.5f, false}, {COLLIDE_UP, 0, 128, true},
        {COLLIDE_UP, 0, 127.5f, false}, {COLLIDE_RIGHT, 42, 0, true},    {COLLIDE_RIGHT, 43, 0, false},
        {COLLIDE_LEFT, 96, 0, true},    {COLLIDE_LEFT, 95, 0, false},
    };
    for (const auto& c : cases) {
        B_FlipBlock* block = place<B_FlipBlock>(2, 3, &sheet4x1);
        CPlayer* p = player(0, 0);
        p->oldfx = c.oldfx;
        p->oldfy = c.oldfy;
        // For players the answer is true when they pass through and false when the block stopped
        // them, hence the negation.
        EXPECT_EQ(block->collide(p, c.direction, true), !c.stopped)
            << c.direction << " " << c.oldfx << c.oldfy;
        // Being stopped is not enough to start the spin; the player must also have come from
        // below.
        EXPECT_EQ(block->state, c.stopped && c.direction == COLLIDE_UP ? 1 : 0);
    }
}

TEST_F(BlockTest, ASlidingShellOrAThrownBlockShattersAFlipBlock) {
    // The answer and the shattering are separate. A powerup gets true though the block survives,
    // and a shell in state 2 gets false, yet each of them is pushed out to 96.2.
    const struct {
        MovingObjectType type;
        int16_t state;
        bool answer, shatters;
    } cases[] = {{MOVING_SHELL, 1, true, true},
                 {MOVING_SHELL, 2, false, false},
                 {MOVING_THROWBLOCK, 0, true, true},
                 {MOVING_POWERUP, 0, true, false}};
    for (const auto& c : cases) {
        eyecandyfront.clean();
        B_FlipBlock* block = place<B_FlipBlock>(2, 3, &sheet4x1);
        TestMover m(c.type, 0.4f, c.state);
        m.velx = -3.0f;
        EXPECT_EQ(block->collide(&m, COLLIDE_LEFT), c.answer) << c.type;
        EXPECT_FLOAT_EQ(m.fx, 96.2f);
        EXPECT_EQ(block->dead, c.shatters) << c.type;
        EXPECT_EQ(g_map.blocks[2][3] == nullptr, c.shatters) << c.type;
        EXPECT_EQ(eyecandyfront.count, c.shatters ? 4 : 0) << c.type;
        if (c.shatters) {
            EXPECT_EQ(piece(0)->spr, &spr_brokenflipblock);
        }
    }
}

TEST_F(BlockTest, AnObjectHittingAFlipBlockFromBelowKeepsItsOldY) {
    B_FlipBlock* block = place<B_FlipBlock>(2, 3, &sheet4x1);
    TestMover m(MOVING_POWERUP, 0.4f);
    // Neither the start value nor the pushed-out position is the same number, so writing fy into
    // oldfy would show. On a plain block's top the landing does set both.
    m.oldfy = 140.0f;
    m.vely = -3.0f;
    EXPECT_TRUE(block->collide(&m, COLLIDE_UP));
    EXPECT_FLOAT_EQ(m.fy, 128.2f);
    EXPECT_FLOAT_EQ(m.oldfy, 140.0f);
    EXPECT_FLOAT_EQ(m.vely, 3.0f);
    // An object from below bounces off without setting the block spinning, as a player would.
    EXPECT_EQ(block->state, 0);
}

// ---- Bounce ------------------------------------------------------------------------------

TEST_F(BlockTest, ABounceBlockSetOffLaterCreditsThePlayerWhoHitItWhileReturning) {
    B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
    block->triggerBehavior();
    // Four updates reach the top and the fifth is already on the way down, so the hit below
    // arrives during the return.
    for (int i = 0; i < 5; i++)
        block->update();
    ASSERT_EQ(block->state, 2);
    CPlayer* hitter = player(0, 0);
    // The hit does not restart the bump but still records the player, and the record outlasts the
    // return home.
    block->hitbottom(hitter, true);
    EXPECT_EQ(block->state, 2);
    EXPECT_EQ(block->bumpplayer, hitter);
    // Three more updates complete the eight of a full bump and leave the block ready to be set off
    // again.
    for (int i = 0; i < 3; i++)
        block->update();
    ASSERT_EQ(block->state, 0);

    block->triggerBehavior(); // a super POW
    // A player of another team without protection, so the stored credit decides between death and
    // a toss. triggerBehavior names no bumper of its own and leaves the earlier one in place.
    CPlayer* standing = player(1, 1);
    standOn(standing, block);
    block->hittop(standing, true);
    // Killed for the hitter, not tossed.
    ASSERT_EQ(mode.deaths.size(), 1u);
    EXPECT_EQ(mode.deaths[0].killer, hitter);
    EXPECT_EQ(mode.deaths[0].victim, standing);
    EXPECT_EQ(standing->state, PLAYER_WAITING);
}

} // namespace
