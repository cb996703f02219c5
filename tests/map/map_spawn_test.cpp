#include "map/map.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SpawnAreasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        map = std::make_unique<CMap>();
        map->clearMap();
    }

    void fill(TileType t) {
        for (auto& column : map->tile_types)
            for (TileType& cell : column)
                cell = t;
    }

    void column(int x, TileType t) {
        for (int y = 0; y < MAPHEIGHT; y++)
            map->tile_types[x][y] = t;
    }

    // Whether cell (x, y) lies in one of the kind's areas.
    bool covered(int kind, int x, int y) {
        for (int i = 0; i < map->spawn_area_count[kind]; i++) {
            const SpawnArea& a = map->spawn_areas[kind][i];
            if (x >= a.left && x <= a.left + a.width && y >= a.top && y <= a.top + a.height) return true;
        }
        return false;
    }

    std::unique_ptr<CMap> map;
};

TEST_F(SpawnAreasTest, AFreeRowBetweenSolidRowsIsOneArea) {
    fill(TILE_SOLID);
    for (int x = 0; x < MAPWIDTH; x++)
        map->tile_types[x][5] = TILE_FREE;
    map->calculatespawnareas(0, false);
    ASSERT_EQ(map->spawn_area_count[0], 1);
    const SpawnArea& a = map->spawn_areas[0][0];
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.top, 5);
    EXPECT_EQ(a.width, 19);
    EXPECT_EQ(a.height, 0);
    EXPECT_EQ(a.size, 20);
    EXPECT_EQ(map->spawn_area_total[0], 20);
}

TEST_F(SpawnAreasTest, AreasGrowDownThenRightAndNeverOverlap) {
    // A floor on row 10 under columns 0-5: rows 1-9 stand on it, rows 11-12 reach it past
    // the bottom. A notch at (2, 4) stops the first area growing down at row 3.
    for (int x = 0; x < 6; x++)
        map->tile_types[x][10] = TILE_SOLID;
    map->tile_types[2][4] = TILE_SOLID;
    map->calculatespawnareas(0, false);
    int cells = 0;
    for (int i = 0; i < map->spawn_area_count[0]; i++)
        cells += map->spawn_areas[0][i].size;
    EXPECT_EQ(cells, 6 * 11 - 1); // every open cell exactly once
    EXPECT_EQ(map->spawn_area_total[0], cells);
    const SpawnArea& first = map->spawn_areas[0][0];
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.top, 1);
    EXPECT_EQ(first.height, 2); // down, right, down, right... until the notch stopped it going down
    EXPECT_EQ(first.width, 5);  // then right to the last open column
    const SpawnArea& second = map->spawn_areas[0][1];
    EXPECT_EQ(second.left, 0);
    EXPECT_EQ(second.top, 4);
    EXPECT_EQ(second.width, 1); // right until the notch's column, then down to the floor
    EXPECT_EQ(second.height, 5);
}

TEST_F(SpawnAreasTest, WhichCellsAreOpenForEachKind) {
    // Column 3: a free column without ground: open for items only.
    // Column 5: spikes (death on top) at row 12 with nothing before them.
    column(5, TILE_FREE);
    map->tile_types[5][12] = TILE_DEATH_ON_TOP;
    // Column 7: only a breakable block as ground; column 8: a powerup block.
    map->block_codes[7][11] = BLOCKCELL_BREAKABLE;
    map->block_codes[8][11] = BLOCKCELL_POWERUP;
    // Column 10: solid ground at row 2 only, reached after wrapping from the bottom.
    map->tile_types[10][2] = TILE_SOLID;
    // Column 12: a one-way floor in the cell itself counts as ground.
    map->tile_types[12][6] = TILE_SOLID_ON_TOP;
    // Column 14: ground, but the cell above row 6 kills from below.
    map->tile_types[14][9] = TILE_SOLID;
    map->tile_types[14][5] = TILE_DEATH_ON_BOTTOM;
    // Column 16: ground, but the cell is marked no-spawn for players.
    map->tile_types[16][9] = TILE_SOLID;
    map->spawn_blocked[0][16][6] = true;

    map->calculatespawnareas(0, false);
    map->calculatespawnareas(1, false);
    struct Case {
        int x, y;
        bool players, items;
    } cases[] = {
        {3, 6, false, true},   {5, 6, false, true}, {7, 6, false, true},   {8, 6, true, true},
        {10, 6, true, true},   {12, 6, true, true}, {14, 6, false, true},  {14, 7, true, true},
        {16, 6, false, true},  {16, 7, true, true}, {8, 11, false, false}, {8, 0, false, false},
        {8, 13, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(covered(0, c.x, c.y), c.players) << "players at " << c.x << "," << c.y;
        EXPECT_EQ(covered(1, c.x, c.y), c.items) << "items at " << c.x << "," << c.y;
    }

    // With anyground every block is ground.
    map->calculatespawnareas(0, true);
    EXPECT_TRUE(covered(0, 7, 6));
}

TEST_F(SpawnAreasTest, PastTheBottomEveryBlockButBreakableAndDonutCounts) {
    map->block_codes[4][1] = BLOCKCELL_THROW; // above the cell: found after the wrap
    map->block_codes[6][1] = BLOCKCELL_DONUT;
    map->calculatespawnareas(0, false);
    EXPECT_TRUE(covered(0, 4, 5));
    EXPECT_FALSE(covered(0, 6, 5));
}

TEST(MapCells, AccessorsWrapColumnsAndTreatRowsOutsideAsEmpty) {
    auto map = std::make_unique<CMap>();
    map->clearMap();
    map->tile_types[0][5] = TILE_ICE;
    map->tile_types[19][5] = TILE_DEATH;
    map->warps[19][5] = Warp{WARPDIR_LEFT, 3, 0};
    map->spawn_blocked[1][0][5] = true;

    struct Case {
        int x, y;
        TileType type;
    } cases[] = {{20, 5, TILE_ICE},  {-1, 5, TILE_DEATH}, {40, 5, TILE_ICE}, {-21, 5, TILE_DEATH},
                 {5, -1, TILE_FREE}, {5, 15, TILE_FREE},  {0, 15, TILE_FREE}};
    for (const Case& c : cases)
        EXPECT_EQ(map->map(c.x, c.y), c.type) << c.x << "," << c.y;

    EXPECT_EQ(map->warp(-1, 5)->connection, 3);
    EXPECT_EQ(map->warp(5, 15)->connection, -1);
    EXPECT_EQ(map->warp(5, -1)->direction, -1);
    EXPECT_EQ(map->block(5, 15), nullptr);
    EXPECT_FALSE(map->spawn(1, 20, 5));
    EXPECT_TRUE(map->spawn(0, 20, 5));
    EXPECT_FALSE(map->spawn(0, 5, 15));
    EXPECT_FALSE(map->spawn(2, 5, 5));
}

TEST(MapModel, ConstructionAndClearing) {
    auto map = std::make_unique<CMap>();
    EXPECT_EQ(map->tile_src_x32[33], 32);
    EXPECT_EQ(map->tile_src_y32[33], 32);
    EXPECT_EQ(map->tile_src_x32[959], 992);
    EXPECT_EQ(map->tile_src_y32[959], 928);
    EXPECT_EQ(map->tile_src_x8[959], 248);
    EXPECT_EQ(map->tile_src_y16[959], 464);

    // clearMap resets the cells only; warp ids and map-wide lists stay.
    map->warps[2][2] = Warp{WARPDIR_UP, 1, 7};
    map->spawn_area_count[0] = 3;
    map->draw_area_count = 2;
    map->clearMap();
    EXPECT_EQ(map->warps[2][2].id, 7);
    EXPECT_EQ(map->warps[2][2].connection, -1);
    EXPECT_EQ(map->tiles[2][2][0], 960);
    EXPECT_EQ(map->block_codes[2][2], BLOCKCELL_NONE);
    EXPECT_EQ(map->spawn_area_count[0], 3);
    EXPECT_EQ(map->draw_area_count, 2);
}

} // namespace
