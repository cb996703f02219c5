// The dispatch of "teams ready": the match type chosen on the main menu's "Match" field
// makes a tournament or a tour, and every new one starts from an empty board.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "map/maplist.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "menu/tour_file.h"
#include "platform/dirlist.h"
#include "support/headless_match.h"
#include "support/manual_clock.h"
#include "ui/player_select.h"
#include "ui/scoreboard.h"
#include "ui/select_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The menu of a loaded program, four bots each in a team of its own at team selection.
class MenuDispatch : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
        game_values.runstate = RUN_AT_MENU;
        for (int s = 0; s < 4; s++)
            game_values.playercontrol[s] = CONTROL_BOT;
        menu->teamselect->Reset();
    }

    void TearDown() override {
        gamemodes[0]->winningteam = -1;
        game_values.tourstops.clear();
    }

    // The main menu's "Match" field on the item of this value, as Right presses reach it.
    void chooseMatchType(int16_t value) {
        MI_SelectField& field = *menu->main_match;
        ASSERT_TRUE(field.SetKey(MATCHTYPE_SINGLE_GAME));
        field.SetValues();
        while ((*field.current)->value != value)
            ASSERT_TRUE(field.MoveNext()) << "no item " << value;
    }

    void teamsReady() {
        menu->currentmenu = &menu->teamselectmenu;
        bool refresh = false;
        EXPECT_FALSE(menu->DispatchMenuCode(MENU_CODE_TEAMS_READY, refresh));
    }

    // A Classic game of the tournament won by `team` (the others out of lives), as the match
    // flow ends it and the menu takes it back.
    void winGame(int16_t team) {
        game_values.gamemode = gamemodes[0];
        gamemodes[0]->winningteam = team;
        for (int16_t t = 0; t < score_cnt; t++)
            score[t]->SetScore(t == team ? 1 : 0);
        UpdateScoreBoard();
        menu->currentmenu = &menu->gamesetupmenu;
        menu->ReturnFromMatch();
    }

    int shownIcons(int16_t team) const {
        int shown = 0;
        for (int16_t j = 0; j < menu->scoreboard->numgames; j++)
            shown += menu->scoreboard->gameicons[team][j]->IsVisible() ? 1 : 0;
        return shown;
    }

    MenuHome home;
    HeadlessProgram program;
    ManualClock clock; // the map fields' loading pauses pass at once
    std::unique_ptr<Menu> menu;
};

// "Single Game" is no tournament; "Tournament 2" to "Tournament 10" are tournaments won at
// that many games, with no tour; the next item, value 11, is the first tour file, read as
// the tour with its stops.
TEST_F(MenuDispatch, TheMatchFieldMakesTournamentsUpToTenAndTheFirstTourAtEleven) {
    const TourFileContents firstTour = ReadTourStops(tourlist.GetIndex(0), maplist);
    ASSERT_GE(firstTour.stops.size(), 1u);
    for (int16_t type = MATCHTYPE_SINGLE_GAME; type <= MATCHTYPE_TOUR_FIRST; type++) {
        SCOPED_TRACE("match type " + std::to_string(type));
        chooseMatchType(type);
        const std::string item = (*menu->main_match->current)->name;
        EXPECT_EQ(game_values.matchtype, type);
        game_values.tourstoptotal = -1;
        teamsReady();

        const bool tour = type == MATCHTYPE_TOUR_FIRST;
        EXPECT_EQ(game_values.tournament, type > MATCHTYPE_SINGLE_GAME);
        EXPECT_EQ(game_values.tour, tour);
        EXPECT_EQ(menu->scoreboard->tour, tour);
        if (tour) {
            EXPECT_NE(item.find(" Tour"), std::string::npos) << item;
            EXPECT_EQ(game_values.tourstoptotal, static_cast<int16_t>(firstTour.stops.size()));
            EXPECT_EQ(menu->scoreboard->numgames, game_values.tourstoptotal);
            EXPECT_EQ(menu->currentmenu, &menu->tourstopmenu);
        } else {
            if (type > MATCHTYPE_SINGLE_GAME) {
                EXPECT_EQ(item, "Tournament " + std::to_string(type));
            }
            EXPECT_EQ(game_values.tourstoptotal, -1) << "no tour file read";
            EXPECT_EQ(menu->scoreboard->numgames, type);
            EXPECT_EQ(menu->currentmenu, &menu->gamesetupmenu);
        }
    }
}

// A tournament played to its winner, then another: the second starts with no wins, no
// winner and no icon on its board, and counts its own games from there.
TEST_F(MenuDispatch, ASecondTournamentStartsFromAnEmptyBoard) {
    chooseMatchType(3);
    teamsReady();
    ASSERT_EQ(score_cnt, 4);
    winGame(1);
    for (int g = 0; g < 3; g++)
        winGame(2);
    ASSERT_EQ(game_values.tournamentwinner, 2);
    ASSERT_EQ(game_values.standings[2].wins, 3);
    ASSERT_EQ(shownIcons(2), 3);
    bool refresh = false;
    menu->DispatchMenuCode(MENU_CODE_SCOREBOARD_NEXT, refresh);

    chooseMatchType(3);
    teamsReady();
    EXPECT_EQ(game_values.tournamentwinner, -1);
    EXPECT_EQ(menu->scoreboard->winner, -1);
    for (int16_t t = 0; t < score_cnt; t++) {
        SCOPED_TRACE("team " + std::to_string(t));
        EXPECT_EQ(game_values.standings[t].wins, 0);
        EXPECT_EQ(game_values.standings[t].points, 0);
        EXPECT_EQ(shownIcons(t), 0);
    }

    winGame(0);
    winGame(2);
    EXPECT_EQ(game_values.tournamentwinner, -1);
    const int16_t wins[4] = {1, 0, 1, 0};
    for (int16_t t = 0; t < score_cnt; t++) {
        SCOPED_TRACE("team " + std::to_string(t));
        EXPECT_EQ(game_values.standings[t].wins, wins[t]);
        EXPECT_EQ(shownIcons(t), wins[t]);
    }
}

} // namespace
