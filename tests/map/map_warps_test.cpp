/*
 * Checks how a map picks the exit of a warp, locks connections, ages those locks and draws their
 * icons. Both fixtures work on a fresh CMap with four hand-made openings, so no map file is
 * needed. A lock set by lockconnection is counted down by repeated update calls, and the tests
 * read it back through isconnectionlocked or from the pixels that drawWarpLocks leaves.
 */
#include "core/game_values.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/pixels.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

WarpExit exitOf(int16_t connection, int16_t id) {
    return WarpExit{0, connection, id, 0, 0, 0, 0, 0, 0, 1};
}

class WarpsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        map = std::make_unique<CMap>();
        // Connection 2 has three openings (ids 0, 1, 2), connection 5 one (id 3).
        map->warp_exits[0] = exitOf(2, 0);
        // Connection 5 sits between the openings of connection 2, so array index and id differ: id
        // 1 of connection 2 is at index 2.
        map->warp_exits[1] = exitOf(5, 3);
        map->warp_exits[2] = exitOf(2, 1);
        map->warp_exits[3] = exitOf(2, 2);
        map->warp_exit_count = 4;
        map->highest_connection = 5;
    }
    std::unique_ptr<CMap> map;
};

TEST_F(WarpsTest, ExitIsAnotherOpeningOfTheConnectionChosenEvenly) {
    srand(7);
    int seen[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2000; i++) {
        WarpExit* e = map->getRandomWarpExit(2, 1);
        ASSERT_NE(e, nullptr);
        // The returned pointer points into warp_exits, so subtracting the array start gives the
        // index of the chosen opening.
        seen[e - map->warp_exits]++;
    }
    EXPECT_EQ(seen[2], 0); // never the opening entered
    EXPECT_EQ(seen[1], 0); // never another connection
    // 2000 draws over the two remaining openings average 1000 each; the margin of 100 is over four
    // standard deviations (about 22).
    EXPECT_NEAR(seen[0], 1000, 100);
    EXPECT_NEAR(seen[3], 1000, 100);
}

TEST_F(WarpsTest, ASingleOpeningSendsThePlayerBackOutAndNoOpeningGivesNone) {
    EXPECT_EQ(map->getRandomWarpExit(5, 3), &map->warp_exits[1]);
    EXPECT_EQ(map->getRandomWarpExit(7, 0), nullptr);
}

TEST_F(WarpsTest, LocksStayInsideTheirTables) {
    for (int connection : {-5, -1, 10, 12, 1000})
        map->lockconnection(connection);
    for (bool locked : map->warp_locked)
        EXPECT_FALSE(locked);
    EXPECT_FALSE(map->isconnectionlocked(10));
    EXPECT_FALSE(map->isconnectionlocked(-1));
    map->lockconnection(9);
    EXPECT_TRUE(map->isconnectionlocked(9));
    map->clearWarpLocks();
    EXPECT_FALSE(map->isconnectionlocked(9));
}

} // namespace

namespace {

// The lock time lives in the global game_values, so it is put back after each test to keep later
// tests independent.
class WarpLocksTest : public WarpsTest {
  protected:
    void SetUp() override {
        WarpsTest::SetUp();
        saved = game_values.warplocktime;
    }
    void TearDown() override { game_values.warplocktime = saved; }
    int16_t saved = 0;
};

TEST_F(WarpLocksTest, ALockedConnectionOpensAfterTheLockTimePlusOneUpdates) {
    game_values.warplocktime = 186;
    map->lockconnection(2);
    for (int update = 1; update <= 186; update++) {
        map->update();
        ASSERT_TRUE(map->isconnectionlocked(2)) << "update " << update;
        // If this call restarted the countdown, the connection would still be locked at update
        // 187, where the test expects it open.
        if (update == 100) map->lockconnection(2); // locking again does not lengthen the lock
    }
    map->update();
    EXPECT_FALSE(map->isconnectionlocked(2));
    EXPECT_EQ(map->warp_lock_timer[2], 0);
}

TEST_F(WarpLocksTest, OnlyConnectionsUpToTheHighestAge) {
    game_values.warplocktime = 1;
    map->lockconnection(5);
    map->lockconnection(7); // above the map's highest connection: never ages
    // With a lock time of 1, the first update leaves connection 5 locked and the second opens it.
    map->update();
    map->update();
    EXPECT_FALSE(map->isconnectionlocked(5));
    EXPECT_TRUE(map->isconnectionlocked(7));

    map->highest_connection = 300; // never walked past the tables
    map->lockconnection(9);
    map->update();
    map->update();
    EXPECT_FALSE(map->isconnectionlocked(9));
}

TEST_F(WarpLocksTest, OneLockIconPerOpeningOfALockedConnection) {
    SDL_Surface* target = makeSurface(640, 480);
    fillRGB(target, 0, 0, 0);
    ScopedRestore keepDest(blitdest, target);
    SDL_Surface* icon = makeSurface(32, 32);
    // Yellow on a black target: a red value of 255 means an icon was drawn there, 0 means none.
    fillRGB(icon, 255, 255, 0);
    spr_warplock.setSurface(icon);
    int16_t lockx[4] = {10, 100, 200, 300};
    for (int i = 0; i < 4; i++) {
        map->warp_exits[i].lock_x = lockx[i];
        map->warp_exits[i].lock_y = 50;
    }

    map->drawWarpLocks();
    EXPECT_EQ(getRGB(target, 10, 50).r, 0);
    map->lockconnection(2);
    map->drawWarpLocks();
    EXPECT_EQ(getRGB(target, 10, 50).r, 255);
    EXPECT_EQ(getRGB(target, 100, 50).r, 0); // connection 5 is open
    EXPECT_EQ(getRGB(target, 200, 50).r, 255);
    EXPECT_EQ(getRGB(target, 300, 50).r, 255);

    spr_warplock.setSurface(nullptr);
    SDL_FreeSurface(target);
}

} // namespace
