/*
 * Checks the hazards one kind at a time: the values they start with, the exact update on which
 * they leave, and what a contact does to players and other objects. The tests call update() and
 * collide() directly, so the result rests on the positions, old positions and match data set up
 * beforehand. Owners are found by id among the listed players, which is why tables that list
 * players reset the counts for each case. Deaths are read from the recording mode, and remains and
 * explosions from the effect and object layers, which are emptied between cases that count them.
 */
#include "enemy_fixture.h"

#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/hazards.h"
#include "objects/projectiles/projectiles.h"
#include "platform/manifests.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// keep() takes ownership of an object made with new, so it lives until the end of the test and can
// still be read after a collision has marked it dead. As a member of the derived class, owned is
// destroyed before the sprites, players and mode of the base class.
class HazardTest : public EnemyTest {
  protected:
    template <class T> T* keep(T* object) {
        owned.emplace_back(object);
        return object;
    }
    std::vector<std::unique_ptr<CObject>> owned;
};

// ---- Finnip --------------------------------------------------------------------------------

TEST_F(HazardTest, AFinnipJumpsFromTheBottomWithASidewaysSpeedThatIsNeverZero) {
    // The start values are random, so many seeds are tried; the trace names the seed that repeats
    // a failing draw.
    for (unsigned seed = 1; seed <= 200; seed++) {
        srand(seed);
        OMO_Finnip f(&finnip);
        SCOPED_TRACE(seed);
        ASSERT_NE(f.velx, 0.0f);
        EXPECT_GE(f.velx, -4.5f);
        EXPECT_LE(f.velx, 4.5f);
        // Twice the speed must be a whole number, which means steps of 0.5: 3.5 gives 7 and leaves
        // 0, while 3.25 would give 6.5 and leave 0.5.
        EXPECT_FLOAT_EQ(std::fmod(f.velx * 2, 1.0f), 0.0f);
        EXPECT_GE(f.vely, -14.0f);
        EXPECT_LE(f.vely, -9.0f);
        EXPECT_FLOAT_EQ(std::fmod(f.vely * 2, 1.0f), 0.0f);
        EXPECT_GE(f.ix, 0);
        EXPECT_LT(f.ix, 608);
        EXPECT_EQ(f.iy, 480);
        EXPECT_EQ(f.rowoffset % 32, 0);
        EXPECT_LT(f.rowoffset, 192);
        // The six rows of 32 alternate by direction: offsets 32, 96 and 160 leave 32 when divided
        // by 64 and go with flying right, while 0, 64 and 128 go with flying left.
        EXPECT_EQ(f.rowoffset % 64 == 32, f.velx > 0.0f);
        EXPECT_EQ(f.getMovingObjectType(), MOVING_FINNIP);
        EXPECT_EQ(f.state, 1);
        EXPECT_EQ(f.collisionwidth, 30);
        EXPECT_EQ(f.collisionheight, 28);
        EXPECT_EQ(f.frameheight, 32);
    }
}

TEST_F(HazardTest, AFinnipLeavesOnlyWhenItFallsBelowTheBottomAgainAndLeavesNoRemains) {
    OMO_Finnip f(&finnip);
    // At 4.5 an update it is past the right edge after 9 updates, at 640.5, and near 1014 after
    // 92. It must neither wrap round nor die there.
    f.xi(600);
    f.velx = 4.5f; // flies out at the side: keeps going
    f.vely = -9.0f;
    int frames = 0;
    // The move comes before gravity here, so n updates lift it by 9n - 0.1n(n - 1) pixels. For n =
    // 91 that is 819 - 819 = 0, and the next step, 9.2 down, takes it below 480. The limit of 1000
    // ends the loop if it never dies.
    while (!f.dead && frames < 1000) {
        f.update();
        frames++;
        if (!f.dead) {
            ASSERT_TRUE(f.vely <= 0.0f || f.iy <= 480) << frames;
        }
    }
    // Up 9, 8.8, ... back at 480 after 91 frames, below it on the 92nd.
    EXPECT_EQ(frames, 92);
    EXPECT_GT(f.iy, 480);
    EXPECT_GT(f.ix, 640);
    EXPECT_EQ(eyecandyfront.count, 0);
}

TEST_F(HazardTest, PlayerContactWithAFinnip) {
    const struct {
        const char* name;
        bool fromabove, invincible, shield;
        GameModeType gamemode;
        bool playerdies, finnipdies;
        int16_t points;
    } cases[] = {
        {"stomp", true, false, false, GAME_MODE_STOMP, false, true, 1},
        {"stomp, other mode", true, false, false, GAME_MODE_TIME_LIMIT, false, true, 0},
        {"side", false, false, false, GAME_MODE_STOMP, true, false, 0},
        {"side, shielded", false, false, true, GAME_MODE_STOMP, false, false, 0},
        {"invincible", false, true, false, GAME_MODE_STOMP, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mode.gamemode = c.gamemode;
        mode.deaths.clear();
        game_values.hammerkills = 3;
        OMO_Finnip* f = keep(new OMO_Finnip(&finnip));
        f->xi(300);
        f->yi(250);
        // The fish rose from 254 to 250 in this frame, and the contact is judged by where both
        // were before the move. Feet that were at 254, level with its old top, count as coming
        // from above; feet at 255, one pixel lower, count as touching the side.
        f->oldfy = 254;
        CPlayer* p = player(0, 0, false);
        if (c.fromabove)
            feet(p, f->oldfy, static_cast<int16_t>(f->iy + 2));
        else
            feet(p, f->oldfy + 1, static_cast<int16_t>(f->iy + 10));
        p->invincible = c.invincible;
        p->shield = c.shield;

        EXPECT_EQ(f->collide(p), c.playerdies);
        EXPECT_EQ(deaths(), c.playerdies ? 1u : 0u);
        EXPECT_EQ(f->dead, c.finnipdies);
        // The streak and hammerkills react to the kill in both modes tried here, but the point is
        // given in stomp mode and not in the time limit mode.
        EXPECT_EQ(p->killsinrow, c.finnipdies ? 1 : 0);
        EXPECT_EQ(p->score->score, c.points);
        if (c.finnipdies) {
            EXPECT_EQ(game_values.hammerkills, 0);
            ASSERT_EQ(eyecandyfront.count, 1);
            auto* remains = dynamic_cast<EC_FallingObject*>(eyecandyfront.items[0]);
            ASSERT_NE(remains, nullptr);
            EXPECT_EQ(remains->spr, &spr_finnipdead);
            // The remains use the row of the live fish, so they keep its look and direction.
            EXPECT_EQ(remains->srcy, f->rowoffset);
        }
        if (c.fromabove) {
            EXPECT_EQ(p->iy, f->iy - 26);
        }
        eyecandyfront.clean();
    }
}

TEST_F(HazardTest, AFinnipFallsToTheWalkingEnemiesKillersButNotToARestingShell) {
    CPlayer* owner = player(1, 1);
    const struct {
        int16_t shellstate;
        bool dies;
    } cases[] = {{2, false}, {1, true}, {3, true}};
    for (const auto& c : cases) {
        OMO_Finnip* f = keep(new OMO_Finnip(&finnip));
        CO_Shell shell(0, 0, 0, true, true, true, false);
        // The id is the player's slot, not the place in the list: the owner has slot 1 but is
        // listed at index 0.
        shell.playerid = 1;
        shell.state = c.shellstate;
        f->collide(&shell);
        EXPECT_EQ(f->dead, c.dies) << c.shellstate;
    }
    // One point each for the shells in states 1 and 3; the resting one earned nothing.
    EXPECT_EQ(owner->score->score, 2);

    OMO_Finnip* f = keep(new OMO_Finnip(&finnip));
    OMO_Lavlet unowned(&lavlet, 0, -8.0f, -1, -1, -1);
    f->collide(&unowned);
    EXPECT_TRUE(f->dead); // any Lavlet kills it; nobody to credit
    EXPECT_EQ(owner->score->score, 2);
}

// ---- Zoomrod -------------------------------------------------------------------------------

TEST_F(HazardTest, AZoomrodStartsOutsideTheSideItFliesAwayFromInItsOwnersColour) {
    // The owner has to exist first, since the Zoomrod takes its colour and team from the slot it
    // is given. Each colour has two rows of 32, left before right, so colour 2 starts at 2 * 64 =
    // 128.
    player(2, 1);
    for (float velx : {-3.0f, 2.5f}) {
        OMO_Zoomrod z(&zoomrod, 100, velx, 2, false);
        EXPECT_EQ(z.framewidth, 32);
        EXPECT_EQ(z.frameheight, 32);
        // Both starts are one 32-pixel frame beyond the edge: 640 + 32 on the right, 0 - 32 on the
        // left.
        EXPECT_EQ(z.ix, velx < 0 ? 672 : -32);
        EXPECT_EQ(z.iy, 100);
        EXPECT_EQ(z.directionoffset, velx < 0 ? 0 : 32);
        EXPECT_EQ(z.colorid, 2);
        EXPECT_EQ(z.coloroffset, 128);
        EXPECT_EQ(z.teamid, 1);
        EXPECT_EQ(z.playerid, 2);
        EXPECT_FLOAT_EQ(z.speed, std::fabs(velx));
        EXPECT_EQ(z.target, nullptr);
        EXPECT_EQ(z.getMovingObjectType(), MOVING_ZOOMROD);
        EXPECT_EQ(z.state, 1);
    }
}

TEST_F(HazardTest, AZoomrodLeavesPastTheSideItFliesTo) {
    // It dies once it is strictly past -32 or 640. From 672 at -2, 352 updates reach -32 and the
    // 353rd passes it. From -32 at 2, 336 updates reach 640 and the 337th passes it; at 4 it takes
    // 168 and one more.
    const struct {
        float velx;
        int frames;
    } cases[] = {{-2.0f, 353}, {2.0f, 337}, {4.0f, 169}};
    for (const auto& c : cases) {
        OMO_Zoomrod z(&zoomrod, 100, c.velx, 0, false);
        for (int frame = 1; frame < c.frames; frame++) {
            z.update();
            ASSERT_FALSE(z.dead) << frame;
        }
        z.update();
        EXPECT_TRUE(z.dead) << c.velx;
        EXPECT_EQ(z.iy, 100);
    }
    EXPECT_EQ(eyecandyfront.count, 0);
}

TEST_F(HazardTest, AHomingZoomrodAimsAtTheNearestReadyPlayerButItsOwner) {
    // Launched at x -32, y 100, flying right at speed 2.
    CPlayer* owner = player(0, 0);
    owner->xi(10);
    owner->yi(100); // nearest, but the owner
    CPlayer* far = player(1, 1);
    far->xi(600);
    far->yi(400);
    CPlayer* near = player(2, 0); // the owner's team-mate may be chosen
    near->xi(200);
    near->yi(300);
    CPlayer* waiting = player(3, 1);
    waiting->xi(20);
    waiting->yi(120);
    waiting->state = PLAYER_WAITING;

    // Squared distances from (-32, 100) are 1764 for the owner, 3104 for the waiting player, 93824
    // for near and 489424 for far. The two closest are passed over, one as the owner and one for
    // its state.
    OMO_Zoomrod z(&zoomrod, 100, 2.0f, 0, true);
    EXPECT_EQ(z.target, near);
    EXPECT_FLOAT_EQ(z.targetvelx, 2.0f);
    // The horizontal speed is kept and the vertical one follows the slope to the target, 232
    // across and 200 down: 2 * 200 / 232 is about 1.72.
    EXPECT_FLOAT_EQ(z.targetvely, 2.0f / (232.0f / 200.0f));

    // The vertical speed steps toward the aim by 0.2, then stays.
    float expected = 0.0f;
    for (int frame = 0; frame < 12; frame++) {
        z.update();
        // The last step is not cut to fit: eight steps give 1.6 and the ninth 1.8, already past
        // 1.72, so the remaining three frames stay at 1.8.
        if (expected < z.targetvely) expected += 0.2f;
        ASSERT_FLOAT_EQ(z.vely, expected) << frame;
        ASSERT_FLOAT_EQ(z.velx, 2.0f);
    }

    // Without homing, or with nobody else ready, it flies straight.
    OMO_Zoomrod straight(&zoomrod, 100, 2.0f, 0, false);
    EXPECT_EQ(straight.target, nullptr);
    near->state = PLAYER_WAITING;
    far->state = PLAYER_WAITING;
    // The owner is still ready at this point, but that does not make it a target.
    OMO_Zoomrod alone(&zoomrod, 100, 2.0f, 0, true);
    EXPECT_EQ(alone.target, nullptr);
    alone.update();
    EXPECT_FLOAT_EQ(alone.vely, 0.0f);
}

TEST_F(HazardTest, AHomingZoomrodWithATargetOnItsRowOrOutOfReachFliesStraight) {
    player(0, 0);
    CPlayer* other = player(1, 1);
    other->xi(300);
    other->yi(100);
    // A target on the same row is still chosen; its vertical distance of 0 just gives no vertical
    // aim.
    OMO_Zoomrod level(&zoomrod, 100, -3.0f, 0, true);
    EXPECT_EQ(level.target, other);
    EXPECT_FLOAT_EQ(level.targetvely, 0.0f);
    level.update();
    EXPECT_FLOAT_EQ(level.vely, 0.0f);

    // 800 pixels away: its squared distance is not below 640000.
    other->xi(768);
    // The launch is at x -32, so a player at 768 is 768 + 32 = 800 away.
    OMO_Zoomrod far(&zoomrod, 100, 2.0f, 0, true);
    EXPECT_EQ(far.target, nullptr);
}

TEST_F(HazardTest, PlayerContactWithAZoomrod) {
    enum Who { Owner, TeamMate, Opponent };
    // Landing on top counts before ownership, so even the owner can destroy its own Zoomrod.
    // Otherwise the owner is spared whatever friendlyfire says, while a team-mate is spared only
    // with it off. A Zoomrod whose owner has left the list still kills, but the death names no
    // killer.
    const struct {
        const char* name;
        Who who;
        bool friendlyfire, shield, invincible, stomp, ownerlisted;
        bool killed, byowner, zoomroddies;
    } cases[] = {
        {"owner", Owner, true, false, false, false, true, false, false, false},
        {"team-mate", TeamMate, false, false, false, false, true, false, false, false},
        {"team-mate, friendly fire", TeamMate, true, false, false, false, true, true, true, false},
        {"opponent", Opponent, false, false, false, false, true, true, true, false},
        {"opponent, owner gone", Opponent, false, false, false, false, false, true, false, false},
        {"opponent, shielded", Opponent, false, true, false, false, true, false, false, false},
        {"opponent, invincible", Opponent, false, false, true, false, true, false, false, true},
        {"opponent stomps", Opponent, false, false, false, true, true, false, false, true},
        {"owner stomps", Owner, false, false, false, true, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list_players_cnt = 0;
        // player() appends to the match list and to the team's ids. With the counts left standing,
        // a lookup by slot could find a player from an earlier case.
        game_values.teamcounts[0] = game_values.teamcounts[1] = 0;
        mode.deaths.clear();
        game_values.friendlyfire = c.friendlyfire;
        game_values.hammerkills = 3;
        CPlayer* owner = player(0, 0, c.ownerlisted);
        CPlayer* mate = player(1, 0);
        CPlayer* opponent = player(2, 1);
        CPlayer* p = c.who == Owner ? owner : c.who == TeamMate ? mate : opponent;
        OMO_Zoomrod* z = keep(new OMO_Zoomrod(&zoomrod, 300, 3.0f, 0, false));
        z->xi(300);
        // Feet that were 1 pixel above the top and are now 3 below it make a stomp. Feet 5 below
        // the top both before and after the move make a touch from the side.
        if (c.stomp)
            feet(p, z->iy - 1, static_cast<int16_t>(z->iy + 3));
        else
            feet(p, z->iy + 5, static_cast<int16_t>(z->iy + 5));
        p->shield = c.shield;
        p->invincible = c.invincible;

        EXPECT_EQ(z->collide(p), c.killed);
        ASSERT_EQ(deaths(), c.killed ? 1u : 0u);
        if (c.killed) {
            EXPECT_EQ(mode.deaths[0].killer, c.byowner ? owner : nullptr);
        }
        EXPECT_EQ(z->dead, c.zoomroddies);
        EXPECT_EQ(p->killsinrow, c.zoomroddies ? 1 : 0);
        EXPECT_EQ(p->score->score, 0); // Zoomrods give no points
        // Unlike the kill of a Finnip, this one leaves the counter as it was.
        EXPECT_EQ(game_values.hammerkills, 3);
        if (c.stomp) {
            EXPECT_EQ(p->iy, z->iy - 26);
        }
        if (c.zoomroddies) {
            auto* remains = dynamic_cast<EC_FallingObject*>(eyecandyfront.items[0]);
            ASSERT_NE(remains, nullptr);
            EXPECT_EQ(remains->spr, &spr_zoomroddead);
            EXPECT_EQ(remains->srcx, 0); // it flew right
            EXPECT_EQ(remains->srcy, 0); // colour 0
        }
        eyecandyfront.clean();
    }
}

TEST_F(HazardTest, ZoomrodsBreakSlidingShellsAndThrowBlocksAndExplodeWithOtherTeams) {
    // Slots 0 and 2 share a team and slot 1 is on the other, which gives pairs of both sorts.
    player(0, 0);
    player(1, 1);
    player(2, 0);
    {
        OMO_Zoomrod z(&zoomrod, 100, 3.0f, 0, false);
        // The resting shell comes first because the same Zoomrod has to be intact when it meets
        // the sliding one.
        CO_Shell resting(0, 0, 0, true, true, true, false);
        resting.state = 2;
        z.collide(&resting);
        EXPECT_FALSE(z.dead);
        EXPECT_FALSE(resting.dead);

        CO_Shell sliding(0, 0, 0, true, true, true, false);
        sliding.state = 1;
        z.collide(&sliding);
        EXPECT_TRUE(z.dead);
        EXPECT_TRUE(sliding.dead);
    }
    {
        OMO_Zoomrod z(&zoomrod, 100, 3.0f, 0, false);
        CO_ThrowBlock block(nullptr, 0, 0, true);
        z.collide(&block);
        EXPECT_TRUE(z.dead);
        EXPECT_TRUE(block.dead);
    }
    {
        OMO_Zoomrod z(&zoomrod, 100, 3.0f, 0, false);
        MO_Fireball ball(nullptr, 0, 0, 4, true, 4, 1, 1, 1);
        z.collide(&ball);
        OMO_Zoomrod mate(&zoomrod, 100, -3.0f, 2, false);
        z.collide(&mate);
        EXPECT_FALSE(z.dead);
        EXPECT_FALSE(mate.dead);
    }
    // Objects broken above may have left effects, and the meetings below expect a count of 0.
    eyecandyfront.clean();

    // A runs the collision, B is the other; both vanish without remains.
    const struct {
        int16_t ax, ay, bx, by;
        // The middle of the two positions plus 16, half a frame, is the centre, and taking off 96
        // and 64 gives the corner of the explosion. In the last row 625 is the same column as -15
        // across the wrap; the middle of -15 and -10 rounds down to -13, and 16 more gives 3.
        int16_t explosionx, explosiony;
    } meetings[] = {
        {100, 200, 120, 210, 110 + 16 - 96, 205 + 16 - 64},
        {121, 211, 100, 200, 110 + 16 - 96, 205 + 16 - 64}, // halves rounded down
        {-20, 200, 620, 200, 636 - 96, 216 - 64},           // across the wrap: at the edge
        {625, 190, -10, 200, 3 - 96, 211 - 64},             // -5 / 2 rounded down to -3
    };
    for (const auto& m : meetings) {
        OMO_Zoomrod a(&zoomrod, m.ay, 3.0f, 0, false);
        OMO_Zoomrod b(&zoomrod, m.by, -3.0f, 1, false);
        a.xi(m.ax);
        b.xi(m.bx);
        a.collide(&b);
        EXPECT_TRUE(a.dead);
        EXPECT_TRUE(b.dead);
        EXPECT_EQ(eyecandyfront.count, 0);
        ASSERT_EQ(objectsfront.objects_cnt, 1);
        auto* boom = dynamic_cast<OMO_Explosion*>(objectsfront.objects[0]);
        ASSERT_NE(boom, nullptr);
        EXPECT_EQ(boom->ix, m.explosionx) << m.ax;
        EXPECT_EQ(boom->iy, m.explosiony) << m.ax;
        // The explosion belongs to nobody, although both Zoomrods had owners.
        EXPECT_EQ(boom->playerid, -1);
        EXPECT_EQ(boom->teamid, -1);
        objectsfront.clean();
    }
}

// ---- Lavlet --------------------------------------------------------------------------------

TEST_F(HazardTest, ALavletRisesFromTheBottomAndLeavesOnlyFallingBackThroughIt) {
    OMO_Lavlet l(&lavlet, 100, -8.25f, -1, -1, -1);
    EXPECT_EQ(l.iy, 480);
    EXPECT_EQ(l.framewidth, 32);
    EXPECT_EQ(l.collisionwidth, 32);
    EXPECT_EQ(l.collisionheight, 32);
    EXPECT_EQ(l.coloroffset, 0);
    EXPECT_EQ(l.getMovingObjectType(), MOVING_LAVLET);
    l.update();
    EXPECT_FLOAT_EQ(l.vely, -8.05f); // gravity first
    EXPECT_FLOAT_EQ(l.fy, 480.0f - 8.05f);
    // The count starts at 1 for the update already run above. Gravity of 0.2 acts before the move
    // here, not after it as for a Finnip, which is why the sum below has n(n + 1).
    int frames = 1;
    while (!l.dead && frames < 1000) {
        l.update();
        frames++;
    }
    // 480 - 8.25 n + 0.1 n (n + 1) is at 484.1 after 82 frames, at 475.95 after 81.
    EXPECT_EQ(frames, 82);
    EXPECT_EQ(l.ix, 100);
    // The offsets fit 64 pixels a colour with the unowned look first: colour -1 gives 0 and colour
    // 3 gives (3 + 1) * 64 = 256.
    EXPECT_EQ(OMO_Lavlet(&lavlet, 0, -9.0f, 2, 1, 3).coloroffset, 256);
}

TEST_F(HazardTest, LavletsAndDrakmorFireKillEveryoneButTheSparedAndFlyOn) {
    enum Who { Owner, TeamMate, Opponent };
    // One table serves both kinds because they spare the same players: the owner, a team-mate
    // while friendlyfire is off, and whoever has a shield or is invincible. None of these contacts
    // ends the shot, not even one with an invincible player, which would destroy a Zoomrod.
    const struct {
        const char* name;
        bool owned;
        Who who;
        bool friendlyfire, shield, invincible;
        bool killed, byowner;
    } cases[] = {
        {"owner", true, Owner, true, false, false, false, false},
        {"team-mate", true, TeamMate, false, false, false, false, false},
        {"team-mate, friendly fire", true, TeamMate, true, false, false, true, true},
        {"opponent", true, Opponent, false, false, false, true, true},
        {"opponent, shielded", true, Opponent, false, true, false, false, false},
        {"opponent, invincible", true, Opponent, false, false, true, false, false},
        {"unowned", false, Owner, false, false, false, true, false},
        {"unowned, invincible", false, Owner, false, false, true, false, false},
    };
    for (bool isfire : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (isfire ? " (fire)" : " (Lavlet)"));
            list_players_cnt = 0;
            game_values.teamcounts[0] = game_values.teamcounts[1] = 0;
            mode.deaths.clear();
            game_values.friendlyfire = c.friendlyfire;
            CPlayer* owner = player(0, 0);
            CPlayer* mate = player(1, 0);
            CPlayer* opponent = player(2, 1);
            CPlayer* p = c.who == Owner ? owner : c.who == TeamMate ? mate : opponent;
            p->shield = c.shield;
            p->invincible = c.invincible;
            // -1 means no owner and is passed for all three ids, so the player in slot 0 can be
            // killed by an unowned shot.
            const int16_t id = c.owned ? 0 : -1;
            // The two branches have different pointer types; casting one to CObject* lets the
            // other convert to it.
            CObject* shot =
                isfire ? static_cast<CObject*>(keep(new OMO_DrakmorFire(&fire, 0, 0, 2, 0, id, id, id)))
                       : keep(new OMO_Lavlet(&lavlet, 0, -8.0f, id, id, id));

            EXPECT_EQ(shot->collide(p), c.killed);
            ASSERT_EQ(deaths(), c.killed ? 1u : 0u);
            if (c.killed) {
                EXPECT_EQ(mode.deaths[0].killer, c.byowner ? owner : nullptr);
            }
            EXPECT_FALSE(shot->dead);
        }
    }
}

TEST_F(HazardTest, AnOwnedLavletBreaksShellsThrowBlocksAndOtherTeamsZoomrods) {
    player(0, 0);
    player(1, 1);
    // A Lavlet breaks things only on behalf of an owner: the unowned rows leave the same shell and
    // Zoomrod whole. An owned one breaks even a resting shell, which a Zoomrod passes by, but
    // spares its own team's Zoomrod.
    const struct {
        const char* name;
        int16_t lavletowner;
        MovingObjectType type;
        int16_t zoomrodowner;
        bool breaks;
    } cases[] = {
        {"resting shell", 0, MOVING_SHELL, 0, true},
        {"throw block", 0, MOVING_THROWBLOCK, 0, true},
        {"other team's Zoomrod", 0, MOVING_ZOOMROD, 1, true},
        {"own team's Zoomrod", 0, MOVING_ZOOMROD, 0, false},
        {"fireball", 0, MOVING_FIREBALL, 0, false},
        {"unowned, shell", -1, MOVING_SHELL, 0, false},
        {"unowned, Zoomrod", -1, MOVING_ZOOMROD, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OMO_Lavlet l(&lavlet, 0, -8.0f, c.lavletowner, c.lavletowner, c.lavletowner);
        std::unique_ptr<IO_MovingObject> other;
        if (c.type == MOVING_SHELL) {
            other.reset(new CO_Shell(0, 0, 0, true, true, true, false));
            other->state = 2;
        } else if (c.type == MOVING_THROWBLOCK) {
            other.reset(new CO_ThrowBlock(nullptr, 0, 0, false));
        } else if (c.type == MOVING_ZOOMROD) {
            other.reset(new OMO_Zoomrod(&zoomrod, 100, 2.0f, c.zoomrodowner, false));
        } else {
            other.reset(new MO_Fireball(nullptr, 0, 0, 4, true, 4, 1, 1, 1));
        }
        l.collide(other.get());
        EXPECT_EQ(other->dead, c.breaks);
        EXPECT_FALSE(l.dead);
        // Effects are counted for Zoomrods alone: a broken one leaves a single effect, a spared
        // one none.
        if (c.type == MOVING_ZOOMROD) {
            EXPECT_EQ(eyecandyfront.count, c.breaks ? 1 : 0);
        }
        eyecandyfront.clean();
    }
}

// ---- Slammo --------------------------------------------------------------------------------

TEST_F(HazardTest, ASlammoFallsFromAboveTheScreenAndLeavesBelowIt) {
    OMO_Slammo s(&slammo, 300, 3.5f);
    EXPECT_EQ(s.getObjectType(), OBJECT_SLAMMO);
    EXPECT_EQ(s.iy, -48);
    EXPECT_EQ(s.collisionwidth, 48);
    EXPECT_EQ(s.collisionheight, 48);
    int frames = 0;
    // The fall has a constant speed: 150 updates give -48 + 525 = 477, and the 151st gives 480.5.
    while (!s.dead && frames < 1000) {
        s.update();
        frames++;
    }
    // -48 + 3.5 n above 479 first at n = 151.
    EXPECT_EQ(frames, 151);
    EXPECT_EQ(s.ix, 300);
    EXPECT_EQ(s.drawframe, 0);
}

TEST_F(HazardTest, ASlammoKillsEveryoneButTheProtectedAndTeamsOutOfLives) {
    // The last two rows share a score of 0 and differ in the goal. With a goal of 5 it means that
    // no lives are left and the player is spared; with -1 there is no goal, and the player is
    // killed as usual.
    const struct {
        const char* name;
        bool invincible, shield;
        int16_t score, goal;
        bool killed;
    } cases[] = {
        {"plain", false, false, 3, 5, true},
        {"shielded", false, true, 3, 5, false},
        {"invincible", true, false, 3, 5, false},
        {"no lives left", false, false, 0, 5, false},
        {"no score, no goal", false, false, 0, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mode.deaths.clear();
        mode.goal = c.goal;
        CPlayer* p = player(0, 0, false);
        p->score->SetScore(c.score);
        p->invincible = c.invincible;
        p->shield = c.shield;
        OMO_Slammo s(&slammo, 300, 3.0f);
        EXPECT_EQ(s.collide(p), c.killed);
        EXPECT_EQ(deaths(), c.killed ? 1u : 0u);
        if (c.killed) {
            EXPECT_EQ(mode.deaths[0].killer, nullptr);
        }
        EXPECT_FALSE(s.dead);
    }
}

// ---- Drakmor fire --------------------------------------------------------------------------

TEST_F(HazardTest, DrakmorFireLeavesPastTheSideItFliesToAndGivesItsOwnerASlotBack) {
    // Going left from 694 at -2, 374 updates reach -54 and the 375th passes it. Going right from
    // -54 at 4, the 173rd gives 638 and the 174th 642. Leaving takes 1 from the owner's entry in
    // projectiles but never goes below 0, and an owner of -1 has no entry to change.
    const struct {
        float velx;
        int16_t x, owner, before, after;
        int frames;
    } cases[] = {
        {-2.0f, 694, -1, 0, 0, 375},
        {4.0f, -54, 1, 2, 1, 174},
        {4.0f, -54, 1, 0, 0, 174},
    };
    for (const auto& c : cases) {
        projectiles[1] = c.before;
        OMO_DrakmorFire f(&fire, c.x, 200, c.velx, 0.0f, c.owner, c.owner, c.owner);
        EXPECT_EQ(f.getObjectType(), OBJECT_DRAKMORFIRE);
        EXPECT_EQ(f.framewidth, 54);
        EXPECT_EQ(f.collisionheight, 32);
        for (int frame = 1; frame < c.frames; frame++) {
            f.update();
            ASSERT_FALSE(f.dead) << frame;
        }
        f.update();
        EXPECT_TRUE(f.dead);
        EXPECT_EQ(projectiles[1], c.after);
    }
}

// ---- As the modes send them ----------------------------------------------------------------

TEST_F(HazardTest, TheModesHazardsDrawTheirValuesInTheModesOrder) {
    for (unsigned seed : {7u, 8u, 9u, 10u, 11u}) {
        SCOPED_TRACE(seed);
        srand(seed);
        // These are the first three draws of the seed. Seeding again before each call makes the
        // hazard draw the same numbers, so a Slammo that drew its speed before its position would
        // fail. Separate declarators are evaluated from left to right, an order that the arguments
        // of one call do not guarantee.
        const int a = rand(), b = rand(), c = rand();

        srand(seed);
        std::unique_ptr<OMO_Slammo> s(NewSurvivalSlammo(3));
        // The largest x is 590, which keeps the 48-pixel Slammo inside the 640-pixel screen. The
        // speed runs from 1.5 to 3.4 in tenths.
        EXPECT_EQ(s->ix, a % 591);
        EXPECT_FLOAT_EQ(s->vely, 1.5f + (b % 20) / 10.0f);

        srand(seed);
        std::unique_ptr<OMO_Lavlet> l(NewSurvivalLavlet());
        EXPECT_EQ(l->ix, a % 608);
        EXPECT_FLOAT_EQ(l->vely, -8.0f - (b % 9) * 0.5f);
        EXPECT_EQ(l->playerid, -1);
        EXPECT_EQ(l->teamid, -1);

        srand(seed);
        // The boss's Lavlet starts 1 faster: -9 to -13 in steps of 0.5, against -8 to -12 in
        // survival.
        std::unique_ptr<OMO_Lavlet> bl(NewBossLavlet());
        EXPECT_FLOAT_EQ(bl->vely, -9.0f - (b % 9) * 0.5f);

        srand(seed);
        std::unique_ptr<OMO_DrakmorFire> f(NewSurvivalDrakmorFire());
        // The fire draws its speed first, then the side, then the row. With a = 25 the speed is (4
        // + 20) / 10 = 2.4, and an even second draw starts it at the right edge, flying left.
        const float speed = (a % 21 + 20) / 10.0f;
        const bool left = b % 2 == 0;
        EXPECT_FLOAT_EQ(f->velx, left ? -speed : speed);
        EXPECT_FLOAT_EQ(f->vely, 0.0f);
        EXPECT_EQ(f->ix, left ? 694 : -54);
        EXPECT_EQ(f->iy, c % 448);
        EXPECT_EQ(f->playerid, -1);

        srand(seed);
        std::unique_ptr<OMO_Finnip> fish(NewStompFinnip());
        EXPECT_EQ(fish->ix, a % 608);
        // The factory chooses the game's own sheet, not the one made by the fixture.
        EXPECT_EQ(fish->sprite, &spr_finnip);
    }
}

} // namespace
