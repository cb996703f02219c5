/*
 * Checks a tournament and tour scoreboard by writing standings into the global game_values,
 * building the board with CreateScoreboard and reading back its positions, icons and winner after
 * RefreshScores. Update then puts the winner's text and falling pieces into the eyecandy of the
 * board's menu parent, where the fixture's helpers count them. CreateScoreboard has to come before
 * RefreshScores, and the standings have to be in place before that refresh. A last table checks
 * how a score number is split into digits and centred.
 */
#include "ui/scoreboard.h"

#include "core/game_values.h"
#include "core/score.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "support/game_values_guard.h"
#include "ui/basic_widgets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The board's origin. Expected positions below are offsets from it, and the two values differ, so
// swapped axes would show up.
const int16_t kX = 70, kY = 98;

// A board on its screen, with every team of one member (slot = team) unless a test says
// otherwise.
class Scoreboard : public testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed gives rand() the same sequence in each run.
        srand(7);
        for (int t = 0; t < NUM_TEAMS; t++) {
            game_values.teamcounts[t] = 1;
            game_values.teamids[t][0] = (int16_t)t;
            game_values.colorids[t] = (int16_t)t;
        }
        // -1 stands for undecided. A team number names the winner, and the tie test below uses -2.
        game_values.tournamentwinner = -1;
        board->SetMenuParent(&screen);
    }

    // The screen owns the board, as the scoreboard screen does.
    void addToScreen() { screen.controls.push_back(board); }

    // The mode goes into the slot at the old win count, then the count grows: a team's first win
    // fills results[0], its second results[1].
    void win(int16_t team, int16_t mode) {
        TeamStanding& s = game_values.standings[team];
        s.results[s.wins++] = mode;
    }

    // The cast picks out the texts among mixed effects and keeps the container's order, so tests
    // can compare the whole list and also catch a surplus text.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (int i = 0; i < screen.eyecandy.count; i++)
            if (auto* text = dynamic_cast<EC_GravText*>(screen.eyecandy.items[i])) out.push_back(text->text);
        return out;
    }
    int pieces() const {
        int n = 0;
        for (int i = 0; i < screen.eyecandy.count; i++)
            if (dynamic_cast<EC_FallingObject*>(screen.eyecandy.items[i])) n++;
        return n;
    }

    // Declared first, so it is constructed before the screen and destroyed after it; the screen
    // and its controls go away while this guard still exists.
    ScopedGameValues values;
    UI_Menu screen;
    MI_TournamentScoreboard* board = new MI_TournamentScoreboard(nullptr, kX, kY);

    void TearDown() override {
        // An empty control list means addToScreen was not called and the board still belongs to
        // the test. Once added, it belongs to the screen, and deleting it here would free it
        // twice.
        if (screen.controls.empty()) delete board;
    }
};

TEST_F(Scoreboard, RowsAndIconSlotsAreLaidOutByTeamsAndGames) {
    struct Case {
        int16_t teams, games;
        bool tour;
        std::vector<int> rowtops; // offsets from y
        std::vector<int> iconxs;  // offsets from x
        int rowx;                 // offset from x
    };
    // Rows are 69 apart, and two teams start at 70 where four start at 0. A tour moves rows 28
    // down (70 becomes 98) and 40 left. With ten games the gaps vary between 36 and 37, because a
    // fractional spacing is cut to whole pixels per slot without letting the error build up: nine
    // gaps span 330.
    const Case cases[] = {
        {4, 2, false, {0, 69, 138, 207}, {230, 364}, 0},
        {2, 3, false, {70, 139}, {197, 298, 399}, 0},
        {2, 10, false, {70, 139}, {132, 168, 205, 242, 278, 315, 352, 389, 425, 462}, 0},
        {2, 2, true, {98, 167}, {190, 324}, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.teams << " teams, " << c.games << (c.tour ? " stops" : " games"));
        game_values.tourstops.clear();
        for (int j = 0; j < c.games; j++)
            game_values.tourstops.push_back(std::make_shared<TourStop>());
        // The same board is built again for each case, so leftovers from a previous layout would
        // fail the checks too.
        board->CreateScoreboard(c.teams, c.games, nullptr, c.tour);
        // Asserted, because the loops below index the board's arrays by team and a wrong count
        // could read past them.
        ASSERT_EQ(board->numteams, c.teams);
        for (int16_t i = 0; i < c.teams; i++) {
            EXPECT_EQ(board->rowbackgrounds[i]->y, kY + c.rowtops[i]);
            EXPECT_EQ(board->rowbackgrounds[i]->x, kX + c.rowx);
            EXPECT_EQ(board->rowbackgrounds[i]->w, c.tour ? 580 : 500);
            for (int16_t j = 0; j < c.games; j++) {
                EXPECT_EQ(board->gameicons[i][j]->x, kX + c.iconxs[j]) << "slot " << j;
                EXPECT_EQ(board->gameicons[i][j]->y, kY + c.rowtops[i] + 16);
                EXPECT_FALSE(board->gameicons[i][j]->IsVisible());
            }
        }
    }
}

TEST_F(Scoreboard, ATournamentCountsWinsAndFlashesTheDecidingWinner) {
    addToScreen();
    // Two is the number of wins that decides the tournament here, so the three wins below run 1-0,
    // 1-1 and 2-1 between teams 1 and 2.
    board->CreateScoreboard(3, 2, nullptr, false);

    win(1, 5);
    // Each round repeats the order StopSwirl, then RefreshScores: the previous flight is settled
    // first, then the newest win may start its own.
    board->StopSwirl();
    board->RefreshScores(1);
    EXPECT_EQ(board->winner, -1);
    EXPECT_EQ(board->lastwinner, 1);
    EXPECT_EQ(board->swirlteam, 1) << "the new win flies in";
    EXPECT_EQ(board->swirlgame, 0);
    EXPECT_TRUE(board->gameicons[1][0]->IsVisible());
    EXPECT_FALSE(board->gameicons[1][1]->IsVisible());
    EXPECT_FALSE(board->gameicons[0][0]->IsVisible());

    win(2, 18);
    board->StopSwirl();
    EXPECT_EQ(board->swirlteam, -1) << "entering again puts the flying icon into its slot";
    board->RefreshScores(2);
    EXPECT_EQ(board->swirlteam, 2);
    EXPECT_TRUE(board->gameicons[1][0]->IsVisible()) << "earlier wins stay";

    board->Update();
    EXPECT_EQ(screen.eyecandy.count, 0) << "nothing is thrown before the decision";

    win(1, 7);
    board->StopSwirl();
    board->RefreshScores(1);
    EXPECT_EQ(board->winner, 1);
    EXPECT_EQ(board->swirlteam, -1) << "the deciding win does not fly";
    EXPECT_TRUE(board->gameicons[1][1]->IsVisible());
    for (int16_t i = 0; i < 3; i++)
        EXPECT_EQ(board->rowbackgrounds[i]->animationspeed, i == 1 ? 20 : 0) << "row " << i;

    board->Update();
    EXPECT_EQ(pieces(), 28) << "fireworks at once";
    // The name is the player id plus one: team 1 holds player id 1, hence Player 2.
    EXPECT_EQ(texts(), std::vector<std::string>{"Player 2 Wins!"});
}

TEST_F(Scoreboard, WinnerTextsNameThePlayerOrTheTeam) {
    addToScreen();
    // Two members make team 0 a "Team", numbered from one. Team 1 has a single member with player
    // id 0, so "Player 1" proves that the text uses the player's id and not the team's index.
    game_values.teamcounts[0] = 2;
    game_values.teamids[0][0] = 2;
    game_values.teamids[0][1] = 3;
    game_values.teamcounts[1] = 1;
    game_values.teamids[1][0] = 0;
    const struct {
        int16_t team;
        const char* text;
    } cases[] = {{0, "Team 1 Wins!"}, {1, "Player 1 Wins!"}};
    for (const auto& c : cases) {
        board->CreateScoreboard(2, 2, nullptr, false);
        // Both the thrown effects and the wins have to be reset between cases. The texts are
        // compared as a complete list, and team 0's two wins would otherwise still stand when team
        // 1 is tested.
        screen.eyecandy.clean();
        game_values.standings[0] = game_values.standings[1] = TeamStanding{};
        win(c.team, 0);
        win(c.team, 0);
        board->RefreshScores(c.team);
        board->Update();
        EXPECT_EQ(texts(), std::vector<std::string>{c.text});
    }
}

// A tour of three stops, two played: each team's place per stop, the points, and the
// overall places (the number of teams with more points).
class TourBoard : public Scoreboard {
  protected:
    void SetUp() override {
        Scoreboard::SetUp();
        for (int16_t points : {2, 3, 5}) {
            auto stop = std::make_shared<TourStop>();
            stop->points = points;
            // Just the middle stop, worth 3 points, gets a bonus wheel, so a marker on a
            // neighbouring stop counts as an error.
            stop->bonuswheel = points == 3;
            game_values.tourstops.push_back(stop);
        }
        game_values.tourstoptotal = 3;
        // Counts the stops already played: 2 means that indices 0 and 1 have results and index 2
        // is still to come. Tests that end the tour raise it to 3.
        game_values.tourstopcurrent = 2;
    }
    // On a tour the wins field carries the overall place, 0 being the lead, and results holds the
    // place at each stop instead of a game mode.
    void standing(int16_t team, int16_t place, int16_t points, int16_t first, int16_t second) {
        TeamStanding& s = game_values.standings[team];
        s.wins = place;
        s.points = points;
        s.results[0] = first;
        s.results[1] = second;
    }
};

TEST_F(TourBoard, PlayedStopsShowPlacesAndTheHeaderMarksBonusStops) {
    board->CreateScoreboard(3, 3, nullptr, true);
    standing(0, 2, 5, 2, 1);
    standing(1, 0, 12, 0, 0);
    standing(2, 1, 9, 1, 2);
    board->RefreshScores();

    EXPECT_EQ(board->winner, -1) << "the tour goes on";
    for (int16_t i = 0; i < 3; i++) {
        EXPECT_TRUE(board->gameicons[i][0]->IsVisible());
        EXPECT_TRUE(board->gameicons[i][1]->IsVisible());
        EXPECT_FALSE(board->gameicons[i][2]->IsVisible()) << "stop 3 is not played yet";
        EXPECT_EQ(board->rowbackgrounds[i]->animationspeed, 0);
    }
    // Team 1: 12 points as the digits 1 and 2.
    EXPECT_EQ(board->totals[1]->digitsrcx[1], 16);
    EXPECT_EQ(board->totals[1]->digitsrcx[2], 32);

    EXPECT_EQ(board->bonusmarkers[0], nullptr);
    ASSERT_NE(board->bonusmarkers[1], nullptr);
    EXPECT_EQ(board->bonusmarkers[2], nullptr);
    // Stop 2's points centred on x + int(s) + int(s + 32) + 105 (s = 69), the marker on it.
    const int centre = kX + 69 + 101 + 105;
    // Digits are 16 wide, so a lone digit starts 8 left of its centre: 70 + 69 + 101 + 105 = 345
    // gives 337 for the digit and 326 for the marker.
    EXPECT_EQ(board->stoppoints[1]->digitx[2], centre - 8);
    EXPECT_EQ(board->bonusmarkers[1]->x, centre - 19);
    ASSERT_NE(board->header, nullptr);
    EXPECT_EQ(board->header->x, kX + 88);
}

// Rows go by place, top down; teams sharing a place keep team order, and each row's
// pictures and total move with it.
TEST_F(TourBoard, RowsStandByPlaceAndSharedPlacesKeepTeamOrder) {
    board->CreateScoreboard(4, 3, nullptr, true);
    standing(0, 2, 5, 2, 1);
    standing(1, 0, 12, 0, 0);
    standing(2, 2, 5, 1, 2);
    standing(3, 0, 12, 0, 1);
    board->RefreshScores();

    // Teams 1 and 3 share place 0 and take rows 0 and 1. Teams 0 and 2 share place 2, since two
    // teams are ahead of them, and take rows 2 and 3.
    const int16_t rowOfTeam[4] = {2, 0, 3, 1};
    for (int16_t t = 0; t < 4; t++) {
        SCOPED_TRACE(t);
        const int16_t top = board->GetYFromPlace(rowOfTeam[t]) + 28;
        EXPECT_EQ(board->rowbackgrounds[t]->y, top);
        EXPECT_EQ(board->rowbackgrounds[t]->x, kX - 40);
        EXPECT_EQ(board->playericons[t][0]->y, top + 16);
        EXPECT_EQ(board->gameicons[t][0]->y, top + 16);
        EXPECT_EQ(board->totals[t]->y, top + 24);
    }
}

TEST_F(TourBoard, ATourEndingInATieFlashesEveryLeaderWithoutFireworks) {
    addToScreen();
    board->CreateScoreboard(3, 3, nullptr, true);
    game_values.tourstopcurrent = 3;
    standing(0, 0, 14, 0, 1);
    standing(1, 2, 6, 2, 2);
    standing(2, 0, 14, 1, 0);
    // Has to be set before the refresh, which brings it into the board's own winner. Teams 0 and 2
    // both hold place 0 with 14 points, so both rows flash.
    game_values.tournamentwinner = -2;
    board->RefreshScores();

    EXPECT_EQ(board->winner, -2);
    EXPECT_EQ(board->rowbackgrounds[0]->animationspeed, 20);
    EXPECT_EQ(board->rowbackgrounds[1]->animationspeed, 0);
    EXPECT_EQ(board->rowbackgrounds[2]->animationspeed, 20);

    board->Update();
    EXPECT_EQ(pieces(), 0);
    EXPECT_EQ(texts(), std::vector<std::string>{"Tied Game!"});
}

TEST_F(TourBoard, ASingleLeaderWinsTheTour) {
    board->CreateScoreboard(2, 3, nullptr, true);
    game_values.tourstopcurrent = 3;
    standing(0, 1, 4, 1, 1);
    standing(1, 0, 16, 0, 0);
    game_values.tournamentwinner = 1;
    board->RefreshScores();
    EXPECT_EQ(board->winner, 1);
    EXPECT_EQ(board->rowbackgrounds[1]->animationspeed, 20);
    EXPECT_EQ(board->rowbackgrounds[0]->animationspeed, 0);
}

TEST_F(Scoreboard, RebuildingAndFreeingLeaveNoTourParts) {
    game_values.tourstops.push_back(std::make_shared<TourStop>());
    game_values.tourstops.back()->bonuswheel = true;
    // A tour with a bonus stop is built first so that there are tour parts to remove; the
    // tournament built over it must leave those pointers null.
    board->CreateScoreboard(2, 1, nullptr, true);
    board->CreateScoreboard(4, 5, nullptr, false);
    EXPECT_TRUE(board->built);
    EXPECT_EQ(board->header, nullptr);
    EXPECT_EQ(board->totals[0], nullptr);
    EXPECT_EQ(board->stoppoints[0], nullptr);
    EXPECT_EQ(board->bonusmarkers[0], nullptr);

    board->FreeScoreboard();
    EXPECT_FALSE(board->built);
    EXPECT_EQ(board->rowbackgrounds, nullptr);
    board->FreeScoreboard(); // nothing left to free
    // Nothing is expected afterwards: the test passes if updating and drawing an unbuilt board
    // does not touch the freed rows.
    board->Update();
    board->Draw();
}

TEST(ScoreText, CentresUpToThreeDigitsOnX) {
    struct Case {
        int16_t score;
        int16_t hundreds, tens, ones; // digits shown, -1 none
        int16_t xs[3];                // their x offsets (unused ones ignored)
    };
    // Two digits span 32 and start at -16; three span 48 and start at -24. Leading zeros are
    // dropped after cutting to three digits, so 1000 shows a single 0 while 105 keeps its middle
    // zero.
    const Case cases[] = {
        {7, -1, -1, 7, {0, 0, -8}},    {40, -1, 4, 0, {0, -16, 0}}, {105, 1, 0, 5, {-24, -8, 8}},
        {1234, 2, 3, 4, {-24, -8, 8}}, {-5, -1, -1, 0, {0, 0, -8}}, // no minus sign on the digit sheet
        // The last three digits of a thousand and more: no hundreds digit past the sheet's 9.
        {1000, -1, -1, 0, {0, 0, -8}}, {2000, -1, -1, 0, {0, 0, -8}}, {1999, 9, 9, 9, {-24, -8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        MI_ScoreText text(300, 50);
        text.SetScore(c.score);
        const int16_t digits[3] = {c.hundreds, c.tens, c.ones};
        for (int d = 0; d < 3; d++) {
            if (digits[d] < 0) continue;
            EXPECT_EQ(text.digitsrcx[d], digits[d] * 16) << "digit " << d;
            EXPECT_EQ(text.digitx[d], 300 + c.xs[d]) << "digit " << d;
        }
        // The loop skips digits that are not shown, so the unused hundreds slot is checked here:
        // its source offset must be back at 0.
        if (c.hundreds < 0) {
            EXPECT_EQ(text.digitsrcx[0], 0);
        }
    }
}

} // namespace
