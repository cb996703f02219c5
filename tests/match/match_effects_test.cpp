/*
 * Tests the timed effects of a running match: the screen shake and what it kills, zoomrod
 * launches, the clock slowdown and two looping sounds. Most of the state lives in the global
 * game_values, so a test sets timers and owners there, calls the update once per frame and reads
 * back the values, players and objects. A game mode that records kills stands in for a real one
 * and shows who was credited. The later fixtures build on the first, adding a mixer for the sounds
 * and graphics for running whole frames of the game loop.
 */
#include "match/match_effects.h"

#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "match_world.h"
#include "objects/carried/carried_kinds.h"
#include "platform/eyecandy.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "platform/wav_fixture.h"
#include "support/game_values_guard.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Records who the shake kills and whether by another's hand.
class ShakeMode : public TestMode {
  public:
    // Kills are stored in the order of the calls, so a test can compare the whole list, order
    // included.
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override {
        kills.push_back({killer.globalid, victim.globalid});
        return false;
    }
    bool playerkilledself(CPlayer& victim) override {
        // -1 stands for no killer, which no player can be mistaken for, as their ids start at 0.
        kills.push_back({-1, victim.globalid});
        return false;
    }
    struct Kill {
        int16_t killer, victim;
        // Lets EXPECT_EQ compare whole vectors of kills.
        bool operator==(const Kill& o) const { return killer == o.killer && victim == o.victim; }
    };
    std::vector<Kill> kills;
};

// Four teams of one, every game value zero, a mode that records the kills. Each slot is
// its own team unless the test moves it.
class MatchEffects : public ::testing::Test {
  protected:
    // The owner and team fields get -1 because the zero they start from would name slot 0 or team
    // 0. The fixed seed makes the random draws repeat from run to run.
    void SetUp() override {
        game_values.gamemode = &mode;
        game_values.shakeplayer = -1;
        game_values.shaketeam = -1;
        game_values.slowdownteam = -1;
        srand(3);
    }

    // Sets up a 20-frame shake with no kills yet. The airborne flag picks the side it hits: false
    // reaches what is on the ground, true what is in the air. Owner and team are given separately
    // and may both be -1 for a shake that belongs to nobody.
    void startShake(int16_t owner, int16_t team, bool airborne) {
        game_values.shaketimer = 20;
        game_values.shakeplayer = owner;
        game_values.shaketeam = team;
        game_values.shakeairborne = airborne;
        game_values.shakekills = 0;
    }

    ScopedGameValues values; // destroyed last: every game value back to zero
    MatchWorld world{4};
    ShakeMode mode;
    // Holds the direction of the wobble between calls, so a test has to pass the same variable
    // every time.
    bool shakeleft = false;
};

using Kill = ShakeMode::Kill;

// A player of the match world standing on the ground (a new player starts in the air).
CPlayer* grounded(CPlayer* p) {
    p->inair = false;
    return p;
}

// Each frame moves x_shake by 2 and turns at 2 and -2, so five frames give 2, 0, -2, 0, 2. The
// sixth call finds the timer at 0 and brings the screen back to the middle, where the seventh
// leaves it.
TEST_F(MatchEffects, TheScreenWobblesTwoPixelsEachWayUntilTheShakeEnds) {
    game_values.shaketimer = 5;
    std::vector<int16_t> xs;
    for (int i = 0; i < 7; i++) {
        UpdateScreenShake(shakeleft);
        xs.push_back(x_shake);
    }
    EXPECT_EQ(xs, (std::vector<int16_t>{2, 0, -2, 0, 2, 0, 0}));
    EXPECT_EQ(game_values.shaketimer, 0);

    // The direction carries on into the next shake.
    game_values.shaketimer = 1;
    // From 2 a step to the left lands on 0, so the check shows that the direction was kept from
    // the shake before and did not start again to the right.
    x_shake = 2;
    UpdateScreenShake(shakeleft);
    EXPECT_EQ(x_shake, 0);
}

TEST_F(MatchEffects, AShakeKnocksOutReadyUnprotectedOpponentsOnItsSide) {
    struct Case {
        const char* name;
        bool mod, friendlyfire;
        int16_t team; // the target's team; the user is slot 0 of team 0
        bool inair, invincible, shield;
        int32_t state;
        bool dies;
    } cases[] = {
        {"POW: a grounded opponent", false, false, 1, false, false, false, PLAYER_READY, true},
        {"POW: an airborne opponent", false, false, 1, true, false, false, PLAYER_READY, false},
        {"MOd: an airborne opponent", true, false, 1, true, false, false, PLAYER_READY, true},
        {"MOd: a grounded opponent", true, false, 1, false, false, false, PLAYER_READY, false},
        {"a team-mate", false, false, 0, false, false, false, PLAYER_READY, false},
        {"a team-mate with friendly fire", false, true, 0, false, false, false, PLAYER_READY, true},
        {"an invincible opponent", false, false, 1, false, true, false, PLAYER_READY, false},
        {"a shielded opponent", false, false, 1, false, false, true, PLAYER_READY, false},
        {"an opponent in a pipe", false, false, 1, false, false, false, PLAYER_ENTERING_DOWN, false},
        {"a waiting opponent", false, false, 1, false, false, false, PLAYER_WAITING, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.kills.clear();
        game_values.friendlyfire = c.friendlyfire;
        CPlayer* user = addPlayer(0, 100, 100);
        user->inair = c.mod; // the user stands where its own shake would hit
        CPlayer* target = addPlayer(1, 300, 100, c.state);
        target->teamid = c.team;
        target->inair = c.inair;
        target->invincible = c.invincible;
        target->shield = c.shield;
        startShake(0, 0, c.mod);
        // The count starts at 5 in the MOd cases, so 6 after a kill shows that the shake adds to
        // the count and does not overwrite it.
        game_values.shakekills = c.mod ? 5 : 0;

        UpdateScreenShake(shakeleft);

        const std::vector<Kill> expected = c.dies ? std::vector<Kill>{{0, 1}} : std::vector<Kill>{};
        EXPECT_EQ(mode.kills, expected);
        EXPECT_EQ(game_values.shakekills, (c.mod ? 5 : 0) + (c.dies ? 1 : 0));
        // True only for a target that was ready and survived; one that was waiting or in a pipe
        // must not become ready through the shake.
        EXPECT_EQ(target->state == PLAYER_READY, c.state == PLAYER_READY && !c.dies);

        // All cases share one world, so each frees its players and sets the count to 0 before the
        // next adds its own. A count left at 2 would still cover the freed players.
        for (int16_t i = 0; i < list_players_cnt; i++)
            delete list_players[i];
        list_players_cnt = 0;
    }
}

// Only slots 0 and 1 have players, so owner 3 is an empty slot and -1 is no slot. Both players
// then die through playerkilledself, recorded with -1 as killer, the shake's count stays at 0, and
// the grounded enemy, which an owned shake would kill, lives.
TEST_F(MatchEffects, WithoutAnOwnerVictimsDieByTheirOwnHandAndEnemiesAreSpared) {
    // The owner has left the match (slot 3 has no player); the boss's landing has none at all.
    for (int16_t owner : {int16_t(3), int16_t(-1)}) {
        SCOPED_TRACE(owner);
        mode.kills.clear();
        objectcollisionitems.clean();
        CPlayer* a = grounded(addPlayer(0, 100, 100));
        CPlayer* b = grounded(addPlayer(1, 300, 100));
        auto* enemy = new TestObject("plodkin", 200, 200, 16, 16, MOVING_PLODKIN);
        objectcollisionitems.add(enemy);
        // The owner's number is also used as the team. Neither 3 nor -1 is the team of a player
        // here, so nobody is spared as a team-mate.
        startShake(owner, owner, false);

        UpdateScreenShake(shakeleft);

        EXPECT_EQ(mode.kills, (std::vector<Kill>{{-1, 0}, {-1, 1}}));
        EXPECT_EQ(a->state, PLAYER_WAITING) << "the caller starts the respawn";
        EXPECT_EQ(b->state, PLAYER_WAITING);
        EXPECT_EQ(game_values.shakekills, 0);
        EXPECT_FALSE(enemy->dead);

        for (int16_t i = 0; i < list_players_cnt; i++)
            delete list_players[i];
        list_players_cnt = 0;
    }
}

// A kill takes the airborne owner's streak from 3 to 2 and adds one point to team 2. After game
// over the enemy still dies and still counts as a shake kill, but the score stays at 0.
TEST_F(MatchEffects, WalkingEnemiesOnTheShakesSideScoreForTheOwnersTeam) {
    struct Case {
        const char* name;
        MovingObjectType moving;
        ObjectType type;
        bool inair;
        bool dies;
    } cases[] = {
        {"a grounded Plodkin", MOVING_PLODKIN, OBJECT_MOVING, false, true},
        {"a grounded Turvik", MOVING_TURVIK, OBJECT_MOVING, false, true},
        {"an airborne Turvik", MOVING_TURVIK, OBJECT_MOVING, true, false},
        {"a Finnip", MOVING_FINNIP, OBJECT_MOVING, false, false},
        {"not a moving object", MOVING_PLODKIN, OBJECT_EXPLOSION, false, false},
    };
    CPlayer* owner = addPlayer(2, 100, 100);
    owner->inair = true;
    for (bool gameover : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (gameover ? ", game over" : ""));
            objectcollisionitems.clean();
            // The owner and the score are shared by all ten rounds, five cases with and without
            // game over, so both start afresh each time.
            score[2]->SetScore(0);
            owner->killsinrowinair = 3;
            mode.gameover = gameover;
            auto* enemy = new TestObject("enemy", 300, 300, 16, 16, c.moving, c.type);
            enemy->inair = c.inair;
            objectcollisionitems.add(enemy);
            startShake(2, 2, false);

            UpdateScreenShake(shakeleft);

            // The shake marks the object dead but does not delete it, so it can still be read
            // here.
            EXPECT_EQ(enemy->dead, c.dies);
            EXPECT_EQ(score[2]->score, c.dies && !gameover ? 1 : 0);
            EXPECT_EQ(game_values.shakekills, c.dies ? 1 : 0);
            EXPECT_EQ(owner->killsinrowinair, c.dies ? 2 : 3) << "an airborne owner's streak skips them";
        }
    }
}

// A loose shell on the ground and a block held by a grounded player break, while a shell held by a
// flying player, a loose shell in the air and a bomb stay whole. A held object goes by where its
// holder is.
TEST_F(MatchEffects, LooseOrHeldShellsAndThrowBlocksOnTheShakesSideBreak) {
    CPlayer* holder = grounded(addPlayer(0, 100, 100));
    holder->shield = true; // the shake would kill it, and its death would drop what it holds
    CPlayer* flying = addPlayer(1, 300, 100);
    flying->inair = true;

    auto* loose = new CO_Shell(0, 10, 10, true, true, true, false);
    auto* heldlow = new CO_ThrowBlock(&spr_blueblock, 50, 10, false);
    auto* heldhigh = new CO_Shell(1, 90, 10, false, true, true, false);
    auto* airborne = new CO_Shell(2, 130, 10, false, false, true, true);
    auto* bomb = new CO_Bomb(&spr_bomb, 170, 10, 0, 0, 4, 0, 0, 0, 100);
    airborne->inair = true;
    // Carrying is a link in both directions, object to owner and player to item, so both ends have
    // to be set by hand.
    heldlow->owner = holder;
    holder->carrieditem = heldlow;
    heldhigh->owner = flying;
    flying->carrieditem = heldhigh;
    for (CObject* o : std::vector<CObject*>{loose, heldlow, heldhigh, airborne, bomb})
        objectsplayer.add(o);
    // No owner is needed for these.
    startShake(-1, -1, false);

    UpdateScreenShake(shakeleft);

    EXPECT_TRUE(loose->dead);
    EXPECT_TRUE(heldlow->dead);
    EXPECT_FALSE(heldhigh->dead) << "held by an airborne player";
    EXPECT_FALSE(airborne->dead);
    EXPECT_FALSE(bomb->dead);
    EXPECT_EQ(holder->carrieditem, nullptr) << "a broken object leaves its holder's hands";
    EXPECT_EQ(flying->carrieditem, heldhigh);
    EXPECT_EQ(game_values.shakekills, 0);
    // The shell that survived is still linked to its player, so the link is cut before the
    // fixture's members are destroyed. The shake already did this for the broken block.
    flying->carrieditem = nullptr;
}

// The award falls due when the shake's count reaches 2, and giving it sets the count back to 0, so
// later frames do not give it again. With no award style the count simply stays at 2.
TEST_F(MatchEffects, TwoShakeKillsGiveTheOwnerTheInAirAwardOnce) {
    // Counts the falling bonus sprites in the front layer, 15 for one award. The cast and the
    // sprite check leave out other effects in the same layer.
    auto bonuses = [] {
        int n = 0;
        for (int i = 0; i < eyecandyfront.count; i++)
            if (auto* e = dynamic_cast<EC_FallingObject*>(eyecandyfront.items[i]); e && e->spr == &spr_bonus)
                n++;
        return n;
    };
    struct Case {
        int16_t awardstyle;
        bool spread; // the second victim arrives a frame later
        int16_t killsafter;
        int awards;
    } cases[] = {
        {AWARDSTYLE_NONE, false, 2, 0},
        {AWARDSTYLE_RING, false, 0, 1},
        {AWARDSTYLE_TEXT, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awardstyle);
        eyecandyfront.clean();
        game_values.awardstyle = c.awardstyle;
        addPlayer(0, 100, 100);
        grounded(addPlayer(1, 200, 100));
        CPlayer* late = grounded(addPlayer(2, 300, 100, c.spread ? PLAYER_WAITING : PLAYER_READY));
        startShake(0, 0, false);

        // In the spread case only player 1 falls here, which brings the count to 1; the late one
        // is still waiting and is passed over.
        UpdateScreenShake(shakeleft);
        if (c.spread) {
            late->state = PLAYER_READY;
            late->inair = false;
        }
        // Every case runs a second frame. With spread it takes the count from 1 to 2 and brings
        // the award; otherwise it shows that the first frame's result is not repeated.
        UpdateScreenShake(shakeleft);

        EXPECT_EQ(game_values.shakekills, c.killsafter);
        EXPECT_EQ(bonuses(), 15 * c.awards);

        for (int16_t i = 0; i < list_players_cnt; i++)
            delete list_players[i];
        list_players_cnt = 0;
    }
}

TEST_F(MatchEffects, AZoomrodItemLaunchesAtOnceThenEvery25To44Frames) {
    std::set<int16_t> speeds; // tenths
    std::set<bool> sides;
    // One run gives only about 10 to 16 launches, from 400 frames with gaps of 44 or 25. Ten seeds
    // together give enough to see more than 5 speeds and both directions.
    for (unsigned seed = 1; seed <= 10; seed++) {
        srand(seed);
        game_values.zoomrodtimer[1] = 400;
        // With the countdown at 0 the item is due at once, which puts the first launch on frame 1.
        game_values.zoomrodcountdown[1] = 0;
        std::vector<int> launches;
        // Runs 50 frames past the end of the timer, so that a launch coming too late would show.
        for (int frame = 1; frame <= 450; frame++) {
            ZoomrodLaunch launch{};
            if (!StepZoomrodItem(1, launch)) continue;
            launches.push_back(frame);
            EXPECT_GE(launch.y, 0);
            EXPECT_LT(launch.y, 448);
            // The sign of velx is the direction of flight, so the range is checked on the size
            // alone.
            const float size = launch.velx < 0 ? -launch.velx : launch.velx;
            EXPECT_GE(size, 2.0f);
            EXPECT_LE(size, 4.0f);
            // Turns the speed into whole tenths. The added 0.5 keeps a float just below its value
            // from losing one: 2.3 becomes 23.5 and is cut to 23.
            speeds.insert(static_cast<int16_t>(size * 10.0f + 0.5f));
            sides.insert(launch.velx > 0);
        }
        ASSERT_FALSE(launches.empty());
        EXPECT_EQ(launches.front(), 1) << "a fresh item launches on its first frame";
        for (size_t i = 1; i < launches.size(); i++) {
            EXPECT_GE(launches[i] - launches[i - 1], 25);
            EXPECT_LE(launches[i] - launches[i - 1], 44);
        }
        EXPECT_LE(launches.back(), 400) << "nothing after the item's 400 frames";
        EXPECT_EQ(game_values.zoomrodtimer[1], 0);
    }
    EXPECT_GT(speeds.size(), 5u) << "speeds come in tenths";
    EXPECT_EQ(sides.size(), 2u);

    // Only running items count down.
    game_values.zoomrodtimer[0] = 0;
    game_values.zoomrodtimer[3] = 10;
    game_values.zoomrodcountdown[3] = 5;
    UpdateZoomrodLaunches();
    EXPECT_EQ(game_values.zoomrodtimer[0], 0);
    EXPECT_EQ(game_values.zoomrodcountdown[0], 0);
    EXPECT_EQ(game_values.zoomrodtimer[3], 9);
    EXPECT_EQ(game_values.zoomrodcountdown[3], 4);
}

// The counter rises by one per call. At 580 the slowdown still holds; call 581 ends it and resets
// the team, the counter and the freeze flag together.
TEST_F(MatchEffects, TheClockSlowdownEndsWhenItsCounterPasses580) {
    game_values.slowdownteam = 2;
    game_values.slowdownfreeze = true;
    for (int i = 0; i < 580; i++)
        UpdateClockSlowdown();
    EXPECT_EQ(game_values.slowdownteam, 2);
    EXPECT_EQ(game_values.slowdowncounter, 580);
    UpdateClockSlowdown();
    EXPECT_EQ(game_values.slowdownteam, -1);
    EXPECT_EQ(game_values.slowdowncounter, 0);
    EXPECT_FALSE(game_values.slowdownfreeze);

    UpdateClockSlowdown();
    EXPECT_EQ(game_values.slowdowncounter, 0) << "nothing counts without a slowdown";
}

// The two looping match sounds on the dummy mixer, loaded with a long silent sample.
class MatchSounds : public MatchEffects {
  protected:
    // The mixer has to be open before the samples are loaded. Mix_QuerySpec returns 0 when no
    // audio device is open, and the assert then ends the setup there, before the sound checks
    // could fail for a less obvious reason.
    void SetUp() override {
        MatchEffects::SetUp();
        sfx_init();
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy mixer did not open";
        const std::string path = dir.write("long.wav", longWav());
        ASSERT_TRUE(sfx_skid.init(path));
        ASSERT_TRUE(sfx_slowdownmusic.init(path));
    }
    // Playback stops before the samples are let go, and the mixer closes last, in the reverse
    // order of SetUp.
    void TearDown() override {
        sfx_stopallsounds();
        sfx_skid.reset();
        sfx_slowdownmusic.reset();
        sfx_close();
    }
    TempDir dir;
    ManualClock clock;
};

TEST_F(MatchSounds, EachLoopingSoundPlaysExactlyWhileItsStateHolds) {
    struct Step {
        bool sound, skidding;
        int16_t slowdownteam;
        bool skid, slowdown; // playing afterwards
    } steps[] = {
        {true, true, 1, true, true},                                     // both start
        {true, true, 1, true, true},                                     // and keep going
        {true, false, -1, false, false},                                 // both stop
        {false, true, 1, false, false},                                  // sound off: nothing starts
        {true, true, 1, true, true},     {false, false, -1, true, true}, // sound off: nothing stops either
        {true, false, -1, false, false},
    };
    int n = 0;
    // Each step starts from what the one before left playing, so their order matters. In step 6
    // the states have ended but the sound is off, and both sounds run on until step 7 turns it on
    // again.
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        game_values.sound = s.sound;
        game_values.playerskidding = s.skidding;
        game_values.slowdownteam = s.slowdownteam;
        clock.advance(100); // past the sound layer's 40 ms guard
        UpdateSkidSound();
        // Also counts the slowdown up, but seven steps stay far below 580, so here the music stops
        // only because slowdownteam goes to -1.
        UpdateClockSlowdown();
        EXPECT_EQ(sfx_skid.isplaying(), s.skid);
        EXPECT_EQ(sfx_slowdownmusic.isplaying(), s.slowdown);
    }
}

// ---- In the game loop -------------------------------------------------------------------

class EffectsInTheLoop : public MatchEffects {
  protected:
    void SetUp() override {
        MatchEffects::SetUp();
        ASSERT_TRUE(gfx_init(640, 480, false));
        blitdest = screen;
        SetupMatch();
        // Set after SetupMatch, so that the recording mode and a fade of 0 hold whatever that call
        // left behind. A fade still in progress would hold back the update.
        game_values.gamemode = &mode;
        game_values.fadealpha = 0;
        game_values.fadestep = 0;
    }
    void TearDown() override { gfx_close(); }
    ManualClock clock;
    FrameRates rates;
};

// The first frame runs under a fade of 128 and must leave every timer as it was and kill nobody.
// The second runs without it and moves each effect by one step: the shake from 20 to 19, the item
// from 50 to 49, the slowdown from 0 to 1, and the shake kills player 1 for slot 0.
TEST_F(EffectsInTheLoop, RunOnlyWhileTheMatchUpdates) {
    CPlayer* user = addPlayer(0, 100, 100);
    grounded(addPlayer(1, 300, 100));
    user->inair = true;
    startShake(0, 0, false);
    game_values.zoomrodtimer[2] = 50;
    game_values.slowdownteam = 1;

    // A fade holds the whole update.
    game_values.fadealpha = 128;
    ASSERT_TRUE(RunGameFrame(rates));
    EXPECT_EQ(game_values.shaketimer, 20);
    EXPECT_EQ(game_values.zoomrodtimer[2], 50);
    EXPECT_EQ(game_values.slowdowncounter, 0);
    EXPECT_TRUE(mode.kills.empty());

    game_values.fadealpha = 0;
    ASSERT_TRUE(RunGameFrame(rates));
    EXPECT_EQ(game_values.shaketimer, 19);
    EXPECT_EQ(game_values.zoomrodtimer[2], 49);
    EXPECT_EQ(game_values.slowdowncounter, 1);
    EXPECT_EQ(mode.kills, (std::vector<Kill>{{0, 1}}));
}

} // namespace
