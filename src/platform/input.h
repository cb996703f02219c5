#pragma once

// Input configurations and the translation of SDL events into the held and pressed
// state of every player slot's eight keys.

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

constexpr int16_t DEVICE_KEYBOARD = -1;

constexpr int NUM_KEYS = 8;
constexpr int NUM_KEYSETS = 2;
constexpr int NUM_SLOTS = 4;
constexpr int NUM_KEYNAMES = 340;
constexpr int NUM_JOYNAMES = 30;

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

// Display names of the key slots and input codes.
extern const char* const GameInputNames[NUM_KEYS];
extern const char* const MenuInputNames[NUM_KEYS];
extern const char* const Joynames[NUM_JOYNAMES];
extern const char* const Keynames[NUM_KEYNAMES];

// Label of a keyboard or joystick code; "" for a code outside its table.
const char* GetKeyName(int code);
const char* GetJoyName(int code);

// Default codes, [0 keyboard, 1 joystick][KeySet][slot][key slot].
extern const int16_t controlkeys[2][NUM_KEYSETS][NUM_SLOTS][NUM_KEYS];
