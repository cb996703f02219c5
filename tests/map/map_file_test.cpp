#include "map/map.h"
#include "map/map_fixture.h"
#include "map/moving_platform.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// A map that uses every row of the current layout.
MapFixture richMap() {
    // Tests copy this map and change a few fields, and expectRich spells out its values, so a
    // change here needs the same change there and in the tests that quote its numbers, such as the
    // exit count of 2 or the preview's halved platform.
    MapFixture m;
    // The four layers hold different numbers so that swapped layers would show. 960 is the value
    // of an empty tile and 959 the highest real one, so both sides of that border are covered.
    int32_t cell[4] = {1, 33, 960, 959};
    for (int l = 0; l < 4; l++)
        m.tile[3][4][l] = cell[l];
    m.block[3][4] = 1;
    m.type[3][4] = 1;
    m.nospawn[3][4][0] = 1;
    m.tile[0][0][2] = 100;
    // Two floor pipes of connection 2.
    for (int x : {4, 5, 10, 11}) {
        // Columns 4 and 5 form one pipe with id 0, columns 10 and 11 the other with id 1. The
        // three warp numbers are direction, connection and id, in that order.
        m.type[x][10] = 1;
        m.warp[x][10][0] = 0;
        m.warp[x][10][1] = 2;
        m.warp[x][10][2] = x < 10 ? 0 : 1;
    }
    // Connection 2 needs these records: a full read turns a pipe whose connection has no exit into
    // no warp. The second number of a record is the connection, the third the id and the fourth
    // the exit's x, here 149 and 341.
    m.exits = {{0, 2, 0, 149, 323, 144, 320, 4, 10, 2}, {0, 2, 1, 341, 323, 336, 320, 10, 10, 2}};
    m.background = "Desert_Pyramids.png";
    m.switches[0] = m.switches[3] = 1;
    PlatformFixture p;
    p.w = 3;
    p.tiles = {5, 6, 7};
    // Start x and y, end x and y, then the speed. The preview test expects these halved, 100 to
    // 50, 300 to 150 and 2 to 1.
    float path[5] = {100, 200, 300, 200, 2};
    std::copy(path, path + 5, p.path);
    m.platforms.push_back(p);
    m.eyecandy = 2;
    m.music = 8;
    // Left, top, width, height and size. Width and height count the cells beyond the first, so 19
    // and 3 span 20 columns by 4 rows, which gives the size of 80; the second area of kind 1 is a
    // single cell with size 1.
    m.areas[0] = {{0, 1, 19, 3, 80}};
    m.areas[1] = {{0, 1, 19, 3, 80}, {2, 6, 0, 0, 1}};
    m.drawareas = {{0, 0, 32, 32}};
    // The first eight numbers decide the eight filter flags: 4, 1 and 3 at places 1, 3 and 7
    // switch those filters on and the zeros leave theirs off. The ninth number has no flag of its
    // own.
    int32_t stats[9] = {0, 4, 0, 1, 0, 0, 0, 3, 5};
    std::copy(stats, stats + 9, m.stats);
    return m;
}

// Also serves after reads that must leave the map alone, so it looks at one or more values from
// nearly all sections of the file and not just the cells.
void expectRich(const CMap& map) {
    const int16_t cell[4] = {1, 33, 960, 959};
    for (int l = 0; l < 4; l++)
        EXPECT_EQ(map.tiles[3][4][l], cell[l]) << "layer " << l;
    EXPECT_EQ(map.block_codes[3][4], 1);
    EXPECT_EQ(map.tile_types[3][4], TILE_SOLID);
    // The fixture blocks this cell for kind 0 alone; checking kind 1 as well shows that the two
    // flags of a cell stay apart.
    EXPECT_TRUE(map.spawn_blocked[0][3][4]);
    EXPECT_FALSE(map.spawn_blocked[1][3][4]);
    EXPECT_EQ(map.tiles[0][0][2], 100);
    EXPECT_EQ(map.warps[5][10].direction, 0);
    EXPECT_EQ(map.warps[5][10].connection, 2);
    EXPECT_EQ(map.warps[11][10].id, 1);
    ASSERT_EQ(map.warp_exit_count, 2);
    EXPECT_EQ(map.warp_exits[1].exit_x, 341);
    EXPECT_EQ(map.highest_connection, 2);
    EXPECT_STREQ(map.background_file, "Desert_Pyramids.png");
    EXPECT_EQ(map.switch_states[0], 1);
    EXPECT_EQ(map.switch_states[1], 0);
    // An ASSERT and not an EXPECT, because the next lines follow platforms[0], which need not
    // exist when the count is wrong. The counts of exits and draw areas are treated the same way.
    ASSERT_EQ(map.platform_count, 1);
    EXPECT_EQ(map.platforms[0]->width_px, 96);
    // Platform tiles are indexed by column, then row, so the third tile of the 3 by 1 platform is
    // [2][0]. Its width of 96 pixels is 3 tiles of 32.
    EXPECT_EQ(map.platforms[0]->tiles[2][0], 7);
    EXPECT_EQ(map.eyecandy, EYECANDY_GHOSTS);
    EXPECT_EQ(map.music_category, 8);
    EXPECT_EQ(map.spawn_area_count[0], 1);
    EXPECT_EQ(map.spawn_area_count[1], 2);
    // The total is the sum of the sizes of the kept areas, 80 + 1.
    EXPECT_EQ(map.spawn_area_total[1], 81);
    ASSERT_EQ(map.draw_area_count, 1);
    EXPECT_EQ(map.draw_areas[0].w, 32);
    bool filters[8] = {false, true, false, true, false, false, false, true};
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(map.auto_filters[k], filters[k]) << "filter " << k;
}

// Whatever a file held, the map keeps every value inside the ranges the game indexes by, also
// when the read stopped part way.
void expectInRange(const CMap& map) {
    // A failed ASSERT ends this helper but not the test that called it, so a caller carries on
    // with its next check. The limits are inclusive: 960 passes as the empty tile and 15 as the
    // code for no block.
    for (int x = 0; x < 20; x++) {
        for (int y = 0; y < 15; y++) {
            for (int l = 0; l < 4; l++)
                ASSERT_TRUE(map.tiles[x][y][l] >= 0 && map.tiles[x][y][l] <= 960);
            ASSERT_TRUE(map.tile_types[x][y] >= TILE_FREE && map.tile_types[x][y] <= TILE_DEATH_ON_BOTTOM);
            ASSERT_TRUE(map.block_codes[x][y] >= 0 && map.block_codes[x][y] <= 15);
            // A cell is either no warp at all, with both numbers -1, or a warp with both in range.
            // A half-cleared cell, such as connection -1 with direction 2, fails.
            const Warp& w = map.warps[x][y];
            ASSERT_TRUE((w.connection == -1 && w.direction == -1) ||
                        (w.connection >= 0 && w.connection <= 9 && w.direction >= 0 && w.direction <= 3));
        }
    }
    // Checked before the loop below, which uses the count as its bound; a count past the table
    // would make the test itself read outside it.
    ASSERT_LE(map.warp_exit_count, 32);
    for (int i = 0; i < map.warp_exit_count; i++)
        ASSERT_TRUE(map.warp_exits[i].connection >= 0 && map.warp_exits[i].connection <= 9);
    ASSERT_TRUE(map.highest_connection >= 0 && map.highest_connection <= 9);
    for (int kind = 0; kind < 2; kind++) {
        ASSERT_TRUE(map.spawn_area_count[kind] >= 0 && map.spawn_area_count[kind] <= 128);
        ASSERT_GE(map.spawn_area_total[kind], 0);
    }
    ASSERT_TRUE(map.draw_area_count >= 0 && map.draw_area_count <= 128);
    ASSERT_TRUE(map.music_category >= 0 && map.music_category <= 10);
    // The background field has 128 characters, so a terminator in the last one bounds the string
    // even when a long name filled the rest.
    ASSERT_EQ(map.background_file[127], '\0');
    for (int i = 0; i < map.platform_count; i++) {
        const MovingPlatform& p = *map.platforms[i];
        ASSERT_TRUE(p.width_tiles >= 1 && p.width_tiles <= 20 && p.height_tiles >= 1 && p.height_tiles <= 15);
    }
}

// After a full read, refused or not, every pipe leads to an exit of its connection.
void expectEveryPipeHasAnExit(const CMap& map) {
    // Holds for full reads. A preview stops before the exits, so its pipes keep their connections
    // while the exit count is 0, and this check would fail on it.
    for (int x = 0; x < 20; x++) {
        for (int y = 0; y < 15; y++) {
            int16_t c = map.warps[x][y].connection;
            if (c < 0) continue;
            bool found = false;
            for (int i = 0; i < map.warp_exit_count; i++)
                found = found || map.warp_exits[i].connection == c;
            ASSERT_TRUE(found) << "pipe at " << x << "," << y;
        }
    }
}

// Keeps the first `length` bytes and leaves the source as it was, so one intact file can be cut at
// many places.
Bytes cut(const Bytes& b, size_t length) {
    Bytes c;
    c.data = b.data.substr(0, length);
    return c;
}

// One row of the table. `check` may be null when `accepted` is false, since the test calls it just
// for reads that succeeded.
struct ReadCase {
    std::string name;
    Bytes bytes;
    bool accepted;
    std::function<void(const CMap&)> check; // for accepted reads
};

// The tile of the current set for each tile of the 1.6 set, one row of the old set's sheet
// (20 tiles) per line.
const int16_t kTileOfOldTile[300] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  575, 670, 702, 703,
    32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  332, 331, 330, 637,
    64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  365, 299, 366, 853,
    537, 595, 505, 658, 659, 656, 657, 774, 775, 776, 540, 96,  97,  98,  643, 644, 645, 26,  27,  506,
    122, 123, 124, 690, 691, 688, 689, 745, 746, 747, 569, 128, 129, 130, 704, 677, 907, 90,  91,  572,
    931, 602, 539, 885, 728, 729, 730, 731, 186, 187, 188, 160, 161, 162, 736, 192, 194, 30,  31,  898,
    737, 738, 739, 800, 760, 761, 762, 763, 218, 219, 220, 864, 865, 509, 768, 224, 226, 62,  63,  930,
    769, 770, 771, 508, 598, 599, 600, 507, 601, 510, 603, 896, 897, 192, 193, 260, 259, 193, 194, 541,
    627, 699, 697, 940, 941, 942, 860, 861, 862, 250, 252, 543, 158, 498, 499, 500, 922, 924, 854, 886,
    605, 125, 126, 127, 720, 721, 752, 754, 753, 722, 723, 928, 929, 563, 531, 532, 923, 571, 882, 851,
    309, 310, 311, 343, 278, 341, 99,  100, 101, 489, 490, 491, 384, 385, 386, 147, 113, 148, 914, 664,
    373, 374, 375, 376, 310, 377, 131, 132, 133, 553, 554, 555, 416, 417, 418, 179, 145, 180, 946, 570,
    867, 868, 869, 213, 214, 215, 163, 164, 165, 566, 567, 568, 448, 449, 450, 863, 530, 504, 892, 883,
    899, 900, 901, 245, 246, 247, 777, 778, 779, 250, 251, 252, 856, 857, 858, 859, 562, 712, 893, 905,
    908, 909, 910, 624, 625, 626, 592, 593, 594, 282, 283, 284, 888, 889, 890, 891, 710, 711, 894, 937,
};

// Returns the rows instead of running them, so the checks are called after this function has
// ended. Whatever a check needs from a local variable must therefore be captured by copy.
std::vector<ReadCase> readCases() {
    std::vector<ReadCase> cases;
    // Serves as the base of most 1.7 rows. Each block below changes a copy, which keeps a bad
    // value in one row out of the next.
    MapFixture rich = richMap();

    // ---- Every version ----
    cases.push_back({"1.7.1.0", write17(rich, 1, 0), true, expectRich});
    // The same fixture and the same check as the row before: the expected map must not depend on
    // which of the two layouts carried it.
    cases.push_back({"1.7.0.2 reads like 1.7.1.0", write17(rich, 0, 2), true, expectRich});
    {
        // This layout stores a name without its category, and the reader must find the full one:
        // Classic.png becomes Land_Classic.png. A name it does not know is kept as it stands, as
        // the second row shows.
        MapFixture m = rich;
        m.background = "Classic.png";
        cases.push_back(
            {"1.7.0.1: short background name, platforms last", write17(m, 0, 1), true, [](const CMap& map) {
                 EXPECT_STREQ(map.background_file, "Land_Classic.png");
                 EXPECT_EQ(map.music_category, 8); // from the file
                 EXPECT_EQ(map.platform_count, 1);
                 EXPECT_EQ(map.switch_states[3], 1);
                 EXPECT_FALSE(map.auto_filters[1]); // no statistics before 1.7.0.2
             }});
        m.background = "Nowhere.png";
        cases.push_back({"1.7.0.1: unknown short name stays", write17(m, 0, 1), true,
                         [](const CMap& map) { EXPECT_STREQ(map.background_file, "Nowhere.png"); }});
    }
    {
        MapFixture m = rich;
        // The layout names the background by number, and the music category follows from it: 7
        // gives category 4, although the fixture's own music field says 8.
        m.backgroundnumber = 7;
        cases.push_back(
            {"1.7.0.0: background number, switches last", write17(m, 0, 0), true, [](const CMap& map) {
                 EXPECT_STREQ(map.background_file, "Platforms_GreenSpottedHills.png");
                 EXPECT_EQ(map.music_category, 4);
                 EXPECT_EQ(map.switch_states[0], 1);
                 EXPECT_EQ(map.platform_count, 1);
                 EXPECT_EQ(map.warp_exit_count, 2);
             }});
        m.backgroundnumber = 40;
        cases.push_back(
            {"1.7.0.0: background number out of range", write17(m, 0, 0), true, [](const CMap& map) {
                 EXPECT_STREQ(map.background_file, "Land_Classic.png");
                 EXPECT_EQ(map.music_category, 0);
             }});
    }
    {
        // Read twice below, as 1.6.1 and as 1.6.0, so the same numbers show where the two layouts
        // differ.
        MapFixture m;
        m.tile[2][3][1] = 20;  // old 20 -> 32, solid in the test tile set
        m.tile[2][3][3] = 300; // none
        m.tile[2][3][2] = 163; // old lava -> 940, free in the test tile set
        m.tile[5][3][0] = 20;  // solid on the bottom layer alone
        m.block[2][3] = 6;     // old throw block: none
        m.block[4][3] = 0;
        m.warp[6][6][0] = 3;
        m.warp[6][6][1] = 1;
        m.warp[6][6][2] = 0;
        m.exits = {{3, 1, 0, 196, 198, 192, 192, 6, 6, 1}};
        m.nospawn[7][7][0] = 1;
        m.backgroundnumber = 2;
        m.eyecandy = 1;
        // In 1.6.1 the third and fourth numbers are width and height, 5 and 4. In 1.6.0 they are
        // the last column and row, so the same record gives a width of 5 - 2 = 3 and a height of 4
        // - 3 = 1, that is 4 by 2 cells and the size of 8.
        m.areas[0] = {{2, 3, 5, 4, 8}};
        m.drawareas = {{64, 64, 32, 32}};
        cases.push_back(
            {"1.6.1: old tiles converted, types derived", write16(m, 1), true, [](const CMap& map) {
                 EXPECT_EQ(map.tiles[2][3][1], 32);
                 EXPECT_EQ(map.tiles[2][3][2], 940);
                 EXPECT_EQ(map.tiles[2][3][3], 960);
                 // Layer 1 holds the solid tile 32 and layer 2 above it the free tile 940. The
                 // cell must come out solid, so a free tile in a higher layer does not hide a
                 // solid one below.
                 EXPECT_EQ(map.tile_types[2][3], TILE_SOLID);
                 EXPECT_EQ(map.tile_types[5][3], TILE_SOLID);
                 EXPECT_EQ(map.block_codes[2][3], 15);
                 EXPECT_EQ(map.block_codes[4][3], 0);
                 EXPECT_EQ(map.warps[6][6].direction, 3);
                 // The fixture sets just the first of the two flags; in 1.6.1 that one flag blocks
                 // the cell for both kinds.
                 EXPECT_TRUE(map.spawn_blocked[0][7][7] && map.spawn_blocked[1][7][7]);
                 EXPECT_STREQ(map.background_file, "Desert_Pyramids.png");
                 EXPECT_EQ(map.music_category, 8);
                 EXPECT_EQ(map.eyecandy, 1);
                 // Read from the fixture's areas[0]: the old layouts have one list of areas, which
                 // serves both kinds.
                 EXPECT_EQ(map.spawn_areas[1][0].width, 5); // stored as width in 1.6.1
                 EXPECT_EQ(map.draw_area_count, 1);
             }});
        // The 300 cells of a map hold the 300 old tiles, each at its place in the old sheet.
        MapFixture every;
        // Old tile t lies in column t % 20 and row t / 20, so tile 163 sits at column 3, row 8,
        // and tile 299 at the last cell, column 19, row 14.
        for (int t = 0; t < 300; t++)
            every.tile[t % 20][t / 20][0] = t;
        cases.push_back({"1.6.1: every old tile becomes its tile of the current set", write16(every, 1), true,
                         [](const CMap& map) {
                             for (int t = 0; t < 300; t++)
                                 EXPECT_EQ(map.tiles[t % 20][t / 20][0], kTileOfOldTile[t])
                                     << "old tile " << t;
                         }});
        cases.push_back({"1.6.0: areas from last column and row, serving both kinds", write16(m, 0), true,
                         [](const CMap& map) {
                             for (int kind = 0; kind < 2; kind++) {
                                 const SpawnArea& a = map.spawn_areas[kind][0];
                                 EXPECT_EQ(map.spawn_area_count[kind], 1);
                                 EXPECT_EQ(a.left, 2);
                                 EXPECT_EQ(a.top, 3);
                                 EXPECT_EQ(a.width, 3);
                                 EXPECT_EQ(a.height, 1);
                                 EXPECT_EQ(a.size, 8);
                                 EXPECT_EQ(map.spawn_area_total[kind], 8);
                             }
                             // The fixture sets a no-spawn flag and a draw area, but a 1.6.0 read
                             // yields neither; both must come out empty instead of being taken
                             // from other bytes.
                             EXPECT_FALSE(map.spawn_blocked[0][7][7]);
                             EXPECT_EQ(map.draw_area_count, 0);
                         }});
    }
    {
        // A 1.5 read fills layer 1 and leaves the other layers at 960. Tile numbers are not
        // converted: 20 stays 20, where a 1.6 file would turn it into 32.
        MapFixture m;
        m.tile[1][2][1] = 20; // stored as read
        m.tile[1][3][1] = 5000;
        m.block[1][2] = 6;
        m.block[1][4] = 2;
        m.backgroundnumber = 3;
        cases.push_back({"1.5", write15(m), true, [](const CMap& map) {
                             EXPECT_EQ(map.tiles[1][2][1], 20);
                             EXPECT_EQ(map.tiles[1][3][1], 960);
                             EXPECT_EQ(map.tiles[1][2][0], 960);
                             EXPECT_EQ(map.block_codes[1][2], 15);
                             EXPECT_EQ(map.block_codes[1][4], 2);
                             EXPECT_EQ(map.tile_types[1][2], TILE_FREE);
                             EXPECT_STREQ(map.background_file, "Ghost_GhostHouse.png");
                             EXPECT_EQ(map.music_category, 5);
                             EXPECT_EQ(map.eyecandy, EYECANDY_CLOUDS);
                         }});
        Bytes future = write15(m);
        // Overwrites the first 16 bytes, four numbers, without changing the length. With a version
        // the reader does not know, the header counts as map data, and its leading 1 is expected
        // as the tile of cell (0, 0).
        future.data.replace(0, 16, Bytes().ints({1, 8, 0, 0}).data);
        cases.push_back({"unknown header 1.8 is a 1.5 file", future, true,
                         [](const CMap& map) { EXPECT_EQ(map.tiles[0][0][1], 1); }});
    }

    // ---- Values out of range take the field's empty value ----
    {
        // Every tile type up to the highest, deadly from below, is kept; one past either end
        // is free.
        MapFixture m = rich;
        // The type doubles as the column that holds it. Columns 7 and 8 take the two values
        // outside the range, so the kept types have to end before column 7.
        for (int32_t type = TILE_FREE; type <= TILE_DEATH_ON_BOTTOM; type++)
            m.type[type][1] = type;
        m.type[7][1] = TILE_DEATH_ON_BOTTOM + 1;
        m.type[8][1] = TILE_FREE - 1;
        cases.push_back({"tile types at the ends of their range", write17(m, 1, 0), true, [](const CMap& map) {
                             for (int type = TILE_FREE; type <= TILE_DEATH_ON_BOTTOM; type++)
                                 EXPECT_EQ(map.tile_types[type][1], type) << "type " << type;
                             EXPECT_EQ(map.tile_types[7][1], TILE_FREE);
                             EXPECT_EQ(map.tile_types[8][1], TILE_FREE);
                         }});
    }
    {
        MapFixture m = rich;
        m.tile[7][7][0] = 5000;
        m.tile[7][7][1] = -3;
        m.block[7][7] = 99;
        m.type[7][7] = 9;
        m.switches[1] = 7;
        m.eyecandy = 5;
        m.music = 11;
        // Each entry is column, connection, direction. Connection 10, the negative ones and
        // direction 4 are out of range; column 8 holds connection 9, the highest allowed, and must
        // survive.
        for (auto [x, conn, dir] : {std::tuple{0, 10, 0}, {1, -1, 0}, {2, -5, 1}, {3, 1, 4}, {8, 9, 1}}) {
            m.warp[x][12][0] = dir;
            m.warp[x][12][1] = conn;
            m.warp[x][12][2] = 2;
        }
        m.exits.push_back({0, 10, 2, 0, 0, 0, 0, 0, 12, 1}); // connection past the lock tables
        // Gives connection 9 its exit; without it the pipe in column 8 would be dropped for having
        // nowhere to lead. Of the two added records the one before is dropped, so this one lands
        // at index 2 and the count is 3.
        m.exits.push_back({1, 9, 2, 261, 390, 256, 384, 8, 12, 1});
        cases.push_back({"values out of range", write17(m, 1, 0), true, [](const CMap& map) {
                             EXPECT_EQ(map.tiles[7][7][0], 960);
                             EXPECT_EQ(map.tiles[7][7][1], 960);
                             EXPECT_EQ(map.block_codes[7][7], 15);
                             EXPECT_EQ(map.tile_types[7][7], TILE_FREE);
                             EXPECT_EQ(map.switch_states[1], 0);
                             EXPECT_EQ(map.eyecandy, 0);
                             EXPECT_EQ(map.music_category, 0);
                             for (int x : {0, 1, 2, 3})
                                 EXPECT_EQ(map.warps[x][12].connection, -1) << "column " << x;
                             EXPECT_EQ(map.warps[8][12].connection, 9);
                             ASSERT_EQ(map.warp_exit_count, 3);
                             EXPECT_EQ(map.warp_exits[2].connection, 9);
                             EXPECT_EQ(map.highest_connection, 9);
                         }});
    }
    {
        MapFixture m = rich;
        // The field takes 127 characters and the terminator. The reader still has to step over all
        // 300 in the file, or the sections after the name would be read from the wrong place.
        m.background = std::string(300, 'b');
        cases.push_back({"a string longer than its field", write17(m, 1, 0), true, [](const CMap& map) {
                             EXPECT_EQ(std::string(map.background_file), std::string(127, 'b'));
                             EXPECT_EQ(map.eyecandy, EYECANDY_GHOSTS); // the rest of the file still lines up
                             EXPECT_EQ(map.draw_area_count, 1);
                         }});
    }
    {
        // Only the first 32 records count, also when one of them is dropped.
        MapFixture m = rich;
        // There are 2 + 31 = 33 records. The reader looks at the first 32, with ids 0 to 31, and
        // drops id 0 for its connection, which leaves 31. The last record, id 32, must not move up
        // into the free place.
        m.exits[0][1] = 12;
        for (int i = 0; i < 31; i++)
            m.exits.push_back({0, 3, int32_t(2 + i), 0, 0, 0, 0, 0, 0, 1});
        cases.push_back(
            {"33 exits, the first with connection 12", write17(m, 1, 0), true, [](const CMap& map) {
                 ASSERT_EQ(map.warp_exit_count, 31);
                 EXPECT_EQ(map.warp_exits[0].id, 1);
                 EXPECT_EQ(map.warp_exits[30].id, 31);
                 EXPECT_EQ(map.highest_connection, 3);
             }});
    }
    {
        MapFixture m = rich;
        // 2 + 35 = 37 records with ids 0 to 36. The first 32 are kept, so index 31 holds id 31,
        // and the five others are read and thrown away.
        for (int i = 0; i < 35; i++)
            m.exits.push_back({0, 3, int32_t(2 + i), 0, 0, 0, 0, 0, 0, 1});
        m.areas[0].clear();
        m.areas[1].clear();
        for (int i = 0; i < 128; i++)
            m.areas[0].push_back({i % 20, 1, 0, 0, 1});
        cases.push_back({"37 exits keep 32; 128 spawn areas", write17(m, 1, 0), true, [](const CMap& map) {
                             EXPECT_EQ(map.warp_exit_count, 32);
                             EXPECT_EQ(map.warp_exits[31].id, 31);
                             EXPECT_EQ(map.spawn_area_count[0], 128);
                             EXPECT_EQ(map.spawn_area_total[0], 128);
                             EXPECT_EQ(map.draw_area_count, 1); // read after the dropped exits
                         }});
    }
    {
        MapFixture m = rich;
        // Written in place of the real number of records. The list itself is cleared so that no
        // records follow a count that announces none.
        m.exitcount = -4;
        m.exits.clear();
        m.areacount[0] = -1;
        m.areas[0].clear();
        // The first area starts left of the grid, the second ends at column 19 + 1 = 20, one past
        // the last, and the third has size 0. That leaves the one at (5, 5).
        m.areas[1] = {{-1, 1, 0, 0, 1}, {19, 1, 1, 0, 2}, {0, 1, 0, 0, 0}, {5, 5, 0, 0, 1}};
        // The first area is clipped to the 640 by 480 playfield: 640 - 600 = 40 wide and 480 - 460
        // = 20 high. The second lies wholly to the right of it and the third has a negative width,
        // so both are dropped.
        m.drawareas = {{600, 460, 64, 64}, {700, 0, 32, 32}, {0, 0, -32, 32}};
        cases.push_back({"negative counts, areas off the grid", write17(m, 1, 0), true, [](const CMap& map) {
                             EXPECT_EQ(map.warp_exit_count, 0);
                             EXPECT_EQ(map.warps[4][10].connection, -1); // a pipe with no exit leads nowhere
                             EXPECT_EQ(map.spawn_area_count[0], 0);
                             ASSERT_EQ(map.spawn_area_count[1], 1);
                             EXPECT_EQ(map.spawn_areas[1][0].left, 5);
                             ASSERT_EQ(map.draw_area_count, 1);
                             EXPECT_EQ(map.draw_areas[0].w, 40);
                             EXPECT_EQ(map.draw_areas[0].h, 20);
                         }});
    }

    {
        // Edges past the 32-bit range once the width or height is added (or, in 1.6.0, the
        // left column or top row taken off the last one) are off the grid like any other.
        MapFixture m = rich;
        // In 32 bits the second area's bottom row, 2147483000 + 2147483000, would wrap to -1296
        // and look as if it lay before the grid's end. The sum has to be compared without
        // wrapping. The third area is sound and shows that reading goes on.
        m.areas[0] = {{1133903872, 1, 1073741824, 0, 1}, {2, 2147483000, 0, 2147483000, 1}, {5, 5, 0, 0, 1}};
        cases.push_back(
            {"areas whose edges pass the 32-bit range", write17(m, 1, 0), true, [](const CMap& map) {
                 ASSERT_EQ(map.spawn_area_count[0], 1);
                 EXPECT_EQ(map.spawn_areas[0][0].left, 5);
                 EXPECT_EQ(map.spawn_area_total[0], 1);
             }});
        MapFixture old;
        // Here a subtraction leaves the range: INT32_MIN - 1 would wrap to the largest positive
        // number. The last area starts and ends in column 5, so its width is 0.
        old.areas[0] = {{1, 1, INT32_MIN, 3, 1}, {2, 2, 3, INT32_MIN, 1}, {5, 5, 5, 5, 1}};
        cases.push_back(
            {"1.6.0: last cells that pass the 32-bit range", write16(old, 0), true, [](const CMap& map) {
                 ASSERT_EQ(map.spawn_area_count[0], 1);
                 EXPECT_EQ(map.spawn_areas[0][0].left, 5);
                 EXPECT_EQ(map.spawn_areas[0][0].width, 0);
             }});
    }

    // ---- The ends of every table and grid the reader indexes by ----
    // The last entry of a table reads as it stands; a value one past either end takes the
    // field's empty value and never reads outside the table. A read past a table need not
    // crash, so each row names the value the map must hold.
    {
        struct Background {
            int32_t number;
            const char* file; // the name the old number stands for
            int16_t music;    // the music category it stands for
            int16_t kept;     // the number the map keeps
        };
        const Background backgrounds[] = {
            {25, "Platforms_BlueSpottedHills.png", 4, 25},
            {26, "Land_Classic.png", 0, 0},
            {-1, "Land_Classic.png", 0, 0},
        };
        for (const Background& bg : backgrounds) {
            MapFixture m = rich;
            m.backgroundnumber = bg.number;
            MapFixture old;
            old.backgroundnumber = bg.number;
            // Captures `bg` by copy, because the row runs long after this loop's variable is gone.
            // One check serves three layouts, which must agree on what a number stands for.
            auto check = [bg](const CMap& map) {
                EXPECT_STREQ(map.background_file, bg.file);
                EXPECT_EQ(map.music_category, bg.music);
                EXPECT_EQ(map.background_number, bg.kept);
            };
            const std::string what = " with background number " + std::to_string(bg.number);
            cases.push_back({"1.7.0.0" + what, write17(m, 0, 0), true, check});
            cases.push_back({"1.6.1" + what, write16(old, 1), true, check});
            cases.push_back({"1.5" + what, write15(old), true, check});
        }
    }
    for (auto [music, kept] : {std::pair{10, 10}, {11, 0}, {-1, 0}}) {
        MapFixture m = rich;
        m.music = music;
        // The capture copies `kept` under its own name, since a name from a structured binding
        // could not be captured directly before C++20.
        cases.push_back({"music category " + std::to_string(music), write17(m, 1, 0), true,
                         [kept = kept](const CMap& map) { EXPECT_EQ(map.music_category, kept); }});
    }
    {
        // Column x of row 13 holds values[x] in every tile layer and as its block code; the
        // last tile (959), the last old tile (299) and the last switch block (14) are kept.
        const int32_t values[] = {-1, 0, 14, 16, 299, 300, 301, 959, 960, 961};
        // What values[x] becomes where tile numbers are stored as they are: -1 and 961 turn into
        // the empty tile 960, and 300 and 301 are ordinary tiles.
        const int32_t tiles[] = {960, 0, 14, 16, 299, 300, 301, 959, 960, 960};
        // The same values through the conversion of the old set: 16 becomes 575 and 299, the last
        // old tile, becomes 937. From 300 on there is no old tile, so 960 is expected even for
        // 959.
        const int32_t oldTiles[] = {960, 0, 14, 575, 937, 960, 960, 960, 960, 960};
        // Codes 0 to 14 are blocks and 15 means none, so of these values just 0 and 14 are kept.
        const int32_t blocks[] = {15, 0, 14, 15, 15, 15, 15, 15, 15, 15};
        MapFixture m = rich;
        MapFixture old;
        for (int x = 0; x < 10; x++) {
            for (int l = 0; l < 4; l++)
                m.tile[x][13][l] = old.tile[x][13][l] = values[x];
            m.block[x][13] = old.block[x][13] = values[x];
        }
        // A pipe whose direction lies below the first leads nowhere, whatever its connection.
        for (MapFixture* f : {&m, &old}) {
            // Connection 2 is valid and has exits in both fixtures, so the direction of -1 is the
            // one reason for the reader to drop this pipe.
            f->warp[12][13][0] = -1;
            f->warp[12][13][1] = 2;
            f->warp[12][13][2] = 0;
        }
        old.exits = rich.exits; // connection 2 has its exits
        // 20 by 15 is the largest platform allowed. The tile list has to grow with it to 300
        // entries, or the file would hold fewer tiles than its size announces.
        m.platforms[0].w = 20;
        m.platforms[0].h = 15;
        m.platforms[0].tiles.assign(20 * 15, 5);
        std::copy(values, values + 10, m.platforms[0].tiles.begin()); // the first column
        // `layerOneOnly`: the layout holds layer 1 alone, the other layers are empty.
        auto check = [=](const CMap& map, const int32_t* expected, bool layerOneOnly) {
            for (int x = 0; x < 10; x++) {
                SCOPED_TRACE(testing::Message() << "value " << values[x]);
                for (int l = 0; l < 4; l++)
                    EXPECT_EQ(map.tiles[x][13][l], !layerOneOnly || l == 1 ? expected[x] : 960)
                        << "layer " << l;
                EXPECT_EQ(map.block_codes[x][13], blocks[x]);
            }
            EXPECT_EQ(map.warps[12][13].connection, -1);
            EXPECT_EQ(map.warps[12][13].direction, -1);
        };
        cases.push_back({"1.7.1.0: tiles, block codes and a platform at the ends of their range",
                         write17(m, 1, 0), true, [=](const CMap& map) {
                             check(map, tiles, false);
                             ASSERT_EQ(map.platform_count, 1);
                             const MovingPlatform& p = *map.platforms[0];
                             EXPECT_EQ(p.width_tiles, 20);
                             EXPECT_EQ(p.height_tiles, 15);
                             for (int j = 0; j < 10; j++)
                                 EXPECT_EQ(p.tiles[0][j], tiles[j]) << "platform tile " << values[j];
                             // The last of the 300 tiles. It reads as 5 when the whole grid was
                             // filled, up to its far corner.
                             EXPECT_EQ(p.tiles[19][14], 5);
                         }});
        cases.push_back({"1.6.1: old tiles and block codes at the ends of their range", write16(old, 1), true,
                         [=](const CMap& map) { check(map, oldTiles, false); }});
        cases.push_back({"1.5: tiles and block codes at the ends of their range", write15(old), true,
                         [=](const CMap& map) { check(map, tiles, true); }});
    }
    {
        // Spawn areas that just fit the grid are kept and one cell more is off it; the last
        // of 128 draw areas just fits the playfield.
        MapFixture m = rich;
        // The first two fit: the corner cell, and the whole grid with 20 * 15 = 300 cells. The
        // next two reach column 20 and row 15, and the last claims a size of 301, more than the
        // grid has cells. The total is 1 + 300.
        m.areas[0] = {
            {19, 14, 0, 0, 1}, {0, 0, 19, 14, 300}, {19, 0, 1, 0, 1}, {0, 14, 0, 1, 1}, {0, 0, 0, 0, 301}};
        m.drawareas.assign(128, {0, 0, 32, 32});
        // Ends exactly at 608 + 32 = 640 and 448 + 32 = 480, so it must come through unclipped.
        // Being number 128, it also fills the table's last place.
        m.drawareas.back() = {608, 448, 32, 32};
        cases.push_back(
            {"spawn and draw areas at the ends of their range", write17(m, 1, 0), true, [](const CMap& map) {
                 ASSERT_EQ(map.spawn_area_count[0], 2);
                 const SpawnArea& corner = map.spawn_areas[0][0];
                 EXPECT_EQ(corner.left, 19);
                 EXPECT_EQ(corner.top, 14);
                 const SpawnArea& whole = map.spawn_areas[0][1];
                 EXPECT_EQ(whole.width, 19);
                 EXPECT_EQ(whole.height, 14);
                 EXPECT_EQ(whole.size, 300);
                 EXPECT_EQ(map.spawn_area_total[0], 301);
                 ASSERT_EQ(map.draw_area_count, 128);
                 const SDL_Rect& last = map.draw_areas[127];
                 EXPECT_EQ(last.x, 608);
                 EXPECT_EQ(last.y, 448);
                 EXPECT_EQ(last.w, 32);
                 EXPECT_EQ(last.h, 32);
             }});
    }

    // ---- Refused ----
    // Whole lists of 129 records: only the count itself can refuse them.
    for (int kind = 0; kind < 2; kind++) {
        // Every record here is a valid single cell. Too many spawn or draw areas refuse the whole
        // file, unlike too many exits, where the surplus is dropped and reading goes on.
        MapFixture m = rich;
        m.areas[kind].assign(129, {1, 1, 0, 0, 1});
        cases.push_back(
            {"129 spawn areas of kind " + std::to_string(kind), write17(m, 1, 0), false, nullptr});
    }
    {
        MapFixture m = rich;
        m.drawareas.assign(129, {0, 0, 32, 32});
        cases.push_back({"129 draw areas", write17(m, 1, 0), false, nullptr});
        MapFixture old;
        old.areas[0].assign(129, {1, 1, 0, 0, 1});
        cases.push_back({"129 spawn areas in 1.6", write16(old, 1), false, nullptr});
    }
    {
        std::vector<Section> sections;
        // Also fills `sections` with the name and byte offset of each part of the file, which lets
        // a row damage one part without knowing the sizes of those before it.
        Bytes good = write17(rich, 1, 0, &sections);
        size_t at = 0;
        for (const Section& s : sections)
            if (s.name == "background") at = s.offset;
        for (int32_t len : {0, -1, 100000}) {
            // The bytes before the name, then a new length, then everything after the 4 bytes of
            // the old length. The text itself stays, so the length is the sole difference from a
            // good file.
            Bytes b = cut(good, at);
            b.i(len).raw(good.data.substr(at + 4));
            cases.push_back({"string length " + std::to_string(len), b, false, nullptr});
        }
    }
    // Pairs on both sides of the allowed 1 to 20 by 1 to 15: zeros, a negative width, and one past
    // each maximum with 21 and 16. A size out of range refuses the file, where a bad tile would
    // just become empty.
    for (auto [w, h] : {std::pair{0, 0}, {0, 1}, {21, 1}, {1, 16}, {10000, 1}, {-2, 3}}) {
        MapFixture m = rich;
        m.platforms[0].w = w;
        m.platforms[0].h = h;
        cases.push_back(
            {"platform " + std::to_string(w) + "x" + std::to_string(h), write17(m, 1, 0), false, nullptr});
    }
    {
        MapFixture m = rich;
        m.platforms[0].path[4] = std::nanf("");
        cases.push_back({"platform speed not a number", write17(m, 1, 0), false, nullptr});
        // Puts the speed back before the next fault is set, so that the second row is refused for
        // its infinite point alone. The first row already holds its own bytes and is not affected.
        m.platforms[0].path[4] = 2;
        m.platforms[0].path[0] = INFINITY;
        cases.push_back({"platform point infinite", write17(m, 1, 0), false, nullptr});
        std::vector<Section> sections;
        Bytes good = write17(rich, 1, 0, &sections);
        // Replaces the count at the start of the platforms section and nothing else, so the file
        // holds one platform while announcing many. 40000 is also more than a signed 16-bit number
        // can hold.
        for (int32_t count : {1000, 40000}) {
            Bytes b = good;
            for (const Section& s : sections)
                if (s.name == "platforms") b.data.replace(s.offset, 4, Bytes().i(count).data);
            cases.push_back({"platform count " + std::to_string(count), b, false, nullptr});
        }
    }

    // ---- Cut short at each section ----
    for (auto [c, d] : {std::pair{1, 0}, {0, 0}}) {
        std::vector<Section> sections;
        Bytes good = write17(rich, c, d, &sections);
        // Stops one short of the end because each step needs the offset of the next section to
        // know where its own ends.
        for (size_t i = 0; i + 1 < sections.size(); i++) {
            size_t from = sections[i].offset, to = sections[i + 1].offset;
            std::string v = "1.7." + std::to_string(c) + "." + std::to_string(d) + " cut ";
            cases.push_back({v + "before " + sections[i].name, cut(good, from), false, nullptr});
            // Half the section plus one byte. For a section of 4 bytes that leaves 3, so the cut
            // falls inside a number and not between two.
            cases.push_back(
                {v + "inside " + sections[i].name, cut(good, from + (to - from) / 2 + 1), false, nullptr});
        }
        cases.push_back({"1.7 one byte short", cut(good, good.size() - 1), false, nullptr});
    }
    {
        MapFixture m;
        // The older writers are not asked for section offsets here, so these rows cut at a fixed
        // length or count back from the end.
        Bytes b16 = write16(m, 1);
        cases.push_back({"1.6.1 cut in the cells", cut(b16, 4000), false, nullptr});
        cases.push_back({"1.6.1 cut in the areas", cut(b16, b16.size() - 6), false, nullptr});
        Bytes b15 = write15(m);
        cases.push_back({"1.5 cut", cut(b15, b15.size() - 4), false, nullptr});
        cases.push_back({"empty file", Bytes(), false, nullptr});
    }
    return cases;
}

// Each test gets a new map and a new folder of its own, so what one test loads or locks cannot
// reach another.
class MapFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        map = std::make_unique<CMap>();
        // A few tile types for the conversion of old maps.
        map->tileset_types[32] = TILE_SOLID;
        map->tileset_types[940] = TILE_FREE;
    }

    // Goes through a real file, since loadMap takes a path. With the default name a later load in
    // the same test writes to the same path, and messages that name the file can be compared
    // against test.map.
    bool load(const Bytes& b, ReadType type = READ_FULL, const std::string& name = "test.map") {
        return map->loadMap(dir.write(name, b.data), type);
    }

    TempDir dir;
    std::unique_ptr<CMap> map;
};

// A refused read is checked too: it may leave part of the new map behind, but what it leaves must
// be in range and its pipes must have exits.
TEST_F(MapFileTest, EveryVersionAndEveryBadValue) {
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        // Each read starts over a different map, which must not show through.
        ASSERT_TRUE(load(write17(richMap(), 1, 0)));
        bool ok = load(c.bytes);
        // Ends the test at the first wrong verdict, because the checks that follow depend on it: a
        // refused row has no check to call.
        ASSERT_EQ(ok, c.accepted);
        if (ok) {
            c.check(*map);
        } else {
            expectInRange(*map);
            expectEveryPipeHasAnExit(*map);
        }
    }
}

TEST_F(MapFileTest, NothingOfThePreviousMapSurvivesAnOlderLayout) {
    ASSERT_TRUE(load(write17(richMap(), 1, 0)));
    MapFixture old;
    old.areas[0] = {{1, 1, 0, 0, 1}};
    ASSERT_TRUE(load(write16(old, 0)));
    EXPECT_EQ(map->draw_area_count, 0);
    EXPECT_FALSE(map->spawn_blocked[0][3][4]);
    EXPECT_EQ(map->platform_count, 0);
    EXPECT_EQ(map->switch_states[0], 0);
    EXPECT_FALSE(map->auto_filters[1]);
    ASSERT_TRUE(load(write15(old)));
    EXPECT_EQ(map->spawn_area_count[0], 0);
    EXPECT_EQ(map->spawn_area_total[0], 0);
    EXPECT_EQ(map->warp_exit_count, 0);
}

TEST_F(MapFileTest, SummaryReadsOnlyTheFilterFlags) {
    ASSERT_TRUE(load(write17(richMap(), 1, 0)));
    MapFixture other;
    // Statistics 0 and 6 are above zero, which differs from the rich map's 1, 3 and 7 in every
    // flag set. The changed tile would show if the summary read went on into the cells.
    other.stats[0] = 2;
    other.stats[6] = 1;
    other.tile[0][0][0] = 7;

    testing::internal::CaptureStdout();
    ASSERT_TRUE(load(write17(other, 1, 0), READ_SUMMARY, "other.map"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    bool filters[8] = {true, false, false, false, false, false, true, false};
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(map->auto_filters[k], filters[k]) << "filter " << k;
    bool rich[8] = {false, true, false, true, false, false, false, true};
    // Puts the rich map's flags back by hand, so that expectRich can then confirm that the rest of
    // the map is as the first load left it.
    std::copy(rich, rich + 8, map->auto_filters);
    expectRich(*map); // apart from the filters, untouched
}

TEST_F(MapFileTest, SummaryOfOlderLayoutsClearsTheFlagsAndStatisticsCutShortAreRefused) {
    // Sets flags 1, 3 and 7, so that the loop after the summary read has something to find if they
    // were not cleared.
    load(write17(richMap(), 1, 0));
    ASSERT_TRUE(load(write16(MapFixture(), 1), READ_SUMMARY));
    for (bool f : map->auto_filters)
        EXPECT_FALSE(f);

    load(write17(richMap(), 1, 0));
    // 30 bytes reach past the 16 bytes of the version but end within the statistics. The read is
    // refused, and the flags must be cleared instead of keeping those of the earlier map.
    EXPECT_FALSE(load(cut(write17(richMap(), 1, 0), 30), READ_SUMMARY));
    for (bool f : map->auto_filters)
        EXPECT_FALSE(f);
    EXPECT_EQ(map->tiles[3][4][1], 33); // a summary read never touches the map itself
}

// The map is left whole, filter flags included, so a failed open has to be noticed before anything
// is reset. That sets it apart from a file that opens and then proves bad.
TEST_F(MapFileTest, AFileThatCannotBeOpenedChangesNothing) {
    load(write17(richMap(), 1, 0));
    for (ReadType type : {READ_FULL, READ_PREVIEW, READ_SUMMARY}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(map->loadMap(dir.file("missing.map"), type));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n ERROR: Couldn't open map: " + dir.file("missing.map") + "\n");
        expectRich(*map);
    }
}

TEST_F(MapFileTest, OnlyRegularFilesAreOpened) {
    // A pipe would block the reader for ever, so its read runs where an alarm can stop it; a
    // directory has no map in it.
    std::string fifo = dir.file("pipe.map");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The child's answer is true when the read came back and refused the pipe. A reader stuck in
    // the open gives no such answer, so the test fails instead of hanging.
    EXPECT_TRUE(inChild([&] { return !map->loadMap(fifo, READ_SUMMARY); }))
        << "the read of a named pipe blocked or took it for a map";
    EXPECT_FALSE(map->loadMap(dir.mkdir("folder.map"), READ_FULL));
}

TEST_F(MapFileTest, PreviewReadsStopAfterTheCells) {
    ASSERT_TRUE(load(write17(richMap(), 1, 0), READ_PREVIEW));
    EXPECT_EQ(map->tiles[3][4][3], 959);
    EXPECT_EQ(map->warps[4][10].connection, 2);
    // The file has two exits, spawn areas and a draw area, so the zeros show that the preview
    // stopped before them and emptied what it did not read.
    EXPECT_EQ(map->warp_exit_count, 0);
    EXPECT_EQ(map->spawn_area_count[0], 0);
    EXPECT_EQ(map->draw_area_count, 0);
    ASSERT_EQ(map->platform_count, 1);
    const MovingPlatform& p = *map->platforms[0];
    // 3 tiles of 16 pixels instead of 32. Position, path and speed are halved along with the size,
    // so that the platform moves in step with the smaller picture.
    EXPECT_EQ(p.width_px, 48); // half scale
    EXPECT_EQ(p.height_px, 16);
    EXPECT_FLOAT_EQ(p.x, 50.0f);
    EXPECT_FLOAT_EQ(p.path->end_x, 150.0f);
    EXPECT_FLOAT_EQ(p.path->velocity, 1.0f);

    // Older files keep their platforms after the exits, out of a preview's reach.
    ASSERT_TRUE(load(write17(richMap(), 0, 1), READ_PREVIEW));
    EXPECT_EQ(map->platform_count, 0);
    // A preview cut short after the cells is still a preview.
    std::vector<Section> sections;
    Bytes good = write17(richMap(), 1, 0, &sections);
    for (const Section& s : sections) {
        // Cuts right where the exits begin. A full read of the same bytes is refused, as the table
        // of cases has it, but a preview needs nothing from there on.
        if (s.name == "exits") {
            EXPECT_TRUE(load(cut(good, s.offset), READ_PREVIEW));
        }
    }
}

TEST_F(MapFileTest, APipeWithoutAnExitIsNoWarp) {
    MapFixture m = richMap();
    // Direction 0 and connection 4 are both in range, so the missing exit is what turns this cell
    // into no warp. The pipe at (4, 10), whose connection has exits, must stay.
    m.warp[7][3][0] = 0;
    m.warp[7][3][1] = 4; // connection 4 has no exit
    ASSERT_TRUE(load(write17(m, 1, 0)));
    EXPECT_EQ(map->warps[7][3].connection, -1);
    EXPECT_EQ(map->warps[7][3].direction, -1);
    EXPECT_EQ(map->warps[4][10].connection, 2);
}

// Loads an earlier map and then a faulty one, and checks on both sides of the fault: sections
// before it come from the new file, and those from the fault on are empty instead of old.
TEST_F(MapFileTest, ARefusedReadKeepsWhatCameBeforeItsFault) {
    MapFixture previous;
    previous.tile[0][0][0] = 7;
    previous.drawareas = {{0, 0, 32, 32}};

    MapFixture tooMany = richMap();
    tooMany.areas[1].assign(129, {1, 1, 0, 0, 1});
    std::vector<Section> sections;
    Bytes rich = write17(richMap(), 1, 0, &sections);
    size_t exits = 0;
    for (const Section& s : sections)
        if (s.name == "exits") exits = s.offset;

    // The expected numbers depend on how far the read came. With 129 areas of kind 1, the exits
    // and the areas of kind 0 are already in; with the cut, neither is.
    struct Case {
        const char* name;
        Bytes bytes;
        std::string error;
        int exitCount, areas0, pipeConnection;
    } cases[] = {
        {"129 item areas", write17(tooMany, 1, 0),
         "\n ERROR: Number of spawn areas (129) was greater than max allowed (128): ", 2, 1, 2},
        // The exit count says 2 but the file ends inside the first record: the pipes of
        // connection 2 have nowhere to lead.
        {"cut in the exits", cut(rich, exits + 4 + 20), "\n ERROR: Map file ended early: ", 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(write17(previous, 1, 0)));
        // Set after the first load, since a successful full read clears the locks. From here on
        // the refused read is the one thing that could change them.
        map->lockconnection(2);
        map->warp_lock_timer[2] = 40;

        testing::internal::CaptureStdout();
        EXPECT_FALSE(load(c.bytes));
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.error + dir.file("test.map") + "\n"), std::string::npos) << out;
        EXPECT_EQ(out.find(" done"), std::string::npos);

        // Everything before the fault is the new map's, nothing is the old one's.
        EXPECT_EQ(map->tiles[3][4][1], 33);
        // The earlier map had tile 7 in this cell, so 960 shows that its tiles are gone. The draw
        // area count further down does the same for its one draw area.
        EXPECT_EQ(map->tiles[0][0][0], 960);
        EXPECT_STREQ(map->background_file, "Desert_Pyramids.png");
        EXPECT_EQ(map->platform_count, 1);
        EXPECT_TRUE(map->spawn_blocked[0][3][4]);
        EXPECT_EQ(map->warp_exit_count, c.exitCount);
        EXPECT_EQ(map->warps[4][10].connection, c.pipeConnection);
        EXPECT_EQ(map->spawn_area_count[0], c.areas0);
        EXPECT_EQ(map->spawn_area_count[1], 0);
        EXPECT_EQ(map->spawn_area_total[1], 0);
        EXPECT_EQ(map->draw_area_count, 0);
        int16_t x = 0, y = 0;
        // No area of kind 1 is left, so the search has nothing to choose from and must still give
        // a point: 320, 224, which is the corner of cell (10, 7).
        map->findspawnpoint(1, &x, &y, 22, 25, false);
        EXPECT_EQ(x, 320);
        EXPECT_EQ(y, 224);
        // The locks are left as they were.
        EXPECT_TRUE(map->isconnectionlocked(2));
        EXPECT_EQ(map->warp_lock_timer[2], 40);
    }
}

// Together with the refused read above and the full read below this fixes the rule for locks: a
// full read that succeeds clears them, and neither a preview nor a refused read touches them.
TEST_F(MapFileTest, APreviewLeavesTheLocksAsTheyAre) {
    load(write17(richMap(), 1, 0));
    map->lockconnection(2);
    map->warp_lock_timer[2] = 40;
    ASSERT_TRUE(load(write17(richMap(), 1, 0), READ_PREVIEW));
    EXPECT_TRUE(map->isconnectionlocked(2));
    EXPECT_EQ(map->warp_lock_timer[2], 40);
}

TEST_F(MapFileTest, LocksAreClearedByAFullRead) {
    load(write17(richMap(), 1, 0));
    map->lockconnection(2);
    map->warp_lock_timer[2] = 40;
    ASSERT_TRUE(load(write17(richMap(), 1, 0)));
    EXPECT_FALSE(map->isconnectionlocked(2));
    EXPECT_EQ(map->warp_lock_timer[2], 0);
}

} // namespace

namespace {

// Damages good files at random and asks for no particular result, just that the map stays within
// its ranges. All trials share one map, so a read may also start over whatever a refused one left
// behind.
TEST_F(MapFileTest, CorruptedFilesAreReadSafelyOrRefused) {
    // Values that sit on the edges of the ranges the reader checks.
    const int32_t nasty[] = {-1,  0,   1,   9,   10,    15,    16,     127,       128,
                             129, 300, 960, 961, 32767, 65536, 100000, INT32_MIN, INT32_MAX};
    for (ReadType type : {READ_FULL, READ_PREVIEW}) {
        for (auto [c, d] : {std::pair{1, 0}, {0, 1}, {0, 0}}) {
            Bytes good = write17(richMap(), c, d);
            int accepted = 0;
            for (unsigned seed = 1; seed <= 150; seed++) {
                // Ties the damage to the seed, which the trace prints, so a failing trial can be
                // repeated by itself.
                srand(seed);
                Bytes b = good;
                int changes = 1 + rand() % 6;
                for (int k = 0; k < changes; k++) {
                    // Picks a multiple of 4, so that whole numbers are replaced in the parts made
                    // up of 4-byte values. In a file of 1000 bytes a draw of 777 gives 777 % 250 =
                    // 27 and so byte 108.
                    size_t at = size_t(rand()) % (b.size() / 4) * 4;
                    b.data.replace(at, 4, Bytes().i(nasty[rand() % (sizeof(nasty) / 4)]).data);
                }
                // About one trial in four also loses its end. The remainder is smaller than the
                // size, so at least one byte goes, and at times the whole file.
                if (rand() % 4 == 0) b = cut(b, size_t(rand()) % b.size());
                SCOPED_TRACE(testing::Message() << "1.7." << c << "." << d << " seed " << seed);
                // Captured and thrown away: refusals print an error, and hundreds of them would
                // bury the test's own output.
                testing::internal::CaptureStdout();
                bool ok = load(b, type);
                testing::internal::GetCapturedStdout();
                if (ok) accepted++;
                expectInRange(*map);
                if (type == READ_FULL) expectEveryPipeHasAnExit(*map);
            }
            EXPECT_GT(accepted, 0); // the checks are not a blanket refusal
        }
    }
}

} // namespace
