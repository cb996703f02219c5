/*
 * Checks how moving platforms carry, stop, crush and kill boxes and players. Most box tests call
 * step(), which runs the whole base update, so the expected speeds include gravity as well as the
 * contact. Player tests skip the player's own update: they set the old and next positions by hand
 * and call the platform's collide or g_map's pass directly. Tests that loop over cases empty
 * g_map's platform list each time, since the fixture keeps earlier platforms alive until the test
 * ends. Many expected positions lie 0.2 px clear of the touched side, which explains their
 * fractions.
 */
#include "physics_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using PlatformCollision = PhysicsTest;

// Tile numbers of the fixture's tile set.
constexpr int16_t kSolid = 1, kOneWay = 2, kIce = 3, kDeath = 4, kDeathOnTop = 5, kDeathOnBottom = 6,
                  kNone = 960;

// Sets up the move a platform has to judge: the old position is where the player stands and nextfy
// is where it would go. Nothing here advances the player, so player(300, 150, 10) simply offers a
// platform the move from y 150 to 160.
std::unique_ptr<CPlayer> player(float x, float y, float vely) {
    auto p = std::make_unique<CPlayer>(0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    p->state = PLAYER_READY;
    p->xf(x);
    p->yf(y);
    p->oldfx = x;
    p->oldfy = y;
    p->vely = vely;
    p->nextfy = y + vely;
    p->inair = true;
    return p;
}

// A 2x1 platform centred at (320, 200): x 288 to 352, top 184, bottom 216. A 16x16 box at
// x 310 rests on it at y 167.8.
TEST_F(PlatformCollision, CarriesARiderAlongItsPath) {
    struct Case {
        float vx, vy;
    } cases[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << "," << c.vy);
        unlistPlatforms();
        MovingPlatform* p = platform(2, 1, {kSolid, kSolid}, 320, 200);
        Box b(310, 165);
        // The box's bottom goes from 181 to 186 in the first step and so crosses the top at 184.
        // Landing then sets y to 184 - 16 - 0.2 = 167.8.
        b.vely = 5.0f;
        b.inair = true;
        b.step(); // lands
        // The ten moves below mean nothing unless the box is riding by now, so a failure here ends
        // the test.
        ASSERT_EQ(b.platform, p);
        ASSERT_FLOAT_EQ(b.fy, 167.8f);
        for (int i = 0; i < 10; i++) {
            // The platform moves before the box steps, so the step finds it where it has just
            // gone. Ten rounds at 2 px take the box from x 310 to 330, or from y 167.8 to 187.8.
            travel(p, c.vx, c.vy);
            b.step();
        }
        EXPECT_FLOAT_EQ(b.fx, 310.0f + 10 * c.vx);
        // The tolerance leaves room for float rounding that adds up over ten steps.
        EXPECT_NEAR(b.fy, 167.8f + 10 * c.vy, 1e-3);
        EXPECT_EQ(b.platform, p);
        EXPECT_FALSE(b.inair);
    }
}

TEST_F(PlatformCollision, AnObjectOnIceIsNotCarriedSideways) {
    MovingPlatform* p = platform(2, 1, {kIce, kIce}, 320, 200);
    Box b(310, 165);
    b.vely = 5.0f;
    b.inair = true;
    b.step();
    EXPECT_TRUE(b.onice);
    // After ten moves the platform spans x 308 to 372. The box, still at 310 to 326, is above it,
    // so it can stay attached without having been dragged along.
    for (int i = 0; i < 10; i++) {
        travel(p, 2, 0);
        b.step();
    }
    EXPECT_FLOAT_EQ(b.fx, 310.0f);
    EXPECT_EQ(b.platform, p);
}

TEST_F(PlatformCollision, AnObjectLandsOnEveryStoppingTileAndNeverDiesOnOne) {
    // Both cells of the platform get the same tile, because the box at x 310 to 326 straddles
    // their seam at 320 and could otherwise meet two types at once.
    struct Case {
        int16_t tile;
        bool lands, onice;
    } cases[] = {
        {kSolid, true, false},         {kIce, true, true},
        {kDeath, true, false},         {kDeathOnTop, true, false},
        {kDeathOnBottom, true, false}, {kOneWay, true, false},
        {kNone, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // A platform left in the list from the case before would lie at the same spot and could
        // catch the box, which would spoil the kNone case above all.
        unlistPlatforms();
        MovingPlatform* p = platform(2, 1, {c.tile, c.tile}, 320, 200);
        Box b(310, 165);
        b.vely = 5.0f;
        b.inair = true;
        b.step();
        // Tiles that kill a player from above only hold an object up, so no case may leave it dead
        // or add a puff.
        EXPECT_FALSE(b.dead);
        EXPECT_EQ(puffs(), 0);
        if (c.lands) {
            EXPECT_EQ(b.platform, p);
            EXPECT_EQ(b.platformhity, COLLIDE_DOWN);
            EXPECT_FLOAT_EQ(b.fy, 167.8f);
            EXPECT_FALSE(b.inair);
        } else {
            EXPECT_EQ(b.platform, nullptr);
            // Nothing stopped the fall: 165 + 5 = 170, the full move of the frame.
            EXPECT_FLOAT_EQ(b.fy, 170.0f);
        }
        EXPECT_EQ(b.onice, c.onice);
    }
}

TEST_F(PlatformCollision, ABouncingObjectLandsButIsNotCarried) {
    platform(2, 1, {kSolid, kSolid}, 320, 200);
    // A negative bounce is an upward speed. The landing is still recorded in platformhity and the
    // position corrected, but the box leaves at once, so platform stays null.
    Box b(310, 165, 16, 16, -6.0f);
    b.vely = 5.0f;
    b.inair = true;
    b.step();
    EXPECT_EQ(b.platform, nullptr);
    EXPECT_EQ(b.platformhity, COLLIDE_DOWN);
    EXPECT_FLOAT_EQ(b.fy, 167.8f);
    EXPECT_FLOAT_EQ(b.vely, -5.6f); // took its bounce and rises with gravity
}

TEST_F(PlatformCollision, AnObjectBumpsItsHeadOnTheUnderside) {
    platform(2, 1, {kDeath, kDeath}, 320, 200); // no underside kills an object
    // The top of the box goes from 220 to 214 and so passes the underside at 216. It is put back
    // to 216 + 0.2.
    Box b(300, 220);
    b.vely = -6.0f;
    b.inair = true;
    b.step();
    EXPECT_FALSE(b.dead);
    EXPECT_EQ(b.platformhity, COLLIDE_UP);
    EXPECT_FLOAT_EQ(b.fy, 216.2f);
    // The speed is turned from -6 to 6 without loss, then gravity adds 0.4. A player bumping its
    // head keeps only half.
    EXPECT_FLOAT_EQ(b.vely, 6.4f);
}

TEST_F(PlatformCollision, AnObjectMeetingThePlatformsSideTurnsAround) {
    // A platform moving down, x 278 to 342; the box comes from the left.
    struct Case {
        int16_t tile;
        bool stops;
    } cases[] = {{kSolid, true}, {kDeathOnTop, true}, {kDeath, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        unlistPlatforms();
        platform(2, 1, {c.tile, c.tile}, 310, 200, 0, 2);
        // The box covers y 190 to 206, within the platform's 184 to 216, so the contact is with
        // the side. Its right edge is at 281 and would move on to 286, past the side at 278.
        Box b(265, 190);
        b.velx = 5.0f;
        b.inair = true;
        b.step();
        if (c.stops) {
            // Placed beside the platform at 278 - 16 - 0.2 = 261.8, with its speed reversed and
            // SideBounce called exactly once.
            EXPECT_FLOAT_EQ(b.fx, 278.0f - 16.2f);
            EXPECT_FLOAT_EQ(b.velx, -5.0f);
            EXPECT_EQ(b.platformhitx, COLLIDE_RIGHT);
            EXPECT_EQ(b.sidebounces, 1);
        } else {
            // A tile of type kDeath does not hold an object at its side, so the box makes its
            // whole move from 265 to 270.
            EXPECT_FLOAT_EQ(b.fx, 270.0f);
            EXPECT_EQ(b.sidebounces, 0);
        }
    }
}

TEST_F(PlatformCollision, AnObjectPushedIntoAWallIsCrushed) {
    // The platform moves left and pushes the box into the wall of column 3.
    tile(3, 5, TILE_SOLID);
    tile(3, 6, TILE_SOLID);
    platform(2, 1, {kSolid, kSolid}, 176, 200, -4, 0);
    // The platform's left side is at 144 and the wall ends at x 128. Clearing the platform would
    // take the box to 144 - 16.2 = 127.8, just inside the wall, so there is no room left for it.
    Box b(130, 190);
    b.inair = true;
    b.step();
    EXPECT_TRUE(b.dead);
    EXPECT_EQ(puffs(), 1);
}

TEST_F(PlatformCollision, AnObjectLiftedIntoACeilingIsCrushedOrPutBack) {
    // Riding a platform that rises 10 px a frame into the solid cell (9, 5).
    for (bool staysinplay : {false, true}) {
        SCOPED_TRACE(staysinplay);
        unlistPlatforms();
        // Puffs are counted for each pass, so the one from the pass before has to go first.
        eyecandyfront.clean();
        tile(9, 5, TILE_SOLID);
        MovingPlatform* p = platform(2, 1, {kSolid, kSolid}, 310, 216, 0, -10);
        // 193.8 is the resting height on the platform before its last move, when its top was at
        // 210. The top is now at 200, which lifts the box to 183.8, above the cell's lower edge at
        // 192.
        Box b(300, 193.8f);
        b.vely = 0.4f;
        b.platform = p;
        // With this set, KilledByMap clears dead and moves the box to putx, puty. The collision
        // code must then leave it alone and not write back a position it worked out before the
        // call.
        b.staysinplay = staysinplay;
        b.putx = 50;
        b.puty = 60;
        b.step();
        // The hook runs once in both passes; only what the box does in it differs.
        EXPECT_EQ(b.mapkills, 1);
        EXPECT_EQ(puffs(), 1);
        EXPECT_EQ(b.dead, !staysinplay);
        if (staysinplay) {
            // Put back and left where it was put.
            EXPECT_FLOAT_EQ(b.fx, 50.0f);
            EXPECT_FLOAT_EQ(b.fy, 60.0f);
        }
    }
}

// The player: 22x25. The platform centred at (310, 200) spans x 278 to 342, top 184.
TEST_F(PlatformCollision, APlayerLandsOrDiesByThePlatformsTiles) {
    // A protected player lands on the tiles that would otherwise kill it from above.
    // kDeathOnBottom is harmless from this side even without protection.
    struct Case {
        int16_t tile;
        bool isprotected, lands, onice;
    } cases[] = {
        {kSolid, false, true, false},         {kIce, false, true, true},        {kOneWay, false, true, false},
        {kDeathOnBottom, false, true, false}, {kDeath, false, false, false},    {kDeath, true, true, false},
        {kDeathOnTop, false, false, false},   {kDeathOnTop, true, true, false}, {kNone, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile << " protected " << c.isprotected);
        unlistPlatforms();
        MovingPlatform* p = platform(2, 1, {c.tile, c.tile}, 310, 200);
        // The feet go from 175 to 185 and cross the top at 184, so a landing sets nextfy to 184 -
        // 25 - 0.2 = 158.8.
        auto pl = player(300, 150, 10);
        pl->shield = c.isprotected;
        // The counters start above zero and onice starts as the opposite of the expected value, so
        // the checks below pass only if the landing really writes them.
        pl->killsinrowinair = 3;
        pl->featherjumps = 2;
        pl->onice = !c.onice;
        p->collide(pl.get());
        const bool dies = !c.lands && c.tile != kNone;
        EXPECT_EQ(mode.deaths.size(), dies ? 1u : 0u);
        EXPECT_EQ(pl->state, dies ? PLAYER_WAITING : PLAYER_READY);
        mode.deaths.clear();
        if (c.lands) {
            EXPECT_EQ(pl->platform, p);
            EXPECT_EQ(pl->platformhity, COLLIDE_DOWN);
            EXPECT_FLOAT_EQ(pl->nextfy, 184.0f - 25.2f);
            EXPECT_FLOAT_EQ(pl->vely, 0.4f);
            EXPECT_FALSE(pl->inair);
            EXPECT_EQ(pl->killsinrowinair, 0);
            EXPECT_EQ(pl->featherjumps, 0);
            EXPECT_EQ(pl->onice, c.onice);
        } else if (dies) {
            // Killed where it was: the collision stopped at once.
            EXPECT_EQ(mode.deaths[0].victim, pl.get());
            EXPECT_EQ(mode.deaths[0].killer, nullptr);
            EXPECT_EQ(mode.deaths[0].platformhity, -1);
            EXPECT_FLOAT_EQ(mode.deaths[0].nextfy, 160.0f);
        } else {
            EXPECT_EQ(pl->platform, nullptr);
            EXPECT_EQ(pl->platformhity, -1);
            EXPECT_FLOAT_EQ(pl->nextfy, 160.0f);
        }
    }
}

TEST_F(PlatformCollision, APlayerDroppingThroughAOneWayTileIsNotCaught) {
    MovingPlatform* p = platform(2, 1, {kOneWay, kOneWay}, 310, 200, 0, 2);
    // The feet cross the top just as in a normal landing, so only the fallthrough flag keeps the
    // player from being caught.
    auto pl = player(300, 150, 10);
    pl->fallthrough = true;
    p->collide(pl.get());
    EXPECT_EQ(pl->platform, nullptr);
    EXPECT_TRUE(pl->inair);
    // The flag serves for one tile only: the platform uses it up, and the next one-way tile would
    // hold the player again.
    EXPECT_FALSE(pl->fallthrough);
    // 161.2 puts the feet at 186.2, which is 0.2 below where the top will be after another move of
    // 2 px. oldfy puts them the same distance below the top as it is now, 184.
    EXPECT_FLOAT_EQ(pl->nextfy, 184.0f - 25.0f + 2.0f + 0.2f);
    EXPECT_FLOAT_EQ(pl->oldfy, pl->nextfy - 2.0f);
}

TEST_F(PlatformCollision, APlayerBumpsItsHeadOrDiesOnTheUnderside) {
    // Seen from below, the two one-sided tiles change places: kDeathOnTop only stops the head,
    // while kDeathOnBottom kills.
    struct Case {
        int16_t tile;
        bool isprotected, stopped;
    } cases[] = {
        {kSolid, false, true},          {kDeathOnTop, false, true}, {kDeath, false, false},
        {kDeathOnBottom, false, false}, {kDeath, true, true},       {kDeathOnBottom, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile << " protected " << c.isprotected);
        unlistPlatforms();
        MovingPlatform* p = platform(2, 1, {c.tile, c.tile}, 310, 200);
        auto pl = player(300, 220, -6);
        // Invincibility protects here, where the landing test uses the shield; either is enough
        // against a deadly tile.
        pl->invincible = c.isprotected;
        mode.deaths.clear();
        p->collide(pl.get());
        if (c.stopped) {
            EXPECT_TRUE(mode.deaths.empty());
            EXPECT_EQ(pl->state, PLAYER_READY);
            EXPECT_EQ(pl->platformhity, COLLIDE_UP);
            // The move from 220 to 214 passes the underside at 216, so the head is set 0.2 below
            // it.
            EXPECT_FLOAT_EQ(pl->nextfy, 216.2f);
            EXPECT_FLOAT_EQ(pl->oldfy, 215.8f);
            // The player comes away downwards at half the speed it arrived with: -6 becomes 3.
            EXPECT_FLOAT_EQ(pl->vely, 3.0f);
        } else {
            // Killed as it came, without a push from the underside.
            ASSERT_EQ(mode.deaths.size(), 1u);
            EXPECT_EQ(mode.deaths[0].victim, pl.get());
            EXPECT_EQ(mode.deaths[0].platformhity, -1);
            EXPECT_FLOAT_EQ(mode.deaths[0].nextfy, 214.0f);
            EXPECT_FLOAT_EQ(mode.deaths[0].vely, -6.0f);
            EXPECT_EQ(pl->state, PLAYER_WAITING);
        }
    }
}

TEST_F(PlatformCollision, APlayerRunningIntoTheSideIsStoppedBesideIt) {
    MovingPlatform* p = platform(2, 1, {kSolid, kSolid}, 310, 200, 0, 2);
    // The player covers x 265 to 287 and y 190 to 215, so it already reaches past the side at 278
    // while its height lies within the platform's. It is set back to 278 - 22.2 = 255.8.
    auto pl = player(265, 190, 0);
    pl->velx = 5.0f;
    pl->inair = false;
    p->collide(pl.get());
    EXPECT_FLOAT_EQ(pl->fx, 278.0f - 22.2f);
    EXPECT_FLOAT_EQ(pl->velx, 0.0f);
    EXPECT_EQ(pl->platformhitx, COLLIDE_RIGHT);
    EXPECT_FLOAT_EQ(pl->oldfx, 300.0f);

    EXPECT_TRUE(mode.deaths.empty());

    // Already pushed right by another platform: crushed before it is moved.
    auto squeezed = player(265, 190, 0);
    squeezed->velx = 5.0f;
    // A contact on the left from earlier in the frame, followed by one on the right, means that
    // the player is squeezed between two sides.
    squeezed->platformhitx = COLLIDE_LEFT;
    p->collide(squeezed.get());
    ASSERT_EQ(mode.deaths.size(), 1u);
    EXPECT_EQ(mode.deaths[0].victim, squeezed.get());
    EXPECT_FLOAT_EQ(mode.deaths[0].fx, 265.0f);
    // Still the earlier contact: the player died before the new one on its right could be
    // recorded.
    EXPECT_EQ(mode.deaths[0].platformhitx, COLLIDE_LEFT);
    EXPECT_EQ(squeezed->state, PLAYER_WAITING);
}

TEST_F(PlatformCollision, APlayerLiftedIntoAnotherPlatformIsCrushedInEitherOrder) {
    // A rises 2 px a frame under the player; B hangs still above its head.
    for (bool lowerfirst : {true, false}) {
        SCOPED_TRACE(lowerfirst);
        unlistPlatforms();
        MovingPlatform* a = platform(2, 1, {kSolid, kSolid}, 310, 300, 0, -2);
        MovingPlatform* b = platform(2, 1, {kSolid, kSolid}, 310, 250);
        // platform() lists each platform as it is made, so the list is emptied again to be filled
        // in the order under test.
        unlistPlatforms();
        list(lowerfirst ? a : b);
        list(lowerfirst ? b : a);

        // A's top is at 284 and B's underside at 266, a gap of 18 px for a player 25 px high. With
        // nextfy 259.2 the feet reach 284.2 and the head is above 266, so it touches both.
        auto pl = player(300, 258.8f, 0.4f);
        pl->nextfy = 259.2f;
        pl->platform = a;
        pl->inair = false;
        // -1 stands for no contact yet in this frame. A contact left over here could look like the
        // first half of a crush.
        pl->platformhitx = -1;
        pl->platformhity = -1;
        mode.deaths.clear();
        g_map.movingPlatformCollision(pl.get());
        ASSERT_EQ(mode.deaths.size(), 1u);
        const KillRecordingMode::Death& death = mode.deaths[0];
        EXPECT_EQ(death.victim, pl.get());
        EXPECT_EQ(pl->state, PLAYER_WAITING);
        if (lowerfirst) {
            // Landed on A, then killed by B's underside before B could push the head down.
            EXPECT_EQ(death.platformhity, COLLIDE_DOWN);
            EXPECT_FLOAT_EQ(death.nextfy, 284.0f - 25.2f);
        } else {
            // Pushed down by B, then killed by A's top before landing on it.
            EXPECT_EQ(death.platformhity, COLLIDE_UP);
            // B's underside at 266 plus 0.2: the push down had been made when A killed the player.
            EXPECT_FLOAT_EQ(death.nextfy, 266.2f);
        }
    }
}

TEST_F(PlatformCollision, FeetTypesAndTheWrapAcrossTheRightEdge) {
    MovingPlatform* p = platform(2, 1, {kIce, kNone}, 310, 200);
    // The player spans x 290 to 312, so its left foot is over the ice cell (278 to 310) and its
    // right foot over the empty one. nextfy is 160, which puts the feet at 185, inside the tile
    // row.
    auto pl = player(290, 135, 25);
    TileType left, right;
    p->gettiletypes(pl.get(), &left, &right);
    EXPECT_EQ(left, TILE_ICE);
    EXPECT_EQ(right, TILE_FREE);
    // The feet are now at 125, far above the platform, so even the ice cell no longer counts.
    pl->nextfy = 100.0f;
    p->gettiletypes(pl.get(), &left, &right);
    EXPECT_EQ(left, TILE_FREE);

    // A platform at the left edge meets a player reaching across the right edge.
    unlistPlatforms();
    // This one spans x -12 to 52. The player at 630 to 652 reaches 12 px past the map's width of
    // 640, which is x 0 to 12 on the other side.
    MovingPlatform* edge = platform(2, 1, {kSolid, kSolid}, 20, 200);
    auto across = player(630, 150, 10);
    EXPECT_TRUE(edge->coldec_player(across.get()));
    edge->collide(across.get());
    EXPECT_EQ(across->platform, edge);
    // Ends at x 622, short of the edge and also of 628, where the platform's left end would appear
    // when wrapped.
    auto short_of_it = player(600, 150, 10);
    EXPECT_FALSE(edge->coldec_player(short_of_it.get()));
}

TEST_F(PlatformCollision, ThePlayerPassStopsForAPlayerNoLongerReadyTheObjectPassDoesNot) {
    // Listed first, so the platform that matters is the second one the pass comes to.
    platform(1, 1, {kSolid}, 100, 100); // far away
    MovingPlatform* near = platform(2, 1, {kSolid, kSolid}, 310, 200);

    auto ready = player(300, 150, 10);
    g_map.movingPlatformCollision(ready.get());
    EXPECT_EQ(ready->platform, near);

    auto dying = player(300, 150, 10);
    dying->state = PLAYER_DEAD;
    g_map.movingPlatformCollision(dying.get());
    EXPECT_EQ(dying->platform, nullptr);

    Box gone(310, 165);
    // No step() is run here, so the next position, 165 + 5, is filled in by hand.
    gone.nextfy = 170.0f;
    gone.inair = true;
    gone.vely = 5.0f;
    gone.dead = true;
    g_map.movingPlatformCollision(&gone);
    EXPECT_EQ(gone.platform, near);
}

} // namespace
