#pragma once

// The input types the game values record holds: the players' input configurations and
// the per-slot key states they fill. CPlayerInput's translation of SDL events into key
// states (Update and the per-frame steps) is the platform's: platform/input.cpp.

#include <SDL.h>

#include <cstdint>

constexpr int16_t DEVICE_KEYBOARD = -1;

constexpr int NUM_KEYS = 8;
constexpr int NUM_KEYSETS = 2;
constexpr int NUM_SLOTS = 4;

enum KeySet : int16_t { KEYSET_GAME = 0, KEYSET_MENU = 1 };

enum GameKey : int16_t {
    GAMEKEY_LEFT = 0,
    GAMEKEY_RIGHT = 1,
    GAMEKEY_JUMP = 2,
    GAMEKEY_DOWN = 3,
    GAMEKEY_TURBO = 4,
    GAMEKEY_USEITEM = 5,
    GAMEKEY_PAUSE = 6,
    GAMEKEY_EXIT = 7,
};

enum MenuKey : int16_t {
    MENUKEY_UP = 0,
    MENUKEY_DOWN = 1,
    MENUKEY_LEFT = 2,
    MENUKEY_RIGHT = 3,
    MENUKEY_SELECT = 4,
    MENUKEY_CANCEL = 5,
    MENUKEY_RANDOM = 6,
    MENUKEY_FASTMAP = 7,
};

// One input configuration. A plain 34-byte record, stored unchanged in the options file.
struct CInputControl {
    int16_t device;                      // DEVICE_KEYBOARD or a joystick index
    int16_t keys[NUM_KEYSETS][NUM_KEYS]; // [KeySet][GameKey or MenuKey]
};
static_assert(sizeof(CInputControl) == 34, "CInputControl is stored raw in the options file");

struct KeyState {
    bool down;    // held now
    bool pressed; // went from up to down during this frame
};

// One player slot's key states, indexed by GameKey in play and by MenuKey in the menus.
// Filled by the slot's input configuration or, for a bot, by the bot itself.
struct COutputControl {
    KeyState keys[NUM_KEYS];
};

class CPlayerInput {
  public:
    CPlayerInput();
    ~CPlayerInput() = default;

    // Applies one event to the key states; keyset is KEYSET_GAME or KEYSET_MENU.
    void Update(SDL_Event event, int16_t keyset);
    // Start of a frame: clears every pressed flag and lastkey, and releases the momentary
    // mouse codes of the given key set while mouseused is set.
    void ClearPressedKeys(int16_t keyset);
    // Releases every key of every slot and clears lastkey.
    void ResetKeys();
    // Notes whether any chosen configuration binds a momentary mouse code.
    void CheckIfMouseUsed();

    CInputControl* inputcontrols[NUM_SLOTS]; // per slot the chosen configuration, not owned
    COutputControl outputcontrols[NUM_SLOTS];
    int16_t lastkey; // symbol of the frame's last keyboard key-down, 0 without one
    bool mouseused;
};

// Default codes, [0 keyboard, 1 joystick][KeySet][slot][key slot].
extern const int16_t controlkeys[2][NUM_KEYSETS][NUM_SLOTS][NUM_KEYS];
