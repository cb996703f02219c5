/*
 * Checks behaviour that blocks share: which side's hit operation a direction of travel selects,
 * how a plain block places and slows what runs into it, the course of a bump, and what a rising
 * block does to whoever is on top. Calls enter through collide or directly through a hit
 * operation, and results are read back from the block, the player or mover, and mode.deaths.
 * Blocks placed in the map stand at cell (2, 3), home 64, 96, so expected positions are that
 * corner plus the 32-pixel block size, or minus the size of the thing pushed, with a gap of 0.2.
 */
#include "objects/blocks/block_fixture.h"

#include <string>

namespace {

// Records which hit operation the dispatch chose.
struct RecordingBlock : IO_Block {
    // Both overload sets, for players and for moving objects, write to the same string, so one
    // table of expected sides serves both dispatch paths.
    RecordingBlock(gfxSprite* spr, int16_t x, int16_t y) : IO_Block(spr, x, y) {}
    bool hittop(CPlayer*, bool) override { return hit("top"); }
    bool hitbottom(CPlayer*, bool) override { return hit("bottom"); }
    bool hitright(CPlayer*, bool) override { return hit("right"); }
    bool hitleft(CPlayer*, bool) override { return hit("left"); }
    bool hittop(IO_MovingObject*) override { return hit("top"); }
    bool hitbottom(IO_MovingObject*) override { return hit("bottom"); }
    bool hitright(IO_MovingObject*) override { return hit("right"); }
    bool hitleft(IO_MovingObject*) override { return hit("left"); }
    bool hit(const char* name) {
        last = name;
        return true;
    }
    std::string last;
};

TEST_F(BlockTest, EachDirectionOfTravelMeetsItsSide) {
    RecordingBlock* block = place<RecordingBlock>(2, 3, &single);
    CPlayer* p = player(0, 0);
    TestMover mover(MOVING_POWERUP, 0.4f);
    // Travel and side are opposites: something moving up meets the bottom. The values 7 and -1
    // name no direction and pin down the fallback, which is the right side, the same as for
    // COLLIDE_LEFT.
    const struct {
        int16_t direction;
        const char* side;
    } cases[] = {{COLLIDE_UP, "bottom"}, {COLLIDE_RIGHT, "left"},
                 {COLLIDE_DOWN, "top"},  {COLLIDE_LEFT, "right"},
                 {7, "right"},           {-1, "right"}};
    for (const auto& c : cases) {
        // Cleared before each call, so a dispatch that reaches no hit operation fails instead of
        // passing on the name left by the call before.
        block->last.clear();
        block->collide(p, c.direction, true);
        EXPECT_EQ(block->last, c.side) << "player, direction " << c.direction;
        block->last.clear();
        block->collide(&mover, c.direction);
        EXPECT_EQ(block->last, c.side) << "object, direction " << c.direction;
    }
}

TEST_F(BlockTest, APlainBlockStopsPlayersAtItsHomePosition) {
    B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single); // home (64, 96), 32 x 32
    CPlayer* p = player(0, 0);

    p->vely = 3.0f;
    p->inair = true;
    p->killsinrowinair = 2;
    p->featherjumps = 1;
    // The qualified name bypasses virtual dispatch, so this runs the base class version and not an
    // override in B_BounceBlock. The player is 25 high, so its top lands at 96 - 25.2 = 70.8, and
    // the integer position drops the fraction to give 70.
    EXPECT_FALSE(block->IO_Block::hittop(p, true));
    EXPECT_FLOAT_EQ(p->fy, 96 - 25.2f);
    EXPECT_EQ(p->iy, 70);
    EXPECT_FALSE(p->inair);
    EXPECT_EQ(p->killsinrowinair, 0);
    EXPECT_EQ(p->featherjumps, 0);
    EXPECT_FLOAT_EQ(p->vely, 0.4f);

    // Hitting the underside turns the player round at half speed, -6 to 3, and puts it just below
    // the block at 96 + 32 + 0.2.
    p->vely = -6.0f;
    EXPECT_FALSE(block->IO_Block::hitbottom(p, true));
    EXPECT_FLOAT_EQ(p->vely, 3.0f);
    EXPECT_FLOAT_EQ(p->fy, 128.2f);

    p->velx = -2.0f;
    EXPECT_FALSE(block->IO_Block::hitright(p, true));
    EXPECT_FLOAT_EQ(p->fx, 96.2f);
    // The old position moves with the new one, so the push does not look like travel on the next
    // comparison of the two.
    EXPECT_FLOAT_EQ(p->oldfx, 96.2f);
    EXPECT_FLOAT_EQ(p->velx, 0.0f);

    p->velx = 2.0f;
    EXPECT_FALSE(block->IO_Block::hitleft(p, true));
    EXPECT_FLOAT_EQ(p->fx, 41.8f);
    EXPECT_FLOAT_EQ(p->velx, 0.0f);
}

TEST_F(BlockTest, WithoutUseBehaviorAPlainBlockStillStopsButMovesNobody) {
    B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
    CPlayer* p = player(0, 0);
    // Neither 50.5 nor 60.5 is a position a push would produce (41.8 or 96.2 across, 70.8 or 128.2
    // down), so a stray push would show.
    p->xf(50.5f);
    p->yf(60.5f);
    p->velx = 1.0f;
    p->vely = 2.0f;
    for (int16_t dir = 0; dir < 4; dir++)
        EXPECT_FALSE(block->collide(p, dir, false)) << dir;
    EXPECT_FLOAT_EQ(p->fx, 50.5f);
    EXPECT_FLOAT_EQ(p->fy, 60.5f);
    EXPECT_FLOAT_EQ(p->velx, 1.0f);
    EXPECT_FLOAT_EQ(p->vely, 2.0f);
    EXPECT_EQ(block->state, 0);
}

TEST_F(BlockTest, APlainBlockPushesObjectsOutAndAsksForOneBounce) {
    B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
    TestMover m(MOVING_POWERUP, -8.1f);

    m.vely = 4.0f;
    // For objects true means that the touch was handled as a normal collision; players get false
    // from the same plain block.
    EXPECT_TRUE(block->collide(&m, COLLIDE_DOWN));
    EXPECT_FLOAT_EQ(m.fy, 96 - 30.2f);
    EXPECT_FLOAT_EQ(m.oldfy, m.fy);
    // The speed after landing is whatever BottomBounce returned. The count proves that one landing
    // asks for it once, which matters for an override that changes state, as this mover's does.
    EXPECT_FLOAT_EQ(m.vely, -8.1f);
    EXPECT_EQ(m.bottombounces, 1);

    m.vely = -4.0f;
    // An object keeps its full speed when turned back, -4 to 4, where a player keeps half.
    EXPECT_TRUE(block->collide(&m, COLLIDE_UP));
    EXPECT_FLOAT_EQ(m.fy, 128.2f);
    EXPECT_FLOAT_EQ(m.vely, 4.0f);

    m.velx = -2.0f;
    EXPECT_TRUE(block->collide(&m, COLLIDE_LEFT));
    EXPECT_FLOAT_EQ(m.fx, 96.2f);
    EXPECT_FLOAT_EQ(m.oldfx, 96.2f);
    EXPECT_FLOAT_EQ(m.velx, 2.0f);

    // The velx of 2 left by the step before is the input here, so these two steps must stay in
    // this order.
    EXPECT_TRUE(block->collide(&m, COLLIDE_RIGHT));
    EXPECT_FLOAT_EQ(m.fx, 64 - 30.2f);
    EXPECT_FLOAT_EQ(m.velx, -2.0f);
}

TEST_F(BlockTest, TheBumpRisesTwelvePixelsAndReturnsHomeOnTheEighthUpdate) {
    B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
    block->triggerBehavior();
    // State 1 rises and state 2 returns, both at 3 pixels an update. The fourth update reaches 96
    // - 12 = 84 and already switches to state 2; four more bring the block to 96 and state 0.
    const int16_t states[] = {1, 1, 1, 2, 2, 2, 2, 0};
    const int16_t ys[] = {93, 90, 87, 84, 87, 90, 93, 96};
    for (int i = 0; i < 8; i++) {
        block->update();
        EXPECT_EQ(block->state, states[i]) << "update " << i + 1;
        EXPECT_EQ(block->iy, ys[i]) << "update " << i + 1;
    }
    EXPECT_FLOAT_EQ(block->vely, 0.0f);
}

TEST_F(BlockTest, ARaisedBlockStillPushesFromItsHomePosition) {
    B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
    block->triggerBehavior();
    for (int i = 0; i < 4; i++)
        block->update();
    // Four updates put the block at the top of its bump; a change in bump speed stops the test
    // here and not at the position check.
    ASSERT_EQ(block->iy, 84);
    CPlayer* p = player(0, 0);
    p->velx = 3.0f;
    block->collide(p, COLLIDE_RIGHT, true);
    EXPECT_FLOAT_EQ(p->fx, 64 - 22.2f);
}

// Who dies and who is tossed when a player stands on a block that another player bumped.
TEST_F(BlockTest, APlayerOnARisingBlockDiesForTheBumperOrIsTossed) {
    const struct {
        const char* name;
        bool bumper, sameteam, friendlyfire, invincible, shield;
        bool tossed;
    } cases[] = {
        {"opponent", true, false, false, false, false, false},
        {"team-mate", true, true, false, false, false, true},
        {"team-mate, friendly fire", true, true, true, false, false, false},
        {"invincible", true, false, false, true, false, true},
        {"shielded", true, false, false, false, true, true},
        {"no bumper", false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh block in the same cell. The fixture still owns the earlier ones,
        // so replacing the table entry frees nothing.
        B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
        CPlayer* bumper = player(0, 0);
        CPlayer* standing = player(1, c.sameteam ? 0 : 1);
        game_values.friendlyfire = c.friendlyfire;
        standing->invincible = c.invincible;
        standing->shield = c.shield;
        // hitbottom records who bumped the block, while triggerBehavior starts the same rise with
        // no player to credit. Without a bumper nobody can be given the kill, so the player on top
        // is tossed.
        if (c.bumper) {
            block->hitbottom(bumper, true);
        } else {
            block->triggerBehavior();
        }
        ASSERT_EQ(block->state, 1) << c.name;
        // Placed after the bump has begun, because the outcome depends on the block being in state
        // 1 at the moment of landing.
        standOn(standing, block);
        mode.deaths.clear();

        EXPECT_FALSE(block->collide(standing, COLLIDE_DOWN, true)) << c.name;
        if (c.tossed) {
            EXPECT_TRUE(mode.deaths.empty()) << c.name;
            EXPECT_EQ(standing->state, PLAYER_READY) << c.name;
            EXPECT_FLOAT_EQ(standing->vely, -5.0f) << c.name;
        } else {
            ASSERT_EQ(mode.deaths.size(), 1u) << c.name;
            EXPECT_EQ(mode.deaths[0].killer, bumper) << c.name;
            EXPECT_EQ(mode.deaths[0].victim, standing) << c.name;
            EXPECT_EQ(standing->state, PLAYER_WAITING) << c.name << ": dead and waiting to respawn";
        }
    }
}

TEST_F(BlockTest, TheRisingBlockTossesAPlayerWhateverUseBehaviorSays) {
    B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
    block->triggerBehavior();
    CPlayer* p = player(1, 1);
    // A normal landing would set fy to 70.8, so an unchanged 70.5 shows that the toss replaces the
    // landing and does not follow it.
    p->yf(70.5f);
    EXPECT_FALSE(block->hittop(p, false));
    EXPECT_FLOAT_EQ(p->fy, 70.5f);
    EXPECT_FLOAT_EQ(p->vely, -5.0f);

    // Back in the resting state, the same block gives an ordinary landing with speed 0.4, so the
    // toss depends on the state.
    block->state = 0;
    p->vely = 2.0f;
    block->hittop(p, true);
    EXPECT_FLOAT_EQ(p->vely, 0.4f);
}

TEST_F(BlockTest, ARisingBlockKillsAWalkingEnemyAndTossesARestingItem) {
    CPlayer* bumper = player(0, 0);
    // An enemy dies whether or not the game is over. An item whose own bounce is slight is tossed
    // at -5, while one that bounces at -8.1 keeps its own bounce and the landing goes on.
    const struct {
        MovingObjectType type;
        float bounce;
        bool gameover;
        bool dies;
        bool landingGoesOn;
    } cases[] = {
        {MOVING_PLODKIN, 0.4f, false, true, false},  {MOVING_TURVIK, 0.4f, false, true, false},
        {MOVING_PLODKIN, 0.4f, true, true, false},   {MOVING_POWERUP, 0.4f, false, false, false},
        {MOVING_POWERUP, -8.1f, false, false, true},
    };
    for (const auto& c : cases) {
        B_BounceBlock* block = place<B_BounceBlock>(2, 3, &single);
        block->hitbottom(bumper, true);
        mode.gameover = c.gameover;
        // Starts above zero so that the reset to 0 on an enemy's death can be seen.
        game_values.hammerkills = 3;
        TestMover m(c.type, c.bounce);
        m.vely = 2.0f;

        EXPECT_EQ(block->collide(&m, COLLIDE_DOWN), c.landingGoesOn) << c.type;
        EXPECT_FLOAT_EQ(m.fy, 96 - 30.2f);
        EXPECT_EQ(m.dead, c.dies) << c.type;
        if (c.dies) {
            EXPECT_EQ(game_values.hammerkills, 0);
        } else {
            EXPECT_FLOAT_EQ(m.vely, c.landingGoesOn ? c.bounce : -5.0f) << c.type;
        }
    }
}

TEST_F(BlockTest, TheBaseBlockTypeOnlyReportsThatItRan) {
    // Built on the stack and not entered in the map, since these queries need no scene.
    RecordingBlock block(&single, 0, 0);
    // The base getBlockType also prints a line, so output is captured both to check the text and
    // to keep it out of the test log.
    testing::internal::CaptureStdout();
    EXPECT_EQ(block.getBlockType(), BLOCK_NONE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CObject::getBlockType() - NO!\n");
    EXPECT_EQ(block.getObjectType(), OBJECT_BLOCK);
    EXPECT_FALSE(block.isTransparent());
    EXPECT_EQ(block.col, 0);
}

} // namespace
