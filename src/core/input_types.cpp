// The players' input configurations and key states that the game values record holds.

#include "core/input_types.h"

// clang-format off
const int16_t controlkeys[2][NUM_KEYSETS][NUM_SLOTS][NUM_KEYS] = {
    // keyboard
    {
        // game: Left, Right, Jump, Down, Turbo, Use Item, Pause, Exit
        {{276, 275, 273, 274, 305, 303, 13, 27},
         {97, 100, 119, 115, 101, 113, 0, 0},
         {103, 106, 121, 104, 117, 116, 0, 0},
         {108, 39, 112, 59, 91, 111, 0, 0}},
        // menu: Up, Down, Left, Right, Select, Cancel, Random, Fast Map
        {{273, 274, 276, 275, 13, 27, 32, 304},
         {119, 115, 97, 100, 101, 113, 0, 0},
         {121, 104, 103, 106, 117, 116, 0, 0},
         {112, 59, 108, 39, 91, 111, 0, 0}},
    },
    // joystick
    {
        {{2, 3, 12, 1, 13, 14, 15, 16},
         {2, 3, 12, 1, 13, 14, 15, 16},
         {2, 3, 12, 1, 13, 14, 15, 16},
         {2, 3, 12, 1, 13, 14, 15, 16}},
        {{0, 1, 2, 3, 12, 13, 14, 15},
         {0, 1, 2, 3, 12, 13, 14, 15},
         {0, 1, 2, 3, 12, 13, 14, 15},
         {0, 1, 2, 3, 12, 13, 14, 15}},
    },
};
// clang-format on

CPlayerInput::CPlayerInput() : inputcontrols{}, outputcontrols{}, lastkey(0), mouseused(false) {}
