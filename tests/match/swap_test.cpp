/*
 * Exercises the player swap, the hammer-kill count that can bring up a boss's head, and the fade
 * into boss mode. The fixture puts players at places, speeds and items computed from their slot,
 * so a test can tell whose state a player ended up with. SwapPlayers, AddHammerKill or
 * EnterBossMode starts an effect, and where it takes time RunGameFrame is called until it
 * finishes. Everything meets in shared globals (game_values, list_players, the effect layers), so
 * tests that loop over cases reset what the previous case left behind. Random draws are steered by
 * seeding rand() just before the call.
 */
#include "core/match_services.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "match/swap.h"
#include "match_world.h"
#include "platform/eyecandy.h"
#include "platform/gfx.h"
#include "platform/path.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A seed whose first rand() gives `value` modulo `mod`.
unsigned seedFor(int mod, int value) {
    // Tries seeds upward from 1 and has no other way out, so `value` must lie in 0 to mod - 1. The
    // search itself uses up the draw: callers pass the result to srand() again to get that first
    // number back.
    for (unsigned s = 1;; s++) {
        srand(s);
        if (rand() % mod == value) return s;
    }
}

// Counts by dynamic_cast, so objects of classes derived from T count too. Only the first `count`
// entries are looked at.
template <class T> int countEffects(CEyecandyContainer& layer) {
    int n = 0;
    for (int i = 0; i < layer.count; i++)
        if (dynamic_cast<T*>(layer.items[i])) n++;
    return n;
}

// Players in list_players on no map, the display open for the swap's drawing, every game
// value the swap and the boss entry touch given back afterwards.
class Swap : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gfx_init(640, 480, false));
        blitdest = screen;
        gv& v = game_values;
        // Saving comes before the assignments below; otherwise the test's own values would be the
        // ones given back.
        for (auto* kept : {&v.swapblink, &v.secrets, &v.music, &v.sound})
            world.keep(*kept);
        world.keep(v.swapstyle);
        world.keep(v.swapprogress);
        world.keep(v.swapblinkcounter);
        world.keep(v.hammerkills);
        world.keep(v.bosspeeker);
        world.keep(v.framelimit);
        world.keep(bossgamemode);
        v.sound = v.music = false;
        v.framelimit = 0;
        v.fadealpha = v.fadestep = 0;
        v.runstate = RUN_IN_GAME;
        // -1 stands for no boss head on show; a boss type here blocks the hammer draw.
        v.bosspeeker = -1;
        bossgamemode = &boss;
        // Distinct corners for the four score boxes, from which the swap tests derive the item's
        // path: slot 2 has its corner at (200, 7), so its item box is expected at (237, 32).
        for (int t = 0; t < 4; t++) {
            score[t]->x = static_cast<int16_t>(100 * t);
            score[t]->y = static_cast<int16_t>(5 + t);
        }
    }
    void TearDown() override { gfx_close(); }

    // Slot s at (50 + 100 s, 100 + 10 s) moving at s + 1 with stored item 3 + s.
    void addPlayers(int n, const std::vector<int>& notready = {}) {
        for (int16_t s = 0; s < n; s++) {
            CPlayer* p = addPlayer(s, static_cast<int16_t>(50 + 100 * s), static_cast<int16_t>(100 + 10 * s));
            p->velx = s + 1.0f;
            game_values.storeditems[s] = static_cast<int16_t>(3 + s);
        }
        // Indexes the list by slot, which is right only if the list was empty before the loop
        // above. Tests that add players repeatedly empty it between cases.
        for (int s : notready)
            list_players[s]->state = PLAYER_WAITING;
    }

    MatchWorld world{4};
    // bossgamemode points here during a test, so the type EnterBossMode sets can be read back and
    // the current mode compared with this address.
    CGM_Boss boss;
    FrameRates rates;
};

TEST_F(Swap, ReadyPlayersTakeOverTheirPartnersPlaceMotionAndItem) {
    struct Case {
        int players;
        std::vector<int> notready;
        int offset;
        std::vector<int> partner; // per list position, whose state it takes (-1 not in the swap)
    };
    // With everyone ready, position k takes the state of (k + 1 + offset) modulo the player count:
    // three players at offset 1 give 0 from 2, 1 from 0 and 2 from 1. Players who are not ready
    // break this simple rotation, hence the last two rows.
    const Case cases[] = {
        {2, {}, 0, {1, 0}},         {3, {}, 0, {1, 2, 0}},    {3, {}, 1, {2, 0, 1}},
        {4, {}, 0, {1, 2, 3, 0}},   {4, {}, 1, {2, 3, 0, 1}}, {4, {}, 2, {3, 0, 1, 2}},
        {4, {1}, 1, {2, -1, 0, 3}}, // the last one searched keeps its own state
        {3, {0}, 0, {-1, 2, 1}},
    };
    game_values.swapstyle = SWAPSTYLE_INSTANT;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, offset " + std::to_string(c.offset));
        addPlayers(c.players, c.notready);
        // The offset is drawn modulo one less than the ready players, since a shift by the full
        // count would give everyone themselves. Four players with one waiting make ready 3, so the
        // draw is modulo 2 and offset 1 is its highest value.
        const int ready = c.players - static_cast<int>(c.notready.size());
        const int16_t user = static_cast<int16_t>(c.players - 1);
        srand(seedFor(ready - 1, c.offset));

        ASSERT_TRUE(SwapPlayers(user));

        for (int k = 0; k < c.players; k++) {
            const CPlayer& p = *list_players[k];
            const int m = c.partner[k];
            if (m < 0) {
                EXPECT_EQ(p.ix, 50 + 100 * k) << "a player out of the swap stays";
                EXPECT_EQ(game_values.storeditems[k], 3 + k);
                continue;
            }
            // Traced for three players at offset 1, position 0 has m = 2: it lands at (250, 120)
            // with speed 3 and item 5, its glide starts from x 50, and its item moves from box x
            // 37 to (237, 32).
            EXPECT_EQ(p.ix, 50 + 100 * m) << "position " << k;
            EXPECT_EQ(p.iy, 100 + 10 * m);
            EXPECT_EQ(p.velx, m + 1.0f);
            EXPECT_EQ(game_values.storeditems[k], 3 + m) << "the item goes with the place";
            EXPECT_EQ(p.swapfromx, 50.0f + 100 * k);
            EXPECT_EQ(p.swapitemfromx, 100 * k + 37) << "its own box";
            EXPECT_EQ(p.swapitemtox, 100 * m + 37) << "the partner's box";
            EXPECT_EQ(p.swapitemtoy, 5 + m + 25);
            // Moved into the user's old place: a hazard death there is the user's kill.
            EXPECT_EQ(p.killcredit, m == user ? list_players[user] : nullptr);
            EXPECT_EQ(p.killcredittimer, m == user ? 62 : 0);
        }
        EXPECT_EQ(countEffects<EC_SingleAnimation>(eyecandyfront), ready);
        EXPECT_FALSE(game_values.swapping) << "the instant style does not animate";

        // Slots start again at 0 in the next case and the puffs are counted from an empty layer,
        // so both players and effects have to go here.
        for (int16_t i = 0; i < list_players_cnt; i++)
            delete list_players[i];
        list_players_cnt = 0;
        eyecandyfront.clean();
    }
}

TEST_F(Swap, FewerThanTwoReadyPlayersSwapNothing) {
    game_values.swapstyle = SWAPSTYLE_WALK;
    // Only position 1 stays ready and finds no partner. The refusal must come before the walk
    // style's shade is set, which is why fadealpha is checked as well.
    addPlayers(3, {0, 2});
    EXPECT_FALSE(SwapPlayers(1));
    EXPECT_FALSE(game_values.swapping);
    EXPECT_EQ(game_values.fadealpha, 0);
    EXPECT_EQ(list_players[1]->ix, 150);
    EXPECT_EQ(game_values.storeditems[1], 4);
}

TEST_F(Swap, TheMushroomJustUsedIsRemovedAtOnce) {
    game_values.swapstyle = SWAPSTYLE_BLINK;
    addPlayers(2);
    auto* used = new TestObject("mushroom", 0, 0);
    used->dead = true;
    objectcollisionitems.add(used);
    objectcollisionitems.add(new TestObject("other", 0, 0));
    ASSERT_TRUE(SwapPlayers(0));
    // No frame has run since the call, so the dead object was removed by SwapPlayers itself and
    // not by a later update.
    EXPECT_EQ(objectcollisionitems.objects_cnt, 1);
    EXPECT_EQ(countEffects<EC_SingleAnimation>(eyecandyfront), 0) << "the blink style puffs at its end";
}

// The animated styles run 51 frames of the game loop with the match frozen, the players
// gliding or blinking to their new places; the instant style runs none.
TEST_F(Swap, TheAnimatedStylesRun51FramesWithTheMatchFrozen) {
    struct Case {
        int16_t style;
        int frames;
        int16_t alpha; // the shade during the swap
        int endpuffs;
    };
    const Case cases[] = {
        {SWAPSTYLE_WALK, 51, 72, 0},
        {SWAPSTYLE_BLINK, 51, 0, 2},
        {SWAPSTYLE_INSTANT, 0, 0, 0},
    };
    ManualClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        game_values.swapstyle = c.style;
        addPlayers(2);
        // The closing frame of the previous case raised this to 1.
        world.mode.thinks = 0;
        ASSERT_TRUE(SwapPlayers(0));
        EXPECT_EQ(game_values.fadealpha, c.alpha);
        // Drops the puffs the instant style makes at the start, so the count after the loop holds
        // just those made at the end.
        eyecandyfront.clean();

        int frames = 0;
        bool blinkedback = false;
        // The cap of 100 ends the loop even if swapping never clears; the frame count then fails
        // the test. For the instant style the body is not entered at all.
        while (game_values.swapping && frames < 100) {
            ASSERT_TRUE(RunGameFrame(rates));
            // Player 0 started at x 50 and belongs at 150 after the swap, so seeing 50 after a
            // frame means it was drawn back to its old place.
            if (c.style == SWAPSTYLE_BLINK && list_players[0]->ix == 50) blinkedback = true;
            frames++;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(world.mode.thinks, 0) << "no update while swapping";
        EXPECT_EQ(game_values.fadealpha, 0);
        EXPECT_EQ(game_values.swapprogress, 0.0f);
        // NOTE: the walk's last step is at a progress just short of 1 in float.
        EXPECT_NEAR(list_players[0]->fx, 150.0f, 0.01f) << "at the partner's place in the end";
        EXPECT_NEAR(list_players[1]->fx, 50.0f, 0.01f);
        EXPECT_EQ(countEffects<EC_SingleAnimation>(eyecandyfront), c.endpuffs);
        EXPECT_EQ(blinkedback, c.style == SWAPSTYLE_BLINK) << "shown at the old place while blinking";

        ASSERT_TRUE(RunGameFrame(rates));
        EXPECT_EQ(world.mode.thinks, 1) << "the match goes on";

        for (int16_t i = 0; i < list_players_cnt; i++)
            delete list_players[i];
        list_players_cnt = 0;
        eyecandyfront.clean();
    }
}

TEST_F(Swap, HammerKillsCallTheSledgeBossHeadWithSecretsOn) {
    // Without secrets the count only grows.
    game_values.secrets = false;
    // These add up to 7, past the threshold of 5, so it is the secrets switch and not a low count
    // that keeps the head away.
    for (int16_t kills : {1, 1, 2, 1, 2})
        AddHammerKill(kills);
    EXPECT_EQ(game_values.hammerkills, 7);
    EXPECT_EQ(eyecandyfront.count, 0);

    game_values.secrets = true;
    game_values.hammerkills = 0;
    for (int16_t kills : {1, 1, 2})
        AddHammerKill(kills);
    EXPECT_EQ(game_values.hammerkills, 4);
    EXPECT_EQ(eyecandyfront.count, 0) << "below 5 no draw at all";

    // At 5: a losing draw keeps the count, and the next kill draws again.
    srand(seedFor(3, 1));
    AddHammerKill(1);
    EXPECT_EQ(game_values.hammerkills, 5);
    EXPECT_EQ(eyecandyfront.count, 0);

    // A winning draw while the match is over or a head shows calls nothing.
    world.mode.gameover = true;
    srand(seedFor(3, 0));
    AddHammerKill(1);
    EXPECT_EQ(eyecandyfront.count, 0);
    world.mode.gameover = false;
    game_values.bosspeeker = BOSS_TYPE_FLAME;
    // Seeded afresh before each kill that should win, because an earlier kill may have used up the
    // winning number. The two blocked kills still count, taking 5 to 7.
    srand(seedFor(3, 0));
    AddHammerKill(1);
    EXPECT_EQ(eyecandyfront.count, 0);
    EXPECT_EQ(game_values.hammerkills, 7);
    game_values.bosspeeker = -1;

    srand(seedFor(3, 0));
    AddHammerKill(2);
    ASSERT_EQ(countEffects<EC_BossPeeker>(eyecandyfront), 1);
    // The layer was checked to be empty before this kill, so the head is its first entry.
    const auto* peeker = static_cast<EC_BossPeeker*>(eyecandyfront.items[0]);
    EXPECT_EQ(game_values.bosspeeker, BOSS_TYPE_SLEDGE);
    EXPECT_EQ(peeker->srcy, 0) << "the sledge boss's head";
    EXPECT_GE(peeker->wait, 90);
    EXPECT_LT(peeker->wait, 180);
    EXPECT_EQ(game_values.hammerkills, 0) << "the count starts over";
}

TEST_F(Swap, TheBossEntryRunsOnlyInARunningMatchOfAnotherMode) {
    struct Case {
        const char* name;
        int32_t state;
        GameModeType mode;
        bool enters;
    };
    const Case cases[] = {
        {"a running match", RUN_IN_GAME, GAME_MODE_CLASSIC, true},
        {"a boss fade already running", RUN_START_FADE, GAME_MODE_CLASSIC, false},
        {"on a boss map", RUN_IN_GAME, GAME_MODE_BOSS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_values.runstate = c.state;
        world.mode.gamemode = c.mode;
        game_values.fadealpha = game_values.fadestep = 0;
        // Starts from a type other than the one requested, so a refused entry that still changed
        // the type would show.
        boss.SetBossType(BOSS_TYPE_SLEDGE);

        EnterBossMode(BOSS_TYPE_FLAME);

        EXPECT_EQ(boss.GetBossType(), c.enters ? BOSS_TYPE_FLAME : BOSS_TYPE_SLEDGE);
        EXPECT_EQ(game_values.fadealpha, c.enters ? 2 : 0);
        EXPECT_EQ(game_values.fadestep, c.enters ? 2 : 0);
        EXPECT_EQ(game_values.runstate, c.enters ? RUN_START_FADE : c.state);
    }
}

// The entry fades for 127 frames with the match frozen; at full black the loop loads the
// boss's map in the boss mode and returns for a new match.
TEST_F(Swap, AtFullBlackTheLoopSwitchesToTheBossMap) {
    const struct {
        BossType type;
        const char* background;
    } cases[] = {
        {BOSS_TYPE_SLEDGE, "Castle_Dungeon.png"},
        {BOSS_TYPE_BOMB, "Land_GreenHillsAndClouds.png"},
        {BOSS_TYPE_FLAME, "Underground_BrownRockWall.png"},
    };
    ManualClock clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        // The previous case left the boss mode current, and EnterBossMode refuses to start from
        // there, so state and mode are both put back.
        game_values.runstate = RUN_IN_GAME;
        game_values.gamemode = &world.mode;
        world.mode.thinks = 0;
        addPlayers(2);
        EnterBossMode(c.type);

        int frames = 0;
        // The call that switches maps returns false and is not counted: 127 frames are played and
        // the next call leaves the loop. The cap of 300 stops a fade that never ends.
        while (RunGameFrame(rates) && frames < 300)
            frames++;
        EXPECT_EQ(frames, 127);
        EXPECT_EQ(world.mode.thinks, 0);
        EXPECT_EQ(game_values.runstate, RUN_IN_GAME);
        EXPECT_EQ(game_values.gamemode, &boss);
        EXPECT_EQ(list_players_cnt, 0) << "the match was cleaned up";
        EXPECT_STREQ(g_map.background_file, c.background);
        // Compared with the map's own block cells, the container would show blocks left over from
        // the previous map as a surplus.
        int cells = 0;
        for (int x = 0; x < MAPWIDTH; x++)
            for (int y = 0; y < MAPHEIGHT; y++)
                if (g_map.blocks[x][y]) cells++;
        EXPECT_EQ(objectblocks.objects_cnt, cells) << "the boss map's own blocks";
    }
}

// A boss map that cannot be read starts no boss game on whatever g_map holds: the loop
// goes back to the menu with the shade lifted.
TEST_F(Swap, ABrokenBossMapLeavesForTheMenu) {
    convertPath("maps"); // the root is filled on first use
    TempDir data;
    data.write("maps/special/dungeon.map", "not a map");
    // Declared after the temporary directory and so destroyed before it: the old root is back by
    // the time the directory goes away.
    ScopedRestore<char[4098]> root(RVK_Root_Data_Dir);
    // The buffer holds 4098 characters, so the directory's path may have at most 4096 beside the
    // slash and the terminator.
    std::strcpy(RVK_Root_Data_Dir, (data.path() + "/").c_str());
    ManualClock clock;
    addPlayers(2);
    EnterBossMode(BOSS_TYPE_SLEDGE);

    int frames = 0;
    while (RunGameFrame(rates) && frames < 300)
        frames++;
    // The same 127 frames as a good map: the unreadable file comes to light only at full black,
    // when the map is loaded.
    EXPECT_EQ(frames, 127);
    EXPECT_EQ(game_values.runstate, RUN_AT_MENU);
    EXPECT_EQ(game_values.fadealpha, 0);
    EXPECT_EQ(game_values.fadestep, 0);
    EXPECT_EQ(game_values.gamemode, &world.mode) << "the boss mode is not made current";
    EXPECT_EQ(list_players_cnt, 0);
}

} // namespace
