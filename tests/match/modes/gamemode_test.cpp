/*
 * Checks the rules that the modes share through their base class: the mode list and its goal
 * choices, the start of a match, the default scoring hooks and the choice of a player by score.
 * Tests on the list run in a fixture that swaps the global mode and score pointers for freshly
 * created ones and puts the old ones back afterwards. The remaining tests build modes on the stack
 * and call them directly on small hand-made teams. The README's mode table is compared with the
 * same goal data, so a change to a step or default goal has to be made in both places.
 */
#include "match/modes/modes_fixture.h"

#include "match/mode_goals.h"
#include "match/modes/kill_modes.h"
#include "match/modes/modes.h"
#include "support/readme_table.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>

namespace {

using ModeBaseTest = MatchFixture;

// Creates the program's modes and score records for one test and deletes them after it.
struct ModesFixture : MatchFixture {
    // The old pointers must be copied before CreateModesAndScores, which overwrites the globals.
    void SetUp() override {
        MatchFixture::SetUp();
        memcpy(savedModes_, gamemodes, sizeof(savedModes_));
        savedBoss_ = bossgamemode;
        memcpy(savedScores_, score, sizeof(savedScores_));
        CreateModesAndScores();
    }
    // Deletion comes first, while the globals still point to this test's objects. Restoring first
    // would delete the saved modes and scores and leak the new ones.
    void TearDown() override {
        DeleteModesAndScores();
        memcpy(gamemodes, savedModes_, sizeof(savedModes_));
        bossgamemode = savedBoss_;
        memcpy(score, savedScores_, sizeof(savedScores_));
        MatchFixture::TearDown();
    }

    // Only the pointers are saved, not the objects behind them, so nothing may delete those
    // objects while the test runs.
    CGameMode* savedModes_[NUM_GAMEMODES]{};
    CGameMode* savedBoss_{};
    CScore* savedScores_[NUM_TEAMS]{};
};

TEST_F(ModesFixture, TheModeListHoldsEveryModeWithItsGoalField) {
    struct Row {
        GameModeType type;
        const char* name;
        const char* goalname;
        int16_t step;
        int16_t goal;
    };
    // A row's position is its index in gamemodes. Other code refers to modes by that index, so
    // reordering the list breaks more than this table.
    const Row rows[NUM_GAMEMODES] = {
        {GAME_MODE_CLASSIC, "Classic", "Lives", 5, 10},
        {GAME_MODE_FRAG, "Frag Limit", "Kills", 5, 20},
        {GAME_MODE_TIME_LIMIT, "Time Limit", "Time", 30, 60},
        {GAME_MODE_JAIL, "Jail", "Kills", 5, 20},
        {GAME_MODE_COINS, "Coin Collection", "Coins", 5, 20},
        {GAME_MODE_STOMP, "Stomp", "Kills", 10, 20},
        {GAME_MODE_EGGS, "Kobin's Eggs", "Eggs", 5, 20},
        {GAME_MODE_CAPTURE_THE_FLAG, "Capture The Flag", "Flags", 5, 20},
        {GAME_MODE_CHICKEN, "Chicken", "Points", 50, 200},
        {GAME_MODE_TAG, "Tag", "Points", 50, 200},
        {GAME_MODE_STAR, "Star", "Lives", 1, 5},
        {GAME_MODE_DOMINATION, "Domination", "Points", 50, 200},
        {GAME_MODE_KING_OF_THE_HILL, "King Of The Hill", "Points", 50, 200},
        {GAME_MODE_RACE, "Race", "Laps", 5, 10},
        {GAME_MODE_OWNED, "Owned", "Points", 50, 200},
        {GAME_MODE_FRENZY, "Frenzy", "Kills", 5, 20},
        {GAME_MODE_SURVIVAL, "Survival", "Lives", 5, 20},
    };
    for (int i = 0; i < NUM_GAMEMODES; i++) {
        const Row& row = rows[i];
        CGameMode* mode = gamemodes[i];
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->getgamemode(), row.type) << "list index " << i;
        EXPECT_STREQ(mode->GetModeName(), row.name);
        EXPECT_STREQ(mode->GetGoalName(), row.goalname);
        EXPECT_EQ(mode->goal, row.goal) << row.name;

        const ModeOption* options = mode->GetOptions();
        // Choice n holds (n + 1) * step, so the twenty numbered choices of Time Limit run from 30
        // to 600. Index 20 follows them as the unlimited entry, with the value -1.
        EXPECT_EQ(options[0].value, row.step) << row.name;
        EXPECT_EQ(options[19].value, 20 * row.step) << row.name;
        EXPECT_EQ(std::to_string(options[19].value), options[19].text);
        EXPECT_STREQ(options[20].text, "Unlimited");
        EXPECT_EQ(options[20].value, -1);
        // A default that is not among the choices would be one the goal field could not show; 60
        // passes for Time Limit as its second choice.
        EXPECT_TRUE(IsModeGoalChoice(i, mode->goal)) << row.name;
    }

    ASSERT_NE(bossgamemode, nullptr);
    EXPECT_EQ(bossgamemode->getgamemode(), GAME_MODE_BOSS);
    EXPECT_STREQ(bossgamemode->GetModeName(), "Boss");
    EXPECT_STREQ(bossgamemode->GetGoalName(), "Lives");
    // After creation the first mode in the list, Classic, is the current one, both by index and by
    // pointer.
    EXPECT_EQ(currentgamemode, 0);
    EXPECT_EQ(game_values.gamemode, gamemodes[0]);
    for (int16_t t = 0; t < NUM_TEAMS; t++) {
        ASSERT_NE(score[t], nullptr);
        EXPECT_EQ(score[t]->place, t);
        EXPECT_EQ(score[t]->order, t);
    }
}

// The README's table of the modes: a row for each mode of the list in its order, then the
// boss; each row's goal cell gives the field's unit, its first and last value, its step and
// the default goal ("Lives: 5 to 100 by 5 (10)"), as the game's goal field has them.
TEST_F(ModesFixture, TheReadmeModeTableGivesEachModesGoalField) {
    const auto rows =
        ReadmeTableRows(HOPBRAWL_README, "| mode | how a match is won | goal: the field's values |");
    ASSERT_EQ(rows.size(), static_cast<size_t>(NUM_GAMEMODES + 1)) << "a row for each mode and the boss";
    // The groups are the unit, an optional "in ..." part that is not compared, the first value,
    // the last value, the step and the default. A semicolon may follow the default in place of the
    // closing bracket, which leaves room for a remark.
    const std::regex goalCell(R"(([A-Z][a-z]+)(, in [a-z]+)?: ([0-9,]+) to ([0-9,]+) by ([0-9]+) \(([0-9]+)[;)].*)");
    // Thousands separators have to go before the conversion, because stoi stops at a comma and
    // would read "1,000" as 1.
    const auto number = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::stoi(text);
    };
    for (int i = 0; i < NUM_GAMEMODES; i++) {
        CGameMode& mode = *gamemodes[i];
        ASSERT_EQ(rows[i].size(), 3u) << mode.GetModeName();
        EXPECT_EQ(rows[i][0], mode.GetModeName()) << "row " << i + 1;
        std::smatch goal;
        ASSERT_TRUE(std::regex_match(rows[i][2], goal, goalCell)) << rows[i][2];
        const ModeOption* options = mode.GetOptions();
        EXPECT_EQ(goal[1], mode.GetGoalName()) << mode.GetModeName();
        EXPECT_EQ(number(goal[3]), options[0].value) << mode.GetModeName();
        EXPECT_EQ(number(goal[4]), options[19].value) << mode.GetModeName();
        EXPECT_EQ(number(goal[5]), g_iModeGoalSteps[i]) << mode.GetModeName();
        EXPECT_EQ(number(goal[6]), g_iDefaultModeGoals[i]) << mode.GetModeName();
    }
    // Only the name is checked for the boss, which is not in the mode list and so has no entry in
    // the step and default tables.
    EXPECT_EQ(rows[NUM_GAMEMODES][0], "the boss");
}

TEST_F(ModesFixture, GoalsFromTheOptionsFileFallBackToTheDefaultWhenNoChoice) {
    // The array is first filled with the current goals, which must be the defaults, so the entries
    // not changed below keep valid values.
    int16_t goals[NUM_GAMEMODES];
    GetModeGoals(goals);
    EXPECT_EQ(memcmp(goals, g_iDefaultModeGoals, sizeof(goals)), 0);

    goals[0] = 35;   // Classic: a choice
    goals[1] = 7;    // Frag Limit: not a multiple of 5
    goals[2] = -1;   // Time Limit: unlimited
    goals[5] = 0;    // Stomp: below the first choice
    goals[8] = 1050; // Chicken: past the last choice
    goals[9] = 999;  // Tag: a match plays 1000 as 999 and the mode keeps it
    goals[10] = 20;  // Star: the last choice of step 1
    goals[11] = -7;  // Domination
    SetModeGoals(goals);

    // A value that is no choice is replaced by the mode's default, not by the nearest choice: 7
    // gives 20 for Frag Limit and 1050 gives 200 for Chicken. The exceptions are -1, kept as
    // unlimited, and 999, stored as 1000.
    const int16_t expected[] = {35, 20, -1, 20, 20, 20, 20, 20, 200, 1000, 20, 200};
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(gamemodes[i]->goal, expected[i]) << gamemodes[i]->GetModeName();

    int16_t written[NUM_GAMEMODES];
    GetModeGoals(written);
    EXPECT_EQ(written[0], 35);
    EXPECT_EQ(written[2], -1);
}

// The base class steps by 5 and Owned by 50. 12 is nearer to 10 and 13 to 15, while 75 lies
// halfway between 50 and 100 and goes to the lower. Values outside the range go to its ends, and
// -1 gives 5, never the unlimited entry.
TEST_F(ModeBaseTest, TheClosestGoalIsANumberedChoice) {
    CGameMode fivestep;
    CGM_Owned fiftystep;
    struct Case {
        CGameMode* mode;
        int16_t value, closest;
    };
    const Case cases[] = {
        {&fivestep, 12, 10},    {&fivestep, 13, 15},  {&fivestep, 0, 5},       {&fivestep, -1, 5},
        {&fivestep, 1000, 100}, {&fiftystep, 75, 50}, {&fiftystep, 999, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mode->GetClosestGoal(c.value), c.closest) << c.value;
}

TEST_F(ModeBaseTest, TheBaseInitStartsAFreshMatch) {
    SetTeams({{0}, {1}});
    SetScores({4, 9});
    CGM_Owned mode;
    // Goes in as 1000 and must come out of the start as 999, the value that SetModeGoals turns
    // back into 1000.
    mode.goal = 1000;
    mode.winningteam = 1;
    mode.gameover = true;
    mode.playedwarningsound = true;
    // Leftover player pointers from an earlier match; the start must clear all four, since those
    // players may no longer exist.
    mode.chicken = mode.tagged = mode.starholder = mode.frenzyowner = &P(0);
    mode.reversescoring = true;

    Start(mode);
    EXPECT_EQ(mode.goal, 999);
    EXPECT_EQ(mode.winningteam, -1);
    EXPECT_FALSE(mode.gameover);
    EXPECT_FALSE(mode.playedwarningsound);
    EXPECT_EQ(mode.chicken, nullptr);
    EXPECT_EQ(mode.tagged, nullptr);
    EXPECT_EQ(mode.starholder, nullptr);
    EXPECT_EQ(mode.frenzyowner, nullptr);
    EXPECT_TRUE(mode.reversescoring) << "kept for the modes that recompute it";
    EXPECT_EQ(score[0]->score, 0);
    EXPECT_EQ(score[1]->score, 0);
}

// Slots 0 and 1 form team 0 and slot 2 is team 1. The steps share one running score, so each
// expected value builds on the calls before it.
TEST_F(ModeBaseTest, TheDefaultHooksScoreKillsAndExtraGuysUntilTheMatchIsOver) {
    SetTeams({{0, 1}, {2}});
    CGameMode mode;
    Start(mode);

    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(2)));
    EXPECT_EQ(score[0]->score, 1);
    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(1)));
    EXPECT_EQ(score[0]->score, 0) << "a team kill costs the killer's team";
    mode.playerextraguy(P(2), 3);
    EXPECT_EQ(score[1]->score, 3);

    // Dying alone with fusebud set changes the death skin to 2 but leaves the team's 3 points
    // untouched.
    P(2).fusebud = true;
    EXPECT_FALSE(mode.playerkilledself(P(2)));
    EXPECT_EQ(P(2).deathskin, 2);
    EXPECT_EQ(score[1]->score, 3);

    // From here on neither a kill nor extra guys may change a score, so the last values, 0 and 3,
    // must stand.
    mode.gameover = true;
    mode.playerkilledplayer(P(2), P(0));
    mode.playerextraguy(P(0), 5);
    EXPECT_EQ(score[0]->score, 0);
    EXPECT_EQ(score[1]->score, 3);
}

TEST_F(ModeBaseTest, TheHighestScorePlayerIsAnyLivePlayerOfTheBestTeam) {
    SetTeams({{0, 1}, {2}, {3}});
    CGameMode mode;
    SetScores({5, 5, 2});
    P(1).state = PLAYER_WAITING; // waiting to respawn is still in the match

    std::set<int16_t> highest, lowest;
    // The pick is random, so one call proves little. Over forty fixed seeds the results are
    // gathered in sets, which must show each eligible player and nobody else: slots 0, 1 and 2
    // from the two teams level at 5, and slot 3 from the team at 2.
    for (unsigned seed = 1; seed <= 40; seed++) {
        srand(seed);
        highest.insert(mode.GetHighestScorePlayer(true)->globalid);
        lowest.insert(mode.GetHighestScorePlayer(false)->globalid);
    }
    EXPECT_EQ(highest, (std::set<int16_t>{0, 1, 2}));
    EXPECT_EQ(lowest, (std::set<int16_t>{3}));

    // The lowest team now has no live player, so the pick has to fall to another team instead of
    // returning null, which the next check would dereference.
    P(3).state = PLAYER_DEAD;
    srand(1);
    EXPECT_NE(mode.GetHighestScorePlayer(false)->globalid, 3) << "players out of the match are not picked";
}

TEST_F(ModeBaseTest, TheHighestScorePlayerIsNullWithoutALivePlayer) {
    CGameMode mode;
    // No teams are set up yet, so this covers an empty player list; the calls below cover a list
    // whose players are all dead.
    EXPECT_EQ(mode.GetHighestScorePlayer(true), nullptr);

    SetTeams({{0}, {1}});
    P(0).state = PLAYER_DEAD;
    P(1).state = PLAYER_DEAD;
    EXPECT_EQ(mode.GetHighestScorePlayer(true), nullptr);
    EXPECT_EQ(mode.GetHighestScorePlayer(false), nullptr);
}

} // namespace
