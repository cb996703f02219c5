// The weapon, item selection and item settings pages as the player meets them: what each
// field shows of its setting, what it writes back, and where the focus goes.

#include "core/game_values.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "objects/powerups/powerup.h"
#include "support/headless_match.h"
#include "support/manual_clock.h"
#include "ui/basic_widgets.h"
#include "ui/value_fields.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace {

// One row of a focus table: with the focus on `from`, pressing `key` must leave it on `to`. The
// null case lets a row say "no neighbor on this side" without repeating its own control.
struct Move {
    UI_Control* from;
    int key;
    UI_Control* to; // null: the focus stays
};

// A test stores the settings it cares about in game_values first, then calls build(), then drives
// the screens through focus() and press(). A setting changed after build() does not reach what the
// fields show.
class ItemScreens : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test builds a menu on a
        // program that did not load.
        ASSERT_TRUE(program.loaded());
        for (int s = 0; s < 4; s++)
            game_values.playerinput.inputcontrols[s] = &game_values.inputconfigs[s][0];
    }

    // The fields read their settings once, when the menu is built.
    void build() {
        // Assigning here destroys a menu from an earlier build(), so control pointers taken before
        // a second call would dangle.
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
    }

    // One frame of player 1's menu key on the screen; its answer.
    MenuCodeEnum press(UI_Menu& screen, int menukey) {
        // Clears the keys of the previous press. Without it a Down after a Right would reach the
        // screen as both keys at once.
        game_values.playerinput.ResetKeys();
        KeyState& state = game_values.playerinput.outputcontrols[0].keys[menukey];
        state.down = state.pressed = true;
        return screen.SendInput(&game_values.playerinput);
    }

    // Sets the focus without key presses, by way of the screen's own remembered control, so a test
    // can start anywhere without depending on the links it is about to check.
    static void focus(UI_Menu& screen, UI_Control* control) {
        screen.remembered = control;
        screen.RestoreCurrent();
    }

    // Each move starts with the focus on `from`.
    void expectMoves(UI_Menu& screen, std::initializer_list<Move> moves) {
        // Indexed by the menu key itself, so the names must stay in the order of the MENUKEY
        // direction values, and a Move may use only those four keys: another one would read past
        // the array.
        static const char* const keyNames[] = {"Up", "Down", "Left", "Right"};
        for (const Move& move : moves) {
            focus(screen, move.from);
            press(screen, move.key);
            // An initializer_list is contiguous, so the pointer difference is the row's index from
            // 0. On the weapons page "move 4, Up" is the fifth entry, {fbLimit, U, back to
            // fbLife}.
            EXPECT_EQ(screen.current, move.to ? move.to : move.from)
                << "move " << (&move - moves.begin()) << ", " << keyNames[move.key];
        }
    }

    // `current` points at an entry of the item list, which is itself a pointer, hence the two
    // steps to the name.
    static std::string shown(MI_SelectField* field) { return (*field->current)->name; }

    // Members are destroyed in reverse order, so the menu goes first, while the clock, the loaded
    // program and the home still exist. Keep `menu` declared last.
    MenuHome home;
    HeadlessProgram program; // gives back the game values as they were
    ManualClock clock;
    // Null until build() runs.
    std::unique_ptr<Menu> menu;
};

TEST_F(ItemScreens, WeaponsPageCrossesBetweenItsColumns) {
    build();
    Menu& m = *menu;
    // The left column runs from fbLife to bLimit, the right one from hLife to blue. Up and Down
    // treat both as one ring of 13 fields closed by the back button, so bLimit leads down to
    // hLife.
    MI_SelectField *fbLife = m.weapons_fireballlife, *fbLimit = m.weapons_fireballlimit,
                   *jumps = m.weapons_featherjumps, *fLimit = m.weapons_featherlimit,
                   *style = m.weapons_boomerangstyle, *bLife = m.weapons_boomeranglife,
                   *bLimit = m.weapons_boomeranglimit, *hLife = m.weapons_hammerlife,
                   *delay = m.weapons_hammerdelay, *power = m.weapons_hammerpower,
                   *hLimit = m.weapons_hammerlimit, *shell = m.weapons_shelllife,
                   *blue = m.weapons_blueblocklife;
    MI_Button* back = m.weapons_back;
    // Crossing is not always reversible: delay and power both go left to fbLimit, which goes right
    // only to delay. Likewise all three boomerang fields go right to blue, which returns to bLife.
    constexpr int U = MENUKEY_UP, D = MENUKEY_DOWN, L = MENUKEY_LEFT, R = MENUKEY_RIGHT;
    // clang-format off
    expectMoves(m.weaponsmenu, {
        {fbLife, U, back},    {fbLife, D, fbLimit}, {fbLife, L, nullptr},  {fbLife, R, hLife},
        {fbLimit, U, fbLife}, {fbLimit, D, jumps},  {fbLimit, L, nullptr}, {fbLimit, R, delay},
        {jumps, U, fbLimit},  {jumps, D, fLimit},   {jumps, L, nullptr},   {jumps, R, hLimit},
        {fLimit, U, jumps},   {fLimit, D, style},   {fLimit, L, nullptr},  {fLimit, R, shell},
        {style, U, fLimit},   {style, D, bLife},    {style, L, nullptr},   {style, R, blue},
        {bLife, U, style},    {bLife, D, bLimit},   {bLife, L, nullptr},   {bLife, R, blue},
        {bLimit, U, bLife},   {bLimit, D, hLife},   {bLimit, L, nullptr},  {bLimit, R, blue},
        {hLife, U, bLimit},   {hLife, D, delay},    {hLife, L, fbLife},    {hLife, R, nullptr},
        {delay, U, hLife},    {delay, D, power},    {delay, L, fbLimit},   {delay, R, nullptr},
        {power, U, delay},    {power, D, hLimit},   {power, L, fbLimit},   {power, R, nullptr},
        {hLimit, U, power},   {hLimit, D, shell},   {hLimit, L, jumps},    {hLimit, R, nullptr},
        {shell, U, hLimit},   {shell, D, blue},     {shell, L, fLimit},    {shell, R, nullptr},
        {blue, U, shell},     {blue, D, back},      {blue, L, bLife},      {blue, R, nullptr},
        {back, U, blue},      {back, D, fbLife},    {back, L, blue},       {back, R, nullptr},
    });
    // clang-format on
    EXPECT_EQ(m.weaponsmenu.headcontrol, fbLife);
    // The last row left the focus on the back button, and Cancel answers from there.
    EXPECT_EQ(press(m.weaponsmenu, MENUKEY_CANCEL), MENU_CODE_BACK_TO_OPTIONS);
}

TEST_F(ItemScreens, ItemSelectionLinksBothColumnsThroughItsButtons) {
    build();
    Menu& m = *menu;
    // The declared return type turns each slider pointer into a UI_Control*, the type a Move
    // holds.
    auto S = [&](int powerup) -> UI_Control* { return m.itemselection_weight[powerup]; };
    UI_Control *restore = m.itemselection_restoredefaults, *back = m.itemselection_back;
    // clang-format off
    expectMoves(m.itemselectionmenu, {
        {S(POWERUP_1UP), MENUKEY_RIGHT, S(POWERUP_STAR)},
        {S(POWERUP_1UP), MENUKEY_UP, back},
        {S(POWERUP_1UP), MENUKEY_LEFT, nullptr},
        {S(POWERUP_STAR), MENUKEY_LEFT, S(POWERUP_1UP)},
        {S(POWERUP_STAR), MENUKEY_UP, restore},
        {S(POWERUP_FEATHER), MENUKEY_DOWN, restore},
        {S(POWERUP_FIREPROOFSHELL), MENUKEY_DOWN, back},
        {S(POWERUP_FIREPROOFSHELL), MENUKEY_RIGHT, nullptr},
        {restore, MENUKEY_UP, S(POWERUP_FEATHER)},
        {restore, MENUKEY_DOWN, S(POWERUP_STAR)},
        {restore, MENUKEY_RIGHT, back},
        {back, MENUKEY_UP, S(POWERUP_FIREPROOFSHELL)},
        {back, MENUKEY_DOWN, S(POWERUP_1UP)},
        {back, MENUKEY_LEFT, restore},
    });
    // clang-format on
    EXPECT_EQ(m.itemselectionmenu.headcontrol, S(POWERUP_1UP));
    // The restore dialog is there, hidden, until the dispatch opens it.
    const UI_Control* const dialog[] = {m.itemselection_dialogimage, m.itemselection_dialogtext1,
                                        m.itemselection_dialogtext2, m.itemselection_dialogyes,
                                        m.itemselection_dialogno};
    for (const UI_Control* hidden : dialog)
        EXPECT_FALSE(hidden->IsVisible());
    // The links between the two answers are read directly, since no key press can be tried on them
    // while the dialog is hidden.
    EXPECT_EQ(m.itemselection_dialogyes->GetNeighbor(NEIGHBOR_RIGHT), m.itemselection_dialogno);
    EXPECT_EQ(m.itemselection_dialogno->GetNeighbor(NEIGHBOR_LEFT), m.itemselection_dialogyes);
    focus(m.itemselectionmenu, restore);
    EXPECT_EQ(press(m.itemselectionmenu, MENUKEY_SELECT), MENU_CODE_RESTORE_DEFAULTS);
}

// Each slider shows and writes its own powerup's weight, and stops at both ends.
TEST_F(ItemScreens, WeightSlidersStopAtZeroAndTen) {
    // The weights sit on both ends of the range and one past it, and must be stored before
    // build().
    game_values.powerupweights[POWERUP_CLOCK] = 0;
    game_values.powerupweights[POWERUP_MOD] = 10;
    game_values.powerupweights[POWERUP_POW] = 11; // from a hand-made options file
    build();
    Menu& m = *menu;
    UI_Menu& screen = m.itemselectionmenu;

    struct Case {
        int powerup;
        int key;
        int16_t shownBefore, weightAfter;
    };
    // Each slider is tried against its stop and away from it: from 0, Left stays at 0 and Right
    // gives 1; from 10, Right stays at 10 and Left gives 9.
    for (const Case& c : {Case{POWERUP_CLOCK, MENUKEY_LEFT, 0, 0}, Case{POWERUP_CLOCK, MENUKEY_RIGHT, 0, 1},
                          Case{POWERUP_MOD, MENUKEY_RIGHT, 10, 10}, Case{POWERUP_MOD, MENUKEY_LEFT, 10, 9}}) {
        MI_PowerupSlider* slider = m.itemselection_weight[c.powerup];
        ASSERT_EQ(slider->GetShortValue(), c.shownBefore) << "powerup " << c.powerup;
        focus(screen, slider);
        // Select hands Left and Right to the slider. Outside modify mode the same keys would move
        // the focus between the columns.
        press(screen, MENUKEY_SELECT);
        ASSERT_TRUE(screen.modifyingitem);
        EXPECT_EQ(press(screen, c.key), MENU_CODE_NONE);
        EXPECT_EQ(game_values.powerupweights[c.powerup], c.weightAfter) << "powerup " << c.powerup;
        EXPECT_EQ(slider->GetShortValue(), c.weightAfter);
        press(screen, MENUKEY_CANCEL); // leave modify mode
        // Both the slider and the stored weight go back to the starting value, so the rows hold in
        // any order.
        slider->SetKey(c.shownBefore);
        game_values.powerupweights[c.powerup] = c.shownBefore;
    }

    // A weight no step matches: the slider rests on its first step and the weight is kept
    // until the player moves it.
    MI_PowerupSlider* pow = m.itemselection_weight[POWERUP_POW];
    EXPECT_EQ(pow->index, 0);
    EXPECT_EQ(game_values.powerupweights[POWERUP_POW], 11);
    focus(screen, pow);
    press(screen, MENUKEY_SELECT);
    press(screen, MENUKEY_RIGHT);
    // The step counts from the slider's resting place, index 0, and not from the stored 11, so one
    // press right gives 1.
    EXPECT_EQ(game_values.powerupweights[POWERUP_POW], 1);
}

TEST_F(ItemScreens, HammerPowerRunsOppositeToItsSetting) {
    game_values.hammer_onekill = true;
    build();
    Menu& m = *menu;
    EXPECT_EQ(shown(m.weapons_hammerpower), "One Kill");

    focus(m.weaponsmenu, m.weapons_hammerpower);
    press(m.weaponsmenu, MENUKEY_SELECT); // steps at once
    EXPECT_EQ(shown(m.weapons_hammerpower), "Multiple Kills");
    EXPECT_FALSE(game_values.hammer_onekill);
    EXPECT_FALSE(m.weaponsmenu.modifyingitem);
    // The field has two choices and wraps, so a second Select returns to "One Kill" and the
    // setting to true.
    press(m.weaponsmenu, MENUKEY_SELECT);
    EXPECT_TRUE(game_values.hammer_onekill);
}

// What a field shows for the stored setting, and how long its list runs.
TEST_F(ItemScreens, FieldsShowTheirStoredSettings) {
    // The times run at 62 to the second: 1860 shows as 30 seconds, 3720 as 60, and 19 is rounded
    // to 0.3. The hammer's 310 is the exception, labelled "No Limit" and not 5 seconds.
    game_values.hammer_life = 310;
    game_values.shell_life = 1860;
    game_values.blueblock_life = 0;
    game_values.fireball_limit = 50;
    game_values.hammer_delay = 19;
    game_values.itemspawntime = 3720;
    game_values.storedusespeed = 2;
    game_values.keepbonusitem = true;
    game_values.swapstyle = SWAPSTYLE_INSTANT;
    build();
    Menu& m = *menu;

    // `items` is the length of the field's whole list, so adding or removing a choice in the menu
    // must be matched here.
    struct Case {
        MI_SelectField* field;
        const char* label;
        size_t items;
    };
    for (const Case& c : {
             Case{m.weapons_hammerlife, "No Limit", 9},
             Case{m.weapons_shelllife, "30 Seconds", 15},
             Case{m.weapons_blueblocklife, "Unlimited", 15},
             Case{m.weapons_fireballlimit, "50", 12},
             Case{m.weapons_hammerdelay, "0.3 Seconds", 11},
             Case{m.itemsettings_itemspawn, "60 Seconds", 12},
             Case{m.itemsettings_storeduse, "Very Slow", 5},
             Case{m.itemsettings_bonusitem, "Keep Always", 2},
             Case{m.itemsettings_swapstyle, "Instant", 3},
         }) {
        EXPECT_EQ(shown(c.field), c.label) << c.field->title;
        EXPECT_EQ(c.field->items.size(), c.items) << c.field->title;
    }
    EXPECT_EQ(m.weapons_fireballlife->items.front()->name, "1 Second");
    // At 62 to the second the longest fireball life is 10 seconds.
    EXPECT_EQ(m.weapons_fireballlife->items.back()->value, 620);
}

TEST_F(ItemScreens, ItemSettingsRingEndsInItsButtons) {
    build();
    Menu& m = *menu;
    UI_Menu& screen = m.itemsettingsmenu;
    EXPECT_EQ(screen.headcontrol, m.itemsettings_storeduse);
    focus(screen, m.itemsettings_bonusitem);
    press(screen, MENUKEY_DOWN);
    EXPECT_EQ(screen.current, m.itemsettings_resetstored);
    EXPECT_EQ(press(screen, MENUKEY_SELECT), MENU_CODE_RESET_STORED_ITEMS);
    // Select on the button only returned its code and left the focus there, so this Down continues
    // from the reset button.
    press(screen, MENUKEY_DOWN);
    EXPECT_EQ(screen.current, m.itemsettings_back);
    press(screen, MENUKEY_DOWN);
    // Down from the back button closes the ring at the head control.
    EXPECT_EQ(screen.current, m.itemsettings_storeduse);
    EXPECT_EQ(press(screen, MENUKEY_CANCEL), MENU_CODE_BACK_TO_OPTIONS);
}

} // namespace
