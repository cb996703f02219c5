#pragma once

// Input configurations and the translation of SDL events into the held and pressed
// state of every player slot's eight keys (CPlayerInput, declared with the game values'
// input types in core/input_types.h).

#include "core/input_types.h"

#include <SDL.h>

#include <cstdint>

// Input codes of a configuration, read by its device:
//   keyboard  0..322  SDL 1.2 key symbol (0 means unbound, see CPlayerInput::Update)
//             323..326 mouse up (> 5 px), down (> 5 px), left, right in one motion event
//             327 + n  mouse button n (328 left .. 332 wheel down .. 339)
//   joystick  0/1 axis 1 up/down, 2/3 axis 0 left/right, 4/5 axis 3, 6/7 axis 2
//             8..11   any hat up, down, left, right
//             12 + n  button n (n = 0..17)
// 323..326, 331 and 332 are momentary: every frame's ClearPressedKeys releases them.
enum InputCode : int16_t {
    KEYBOARD_CODE_LAST = 322,
    MOUSE_UP = 323,
    MOUSE_DOWN = 324,
    MOUSE_LEFT = 325,
    MOUSE_RIGHT = 326,
    MOUSE_BUTTON_START = 327,
    MOUSE_SCROLL_UP = 331,
    MOUSE_SCROLL_DOWN = 332,

    JOYSTICK_UP = 0,
    JOYSTICK_DOWN = 1,
    JOYSTICK_LEFT = 2,
    JOYSTICK_RIGHT = 3,
    JOYSTICK_STICK2_UP = 4,
    JOYSTICK_STICK2_DOWN = 5,
    JOYSTICK_STICK2_LEFT = 6,
    JOYSTICK_STICK2_RIGHT = 7,
    JOY_HAT_UP = 8,
    JOY_HAT_DOWN = 9,
    JOY_HAT_LEFT = 10,
    JOY_HAT_RIGHT = 11,
    JOY_BUTTON_START = 12,
};

// An axis beyond this value (strictly) in a code's direction holds that code.
constexpr int16_t JOYSTICK_DEAD_ZONE = 16384;
// The mouse's vertical codes need a motion of more than this many pixels.
constexpr int16_t MOUSE_Y_DEAD_ZONE = 5;

constexpr int NUM_KEYNAMES = 340;
constexpr int NUM_JOYNAMES = 30;

// Display names of the key slots and input codes.
extern const char* const GameInputNames[NUM_KEYS];
extern const char* const MenuInputNames[NUM_KEYS];
extern const char* const Joynames[NUM_JOYNAMES];
extern const char* const Keynames[NUM_KEYNAMES];

// Label of a keyboard or joystick code; "" for a code outside its table.
const char* GetKeyName(int code);
const char* GetJoyName(int code);

extern SDL_Joystick** joysticks; // the joysticks opened at start-up
extern int16_t joystickcount;    // how many
