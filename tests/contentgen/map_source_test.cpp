/*
 * Checks how parseMapSource turns a text description of a map into a Map. Most tests parse the
 * same small source, kSource, through the parse helper and each looks at one part of the result:
 * header fields, edged ground tiles, cell contents or the platform. The last test feeds in short
 * broken sources and compares the start of the error text, including its line number.
 */
#include "mapwriter/map_source.h"
#include "tile_catalog.h"

#include <gtest/gtest.h>

using namespace mapwriter;
using tiles::themeTile;

namespace {

// The tests address cells by column and row counted from 0 at the top left, so the '?' in the
// second grid row is cell 3,1. Moving a character here changes what they must expect.
const char* const kSource = R"(// a small test map
name Test_Small
background Castle_Dungeon.png
music castle
eyecandy ghosts
theme castle
switches 0 1 0 1
legend
a pipe:up:3
l pipe:left:3
n nospawn:players
s block:onoff2
g ground:snow
grid
....................
...?......s.........
....................
....................
....................
l...................
l...................
....................
....................
.......===..........
....................
...................#
.........aa........#
~~~.LLL...........##
##..#####.......n###
grid front
....................
....................
....................
....................
....................
....................
....................
....................
....................
.......p............
....................
....................
....................
....................
....gg..............
platform 2,4 -> 2,10 speed 1.5 tiles ===/###
)";

// A failed parse is recorded but does not stop the caller, which then goes on with whatever was
// filled in.
MapSource parse(const std::string& text) {
    MapSource s;
    std::string error;
    EXPECT_TRUE(parseMapSource(text, s, error)) << error;
    return s;
}

} // namespace

TEST(MapSource, HeaderLinesSetTheMapWideFields) {
    MapSource s = parse(kSource);
    EXPECT_EQ(s.name, "Test_Small");
    EXPECT_EQ(s.map.background, "Castle_Dungeon.png");
    EXPECT_EQ(s.map.musicCategory, 3);
    EXPECT_EQ(s.map.eyecandy, EYECANDY_GHOSTS);
    EXPECT_EQ(std::vector<int>(s.map.switchStates, s.map.switchStates + 4), (std::vector<int>{0, 1, 0, 1}));
}

TEST(MapSource, GroundIsEdgedByItsNeighboursAndWrapsAtTheSides) {
    MapSource s = parse(kSource);
    // Layer 1 is the default because the main grid's ground goes there; the front grid writes
    // layer 2.
    auto tile = [&](int x, int y, int layer = 1) { return s.map.at(x, y).tiles[layer]; };
    auto castle = [](tiles::Role r) { return themeTile(tiles::CASTLE, r); };
    // Bottom row: x 0-1 join x 18-19 across the side, and the ground runs on below row 14.
    EXPECT_EQ(tile(0, 14), castle(tiles::TOP));
    EXPECT_EQ(tile(1, 14), castle(tiles::TOP_RIGHT));
    EXPECT_EQ(tile(4, 14), castle(tiles::TOP_LEFT));
    // Column 19 is ground from row 11 down. In rows 11 and 12 it has no ground on either side,
    // counting column 0 as its right neighbour, so it is a lone column.
    EXPECT_EQ(tile(19, 11), castle(tiles::COLUMN_TOP));
    EXPECT_EQ(tile(19, 12), castle(tiles::COLUMN));
    // Across the side lies the ice at 0,13, which does not count as ground, so this cell ends on
    // the right. One row lower, 0,14 is ground and 19,14 becomes plain fill.
    EXPECT_EQ(tile(19, 13), castle(tiles::RIGHT));
    EXPECT_EQ(tile(18, 13), castle(tiles::TOP_LEFT));
    EXPECT_EQ(tile(19, 14), castle(tiles::FILL));
    // Ledges, ice and the animated lava.
    EXPECT_EQ(tile(7, 9), castle(tiles::LEDGE_LEFT));
    EXPECT_EQ(tile(8, 9), castle(tiles::LEDGE));
    EXPECT_EQ(tile(9, 9), castle(tiles::LEDGE_RIGHT));
    EXPECT_EQ(tile(0, 13), tiles::ICE_LEFT);
    EXPECT_EQ(tile(2, 13), tiles::ICE_RIGHT);
    // Neighbouring lava cells do not all get the same tile: column 4 has LAVA_1 and column 6
    // LAVA_0.
    EXPECT_EQ(tile(4, 13), tiles::LAVA_1);
    EXPECT_EQ(tile(6, 13), tiles::LAVA_0);
    // The front grid: a decoration in layer 2, and ground of another theme over the castle floor.
    EXPECT_EQ(tile(7, 9, 2), castle(tiles::FRONT_DECO_1));
    EXPECT_EQ(tile(4, 14, 2), themeTile(tiles::SNOW, tiles::TOP_LEFT));
    EXPECT_EQ(tile(4, 14, 1), castle(tiles::TOP_LEFT));
}

TEST(MapSource, CellsTakeBlocksWarpsFlagsAndTypes) {
    MapSource s = parse(kSource);
    const Map& m = s.map;
    EXPECT_EQ(m.at(3, 1).block, BLOCK_POWERUP);
    // The digit in onoff2 is added to the first switch code.
    EXPECT_EQ(m.at(10, 1).block, BLOCK_ONOFF_SWITCH_0 + 2);
    // Both cells of the pipe use the same legend character; the parser picks the left or right
    // half from the position, and the top or bottom half for the sideways pipe at 0,5 and 0,6.
    EXPECT_EQ(m.at(9, 12).tiles[1], tiles::PIPE_UP_L);
    EXPECT_EQ(m.at(10, 12).tiles[1], tiles::PIPE_UP_R);
    EXPECT_EQ(m.at(10, 12).warpDirection, WARP_UP);
    EXPECT_EQ(m.at(10, 12).warpConnection, 3);
    EXPECT_EQ(m.at(0, 5).tiles[1], tiles::PIPE_LEFT_T);
    EXPECT_EQ(m.at(0, 6).tiles[1], tiles::PIPE_LEFT_B);
    EXPECT_EQ(m.at(0, 6).warpDirection, WARP_LEFT);
    // Index 0 is the players' flag, the one nospawn:players sets; index 1 must stay clear.
    EXPECT_TRUE(m.at(16, 14).noSpawn[0]);
    EXPECT_FALSE(m.at(16, 14).noSpawn[1]);
    // The source names no types: each one follows from what was drawn in the cell, down to the
    // pipe, which is solid.
    EXPECT_EQ(m.at(5, 5).type, TILE_FREE);
    EXPECT_EQ(m.at(0, 14).type, TILE_SOLID);
    EXPECT_EQ(m.at(8, 9).type, TILE_SOLID_ON_TOP);
    EXPECT_EQ(m.at(1, 13).type, TILE_ICE);
    EXPECT_EQ(m.at(5, 13).type, TILE_DEATH);
    EXPECT_EQ(m.at(9, 12).type, TILE_SOLID);
}

TEST(MapSource, PlatformsTakeTheirPathAndOwnEdges) {
    MapSource s = parse(kSource);
    ASSERT_EQ(s.map.platforms.size(), 1u);
    const Platform& p = s.map.platforms[0];
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    // The path names the platform's top left cell but the stored point is its centre: 2 * 32 plus
    // half of 96 is 112, and 4 * 32 plus half of 64 is 160.
    EXPECT_FLOAT_EQ(p.startX, 2 * 32 + 48);
    EXPECT_FLOAT_EQ(p.startY, 4 * 32 + 32);
    EXPECT_FLOAT_EQ(p.endY, 10 * 32 + 32);
    EXPECT_FLOAT_EQ(p.speed, 1.5f);
    EXPECT_EQ(p.tile(0, 0), themeTile(tiles::CASTLE, tiles::LEDGE_LEFT));
    // The ledge above does not count as ground, so the lower row still gets top edges.
    EXPECT_EQ(p.tile(2, 1), themeTile(tiles::CASTLE, tiles::TOP_RIGHT)); // edges stop at the platform
}

TEST(MapSource, BadSourcesNameTheLine) {
    std::string rows14;
    for (int i = 0; i < 14; ++i)
        rows14 += "....................\n";
    // One grid line and 15 rows make 16 lines; a missing name is only reported at the last of
    // them, while a grid that is too short is reported at its own grid line.
    std::string grid = "grid\n" + rows14 + "....................\n";
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {grid, "line 16: the map has no name"},
        {"name A_B\n", "line 1: the map has no grid"},
        {"name A_B\ngrid\n...\n", "line 3: grid rows need 20 characters, this one has 3"},
        {"name A_B\ngrid\n" + rows14, "line 2: grid needs 15 rows"},
        {"name A_B\nlegend\nz tile:nothing\n", "line 3: unknown tile \"nothing\""},
        {"name A_B\nlegend\nz pipe:up:12\n", "line 3: warp connection must be 0-9"},
        {"name A_B\nlegend\nz\n", "line 3: legend character 'z' has no meaning"},
        {"name A_B\nmusic jazz\n", "line 2: unknown music category \"jazz\""},
        {"name A_B\nlegend\ntheme cave\n", "line 3: the theme must come before"},
        {"name A_B\nwhatever 1\n", "line 2: unknown line \"whatever\""},
        {"name A_B\ngrid\n" + rows14.substr(0, 42) + "....Z...............\n" + rows14.substr(42),
         "line 5: unknown character 'Z'"},
        {"name A_B\nplatform 1,1 -> 4,1 speed 0 tiles ===\n",
         "line 2: platform speed must be a number above 0"},
        {"name A_B\nplatform 1,1 -> 4,1 speed 1 tiles ?\n",
         "line 2: platform character '?' must be a single tile"},
        {"name A_B\nplatform 1,1 to 4,1\n", "line 2: platform needs"},
    };
    for (const Case& c : cases) {
        MapSource s;
        std::string error;
        EXPECT_FALSE(parseMapSource(c.text, s, error)) << c.message;
        // Only the start has to match, so a case may leave out the rest of a long message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
    }
}
