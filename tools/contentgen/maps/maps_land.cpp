// Playable maps, first half: open outdoor and underground arenas. Each source is the
// authoring form of mapwriter/map_source.h.
#include "maps/map_sources.h"

namespace {

// The first grid draws the arena and the second only adds marks: P places no tile and a dot writes
// nothing, so the second leaves the drawing alone. A P cell is closed to appearing players. Column
// 3 is open from row 1 down because nothing hangs in it, while columns 9 and 10 open at row 3,
// under the ledge of row 2, and drop through the gap in row 8. Move a ledge and the marks must
// move with it.
const char* const kMeadow = R"(
name Hopbrawl_Meadow
background Land_Classic.png
music land
eyecandy clouds
theme grass
legend
P nospawn:players
grid
....................
....................
......========......
....................
....................
===....?....?....===
....................
....................
....=====..=====....
....................
....................
===.....?..?.....===
....................
..b....d.....b...d..
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPP.PPPPPPPPPPPP.PPP
PPP.PPPPPPPPPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.....P..P.....PPP
PPP.....P..P.....PPP
PPP.....P..P.....PPP
....................
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// Both pipe characters carry connection 0, which ties the upward mouth in columns 3 and 4 of row
// 13 to the downward mouth in columns 14 and 15 of row 2. Columns 3 and 4 are P in every row, so
// no player appears above the lower mouth. Columns 8 and 11 are the long open drops, one on each
// side of the small ledge in row 9.
const char* const kCaverns = R"(
name Hopbrawl_Caverns
background Underground_Cave.png
music underground
eyecandy none
theme cave
legend
P nospawn:players
a pipe:up:0
c pipe:down:0
grid
####################
######........######
..............cc....
....................
....................
..=====.....======..
...XXX.........XXX..
....................
....................
===......==......===
....................
......XX....XX......
....................
...aa......b....d...
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPPPPP.PP.PP.PPPPP
PPPPP.PP.PP.PP...PPP
PPPPP.PP.PP.PP...PPP
PPPPP.PP.PP.PP...PPP
...PP.PP....PP......
...PP.PP....PP......
...PP...............
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// Players can appear in two columns only, 7 and 12, from row 9 to row 12. Both lie under the
// ledges of row 8 and over solid floor, but the lava in columns 8 to 11 of row 14 starts one cell
// to the side. Widening it by a cell would put it right under them.
const char* const kKeep = R"(
name Hopbrawl_Keep
background Castle_CastlePillars.png
music castle
eyecandy none
theme castle
legend
P nospawn:players
grid
....................
....................
.......======.......
....................
....................
###....?....?....###
....................
....................
.....===....===.....
....................
..b..............b..
#####D..====..D#####
#####..........#####
#####..........#####
########LLLL########
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPP.PPPP.PPPPPPP
PPPPPPP.PPPP.PPPPPPP
PPPPPPP.PPPP.PPPPPPP
PPPPPPP.PPPP.PPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// Columns 8 to 11 are P in every row because the saws fill them in row 14. Columns 3, 4, 15 and 16
// stay closed until row 12, the first row below the throw blocks. Both platforms have the same Y
// at either end, so they move only sideways.
const char* const kDunes = R"(
name Hopbrawl_Dunes
background Desert_Pyramids.png
music desert
eyecandy none
theme desert
legend
P nospawn:players
grid
....................
....................
...====......====...
....................
....................
.........??.........
....................
....................
=====..........=====
....................
....................
...TT..........TT...
....................
..d..............b..
########****########
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP...PPPP...PPPPP
...PP...PPPP...PP...
...PP...PPPP...PP...
........PPPP........
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
platform 6,8 -> 11,8 speed 1 tiles ===
platform 5,11 -> 12,11 speed 1.5 tiles ===
)";

// Ice that touches both side edges is one run, since the grid wraps. In row 5 it goes from column
// 16 through 19 and 0 to 3, so column 16 gets the left end, column 3 the right end, and the cells
// at the edges get the plain middle piece.
const char* const kGlacier = R"(
name Hopbrawl_Glacier
background Snow_SnowTrees.png
music snow
eyecandy clouds
theme snow
legend
P nospawn:players
grid
....................
....................
.....~~~~~~~~~~.....
....................
....................
~~~~....FFFF....~~~~
....................
....................
...=====....=====...
....................
....................
~~~~~....FF....~~~~~
....................
..b.....d.....b.....
####~~~~~~~~~~~~####
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPPPPP.PP.PPPPPPPP
PPPPP....PP....PPPPP
PPPPP....PP....PPPPP
PPPPP....PP....PPPPP
....................
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// The middle of the floor is a cloud to drop through on purpose (Down and Jump), not a hole:
// a player bumped into a hole would fall out of the bottom and come to rest on the top tier,
// where bots, who climb only by jumping straight up, seldom reach one who stands still.
// The lift in the middle turns a row above that cloud, so that a player walks under it.
const char* const kSkyward = R"(
name Hopbrawl_Skyward
background Clouds_AboveTheClouds.png
music clouds
eyecandy clouds
theme cloud
legend
P nospawn:players
grid
....................
....................
...=====NNNN=====...
....................
....................
...====......====...
....................
....................
...====.OOOO.====...
....................
....................
...=====....=====...
....................
....................
######========######
grid
PPPPPPPPPPPPPPPPPPPP
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
PP.PPPPPPPPPPPPPP...
......PPPPPPPP......
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
platform 0,12 -> 0,3 speed 1.2 tiles ==
platform 7,12 -> 11,10 speed 1 tiles ==
)";

// A switch and the blocks it belongs to share a number: ! is switch0 for the 1 block, @ is switch1
// for the 2 block. With no switches line, the parser leaves the starting states untouched. One
// upward pipe and two downward ones all use connection 2, and the columns above the upward mouth,
// 8 and 9, are closed to players in every row.
const char* const kFoundry = R"(
name Hopbrawl_Foundry
background Battle_Manor.png
music battle
eyecandy none
theme metal
legend
P nospawn:players
1 block:onoff0
2 block:onoff1
! block:switch0
@ block:switch1
a pipe:up:2
c pipe:down:2
grid
....[]..........[]..
....cc..........cc..
....................
....................
###!!!!......@@@@###
....................
....................
.....1........2.....
....................
....................
..====........====..
....................
....................
..b.....aa......d...
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPP.PP...PPPPPPP
PPPPPPP.PP...PPPPPPP
PPPPPPP.PP...PPPPPPP
PPPPPPP.PP...PPPPPPP
..PPPP..PP....PPPP..
..PPPP..PP....PPPP..
..PPPP..PP....PPPP..
..PPPP..PP....PPPP..
..PPPP..PP....PPPP..
..PPPP..PP....PPPP..
........PP..........
........PP..........
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// The character n bars items as well as players, and it covers exactly the cells standing on the
// two top ledges. The ground in row 8 wraps round the side: columns 19, 0 and 1 become top left,
// top and top right of one piece.
const char* const kHaunt = R"(
name Hopbrawl_Haunt
background Ghost_GhostHouse.png
music ghost
eyecandy ghosts
theme ghost
legend
P nospawn:players
a pipe:up:0
n nospawn
grid
....................
..i.....i....i....i.
..=====......=====..
....................
....................
......FFFF..FFFF....
....................
....................
##...=====..=====..#
....................
....................
.......FF..FF.......
....................
.aa..b........d..aa.
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPnnnnnPPPPPPnnnnnPP
PPPPPPPPPPPPPPPPPPPP
PPP..PPPPPPPPPPPPPPP
PPP..PPPPPPPPPPPPPPP
PPP..PPPPPPPPPPPPPPP
PPP..PPPPP.PPPPPPPPP
PPP..PPPPP.PPPPPPPPP
PPP..PPPPP.PPPPPPPPP
PPP....PP..PP....PPP
PPP....PP..PP....PPP
PPP....PP..PP....PPP
PPP..............PPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// Water takes its tile from the column modulo 4, and 20 columns hold five whole cycles, so the
// pattern meets itself at the side edges. Each waterfall has its upper tile in row 3, below the
// ground, and the lower tile in rows 4 to 6.
const char* const kLagoon = R"(
name Hopbrawl_Lagoon
background Platforms_CloudsAndWaterfalls.png
music underwater
eyecandy none
theme reef
legend
P nospawn:players
grid
....................
....................
..####........####..
...f............f...
...f............f...
...f....OOOO....f...
...f............f...
####....====....####
....................
....................
......OO....OO......
..===..........===..
....................
wwwwwwwwwwwwwwwwwwww
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
..PPP.PP....PP.PPP..
..PPP.PP....PP.PPP..
..PPP.PP....PP.PPP..
..PPP..........PPP..
....................
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
platform 5,4 -> 13,4 speed 1 tiles ==
)";

} // namespace

// The sources above are local to their file, so a new map reaches the generator only when it is
// added to this list. The pointers refer to string literals and stay valid for the whole run.
std::vector<const char*> landMapSources() {
    return {kMeadow, kCaverns, kKeep, kDunes, kGlacier, kSkyward, kFoundry, kHaunt, kLagoon};
}
