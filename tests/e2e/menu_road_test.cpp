// The whole program through the menu, headless: start-up, the splash, the main menu, team
// selection, game setup, matches, the screens after them and the exit, driven by pushed
// keys on a clock that only moves when the program waits.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "match/mode_goals.h"
#include "match/options_file.h"
#include "menu/menu.h"
#include "e2e/menu_road.h"
#include "ui/player_select.h"
#include "ui/scoreboard.h"
#include "ui/select_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Game setup: the mode field moved away and back to Classic, its goal one choice down (5
// lives), the next map of the map field, then Up over the goal column to Start.
Step setUpClassic() {
    return {"game setup",
            [] { return at(&Menu::gamesetupmenu); },
            {SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN, SDLK_DOWN, SDLK_RETURN, SDLK_LEFT,
             SDLK_RETURN, SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_RETURN, SDLK_UP, SDLK_UP, SDLK_UP}};
}

// Start on game setup (focused there), rand() seeded.
Step startTheGame(bool repeated) {
    return {"game start",
            [] {
                if (!at(&Menu::gamesetupmenu)) return false;
                srand(kGameSeed);
                return true;
            },
            {SDLK_RETURN},
            repeated};
}

// What the first run chose, as the menu held it when the match started.
struct Choices {
    int16_t controls[4] = {};
    int16_t teamcounts[4] = {};
    int16_t teamids[4][3] = {};
    int16_t classicGoal = 0;
    std::string map;
};

Choices menuChoices() {
    Choices c;
    for (int s = 0; s < 4; s++)
        c.controls[s] = game_values.playercontrol[s];
    memcpy(c.teamcounts, runMenu->teamselect->teamcounts, sizeof(c.teamcounts));
    memcpy(c.teamids, runMenu->teamselect->teamids, sizeof(c.teamids));
    c.classicGoal = runMenu->gamesetup_goal[0]->GetShortValue();
    c.map = runMenu->savedmapname ? runMenu->savedmapname : "";
    return c;
}

class MenuRoad : public RoadTest {
  protected:
    // The options a first run finds: the defaults, with the bonus wheel after every game.
    void saveOptionsWithTheWheelAfterEveryGame() {
        auto saved = std::make_unique<gv>();
        SetGameValuesDefaults(*saved);
        SetModeSettingsDefaults(saved->modesettings);
        saved->fullscreen = false;
        saved->bonuswheel = BONUSWHEEL_EVERY_GAME;
        ASSERT_TRUE(WriteOptionsFile(*saved, g_iDefaultModeGoals));
    }
};

TEST_F(MenuRoad, SingleGameFromSplashToExitAndBack) {
    saveOptionsWithTheWheelAfterEveryGame();
    const auto before = std::filesystem::last_write_time(optionsFile());

    Choices chosen;
    bool savedAtStart = false;
    int16_t winner = -2;
    bool sawWheel = false;
    std::vector<Step> road = {chooseOneHumanThreeBots(), formTeams(), setUpClassic(), startTheGame(false)};
    road.push_back({"the match",
                    [&] {
                        if (!resultsShown()) return false;
                        chosen = menuChoices();
                        // The game start saved the options before the match.
                        savedAtStart = std::filesystem::last_write_time(optionsFile()) != before;
                        winner = game_values.gamemode->winningteam;
                        return true;
                    },
                    {SDLK_RETURN}});
    // The game has a winner, so the wheel turns after it ("Every Game"), and its Continue
    // leads to the main menu.
    road.push_back({"bonus wheel", [&] { return sawWheel = wheelStopped(); }, {SDLK_RETURN}});
    road.push_back({"main menu after the wheel", [] { return at(&Menu::mainmenu); }, {SDLK_ESCAPE}});

    std::string output;
    {
        RoadClock clock(road);
        ASSERT_EQ(run(output), 0);
        ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt();
    }
    EXPECT_NE(output.find("---------------- shutdown ----------------"), std::string::npos) << output;
    EXPECT_TRUE(savedAtStart);
    EXPECT_GE(winner, 0);
    EXPECT_TRUE(sawWheel);
    ASSERT_EQ(std::filesystem::file_size(optionsFile()), OPTIONS_FILE_SIZE);

    // The choices made: one human and three bots, player 1 in player 2's team, 5 lives.
    EXPECT_EQ(chosen.controls[0], CONTROL_HUMAN);
    for (int s = 1; s < 4; s++)
        EXPECT_EQ(chosen.controls[s], CONTROL_BOT) << s;
    EXPECT_EQ(chosen.teamcounts[0], 0);
    EXPECT_EQ(chosen.teamcounts[1], 2);
    EXPECT_EQ(chosen.teamids[1][1], 0);
    EXPECT_EQ(chosen.classicGoal, 5);
    EXPECT_NE(chosen.map, "");

    // The second run starts with the choices of the first: it leaves at once from the main
    // menu, having looked at what the menu was built with.
    Choices again;
    int16_t wheel = -1;
    RoadClock second({{"main menu",
                       [&] {
                           if (!at(&Menu::mainmenu)) return false;
                           again = menuChoices();
                           wheel = game_values.bonuswheel;
                           return true;
                       },
                       {SDLK_ESCAPE}}});
    ASSERT_EQ(run(output), 0);
    ASSERT_TRUE(second.finished());
    EXPECT_EQ(wheel, BONUSWHEEL_EVERY_GAME);
    EXPECT_EQ(again.classicGoal, 5);
    for (int s = 0; s < 4; s++) {
        EXPECT_EQ(again.controls[s], chosen.controls[s]) << s;
        EXPECT_EQ(again.teamcounts[s], chosen.teamcounts[s]) << s;
        for (int m = 0; m < again.teamcounts[s]; m++)
            EXPECT_EQ(again.teamids[s][m], chosen.teamids[s][m]) << s << "," << m;
    }
}

TEST_F(MenuRoad, ThreeGameTournamentEndsAtTheMainMenu) {
    // Main menu: "Match" two choices on, "Tournament 3", back up to Start; then the
    // players, the teams and the first game's setup. Every game is played to its end and
    // its results left with Pause; Next on the scoreboard, Start on game setup. After the
    // deciding game Next turns the wheel ("Tournament Win", the default), whose Continue
    // ends at the main menu.
    constexpr int kWinsToTake = 3;
    constexpr int kTeams = 3; // player 1 and 2 together, players 3 and 4 alone
    struct Board {
        int16_t wins[4];
        int16_t shownIcons[4];
        int16_t winner;
        int16_t tournamentwinner;
    };
    std::vector<Board> boards;
    std::vector<int16_t> gameWinners; // each game's winning team, -1 a tie
    bool mainAfterTheWheel = false;

    std::vector<Step> road = {
        chooseMatchType(SDLK_RIGHT),
        chooseOneHumanThreeBots(),
        formTeams(),
        setUpClassic(),
        startTheGame(true),
    };
    road.push_back({"a game's end",
                    [&] {
                        if (!resultsShown()) return false;
                        gameWinners.push_back(game_values.gamemode->winningteam);
                        return true;
                    },
                    {SDLK_RETURN},
                    true});
    road.push_back({"the scoreboard",
                    [&] {
                        if (!at(&Menu::scoreboardmenu)) return false;
                        Board board{};
                        const MI_TournamentScoreboard& sb = *runMenu->scoreboard;
                        for (int t = 0; t < sb.numteams; t++) {
                            board.wins[t] = game_values.standings[t].wins;
                            for (int j = 0; j < sb.numgames; j++)
                                board.shownIcons[t] += sb.gameicons[t][j]->IsVisible() ? 1 : 0;
                        }
                        board.winner = sb.winner;
                        board.tournamentwinner = game_values.tournamentwinner;
                        boards.push_back(board);
                        return true;
                    },
                    {SDLK_RETURN},
                    true});
    road.push_back({"the wheel", wheelStopped, {SDLK_RETURN}});
    road.push_back({"main menu", [&] { return mainAfterTheWheel = at(&Menu::mainmenu); }, {SDLK_ESCAPE}});

    std::string output;
    RoadClock clock(road);
    ASSERT_EQ(run(output), 0);
    ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt() << " after " << gameWinners.size()
                                  << " games";
    EXPECT_TRUE(mainAfterTheWheel);
    EXPECT_NE(output.find("---------------- shutdown ----------------"), std::string::npos);

    // A scoreboard after every game. Each game won adds one win to its winner and to no
    // other team (a tie adds none), one icon a win; the tournament goes on while no team
    // has three wins and ends with the game that gives a team its third: only the last
    // board shows a winner, that team.
    const size_t games = gameWinners.size();
    ASSERT_GT(games, 0u);
    ASSERT_EQ(boards.size(), games);
    int16_t wins[4] = {};
    for (size_t g = 0; g < games; g++) {
        SCOPED_TRACE("game " + std::to_string(g + 1));
        const int16_t won = gameWinners[g];
        ASSERT_GE(won, -1);
        ASSERT_LT(won, kTeams);
        if (won >= 0) wins[won]++;
        const Board& board = boards[g];
        for (int t = 0; t < kTeams; t++) {
            EXPECT_EQ(board.wins[t], wins[t]) << "team " << t;
            EXPECT_EQ(board.shownIcons[t], board.wins[t]) << "team " << t;
        }
        const bool last = g + 1 == games;
        if (!last) {
            for (int t = 0; t < kTeams; t++)
                EXPECT_LT(wins[t], kWinsToTake) << "team " << t << " has won, the tournament goes on";
            EXPECT_EQ(board.tournamentwinner, -1);
            EXPECT_EQ(board.winner, -1);
        } else {
            ASSERT_GE(won, 0) << "a tie decides nothing";
            EXPECT_EQ(wins[won], kWinsToTake);
            EXPECT_EQ(board.tournamentwinner, won);
            EXPECT_EQ(board.winner, won);
        }
    }
}

} // namespace
