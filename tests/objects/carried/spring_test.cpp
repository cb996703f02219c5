/*
 * Puts a spring or a spike into a small hand-made scene, calls update(), collide(), Kick() and
 * Drop() on it directly, and reads back the fields of the object and the players. A spring goes
 * from state 0, appearing, to 1, ready, then to 2 while it launches someone, and back to 1.
 * Picking up, throwing and dropping are tried from state 1, which readySpring() sets. Players have
 * to be placed before collide(), since position and movement decide whether a contact is a landing
 * or a touch from the side.
 */
#include "carried_fixture.h"

namespace {

class SpringTest : public CarriedTest {
  protected:
    // A ready spring resting on the floor of row 10 at column x.
    template <class T = CO_Spring> std::unique_ptr<T> readySpring(gfxSprite& sheet, int16_t x = 200) {
        floorAt(10);
        auto spring = std::make_unique<T>(&sheet);
        // Setting state 1 by hand skips the 46 updates of appearing. The bottom edge ends 0.2
        // above y 320, the top of row 10, and the old position equals the new one, so the first
        // update starts from a spring at rest.
        spring->state = 1;
        spring->xi(x);
        spring->yf(320.0f - spring->collisionheight - 0.2f);
        spring->oldfx = spring->fx;
        spring->oldfy = spring->fy;
        spring->inair = false;
        return spring;
    }
};

TEST_F(SpringTest, AppearsOnTheRingForFortySixFramesAndIgnoresPlayersMeanwhile) {
    CO_Spring spring(&spr_spring);
    EXPECT_EQ(spring.state, 0);
    EXPECT_EQ(spring.spawnradius, 100.0f);
    EXPECT_EQ(spring.getMovingObjectType(), MOVING_SPRING);
    EXPECT_EQ(spring.soulcolor, 160);

    CPlayer* p = player(0, 0);
    p->acceptingitem = true;
    // The player both lands and reaches for an item, so the two ways to use a spring are tried
    // together and neither may work in state 0.
    for (int frame = 1; frame <= 45; frame++) {
        spring.update();
        landOn(p, spring);
        EXPECT_FALSE(spring.collide(p));
        ASSERT_EQ(spring.state, 0) << "frame " << frame;
    }
    EXPECT_EQ(p->carrieditem, nullptr);
    spring.update();
    EXPECT_EQ(spring.state, 1);
}

TEST_F(SpringTest, LandingLaunchesThePlayerAndTheLaunchAnimationBlocksFurtherContact) {
    auto spring = readySpring(spr_spring);
    CPlayer* p = player(0, 0);
    // The fields set here hold values that the launch must change, so the checks below cannot pass
    // just because it left them alone.
    p->platform = nullptr;
    p->inair = true;
    p->fallthrough = true;
    p->killsinrowinair = 3;
    p->featherjumps = 2;
    landOn(p, *spring);

    EXPECT_FALSE(spring->collide(p));
    EXPECT_EQ(spring->state, 2);
    EXPECT_EQ(spring->drawframe, 32) << "the animation is one frame on";
    EXPECT_EQ(p->iy, spring->iy - 26);
    EXPECT_EQ(p->vely, -5.0f);
    EXPECT_EQ(p->superjumpwindow, 4);
    EXPECT_FALSE(p->inair);
    EXPECT_FALSE(p->fallthrough);
    EXPECT_EQ(p->killsinrowinair, 0);
    EXPECT_EQ(p->featherjumps, 0);

    // While the launch runs, another landing or a reaching touch does nothing.
    CPlayer* q = player(1, 1);
    q->acceptingitem = true;
    landOn(q, *spring);
    EXPECT_FALSE(spring->collide(q));
    EXPECT_EQ(q->vely, 5.0f);
    EXPECT_EQ(q->carrieditem, nullptr);

    // Three more frames of four updates each bring it back to ready on frame 0.
    for (int i = 0; i < 11; i++)
        spring->update();
    // The collide() above already took the first frame, so 3 * 4 = 12 updates remain: 11 leave the
    // launch running and the 12th ends it.
    EXPECT_EQ(spring->state, 2);
    spring->update();
    EXPECT_EQ(spring->state, 1);
    EXPECT_EQ(spring->drawframe, 0);
}

TEST_F(SpringTest, OnlyAPlayerReachingForAnItemPicksItUp) {
    struct Case {
        const char* name;
        bool reaching;
        int32_t statue;
        bool taken;
    };
    const Case cases[] = {
        {"walks past", false, 0, false},
        {"reaching", true, 0, true},
        {"statue", true, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto spring = readySpring(spr_spring);
        // At x 170 and level with the spring at 200, the player touches it from the side, so no
        // launch gets in the way. The array index doubles as the player's slot.
        CPlayer* p = player(static_cast<int16_t>(&c - cases), 0, 170, spring->iy);
        p->acceptingitem = c.reaching;
        p->statuetimer = c.statue;
        EXPECT_FALSE(spring->collide(p));
        EXPECT_EQ(spring->owner, c.taken ? p : nullptr);
        EXPECT_EQ(p->carrieditem, c.taken ? spring.get() : nullptr);
        EXPECT_EQ(p->velx, 0.0f) << "the spring does not stop a player";
        if (c.taken) {
            EXPECT_FALSE(p->acceptingitem);
        }
        list_players_cnt = 0;
    }
}

TEST_F(SpringTest, SpikeKillsOnlyAnUnprotectedPlayerAndNeverLaunches) {
    struct Case {
        const char* name;
        bool shield, invincible;
        bool dies;
    };
    const Case cases[] = {
        {"unprotected", false, false, true},
        {"shielded", true, false, false},
        {"invincible", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.deaths.clear();
        auto spike = readySpring<CO_Spike>(spr_spike);
        EXPECT_EQ(spike->getMovingObjectType(), MOVING_SPIKE);
        EXPECT_EQ(spike->framewidth, 32);
        CPlayer* p = player(0, 0);
        p->shield = c.shield;
        p->invincible = c.invincible;
        landOn(p, *spike);
        // The result is false even in the case that kills, so the death has to be read from the
        // mode's record.
        EXPECT_FALSE(spike->collide(p));
        ASSERT_EQ(mode.deaths.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            EXPECT_EQ(mode.deaths[0].killer, nullptr);
        }
        if (!c.dies) {
            EXPECT_EQ(p->vely, 5.0f) << "not launched";
        }
        EXPECT_EQ(spike->state, 1);
        list_players_cnt = 0;
    }
}

TEST_F(SpringTest, ThrownSpringFliesAtTheHoldersSpeedAndSlidesToRest) {
    auto spring = readySpring(spr_spring);
    CPlayer* p = player(0, 0, 150, 295);
    face(p, false);
    hold(p, spring.get());
    p->velx = -3.0f;

    spring->Kick(true); // the super flag changes nothing
    // The holder moves left at 3 and faces left; the spring leaves 2 faster in the same direction.
    EXPECT_EQ(spring->velx, -5.0f);
    EXPECT_EQ(spring->vely, -4.0f);
    EXPECT_EQ(spring->owner, nullptr);
    EXPECT_EQ(p->carrieditem, nullptr);
    EXPECT_FALSE(spring->smoking);

    // Friction before the map physics: 0.06 in the air or on ice, 0.2 on the ground,
    // never past 0.
    struct Case {
        bool inair, onice;
        float velx, after;
    };
    for (const Case& c : {Case{true, false, 3.0f, 2.94f}, Case{false, true, -3.0f, -2.94f},
                          Case{false, false, 3.0f, 2.8f}, Case{false, false, -0.1f, 0.0f}}) {
        auto s = readySpring(spr_spring, 100);
        s->inair = c.inair;
        s->onice = c.onice;
        s->velx = c.velx;
        s->vely = 0.0f;
        // Friction comes first and the move uses the slowed speed: 3.0 becomes 2.8 on the ground,
        // and x grows by 2.8.
        const float x = s->fx;
        s->update();
        EXPECT_FLOAT_EQ(s->velx, c.after);
        EXPECT_FLOAT_EQ(s->fx, x + c.after);
    }

    // On the ground it comes to rest.
    for (int i = 0; i < 200; i++)
        spring->update();
    // 200 updates are ample: losing a speed of 5 takes about 84 even at the 0.06 of the air.
    EXPECT_EQ(spring->velx, 0.0f);
    EXPECT_FALSE(spring->inair);
}

TEST_F(SpringTest, DroppedIntoAWallItIsPushedOut) {
    auto spring = readySpring(spr_spring);
    // Tiles are indexed by column, then row. The wall fills all 15 rows, which leaves sideways as
    // the way out.
    for (int16_t row = 0; row < 15; row++)
        g_map.tile_types[8][row] = TILE_SOLID; // a wall at x 256 to 287
    CPlayer* p = player(0, 0, 220, 250);
    face(p, true);
    hold(p, spring.get());
    ASSERT_EQ(spring->ix, 234); // its right edge reaches into the wall

    spring->Drop();
    EXPECT_EQ(spring->owner, nullptr);
    EXPECT_EQ(p->carrieditem, nullptr);
    EXPECT_LE(spring->ix + spring->collisionwidth, 256);
}

} // namespace
