// How fireballs, hammers, sledge hammers and super fireballs fly, how long they live, and
// what an owned sledge hammer leaves behind.

#include "projectile_fixture.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Checks flight paths, lifetimes, sheet rows and remains by building each projectile directly and
// stepping it with update. Nothing but the tests calls collide, so a projectile may overlap a
// player without effect until a test says otherwise. Options such as the fire and hammer lives are
// globals and are set before the projectiles are made. What a sledge hammer leaves behind is read
// from the shared list objectsfront, which a test running several cases must clean in between.
// Where a value is random, a fixed seed makes it repeatable.
class Flight : public ProjectileTest {};

// Updates until the object is dead; 0 when it lives through `limit` updates.
int lifetime(CObject& o, int limit = 500) {
    // Counting from 1 includes the fatal update itself, so an object that dies in its first update
    // has a lifetime of 1 and 0 stays free for survivors.
    for (int i = 1; i <= limit; i++) {
        o.update();
        if (o.dead) return i;
    }
    return 0;
}

TEST_F(Flight, LifetimesInUpdates) {
    game_values.fireball_life = 7;
    game_values.hammer_life = 9;
    game_values.boomerang_life = 40;
    game_values.boomerang_style = BOOMERANGSTYLE_TOLVO;
    addPlayer(1, 1, 300, 200); // the homing boomerang's thrower stays in the match

    srand(11);
    // Draws the number that the super fireball's constructor will draw, then the seed is set
    // again. The fireball and hammer cases run before it, so the prediction holds just as long as
    // neither of them takes a number from rand.
    const int superlife = 60 + rand() % 30;
    srand(11);

    struct Case {
        const char* name;
        std::function<CObject*()> make;
        int updates;
    };
    // The boomerang outlives its option by one update, 41 for a life of 40, while the fireball and
    // hammer match theirs exactly. For the sledge hammer, 65 updates give 200 - 552.5 + 832 =
    // 479.5, still on the screen, and 66 give 497.
    const Case cases[] = {
        {"fireball: the fire option's life",
         [] { return new MO_Fireball(&spr_fireball, 300, 50, 4, true, 5, 1, 1, 1); }, 7},
        {"hammer: the hammer option's life",
         [] { return new MO_Hammer(&spr_hammer, 300, 200, 6, 2.0f, -8.5f, 5, 1, 1, 1, false); }, 9},
        {"super fireball: 60 to 89 frames, drawn at its making",
         [] { return new MO_SuperFireball(&spr_superfireball, 300, 200, 4, 0.0f, 0.0f, 4, 1, 1, 1); },
         superlife},
        // y after n updates: 200 - 8.5n + 0.2n(n - 1), at 480 or below first for n = 66.
        {"sledge hammer: until it falls out below",
         [] { return new MO_SledgeHammer(&spr_sledgehammer, 300, 200, 8, 0.0f, -8.5f, 5, 1, 1, 1, false); },
         66},
        {"homing boomerang: the boomerang option's life",
         [] { return new MO_Boomerang(&spr_boomerang, 300, 200, 4, true, 5, 1, 1, 1, false); }, 41},
        {"explosion", [] { return new OMO_Explosion(&spr_explosion, 300, 200, 2, 4, 1, 1); }, 48},
    };
    // Each object is made inside the loop, right before it is timed, and the unique_ptr frees what
    // the factory made with new.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CObject> o(c.make());
        EXPECT_EQ(lifetime(*o), c.updates);
    }
}

TEST_F(Flight, AFireballRunsAtFiveAndJumpsUpAtFiveOnEveryLanding) {
    game_values.fireball_life = 100;
    // Twenty tiles of 32 pixels cover the full 640, so the fireball has floor under it even after
    // wrapping round. Row 10 has its top at 320, the limit used below.
    for (int col = 0; col < 20; col++)
        tile(col, 10, TILE_SOLID);
    MO_Fireball right(&spr_fireball, 300, 280, 4, true, 5, 1, 1, 1);
    MO_Fireball left(&spr_fireball, 300, 280, 4, false, 5, 1, 1, 1);
    EXPECT_EQ(right.velx, 5.0f);
    EXPECT_EQ(left.velx, -5.0f);
    EXPECT_EQ(right.GetState(), 1);
    EXPECT_EQ(right.framewidth, spr_fireball.getWidth() / 4);
    EXPECT_EQ(right.frameheight, spr_fireball.getHeight() / 8);

    int landings = 0;
    for (int i = 0; i < 60; i++) {
        const float before = right.vely;
        right.update();
        // A landing shows as a speed that was level or downward before the update and is exactly
        // -5 after it. The jump itself then slows under gravity, so it isn't counted twice.
        if (before >= 0.0f && right.vely == -5.0f) landings++;
        ASSERT_LE(right.iy + right.frameheight, 320) << "never sinks into the floor";
    }
    EXPECT_GE(landings, 2);
    EXPECT_FALSE(right.dead);
}

TEST_F(Flight, HammersSpinTheWayTheyFlyFallUnlessStraightAndWrapInWholePixels) {
    struct Case {
        const char* name;
        int16_t x;
        float vx, vy;
        bool straight;
        int16_t x1; // ix after one update
        float vy1;  // speed after one update
        int frame1; // frame index after one spin step (5 updates)
    };
    // One update adds 0.4 of gravity, so -8.5 becomes -8.1, but a straight hammer keeps its 1.0.
    // Positions drop their fraction before they wrap: 2 - 5.5 is -3.5, cut to -3, and -3 + 640 is
    // 637. Wrapping first would give 636.5 and so 636.
    const Case cases[] = {
        {"thrown right", 300, 2.5f, -8.5f, false, 302, -8.1f, 1},
        {"thrown left", 300, -2.5f, -8.5f, false, 297, -8.1f, 4},
        {"straight", 300, 5.0f, 1.0f, true, 305, 1.0f, 1},
        {"across the right side", 637, 5.5f, 0.0f, false, 2, 0.4f, 1},
        {"across the left side", 2, -5.5f, 0.0f, false, 637, 0.4f, 4}, // ix -3 (toward zero)
    };
    game_values.hammer_life = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MO_Hammer h(&spr_hammer, c.x, 200, 6, c.vx, c.vy, 5, 1, 1, 1, c.straight);
        const int16_t fw = h.framewidth;
        EXPECT_EQ(fw, spr_hammer.getWidth() / 6);
        EXPECT_EQ(h.frameheight, spr_hammer.getHeight() / 4);
        EXPECT_EQ(h.drawframe, c.vx > 0 ? 0 : 5 * fw) << "starts at its first or last frame";

        h.update();
        EXPECT_EQ(h.ix, c.x1);
        EXPECT_FLOAT_EQ(h.vely, c.vy1);
        // With the update above this makes five, one spin step. A hammer flying right goes from
        // frame 0 to 1, one flying left from frame 5 to 4; drawframe holds the pixel offset, hence
        // the factor fw.
        for (int i = 1; i < 5; i++)
            h.update();
        EXPECT_EQ(h.drawframe, c.frame1 * fw);
    }
}

TEST_F(Flight, ColourRowsOfEachSheet) {
    struct Case {
        const char* name;
        std::function<int16_t(int16_t colour)> row;
        int16_t rows[5]; // colours -1 (the boss) and 0 to 3
    };
    // The sledge hammer and super fireball rows are shifted by one colour, which puts the boss's
    // -1 at the top: (-1 + 1) * 32 is 0. The others multiply the colour directly. A super fireball
    // has two rows of 32 for each colour, left then right, so colour 1 flying right is 2 * 64 + 32
    // = 160.
    const Case cases[] = {
        {"fireball",
         [](int16_t c) { return MO_Fireball(&spr_fireball, 0, 0, 4, true, 5, 0, 0, c).coloroffset; },
         {-36, 0, 36, 72, 108}},
        {"hammer",
         [](int16_t c) { return MO_Hammer(&spr_hammer, 0, 0, 6, 1, 0, 5, 0, 0, c, false).coloroffset; },
         {-28, 0, 28, 56, 84}},
        {"sledge hammer",
         [](int16_t c) {
             return MO_SledgeHammer(&spr_sledgehammer, 0, 0, 8, 1, 0, 5, 0, 0, c, false).coloroffset;
         },
         {0, 32, 64, 96, 128}},
        {"super fireball, flying left",
         [](int16_t c) {
             MO_SuperFireball f(&spr_superfireball, 0, 0, 4, -6, 0, 4, 0, 0, c);
             return static_cast<int16_t>(f.coloroffset + f.directionrow);
         },
         {0, 64, 128, 192, 256}},
        {"super fireball, flying right",
         [](int16_t c) {
             MO_SuperFireball f(&spr_superfireball, 0, 0, 4, 6, 0, 4, 0, 0, c);
             return static_cast<int16_t>(f.coloroffset + f.directionrow);
         },
         {32, 96, 160, 224, 288}},
        {"boomerang",
         [](int16_t c) { return MO_Boomerang(&spr_boomerang, 0, 0, 4, true, 5, 0, 0, c, false).coloroffset; },
         {-64, 0, 64, 128, 192}},
    };
    for (const Case& c : cases)
        for (int16_t colour = -1; colour <= 3; colour++)
            EXPECT_EQ(c.row(colour), c.rows[colour + 1]) << c.name << ", colour " << colour;
}

TEST_F(Flight, AnOwnedSledgeHammerSplitsIntoThreeStraightHammersOfItsThrower) {
    addPlayer(2, 2);
    CPlayer& victim = addPlayer(3, 3);
    game_values.sound = false;
    srand(3);
    MO_SledgeHammer s(&spr_sledgehammer, 200, 150, 8, 0.0f, 0.0f, 5, 2, 2, 2, false);
    s.collide(&victim);

    ASSERT_EQ(objectsfront.objects_cnt, 3);
    for (int16_t i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        auto* h = dynamic_cast<MO_Hammer*>(objectsfront.objects[i]);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->straight);
        EXPECT_EQ(h->playerid, 2);
        EXPECT_EQ(h->teamid, 2);
        EXPECT_EQ(h->coloroffset, 2 * 28) << "the thrower's colour";
        // The hammers start around the middle of the sledge hammer: 14 is half of the 28 pixels
        // that separate two hammer rows.
        EXPECT_EQ(h->ix, 200 + s.framewidth / 2 - 14);
        EXPECT_EQ(h->iy, 150 + s.frameheight / 2 - 14);
        const float speed = std::hypot(h->velx, h->vely);
        // Turns the speed into a count of half steps above 3: a speed of 4.5 gives 3. A whole
        // number, within the rounding of float, proves the step size whatever the direction.
        const float steps = (speed - 3.0f) * 2.0f;
        EXPECT_NEAR(steps, std::round(steps), 1e-4) << "3 to 5 in steps of 0.5";
        EXPECT_GE(speed, 3.0f - 1e-4);
        EXPECT_LE(speed, 5.0f + 1e-4);
    }
}

TEST_F(Flight, WhatASledgeHammerLeavesBehind) {
    CPlayer& victim = addPlayer(3, 3);
    struct Case {
        const char* name;
        int16_t owner;
        bool explodes;
        int16_t y;
        float vy;
        bool hitsplayer; // else it falls out below
        int hammers, explosions;
    };
    const Case cases[] = {
        {"owned, hits a player", 2, false, 150, 0.0f, true, 3, 0},
        {"owned and exploding, hits a player", 2, true, 150, 0.0f, true, 0, 1},
        {"owned and exploding, falls out below", 2, true, 470, 12.0f, false, 0, 0},
        {"owned, falls out below", 2, false, 470, 12.0f, false, 0, 0},
        {"the boss's, hits a player", -1, false, 150, 0.0f, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Remains of the case before would be counted again, and the victim, killed by an earlier
        // hit, has to be ready to be hit once more.
        objectsfront.clean();
        victim.state = PLAYER_READY;
        // In the falling cases one update is enough: 470 + 12 is 482, past the bottom at 480.
        MO_SledgeHammer s(&spr_sledgehammer, 200, c.y, 8, 0.0f, c.vy, 5, c.owner, c.owner, c.owner,
                          c.explodes);
        if (c.hitsplayer)
            s.collide(&victim);
        else
            lifetime(s, 5);
        ASSERT_TRUE(s.dead);
        EXPECT_EQ(objectsfront.countTypes(OBJECT_MOVING), c.hammers);
        EXPECT_EQ(objectsfront.countTypes(OBJECT_EXPLOSION), c.explosions);
        if (c.explosions) {
            // The exploding case that gets here leaves no hammers, so the explosion is the first
            // entry. It starts from height 150, as that case does.
            auto* e = static_cast<OMO_Explosion*>(objectsfront.objects[0]);
            EXPECT_EQ(e->ix, 200 + s.framewidth / 4 - 96);
            EXPECT_EQ(e->iy, 150 + s.frameheight / 4 - 64);
            EXPECT_EQ(e->playerid, 2);
            EXPECT_EQ(e->teamid, 2);
        }
    }
}

TEST_F(Flight, ASuperFireballFliesStraightThroughTheMapAndLeavesAtTheTop) {
    game_values.sound = false;
    for (int col = 0; col < 20; col++)
        tile(col, 4, TILE_SOLID);
    MO_SuperFireball f(&spr_superfireball, 300, 200, 4, 6.0f, -4.0f, 4, 1, 1, 1);
    // Replaces the random life, so that leaving at the top is the one thing left to end the
    // flight.
    f.life = 1000;
    int updates = 0;
    while (!f.dead && updates < 200) {
        f.update();
        updates++;
    }
    EXPECT_TRUE(f.dead);
    // y -32.0 is already iy -33 (a whole negative y counts one lower).
    EXPECT_EQ(updates, (200 + f.frameheight) / 4) << "through the solid row, out once wholly above";
    EXPECT_FLOAT_EQ(f.velx, 6.0f);
    EXPECT_FLOAT_EQ(f.vely, -4.0f);
}

} // namespace
