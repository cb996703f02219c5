// The rule by which a box standing in walls at its corners is pushed out of them.

#include "map/corner_push.h"

#include "core/playfield.h"
#include "map/map.h"

// Works out where a box overlapping walls at its corners should be moved. cornerCells gives the
// columns and rows its corners lie in, and cornerPush turns a mask of blocked corners into a new
// x, a new y or both. The mask bits are 1 top left, 2 top right, 4 bottom left and 8 bottom right.
int16_t wrappedColumn(int x) {
    return static_cast<int16_t>(wrapRightSide(x) / TILESIZE);
}

// The far corners are taken at iy + height, one past the last pixel: with 32-pixel tiles, iy 64
// and height 32 give rows 2 and 3.
CornerCells cornerCells(int ix, int iy, int width, int height) {
    return {static_cast<int16_t>(ix / TILESIZE), wrappedColumn(ix + width),
            static_cast<int16_t>(iy / TILESIZE), static_cast<int16_t>((iy + height) / TILESIZE)};
}

CornerPush cornerPush(int mask, const CornerCells& cells, int ix, int width, int height, float gap) {
    const int centre = ix + (width >> 1);
    const bool leftcentre = (cells.leftcolumn + 1) * TILESIZE < centre; // the left wall covers less than half
    const bool rightcentre = centre < cells.rightcolumn * TILESIZE;

    CornerPush push;
    auto right = [&] {
        push.movex = true;
        push.x = (cells.leftcolumn + 1) * TILESIZE + gap;
    };
    auto left = [&] {
        push.movex = true;
        push.x = (cells.rightcolumn * TILESIZE - width) - gap;
    };
    auto down = [&] {
        push.movey = true;
        push.y = (cells.toprow + 1) * TILESIZE + gap;
    };
    auto up = [&] {
        push.movey = true;
        push.y = (cells.bottomrow * TILESIZE - height) - gap;
    };

    switch (mask) {
    case 1:
        // With 32-pixel tiles, left column 2 and width 30, ix 84 has its centre at 99, past the
        // wall's edge at 96, so the box goes right; ix 80 has 95 and goes down.
        leftcentre ? right() : down();
        break;
    case 2:
        rightcentre ? left() : down();
        break;
    case 3:
        down();
        break;
    case 4:
        leftcentre ? right() : up();
        break;
    case 5:
        right();
        break;
    case 6:
        // Opposite corners are blocked, so it takes a move on both axes to clear them.
        if (leftcentre) {
            down();
            right();
        } else {
            up();
            left();
        }
        break;
    case 7:
        down();
        right();
        break;
    case 8:
        rightcentre ? left() : up();
        break;
    case 9:
        if (leftcentre) {
            up();
            right();
        } else {
            down();
            left();
        }
        break;
    case 10:
        left();
        break;
    case 11:
        down();
        left();
        break;
    case 12:
        up();
        break;
    case 13:
        up();
        right();
        break;
    case 14:
        up();
        left();
        break;
    case 15:
        // No corner is free: the box goes below its bottom row and x is left alone.
        push.movey = true;
        push.y = (cells.bottomrow + 1) * TILESIZE + gap;
        break;
    default:
        break;
    }
    return push;
}
