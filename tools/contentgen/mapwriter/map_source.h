#pragma once

// The authoring form of a map: a few header lines, a legend and 20x15 character grids.
//
//   // comment (lines starting with "//")
//   name Hopbrawl_Meadow          file name without ".map"
//   background Land_Classic.png
//   music land                    land underground underwater castle platforms ghost
//                                 bonus battle desert clouds snow, or 0-10
//   eyecandy clouds               none | clouds | ghosts
//   theme grass                   theme of the auto-edged tiles (tile_catalog.h themes);
//                                 it comes before the legend, grids and platforms
//   switches 0 1 0 0              starting state of switch colours 0-3
//   legend                        following lines "<char> <token>..." until the next keyword
//   a pipe:up:0
//   grid                          then exactly 15 lines of 20 characters; "grid front",
//   ....................          "grid back" and "grid top" place tiles in layers 2, 0, 3
//   platform 4,6 -> 12,6 speed 1.5 tiles ===/===
//                                 a moving platform: top-left cell at the start and at the
//                                 end of its path, speed in pixels per frame, tile rows
//                                 split by "/" (legend characters, tiles only)
//
// Legend tokens (several may share one character):
//   ground[:theme] ledge[:theme] column[:theme] ice   auto-edged tiles, joined to their
//                                 neighbours of the same kind (rows wrap left-right)
//   tile:NAME                     theme.role (castle.top), a role of the map's theme
//                                 (back_deco_1), a fixed tile (spikes_up, saw, hot_rock,
//                                 lamp, pipe_v_l ...) or a number
//   lava water waterfall          the animated tiles (lava and water step through their
//                                 frames along a row; waterfall picks upper or lower)
//   pipe:DIR:CONN                 a pipe mouth facing up|down|left|right with its warp;
//                                 write it two cells wide (up/down) or two tall (left/right)
//   warp:DIR:CONN                 a warp without a tile
//   block:NAME                    breakable powerup donut flip bounce note throw
//                                 onoff0-3 switch0-3
//   nospawn[:players|:items]      no-spawn flag for both kinds or one
//   empty                         nothing
// Any tile token may end in "@LAYER" (0-3); otherwise the grid's layer is used.
// Built-in legend: . empty  # ground  = ledge  ~ ice  | column  ^ spikes_up  v spikes_down
//   * saw  % hot_rock  L lava  w water  f waterfall  i lamp  [ ] vertical pipe body
//   { } horizontal pipe body (upper, lower)  X breakable  ? powerup  D donut  F flip
//   O bounce  N note  T throw  b d back decorations (layer 0)  p q front decorations (layer 2)
// Cell types come from the tiles (the highest layer whose tile is not free).
#include "mapwriter/map_writer.h"

#include <string>

namespace mapwriter {

struct MapSource {
    std::string name; // file name without ".map"
    Map map;
};

// Parses one map source; false with "line N: reason" in error for bad input.
bool parseMapSource(const std::string& text, MapSource& out, std::string& error);

} // namespace mapwriter
