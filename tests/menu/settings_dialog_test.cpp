// The two confirm dialogs of the option screens as the menu loop runs them: "Restore
// Defaults" on the item selection page and "Refresh Maps" on the options screen. Each opens
// with the focus on "No"; Cancel answers "No"; both buttons close it and give the focus back
// to the button that opened it.

#include "core/game_values.h"
#include "core/input_types.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "support/headless_match.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/value_fields.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

enum class Answer { Cancel, No, Yes };

class SettingsDialogs : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        for (int s = 0; s < 4; s++)
            game_values.playerinput.inputcontrols[s] = &game_values.inputconfigs[s][0];
        game_values.runstate = RUN_AT_MENU;
    }

    void build() {
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
    }

    // One frame of the loop with player 1's menu key pressed: the current screen answers
    // and the dispatch acts on the answer; `refresh` is the frame's refresh flag.
    MenuCodeEnum key(int menukey) {
        game_values.playerinput.ResetKeys();
        KeyState& state = game_values.playerinput.outputcontrols[0].keys[menukey];
        state.down = state.pressed = true;
        const MenuCodeEnum code = menu->currentmenu->SendInput(&game_values.playerinput);
        refresh = false;
        menu->DispatchMenuCode(code, refresh);
        return code;
    }

    // Answers an open dialog, whose focus is on "No".
    MenuCodeEnum answer(Answer how) {
        switch (how) {
        case Answer::Cancel:
            return key(MENUKEY_CANCEL);
        case Answer::No:
            return key(MENUKEY_SELECT);
        case Answer::Yes:
            key(MENUKEY_LEFT);
            return key(MENUKEY_SELECT);
        }
        return MENU_CODE_NONE;
    }

    void dispatch(MenuCodeEnum code) {
        refresh = false;
        menu->DispatchMenuCode(code, refresh);
    }

    // Down the ring until `control` has the focus.
    void focus(UI_Control* control) {
        for (int n = 0; n < 30 && menu->currentmenu->current != control; n++)
            key(MENUKEY_DOWN);
        ASSERT_EQ(menu->currentmenu->current, control);
    }

    static int shown(const std::vector<UI_Control*>& widgets) {
        int count = 0;
        for (UI_Control* widget : widgets)
            count += widget->IsVisible();
        return count;
    }

    MenuHome home;
    HeadlessProgram program;
    ManualClock clock;
    ScopedRestore<int16_t[NUM_POWERUP_WEIGHTS]> keepWeights{game_values.powerupweights};
    ScopedRestore<int32_t> keepRunState{game_values.runstate};
    std::unique_ptr<Menu> menu;
    bool refresh = false;
};

// How a dialog is answered, from the "No" it opens on.

TEST_F(SettingsDialogs, RestoreDefaultsAsksFirstAndYesRestoresEveryWeightAndSlider) {
    for (Answer how : {Answer::Cancel, Answer::No, Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(how));
        for (int16_t& weight : game_values.powerupweights)
            weight = 7;
        build();
        Menu& m = *menu;
        const std::vector<UI_Control*> dialog = {m.itemselection_dialogimage, m.itemselection_dialogtext1,
                                                 m.itemselection_dialogtext2, m.itemselection_dialogyes,
                                                 m.itemselection_dialogno};
        m.currentmenu = &m.optionsmenu;
        dispatch(MENU_CODE_TO_ITEM_SELECTION);
        ASSERT_EQ(m.currentmenu, &m.itemselectionmenu);
        focus(m.itemselection_restoredefaults);
        ASSERT_EQ(shown(dialog), 0);

        EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_RESTORE_DEFAULTS);
        EXPECT_EQ(shown(dialog), 5);
        EXPECT_EQ(m.itemselectionmenu.current, m.itemselection_dialogno);
        EXPECT_EQ(m.itemselectionmenu.cancelcode, MENU_CODE_RESTORE_DEFAULTS_NO);

        const MenuCodeEnum sent = answer(how);
        EXPECT_EQ(sent, how == Answer::Yes ? MENU_CODE_RESTORE_DEFAULTS_YES : MENU_CODE_RESTORE_DEFAULTS_NO);

        // Closed, with the page's own head and cancel code and the focus where it was.
        EXPECT_EQ(shown(dialog), 0);
        EXPECT_EQ(m.currentmenu, &m.itemselectionmenu);
        EXPECT_EQ(m.itemselectionmenu.current, m.itemselection_restoredefaults);
        EXPECT_EQ(m.itemselectionmenu.cancelcode, MENU_CODE_BACK_TO_OPTIONS);
        EXPECT_EQ(m.itemselectionmenu.headcontrol, m.itemselection_weight[iPowerupPositionMap[0]]);
        for (int i = 0; i < NUM_POWERUP_WEIGHTS; i++) {
            const int16_t expected = how == Answer::Yes ? g_iDefaultPowerupWeights[i] : 7;
            EXPECT_EQ(game_values.powerupweights[i], expected) << i;
            EXPECT_EQ(m.itemselection_weight[i]->GetShortValue(), expected) << i;
        }

        // Cancel now leaves the page.
        EXPECT_EQ(key(MENUKEY_CANCEL), MENU_CODE_BACK_TO_OPTIONS);
        EXPECT_EQ(m.currentmenu, &m.optionsmenu);
    }
}

TEST_F(SettingsDialogs, RefreshMapsAsksFirstAndOnlyYesRaisesTheRefreshFlag) {
    for (Answer how : {Answer::Cancel, Answer::No, Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(how));
        build();
        Menu& m = *menu;
        const std::vector<UI_Control*> dialog = {m.options_dialogimage, m.options_dialogtext1,
                                                 m.options_dialogtext2, m.options_dialogyes,
                                                 m.options_dialogno};
        EXPECT_EQ(key(MENUKEY_UP), MENU_CODE_NONE); // main menu: Start -> Exit -> Controls
        key(MENUKEY_UP);
        key(MENUKEY_UP);
        EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_TO_OPTIONS);
        ASSERT_EQ(m.currentmenu, &m.optionsmenu);
        focus(m.options_refreshmaps);

        EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_REFRESH_MAPS);
        EXPECT_FALSE(refresh);
        EXPECT_EQ(shown(dialog), 5);
        EXPECT_EQ(m.optionsmenu.current, m.options_dialogno);
        EXPECT_EQ(m.optionsmenu.cancelcode, MENU_CODE_REFRESH_MAPS_NO);

        const MenuCodeEnum sent = answer(how);
        EXPECT_EQ(sent, how == Answer::Yes ? MENU_CODE_REFRESH_MAPS_YES : MENU_CODE_REFRESH_MAPS_NO);
        EXPECT_EQ(refresh, how == Answer::Yes);

        EXPECT_EQ(shown(dialog), 0);
        EXPECT_EQ(m.optionsmenu.current, m.options_refreshmaps);
        EXPECT_EQ(m.optionsmenu.cancelcode, MENU_CODE_BACK_TO_MAIN);
        EXPECT_EQ(m.optionsmenu.headcontrol, m.options_gameplay);
        EXPECT_EQ(key(MENUKEY_CANCEL), MENU_CODE_BACK_TO_MAIN);
        EXPECT_EQ(m.currentmenu, &m.mainmenu);
    }
}

} // namespace
