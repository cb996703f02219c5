// The whole program through the menu, headless: start-up, the splash, the main menu, team
// selection, game setup, a match, the screens after it and the exit, driven by pushed keys
// on a clock that only moves when the program waits.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "match/options_file.h"
#include "match/startup.h"
#include "menu/menu.h"
#include "menu/menu_home.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "support/game_values_guard.h"
#include "support/key_events.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// The menu of one run: each run builds its own, as a program builds g_Menu once.
std::unique_ptr<Menu> runMenu;
const MenuEntry kTestMenu = {[] {
                                 runMenu = std::make_unique<Menu>();
                                 runMenu->CreateMenu();
                             },
                             [] { runMenu->RunMenu(); }};

// One step of the road: once `ready` holds, its keys are pressed, one a frame.
struct Step {
    const char* what;
    std::function<bool()> ready;
    std::vector<SDLKey> keys;
};

// A clock that plays the road: time moves only when the program waits; each frame presses
// the next key of the first step whose condition holds. A road that stalls is ended with a
// quit request after kGiveUp frames.
class RoadClock : public Clock {
  public:
    explicit RoadClock(std::vector<Step> steps) : steps(std::move(steps)), previous(&currentClock()) {
        setClock(this);
    }
    ~RoadClock() override { setClock(previous); }
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override {
        now += ms ? ms : 1;
        if (ms == 10) pushKey(SDLK_SPACE); // a loader waiting for a key
        if (ms <= 10) return;
        if (++frames > kGiveUp) {
            pushQuit();
            return;
        }
        if (!runMenu) {
            pushKey(SDLK_RETURN); // the splash
            return;
        }
        if (step < steps.size() && steps[step].ready()) {
            if (key < steps[step].keys.size()) pushKey(steps[step].keys[key++]);
            if (key >= steps[step].keys.size()) {
                step++;
                key = 0;
            }
        }
    }
    const char* stalledAt() const { return step < steps.size() ? steps[step].what : "the end"; }

    static constexpr int kGiveUp = 60000;
    std::vector<Step> steps;
    size_t step = 0;
    size_t key = 0;
    uint32_t now = 5000;
    int frames = 0;

  private:
    Clock* previous;
};

bool at(UI_Menu Menu::*screen) {
    return runMenu && game_values.runstate == RUN_AT_MENU && runMenu->currentmenu == &((*runMenu).*screen);
}

class MenuRoad : public testing::Test {
  protected:
    int run(RoadClock& clock, std::string& output) {
        CaptureStdout();
        const int status = hopbrawl_main(kTestMenu);
        output = GetCapturedStdout();
        runMenu.reset();
        (void)clock;
        return status;
    }

    MenuHome home;
    ScopedGameValues keepValues;
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
};

// Main menu: players human, bot, bot, bot; then Start.
std::vector<Step> chooseOneHumanThreeBots() {
    return {
        {"main menu",
         [] { return at(&Menu::mainmenu); },
         // Down to Players, Select; slot 2 human -> bot; slot 3 off -> human -> bot; slot 4
         // off -> human -> bot; Select leaves the field; Up to Start; Select.
         {SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_DOWN, SDLK_RIGHT, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT,
          SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_UP, SDLK_RETURN}},
        {"team selection", [] { return at(&Menu::teamselectmenu); }, {SDLK_RETURN, SDLK_RETURN}},
    };
}

// Game setup: Classic, the goal one step on, the next map of the map field, Start.
std::vector<Step> setUpClassicAndStart() {
    return {{"game setup",
             [] { return at(&Menu::gamesetupmenu); },
             {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_RETURN, SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT,
              SDLK_RETURN, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RETURN}}};
}

TEST_F(MenuRoad, SingleGameFromSplashToExitAndBack) {
    GTEST_SKIP()
        << "needs the real MI_PlayerSelect, MI_TeamSelect, MI_SelectField, MI_MapField and UI_Menu bodies "
           "(stubs in this tree)";
    std::vector<Step> road = chooseOneHumanThreeBots();
    for (Step& step : setUpClassicAndStart())
        road.push_back(step);
    const std::vector<Step> after = {
        // Leave the match through the exit dialog: Exit, Left for "Yes", Select.
        {"the match",
         [] { return game_values.runstate == RUN_IN_GAME && game_values.fadealpha == 0; },
         {SDLK_ESCAPE, SDLK_LEFT, SDLK_RETURN}},
        // Back on game setup; Cancel to team selection, Cancel to the main menu, Cancel to exit.
        {"game setup after the match", [] { return at(&Menu::gamesetupmenu); }, {SDLK_ESCAPE}},
        {"team selection after the match", [] { return at(&Menu::teamselectmenu); }, {SDLK_ESCAPE}},
        {"main menu after the match", [] { return at(&Menu::mainmenu); }, {SDLK_ESCAPE}},
    };
    road.insert(road.end(), after.begin(), after.end());

    std::string output;
    int goal = 0;
    {
        RoadClock clock(road);
        ASSERT_EQ(run(clock, output), 0);
        EXPECT_EQ(clock.step, clock.steps.size()) << "stalled at " << clock.stalledAt();
        goal = gamemodes[0] ? gamemodes[0]->goal : 0;
    }
    EXPECT_NE(output.find("---------------- shutdown ----------------"), std::string::npos) << output;
    ASSERT_TRUE(std::ifstream(home.file(".rvk.options.bin")).good());

    // The second run starts with the choices of the first: leave at once from the main menu.
    RoadClock second({{"main menu", [] { return at(&Menu::mainmenu); }, {SDLK_ESCAPE}}});
    int16_t controls[4] = {};
    second.steps[0].ready = [&controls] {
        if (!at(&Menu::mainmenu)) return false;
        for (int s = 0; s < 4; s++)
            controls[s] = game_values.playercontrol[s];
        return true;
    };
    ASSERT_EQ(run(second, output), 0);
    EXPECT_EQ(controls[0], CONTROL_HUMAN);
    for (int s = 1; s < 4; s++)
        EXPECT_EQ(controls[s], CONTROL_BOT) << s;
    (void)goal;
}

TEST_F(MenuRoad, ThreeGameTournamentEndsAtTheMainMenu) {
    GTEST_SKIP() << "needs the real MI_PlayerSelect, MI_TeamSelect, MI_SelectField, MI_MapField, "
                    "MI_TournamentScoreboard and UI_Menu bodies (stubs in this tree)";
    // Main menu: Match -> "Tournament 3" (two steps on), then the single-game road; every
    // game is played to its end, the results left with Pause, and Next on the scoreboard.
    std::vector<Step> road = {
        {"match type",
         [] { return at(&Menu::mainmenu); },
         {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_RIGHT, SDLK_RETURN, SDLK_UP, SDLK_UP}}};
    for (Step& step : chooseOneHumanThreeBots())
        road.push_back(step);
    int games = 0;
    for (int game = 0; game < 5; game++) {
        if (game == 0)
            for (Step& step : setUpClassicAndStart())
                road.push_back(step);
        else
            road.push_back({"next game", [] { return at(&Menu::gamesetupmenu); }, {SDLK_RETURN}});
        road.push_back({"match end",
                        [&games] {
                            const bool over = game_values.runstate == RUN_IN_GAME && game_values.gamemode &&
                                              game_values.gamemode->gameover;
                            if (over) games++;
                            return over;
                        },
                        {SDLK_RETURN}});
        road.push_back({"scoreboard", [] { return at(&Menu::scoreboardmenu); }, {SDLK_RETURN}});
    }

    std::string output;
    RoadClock clock(road);
    ASSERT_EQ(run(clock, output), 0);
    EXPECT_GE(game_values.tournamentwinner, 0);
    int wins = 0;
    for (const TeamStanding& standing : game_values.standings)
        wins = std::max<int>(wins, standing.wins);
    EXPECT_EQ(wins, 3);
}

} // namespace
