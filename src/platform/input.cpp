#include "platform/input.h"

#include "match/game_values.h"
#include "match/globals.h"

const char* const GameInputNames[NUM_KEYS] = {"Left",  "Right",    "Jump",  "Down",
                                              "Turbo", "Use Item", "Pause", "Exit"};
const char* const MenuInputNames[NUM_KEYS] = {"Up",     "Down",   "Left",   "Right",
                                              "Select", "Cancel", "Random", "Fast Map"};

// clang-format off
const char* const Joynames[NUM_JOYNAMES] = {
    "Joystick Up", "Joystick Down", "Joystick Left", "Joystick Right",
    "Stick 2 Up", "Stick 2 Down", "Stick 2 Left", "Stick 2 Right",
    "Pad Up", "Pad Down", "Pad Left", "Pad Right",
    "Button 1", "Button 2", "Button 3", "Button 4", "Button 5", "Button 6",
    "Button 7", "Button 8", "Button 9", "Button 10", "Button 11", "Button 12",
    "Button 13", "Button 14", "Button 15", "Button 16", "Button 17", "Button 18",
};

// NOTE: 37 has no name, 237 repeats "World 67" and 247 reads "World 77"; the key
// configuration panels show these labels as they are.
const char* const Keynames[NUM_KEYNAMES] = {
    /*   0 */ "Unknown", "", "", "", "", "", "", "",
    /*   8 */ "Backspace", "Tab", "", "", "Clear", "Return", "", "",
    /*  16 */ "", "", "", "Pause", "", "", "", "",
    /*  24 */ "", "", "", "Escape", "", "", "", "",
    /*  32 */ "Space Bar", "!", "\"", "#", "$", "", "&", "'",
    /*  40 */ "(", ")", "*", "+", ",", "-", ".", "/",
    /*  48 */ "0", "1", "2", "3", "4", "5", "6", "7",
    /*  56 */ "8", "9", ":", ";", "<", "=", ">", "?",
    /*  64 */ "@", "", "", "", "", "", "", "",
    /*  72 */ "", "", "", "", "", "", "", "",
    /*  80 */ "", "", "", "", "", "", "", "",
    /*  88 */ "", "", "", "[", "\\", "]", "^", "_",
    /*  96 */ "`", "A", "B", "C", "D", "E", "F", "G",
    /* 104 */ "H", "I", "J", "K", "L", "M", "N", "O",
    /* 112 */ "P", "Q", "R", "S", "T", "U", "V", "W",
    /* 120 */ "X", "Y", "Z", "", "", "", "", "Delete",
    /* 128 */ "", "", "", "", "", "", "", "",
    /* 136 */ "", "", "", "", "", "", "", "",
    /* 144 */ "", "", "", "", "", "", "", "",
    /* 152 */ "", "", "", "", "", "", "", "",
    /* 160 */ "World 0", "World 1", "World 2", "World 3", "World 4", "World 5", "World 6", "World 7",
    /* 168 */ "World 8", "World 9", "World 10", "World 11", "World 12", "World 13", "World 14", "World 15",
    /* 176 */ "World 16", "World 17", "World 18", "World 19", "World 20", "World 21", "World 22", "World 23",
    /* 184 */ "World 24", "World 25", "World 26", "World 27", "World 28", "World 29", "World 30", "World 31",
    /* 192 */ "World 32", "World 33", "World 34", "World 35", "World 36", "World 37", "World 38", "World 39",
    /* 200 */ "World 40", "World 41", "World 42", "World 43", "World 44", "World 45", "World 46", "World 47",
    /* 208 */ "World 48", "World 49", "World 50", "World 51", "World 52", "World 53", "World 54", "World 55",
    /* 216 */ "World 56", "World 57", "World 58", "World 59", "World 60", "World 61", "World 62", "World 63",
    /* 224 */ "World 64", "World 65", "World 66", "World 67", "World 68", "World 69", "World 70", "World 71",
    /* 232 */ "World 72", "World 73", "World 74", "World 75", "World 76", "World 67", "World 78", "World 79",
    /* 240 */ "World 80", "World 81", "World 82", "World 83", "World 84", "World 85", "World 86", "World 77",
    /* 248 */ "World 88", "World 89", "World 90", "World 91", "World 92", "World 93", "World 94", "World 95",
    /* 256 */ "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7",
    /* 264 */ "Keypad 8", "Keypad 9", "Keypad .", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter",
    /* 272 */ "Keypad =", "Up", "Down", "Right", "Left", "Insert", "Home", "End",
    /* 280 */ "Page Up", "Page Down", "F1", "F2", "F3", "F4", "F5", "F6",
    /* 288 */ "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14",
    /* 296 */ "F15", "", "", "", "Num Lock", "Caps Lock", "Scroll Lock", "Right Shift",
    /* 304 */ "Left Shift", "Right Control", "Left Control", "Right Alt", "Left Alt", "Right Meta", "Left Meta", "Left Super",
    /* 312 */ "Right Super", "Mode", "Compose", "Help", "Print", "Sys Req", "Break", "Menu",
    /* 320 */ "Power", "Euro", "Undo", "Mouse Up", "Mouse Down", "Mouse Left", "Mouse Right", "Mouse Button 1",
    /* 328 */ "Left Mouse Button", "Center Mouse Button", "Right Mouse Button", "Mouse Scroll Up", "Mouse Scroll Down", "Mouse Button 4", "Mouse Button 5", "Mouse Button 6",
    /* 336 */ "Mouse Button 7", "Mouse Button 8", "Mouse Button 9", "Mouse Button 10",
};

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

const char* GetKeyName(int code) {
    return code >= 0 && code < NUM_KEYNAMES ? Keynames[code] : "";
}

const char* GetJoyName(int code) {
    return code >= 0 && code < NUM_JOYNAMES ? Joynames[code] : "";
}

CPlayerInput::CPlayerInput() : inputcontrols{}, outputcontrols{}, lastkey(0), mouseused(false) {}
