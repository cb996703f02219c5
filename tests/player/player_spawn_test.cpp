/*
 * Checks how a player comes into play: waiting, spawning, what a death keeps or clears, pipe
 * trips, and the steps one frame runs. A test sets the global options and map first, because the
 * player reads them when it is built or set up again, then takes a player from the fixture and
 * steps it frame by frame. Shared state such as the options, map, mode, effect layers and keys
 * outlives a single case, so the table-driven tests set or clear what their next row depends on.
 * Expected frame counts are exact, so one extra or missing step in the player's frame fails a
 * test.
 */
#include "player_fixture.h"

#include "core/score.h"
#include "effects/effect_layers.h"
#include "map/map.h"
#include "platform/eyecandy.h"
#include "player/bot.h"
#include "support/restore.h"

#include <cstdlib>
#include <functional>

namespace {

// Steps until the player is in `state`: the number of steps taken, or -1 within the limit.
int framesUntil(CPlayer& p, int32_t state, int limit, const std::function<void()>& step) {
    // The state is tested after the step, so a player already in the state is still stepped once
    // and the smallest answer is 1. The -1 of a timeout can therefore never equal an expected
    // count and fails a check for more than 0.
    for (int n = 1; n <= limit; n++) {
        step();
        if (p.state == state) return n;
    }
    return -1;
}

// The option is set to 5 steps, yet the counter starts at 0: only a later set-up takes the option
// over. One waiting frame is still needed before the spawn starts.
TEST_F(PlayerTest, ANewPlayerSpawnsOnItsFirstFrameWhateverTheRespawnOption) {
    game_values.respawntime = 5;
    CPlayer& p = newPlayer();
    EXPECT_EQ(p.state, PLAYER_WAITING);
    EXPECT_EQ(respawncounter, 0);
    frame(p);
    EXPECT_EQ(p.state, PLAYER_SPAWNING);
}

// A respawn step is 31 frames; with 0 steps the spawn starts on the frame after the death.
TEST_F(PlayerTest, RespawnWaitsThirtyOneFramesPerStep) {
    for (int16_t steps : {0, 1, 2, 5}) {
        SCOPED_TRACE(steps);
        CPlayer& p = readyPlayer();
        // Must come before SetupNewPlayer, which copies the option into respawncounter.
        game_values.respawntime = steps;
        p.SetupNewPlayer(); // what a death without the final flag does
        ASSERT_EQ(p.state, PLAYER_WAITING);
        ASSERT_EQ(respawncounter, steps);
        // Two steps wait 62 frames and five wait 155, well inside the limit of 400. Zero steps
        // still cost the one frame that notices the wait is over.
        const int expected = steps == 0 ? 1 : 31 * steps;
        EXPECT_EQ(framesUntil(p, PLAYER_SPAWNING, 400, [&] { frame(p); }), expected);
        EXPECT_EQ(respawncounter, 0);
    }
}

// One spawn style with what it must produce. The speed is read before any frame runs, the effects
// after the first frame, and the length is counted from the frame after that one.
struct SpawnStyleCase {
    int16_t style;
    // Negative is upward: the door style starts at rest, the others with an upward push.
    float spawnvely;
    int frontEffects, backEffects; // made when the spawn starts
    int framesToReady;             // after the spawn started
};

TEST_F(PlayerTest, SpawnStylesTheirEffectsAndLengths) {
    const SpawnStyleCase cases[] = {
        {SPAWNSTYLE_INSTANT, -4.5f, 1, 0, 1},
        {SPAWNSTYLE_DOOR, 0.0f, 0, 1, 37},
        {SPAWNSTYLE_SWIRL, -4.5f, 0, 0, 51},
    };
    for (const SpawnStyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        // Both layers are shared by all rows, so effects left from one style would be added to the
        // next one's counts.
        eyecandyfront.clean();
        eyecandyback.clean();
        game_values.spawnstyle = c.style;
        CPlayer& p = newPlayer();
        EXPECT_FLOAT_EQ(p.vely, c.spawnvely);
        frame(p);
        ASSERT_EQ(p.state, PLAYER_SPAWNING);
        // Read on the very frame the spawn starts. The swirl makes its puffs later, which is why
        // its row expects none here.
        EXPECT_EQ(eyecandyfront.count, c.frontEffects);
        EXPECT_EQ(eyecandyback.count, c.backEffects);
        EXPECT_EQ(framesUntil(p, PLAYER_READY, 200, [&] { frame(p); }), c.framesToReady);
    }
    // The swirl's four puffs come every second frame: 25 rings in 51 frames.
    EXPECT_EQ(eyecandyfront.count, 100);
}

// Progress through three key sequences before a death, and what must be left of it afterwards.
struct SequenceCase {
    const char* name;
    int32_t classic;
    int16_t spring, spike;
    int32_t classicAfter;
    int16_t springAfter, spikeAfter;
};

// The completed values are 11, 9 and 6. One less in any of them counts as unfinished and falls
// back to 0.
TEST_F(PlayerTest, OnlyCompletedClassicSpringAndSpikeSequencesSurviveADeath) {
    const SequenceCase cases[] = {
        {"completed", 11, 9, 6, 11, 9, 6},
        {"part way", 10, 8, 5, 0, 0, 0},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        p.classiccodeindex = c.classic;
        p.springcodeindex = c.spring;
        p.spikecodeindex = c.spike;
        // These start away from their cleared values, so the checks below can tell a reset from a
        // field that was never touched.
        p.fireballleftcodeindex = 3;
        p.bosscodeindex[2] = 4;
        p.superpow = true;
        p.downpresses = 2;
        p.SetupNewPlayer();
        EXPECT_EQ(p.classiccodeindex, c.classicAfter);
        EXPECT_EQ(p.springcodeindex, c.springAfter);
        EXPECT_EQ(p.spikecodeindex, c.spikeAfter);
        EXPECT_EQ(p.fireballleftcodeindex, 0);
        EXPECT_EQ(p.bosscodeindex[2], 0);
        EXPECT_FALSE(p.superpow);
        EXPECT_EQ(p.downpresses, 0);
    }
}

// The survival setting matters in survival mode only: the frag rows give it the opposite value to
// the expected shield, so a player that wrongly obeyed it would fail.
struct ShieldCase {
    const char* name;
    GameModeType mode;
    bool survivalShield;
    int16_t shieldtime;
    bool shield;
    int16_t timer;
};

// In survival with the setting on, a shield time of 0 still gives a shield, with 62 frames in
// place of the option. In frag mode 0 means no shield at all.
TEST_F(PlayerTest, SpawnShieldBySurvivalSettingAndShieldOption) {
    const ShieldCase cases[] = {
        {"survival, setting off", GAME_MODE_SURVIVAL, false, 100, false, 0},
        {"survival, setting on, no shield time", GAME_MODE_SURVIVAL, true, 0, true, 62},
        {"survival, setting on", GAME_MODE_SURVIVAL, true, 100, true, 100},
        {"frag, no shield time", GAME_MODE_FRAG, true, 0, false, 0},
        {"frag", GAME_MODE_FRAG, false, 100, true, 100},
    };
    for (const ShieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        mode.gamemode = c.mode;
        game_values.modesettings.survival.shield = c.survivalShield;
        game_values.shieldtime = c.shieldtime;
        // The shield is decided while the player is built, so mode and options have to be in place
        // before this call, and no frame runs before the checks.
        CPlayer& p = newPlayer();
        EXPECT_EQ(p.shield, c.shield);
        EXPECT_EQ(p.shieldtimer, c.timer);
    }
}

// The frames left of the last life's shield come back once the new life is in play.
TEST_F(PlayerTest, AShieldNotRenewedAtRespawnKeepsItsFrames) {
    game_values.shieldtime = 100;
    CPlayer& p = readyPlayer();
    frames(p, 10);
    game_values.shieldtime = 0;
    p.SetupNewPlayer();
    EXPECT_FALSE(p.shield);
    // Eleven below 100: ten for the frames run above and one already used when the player was
    // handed over ready. The set-up clears the flag but leaves the timer.
    EXPECT_EQ(p.shieldtimer, 89);
    frames(p, 2); // the spawn starts, then the instant spawn ends
    ASSERT_EQ(p.state, PLAYER_READY);
    EXPECT_TRUE(p.shield);
    // Of the two frames only the one that ends the spawn takes from the timer, so 89 becomes 88.
    EXPECT_EQ(p.shieldtimer, 88);
}

// A statue's shield runs without a timer. A player who dies as a statue (here it burns up)
// takes it into the next life only as far as the spawn gives a shield: without one the new
// life can be stomped and dies on a deadly floor.
TEST_F(PlayerTest, AStatueDeathCarriesNoShieldIntoALifeWithoutASpawnShield) {
    struct Case {
        const char* name;
        GameModeType mode;
        bool survivalShield;
        int16_t shieldtime;
        bool spawnShield;
    };
    const Case cases[] = {
        {"Shield None", GAME_MODE_FRAG, true, 0, false},
        {"Survival without its shield", GAME_MODE_SURVIVAL, false, 62, false},
        {"Shield 62", GAME_MODE_FRAG, false, 62, true},
    };
    ScopedRestore awards(game_values.awardstyle, AWARDSTYLE_NONE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.gamemode = c.mode;
        game_values.modesettings.survival.shield = c.survivalShield;
        game_values.shieldtime = c.shieldtime;
        loadMap(mapwriter::Map{}); // nothing to land on

        // A statue falling at full speed burns up while still a statue.
        CPlayer& p = readyPlayer();
        // The suit, the held down key and the turbo press together make the statue. The assertion
        // on statueAtDeath guards against the player burning up in its ordinary form, which would
        // prove nothing.
        p.furtailsuit = true;
        hold(GAMEKEY_DOWN);
        press(GAMEKEY_TURBO);
        p.inair = true;
        p.vely = 20.0f;
        bool statueAtDeath = false;
        const int died = framesUntil(p, PLAYER_WAITING, 150, [&] {
            // Sampled before the step, so the last value kept describes the player just before the
            // fatal frame. After that frame the fields already belong to the next life.
            statueAtDeath = p.statuetimer > 0 && p.shield;
            frame(p);
        });
        ASSERT_GT(died, 0);
        ASSERT_TRUE(statueAtDeath);
        // Without this the held down key would carry over into the next life and its checks.
        releaseAll();

        // The next life, in play.
        ASSERT_GT(framesUntil(p, PLAYER_READY, 5, [&] { frame(p); }), 0);
        EXPECT_EQ(p.shield, c.spawnShield);
        EXPECT_EQ(p.variantoffsetx == 128, c.spawnShield) << "drawn in the shield colours";

        // Another player comes down on its head.
        CScore stomperScore(1);
        int16_t stomperRespawn = 0;
        CPlayer stomper(1, 1, 1, 0, 1, nullptr, &stomperScore, &stomperRespawn, nullptr);
        // Set by hand to skip the stomper's own wait and spawn; it never runs a frame, only the
        // collision call below.
        stomper.state = PLAYER_READY;
        // The victim counts as standing still while the stomper has come down 10 pixels, from 30
        // above it to 20 above, with a downward speed. That makes the contact a landing on the
        // head.
        p.oldfy = p.fy;
        stomper.xi(static_cast<int16_t>(p.ix + 4));
        stomper.yi(static_cast<int16_t>(p.iy - 20));
        stomper.oldfx = stomper.fx;
        stomper.oldfy = static_cast<float>(p.iy - 30);
        stomper.vely = 5.0f;
        collisionhandler_p2p(stomper, p);
        EXPECT_EQ(p.state, c.spawnShield ? PLAYER_READY : PLAYER_WAITING) << "stomped";
        // Only a victim without a shield has died here. It needs another life before the floor
        // check, and that life must be unshielded too, or the floor would test nothing.
        if (p.state != PLAYER_READY) {
            ASSERT_GT(framesUntil(p, PLAYER_READY, 5, [&] { frame(p); }), 0);
            EXPECT_FALSE(p.shield);
        }

        // A deadly floor under its feet.
        for (int x = 0; x < MAPWIDTH; x++)
            g_map.tile_types[x][kFloorRow] = TILE_DEATH_ON_TOP;
        standOn(p, 100.0f);
        p.inair = true;
        // The old position is 4 pixels higher, so the next frame sees the player coming down onto
        // the floor and not already resting on it.
        p.oldfy = p.fy - 4.0f;
        frame(p);
        EXPECT_EQ(p.state, c.spawnShield ? PLAYER_READY : PLAYER_WAITING) << "the deadly floor";
        eyecandyfront.clean();
        eyecandyback.clean();
    }
}

TEST_F(PlayerTest, TheSpawnPointLiesInAPlayerSpawnArea) {
    // Repeated with twenty players so that a single fitting position is not enough to pass.
    for (int i = 0; i < 20; i++) {
        CPlayer& p = newPlayer();
        bool inside = false;
        for (int a = 0; a < g_map.spawn_area_count[0]; a++) {
            const SpawnArea& s = g_map.spawn_areas[0][a];
            // Areas are in tiles of 32 pixels, and width and height count the tiles beyond the
            // first. With left 2 and width 3, x must be at least 64 and x + 22 at most 192.
            inside |= p.ix >= s.left * 32 && p.ix + 22 <= (s.left + s.width + 1) * 32 && p.iy >= s.top * 32 &&
                      p.iy + 25 <= (s.top + s.height + 1) * 32;
        }
        EXPECT_TRUE(inside) << p.ix << "," << p.iy;
        // The float and previous positions must agree with the whole-pixel one, or the first frame
        // would see a move that never happened.
        EXPECT_FLOAT_EQ(p.fx, p.ix);
        EXPECT_FLOAT_EQ(p.oldfy, p.iy);
    }
}

TEST_F(PlayerTest, AMapWithoutSpawnAreasStillSpawnsThePlayer) {
    mapwriter::Map map = floorMap();
    for (int x = 0; x < mapwriter::kWidth; x++)
        for (int y = 0; y < mapwriter::kHeight; y++)
            map.at(x, y).noSpawn[0] = true;
    loadMap(map);
    // Makes sure the marks really removed the areas; otherwise the fixed position below could not
    // be put down to the fallback.
    ASSERT_EQ(g_map.spawn_area_total[0], 0);
    CPlayer& p = newPlayer();
    // The fallback is the corner of column 10, row 7: 10 * 32 = 320 and 7 * 32 = 224.
    EXPECT_EQ(p.ix, 320);
    EXPECT_EQ(p.iy, 224);
    frames(p, 2);
    EXPECT_EQ(p.state, PLAYER_READY);
}

// ---- Pipes ----

// Connection 0: a left-facing pipe mouth at column 10 (rows 5-6) and an up-facing one on
// row 11 (columns 4-5). Connection 1: a single up-facing mouth on row 11 (columns 15-16).
class PipeTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        mapwriter::Map map = floorMap();
        auto warp = [&](int x, int y, int dir, int conn) {
            map.at(x, y).warpDirection = dir;
            map.at(x, y).warpConnection = conn;
        };
        warp(10, 5, mapwriter::WARP_LEFT, 0);
        warp(10, 6, mapwriter::WARP_LEFT, 0);
        warp(4, 11, mapwriter::WARP_UP, 0);
        warp(5, 11, mapwriter::WARP_UP, 0);
        warp(15, 11, mapwriter::WARP_UP, 1);
        warp(16, 11, mapwriter::WARP_UP, 1);
        loadMap(map);
    }
    // The map's exit record of the opening at that cell.
    const WarpExit& exitAt(int x, int y) {
        const Warp& w = g_map.warps[x][y];
        for (int i = 0; i < g_map.warp_exit_count; i++)
            if (g_map.warp_exits[i].connection == w.connection && g_map.warp_exits[i].id == w.id)
                return g_map.warp_exits[i];
        ADD_FAILURE() << "no exit at " << x << "," << y;
        return g_map.warp_exits[0];
    }
};

struct PipeCase {
    const char* name;
    int inX, inY;   // a cell of the mouth entered
    int outX, outY; // a cell of the mouth the player must leave by
    int32_t entering, exiting;
    int framesIn, framesOut;
    float velx, vely; // when the player is ready again
};

// The entering state is opposite to the way the mouth faces, the exiting state follows the exit
// mouth. Sideways travel takes 28 frames and vertical travel 30, whichever end it happens at.
// Connection 1 has one opening, so the way out is the way in.
TEST_F(PipeTest, TravelLengthsExitAndSpeeds) {
    const PipeCase cases[] = {
        {"side pipe to an upward exit", 10, 5, 4, 11, PLAYER_ENTERING_RIGHT, PLAYER_EXITING_UP, 28, 30, 0.0f,
         -4.0f},
        {"floor pipe to a side exit", 4, 11, 10, 5, PLAYER_ENTERING_DOWN, PLAYER_EXITING_LEFT, 30, 28, -1.0f,
         1.0f},
        {"a single mouth sends the player back out", 15, 11, 15, 11, PLAYER_ENTERING_DOWN, PLAYER_EXITING_UP,
         30, 30, 0.0f, -4.0f},
    };
    for (const PipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        // Set so that the check after the trip inwards shows that the trip releases it.
        p.lockjump = true;
        p.enterwarp(&g_map.warps[c.inX][c.inY]);
        ASSERT_EQ(p.state, c.entering);
        EXPECT_EQ(framesUntil(p, c.exiting, 100, [&] { frame(p); }), c.framesIn);
        const WarpExit& out = exitAt(c.outX, c.outY);
        // The frame that changes the state also places the player at the exit, so the position can
        // be compared without another step.
        EXPECT_EQ(p.ix, out.exit_x);
        EXPECT_EQ(p.iy, out.exit_y);
        EXPECT_FALSE(p.lockjump);
        EXPECT_FLOAT_EQ(p.velx, c.velx);
        EXPECT_FLOAT_EQ(p.vely, c.vely);

        const int16_t exitx = p.ix, exity = p.iy;
        EXPECT_EQ(framesUntil(p, PLAYER_READY, 100, [&] { frame(p); }), c.framesOut);
        // One pixel per frame away from the mouth (oldfx, oldfy: where the travel ended). The
        // frame that ends the trip already moves the player by the exit's speed, then gravity.
        EXPECT_EQ(std::abs(static_cast<int>(p.oldfx) - exitx) + std::abs(static_cast<int>(p.oldfy) - exity),
                  c.framesOut);
        EXPECT_NEAR(p.fy - p.oldfy, c.vely, 1e-4);
        EXPECT_FLOAT_EQ(p.vely, c.vely + kGravity);
    }
}

TEST_F(PipeTest, EnteringMovesInOnePixelPerFrameWithoutPhysics) {
    CPlayer& p = readyPlayer();
    p.enterwarp(&g_map.warps[10][5]); // faces left: the player goes in moving right
    EXPECT_FLOAT_EQ(p.velx, 1.0f);
    EXPECT_FLOAT_EQ(p.vely, 0.0f);
    const int16_t x = p.ix, y = p.iy;
    // Input against the direction of travel, and a jump: neither may change the speed or position
    // of a player inside a pipe.
    hold(GAMEKEY_LEFT);
    press(GAMEKEY_JUMP);
    frames(p, 5);
    EXPECT_EQ(p.ix, x + 5);
    EXPECT_EQ(p.iy, y);
    EXPECT_FLOAT_EQ(p.velx, 1.0f);
    EXPECT_EQ(p.warpcounter, 5);
    EXPECT_FLOAT_EQ(p.oldfx, p.fx - 1.0f);
}

TEST_F(PipeTest, EnteringLocksTheConnectionOnlyWithWarpLocksOn) {
    CPlayer& p = readyPlayer();
    p.enterwarp(&g_map.warps[4][11]);
    EXPECT_FALSE(g_map.isconnectionlocked(0));

    // The lock time is read on entry, so a second player has to enter after it is set. The lock
    // belongs to one connection, and the other stays open.
    game_values.warplocktime = 120;
    CPlayer& q = readyPlayer();
    q.enterwarp(&g_map.warps[4][11]);
    EXPECT_TRUE(g_map.isconnectionlocked(0));
    EXPECT_FALSE(g_map.isconnectionlocked(1));
}

// The map refuses entry to a connection without openings; a player put into one by hand
// comes out where it is.
TEST_F(PipeTest, AConnectionWithoutOpeningsEndsTheTripInPlace) {
    CPlayer& p = readyPlayer();
    p.state = PLAYER_ENTERING_RIGHT;
    p.warpconnection = 7;
    p.warpid = 0;
    // One short of the 28 frames of a sideways trip, so the single frame below moves one more
    // pixel, finds no exit and ends the trip with the counter back at 0.
    p.warpcounter = 27;
    const int16_t x = p.ix;
    frame(p);
    EXPECT_EQ(p.state, PLAYER_READY);
    EXPECT_EQ(p.ix, x + 1);
    EXPECT_EQ(p.warpcounter, 0);
}

struct ExitShieldCase {
    const char* name;
    int16_t shieldtime;
    bool shieldBefore;
    int16_t timerBefore;
    bool shieldAfter;
    int16_t timerAfter;
};

TEST_F(PipeTest, LeavingAPipeGivesTheLongerShield) {
    const ExitShieldCase cases[] = {
        {"no shield", 50, false, 0, true, 50},
        {"a longer shield stays", 50, true, 100, true, 100},
        {"a shorter shield is renewed", 50, true, 10, true, 50},
        {"shield option off", 0, false, 0, false, 0},
    };
    for (const ExitShieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        game_values.shieldtime = c.shieldtime;
        p.shield = c.shieldBefore;
        p.shieldtimer = c.timerBefore;
        p.enterwarp(&g_map.warps[10][5]);
        // Called directly in place of running the trip, so no frame takes from the shield timer
        // and the values compare exactly.
        p.chooseWarpExit();
        EXPECT_EQ(p.shield, c.shieldAfter);
        EXPECT_EQ(p.shieldtimer, c.timerAfter);
    }
}

// ---- The frame's order ----

struct VariantCase {
    const char* name;
    std::function<void(CPlayer&, CGameMode&)> setup;
    int16_t variant;
};

// Rows set several conditions at once to fix their rank: invincible beats tagged, tagged beats
// star holder, and both star holder and freeze beat the shield. The invincible row sets
// starvariant itself, and one frame is too short for the flash to move on from 64.
TEST_F(PlayerTest, ColourVariantFirstMatchWins) {
    const VariantCase cases[] = {
        {"plain", [](CPlayer&, CGameMode&) {}, 0},
        {"shielded", [](CPlayer& p, CGameMode&) { p.shield = true, p.shieldtimer = 50; }, 128},
        {"frozen by another team",
         [](CPlayer& p, CGameMode&) {
             p.shield = true, p.shieldtimer = 50;
             game_values.slowdownfreeze = true, game_values.slowdownteam = 1;
         },
         256},
        {"ztar holder",
         [](CPlayer& p, CGameMode& m) { m.starholder = &p, p.shield = true, p.shieldtimer = 50; }, 192},
        {"shine holder",
         [](CPlayer& p, CGameMode& m) {
             m.starholder = &p, game_values.modesettings.star.startype = STARTYPE_SHINE;
         },
         224},
        {"tagged holder", [](CPlayer& p, CGameMode& m) { m.starholder = &p, m.tagged = &p; }, 160},
        {"invincible",
         [](CPlayer& p, CGameMode& m) { m.tagged = &p, p.invincible = true, p.starvariant = 64; }, 64},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        // The setups write to the shared mode and options, so these are put back before each row;
        // a holder left from the row before would outrank a plain or shielded player.
        mode.tagged = mode.starholder = nullptr;
        game_values.slowdownfreeze = false;
        game_values.slowdownteam = -1;
        game_values.modesettings.star.startype = STARTYPE_ZTAR;
        c.setup(p, mode);
        frame(p);
        EXPECT_EQ(p.variantoffsetx, c.variant);
    }
    // The last row leaves the mode pointing at this test's player, so the pointers are dropped
    // here.
    mode.tagged = mode.starholder = nullptr;
}

TEST_F(PlayerTest, StarPowerFlashesAndEndsAfter581Frames) {
    CPlayer& p = readyPlayer();
    p.invincible = true;
    // The flash has moved on by one colour offset, 32, after four frames.
    frames(p, 4);
    EXPECT_EQ(p.starvariant, 32);
    EXPECT_TRUE(game_values.playerinvincible);
    // 4 + 576 makes 580 frames with the power still on; the single frame after it is the 581st and
    // ends it.
    frames(p, 576);
    EXPECT_TRUE(p.invincible);
    frame(p);
    EXPECT_FALSE(p.invincible);
    EXPECT_EQ(p.starvariant, 0);
}

// A brain that counts its calls and remembers the key control it was handed. It presses nothing,
// so the player stays idle.
class CountingBrain : public CPlayerAI {
  public:
    void Think(COutputControl* keys) override {
        thinks++;
        seen = keys;
    }
    int thinks = 0;
    COutputControl* seen = nullptr;
};

TEST_F(PlayerTest, ABotThinksOnlyOnItsTurnAndOnlyWhenReady) {
    auto* brain = new CountingBrain;
    CPlayer& p = newPlayer(brain);
    EXPECT_EQ(brain->player, &p);
    // The turn passes through four slots. Frame 0 is slot 0's turn as well, but the player is only
    // starting its spawn then, so a third call would mean that the ready condition was ignored.
    for (int f = 0; f < 10; f++) {
        game_values.botturn = static_cast<int16_t>(f % 4);
        frame(p);
    }
    // Ready from the second frame; slot 0's turns among frames 1-9 are frames 4 and 8.
    EXPECT_EQ(brain->thinks, 2);
    EXPECT_EQ(brain->seen, &keys());
}

TEST_F(PlayerTest, AWaitingPlayerDoesNothingButWait) {
    game_values.respawntime = 3;
    CPlayer& p = readyPlayer();
    p.SetupNewPlayer();
    // Set after SetupNewPlayer so that the star timer would run if a waiting frame got that far.
    p.invincible = true;
    const float y = p.fy;
    hold(GAMEKEY_RIGHT);
    // Three steps are a wait of 93 frames, so ten frames stay inside the first step and the
    // subtimer simply counts them.
    frames(p, 10);
    EXPECT_EQ(p.state, PLAYER_WAITING);
    EXPECT_FLOAT_EQ(p.velx, 0.0f);
    EXPECT_FLOAT_EQ(p.fy, y);
    EXPECT_EQ(p.invincibletimer, 0); // the star step comes after the wait
    EXPECT_EQ(p.respawnsubtimer, 10);
}

} // namespace
