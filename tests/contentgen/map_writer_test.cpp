#include "map_bytes.h"
#include "mapwriter/map_writer.h"
#include "support/temp_dir.h"
#include "tile_catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace mapwriter;

namespace {

const int kFloor = tiles::themeTile(tiles::GRASS, tiles::TOP);

Map flatMap() {
    Map m;
    for (int x = 0; x < kWidth; ++x)
        m.at(x, 14).tiles[1] = kFloor;
    deriveCellTypes(m);
    return m;
}

MapLayout layoutOf(const Map& m) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(writeMap(m, bytes, error)) << error;
    MapLayout l;
    EXPECT_TRUE(l.parse(MapBytes(bytes)));
    EXPECT_EQ(l.end, bytes.size());
    return l;
}

bool covers(const std::vector<SpawnArea>& areas, int x, int y) {
    for (const SpawnArea& a : areas)
        if (x >= a.left && x <= a.left + a.width && y >= a.top && y <= a.top + a.height) return true;
    return false;
}

} // namespace

TEST(MapWriter, WorkedMinimalExampleIsByteExact) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(writeMap(flatMap(), bytes, error)) << error;
    ASSERT_EQ(bytes.size(), 13357u);

    MapBytes m(bytes);
    const int version[4] = {1, 7, 1, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m.intAt(4 * static_cast<size_t>(i)), version[i]);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(m.intAt(16 + 4 * static_cast<size_t>(k)), 0) << "statistic " << k;
    EXPECT_EQ(m.intAt(16 + 32), 20);
    // Cell (3, 14): four layers then the block code.
    size_t cell = 52 + (14 * 20 + 3) * 20;
    EXPECT_EQ(m.intAt(cell), 960);
    EXPECT_EQ(m.intAt(cell + 4), kFloor);
    EXPECT_EQ(m.intAt(cell + 16), 15);
    // Background string: length with the NUL, then the text, unpadded.
    EXPECT_EQ(m.intAt(6052), 17);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[6056]), 17),
              std::string("Land_Classic.png\0", 17));

    MapLayout l;
    ASSERT_TRUE(l.parse(m));
    EXPECT_EQ(l.types[0][14], TILE_SOLID);
    EXPECT_EQ(l.types[0][13], TILE_FREE);
    EXPECT_EQ(l.warpDir[5][5], -1);
    EXPECT_EQ(l.warpId[5][5], -1);
    EXPECT_TRUE(l.exits.empty());
    EXPECT_TRUE(l.drawAreas.empty());
    for (int kind = 0; kind < 2; ++kind) {
        ASSERT_EQ(l.spawnAreas[kind].size(), 1u);
        EXPECT_EQ(l.spawnAreas[kind][0], (std::vector<int>{0, 1, 19, 11, 240}));
    }
}

TEST(MapWriter, WarpRunsAreNumberedRowByRowWithTheirExits) {
    Map m = flatMap();
    auto warp = [&](int x, int y, int dir, int conn) {
        m.at(x, y).warpDirection = dir;
        m.at(x, y).warpConnection = conn;
    };
    warp(10, 2, WARP_DOWN, 0); // ceiling pipe, two wide
    warp(11, 2, WARP_DOWN, 0);
    warp(0, 6, WARP_LEFT, 1); // side openings, two tall
    warp(0, 7, WARP_LEFT, 1);
    warp(19, 6, WARP_RIGHT, 1);
    warp(19, 7, WARP_RIGHT, 1);
    warp(4, 10, WARP_UP, 0); // floor pipe, then a cell of another connection right beside it
    warp(5, 10, WARP_UP, 0);
    warp(6, 10, WARP_UP, 2);

    MapLayout l = layoutOf(m);
    std::vector<std::vector<int>> expected = {
        {2, 0, 0, 341, 69, 336, 64, 10, 2, 2},   {3, 1, 1, 4, 230, 0, 208, 0, 6, 2},
        {1, 1, 2, 613, 230, 608, 208, 19, 6, 2}, {0, 0, 3, 149, 323, 144, 320, 4, 10, 2},
        {0, 2, 4, 197, 323, 192, 320, 6, 10, 1},
    };
    EXPECT_EQ(l.exits, expected);
    EXPECT_EQ(l.warpId[11][2], 0);
    EXPECT_EQ(l.warpId[0][7], 1);
    EXPECT_EQ(l.warpId[5][10], 3);
    EXPECT_EQ(l.warpId[6][10], 4);
    EXPECT_EQ(l.statistics[1], 9);
}

TEST(MapWriter, RunsBeyondThirtyTwoLoseTheirWarp) {
    Map m = flatMap();
    // 33 single-cell openings: rows 1-11, every other column.
    int made = 0;
    for (int y = 1; y <= 11 && made < 33; ++y)
        for (int x = 0; x < kWidth && made < 33; x += 2, ++made) {
            m.at(x, y).warpDirection = WARP_UP;
            m.at(x, y).warpConnection = made % 10;
        }
    MapLayout l = layoutOf(m);
    EXPECT_EQ(l.exits.size(), 32u);
    EXPECT_EQ(l.statistics[1], 32);
    // The 33rd run is the first cell of row 4 (rows 1-3 hold 10 each).
    EXPECT_EQ(l.warpConn[4][4], -1);
    EXPECT_EQ(l.warpId[4][4], -1);
    EXPECT_EQ(l.warpId[2][4], 31);
}

TEST(MapWriter, SpawnAreasFollowTheCellRules) {
    // Everything solid except row 5: one area across it.
    Map walled;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            walled.at(x, y).type = y == 5 ? TILE_FREE : TILE_SOLID;
    auto areas = calculateSpawnAreas(walled, 0, false);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].left, 0);
    EXPECT_EQ(areas[0].top, 5);
    EXPECT_EQ(areas[0].width, 19);
    EXPECT_EQ(areas[0].height, 0);
    EXPECT_EQ(areas[0].size, 20);

    Map m = flatMap();
    m.at(2, 14).type = TILE_FREE;         // a bottomless column
    m.at(3, 14).type = TILE_DEATH_ON_TOP; // spikes as the only floor
    m.at(4, 14).type = TILE_FREE;         // a breakable block as the only floor
    m.at(4, 14).block = BLOCK_BREAKABLE;
    m.at(5, 14).type = TILE_FREE; // an item box as the only floor
    m.at(5, 14).block = BLOCK_POWERUP;
    m.at(6, 4).type = TILE_DEATH_ON_BOTTOM; // a ceiling that kills from below
    m.at(7, 6).noSpawn[0] = true;
    m.at(8, 7).type = TILE_SOLID_ON_TOP; // ledges are open cells and ground
    m.at(9, 14).type = TILE_FREE;        // nothing below row 3 but a throw block at row 3
    m.at(9, 3).block = BLOCK_THROW;
    m.at(10, 6).noSpawn[1] = true; // no items here, players welcome

    auto players = calculateSpawnAreas(m, 0, false);
    auto items = calculateSpawnAreas(m, 1, false);
    struct Case {
        int x, y;
        bool player, item;
    } cases[] = {
        {2, 6, false, true},
        {3, 6, false, true},
        {4, 6, false, true},
        {5, 6, true, true},
        {5, 13, false, false},
        {6, 5, false, true},
        {6, 6, true, true},
        {7, 6, false, true},
        {8, 7, true, true},
        {0, 0, false, false},
        {9, 2, false, true},
        {9, 3, false, false},
        // below the throw block the walk wraps to the top, where a throw block is ground
        {9, 8, true, true},
        {10, 6, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(covers(players, c.x, c.y), c.player) << "players at " << c.x << "," << c.y;
        EXPECT_EQ(covers(items, c.x, c.y), c.item) << "items at " << c.x << "," << c.y;
    }
    // With any ground, the breakable block counts.
    EXPECT_TRUE(covers(calculateSpawnAreas(m, 0, true), 4, 6));
}

TEST(MapWriter, SpawnAreasGrowDownThenRightInTurn) {
    Map m;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            m.at(x, y).type = TILE_SOLID;
    for (auto [x, y] : {std::pair{0, 5}, {1, 5}, {2, 5}, {3, 5}, {0, 6}, {1, 6}, {2, 6}})
        m.at(x, y).type = TILE_FREE;
    auto areas = calculateSpawnAreas(m, 1, false);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ((std::vector<int>{areas[0].left, areas[0].top, areas[0].width, areas[0].height, areas[0].size}),
              (std::vector<int>{0, 5, 2, 1, 6}));
    EXPECT_EQ((std::vector<int>{areas[1].left, areas[1].top, areas[1].width, areas[1].height, areas[1].size}),
              (std::vector<int>{3, 5, 0, 0, 1}));
}

TEST(MapWriter, PlayerAreasRetryWithAnyGround) {
    Map m; // floors made only of breakable blocks
    for (int x = 0; x < kWidth; ++x)
        m.at(x, 12).block = BLOCK_BREAKABLE;
    ASSERT_TRUE(calculateSpawnAreas(m, 0, false).empty());
    MapFile f = compileMap(m);
    EXPECT_FALSE(f.spawnAreas[0].empty());
    EXPECT_TRUE(covers(f.spawnAreas[0], 0, 11));
}

TEST(MapWriter, DrawAreasCoverExactlyTheFrontCells) {
    Map m = flatMap();
    std::set<std::pair<int, int>> front = {{2, 3}, {3, 3},  {4, 3},   {2, 4},
                                           {3, 4}, {10, 0}, {19, 14}, {0, 14}};
    for (auto [x, y] : front)
        m.at(x, y).tiles[x == 10 ? 3 : 2] = kFloor;
    std::set<std::pair<int, int>> drawn;
    for (const DrawArea& d : calculateDrawAreas(m)) {
        ASSERT_TRUE(d.x % 32 == 0 && d.y % 32 == 0 && d.w % 32 == 0 && d.h % 32 == 0);
        for (int x = d.x / 32; x < (d.x + d.w) / 32; ++x)
            for (int y = d.y / 32; y < (d.y + d.h) / 32; ++y)
                drawn.insert({x, y});
    }
    EXPECT_EQ(drawn, front);
    EXPECT_TRUE(calculateDrawAreas(flatMap()).empty());
}

TEST(MapWriter, StatisticsCountCellsAndPlatformTiles) {
    Map m = flatMap();
    m.at(1, 14).tiles[1] = tiles::SPIKES_UP;
    m.at(2, 14).tiles[1] = tiles::LAVA_0;
    m.at(3, 14).tiles[1] = tiles::ICE;
    m.at(4, 10).tiles[1] = tiles::themeTile(tiles::GRASS, tiles::LEDGE);
    deriveCellTypes(m);
    int codes[] = {0, 0, 1, 6, 11, 12, 13, 14, 7, 2};
    for (int i = 0; i < 10; ++i)
        m.at(i, 5).block = codes[i];
    Platform p = Platform::between(3, 1, 5, 8, 12, 8, 1.0f);
    p.tile(0, 0) = tiles::ICE;
    p.tile(1, 0) = tiles::SAW;
    m.platforms.push_back(p);

    MapLayout l = layoutOf(m);
    // hazards, warps, ice, item boxes, breakable, throw, switch blocks, platform tiles, blocking cells
    int expected[9] = {2 + 1, 0, 1 + 1, 1, 2, 1, 4, 2, 20};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(l.statistics[k], expected[k]) << "statistic " << k;
}

// A cell takes the type of its highest layer whose tile is not free, down to the back layer:
// no shipped map has a floor drawn only behind, but the source allows one and it must hold.
TEST(MapWriter, CellTypesComeFromTheHighestCollidingLayerDownToTheBack) {
    Map m;
    for (int x = 0; x < kWidth; ++x)
        m.at(x, 14).tiles[0] = kFloor;
    const struct {
        const char* what;
        int x, y;
        int tiles[kLayers];
        int type;
    } cases[] = {
        {"back floor, free scenery over it",
         3,
         10,
         {kFloor, tiles::themeTile(tiles::GRASS, tiles::BACK_DECO_1), kNoTile, kNoTile},
         TILE_SOLID},
        {"back spikes, front ledge",
         5,
         10,
         {tiles::SPIKES_UP, kNoTile, tiles::themeTile(tiles::GRASS, tiles::LEDGE), kNoTile},
         TILE_SOLID_ON_TOP},
        {"back ice only", 7, 10, {tiles::ICE, kNoTile, kNoTile, kNoTile}, TILE_ICE},
        {"top ice over a main floor", 9, 10, {kNoTile, kFloor, kNoTile, tiles::ICE}, TILE_ICE},
    };
    for (const auto& c : cases)
        for (int layer = 0; layer < kLayers; ++layer)
            m.at(c.x, c.y).tiles[layer] = c.tiles[layer];
    deriveCellTypes(m);

    MapLayout l = layoutOf(m);
    for (const auto& c : cases)
        EXPECT_EQ(l.types[c.x][c.y], c.type) << c.what;
    std::vector<int> floor;
    for (int x = 0; x < kWidth; ++x)
        floor.push_back(l.types[x][14]);
    EXPECT_EQ(floor, std::vector<int>(kWidth, TILE_SOLID)) << "the back floor";
}

TEST(MapWriter, PlatformsAreStoredColumnByColumnWithCentredPaths) {
    Map m = flatMap();
    Platform p = Platform::between(2, 3, 4, 6, 12, 2, 1.5f);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            p.tile(c, r) = c * 10 + r;
    m.platforms.push_back(p);
    MapLayout l = layoutOf(m);
    ASSERT_EQ(l.platforms.size(), 1u);
    const auto& q = l.platforms[0];
    EXPECT_EQ(q.w, 2);
    EXPECT_EQ(q.h, 3);
    EXPECT_EQ(q.tiles, (std::vector<int>{0, 1, 2, 10, 11, 12}));
    EXPECT_FLOAT_EQ(q.sx, 4 * 32 + 32);
    EXPECT_FLOAT_EQ(q.sy, 6 * 32 + 48);
    EXPECT_FLOAT_EQ(q.ex, 12 * 32 + 32);
    EXPECT_FLOAT_EQ(q.ey, 2 * 32 + 48);
    EXPECT_FLOAT_EQ(q.speed, 1.5f);
}

TEST(MapWriter, InvalidMapsAreRefusedAndLeaveNoFile) {
    struct Case {
        const char* what;
        void (*spoil)(Map&);
    } cases[] = {
        {"tile", [](Map& m) { m.at(1, 1).tiles[2] = 961; }},
        {"block", [](Map& m) { m.at(1, 1).block = 16; }},
        {"connection", [](Map& m) { m.at(1, 1).warpDirection = 0, m.at(1, 1).warpConnection = 10; }},
        {"direction", [](Map& m) { m.at(1, 1).warpDirection = 4, m.at(1, 1).warpConnection = 1; }},
        {"background", [](Map& m) { m.background = "../x.png"; }},
        {"music", [](Map& m) { m.musicCategory = 11; }},
        {"speed", [](Map& m) { m.platforms.push_back(Platform::between(1, 1, 1, 1, 5, 1, 0.0f)); }},
        {"path", [](Map& m) { m.platforms.push_back(Platform::between(1, 1, 1, 1, 1, 1, 2.0f)); }},
    };
    TempDir dir;
    for (const Case& c : cases) {
        Map m = flatMap();
        c.spoil(m);
        std::string error;
        EXPECT_FALSE(validateMap(m).empty()) << c.what;
        EXPECT_FALSE(saveMap(dir.file("bad.map"), m, error)) << c.what;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(readFile(dir.file("bad.map")).empty()) << c.what;
    }
    std::string error;
    ASSERT_TRUE(saveMap(dir.file("good.map"), flatMap(), error)) << error;
    EXPECT_EQ(readFile(dir.file("good.map")).size(), 13357u);
}

TEST(MapWriter, TileSetFileHoldsEveryTileType) {
    MapBytes t(encodeTileSet());
    ASSERT_EQ(t.bytes.size(), 3840u);
    const struct {
        int tile, type;
    } cases[] = {
        {0, 1},   // grass, top-left edge: solid
        {1, 1},   // grass surface
        {11, 2},  // grass one-way ledge: solid on top
        {16, 0},  // grass scenery: free
        {20, 0},  // past the roles of a theme row
        {292, 1}, // volcano fill, last theme row
        {320, 1}, // pipe
        {331, 1}, // last pipe piece
        {332, 0}, // beside the pipes: unused
        {353, 3}, // ice
        {356, 5}, // spikes pointing up: death on top
        {357, 6}, // spikes pointing down: death on bottom
        {358, 4}, // saw: death
        {359, 5}, // hot rock
        {360, 0}, // beside the hazards: unused
        {652, 0}, // water
        {940, 4}, // lava, first frame
        {942, 4}, // lava, last frame
        {943, 0}, // beside the lava: unused
        {959, 0}, // the last tile: unused
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.intAt(4 * static_cast<size_t>(c.tile)), c.type) << "tile " << c.tile;
}
