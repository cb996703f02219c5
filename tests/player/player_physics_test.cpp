#include "player_fixture.h"

#include "effects/effect_layers.h"
#include "platform/eyecandy.h"

#include <functional>

namespace {

struct RunCase {
    const char* name;
    std::function<void(CPlayer&)> setup;
    bool turbo;
    int frames;
    float expected; // velx after the frames, Right held from rest
};

TEST_F(PlayerTest, RunSpeedsByGroundKeysAndMode) {
    const RunCase cases[] = {
        {"walk, one frame", [](CPlayer&) {}, false, 1, 0.5f},
        {"walk, top", [](CPlayer&) {}, false, 20, 4.0f},
        {"turbo, top", [](CPlayer&) {}, true, 20, 5.5f},
        {"ice, one frame", [](CPlayer& p) { p.onice = true; }, false, 1, 0.125f},
        {"ice, top", [](CPlayer& p) { p.onice = true; }, true, 60, 5.5f},
        {"star dash, one frame", [](CPlayer& p) { p.stardashright = true; }, true, 1, 1.0f},
        {"star dash, top", [](CPlayer& p) { p.stardashright = true; }, true, 20, 10.0f},
        {"star dash on ice", [](CPlayer& p) { p.stardashright = true, p.onice = true; }, true, 1, 0.125f},
        {"tagged walk", [this](CPlayer& p) { mode.tagged = &p; }, false, 20, 5.0f},
        {"tagged turbo", [this](CPlayer& p) { mode.tagged = &p; }, true, 20, 6.5f},
        {"another team's clock", [](CPlayer&) { game_values.slowdownteam = 2; }, true, 20, 2.2f},
        {"tagged and slowed", [this](CPlayer& p) { mode.tagged = &p, game_values.slowdownteam = 2; }, true,
         20, 2.2f},
        {"own team's clock", [](CPlayer&) { game_values.slowdownteam = 0; }, true, 20, 5.5f},
        {"jailed", [](CPlayer& p) { p.jailtimer = 500; }, false, 20, 2.2f},
        {"frozen by another team",
         [](CPlayer&) { game_values.slowdownteam = 2, game_values.slowdownfreeze = true; }, true, 20, 0.0f},
        {"jailed while own clock freezes",
         [](CPlayer& p) {
             p.jailtimer = 500, game_values.slowdownteam = 0, game_values.slowdownfreeze = true;
         },
         false, 20, 0.0f},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        mode.tagged = nullptr;
        game_values.slowdownteam = -1;
        game_values.slowdownfreeze = false;
        c.setup(p);
        releaseAll();
        hold(GAMEKEY_RIGHT);
        hold(GAMEKEY_TURBO, c.turbo);
        for (int i = 0; i < c.frames; i++) {
            p.inair = false; // the floor is not there for the controls: keep the player on it
            frame(p);
        }
        EXPECT_FLOAT_EQ(p.velx, c.expected);
    }
    mode.tagged = nullptr;
}

TEST_F(PlayerTest, LeftMirrorsRightAndBothTogetherLetFrictionAct) {
    CPlayer& p = readyPlayer();
    hold(GAMEKEY_LEFT);
    frames(p, 20);
    EXPECT_FLOAT_EQ(p.velx, -4.0f);

    hold(GAMEKEY_RIGHT);
    frame(p);
    EXPECT_FLOAT_EQ(p.velx, -3.8f);
}

struct FrictionCase {
    const char* name;
    bool inair, onice;
    float from, expected;
};

TEST_F(PlayerTest, FrictionSlowsTowardZeroWithoutCrossingIt) {
    const FrictionCase cases[] = {
        {"ground", false, false, 3.0f, 2.8f},        {"ground, left", false, false, -3.0f, -2.8f},
        {"air", true, false, 3.0f, 2.94f},           {"ice", false, true, -3.0f, -2.94f},
        {"ground, small", false, false, 0.1f, 0.0f}, {"air, small", true, false, -0.05f, 0.0f},
    };
    for (const FrictionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        p.inair = c.inair;
        p.onice = c.onice;
        p.velx = c.from;
        frame(p);
        EXPECT_FLOAT_EQ(p.velx, c.expected);
    }
}

TEST_F(PlayerTest, TurningAroundOnTheGroundSkidsButNotInTheAir) {
    CPlayer& p = readyPlayer();
    p.velx = -3.0f;
    hold(GAMEKEY_RIGHT);
    frame(p);
    EXPECT_TRUE(game_values.playerskidding);
    EXPECT_FLOAT_EQ(p.velx, -2.5f);

    game_values.playerskidding = false;
    p.velx = -3.0f;
    p.inair = true;
    frame(p);
    EXPECT_FALSE(game_values.playerskidding);
}

struct JumpCase {
    const char* name;
    float velx;
    int direction; // held: 1 Right, -1 Left, 0 neither
    bool turbo, slowed;
    float expected; // the speed the jump gives
};

TEST_F(PlayerTest, JumpSpeedsByRunAndSlowdown) {
    // A running jump goes by the speed either way; the left rows mirror the right ones.
    const JumpCase cases[] = {
        {"standing", 0.0f, 0, false, false, -9.0f},
        {"running with turbo", 5.0f, 1, true, false, -10.2f},
        {"fast without turbo", 5.0f, 1, false, false, -9.0f},
        {"fast with turbo, no direction", 5.0f, 0, true, false, -9.0f},
        {"exactly 4 is not running", 4.0f, 1, true, false, -9.0f},
        {"slowed", 5.0f, 1, true, true, -7.0f},
        {"running left with turbo", -5.0f, -1, true, false, -10.2f},
        {"fast left without turbo", -5.0f, -1, false, false, -9.0f},
        {"fast left with turbo, no direction", -5.0f, 0, true, false, -9.0f},
        {"exactly -4 is not running", -4.0f, -1, true, false, -9.0f},
        {"slowed, left", -5.0f, -1, true, true, -7.0f},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        game_values.slowdownteam = c.slowed ? 3 : -1;
        p.velx = c.velx;
        releaseAll();
        hold(GAMEKEY_RIGHT, c.direction > 0);
        hold(GAMEKEY_LEFT, c.direction < 0);
        hold(GAMEKEY_TURBO, c.turbo);
        press(GAMEKEY_JUMP);
        frame(p);
        // The frame's move rises by the jump speed; gravity then acts on the speed.
        EXPECT_NEAR(p.fy - p.oldfy, c.expected, 1e-4);
        EXPECT_FLOAT_EQ(p.vely, c.expected + kGravity);
        EXPECT_TRUE(p.inair);
        EXPECT_TRUE(p.lockjump);
    }
}

TEST_F(PlayerTest, JumpActsOncePerPressAndReleaseCutsARiseShort) {
    CPlayer& p = readyPlayer();
    press(GAMEKEY_JUMP);
    frame(p);
    ASSERT_FLOAT_EQ(p.vely, -9.0f + kGravity);

    // Landed again with Jump still held: no new jump.
    p.yf(standingY(kFloorRow));
    p.vely = kGravity;
    p.inair = false;
    frame(p);
    EXPECT_FLOAT_EQ(p.vely, kGravity);
    EXPECT_FLOAT_EQ(p.fy, standingY(kFloorRow));
    EXPECT_FALSE(p.inair);

    // Releasing Jump while rising fast cuts the rise to -5 before the frame's move.
    p.yf(200.0f);
    p.inair = true;
    p.vely = -9.0f;
    hold(GAMEKEY_JUMP, false);
    frame(p);
    EXPECT_NEAR(p.fy - p.oldfy, -5.0f, 1e-4);
    EXPECT_FLOAT_EQ(p.vely, -5.0f + kGravity);
    EXPECT_FALSE(p.lockjump);

    // Falling, the release changes nothing.
    p.vely = 3.0f;
    frame(p);
    EXPECT_NEAR(p.fy - p.oldfy, 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(p.vely, 3.0f + kGravity);
}

TEST_F(PlayerTest, AJumpHeldThroughTheSpawnDoesNotJump) {
    CPlayer& p = newPlayer();
    hold(GAMEKEY_JUMP);
    frames(p, 2);
    ASSERT_EQ(p.state, PLAYER_READY);
    // The spawn hop moves the player, untouched by the held Jump.
    EXPECT_NEAR(p.fy - p.oldfy, -4.5f, 1e-4);
    EXPECT_FLOAT_EQ(p.vely, -4.5f + kGravity);
    EXPECT_TRUE(p.lockjump);
}

TEST_F(PlayerTest, StompReboundDependsOnJumpHeld) {
    CPlayer& p = readyPlayer();
    EXPECT_FALSE(p.bouncejump());
    EXPECT_FLOAT_EQ(p.vely, -4.5f);

    hold(GAMEKEY_JUMP);
    p.lockjump = false;
    EXPECT_TRUE(p.bouncejump());
    EXPECT_FLOAT_EQ(p.vely, -9.0f);
    EXPECT_TRUE(p.lockjump);
}

// The window is 4 when the landing frame ends and counts down before the Jump test, so a
// spring jump is possible on the three frames after the landing.
TEST_F(PlayerTest, SpringWindowGivesThreeFramesForASpringJump) {
    for (int wait = 0; wait <= 3; wait++) {
        SCOPED_TRACE(wait);
        CPlayer& p = readyPlayer();
        p.superjumpwindow = 4;
        releaseAll();
        frames(p, wait);
        p.inair = false;
        p.vely = 0.4f;
        press(GAMEKEY_JUMP);
        frame(p);
        EXPECT_FLOAT_EQ(p.vely, (wait < 3 ? -10.2f : -9.0f) + kGravity);
        EXPECT_EQ(p.superjumpwindow, 0);
    }
}

TEST_F(PlayerTest, SpringJumpInTheAirAndSuperSpringAfterALongDown) {
    CPlayer& p = readyPlayer();
    p.inair = true;
    p.superjumpwindow = 2;
    p.downheldframes = 61;
    press(GAMEKEY_JUMP);
    frame(p);
    EXPECT_FLOAT_EQ(p.vely, -14.0f + kGravity);
    EXPECT_EQ(p.downheldframes, 0);

    releaseAll();
    frame(p); // still rising: a spring window given now is still open
    p.superjumpwindow = 2;
    p.downheldframes = 60;
    press(GAMEKEY_JUMP);
    frame(p);
    EXPECT_FLOAT_EQ(p.vely, -10.2f + kGravity);
}

TEST_F(PlayerTest, FeatherGivesLimitedAirJumps) {
    CPlayer& p = readyPlayer();
    p.powerup = PLAYER_POWERUP_FEATHER;
    p.inair = true;
    p.vely = 2.0f;
    press(GAMEKEY_JUMP);
    frame(p);
    EXPECT_FLOAT_EQ(p.vely, 0.8f * -9.0f + kGravity);
    EXPECT_EQ(p.featherjumps, 1);

    releaseAll();
    frame(p);
    p.vely = 2.0f;
    press(GAMEKEY_JUMP);
    frame(p);
    EXPECT_FLOAT_EQ(p.vely, 2.0f + kGravity); // gv.feather_jumps is 1: it just falls on
    EXPECT_EQ(p.featherjumps, 1);
}

struct DropCase {
    const char* name;
    mapwriter::TileType left, right;
    bool drops;
};

// fy of a player that has just dropped through a one-way floor on row r: the feet are below
// its top, so the next frame does not land on it again.
float droppedY(int row) {
    return static_cast<float>(row * 32) - 25.0f + 0.2f;
}

// Down alone starts a drop for a keyboard player wherever it stands (lockfall shows it was
// taken); the map collision lets it through one-way floors only, and the drop lasts one frame.
TEST_F(PlayerTest, KeyboardDownAloneDropsThroughOneWayFloorsButNotSolidGround) {
    const DropCase cases[] = {
        {"solid ground", mapwriter::TILE_SOLID, mapwriter::TILE_SOLID, false},
        {"one-way floor", mapwriter::TILE_SOLID_ON_TOP, mapwriter::TILE_SOLID_ON_TOP, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        mapwriter::Map map = floorMap();
        map.at(2, 8).type = c.left;
        map.at(3, 8).type = c.right;
        loadMap(map);
        CPlayer& p = readyPlayer();
        standOn(p, 80.0f, 8); // feet in columns 2 and 3
        releaseAll();
        press(GAMEKEY_DOWN);
        frame(p);
        EXPECT_TRUE(p.lockfall);
        EXPECT_EQ(p.inair, c.drops);
        EXPECT_FLOAT_EQ(p.fy, c.drops ? droppedY(8) : standingY(8));
        EXPECT_FALSE(p.fallthrough);
    }
}

TEST_F(PlayerTest, JoystickDownAndJumpDropsThroughAOneWayFloorOrJumps) {
    const DropCase cases[] = {
        {"one-way over free", mapwriter::TILE_SOLID_ON_TOP, mapwriter::TILE_FREE, true},
        {"free over one-way", mapwriter::TILE_FREE, mapwriter::TILE_SOLID_ON_TOP, true},
        {"one-way both", mapwriter::TILE_SOLID_ON_TOP, mapwriter::TILE_SOLID_ON_TOP, true},
        {"one-way next to solid", mapwriter::TILE_SOLID_ON_TOP, mapwriter::TILE_SOLID, false},
        {"solid", mapwriter::TILE_SOLID, mapwriter::TILE_SOLID, false},
    };
    CInputControl joystick{};
    joystick.device = 0;
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        mapwriter::Map map = floorMap();
        map.at(2, 8).type = c.left;
        map.at(3, 8).type = c.right;
        loadMap(map);
        game_values.playerinput.inputcontrols[0] = &joystick;
        CPlayer& p = readyPlayer();
        ASSERT_EQ(p.playerdevice, 0);
        standOn(p, 80.0f, 8); // feet in columns 2 and 3
        releaseAll();
        hold(GAMEKEY_DOWN);
        press(GAMEKEY_JUMP);
        frame(p);
        EXPECT_TRUE(p.lockjump);
        EXPECT_EQ(p.lockfall, c.drops);
        if (c.drops) {
            EXPECT_FLOAT_EQ(p.fy, droppedY(8));
            EXPECT_FLOAT_EQ(p.vely, kGravity);
            EXPECT_TRUE(p.inair);
            frame(p); // and on down: the floor above the feet no longer holds
            EXPECT_GT(p.fy, droppedY(8));
        } else {
            EXPECT_FLOAT_EQ(p.vely, -9.0f + kGravity);
        }
    }
}

// On a one-way floor that Down alone takes a keyboard player through, a joystick player
// stays standing.
TEST_F(PlayerTest, JoystickDownAloneDoesNotDrop) {
    mapwriter::Map map = floorMap();
    map.at(2, 8).type = mapwriter::TILE_SOLID_ON_TOP;
    map.at(3, 8).type = mapwriter::TILE_SOLID_ON_TOP;
    loadMap(map);
    CInputControl joystick{};
    joystick.device = 1;
    game_values.playerinput.inputcontrols[0] = &joystick;
    CPlayer& p = readyPlayer();
    ASSERT_EQ(p.playerdevice, 1);
    standOn(p, 80.0f, 8); // feet in columns 2 and 3
    releaseAll();
    press(GAMEKEY_DOWN);
    frame(p);
    EXPECT_FALSE(p.lockfall);
    EXPECT_FALSE(p.inair);
    EXPECT_FLOAT_EQ(p.fy, standingY(8));
    frames(p, 5); // Down held on: still standing
    EXPECT_FALSE(p.inair);
    EXPECT_FLOAT_EQ(p.fy, standingY(8));
}

// The statue's shield has no timer; the shield countdown must leave it alone.
TEST_F(PlayerTest, StatueHoldsItsShieldAndEndsWithAHopWhenDownIsReleased) {
    CPlayer& p = readyPlayer();
    p.furtailsuit = true;
    p.velx = 3.0f;
    // Jump held throughout: the statue keeps it locked, and a held Jump keeps the frame's
    // release rule from cutting the final hop short.
    hold(GAMEKEY_JUMP);
    hold(GAMEKEY_DOWN);
    press(GAMEKEY_TURBO);
    frame(p);
    ASSERT_GT(p.statuetimer, 0);
    EXPECT_LE(p.velx, 1.6f);
    EXPECT_TRUE(p.statuelock);
    EXPECT_EQ(eyecandyfront.count, 1);

    for (int i = 0; i < 10; i++) {
        frame(p);
        EXPECT_TRUE(p.shield) << "frame " << i;
    }
    EXPECT_EQ(p.statuetimer, 123 - 11);

    hold(GAMEKEY_DOWN, false);
    p.inair = false;
    frame(p);
    EXPECT_EQ(p.statuetimer, 0);
    EXPECT_FALSE(p.shield);
    EXPECT_FALSE(p.statuelock);
    EXPECT_NEAR(p.fy - p.oldfy, -8.0f, 1e-4); // the hop moves the player in that frame
    EXPECT_FLOAT_EQ(p.vely, -8.0f + kGravity);
    EXPECT_EQ(eyecandyfront.count, 2);
}

TEST_F(PlayerTest, StatueRunsOutAfterItsTime) {
    CPlayer& p = readyPlayer();
    p.furtailsuit = true;
    hold(GAMEKEY_DOWN);
    press(GAMEKEY_TURBO);
    frames(p, 123);
    EXPECT_EQ(p.statuetimer, 0);
    EXPECT_FALSE(p.shield);
    // Still holding Turbo: no new statue until Turbo is pressed again.
    hold(GAMEKEY_TURBO);
    frame(p);
    EXPECT_EQ(p.statuetimer, 0);
}

TEST_F(PlayerTest, ASpawnShieldEndsAfterItsFramesOfPlay) {
    game_values.shieldtime = 62;
    CPlayer& p = newPlayer();
    frame(p); // the spawn starts
    for (int ready = 1; ready <= 62; ready++) {
        frame(p);
        ASSERT_EQ(p.state, PLAYER_READY);
        EXPECT_EQ(p.shield, ready < 62) << "ready frame " << ready;
    }
}

// A player falling at full speed dies on its 100th frame at that speed. With no floor the
// player falls through the bottom edge and in again at the top, keeping its speed.
TEST_F(PlayerTest, BurnUpAfterAHundredFramesAtFullFallSpeed) {
    loadMap(mapwriter::Map{});
    CPlayer& p = readyPlayer();
    p.inair = true;
    p.vely = 20.0f;
    frames(p, 99);
    ASSERT_EQ(p.state, PLAYER_READY);
    EXPECT_FLOAT_EQ(p.vely, 20.0f);
    EXPECT_EQ(p.burnupstarttimer, 99);
    EXPECT_EQ(p.burnuptimer, 80);
    EXPECT_EQ(eyecandyback.count, 80); // one flame per frame from the 20th

    frame(p);
    EXPECT_EQ(p.state, PLAYER_WAITING); // the hazard death starts the next life
    EXPECT_EQ(eyecandyfront.count, 1);  // the body
    EXPECT_EQ(eyecandyback.count, 80);  // and no flame
    EXPECT_EQ(p.burnuptimer, 0);

    // Dropping below full speed resets both counts; star power keeps them at 0.
    CPlayer& q = readyPlayer();
    q.inair = true;
    q.vely = 20.0f;
    frames(q, 30);
    ASSERT_EQ(q.burnuptimer, 11);
    q.vely = 19.0f;
    frame(q);
    EXPECT_EQ(q.burnupstarttimer, 0);
    EXPECT_EQ(q.burnuptimer, 0);

    q.invincible = true;
    q.vely = 20.0f;
    frame(q);
    EXPECT_FLOAT_EQ(q.vely, 20.0f);
    EXPECT_EQ(q.burnupstarttimer, 0);
}

TEST_F(PlayerTest, TimeAboveTheTopCountsSixtyThreeFramePeriodsPerLife) {
    game_values.boundstime = 5;
    CPlayer& p = readyPlayer();
    ASSERT_EQ(p.outofboundsseconds, 4);
    p.inair = true;
    auto above = [&](int n) {
        for (int i = 0; i < n; i++) {
            p.yf(-40.0f);
            p.vely = 0.0f;
            frame(p);
        }
    };
    above(100);
    // Back down for a while: nothing is reset.
    for (int i = 0; i < 50; i++) {
        p.yf(200.0f);
        frame(p);
    }
    EXPECT_EQ(p.outofboundstimer, 100 - 63);
    above(214);
    EXPECT_EQ(p.outofboundsseconds, 0);
    ASSERT_EQ(p.state, PLAYER_READY);
    above(1); // frame 315 above the top: the hazard death, and a new life with a fresh count
    EXPECT_EQ(p.state, PLAYER_WAITING);
    EXPECT_EQ(eyecandyfront.count, 1); // the body
    EXPECT_EQ(p.outofboundstimer, 0);
    EXPECT_EQ(p.outofboundsseconds, 4);
}

// The test runs after the frame's move: each case starts one frame of motion (and gravity)
// away from the position and speed it names.
struct BoundsCase {
    const char* name;
    float y, vely; // at the start of the frame
    bool invincible;
    bool counts;
};

TEST_F(PlayerTest, WhatCountsAsAboveTheTop) {
    const BoundsCase cases[] = {
        {"whole box above, falling fast", -40.0f, 5.0f, false, true},       // ends at -35, 5.4
        {"feet 1 pixel in, rising", -20.5f, -4.0f, false, true},            // ends at -24.5, -3.6
        {"feet 1 pixel in, slow", -24.5f, 0.0f, false, true},               // ends at -24.5, 0.4
        {"feet 1 pixel in, at the speed limit", -24.9f, 0.4f, false, true}, // ends at -24.5, 0.8
        {"feet 1 pixel in, falling faster", -24.9f, 0.6f, false, false},    // ends at -24.3, 1.0
        {"feet 2 pixels in", -23.5f, 0.0f, false, false},                   // ends at -23.5, 0.4
        {"on screen", 10.0f, 0.0f, false, false},
        {"invincible", -40.0f, 0.0f, true, false},
    };
    game_values.boundstime = 5;
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer& p = readyPlayer();
        p.inair = true;
        p.invincible = c.invincible;
        p.yf(c.y);
        p.vely = c.vely;
        frame(p);
        EXPECT_EQ(p.outofboundstimer, c.counts ? 1 : 0);
    }
}

TEST_F(PlayerTest, JailRunsOutOnlyWithATimeToFree) {
    CPlayer& p = readyPlayer();
    p.jailtimer = 3;
    frames(p, 5);
    EXPECT_EQ(p.jailtimer, 3); // timetofree 1: "None"

    game_values.modesettings.jail.timetofree = 200;
    frames(p, 2);
    EXPECT_EQ(p.jailtimer, 1);
    EXPECT_EQ(eyecandyfront.count, 0);
    frame(p);
    EXPECT_EQ(p.jailtimer, 0);
    EXPECT_EQ(eyecandyfront.count, 1); // the release puff
}

} // namespace
