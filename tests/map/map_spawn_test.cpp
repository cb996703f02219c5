#include "core/game_values.h"
#include "map/map.h"
#include "map/moving_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

namespace {

class SpawnPointTest : public ::testing::Test {
  protected:
    void SetUp() override {
        map = std::make_unique<CMap>();
        savedstyle = game_values.spawnstyle;
        game_values.spawnstyle = 0;
    }
    void TearDown() override {
        map->clearPlatforms();
        game_values.spawnstyle = savedstyle;
    }

    void areas(std::initializer_list<SpawnArea> list) {
        map->spawn_area_count[0] = 0;
        map->spawn_area_total[0] = 0;
        for (const SpawnArea& a : list) {
            map->spawn_areas[0][map->spawn_area_count[0]++] = a;
            map->spawn_area_total[0] = int16_t(map->spawn_area_total[0] + a.size);
        }
    }

    // A 2x2-tile platform standing still over the given centre.
    void platformAt(float x, float y) {
        int16_t** tiles = new int16_t*[2];
        for (int i = 0; i < 2; i++)
            tiles[i] = new int16_t[2]{960, 960};
        MovingPlatform** list = new MovingPlatform*[map->platform_count + 1];
        for (int i = 0; i < map->platform_count; i++)
            list[i] = map->platforms[i];
        list[map->platform_count] =
            new MovingPlatform(tiles, 2, 2, new MovingPlatformPath(2, x, y, x + 100, y), true, false);
        delete[] map->platforms;
        map->platforms = list;
        map->platform_count++;
    }

    std::pair<int, int> find(int16_t w, int16_t h, bool centred) {
        int16_t x = -999, y = -999;
        map->findspawnpoint(0, &x, &y, w, h, centred);
        return {x, y};
    }

    // How many values rand() handed out since srand(seed), given the value it hands out next.
    static int drawsBefore(unsigned seed, int next) {
        srand(seed);
        for (int n = 0; n < 1000; n++)
            if (rand() == next) return n;
        return -1;
    }

    std::unique_ptr<CMap> map;
    int16_t savedstyle = 0;
};

TEST_F(SpawnPointTest, NoAreaGivesTheMiddleOfTheScreenAndTouchesNoPlatform) {
    platformAt(100, 100);
    map->platforms[0]->zone_left = 1234;
    areas({});
    EXPECT_EQ(find(22, 25, false), std::make_pair(320, 224));
    EXPECT_EQ(map->platforms[0]->zone_left, 1234);

    // Areas too small for the box, on every try: the same answer, never the caller's values.
    areas({{3, 5, 0, 0, 1}, {8, 2, 0, 0, 1}});
    EXPECT_EQ(find(64, 64, false), std::make_pair(320, 224));
}

TEST_F(SpawnPointTest, PointsInsideAnArea) {
    areas({{3, 5, 0, 0, 1}});
    int minx = 999, maxx = -999, miny = 999, maxy = -999;
    for (unsigned seed = 1; seed <= 300; seed++) {
        srand(seed);
        auto [x, y] = find(22, 25, false);
        minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y),
        maxy = std::max(maxy, y);
    }
    EXPECT_EQ(minx, 97);
    EXPECT_EQ(maxx, 104);
    EXPECT_EQ(miny, 161);
    EXPECT_EQ(maxy, 165);

    // Centred: the middle of a cell.
    EXPECT_EQ(find(32, 32, true), std::make_pair(96, 160));
    // An area two columns wide never gives its second column when centred.
    areas({{3, 5, 1, 0, 2}});
    for (unsigned seed = 1; seed <= 50; seed++) {
        srand(seed);
        EXPECT_EQ(find(22, 25, true), std::make_pair(96 + 16 - 11, 160 + 16 - 12));
    }
}

TEST_F(SpawnPointTest, AnAreaTooSmallPassesTheChoiceOn) {
    areas({{0, 1, 0, 0, 1}, {5, 5, 2, 1, 6}});
    for (unsigned seed = 1; seed <= 50; seed++) {
        srand(seed);
        auto [x, y] = find(40, 20, false);
        EXPECT_GE(x, 160);
        EXPECT_LE(x + 40, 256);
        EXPECT_GE(y, 160);
        EXPECT_LE(y + 20, 224);
    }
}

TEST_F(SpawnPointTest, TriesUntilClearOfThePlatformsSixteenAtMost) {
    // Three draws a try (area, x, y) for a box placed freely in a one-cell area.
    areas({{3, 5, 0, 0, 1}});
    srand(11);
    find(22, 25, false);
    EXPECT_EQ(drawsBefore(11, rand()), 48); // no platform: all 16 tries

    platformAt(500, 400); // nowhere near
    srand(11);
    find(22, 25, false);
    EXPECT_EQ(drawsBefore(11, rand()), 3);

    platformAt(112, 176); // over the area: every try fails; the 16th try's point stands
    srand(11);
    auto point = find(22, 25, false);
    EXPECT_EQ(drawsBefore(11, rand()), 48);
    srand(11);
    for (int i = 0; i < 45; i++)
        rand();
    rand();
    int dx = rand() % 8 + 1, dy = rand() % 5 + 1;
    EXPECT_EQ(point, std::make_pair(96 + dx, 160 + dy));
}

TEST_F(SpawnPointTest, TheSpawnStyleLooksAheadAlongThePlatformsPaths) {
    areas({{3, 5, 0, 0, 1}});
    platformAt(100, 100); // speed 2 to the right
    struct Case {
        int16_t style;
        int left;
    } cases[] = {{0, 68}, {1, 68 - 72}, {2, 68 - 102}};
    for (const Case& c : cases) {
        game_values.spawnstyle = c.style;
        find(22, 25, false);
        EXPECT_EQ(map->platforms[0]->zone_left, c.left) << "style " << c.style;
        EXPECT_EQ(map->platforms[0]->zone_top, 68);
    }
}

} // namespace
