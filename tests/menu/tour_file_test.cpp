// The tour file reader: the two forms, comments and line ends, the random replacements, and
// files that are broken or cut; then a tour started through the menu's dispatch.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "map/maplist.h"
#include "match/modes/modes.h"
#include "menu/menu.h"
#include "menu/tour_file.h"
#include "platform/dirlist.h"
#include "platform/manifests.h"
#include "support/headless_match.h"
#include "support/manual_clock.h"
#include "support/menu_home.h"
#include "support/restore.h"
#include "support/temp_dir.h"
#include "support/version_text.h"
#include "ui/basic_widgets.h"
#include "ui/scoreboard.h"
#include "ui/select_field.h"
#include "ui/tour_stop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kAny = -1000; // a field the reader draws at random

// One expected stop; a null map or name, or kAny, stands for the random or default value.
struct Want {
    const char* map;
    int mode;
    int goal;
    int points;
    bool bonus;
    const char* name; // null: "Tour Stop n"
};

struct Case {
    const char* about;
    std::string text;
    std::vector<Want> stops; // empty: the file is refused
};

// The program's modes for one test (the random goals come from their choices).
class TourFile : public testing::Test {
  protected:
    void SetUp() override {
        std::memcpy(savedModes, gamemodes, sizeof savedModes);
        savedBoss = bossgamemode;
        std::memcpy(savedScores, score, sizeof savedScores);
        CreateModesAndScores();
    }
    void TearDown() override {
        DeleteModesAndScores();
        std::memcpy(gamemodes, savedModes, sizeof savedModes);
        bossgamemode = savedBoss;
        std::memcpy(score, savedScores, sizeof savedScores);
    }

    CGameMode* savedModes[NUM_GAMEMODES]{};
    CGameMode* savedBoss{};
    CScore* savedScores[NUM_TEAMS]{};
};

bool isGoalChoice(int mode, int goal) {
    const ModeOption* options = gamemodes[mode]->GetOptions();
    for (int i = 0; i < 20; i++)
        if (options[i].value == goal) return true;
    return false;
}

TEST_F(TourFile, ReadsEveryFormAndReplacesWhatIsMissing) {
    const std::string longName(200, 'n');
    const std::string cutName = longName.substr(0, 127);
    // The first piece holds 240 characters of the title, which keeps 127 of them.
    const std::string cutPiece(127, 'x');
    const std::string longLine = "meadow,7,5,2,1," + std::string(300, 'x') + "\n";
    std::string twelve = "1.7.0.2\n";
    for (int i = 1; i <= 12; i++)
        twelve += "caverns,1," + std::to_string(5 * i) + ",1,0,Stop" + std::to_string(i) + "\n";
    std::vector<std::string> tenNames;
    for (int i = 1; i <= 10; i++)
        tenNames.push_back("Stop" + std::to_string(i));
    std::vector<Want> ten;
    for (int i = 1; i <= 10; i++)
        ten.push_back({"Caverns", 1, 5 * i, 1, false, tenNames[i - 1].c_str()});

    const Case cases[] = {
        {"long form",
         "1.7.0.2\nmeadow,7,5,2,1,Grand Final\nCaverns,1,10\n",
         {{"Meadow", 7, 5, 2, true, "Grand Final"}, {"Caverns", 1, 10, 1, false, nullptr}}},
        {"comments and blank lines",
         "# about\n\n 9.9\n\t9.9\n1.7.0.2\n\n# between\nmeadow,0,5,1,0,A\n\n",
         {{"Meadow", 0, 5, 1, false, "A"}}},
        {"short form 1.7: fields past the goal ignored, the last stop gets the wheel",
         "1.7\nmeadow,0,5,3,1,Named\ncaverns,1,10\n",
         {{"Meadow", 0, 5, 1, false, nullptr}, {"Caverns", 1, 10, 1, true, nullptr}}},
        {"before 1.7: no wheel", "1.6.9.9\nmeadow,0,5,3,1,Named\n", {{"Meadow", 0, 5, 1, false, nullptr}}},
        {"first line a stop line: read as the version",
         "meadow,0,5\ncaverns,1,10,2,1\n",
         {{"Caverns", 1, 10, 1, false, nullptr}}},
        {"the program's own version and later read the long form",
         versionText() + "\nmeadow,7,5,2,1,Grand Final\n",
         {{"Meadow", 7, 5, 2, true, "Grand Final"}}},
        {"version 1.8", "1.8\nmeadow,7,5,2,1,Final\n", {{"Meadow", 7, 5, 2, true, "Final"}}},
        {"CR LF: a blank line is a random stop, CRs stay in the fields",
         "1.7.0.2\r\nmeadow,7,5,2,1,Final\r\n\r\ncaverns,1,10,1,2,X\r\n",
         {{"Meadow", 7, 5, 2, true, "Final\r"},
          {nullptr, kAny, kAny, 1, false, nullptr},
          {"Caverns", 1, 10, 1, false, "X\r"}}},
        {"twelve stops: the first ten", twelve, ten},
        {"unknown maps, modes and goals",
         "1.7.0.2\nnomap,17,0\nmeadow,-3,5\nmeadow,,5\nmeadow ,2,5\n,,,\n",
         {{nullptr, kAny, kAny, 1, false, nullptr},
          {"Meadow", kAny, 5, 1, false, nullptr},
          {"Meadow", 5, kAny, 1, false, nullptr},
          {nullptr, 2, 5, 1, false, nullptr},
          {nullptr, kAny, kAny, 1, false, nullptr}}},
        {"numbers out of range",
         "1.7.0.2\nmeadow,99999999999999999999,99999999999999999999,-70000,1\nmeadow,3,-7,70000,1\n",
         {{"Meadow", kAny, 32767, -999, true, nullptr}, {"Meadow", 3, kAny, 999, true, nullptr}}},
        {"points: any number, zero and below included; no number weighs 1",
         "1.7.0.2\nmeadow,7,5,-2,1,Minus\nmeadow,7,5,0,0,Zero\nmeadow,7,5,  -3x,0,Spaced\n"
         "meadow,7,5,x,0,Word\nmeadow,7,5,-,0,Sign\nmeadow,7,5\n",
         {{"Meadow", 7, 5, -2, true, "Minus"},
          {"Meadow", 7, 5, 0, false, "Zero"},
          {"Meadow", 7, 5, -3, false, "Spaced"},
          {"Meadow", 7, 5, 1, false, "Word"},
          {"Meadow", 7, 5, 1, false, "Sign"},
          {"Meadow", 7, 5, 1, false, nullptr}}},
        {"cut in the middle of a line",
         "1.7.0.2\nmeadow,7,5,2,1,Grand Fi",
         {{"Meadow", 7, 5, 2, true, "Grand Fi"}}},
        {"a name of 200 characters keeps 127",
         "1.7.0.2\nmeadow,7,5,2,1," + longName + "\n",
         {{"Meadow", 7, 5, 2, true, cutName.c_str()}}},
        {"a line past the 255-character piece goes on as the next stop line",
         "1.7.0.2\n" + longLine,
         {{"Meadow", 7, 5, 2, true, cutPiece.c_str()}, {nullptr, kAny, kAny, 1, false, nullptr}}},
        {"empty file", "", {}},
        {"comments only", "# a\n\n# b\n", {}},
        {"version line only", "1.7.0.2\n", {}},
        {"cut in the version line", "1.7.", {}},
    };

    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        std::srand(7);
        const std::string path = dir.write("tour.txt", c.text);
        const std::string currentBefore = maplist.currentShortmapname();
        const TourFileContents tour = ReadTourStops(path, maplist);

        EXPECT_EQ(maplist.currentShortmapname(), currentBefore) << "the current map moved";
        ASSERT_EQ(tour.stops.size(), c.stops.size());
        for (size_t i = 0; i < c.stops.size(); i++) {
            SCOPED_TRACE("stop " + std::to_string(i + 1));
            const TourStop& got = *tour.stops[i];
            const Want& want = c.stops[i];
            TourStop stop = got;
            // The short form's wheel on the last stop is applied by the caller.
            if (tour.bonusOnLastStop && i + 1 == tour.stops.size()) stop.bonuswheel = true;

            ASSERT_NE(stop.map, nullptr);
            // A random map is never the current one.
            EXPECT_STREQ(stop.map, want.map ? want.map : stop.map);
            if (!want.map) {
                EXPECT_STRNE(stop.map, currentBefore.c_str());
            }
            ASSERT_GE(stop.mode, 0);
            ASSERT_LT(stop.mode, NUM_GAMEMODES);
            if (want.mode != kAny) {
                EXPECT_EQ(stop.mode, want.mode);
            }
            if (want.goal == kAny) {
                EXPECT_TRUE(isGoalChoice(stop.mode, stop.goal)) << stop.goal;
            }
            if (want.goal != kAny) {
                EXPECT_EQ(stop.goal, want.goal);
            }
            EXPECT_EQ(stop.points, want.points);
            EXPECT_EQ(stop.bonuswheel, want.bonus);
            EXPECT_LT(std::strlen(stop.name), sizeof stop.name);
            EXPECT_EQ(std::string(stop.name), want.name ? want.name : "Tour Stop " + std::to_string(i + 1));
        }
    }

    EXPECT_TRUE(ReadTourStops(dir.file("missing.txt"), maplist).stops.empty());
}

TEST_F(TourFile, EveryShippedTourReads) {
    ASSERT_GT(tourlist.GetCount(), 0);
    for (int i = 0; i < tourlist.GetCount(); i++) {
        SCOPED_TRACE(tourlist.GetIndex(i));
        std::srand(1);
        const TourFileContents tour = ReadTourStops(tourlist.GetIndex(i), maplist);
        ASSERT_FALSE(tour.stops.empty());
        for (const auto& stop : tour.stops) {
            EXPECT_GT(stop->goal, 0);
            EXPECT_STRNE(stop->name, "") << "every shipped stop has its title";
            EXPECT_NE(std::string(stop->name).rfind("Tour Stop", 0), 0u);
        }
    }
}

struct ClearTour {
    ~ClearTour() {
        game_values.tourstops.clear();
        game_values.tourstoptotal = 0;
        game_values.tourstopcurrent = 0;
    }
};

// A loaded program with its menu built, on the manual clock; the tour is cleared after.
class TourThroughTheMenu : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
    }

    // A tour of the one stop that `line` of a tour file describes, read as the menu reads it.
    void readOneStop(const std::string& line) {
        const TourFileContents tour =
            ReadTourStops(dir.write("tour.txt", "1.7.0.2\n" + line + "\n"), maplist);
        ASSERT_EQ(tour.stops.size(), 1u);
        game_values.tourstops = tour.stops;
        game_values.tourstoptotal = 1;
        game_values.tourstopcurrent = 0;
    }

    // The stop played to its end by `teams` teams, placed in team order (team 0 first).
    void playStopInTeamOrder(int16_t teams) {
        score_cnt = teams;
        game_values.music = false;
        game_values.tour = true;
        game_values.tournament = true;
        game_values.tournamentwinner = -1;
        for (TeamStanding& standing : game_values.standings)
            standing = TeamStanding{};
        for (int16_t t = 0; t < teams; t++)
            score[t]->place = t;
        ASSERT_NE(game_values.gamemode, nullptr);
        game_values.gamemode->winningteam = 0;
        UpdateScoreBoard();
    }

    MenuHome home;
    HeadlessProgram program;
    ManualClock clock;
    ClearTour clearTour;
    TempDir dir;
    ScopedRestore<int16_t> teams{score_cnt};
    ScopedRestore<bool> music{game_values.music};
    std::unique_ptr<Menu> menu;
};

// Confirming the teams of the first tour reads its file and shows its first stop.
TEST_F(TourThroughTheMenu, TeamsReadyShowsTheFirstStop) {
    std::srand(1);
    const TourFileContents expected = ReadTourStops(tourlist.GetIndex(0), maplist);
    ASSERT_FALSE(expected.stops.empty());

    bool refresh = false;
    game_values.matchtype = MATCHTYPE_TOUR_FIRST;
    game_values.tournament = true;
    menu->currentmenu = &menu->teamselectmenu;
    menu->DispatchMenuCode(MENU_CODE_TEAMS_READY, refresh);

    EXPECT_TRUE(game_values.tour);
    EXPECT_EQ(menu->messagetimer, 0);
    EXPECT_EQ(menu->currentmenu, &menu->tourstopmenu);
    ASSERT_EQ(game_values.tourstoptotal, (int16_t)expected.stops.size());
    EXPECT_EQ(game_values.tourstopcurrent, 0);
    const TourStop& first = *game_values.tourstops[0];
    EXPECT_STREQ(first.map, expected.stops[0]->map);
    EXPECT_STREQ(menu->tourstop->title->text, expected.stops[0]->name);
    EXPECT_STREQ(maplist.currentShortmapname(), first.map) << "the first stop's map is current";
}

// A stop that weighs -2, as the tour reader reads it: the stop panel shows the minus sign,
// each team's standing keeps its true total (first place three times the weight, second
// twice, third once), the scoreboard's digits, which have no minus sign, show such totals
// as 0, and the tour goes to the most points all the same.
TEST_F(TourThroughTheMenu, AStopOfNegativePointsShowsItsSignAndLowersTheStandings) {
    ASSERT_NO_FATAL_FAILURE(readOneStop("meadow,7,5,-2,1,Minus"));
    ASSERT_EQ(game_values.tourstops[0]->points, -2);
    menu->tourstop->Refresh(0);
    EXPECT_EQ(menu->tourstop->pointsfield->items.front()->name, "-2");

    ASSERT_NO_FATAL_FAILURE(playStopInTeamOrder(3));
    EXPECT_EQ(game_values.standings[0].points, 3 * -2);
    EXPECT_EQ(game_values.standings[1].points, 2 * -2);
    EXPECT_EQ(game_values.standings[2].points, -2);
    EXPECT_EQ(game_values.standings[2].wins, 0) << "the fewest points lost come first";
    EXPECT_EQ(game_values.tournamentwinner, 2);

    menu->scoreboard->CreateScoreboard(3, 1, &spr_tour_markers, true);
    menu->scoreboard->RefreshScores();
    EXPECT_EQ(menu->scoreboard->stoppoints[0]->digitsrcx[2], 0);
    for (int16_t t = 0; t < 3; t++)
        EXPECT_EQ(menu->scoreboard->totals[t]->digitsrcx[2], 0) << "team " << t;
}

// However much a stop is said to be worth, the team placed first there wins the tour: a
// team's total of three times the points never goes past what it can hold.
TEST_F(TourThroughTheMenu, AHeavyStopGoesToTheTeamThatPlacedFirst) {
    ASSERT_NO_FATAL_FAILURE(readOneStop("caldera,0,1,11000,0,Heavy Stop"));
    ASSERT_NO_FATAL_FAILURE(playStopInTeamOrder(2));
    EXPECT_EQ(game_values.tournamentwinner, 0);
    EXPECT_GT(game_values.standings[0].points, game_values.standings[1].points);
    EXPECT_GT(game_values.standings[0].points, 0);
}

} // namespace
