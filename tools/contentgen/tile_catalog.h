#pragma once

// The layout of the generated tile set, shared by the art (which draws each tile) and
// the maps (which place them). 960 tiles, 32 per row; tile i sits at column i % 32, row i / 32.
// Collision comes only from maps/tileset.tls, written from tileType() below.

namespace tiles {

constexpr int kCount = 960;
constexpr int kNone = 960;

// Rows 0-9: one terrain theme per row, the same roles in columns 0-19.
enum Theme { GRASS, CAVE, CASTLE, DESERT, SNOW, CLOUD, METAL, GHOST, REEF, VOLCANO, THEME_COUNT };

enum Role {
    TOP_LEFT,     // solid ground edges and fill
    TOP,
    TOP_RIGHT,
    LEFT,
    FILL,
    RIGHT,
    BOTTOM_LEFT,
    BOTTOM,
    BOTTOM_RIGHT,
    BLOCK,        // a lone solid cell, edged on every side
    LEDGE_LEFT,   // solid on top: one-way floors
    LEDGE,
    LEDGE_RIGHT,
    COLUMN_TOP,   // a one-cell-wide pillar
    COLUMN,
    COLUMN_BOTTOM,
    BACK_DECO_1,  // free scenery for layer 0/1 (windows, vines, torches...)
    BACK_DECO_2,
    FRONT_DECO_1, // free scenery meant for layers 2/3 (drawn over players)
    FRONT_DECO_2,
    ROLE_COUNT
};

constexpr int themeTile(Theme t, Role r) { return t * 32 + r; }

// Row 10: pipes (solid). Openings are two cells wide (up/down) or two tall (left/right).
constexpr int PIPE_UP_L = 320, PIPE_UP_R = 321;         // opening at the top (floor pipe)
constexpr int PIPE_V_L = 322, PIPE_V_R = 323;           // vertical body
constexpr int PIPE_DOWN_L = 324, PIPE_DOWN_R = 325;     // opening at the bottom (ceiling pipe)
constexpr int PIPE_LEFT_T = 326, PIPE_LEFT_B = 327;     // opening facing left
constexpr int PIPE_H_T = 328, PIPE_H_B = 329;           // horizontal body
constexpr int PIPE_RIGHT_T = 330, PIPE_RIGHT_B = 331;   // opening facing right

// Row 11: ice and hazards.
constexpr int ICE_LEFT = 352, ICE = 353, ICE_RIGHT = 354, ICE_BLOCK = 355; // ice (3)
constexpr int SPIKES_UP = 356;    // death on top (5)
constexpr int SPIKES_DOWN = 357;  // death on bottom (6)
constexpr int SAW = 358;          // death from every side (4)
constexpr int HOT_ROCK = 359;     // death on top (5)

// Fixed animated tiles (drawn still in the tile set; animated by the map).
constexpr int LAVA_0 = 940, LAVA_1 = 941, LAVA_2 = 942;                        // death (4)
constexpr int WATER_0 = 652, WATER_1 = 653, WATER_2 = 654, WATER_3 = 655;      // free
constexpr int WATERFALL_UPPER[3] = {495, 559, 780};                           // free
constexpr int WATERFALL_LOWER[3] = {527, 591, 812};                           // free
constexpr int LAMP = 817;                                                      // free

// TileType of every tile: 0 free, 1 solid, 2 solid on top, 3 ice, 4 death,
// 5 death on top, 6 death on bottom. Unused tiles are free.
constexpr int tileType(int tile) {
    if (tile < 0 || tile >= kCount)
        return 0;
    int row = tile / 32, col = tile % 32;
    if (row < THEME_COUNT) {
        if (col >= ROLE_COUNT)
            return 0;
        if (col >= LEDGE_LEFT && col <= LEDGE_RIGHT)
            return 2;
        if (col >= BACK_DECO_1)
            return 0;
        return 1;
    }
    if (tile >= PIPE_UP_L && tile <= PIPE_RIGHT_B)
        return 1;
    if (tile >= ICE_LEFT && tile <= ICE_BLOCK)
        return 3;
    if (tile == SPIKES_UP || tile == HOT_ROCK)
        return 5;
    if (tile == SPIKES_DOWN)
        return 6;
    if (tile == SAW || (tile >= LAVA_0 && tile <= LAVA_2))
        return 4;
    return 0;
}

} // namespace tiles
