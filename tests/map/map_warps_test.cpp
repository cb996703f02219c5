#include "map/map.h"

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
        seen[e - map->warp_exits]++;
    }
    EXPECT_EQ(seen[2], 0); // never the opening entered
    EXPECT_EQ(seen[1], 0); // never another connection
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
