// The boomerang's three paths, its catch, its use limit and the super boomerang.

#include "projectile_fixture.h"

#include <cstdlib>
#include <memory>

namespace {

// Checks where a boomerang flies, how it ends and what that end costs its thrower. The fixture
// builds each boomerang at height 200 with speed 5, and the tests drive it by hand through update
// and collide, then read its public fields. No game loop runs, so a catch or a hit happens just
// where a test calls collide. The thrower is known to the boomerang by the number kThrower, so
// tests that steer to it, catch with it or count its uses first add a player in that slot.
constexpr int16_t kThrower = 1;

class Boomerang : public ProjectileTest {
  protected:
    // The style is a global that the constructor reads, so it has to be set before the object is
    // made. kThrower serves as player, team and colour alike.
    std::unique_ptr<MO_Boomerang> throwAt(int16_t x, bool right, int16_t style, bool super = false) {
        game_values.boomerang_style = style;
        return std::make_unique<MO_Boomerang>(&spr_boomerang, x, 200, 4, right, 5, kThrower, kThrower,
                                              kThrower, super);
    }
};

TEST_F(Boomerang, FlatTurnsAtTheFarEdgeAndVanishesAtTheOther) {
    auto b = throwAt(300, true, BOOMERANGSTYLE_FLAT);
    const int16_t fw = b->framewidth;
    EXPECT_EQ(fw, spr_boomerang.getWidth() / 4);
    EXPECT_EQ(b->frameheight, spr_boomerang.getHeight() / 8);

    // The count runs on through both loops. At 5 pixels an update the way out from 300 takes at
    // most 68 updates and the way back at most 128, so the caps of 200 and 400 stop just a
    // boomerang that fails to turn or to die.
    int frames = 0;
    while (!b->returning && frames < 200) {
        b->update();
        frames++;
    }
    EXPECT_FLOAT_EQ(b->fx, 640.0f - fw);
    EXPECT_FALSE(b->movingright);
    EXPECT_FLOAT_EQ(b->velx, -5.0f);

    // Holds x from before the fatal update, so the check does not depend on where a dead boomerang
    // leaves its position. A last x of 3 passes: 3 - 5 is -2, beyond the edge.
    float last = b->fx;
    while (!b->dead && frames < 400) {
        last = b->fx;
        b->update();
        frames++;
        ASSERT_EQ(b->iy, 200) << "no vertical motion";
    }
    EXPECT_TRUE(b->dead);
    EXPECT_GE(last, 0.0f);
    EXPECT_LT(last - 5.0f, 0.0f) << "gone in the frame it crosses x 0";
}

TEST_F(Boomerang, ArcRisesGlidesTurnsAndEndsAtTheSideOnTheWayBack) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "thrown right" : "thrown left");
        auto b = throwAt(right ? 100 : 500, right, BOOMERANGSTYLE_QARN);
        struct Phase {
            int frames;
            int16_t state;
            int16_t y;
        };
        // 20 frames 64 up, 26 level, 64 turning and sinking 64.
        const Phase phases[] = {{20, 2, 136}, {26, 3, 136}, {64, 4, 200}};
        // The phases follow each other on one boomerang, so the counts add up: state 2 is reached
        // after 20 updates, state 3 after 46 and state 4 after 110.
        for (const Phase& p : phases) {
            for (int i = 0; i < p.frames; i++)
                b->update();
            EXPECT_EQ(b->GetState(), p.state);
            EXPECT_EQ(b->iy, p.y);
        }
        EXPECT_TRUE(b->returning);
        EXPECT_FLOAT_EQ(b->velx, right ? -5.0f : 5.0f);
        EXPECT_EQ(b->movingright, right) << "keeps the throw's direction";

        int back = 0;
        bool crossed = false;
        // Since crossed is worked out anew in each pass, its final value belongs to the fatal
        // update. A boomerang thrown left returns to the right, so there its right edge counts: 3
        // pixels short of 640, a step of 5 takes it to 642.
        while (!b->dead && back < 400) {
            const float before = b->fx;
            b->update();
            back++;
            crossed = right ? before + b->velx < 0.0f : before + b->velx + b->framewidth >= 640.0f;
        }
        EXPECT_TRUE(b->dead) << "the way back ends";
        EXPECT_GT(back, 45);
        EXPECT_TRUE(crossed) << "in the frame it crosses the side";
    }
}

TEST_F(Boomerang, HomingSteersTheShorterWayRoundTheScreenToItsThrower) {
    struct Case {
        const char* name;
        int16_t x, ownerx, ownery;
        float dvx, dvy;
    };
    // From 100 to 600 is 500 pixels directly but 140 across the left side of the 640 wide screen,
    // hence the pull of -0.2. Equal coordinates pull in the positive direction, which is why a
    // thrower at height 200 gives 0.2.
    const Case cases[] = {
        {"thrower to the left", 300, 100, 100, -0.2f, -0.2f},
        {"thrower to the right", 100, 300, 300, 0.2f, 0.2f},
        {"thrower far right: across the left side", 100, 600, 200, -0.2f, 0.2f},
        {"thrower far left: across the right side", 600, 100, 200, 0.2f, 0.2f},
        {"thrower level with it", 300, 300, 200, 0.2f, 0.2f},
    };
    CPlayer& thrower = addPlayer(kThrower, kThrower);
    game_values.boomerang_life = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        thrower.xi(c.ownerx);
        thrower.yi(c.ownery);
        auto b = throwAt(c.x, true, BOOMERANGSTYLE_TOLVO);
        // Starting in the homing state at zero speed makes the velocity after one update equal to
        // a single steering step.
        b->state = 2;
        b->velx = b->vely = 0.0f;
        b->update();
        EXPECT_FLOAT_EQ(b->velx, c.dvx);
        EXPECT_FLOAT_EQ(b->vely, c.dvy);
    }

    // Outward for 64 frames, then back; lost once its thrower has left.
    auto b = throwAt(300, true, BOOMERANGSTYLE_TOLVO);
    for (int i = 0; i < 64; i++)
        b->update();
    EXPECT_EQ(b->GetState(), 2);
    EXPECT_TRUE(b->returning);
    EXPECT_FLOAT_EQ(b->velx, -5.0f);
    // An empty player list stands for a thrower who has left: the next update finds nobody to
    // steer to and ends the flight.
    list_players_cnt = 0;
    b->update();
    EXPECT_TRUE(b->dead);
}

TEST_F(Boomerang, EachRandomThrowDrawsItsOwnStyle) {
    srand(7);
    int16_t expected[12];
    for (int16_t& s : expected)
        s = static_cast<int16_t>(rand() % 3);
    // The same seed replays the same numbers, so the styles match just as long as a throw takes
    // exactly one number from rand. A second draw would shift each later style.
    srand(7);
    for (int16_t s : expected)
        EXPECT_EQ(throwAt(300, true, BOOMERANGSTYLE_RANDOM)->style, s);
}

TEST_F(Boomerang, ThrownAcrossTheSideItStartsOnTheWrappedSide) {
    // The start is moved by one screen width: 620 - 640 is -20, and below -4 + 640 is 636.
    auto right = throwAt(620, true, BOOMERANGSTYLE_FLAT);
    EXPECT_FLOAT_EQ(right->fx, -20.0f);
    auto left = throwAt(-4, false, BOOMERANGSTYLE_FLAT);
    EXPECT_FLOAT_EQ(left->fx, 636.0f);
}

TEST_F(Boomerang, OnlyALostBoomerangCostsAUse) {
    CPlayer& thrower = addPlayer(kThrower, kThrower);
    CPlayer& other = addPlayer(2, 2);
    game_values.boomerang_limit = 5;
    struct Case {
        const char* name;
        void (*end)(MO_Boomerang&, CPlayer& thrower, CPlayer& other);
        int16_t uses;
    };
    const Case cases[] = {
        {"caught",
         [](MO_Boomerang& b, CPlayer& t, CPlayer&) {
             b.returning = true;
             b.collide(&t);
         },
         3},
        {"used up on a player", [](MO_Boomerang& b, CPlayer&, CPlayer& o) { b.collide(&o); }, 3},
        {"lost at the edge",
         [](MO_Boomerang& b, CPlayer&, CPlayer&) {
             for (int i = 0; i < 300 && !b.dead; i++)
                 b.update();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        thrower.powerup = PLAYER_POWERUP_BOOMERANG;
        thrower.projectilelimit = 3;
        // The hit in one case kills this player, so each case starts by making it ready again.
        other.state = PLAYER_READY;
        auto b = throwAt(300, true, BOOMERANGSTYLE_FLAT);
        c.end(*b, thrower, other);
        EXPECT_TRUE(b->dead);
        EXPECT_EQ(thrower.projectilelimit, c.uses);
    }

    game_values.boomerang_limit = 0;
    thrower.projectilelimit = 3;
    throwAt(300, true, BOOMERANGSTYLE_FLAT)->forcedead();
    EXPECT_EQ(thrower.projectilelimit, 3) << "no limit, no use counted";
}

TEST_F(Boomerang, ADetonatedSuperBoomerangLeavesAnExplosionThatSparesItsThrower) {
    CPlayer& thrower = addPlayer(kThrower, kThrower);
    CPlayer& other = addPlayer(2, 2);
    auto b = throwAt(300, true, BOOMERANGSTYLE_FLAT, true);
    // Detonation is requested through the thrower's slot after the throw, and the next update acts
    // on it. The expected place of the explosion is reckoned from 300 and 200, so the boomerang
    // must blow up before it moves.
    game_values.superboomerang[kThrower] = SUPERBOOMERANG_DETONATE;

    b->update();

    EXPECT_TRUE(b->dead);
    EXPECT_EQ(game_values.superboomerang[kThrower], SUPERBOOMERANG_NONE);
    ASSERT_EQ(objectsfront.objects_cnt, 1);
    auto* e = dynamic_cast<OMO_Explosion*>(objectsfront.objects[0]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ix, 300 + b->framewidth / 4 - 96);
    EXPECT_EQ(e->iy, 200 + b->frameheight / 4 - 64);
    EXPECT_FALSE(e->collide(&thrower));
    EXPECT_TRUE(e->collide(&other));
    ASSERT_EQ(mode.deaths.size(), 1u);
    EXPECT_EQ(mode.deaths[0].killer, &thrower);

    // A caught super boomerang also leaves the state at none.
    game_values.superboomerang[kThrower] = SUPERBOOMERANG_THROWN;
    auto caught = throwAt(300, true, BOOMERANGSTYLE_FLAT, true);
    caught->returning = true;
    caught->collide(&thrower);
    EXPECT_EQ(game_values.superboomerang[kThrower], SUPERBOOMERANG_NONE);
}

} // namespace
