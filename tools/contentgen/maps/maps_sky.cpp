// Playable maps, second half, and the three boss maps.
#include "maps/map_sources.h"

namespace {

// The lava in columns 8 to 11 of row 14 decides the second grid: those columns are P in every row.
// Columns 6 and 7 open at row 9, just under their ledge in row 8, and 12 and 13 mirror them. One
// platform travels sideways along Y 12 and the other straight up and down at X 9.
const char* const kCaldera = R"(
name Hopbrawl_Caldera
background Battle_PlodkinPillars.png
music battle
eyecandy none
theme volcano
legend
P nospawn:players
grid
....................
....................
....====....====....
....................
....................
===.....NNNN.....===
....................
....................
###...==....==...###
....................
..b..............d..
####............####
####............####
####............####
########LLLL########
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPP..PPPPPPPP..PPPP
PPPP..PPPPPPPP..PPPP
PPPP..PPPPPPPP..PPPP
PPPP..PPPPPPPP..PPPP
PPPP..PPPPPPPP..PPPP
PPPP..PPPPPPPP..PPPP
PPPP....PPPP....PPPP
PPPP....PPPP....PPPP
PPPP....PPPP....PPPP
PPPP....PPPP....PPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
platform 4,12 -> 13,12 speed 1.2 tiles ===
platform 9,11 -> 9,7 speed 1 tiles ==
)";

// A bot stood over its target only jumps in place, and so does one under its target: no
// solid floor here may hold a player over one who cannot get at it. Two rows under each run
// of switch blocks lies a bar of on/off switches of the run's colour. A standing jump from
// the ground bumps the bar, which opens the run above and kills whoever stands on the bar;
// a bot on the bar stands so close under the run that it backs away from the player above,
// who follows it off the run's end. Every other floor above the ground is a ledge to drop
// through, the throw blocks lie on the ground, and players appear only where they fall to it.
const char* const kSwitchyard = R"(
name Hopbrawl_Switchyard
background Castle_PlodkinHall.png
music castle
eyecandy none
theme metal
switches 0 0 1 0
legend
P nospawn:players
3 block:onoff2
4 block:onoff3
$ block:switch2
& block:switch3
grid
....................
....................
..=====....=====....
....................
....................
===..............===
....................
....................
....&&&&&..$$$$$....
....................
....44444..33333....
===..............===
....................
...d.TT..b...TTd....
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPP..PPPPP.PPP
PPPPPPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP.PPPPP..PPPPP.PPP
PPP..PP......PP..PPP
.....PP......PP.....
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// The extra grid is there because a cell holds one character per grid: foliage over the main layer
// needs a grid of its own. Its dots write nothing, so the main layer shows through. The word front
// would send tiles to layer 2, and p and q name layer 2 themselves in the built-in legend, so the
// two agree.
const char* const kOrchard = R"(
name Hopbrawl_Orchard
background Land_InTheTrees.png
music land
eyecandy none
theme grass
legend
P nospawn:players
grid
....................
....................
...====......====...
....................
....................
........XXXX........
....................
....................
==....=======....===
....................
....................
....NN........NN....
....................
....................
####################
grid front
....................
..pqp.......pqp.....
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
.q....p......q...p..
....................
grid
PPPPPPPPPPPPPPPPPPPP
PP.PPPPPPPPPPPPPPPPP
PP.PPPPPPPPPPPPPPPPP
PP..PPPPPPPPP.PP.PPP
PP..PPPPPPPPP.PP.PPP
PP..PPPPPPPPP.PP.PPP
PP..PPPPPPPPP.PP.PPP
PP..PPPPPPPPP.PP.PPP
PP..PPPPPPPPP.PP.PPP
....PP........PP....
....PP........PP....
....PP........PP....
....................
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// All four pipe mouths use connection 0, two facing right on the left side and two facing left on
// the right side. A sideways mouth is two cells high, and the parser picks its half by counting
// equal characters above: s in row 3 has none and becomes the top half, s in row 4 has one and
// becomes the bottom half. The { and } cells behind each mouth are plain tiles and carry no warp.
const char* const kPyramid = R"(
name Hopbrawl_Pyramid
background Desert_Desert.png
music desert
eyecandy none
theme desert
legend
P nospawn:players
r pipe:right:0
l pipe:left:0
s pipe:right:0
t pipe:left:0
grid
....................
....................
....................
{{s.....####.....t{{
}}s....######....t}}
=====..........=====
....................
....................
......========......
....................
....................
........====........
{{r..............l{{
}}r..............l}}
#######^....^#######
grid
PPPPPPPPPPPPPPPPPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPPPP.PPPPPPPP.PPPPP
PPP...PPPPPPPP...PPP
PPP...PPPPPPPP...PPP
PPP...PPPPPPPP...PPP
PPP.....PPPP.....PPP
PPP.....PPPP.....PPP
PPP.....PPPP.....PPP
PPP.....PPPP.....PPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// The two platforms run diagonally and mirror each other. Their X values add up to 18 at both
// ends, 1 with 17 and 4 with 14, which is the width of 20 less the two cells of a platform. Change
// one and the other needs the matching change to keep the arena even. The outer columns open to
// players at row 7, under the ledges of row 6.
const char* const kStarfall = R"(
name Hopbrawl_Starfall
background Bonus_StarryNight.png
music bonus
eyecandy none
theme cloud
legend
P nospawn:players
grid
....................
....................
....................
..?..?..?..?..?..?..
....................
....................
===....======....===
....................
....................
......O..OO..O......
....................
....................
......========......
....................
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
......PPPPPPPP......
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
platform 1,11 -> 4,7 speed 1 tiles ==
platform 17,11 -> 14,7 speed 1 tiles ==
)";

// Two marks differ here: n bars players and items, m bars items only. In rows 9 and 10, n stands
// over the donut blocks of row 11 (columns 7, 8, 11 and 12), while m marks the gaps beside them,
// where a player may still appear and fall to the floor. The pipe columns 1, 2, 17 and 18 are
// closed to players in every row.
const char* const kCrossing = R"(
name Hopbrawl_Crossing
background Underground_RockWallAndPlants.png
music underground
eyecandy none
theme cave
legend
P nospawn:players
a pipe:up:3
c pipe:down:3
n nospawn
m nospawn:items
grid
.[]..............[].
.cc..............cc.
....................
....................
###.....DDDD.....###
....===......===....
....................
........####........
..===...####...===..
....................
....................
===....DD..DD....===
....................
.aa..............aa.
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPnnnnnnPPPPPPP
PPPPP..nnnnnn..PPPPP
PPPPP..PPPPPP..PPPPP
PPPPP..PPPPPP..PPPPP
PPP...mnnmmnnm...PPP
PPP...mnnmmnnm...PPP
PPP....PP..PP....PPP
.PP..............PP.
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// Platform tiles are worked out without the side wrap, so each ~~ platform gets a left end and a
// right end. The ~~ pairs at the edges of rows 5 and 11 do wrap: columns 18, 19, 0 and 1 form one
// run of four, with its ends at 18 and 1. Both platforms keep their X and only rise and fall.
const char* const kTundra = R"(
name Hopbrawl_Tundra
background Clouds_Clouds.png
music snow
eyecandy none
theme snow
legend
P nospawn:players
grid
....................
....................
...====......====...
....................
....................
~~.......**.......~~
....................
....................
....====....====....
....................
....................
~~......~~~~......~~
....................
...b..........d.....
####~~~~~~~~~~~~####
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
PPPP....PPPP....PPPP
PPPP....PPPP....PPPP
PPPP....PPPP....PPPP
....................
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
platform 2,12 -> 2,6 speed 1 tiles ~~
platform 16,12 -> 16,6 speed 1 tiles ~~
)";

// Each | column spans rows 6 to 9. The breakable blocks above it are blocks, not tiles, so they do
// not count as a neighbour: row 6 gets the column top, rows 7 and 8 the middle, and row 9 the
// bottom, with free passage in row 10. Columns 4 and 15 are therefore closed to players until row
// 10.
const char* const kRampart = R"(
name Hopbrawl_Rampart
background Land_CastleWall.png
music castle
eyecandy none
theme castle
legend
P nospawn:players
grid
....................
....................
..=====......=====..
....................
....................
....XXXXXXXXXXXX....
....|..........|....
....|..........|....
===.|...TTTT...|.===
....|..........|....
....................
==.....XXXXXX.....==
....................
..b............d....
####################
grid
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
PPP.PPPPPPPPPPPP.PPP
PPP.PPPPPPPPPPPP.PPP
PPP.PPPPPPPPPPPP.PPP
PPP.P..PPPPPP..P.PPP
PPP.P..PPPPPP..P.PPP
PPP.P..PPPPPP..P.PPP
PP..P..PPPPPP..P..PP
PP.....PPPPPP.....PP
PP.....PPPPPP.....PP
....................
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
)";

// The floor is two rows thick here, so its surface is row 13 rather than 14. The mounds join it as
// one body of ground: in row 12, column 1 has nothing above or to its left and becomes a top left
// corner, while column 2 has ground on all four sides and becomes fill. Columns 0 and 19 stay free
// of mounds and ledges, which leaves a full drop for appearing players.
const char* const kHillside = R"(
name Hopbrawl_Hillside
background Platforms_GreenSpottedHills.png
music platforms
eyecandy clouds
theme grass
legend
P nospawn:players
grid
....................
....................
.........??.........
....................
....................
.====..........====.
....................
....................
........OOOO........
....................
....................
..###..........###..
.#####........#####.
####################
####################
grid
PPPPPPPPPPPPPPPPPPPP
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPPPPPPPPPPPPPPP.
.PPPPP........PPPPP.
.PPPPP........PPPPP.
PPPPPPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPPPPPP
platform 5,7 -> 12,4 speed 1 tiles ===
platform 6,10 -> 12,10 speed 1.5 tiles ==
)";

// The boss maps have no legend line and no second grid. The grid line itself makes the parser
// build the built-in legend, and no cell is closed to players or items.
const char* const kDungeon = R"(
name special/dungeon
background Castle_Dungeon.png
music castle
eyecandy none
theme castle
grid
....................
....................
.......======.......
....................
....................
====............====
..b.....b..b.....b..
....................
####################
####################
####################
####################
####################
####################
####################
)";

// Seven rows of ground, 8 to 14, make the floor. Row 8 resolves to top tiles and the rows below to
// fill, including row 14, because the ground counts as running on below the grid.
const char* const kHills = R"(
name special/hills
background Land_GreenHillsAndClouds.png
music battle
eyecandy clouds
theme grass
grid
....................
....................
......========......
....................
....................
===..............===
....................
...d..b......b..d...
####################
####################
####################
####################
####################
####################
####################
)";

// The lava lies in row 14 under four rows of ground, so it cannot be reached from above. Lava is
// no neighbour to ground, so in row 13 columns 4 to 15 get bottom edge tiles, and the ground at
// the sides runs on down.
const char* const kVolcano = R"(
name special/volcano
background Underground_BrownRockWall.png
music battle
eyecandy none
theme volcano
grid
....................
....................
....................
....................
.......======.......
....................
....................
===..............===
....................
..b...d......d...b..
####################
####################
####################
####################
####LLLLLLLLLLLL####
)";

} // namespace

// As with the land maps, this list is the only way out of the file for the sources above. Each map
// carries its name in its own text, so the order here holds no names to keep in step.
std::vector<const char*> skyMapSources() {
    return {kCaldera, kSwitchyard, kOrchard, kPyramid, kStarfall, kCrossing, kTundra, kRampart, kHillside};
}

// Boss arenas are kept apart from the playable ones, and their names carry the special/ prefix
// inside the source text.
std::vector<const char*> bossMapSources() {
    return {kDungeon, kHills, kVolcano};
}
