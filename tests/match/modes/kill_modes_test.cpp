/*
 * Plays short matches of the kill-scoring modes and checks what a kill, a self kill, an extra life
 * or a passing frame does to the scores and the end of the match. A test builds teams, sets the
 * mode's goal, starts the mode, puts scores in place and calls the mode's event methods, then
 * reads back the shared score records, player states and mode flags. The goal comes before Start,
 * because init reads it; the scores come after, because a Classic match fills them in as it
 * starts. The last test reads the clock's pixels instead.
 */
#include "match/modes/modes_fixture.h"

#include "match/modes/kill_modes.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/lent_sheet.h"
#include "support/pixels.h"
#include "support/restore.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using KillModeTest = MatchFixture;

// A fresh mode object of each kind that scores kills.
std::unique_ptr<CGameMode> makeMode(GameModeType type) {
    switch (type) {
    case GAME_MODE_CLASSIC:
        return std::make_unique<CGM_Classic>();
    case GAME_MODE_FRAG:
        return std::make_unique<CGM_Frag>();
    case GAME_MODE_TIME_LIMIT:
        return std::make_unique<CGM_TimeLimit>();
    case GAME_MODE_OWNED:
        return std::make_unique<CGM_Owned>();
    // GAME_MODE_JAIL in the tables below lands here, so those rows check the scoring of the base
    // class itself.
    default:
        return std::make_unique<CGameMode>();
    }
}

TEST_F(KillModeTest, PointsPerKill) {
    // Team 0: slots 0 and 1; team 1: slot 2. Goals far away, so no kill ends the match.
    struct Case {
        GameModeType type;
        int16_t killer, victim;
        // Added to the starting score of 5. When killer and victim share a team there is one
        // record to check, and killerteam alone is compared.
        int16_t killerteam, victimteam; // score changes
    };
    const Case cases[] = {
        {GAME_MODE_FRAG, 0, 2, +1, 0},
        {GAME_MODE_FRAG, 0, 1, -1, 0},
        {GAME_MODE_TIME_LIMIT, 0, 2, +1, 0},
        {GAME_MODE_TIME_LIMIT, 0, 1, -1, 0},
        {GAME_MODE_CLASSIC, 2, 0, 0, -1},
        {GAME_MODE_CLASSIC, 1, 0, -1, -1}, // a team-mate's kill costs a life too
        {GAME_MODE_OWNED, 0, 2, 0, 0},
        {GAME_MODE_JAIL, 2, 0, +1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.type << ", " << c.killer << " kills " << c.victim);
        // SetTeams appends to the player list, so both the owners and the count go back to empty;
        // otherwise the second case would add its players behind those of the first.
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the previous case's mode is gone
        SetTeams({{0, 1}, {2}});
        auto mode = makeMode(c.type);
        // A goal of -1 means no limit. Classic needs a real number of lives here, since without
        // one it counts deaths upwards and its -1 rows would become +1.
        mode->goal = c.type == GAME_MODE_CLASSIC ? 10 : -1;
        Start(*mode);
        // Starting above 0 leaves room for the -1 rows to show, as a score of 0 would not drop
        // further in Frag or Time Limit.
        SetScores({5, 5});

        EXPECT_FALSE(mode->playerkilledplayer(P(c.killer), P(c.victim)));
        const int16_t killerteam = P(c.killer).teamid, victimteam = P(c.victim).teamid;
        // Both sides point at the same record here. In the Classic row where 1 kills 0 the team
        // goes from 5 to 4, not to 3: the kill costs one life, not one per column.
        if (killerteam == victimteam) {
            EXPECT_EQ(score[killerteam]->score, 5 + c.killerteam);
        } else {
            EXPECT_EQ(score[killerteam]->score, 5 + c.killerteam);
            EXPECT_EQ(score[victimteam]->score, 5 + c.victimteam);
        }
    }
}

// A self kill costs a point in Frag and Time Limit but never takes a score of 0 below 0. Classic
// loses a life, or counts one more death (5 to 6) when lives are unlimited, and Owned and the base
// class leave the score as it was.
TEST_F(KillModeTest, SelfKills) {
    struct Case {
        GameModeType type;
        bool unlimited;
        int16_t before, after;
    };
    const Case cases[] = {
        {GAME_MODE_CLASSIC, false, 5, 4},    {GAME_MODE_CLASSIC, true, 5, 6},
        {GAME_MODE_FRAG, false, 5, 4},       {GAME_MODE_FRAG, false, 0, 0},
        {GAME_MODE_TIME_LIMIT, false, 5, 4}, {GAME_MODE_TIME_LIMIT, false, 0, 0},
        {GAME_MODE_OWNED, false, 5, 5},      {GAME_MODE_JAIL, false, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.type << " from " << c.before);
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the previous case's mode is gone
        SetTeams({{0}, {1}});
        auto mode = makeMode(c.type);
        // The other team's 9 and the scores expected here stay under 10, so the goal is not what
        // stops a change.
        mode->goal = c.unlimited ? -1 : 10;
        Start(*mode);
        SetScores({c.before, 9});
        P(0).fusebud = true;

        EXPECT_FALSE(mode->playerkilledself(P(0)));
        EXPECT_EQ(score[0]->score, c.after);
        EXPECT_EQ(P(0).deathskin, 2) << "a Fusebud dies in its own skin";

        mode->gameover = true;
        mode->playerkilledself(P(0));
        EXPECT_EQ(score[0]->score, c.after) << "no change once the match is over";
    }
}

// Extra lives add to the score one for one, with two exceptions: Owned pays 10 for each, so 2 take
// 5 to 25, and unlimited Classic takes deaths away, so 3 take 5 to 2.
TEST_F(KillModeTest, ExtraGuys) {
    struct Case {
        GameModeType type;
        bool unlimited;
        int16_t amount, after;
    };
    const Case cases[] = {
        {GAME_MODE_CLASSIC, false, 3, 8},    {GAME_MODE_CLASSIC, true, 3, 2}, {GAME_MODE_FRAG, false, 5, 10},
        {GAME_MODE_TIME_LIMIT, false, 2, 7}, {GAME_MODE_OWNED, false, 2, 25}, {GAME_MODE_JAIL, false, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.type << " +" << c.amount);
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the previous case's mode is gone
        SetTeams({{0}, {1}});
        auto mode = makeMode(c.type);
        // 100 is well above the highest score expected, 25, so no row ends its match before
        // gameover is set by hand below.
        mode->goal = c.unlimited ? -1 : 100;
        Start(*mode);
        SetScores({5, 5});

        mode->playerextraguy(P(0), c.amount);
        EXPECT_EQ(score[0]->score, c.after);
        mode->gameover = true;
        mode->playerextraguy(P(0), c.amount);
        EXPECT_EQ(score[0]->score, c.after);
    }
}

// ---- Classic ----

TEST_F(KillModeTest, ClassicTakesATeamOutWithItsLastLife) {
    // Team 1 has two players drawing on one stock of lives, so losing the last one must take both
    // out.
    SetTeams({{0}, {1, 2}, {3}});
    CGM_Classic classic;
    classic.goal = 5;
    Start(classic);
    EXPECT_FALSE(classic.reversescoring);
    EXPECT_EQ(score[1]->score, 5);

    // One life each for teams 0 and 2 and two for team 1. Before the first kill team 0's opponents
    // hold 2 + 1 = 3 lives, after it 1 + 1 = 2, which is where the warning is due.
    score[0]->SetScore(1);
    score[2]->SetScore(1);
    score[1]->SetScore(2);
    EXPECT_FALSE(classic.playerkilledplayer(P(0), P(1)));
    EXPECT_EQ(score[1]->score, 1);
    EXPECT_TRUE(classic.playedwarningsound) << "the killer's opponents have 2 lives left";

    EXPECT_TRUE(classic.playerkilledplayer(P(0), P(2))) << "the last life: the victim stays out";
    // Slot 1 was the victim of the earlier kill and slot 2 of this one; both end up dead because
    // the team as a whole has no lives left.
    EXPECT_EQ(P(1).state, PLAYER_DEAD);
    EXPECT_EQ(P(2).state, PLAYER_DEAD);
    // The fixture starts eliminated at -1. It then holds the order in which teams went out: 0 for
    // team 1, and 1 for team 2 further down.
    EXPECT_EQ(score[1]->eliminated, 0);

    EXPECT_TRUE(classic.playerkilledself(P(3)));
    EXPECT_EQ(P(3).state, PLAYER_DEAD);
    EXPECT_EQ(score[2]->eliminated, 1);
    EXPECT_FALSE(classic.gameover) << "the game loop's elimination rule ends a Classic match";
}

TEST_F(KillModeTest, ClassicWarnsOnASelfKillWhenAnyTeamFacesTwoLivesOrLess) {
    SetTeams({{0}, {1}, {2}});
    CGM_Classic classic;
    Start(classic);
    // Slot 1's death leaves 2, 4 and 1, so the fewest lives that a team faces are team 1's 2 + 1 =
    // 3. Slot 0's death then leaves 1, 4 and 1. Team 0 itself still faces 5 lives, so the warning
    // can come only from looking at the other teams as well.
    SetScores({2, 5, 1});
    classic.playerkilledself(P(1)); // team 1 keeps 4; team 1's opponents have 3
    EXPECT_FALSE(classic.playedwarningsound);
    classic.playerkilledself(P(0)); // now team 1's opponents have 2
    EXPECT_TRUE(classic.playedwarningsound);
}

TEST_F(KillModeTest, ClassicWithUnlimitedLivesCountsDeaths) {
    SetTeams({{0}, {1}});
    CGM_Classic classic;
    classic.goal = -1;
    Start(classic);
    // Without a limit the score is a count of deaths, so fewer is better and a match starts from 0
    // instead of from the goal.
    EXPECT_TRUE(classic.reversescoring);
    EXPECT_EQ(score[0]->score, 0);

    // No number of deaths takes the player out: the result stays false for all 30, and the player
    // is still ready at the end.
    for (int i = 0; i < 30; i++)
        EXPECT_FALSE(classic.playerkilledplayer(P(1), P(0)));
    EXPECT_EQ(score[0]->score, 30);
    // Extra lives are taken off the deaths: 30 - 5 = 25.
    classic.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->score, 25);
    EXPECT_EQ(P(0).state, PLAYER_READY);
}

// ---- Frag Limit ----

TEST_F(KillModeTest, FragLimitEndsTheMatchWhenATeamReachesTheGoal) {
    SetTeams({{0, 1}, {2}, {3}});
    CGM_Frag frag;
    frag.goal = 5;
    Start(frag);
    // Team 0's score runs 1, 2, 3 (warning, as the goal is 5), back to 2 through the team kill,
    // then 3, 4 and finally 5.
    score[0]->SetScore(1);
    EXPECT_FALSE(frag.playerkilledplayer(P(0), P(2)));
    EXPECT_FALSE(frag.playedwarningsound);
    EXPECT_FALSE(frag.playerkilledplayer(P(1), P(3)));
    EXPECT_TRUE(frag.playedwarningsound) << "goal - 2 reached";

    EXPECT_FALSE(frag.playerkilledplayer(P(0), P(1)));
    EXPECT_EQ(score[0]->score, 2) << "a team kill costs a kill";
    frag.playerkilledplayer(P(0), P(2));
    frag.playerkilledplayer(P(0), P(2));
    EXPECT_FALSE(frag.gameover);
    EXPECT_TRUE(frag.playerkilledplayer(P(1), P(3))) << "the deciding kill's victim is not respawned";

    EXPECT_TRUE(frag.gameover);
    EXPECT_EQ(frag.winningteam, 0);
    EXPECT_EQ(score[0]->score, 5);
    // Both members of the winning team stay in play, while the losers are set to dead, including
    // slot 2, who was not the victim of the deciding kill.
    EXPECT_EQ(P(0).state, PLAYER_READY);
    EXPECT_EQ(P(1).state, PLAYER_READY);
    EXPECT_EQ(P(2).state, PLAYER_DEAD);
    EXPECT_EQ(P(3).state, PLAYER_DEAD);
    EXPECT_TRUE(game_values.scoreboardshown);
    EXPECT_EQ(score[0]->order, 0);

    // With gameover set, a kill of a winning player is no longer counted and reports false.
    EXPECT_FALSE(frag.playerkilledplayer(P(2), P(0)));
    EXPECT_EQ(score[1]->score, 0) << "no score after the match";
}

TEST_F(KillModeTest, FragLimitExtraGuysCanWin) {
    SetTeams({{0}, {1}});
    CGM_Frag frag;
    frag.goal = 5;
    Start(frag);
    // Five extra lives take team 1 from 0 straight to the goal, so the goal has to be checked here
    // as well as after kills.
    frag.playerextraguy(P(1), 5);
    EXPECT_TRUE(frag.gameover);
    EXPECT_EQ(frag.winningteam, 1);
}

// ---- Time Limit ----

TEST_F(KillModeTest, TimeLimitEndsOnTheFrameAfterTheLastSecond) {
    SetTeams({{0}, {1}, {2}});
    CGM_TimeLimit timelimit;
    timelimit.goal = 30;
    Start(timelimit);
    SetScores({4, 2, 1});

    int frame = 0;
    // The cap of 10000 frames stops the loop if the match fails to end; the expected count is
    // 1861.
    while (!timelimit.gameover && frame < 10000) {
        timelimit.think();
        frame++;
        // The warning comes as 20 seconds are left, not a frame sooner.
        if (frame == 10 * 62 - 1) {
            EXPECT_FALSE(timelimit.playedwarningsound);
        } else if (frame == 10 * 62) {
            EXPECT_EQ(timelimit.timeleft, 20);
            EXPECT_TRUE(timelimit.playedwarningsound);
        }
    }
    // A second lasts 62 calls of think. After 30 x 62 = 1860 of them the clock stands at 0 and the
    // match still runs; one more takes it to -1 and ends it.
    EXPECT_EQ(frame, 30 * 62 + 1);
    EXPECT_EQ(timelimit.timeleft, -1);
    EXPECT_EQ(timelimit.winningteam, 0);
    EXPECT_EQ(P(1).state, PLAYER_DEAD);
    EXPECT_EQ(P(2).state, PLAYER_DEAD);
    EXPECT_TRUE(game_values.scoreboardshown);
}

TEST_F(KillModeTest, TimeLimitWithSharedBestScoreIsATie) {
    SetTeams({{0}, {1}, {2}});
    CGM_TimeLimit timelimit;
    timelimit.goal = 30;
    Start(timelimit);
    SetScores({6, 2, 6});
    // With the clock already at 0, a single think ends the match without running through the 30
    // seconds.
    timelimit.timeleft = 0;
    timelimit.think();

    EXPECT_TRUE(timelimit.gameover);
    // Teams 0 and 2 share the best score of 6, so there is no single winner and -1 stands for the
    // tie. Only team 1's player is taken out, and both leaders are placed first.
    EXPECT_EQ(timelimit.winningteam, -1);
    EXPECT_EQ(WinnerText(timelimit.winningteam), "Tie Game");
    EXPECT_EQ(P(0).state, PLAYER_READY);
    EXPECT_EQ(P(1).state, PLAYER_DEAD);
    EXPECT_EQ(P(2).state, PLAYER_READY);
    EXPECT_EQ(score[0]->place, 0);
    EXPECT_EQ(score[2]->place, 0);
}

TEST_F(KillModeTest, TimeLimitUnlimitedCountsUpAndShowsTheLastThreeDigits) {
    SetTeams({{0}, {1}});
    // Set before Start, since the clock's place, read from timerx below, is worked out by then.
    game_values.scoreposition = SCOREPOS_TOP;
    CGM_TimeLimit timelimit;
    timelimit.goal = -1;
    Start(timelimit);
    EXPECT_EQ(timelimit.timeleft, 0);
    EXPECT_EQ(timelimit.timerx, 5);

    // 186 calls make three whole seconds. The clock starts at 0 and counts up when there is no
    // goal.
    for (int i = 0; i < 62 * 3; i++)
        timelimit.think();
    EXPECT_EQ(timelimit.timeleft, 3);
    EXPECT_FALSE(timelimit.gameover);
    EXPECT_EQ(timelimit.digitsrcx[2], 3 * 16) << "the clock shows each second as it is counted";

    struct Case {
        int16_t timeleft;
        // A digit's source column is 16 times its value: 1042 shows 042, hence 0, 64 and 32. The
        // place of the ones follows the length of the number shown, not of the time itself: 999
        // has three digits (39), 42 has two (30) and 1000 shows as a lone 0 (21).
        int16_t src[3];
        int16_t onesx;
    };
    for (const Case& c : {Case{999, {144, 144, 144}, 5 + 39}, Case{1000, {0, 0, 0}, 5 + 21},
                          Case{1042, {0, 64, 32}, 5 + 30}}) {
        timelimit.timeleft = c.timeleft;
        // Writing timeleft alone does not touch the digits; this call works them out again.
        timelimit.SetDigitCounters();
        for (int d = 0; d < 3; d++)
            EXPECT_EQ(timelimit.digitsrcx[d], c.src[d]) << c.timeleft;
        EXPECT_EQ(timelimit.digitx[2], c.onesx) << c.timeleft;
    }
}

// ---- Owned ----

TEST_F(KillModeTest, OwnedKillersOwnTheirVictims) {
    SetTeams({{0, 1}, {2}, {3}});
    CGM_Owned owned;
    owned.goal = 200;
    Start(owned);
    // A colour other than 0 makes the tag offset checked below differ from that of the first
    // colour.
    P(0).colorid = 2;

    // The first kill only takes ownership and pays nothing.
    owned.playerkilledplayer(P(0), P(2));
    EXPECT_EQ(P(2).ownerid, 0);
    EXPECT_EQ(P(2).ownertagx, 96);
    EXPECT_EQ(score[0]->score, 0);

    owned.playerkilledplayer(P(0), P(2));
    EXPECT_EQ(score[0]->score, 5) << "killing one's own player scores 5";
    EXPECT_EQ(P(2).ownerid, 0) << "and keeps it owned";

    // A player who is owned can own others in turn, so slot 0 owns 2 and 2 owns 3.
    owned.playerkilledplayer(P(2), P(3));
    EXPECT_EQ(P(3).ownerid, 2);
    owned.playerkilledself(P(2));
    EXPECT_EQ(P(3).ownerid, -1) << "a death without a killer frees the owned";
    EXPECT_EQ(P(2).ownerid, 0) << "but keeps its own owner";

    // Slot 0 still owned slot 2 up to here. Its death at a team-mate's hands ends that, yet gives
    // slot 0 no owner.
    owned.playerkilledplayer(P(1), P(0));
    EXPECT_EQ(P(0).ownerid, -1) << "never owned by a team-mate";
    EXPECT_EQ(P(2).ownerid, -1) << "a killed owner frees the owned";
}

TEST_F(KillModeTest, OwnedScoresForEveryOwnedPlayerEachPointStep) {
    SetTeams({{0}, {1}, {2}});
    game_values.pointspeed = 3;
    CGM_Owned owned;
    owned.goal = 50;
    Start(owned);
    P(1).ownerid = 0;
    P(2).ownerid = 0;
    P(2).state = PLAYER_WAITING; // owned whatever its state

    // With pointspeed at 3, every third call of think pays. Two calls leave the score at 0 and the
    // third adds one point for each of the two owned players.
    owned.think();
    owned.think();
    EXPECT_EQ(score[0]->score, 0);
    owned.think();
    EXPECT_EQ(score[0]->score, 2);

    // The next step adds 2 and lands exactly on 40, which is 0.8 x 50.
    score[0]->SetScore(38);
    for (int i = 0; i < 3; i++)
        owned.think();
    EXPECT_EQ(score[0]->score, 40);
    EXPECT_TRUE(owned.playedwarningsound) << "0.8 x goal";
}

TEST_F(KillModeTest, OwnedPaysEveryPlayerBeforeLookingAtTheGoal) {
    SetTeams({{0}, {1}, {2}, {3}});
    game_values.pointspeed = 1;
    CGM_Owned owned;
    owned.goal = 50;
    Start(owned);
    // One payment takes team 0 to 49 + 1 = 50 and team 1 to 49 + 3 = 52. Stopping at the first
    // team to reach the goal would give the match to team 0.
    SetScores({49, 49, 0, 0});
    P(2).ownerid = 1;
    P(3).ownerid = 1;
    P(0).ownerid = 1; // team 1 comes to 52, after team 0 has come to 50
    P(1).ownerid = 0;

    owned.think();
    EXPECT_TRUE(owned.gameover);
    EXPECT_EQ(owned.winningteam, 1);
    EXPECT_EQ(score[0]->score, 50);
    EXPECT_EQ(score[1]->score, 52) << "not capped: two teams reached the goal";
    EXPECT_EQ(P(1).state, PLAYER_READY) << "the winner keeps its players";
    for (int16_t slot : {0, 2, 3})
        EXPECT_EQ(P(slot).state, PLAYER_DEAD);
}

TEST_F(KillModeTest, OwnedOneTeamAtTheGoalIsCapped) {
    SetTeams({{0}, {1}, {2}});
    game_values.pointspeed = 1;
    CGM_Owned owned;
    owned.goal = 50;
    Start(owned);
    // Two owned players would make it 49 + 2 = 51; with a single team at the goal the score is cut
    // back to 50.
    SetScores({49, 10, 0});
    P(1).ownerid = 0;
    P(2).ownerid = 0;

    owned.think();
    EXPECT_EQ(owned.winningteam, 0);
    EXPECT_EQ(score[0]->score, 50) << "capped at the goal";
}

TEST_F(KillModeTest, OwnedExtraGuyAtTheGoalEndsTheMatchCapped) {
    SetTeams({{0}, {1}});
    CGM_Owned owned;
    owned.goal = 50;
    Start(owned);
    score[1]->SetScore(45);
    // An extra life is worth 10 here, so 45 would become 55 without the cap.
    owned.playerextraguy(P(1), 1);
    EXPECT_TRUE(owned.gameover);
    EXPECT_EQ(owned.winningteam, 1);
    EXPECT_EQ(score[1]->score, 50);
}

// The clock draws just the digits of the time left, where the count of digits puts them: a
// lone digit in the middle, no zero before it, nothing left of the tens that went.
TEST_F(KillModeTest, TimeLimitClockDrawsOnlyTheDigitsOfTheTimeLeft) {
    // The red value of a pixel tells which digit was drawn: 20 is a 0, 40 a 1, 120 a 5 and 200 a
    // 9, while 0 is bare screen.
    SDL_Surface* sheet = makeSurface(160, 16, 32); // digit d: red 20 (d + 1)
    for (int d = 0; d < 10; d++) {
        SDL_Rect cell = {int16_t(16 * d), 0, 16, 16};
        SDL_FillRect(sheet, &cell, SDL_MapRGB(sheet->format, uint8_t(20 * (d + 1)), 0, 0));
    }
    LentSheet digits(spr_scoretext, sheet);
    LentSheet shade(spr_timershade, makeSurface(1, 1));
    SDL_Surface* screen = makeSurface(640, 480, 32); // 32 bits on both: the colours stay exact
    // Points the drawing code at the test's own surface, and the lines below hold the screen shake
    // at 0 so that the columns are exact. The old values return at the end of the scope.
    ScopedRestore<SDL_Surface*> keepDest(blitdest, screen);
    ScopedRestore<int16_t> keepXShake(x_shake, 0), keepYShake(y_shake, 0);
    SetTeams({{0}, {1}});
    game_values.scoreposition = SCOREPOS_TOP;
    CGM_TimeLimit timelimit;
    timelimit.goal = 30;
    Start(timelimit);
    // The columns in the table are counted from this position, so there is no use going on if it
    // differs.
    ASSERT_EQ(timelimit.timerx, 5);

    using Runs = std::vector<std::pair<int, int>>; // (first column, red) along the digits' row
    struct Case {
        int16_t timeleft;
        Runs row;
    } cases[] = {
        {105, {{0, 0}, {8, 40}, {24, 0}, {26, 20}, {42, 0}, {44, 120}, {60, 0}}},
        {10, {{0, 0}, {17, 40}, {33, 0}, {35, 20}, {51, 0}}},
        {9, {{0, 0}, {26, 200}, {42, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeleft);
        timelimit.timeleft = c.timeleft;
        timelimit.SetDigitCounters();
        // Clearing the screen for each case means that a stray digit must come from the clock's
        // own state, not from pixels of the previous time.
        fillRGB(screen, 0, 0, 0);
        timelimit.drawtime();
        Runs row;
        // Turns one pixel row into runs by noting a column just where the red value changes, so an
        // extra, missing or shifted digit changes the list.
        for (int x = 0; x < 640; x++) {
            const int red = getRGB(screen, x, 20).r;
            if (row.empty() || row.back().second != red) row.push_back({x, red});
        }
        EXPECT_EQ(row, c.row);
    }
    SDL_FreeSurface(screen);
}

} // namespace
