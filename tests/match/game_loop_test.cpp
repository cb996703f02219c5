/*
 * Runs the match loop on a real 640x480 display and event queue: the match set-up, single frames,
 * the frame pacing and one whole match with bots. Tests put recording objects into the global
 * containers, call SetupMatch, then step RunGameFrame and read the event log, the globals and the
 * mode's counters. Objects added before the set-up stay in the match. Time comes from a test
 * clock, so frame lengths and rates can be checked exactly. RunGame does the set-up and the frames
 * by itself.
 */
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "match_world.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The display the loop draws to and the event queue it reads.
class GameLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gfx_init(640, 480, false));
        // Drawing goes through blitdest, and screen is only valid once gfx_init has opened the
        // display, so this has to follow it.
        blitdest = screen;
        world.keep(game_values.fullscreen);
        world.keep(game_values.showfps);
        world.keep(game_values.gamemode);
        // Without a limit the loop never waits at the end of a frame. The tests of pacing set
        // their own limit.
        game_values.framelimit = 0;
        game_values.sound = game_values.music = false;
    }
    // The display closes here, before the fixture's members are destroyed, so world outlives it.
    void TearDown() override { gfx_close(); }

    // SetupMatch, then lift the fade at once so that the next frame updates.
    void startWithoutFade() {
        // SetupMatch starts the fade at 255 with a step of -8, so both are cleared after it and
        // not before. Clearing the log last drops whatever the set-up recorded.
        SetupMatch();
        game_values.fadealpha = 0;
        game_values.fadestep = 0;
        eventLog().clear();
    }

    MatchWorld world;
    FrameRates rates;
};

// Keeps the log's order and any repeats, so comparing the result with the wanted list fails on a
// wrong order, a missing step and a step run twice.
std::vector<std::string> only(const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    for (const std::string& e : eventLog())
        if (std::find(wanted.begin(), wanted.end(), e) != wanted.end()) out.push_back(e);
    return out;
}

TEST_F(GameLoop, OneFrameRunsItsStepsInTheFixedOrder) {
    ManualClock clock;
    objectblocks.add(new TestObject("block", 300, 300));
    objectcollisionitems.add(new TestObject("item", 100, 100, 16, 16, MOVING_FIREBALL));
    objectsfront.add(new TestObject("front", 100, 100));
    objectsplayer.add(new TestObject("carried", 500, 100));
    // Already dead before the frame, this one shows through the container's count that removal
    // takes place: two items go in and one is left.
    auto* doomed = new TestObject("doomed", 0, 400);
    doomed->dead = true;
    objectcollisionitems.add(doomed);
    startWithoutFade();
    game_values.botturn = 3;

    ASSERT_TRUE(RunGameFrame(rates));

    // Updates and draws use different orders: the front objects update before the carried ones but
    // are drawn after them, on top. Collisions come after all the updates and before the mode
    // thinks.
    const std::vector<std::string> expected = {
        "block.update", "item.update", "front.update", "carried.update", "front<-item", "mode.think",
        "block.draw",   "item.draw",   "carried.draw", "front.draw",     "mode.draw",
    };
    EXPECT_EQ(only(expected), expected);
    EXPECT_EQ(objectcollisionitems.objects_cnt, 1) << "dead objects are removed after the passes";
    EXPECT_EQ(game_values.botturn, 0) << "the bot turn cycles 0 to 3";
}

TEST_F(GameLoop, TheFadeInFreezesTheFirst32Frames) {
    ManualClock clock;
    objectsfront.add(new TestObject("front", 100, 100));
    game_values.paused = true; // the set-up must win over anything left from before
    SetupMatch();
    EXPECT_EQ(world.mode.inits, 1);
    EXPECT_FALSE(game_values.paused);
    EXPECT_EQ(game_values.fadealpha, 255);

    // From 255 in steps of 8, 31 frames leave 7 and the 32nd stops at 0. That frame still does not
    // update; the next one does, which is why the 8 frames below give exactly 8 thinks.
    for (int frame = 1; frame <= 32; frame++) {
        pushKey(SDLK_ESCAPE); // Exit is ignored under the fade
        ASSERT_TRUE(RunGameFrame(rates));
    }
    EXPECT_EQ(world.mode.thinks, 0);
    EXPECT_EQ(std::count(eventLog().begin(), eventLog().end(), "front.update"), 0);
    EXPECT_EQ(game_values.fadealpha, 0);
    EXPECT_FALSE(game_values.exitdialog);

    for (int frame = 0; frame < 8; frame++)
        ASSERT_TRUE(RunGameFrame(rates));
    EXPECT_EQ(world.mode.thinks, 8);
}

TEST_F(GameLoop, SetupClearsBonusItemsOfIdleSlotsAndPlacesTheScoreBoxes) {
    // Slots 0 and 1 are switched off, so without keepbonusitem their bonus items become -1, which
    // stands for no item. The stored item is set from the bonus item after that, so it is -1 as
    // well.
    game_values.playercontrol[0] = CONTROL_OFF;
    game_values.playercontrol[1] = CONTROL_OFF;
    game_values.bonusitems[0] = 7;
    game_values.bonusitems[1] = 9;
    game_values.keepbonusitem = false;
    game_values.teamcounts[0] = 3;
    game_values.teamcounts[1] = 1;
    game_values.scoreposition = SCOREPOS_TOP;
    SetupMatch();
    EXPECT_EQ(game_values.bonusitems[0], -1);
    EXPECT_EQ(game_values.storeditems[0], -1);
    EXPECT_EQ(score[0]->x, 186);
    EXPECT_EQ(score[1]->x, 364);
    EXPECT_EQ(score[0]->y, 5);
    EXPECT_EQ(score[1]->eliminated, -1);

    game_values.keepbonusitem = true;
    game_values.bonusitems[0] = 7;
    SetupMatch();
    EXPECT_EQ(game_values.storeditems[0], 7) << "the stored item comes from the bonus item";

    // Only the stored item is dropped for a boss map. The bonus item stays at 7.
    world.mode.gamemode = GAME_MODE_BOSS;
    SetupMatch();
    EXPECT_EQ(game_values.storeditems[0], -1) << "a boss map starts without stored items";
    EXPECT_EQ(game_values.bonusitems[0], 7);
}

TEST_F(GameLoop, EverySlotStartsWithoutProjectilesZoomrodsOrAFlyingSuperBoomerang) {
    // What the last match left: its objects are gone with its clean-up.
    for (int16_t s = 0; s < 4; s++) {
        projectiles[s] = 2;
        game_values.zoomrodtimer[s] = 300;
        game_values.zoomrodcountdown[s] = 12;
        game_values.zoomrodhoming[s] = true;
        // Slots 0 and 2 get a thrown boomerang, 1 and 3 a detonating one, so both leftovers are
        // covered.
        game_values.superboomerang[s] = s % 2 ? SUPERBOOMERANG_DETONATE : SUPERBOOMERANG_THROWN;
    }
    SetupMatch();
    for (int16_t s = 0; s < 4; s++) {
        SCOPED_TRACE(s);
        EXPECT_EQ(projectiles[s], 0);
        EXPECT_EQ(game_values.zoomrodtimer[s], 0);
        EXPECT_EQ(game_values.zoomrodcountdown[s], 0);
        EXPECT_FALSE(game_values.zoomrodhoming[s]);
        EXPECT_EQ(game_values.superboomerang[s], SUPERBOOMERANG_NONE)
            << "a stale detonation would end the next boomerang";
    }
}

// The last match ended with the clock stopped by a player (a freeze, its counter running)
// and with whatever else a match can be left with: a shake, a swap under way, a boss
// peeking, the exit dialog, the results shown. The next match starts with none of it.
TEST_F(GameLoop, TheMatchStartPutsBackEveryLeftoverOfTheLastMatch) {
    gv& v = game_values;
    world.keep(v.teamsremoved);
    world.keep(v.shaketimer);
    world.keep(v.slowdownteam);
    world.keep(v.slowdowncounter);
    world.keep(v.slowdownfreeze);
    world.keep(v.scoreboardprogress);
    world.keep(v.playerskidding);
    world.keep(v.playerinvincible);
    world.keep(v.swapprogress);
    world.keep(v.swapblink);
    world.keep(v.swapblinkcounter);
    world.keep(v.redturviks);
    world.keep(v.redthrowblocks);
    world.keep(v.viewblocks);
    world.keep(v.bosspeeker);
    world.keep(v.hammerkills);
    ManualClock clock;
    v.playercontrol[0] = v.playercontrol[1] = CONTROL_BOT;
    v.playercontrol[2] = v.playercontrol[3] = CONTROL_OFF;

    startWithoutFade();
    ASSERT_EQ(list_players_cnt, 2);
    // The freeze is started by a real player and run for 20 frames instead of just setting the
    // fields. The counter goes up by one each frame, and the assertions below make sure the freeze
    // is really under way before the match is left.
    list_players[1]->turnslowdownon(true);
    for (int frame = 0; frame < 20; frame++)
        ASSERT_TRUE(RunGameFrame(rates));
    ASSERT_EQ(v.slowdownteam, list_players[1]->teamid);
    ASSERT_TRUE(v.slowdownfreeze);
    ASSERT_EQ(v.slowdowncounter, 20);

    v.paused = v.exitdialog = v.exityes = true;
    v.teamsremoved = 1;
    v.shaketimer = 12;
    v.scoreboardshown = true;
    v.scoreboardprogress = 0.5f;
    v.playerskidding = v.playerinvincible = true;
    v.swapping = true;
    v.swapprogress = 0.4f;
    v.swapblink = true;
    v.swapblinkcounter = 6;
    v.redturviks = v.redthrowblocks = v.viewblocks = true;
    v.bosspeeker = 1;
    v.bossrewardpending = true;
    v.hammerkills = 3;
    v.playerinput.outputcontrols[0].keys[GAMEKEY_LEFT].down = true;
    CleanUp(); // the match is left
    // Set after CleanUp, so it is up to SetupMatch to clear the shake.
    x_shake = 4;
    y_shake = 6;

    SetupMatch();
    // Each value as the new match has it, and as a match starts.
    struct Value {
        // Flags and counters are all held as int so that one table can cover them. The two float
        // values are checked apart, because they do not convert to int in a braced list and a
        // cut-off 0.4 would pass as 0.
        const char* name;
        int now, atStart;
    };
    const Value values[] = {
        {"slowdown team", v.slowdownteam, -1},
        {"slowdown counter", v.slowdowncounter, 0},
        {"freeze", v.slowdownfreeze, false},
        {"paused", v.paused, false},
        {"exit dialog", v.exitdialog, false},
        {"exit yes", v.exityes, false},
        {"teams removed", v.teamsremoved, 0},
        {"shake timer", v.shaketimer, 0},
        {"x shake", x_shake, 0},
        {"y shake", y_shake, 0},
        {"scoreboard shown", v.scoreboardshown, false},
        {"skidding", v.playerskidding, false},
        {"invincible", v.playerinvincible, false},
        {"swapping", v.swapping, false},
        {"swap blink", v.swapblink, false},
        {"swap blink counter", v.swapblinkcounter, 0},
        {"fade", v.fadealpha, 255},
        {"fade step", v.fadestep, -8},
        {"red turviks", v.redturviks, false},
        {"red throw blocks", v.redthrowblocks, false},
        {"view blocks", v.viewblocks, false},
        {"boss peeker", v.bosspeeker, -1},
        {"boss reward pending", v.bossrewardpending, false},
        {"hammer kills", v.hammerkills, 0},
        {"a key held", v.playerinput.outputcontrols[0].keys[GAMEKEY_LEFT].down, false},
    };
    for (const Value& value : values)
        EXPECT_EQ(value.now, value.atStart) << value.name;
    EXPECT_EQ(v.scoreboardprogress, 0.0f);
    EXPECT_EQ(v.swapprogress, 0.0f);
}

TEST_F(GameLoop, ScoreBoxesInTheCorners) {
    MatchWorld four(4);
    // Assigned after the second world is built, so the set-up runs with the fixture's mode.
    game_values.gamemode = &world.mode;
    game_values.scoreposition = SCOREPOS_CORNERS;
    SetupMatch();
    // Teams go left to right, then top to bottom: 0 and 1 along the top, 2 and 3 along the bottom.
    const int16_t expected[4][2] = {{5, 5}, {545, 5}, {5, 434}, {545, 434}};
    for (int t = 0; t < 4; t++) {
        EXPECT_EQ(score[t]->startx, expected[t][0]) << t;
        EXPECT_EQ(score[t]->starty, expected[t][1]) << t;
    }
}

TEST_F(GameLoop, TheMapsAmbientCloudsAndGhostsComeFromRandInTheirOrder) {
    world.keep(g_map.eyecandy);
    const unsigned seed = 4321;

    // The same draws by hand: kind, speed (a slow one made 1.0), x, y.
    g_map.eyecandy = EYECANDY_CLOUDS;
    // The same seed is set twice: once for SetupMatch and once for the draws repeated by hand. An
    // extra, missing or reordered rand call in the set-up shifts all the values that follow and
    // fails the test.
    srand(seed);
    SetupMatch();
    srand(seed);
    ASSERT_EQ(eyecandyfront.count, 4);
    for (int i = 0; i < 4; i++) {
        const int kind = rand() % 2;
        // The first kind ranges from -2.5 to 2.5 and the second from -2.0 to 2.0, in steps of 0.1.
        float speed = kind == 0 ? (rand() % 51 - 25) / 10.0f : (rand() % 41 - 20) / 10.0f;
        if (speed > -0.5f && speed < 0.5f) speed = 1.0f;
        // x must be drawn before y; separate declarators are evaluated from left to right, so one
        // line keeps that order.
        const int x = rand() % 640, y = rand() % 100;
        auto* cloud = dynamic_cast<EC_Cloud*>(eyecandyfront.items[i]);
        ASSERT_NE(cloud, nullptr);
        EXPECT_EQ(cloud->spr, &spr_clouds[kind]) << i;
        EXPECT_FLOAT_EQ(cloud->velx, speed) << i;
        EXPECT_FLOAT_EQ(cloud->x, x) << i;
        EXPECT_FLOAT_EQ(cloud->y, y) << i;
    }
    // The clouds must be gone before the ghosts are counted, or there would be more than 12 items.
    CleanUp();

    // A slow ghost goes left at 1.0 and costs one more draw.
    g_map.eyecandy = EYECANDY_GHOSTS;
    srand(seed);
    SetupMatch();
    srand(seed);
    ASSERT_EQ(eyecandyfront.count, 12);
    int slow = 0;
    for (int i = 0; i < 12; i++) {
        const int kind = rand() % 3;
        float speed = (rand() % 51 - 25) / 10.0f;
        // Exactly 0.5 either way is kept. Below that the extra draw has to be repeated here too,
        // or every later ghost would be compared with the wrong numbers.
        if (speed > -0.5f && speed < 0.5f) {
            speed = -1.0f;
            rand();
            slow++;
        }
        const int x = rand() % 640, y = rand() % 100;
        auto* ghost = dynamic_cast<EC_Ghost*>(eyecandyfront.items[i]);
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->spr, &spr_ghosts[kind]) << i;
        EXPECT_FLOAT_EQ(ghost->velx, speed) << i;
        EXPECT_FLOAT_EQ(ghost->x, x) << i;
        EXPECT_FLOAT_EQ(ghost->y, y) << i;
    }
    EXPECT_GT(slow, 0) << "the seed is meant to give at least one slow ghost";
    CleanUp();

    g_map.eyecandy = EYECANDY_NONE;
    SetupMatch();
    EXPECT_EQ(eyecandyfront.count, 0);
}

TEST_F(GameLoop, FixedKeysAndTheWindowClose) {
    ManualClock clock;
    startWithoutFade();

    const bool fullscreen = game_values.fullscreen;
    pushKey(SDLK_RETURN, KMOD_LALT);
    ASSERT_TRUE(RunGameFrame(rates));
    EXPECT_NE(game_values.fullscreen, fullscreen);
    // Switching the mode may give a new screen surface, and a blitdest still on the old one would
    // draw to the wrong place.
    EXPECT_EQ(blitdest, screen);
    EXPECT_FALSE(game_values.paused) << "Alt+Enter never reaches the player input";

    pushKey(SDLK_F1);
    ASSERT_TRUE(RunGameFrame(rates));
    EXPECT_TRUE(game_values.showfps);

    pushKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunGameFrame(rates));
    EXPECT_TRUE(game_values.exitdialog) << "Escape is the first slot's Exit key";

    // A player is added so that the clean-up has something to remove. The exit dialog is still
    // open here, and Alt+F4 must work all the same.
    addPlayer(0);
    pushKey(SDLK_F4, KMOD_LALT);
    EXPECT_FALSE(RunGameFrame(rates));
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_EQ(list_players_cnt, 0) << "the match is cleaned up";

    // The first quit left RUN_QUIT behind, so the state is put back to prove that closing the
    // window sets it again.
    game_values.runstate = RUN_IN_GAME;
    addPlayer(0);
    pushQuit();
    EXPECT_FALSE(RunGameFrame(rates));
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_EQ(list_players_cnt, 0);
}

TEST_F(GameLoop, PacingSleepsShortAndYieldsTheRest) {
    PacingClock clock;
    game_values.framelimit = 16;
    const uint32_t start = clock.now;
    clock.now += 10; // the frame's work
    FinishFrame(start, rates);
    ASSERT_FALSE(clock.delays.empty());
    // 10 of the 16 ms are used, which leaves 6. One sleep of 4 stops 2 ms short, in case the sleep
    // overruns, and zero-length delays fill the rest up to exactly 16.
    EXPECT_EQ(clock.delays[0], 4u);
    EXPECT_TRUE(std::all_of(clock.delays.begin() + 1, clock.delays.end(), [](uint32_t d) { return d == 0; }));
    EXPECT_EQ(clock.now - start, 16u);
    // flip counts only the frame's work, 1000 / 10, while actual includes the waiting, 1000 / 16.
    EXPECT_FLOAT_EQ(rates.flip, 100.0f);
    EXPECT_FLOAT_EQ(rates.actual, 62.5f);

    clock.delays.clear();
    game_values.framelimit = 0;
    const uint32_t again = clock.now;
    clock.now += 3;
    FinishFrame(again, rates);
    EXPECT_TRUE(clock.delays.empty()) << "no frame limit: no waiting";
}

TEST_F(GameLoop, AFrameOfNoTimeWithoutALimitCountsAsOneMillisecond) {
    ManualClock clock;
    game_values.framelimit = 0;
    game_values.showfps = true;
    // Start and end are the same millisecond. Counting it as 1 avoids a division by zero and gives
    // 1000 / 1.
    FinishFrame(clock.now, rates);
    EXPECT_FLOAT_EQ(rates.actual, 1000.0f);
    EXPECT_FLOAT_EQ(rates.flip, 1000.0f);
}

TEST_F(GameLoop, AWholeMatchWithBotsEndsWhenTheModeSaysSoAndAPlayerLeaves) {
    PacingClock clock;
    game_values.framelimit = 16;
    game_values.playercontrol[0] = CONTROL_BOT;
    game_values.playercontrol[1] = CONTROL_BOT;
    game_values.runstate = RUN_IN_GAME;
    // The mode ends the match after 300 thinks and presses Exit 10 thinks later, which makes the
    // 310 expected below.
    world.mode.endAfter = 300;
    world.mode.pressExitAfter = 10;
    objectsfront.add(new TestObject("front", 100, 100));
    const uint32_t start = clock.now;

    RunGame();

    EXPECT_EQ(game_values.runstate, RUN_AT_MENU);
    EXPECT_EQ(world.mode.thinks, 310);
    EXPECT_TRUE(world.mode.gameover);
    EXPECT_EQ(list_players_cnt, 0);
    EXPECT_EQ(objectsfront.objects_cnt, 0) << "leaving cleans the match up";
    // 32 frames of fade-in, 310 updated frames, then the frame that leaves.
    EXPECT_EQ(clock.now - start, 342u * 16u);
}

} // namespace
