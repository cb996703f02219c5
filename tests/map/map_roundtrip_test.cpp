// Maps written by the content generator's map writer, read back by the game's reader: the
// two sides of the format are separate code, so each checks the other.

#include "map/map.h"
#include "map/moving_platform.h"
#include "mapwriter/map_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Builds the source map by hand, giving the features cells of their own so that a mismatch points
// at one feature. Columns run 0 to 19 and rows 0 to 14, the same ranges the round-trip test walks.
mapwriter::Map featureMap() {
    mapwriter::Map m;
    for (int x = 0; x < 20; x++) {
        m.at(x, 12).tiles[1] = 33;
        m.at(x, 12).type = mapwriter::TILE_SOLID;
    }
    m.at(2, 11).tiles[0] = 940; // lava, deadly
    m.at(2, 11).type = mapwriter::TILE_DEATH;
    m.at(5, 8).tiles[2] = 100;
    m.at(6, 8).tiles[3] = 817;
    m.at(7, 11).type = mapwriter::TILE_ICE;
    m.at(7, 11).tiles[1] = 353;
    m.at(9, 7).block = mapwriter::BLOCK_POWERUP;
    m.at(10, 7).block = mapwriter::BLOCK_THROW;
    // The offset 2 is the same index as the switch state set below.
    m.at(11, 7).block = mapwriter::BLOCK_SWITCH_0 + 2;
    m.at(12, 9).noSpawn[0] = true;
    m.at(13, 9).noSpawn[1] = true;
    // Two floor pipes of connection 3 and one side pipe of connection 9.
    for (int x : {3, 4, 15, 16}) {
        // Neighbouring cells with the same direction and connection form one pipe: columns 3-4 and
        // 15-16 give two exits, rows 4-5 of column 0 give the third.
        m.at(x, 11).warpDirection = mapwriter::WARP_UP;
        m.at(x, 11).warpConnection = 3;
        m.at(x, 11).type = mapwriter::TILE_SOLID;
    }
    for (int y : {4, 5}) {
        m.at(0, y).warpDirection = mapwriter::WARP_RIGHT;
        m.at(0, y).warpConnection = 9;
        m.at(0, y).type = mapwriter::TILE_SOLID;
    }
    m.background = "Snow_SnowTrees.png";
    m.switchStates[2] = 1;
    mapwriter::Platform p = mapwriter::Platform::between(3, 2, 8, 3, 14, 3, 1.5f);
    // Only two of the six tiles are set; the test reads one of the others, (1, 0), to see how an
    // untouched tile comes back.
    p.tile(0, 0) = 33;
    p.tile(2, 1) = 353;
    m.platforms.push_back(p);
    m.eyecandy = mapwriter::EYECANDY_CLOUDS;
    m.musicCategory = 10;
    return m;
}

bool sameAreas(const CMap& map, int kind, const std::vector<mapwriter::SpawnArea>& areas) {
    // The counts must agree before the loop indexes the game's array. The order of the areas
    // matters too, since they are compared pairwise.
    if (map.spawn_area_count[kind] != int(areas.size())) return false;
    for (size_t i = 0; i < areas.size(); i++) {
        const SpawnArea& a = map.spawn_areas[kind][i];
        const mapwriter::SpawnArea& b = areas[i];
        if (a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height ||
            a.size != b.size)
            return false;
    }
    return true;
}

// The areas the map files carry, made again by the game's own rule from the loaded cells.
void expectAreasRemade(CMap& map) {
    // The loaded areas have to be copied first, because calculatespawnareas overwrites the map's
    // own lists.
    std::vector<SpawnArea> stored[2];
    for (int kind = 0; kind < 2; kind++)
        stored[kind].assign(map.spawn_areas[kind], map.spawn_areas[kind] + map.spawn_area_count[kind]);
    map.calculatespawnareas(0, false);
    // Kind 0, the players, falls back to counting every block as ground when the strict pass finds
    // no area. Kind 1, the items, has no such second pass.
    if (map.spawn_area_count[0] == 0) map.calculatespawnareas(0, true);
    map.calculatespawnareas(1, false);
    for (int kind = 0; kind < 2; kind++) {
        // A failed ASSERT leaves only this helper, so the calling test carries on with whatever
        // follows.
        ASSERT_EQ(map.spawn_area_count[kind], int(stored[kind].size())) << "kind " << kind;
        for (size_t i = 0; i < stored[kind].size(); i++) {
            const SpawnArea &a = map.spawn_areas[kind][i], &b = stored[kind][i];
            EXPECT_TRUE(a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
                        a.size == b.size)
                << "kind " << kind << " area " << i;
        }
    }
}

TEST(MapRoundTrip, WhatTheWriterWritesTheReaderReads) {
    mapwriter::Map source = featureMap();
    // The compiled form holds what the source lacks, such as warp ids, exits, spawn areas and draw
    // areas, and serves as the expected side below.
    mapwriter::MapFile compiled = mapwriter::compileMap(source);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(mapwriter::writeMap(source, bytes, error)) << error;
    TempDir dir;
    // The string is built from a byte range, so zero bytes in the map don't cut it short. The
    // TempDir stays in scope until the test ends, past the load.
    std::string path = dir.write("Gen_Features.map", std::string(bytes.begin(), bytes.end()));

    auto map = std::make_unique<CMap>();
    ASSERT_TRUE(map->loadMap(path, READ_FULL));
    for (int x = 0; x < 20; x++) {
        for (int y = 0; y < 15; y++) {
            const mapwriter::Cell& c = compiled.map.at(x, y);
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            for (int l = 0; l < 4; l++)
                ASSERT_EQ(map->tiles[x][y][l], c.tiles[l]);
            ASSERT_EQ(map->block_codes[x][y], c.block);
            ASSERT_EQ(map->tile_types[x][y], c.type);
            ASSERT_EQ(map->warps[x][y].direction, c.warpDirection);
            ASSERT_EQ(map->warps[x][y].connection, c.warpConnection);
            // A negative connection means the cell has no warp, so its id is not compared.
            if (c.warpConnection >= 0) {
                ASSERT_EQ(map->warps[x][y].id, compiled.warpIds[x][y]);
            }
            ASSERT_EQ(map->spawn_blocked[0][x][y], c.noSpawn[0]);
            ASSERT_EQ(map->spawn_blocked[1][x][y], c.noSpawn[1]);
        }
    }
    EXPECT_STREQ(map->background_file, "Snow_SnowTrees.png");
    EXPECT_EQ(map->switch_states[2], 1);
    EXPECT_EQ(map->eyecandy, EYECANDY_CLOUDS);
    EXPECT_EQ(map->music_category, 10);

    ASSERT_EQ(map->warp_exit_count, int(compiled.exits.size()));
    // The fixed number catches the case where writer and reader agree on a wrong count.
    ASSERT_EQ(map->warp_exit_count, 3);
    for (size_t i = 0; i < compiled.exits.size(); i++) {
        const WarpExit& a = map->warp_exits[i];
        const mapwriter::WarpExit& b = compiled.exits[i];
        EXPECT_TRUE(a.direction == b.direction && a.connection == b.connection && a.id == b.id &&
                    a.exit_x == b.exitX && a.exit_y == b.exitY && a.lock_x == b.lockX &&
                    a.lock_y == b.lockY && a.cell_x == b.cellX && a.cell_y == b.cellY &&
                    a.cell_count == b.cellCount)
            << "exit " << i;
    }
    // This is the largest connection number in use, not how many there are: the map uses only 3
    // and 9.
    EXPECT_EQ(map->highest_connection, 9);
    EXPECT_TRUE(sameAreas(*map, 0, compiled.spawnAreas[0]));
    EXPECT_TRUE(sameAreas(*map, 1, compiled.spawnAreas[1]));
    ASSERT_EQ(map->draw_area_count, int(compiled.drawAreas.size()));
    ASSERT_GT(map->draw_area_count, 0);
    EXPECT_EQ(map->draw_areas[0].x, compiled.drawAreas[0].x);
    EXPECT_EQ(map->draw_areas[0].w, compiled.drawAreas[0].w);

    ASSERT_EQ(map->platform_count, 1);
    const MovingPlatform& p = *map->platforms[0];
    EXPECT_EQ(p.width_tiles, 3);
    EXPECT_EQ(p.height_tiles, 2);
    EXPECT_EQ(p.tiles[0][0], 33);
    EXPECT_EQ(p.tiles[2][1], 353);
    EXPECT_EQ(p.tiles[1][0], 960);
    // Paths run through the platform's centre: three tiles are 96 pixels wide, so the start is 8 *
    // 32 + 48 = 304 and the end 14 * 32 + 48 = 496.
    EXPECT_FLOAT_EQ(p.path->start_x, 8 * 32 + 48);
    EXPECT_FLOAT_EQ(p.path->end_x, 14 * 32 + 48);
    EXPECT_FLOAT_EQ(p.path->velocity, 1.5f);

    // The statistics give the automatic filters: hazards, warps, ice, item boxes, throwable
    // blocks, switch blocks and platforms; no breakable block.
    bool filters[8] = {true, true, true, true, false, true, true, true};
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(map->auto_filters[k], filters[k]) << "filter " << k;

    // Comes last because it replaces the loaded spawn areas, which the checks above still need.
    expectAreasRemade(*map);
}

std::vector<std::string> mapsIn(const std::string& dir) {
    std::vector<std::string> files;
    // A directory that can't be opened gives an empty list. Subdirectories are not searched.
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            // The length test keeps size() - 4 from wrapping below zero and skips a file named
            // just ".map".
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".map") == 0)
                files.push_back(dir + "/" + name);
        }
        closedir(d);
    }
    // readdir promises no order. Sorting fixes it, so the seeded random draws fall on the same
    // maps each run.
    std::sort(files.begin(), files.end());
    return files;
}

// A player dropped at a spawn point of the map stands in open cells.
void expectOpenSpawnPoints(CMap& map) {
    // Spawn points are drawn at random, so one map gets several tries.
    for (int i = 0; i < 8; ++i) {
        int16_t x = -1, y = -1;
        map.findspawnpoint(0, &x, &y, 22, 25, false);
        ASSERT_TRUE(x >= 0 && x < 640 && y >= 0 && y < 480) << x << "," << y;
        // The box is 22 by 25 pixels, so its last pixels are x + 21 and y + 24. At x = 12 it
        // covers columns 0 and 1, since 33 / 32 = 1.
        for (int cy = y / 32; cy <= (y + 24) / 32; ++cy)
            for (int cx = x / 32; cx <= (x + 21) / 32; ++cx) {
                TileType t = map.map(cx, cy);
                EXPECT_TRUE(t == TILE_FREE || t == TILE_SOLID_ON_TOP) << "cell " << cx << "," << cy;
                // A box near the right edge reaches column 20, as 639 + 21 = 660 and 660 / 32 =
                // 20. The array needs the wrap to column 0 done here, while map() wraps by itself.
                EXPECT_EQ(map.block_codes[cx % 20][cy], 15) << "cell " << cx << "," << cy;
            }
    }
}

TEST(ShippedMaps, EveryMapReadsAtEveryDepthAndCarriesTheAreasOfItsCells) {
    std::vector<std::string> files = mapsIn("data/maps");
    std::vector<std::string> boss = mapsIn("data/maps/special");
    files.insert(files.end(), boss.begin(), boss.end());
    // Without a minimum, a wrong working directory would give no files and the loop would pass
    // having checked nothing.
    ASSERT_GE(files.size(), 16u + 3u);
    srand(7);
    // One map object takes all the files in turn, so each load must also replace what the previous
    // file left behind.
    auto map = std::make_unique<CMap>();
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(map->loadMap(file, READ_SUMMARY));
        EXPECT_TRUE(map->loadMap(file, READ_PREVIEW));
        // The checks below read the fully loaded map, so a failure here ends the test, while the
        // two shallower reads only report theirs.
        ASSERT_TRUE(map->loadMap(file, READ_FULL));
        // With no player area findspawnpoint answers with the middle of the screen, which would
        // say nothing about the map's areas.
        EXPECT_GT(map->spawn_area_total[0], 0);
        expectAreasRemade(*map);
        expectOpenSpawnPoints(*map);
    }
}

} // namespace
