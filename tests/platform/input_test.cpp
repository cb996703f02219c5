/*
 * Feeds made-up SDL events to CPlayerInput and checks the key states it keeps for the four slots,
 * then checks key labels and default bindings against fixed tables and the README. Frame drives
 * the event tests: it clears the last frame's presses, pushes the events through SDL's queue and
 * hands them to Update, after which Key reads the result from outputcontrols. All of this lives in
 * the global game_values, which SetUp returns to its defaults. A slot reads its bindings through a
 * pointer into inputconfigs, so a test may edit them in place, but CheckIfMouseUsed must run again
 * after a mouse code is bound or unbound.
 */
#include "core/game_values.h"
#include "platform/input.h"
#include "support/game_values_guard.h"
#include "support/readme_table.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

SDL_Event KeyEvent(bool down, int sym) {
    // Value-initialising the event zeroes the fields a test doesn't set, so no stray modifier or
    // device number can influence Update. The other builders do the same.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    return e;
}
SDL_Event KeyDown(int sym) {
    return KeyEvent(true, sym);
}
SDL_Event KeyUp(int sym) {
    return KeyEvent(false, sym);
}

// The buttons argument is a mask as built by SDL_BUTTON, not a button number. Negative yrel is
// upward and positive xrel is to the right, as in SDL's screen coordinates.
SDL_Event MouseMotion(int xrel, int yrel, uint8_t buttons = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = static_cast<Sint16>(xrel);
    e.motion.yrel = static_cast<Sint16>(yrel);
    e.motion.state = buttons;
    return e;
}

SDL_Event MouseButton(bool down, int button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event JoyButton(bool down, int which, int button) {
    SDL_Event e{};
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = static_cast<Uint8>(which);
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event JoyAxis(int which, int axis, int value) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.which = static_cast<Uint8>(which);
    e.jaxis.axis = static_cast<Uint8>(axis);
    e.jaxis.value = static_cast<Sint16>(value);
    return e;
}

// The value is a mask of SDL_HAT_ bits giving the whole position of the hat, so one event can
// press some directions and release others.
SDL_Event JoyHat(int which, int value) {
    SDL_Event e{};
    e.type = SDL_JOYHATMOTION;
    e.jhat.which = static_cast<Uint8>(which);
    e.jhat.value = static_cast<Uint8>(value);
    return e;
}

// The expected state of one key: down lasts as long as the key is held, while pressed is set just
// for the frame in which it went down.
struct Held {
    bool down;
    bool pressed;
};

// The expected value must stand on the left, since no overload for the reverse order is declared
// here. The tests wrap this in EXPECT_TRUE, which can't print the two states, so they add Describe
// to the message.
bool operator==(const Held& a, const KeyState& b) {
    return a.down == b.down && a.pressed == b.pressed;
}

std::string Describe(const KeyState& k) {
    return std::string("down=") + (k.down ? "1" : "0") + " pressed=" + (k.pressed ? "1" : "0");
}

class PlayerInputTest : public ::testing::Test {
  protected:
    // SDL is started once for the whole suite, because the event queue needs the video subsystem.
    // Events left by one test would therefore still be there for the next, which is why SetUp
    // drains the queue.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        // The defaults come first because CheckIfMouseUsed works out mouseused from the bindings
        // in force; run earlier, it would judge those left by the previous test.
        SetGameValuesDefaults(game_values);
        input().ResetKeys();
        input().CheckIfMouseUsed();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }

    static CPlayerInput& input() { return game_values.playerinput; }
    static const KeyState& Key(int slot, int key) { return input().outputcontrols[slot].keys[key]; }

    // Sets a slot's chosen configuration: [slot][0] keyboard, [slot][1] joystick.
    static void Use(int slot, int kind) {
        input().inputcontrols[slot] = &game_values.inputconfigs[slot][kind];
        input().CheckIfMouseUsed();
    }

    // One frame as the loops run it: clear, then every queued event through Update.
    static void Frame(const std::vector<SDL_Event>& events, int16_t keyset = KEYSET_GAME) {
        // Clearing has to come before the updates: pressed then survives until the caller looks at
        // it and goes away at the start of the next frame. Clearing afterwards would hide each new
        // press from the tests.
        input().ClearPressedKeys(keyset);
        // The loop variable is a copy because SDL_PushEvent takes a pointer to a non-const event.
        // SDL copies it into the queue, so it may go out of scope before the polling below.
        for (SDL_Event e : events)
            ASSERT_EQ(SDL_PushEvent(&e), 0);
        SDL_Event e;
        while (SDL_PollEvent(&e))
            input().Update(e, keyset);
    }

    ScopedGameValues keepValues;
};

// Frame scripts on slot 0's keyboard Left key (276): the state after each frame.
TEST_F(PlayerInputTest, KeyboardPressHoldAndRelease) {
    struct Step {
        std::vector<SDL_Event> events;
        Held left;
    };
    struct Script {
        const char* name;
        std::vector<Step> steps;
    };
    // A second key-down for a key already held leaves pressed false. A tap that starts and ends
    // within one frame still reports pressed with down false, so a quick press isn't lost.
    const std::vector<Script> scripts = {
        {"held across frames",
         {{{KeyDown(276)}, {true, true}}, {{}, {true, false}}, {{KeyUp(276)}, {false, false}}}},
        {"key repeat is no new press", {{{KeyDown(276)}, {true, true}}, {{KeyDown(276)}, {true, false}}}},
        {"down and up within one frame", {{{KeyDown(276), KeyUp(276)}, {false, true}}, {{}, {false, false}}}},
        {"unbound key changes nothing", {{{KeyDown(122)}, {false, false}}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        // The key repeat script ends with Left still down; without this reset the next script
        // would start from that state.
        input().ResetKeys();
        for (size_t i = 0; i < script.steps.size(); i++) {
            Frame(script.steps[i].events);
            EXPECT_TRUE(script.steps[i].left == Key(0, GAMEKEY_LEFT))
                << "frame " << i << ": " << Describe(Key(0, GAMEKEY_LEFT));
        }
    }
}

// A key, mouse or joystick button reaches only the first key slot that binds it, even when
// that slot may not change its state (a bot or empty slot in play).
TEST_F(PlayerInputTest, SharedBindingDrivesOnlyTheFirstSlot) {
    struct Case {
        int16_t slot0control;
        bool slot0left;
        bool slot1left;
    };
    const Case cases[] = {
        {CONTROL_HUMAN, true, false},
        {CONTROL_BOT, false, false},
        {CONTROL_OFF, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot0control);
        input().ResetKeys();
        game_values.playercontrol[0] = c.slot0control;
        game_values.playercontrol[1] = CONTROL_HUMAN;
        // Key 276 is already slot 0's Left, so both slots now bind it. Slot 1 is human and could
        // take it, which shows that the search stops at slot 0 even when that slot refuses the
        // key.
        game_values.inputconfigs[1][0].keys[KEYSET_GAME][GAMEKEY_LEFT] = 276;
        Frame({KeyDown(276)});
        EXPECT_EQ(Key(0, GAMEKEY_LEFT).down, c.slot0left);
        EXPECT_EQ(Key(1, GAMEKEY_LEFT).down, c.slot1left);
    }
}

TEST_F(PlayerInputTest, BotSlotTakesOnlyPauseAndExitInPlay) {
    game_values.playercontrol[0] = CONTROL_BOT;
    // By default these are slot 0's Left, Jump, Pause and Exit in that order. Key 273 is used
    // again below, where KEYSET_MENU makes the same key Up.
    Frame({KeyDown(276), KeyDown(273), KeyDown(13), KeyDown(27)});
    EXPECT_FALSE(Key(0, GAMEKEY_LEFT).down);
    EXPECT_FALSE(Key(0, GAMEKEY_JUMP).down);
    EXPECT_TRUE(Key(0, GAMEKEY_PAUSE).pressed);
    EXPECT_TRUE(Key(0, GAMEKEY_EXIT).pressed);

    // The menus take every key of a bot slot.
    input().ResetKeys();
    Frame({KeyDown(273)}, KEYSET_MENU);
    EXPECT_TRUE(Key(0, MENUKEY_UP).pressed);
}

// Key symbol 0 is SDL's "unknown key" and the default unbound Pause/Exit of slots 1 to 3.
TEST_F(PlayerInputTest, KeySymbolZeroIsNeverABinding) {
    for (int slot = 0; slot < 4; slot++)
        game_values.playercontrol[slot] = CONTROL_HUMAN;
    // All four slots were made human first, since a bot or empty slot would refuse most keys
    // anyway and the check would prove little.
    Frame({KeyDown(0)});
    for (int slot = 0; slot < 4; slot++) {
        for (int key = 0; key < NUM_KEYS; key++)
            EXPECT_FALSE(Key(slot, key).down) << "slot " << slot << " key " << key;
    }
    Frame({KeyDown(0)}, KEYSET_MENU);
    EXPECT_FALSE(Key(1, MENUKEY_RANDOM).down);
}

TEST_F(PlayerInputTest, LastKeyHoldsTheFramesLastKeyDown) {
    // The final key-up of 97 must not replace 122, as key-downs alone set lastkey. The empty frame
    // that follows sends no events, so it is ClearPressedKeys that puts it back to 0.
    Frame({KeyDown(97), KeyDown(122), KeyUp(97)});
    EXPECT_EQ(input().lastkey, 122);
    Frame({});
    EXPECT_EQ(input().lastkey, 0);
}

// With player 1 on a joystick its keyboard menu keys still work the menus, for slot 0 only.
TEST_F(PlayerInputTest, Player1KeepsTheKeyboardInTheMenus) {
    Use(0, 1);
    Frame({KeyDown(13)}, KEYSET_MENU);
    EXPECT_TRUE(Key(0, MENUKEY_SELECT).pressed);
    for (int slot = 1; slot < 4; slot++)
        EXPECT_FALSE(Key(slot, MENUKEY_SELECT).down);

    input().ResetKeys();
    // The same key is slot 0's default keyboard Pause in play, so this shows that the fallback to
    // the keyboard ends with the menus.
    Frame({KeyDown(13)}, KEYSET_GAME);
    EXPECT_FALSE(Key(0, GAMEKEY_PAUSE).down);
}

TEST_F(PlayerInputTest, MouseCodes) {
    CInputControl& keyboard = game_values.inputconfigs[0][0];
    keyboard.keys[KEYSET_GAME][GAMEKEY_JUMP] = MOUSE_UP;
    keyboard.keys[KEYSET_GAME][GAMEKEY_RIGHT] = MOUSE_RIGHT;
    keyboard.keys[KEYSET_GAME][GAMEKEY_TURBO] = MOUSE_SCROLL_UP;
    keyboard.keys[KEYSET_GAME][GAMEKEY_USEITEM] = 328; // left button
    // Needed after the edits above: the release of wheel and motion codes at the next frame
    // depends on mouseused, which is worked out here and not when a binding is written.
    input().CheckIfMouseUsed();
    ASSERT_TRUE(input().mouseused);

    struct Step {
        std::vector<SDL_Event> events;
        int key;
        Held expected;
    };
    struct Script {
        const char* name;
        std::vector<Step> steps;
    };
    // Motion and wheel codes have no lasting release of their own, so the next frame's clear lets
    // them go, while a real button stays down until its button-up. The distances differ by
    // direction: one pixel to the right already presses, three upward do not. In the third script
    // the move to the left ends Right's down but leaves pressed set, as for a key tapped within
    // one frame.
    const std::vector<Script> scripts = {
        {"3 px up is no move", {{{MouseMotion(0, -3)}, GAMEKEY_JUMP, {false, false}}}},
        {"6 px up holds until the next frame",
         {{{MouseMotion(0, -6)}, GAMEKEY_JUMP, {true, true}}, {{}, GAMEKEY_JUMP, {false, false}}}},
        {"a motion that does not match releases",
         {{{MouseMotion(1, 0), MouseMotion(-1, 0)}, GAMEKEY_RIGHT, {false, true}}}},
        {"wheel up survives its button-up until the next frame",
         {{{MouseButton(true, SDL_BUTTON_WHEELUP), MouseButton(false, SDL_BUTTON_WHEELUP)},
           GAMEKEY_TURBO,
           {true, true}},
          {{}, GAMEKEY_TURBO, {false, false}}}},
        {"a held button is not momentary",
         {{{MouseButton(true, SDL_BUTTON_LEFT)}, GAMEKEY_USEITEM, {true, true}},
          {{}, GAMEKEY_USEITEM, {true, false}},
          {{MouseButton(false, SDL_BUTTON_LEFT)}, GAMEKEY_USEITEM, {false, false}}}},
        {"a motion with the button held presses it",
         {{{MouseMotion(0, 0, SDL_BUTTON(SDL_BUTTON_LEFT))}, GAMEKEY_USEITEM, {true, true}}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        input().ResetKeys();
        for (size_t i = 0; i < script.steps.size(); i++) {
            const Step& step = script.steps[i];
            Frame(step.events);
            EXPECT_TRUE(step.expected == Key(0, step.key))
                << "frame " << i << ": " << Describe(Key(0, step.key));
        }
    }

    // Without mouseused nothing releases the wheel.
    input().mouseused = false;
    input().ResetKeys();
    // The same wheel turn as in the script above, but with mouseused off the code is still down
    // after the following empty frame.
    Frame({MouseButton(true, SDL_BUTTON_WHEELUP)});
    Frame({});
    EXPECT_TRUE(Key(0, GAMEKEY_TURBO).down);
}

TEST_F(PlayerInputTest, CheckIfMouseUsedLooksAtBothKeySetsOfChosenConfigurations) {
    EXPECT_FALSE(input().mouseused);
    // This binding is in the menu key set and the one tried further down is in the game key set,
    // so between them both sets are looked at. Slot 3 is the last slot, so a scan that stopped
    // early would miss it.
    game_values.inputconfigs[3][0].keys[KEYSET_MENU][MENUKEY_FASTMAP] = MOUSE_SCROLL_DOWN;
    input().CheckIfMouseUsed();
    EXPECT_TRUE(input().mouseused);
    Use(3, 1); // the joystick configuration binds no mouse code
    EXPECT_FALSE(input().mouseused);
    game_values.inputconfigs[3][1].keys[KEYSET_GAME][GAMEKEY_LEFT] = 330; // right button: not momentary
    input().CheckIfMouseUsed();
    EXPECT_FALSE(input().mouseused);
}

// Slot 0 on joystick 0 with the default joystick game keys: Left 2, Right 3, Down 1.
TEST_F(PlayerInputTest, JoystickAxisThresholds) {
    Use(0, 1);
    struct Step {
        SDL_Event event;
        Held left, right, down;
    };
    // The steps build on each other, as nothing is reset between them. The threshold is exclusive:
    // 16384 does nothing and 16385 presses Right. At -16384 Right is released without Left being
    // pressed, and -16385 then presses Left. Moving axis 1 leaves Left held, because an axis
    // affects just its own two directions.
    const Step steps[] = {
        {JoyAxis(0, 0, 16384), {false, false}, {false, false}, {false, false}},
        {JoyAxis(0, 0, 16385), {false, false}, {true, true}, {false, false}},
        {JoyAxis(0, 0, 32767), {false, false}, {true, false}, {false, false}},
        {JoyAxis(0, 0, -16384), {false, false}, {false, false}, {false, false}},
        {JoyAxis(0, 0, -16385), {true, true}, {false, false}, {false, false}},
        {JoyAxis(0, 1, 20000), {true, false}, {false, false}, {true, true}},
        {JoyAxis(1, 0, 0), {true, false}, {false, false}, {true, false}}, // another joystick
        {JoyAxis(0, 4, 0), {true, false}, {false, false}, {true, false}}, // an axis without codes
        {JoyAxis(0, 0, 0), {false, false}, {false, false}, {true, false}},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); i++) {
        SCOPED_TRACE(i);
        Frame({steps[i].event});
        EXPECT_TRUE(steps[i].left == Key(0, GAMEKEY_LEFT)) << Describe(Key(0, GAMEKEY_LEFT));
        EXPECT_TRUE(steps[i].right == Key(0, GAMEKEY_RIGHT)) << Describe(Key(0, GAMEKEY_RIGHT));
        EXPECT_TRUE(steps[i].down == Key(0, GAMEKEY_DOWN)) << Describe(Key(0, GAMEKEY_DOWN));
    }
}

TEST_F(PlayerInputTest, HatDiagonals) {
    Use(0, 1);
    CInputControl& joy = game_values.inputconfigs[0][1];
    joy.keys[KEYSET_GAME][GAMEKEY_JUMP] = JOY_HAT_UP;
    joy.keys[KEYSET_GAME][GAMEKEY_LEFT] = JOY_HAT_LEFT;
    joy.keys[KEYSET_GAME][GAMEKEY_DOWN] = JOY_HAT_DOWN;
    joy.keys[KEYSET_GAME][GAMEKEY_RIGHT] = JOY_HAT_RIGHT;
    struct Step {
        int hat;
        Held up, left, down, right;
    };
    // The state carries over from row to row. Going from up to left-up keeps Up down without a new
    // press and newly presses Left; right-down then releases both and presses the other two in a
    // single event.
    const Step steps[] = {
        {SDL_HAT_UP, {true, true}, {false, false}, {false, false}, {false, false}},
        {SDL_HAT_LEFTUP, {true, false}, {true, true}, {false, false}, {false, false}},
        {SDL_HAT_RIGHTDOWN, {false, false}, {false, false}, {true, true}, {true, true}},
        {SDL_HAT_CENTERED, {false, false}, {false, false}, {false, false}, {false, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.hat);
        Frame({JoyHat(0, step.hat)});
        EXPECT_TRUE(step.up == Key(0, GAMEKEY_JUMP)) << Describe(Key(0, GAMEKEY_JUMP));
        EXPECT_TRUE(step.left == Key(0, GAMEKEY_LEFT)) << Describe(Key(0, GAMEKEY_LEFT));
        EXPECT_TRUE(step.down == Key(0, GAMEKEY_DOWN)) << Describe(Key(0, GAMEKEY_DOWN));
        EXPECT_TRUE(step.right == Key(0, GAMEKEY_RIGHT)) << Describe(Key(0, GAMEKEY_RIGHT));
    }
}

// Two slots on one joystick: a button reaches the first slot only, an axis reaches both.
TEST_F(PlayerInputTest, ButtonsReachOneSlotAxesReachAll) {
    Use(0, 1);
    Use(1, 1);
    // Button 0 is the default Jump and -30000 is well past the threshold for Left. Both slots bind
    // both inputs, so any difference between them comes from how Update hands events out.
    Frame({JoyButton(true, 0, 0), JoyAxis(0, 0, -30000)});
    EXPECT_TRUE(Key(0, GAMEKEY_JUMP).pressed);
    EXPECT_FALSE(Key(1, GAMEKEY_JUMP).down);
    EXPECT_TRUE(Key(0, GAMEKEY_LEFT).down);
    EXPECT_TRUE(Key(1, GAMEKEY_LEFT).down);

    Frame({JoyButton(false, 0, 0), JoyButton(true, 1, 1)}); // joystick 1 is nobody's
    EXPECT_FALSE(Key(0, GAMEKEY_JUMP).down);
    EXPECT_FALSE(Key(0, GAMEKEY_TURBO).down);
}

TEST_F(PlayerInputTest, ResetKeysReleasesEverything) {
    // Leaves slot 0's Left down and lastkey at 97, so the reset has something to clear.
    Frame({KeyDown(276), KeyDown(97)});
    input().ResetKeys();
    for (int slot = 0; slot < 4; slot++) {
        for (int key = 0; key < NUM_KEYS; key++)
            EXPECT_TRUE((Held{false, false}) == Key(slot, key));
    }
    EXPECT_EQ(input().lastkey, 0);
}

TEST(InputNames, LabelsInsideAndOutsideTheirTables) {
    struct Case {
        const char* (*lookup)(int);
        int code;
        const char* label;
    };
    // A code without a label gives an empty string and not null, which EXPECT_STREQ tells apart.
    // Joystick button labels count from 1: code 12 is Button 1, code 29 is 29 - 11 = Button 18,
    // and 30 is past the end.
    const Case cases[] = {
        {GetKeyName, 0, "Unknown"},
        {GetKeyName, 34, "\""},
        {GetKeyName, 37, ""},
        {GetKeyName, 97, "A"},
        {GetKeyName, 160, "World 0"},
        {GetKeyName, 237, "World 67"},
        {GetKeyName, 247, "World 77"},
        {GetKeyName, 255, "World 95"},
        {GetKeyName, 271, "Keypad Enter"},
        {GetKeyName, 296, "F15"},
        {GetKeyName, 298, ""},
        {GetKeyName, 322, "Undo"},
        {GetKeyName, 327, "Mouse Button 1"},
        {GetKeyName, 333, "Mouse Button 4"},
        {GetKeyName, 339, "Mouse Button 10"},
        {GetKeyName, 340, ""},
        {GetKeyName, 400, ""},
        {GetKeyName, -1, ""},
        {GetJoyName, 11, "Pad Right"},
        {GetJoyName, 12, "Button 1"},
        {GetJoyName, 29, "Button 18"},
        {GetJoyName, 30, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.lookup(c.code), c.label) << c.code;
    EXPECT_STREQ(GameInputNames[GAMEKEY_USEITEM], "Use Item");
    EXPECT_STREQ(MenuInputNames[MENUKEY_FASTMAP], "Fast Map");
}

// The README's key table names each slot's default keys as players read them ("Left / Right
// arrows", "Right Ctrl"); each must be the key the game gives that slot, by the name the
// Controls screen shows for it.
TEST(InputNames, TheReadmeKeyTableNamesEachSlotsDefaultKeys) {
    std::ifstream readme(HOPBRAWL_SOURCE_DIR "/../README.md");
    ASSERT_TRUE(readme) << "no README.md beside src/";
    struct Column {
        int set;
        int key;
    };
    // One entry for each README column after the slot number, in the same order, and within an
    // entry one key for each name in the cell. A new column in the README needs a new entry here.
    const std::vector<std::vector<Column>> columns = {
        {{KEYSET_GAME, GAMEKEY_LEFT}, {KEYSET_GAME, GAMEKEY_RIGHT}},
        {{KEYSET_GAME, GAMEKEY_JUMP}},
        {{KEYSET_GAME, GAMEKEY_DOWN}},
        {{KEYSET_GAME, GAMEKEY_TURBO}},
        {{KEYSET_GAME, GAMEKEY_USEITEM}},
        {{KEYSET_MENU, MENUKEY_SELECT}, {KEYSET_MENU, MENUKEY_CANCEL}},
    };
    // The README's words where the Controls screen says it otherwise.
    const auto asShown = [](std::string name) {
        // The size test keeps a name that is nothing but the suffix from being erased to an empty
        // one. "Right arrows" becomes "Right", the label GetKeyName is expected to give.
        for (const char* arrow : {" arrows", " arrow"})
            if (name.size() > std::strlen(arrow) &&
                name.compare(name.size() - std::strlen(arrow), std::string::npos, arrow) == 0)
                name.erase(name.size() - std::strlen(arrow));
        if (name == "Right Ctrl") name = "Right Control";
        return name;
    };
    int rows = 0;
    bool header = false;
    for (std::string line; std::getline(readme, line);) {
        // Searching backwards from position 0 can match just at the start of the line, which makes
        // this a prefix test.
        if (line.rfind("| slot |", 0) == 0) {
            header = true;
            EXPECT_EQ(line, "| slot | left / right | jump | down | turbo (run, throw) | use item | menu: "
                            "select / cancel |");
            continue;
        }
        if (!header) continue;
        if (line.rfind("|", 0) != 0) break; // the table ends
        if (line.rfind("|---", 0) == 0) continue;
        const std::vector<std::string> cells = TableCells(line);
        // The extra one is the slot number's cell. This has to be an ASSERT because the loop below
        // indexes cells by column.
        ASSERT_EQ(cells.size(), columns.size() + 1) << line;
        const int slot = rows++;
        // Stops a surplus row before its number is used to index controlkeys. Slots count from 0
        // here and from 1 in the README.
        ASSERT_LT(slot, NUM_SLOTS) << line;
        EXPECT_EQ(cells[0], std::to_string(slot + 1)) << line;
        for (size_t c = 0; c < columns.size(); c++) {
            std::vector<std::string> names;
            std::string cell = cells[c + 1];
            // Splits the cell at its separators. For "Left / Right arrows" bar is 4, "Left" is
            // stored and 4 + 3 = 7 characters are erased, leaving "Right arrows" for the push_back
            // after the loop.
            for (size_t bar; (bar = cell.find(" / ")) != std::string::npos; cell.erase(0, bar + 3))
                names.push_back(cell.substr(0, bar));
            names.push_back(cell);
            ASSERT_EQ(names.size(), columns[c].size()) << line;
            for (size_t k = 0; k < names.size(); k++) {
                // The indexes are device (0 keyboard, 1 joystick), key set, slot and key.
                const int code = controlkeys[0][columns[c][k].set][slot][columns[c][k].key];
                EXPECT_EQ(asShown(names[k]), GetKeyName(code))
                    << "slot " << slot + 1 << ", column \"" << cells[c + 1] << "\"";
            }
        }
    }
    EXPECT_TRUE(header) << "no key table in README.md";
    // Catches a table that ends early; one with too many rows has already failed inside the loop.
    EXPECT_EQ(rows, NUM_SLOTS);
}

// A joystick works the same in every slot: the stick moves, its first buttons jump, run and
// use the item, and the menu selects and cancels with buttons 1 and 2.
TEST(InputNames, EverySlotsJoystickStartsWithTheSameStickAndButtons) {
    // A label's position is the key's number within its set, so reordering the key constants means
    // reordering these arrays too.
    const char* const game[NUM_KEYS] = {"Joystick Left", "Joystick Right", "Button 1", "Joystick Down",
                                        "Button 2",      "Button 3",       "Button 4", "Button 5"};
    const char* const menu[NUM_KEYS] = {"Joystick Up", "Joystick Down", "Joystick Left", "Joystick Right",
                                        "Button 1",    "Button 2",      "Button 3",      "Button 4"};
    for (int slot = 0; slot < NUM_SLOTS; slot++)
        for (int key = 0; key < NUM_KEYS; key++) {
            EXPECT_STREQ(GetJoyName(controlkeys[1][KEYSET_GAME][slot][key]), game[key])
                << "slot " << slot + 1 << ", game key " << key;
            EXPECT_STREQ(GetJoyName(controlkeys[1][KEYSET_MENU][slot][key]), menu[key])
                << "slot " << slot + 1 << ", menu key " << key;
        }
}

} // namespace
