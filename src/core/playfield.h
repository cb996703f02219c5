#pragma once

// The playfield: one screen of 640x480 pixels, the same size as the display, that wraps from
// side to side (a body leaving past one side edge comes in at the other). Its size lives here
// alone, and so do the wrap rules that bodies, effects, drawing and bots share.
//
// NOTE: a few steps keep a wrap of their own on purpose, each with the reason beside it: the
// map's cell accessors wrap a column by any number of widths (map.cpp), the player's map step
// by one (player_map_collision.cpp); a moving object's side test moves oldfx with its right
// edge (object.cpp); the platform tests wrap a right edge only past the width and overlap boxes
// across the edge in floats (platform_collision.cpp), where the collision passes do it in
// 16-bit integers, one side strict (match/collision.cpp); the boomerang wraps by its right end
// (boomerang.cpp); two Zoomrods meeting across the edge explode between them
// (flying_enemies.cpp); a drifting effect loses a pixel a lap (effects.cpp); a text lying
// left of 0 draws its copy to the right even when it is wider than the screen
// (text_effects.cpp).

#include <cstdint>

constexpr int16_t kPlayfieldWidth = 640;
constexpr int16_t kPlayfieldHeight = 480;
constexpr int16_t kPlayfieldRight = kPlayfieldWidth - 1;   // x of the last pixel column
constexpr int16_t kPlayfieldBottom = kPlayfieldHeight - 1; // y of the last pixel row
constexpr int16_t kPlayfieldCentreX = kPlayfieldWidth / 2;

// x moved one screen width back onto the playfield: to the right when it lies left of 0, to
// the left when it lies at or past the width. Only one width, so a point far out stays out.
// The one-sided forms are for a box's own side: its left side can only stand out to the
// left and its right side only out to the right, and each is wrapped over its own edge alone.
template <typename T> constexpr T wrapLeftSide(T x) {
    return x < 0 ? static_cast<T>(x + kPlayfieldWidth) : x;
}
template <typename T> constexpr T wrapRightSide(T x) {
    return x >= kPlayfieldWidth ? static_cast<T>(x - kPlayfieldWidth) : x;
}
template <typename T> constexpr T wrapX(T x) {
    return x < 0 ? wrapLeftSide(x) : wrapRightSide(x);
}

// The wrap of a body that keeps its last x (players and moving objects): when ix or fx lies
// past a side, fx and oldfx move a screen width together and the result is true; the caller
// then sets its x from fx. ix is looked at as well as fx, as a body may have set it alone.
// NOTE: a position a hair left of 0 rounds to exactly 640 when moved a screen to the right;
// it becomes 0 instead, the same place on the wrapping screen, and oldfx stays.
inline bool wrapSides(int16_t ix, float& fx, float& oldfx) {
    if (ix < 0 || fx < 0.0f) {
        if (fx + kPlayfieldWidth >= kPlayfieldWidth) {
            fx = 0.0f;
            return true;
        }
        fx += kPlayfieldWidth;
        oldfx += kPlayfieldWidth;
        return true;
    }
    if (ix > kPlayfieldRight || fx >= kPlayfieldWidth) {
        fx -= kPlayfieldWidth;
        oldfx -= kPlayfieldWidth;
        return true;
    }
    return false;
}

// A horizontal offset (target minus self) taken the shorter way round the screen: one
// further than half the width is measured the other way, across the wrap.
constexpr int shorterWayRound(int dx) {
    if (dx > kPlayfieldCentreX) return dx - kPlayfieldWidth;
    if (dx < -kPlayfieldCentreX) return dx + kPlayfieldWidth;
    return dx;
}

// Two boxes meet across the wrap when the first ends in the left half of the screen and the
// second starts in the right half: the second then lies really to the left of the first.
constexpr bool meetAcrossWrap(int firstright, int secondleft) {
    return firstright < kPlayfieldCentreX && secondleft > kPlayfieldCentreX;
}

// Where the second copy of a drawing of width w at x goes, as an offset to x: a drawing
// reaching the right edge shows again a screen to the left, one left of 0 a screen to the
// right; 0 when it lies wholly on the screen and needs no copy.
constexpr int wrapCopyOffset(int x, int w) {
    if (x + w >= kPlayfieldWidth) return -kPlayfieldWidth;
    if (x < 0) return kPlayfieldWidth;
    return 0;
}
