// A shipped tour played to its end through the menu: the match type chosen on the main menu,
// every stop started from the tour stop screen and played by bots, the tour points on the
// scoreboard after each stop, and the winner shown before the way back to the main menu.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "map/maplist.h"
#include "menu/menu.h"
#include "e2e/menu_road.h"
#include "menu/tour_file.h"
#include "platform/dirlist.h"
#include "ui/scoreboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one stop's match was, as it ended.
struct PlayedStop {
    int index; // gv::tourstopcurrent while it ran (the stop counts once the match is left)
    int mode;  // mode list index of the match's mode, -1 none
    int16_t goal;
    std::string map;
    int16_t places[4];
    int16_t winningteam;
};

// The standings as the scoreboard shows them after a stop.
struct Board {
    int16_t points[4];
    int16_t tournamentwinner;
    int16_t winner;
};

int modeIndex(const CGameMode* mode) {
    for (int m = 0; m < NUM_GAMEMODES; m++)
        if (gamemodes[m] == mode) return m;
    return -1;
}

class TourRoad : public RoadTest {};

// The Grand tour: "Match" two to the left of "Single Game", which wraps to the last tours.
TEST_F(TourRoad, AShippedTourIsPlayedStopByStopToItsWinner) {
    std::string tourPath;
    TourFileContents expected;
    std::vector<PlayedStop> played;
    std::vector<Board> boards;
    int wheels = 0;
    int16_t finalWinner = -3;
    bool backAtMain = false;

    std::vector<Step> road = {
        chooseMatchType(SDLK_LEFT),
        chooseOneHumanThreeBots(),
        formTeams(),
    };
    road.push_back({"first stop",
                    [&] {
                        if (!at(&Menu::tourstopmenu)) return false;
                        // The tour the menu read, read again on its own for the expectation.
                        tourPath = tourlist.GetIndex(static_cast<unsigned int>(game_values.matchtype - 11));
                        expected = ReadTourStops(tourPath, maplist);
                        EXPECT_NE(tourPath.find("Grand.txt"), std::string::npos) << tourPath;
                        srand(kGameSeed);
                        return true;
                    },
                    {SDLK_RETURN}});
    road.push_back({"next stop",
                    [] {
                        if (!at(&Menu::tourstopmenu)) return false;
                        srand(kGameSeed);
                        return true;
                    },
                    {SDLK_RETURN},
                    true});
    road.push_back({"a stop's end",
                    [&] {
                        if (!resultsShown()) return false;
                        PlayedStop stop{};
                        stop.index = game_values.tourstopcurrent;
                        stop.mode = modeIndex(game_values.gamemode);
                        stop.goal = game_values.gamemode->goal;
                        stop.map = maplist.currentShortmapname();
                        stop.winningteam = game_values.gamemode->winningteam;
                        for (int t = 0; t < score_cnt; t++)
                            stop.places[t] = score[t]->place;
                        played.push_back(stop);
                        return true;
                    },
                    {SDLK_RETURN},
                    true});
    road.push_back({"the wheel",
                    [&] {
                        if (!wheelStopped()) return false;
                        wheels++;
                        return true;
                    },
                    {SDLK_RETURN},
                    true});
    road.push_back({"the scoreboard",
                    [&] {
                        if (!at(&Menu::scoreboardmenu)) return false;
                        Board board{};
                        for (int t = 0; t < score_cnt; t++)
                            board.points[t] = game_values.standings[t].points;
                        board.tournamentwinner = game_values.tournamentwinner;
                        board.winner = runMenu->scoreboard->winner;
                        boards.push_back(board);
                        if (game_values.tournamentwinner != -1) finalWinner = game_values.tournamentwinner;
                        return true;
                    },
                    {SDLK_RETURN},
                    true});
    road.push_back({"main menu", [&] { return backAtMain = at(&Menu::mainmenu); }, {SDLK_ESCAPE}});

    std::string output;
    RoadClock clock(road, 200000);
    ASSERT_EQ(run(output), 0);
    ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt() << " after " << played.size()
                                  << " stops";
    EXPECT_TRUE(backAtMain);
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;

    // Game by game, a scoreboard after each. Every stop of the file is played in order with
    // its mode, goal and map. A game with a winning team counts: each team gets the stop's
    // weight times 3 less its place there, added to its points so far, and the tour goes on
    // to the next stop; a game without one (a tie) counts nothing and its stop is played
    // again. No board shows a winner before the last stop has counted.
    const std::vector<std::shared_ptr<TourStop>>& stops = expected.stops;
    ASSERT_GE(stops.size(), 2u) << tourPath;
    ASSERT_EQ(boards.size(), played.size());
    const int teams = 3; // player 1 and 2 together, players 3 and 4 alone
    int16_t total[4] = {};
    size_t counted = 0;
    int expectedWheels = 0;
    for (size_t g = 0; g < played.size(); g++) {
        ASSERT_LT(counted, stops.size()) << "game " << g + 1 << " after the last stop";
        const TourStop& stop = *stops[counted];
        SCOPED_TRACE("game " + std::to_string(g + 1) + ", stop " + stop.name);
        EXPECT_EQ(played[g].index, static_cast<int>(counted));
        EXPECT_EQ(played[g].mode, stop.mode);
        EXPECT_EQ(played[g].goal, stop.goal);
        EXPECT_EQ(played[g].map, stop.map);
        if (played[g].winningteam >= 0) {
            for (int t = 0; t < teams; t++)
                total[t] = static_cast<int16_t>(total[t] + stop.points * (3 - played[g].places[t]));
            counted++;
            // The wheel turns after a won stop that carries it, but the last (below).
            expectedWheels += stop.bonuswheel && counted < stops.size();
        }
        for (int t = 0; t < teams; t++)
            EXPECT_EQ(boards[g].points[t], total[t]) << "team " << t;
        if (counted < stops.size()) {
            EXPECT_EQ(boards[g].tournamentwinner, -1);
            EXPECT_EQ(boards[g].winner, -1);
        }
    }
    ASSERT_EQ(counted, stops.size()) << "every stop counted";

    // The last board shows the team with the most points, as the tour's winner.
    int16_t best = 0, leader = -2;
    for (int t = 0; t < teams; t++) {
        if (total[t] > best) {
            best = total[t];
            leader = static_cast<int16_t>(t);
        } else if (total[t] == best) {
            leader = -2;
        }
    }
    EXPECT_EQ(finalWinner, leader);
    if (leader >= 0) {
        EXPECT_EQ(boards.back().winner, leader);
    }

    // A decided tour whose last stop carries the wheel ends with one more turn, for the
    // tour's winner.
    expectedWheels += stops.back()->bonuswheel && leader >= 0;
    EXPECT_EQ(wheels, expectedWheels);
}

} // namespace
