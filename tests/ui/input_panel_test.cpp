/*
 * Checks the panel on which a player picks a device and binds keys. Menu presses are sent through
 * the panel to its inner menu, while the key being bound comes from the SDL event queue, so a test
 * first opens a field and then has an event waiting for it. Bindings are written straight into
 * game_values.inputconfigs, which the fixture fills with the default keys before each test and
 * puts back afterwards. The last test places the panel in a screen to check how leaving it is
 * reported.
 */
#include "ui/input_panel.h"

#include "platform/input.h"
#include "platform/manifests.h"
#include "support/key_events.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/menu_world.h"
#include "ui/select_field.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// SDL_PollEvent removes one event per call and returns 0 once the queue is empty, so the loop
// needs no body. An event left behind would be taken as the key by the next capture.
void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

// Takes a copy because SDL_PushEvent wants a non-const pointer, while the callers pass const table
// entries and temporaries.
void pushEvent(SDL_Event event) {
    SDL_PushEvent(&event);
}

class InputPanelTest : public MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        drainEvents();
        for (int s = 0; s < 4; s++) {
            for (int d = 0; d < 2; d++) {
                // Each slot has two configurations, 0 for the keyboard and 1 for a joystick, which
                // starts as joystick 0. The default table is indexed in another order: device, key
                // set, slot, key.
                CInputControl& config = game_values.inputconfigs[s][d];
                config.device = d == 0 ? DEVICE_KEYBOARD : 0;
                for (int set = 0; set < NUM_KEYSETS; set++)
                    for (int k = 0; k < NUM_KEYS; k++)
                        config.keys[set][k] = controlkeys[d][set][s][k];
            }
        }
    }
    void TearDown() override {
        drainEvents();
        MenuWorld::TearDown();
    }

    // Down from the "Device" field `steps` times.
    void down(MI_InputControlContainer& panel, int steps) {
        // A failed ASSERT ends this helper only, not the test that called it.
        for (int i = 0; i < steps; i++)
            ASSERT_EQ(panel.SendInput(press(0, MENUKEY_DOWN)), MENU_CODE_NONE);
    }
    int visibleFields(const MI_InputControlContainer& panel, int set) {
        int shown = 0;
        // Visibility adds up as 0 or 1, so the result is a number of rows from 0 to NUM_KEYS.
        for (int k = 0; k < NUM_KEYS; k++)
            shown += panel.keyfields[set][k]->IsVisible();
        return shown;
    }

    // These members save their values while the fixture is constructed, before SetUp overwrites
    // the configurations, and put them back when it is destroyed, after TearDown.
    ScopedRestore<CInputControl[4][2]> keepConfigs{game_values.inputconfigs};
    ScopedRestore<CInputControl* [4]> keepInUse { game_values.playerinput.inputcontrols };
};

// Player 1 has Left on "a" and player 2 has Jump on "w". Binding "a" to player 2's Jump hands the
// old "w" to player 1's Left, so no key is bound twice in the set and no action loses its key. The
// "a" in player 1's menu set stays as it is.
TEST_F(InputPanelTest, CapturingAKeyBoundElsewhereSwapsTheTwoWithinTheKeySet) {
    // Pointers into the live configurations, so the checks below read what the panel wrote.
    int16_t* p0 = game_values.inputconfigs[0][0].keys[KEYSET_GAME];
    int16_t* p1 = game_values.inputconfigs[1][0].keys[KEYSET_GAME];
    int16_t* p0menu = game_values.inputconfigs[0][0].keys[KEYSET_MENU];
    p0[GAMEKEY_LEFT] = SDLK_a;
    p1[GAMEKEY_JUMP] = SDLK_w;
    p0menu[MENUKEY_LEFT] = SDLK_a; // the other key set is never searched

    MI_InputControlContainer panel(&menu_plain_field, 94, 10, 0);
    // Slots count from 0: this is player 2.
    panel.SetPlayer(1);
    down(panel, 4); // key set toggle, Left, Right, Jump
    ASSERT_EQ(panel.innermenu->current, panel.keyfields[KEYSET_GAME][GAMEKEY_JUMP]);
    // This frame only opens the field. The key is queued afterwards and read by the next
    // SendInput.
    ASSERT_EQ(panel.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_NONE);
    EXPECT_TRUE(panel.keyfields[KEYSET_GAME][GAMEKEY_JUMP]->modifying);

    pushKey(SDLK_a);
    EXPECT_EQ(panel.SendInput(idle()), MENU_CODE_NONE);
    EXPECT_EQ(p1[GAMEKEY_JUMP], SDLK_a);
    EXPECT_EQ(p0[GAMEKEY_LEFT], SDLK_w);
    EXPECT_EQ(p0menu[MENUKEY_LEFT], SDLK_a);
    EXPECT_FALSE(panel.keyfields[KEYSET_GAME][GAMEKEY_JUMP]->modifying);
    EXPECT_FALSE(panel.innermenu->modifyingitem);

    // Its own current code again: nothing moves.
    ASSERT_EQ(panel.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_NONE);
    pushKey(SDLK_a);
    panel.SendInput(idle());
    EXPECT_EQ(p1[GAMEKEY_JUMP], SDLK_a);
    EXPECT_EQ(p0[GAMEKEY_LEFT], SDLK_w);
}

// One event given to a waiting field on the keyboard (device -1) or on joystick 0.
TEST_F(InputPanelTest, CaptureMapsEachEventOrKeepsWaitingOrCancels) {
    auto key = [](SDLKey sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        return e;
    };
    // Only the relative movement is filled in. The larger of the two distances picks the direction
    // and a tie counts as vertical: (-7, 3) is left, (3, -6) is up and (6, 6) is down.
    auto motion = [](int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.xrel = static_cast<Sint16>(dx);
        e.motion.yrel = static_cast<Sint16>(dy);
        return e;
    };
    auto button = [](int n) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = static_cast<Uint8>(n);
        e.button.state = SDL_PRESSED;
        return e;
    };
    // A push must go beyond 16384 to count: 16384 is passed over and 16385 is taken. The sign then
    // picks one of the axis's two codes.
    auto axis = [](int n, int value) {
        SDL_Event e{};
        e.type = SDL_JOYAXISMOTION;
        e.jaxis.which = 3; // any joystick is taken
        e.jaxis.axis = static_cast<Uint8>(n);
        e.jaxis.value = static_cast<Sint16>(value);
        return e;
    };
    auto hat = [](int value) {
        SDL_Event e{};
        e.type = SDL_JOYHATMOTION;
        e.jhat.value = static_cast<Uint8>(value);
        return e;
    };
    // Codes for joystick buttons start at 12, so button 5 gives 17.
    auto joybutton = [](int n) {
        SDL_Event e{};
        e.type = SDL_JOYBUTTONDOWN;
        e.jbutton.which = 2;
        e.jbutton.button = static_cast<Uint8>(n);
        e.jbutton.state = SDL_PRESSED;
        return e;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;

    // What the slot holds before the capture. Finding it afterwards means that the capture was
    // cancelled.
    constexpr int16_t OLD = 99;
    // A marker for the table only; the check at the end of the loop replaces it with the code of
    // the closing event.
    constexpr int16_t KEPT = -999; // the capture went on to the closing key press
    struct Case {
        const char* what;
        int16_t device;
        SDL_Event event;
        int16_t expected;
    };
    const Case cases[] = {
        {"a key", DEVICE_KEYBOARD, key(SDLK_b), SDLK_b},
        {"Escape binds on the keyboard", DEVICE_KEYBOARD, key(SDLK_ESCAPE), SDLK_ESCAPE},
        {"a modifier key", DEVICE_KEYBOARD, key(SDLK_LSHIFT), SDLK_LSHIFT},
        {"a quit request is swallowed", DEVICE_KEYBOARD, quit, KEPT},
        {"mouse left", DEVICE_KEYBOARD, motion(-7, 3), 325},
        {"mouse right", DEVICE_KEYBOARD, motion(2, 1), 326},
        {"mouse up", DEVICE_KEYBOARD, motion(3, -6), 323},
        {"an even diagonal is vertical", DEVICE_KEYBOARD, motion(6, 6), 324},
        {"a small vertical twitch is skipped", DEVICE_KEYBOARD, motion(0, 4), KEPT},
        {"mouse button left", DEVICE_KEYBOARD, button(SDL_BUTTON_LEFT), 328},
        {"wheel down", DEVICE_KEYBOARD, button(SDL_BUTTON_WHEELDOWN), 332},
        {"a mouse button past the labels", DEVICE_KEYBOARD, button(13), KEPT},
        {"a joystick event on the keyboard", DEVICE_KEYBOARD, joybutton(1), KEPT},
        {"Escape cancels on a joystick", 0, key(SDLK_ESCAPE), OLD},
        {"other keys wait on a joystick", 0, key(SDLK_b), KEPT},
        {"axis at the edge", 0, axis(0, 16384), KEPT},
        {"axis 0 positive", 0, axis(0, 16385), 3},
        {"axis 1 negative", 0, axis(1, -16385), 0},
        {"axis 2 negative", 0, axis(2, -20000), 6},
        {"axis 3 positive", 0, axis(3, 30000), 5},
        {"axis 4 is not read", 0, axis(4, 30000), KEPT},
        {"hat diagonal is up", 0, hat(SDL_HAT_RIGHTUP), 8},
        {"hat diagonal is down", 0, hat(SDL_HAT_LEFTDOWN), 9},
        {"hat left", 0, hat(SDL_HAT_LEFT), 10},
        {"hat centred", 0, hat(SDL_HAT_CENTERED), KEPT},
        {"a button of another joystick", 0, joybutton(5), 17},
        {"a button past the labels", 0, joybutton(18), KEPT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // When the tested event itself ends the capture, the closing event stays unread in the
        // queue. Without this it would be the first event of the next case.
        drainEvents();
        int16_t slot = OLD;
        MI_InputControlField field(&menu_plain_field, 0, 0, "Jump", 420, 150);
        field.SetDevice(c.device);
        field.SetPlayerIndex(3); // its configuration is not in use: no clash
        field.SetKey(&slot);
        ASSERT_EQ(field.Modify(true), MENU_CODE_MODIFY_ACCEPTED);

        pushEvent(c.event);
        // Closes a capture that is still waiting: a joystick button, or a key on the keyboard.
        pushEvent(c.device == DEVICE_KEYBOARD ? key(SDLK_z) : joybutton(0));
        // A single call has to end the capture. If the first event is of no use, the same call
        // reads on to the closing one: after a quit request the slot holds SDLK_z, and after a
        // centred hat it holds 12.
        EXPECT_EQ(field.SendInput(&game_values.playerinput), MENU_CODE_MODIFY_DONE);
        EXPECT_FALSE(field.modifying);
        const int16_t closing = c.device == DEVICE_KEYBOARD ? int16_t(SDLK_z) : int16_t(12);
        EXPECT_EQ(slot, c.expected == KEPT ? closing : c.expected);
    }
}

// On the keyboard player 1 sees all eight rows of the chosen key set and the other players six.
// The rows of the other set are hidden, not removed, which is why the focus can walk past them.
TEST_F(InputPanelTest, KeySetToggleShowsTheOtherEightRowsAndKeyboardGuestsLackTheLastTwo) {
    MI_InputControlContainer panel(&menu_plain_field, 94, 10, 0);
    EXPECT_EQ(visibleFields(panel, KEYSET_GAME), 8);
    EXPECT_EQ(visibleFields(panel, KEYSET_MENU), 0);

    panel.SetPlayer(1);
    // The title counts players from 1, the slot from 0.
    EXPECT_STREQ(panel.title->text, "Player 2 Controls");
    EXPECT_EQ(visibleFields(panel, KEYSET_GAME), 6);
    EXPECT_FALSE(panel.keyfields[KEYSET_GAME][GAMEKEY_PAUSE]->IsVisible());

    down(panel, 1);
    ASSERT_EQ(panel.innermenu->current, panel.keysetbutton);
    EXPECT_EQ(panel.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_NONE);
    EXPECT_EQ(panel.keyset, KEYSET_MENU);
    EXPECT_STREQ(panel.keysetbutton->name, "Menu");
    EXPECT_EQ(visibleFields(panel, KEYSET_GAME), 0);
    EXPECT_EQ(visibleFields(panel, KEYSET_MENU), 6);

    // Down walks past the hidden game rows to the first menu row.
    down(panel, 1);
    EXPECT_EQ(panel.innermenu->current, panel.keyfields[KEYSET_MENU][0]);

    // Re-entering keeps the key set and puts the focus back on "Device".
    panel.SetPlayer(0);
    EXPECT_EQ(panel.keyset, KEYSET_MENU);
    EXPECT_EQ(visibleFields(panel, KEYSET_MENU), 8);
    EXPECT_EQ(panel.innermenu->current, panel.devicefield);

    down(panel, 1);
    EXPECT_EQ(panel.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_NONE);
    EXPECT_EQ(panel.keyset, KEYSET_GAME);
    EXPECT_STREQ(panel.keysetbutton->name, "Game");
}

TEST_F(InputPanelTest, ChangingTheDeviceSwitchesTheConfigurationAndResetsKeys) {
    // Raised before the panel is built, because the device list is checked straight after
    // construction: "Keyboard" and one joystick.
    ScopedRestore oneJoystick(joystickcount, 1); // no real joystick: its name is null
    // A number other than the joystick about to be chosen, so that the 0 found later must have
    // been written by the choice.
    game_values.inputconfigs[1][1].device = 5;
    game_values.inputconfigs[1][1].keys[KEYSET_GAME][GAMEKEY_JUMP] = 14;

    MI_InputControlContainer panel(&menu_plain_field, 94, 10, 1);
    ASSERT_EQ(panel.devicefield->items.size(), 2u);
    EXPECT_EQ(panel.devicefield->items[1]->name, "Joystick 1");
    EXPECT_EQ(panel.devicefield->GetShortValue(), DEVICE_KEYBOARD);
    EXPECT_EQ(visibleFields(panel, KEYSET_GAME), 6);

    ASSERT_EQ(panel.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_NONE);
    // Starts a fresh frame, in which player 3 holds Up while player 1 presses Right. The change of
    // device must release the held key even though it belongs to another slot.
    idle();
    andHold(2, MENUKEY_UP);
    EXPECT_EQ(panel.SendInput(andPress(0, MENUKEY_RIGHT)), MENU_CODE_NONE);

    CInputControl* joystick = &game_values.inputconfigs[1][1];
    EXPECT_EQ(game_values.playerinput.inputcontrols[1], joystick);
    EXPECT_EQ(joystick->device, 0); // remembers the joystick chosen
    EXPECT_FALSE(game_values.playerinput.outputcontrols[2].keys[MENUKEY_UP].down);
    // The limit of six rows is for keyboard guests; on a joystick player 2 gets all eight.
    EXPECT_EQ(visibleFields(panel, KEYSET_GAME), 8);
    MI_InputControlField* jump = panel.keyfields[KEYSET_GAME][GAMEKEY_JUMP];
    EXPECT_EQ(jump->device, 0);
    // The fields must follow the change of configuration. Still pointing at the keyboard's keys,
    // they would bind joystick codes there.
    EXPECT_EQ(jump->key, &joystick->keys[KEYSET_GAME][GAMEKEY_JUMP]);

    // Another slot on that joystick hides it from the list; "Keyboard" stays.
    panel.SetPlayer(2);
    EXPECT_TRUE(panel.devicefield->items[1]->hidden);
    EXPECT_FALSE(panel.devicefield->items[0]->hidden);
    // The joystick is hidden only from other slots. Player 2, who uses it, still finds it in the
    // list and selected.
    panel.SetPlayer(1);
    EXPECT_FALSE(panel.devicefield->items[1]->hidden);
    EXPECT_EQ(panel.devicefield->GetShortValue(), 0);
}

// The panel reports only that it is done, and the screen turns that into its cancel code because
// the panel is an auto-modify control. The screen owns the panel and deletes it.
TEST_F(InputPanelTest, BackAndCancelBothLeaveForTheControlsScreen) {
    UI_Menu screen;
    auto* panel = new MI_InputControlContainer(&menu_plain_field, 94, 10, 0);
    panel->SetAutoModify(true);
    screen.AddControl(panel, nullptr, nullptr, nullptr, nullptr);
    screen.SetCancelCode(MENU_CODE_BACK_TO_CONTROLS);
    screen.SetHeadControl(panel);
    // Without modify mode the screen would handle the presses itself and the panel would see none
    // of them.
    ASSERT_TRUE(screen.modifyingitem);

    // Up from "Device" reaches "Back".
    EXPECT_EQ(screen.SendInput(press(0, MENUKEY_UP)), MENU_CODE_NONE);
    ASSERT_EQ(panel->innermenu->current, panel->backbutton);
    EXPECT_EQ(screen.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_BACK_TO_CONTROLS);

    // Puts the inner focus back from "Back" to "Device" and returns the screen to its head, so
    // that Cancel is tried from the state in which a player enters the panel.
    panel->SetPlayer(0);
    screen.ResetMenu();
    EXPECT_EQ(screen.SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_BACK_TO_CONTROLS);
    EXPECT_FALSE(panel->modifying);
    EXPECT_FALSE(screen.modifyingitem);
}

} // namespace
