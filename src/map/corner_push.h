#pragma once

// The rule by which a box standing in walls at its corners is pushed out of them. The player
// and the moving objects both use it; each decides for itself what a wall is (tiles and
// blocks) and moves itself, so this is plain numbers in and out.

#include <cstdint>

// The column of a point x pixels from the left edge: a point at or past the right screen edge
// is looked up one screen width further left, where the wrapped screen shows it.
int16_t wrappedColumn(int x);

// The cells under a box's corners; the right column wraps as wrappedColumn does.
struct CornerCells {
    int16_t leftcolumn, rightcolumn, toprow, bottomrow;
};
CornerCells cornerCells(int ix, int iy, int width, int height);

// Bits of a corner mask: the corner cells that stand in a wall.
enum : int { CORNER_TOPLEFT = 1, CORNER_TOPRIGHT = 2, CORNER_BOTTOMLEFT = 4, CORNER_BOTTOMRIGHT = 8 };

// Where the box goes: `gap` off the wall it leaves, along x, y or both. A single corner
// pushes sideways when the box's centre is past that wall column's edge, else up or down; a
// box caught at all four corners drops below its bottom row. An empty mask moves nothing.
struct CornerPush {
    bool movex = false;
    float x = 0.0f;
    bool movey = false;
    float y = 0.0f;
};
CornerPush cornerPush(int mask, const CornerCells& cells, int ix, int width, int height, float gap);
