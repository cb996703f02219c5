// Input configurations and the translation of SDL events into the held and pressed state
// of every player slot's keys.

#include "platform/input.h"

#include "core/game_values.h"

// Turns each SDL event into the held (down) and freshly pressed state of the player slots' keys,
// and holds the label tables for keys and joystick codes. CPlayerInput::Update builds one
// short-lived InputPass per configured slot; each pass looks the event up among that slot's codes
// for the current key set and changes the slot's KeyState entries. Passes share one flag per
// event, so their order decides who gets a key. Presses pile up until ClearPressedKeys, which has
// to run after they have been read and relies on the flag computed by CheckIfMouseUsed.
const char* const GameInputNames[NUM_KEYS] = {"Left",  "Right",    "Jump",  "Down",
                                              "Turbo", "Use Item", "Pause", "Exit"};
// Indexed by the same key slot numbers as the play names, so one index means different things per
// key set: 0 is Left in play and Up in menus.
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
// clang-format on

const char* GetKeyName(int code) {
    // The range test covers negative codes too, and the result is never null, so a caller can
    // print it unchecked.
    return code >= 0 && code < NUM_KEYNAMES ? Keynames[code] : "";
}

const char* GetJoyName(int code) {
    return code >= 0 && code < NUM_JOYNAMES ? Joynames[code] : "";
}

namespace {

// Mouse movement and the wheel give no usable release, so keys bound to these codes are let go by
// ClearPressedKeys. The range test needs the four direction codes to be consecutive.
bool IsMomentaryMouseCode(int16_t code) {
    return (code >= MOUSE_UP && code <= MOUSE_RIGHT) || code == MOUSE_SCROLL_UP || code == MOUSE_SCROLL_DOWN;
}

void Press(KeyState& key) {
    // Only the change from up to down counts as a press, so a repeated key-down while the key is
    // held adds nothing. The test must come before down is set.
    if (!key.down) key.pressed = true;
    key.down = true;
}

void Release(KeyState& key) {
    // Leaves pressed alone: a key tapped and let go before the next ClearPressedKeys still shows
    // as pressed.
    key.down = false;
}

// Whether an axis value holds a joystick code. Even codes are the negative direction of
// their axis, odd codes the positive one.
bool AxisHoldsCode(uint8_t axis, int16_t code, int16_t value) {
    // Indexed by SDL's axis number, horizontal before vertical for each stick. Clearing the lowest
    // bit of a code gives the even code of its pair, so 2 and 3 both compare as 2 and belong to
    // the same axis.
    static const int16_t firstCodeOfAxis[4] = {JOYSTICK_LEFT, JOYSTICK_UP, JOYSTICK_STICK2_LEFT,
                                               JOYSTICK_STICK2_UP};
    if (axis >= 4 || (code & ~1) != firstCodeOfAxis[axis]) return false;
    return (code & 1) ? value > JOYSTICK_DEAD_ZONE : value < -JOYSTICK_DEAD_ZONE;
}

// Tries both ends of the axis range: whichever direction the code stands for, one end holds it if
// the axis is right. This keeps motion on one axis from releasing keys bound to another.
bool AxisOwnsCode(uint8_t axis, int16_t code) {
    return AxisHoldsCode(axis, code, -32768) || AxisHoldsCode(axis, code, 32767);
}

bool HatHoldsCode(uint8_t hat, int16_t code) {
    static const uint8_t direction[4] = {SDL_HAT_UP, SDL_HAT_DOWN, SDL_HAT_LEFT, SDL_HAT_RIGHT};
    // The code must already lie within the four hat codes, since it indexes the table. The hat
    // value is a bit mask, so a diagonal such as up-left holds two codes at once.
    return (hat & direction[code - JOY_HAT_UP]) != 0;
}

// One pass of Update: the codes of one configuration (of one key set) drive one slot's
// key states. `handled` is shared by all passes of an event, so a key, mouse button or
// joystick button reaches only the first matching key slot of the first matching pass.
class InputPass {
  public:
    InputPass(const CInputControl& config, int16_t device, int16_t keyset, COutputControl& output,
              bool mayChangeAll, bool& handled, int16_t& lastkey)
        : codes(config.keys[keyset]), device(device), output(output), mayChangeAll(mayChangeAll),
          handled(handled), lastkey(lastkey), keyset(keyset) {}

    void Apply(const SDL_Event& event) {
        // Mouse events belong to the keyboard device, so a slot that plays with a joystick ignores
        // them.
        if (device == DEVICE_KEYBOARD)
            ApplyKeyboard(event);
        else
            ApplyJoystick(event);
    }

  private:
    // In play a bot's (or empty) slot follows the device only for Pause and Exit.
    bool MayChange(int j) const {
        return mayChangeAll || keyset == KEYSET_MENU || j == GAMEKEY_PAUSE || j == GAMEKEY_EXIT;
    }

    void Press(int j) {
        // The permission check sits here and in Release, not in the search, so a bot's binding can
        // match an event and use it up without changing any key.
        if (MayChange(j)) ::Press(output.keys[j]);
    }
    void Release(int j) {
        if (MayChange(j)) ::Release(output.keys[j]);
    }

    // Returns the lowest key slot bound to the code, or -1. If a code is bound twice in a key set,
    // the later slot never receives it from a key or button.
    int FindCode(int code) const {
        for (int j = 0; j < NUM_KEYS; j++) {
            if (codes[j] == code) return j;
        }
        return -1;
    }

    void ApplyKeyboard(const SDL_Event& event) {
        switch (event.type) {
        case SDL_KEYDOWN: {
            const int sym = event.key.keysym.sym;
            // NOTE: symbol 0 is what SDL reports for a key it cannot name, and 0 is the
            // default "no key" of several slots, so it never matches a binding.
            const int j = sym == 0 ? -1 : FindCode(sym);
            if (!handled && j >= 0) {
                handled = true;
                Press(j);
            }
            // Recorded for every key-down, bound or not and handled or not; only keyboard passes
            // do this.
            lastkey = static_cast<int16_t>(sym);
            break;
        }
        case SDL_KEYUP: {
            const int sym = event.key.keysym.sym;
            const int j = sym == 0 ? -1 : FindCode(sym);
            // Passes run in the same order as for the key-down, so with unchanged bindings and key
            // set the release reaches the slot that took the press.
            if (!handled && j >= 0) {
                handled = true;
                Release(j);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // One motion event presses at most one key slot. With Left and Right bound in that
            // order and xrel 5, Left is released, Right is pressed and the loop ends; later slots
            // and passes keep their state.
            for (int j = 0; j < NUM_KEYS && !handled; j++) {
                const int16_t code = codes[j];
                // Keyboard codes are skipped because the branch below would otherwise release a
                // held key whenever the mouse moved.
                if (code <= KEYBOARD_CODE_LAST) continue;
                if (MotionHoldsCode(event.motion, code)) {
                    handled = true;
                    Press(j);
                } else if (code != MOUSE_SCROLL_UP && code != MOUSE_SCROLL_DOWN) {
                    Release(j);
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN: {
            // Adding the offset puts mouse buttons in the same number range as key symbols, so one
            // code table serves both.
            const int j = FindCode(event.button.button + MOUSE_BUTTON_START);
            if (!handled && j >= 0) {
                handled = true;
                Press(j);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const int j = FindCode(event.button.button + MOUSE_BUTTON_START);
            if (!handled && j >= 0) {
                handled = true;
                // The wheel has no release of its own; the next frame releases it.
                if (codes[j] != MOUSE_SCROLL_UP && codes[j] != MOUSE_SCROLL_DOWN) Release(j);
            }
            break;
        }
        default:
            break;
        }
    }

    static bool MotionHoldsCode(const SDL_MouseMotionEvent& motion, int16_t code) {
        // Horizontal movement has no dead zone: a single pixel counts, while vertical movement
        // must exceed the limit. A zero movement holds neither direction.
        switch (code) {
        case MOUSE_UP:
            return motion.yrel < -MOUSE_Y_DEAD_ZONE;
        case MOUSE_DOWN:
            return motion.yrel > MOUSE_Y_DEAD_ZONE;
        case MOUSE_LEFT:
            return motion.xrel < 0;
        case MOUSE_RIGHT:
            return motion.xrel > 0;
        default:
            break;
        }
        // A held button: the motion event's button state has one bit per button 1 to 8.
        const int button = code - MOUSE_BUTTON_START;
        // The range test comes first so that the shift in SDL_BUTTON gets only valid numbers. With
        // state 5, buttons 1 and 3 are held, their bits being 1 and 4.
        return button >= 1 && button <= 8 && (motion.state & SDL_BUTTON(button)) != 0;
    }

    void ApplyJoystick(const SDL_Event& event) {
        switch (event.type) {
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            if (event.jbutton.which != device) return;
            // SDL counts joystick buttons from 0, so the first button has the code
            // JOY_BUTTON_START itself.
            const int j = FindCode(event.jbutton.button + JOY_BUTTON_START);
            if (!handled && j >= 0) {
                handled = true;
                if (event.type == SDL_JOYBUTTONDOWN)
                    Press(j);
                else
                    Release(j);
            }
            break;
        }
        case SDL_JOYHATMOTION:
            if (event.jhat.which != device) return;
            for (int j = 0; j < NUM_KEYS; j++) {
                // Keeps stick and button bindings out of the release below, and keeps the table
                // index in HatHoldsCode within range.
                if (codes[j] < JOY_HAT_UP || codes[j] > JOY_HAT_RIGHT) continue;
                // The hat reports its whole position, so each bound direction is set afresh:
                // up-left presses both Up and Left, and the centred value 0 releases all four.
                // Slots sharing this joystick all follow it.
                if (HatHoldsCode(event.jhat.value, codes[j])) {
                    handled = true;
                    Press(j);
                } else {
                    Release(j);
                }
            }
            break;
        case SDL_JOYAXISMOTION:
            if (event.jaxis.which != device) return;
            for (int j = 0; j < NUM_KEYS; j++) {
                if (!AxisOwnsCode(event.jaxis.axis, codes[j])) continue;
                // Swinging the stick from one side to the other releases the old direction and
                // presses the new one in the same event; inside the dead zone both are released.
                if (AxisHoldsCode(event.jaxis.axis, codes[j], event.jaxis.value)) {
                    if (MayChange(j)) handled = true;
                    Press(j);
                } else {
                    Release(j);
                }
            }
            break;
        default:
            break;
        }
    }

    // Points at the chosen key set inside the configuration, which must outlive the pass; nothing
    // is copied.
    const int16_t* codes;
    int16_t device;
    COutputControl& output;
    bool mayChangeAll;
    bool& handled;
    int16_t& lastkey;
    int16_t keyset;
};

} // namespace

void CPlayerInput::Update(SDL_Event event, int16_t keyset) {
    bool handled = false;

    // Player 1 can always work the menus from the keyboard, whatever device it plays with.
    if (keyset == KEYSET_MENU && inputcontrols[0] && inputcontrols[0]->device != DEVICE_KEYBOARD) {
        // Runs before the slot passes, so a key bound here is taken before another slot can match
        // it. The result goes to player 1's output, with every key allowed to change.
        InputPass(game_values.inputconfigs[0][0], DEVICE_KEYBOARD, KEYSET_MENU, outputcontrols[0], true,
                  handled, lastkey)
            .Apply(event);
    }

    // Lower slots go first: when two slots bind the same keyboard key, the lower one gets it.
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        if (!inputcontrols[slot]) continue;
        const bool human = game_values.playercontrol[slot] == CONTROL_HUMAN;
        const CInputControl& config = *inputcontrols[slot];
        InputPass(config, config.device, keyset, outputcontrols[slot], human, handled, lastkey).Apply(event);
    }
}

// Ends the life of the presses gathered by Update. The key set should be the one Update was given,
// because it decides which bindings are looked at for mouse movement and the wheel.
void CPlayerInput::ClearPressedKeys(int16_t keyset) {
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        for (int j = 0; j < NUM_KEYS; j++) {
            KeyState& key = outputcontrols[slot].keys[j];
            key.pressed = false;
            // Letting go of the key here makes the next wheel step count as a new press; if down
            // stayed set, Press would see the key as still held.
            if (mouseused && inputcontrols[slot] &&
                IsMomentaryMouseCode(inputcontrols[slot]->keys[keyset][j]))
                key.down = false;
        }
    }
    lastkey = 0;
}

// Also drops held keys, in slots without a configuration too. A key that is physically down then
// reads as up until another press event arrives.
void CPlayerInput::ResetKeys() {
    for (COutputControl& output : outputcontrols) {
        for (KeyState& key : output.keys)
            key = KeyState{false, false};
    }
    lastkey = 0;
}

// Has to run again after bindings or slot configurations change, or ClearPressedKeys may leave
// movement and wheel keys held. Ordinary mouse buttons do not count, as they send their own
// release. Both play and menu key sets are searched.
void CPlayerInput::CheckIfMouseUsed() {
    mouseused = false;
    for (const CInputControl* config : inputcontrols) {
        if (!config) continue;
        for (int keyset = 0; keyset < NUM_KEYSETS; keyset++) {
            for (int j = 0; j < NUM_KEYS; j++) {
                if (IsMomentaryMouseCode(config->keys[keyset][j])) mouseused = true;
            }
        }
    }
}
