/*
 * Checks how moving objects travel and collide by giving small boxes a position and speed, calling
 * step() and comparing the result with exact numbers. The surroundings are laid by hand in a
 * shared map of 32-pixel tiles and blocks before the step that should meet them. In the plain
 * falling case a step moves the box by its current speed first and adds gravity of 0.4 afterwards.
 * Edge wrapping, map kills and pushing out of walls are also tested by calling their methods
 * directly, and the last test needs neither map nor fixture.
 */
#include "effects/effects.h"
#include "objects/blocks/block.h"
#include "objects/projectiles/projectiles.h"
#include "physics_fixture.h"

#include <gtest/gtest.h>

namespace {

using MovingObject = PhysicsTest;

TEST_F(MovingObject, FallsUnderGravityUpToTheCap) {
    Box b(100, 100);
    b.step();
    // The move uses the speed from before gravity is added, so the first step leaves the box at
    // 100 and only stores 0.4 for the second.
    EXPECT_FLOAT_EQ(b.fy, 100.0f);
    EXPECT_FLOAT_EQ(b.vely, 0.4f);
    EXPECT_TRUE(b.inair);
    b.step();
    EXPECT_FLOAT_EQ(b.fy, 100.4f);
    EXPECT_FLOAT_EQ(b.vely, 0.8f);

    b.vely = 19.8f;
    const float y = b.fy;
    // 19.8 + 0.4 would be 20.2, so the speed is held at 20. This step still moves by the old 19.8
    // and the next by 20, which makes 39.8 in total.
    b.step();
    EXPECT_FLOAT_EQ(b.fy, y + 19.8f);
    EXPECT_FLOAT_EQ(b.vely, 20.0f);
    b.step();
    EXPECT_FLOAT_EQ(b.fy, y + 39.8f);
    EXPECT_FLOAT_EQ(b.vely, 20.0f);
}

TEST_F(MovingObject, LandsByTheTilesUnderItsTwoCorners) {
    // The box spans columns 0 and 1 and falls into row 10 (y 320) from above.
    struct Case {
        TileType left, right;
        bool lands, onice;
    } cases[] = {
        {TILE_SOLID, TILE_SOLID, true, false},       {TILE_ICE, TILE_ICE, true, true},
        {TILE_ICE, TILE_FREE, true, true},           {TILE_FREE, TILE_ICE, true, true},
        {TILE_ICE, TILE_SOLID, true, false},         {TILE_SOLID_ON_TOP, TILE_FREE, true, false},
        {TILE_DEATH, TILE_DEATH, true, false}, // deadly tiles never kill objects
        {TILE_DEATH_ON_TOP, TILE_FREE, true, false}, {TILE_FREE, TILE_DEATH_ON_BOTTOM, true, false},
        {TILE_FREE, TILE_FREE, false, false},
    };
    // Ice counts only when no other solid tile shares the landing: ice beside a free tile leaves
    // onice set, ice beside a solid one clears it.
    for (const Case& c : cases) {
        tile(0, 10, c.left);
        tile(1, 10, c.right);
        // The bottom starts at 303 + 16 = 319, and a speed of 2 takes it to 321, just past the
        // tile's top at 320.
        Box b(24, 303);
        b.vely = 2.0f;
        b.inair = true;
        // Set beforehand so that false afterwards proves the step cleared it, which it also does
        // when the box keeps falling.
        b.onice = true;
        b.step();
        SCOPED_TRACE(testing::Message() << c.left << "/" << c.right);
        EXPECT_FALSE(b.dead);
        if (c.lands) {
            // A landed box rests 0.2 above the tile, at 303.8, and its fall speed is replaced by
            // one step's worth of gravity.
            EXPECT_FLOAT_EQ(b.fy, 320.0f - 16.0f - 0.2f);
            EXPECT_FLOAT_EQ(b.vely, 0.4f);
            EXPECT_FALSE(b.inair);
        } else {
            EXPECT_FLOAT_EQ(b.fy, 305.0f);
            EXPECT_FLOAT_EQ(b.vely, 2.4f);
            EXPECT_TRUE(b.inair);
        }
        EXPECT_EQ(b.onice, c.onice);
    }
}

// An object that lands on a block stands on it, off ice, whichever corner the block is under.
TEST_F(MovingObject, LandsOnABlockUnderEitherCornerAndIsOffIce) {
    gfxSprite sheet;
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        B_BreakableBlock block(&sheet, int16_t(column * 32), 320, 4, 10);
        // The map holds a pointer to this local block, so the slot must be emptied before the
        // block goes out of scope. That also leaves a single block under the box in the next pass.
        g_map.blocks[column][10] = &block;
        Box b(24, 303);
        b.vely = 2.0f;
        b.inair = true;
        b.onice = true;
        b.step();
        g_map.blocks[column][10] = nullptr;
        EXPECT_FALSE(b.inair);
        EXPECT_FALSE(b.onice);
        EXPECT_LE(b.fy + 16.0f, 320.0f);
    }
}

TEST_F(MovingObject, OneWayTilesCatchOnlyWhatComesFromAbove) {
    tile(0, 10, TILE_SOLID_ON_TOP);
    tile(1, 10, TILE_SOLID_ON_TOP);

    Box rising(24, 330);
    // The box moves from 330 to 325, inside row 10 all the way, and is not stopped. Only gravity
    // changes its speed, from -5 to -4.6.
    rising.vely = -5.0f;
    rising.step();
    EXPECT_FLOAT_EQ(rising.fy, 325.0f);
    EXPECT_FLOAT_EQ(rising.vely, -4.6f);

    // Its bottom was already 6 px below the tile's top when the frame began.
    Box below(24, 310);
    below.vely = 2.0f;
    below.step();
    EXPECT_FLOAT_EQ(below.fy, 312.0f);
    EXPECT_TRUE(below.inair);
}

TEST_F(MovingObject, ABouncingObjectLeavesTheFloorAgain) {
    tile(3, 10, TILE_SOLID);
    // The last argument is the speed the box takes on when it lands. The landing step adds no
    // gravity to it; the next step moves up by the full 6 and only then slows to -5.6.
    Box b(100, 303, 16, 16, -6.0f);
    b.vely = 2.0f;
    b.step();
    EXPECT_FLOAT_EQ(b.fy, 303.8f);
    EXPECT_FLOAT_EQ(b.vely, -6.0f);
    b.step();
    EXPECT_FLOAT_EQ(b.fy, 297.8f);
    EXPECT_FLOAT_EQ(b.vely, -5.6f);
}

TEST_F(MovingObject, WallsTurnItAroundAndOnlyTheCarryingTypesLetItPass) {
    struct Case {
        TileType wall;
        bool stops;
    } cases[] = {
        {TILE_SOLID, true},        {TILE_ICE, true},   {TILE_DEATH, true},
        {TILE_DEATH_ON_TOP, true}, {TILE_FREE, false}, {TILE_SOLID_ON_TOP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        tile(5, 6, c.wall); // right of the first box
        tile(3, 6, c.wall); // left of the second

        // The right edge goes from 156 to 161, past the wall at 160. The second box goes from 130
        // to 125, past the end of column 3 at 128.
        Box right(140, 200);
        right.velx = 5.0f;
        right.step();
        Box left(130, 200);
        left.velx = -5.0f;
        left.step();
        if (c.stops) {
            EXPECT_FLOAT_EQ(right.fx, 160.0f - 16.0f - 0.2f);
            // The old x is reset too, so no sideways travel remains between the old and new
            // positions after the turn.
            EXPECT_FLOAT_EQ(right.oldfx, right.fx);
            EXPECT_FLOAT_EQ(right.velx, -5.0f);
            EXPECT_FLOAT_EQ(left.fx, 128.2f);
            EXPECT_FLOAT_EQ(left.velx, 5.0f);
        } else {
            EXPECT_FLOAT_EQ(right.fx, 145.0f);
            EXPECT_FLOAT_EQ(left.fx, 125.0f);
        }
        EXPECT_EQ(right.sidebounces, c.stops ? 1 : 0);
        EXPECT_EQ(left.sidebounces, c.stops ? 1 : 0);
        EXPECT_FALSE(right.dead || left.dead);
    }
}

TEST_F(MovingObject, WrapsAtTheScreenEdges) {
    struct Case {
        float x, oldx, x2, oldx2;
    } cases[] = {
        {-1.0f, 5.0f, 639.0f, 645.0f},
        {-0.5f, 0.0f, 639.5f, 640.0f}, // ix is 0, fx is not
        {640.0f, 630.0f, 0.0f, -10.0f},
        {639.9f, 630.0f, 639.9f, 630.0f},
    };
    // Both x values shift by the same 640, so the distance travelled survives the wrap: 5 to -1
    // becomes 645 to 639. Exactly 640 wraps, 639.9 does not.
    for (const Case& c : cases) {
        Box b(0, 100);
        b.xf(c.x);
        b.oldfx = c.oldx;
        b.flipsidesifneeded();
        EXPECT_FLOAT_EQ(b.fx, c.x2) << c.x;
        EXPECT_FLOAT_EQ(b.oldfx, c.oldx2) << c.x;
    }

    // Sliding off the right edge: back in at the left.
    Box slide(636, 100);
    // 636 + 5 = 641 wraps to 1. Column 0 has to be free for this, so the wall below is laid only
    // afterwards.
    slide.velx = 5.0f;
    slide.step();
    EXPECT_FLOAT_EQ(slide.fx, 1.0f);
    EXPECT_EQ(slide.ix, 1);

    // A right edge past 640 meets the wall of column 0 and the object turns on the right side.
    tile(0, 3, TILE_SOLID);
    Box edge(620, 100);
    edge.velx = 5.0f;
    edge.step();
    EXPECT_FLOAT_EQ(edge.fx, 640.0f - 16.2f);
    EXPECT_FLOAT_EQ(edge.oldfx, edge.fx);
    EXPECT_FLOAT_EQ(edge.velx, -5.0f);
}

TEST_F(MovingObject, LeavesAtTheBottomAndComesBackAtTheTop) {
    Box b(50, 470);
    b.velx = 3.0f;
    b.vely = 2.0f;
    // The box reaches 472 with its bottom at 488, below the 480-pixel screen, and is put its own
    // height above the top. The old y is set one pixel higher still, and the speed is kept without
    // added gravity.
    b.step();
    EXPECT_FLOAT_EQ(b.fy, -16.0f);
    EXPECT_EQ(b.iy, -16);
    EXPECT_FLOAT_EQ(b.oldfy, -17.0f);
    EXPECT_FLOAT_EQ(b.vely, 2.0f);
    EXPECT_FLOAT_EQ(b.fx, 53.0f);
}

TEST_F(MovingObject, AboveTheScreenNothingIsMetButItStillWraps) {
    for (int col = 0; col < 20; col++)
        tile(col, 0, TILE_SOLID);
    Box b(638, -60);
    b.velx = 3.0f;
    b.vely = 1.0f;
    // The bottom ends at -43, above row 0, so the solid tiles stop neither the fall nor the slide
    // to 641, which wraps to 1.
    b.step();
    EXPECT_FLOAT_EQ(b.fy, -59.0f);
    EXPECT_FLOAT_EQ(b.vely, 1.4f);
    EXPECT_FLOAT_EQ(b.fx, 1.0f);
    EXPECT_EQ(b.sidebounces, 0);
    EXPECT_TRUE(b.inair);
}

TEST_F(MovingObject, TheMapKillLeavesAPuffOnce) {
    Box b(100, 200);
    b.KillObjectMapHazard();
    EXPECT_TRUE(b.dead);
    EXPECT_EQ(b.mapkills, 1);
    // Has to stop the test on failure, because the next line reads slot 0 and casts it unchecked.
    ASSERT_EQ(puffs(), 1);
    auto* puff = static_cast<EC_SingleAnimation*>(eyecandyfront.items[0]);
    // The puff sits 16 pixels left of and above the box's centre: 100 + 8 - 16 = 92.
    EXPECT_FLOAT_EQ(puff->x, 100.0f + 8 - 16);
    EXPECT_FLOAT_EQ(puff->y, 200.0f + 8 - 16);
    EXPECT_EQ(puff->frames, 3);

    b.KillObjectMapHazard(); // already dead: left alone
    EXPECT_EQ(puffs(), 1);
    EXPECT_EQ(b.mapkills, 1);

    // An object that stays in the match is put back instead.
    Box egg(100, 200);
    // With this set, the kill still leaves a puff, hence the count of 2, but the object stays
    // alive and moves to its put position.
    egg.staysinplay = true;
    egg.putx = 300;
    egg.puty = 50;
    egg.KillObjectMapHazard();
    EXPECT_FALSE(egg.dead);
    EXPECT_EQ(puffs(), 2);
    EXPECT_FLOAT_EQ(egg.fx, 300.0f);

    // A fireball gives its thrower a throw back, never below 0.
    projectiles[2] = 1;
    MO_Fireball ball(nullptr, 100, 100, 1, true, 0, 2, 0, 0);
    ball.KillObjectMapHazard();
    EXPECT_EQ(projectiles[2], 0);
    // The count is already 0, so lowering it again would give -1.
    MO_Fireball again(nullptr, 100, 100, 1, true, 0, 2, 0, 0);
    again.KillObjectMapHazard();
    EXPECT_EQ(projectiles[2], 0);
}

TEST_F(MovingObject, BlocksAreOfferedTheContactWithTheDirectionOfTravel) {
    ProbeBlock* wall = block(5, 6);
    Box right(140, 200);
    right.velx = 5.0f;
    right.step();
    ASSERT_FALSE(wall->directions.empty());
    // Only the first contact is pinned here, while the ceiling below must be asked exactly once.
    EXPECT_EQ(wall->directions.front(), COLLIDE_RIGHT);
    EXPECT_EQ(right.sidebounces, 1);

    ProbeBlock* ceiling = block(3, 4);
    Box up(100, 160);
    up.vely = -5.0f;
    up.step();
    EXPECT_EQ(ceiling->directions, (std::vector<int16_t>{COLLIDE_UP}));
    EXPECT_FLOAT_EQ(up.fy, 160.0f); // the block decides where it goes

    // A transparent block is empty space.
    ProbeBlock* ghost = block(8, 6);
    ghost->transparent = true;
    // The right edge goes from 256, where the block begins, to 261, so a block that was not
    // transparent would be in the way.
    Box through(240, 200);
    through.velx = 5.0f;
    through.step();
    EXPECT_TRUE(ghost->directions.empty());
    EXPECT_FLOAT_EQ(through.fx, 245.0f);
}

TEST_F(MovingObject, ALandingAsksEachBlockUnderItOnce) {
    // Both corners over the one block of column 3.
    ProbeBlock* one = block(3, 10);
    // The box spans 100 to 116, inside column 3, and its bottom goes from 316 to 321, across the
    // block's top at 320.
    Box narrow(100, 300);
    narrow.vely = 5.0f;
    narrow.step();
    EXPECT_EQ(one->directions.size(), 1u);
    EXPECT_FALSE(narrow.inair);

    // Two blocks: the right one is asked unless the left one answered false.
    ProbeBlock* left = block(0, 10);
    ProbeBlock* right = block(1, 10);
    Box wide(24, 300);
    wide.vely = 5.0f;
    wide.step();
    EXPECT_EQ(left->directions, (std::vector<int16_t>{COLLIDE_DOWN}));
    EXPECT_EQ(right->directions, (std::vector<int16_t>{COLLIDE_DOWN}));

    left->answer = false;
    Box again(24, 300);
    again.vely = 5.0f;
    again.step();
    // The lists carry over from the box before: the left block gains a second entry, the right one
    // keeps its single old one.
    EXPECT_EQ(left->directions.size(), 2u);
    EXPECT_EQ(right->directions.size(), 1u);
}

TEST_F(MovingObject, CheckSidesPushesTheBoxOutOfTheWalls) {
    // A 16x16 box over columns 3-4 and rows 1-2; walls are placed at its corners.
    struct Case {
        float x;
        std::vector<std::pair<int, int>> walls;
        bool inwall;
        float x2, y2;
    } cases[] = {
        {120, {}, false, 120, 60},
        {120, {{3, 1}, {4, 1}}, true, 120, 64.2f},                 // both top: down
        {120, {{3, 2}, {4, 2}}, true, 120, 47.8f},                 // both bottom: up
        {120, {{3, 1}, {3, 2}}, true, 128.2f, 60},                 // both left: right
        {120, {{4, 1}, {4, 2}}, true, 111.8f, 60},                 // both right: left
        {125, {{3, 1}}, true, 128.2f, 60},                         // top-left, mostly free: right
        {118, {{3, 1}}, true, 118, 64.2f},                         // top-left, mostly walled: down
        {120, {{3, 1}, {4, 1}, {3, 2}, {4, 2}}, true, 120, 96.2f}, // all four: below the bottom row
    };
    for (const Case& c : cases) {
        // Tiles stay in the map from case to case, so the earlier walls must be removed first.
        for (int col = 0; col < 20; col++)
            for (int row = 0; row < 15; row++)
                tile(col, row, TILE_FREE);
        for (auto [col, row] : c.walls)
            tile(col, row, TILE_SOLID);
        Box b(c.x, 60);
        // The box ends 0.2 clear of the wall: row 2 begins at 64, so down gives 64.2 and up gives
        // 64 - 16 - 0.2 = 47.8. With one corner walled the overlap decides: at 125 only 3 of 16
        // pixels lie left of the column edge at 128, so it goes right; at 118 it is 10, so it goes
        // down.
        EXPECT_EQ(b.collision_detection_checksides(), c.inwall) << c.x << " " << c.walls.size();
        EXPECT_FLOAT_EQ(b.fx, c.x2) << c.x << " " << c.walls.size();
        EXPECT_FLOAT_EQ(b.fy, c.y2) << c.x << " " << c.walls.size();
    }
}

TEST(OverMapObject, MovesByItsSpeedAloneAndAnimates) {
    struct Drift : IO_OverMapObject {
        Drift() : IO_OverMapObject(nullptr, 10, 10, 1, 2) {
            framewidth = 8;
            animationwidth = 24;
        }
    } d;
    d.velx = 1.5f;
    d.vely = -2.0f;
    EXPECT_EQ(d.getObjectType(), OBJECT_OVERMAP);
    // Each frame lasts two updates, and an offset of 24 reaches the animation width and returns to
    // 0.
    const int16_t frames[] = {0, 8, 8, 16, 16, 0};
    for (int16_t frame : frames) {
        d.update();
        EXPECT_EQ(d.drawframe, frame);
    }
    // Six updates give 10 + 6 * 1.5 = 19 and 10 - 6 * 2 = -2, with no gravity added.
    EXPECT_FLOAT_EQ(d.fx, 19.0f);
    EXPECT_FLOAT_EQ(d.fy, -2.0f);
}

} // namespace
