// The domination areas, the king-of-the-hill zone and the race goals on a hand-built map.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match/collision.h"
#include "match/modes/modes_fixture.h"
#include "objects/modeobjects/zones.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/empty_map_cells.h"
#include "support/pixels.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Areas and the zone work in two steps: collide notes who touches and update settles owner and
// points, so one frame in a test is both calls. The race goals act in collide at once. Settings
// and map data listed in the Scoped members come back when the fixture is destroyed.
class ZonesTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        game_values.pointspeed = 20;
        game_values.modesettings.domination = {true, false, false, 0, 3};
        game_values.modesettings.kingofthehill = {3, 0};
        game_values.modesettings.race = {4, 4, RACEPENALTY_ALL_GOALS};
        game_values.secrets = false;
        game_values.bosspeeker = -1;
        // Five 32 pixel frames: the neutral look at 0, then colours 0 to 3 at 32 to 128.
        areasheet.setSurface(makeSurface(160, 32));
    }

    void TearDown() override {
        objectcollisionitems.clean();
        objectsfront.clean();
        eyecandyfront.clean();
        MatchFixture::TearDown();
    }

    OMO_Area* area() {
        OMO_Area* a = new OMO_Area(&areasheet, 3);
        objectcollisionitems.add(a);
        return a;
    }

    // One frame of an area or the zone: the touches of the collision pass, then the next
    // update.
    void touchAndUpdate(CObject& object, const std::vector<int16_t>& slots) {
        for (int16_t slot : slots)
            object.collide(&P(slot));
        object.update();
    }

    gfxSprite areasheet;
    ScopedEmptyMapCells cells;
    ScopedRestore<decltype(game_values.modesettings)> settings{game_values.modesettings};
    ScopedRestore<bool> secrets{game_values.secrets};
    ScopedRestore<int16_t> peeker{game_values.bosspeeker};
    ScopedRestore<decltype(CMap::spawn_blocked)> spawnblocked{g_map.spawn_blocked};
    ScopedRestore<decltype(CMap::spawn_area_total)> spawntotal{g_map.spawn_area_total};
};

// ---- Areas ----

TEST_F(ZonesTest, AreaNeedsALoneToucher) {
    SetTeams({{0, 1}, {2}});
    struct Case {
        const char* name;
        std::vector<int16_t> touchers;
        bool statue;    // slot 2 is a statue
        int16_t colour; // afterwards, -1 neutral
    };
    const Case cases[] = {
        {"one player", {0}, false, 0},
        {"two of one team", {0, 1}, false, -1},
        {"two teams", {0, 2}, false, -1},
        {"a statue touches nothing", {2}, true, -1},
        {"a statue beside a player", {0, 2}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OMO_Area a(&areasheet, 3);
        P(2).statuetimer = c.statue ? 30 : 0;
        touchAndUpdate(a, c.touchers);
        // Two of one team count as a crowd as well: an area asks for exactly one toucher and does
        // not compare teams. A statue is not counted, so slot 0 beside it is alone.
        EXPECT_EQ(a.colorid, c.colour);
        EXPECT_EQ(a.ownerid, c.colour); // colour = slot here
        EXPECT_EQ(a.frameoffset, c.colour < 0 ? 0 : 32 * (c.colour + 1));
    }
}

TEST_F(ZonesTest, AreaScoresEveryTwoPointSpeedsAndKeepsCountingOnAChangeOfColour) {
    SetTeams({{0}, {1}});
    OMO_Area* a = area();
    // The takeover frame counts: 1 here and 38 in the loop make 39, and the 40th update gives the
    // point.
    touchAndUpdate(*a, {0}); // frame 1 already counts
    for (int f = 2; f < 40; f++)
        touchAndUpdate(*a, {0}); // the owner's own touch changes nothing
    EXPECT_EQ(score[0]->score, 0);
    EXPECT_EQ(a->scorecounter, 39);
    a->update();
    EXPECT_EQ(score[0]->score, 1) << "one point per 40 frames at point speed 20";

    // After the point the count starts from 0 again: 30 updates, the takeover and 8 more make 39,
    // so the next one scores for whoever owns the area then.
    for (int f = 0; f < 30; f++)
        a->update();
    touchAndUpdate(*a, {1});
    EXPECT_EQ(a->colorid, 1);
    for (int f = 0; f < 8; f++)
        a->update();
    EXPECT_EQ(score[1]->score, 0);
    a->update();
    EXPECT_EQ(score[1]->score, 1) << "the counter ran on through the change of owner";
    EXPECT_EQ(score[0]->score, 1);
}

TEST_F(ZonesTest, ThreeAreasOfOneTeamScoreThreePointsPer40Frames) {
    SetTeams({{0, 1}, {2}});
    // Each area counts for itself and credits its owner's team, so slots 0 and 1 feed the same
    // score: one point per area in 40 updates.
    OMO_Area* areas[] = {area(), area(), area()};
    areas[0]->setOwner(&P(0));
    areas[1]->setOwner(&P(1));
    areas[2]->setOwner(&P(0));
    for (int f = 0; f < 40; f++)
        objectcollisionitems.update();
    EXPECT_EQ(score[0]->score, 3);

    CGameMode finished;
    // The new match begins with the scores at 0, so the 3 points from before are gone and 80
    // updates, two scoring periods, must add nothing.
    Start(finished);
    finished.gameover = true;
    for (int f = 0; f < 80; f++)
        objectcollisionitems.update();
    EXPECT_EQ(score[0]->score, 0) << "nothing scores once the match is over";
}

// An owner or a toucher who has left the match credits nobody.
TEST_F(ZonesTest, AreaOfAPlayerWhoLeftTurnsNeutral) {
    SetTeams({{0}, {1}});
    OMO_Area* a = area();
    a->setOwner(&P(1));
    a->collide(&P(0));
    // The match removes both players between the collision pass and the next update.
    list_players_cnt = 0;
    // The shorter count is enough to make both players unknown: update looks for them among the
    // listed ones, although the objects themselves still exist.
    a->update();
    EXPECT_EQ(a->colorid, -1);
    EXPECT_EQ(a->ownerid, -1);
    EXPECT_EQ(a->teamid, -1);
}

TEST_F(ZonesTest, DeathRulesOfTheAreas) {
    SetTeams({{0}, {1}, {2}});
    // Without spawn areas every placement lands on (320, 224): a moved area leaves x 5.
    g_map.spawn_area_total[1] = 0;
    struct Case {
        bool lose, steal, move, killer;
        int16_t colour; // of the victim's area afterwards
    };
    // Steal needs a killer and then wins over lose: colour 0, the killer's. Otherwise lose
    // decides, giving -1 when it is on and leaving 1 when it is off. Move changes the place and
    // not the colour, as in {false, false, true, true, 1}.
    const Case cases[] = {
        {false, false, false, true, 1}, {true, false, false, true, -1}, {true, false, false, false, -1},
        {false, true, false, true, 0},  {true, true, false, true, 0},   {true, true, false, false, -1},
        {false, true, false, false, 1}, {false, false, true, true, 1},  {true, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lose " << c.lose << " steal " << c.steal << " move " << c.move
                                        << " killer " << c.killer);
        objectcollisionitems.clean();
        game_values.modesettings.domination.loseondeath = c.lose;
        game_values.modesettings.domination.stealondeath = c.steal;
        game_values.modesettings.domination.relocateondeath = c.move;
        OMO_Area* victims = area();
        OMO_Area* bystander = area();
        victims->setOwner(&P(1));
        bystander->setOwner(&P(2));
        victims->xi(5); // off every spawn point: a move shows as a new place

        adjustPlayerAreas(objectcollisionitems, c.killer ? &P(0) : nullptr, &P(1));
        EXPECT_EQ(victims->colorid, c.colour);
        EXPECT_EQ(bystander->colorid, 2) << "only the victim's areas";
        EXPECT_EQ(victims->ix != 5, c.move);
    }
}

TEST_F(ZonesTest, OneTeamHoldingEveryAreaMayBringTheBombBossPeeker) {
    SetTeams({{0, 1}, {2}});
    struct Case {
        const char* name;
        bool secrets;
        int16_t areas;
        bool otherteam; // one of the areas belongs to the other team
        bool peeks;
    };
    const Case cases[] = {
        {"three areas, one team", true, 3, false, true},
        {"secrets off", false, 3, false, false},
        {"only two areas", true, 2, false, false},
        {"another team holds one", true, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_values.secrets = c.secrets;
        bool peeked = false;
        // rand() % 3 decides; forty takeovers make a peeker all but certain.
        srand(5);
        // With one chance in three, 40 failures in a row have a likelihood of (2/3)^40, about one
        // in eleven million. The cases that expect no peeker run all 40 tries.
        for (int i = 0; i < 40 && !peeked; i++) {
            // Areas left from the last try would join the count, and a peeker left from the case
            // before would be taken for a new one.
            objectcollisionitems.clean();
            eyecandyfront.clean();
            game_values.bosspeeker = -1;
            std::vector<OMO_Area*> areas;
            for (int16_t n = 0; n < c.areas; n++)
                areas.push_back(area());
            // areas[0] stays neutral until the others are owned, so its takeover is the one that
            // completes the set. Slot 1 is a team-mate of slot 0 with another colour: the team
            // matters, not the colour.
            for (size_t n = 1; n < areas.size(); n++)
                areas[n]->setOwner(c.otherteam && n == 1 ? &P(2) : &P(1));
            areas[0]->setOwner(&P(0));
            peeked = game_values.bosspeeker == BOSS_TYPE_BOMB;
            EXPECT_EQ(eyecandyfront.count, peeked ? 1 : 0);
        }
        EXPECT_EQ(peeked, c.peeks);
    }
}

// ---- The king-of-the-hill zone ----

TEST_F(ZonesTest, ZoneGoesToTheTeamThatOutnumbersTheOthersAndScoresByItsLead) {
    SetTeams({{0, 1}, {2, 3}});
    struct Case {
        const char* name;
        std::vector<int16_t> touchers;
        bool statue;        // slot 2 is a statue
        int16_t colour;     // owner afterwards (the last toucher of the leading team), -1 neutral
        int framesperpoint; // frame of the first point, 0 none
    };
    // Each update adds the lead to a counter, and a point comes once it reaches the point speed of
    // 5: a lead of 1 needs 5 updates, a lead of 2 passes it on the third with 2, 4, 6. Touch order
    // decides the owner within a team: {1, 0} ends with slot 0.
    const Case cases[] = {
        {"two against one: lead 1", {0, 1, 2}, false, 1, 5},
        {"two against two", {0, 1, 2, 3}, false, -1, 0},
        {"one alone: lead 1", {3}, false, 3, 5},
        {"two alone: lead 2 passes 5 on the third frame", {1, 0}, false, 0, 3},
        {"a statue does not count", {0, 2}, true, 0, 5},
        {"nobody", {}, false, -1, 0},
    };
    game_values.pointspeed = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P(2).statuetimer = c.statue ? 5 : 0;
        score[0]->SetScore(0);
        score[1]->SetScore(0);
        OMO_KingOfTheHillZone zone(nullptr);
        int first = 0;
        for (int f = 1; f <= 12 && !first; f++) {
            touchAndUpdate(zone, c.touchers);
            EXPECT_EQ(zone.colorid, c.colour);
            if (score[0]->score + score[1]->score > 0) first = f;
        }
        EXPECT_EQ(first, c.framesperpoint);
        EXPECT_EQ(zone.totalcount, 0) << "the tallies are cleared for the next pass";
    }
}

TEST_F(ZonesTest, ZoneOfAPlayerWhoLeftIsNeutral) {
    SetTeams({{0}, {1}});
    OMO_KingOfTheHillZone zone(nullptr);
    // The touch is noted while the player is listed, yet update has to drop it: with an empty list
    // the lone toucher may not become owner.
    zone.collide(&P(0));
    list_players_cnt = 0;
    zone.update();
    EXPECT_EQ(zone.colorid, -1);
    EXPECT_EQ(score[0]->score, 0);
}

// Where the zone lands, replayed from the same rand() draws: two per try.
TEST_F(ZonesTest, ZonePlacement) {
    struct Case {
        const char* name;
        int16_t size; // the setting; plays as 2 to 5
        bool ground;  // a solid bottom row
        bool crowded; // no tile lets items spawn
        int usedtry;  // the try that places the zone
        int16_t expectedsize;
    };
    // A good first candidate ends the search at once. When no tile lets items spawn, or there is
    // no ground, all 64 tries are drawn and the last is taken; where there is ground it still
    // drops to the bottom row.
    const Case cases[] = {
        {"empty map on ground", 3, true, false, 0, 3},
        {"5x5 on a crowded map: only the 64th try", 5, true, true, 63, 5},
        {"no ground: the last drawn candidate", 4, false, false, 63, 4},
        {"size 0 plays as 2", 0, true, false, 0, 2},
        {"size 21 plays as 5", 21, true, false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int col = 0; col < 20; col++)
            g_map.tile_types[col][14] = c.ground ? TILE_SOLID : TILE_FREE;
        for (auto& column : g_map.spawn_blocked[1])
            for (bool& blocked : column)
                blocked = c.crowded;
        game_values.modesettings.kingofthehill.areasize = c.size;

        const int16_t n = c.expectedsize;
        // The seed is set twice to the same value: here to work out the expected tile, below to
        // let the constructor draw the same numbers. An extra rand() call in the constructor ahead
        // of its tries would break the match.
        srand(42);
        int x = 0, y = 0;
        for (int t = 0; t <= c.usedtry; t++) {
            // The ranges keep the zone on the 20 by 15 tile map: size 3 gives x 0 to 17, so its
            // right edge is at most tile 20, and y 0 to 11, which leaves the bottom row free.
            x = rand() % (21 - n);
            y = rand() % (15 - n);
        }
        if (c.ground) y = 14 - n; // rests on the bottom row

        srand(42);
        OMO_KingOfTheHillZone zone(nullptr);
        EXPECT_EQ(zone.size, n);
        EXPECT_EQ(zone.collisionwidth, n * 32);
        EXPECT_EQ(zone.ix, x * 32);
        EXPECT_EQ(zone.iy, y * 32);
    }
}

// ---- Race goals ----

class RaceGoalTest : public ZonesTest {
  protected:
    // Start makes the goals and puts them in objectsfront, so the teams are set up before it and
    // the pointers collected after it. The cast relies on the first four objects there being
    // goals.
    void SetUp() override {
        ZonesTest::SetUp();
        SetTeams({{0, 1}, {2}});
        race.goal = 5;
        Start(race);
        for (int16_t i = 0; i < 4; i++)
            goals.push_back(static_cast<OMO_RaceGoal*>(objectsfront.objects[i]));
    }

    void touch(int16_t goal, int16_t slot) { goals[static_cast<size_t>(goal)]->collide(&P(slot)); }

    // Reads one team's colour from each goal in order; -1 is a goal without that team's mark.
    std::vector<int16_t> tagsOf(int16_t team) {
        std::vector<int16_t> tags;
        for (OMO_RaceGoal* g : goals)
            tags.push_back(g->tags[team]);
        return tags;
    }

    CGM_Race race;
    std::vector<OMO_RaceGoal*> goals;
};

TEST_F(RaceGoalTest, GoalsAreTouchedInOrder) {
    ASSERT_EQ(objectsfront.objects_cnt, 4);
    for (int16_t i = 0; i < 4; i++)
        EXPECT_EQ(goals[static_cast<size_t>(i)]->getGoalID(), i);

    touch(1, 0);
    EXPECT_EQ(race.getNextGoal(0), 0) << "a goal further ahead neither tags nor advances";
    EXPECT_EQ(tagsOf(0), (std::vector<int16_t>{-1, -1, -1, -1}));

    touch(0, 0);
    // The team shares one count of goals, while the tag keeps the colour of who touched: slot 1
    // leaves a 1 on the second goal.
    touch(1, 1); // a team-mate carries on
    EXPECT_EQ(race.getNextGoal(0), 2);
    EXPECT_EQ(tagsOf(0), (std::vector<int16_t>{0, 1, -1, -1}));
    EXPECT_EQ(race.getNextGoal(1), 0) << "each team runs its own lap";

    P(0).statuetimer = 10;
    touch(2, 0);
    EXPECT_EQ(race.getNextGoal(0), 2) << "a statue touches nothing";
    P(0).statuetimer = 0;

    touch(2, 0);
    touch(3, 0);
    EXPECT_EQ(score[0]->score, 1) << "the last goal completes the lap";
    EXPECT_EQ(race.getNextGoal(0), 0);
    EXPECT_EQ(tagsOf(0), (std::vector<int16_t>{-1, -1, -1, -1}));
}

// A goal the team has passed counts no more: touched again it neither advances the team nor
// scores, though a team-mate of another colour still puts their colour on it.
TEST_F(RaceGoalTest, APassedGoalCountsNoMore) {
    touch(0, 0);
    touch(1, 0);
    ASSERT_EQ(race.getNextGoal(0), 2);

    // Goal 1 is the last one passed and goal 0 an older one; neither may be counted, and slot 0's
    // own colour stays as it was.
    for (int16_t again : {0, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "goal " << again << " again");
        touch(again, 0);
        EXPECT_EQ(race.getNextGoal(0), 2);
        EXPECT_EQ(tagsOf(0), (std::vector<int16_t>{0, 0, -1, -1}));
    }
    touch(0, 1);
    EXPECT_EQ(race.getNextGoal(0), 2);
    EXPECT_EQ(tagsOf(0), (std::vector<int16_t>{1, 0, -1, -1})) << "the team-mate's colour";
    EXPECT_EQ(score[0]->score, 0);

    touch(2, 0);
    touch(3, 0);
    EXPECT_EQ(score[0]->score, 1) << "the lap still ends at the last goal";
    EXPECT_EQ(race.getNextGoal(0), 0);
}

// A player standing on a goal touches it in every frame's collision pass; the goal counts
// once, and a goal the lap has not reached yet stays untouched.
TEST_F(RaceGoalTest, StandingOnAGoalCountsItOnce) {
    struct Case {
        const char* name;
        int16_t reached; // goals touched before
        int16_t stand;   // the goal stood on
        int16_t next;    // afterwards
        int16_t laps;
        std::vector<int16_t> tags;
    };
    // In the last-goal case the lap ends on the first frame and the next goal is 0, so the 11
    // frames still spent on goal 3 are touches ahead of the lap and add nothing: one lap, no tags.
    const Case cases[] = {
        {"the first goal", 0, 0, 1, 0, {0, -1, -1, -1}},
        {"the goal needed", 2, 2, 3, 0, {0, 0, 0, -1}},
        {"the last goal", 3, 3, 0, 1, {-1, -1, -1, -1}},
        {"a goal ahead", 1, 3, 1, 0, {0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start makes new goals, so the old ones and then the pointers to them are dropped, or
        // touch would reach deleted objects.
        objectsfront.clean();
        SetScores({0});
        Start(race);
        goals.clear();
        for (int16_t i = 0; i < objectsfront.objects_cnt; i++) {
            goals.push_back(static_cast<OMO_RaceGoal*>(objectsfront.objects[i]));
            // The goals land at x 60, 200, 340 and 480, and the test does not call their update,
            // so they cannot drift under the player.
            goals.back()->xi(static_cast<int16_t>(60 + 140 * i)); // well apart, held still
            goals.back()->yi(200);
        }
        for (int16_t g = 0; g < c.reached; g++)
            touch(g, 0);

        for (int16_t slot : {1, 2}) { // the others stand clear of every goal
            P(slot).xi(600);
            P(slot).yi(420);
        }
        OMO_RaceGoal& goal = *goals[static_cast<size_t>(c.stand)];
        P(0).xi(static_cast<int16_t>(goal.ix + 7));
        P(0).yi(static_cast<int16_t>(goal.iy + 5));
        for (int frame = 0; frame < 12; frame++)
            PlayerObjectCollisions();

        EXPECT_EQ(race.getNextGoal(0), c.next);
        EXPECT_EQ(score[0]->score, c.laps);
        EXPECT_EQ(tagsOf(0), c.tags);
    }
}

TEST_F(RaceGoalTest, GoalsIgnorePlayersOutsideTheRace) {
    CGameMode other;
    other.gamemode = GAME_MODE_DOMINATION;
    // The goal asks the active mode, not the race it was made for; race itself stays as it was and
    // can be read for the check.
    game_values.gamemode = &other;
    touch(0, 0);
    EXPECT_EQ(tagsOf(0)[0], -1);
    EXPECT_EQ(race.getNextGoal(0), 0);
}

TEST_F(RaceGoalTest, DeathPenalties) {
    struct Case {
        RacePenalty penalty;
        int16_t reached; // goals the team has touched
        std::vector<int16_t> tags;
        int16_t next;
    };
    // One goal back from 3 clears the mark of goal 2 and makes it the next again. With nothing
    // reached there is nothing to take, and the next goal stays 0 instead of going below.
    const Case cases[] = {
        {RACEPENALTY_NONE, 3, {0, 0, 0, -1}, 3},         {RACEPENALTY_ONE_GOAL, 3, {0, 0, -1, -1}, 2},
        {RACEPENALTY_ALL_GOALS, 3, {-1, -1, -1, -1}, 0}, {RACEPENALTY_ONE_GOAL, 0, {-1, -1, -1, -1}, 0},
        {RACEPENALTY_ALL_GOALS, 0, {-1, -1, -1, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "penalty " << c.penalty << " after " << c.reached << " goals");
        objectsfront.clean();
        Start(race);
        goals.clear();
        for (int16_t i = 0; i < objectsfront.objects_cnt; i++)
            goals.push_back(static_cast<OMO_RaceGoal*>(objectsfront.objects[i]));
        game_values.modesettings.race.penalty = c.penalty;
        for (int16_t g = 0; g < c.reached; g++)
            touch(g, 0);

        EXPECT_FALSE(race.playerkilledself(P(0)));
        EXPECT_EQ(tagsOf(0), c.tags);
        EXPECT_EQ(race.getNextGoal(0), c.next);
    }
}

TEST_F(RaceGoalTest, DriftStaysOnScreen) {
    // The speed is set before the goal is built, because the goal works out its own from it then:
    // 8 / 4 = 2.
    game_values.modesettings.race.speed = 8; // 2 pixels per frame
    srand(3);
    OMO_RaceGoal goal(nullptr, 0);
    EXPECT_FLOAT_EQ(goal.speed, 2.0f);
    goal.xi(2);
    goal.yi(440);
    for (int f = 0; f < 5000; f++) {
        goal.update();
        ASSERT_GE(goal.ix, 0);
        ASSERT_LE(goal.ix + goal.collisionwidth, 639);
        ASSERT_GE(goal.iy, 0);
        ASSERT_LE(goal.iy + goal.collisionheight, 479);
    }
}

// The team marks are laid out for two to four teams; a lone team's race shows none.
TEST_F(RaceGoalTest, MarksOnlyWithTwoOrMoreTeams) {
    // The mark and digit sheets are empty in this test program; they get pictures for the
    // test and are emptied again afterwards.
    ASSERT_EQ(spr_bonus.getSurface(), nullptr);
    ASSERT_EQ(spr_racetext.getSurface(), nullptr);
    gfxSprite screen; // owns the drawing target
    screen.setSurface(makeSurface(640, 480));
    SDL_Surface* target = screen.getSurface();
    // Declared after screen, so blitdest is restored before the surface it points to is freed.
    ScopedRestore<SDL_Surface*> dest(blitdest, target);
    ScopedRestore<int16_t> teams(score_cnt);
    // A destructor also runs when an ASSERT leaves the test early.
    struct EmptyAgain {
        ~EmptyAgain() {
            spr_bonus.freeSurface();
            spr_racetext.freeSurface();
        }
    } emptyagain;
    spr_bonus.setSurface(makeSurface(16, 64));
    fillRGB(spr_bonus.getSurface(), 255, 0, 255);
    spr_racetext.setSurface(makeSurface(144, 16));
    // Colour 0 is keyed out of the digit and goal sheets, so the magenta mark is what can show on
    // the black screen.
    SDL_SetColorKey(spr_racetext.getSurface(), SDL_SRCCOLORKEY, 0);
    gfxSprite goalsheet;
    goalsheet.setSurface(makeSurface(136, 108));
    SDL_SetColorKey(goalsheet.getSurface(), SDL_SRCCOLORKEY, 0);

    OMO_RaceGoal goal(&goalsheet, 0);
    goal.xi(100);
    goal.yi(100);
    goal.tags[0] = 0;
    // Team 0's mark: the goal's picture at (ix - 16, iy - 18), the mark 18 right and 20 down.
    const int markx = 100 - 16 + 18 + 4, marky = 100 - 18 + 20 + 4;

    for (int16_t teamcount : {1, 2}) {
        SCOPED_TRACE(teamcount);
        score_cnt = teamcount;
        fillRGB(target, 0, 0, 0);
        goal.draw();
        // The probe sits 4 pixels inside the mark's corner, at (106, 106). Red and blue are both
        // high for the magenta mark; black means no mark.
        const SDL_Color at = getRGB(target, markx, marky);
        EXPECT_EQ(at.r > 200 && at.b > 200, teamcount == 2);
    }
}

} // namespace
