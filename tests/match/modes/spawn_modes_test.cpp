// The spawning modes: the weighted draw, when Stomp, Frenzy and Survival bring their enemies,
// cards and hazards, what each brings, how Stomp scores and when a frenzy owner is released;
// then a whole match of four bots in each mode.

#include "match/modes/modes_fixture.h"

#include "core/game_values.h"
#include "effects/effect_layers.h"
#include "match/game_loop.h"
#include "match/modes/spawn_modes.h"
#include "objects/enemies/enemies.h"
#include "objects/enemies/hazards.h"
#include "objects/modeobjects/frenzy_cards.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "platform/eyecandy.h"
#include "support/headless_match.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Draws run from 1 to the total. The weights 1, 1, 2 give running sums of 1, 2 and 4, so a draw of
// 3 passes the first two and lands on kind 2. With every weight 0 the total is still 1, which
// leaves a range to draw from; no sum reaches that draw, and the result is -1.
TEST(WeightedDraw, FirstKindWhoseRunningSumReachesTheDraw) {
    struct Case {
        int16_t weights[3];
        int16_t total;
        int16_t drawn, kind;
    };
    const Case cases[] = {
        {{1, 1, 2}, 4, 1, 0}, {{1, 1, 2}, 4, 2, 1},      {{1, 1, 2}, 4, 3, 2},
        {{1, 1, 2}, 4, 4, 2}, {{0, 0, 5}, 5, 1, 2},      {{0, 0, 5}, 5, 5, 2},  // weight 0 is never chosen
        {{0, 3, 0}, 3, 3, 1}, {{10, 10, 10}, 30, 30, 2}, {{0, 0, 0}, 1, 1, -1}, // every weight 0: nothing is
                                                                                // made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.weights[0] << "," << c.weights[1] << "," << c.weights[2] << " drawn " << c.drawn);
        EXPECT_EQ(WeightTotal(c.weights, 3), c.total);
        EXPECT_EQ(WeightedKind(c.weights, 3, c.drawn), c.kind);
    }
}

// A match without a map of two one-player teams, the mode settings and the object containers
// given back afterwards.
class SpawnModeTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // The object containers are global, so anything left by an earlier test would spoil the
        // counts made here.
        clearObjects();
        SetTeams({{0}, {1}});
    }
    void TearDown() override {
        clearObjects();
        MatchFixture::TearDown();
    }
    // Also called between the cases of a test, because most checks compare absolute object counts.
    static void clearObjects() {
        ClearModeObjects();
        eyecandyfront.clean();
        eyecandyback.clean();
    }
    static int16_t objectsIn(CObjectContainer& c) { return c.objects_cnt; }

    // A reference to the live settings: what a test writes here is what the modes read.
    GameModeSettings& settings = game_values.modesettings;

  private:
    // As members these are made before SetUp and destroyed after TearDown, so the old values
    // return even when a failed assertion leaves a test early.
    ScopedRestore<GameModeSettings> keptsettings{game_values.modesettings};
    ScopedRestore<bool> keptred{game_values.redturviks};
};

TEST_F(SpawnModeTest, IdentitiesGoalLabelsAndChoices) {
    CGM_Stomp stomp;
    CGM_Frenzy frenzy;
    CGM_Survival survival;
    struct Case {
        CGameMode* mode;
        GameModeType type;
        const char *name, *goalname;
        int16_t step;
    };
    const Case cases[] = {
        {&stomp, GAME_MODE_STOMP, "Stomp", "Kills", 10},
        {&frenzy, GAME_MODE_FRENZY, "Frenzy", "Kills", 5},
        {&survival, GAME_MODE_SURVIVAL, "Survival", "Lives", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mode->getgamemode(), c.type);
        EXPECT_STREQ(c.mode->GetModeName(), c.name);
        EXPECT_STREQ(c.mode->GetGoalName(), c.goalname);
        // The goal choices start at one step, and the entry at index 20 is -1, the unlimited goal.
        EXPECT_EQ(c.mode->GetOptions()[0].value, c.step);
        EXPECT_EQ(c.mode->GetOptions()[20].value, -1);
    }
    EXPECT_EQ(frenzy.goal, 20);
    EXPECT_EQ(survival.goal, 20);
}

// ---- Stomp ----

TEST_F(SpawnModeTest, StompEnemiesArriveBetweenTheRateAndTwiceIt) {
    for (int16_t rate : {30, 90, 150}) {
        for (unsigned seed = 1; seed <= 5; seed++) {
            SCOPED_TRACE(testing::Message() << "rate " << rate << ", seed " << seed);
            clearObjects();
            // Seeded before the mode is built and started, so that its first wait is repeatable
            // too.
            srand(seed);
            settings.stomp.rate = rate;
            settings.stomp.enemyweights[0] = 1, settings.stomp.enemyweights[1] = 1;
            settings.stomp.enemyweights[2] = 2;
            CGM_Stomp stomp;
            stomp.goal = 10;
            Start(stomp);

            for (int arrival = 0; arrival < 3; arrival++) {
                // The wait is drawn anew for each arrival: a rate of 30 gives 30 to 59 frames.
                const int16_t wait = stomp.spawntimer;
                EXPECT_GE(wait, rate);
                EXPECT_LT(wait, 2 * rate);
                // Both containers are counted because the kinds of enemy live in different ones:
                // plodkins and turviks in objectcollisionitems, finnips in objectsfront.
                const int before = objectsIn(objectcollisionitems) + objectsIn(objectsfront);
                // Starting at 1 leaves the last frame of the wait out. After wait - 1 calls
                // nothing may have come, and the next call must bring exactly one enemy.
                for (int f = 1; f < wait; f++)
                    stomp.think();
                EXPECT_EQ(objectsIn(objectcollisionitems) + objectsIn(objectsfront), before);
                stomp.think();
                EXPECT_EQ(objectsIn(objectcollisionitems) + objectsIn(objectsfront), before + 1);
            }
        }
    }
}

TEST_F(SpawnModeTest, StompWeightsChooseTheEnemy) {
    struct Case {
        int16_t weights[3];
        bool red;
        CObjectContainer* container;
        MovingObjectType type;
    };
    const Case cases[] = {
        {{5, 0, 0}, false, &objectcollisionitems, MOVING_PLODKIN},
        {{0, 5, 0}, false, &objectcollisionitems, MOVING_TURVIK},
        {{0, 5, 0}, true, &objectcollisionitems, MOVING_TURVIK},
        {{0, 0, 5}, false, &objectsfront, MOVING_FINNIP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weights[0] << "," << c.weights[1] << "," << c.weights[2]);
        clearObjects();
        srand(3);
        std::copy(c.weights, c.weights + 3, settings.stomp.enemyweights);
        settings.stomp.rate = 30;
        // The flag changes the colour of a turvik but not its type, so both turvik cases expect
        // the same container and MOVING_TURVIK.
        game_values.redturviks = c.red;
        CGM_Stomp stomp;
        stomp.goal = 10;
        Start(stomp);
        for (int f = 0; f < 600; f++)
            stomp.think();

        // At rate 30 a wait lasts 59 frames at most, and ten of those take 590, so 600 frames
        // bring at least ten enemies. Only the mode itself is run here, so the objects are not
        // updated in between.
        EXPECT_GE(c.container->objects_cnt, 10);
        EXPECT_EQ(objectsIn(objectcollisionitems) + objectsIn(objectsfront), c.container->objects_cnt)
            << "nothing of another kind";
        for (int16_t i = 0; i < c.container->objects_cnt; i++) {
            auto* enemy = static_cast<IO_MovingObject*>(c.container->objects[i]);
            EXPECT_EQ(enemy->getMovingObjectType(), c.type);
            // The cast gives null for plodkins and finnips, which have no colour to check.
            if (auto* turvik = dynamic_cast<MO_Turvik*>(enemy)) {
                EXPECT_EQ(turvik->red, c.red);
            }
        }
    }
}

TEST_F(SpawnModeTest, StompWithEveryWeightZeroSendsNothingAndKeepsItsTimer) {
    settings.stomp.rate = 30;
    settings.stomp.enemyweights[0] = settings.stomp.enemyweights[1] = settings.stomp.enemyweights[2] = 0;
    CGM_Stomp stomp;
    stomp.goal = 10;
    Start(stomp);
    for (int f = 0; f < 600; f++) {
        stomp.think();
        // The timer has to start again even when the draw yields no enemy. Otherwise it would run
        // down to 0 and below, and leave the range of 1 to 59 that rate 30 allows.
        ASSERT_GT(stomp.spawntimer, 0);
        ASSERT_LT(stomp.spawntimer, 60);
    }
    EXPECT_EQ(objectsIn(objectcollisionitems) + objectsIn(objectsfront), 0);
}

TEST_F(SpawnModeTest, StompScoresOnlyWhatTheEnemiesAndExtraLivesGive) {
    CGM_Stomp stomp;
    stomp.goal = 10;
    Start(stomp);
    SetScores({5, 5});
    // Gives the killer the state that could set a death skin, so the check below shows that Stomp
    // skips that part of kill handling as well.
    P(0).fusebud = true;

    EXPECT_FALSE(stomp.playerkilledplayer(P(0), P(1)));
    EXPECT_FALSE(stomp.playerkilledself(P(0)));
    EXPECT_EQ(score[0]->score, 5);
    EXPECT_EQ(score[1]->score, 5);
    EXPECT_EQ(P(0).deathskin, 0) << "not even the walking bomb's death skin";

    // 5 + 2 = 7 is three short of the goal of 10, so there is no warning yet. One more makes 8,
    // and the warning sound is played.
    stomp.playerextraguy(P(1), 2);
    EXPECT_EQ(score[1]->score, 7);
    EXPECT_FALSE(stomp.playedwarningsound);
    stomp.playerextraguy(P(1), 1);
    EXPECT_TRUE(stomp.playedwarningsound) << "two short of the goal";
    EXPECT_FALSE(stomp.gameover);

    stomp.playerextraguy(P(1), 5); // 13: past the goal
    EXPECT_TRUE(stomp.gameover);
    EXPECT_EQ(stomp.winningteam, 1);
    EXPECT_EQ(score[1]->score, 10) << "capped at the goal";
    EXPECT_EQ(P(0).state, PLAYER_DEAD);

    stomp.playerextraguy(P(1), 5);
    EXPECT_EQ(score[1]->score, 10) << "nothing counts once the match is over";
}

TEST_F(SpawnModeTest, StompEndsWithTheTeamAtTheGoalAndThenSendsNothing) {
    settings.stomp.rate = 30;
    settings.stomp.enemyweights[0] = 1;
    CGM_Stomp stomp;
    stomp.goal = 10;
    Start(stomp);
    // The enemies give their points straight to the team scores; the next enemy was due in
    // the frame that ends the match.
    SetScores({7, 12});
    // A timer of 1 makes an enemy due in this very call, so the goal has to be checked before
    // anything is spawned.
    stomp.spawntimer = 1;
    stomp.think();

    EXPECT_TRUE(stomp.gameover);
    EXPECT_EQ(stomp.winningteam, 1);
    EXPECT_EQ(score[1]->score, 10) << "capped at the goal";
    EXPECT_EQ(P(1).state, PLAYER_READY) << "the winner keeps its player";
    EXPECT_EQ(P(0).state, PLAYER_DEAD);

    // 100 frames are longer than the longest wait of 59, so an enemy would have shown up if the
    // mode still sent them.
    for (int f = 0; f < 100; f++)
        stomp.think();
    EXPECT_EQ(objectsIn(objectcollisionitems) + objectsIn(objectsfront), 0);
}

TEST_F(SpawnModeTest, StompWithAnUnlimitedGoalNeverEnds) {
    CGM_Stomp stomp;
    stomp.goal = -1;
    Start(stomp);
    // If -1 were compared like an ordinary goal, any score would already be past it and the match
    // would end at once.
    SetScores({999, 0});
    stomp.think();
    stomp.playerextraguy(P(0), 5);
    EXPECT_FALSE(stomp.gameover);
}

// ---- Frenzy ----

TEST_F(SpawnModeTest, FrenzyCardLimitByCode) {
    struct Case {
        int16_t code, players, limit;
    };
    // Up to 5 the code is the limit itself, with 0 counting as 1. From 6 on the limit follows the
    // players, as players + code - 7: code 6 with 4 players gives 3, and code 10 gives 7. Code 6
    // with a single player gives 0, so no card is allowed at all.
    const Case cases[] = {
        {0, 4, 1}, {1, 4, 1}, {5, 2, 5}, {6, 4, 3}, {8, 3, 4}, {10, 4, 7}, {6, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGM_Frenzy::CardLimit(c.code, c.players), c.limit)
            << "code " << c.code << ", " << c.players << " players";
}

TEST_F(SpawnModeTest, FrenzyDropsACardEveryRateFramesUpToTheLimit) {
    settings.frenzy.limit = 1;
    settings.frenzy.rate = 186;
    // With all other weights at 0 the draw can only give the hammer, which makes the card's type
    // predictable.
    std::fill(std::begin(settings.frenzy.cardweights), std::end(settings.frenzy.cardweights), 0);
    settings.frenzy.cardweights[FRENZY_HAMMER] = 1;
    CGM_Frenzy frenzy;
    Start(frenzy);

    // 185 frames bring nothing; the 186th brings the card.
    for (int f = 1; f < 186; f++)
        frenzy.think();
    EXPECT_EQ(objectsplayer.objects_cnt, 0);
    frenzy.think();
    ASSERT_EQ(objectsplayer.objects_cnt, 1);
    auto* card = dynamic_cast<MO_FrenzyCard*>(objectsplayer.objects[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardtype, FRENZY_HAMMER);

    // Three more full waits pass while the first card lies uncollected, and it alone uses up the
    // limit.
    for (int f = 0; f < 186 * 3; f++)
        frenzy.think();
    EXPECT_EQ(objectsplayer.objects_cnt, 1) << "one card at a time with code 1";
}

TEST_F(SpawnModeTest, FrenzyInstantRateFillsToTheLimitAtOnce) {
    // Drops the two players dealt in SetUp, so that the match has three and code 8 allows 3 + 1 =
    // 4 cards.
    players_.clear();
    list_players_cnt = 0;
    SetTeams({{0}, {1}, {2}});
    settings.frenzy.limit = 8; // the players + 1
    settings.frenzy.rate = 0;
    std::fill(std::begin(settings.frenzy.cardweights), std::end(settings.frenzy.cardweights), 1);
    CGM_Frenzy frenzy;
    Start(frenzy);

    // With a rate of 0 there is no wait between cards, so four frames are enough for all four. The
    // 50 frames after them check that the limit then holds.
    for (int f = 0; f < 4; f++)
        frenzy.think();
    EXPECT_EQ(objectsplayer.objects_cnt, 4);
    for (int f = 0; f < 50; f++)
        frenzy.think();
    EXPECT_EQ(objectsplayer.objects_cnt, 4);
}

TEST_F(SpawnModeTest, FrenzyWithEveryCardWeightZeroMakesNoCard) {
    // Code 10 leaves room for cards and rate 0 asks for one without waiting, so the zero weights
    // are all that prevents them.
    settings.frenzy.limit = 10;
    settings.frenzy.rate = 0;
    std::fill(std::begin(settings.frenzy.cardweights), std::end(settings.frenzy.cardweights), 0);
    CGM_Frenzy frenzy;
    Start(frenzy);
    for (int f = 0; f < 100; f++)
        frenzy.think();
    EXPECT_EQ(objectsplayer.objects_cnt, 0);
}

// The owner holds what a card of each kind gives, then loses it.
TEST_F(SpawnModeTest, FrenzyOwnerIsReleasedOnceTheCardsItemIsGone) {
    // hold gives the player the item that belongs to the card kind, and lose takes it away.
    // Several cases lose it by putting another item in its place, such as a hammer for fire or a
    // plain shell for the red one. The release must therefore compare with the exact item and not
    // just look for an empty slot.
    struct Case {
        int16_t kind;
        void (*hold)(CPlayer&);
        void (*lose)(CPlayer&);
    };
    const Case cases[] = {
        {FRENZY_FUSEBUD, [](CPlayer& p) { p.fusebud = true; }, [](CPlayer& p) { p.fusebud = false; }},
        {FRENZY_FIRE, [](CPlayer& p) { p.powerup = PLAYER_POWERUP_FIRE; },
         [](CPlayer& p) { p.powerup = PLAYER_POWERUP_HAMMER; }},
        {FRENZY_BOOMERANG, [](CPlayer& p) { p.powerup = PLAYER_POWERUP_BOOMERANG; },
         [](CPlayer& p) { p.powerup = PLAYER_POWERUP_NONE; }},
        {FRENZY_POW, [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_POW; },
         [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_NONE; }},
        {FRENZY_ZOOMROD, [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_ZOOMROD; },
         [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_MOD; }},
        {FRENZY_REDSHELL, [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_REDSHELL; },
         [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_SHELL; }},
        {FRENZY_FIREPROOFSHELL,
         [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_FIREPROOFSHELL; },
         [](CPlayer& p) { game_values.storeditems[p.globalid] = POWERUP_NONE; }},
    };
    // The zero weights keep new cards from appearing once the owner is released, so only the
    // ownership changes during a case.
    settings.frenzy.limit = 0;
    std::fill(std::begin(settings.frenzy.cardweights), std::end(settings.frenzy.cardweights), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "card kind " << c.kind);
        CGM_Frenzy frenzy;
        Start(frenzy);
        CPlayer& p = P(1);
        // The same player serves every case, so whatever the last one left must go first.
        p.fusebud = false;
        p.powerup = PLAYER_POWERUP_NONE;
        game_values.storeditems[1] = POWERUP_NONE;
        // Stands in for collecting a card: spawnkind tells think() which item to look for, and
        // frenzyowner on whom.
        frenzy.spawnkind = c.kind;
        frenzy.frenzyowner = &p;

        c.hold(p);
        frenzy.think();
        EXPECT_EQ(frenzy.frenzyowner, &p);
        c.lose(p);
        frenzy.think();
        EXPECT_EQ(frenzy.frenzyowner, nullptr);
    }
}

TEST_F(SpawnModeTest, FrenzySingleCardComesBackOnceTheStoredShellIsUsed) {
    settings.frenzy.limit = 0;
    // With this setting the shell card fills the player's stored item, which is where think() then
    // looks for it.
    settings.frenzy.storeshells = true;
    std::fill(std::begin(settings.frenzy.cardweights), std::end(settings.frenzy.cardweights), 0);
    settings.frenzy.cardweights[FRENZY_SHELL] = 1;
    game_values.storeditems[0] = POWERUP_NONE;
    CGM_Frenzy frenzy;
    Start(frenzy);

    frenzy.think();
    ASSERT_EQ(objectsplayer.objects_cnt, 1);
    objectsplayer.objects[0]->collide(&P(0));
    // The collected card has to leave the container before the counts below mean anything.
    objectsplayer.cleandeadobjects();
    EXPECT_EQ(game_values.storeditems[0], POWERUP_SHELL);
    EXPECT_EQ(frenzy.frenzyowner, &P(0));

    for (int f = 0; f < 10; f++)
        frenzy.think();
    EXPECT_EQ(objectsplayer.objects_cnt, 0) << "no new card while the shell is kept";

    game_values.storeditems[0] = POWERUP_NONE; // used
    // The first call notices that the shell is gone and releases the owner. After the second call
    // the next card is there.
    frenzy.think();
    EXPECT_EQ(frenzy.frenzyowner, nullptr);
    frenzy.think();
    EXPECT_EQ(objectsplayer.objects_cnt, 1);
}

TEST_F(SpawnModeTest, FrenzyKeepsFragLimitScoring) {
    CGM_Frenzy frenzy;
    frenzy.goal = 5;
    Start(frenzy);
    // One kill takes the score from 4 to the goal of 5, so the same call that counts it also ends
    // the match and returns true.
    SetScores({4, 0});
    EXPECT_TRUE(frenzy.playerkilledplayer(P(0), P(1)));
    EXPECT_TRUE(frenzy.gameover);
    EXPECT_EQ(frenzy.winningteam, 0);
}

// ---- Survival ----

TEST_F(SpawnModeTest, SurvivalGapStartsAtThreeTimesTheDensityAndShrinksToIt) {
    settings.survival.density = 20;
    settings.survival.speed = 4;
    // Only slammos can be drawn, so each arrival can be checked by type.
    settings.survival.hazardweights[0] = 1, settings.survival.hazardweights[1] = 0;
    settings.survival.hazardweights[2] = 0;
    CGM_Survival survival;
    survival.goal = 5;
    srand(11);
    Start(survival);
    // The gap starts at 3 * 20 = 60, and each wait is that gap give or take 10 frames.
    EXPECT_EQ(survival.spawngap, 60);
    EXPECT_GE(survival.spawntimer, 50);
    EXPECT_LE(survival.spawntimer, 70);
    EXPECT_EQ(score[0]->score, 5) << "Classic's lives";

    int hazards = 0;
    std::vector<int16_t> gaps; // the base gap after every tenth hazard
    while (hazards < 500) {
        const int16_t wait = survival.spawntimer;
        // Runs all but the last frame of the wait. The hazard must come with the call after the
        // loop, neither sooner nor later.
        for (int f = 1; f < wait; f++)
            survival.think();
        ASSERT_EQ(objectsfront.objects_cnt, 0) << "hazard " << hazards;
        survival.think();
        ASSERT_EQ(objectsfront.objects_cnt, 1) << "hazard " << hazards;
        EXPECT_EQ(objectsfront.objects[0]->getObjectType(), OBJECT_SLAMMO);
        // Emptied after each arrival, so that the next one again makes a count of exactly 1.
        objectsfront.clean();
        hazards++;
        EXPECT_GE(survival.spawntimer, survival.spawngap - 10);
        EXPECT_LE(survival.spawntimer, survival.spawngap + 10);
        if (hazards % 10 == 0) gaps.push_back(survival.spawngap);
    }
    // The gap loses one frame for every ten hazards: 59 after 10, 58 after 20, and 60 - 40 = 20
    // after 400. The last 100 hazards check that it then stays at the density.
    EXPECT_EQ(gaps[0], 59);
    EXPECT_EQ(gaps[1], 58);
    EXPECT_EQ(gaps[39], 20);
    EXPECT_EQ(gaps.back(), 20) << "never below the density";
}

TEST_F(SpawnModeTest, SurvivalWeightsChooseTheHazard) {
    struct Case {
        int16_t weights[3];
        ObjectType type;
        MovingObjectType moving;
        // A lavlet takes 20 frames off the wait that follows it, so both bounds below move down by
        // that much.
        int16_t sooner; // frames the next hazard comes before the others would
    };
    const Case cases[] = {
        {{1, 0, 0}, OBJECT_SLAMMO, MOVING_NONE, 0},
        {{0, 1, 0}, OBJECT_MOVING, MOVING_LAVLET, 20},
        {{0, 0, 1}, OBJECT_DRAKMORFIRE, MOVING_NONE, 0},
    };
    settings.survival.density = 20;
    settings.survival.speed = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hazard type " << c.type << "/" << c.moving);
        clearObjects();
        std::copy(c.weights, c.weights + 3, settings.survival.hazardweights);
        CGM_Survival survival;
        survival.goal = 5;
        Start(survival);
        for (int arrival = 0; arrival < 20; arrival++) {
            const int16_t wait = survival.spawntimer;
            // Runs at least one frame even for a wait of 0 or less. At a short gap the lavlet's
            // deduction could give one: 20 - 10 - 20 is -10.
            for (int f = 0; f < std::max<int>(wait, 1); f++)
                survival.think();
            ASSERT_EQ(objectsfront.objects_cnt, 1);
            CObject* hazard = objectsfront.objects[0];
            EXPECT_EQ(hazard->getObjectType(), c.type);
            if (c.moving != MOVING_NONE) {
                EXPECT_EQ(static_cast<IO_MovingObject*>(hazard)->getMovingObjectType(), c.moving);
            }
            EXPECT_GE(survival.spawntimer, survival.spawngap - 10 - c.sooner);
            EXPECT_LE(survival.spawntimer, survival.spawngap + 10 - c.sooner);
            // Clears the hazard so that the next arrival is once more the only object in front.
            objectsfront.clean();
        }
    }
}

TEST_F(SpawnModeTest, SurvivalWithEveryWeightZeroSendsNothing) {
    settings.survival.density = 10;
    settings.survival.hazardweights[0] = settings.survival.hazardweights[1] =
        settings.survival.hazardweights[2] = 0;
    CGM_Survival survival;
    survival.goal = 5;
    Start(survival);
    for (int f = 0; f < 2000; f++)
        survival.think();
    EXPECT_EQ(objectsfront.objects_cnt, 0);
    // The gap starts at 3 * 10 = 30 and a wait lasts 40 frames at most, so 2000 frames hold at
    // least 50 draws. Those draws shorten the gap even though none of them makes a hazard.
    EXPECT_LT(survival.spawngap, 30) << "the pace quickens all the same";
}

// Every mode with its settings at the ends of their choices runs without a fault and keeps
// its containers within bounds.
TEST_F(SpawnModeTest, SettingsAtTheEndsOfTheirChoices) {
    for (int16_t edge = 0; edge < 2; edge++) {
        SCOPED_TRACE(testing::Message() << (edge ? "largest" : "smallest"));
        clearObjects();
        settings.stomp.rate = edge ? 150 : 30;
        std::fill(std::begin(settings.stomp.enemyweights), std::end(settings.stomp.enemyweights),
                  edge ? 10 : 0);
        settings.frenzy.limit = edge ? 10 : 0;
        settings.frenzy.rate = edge ? 1860 : 0;
        std::fill(std::begin(settings.frenzy.cardweights), std::end(settings.frenzy.cardweights),
                  edge ? 10 : 0);
        settings.survival.density = edge ? 40 : 10;
        settings.survival.speed = edge ? 8 : 2;
        std::fill(std::begin(settings.survival.hazardweights), std::end(settings.survival.hazardweights),
                  edge ? 10 : 0);

        CGM_Stomp stomp;
        CGM_Frenzy frenzy;
        CGM_Survival survival;
        // The element type is spelled out because the three addresses have different types, from
        // which no common one would be deduced.
        for (CGameMode* mode : std::initializer_list<CGameMode*>{&stomp, &frenzy, &survival}) {
            // An unlimited goal keeps the match from ending on score, so that all 4000 frames are
            // played.
            mode->goal = -1;
            Start(*mode);
            for (int f = 0; f < 4000; f++) {
                mode->think();
                // Dead objects are removed only here; the other two containers keep whatever was
                // added, which puts more strain on the capacity check.
                objectsfront.cleandeadobjects();
            }
            EXPECT_FALSE(mode->gameover);
            for (CObjectContainer* c : {&objectcollisionitems, &objectsfront, &objectsplayer})
                EXPECT_LE(c->objects_cnt, CObjectContainer::kCapacity);
            clearObjects();
        }
    }
}

// ---- Whole matches ----

// Frames a match may run before the test gives up on it.
constexpr int kFrameCap = 40000;

struct Played {
    int frames = 0;
    bool over = false;
    // -2 is neither a team nor the -1 of a tie, so a result that was never filled in fails the
    // winner checks below.
    int16_t winner = -2;
    bool seen = false;
};

class SpawnModeMatch : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no match is started without a
    // loaded program.
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    // Plays the match to its end or the cap; `seen` is asked after every frame whether the
    // mode's own objects are at work.
    Played play(const char* map, int16_t modeindex, int16_t goal, unsigned seed, bool (*seen)()) {
        MatchSetup setup;
        setup.map = std::string("data/maps/") + map + ".map";
        setup.mode = modeindex;
        setup.goal = goal;
        setup.seed = seed;
        HeadlessMatch match;
        Played result;
        EXPECT_TRUE(match.startPlaying(setup)) << setup.map;
        // Read only after startPlaying, which puts the chosen mode in place. The check after it
        // makes sure that it is the mode with the requested index.
        CGameMode* mode = game_values.gamemode;
        EXPECT_EQ(mode, gamemodes[modeindex]);
        for (; result.frames < kFrameCap && !mode->gameover; result.frames++) {
            EXPECT_TRUE(match.frame());
            // Once true it stays true, and seen() is no longer called. The mode's objects may
            // therefore be gone again by the end of the match.
            result.seen = result.seen || seen();
        }
        // Copied out before CleanUp, so the result does not depend on what that leaves of the
        // match. Reaching the cap leaves over false, which the tests report as a failure.
        result.over = mode->gameover;
        result.winner = mode->winningteam;
        RecordProperty("frames", result.frames);
        CleanUp();
        return result;
    }

    // Members are built in this order and destroyed in reverse, so the clock exists before the
    // program and outlives it.
    HeadlessClock clock;
    HeadlessProgram program;
};

TEST_F(SpawnModeMatch, FourBotsStompToTheGoal) {
    // 5 is the index of the mode in gamemodes, followed by the goal of 10 and the seed. The lambda
    // looks in both containers that Stomp fills and captures nothing, as a plain function pointer
    // requires.
    const Played r = play("Hopbrawl_Meadow", 5, 10, 1,
                          [] { return objectcollisionitems.objects_cnt + objectsfront.objects_cnt > 0; });
    EXPECT_TRUE(r.over);
    EXPECT_TRUE(r.seen) << "enemies came";
    EXPECT_GE(r.winner, 0);
    EXPECT_LT(r.winner, 4);
}

TEST_F(SpawnModeMatch, FourBotsPlayFrenzyToTheKillGoal) {
    const Played r =
        play("Hopbrawl_Meadow", 15, 20, 1, [] { return game_values.gamemode->frenzyowner != nullptr; });
    EXPECT_TRUE(r.over);
    EXPECT_TRUE(r.seen) << "a card was taken";
    // A kill goal is reached by a team, so a tie is not accepted here.
    EXPECT_GE(r.winner, 0);
    EXPECT_LT(r.winner, 4);
}

TEST_F(SpawnModeMatch, FourBotsSurviveUntilOneTeamIsLeft) {
    // Only slammos are counted as a sign that hazards came, and the goal of 5 is the number of
    // lives each team starts with.
    const Played r =
        play("Hopbrawl_Meadow", 16, 5, 1, [] { return objectsfront.countTypes(OBJECT_SLAMMO) > 0; });
    EXPECT_TRUE(r.over);
    EXPECT_TRUE(r.seen) << "hazards fell";
    // -1 is allowed because the last teams can go out together, which leaves a tie.
    EXPECT_GE(r.winner, -1);
    EXPECT_LT(r.winner, 4);
}

} // namespace
