// Every screen of the menu reached from the main menu by keys, in the whole program: a
// table of (screen, keys), each row one run that presses its keys, sees the screen current
// and drawn, and finds no error in the program's output. The screens after a match (the
// scoreboard, the bonus wheel) are reached by playing one with bots.

#include "core/game_values.h"
#include "match/mode_goals.h"
#include "match/options_file.h"
#include "menu/menu.h"
#include "e2e/menu_road.h"
#include "support/key_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Main menu to team selection with one human and three bots, then the teams formed.
const Keys kPlayers = chooseOneHumanThreeBots().keys;
const Keys kTeams = formTeams().keys;
const Keys kSetup = kPlayers + kTeams;
// "Match" one to the right: "Tournament 2"; two to the left: the Grand tour.
const Keys kTournament = Keys{SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_RETURN, SDLK_UP, SDLK_UP};
const Keys kTour =
    Keys{SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_LEFT, SDLK_LEFT, SDLK_RETURN, SDLK_UP, SDLK_UP};
// Game setup: Classic at 5 lives on the next map, back up to Start (the roads' match).
const Keys kClassic = {SDLK_DOWN,   SDLK_RETURN, SDLK_RIGHT,  SDLK_LEFT, SDLK_RETURN, SDLK_DOWN,
                       SDLK_RETURN, SDLK_LEFT,   SDLK_RETURN, SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT,
                       SDLK_RETURN, SDLK_UP,     SDLK_UP,     SDLK_UP};
const Keys kOptions = {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN};

// Option page n of the options screen (Gameplay 0 ... Sound 6).
Keys optionPage(int n) {
    return kOptions + times(SDLK_DOWN, n) + Keys{SDLK_RETURN};
}

// The settings screen of mode m: the mode field m to the right of Classic, then Right from
// its goal field to "Settings".
Keys modeSettings(int m) {
    return kSetup + Keys{SDLK_DOWN, SDLK_RETURN} + times(SDLK_RIGHT, m) +
           Keys{SDLK_RETURN, SDLK_DOWN, SDLK_RIGHT, SDLK_RETURN};
}

struct Row {
    std::string name;
    UI_Menu Menu::*screen; // null: modesettingsmenu[mode]
    int mode;
    Keys keys;
    bool match;         // then Start with rand() seeded, the match played to its results, Select
    bool wheel = false; // then the bonus wheel's Continue once it has stopped
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

UI_Menu& screenOf(Menu& menu, const Row& row) {
    return row.screen ? menu.*(row.screen) : menu.modesettingsmenu[row.mode];
}

std::vector<Row> screenRows() {
    std::vector<Row> rows = {
        {"Main", &Menu::mainmenu, -1, {}, false},
        {"Controls", &Menu::controlsmenu, -1, times(SDLK_DOWN, 4) + Keys{SDLK_RETURN}, false},
        {"KeySetup", &Menu::playercontrolsmenu, -1,
         times(SDLK_DOWN, 4) + Keys{SDLK_RETURN, SDLK_DOWN, SDLK_RETURN}, false},
        {"Options", &Menu::optionsmenu, -1, kOptions, false},
        {"Gameplay", &Menu::gameplaymenu, -1, optionPage(0), false},
        {"Team", &Menu::teammenu, -1, optionPage(1), false},
        {"ItemSelection", &Menu::itemselectionmenu, -1, optionPage(2), false},
        {"ItemSettings", &Menu::itemsettingsmenu, -1, optionPage(3), false},
        {"Weapons", &Menu::weaponsmenu, -1, optionPage(4), false},
        {"Graphics", &Menu::graphicsmenu, -1, optionPage(5), false},
        {"Sound", &Menu::soundmenu, -1, optionPage(6), false},
        {"TeamSelect", &Menu::teamselectmenu, -1, {SDLK_RETURN}, false},
        {"GameSetup", &Menu::gamesetupmenu, -1, kSetup, false},
        {"MapBrowser", &Menu::mapbrowsermenu, -1, kSetup + Keys{SDLK_UP, SDLK_RETURN}, false},
        {"TourStop", &Menu::tourstopmenu, -1, kTour + kSetup, false},
        // With the wheel after every game (stored before the run), a single game won leads
        // to the bonus wheel, and a tournament game to the wheel and then the scoreboard.
        {"Scoreboard", &Menu::scoreboardmenu, -1, kTournament + kSetup + kClassic, true, true},
        {"BonusWheel", &Menu::bonuswheelmenu, -1, kSetup + kClassic, true},
    };
    for (int m = 0; m < NUM_GAMEMODES; m++)
        if (g_fModeHasSettings[m])
            rows.push_back({"ModeSettings" + std::to_string(m), nullptr, m, modeSettings(m), false});
    return rows;
}

class ScreenPaths : public RoadTest, public testing::WithParamInterface<Row> {};

TEST_P(ScreenPaths, TheKeysReachTheScreenAndItIsDrawnWithoutError) {
    const Row& row = GetParam();
    // The options a run finds: the defaults, with the bonus wheel after every game.
    {
        auto saved = std::make_unique<gv>();
        SetGameValuesDefaults(*saved);
        SetModeSettingsDefaults(saved->modesettings);
        saved->fullscreen = false;
        saved->bonuswheel = BONUSWHEEL_EVERY_GAME;
        ASSERT_TRUE(WriteOptionsFile(*saved, g_iDefaultModeGoals));
    }

    int drawn = 0;
    std::vector<Step> road = {{"the keys", [] { return at(&Menu::mainmenu); }, row.keys}};
    if (row.match) {
        road.push_back({"game start",
                        [] {
                            if (!at(&Menu::gamesetupmenu)) return false;
                            srand(kGameSeed);
                            return true;
                        },
                        {SDLK_RETURN}});
        road.push_back({"the match", resultsShown, {SDLK_RETURN}});
        if (row.wheel) road.push_back({"the wheel", wheelStopped, {SDLK_RETURN}});
    }
    // Two frames on the screen: it has been drawn; then the program is left.
    road.push_back({"the screen",
                    [&] {
                        if (!runMenu || game_values.runstate != RUN_AT_MENU ||
                            runMenu->currentmenu != &screenOf(*runMenu, row) || ++drawn < 2)
                            return false;
                        pushQuit();
                        return true;
                    },
                    {}});

    std::string output;
    RoadClock clock(road);
    ASSERT_EQ(run(output), 0);
    ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt();
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Menu, ScreenPaths, testing::ValuesIn(screenRows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// The table reaches every screen that can be shown: all but the settings screens of the
// modes without settings, which stay empty.
TEST(ScreenPathTable, CoversEveryScreenThatCanBeShown) {
    auto menu = std::make_unique<Menu>();
    std::set<const UI_Menu*> reached;
    for (const Row& row : screenRows())
        reached.insert(&screenOf(*menu, row));
    const UI_Menu* all[] = {&menu->mainmenu,          &menu->controlsmenu,     &menu->playercontrolsmenu,
                            &menu->optionsmenu,       &menu->gameplaymenu,     &menu->teammenu,
                            &menu->graphicsmenu,      &menu->soundmenu,        &menu->weaponsmenu,
                            &menu->itemselectionmenu, &menu->itemsettingsmenu, &menu->gamesetupmenu,
                            &menu->mapbrowsermenu,    &menu->tourstopmenu,     &menu->teamselectmenu,
                            &menu->scoreboardmenu,    &menu->bonuswheelmenu};
    for (const UI_Menu* screen : all)
        EXPECT_EQ(reached.count(screen), 1u);
    for (int m = 0; m < NUM_GAMEMODES; m++)
        EXPECT_EQ(reached.count(&menu->modesettingsmenu[m]), g_fModeHasSettings[m] ? 1u : 0u) << m;
    EXPECT_EQ(reached.size(), 17u + 12u);
}

} // namespace
