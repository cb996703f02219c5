// Checks of the maps the tests' own generation wrote into data/maps (tests run in tests/run/).
#include "core/movement.h"
#include "map/map.h"
#include "map_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

struct LoadedMap {
    std::string file;
    MapLayout layout;
};

std::vector<int> tileTypes() {
    std::string raw = readFile("data/maps/tileset.tls");
    MapBytes b(std::vector<uint8_t>(raw.begin(), raw.end()));
    std::vector<int> types;
    for (size_t i = 0; i + 4 <= raw.size(); i += 4)
        types.push_back(b.intAt(i));
    types.push_back(0); // tile 960: none
    return types;
}

std::vector<LoadedMap> loadMaps(const std::string& dir) {
    std::vector<LoadedMap> maps;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".map") continue;
        std::string raw = readFile(entry.path().string());
        LoadedMap m{entry.path().filename().string(), {}};
        EXPECT_TRUE(m.layout.parse(MapBytes(std::vector<uint8_t>(raw.begin(), raw.end())))) << m.file;
        EXPECT_EQ(m.layout.end, raw.size()) << m.file << ": bytes after the draw areas";
        maps.push_back(m);
    }
    return maps;
}

// The layout of the shipped map file `name` in data/maps; an empty one, and a failure, when it
// is not there.
MapLayout shippedLayout(const std::string& name) {
    std::vector<LoadedMap> maps = loadMaps("data/maps");
    auto found = std::find_if(maps.begin(), maps.end(), [&](const LoadedMap& m) { return m.file == name; });
    if (found != maps.end()) return found->layout;
    ADD_FAILURE() << "no " << name << " in data/maps";
    return {};
}

// Checks every map file must pass, boss maps included.
void checkMap(const LoadedMap& lm, const std::vector<int>& types) {
    const MapLayout& m = lm.layout;
    SCOPED_TRACE(lm.file);
    EXPECT_EQ(std::vector<int>(m.version, m.version + 4), (std::vector<int>{1, 7, 1, 0}));

    // The statistics match the cells and platforms.
    int counted[9] = {};
    auto deadly = [](int t) { return t >= 4 && t <= 6; };
    std::set<std::pair<int, int>> front;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 15; ++y) {
            int t = m.types[x][y], b = m.blocks[x][y];
            counted[0] += deadly(t);
            counted[1] += m.warpConn[x][y] != -1;
            counted[2] += t == 3;
            counted[3] += b == 1;
            counted[4] += b == 0;
            counted[5] += b == 6;
            counted[6] += b >= 11 && b <= 14;
            counted[8] += t != 0 && t != 2;
            if (m.tiles[x][y][2] != 960 || m.tiles[x][y][3] != 960) front.insert({x, y});
            // Cell types agree with the pictures: the highest layer whose tile is not free.
            int expected = 0;
            for (int l = 3; l >= 0 && expected == 0; --l)
                expected = types.at(static_cast<size_t>(m.tiles[x][y][l]));
            EXPECT_EQ(t, expected) << "type of " << x << "," << y;
            if (b != 15) {
                EXPECT_EQ(t, 0) << "block cell " << x << "," << y << " has a tile";
            }
        }
    for (const auto& p : m.platforms)
        for (int tile : p.tiles)
            if (tile != 960) {
                counted[0] += deadly(types.at(static_cast<size_t>(tile)));
                counted[2] += types.at(static_cast<size_t>(tile)) == 3;
                counted[7] += 1;
            }
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(m.statistics[k], counted[k]) << "statistic " << k;

    // Every warp cell belongs to its exit's run, and every connection has two exits or more.
    std::map<int, int> exitsPerConnection;
    for (const auto& e : m.exits)
        ++exitsPerConnection[e[1]];
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 15; ++y) {
            if (m.warpConn[x][y] == -1) continue;
            int id = m.warpId[x][y];
            ASSERT_TRUE(id >= 0 && id < static_cast<int>(m.exits.size())) << x << "," << y;
            const auto& e = m.exits[static_cast<size_t>(id)];
            EXPECT_EQ(e[0], m.warpDir[x][y]);
            EXPECT_EQ(e[1], m.warpConn[x][y]);
            bool alongRow = e[0] == 0 || e[0] == 2;
            EXPECT_TRUE(alongRow ? y == e[8] && x >= e[7] && x < e[7] + e[9]
                                 : x == e[7] && y >= e[8] && y < e[8] + e[9]);
            EXPECT_EQ(m.types[x][y], 1) << "pipe cells are solid";
        }
    for (auto [connection, count] : exitsPerConnection)
        EXPECT_GE(count, 2) << "connection " << connection;

    // Players appear on open cells only, never inside a wall, a block or a no-spawn cell.
    for (int kind = 0; kind < 2; ++kind) {
        EXPECT_FALSE(m.spawnAreas[kind].empty()) << "kind " << kind;
        for (const auto& a : m.spawnAreas[kind]) {
            EXPECT_EQ(a[4], (a[2] + 1) * (a[3] + 1));
            for (int x = a[0]; x <= a[0] + a[2]; ++x)
                for (int y = a[1]; y <= a[1] + a[3]; ++y) {
                    EXPECT_TRUE(y > 0 && y < 13 && (m.types[x][y] == 0 || m.types[x][y] == 2) &&
                                m.blocks[x][y] == 15 && !m.noSpawn[x][y][kind])
                        << "kind " << kind << " area on " << x << "," << y;
                }
        }
    }

    // The draw areas cover the front layers.
    for (auto [x, y] : front) {
        bool covered = false;
        for (const auto& d : m.drawAreas)
            covered |= x * 32 >= d[0] && x * 32 < d[0] + d[2] && y * 32 >= d[1] && y * 32 < d[1] + d[3];
        EXPECT_TRUE(covered) << "front tile at " << x << "," << y;
    }
}

} // namespace

TEST(GeneratedMaps, EveryMapIsConsistentAndPlayable) {
    std::vector<int> types = tileTypes();
    ASSERT_EQ(types.size(), 961u);
    std::vector<LoadedMap> maps = loadMaps("data/maps");
    ASSERT_GE(maps.size(), 16u);
    std::set<std::string> shown;
    for (const LoadedMap& m : maps) {
        checkMap(m, types);
        std::string name = m.file.substr(m.file.find('_') + 1);
        name = name.substr(0, name.size() - 4);
        EXPECT_EQ(name.find(','), std::string::npos) << m.file;
        EXPECT_TRUE(shown.insert(name).second) << "display name used twice: " << name;
    }
    // Only the folder is the generator's: once the game has run from this build, it holds the
    // game's summary cache and thumbnails (that the generator leaves it empty is checked on a
    // fresh generation, in check_generated.sh).
    EXPECT_TRUE(fs::is_directory("data/maps/cache"));
}

TEST(GeneratedMaps, TheSetShowsEveryFeature) {
    std::set<int> blocks, eyecandy, music;
    int hazards = 0, ice = 0, warps = 0, noSpawn[2] = {}, front = 0;
    int horizontal = 0, vertical = 0, slanted = 0;
    for (const LoadedMap& lm : loadMaps("data/maps")) {
        const MapLayout& m = lm.layout;
        eyecandy.insert(m.eyecandy);
        music.insert(m.music);
        hazards += m.statistics[0];
        warps += m.statistics[1];
        ice += m.statistics[2];
        front += !m.drawAreas.empty();
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 15; ++y) {
                blocks.insert(m.blocks[x][y]);
                noSpawn[0] += m.noSpawn[x][y][0] != 0;
                noSpawn[1] += m.noSpawn[x][y][1] != 0;
            }
        for (const auto& p : m.platforms) {
            EXPECT_GT(p.speed, 0) << lm.file;
            bool sameX = p.sx == p.ex, sameY = p.sy == p.ey;
            EXPECT_FALSE(sameX && sameY) << lm.file;
            horizontal += sameY && !sameX;
            vertical += sameX && !sameY;
            slanted += !sameX && !sameY;
        }
    }
    for (int code = 0; code < 15; ++code)
        EXPECT_TRUE(blocks.count(code)) << "block code " << code;
    EXPECT_EQ(eyecandy, (std::set<int>{0, 1, 2}));
    EXPECT_GE(music.size(), 8u);
    EXPECT_GT(hazards, 0);
    EXPECT_GT(ice, 0);
    EXPECT_GT(warps, 0);
    EXPECT_GT(noSpawn[0], 0);
    EXPECT_GT(noSpawn[1], 0);
    EXPECT_GT(front, 0);
    EXPECT_GT(horizontal, 0);
    EXPECT_GT(vertical, 0);
    EXPECT_GT(slanted, 0);
}

// A hole in Skyward's floor would drop a bumped player out of the bottom onto its top tier,
// where bots, who climb only by jumping straight up, seldom reach one who stands still: so
// the floor holds a player from side to side (its middle a cloud to drop through on purpose)
// and no platform comes down so low that a player on the floor cannot walk under it.
TEST(GeneratedMaps, SkywardsFloorHoldsAPlayerFromSideToSide) {
    const MapLayout m = shippedLayout("Hopbrawl_Skyward.map");
    if (HasFailure()) return;
    constexpr int floorRow = 14, floorTop = floorRow * 32;
    for (int x = 0; x < 20; ++x) {
        int t = m.types[x][floorRow];
        EXPECT_TRUE(t == TILE_SOLID || t == TILE_SOLID_ON_TOP || t == TILE_ICE)
            << "floor cell " << x << " type " << t;
    }
    ASSERT_FALSE(m.platforms.empty());
    for (const auto& p : m.platforms)
        EXPECT_LE(std::max(p.sy, p.ey) + 16.0f * static_cast<float>(p.h), floorTop - kPlayerHeight)
            << "platform from " << p.sx << "," << p.sy << " to " << p.ex << "," << p.ey;
}

// A bot straight over its target, or straight under it, only jumps in place; so on Switchyard
// no solid floor may hold a player over one who cannot get at it. Above the ground every tile
// is free or a ledge to drop through. Two rows under each switch block (close enough that a
// bot there backs away from one on the run, who follows it off the end) is an on/off switch
// of the block's colour. Every on/off switch is bumped by a standing jump from the ground
// under it, which opens its run and kills whoever stands on it. Throw blocks lie on the
// ground, and players appear only over open cells down to the ground, never over a bar.
TEST(GeneratedMaps, NoSwitchyardFloorHoldsAPlayerOutOfReachOfTheOneBelow) {
    const MapLayout m = shippedLayout("Hopbrawl_Switchyard.map");
    if (HasFailure()) return;
    constexpr int groundRow = 14, groundTop = groundRow * 32;
    constexpr int standingJump = 105; // pixels: 9 a frame upward, 0.4 less each frame
    auto open = [&](int x, int y) { return m.types[x][y] == TILE_FREE && m.blocks[x][y] == BLOCKCELL_NONE; };
    auto openOrThrowBlockOnTheGround = [&](int x, int y) {
        return open(x, y) || (y == groundRow - 1 && m.blocks[x][y] == BLOCKCELL_THROW);
    };

    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(m.types[x][groundRow], TILE_SOLID) << "ground cell " << x;
        for (int y = 0; y < groundRow; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            const int t = m.types[x][y], b = m.blocks[x][y];
            EXPECT_TRUE(t == TILE_FREE || t == TILE_SOLID_ON_TOP) << "a floor not to drop through";
            if (b >= BLOCKCELL_SWITCH_0 && b <= BLOCKCELL_SWITCH_3) {
                ASSERT_LT(y + 2, groundRow);
                EXPECT_TRUE(open(x, y + 1)) << "something between the run and its bar";
                EXPECT_EQ(m.blocks[x][y + 2], BLOCKCELL_ONOFF_SWITCH_0 + (b - BLOCKCELL_SWITCH_0))
                    << "no on/off switch of the block's colour two rows under it";
            } else if (b >= BLOCKCELL_ONOFF_SWITCH_0 && b <= BLOCKCELL_ONOFF_SWITCH_3) {
                EXPECT_LE(groundTop - kPlayerHeight - (y + 1) * 32, standingJump)
                    << "above a jump from the ground";
                for (int below = y + 1; below < groundRow; ++below)
                    EXPECT_TRUE(openOrThrowBlockOnTheGround(x, below)) << "a place to stand at row " << below;
            } else if (b != BLOCKCELL_NONE) {
                EXPECT_EQ(b, BLOCKCELL_THROW) << "a block a player below cannot open";
                EXPECT_EQ(y, groundRow - 1) << "a throw block off the ground";
            }
        }
    }
    for (const auto& a : m.spawnAreas[0])
        for (int x = a[0]; x <= a[0] + a[2]; ++x)
            for (int y = a[1]; y <= a[1] + a[3]; ++y)
                for (int below = y + 1; below < groundRow; ++below)
                    EXPECT_TRUE(open(x, below))
                        << "a player appearing at " << x << "," << y << " lands on row " << below;
}

TEST(GeneratedMaps, BossMapsStandOnTheirGroundLines) {
    std::vector<int> types = tileTypes();
    const std::map<std::string, int> groundRow = {{"dungeon.map", 8}, {"hills.map", 8}, {"volcano.map", 10}};
    std::vector<LoadedMap> maps = loadMaps("data/maps/special");
    ASSERT_EQ(maps.size(), 3u);
    for (const LoadedMap& lm : maps) {
        checkMap(lm, types);
        int row = groundRow.at(lm.file);
        // The boss walks from x 128 to 512 on the top of this row.
        for (int x = 4; x < 16; ++x) {
            EXPECT_EQ(lm.layout.types[x][row], 1) << lm.file << " column " << x;
            EXPECT_EQ(lm.layout.types[x][row - 1], 0) << lm.file << " column " << x;
        }
    }
}
