// The boss game: its lives, its end without a winner, the win the boss's defeat gives, the
// reward, the extra enemies and Lavlets of its kinds, and whole boss matches on the three
// boss maps run through the game loop.

#include "match/modes/modes_fixture.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "match/game_loop.h"
#include "objects/carried/carried_kinds.h"
#include "objects/modeobjects/boss.h"
#include "objects/modeobjects/frenzy_cards.h"
#include "objects/object.h"
#include "objects/powerups/powerup.h"
#include "platform/eyecandy.h"
#include "player/player.h"
#include "support/headless_match.h"
#include "support/key_events.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>

namespace {

// Also called between the rounds of tests that loop over the boss kinds, so that the object counts
// of each round start from zero.
void clearObjects() {
    eyecandyfront.clean();
    eyecandyback.clean();
    objectsfront.clean();
    objectsplayer.clean();
    objectcollisionitems.clean();
}

// The boss of the running match, null when there is none.
MO_SledgeHulkmaw* findBoss() {
    for (int16_t i = 0; i < objectcollisionitems.objects_cnt; i++) {
        CObject* o = objectcollisionitems.objects[i];
        // The object type is tested before the cast, because the static cast is only valid for a
        // moving object.
        if (o->getObjectType() == OBJECT_MOVING &&
            static_cast<IO_MovingObject*>(o)->getMovingObjectType() == MOVING_SLEDGEHULKMAW)
            return static_cast<MO_SledgeHulkmaw*>(o);
    }
    return nullptr;
}

// Counts whatever is still in the container, including objects already marked dead that the game
// loop has yet to remove.
int countMoving(CObjectContainer& c, MovingObjectType type) {
    int n = 0;
    for (int16_t i = 0; i < c.objects_cnt; i++)
        if (c.objects[i]->getObjectType() == OBJECT_MOVING &&
            static_cast<IO_MovingObject*>(c.objects[i])->getMovingObjectType() == type)
            n++;
    return n;
}

// Drives the mode by hand: no game loop runs here, so a test calls think() itself, and dead
// players and a dead boss stay where they are until something clears them.
class BossModeTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        clearObjects();
        // No spawn areas: the Turviks' spawn points are the middle of the screen.
        for (int16_t& total : g_map.spawn_area_total)
            total = 0;
        game_values.bossrewardpending = false;
    }
    void TearDown() override {
        clearObjects();
        MatchFixture::TearDown();
    }

    // Starts a boss match of that kind; answers its boss.
    MO_SledgeHulkmaw* StartBoss(int16_t kind) {
        // The kind has to be set before the start, which creates the boss for the kind the mode
        // holds at that moment.
        mode.SetBossType(kind);
        Start(mode);
        return findBoss();
    }

    CGM_Boss mode;
    // These three copies are taken when the fixture is constructed, before SetUp zeroes the spawn
    // totals, and are put back after TearDown has run.
    ScopedRestore<decltype(CMap::spawn_area_total)> spawnareas{g_map.spawn_area_total};
    ScopedRestore<bool> pending{game_values.bossrewardpending};
    ScopedRestore<int16_t> shaketimer{game_values.shaketimer};
};

TEST_F(BossModeTest, TheModeIsNamedAndSetsNoGoal) {
    EXPECT_STREQ(mode.GetModeName(), "Boss");
    EXPECT_STREQ(mode.GetGoalName(), "Lives");
    EXPECT_EQ(mode.getgamemode(), GAME_MODE_BOSS);
    EXPECT_EQ(mode.GetOptions()[0].value, 5);
    EXPECT_EQ(mode.goal, 0);
    EXPECT_EQ(mode.GetBossType(), 0);
}

TEST_F(BossModeTest, InitGivesEveryTeamFiveLivesAndTheBossOfTheKind) {
    const struct {
        int16_t kind, groundy;
    } cases[] = {{BOSS_TYPE_SLEDGE, 200}, {BOSS_TYPE_BOMB, 200}, {BOSS_TYPE_FLAME, 264}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        clearObjects();
        // Each round builds its teams anew, so the players of the round before must go from both
        // the fixture and the game's list.
        players_.clear();
        list_players_cnt = 0;
        SetTeams({{0}, {1, 2}, {3}});
        // Uneven scores to begin with, so that five for every team can only come from the mode's
        // start and not from what was there.
        SetScores({0, 9, 1});
        MO_SledgeHulkmaw* boss = StartBoss(c.kind);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(objectcollisionitems.objects_cnt, 1);
        EXPECT_EQ(boss->bosstype, c.kind);
        EXPECT_EQ(boss->groundy, c.groundy);
        for (int16_t t = 0; t < 3; t++)
            EXPECT_EQ(score[t]->score, 5);
        // The timer is drawn from 120 to 239 frames, while the card timer below is fixed at 120.
        EXPECT_GE(mode.enemytimer, 120);
        EXPECT_LT(mode.enemytimer, 240);
        EXPECT_EQ(mode.cardtimer, 120);
        EXPECT_FALSE(mode.gameover);
        EXPECT_EQ(mode.winningteam, -1);
    }
}

TEST_F(BossModeTest, ScoresAreLives) {
    SetTeams({{0, 1}, {2}});
    StartBoss(BOSS_TYPE_BOMB);

    // Players 0 and 1 share team 0 and player 2 is team 1. From five lives each, two kills and a
    // suicide give 3 and 4, and three extra lives then bring team 1 to 7.
    EXPECT_FALSE(mode.playerkilledplayer(P(2), P(0))) << "a kill costs the victim's team a life";
    EXPECT_EQ(score[0]->score, 4);
    EXPECT_EQ(score[1]->score, 5);
    EXPECT_FALSE(mode.playerkilledplayer(P(1), P(0))) << "a team-mate's kill too";
    EXPECT_EQ(score[0]->score, 3);
    EXPECT_FALSE(mode.playerkilledself(P(2)));
    EXPECT_EQ(score[1]->score, 4);
    mode.playerextraguy(P(2), 3);
    EXPECT_EQ(score[1]->score, 7);

    score[0]->SetScore(1);
    // True means that the team is out. Player 0 dies along with player 1, although only player 1
    // lost a life.
    EXPECT_TRUE(mode.playerkilledself(P(1))) << "the last life takes the team out";
    EXPECT_EQ(P(0).state, PLAYER_DEAD);
    EXPECT_EQ(P(1).state, PLAYER_DEAD);
    EXPECT_EQ(score[0]->eliminated, 0);
    EXPECT_FALSE(mode.gameover);

    // Set by hand, as one eliminated team does not end a boss match; the calls after it must leave
    // the scores alone.
    mode.gameover = true;
    EXPECT_FALSE(mode.playerkilledplayer(P(0), P(2)));
    mode.playerextraguy(P(2), 5);
    EXPECT_EQ(score[1]->score, 7) << "nothing changes once the match is over";
}

TEST_F(BossModeTest, TheWarningComesWhenAllTeamsTogetherHaveTwoLivesLeft) {
    SetTeams({{0}, {1}});
    StartBoss(BOSS_TYPE_BOMB);
    // Four lives together: the first suicide leaves 2 + 1 = 3, the second 1 + 1 = 2, and that sets
    // off the warning.
    SetScores({2, 2});
    mode.playerkilledself(P(0));
    EXPECT_FALSE(mode.playedwarningsound) << "three lives left";
    mode.playerkilledself(P(1));
    EXPECT_TRUE(mode.playedwarningsound);
}

TEST_F(BossModeTest, OneTeamOutTheOtherFightsOnUntilTheLastIsGone) {
    SetTeams({{0}, {1}});
    StartBoss(BOSS_TYPE_BOMB);
    score[1]->SetScore(1);
    EXPECT_TRUE(mode.playerkilledself(P(1)));

    // The game loop removes the eliminated player; the boss mode ends nothing for it.
    list_players[0] = &P(0);
    // The list is shortened by hand, since the mode looks at who is still in it and no loop runs
    // here to take the dead player out.
    list_players_cnt = 1;
    for (int f = 0; f < 10; f++)
        mode.think();
    EXPECT_FALSE(mode.gameover);

    // With nobody left in the list a single think is enough to end the match.
    list_players_cnt = 0;
    mode.think();
    EXPECT_TRUE(mode.gameover);
    EXPECT_EQ(mode.winningteam, -1) << "the boss has won";
}

TEST_F(BossModeTest, TheBossBeatenNamesTheWinnerAndDropsTheKindsReward) {
    const struct {
        int16_t kind;
        // Compared with typeid below, which asks for the exact class, so a reward of a related
        // class would not pass.
        const std::type_info& reward;
    } cases[] = {
        {BOSS_TYPE_SLEDGE, typeid(PU_SledgeHammerPowerup)},
        {BOSS_TYPE_BOMB, typeid(PU_BombPowerup)},
        {BOSS_TYPE_FLAME, typeid(PU_LavletPowerup)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        clearObjects();
        players_.clear();
        list_players_cnt = 0;
        game_values.bossrewardpending = false;
        SetTeams({{0}, {1, 2}, {3}});
        MO_SledgeHulkmaw* boss = StartBoss(c.kind);
        ASSERT_NE(boss, nullptr);
        score[1]->SetScore(3);
        // One hit point left, so that the single hit below is the one that fells the boss.
        boss->hitpoints = 1;

        // The argument is a player, not a team: player 2 belongs to team 1, and so team 1 must win
        // with both of its players alive.
        boss->Damage(2);
        EXPECT_TRUE(boss->dead);
        EXPECT_TRUE(mode.gameover);
        EXPECT_EQ(mode.winningteam, 1);
        EXPECT_EQ(P(0).state, PLAYER_DEAD);
        EXPECT_EQ(P(3).state, PLAYER_DEAD);
        EXPECT_EQ(P(1).state, PLAYER_READY);
        EXPECT_EQ(P(2).state, PLAYER_READY);
        EXPECT_EQ(score[0]->score, 0);
        EXPECT_EQ(score[2]->score, 0);
        EXPECT_EQ(score[1]->score, 3);
        EXPECT_EQ(score[1]->place, 0);
        EXPECT_FALSE(game_values.scoreboardshown) << "the score boxes stay where they are";
        EXPECT_TRUE(game_values.bossrewardpending);

        // The dead boss still holds index 0, as no loop has removed it, which puts the reward at
        // index 1.
        ASSERT_EQ(objectcollisionitems.objects_cnt, 2);
        CObject* reward = objectcollisionitems.objects[1];
        EXPECT_EQ(typeid(*reward), c.reward);
        EXPECT_EQ(reward->ix, 304);
        // Wholly above the screen: its box ends at -32 + 30 = -2.
        EXPECT_EQ(reward->iy, -32);
        EXPECT_EQ(reward->collisionwidth, 30);
        EXPECT_EQ(reward->collisionheight, 30);
        EXPECT_EQ(reward->state, 2) << "it bounces in first";
    }
}

TEST_F(BossModeTest, TwoKillingHitsInOneFrameMakeOneWinnerAndOneReward) {
    SetTeams({{0}, {1}, {2}});
    MO_SledgeHulkmaw* boss = StartBoss(BOSS_TYPE_SLEDGE);
    ASSERT_NE(boss, nullptr);
    boss->hitpoints = 1;

    // Two explosions of different teams overlap the boss in the same pass.
    boss->Damage(0);
    // The boss is already dead at this call but still in its container. The hit must change
    // nothing, or player 2's team would take the win and a second reward would drop.
    boss->Damage(2);

    EXPECT_EQ(mode.winningteam, 0);
    EXPECT_EQ(P(0).state, PLAYER_READY);
    EXPECT_EQ(P(2).state, PLAYER_DEAD);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 2) << "the boss and one reward";
    EXPECT_EQ(eyecandyfront.count, 1) << "one falling body";
}

TEST_F(BossModeTest, AnInvinciblePlayersTouchWinsWhateverTheHitPoints) {
    SetTeams({{0}, {1}});
    MO_SledgeHulkmaw* boss = StartBoss(BOSS_TYPE_FLAME);
    ASSERT_NE(boss, nullptr);
    // More hit points than one ordinary hit removes, so the win can only come from the touch of
    // the invincible player.
    boss->hitpoints = 8;
    boss->action = BOSS_ACTION_WAIT;
    P(1).invincible = true;
    EXPECT_FALSE(boss->collide(&P(1)));
    EXPECT_TRUE(boss->dead);
    EXPECT_EQ(mode.winningteam, 1);
    EXPECT_EQ(P(0).state, PLAYER_DEAD);
}

TEST_F(BossModeTest, ARewardAFullContainerRefusesDoesNotHoldTheMatchOpen) {
    SetTeams({{0}, {1}});
    MO_SledgeHulkmaw* boss = StartBoss(BOSS_TYPE_BOMB);
    ASSERT_NE(boss, nullptr);
    // The boss takes one place and fillers the rest, so the container has no room when the reward
    // is added.
    while (objectcollisionitems.objects_cnt < CObjectContainer::kCapacity)
        objectcollisionitems.add(new IO_MovingObject(nullptr, 0, 0, 1, 0, 8, 8, 0, 0, -1, -1, -1, -1));
    boss->hitpoints = 1;
    boss->Damage(0);
    EXPECT_TRUE(mode.gameover);
    EXPECT_EQ(mode.winningteam, 0);
    // A pending reward keeps a finished match open for a human to take it. With no reward on the
    // map the flag would never be cleared, so it must stay false.
    EXPECT_FALSE(game_values.bossrewardpending);
}

TEST_F(BossModeTest, AnUnknownKindHasAGroundLineButNoReward) {
    SetTeams({{0}, {1}});
    // 5 is none of the three boss kinds. The boss is still created, with the ground line that the
    // sledge and bomb kinds use.
    MO_SledgeHulkmaw* boss = StartBoss(5);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->groundy, 200);
    // 500 frames are more than twice the longest gap of 239 between extra enemies, so one would
    // have shown up; the single object counted is the boss.
    for (int f = 0; f < 500; f++)
        mode.think();
    EXPECT_EQ(objectsfront.objects_cnt + objectcollisionitems.objects_cnt, 1) << "nothing is sent";
    // The winner is named directly here, without a hit on the boss, and the win must still count
    // although no reward comes of it.
    EXPECT_TRUE(mode.SetWinner(&P(0)));
    EXPECT_FALSE(game_values.bossrewardpending);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 1);
}

// Frames between the extra enemies and hazards each kind sends, over a long run.
TEST_F(BossModeTest, ExtraSpawnsByKind) {
    // The gaps are inclusive: a timer drawn from 120 up to but not including 240 gives 120 to 239
    // frames.
    const struct {
        int16_t kind;
        CObjectContainer* container;
        MovingObjectType type;
        int mingap, maxgap; // 0: none at all
    } cases[] = {
        {BOSS_TYPE_SLEDGE, &objectcollisionitems, MOVING_TURVIK, 120, 239},
        {BOSS_TYPE_BOMB, &objectsfront, MOVING_NONE, 0, 0},
        {BOSS_TYPE_FLAME, &objectsfront, MOVING_LAVLET, 60, 139},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        clearObjects();
        players_.clear();
        list_players_cnt = 0;
        SetTeams({{0}, {1}});
        // A fixed seed makes the random gaps the same on each run.
        srand(11);
        StartBoss(c.kind);
        // Read before the first think, which starts counting it down. With f beginning at 1, a
        // timer of 150 means that the first enemy appears at f = 150.
        const int16_t first = mode.enemytimer;

        int last = 0, count = 0;
        for (int f = 1; f <= 3000; f++) {
            // Only the container of the expected enemy is watched, so the bomb cards of the flame
            // kind, which go to objectsplayer, do not disturb the count.
            const int before = c.container->objects_cnt;
            mode.think();
            if (c.container->objects_cnt == before) continue;
            // One think may send one enemy at most, and the new one is then found at the old count
            // as its index.
            ASSERT_EQ(c.container->objects_cnt, before + 1);
            CObject* o = c.container->objects[before];
            ASSERT_EQ(o->getObjectType(), OBJECT_MOVING);
            EXPECT_EQ(static_cast<IO_MovingObject*>(o)->getMovingObjectType(), c.type);
            if (count == 0) {
                EXPECT_EQ(f, first) << "the first after the timer set at the start";
            } else {
                EXPECT_GE(f - last, c.mingap);
                EXPECT_LE(f - last, c.maxgap);
            }
            last = f;
            count++;
            if (c.container->objects_cnt > 250) c.container->clean();
        }
        if (c.maxgap == 0) {
            EXPECT_EQ(count, 0);
        } else {
            // For Turviks 3000 / 240 - 1 = 11, so at least 12 must come; for Lavlets 3000 / 140 -
            // 1 = 20, so at least 21.
            EXPECT_GT(count, 3000 / (c.maxgap + 1) - 1);
        }
    }
}

TEST_F(BossModeTest, TheFlameBossArenaGetsWalkingBombCardsOnePerPlayerAtMost) {
    for (int16_t kind : {BOSS_TYPE_SLEDGE, BOSS_TYPE_BOMB, BOSS_TYPE_FLAME}) {
        SCOPED_TRACE(kind);
        clearObjects();
        players_.clear();
        list_players_cnt = 0;
        SetTeams({{0}, {1}});
        srand(5);
        StartBoss(kind);
        // Runs 119 thinks, one short of the card timer, so that the next single think is the one
        // that sends the first card.
        for (int f = 1; f < 120; f++)
            mode.think();
        EXPECT_EQ(objectsplayer.objects_cnt, 0);
        mode.think();
        EXPECT_EQ(objectsplayer.objects_cnt, kind == BOSS_TYPE_FLAME ? 1 : 0) << "the first at frame 120";
        for (int f = 0; f < 2000; f++)
            mode.think();
        if (kind != BOSS_TYPE_FLAME) {
            EXPECT_EQ(objectsplayer.objects_cnt, 0);
            continue;
        }
        // There are two players, so the cards stop at two however long the mode runs; nobody picks
        // them up here.
        ASSERT_EQ(objectsplayer.objects_cnt, 2) << "none while every player has one on the map";
        for (int16_t i = 0; i < objectsplayer.objects_cnt; i++) {
            ASSERT_EQ(objectsplayer.objects[i]->getObjectType(), OBJECT_FRENZYCARD);
            EXPECT_EQ(static_cast<MO_FrenzyCard*>(objectsplayer.objects[i])->cardtype, FRENZY_FUSEBUD);
        }
    }
}

TEST_F(BossModeTest, NothingIsSentOnceTheMatchIsOver) {
    SetTeams({{0}, {1}});
    StartBoss(BOSS_TYPE_FLAME);
    mode.gameover = true;
    // Far longer than the first timer, at most 239 frames, so a mode that went on sending would
    // have sent Lavlets.
    for (int f = 0; f < 1000; f++)
        mode.think();
    EXPECT_EQ(objectsfront.objects_cnt, 0);
}

// ---- Whole boss matches -------------------------------------------------------------------

struct BossMap {
    // Also the index into the list of expected reward items in ScriptedWinAndTheRewardTaken, so
    // the order there must follow the values of the kinds.
    int16_t kind;
    const char* path;
    const char* name;
};
const BossMap kBossMaps[] = {
    {BOSS_TYPE_SLEDGE, "data/maps/special/dungeon.map", "Dungeon"},
    {BOSS_TYPE_BOMB, "data/maps/special/hills.map", "Hills"},
    {BOSS_TYPE_FLAME, "data/maps/special/volcano.map", "Volcano"},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BossMap; failures
// then show the map's name instead of its bytes.
void PrintTo(const BossMap& m, std::ostream* os) {
    *os << m.name;
}

// Stops a match that would never end from hanging the test. At 62 frames a second it is about 645
// seconds of play.
constexpr int kFrameCap = 40000;

class WholeBossMatch : public ::testing::TestWithParam<BossMap> {
  protected:
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    // The match as the boss-map switch starts it: the boss mode current with its kind, the
    // boss map loaded, then the usual set-up and the fade-in.
    bool startBoss(int16_t kind, const char* path, unsigned seed, bool humanfirst) {
        MatchSetup setup;
        setup.map = path;
        setup.seed = seed;
        if (humanfirst) setup.controls[0] = CONTROL_HUMAN;
        if (!match.start(setup)) return false;
        // match.start has already set up a match in its own mode. That one is cleared away, and
        // the boss mode must be current with its kind before SetupMatch runs again.
        CleanUp();
        game_values.gamemode = bossgamemode;
        static_cast<CGM_Boss*>(bossgamemode)->SetBossType(kind);
        // Seeded again, so that random numbers used by the first set-up do not change the boss
        // match.
        srand(seed);
        SetupMatch();
        // The fade is played out first, so the frames counted later are frames of play.
        while (game_values.fadealpha > 0)
            if (!match.frame()) return false;
        return findBoss() != nullptr;
    }

    // Frames until the match is over, -1 at the cap.
    int playToTheEnd(const std::function<void()>& script = {}) {
        for (int f = 0; f < kFrameCap; f++) {
            // The script runs before the frame, so whatever it places is already there for that
            // frame's collision passes.
            if (script) script();
            if (!match.frame()) return -1;
            if (bossgamemode->gameover) return f + 1;
        }
        return -1;
    }

    // Runs frames until the reward rests on the ground; answers it.
    PU_SledgeHammerPowerup* restingReward() {
        for (int f = 0; f < 2000; f++) {
            for (int16_t i = 0; i < objectcollisionitems.objects_cnt; i++)
                if (auto* r = dynamic_cast<PU_SledgeHammerPowerup*>(objectcollisionitems.objects[i]))
                    if (r->state == 1) return r;
            if (!match.frame()) return nullptr;
        }
        return nullptr;
    }

    void leave() {
        // Exit leaves only when the match is over and no human still has a reward to take, so call
        // this after both.
        pushKey(SDLK_ESCAPE);
        EXPECT_FALSE(match.frame()) << "Exit after the end leaves the match";
        EXPECT_EQ(game_values.runstate, RUN_AT_MENU);
        EXPECT_EQ(list_players_cnt, 0);
        EXPECT_EQ(objectcollisionitems.objects_cnt, 0);
    }

    // Members are destroyed in reverse order: the match goes first, then the program, and the
    // clock last.
    HeadlessClock clock;
    HeadlessProgram program;
    HeadlessMatch match;
};

// Four bots alone cannot beat a boss: nothing on these maps hurts it but what they would
// have to aim (kicked shells, owned explosions) or a star they cannot find; so the boss wins.
TEST_P(WholeBossMatch, FourBotsLose) {
    const BossMap& m = GetParam();
    ASSERT_TRUE(startBoss(m.kind, m.path, 4242, false));
    const int frames = playToTheEnd();
    RecordProperty("frames", frames);
    // playToTheEnd answers -1 at the cap or when a frame fails, so this catches both.
    ASSERT_GT(frames, 0) << "the match ends";
    EXPECT_EQ(bossgamemode->winningteam, -1);
    EXPECT_EQ(list_players_cnt, 0);
    EXPECT_NE(findBoss(), nullptr) << "the boss stands";
    leave();
}

// Scripted: the first player's team hits the boss by the kind's own weakness through the
// game loop's collision passes until it falls; then the reward bounces in and is taken.
TEST_P(WholeBossMatch, ScriptedWinAndTheRewardTaken) {
    const BossMap& m = GetParam();
    ASSERT_TRUE(startBoss(m.kind, m.path, 77, true));
    // Read before the script starts, since each hit lowers it.
    const int16_t hitpoints = findBoss()->hitpoints;
    ASSERT_EQ(list_players[0]->globalid, 0);
    int hits = 0;

    // Both are looked up afresh every frame: the game loop deletes a dead boss or player.
    auto script = [&] {
        MO_SledgeHulkmaw* boss = findBoss();
        CPlayer* human = GetPlayerFromGlobalID(0);
        if (!boss || boss->dead || !human || human->state != PLAYER_READY) return;
        // Kept alive by a shield while the script works.
        human->shield = true;
        human->shieldtimer = 62;
        if (m.kind == BOSS_TYPE_SLEDGE) {
            // A shell the human has kicked, sliding into the boss while it is not flashing.
            if (boss->hitflash != 0 || countMoving(objectsplayer, MOVING_SHELL) > 0) return;
            auto* shell = new CO_Shell(0, 0, 0, true, true, true, false);
            shell->state = 1;
            // The shell belongs to player 0, so the blow that fells the boss wins the match for
            // team 0.
            shell->playerid = 0;
            shell->velx = 5.0f;
            shell->xi(boss->ix);
            shell->yi(static_cast<int16_t>(boss->iy + 30));
            // A shell is counted only when the container took it.
            if (objectsplayer.add(shell)) hits++;
        } else {
            // The human with star power walks into the boss.
            human->makeinvincible();
            human->xi(static_cast<int16_t>(boss->ix + 5));
            human->yi(static_cast<int16_t>(boss->iy + 20));
            human->velx = human->vely = 0.0f;
        }
    };
    const int frames = playToTheEnd(script);
    RecordProperty("frames", frames);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(bossgamemode->winningteam, 0);
    if (m.kind == BOSS_TYPE_SLEDGE) {
        EXPECT_EQ(hits, hitpoints) << "one shell per hit point";
    }
    for (int16_t i = 0; i < list_players_cnt; i++)
        EXPECT_EQ(list_players[i]->teamid, 0) << "only the winners stay";
    EXPECT_TRUE(game_values.bossrewardpending);

    PU_SledgeHammerPowerup* reward = restingReward();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(list_players_cnt, 1);

    // Pressed while the reward is still pending, this Exit must be refused; the same key in
    // leave() works once the reward is taken.
    pushKey(SDLK_ESCAPE);
    EXPECT_TRUE(match.frame()) << "a human has a reward to take: the match stays";

    // The human walks onto the reward.
    const int16_t items[3] = {POWERUP_SLEDGEHAMMER, POWERUP_BOMB, POWERUP_LAVLET};
    CPlayer* human = GetPlayerFromGlobalID(0);
    ASSERT_NE(human, nullptr);
    for (int f = 0; f < 200 && game_values.bossrewardpending; f++) {
        // The human is put onto the reward again each frame it is ready, so it overlaps the reward
        // even if it moved in the frame before.
        if (human->state == PLAYER_READY) {
            human->xi(reward->ix);
            human->yi(static_cast<int16_t>(reward->iy + 5));
        }
        ASSERT_TRUE(match.frame());
    }
    EXPECT_FALSE(game_values.bossrewardpending);
    EXPECT_EQ(game_values.bonusitems[0], items[m.kind]);
    EXPECT_EQ(game_values.storeditems[0], items[m.kind]);
    // game_values outlives this match, so the item won is taken back out before leaving.
    game_values.bonusitems[0] = -1;
    leave();
}

INSTANTIATE_TEST_SUITE_P(BossMaps, WholeBossMatch, ::testing::ValuesIn(kBossMaps),
                         [](const ::testing::TestParamInfo<BossMap>& info) {
                             // The map name becomes the suffix of the test name, so it must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

} // namespace
