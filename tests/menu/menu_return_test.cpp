// The road after a match: which screen the return from a match shows, and where the wheel's
// Continue and the scoreboard's Next lead, for every kind of match, wheel option and outcome.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "support/headless_match.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "ui/bonus_wheel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum Kind { SINGLE, TOURNAMENT, TOUR };
enum Screen { MAIN, SETUP, TOURSTOP, SCOREBOARD, WHEEL, OTHER };

const char* screenName(Screen screen) {
    static const char* const kNames[] = {"main", "setup", "tourstop", "scoreboard", "wheel", "other"};
    return kNames[screen];
}

Screen screenOf(const Menu& menu, const UI_Menu* current) {
    if (current == &menu.mainmenu) return MAIN;
    if (current == &menu.gamesetupmenu) return SETUP;
    if (current == &menu.tourstopmenu) return TOURSTOP;
    if (current == &menu.scoreboardmenu) return SCOREBOARD;
    if (current == &menu.bonuswheelmenu) return WHEEL;
    return OTHER;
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
    ManualClock clock; // the map fields' loading pauses pass at once
    std::unique_ptr<Menu> menu;
};

// Each row: the match just played and the screens the menu then shows: the one the return
// from the match picks, then one after each Continue of the wheel (once it has stopped)
// or Next of the scoreboard, until the road leaves both.
TEST_F(MenuReturn, ScreensAfterAMatchContinueAndNext) {
    struct Case {
        Kind kind;
        int16_t wheel;   // BonusWheelSetting
        int16_t winner;  // the game's winning team
        int16_t decided; // gv::tournamentwinner after the game
        bool stopWheel;  // the tour stop just played carries the wheel
        std::vector<Screen> road;
    };
    const Case cases[] = {
        {SINGLE, BONUSWHEEL_EVERY_GAME, 0, -1, false, {WHEEL, MAIN}},
        {SINGLE, BONUSWHEEL_EVERY_GAME, -1, -1, false, {SETUP}},
        {SINGLE, BONUSWHEEL_TOURNAMENT_WIN, 1, -1, false, {SETUP}},
        {SINGLE, BONUSWHEEL_OFF, 1, -1, false, {SETUP}},
        {TOURNAMENT, BONUSWHEEL_EVERY_GAME, 0, -1, false, {WHEEL, SCOREBOARD, SETUP}},
        {TOURNAMENT, BONUSWHEEL_OFF, 0, -1, false, {SCOREBOARD, SETUP}},
        {TOURNAMENT, BONUSWHEEL_TOURNAMENT_WIN, -1, -1, false, {SCOREBOARD, SETUP}},
        {TOURNAMENT, BONUSWHEEL_EVERY_GAME, 2, 2, false, {SCOREBOARD, WHEEL, MAIN}},
        {TOURNAMENT, BONUSWHEEL_TOURNAMENT_WIN, 2, 2, false, {SCOREBOARD, WHEEL, MAIN}},
        {TOURNAMENT, BONUSWHEEL_OFF, 2, 2, false, {SCOREBOARD, MAIN}},
        {TOUR, BONUSWHEEL_OFF, 1, -1, true, {WHEEL, SCOREBOARD, TOURSTOP}},
        {TOUR, BONUSWHEEL_EVERY_GAME, 1, -1, false, {SCOREBOARD, TOURSTOP}},
        {TOUR, BONUSWHEEL_OFF, 1, 1, true, {SCOREBOARD, WHEEL, MAIN}},
        {TOUR, BONUSWHEEL_EVERY_GAME, 1, 1, false, {SCOREBOARD, MAIN}},
        {TOUR, BONUSWHEEL_EVERY_GAME, 1, -2, true, {SCOREBOARD, MAIN}},
    };

    ScopedRestore keepScoreCount(score_cnt, 2);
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

        menu->currentmenu = &menu->gamesetupmenu; // where the match was started
        menu->ReturnFromMatch();
        std::vector<std::string> road = {screenName(screenOf(*menu, menu->currentmenu))};
        bool refresh = false;
        for (int step = 0; step < 3; step++) {
            if (menu->currentmenu == &menu->bonuswheelmenu) {
                ASSERT_TRUE(spinWheel());
                menu->DispatchMenuCode(MENU_CODE_BONUS_WHEEL_DONE, refresh);
            } else if (menu->currentmenu == &menu->scoreboardmenu) {
                menu->DispatchMenuCode(MENU_CODE_SCOREBOARD_NEXT, refresh);
            } else {
                break;
            }
            road.push_back(screenName(screenOf(*menu, menu->currentmenu)));
        }
        std::vector<std::string> expected;
        for (Screen screen : c.road)
            expected.push_back(screenName(screen));
        EXPECT_EQ(road, expected);
    }
    gamemodes[0]->winningteam = -1;
    game_values.tourstops.clear();
}

} // namespace
