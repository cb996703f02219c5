/*
 * Exercises the scoring that the game modes share: score digits, team lookup, elimination,
 * ranking, tournament and tour records, score boxes and the winner text. A typical test deals
 * player slots into teams with SetTeams, sets the scores, calls the function under test and reads
 * the outcome from shared state such as score[], game_values and the players' states. Elimination
 * numbers feed the ranking, and the ranking feeds both the result board and the tour standings, so
 * SetupScoreBoard has to run before either of those. TourFixture adds a tour of two stops, and its
 * PlayStop keeps that order.
 */
#include "match/modes/modes_fixture.h"

#include "match/modes/kill_modes.h"

namespace {

using ScoreTest = MatchFixture;

TEST_F(ScoreTest, ScoresNeverGoBelowZeroAndShowTheirLastThreeDigits) {
    CScore s(0);
    s.SetScore(3);
    // 3 - 5 would leave -2; the adjustment stops at 0 instead.
    s.AdjustScore(-5);
    EXPECT_EQ(s.score, 0);

    // Each digit is the offset of its glyph, 16 pixels apart; whole thousands show 000.
    struct Case {
        int16_t score, hundreds, tens, ones;
    };
    // 1234 loses its thousands and leaves 2, 3 and 4, so the offsets are 32, 48 and 64. 2000 and
    // 2001 catch code that takes off a single thousand, which would leave a hundreds digit of 10.
    for (const Case& c : {Case{1234, 2, 3, 4}, Case{999, 9, 9, 9}, Case{1000, 0, 0, 0}, Case{2000, 0, 0, 0},
                          Case{2001, 0, 0, 1}}) {
        s.SetScore(c.score);
        EXPECT_EQ(s.digithundreds, c.hundreds * 16) << "score " << c.score;
        EXPECT_EQ(s.digittens, c.tens * 16) << "score " << c.score;
        EXPECT_EQ(s.digitones, c.ones * 16) << "score " << c.score;
    }
}

TEST_F(ScoreTest, LookupTeamIdFindsTheTeamAndPlaceOfASlot) {
    // Each inner list is a team and holds player slots in member order, so slot 3 is member 1 of
    // team 1. Slot 7 is in no team.
    SetTeams({{2}, {0, 3}, {1}});
    struct Case {
        int16_t slot, team, member;
    };
    for (const Case& c : {Case{2, 0, 0}, Case{0, 1, 0}, Case{3, 1, 1}, Case{1, 2, 0}, Case{7, -1, -1}}) {
        // 99 is no valid answer, so the -1 expected for slot 7 shows that a failed lookup writes
        // both out arguments too.
        int16_t team = 99, member = 99;
        EXPECT_EQ(LookupTeamID(c.slot, &team, &member), c.team) << "slot " << c.slot;
        EXPECT_EQ(team, c.team);
        EXPECT_EQ(member, c.member);
        EXPECT_EQ(LookupTeamID(c.slot), c.team);
    }
    EXPECT_EQ(LookupTeamID(3, nullptr, nullptr), 1) << "out arguments are optional";

    // Only the teams of the match are searched.
    score_cnt = 2;
    // Slot 1 is still listed in team 2, but a count of 2 covers only teams 0 and 1.
    EXPECT_EQ(LookupTeamID(1), -1);
}

TEST_F(ScoreTest, GetPlayerFromGlobalIdFindsTheSlotsPlayer) {
    // Players are listed in team order, not slot order: slot 3 is entry 0 and slot 1 is entry 1.
    // Using the slot as an index into list_players would therefore fail for slot 3.
    SetTeams({{3}, {1}});
    EXPECT_EQ(GetPlayerFromGlobalID(1), list_players[1]);
    EXPECT_EQ(GetPlayerFromGlobalID(3), list_players[0]);
    EXPECT_EQ(GetPlayerFromGlobalID(0), nullptr);
}

TEST_F(ScoreTest, CountAliveTeamsCountsTeamsWithAPlayerStillInTheMatch) {
    SetTeams({{0, 1}, {2}, {3}});
    int16_t last = 99;
    // The out argument names a team only when exactly one is left. With several teams alive, or
    // with none, it becomes -1.
    EXPECT_EQ(CountAliveTeams(&last), 3);
    EXPECT_EQ(last, -1);

    // Team 1 loses its only player, while team 0 is kept in by player 1 alone, so teams 0 and 2
    // make the count of 2.
    P(2).state = PLAYER_DEAD;
    P(0).state = PLAYER_DEAD;
    P(1).state = PLAYER_WAITING; // waiting to respawn still counts
    EXPECT_EQ(CountAliveTeams(&last), 2);
    EXPECT_EQ(last, -1);

    P(3).state = PLAYER_DEAD;
    EXPECT_EQ(CountAliveTeams(&last), 1);
    EXPECT_EQ(last, 0);

    P(1).state = PLAYER_DEAD;
    EXPECT_EQ(CountAliveTeams(&last), 0);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(CountAliveTeams(nullptr), 0);
}

TEST_F(ScoreTest, RemoveTeamTakesATeamOutOnceAndNumbersTheEliminations) {
    SetTeams({{0, 1}, {2}, {3}});
    RemoveTeam(2);
    RemoveTeam(0);
    // The second removal of team 0 must change nothing. If it counted again, the team would get
    // number 2 and teamsremoved would reach 3, which would upset the tie-break in the ranking.
    RemoveTeam(0);
    EXPECT_EQ(P(0).state, PLAYER_DEAD);
    EXPECT_EQ(P(1).state, PLAYER_DEAD);
    EXPECT_EQ(P(2).state, PLAYER_READY);
    EXPECT_EQ(P(3).state, PLAYER_DEAD);
    EXPECT_EQ(score[2]->eliminated, 0);
    EXPECT_EQ(score[0]->eliminated, 1);
    // -1 marks a team that was not removed; the numbers themselves start at 0, so 0 cannot serve
    // as the empty value.
    EXPECT_EQ(score[1]->eliminated, -1);
    EXPECT_EQ(game_values.teamsremoved, 2);
}

TEST_F(ScoreTest, RemovingPlayersNumbersNoElimination) {
    SetTeams({{0}, {1}, {2}, {3}});
    SetScores({4, 6, 6, 1});
    // Teams 1 and 2 share the highest score of 6, and both keep their players.
    RemovePlayersButHighestScoring();
    EXPECT_EQ(P(0).state, PLAYER_DEAD);
    EXPECT_EQ(P(1).state, PLAYER_READY);
    EXPECT_EQ(P(2).state, PLAYER_READY);
    EXPECT_EQ(P(3).state, PLAYER_DEAD);

    RemovePlayersButTeam(2);
    EXPECT_EQ(P(1).state, PLAYER_DEAD);
    EXPECT_EQ(P(2).state, PLAYER_READY);
    for (int16_t t = 0; t < 4; t++)
        EXPECT_EQ(score[t]->eliminated, -1);
    EXPECT_EQ(game_values.teamsremoved, 0);
}

TEST_F(ScoreTest, TheRankingSharesPlacesForEqualScoresUnlessOrderOnly) {
    SetTeams({{0}, {1}, {2}, {3}});
    SetScores({5, 7, 7, 3});

    SetupScoreBoard(false);
    // The order is unique, the place is not. Teams 1 and 2 tie at 7 and take orders 0 and 1 by
    // index, but both get place 0. Place 1 is then skipped, so team 0 with 5 points has place 2.
    const int16_t orders[] = {2, 0, 1, 3};
    const int16_t places[] = {2, 0, 0, 3};
    for (int16_t t = 0; t < 4; t++) {
        EXPECT_EQ(score[t]->order, orders[t]) << "team " << t;
        EXPECT_EQ(score[t]->place, places[t]) << "team " << t;
    }

    SetupScoreBoard(true);
    for (int16_t t = 0; t < 4; t++)
        EXPECT_EQ(score[t]->place, orders[t]) << "team " << t;
}

TEST_F(ScoreTest, AmongEqualScoresTheTeamEliminatedLaterRanksAhead) {
    SetTeams({{0}, {1}, {2}});
    SetScores({0, 0, 4});
    // Team 0 gets elimination number 0 and team 1 gets number 1. With equal scores the higher
    // number ranks ahead, which puts team 1 second and team 0 last.
    RemoveTeam(0);
    RemoveTeam(1);
    SetupScoreBoard(true);
    EXPECT_EQ(score[2]->order, 0);
    EXPECT_EQ(score[1]->order, 1);
    EXPECT_EQ(score[0]->order, 2);

    // A team still playing loses the tie against any eliminated one.
    SetScores({0, 0, 0});
    // The numbers from the two removals still stand, so the three-way tie sorts them downwards: 1,
    // 0 and then the -1 of team 2.
    SetupScoreBoard(true);
    EXPECT_EQ(score[1]->order, 0);
    EXPECT_EQ(score[0]->order, 1);
    EXPECT_EQ(score[2]->order, 2);
}

TEST_F(ScoreTest, ShowScoreBoardStacksTheResultsByRank) {
    SetTeams({{0}, {1, 2, 3}});
    SetScores({1, 9});
    SetupScoreBoard(false);
    ShowScoreBoard();
    EXPECT_TRUE(game_values.scoreboardshown);
    // Each player moves a team's row 34 pixels left of 309, so the three players of team 1 start
    // at 207. The leader stands at 150 and the next rank 45 pixels lower.
    EXPECT_EQ(score[0]->destx, 309 - 34);
    EXPECT_EQ(score[0]->desty, 150 + 45);
    EXPECT_EQ(score[1]->destx, 309 - 3 * 34);
    EXPECT_EQ(score[1]->desty, 150);
}

// ---- Tournament and tour standings ----

TEST_F(ScoreTest, ATournamentGameRecordsTheModeForTheUniqueLeader) {
    SetTeams({{0}, {1}, {2}});
    CGM_Frag frag;
    CGM_Boss boss;
    game_values.tournament = true;
    game_values.matchtype = 2;
    game_values.tournamentwinner = -1;

    game_values.gamemode = &frag;
    currentgamemode = 1;
    SetScores({3, 8, 2});
    UpdateScoreBoard();
    EXPECT_EQ(game_values.standings[1].wins, 1);
    // A win is stored at the index given by the wins before it, so the first one puts
    // currentgamemode, 1, into results[0].
    EXPECT_EQ(game_values.standings[1].results[0], 1);
    EXPECT_EQ(game_values.tournamentwinner, -1);

    // A shared highest score records nothing.
    SetScores({8, 8, 2});
    UpdateScoreBoard();
    EXPECT_EQ(game_values.standings[0].wins, 0);
    EXPECT_EQ(game_values.standings[1].wins, 1);

    // The boss game is recorded as 18; the second win decides a tournament of two.
    game_values.gamemode = &boss;
    SetScores({0, 5, 0});
    UpdateScoreBoard();
    EXPECT_EQ(game_values.standings[1].wins, 2);
    // currentgamemode is still 1 here, so the 18 comes from the boss mode itself.
    EXPECT_EQ(game_values.standings[1].results[1], 18);
    EXPECT_EQ(game_values.tournamentwinner, 1);
}

// Three one-player teams on a tour of two stops. The tournament flag is set as well, so these
// tests also show that a tour's results are not recorded the way a plain tournament's are.
struct TourFixture : MatchFixture {
    void SetUp() override {
        MatchFixture::SetUp();
        SetTeams({{0}, {1}, {2}});
        Start(mode);
        game_values.tour = true;
        game_values.tournament = true;
        game_values.tournamentwinner = -1;
        game_values.tourstopcurrent = 0;
        game_values.tourstoptotal = 2;
        // The stops have different weights, so a total shows which stop its points came from.
        for (int16_t points : {1, 2}) {
            auto stop = std::make_shared<TourStop>();
            stop->points = points;
            game_values.tourstops.push_back(stop);
        }
    }

    // A stop won by `winner`, ranked with the given scores.
    void PlayStop(int16_t winner, std::initializer_list<int16_t> scores) {
        SetScores(scores);
        // A tour records places, so the ranking must be fresh before UpdateScoreBoard reads it.
        // Passing false lets equal scores share a place and its points.
        SetupScoreBoard(false);
        mode.winningteam = winner;
        UpdateScoreBoard();
    }

    CGM_Frag mode;
};

TEST_F(TourFixture, ATourWeighsEachPlaceByTheStopsPoints) {
    PlayStop(0, {9, 5, 5});
    EXPECT_EQ(game_values.tourstopcurrent, 1);
    const int16_t places[] = {0, 1, 1};
    // A team earns the number of teams minus its place, times the points of the stop. Here that is
    // (3 - 0) * 1 for team 0 and (3 - 1) * 1 for the two teams sharing place 1.
    const int16_t points[] = {3, 2, 2};
    // In a tour, wins holds the overall place by points, not a number of wins.
    const int16_t overall[] = {0, 1, 1};
    for (int16_t t = 0; t < 3; t++) {
        EXPECT_EQ(game_values.standings[t].results[0], places[t]);
        EXPECT_EQ(game_values.standings[t].points, points[t]);
        EXPECT_EQ(game_values.standings[t].wins, overall[t]);
    }
    EXPECT_EQ(game_values.tournamentwinner, -1);

    // Stop 1 is worth 2: team 2 first (6), team 1 second (4), team 0 third (2).
    PlayStop(2, {1, 4, 7});
    EXPECT_EQ(game_values.tourstopcurrent, 2);
    // The totals are 3 + 2, 2 + 4 and 2 + 6. Team 2 ends ahead and takes overall place 0, and the
    // winner is named now because the second of two stops is done.
    EXPECT_EQ(game_values.standings[0].points, 5);
    EXPECT_EQ(game_values.standings[1].points, 6);
    EXPECT_EQ(game_values.standings[2].points, 8);
    EXPECT_EQ(game_values.standings[2].wins, 0);
    EXPECT_EQ(game_values.standings[0].wins, 2);
    EXPECT_EQ(game_values.tournamentwinner, 2);
}

TEST_F(TourFixture, ATourEndingWithSharedPointsIsATie) {
    PlayStop(0, {9, 5, 1}); // 3, 2, 1
    PlayStop(1, {1, 9, 5}); // +2, +6, +4
    EXPECT_EQ(game_values.standings[0].points, 3 + 2 * 1);
    EXPECT_EQ(game_values.standings[1].points, 2 + 2 * 3);
    EXPECT_EQ(game_values.standings[2].points, 1 + 2 * 2);
    EXPECT_EQ(game_values.tournamentwinner, 1);

    // Rewinds to a fresh tour. tournamentwinner still reads 1 from the first one, so the -2 below
    // must come from the second.
    game_values.tourstopcurrent = 0;
    for (auto& standing : game_values.standings)
        standing = TeamStanding{};
    PlayStop(0, {5, 5, 1}); // 3, 3, 1
    PlayStop(1, {5, 5, 1}); // +6, +6, +2
    // Teams 0 and 1 both total 9. -2 stands for a finished tour without a single winner, while -1
    // means it is still undecided.
    EXPECT_EQ(game_values.tournamentwinner, -2);
}

TEST_F(TourFixture, ATourWhereNobodyScoredHasNoWinner) {
    game_values.tourstoptotal = 1;
    // With a weight of 0 every place earns 0 points, so all teams are level when the only stop
    // ends.
    for (auto& stop : game_values.tourstops)
        stop->points = 0;
    PlayStop(0, {5, 1, 1});
    EXPECT_EQ(game_values.tourstopcurrent, 1);
    EXPECT_EQ(game_values.tournamentwinner, -2);
}

TEST_F(TourFixture, ATourGameWithoutAWinnerRecordsNothing) {
    PlayStop(0, {9, 5, 1});
    const TeamStanding before = game_values.standings[1];

    // One team ahead on score, yet no winning team: neither a stop place nor a tournament
    // win may be written over the tour's standings.
    PlayStop(-1, {1, 9, 5});
    // The stop does not count as played, so the tour neither moves on nor ends.
    EXPECT_EQ(game_values.tourstopcurrent, 1);
    EXPECT_EQ(game_values.standings[1].wins, before.wins);
    EXPECT_EQ(game_values.standings[1].points, before.points);
    EXPECT_EQ(memcmp(game_values.standings[1].results, before.results, sizeof(before.results)), 0);
    EXPECT_EQ(game_values.tournamentwinner, -1);
}

// ---- The score boxes ----

TEST_F(ScoreTest, ScoreBoxesStandInARowOrInTheCorners) {
    SetTeams({{0}, {1, 2}, {3}});
    // A leftover number that PlaceScoreBoxes has to reset to -1.
    score[1]->eliminated = 4;

    // Widths 90, 124, 90 and two gaps of 20: 344 in all, so the row starts at 148.
    game_values.scoreposition = SCOREPOS_BOTTOM;
    PlaceScoreBoxes();
    // Each step is the width of the box before it plus the gap: 90 + 20 = 110, then 124 + 20 =
    // 144. The second player of team 1 makes its box 34 wider.
    const int16_t rowx[] = {148, 148 + 110, 148 + 110 + 144};
    for (int16_t t = 0; t < 3; t++) {
        EXPECT_EQ(score[t]->startx, rowx[t]) << "team " << t;
        EXPECT_EQ(score[t]->starty, 434);
        EXPECT_EQ(score[t]->place, t);
        EXPECT_EQ(score[t]->eliminated, -1);
    }

    game_values.scoreposition = SCOREPOS_CORNERS;
    PlaceScoreBoxes();
    EXPECT_EQ(score[0]->startx, 5);
    EXPECT_EQ(score[0]->starty, 5);
    // A box on the right is moved left by 34 for each of its players, so two players give 579 - 68
    // = 511.
    EXPECT_EQ(score[1]->startx, 579 - 68);
    EXPECT_EQ(score[1]->starty, 5);
    EXPECT_EQ(score[2]->startx, 5);
    EXPECT_EQ(score[2]->starty, 434);
}

TEST_F(ScoreTest, TheLeadingTeamNeedsTheBestScoreAlone) {
    SetTeams({{0}, {1}, {2}});
    CGM_Classic classic;
    game_values.gamemode = &classic;

    struct Case {
        std::initializer_list<int16_t> scores;
        bool reverse;
        int16_t leader;
    };
    const Case cases[] = {
        {{7, 5, 7}, false, -1}, {{7, 5, 6}, false, 0}, {{0, 0, 0}, false, -1},
        {{3, 0, 2}, true, 1},   {{0, 0, 4}, true, -1},
    };
    for (const Case& c : cases) {
        SetScores(c.scores);
        // FindLeadingTeam gets the scoring direction from the current mode. With reverse scoring
        // the lowest score leads, so {3, 0, 2} gives team 1, while {0, 0, 4} has a shared best and
        // gives -1. The global holds a team index, whatever its name says.
        classic.reversescoring = c.reverse;
        FindLeadingTeam();
        EXPECT_EQ(g_iWinningPlayer, c.leader);
    }
}

TEST_F(ScoreTest, TheWinnerTextNamesAPlayerATeamOrATie) {
    SetTeams({{2}, {0, 1}});
    EXPECT_EQ(WinnerText(-1), "Tie Game");
    // A team of one is named after its player's slot plus 1, here slot 2. A larger team is named
    // after its own index plus 1.
    EXPECT_EQ(WinnerText(0), "Player 3 Wins!");
    EXPECT_EQ(WinnerText(1), "Team 2 Wins!");
}

} // namespace
