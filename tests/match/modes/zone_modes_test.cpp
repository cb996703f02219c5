// Domination, King Of The Hill and Race: what each makes at the start, how kills, deaths and
// extra lives count, how the match ends; and seeded matches of four bots on shipped maps.

#include "core/gamemode.h"
#include "core/score.h"
#include "match/game_loop.h"
#include "match/modes/object_modes.h"
#include "match/modes/zone_modes.h"
#include "match/modes/modes_fixture.h"
#include "objects/modeobjects/zones.h"
#include "support/empty_map_cells.h"
#include "support/headless_match.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Checks what three object-based modes place in the world at the start and how their scores and
// endings behave, first on hand-built players, then in seeded bot matches. A rule test writes the
// settings, seats teams, calls Start and then feeds the mode kills, extra lives, laps or a single
// think. The areas, zones and race goals live in the global containers objectcollisionitems and
// objectsfront, which must be emptied between rounds because Start adds to them. The match fixture
// further down plays real frames instead and also watches that those objects stay in place.
class ZoneModeTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        game_values.pointspeed = 20;
        // Each group is assigned as a whole, so no field keeps a value from an earlier test. A
        // test then changes the one field it is about, before Start reads it.
        game_values.modesettings.domination = {true, false, false, 0, 3};
        game_values.modesettings.kingofthehill = {3, 0};
        game_values.modesettings.race = {4, 4, RACEPENALTY_ALL_GOALS};
        game_values.secrets = false;
    }

    // The modes put their objects in these two containers, which outlive the test.
    void TearDown() override {
        objectcollisionitems.clean();
        objectsfront.clean();
        MatchFixture::TearDown();
    }

    int16_t count(CObjectContainer& container, ObjectType type) { return container.countTypes(type); }

    ScopedEmptyMapCells cells;
    // Saves the whole group of settings before SetUp writes to it and restores it after TearDown.
    ScopedRestore<decltype(game_values.modesettings)> settings{game_values.modesettings};
    ScopedRestore<bool> secrets{game_values.secrets};
};

TEST_F(ZoneModeTest, DominationAreaCount) {
    struct Case {
        int16_t quantity, players, areas;
    };
    // The rows fit three ranges. Up to 10 the quantity is the count itself. From 11 to 18 it is
    // players + quantity - 12: 13 with 4 players gives 5. From 19 on it is 2 * players + quantity
    // - 22: 24 with 4 gives 10. A lone player can push the result to 0 or below, as 19 with 1
    // gives -1.
    const Case cases[] = {
        {1, 4, 1},  {10, 2, 10}, {11, 4, 3}, {13, 4, 5}, {18, 2, 8},  {19, 4, 5},
        {20, 2, 2}, {24, 4, 10}, {0, 4, 0},  {11, 1, 0}, {19, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGM_Domination::AreaCount(c.quantity, c.players), c.areas)
            << "quantity " << c.quantity << ", " << c.players << " players";

    // The match makes that many areas, none when the count is not positive.
    for (int16_t quantity : {13, 19, 0}) {
        SCOPED_TRACE(quantity);
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr; // the last round's mode is gone
        SetTeams({{0}});
        game_values.modesettings.domination.quantity = quantity;
        CGM_Domination mode;
        Start(mode);
        // One player is seated, so 13 gives two areas. 19 gives -1, which has to act as none, the
        // same as 0.
        const int16_t expected = std::max<int16_t>(0, CGM_Domination::AreaCount(quantity, 1));
        EXPECT_EQ(count(objectcollisionitems, OBJECT_AREA), expected);
        EXPECT_EQ(objectsfront.objects_cnt, 0);
        objectcollisionitems.clean();
    }
}

TEST_F(ZoneModeTest, KingOfTheHillMakesOneZoneAndIgnoresKills) {
    SetTeams({{0}, {1}});
    // This mode is a kind of CGM_Domination, so the test also has to show that the base's areas
    // are not made beside the zone.
    CGM_KingOfTheHill mode;
    Start(mode);
    EXPECT_EQ(count(objectsfront, OBJECT_KINGOFTHEHILLZONE), 1);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 0) << "no areas";

    SetScores({7, 7});
    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(1)));
    EXPECT_FALSE(mode.playerkilledself(P(1)));
    EXPECT_EQ(score[0]->score, 7);
    EXPECT_EQ(score[1]->score, 7);
}

// Kills and deaths cost the victim his areas (here "Lose Bases"), also once the match is over.
TEST_F(ZoneModeTest, DominationDeathsGoThroughTheAreaRules) {
    SetTeams({{0}, {1}});
    // Exactly two areas, found at places 0 and 1. The cast in areaAt relies on this mode having
    // put nothing else in the container.
    game_values.modesettings.domination.quantity = 2;
    CGM_Domination mode;
    Start(mode);
    auto areaAt = [](int16_t i) { return static_cast<OMO_Area*>(objectcollisionitems.objects[i]); };

    for (bool over : {false, true}) {
        SCOPED_TRACE(over ? "match over" : "match running");
        mode.gameover = over;
        // Owners are set again in each round, since the round before left both areas without one.
        // The victim's area comes loose (colorid -1) while the killer keeps his, until his own
        // death frees that one too.
        areaAt(0)->setOwner(&P(1));
        areaAt(1)->setOwner(&P(0));
        EXPECT_FALSE(mode.playerkilledplayer(P(0), P(1)));
        EXPECT_EQ(areaAt(0)->colorid, -1);
        EXPECT_EQ(areaAt(1)->colorid, 0);
        EXPECT_FALSE(mode.playerkilledself(P(0)));
        EXPECT_EQ(areaAt(1)->colorid, -1);
        EXPECT_EQ(score[0]->score, 0) << "a kill scores nothing by itself";
    }
}

// The goal watch: a team at the goal wins and keeps its players; of two, the higher one.
TEST_F(ZoneModeTest, GoalWatch) {
    struct Case {
        const char* name;
        int16_t goal;
        int16_t scores[3];
        int16_t winner; // -1 the match goes on
        bool warned;
    };
    const Case cases[] = {
        {"below 80 percent", 200, {159, 100, 0}, -1, false},
        {"at 80 percent", 200, {160, 100, 0}, -1, true},
        {"one team at the goal", 200, {120, 200, 0}, 1, false},
        {"two teams at the goal: the higher one", 200, {0, 200, 250}, 2, false},
        {"unlimited", -1, {999, 999, 0}, -1, false},
    };
    // Both modes go through the same rows, as they share the goal watch.
    for (bool hill : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (hill ? "King Of The Hill: " : "Domination: ") << c.name);
            players_.clear();
            list_players_cnt = 0;
            // The mode of the last round was destroyed at the end of its loop body, so the global
            // must not point at it while new players are made.
            game_values.gamemode = nullptr;
            SetTeams({{0}, {1}, {2}});
            std::unique_ptr<CGM_Domination> mode;
            if (hill)
                mode = std::make_unique<CGM_KingOfTheHill>();
            else
                mode = std::make_unique<CGM_Domination>();
            mode->goal = c.goal;
            Start(*mode);
            // 80 percent of 200 is 160, so 159 is silent and 160 warns. With 200 and 250 the
            // later, higher team wins, which rules out stopping at the first team that has reached
            // the goal. A match that ends gives no warning as well.
            SetScores({c.scores[0], c.scores[1], c.scores[2]});

            mode->think();
            EXPECT_EQ(mode->gameover, c.winner >= 0);
            EXPECT_EQ(mode->winningteam, c.winner);
            EXPECT_EQ(mode->playedwarningsound, c.warned);
            if (c.winner >= 0) {
                EXPECT_EQ(P(c.winner).state, PLAYER_READY) << "the winners stay in";
                EXPECT_EQ(score[c.winner]->score, c.scores[c.winner]) << "the watch does not cap";
            }
            objectcollisionitems.clean();
            objectsfront.clean();
        }
    }
}

TEST_F(ZoneModeTest, ExtraLives) {
    struct Case {
        GameModeType type;
        int16_t goal, before, amount, after;
        bool ends;
    };
    // In the first two modes an extra life is worth 10 points per unit: 10 + 30 = 40, while 190 +
    // 20 = 210 is cut to 200. In the race, amount 3 gives one lap and 5 gives two, so 9 + 2 = 11
    // is cut to 10.
    const Case cases[] = {
        {GAME_MODE_DOMINATION, 200, 10, 3, 40, false},
        {GAME_MODE_DOMINATION, 200, 190, 2, 200, true}, // capped at the goal
        {GAME_MODE_KING_OF_THE_HILL, 200, 195, 5, 200, true},
        {GAME_MODE_KING_OF_THE_HILL, -1, 0, 1, 10, false},
        {GAME_MODE_RACE, 10, 0, 5, 2, false}, // the kind worth 5 gives two laps
        {GAME_MODE_RACE, 10, 0, 3, 1, false},
        {GAME_MODE_RACE, 10, 9, 5, 10, true}, // capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.type << ", amount " << c.amount);
        players_.clear();
        list_players_cnt = 0;
        game_values.gamemode = nullptr;
        SetTeams({{0}, {1}});
        std::unique_ptr<CGameMode> mode;
        if (c.type == GAME_MODE_DOMINATION)
            mode = std::make_unique<CGM_Domination>();
        else if (c.type == GAME_MODE_KING_OF_THE_HILL)
            mode = std::make_unique<CGM_KingOfTheHill>();
        else
            mode = std::make_unique<CGM_Race>();
        mode->goal = c.goal;
        Start(*mode);
        SetScores({c.before, 0});

        mode->playerextraguy(P(0), c.amount);
        EXPECT_EQ(score[0]->score, c.after);
        EXPECT_EQ(mode->gameover, c.ends);
        // -1 is the value while no team has won.
        EXPECT_EQ(mode->winningteam, c.ends ? 0 : -1);

        if (c.ends) {
            // The other team gets the same extra life after the end and must stay at 0.
            mode->playerextraguy(P(1), c.amount);
            EXPECT_EQ(score[1]->score, 0) << "nothing once the match is over";
        }
        objectcollisionitems.clean();
        objectsfront.clean();
    }
}

TEST_F(ZoneModeTest, RaceLaps) {
    SetTeams({{0}, {1}});
    CGM_Race race;
    race.goal = 3;
    Start(race);
    ASSERT_EQ(count(objectsfront, OBJECT_RACEGOAL), 4);

    // Four goals make a lap here, so four steps bring a team back to the first goal and score
    // once.
    auto lap = [&](int16_t team) {
        for (int16_t g = 0; g < 4; g++)
            race.setNextGoal(team);
    };
    lap(0);
    EXPECT_EQ(score[0]->score, 1);
    EXPECT_TRUE(race.playedwarningsound) << "one lap short of the goal";
    lap(0);
    lap(0);
    EXPECT_TRUE(race.gameover);
    EXPECT_EQ(race.winningteam, 0);
    EXPECT_EQ(score[0]->score, 3);

    lap(1);
    EXPECT_EQ(score[1]->score, 0) << "a lap after the end scores nothing";
    // The goal counter keeps running after the end and wraps to 0; just the score is frozen.
    EXPECT_EQ(race.getNextGoal(1), 0) << "but the lap still restarts";

    // A new match starts every team at the first goal again.
    race.setNextGoal(0);
    // The goals of the first match are removed before Start adds its own. The step taken just
    // above left team 0 at the second goal, so the 0 read afterwards can only come from the reset.
    objectsfront.clean();
    Start(race);
    EXPECT_EQ(race.getNextGoal(0), 0);
}

// The edges of the race settings: no goals at all, and the most goals per lap.
TEST_F(ZoneModeTest, RaceSettingsAtTheirEdges) {
    SetTeams({{0}, {1}});
    // A death here carries the RACEPENALTY_ALL_GOALS setting, which sends a team back to the start
    // of its lap. It has to work with no goal to go back to and with the full eight.
    for (int16_t quantity : {0, 8}) {
        SCOPED_TRACE(quantity);
        game_values.modesettings.race.quantity = quantity;
        CGM_Race race;
        Start(race);
        EXPECT_EQ(count(objectsfront, OBJECT_RACEGOAL), quantity);
        EXPECT_FALSE(race.playerkilledself(P(0)));
        EXPECT_FALSE(race.playerkilledplayer(P(1), P(0)));
        EXPECT_EQ(race.getNextGoal(0), 0);
        objectsfront.clean();
    }
}

// ---- Whole matches of four bots ----

class ZoneModeMatch : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    // Plays until the match is over or the cap; the frame it ended on, -1 at the cap. The
    // mode's objects (in `container`, of `type`) stay in play the whole match.
    int play(int16_t modeindex, const char* map, int16_t goal, unsigned seed, int cap,
             CObjectContainer& container, ObjectType type) {
        MatchSetup setup;
        setup.map = std::string("data/maps/") + map + ".map";
        setup.mode = modeindex;
        setup.goal = goal;
        setup.seed = seed;
        setup.sound = false;
        HeadlessMatch match;
        // EXPECT and not ASSERT: googletest's fatal assertions need a function that returns void,
        // and this one returns the frame.
        EXPECT_TRUE(match.startPlaying(setup));
        CGameMode* mode = game_values.gamemode;
        const int16_t objects = container.countTypes(type);
        EXPECT_GT(objects, 0);
        int frame = 0;
        for (; frame < cap && !mode->gameover; frame++) {
            EXPECT_TRUE(match.frame());
            // Compared after each frame with the count at the start. On a change the loop stops at
            // once, so one lost object is reported once and not for thousands of frames.
            if (container.countTypes(type) != objects) {
                ADD_FAILURE() << "frame " << frame << ": the mode's objects changed";
                break;
            }
        }
        // The result is copied out of the mode and the scores before CleanUp ends the match.
        const bool over = mode->gameover;
        winner = mode->winningteam;
        if (over) {
            highest = 0;
            for (int16_t t = 0; t < score_cnt; t++)
                highest = std::max(highest, score[t]->score);
        }
        CleanUp();
        return over ? frame : -1;
    }

    HeadlessClock clock;
    HeadlessProgram program;
    // -2 is no result the mode gives, so it tells a match that was not played from one without a
    // winner, -1.
    int16_t winner = -2;
    int16_t highest = 0;
};

TEST_F(ZoneModeMatch, FourBotsPlayDominationToTheGoal) {
    const int frame = play(11, "Hopbrawl_Meadow", 50, 11, 20000, objectcollisionitems, OBJECT_AREA);
    RecordProperty("frames", frame);
    // play returns -1 when the cap is reached, which fails here before the winner is looked at.
    ASSERT_GT(frame, 0);
    EXPECT_GE(winner, 0);
    EXPECT_GE(highest, 50) << "areas may pass the goal in the frame that reaches it";
}

TEST_F(ZoneModeMatch, FourBotsPlayKingOfTheHillToTheGoal) {
    const int frame = play(12, "Hopbrawl_Meadow", 50, 12, 20000, objectsfront, OBJECT_KINGOFTHEHILLZONE);
    RecordProperty("frames", frame);
    ASSERT_GT(frame, 0);
    EXPECT_GE(winner, 0);
    // Exact, unlike the areas above: one zone scores for one team at a time, so the total lands on
    // the goal and does not pass it.
    EXPECT_EQ(highest, 50);
}

TEST_F(ZoneModeMatch, FourBotsRaceToTheGoal) {
    // The cap is twice that of the other two modes, for five laps of the whole course.
    const int frame = play(13, "Hopbrawl_Meadow", 5, 13, 40000, objectsfront, OBJECT_RACEGOAL);
    RecordProperty("frames", frame);
    ASSERT_GT(frame, 0);
    EXPECT_GE(winner, 0);
    EXPECT_EQ(highest, 5);
}

} // namespace

namespace {

// Two areas held by two teams score in the same frame of a real match: the team the scores
// rank first is named, and the tournament counts that game for it; level, it is a tie.
TEST_F(ZoneModeMatch, AreasOfTwoTeamsScoringInOneFrameNameTheHigherTeam) {
    struct Row {
        int16_t before[2];
        // Both teams gain one point in the frame played below. {199, 200} becomes {200, 201} and
        // team 1 wins, although team 0 reaches the goal in that frame too; {199, 199} becomes
        // {200, 200}, a tie.
        int16_t winner; // -1 a tie
    } const rows[] = {{{199, 200}, 1}, {{200, 199}, 0}, {{199, 199}, -1}};
    // This fixture does not save the settings itself, so the test does.
    ScopedRestore<GameModeSettings> settings{game_values.modesettings};
    game_values.modesettings.domination.quantity = 2;
    game_values.modesettings.domination.relocatetime = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.before[0] << " and " << row.before[1]);
        MatchSetup setup;
        setup.map = "data/maps/Hopbrawl_Meadow.map";
        setup.mode = 11;
        setup.goal = 200;
        // Leaves two players, one for each of the two areas.
        setup.controls[2] = setup.controls[3] = CONTROL_OFF;
        setup.sound = false;
        HeadlessMatch match;
        ASSERT_TRUE(match.startPlaying(setup));
        CGameMode* mode = game_values.gamemode;

        // Each team holds an area, both one frame from their next point, no toucher waiting.
        int16_t held = 0;
        for (int16_t i = 0; i < objectcollisionitems.objects_cnt; i++) {
            CObject* object = objectcollisionitems.objects[i];
            if (object->getObjectType() != OBJECT_AREA) continue;
            auto* area = static_cast<OMO_Area*>(object);
            area->setOwner(list_players[held]);
            // One short of twice pointspeed, the count at which an area gives its point, so the
            // next frame scores for both at once. With a pointspeed of 20 this is 39.
            area->scorecounter = static_cast<int16_t>(2 * game_values.pointspeed - 1);
            area->firsttoucher = -1;
            area->touchcount = 0;
            held++;
        }
        ASSERT_EQ(held, 2);
        score[list_players[0]->teamid]->SetScore(row.before[0]);
        score[list_players[1]->teamid]->SetScore(row.before[1]);

        EXPECT_TRUE(match.frame());
        EXPECT_TRUE(mode->gameover);
        // The row names a player by place in the list; the mode reports a team id.
        const int16_t winner = row.winner < 0 ? -1 : list_players[row.winner]->teamid;
        EXPECT_EQ(mode->winningteam, winner);

        // Cleared for each row, so a win found afterwards comes from this game alone.
        memset(game_values.standings, 0, sizeof(game_values.standings));
        game_values.tournament = true;
        game_values.tour = false;
        game_values.matchtype = 3;
        // Run after the deciding frame, with the tournament flags just set. In a tie winner is -1,
        // which matches no team, so the loop expects 0 wins for both.
        UpdateScoreBoard();
        for (int16_t t = 0; t < score_cnt; t++)
            EXPECT_EQ(game_values.standings[t].wins, t == winner ? 1 : 0) << "team " << t;
        CleanUp();
    }
}

} // namespace
