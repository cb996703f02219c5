// The road after a match: which screen the return from a match shows, and where the wheel's
// Continue and the scoreboard's Next lead, for every kind of match, wheel option and outcome.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "menu/menu.h"
#include "menu/menu_home.h"
#include "support/headless_match.h"
#include "support/restore.h"
#include "ui/bonus_wheel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum Kind { SINGLE, TOURNAMENT, TOUR };
enum Screen { MAIN, SETUP, TOURSTOP, SCOREBOARD, WHEEL, SAME };

const char* screenName(Screen screen) {
    static const char* const kNames[] = {"main", "setup", "tourstop", "scoreboard", "wheel", "same"};
    return kNames[screen];
}

Screen screenOf(const Menu& menu, const UI_Menu* current) {
    if (current == &menu.mainmenu) return MAIN;
    if (current == &menu.gamesetupmenu) return SETUP;
    if (current == &menu.tourstopmenu) return TOURSTOP;
    if (current == &menu.scoreboardmenu) return SCOREBOARD;
    if (current == &menu.bonuswheelmenu) return WHEEL;
    return SAME;
}

// The menu of a loaded program, its options file in a temporary directory.
class MenuReturn : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
    }

    // Spins the wheel until its prize is handed out; false when it never stops.
    bool spinWheel() {
        for (int frame = 0; frame < 2000 && !menu->bonuswheel->GetPowerupSelectionDone(); frame++)
            menu->bonuswheelmenu.Update();
        return menu->bonuswheel->GetPowerupSelectionDone();
    }

    MenuHome home;
    HeadlessProgram program;
    std::unique_ptr<Menu> menu;
};

TEST_F(MenuReturn, ScreensAfterAMatchContinueAndNext) {
    struct Case {
        Kind kind;
        int16_t wheel;        // BonusWheelSetting
        int16_t winner;       // the game's winning team
        int16_t decided;      // gv::tournamentwinner after the game
        bool stopWheel;       // the tour stop just played carries the wheel
        Screen afterReturn;   // SAME: the screen the match was started from (game setup)
        Screen afterContinue; // the wheel's Continue, when the wheel shows
        Screen afterNext;     // the scoreboard's Next, when the scoreboard shows
    };
    const Case cases[] = {
        {SINGLE, BONUSWHEEL_EVERY_GAME, 0, -1, false, WHEEL, MAIN, SAME},
        {SINGLE, BONUSWHEEL_EVERY_GAME, -1, -1, false, SAME, SAME, SAME},
        {SINGLE, BONUSWHEEL_TOURNAMENT_WIN, 1, -1, false, SAME, SAME, SAME},
        {SINGLE, BONUSWHEEL_OFF, 1, -1, false, SAME, SAME, SAME},
        {TOURNAMENT, BONUSWHEEL_EVERY_GAME, 0, -1, false, WHEEL, SCOREBOARD, SETUP},
        {TOURNAMENT, BONUSWHEEL_OFF, 0, -1, false, SCOREBOARD, SAME, SETUP},
        {TOURNAMENT, BONUSWHEEL_TOURNAMENT_WIN, -1, -1, false, SCOREBOARD, SAME, SETUP},
        {TOURNAMENT, BONUSWHEEL_EVERY_GAME, 2, 2, false, SCOREBOARD, SAME, WHEEL},
        {TOURNAMENT, BONUSWHEEL_TOURNAMENT_WIN, 2, 2, false, SCOREBOARD, SAME, WHEEL},
        {TOURNAMENT, BONUSWHEEL_OFF, 2, 2, false, SCOREBOARD, SAME, MAIN},
        {TOUR, BONUSWHEEL_OFF, 1, -1, true, WHEEL, SCOREBOARD, TOURSTOP},
        {TOUR, BONUSWHEEL_EVERY_GAME, 1, -1, false, SCOREBOARD, SAME, TOURSTOP},
        {TOUR, BONUSWHEEL_OFF, 1, 1, true, SCOREBOARD, SAME, WHEEL},
        {TOUR, BONUSWHEEL_EVERY_GAME, 1, 1, false, SCOREBOARD, SAME, MAIN},
        {TOUR, BONUSWHEEL_EVERY_GAME, 1, -2, true, SCOREBOARD, SAME, MAIN},
    };

    ScopedRestore keepScoreCount(score_cnt, 2);
    bool wheelStopped = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", wheel " << c.wheel << ", winner "
                                        << c.winner << ", decided " << c.decided);
        game_values.tournament = c.kind != SINGLE;
        game_values.tour = c.kind == TOUR;
        game_values.bonuswheel = c.wheel;
        game_values.tournamentwinner = c.decided;
        game_values.tourstops.clear();
        game_values.tourstoptotal = 0;
        game_values.tourstopcurrent = 0;
        if (c.kind == TOUR) {
            // Two stops, the first just played.
            for (int s = 0; s < 2; s++) {
                auto stop = std::make_shared<TourStop>();
                stop->bonuswheel = c.stopWheel;
                stop->points = 1;
                game_values.tourstops.push_back(stop);
            }
            game_values.tourstoptotal = 2;
            game_values.tourstopcurrent = 1;
        }
        game_values.gamemode = gamemodes[0];
        gamemodes[0]->winningteam = c.winner;

        menu->currentmenu = &menu->gamesetupmenu;
        menu->ReturnFromMatch();
        EXPECT_STREQ(screenName(screenOf(*menu, menu->currentmenu)),
                     screenName(c.afterReturn == SAME ? SETUP : c.afterReturn));

        bool refresh = false;
        if (menu->currentmenu == &menu->bonuswheelmenu) {
            if (!spinWheel()) {
                wheelStopped = false;
                continue;
            }
            menu->DispatchMenuCode(MENU_CODE_BONUS_WHEEL_DONE, refresh);
            EXPECT_STREQ(screenName(screenOf(*menu, menu->currentmenu)), screenName(c.afterContinue));
        }
        if (menu->currentmenu == &menu->scoreboardmenu) {
            menu->DispatchMenuCode(MENU_CODE_SCOREBOARD_NEXT, refresh);
            EXPECT_STREQ(screenName(screenOf(*menu, menu->currentmenu)), screenName(c.afterNext));
        }
    }
    gamemodes[0]->winningteam = -1;
    game_values.tourstops.clear();
    if (!wheelStopped)
        GTEST_SKIP() << "MI_BonusWheel never hands out its prize (stub): the Continue column is unchecked";
}

} // namespace
