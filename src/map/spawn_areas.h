#pragma once

// The rule by which a map's spawn areas are made from its cells: the free rectangles where
// players (kind 0) or items and mode objects (kind 1) may appear. The game's map
// (CMap::calculatespawnareas) and the content generator's map writer both use it, so the
// areas written into map files are the ones the game would make. Plain values in and out.

#include <cstdint>
#include <vector>

constexpr int SPAWNGRID_WIDTH = 20;     // columns
constexpr int SPAWNGRID_HEIGHT = 15;    // rows
constexpr int SPAWNGRID_MAXAREAS = 128; // areas recorded per kind

// What the rule reads of one cell. Types: 0 free, 1 solid, 2 solid on top, 3 ice, 4 death,
// 5 death on top, 6 death on bottom. Block codes: 0-14 the block kinds, 15 none.
struct SpawnCell {
    int32_t type = 0;
    int32_t block = 15;
    bool blocked[2] = {false, false}; // spawning forbidden here, per kind
};

struct SpawnGrid {
    SpawnCell cells[SPAWNGRID_WIDTH][SPAWNGRID_HEIGHT]; // [column][row]
};

// A free rectangle of cells: width and height are the columns and rows minus one, size the
// number of cells.
struct SpawnRect {
    int32_t left, top, width, height, size;
};

// The areas of a kind (0 or 1; any other kind has none), in the order they are made: at most
// SPAWNGRID_MAXAREAS, their cells never overlapping. With anyground false only blocks that
// stay in place count as ground for players; with it true every block does.
std::vector<SpawnRect> SpawnAreasFromCells(const SpawnGrid& grid, int kind, bool anyground);
