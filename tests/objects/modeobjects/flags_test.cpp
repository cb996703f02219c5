/*
 * Drives the capture-the-flag flags and their bases by hand, with no match loop: a player touches
 * a flag, the flag is stepped with update(), then the player or the loose flag touches a base. A
 * base points at its flag through homeflag, and many checks compare that link with the flag's own
 * GetInBase(). The two pairs built in SetUp live through a whole test, so loops put the flags they
 * used home and delete their players before the next case. Rules such as Need Home are switched in
 * game_values before the touch they affect.
 */
#include "mode_object_fixture.h"

namespace {

class FlagTest : public ModeObjectTest {
  protected:
    void SetUp() override {
        ModeObjectTest::SetUp();
        // The spawn area must be open before the bases are built: a base takes its place in its
        // constructor, and with no area each would land on (320, 224).
        openSpawnArea();
        floorAt(13);
        for (int16_t team = 0; team < 2; team++) {
            // Each base is in objectcollisionitems before the next is built, and a flag can be
            // built only after the base it belongs to.
            bases[team] = new OMO_FlagBase(&spr_flagbases, team, team);
            objectcollisionitems.add(bases[team]);
            flags[team] = new CO_Flag(&spr_flags, bases[team], team, team);
            objectsplayer.add(flags[team]);
        }
    }

    // The player reaches for the flag and touches it.
    static void take(CPlayer* p, CO_Flag* flag) {
        p->acceptingitem = true;
        flag->collide(p);
    }

    OMO_FlagBase* bases[2]{};
    CO_Flag* flags[2]{};
};

TEST_F(FlagTest, EachFlagStartsInItsBaseAndTheBasesKeepApart) {
    for (int16_t team = 0; team < 2; team++) {
        EXPECT_TRUE(flags[team]->GetInBase());
        EXPECT_EQ(bases[team]->homeflag, flags[team]);
        EXPECT_EQ(flags[team]->ix, bases[team]->ix);
        EXPECT_EQ(flags[team]->iy, bases[team]->iy);
    }
    EXPECT_GT(distance(bases[0]->ix, bases[0]->iy, bases[1]->ix, bases[1]->iy), 200.0f);
    EXPECT_EQ(flags[1]->animationoffsety, 64) << "colour 1's rows";
    EXPECT_EQ(bases[1]->coloroffset, 48);
}

TEST_F(FlagTest, WhoMayTakeTheFlag) {
    CPlayer* own = player(0, 0);
    CPlayer* enemy = player(1, 1);

    take(own, flags[0]);
    EXPECT_EQ(flags[0]->owner, nullptr) << "a team cannot take its own flag from its base";
    EXPECT_EQ(own->carrieditem, nullptr);

    take(enemy, flags[0]);
    EXPECT_EQ(flags[0]->owner, enemy);
    EXPECT_EQ(bases[0]->homeflag, nullptr);
    // The base lets go of the flag at the take itself, while the flag's in-base state is read here
    // only after an update has run.
    flags[0]->update();
    EXPECT_FALSE(flags[0]->GetInBase());

    // Dropped loose: without Touch Return the own team carries it (home, scoring nothing);
    // with it the touch alone sends it home.
    flags[0]->Drop();
    take(own, flags[0]);
    EXPECT_EQ(flags[0]->owner, own);
    bases[0]->collide(own);
    EXPECT_TRUE(flags[0]->GetInBase());
    EXPECT_EQ(own->carrieditem, nullptr);
    EXPECT_EQ(own->score->score, 0);

    take(enemy, flags[0]);
    flags[0]->update();
    flags[0]->Drop();
    // Touch Return is switched on only now, so the two ways home are told apart: above, the
    // carried flag had to reach the base; here one touch is enough.
    game_values.modesettings.capturetheflag.touchreturn = true;
    take(own, flags[0]);
    EXPECT_TRUE(flags[0]->GetInBase());
    EXPECT_EQ(flags[0]->owner, nullptr);
    EXPECT_EQ(bases[0]->homeflag, flags[0]);
}

TEST_F(FlagTest, CaptureRules) {
    struct Case {
        const char* name;
        bool needhome, ownflagaway, gameover;
        int16_t points;
        bool captured; // the enemy flag went home
    } const cases[] = {
        {"plain capture", false, false, false, 1, true},
        {"own flag away, Need Home off", false, true, false, 1, true},
        {"Need Home, own flag home", true, false, false, 1, true},
        {"Need Home, own flag away", true, true, false, 0, false},
        {"after the game is over", false, false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* carrier = player(0, 0);
        CPlayer* thief = player(1, 1);
        game_values.modesettings.capturetheflag.needhome = c.needhome;
        // Point Move is on in every case, so each capture must also shift the capturing base, even
        // the one after the game is over.
        game_values.modesettings.capturetheflag.pointmove = true;
        mode.gameover = c.gameover;
        if (c.ownflagaway) take(thief, flags[0]);

        take(carrier, flags[1]);
        ASSERT_EQ(flags[1]->owner, carrier);
        flags[1]->update();
        const int16_t oldx = bases[0]->ix, oldy = bases[0]->iy;
        bases[0]->collide(carrier);

        EXPECT_EQ(carrier->score->score, c.points);
        EXPECT_EQ(flags[1]->GetInBase(), c.captured);
        EXPECT_EQ(carrier->carrieditem, c.captured ? nullptr : flags[1]);
        if (c.captured) {
            // Point Move: the base moved on, away from the other base (and never off screen).
            EXPECT_TRUE(bases[0]->ix != oldx || bases[0]->iy != oldy);
            EXPECT_LT(bases[0]->ix, 640);
            EXPECT_GT(distance(bases[0]->ix, bases[0]->iy, bases[1]->ix, bases[1]->iy), 200.0f);
        }

        // Refused at first, the carrier kept the enemy flag; with its own flag home again a second
        // touch raises its score from 0 to 1.
        if (c.needhome && c.ownflagaway) {
            // The capture comes on the first contact once the own flag is back.
            thief->carrieditem->Drop();
            flags[0]->placeFlag();
            bases[0]->collide(carrier);
            EXPECT_EQ(carrier->score->score, 1);
            EXPECT_TRUE(flags[1]->GetInBase());
        }

        // The flags outlive the players of a case, so the hands are emptied and both flags put
        // home before the players are deleted.
        if (thief->carrieditem) thief->carrieditem->Drop();
        flags[0]->placeFlag();
        flags[1]->placeFlag();
        removeFromMatch(carrier);
        removeFromMatch(thief);
    }
}

TEST_F(FlagTest, AThrownFlagScoresForItsThrowerForSixtyTwoLooseFrames) {
    // 62 is the last count that still scores: one more loose frame and the throw gives no point
    // and leaves the flag out of its base.
    for (int loose : {62, 63}) {
        SCOPED_TRACE(loose);
        CPlayer* thrower = player(0, 0, 300, 300);
        take(thrower, flags[1]);
        flags[1]->update();
        flags[1]->Kick(false);
        EXPECT_EQ(thrower->carrieditem, nullptr);
        for (int f = 0; f < loose; f++)
            flags[1]->update();
        bases[0]->collide(static_cast<IO_MovingObject*>(flags[1]));
        EXPECT_EQ(thrower->score->score, loose == 62 ? 1 : 0);
        EXPECT_EQ(flags[1]->GetInBase(), loose == 62);
        flags[1]->placeFlag();
        removeFromMatch(thrower);
    }
}

TEST_F(FlagTest, AnOwnFlagThrownOntoItsBaseGoesHomeWithoutAPoint) {
    CPlayer* p = player(0, 0, 300, 300);
    CPlayer* enemy = player(1, 1, 300, 300);
    // A team cannot take its flag from its own base, so an enemy has to carry it out and drop it
    // first.
    take(enemy, flags[0]);
    flags[0]->update();
    enemy->carrieditem->Drop();
    take(p, flags[0]);
    flags[0]->update();
    flags[0]->Kick(false);
    flags[0]->update();
    bases[0]->collide(static_cast<IO_MovingObject*>(flags[0]));
    EXPECT_TRUE(flags[0]->GetInBase());
    EXPECT_EQ(p->score->score, 0);
}

TEST_F(FlagTest, ALooseFlagReturnsAfterTheAutoReturnTime) {
    // The wait ends after autoreturn, not on it: with 310 the flag is still out after 310 updates
    // and home after 311. With 0 it is still out after 5000.
    struct Case {
        int16_t autoreturn;
        int updates;
        bool home;
    } const cases[] = {{310, 310, false}, {310, 311, true}, {0, 5000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoreturn << " after " << c.updates);
        game_values.modesettings.capturetheflag.autoreturn = c.autoreturn;
        CPlayer* p = player(1, 1, 300, 300);
        take(p, flags[0]);
        flags[0]->update();
        flags[0]->Drop();
        for (int f = 0; f < c.updates; f++)
            flags[0]->update();
        EXPECT_EQ(flags[0]->GetInBase(), c.home);
        EXPECT_EQ(bases[0]->homeflag == flags[0], c.home);
        flags[0]->placeFlag();
        removeFromMatch(p);
    }
}

TEST_F(FlagTest, AFlagDestroyedByTheMapGoesHome) {
    CPlayer* p = player(1, 1, 300, 300);
    take(p, flags[0]);
    flags[0]->update();
    flags[0]->Drop();
    flags[0]->KillObjectMapHazard();
    EXPECT_FALSE(flags[0]->dead);
    EXPECT_TRUE(flags[0]->GetInBase());
    EXPECT_EQ(flags[0]->ix, bases[0]->ix);
}

TEST_F(FlagTest, AThrowerWhoLeftTheMatchScoresNothing) {
    CPlayer* thrower = player(0, 0, 300, 300);
    // The score is fetched now because removeFromMatch deletes the player, and thrower must not be
    // read after that.
    CScore* teamscore = thrower->score;
    take(thrower, flags[1]);
    flags[1]->update();
    flags[1]->Kick(false);
    flags[1]->update();
    removeFromMatch(thrower);

    bases[0]->collide(static_cast<IO_MovingObject*>(flags[1]));
    EXPECT_EQ(teamscore->score, 0);
    EXPECT_FALSE(flags[1]->GetInBase());
    EXPECT_EQ(flags[1]->LastHolder(), nullptr);
}

TEST_F(FlagTest, BasesDriftAtAQuarterOfTheSpeedOptionInsideTheScreen) {
    for (int16_t option : {0, 8}) {
        SCOPED_TRACE(option);
        game_values.modesettings.capturetheflag.speed = option;
        OMO_FlagBase base(&spr_flagbases, 2, 2);
        EXPECT_FLOAT_EQ(base.speed, option / 4.0f);
        const int16_t startx = base.ix, starty = base.iy;
        bool left = false, right = false, top = false, bottom = false;
        for (int f = 0; f < 20000; f++) {
            const float oldx = base.fx, oldy = base.fy;
            base.update();
            ASSERT_GE(base.ix, 0);
            ASSERT_LE(base.ix + 32, 639);
            ASSERT_GE(base.iy, 0);
            ASSERT_LE(base.iy + 32, 479);
            // Whole-pixel positions can differ from the true ones by almost 1 on each axis, under
            // 1.42 in all, so a step of 2.0 may measure nearly 3.42; the 1.5 allows for it.
            ASSERT_LE(distance(static_cast<int16_t>(oldx), static_cast<int16_t>(oldy), base.ix, base.iy),
                      option / 4.0f + 1.5f);
            // The four marks gather over the whole run; a 32 pixel base touches the right edge at
            // x 607 and the bottom at y 447.
            left |= base.ix == 0;
            right |= base.ix == 639 - 32;
            top |= base.iy == 0;
            bottom |= base.iy == 479 - 32;
        }
        if (option == 0) {
            EXPECT_EQ(base.ix, startx);
            EXPECT_EQ(base.iy, starty);
        } else {
            EXPECT_TRUE(left && right && top && bottom) << "bounced off all four edges";
        }
    }
}

TEST_F(FlagTest, WithoutSpawnAreasEveryBaseStandsOnTheSamePoint) {
    // The two bases of SetUp were placed while the area was open; only the base built after this
    // line falls back to the fixed point.
    noSpawnAreas();
    OMO_FlagBase base(&spr_flagbases, 2, 2);
    EXPECT_EQ(base.ix, 320);
    EXPECT_EQ(base.iy, 224);
}

} // namespace
