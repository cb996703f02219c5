// The collecting modes' rules on hand-built teams, and whole matches of four bots in each of
// them on a shipped map.

#include "match/modes/collect_modes.h"
#include "match/modes/modes_fixture.h"
#include "objects/modeobjects/coins.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "support/headless_match.h"
#include "support/restore.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

class CollectModeTest : public MatchFixture {
  protected:
    // The object containers outlive the mode that filled them, so they are emptied here; otherwise
    // the next test would count and index objects left by this one.
    void TearDown() override {
        objectsplayer.clean();
        objectcollisionitems.clean();
        MatchFixture::TearDown();
    }

    // Any type other than coins or eggs yields the flag mode, so callers must pass one of the
    // three collecting types.
    static std::unique_ptr<CGameMode> make(GameModeType type) {
        switch (type) {
        case GAME_MODE_COINS:
            return std::make_unique<CGM_Coins>();
        case GAME_MODE_EGGS:
            return std::make_unique<CGM_Eggs>();
        default:
            return std::make_unique<CGM_CaptureTheFlag>();
        }
    }

    static int count(CObjectContainer& container, ObjectType type) { return container.countTypes(type); }

    // Keeps the mode settings as they were before the test, since the tests write the coin penalty
    // and quantity straight into the global game_values.
    ScopedRestore<GameModeSettings> settings{game_values.modesettings};
};

const GameModeType kCollectModes[] = {GAME_MODE_COINS, GAME_MODE_EGGS, GAME_MODE_CAPTURE_THE_FLAG};

TEST_F(CollectModeTest, NamesAndGoals) {
    struct Case {
        GameModeType type;
        const char* name;
        const char* goalname;
    } const cases[] = {
        {GAME_MODE_COINS, "Coin Collection", "Coins"},
        {GAME_MODE_EGGS, "Kobin's Eggs", "Eggs"},
        {GAME_MODE_CAPTURE_THE_FLAG, "Capture The Flag", "Flags"},
    };
    for (const Case& c : cases) {
        auto mode = make(c.type);
        EXPECT_EQ(mode->getgamemode(), c.type);
        EXPECT_STREQ(mode->GetModeName(), c.name);
        EXPECT_STREQ(mode->GetGoalName(), c.goalname);
        EXPECT_EQ(mode->goal, 20);
        // Index 19 is the twentieth numbered choice; with a step of 5 that is 20 * 5 = 100.
        EXPECT_EQ(mode->GetOptions()[19].value, 100);
    }
}

// Team 1 starts at 5 and drops to 4 exactly when the penalty is on, whether slot 1 was killed or
// died alone. The rows with gameover set show that the end of the match does not suspend the
// penalty.
TEST_F(CollectModeTest, TheCoinPenalty) {
    SetTeams({{0}, {1}});
    struct Case {
        bool penalty, bykiller, gameover;
        int16_t victimscore;
    } const cases[] = {
        {false, true, false, 5}, {false, false, false, 5}, {true, true, false, 4},
        {true, false, false, 4}, {true, true, true, 4},    {true, false, true, 4},
    };
    CGM_Coins mode;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "penalty " << c.penalty << " killer " << c.bykiller << " over " << c.gameover);
        game_values.modesettings.coins.penalty = c.penalty;
        game_values.modesettings.coins.quantity = 0;
        // Starting a match resets the gameover flag and the scores, so both have to be set after
        // this call. The same mode object serves all six cases.
        Start(mode);
        mode.gameover = c.gameover;
        SetScores({3, 5});
        const bool out = c.bykiller ? mode.playerkilledplayer(P(0), P(1)) : mode.playerkilledself(P(1));
        EXPECT_FALSE(out);
        EXPECT_EQ(score[1]->score, c.victimscore);
        EXPECT_EQ(score[0]->score, 3) << "a kill scores nothing";
    }
}

TEST_F(CollectModeTest, KillsScoreNothingForEggsAndFlags) {
    SetTeams({{0}, {1}});
    for (GameModeType type : {GAME_MODE_EGGS, GAME_MODE_CAPTURE_THE_FLAG}) {
        auto mode = make(type);
        Start(*mode);
        SetScores({3, 5});
        EXPECT_FALSE(mode->playerkilledplayer(P(0), P(1)));
        EXPECT_FALSE(mode->playerkilledself(P(1)));
        EXPECT_EQ(score[0]->score, 3);
        EXPECT_EQ(score[1]->score, 5);
        // Without this the egg mode's objects would still be in the containers when the flag mode
        // starts in the next round.
        objectsplayer.clean();
        objectcollisionitems.clean();
    }
}

// One think() call has to settle the goal from scores that are already in place. Each mode runs
// against each row with three teams, team 1 having two players so that the winners' state is
// checked for more than one slot.
TEST_F(CollectModeTest, TheGoalWatch) {
    struct Case {
        const char* name;
        int16_t goal;
        int16_t scores[3];
        int16_t winner; // -1 not over
        // The warning begins two points short of the goal: 18 of 20 sets it, 17 does not. A team
        // that reaches the goal does not set it by itself, but another team at 19 still does in
        // the same call.
        bool warning;
    } const cases[] = {
        {"far off", 20, {10, 17, 0}, -1, false},
        {"two below", 20, {10, 18, 0}, -1, true},
        {"reached", 20, {10, 20, 0}, 1, false},
        {"past it", 20, {25, 0, 0}, 0, false},
        {"two teams at once: the higher one", 20, {10, 20, 21}, 2, false},
        {"warned, then reached", 20, {19, 20, 0}, 1, true},
        {"unlimited", -1, {900, 900, 0}, -1, false},
    };
    for (GameModeType type : kCollectModes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.name);
            // SetTeams runs again in each round, so the players and the list count of the previous
            // round must be cleared first. The global mode pointer is reset too, because the
            // unique_ptr it referred to was destroyed at the end of that round.
            players_.clear();
            list_players_cnt = 0;
            game_values.gamemode = nullptr; // the last round's mode is gone
            SetTeams({{0}, {1, 3}, {2}});
            game_values.modesettings.coins.quantity = 0;
            auto mode = make(type);
            mode->goal = c.goal;
            Start(*mode);
            SetScores({c.scores[0], c.scores[1], c.scores[2]});
            mode->think();
            EXPECT_EQ(mode->gameover, c.winner >= 0);
            EXPECT_EQ(mode->winningteam, c.winner);
            EXPECT_EQ(mode->playedwarningsound, c.warning);
            if (c.winner >= 0) {
                // Only the winning team's players remain in PLAYER_READY. When team 1 wins, slots
                // 1 and 3 keep that state while slots 0 and 2 must have left it.
                for (int16_t i = 0; i < list_players_cnt; i++)
                    EXPECT_EQ(list_players[i]->state == PLAYER_READY, list_players[i]->teamid == c.winner);
                EXPECT_EQ(score[c.winner]->score, c.scores[c.winner]) << "not capped";
            }
            objectsplayer.clean();
            objectcollisionitems.clean();
        }
    }
}

// The extra-guy hook does its own goal check, as no think() call is made here. Team 0 goes 10 + 3
// = 13 without a warning, then 13 + 5 = 18, two short of the goal of 20, with one. Team 1 goes 15
// + 5 = 20 and wins at once.
TEST_F(CollectModeTest, AnExtraLifeCountsAsPoints) {
    for (GameModeType type : kCollectModes) {
        SCOPED_TRACE(type);
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the last round's mode is gone
        SetTeams({{0}, {1}});
        game_values.modesettings.coins.quantity = 0;
        auto mode = make(type);
        Start(*mode);
        SetScores({10, 15});

        mode->playerextraguy(P(0), 3);
        EXPECT_EQ(score[0]->score, 13);
        EXPECT_FALSE(mode->playedwarningsound);
        mode->playerextraguy(P(0), 5);
        EXPECT_EQ(score[0]->score, 18);
        EXPECT_TRUE(mode->playedwarningsound);
        EXPECT_FALSE(mode->gameover);

        mode->playerextraguy(P(1), 5);
        EXPECT_TRUE(mode->gameover);
        EXPECT_EQ(mode->winningteam, 1);
        EXPECT_EQ(score[1]->score, 20);

        mode->playerextraguy(P(1), 5);
        EXPECT_EQ(score[1]->score, 20) << "nothing once the game is over";
        objectsplayer.clean();
        objectcollisionitems.clean();
    }
}

TEST_F(CollectModeTest, TheObjectsEachModeMakes) {
    // Slot 1 is listed ahead of slot 0 in team 0, so a flag coloured by the lowest slot, or by the
    // team number, would show up as a wrong offset below.
    SetTeams({{1, 0}, {2}, {3}});

    for (int16_t quantity : {0, 1, 5}) {
        game_values.modesettings.coins.quantity = quantity;
        CGM_Coins coins;
        Start(coins);
        EXPECT_EQ(count(objectsplayer, OBJECT_COIN), quantity);
        objectsplayer.clean();
    }

    CGM_Eggs eggs;
    Start(eggs);
    // The order matters as well as the count: Kobin goes in first and the egg second, and the
    // carrier test below fetches the egg by index 1.
    ASSERT_EQ(objectsplayer.objects_cnt, 2);
    EXPECT_EQ(objectsplayer.objects[0]->getObjectType(), OBJECT_KOBIN);
    EXPECT_EQ(objectsplayer.objects[1]->getObjectType(), OBJECT_EGG);
    objectsplayer.clean();

    // One base and one flag per team, in the colour of the team's first player in the list.
    CGM_CaptureTheFlag ctf;
    Start(ctf);
    ASSERT_EQ(count(objectcollisionitems, OBJECT_FLAGBASE), 3);
    ASSERT_EQ(count(objectsplayer, OBJECT_FLAG), 3);
    const int16_t firstcolour[3] = {1, 2, 3}; // slot 1 comes before slot 0 in team 0
    for (int16_t t = 0; t < 3; t++) {
        // A static_cast checks nothing at run time, so these lines depend on the bases and flags
        // filling the first three places of their containers in team order.
        auto* base = static_cast<OMO_FlagBase*>(objectcollisionitems.objects[t]);
        auto* flag = static_cast<CO_Flag*>(objectsplayer.objects[t]);
        EXPECT_EQ(base->GetTeamID(), t);
        EXPECT_EQ(flag->GetTeamID(), t);
        EXPECT_EQ(flag->base, base);
        EXPECT_EQ(base->homeflag, flag);
        // The offsets are the colour times a fixed stride: team 2 has colour 3, giving 48 * 3 =
        // 144 for the base and 64 * 3 = 192 for the flag.
        EXPECT_EQ(base->coloroffset, 48 * firstcolour[t]);
        EXPECT_EQ(flag->animationoffsety, 64 * firstcolour[t]);
    }
}

TEST_F(CollectModeTest, ABaseWhoseFlagFindsNoRoomKeepsNoFlag) {
    SetTeams({{0}, {1}});
    // Plain moving objects fill the container to capacity, so that no flag can be added when the
    // mode starts.
    for (int i = 0; i < CObjectContainer::kCapacity; i++)
        objectsplayer.add(new IO_MovingObject(nullptr, 0, 0, 1, 0, 16, 16, 0, 0, -1, -1, -1, -1));
    CGM_CaptureTheFlag ctf;
    Start(ctf);
    // Bases go into a different container, which still has room, so both exist. Their homeflag
    // must then be null rather than point to a flag that the container did not take.
    ASSERT_EQ(count(objectcollisionitems, OBJECT_FLAGBASE), 2);
    for (int16_t t = 0; t < 2; t++)
        EXPECT_EQ(static_cast<OMO_FlagBase*>(objectcollisionitems.objects[t])->homeflag, nullptr);
}

TEST_F(CollectModeTest, ACarrierWhoDiesWithoutAKillerSendsTheObjectBack) {
    SetTeams({{0}, {1}});

    CGM_Eggs eggs;
    Start(eggs);
    // Index 1 is the egg, because Kobin is added before it.
    auto* egg = static_cast<CO_Egg*>(objectsplayer.objects[1]);
    P(0).acceptingitem = true;
    egg->collide(&P(0));
    ASSERT_EQ(P(0).carrieditem, egg);
    EXPECT_FALSE(eggs.playerkilledself(P(0)));
    // The link is held on both sides, the player's carrieditem and the egg's owner, and the death
    // must clear both.
    EXPECT_EQ(P(0).carrieditem, nullptr);
    EXPECT_EQ(egg->owner, nullptr);
    EXPECT_EQ(egg->loosetimer, 0);
    // The egg mode's objects have to go before the flag mode starts, or index 1 below would still
    // be the egg and the cast to a flag would be wrong.
    objectsplayer.clean();

    CGM_CaptureTheFlag ctf;
    Start(ctf);
    // Flags stand in team order, so index 1 is team 1's flag and slot 0 picks up an opponent's
    // flag.
    auto* flag = static_cast<CO_Flag*>(objectsplayer.objects[1]);
    P(0).acceptingitem = true;
    flag->collide(&P(0));
    flag->update();
    // Confirms that the flag really is away, so that its return after the death is a change and
    // not the state it started in.
    ASSERT_FALSE(flag->GetInBase());
    EXPECT_FALSE(ctf.playerkilledself(P(0)));
    EXPECT_TRUE(flag->GetInBase());
    EXPECT_EQ(P(0).carrieditem, nullptr);
    EXPECT_EQ(flag->base->homeflag, flag);
}

// ---- Whole matches ----

class CollectMatch : public ::testing::Test {
  protected:
    // A fatal assertion in SetUp makes the test framework skip the test body, so no match runs on
    // a program that failed to load.
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    // Members are built in declaration order and destroyed in reverse, so the clock exists for the
    // whole life of the program object.
    HeadlessClock clock;
    HeadlessProgram program;
};

struct MatchCase {
    const char* name;
    int16_t mode; // mode list index
    const char* map;
    int16_t goal;
    unsigned seed;
    // Turns a match that never ends into a test failure instead of an endless loop.
    int cap; // frames
};

class CollectMatches : public CollectMatch, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(CollectMatches, FourBotsPlayToAWinner) {
    const MatchCase& c = GetParam();
    MatchSetup setup;
    setup.map = std::string("data/maps/") + c.map + ".map";
    setup.mode = c.mode;
    setup.goal = c.goal;
    setup.seed = c.seed;
    setup.sound = false;

    HeadlessMatch match;
    ASSERT_TRUE(match.startPlaying(setup));
    CGameMode* mode = game_values.gamemode;
    ASSERT_EQ(mode, gamemodes[c.mode]);
    int frame = 0;
    for (; frame < c.cap && !mode->gameover; frame++)
        ASSERT_TRUE(match.frame());
    RecordProperty("frames", frame);
    std::printf("%s on %s to %d: over at frame %d, team %d wins\n", mode->GetModeName(), c.map, c.goal, frame,
                mode->winningteam);

    ASSERT_TRUE(mode->gameover) << "no winner within " << c.cap << " frames";
    // A tie also ends the game but leaves winningteam at -1, which must be ruled out before it is
    // used as an index.
    ASSERT_GE(mode->winningteam, 0);
    EXPECT_GE(score[mode->winningteam]->score, c.goal);
    for (int16_t t = 0; t < score_cnt; t++)
        if (t != mode->winningteam) {
            // The winner may stand above the goal, as these modes do not cap scores, but no other
            // team may have reached it.
            EXPECT_LT(score[t]->score, c.goal);
        }

    // Runs on past the end of the game, so that frames played with a winner already decided are
    // covered before the clean-up.
    for (int f = 0; f < 60; f++)
        ASSERT_TRUE(match.frame());
    CleanUp();
}

const MatchCase kMatches[] = {
    {"Coins", 4, "Hopbrawl_Meadow", 10, 11, 30000},
    {"Eggs", 6, "Hopbrawl_Meadow", 10, 12, 60000},
    {"Flags", 7, "Hopbrawl_Meadow", 10, 13, 60000},
};

// The row's name becomes the last part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, CollectMatches, ::testing::ValuesIn(kMatches),
                         [](const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

} // namespace
