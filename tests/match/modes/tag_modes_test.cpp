// The Jail, Chicken, Tag and Star rules on hand-built matches, and whole matches of four
// bots in each of them.

#include "match/modes/tag_modes.h"

#include "core/game_values.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "effects/text_effects.h"
#include "match/game_loop.h"
#include "match/modes/modes_fixture.h"
#include "objects/modeobjects/star.h"
#include "objects/object.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/empty_map_cells.h"
#include "support/headless_match.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the scoring, role and end rules of four modes by calling the mode directly on players
// that MatchFixture seats, then plays seeded bot matches through HeadlessMatch. A rule test seats
// teams with SetTeams, sets the goal, calls Start and only then overwrites scores, timers or the
// role holder, because Start writes its own values there. Kills, deaths and extra lives go in as
// method calls and time passes through think. Players, scores, effect layers and game_values are
// globals, so the fixture empties or restores what a test touches, and a test that loops over
// cases rebuilds its players in each round.
class TagModesTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        clearWorld();
        // Tests that measure time points replace this with a small value. The others make few or
        // no think calls, so no time point mixes with the scores they check.
        game_values.pointspeed = 20;
    }
    // Undoes SetUp in reverse order: effects and objects go first, the base fixture last.
    void TearDown() override {
        clearWorld();
        MatchFixture::TearDown();
    }

    // Empties the two effect layers and the player object container. They outlive a test, and
    // puffsAt, captions and the object counts would otherwise include leftovers. Tests that run
    // several star matches in one body call it between rounds too.
    static void clearWorld() {
        eyecandyfront.clean();
        eyecandyback.clean();
        objectsplayer.clean();
    }

    // The puffs drawn at a player's (ix - 5, iy - 4).
    static int puffsAt(const CPlayer& p) {
        // The sprite and the exact position must both match. With ix 100 and iy 200 a puff counts
        // only at (95, 196), so the player must not move between the kill and the check, and two
        // players on one spot would share their puffs.
        int n = 0;
        for (int i = 0; i < eyecandyfront.count; i++) {
            auto* a = dynamic_cast<EC_SingleAnimation*>(eyecandyfront.items[i]);
            if (a && a->spr == &spr_fireballexplosion && a->x == p.ix - 5 && a->y == p.iy - 4) n++;
        }
        return n;
    }

    // The captions thrown up in the front layer.
    static std::vector<std::string> captions() {
        std::vector<std::string> texts;
        // Other effects in the layer fail the cast and are skipped. Comparing the result with a
        // one-element list therefore also shows that no second caption was thrown.
        for (int i = 0; i < eyecandyfront.count; i++)
            if (auto* t = dynamic_cast<EC_GravText*>(eyecandyfront.items[i])) texts.push_back(t->text);
        return texts;
    }

    // Places each listed player apart so that the effects tell them apart.
    void spreadPlayers() {
        // Slots 0, 1 and 2 land at x 100, 200 and 300, all at y 200, so a puff found by puffsAt
        // belongs to one player.
        for (int16_t i = 0; i < list_players_cnt; i++) {
            list_players[i]->xi(static_cast<int16_t>(100 + 100 * i));
            list_players[i]->yi(200);
        }
    }

    ScopedEmptyMapCells cells;
    // Held as a member, so the settings are saved before SetUp changes them and put back after
    // TearDown, even when an assertion ends the test early.
    ScopedRestore<GameModeSettings> settings{game_values.modesettings};
    ScopedRestore<int16_t> yshake{y_shake};
};

// ---- Jail ----

TEST_F(TagModesTest, JailNamesAndGoalsFollowFragLimit) {
    CGM_Jail jail;
    EXPECT_STREQ(jail.GetModeName(), "Jail");
    EXPECT_STREQ(jail.GetGoalName(), "Kills");
    EXPECT_EQ(jail.getgamemode(), GAME_MODE_JAIL);
    // These are the values the constructor leaves: Start is not called here.
    EXPECT_EQ(jail.goal, 20);
    EXPECT_EQ(jail.GetOptions()[0].value, 5);
}

// With one opponent in the match, a single kill jails the whole opposition, so the jail empties in
// the same call. The score of 1 is the kill alone; a bonus would have made it 2.
TEST_F(TagModesTest, JailTwoSingleTeamsFreeEveryPrisonerAtOnceWithoutBonus) {
    SetTeams({{0}, {1}});
    spreadPlayers();
    CGM_Jail jail;
    jail.goal = 20;
    Start(jail);
    // Had P(1) stayed in jail, its jailtimer would read 310 after the kill, so the 0 below shows a
    // release and not a missing sentence.
    game_values.modesettings.jail.timetofree = 310;

    EXPECT_FALSE(jail.playerkilledplayer(P(0), P(1)));
    EXPECT_EQ(score[0]->score, 1) << "the only opponent prisoner is the victim: no bonus";
    EXPECT_EQ(P(1).jailtimer, 0) << "freed in the same step";
    EXPECT_EQ(puffsAt(P(1)), 0) << "the new prisoner shows no break-out";
}

// P(1) jails P(0) first, and nothing breaks because P(2) is still free. Jailing P(2) completes the
// opposition: the score goes 1 + 1 for the kill + 1 bonus = 3, and both timers drop to 0.
TEST_F(TagModesTest, JailBreakFreesEveryoneAndScoresABonusForTwoOpponentPrisoners) {
    SetTeams({{0}, {1}, {2}}); // P, Q, R
    spreadPlayers();
    CGM_Jail jail;
    jail.goal = 20;
    Start(jail);
    game_values.modesettings.jail.timetofree = 310;

    EXPECT_FALSE(jail.playerkilledplayer(P(1), P(0)));
    EXPECT_EQ(P(0).jailtimer, 310) << "R is still free: no jailbreak";
    EXPECT_EQ(score[1]->score, 1);

    EXPECT_FALSE(jail.playerkilledplayer(P(1), P(2)));
    EXPECT_EQ(score[1]->score, 3) << "1 for each kill and the bonus";
    EXPECT_EQ(P(0).jailtimer, 0);
    EXPECT_EQ(P(2).jailtimer, 0);
    // The puff marks a prisoner who was in jail before this kill. P(2) was jailed and freed within
    // one call and gets none.
    EXPECT_EQ(puffsAt(P(0)), 1);
    EXPECT_EQ(puffsAt(P(2)), 0);
}

TEST_F(TagModesTest, JailCountsWholeTeamsAgainstTheirPrisoners) {
    // Team 0 has two players: one of them jailed leaves the team free.
    SetTeams({{0, 1}, {2}, {3}});
    spreadPlayers();
    CGM_Jail jail;
    jail.goal = 20;
    Start(jail);
    game_values.modesettings.jail.timetofree = 1; // "None": until freed otherwise

    // Two kills bring team 1 to 2 points. Both victims stay jailed because a team counts as caught
    // only when its last free player is, and slot 1 is still out.
    jail.playerkilledplayer(P(2), P(0));
    jail.playerkilledplayer(P(2), P(3));
    EXPECT_EQ(P(0).jailtimer, 1) << "slot 1 keeps team 0 free";
    EXPECT_EQ(P(3).jailtimer, 1);
    EXPECT_EQ(score[1]->score, 2);

    // Jails the last free opponent. The score goes 2 + 1 for the kill + 1 bonus = 4: the bonus
    // does not grow with the number of prisoners freed.
    jail.playerkilledplayer(P(2), P(1));
    EXPECT_EQ(P(0).jailtimer + P(1).jailtimer + P(3).jailtimer, 0);
    EXPECT_EQ(score[1]->score, 4) << "three opponent prisoners earn one bonus";
}

// The steps share one match and build on each other: P(3), jailed by the first kill, must still be
// in jail when the extra life frees it at the end.
TEST_F(TagModesTest, JailOtherKills) {
    SetTeams({{0, 1}, {2}, {3}});
    spreadPlayers();
    CGM_Jail jail;
    jail.goal = 20;
    Start(jail);
    SetScores({5, 5, 5});
    game_values.modesettings.jail.timetofree = 620;

    // A jailed killer breaks out and scores normally.
    P(2).jailtimer = 100;
    // Team 0 is still free, so jailing P(3) causes no jailbreak and its full 620 can be read. The
    // killer's timer of 100 is cleared by its own kill.
    EXPECT_FALSE(jail.playerkilledplayer(P(2), P(3)));
    EXPECT_EQ(P(2).jailtimer, 0);
    EXPECT_EQ(puffsAt(P(2)), 1);
    EXPECT_EQ(P(3).jailtimer, 620);
    EXPECT_EQ(score[1]->score, 6);

    // A team kill costs a kill and jails nobody.
    EXPECT_FALSE(jail.playerkilledplayer(P(0), P(1)));
    // From 5 to 4, and the death without a killer below takes it on to 3.
    EXPECT_EQ(score[0]->score, 4);
    EXPECT_EQ(P(1).jailtimer, 0);

    // A death without a killer jails nobody and costs a kill.
    EXPECT_FALSE(jail.playerkilledself(P(0)));
    EXPECT_EQ(P(0).jailtimer, 0);
    EXPECT_EQ(score[0]->score, 3);

    // An extra life frees the prisoner and adds its amount.
    jail.playerextraguy(P(3), 2);
    EXPECT_EQ(P(3).jailtimer, 0);
    EXPECT_EQ(score[2]->score, 5 + 2);
}

TEST_F(TagModesTest, JailWarnsThreeKillsBeforeTheGoalAndEndsUncappedOnAKill) {
    SetTeams({{0}, {1}, {2}});
    spreadPlayers();
    CGM_Jail jail;
    jail.goal = 10;
    Start(jail);
    game_values.modesettings.jail.timetofree = 310;

    // With goal 10 the warning is due from 7 on. The first kill gives 5 + 1 = 6 and stays silent;
    // the second adds a kill and the bonus, 6 + 1 + 1 = 8, and passes the mark without landing on
    // it.
    SetScores({5, 0, 0});
    jail.playerkilledplayer(P(0), P(1));
    EXPECT_FALSE(jail.playedwarningsound) << "6 is four short";
    jail.playerkilledplayer(P(0), P(2)); // the jailbreak bonus too: 8
    EXPECT_EQ(score[0]->score, 8);
    EXPECT_TRUE(jail.playedwarningsound);

    // A jailbreak with its bonus passes the goal: the score is not capped.
    SetScores({8, 0, 0});
    EXPECT_FALSE(jail.playerkilledplayer(P(0), P(1)));
    EXPECT_FALSE(jail.gameover) << "9: one kill short";
    // The jailbreak above left both opponents free, so the kill before this one jailed P(1) alone
    // and gave 9. This one completes the opposition: 9 + 1 + 1 = 11, and the score stays one above
    // the goal.
    EXPECT_TRUE(jail.playerkilledplayer(P(0), P(2)));
    EXPECT_TRUE(jail.gameover);
    EXPECT_EQ(jail.winningteam, 0);
    EXPECT_EQ(score[0]->score, 11);
    // P(1) was not the victim of the last kill. It is dead because the end of the match takes the
    // losing teams out.
    EXPECT_TRUE(P(1).isdead());

    // Once over, nothing scores or jails.
    EXPECT_FALSE(jail.playerkilledplayer(P(0), P(2)));
    EXPECT_EQ(score[0]->score, 11);
}

TEST_F(TagModesTest, JailExtraLifeAtTheGoalEndsCapped) {
    SetTeams({{0}, {1}});
    CGM_Jail jail;
    jail.goal = 10;
    Start(jail);
    SetScores({8, 0});
    // 8 + 5 = 13 is cut to the goal of 10. The kill path differs: it may finish above the goal, as
    // the 11 in the test before shows.
    jail.playerextraguy(P(0), 5);
    EXPECT_TRUE(jail.gameover);
    EXPECT_EQ(jail.winningteam, 0);
    EXPECT_EQ(score[0]->score, 10);
}

// ---- Chicken ----

TEST_F(TagModesTest, ChickenRoleAndKillPoints) {
    SetTeams({{0}, {1}, {2}});
    spreadPlayers();
    CGM_Chicken mode;
    // Far above the points made here, so neither the warning nor the end of the match interferes
    // while the role moves from player to player.
    mode.goal = 200;
    Start(mode);

    // The first kill makes its killer the chicken and scores nothing.
    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(1)));
    EXPECT_EQ(mode.chicken, &P(0));
    EXPECT_EQ(score[0]->score, 0);
    // The one caption belongs to the kill that gave the role, and the puff sits on the new
    // chicken, not on the victim.
    EXPECT_EQ(captions(), std::vector<std::string>{"Chicken!"});
    EXPECT_EQ(puffsAt(P(0)), 1);

    // The chicken's kills score 5.
    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(2)));
    EXPECT_EQ(score[0]->score, 5);

    // Other kills score nothing.
    EXPECT_FALSE(mode.playerkilledplayer(P(1), P(2)));
    EXPECT_EQ(score[1]->score, 0);

    // Killing the chicken passes the role; the body falls as a chicken.
    EXPECT_FALSE(mode.playerkilledplayer(P(2), P(0)));
    EXPECT_EQ(mode.chicken, &P(2));
    // The mark goes on the player who lost the role. It has to be set from the holder as it was
    // before the kill, since mode.chicken already names P(2) here.
    EXPECT_EQ(P(0).deathskin, 1);
    EXPECT_EQ(score[2]->score, 0);

    // A chicken that dies without a killer leaves no chicken until the next kill.
    EXPECT_FALSE(mode.playerkilledself(P(2)));
    EXPECT_EQ(mode.chicken, nullptr);
    EXPECT_EQ(P(2).deathskin, 1);
    // With nobody holding the role a plain kill hands it out again, just as the first kill of the
    // match did.
    mode.playerkilledplayer(P(1), P(0));
    EXPECT_EQ(mode.chicken, &P(1));
}

// At 5 frames a point, ten frames cross exactly two point frames wherever the counter stands, so
// the expected score is 2. Each still state then gets 20 frames, which would add four points if
// they were counted.
TEST_F(TagModesTest, ChickenScoresOverTimeOnlyWhilePlaying) {
    SetTeams({{0}, {1}});
    CGM_Chicken mode;
    mode.goal = 200;
    Start(mode);
    game_values.pointspeed = 5;
    mode.chicken = &P(0);
    for (int f = 0; f < 5; f++)
        mode.think(); // the counter may hold frames from an earlier match
    // The frames run before may have scored a point, so the measured stretch starts from a known
    // 0.
    score[0]->SetScore(0);

    for (int f = 0; f < 10; f++)
        mode.think();
    EXPECT_EQ(score[0]->score, 2);

    struct Case {
        const char* what;
        int32_t state;
        int32_t statuetimer;
    };
    const Case still[] = {
        {"a statue", PLAYER_READY, 30},
        {"waiting to respawn", PLAYER_WAITING, 0},
        {"spawning", PLAYER_SPAWNING, 0},
        {"in a pipe", PLAYER_ENTERING_DOWN, 0},
    };
    for (const Case& c : still) {
        SCOPED_TRACE(c.what);
        P(0).state = c.state;
        P(0).statuetimer = c.statuetimer;
        // The score is not reset between cases: it must stay at 2 through all four, so time
        // counted in one of them would show in the later ones as well.
        for (int f = 0; f < 20; f++)
            mode.think();
        EXPECT_EQ(score[0]->score, 2);
    }

    // Its speed is held within 2.9 pixels per frame each way.
    P(0).state = PLAYER_READY;
    P(0).statuetimer = 0;
    P(0).velx = 5.0f;
    mode.think();
    EXPECT_FLOAT_EQ(P(0).velx, 2.9f);
    P(0).velx = -4.0f;
    mode.think();
    EXPECT_FLOAT_EQ(P(0).velx, -2.9f);
}

// A point lands on exactly every pointspeed-th frame of play, at the menu's fastest, default
// and slowest speeds.
TEST_F(TagModesTest, ChickenScoresOncePerPointSpeedFrames) {
    SetTeams({{0}, {1}});
    CGM_Chicken mode;
    // No goal, so the points gathered over the three speeds cannot end the match halfway.
    mode.goal = -1;
    Start(mode);
    mode.chicken = &P(0);
    for (int16_t speed : {5, 20, 60}) {
        SCOPED_TRACE(testing::Message() << "point speed " << speed);
        game_values.pointspeed = speed;
        // The counter may hold frames from an earlier match or speed: run up to a point.
        const int16_t before = score[0]->score;
        // Stops on the very frame a point lands, which puts the counter at the start of a period.
        // The bound keeps a mode that does not score from looping without end.
        for (int f = 0; f < 2 * speed && score[0]->score == before; f++)
            mode.think();
        ASSERT_EQ(score[0]->score, before + 1) << "no point within " << 2 * speed << " frames";

        const int16_t landed = score[0]->score;
        // One frame fewer than a full period must stay silent, and the next think must score. At
        // speed 5 that is four calls without a point and the point on the fifth.
        for (int f = 1; f < speed; f++)
            mode.think();
        EXPECT_EQ(score[0]->score, landed) << "a point before frame " << speed;
        mode.think();
        EXPECT_EQ(score[0]->score, landed + 1) << "no point at frame " << speed;
    }
}

// Four fifths of 50 is 40. An extra life of amount 1 is worth 10 points in this mode and a kill by
// the chicken 5, so team 0 goes 39, 44 (warning), then 54 cut to 50 (end).
TEST_F(TagModesTest, ChickenWarnsAtFourFifthsAndEndsCapped) {
    SetTeams({{0}, {1}});
    CGM_Chicken mode;
    mode.goal = 50;
    Start(mode);
    mode.chicken = &P(0);

    SetScores({39, 0});
    mode.playerextraguy(P(1), 1);
    EXPECT_FALSE(mode.playedwarningsound) << "10 is far from the goal";
    EXPECT_EQ(score[1]->score, 10);

    mode.playerkilledplayer(P(0), P(1)); // 44 >= 40
    EXPECT_TRUE(mode.playedwarningsound);

    mode.playerextraguy(P(0), 1); // 54, capped at 50
    EXPECT_TRUE(mode.gameover);
    EXPECT_EQ(mode.winningteam, 0);
    EXPECT_EQ(score[0]->score, 50);

    // Once over, the role still passes but the chicken is kept after its death.
    mode.playerkilledplayer(P(0), P(1));
    EXPECT_EQ(score[0]->score, 50);
    mode.playerkilledself(P(0));
    EXPECT_EQ(mode.chicken, &P(0));
}

TEST_F(TagModesTest, ChickenUnlimitedNeverEnds) {
    SetTeams({{0}, {1}});
    CGM_Chicken mode;
    mode.goal = -1;
    // A goal of -1 means no limit. Each score is at or above -1, so the warning and the end test
    // must both be skipped for it and not just compared; 990 plus the extra life would otherwise
    // trip them.
    Start(mode);
    SetScores({990, 0});
    mode.playerextraguy(P(0), 5);
    EXPECT_FALSE(mode.gameover);
    EXPECT_FALSE(mode.playedwarningsound);
}

// ---- Tag ----

TEST_F(TagModesTest, TagStartsAtTheGoalOrAtZeroWhenUnlimited) {
    SetTeams({{0}, {1}});
    CGM_Tag mode;
    mode.goal = 100;
    Start(mode);
    EXPECT_FALSE(mode.reversescoring);
    EXPECT_EQ(score[0]->score, 100);
    EXPECT_EQ(score[1]->score, 100);

    // The same object is started again, so the scoring direction has to be worked out anew by
    // Start and not kept from the first match.
    mode.goal = -1;
    Start(mode);
    EXPECT_TRUE(mode.reversescoring);
    EXPECT_EQ(score[0]->score, 0);
}

// The tag goes to the player whose team is best off. Counting down from a goal that is the highest
// score, 90; counting up it is the lowest, 10. P(1) is the answer in both halves.
TEST_F(TagModesTest, TagChoosesThePlayerWithTheMostPointsLeftOrTheFewestCounted) {
    SetTeams({{0}, {1}, {2}});
    CGM_Tag mode;
    mode.goal = 100;
    Start(mode);
    // Set after Start, which writes the goal into every team's score.
    SetScores({40, 90, 60});
    mode.think();
    EXPECT_EQ(mode.tagged, &P(1));

    mode.goal = -1;
    Start(mode);
    SetScores({40, 10, 60});
    mode.think();
    EXPECT_EQ(mode.tagged, &P(1));
}

TEST_F(TagModesTest, TagTimeCostsTheTaggedTeamUntilItIsOut) {
    SetTeams({{0}, {1}, {2}});
    CGM_Tag mode;
    mode.goal = 50;
    Start(mode);
    game_values.pointspeed = 2;
    // Naming the tagged player here keeps think from picking one by score.
    mode.tagged = &P(1);
    SetScores({50, 3, 50});
    for (int f = 0; f < 2; f++)
        mode.think(); // the counter may hold frames from an earlier match
    // The frames above may already have cost a point. From 3, two frames at 2 per point leave 2,
    // and the last four frames after the wait take the remaining two.
    score[1]->SetScore(3);

    mode.think();
    mode.think();
    EXPECT_EQ(score[1]->score, 2);

    // Not playing: no time is counted.
    P(1).state = PLAYER_WAITING;
    for (int f = 0; f < 10; f++)
        mode.think();
    EXPECT_EQ(score[1]->score, 2);

    P(1).state = PLAYER_READY;
    for (int f = 0; f < 4; f++)
        mode.think();
    EXPECT_EQ(score[1]->score, 0);
    EXPECT_TRUE(P(1).isdead()) << "the team is taken out";
    // Holds the order of going out, counted from 0: this is the first team out. The second one
    // gets 1, as TagDeathsAtZeroTakeTheTeamOut checks.
    EXPECT_EQ(score[1]->eliminated, 0);
    EXPECT_EQ(mode.tagged, nullptr);

    // The next think tags a player of a team still in.
    mode.think();
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(mode.tagged, nullptr);
    EXPECT_NE(mode.tagged->teamid, 1);
}

// Team 1 goes 200, 195 for the kill, 190 for its own death, then 210: an extra life of amount 2
// gives 20 points and may lift a team above the goal it started from. Team 0 loses 5 for its one
// death and ends at 195.
TEST_F(TagModesTest, TagKillsPassTheTagAndCostFivePoints) {
    SetTeams({{0}, {1}, {2}});
    spreadPlayers();
    CGM_Tag mode;
    mode.goal = 200;
    Start(mode);
    mode.tagged = &P(0);

    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(1)));
    EXPECT_EQ(mode.tagged, &P(1));
    EXPECT_TRUE(P(0).shield);
    // The killer who passes the tag on gets this protection. The kill by P(2) below still counts
    // against P(0), because the call goes straight to the mode and no collision is tested.
    EXPECT_EQ(P(0).shieldtimer, 60);
    EXPECT_EQ(captions(), std::vector<std::string>{"Tagged!"});
    EXPECT_EQ(puffsAt(P(1)), 1);
    EXPECT_EQ(score[1]->score, 195);

    // A kill by another player only costs the victim's team.
    EXPECT_FALSE(mode.playerkilledplayer(P(2), P(0)));
    EXPECT_EQ(mode.tagged, &P(1));
    EXPECT_EQ(score[0]->score, 195);

    // A death without a killer costs 5 and keeps the tag.
    EXPECT_FALSE(mode.playerkilledself(P(1)));
    EXPECT_EQ(score[1]->score, 190);
    EXPECT_EQ(mode.tagged, &P(1));

    mode.playerextraguy(P(1), 2);
    EXPECT_EQ(score[1]->score, 210);
}

TEST_F(TagModesTest, TagDeathsAtZeroTakeTheTeamOut) {
    SetTeams({{0}, {1}, {2}});
    CGM_Tag mode;
    mode.goal = 50;
    Start(mode);
    // Both losses would go below zero: 4 - 5 and 3 - 5. A team with too little left is taken out,
    // with team 1 held at 0, and the call returns true to say so.
    SetScores({50, 4, 3});
    EXPECT_TRUE(mode.playerkilledplayer(P(0), P(1)));
    EXPECT_EQ(score[1]->score, 0);
    EXPECT_TRUE(P(1).isdead());
    EXPECT_TRUE(mode.playerkilledself(P(2)));
    EXPECT_TRUE(P(2).isdead());
    EXPECT_EQ(score[2]->eliminated, 1);
}

// A fifth of the goal of 100 is 20. A kill costs the victim's team 5 before the sum is made: 15 -
// 5 + 10 = 20 warns, 16 - 5 + 10 = 21 does not. By time, 10 + 10 = 20 held against team 2 warns,
// while 30 each leaves 60 against any team.
TEST_F(TagModesTest, TagWarningWhenSomeTeamsOpponentsHoldAFifthOfTheGoal) {
    struct Case {
        const char* what;
        int16_t scores[3];
        bool bykill; // else by time
        bool warned;
    };
    const Case cases[] = {
        // The killer is slot 0 (team 0); the victim slot 1.
        {"kill, opponents of the killer at 20", {50, 15, 10}, true, true},
        {"kill, opponents of the killer at 21", {50, 16, 10}, true, false},
        {"time, team 2's opponents at 20", {10, 10, 50}, false, true},
        {"time, every team's opponents above 20", {30, 30, 30}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // players_ owns the players, so clearing it destroys them. The count and the mode pointer
        // are reset with it, since both would otherwise lead to objects of the round before.
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the last round's mode is gone
        SetTeams({{0}, {1}, {2}});
        CGM_Tag mode;
        mode.goal = 100;
        Start(mode);
        game_values.pointspeed = 1000; // no time points in this case
        // Neither the killer nor the victim of the kill cases, so the tag does not move; in the
        // time cases it keeps think from choosing a player.
        mode.tagged = &P(2);
        SetScores({c.scores[0], c.scores[1], c.scores[2]});
        if (c.bykill)
            mode.playerkilledplayer(P(0), P(1));
        else
            mode.think();
        EXPECT_EQ(mode.playedwarningsound, c.warned);
        // The mode is a local of this loop body. The global pointer is dropped before it goes out
        // of scope.
        game_values.gamemode = nullptr;
    }
}

// Points are a burden here, so costs are added. Team 0 takes 2 for two frames and 5 for its death,
// making 7; an extra life takes off 10 and stops at 0. Reaching 0 puts nobody out when the score
// counts up.
TEST_F(TagModesTest, TagUnlimitedCountsUpAndNobodyIsOut) {
    SetTeams({{0}, {1}});
    CGM_Tag mode;
    mode.goal = -1;
    Start(mode);
    // At one frame a point the count is exact whatever the counter held before.
    game_values.pointspeed = 1;
    mode.tagged = &P(0);
    mode.think();
    mode.think();
    EXPECT_EQ(score[0]->score, 2);
    EXPECT_FALSE(mode.playerkilledplayer(P(1), P(0)));
    EXPECT_EQ(score[0]->score, 7);
    EXPECT_FALSE(mode.playerkilledself(P(1)));
    EXPECT_EQ(score[1]->score, 5);
    mode.playerextraguy(P(0), 1);
    EXPECT_EQ(score[0]->score, 0);
    EXPECT_FALSE(P(0).isdead());
    EXPECT_FALSE(mode.playedwarningsound);
}

TEST_F(TagModesTest, TagAndStarWithEveryPlayerOutHaveNobodyToChoose) {
    SetTeams({{0}, {1}});
    for (int16_t i = 0; i < list_players_cnt; i++)
        list_players[i]->state = PLAYER_DEAD;

    CGM_Tag tag;
    tag.goal = 50;
    Start(tag);
    tag.think();
    EXPECT_EQ(tag.tagged, nullptr);

    CGM_Star star;
    star.goal = 3;
    game_values.modesettings.star.time = 5;
    Start(star);
    EXPECT_EQ(star.starholder, nullptr);
    // 62 frames a second times 5 seconds is one full period of 310 frames, and one more frame goes
    // past its end.
    for (int f = 0; f < 62 * 5 + 1; f++)
        star.think();
    EXPECT_EQ(star.starholder, nullptr);
    EXPECT_EQ(score[0]->score, 3) << "a period without a star player costs nothing";
}

// ---- Star ----

class StarModeTest : public TagModesTest {
  protected:
    void SetUp() override {
        TagModesTest::SetUp();
        // Set before a test calls Start, which copies the period into timeleft. Five seconds keep
        // endPeriod to a few hundred think calls.
        game_values.modesettings.star.time = 5;
        game_values.modesettings.star.startype = STARTYPE_ZTAR;
    }

    // Runs the mode to the end of the current period.
    static void endPeriod(CGM_Star& mode) {
        // The loop stops on the frame that turns timeleft to 1, so the last second starts fresh
        // and needs its full count of frames. From a new period of 5 that is 4 * 62 + 62 = 310
        // calls. The final call is the one that ends the period.
        while (mode.timeleft > 1)
            mode.think();
        for (int f = 0; f < mode.framespersecond; f++)
            mode.think();
    }
};

TEST_F(StarModeTest, NamesGoalsAndStart) {
    CGM_Star mode;
    EXPECT_STREQ(mode.GetModeName(), "Star");
    EXPECT_STREQ(mode.GetGoalName(), "Lives");
    EXPECT_EQ(mode.getgamemode(), GAME_MODE_STAR);
    EXPECT_EQ(mode.goal, 5);
    EXPECT_EQ(mode.GetOptions()[19].value, 20);

    SetTeams({{0}, {1}});
    mode.goal = 3;
    Start(mode);
    EXPECT_EQ(mode.timeleft, 5);
    // The offset of the last digit in the number sheet, 16 pixels a digit: 5 gives 80.
    EXPECT_EQ(mode.digitsrcx[2], 5 * 16);
    EXPECT_FALSE(mode.reversescoring);
    EXPECT_EQ(score[0]->score, 3);
    ASSERT_NE(mode.starholder, nullptr);
    ASSERT_NE(mode.star, nullptr);
    ASSERT_EQ(objectsplayer.objects_cnt, 1);
    EXPECT_EQ(objectsplayer.objects[0], mode.star);
    EXPECT_EQ(mode.star->getObjectType(), OBJECT_STAR);
    EXPECT_EQ(mode.star->fx, mode.starholder->fx - 5.0f) << "placed on the first holder";

    // Starting the same object again without a limit must turn the scoring round and begin at 0,
    // not at the goal.
    mode.goal = -1;
    Start(mode);
    EXPECT_TRUE(mode.reversescoring);
    EXPECT_EQ(score[0]->score, 0);
}

TEST_F(StarModeTest, TheTimerCountsThePeriodDown) {
    SetTeams({{0}, {1}});
    CGM_Star mode;
    mode.goal = 3;
    Start(mode);
    // 61 frames leave the second running and the 62nd takes it off.
    for (int f = 0; f < 61; f++)
        mode.think();
    EXPECT_EQ(mode.timeleft, 5);
    mode.think();
    EXPECT_EQ(mode.timeleft, 4);
    EXPECT_EQ(mode.digitsrcx[2], 4 * 16);
}

TEST_F(StarModeTest, ZtarPeriodEndCostsTheHolderALifeAndItsLife) {
    SetTeams({{0}, {1}, {2}});
    CGM_Star mode;
    mode.goal = 3;
    Start(mode);
    // Replaces the holder that Start chose, so the test knows whose team pays. Other star tests do
    // the same.
    mode.starholder = &P(1);

    endPeriod(mode);
    EXPECT_EQ(mode.timeleft, 5) << "a new period";
    EXPECT_EQ(score[1]->score, 2);
    EXPECT_EQ(score[0]->score, 3);
    EXPECT_EQ(P(1).state, PLAYER_WAITING) << "the holder died";
    EXPECT_EQ(P(0).state, PLAYER_READY);
    EXPECT_EQ(mode.starholder, &P(1)) << "the role stays";

    // On its last life the holder's team is taken out without a death first.
    P(1).state = PLAYER_READY;
    score[1]->SetScore(1);
    endPeriod(mode);
    EXPECT_TRUE(P(1).isdead());
    EXPECT_EQ(score[1]->eliminated, 0);
    // The next think draws a new holder from a team with lives.
    mode.think();
    ASSERT_NE(mode.starholder, nullptr);
    EXPECT_NE(mode.starholder, &P(1));
}

TEST_F(StarModeTest, AStarPlayerTakenOutWithTheStarInHandLetsGoOfItWhenRemoved) {
    SetTeams({{0}, {1}, {2}});
    CGM_Star mode;
    // With a single life the first period end takes the holder's team out.
    mode.goal = 1;
    Start(mode);
    mode.starholder = &P(1);
    ASSERT_NE(mode.star, nullptr);
    // Lets the touch below hand the star over; the assertion after it makes sure that it did
    // before the rest relies on it.
    P(1).acceptingitem = true;
    mode.star->collide(&P(1));
    ASSERT_EQ(mode.star->owner, &P(1));

    endPeriod(mode);
    ASSERT_TRUE(P(1).isdead());
    EXPECT_EQ(mode.star->owner, &P(1)) << "held until the player is removed";
    // CleanDeadPlayers deletes the dead player while players_ still owns it. Releasing it leaves
    // an empty entry, so the fixture does not delete the same object again.
    for (auto& owned : players_)
        if (owned.get() == &P(1)) (void)owned.release(); // the clean-up deletes it
    CleanDeadPlayers();
    EXPECT_EQ(list_players_cnt, 2);
    EXPECT_EQ(mode.star->owner, nullptr);
    EXPECT_EQ(mode.starholder, nullptr);
    mode.star->update(); // nothing left to read of the removed player
    EXPECT_FALSE(mode.gameover) << "two teams are left";
}

TEST_F(StarModeTest, ShinePeriodEndCostsEveryOtherTeam) {
    game_values.modesettings.star.startype = STARTYPE_SHINE;
    SetTeams({{0}, {1}, {2}});
    CGM_Star mode;
    mode.goal = 3;
    Start(mode);
    mode.starholder = &P(0);
    // Team 0 holds the star and keeps 3; team 1 goes from 1 to 0 and is out; team 2 goes from 3 to
    // 2. Of the teams left, team 2 has the fewest lives, which makes P(2) the next holder.
    SetScores({3, 1, 3});

    endPeriod(mode);
    EXPECT_EQ(score[0]->score, 3);
    EXPECT_EQ(score[1]->score, 0);
    EXPECT_EQ(score[2]->score, 2);
    EXPECT_TRUE(P(1).isdead()) << "taken out on its last life";
    EXPECT_EQ(P(2).state, PLAYER_WAITING) << "died and lost a life";
    EXPECT_EQ(P(0).state, PLAYER_READY);

    // The star goes to a player of the team with the fewest lives, loose on it.
    EXPECT_EQ(mode.starholder, &P(2));
    ASSERT_NE(mode.star, nullptr);
    EXPECT_EQ(mode.star->owner, nullptr);
    EXPECT_EQ(mode.star->fx, P(2).fx - 5.0f);
    EXPECT_EQ(mode.star->fy, P(2).fy - 5.0f);
}

// A player the period end would kill but who is dead already, waiting for its respawn, or
// still spawning, keeps its respawn where it was: no second body, no restarted wait. Its
// team's lives follow the period's rule alone.
TEST_F(StarModeTest, APeriodEndLeavesAWaitingOrSpawningPlayerToItsRespawn) {
    // Differs from the single step set on the player below, so a wait started over would show as a
    // changed count.
    ScopedRestore<int16_t> respawntime(game_values.respawntime, 3);
    struct Case {
        const char* name;
        bool shine;
        int32_t state;
    };
    const Case cases[] = {
        {"Ztar, the holder waiting", false, PLAYER_WAITING},
        {"Ztar, the holder spawning", false, PLAYER_SPAWNING},
        {"Shine, an opponent waiting", true, PLAYER_WAITING},
        {"Shine, an opponent spawning", true, PLAYER_SPAWNING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is stored as the star type: false is STARTYPE_ZTAR and true STARTYPE_SHINE, as
        // the branches below read it.
        game_values.modesettings.star.startype = c.shine;
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the last round's mode is gone
        SetTeams({{0}, {1}, {2}});
        CGM_Star mode;
        mode.goal = 3;
        Start(mode);
        mode.starholder = &P(0);

        // The player the period end names (an opponent in Shine, the holder in Ztar), with
        // one respawn step left and part way through it.
        CPlayer& held = c.shine ? P(1) : P(0);
        held.state = c.state;
        // Odd values part way through a respawn. If the period end killed the player again, at
        // least one of them would be expected to move.
        respawn[held.globalid] = 1;
        held.respawnsubtimer = 20;
        held.spawntimer = 7;
        // Emptied after Start, so that the count after the period holds just what the period end
        // added.
        eyecandyfront.clean();

        endPeriod(mode);
        EXPECT_EQ(held.state, c.state);
        EXPECT_EQ(respawn[held.globalid], 1) << "the respawn steps left";
        EXPECT_EQ(held.respawnsubtimer, 20);
        EXPECT_EQ(held.spawntimer, 7);
        if (c.shine) {
            EXPECT_EQ(score[1]->score, 2) << "the period costs the team one life";
            EXPECT_EQ(P(2).state, PLAYER_WAITING) << "a player in play still dies";
            EXPECT_EQ(eyecandyfront.count, 1) << "one body, the player in play's";
        } else {
            EXPECT_EQ(score[0]->score, 2) << "the period costs the team one life";
            EXPECT_EQ(eyecandyfront.count, 0) << "no body";
        }
        game_values.gamemode = nullptr;
        clearWorld();
    }
}

// Both star types give the same result when scores count up: the holder's team gets one point, the
// other stays at 0 and nobody is taken out.
TEST_F(StarModeTest, ReverseScoringCountsUpForTheHolder) {
    for (bool shine : {false, true}) {
        SCOPED_TRACE(shine ? "Shine" : "Ztar");
        game_values.modesettings.star.startype = shine;
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the last round's mode is gone
        SetTeams({{0}, {1}});
        CGM_Star mode;
        mode.goal = -1;
        Start(mode);
        mode.starholder = &P(0);
        endPeriod(mode);
        EXPECT_EQ(score[0]->score, 1);
        EXPECT_EQ(score[1]->score, 0);
        EXPECT_FALSE(P(0).isdead());
        EXPECT_FALSE(P(1).isdead());
        EXPECT_FALSE(mode.playedwarningsound);
        game_values.gamemode = nullptr;
        clearWorld();
    }
}

// The holder's team pays before the sums are made. {3, 2, 3} becomes {2, 2, 3}, and the lowest
// total held against a team is 4. {2, 1, 0} becomes {1, 1, 0}, which leaves 1 against team 0 and
// warns.
TEST_F(StarModeTest, WarningWhenSomeTeamsOpponentsHaveOneLifeLeft) {
    SetTeams({{0}, {1}, {2}});
    CGM_Star mode;
    mode.goal = 3;
    Start(mode);
    mode.starholder = &P(0);
    SetScores({3, 2, 3});
    endPeriod(mode);
    EXPECT_FALSE(mode.playedwarningsound) << "lowest opponents' total is 2 + 2";

    SetScores({2, 1, 0});
    // The first period end killed the holder; it is put back in play for the second.
    P(0).state = PLAYER_READY;
    endPeriod(mode);
    EXPECT_TRUE(mode.playedwarningsound) << "team 0's opponents hold 1 life";
}

TEST_F(StarModeTest, KillsCostNothingAndExtraLivesGiveOneOrTwo) {
    SetTeams({{0}, {1}});
    CGM_Star mode;
    mode.goal = 3;
    Start(mode);
    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(1)));
    EXPECT_FALSE(mode.playerkilledself(P(0)));
    EXPECT_EQ(score[0]->score, 3);
    EXPECT_EQ(score[1]->score, 3);

    // Amount 3 is worth one life and amount 5 two: 3, 4, 6. The total may pass the goal of 3.
    // Counting up, the same two lives are taken off instead: 4 - 2 = 2.
    mode.playerextraguy(P(0), 3);
    EXPECT_EQ(score[0]->score, 4);
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->score, 6);

    mode.goal = -1;
    Start(mode);
    SetScores({4, 4});
    mode.playerextraguy(P(1), 5);
    EXPECT_EQ(score[1]->score, 2);
}

TEST_F(StarModeTest, AFullContainerLeavesTheModeWithoutAStar) {
    game_values.modesettings.star.startype = STARTYPE_SHINE;
    SetTeams({{0}, {1}});
    // Fills the container with plain objects, so that the star finds no room when Start tries to
    // add it.
    while (objectsplayer.objects_cnt < CObjectContainer::kCapacity)
        objectsplayer.add(new IO_MovingObject(nullptr, 0, 0, 1, 0, 16, 16, 0, 0, -1, -1, -1, -1));

    CGM_Star mode;
    mode.goal = 3;
    Start(mode);
    EXPECT_EQ(mode.star, nullptr);
    endPeriod(mode); // the Shine hand-over places no star
    // The holder is left as Start chose it. Whichever team has it, the other pays one life, so the
    // sum is 3 + 3 - 1 = 5.
    EXPECT_EQ(score[1]->score + score[0]->score, 5);
}

// ---- Whole matches ----

// Four bots, each its own team, on a shipped map: every mode ends with a winner.
struct ModeMatch {
    const char* name;
    int16_t mode; // mode list index
    const char* map;
    int16_t goal;
    unsigned seed;
    bool shine;
};

class TagModesMatch : public ::testing::TestWithParam<ModeMatch> {
  protected:
    // A fatal failure in SetUp keeps the test body from running without the loaded program.
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    HeadlessClock clock;
    HeadlessProgram program;
};

TEST_P(TagModesMatch, FourBotsPlayToAWinner) {
    const ModeMatch& m = GetParam();
    // Written before startPlaying, because the star mode reads its period and type as the match
    // starts. The other modes do not depend on them.
    game_values.modesettings.star.time = 5;
    game_values.modesettings.star.startype = m.shine;

    MatchSetup setup;
    setup.map = std::string("data/maps/") + m.map + ".map";
    setup.mode = m.mode;
    setup.goal = m.goal;
    setup.seed = m.seed;
    HeadlessMatch match;
    ASSERT_TRUE(match.startPlaying(setup));

    CGameMode* mode = game_values.gamemode;
    ASSERT_EQ(mode, gamemodes[m.mode]);
    // Turns a match that would not end into a failure instead of a hang.
    constexpr int kCap = 30000;
    int frame = 0;
    for (; frame < kCap && !mode->gameover; frame++)
        ASSERT_TRUE(match.frame());
    RecordProperty("frames", frame);
    std::printf("%s on %s, goal %d: over at frame %d, team %d wins\n", m.name, m.map, m.goal, frame,
                mode->winningteam);

    ASSERT_TRUE(mode->gameover) << "no end within " << kCap << " frames";
    // A tie is reported as -1, so the bounds ask for one of the four teams as the real winner.
    EXPECT_GE(mode->winningteam, 0);
    EXPECT_LT(mode->winningteam, 4);

    // Plays on for a while after the end, to see that the frames still run with the match decided.
    for (int f = 0; f < 60; f++)
        ASSERT_TRUE(match.frame());
    CleanUp();
}

// Low goals keep the matches short, and a fixed seed per row makes a run repeatable. Ztar and
// Shine are one mode, index 10, told apart by the last field.
const ModeMatch kModeMatches[] = {
    {"Jail", 3, "Hopbrawl_Meadow", 10, 11, false},  {"Chicken", 8, "Hopbrawl_Keep", 50, 12, false},
    {"Tag", 9, "Hopbrawl_Crossing", 50, 13, false}, {"Ztar", 10, "Hopbrawl_Glacier", 2, 14, false},
    {"Shine", 10, "Hopbrawl_Orchard", 2, 15, true},
};

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Shipped, TagModesMatch, ::testing::ValuesIn(kModeMatches),
                         [](const ::testing::TestParamInfo<ModeMatch>& info) { return info.param.name; });

} // namespace
