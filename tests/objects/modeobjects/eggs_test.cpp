/*
 * Plays out the trade between the egg and the Kobin. A player brings the egg by hand or by a
 * throw, the Kobin's collide() decides whether it counts, and a delivery sends both to new places
 * at least 250 pixels apart. Both also have timers of their own that move them on when nothing
 * happens. The tests call update() and collide() directly, so every frame count is exact.
 */
#include "mode_object_fixture.h"

namespace {

class EggTest : public ModeObjectTest {
  protected:
    // The Kobin standing on a floor at row 12, then the egg.
    void makeBoth() {
        openSpawnArea();
        // The floor comes before the Kobin, which looks for ground when it is made, and the Kobin
        // before the egg, which is placed by its distance from it.
        floorAt(12);
        kobin = new OMO_Kobin(&spr_kobin);
        objectsplayer.add(kobin);
        egg = new CO_Egg(&spr_egg);
        objectsplayer.add(egg);
    }

    static void take(CPlayer* p, CO_Egg* egg) {
        // Touching the egg is not enough to pick it up; the player must be accepting items at that
        // moment.
        p->acceptingitem = true;
        egg->collide(p);
    }

    OMO_Kobin* kobin = nullptr;
    CO_Egg* egg = nullptr;
};

TEST_F(EggTest, TheKobinStandsOnGroundThatAllowsItems) {
    floorAt(12);
    for (int i = 0; i < 20; i++) {
        OMO_Kobin k(&spr_kobin);
        EXPECT_EQ(k.iy + k.frameheight, 12 * 32) << "on the floor's top";
        EXPECT_GE(k.ix, 0);
        EXPECT_LT(k.ix + k.framewidth, 640);
    }

    // Items may not spawn anywhere above the floor: after 64 tries the middle of the screen.
    for (auto& column : g_map.spawn_blocked[1])
        for (bool& b : column)
            b = true;
    OMO_Kobin k(&spr_kobin);
    EXPECT_EQ(k.ix, 320);
    EXPECT_EQ(k.iy, 240);
}

TEST_F(EggTest, TheEggIsPlacedAwayFromTheKobinAndDropsFromThere) {
    makeBoth();
    for (int i = 0; i < 20; i++) {
        egg->placeEgg();
        EXPECT_GE(distance(egg->ix, egg->iy, kobin->ix, kobin->iy), 250.0f);
        EXPECT_FLOAT_EQ(egg->vely, 0.4f);
        EXPECT_FLOAT_EQ(egg->velx, 0.0f);
    }
}

// A throw counts for its thrower for 61 loose frames; at 62 the contact does nothing, and both
// stay where they are. After the game a delivery still moves them but gives no point.
TEST_F(EggTest, Deliveries) {
    struct Case {
        const char* name;
        bool thrown;
        int loose; // updates between the throw and the contact
        bool gameover;
        int16_t points;
        bool moved; // the Kobin and the egg moved on
    } const cases[] = {
        {"carried in", false, 0, false, 1, true},
        {"carried in after the game", false, 0, true, 0, true},
        {"thrown, 61 loose frames", true, 61, false, 1, true},
        {"thrown, 62 loose frames", true, 62, false, 0, false},
    };
    makeBoth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode.gameover = c.gameover;
        CPlayer* p = player(0, 0, 100, 300);
        take(p, egg);
        egg->update();
        ASSERT_EQ(p->carrieditem, egg);
        if (c.thrown) {
            egg->Kick(false);
            for (int f = 0; f < c.loose; f++)
                egg->update();
        }
        // The places are read right before the contact, because the throw and the loose updates
        // have already moved the egg.
        const int16_t kx = kobin->ix, ky = kobin->iy, ex = egg->ix, ey = egg->iy;
        if (c.thrown)
            kobin->collide(static_cast<IO_MovingObject*>(egg));
        else
            kobin->collide(p);

        EXPECT_EQ(p->score->score, c.points);
        EXPECT_EQ(kx != kobin->ix || ky != kobin->iy, c.moved);
        EXPECT_EQ(ex != egg->ix || ey != egg->iy, c.moved);
        EXPECT_EQ(p->carrieditem, nullptr) << "the hands are free";
        EXPECT_EQ(egg->owner, nullptr);
        if (c.moved) {
            EXPECT_GE(distance(egg->ix, egg->iy, kobin->ix, kobin->iy), 250.0f);
        }
        removeFromMatch(p);
    }
}

TEST_F(EggTest, ALooseEggIsPlacedAnewAfter1500Frames) {
    makeBoth();
    CPlayer* p = player(0, 0, 100, 300);
    take(p, egg);
    egg->update();
    egg->Drop();
    for (int f = 0; f < 1500; f++)
        egg->update();
    // The timer may reach 1500 without effect; the next update places the egg and sets it back to
    // 0.
    EXPECT_EQ(egg->loosetimer, 1500);
    const int16_t x = egg->ix, y = egg->iy;
    egg->update();
    EXPECT_EQ(egg->loosetimer, 0);
    EXPECT_TRUE(x != egg->ix || y != egg->iy);
}

TEST_F(EggTest, AnEggDestroyedByTheMapIsPlacedAnew) {
    makeBoth();
    egg->KillObjectMapHazard();
    EXPECT_FALSE(egg->dead);
    EXPECT_GE(distance(egg->ix, egg->iy, kobin->ix, kobin->iy), 250.0f);
}

TEST_F(EggTest, AThrowerWhoLeftTheMatchScoresNothing) {
    makeBoth();
    CPlayer* p = player(0, 0, 100, 300);
    // The score is kept separately, as it is checked after the player has left the match.
    CScore* teamscore = p->score;
    take(p, egg);
    egg->update();
    egg->Kick(false);
    egg->update();
    removeFromMatch(p);

    const int16_t kx = kobin->ix, ky = kobin->iy;
    // The throw is only one frame old, so the missing thrower, not the loose limit, is why the
    // Kobin ignores it.
    kobin->collide(static_cast<IO_MovingObject*>(egg));
    EXPECT_EQ(teamscore->score, 0);
    EXPECT_EQ(kobin->ix, kx);
    EXPECT_EQ(kobin->iy, ky);
}

TEST_F(EggTest, TheKobinMovesOnAfter2000Updates) {
    makeBoth();
    for (int f = 0; f < 2000; f++)
        kobin->update();
    // As with the egg, the limit itself is still quiet and update 2001 brings the move.
    EXPECT_EQ(kobin->relocationtimer, 2000);
    kobin->update();
    EXPECT_EQ(kobin->relocationtimer, 0);
    EXPECT_EQ(kobin->iy + kobin->frameheight, 12 * 32);
}

} // namespace
