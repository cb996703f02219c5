// The boss creature on its own: its choice of action, the timing of each action, what it
// throws and what its landings bring, its damage, flashing and death, and what touching it
// does to players and objects. The boss mode's side (winner, reward) is tested with the mode.

#include "objects/enemies/enemy_fixture.h"

#include "effects/effects.h"
#include "objects/carried/carried_kinds.h"
#include "objects/enemies/hazards.h"
#include "objects/modeobjects/boss.h"
#include "objects/projectiles/projectiles.h"
#include "platform/manifests.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

// Each test owns its boss and updates it by hand; the boss itself is not put in an object list.
// What it throws or drops still lands in the shared objectsfront, and its falling body in
// eyecandyfront, so loops that count those empty them between cases, or one case would be counted
// in the next.
class BossTest : public EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Room for eight columns of 48 by 64 frames in three rows, one row for each kind: kind 2
        // starts at y = 128.
        sheet.setSurface(SDL_CreateRGBSurface(SDL_SWSURFACE, 384, 192, 16, 0, 0, 0, 0));
        mode.gamemode = GAME_MODE_BOSS; // a recording mode: no winner is named here
    }

    // The caller owns the boss, while the boss works from the fixture's sheet, which outlives the
    // locals of a test body. With the default ground line of 256 the boss stands at y = 200,
    // because its collision box is 56 high.
    std::unique_ptr<MO_SledgeHulkmaw> boss(int16_t kind, int16_t groundline = 256) {
        return std::make_unique<MO_SledgeHulkmaw>(&sheet, groundline, kind);
    }

    // Seeds rand() so that the next rand() % 20 is r; answers false when no seed up to
    // 100,000 does.
    static bool seedForDraw(int16_t r) {
        // Searching for a seed keeps the tests independent of the rand() in use: a fixed list of
        // seeds would give other draws with another C library.
        for (unsigned seed = 1; seed < 100000; seed++) {
            srand(seed);
            if (rand() % 20 == r) {
                // The check above has already used up the draw, so the same seed is set again to
                // make r the next result.
                srand(seed);
                return true;
            }
        }
        // Callers wrap this in ASSERT_TRUE, so a draw that cannot be arranged stops the test
        // instead of checking the wrong action.
        return false;
    }

    gfxSprite sheet;
};

// The expected positions follow from the ground line and the box: groundy is the line less the
// collision height, so 256 - 56 = 200 and 320 - 56 = 264. The boss starts at the middle station,
// whose x of 296 centres the 48 pixel frame on 320.
TEST_F(BossTest, ConstructionFollowsTheSheetAndTheGroundLine) {
    for (int16_t kind : {BOSS_TYPE_SLEDGE, BOSS_TYPE_BOMB, BOSS_TYPE_FLAME}) {
        SCOPED_TRACE(kind);
        // Hit points vary from boss to boss, so many seeds are tried and only the range of 5 to 8
        // is checked.
        for (unsigned seed = 1; seed <= 40; seed++) {
            srand(seed);
            auto b = boss(kind, kind == BOSS_TYPE_FLAME ? 320 : 256);
            EXPECT_GE(b->hitpoints, 5);
            EXPECT_LE(b->hitpoints, 8);
        }
        auto b = boss(kind, kind == BOSS_TYPE_FLAME ? 320 : 256);
        EXPECT_EQ(b->getMovingObjectType(), MOVING_SLEDGEHULKMAW);
        EXPECT_EQ(b->getObjectType(), OBJECT_MOVING);
        EXPECT_EQ(b->framewidth, 48);
        EXPECT_EQ(b->frameheight, 64);
        EXPECT_EQ(b->collisionwidth, 32);
        EXPECT_EQ(b->collisionheight, 56);
        EXPECT_EQ(b->collisionoffsetx, 8);
        EXPECT_EQ(b->collisionoffsety, 8);
        EXPECT_EQ(b->groundy, kind == BOSS_TYPE_FLAME ? 264 : 200);
        EXPECT_EQ(b->iy, b->groundy);
        EXPECT_EQ(b->ix, 296);
        EXPECT_EQ(b->station, 2);
        EXPECT_EQ(b->spriterow, kind * 64);
        EXPECT_EQ(b->state, 1);
        EXPECT_FALSE(b->facingright);
        EXPECT_EQ(b->action, BOSS_ACTION_DECIDE);
        // Neighbouring stations are 84 pixels apart, which is also the length of a walk in the
        // timing test.
        const int16_t stations[5] = {128, 212, 296, 380, 464};
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(b->stations[i], stations[i]);
    }
}

// The action draw: r = rand() % 20 and the weight w decide; the first matching column wins.
TEST_F(BossTest, ActionChoiceTable) {
    // These are outcomes to check, not the boss's own action values: TURN and WAIT both end in
    // BOSS_ACTION_WAIT and differ in facing, weight and timer.
    enum Choice { JUMP, THROW, TURN, WAIT, TAUNT, MOVE };
    // The weight pushes a draw towards the more violent actions. For the sledge kind a draw of 19
    // walks at weight 2, turns at 3, throws at 5 and jumps at 8. For the bomb kind the same draw
    // still throws at weight 100, and its jump is listed for a draw of 0 alone. The rows sit
    // mostly on the edges of the bands, so moving a threshold by one should break a row here.
    const struct {
        int16_t kind, r, w;
        Choice choice;
    } cases[] = {
        {BOSS_TYPE_SLEDGE, 0, 0, JUMP},   {BOSS_TYPE_SLEDGE, 19, 8, JUMP},  {BOSS_TYPE_SLEDGE, 1, 0, THROW},
        {BOSS_TYPE_SLEDGE, 11, 0, THROW}, {BOSS_TYPE_SLEDGE, 19, 5, THROW}, {BOSS_TYPE_SLEDGE, 12, 0, TURN},
        {BOSS_TYPE_SLEDGE, 13, 0, TURN},  {BOSS_TYPE_SLEDGE, 19, 3, TURN},  {BOSS_TYPE_SLEDGE, 14, 0, WAIT},
        {BOSS_TYPE_SLEDGE, 15, 2, WAIT},  {BOSS_TYPE_SLEDGE, 16, 0, TAUNT}, {BOSS_TYPE_SLEDGE, 17, 0, TAUNT},
        {BOSS_TYPE_SLEDGE, 18, 0, MOVE},  {BOSS_TYPE_SLEDGE, 19, 2, MOVE},  {BOSS_TYPE_BOMB, 0, 0, JUMP},
        {BOSS_TYPE_BOMB, 5, 0, THROW},    {BOSS_TYPE_BOMB, 19, 7, THROW},   {BOSS_TYPE_BOMB, 19, 100, THROW},
        {BOSS_TYPE_BOMB, 6, 0, TURN},     {BOSS_TYPE_BOMB, 11, 0, TURN},    {BOSS_TYPE_BOMB, 19, 3, TURN},
        {BOSS_TYPE_BOMB, 12, 0, TAUNT},   {BOSS_TYPE_BOMB, 13, 0, TAUNT},   {BOSS_TYPE_BOMB, 14, 0, MOVE},
        {BOSS_TYPE_BOMB, 15, 0, MOVE},    {BOSS_TYPE_FLAME, 0, 0, JUMP},    {BOSS_TYPE_FLAME, 19, 8, JUMP},
        {BOSS_TYPE_FLAME, 11, 0, THROW},  {BOSS_TYPE_FLAME, 19, 5, THROW},  {BOSS_TYPE_FLAME, 15, 0, TURN},
        {BOSS_TYPE_FLAME, 16, 0, TAUNT},  {BOSS_TYPE_FLAME, 17, 0, MOVE},   {BOSS_TYPE_FLAME, 19, 2, MOVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " r " << c.r << " w " << c.w);
        auto b = boss(c.kind);
        b->actionweight = c.w;
        // Seeding comes after the boss is built, so that no draw made during construction can use
        // up the prepared number.
        ASSERT_TRUE(seedForDraw(c.r));
        b->randomaction();

        // Jump and throw set the weight back to 0, while the other choices add to it: 3 for a
        // plain wait, 5 for the rest. So a quiet choice makes a violent one likelier next time.
        // For example, a sledge boss that waits at weight 2 goes on with 5, where a draw of 19 is
        // a throw.
        switch (c.choice) {
        case JUMP:
            EXPECT_EQ(b->action, BOSS_ACTION_JUMP);
            EXPECT_EQ(b->actionweight, 0);
            // The upward speed is there without any update, so the choice starts the jump in the
            // same call.
            EXPECT_FLOAT_EQ(b->vely, -9.0f);
            break;
        case THROW:
            EXPECT_EQ(b->action, BOSS_ACTION_THROW);
            EXPECT_EQ(b->actionweight, 0);
            // The projectile is likewise created within the call that picks the throw, not when
            // the arm comes down.
            EXPECT_EQ(objectsfront.objects_cnt, 1);
            break;
        case TURN:
            EXPECT_EQ(b->action, BOSS_ACTION_WAIT);
            // A new boss faces left, so facing right here proves the turn.
            EXPECT_TRUE(b->facingright);
            EXPECT_EQ(b->actionweight, c.w + 5);
            // A turn is followed by a shorter pause of 10 to 29 frames; a plain wait takes 20 to
            // 39.
            EXPECT_GE(b->waittimer, 10);
            EXPECT_LT(b->waittimer, 30);
            break;
        case WAIT:
            EXPECT_EQ(b->action, BOSS_ACTION_WAIT);
            EXPECT_FALSE(b->facingright);
            EXPECT_EQ(b->actionweight, c.w + 3);
            EXPECT_GE(b->waittimer, 20);
            EXPECT_LT(b->waittimer, 40);
            break;
        case TAUNT:
            EXPECT_EQ(b->action, BOSS_ACTION_TAUNT);
            EXPECT_EQ(b->taunttimer, 60);
            EXPECT_EQ(b->actionweight, c.w + 5);
            break;
        case MOVE:
            EXPECT_EQ(b->action, BOSS_ACTION_WALK);
            EXPECT_EQ(b->actionweight, c.w + 5);
            // The walk starts from station 2 and its direction is random, so either neighbour is
            // right: 296 - 84 = 212 or 296 + 84 = 380.
            EXPECT_TRUE(b->destx == 212 || b->destx == 380) << b->destx;
            break;
        }
        // The throw case expects exactly one object, so anything left from this round has to go.
        objectsfront.clean();
    }
}

// Going through all twenty remainders once gives an exact count instead of a statistical one. At
// weight 0 the sledge and flame kinds throw for 1 to 11 and the bomb kind for 1 to 5, which makes
// 11, 5 and 11. The expected array is indexed by the kind itself, so it relies on the kinds being
// numbered 0, 1 and 2.
TEST_F(BossTest, WithNoWeightTheKindsThrowElevenFiveAndElevenTimesInTwenty) {
    const int expected[3] = {11, 5, 11};
    for (int16_t kind : {BOSS_TYPE_SLEDGE, BOSS_TYPE_BOMB, BOSS_TYPE_FLAME}) {
        int throws = 0;
        for (int16_t r = 0; r < 20; r++) {
            // A fresh boss for each draw keeps the weight at 0; with a reused one, a wait or taunt
            // would raise it and shift the following results.
            auto b = boss(kind);
            ASSERT_TRUE(seedForDraw(r));
            b->randomaction();
            if (b->action == BOSS_ACTION_THROW) throws++;
            objectsfront.clean();
        }
        EXPECT_EQ(throws, expected[kind]) << "kind " << kind;
    }
}

TEST_F(BossTest, AtTheEndStationsTheBossWalksInward) {
    for (int16_t from : {0, 4}) {
        auto b = boss(BOSS_TYPE_SLEDGE);
        b->station = from;
        // The station number and the x position are separate fields, so both are set to put the
        // boss at the end of its row.
        b->xi(b->stations[from]);
        // True means right: the call asks for right from station 0 and left from station 4, which
        // leads to stations 1 and 3.
        b->move(from == 0);
        EXPECT_EQ(b->station, from == 0 ? 1 : 3);
        EXPECT_EQ(b->facingright, from == 0);
    }
}

// Frames each action lasts until the boss decides again, and what it leaves behind.
TEST_F(BossTest, ActionTimingTable) {
    // The counts include the update that brings the boss back to deciding. For the jump, moving
    // first and adding gravity afterwards gives a total shift after n frames of -9n + 0.4 * n(n -
    // 1) / 2; for n = 46 that is -414 + 414 = 0, the ground line again.
    const struct {
        const char* name;
        std::function<void(MO_SledgeHulkmaw&)> start;
        int frames; // updates until the action is back to deciding
    } cases[] = {
        {"throw", [](MO_SledgeHulkmaw& b) { b.throwprojectile(); }, 20},
        {"taunt", [](MO_SledgeHulkmaw& b) { b.taunt(); }, 60},
        {"wait 25",
         [](MO_SledgeHulkmaw& b) {
             // The wait is set up by hand because a wait picked by randomaction() has a random
             // length.
             b.action = BOSS_ACTION_WAIT;
             b.waittimer = 25;
         },
         25},
        // 84 pixels at one per frame.
        {"walk", [](MO_SledgeHulkmaw& b) { b.move(true); }, 84},
        // Up at 9 per frame, 0.4 less every frame: back on the line after 46 updates.
        {"jump", [](MO_SledgeHulkmaw& b) { b.jump(); }, 46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boss(BOSS_TYPE_BOMB); // its landing leaves the players alone
        c.start(*b);
        int frames = 0;
        // The cap turns an action that never ends into a failed count instead of a test that
        // hangs.
        while (b->action != BOSS_ACTION_DECIDE && frames < 1000) {
            b->update();
            frames++;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(b->throwframe, 0) << "the arm is down again";
        // The throw leaves its bomb and the jump leaves what the landing brought down.
        objectsfront.clean();
    }
}

TEST_F(BossTest, AWalkMovesOnlyTheIntegerXAndEndsOnTheStation) {
    auto b = boss(BOSS_TYPE_SLEDGE);
    // Walking steps ix alone and leaves fx at its old value, so code that needs the place of a
    // walking boss has to read ix. The copy taken here is compared after the walk.
    const float exactx = b->fx;
    b->move(false);
    EXPECT_FALSE(b->facingright);
    for (int i = 0; i < 8; i++)
        b->update();
    // One pixel to the left per update: 296 - 8 = 288.
    EXPECT_EQ(b->ix, 288);
    EXPECT_EQ(b->walkframe, 48) << "the step pose after 8 frames";
    while (b->action == BOSS_ACTION_WALK)
        b->update();
    EXPECT_EQ(b->ix, 212);
    EXPECT_FLOAT_EQ(b->fx, exactx);
}

// Each kind has its own landing: the sledge kind shakes the ground, the bomb kind brings down
// objects from above and the flame kind sends Lavlets up. Numbers and speeds are random, so twenty
// seeds are tried against the limits.
TEST_F(BossTest, LandingsByKind) {
    for (int16_t kind : {BOSS_TYPE_SLEDGE, BOSS_TYPE_BOMB, BOSS_TYPE_FLAME}) {
        SCOPED_TRACE(kind);
        for (unsigned seed = 1; seed <= 20; seed++) {
            srand(seed);
            // The shake fields start with values the sledge landing must not leave behind, so each
            // check below shows that the landing wrote the field. The timer starts at 0 for the
            // same reason.
            game_values.shaketimer = 0;
            game_values.shakeplayer = 2;
            game_values.shaketeam = 2;
            game_values.shakeairborne = true;
            game_values.shakekills = 4;
            auto b = boss(kind);
            b->jump();
            while (b->action == BOSS_ACTION_JUMP)
                b->update();
            // Y grows downwards, and the boss comes down at about the 9 pixels per frame it left
            // with. Its last step can therefore end a little below the line, by less than the 10
            // allowed here.
            EXPECT_GE(b->iy, b->groundy);
            EXPECT_LE(b->iy, b->groundy + 10);

            const int16_t n = objectsfront.objects_cnt;
            switch (kind) {
            case BOSS_TYPE_SLEDGE:
                EXPECT_EQ(game_values.shaketimer, 20);
                // With -1 for player and team the shake belongs to nobody, so a kill by it has no
                // player to go to.
                EXPECT_EQ(game_values.shakeplayer, -1);
                EXPECT_EQ(game_values.shaketeam, -1);
                EXPECT_FALSE(game_values.shakeairborne);
                EXPECT_EQ(game_values.shakekills, 0);
                EXPECT_EQ(n, 0);
                break;
            case BOSS_TYPE_BOMB:
                EXPECT_GE(n, 6);
                EXPECT_LE(n, 10);
                for (int16_t i = 0; i < n; i++) {
                    CObject* o = objectsfront.objects[i];
                    ASSERT_EQ(o->getObjectType(), OBJECT_SLAMMO);
                    // These start with a downward speed of at least 2 and less than 4, unlike the
                    // Lavlets below, which start upwards.
                    EXPECT_GE(o->vely, 2.0f);
                    EXPECT_LT(o->vely, 4.0f);
                    EXPECT_LT(o->ix, 591);
                }
                break;
            case BOSS_TYPE_FLAME:
                EXPECT_GE(n, 8);
                EXPECT_LE(n, 12);
                for (int16_t i = 0; i < n; i++) {
                    auto* l = static_cast<OMO_Lavlet*>(objectsfront.objects[i]);
                    ASSERT_EQ(l->getMovingObjectType(), MOVING_LAVLET);
                    EXPECT_EQ(l->playerid, -1);
                    EXPECT_LE(l->vely, -9.0f);
                    EXPECT_GE(l->vely, -13.0f);
                    // Doubling a multiple of 0.5 leaves no fraction: -9.5 gives -19 and passes,
                    // while -9.3 would give -18.6 and fail.
                    EXPECT_FLOAT_EQ(std::fmod(l->vely * 2, 1.0f), 0.0f);
                }
                break;
            }
            objectsfront.clean();
        }
    }
}

// Every throw is ownerless; speeds come in steps of 0.5 within the kind's range, mirrored
// when the boss faces left.
TEST_F(BossTest, ThrowsByKindAndFacing) {
    // A throw to the left uses the same draw less leftshift, which is the sum of the two limits,
    // so the range is mirrored exactly. For the sledge kind 1 to 5 becomes -5 to -1 with a shift
    // of 6; for the bomb kind 6 to 8 becomes -8 to -6 with 14.
    const struct {
        int16_t kind;
        MovingObjectType type;
        float minvx, maxvx; // facing right
        float leftshift;
        float minvy, maxvy;
    } cases[] = {
        {BOSS_TYPE_SLEDGE, MOVING_SLEDGEHAMMER, 1.0f, 5.0f, 6.0f, -8.5f, -8.5f},
        {BOSS_TYPE_BOMB, MOVING_BOMB, 6.0f, 8.0f, 14.0f, -12.0f, -6.0f},
        {BOSS_TYPE_FLAME, MOVING_SUPERFIREBALL, 3.0f, 7.0f, 10.0f, -4.0f, 4.0f},
    };
    for (const auto& c : cases) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << (right ? " right" : " left"));
            for (unsigned seed = 1; seed <= 30; seed++) {
                srand(seed);
                auto b = boss(c.kind);
                b->facingright = right;
                b->throwprojectile();
                // The arm pose is a pixel offset into the sheet: 96 is the third 48 pixel frame.
                // The timer of 20 is what makes a throw last 20 updates in the timing test.
                EXPECT_EQ(b->throwframe, 96);
                EXPECT_EQ(b->throwtimer, 20);
                ASSERT_EQ(objectsfront.objects_cnt, 1);
                auto* p = static_cast<IO_MovingObject*>(objectsfront.objects[0]);
                ASSERT_EQ(p->getMovingObjectType(), c.type);
                // Adding the shift back turns a left throw into its right-hand draw, so one pair
                // of limits serves both directions.
                const float vx = right ? p->velx : p->velx + c.leftshift;
                EXPECT_GE(vx, c.minvx);
                EXPECT_LE(vx, c.maxvx);
                EXPECT_FLOAT_EQ(std::fmod(vx * 2, 1.0f), 0.0f);
                EXPECT_GE(p->vely, c.minvy);
                EXPECT_LE(p->vely, c.maxvy);
                EXPECT_FLOAT_EQ(std::fmod(p->vely * 2, 1.0f), 0.0f);
                // The real direction is checked on the unshifted speed, since the shifted one
                // would hide a wrong sign.
                EXPECT_EQ(right ? p->velx > 0 : p->velx < 0, true);
                EXPECT_EQ(p->iy, b->iy);
                // Starting at 0 rather than -1 makes the owner check fail for a type that none of
                // the branches below reads.
                int16_t owner = 0;
                if (c.type == MOVING_SLEDGEHAMMER) owner = static_cast<MO_SledgeHammer*>(p)->playerid;
                if (c.type == MOVING_BOMB) {
                    owner = static_cast<CO_Bomb*>(p)->playerid;
                    EXPECT_GE(static_cast<CO_Bomb*>(p)->fuse, 120);
                    EXPECT_LT(static_cast<CO_Bomb*>(p)->fuse, 180);
                }
                if (c.type == MOVING_SUPERFIREBALL) owner = static_cast<MO_SuperFireball*>(p)->playerid;
                EXPECT_EQ(owner, -1);
                objectsfront.clean();
            }
        }
    }
}

// A hit counts only if the boss is alive, is not flashing and the owner's slot is in the match. It
// then costs one hit point and starts a flash of 60 frames, except that the last hit point kills
// at once and starts no flash.
TEST_F(BossTest, DamageTable) {
    // Only slot 1 is filled, which is what makes slot 3 in the table an owner outside the match.
    CPlayer* hitter = player(1, 1);
    const struct {
        const char* name;
        int16_t playerid, hitflash, hitpoints;
        bool dead;
        int16_t hitpointsafter, hitflashafter;
        bool diesnow;
    } cases[] = {
        {"a hit", 1, 0, 5, false, 4, 60, false},
        {"while flashing", 1, 12, 5, false, 5, 12, false},
        {"no owner", -1, 0, 5, false, 5, 0, false},
        {"a slot not in the match", 3, 0, 5, false, 5, 0, false},
        {"the last hit point", 1, 0, 1, false, 0, 0, true},
        {"already dead", 1, 0, 1, true, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boss(BOSS_TYPE_SLEDGE);
        b->hitflash = c.hitflash;
        b->hitpoints = c.hitpoints;
        b->dead = c.dead;
        b->Damage(c.playerid);
        EXPECT_EQ(b->hitpoints, c.hitpointsafter);
        EXPECT_EQ(b->hitflash, c.hitflashafter);
        EXPECT_EQ(b->dead, c.dead || c.diesnow);
        // The dead flag alone cannot tell a boss that dies now from one that was dead before; the
        // falling body appears only for the first.
        EXPECT_EQ(eyecandyfront.count, c.diesnow ? 1 : 0) << "the falling body";
        eyecandyfront.clean();
    }
    // Hitting the boss, or failing to, leaves the state of the player who did it alone.
    EXPECT_EQ(hitter->state, PLAYER_READY);
}

TEST_F(BossTest, AHitFlashesThroughTheKindRowsForSixtyFramesAndBlocksFurtherHits) {
    player(0, 0);
    auto b = boss(BOSS_TYPE_BOMB);
    b->hitpoints = 5;
    b->Damage(0);
    ASSERT_EQ(b->hitflash, 60);
    b->action = BOSS_ACTION_WAIT; // stands still meanwhile
    // A wait of 1000 outlasts the flash, so no new action is drawn during the test.
    b->waittimer = 1000;
    // The sprite row changes every two frames and goes round the three kind rows, 64, 128, 0 and
    // again 64. The first row shows for a single update before the first change.
    const int16_t rows[] = {64, 128, 128, 0, 0, 64, 64, 128};
    for (int16_t row : rows) {
        b->update();
        EXPECT_EQ(b->spriterow, row);
    }
    b->Damage(0);
    EXPECT_EQ(b->hitpoints, 4) << "a second hit within the flash does nothing";
    // Eight updates were spent on the rows above, so 52 more complete the sixty.
    for (int f = 8; f < 60; f++)
        b->update();
    EXPECT_EQ(b->hitflash, 0);
    // The bomb kind is back on its own row, 1 * 64, and the next hit counts at once.
    EXPECT_EQ(b->spriterow, 64);
    b->Damage(0);
    EXPECT_EQ(b->hitpoints, 3);
}

TEST_F(BossTest, ItTakesAsManyHitsAsItHasHitPoints) {
    player(0, 0);
    for (unsigned seed = 1; seed <= 20; seed++) {
        srand(seed);
        auto b = boss(BOSS_TYPE_FLAME, 320);
        const int16_t points = b->hitpoints;
        int hits = 0;
        while (!b->dead && hits < 20) {
            // Without this the flash started by one hit would swallow all the following ones, as
            // no update runs here to count it down.
            b->hitflash = 0;
            b->Damage(0);
            hits++;
        }
        EXPECT_EQ(hits, points);
        ASSERT_EQ(eyecandyfront.count, 1);
        auto* body = static_cast<EC_FallingObject*>(eyecandyfront.items[0]);
        EXPECT_EQ(body->spr, &spr_sledgehulkmawsdead);
        // The body is cut from the row of its kind: 2 * 64 = 128 for the flame kind.
        EXPECT_EQ(body->srcy, 128);
        EXPECT_FLOAT_EQ(body->vely, -4.5f);
        eyecandyfront.clean();
    }
}

// A boss that is just deciding touches nobody, not even an invincible player. In any other action
// listed, invincibility comes before the shield and kills the boss, a shield alone lets both pass,
// and a plain player dies. The answer is true only in the case where the player dies.
TEST_F(BossTest, PlayerContactTable) {
    const struct {
        const char* name;
        int16_t action;
        bool shield, invincible;
        bool answer, playerdies, bossdies;
    } cases[] = {
        {"plain", BOSS_ACTION_WAIT, false, false, true, true, false},
        {"the frame an action ended", BOSS_ACTION_DECIDE, false, false, false, false, false},
        {"invincible in that frame", BOSS_ACTION_DECIDE, false, true, false, false, false},
        {"shielded", BOSS_ACTION_WALK, true, false, false, false, false},
        {"invincible", BOSS_ACTION_THROW, false, true, false, false, true},
        {"invincible and shielded", BOSS_ACTION_JUMP, true, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case puts a new player in slot 0, so the old one is removed along with the
        // counters that go with it and the deaths recorded so far.
        players.clear();
        list_players_cnt = 0;
        game_values.teamcounts[0] = 0; // the last round's player is gone
        mode.deaths.clear();
        CPlayer* p = player(0, 0);
        p->shield = c.shield;
        p->invincible = c.invincible;
        auto b = boss(BOSS_TYPE_SLEDGE);
        b->action = c.action;
        EXPECT_EQ(b->collide(p), c.answer);
        ASSERT_EQ(deaths(), c.playerdies ? 1u : 0u);
        if (c.playerdies) {
            EXPECT_EQ(mode.deaths[0].killer, nullptr) << "nobody is credited";
        }
        EXPECT_EQ(b->dead, c.bossdies);
        eyecandyfront.clean();
    }
}

// Shells and thrown blocks hurt the sledge kind alone, and a shell only while sliding or held.
// Against the other two kinds they neither hurt nor disappear. Fireballs and boomerangs from a
// player are used up without harm, whereas the boss's own projectiles pass through it.
TEST_F(BossTest, ObjectContactTable) {
    // The harmful objects carry slot 1 as their owner, and damage from a slot outside the match is
    // ignored, so this player has to exist.
    player(1, 1);
    const struct {
        const char* name;
        int16_t kind;
        std::function<IO_MovingObject*()> make;
        bool objectgoes, hurts;
    } cases[] = {
        {"own sledge hammer", BOSS_TYPE_SLEDGE,
         [] { return new MO_SledgeHammer(nullptr, 0, 0, 8, 1, 0, 5, -1, -1, -1, false); }, false, false},
        {"own super fireball", BOSS_TYPE_FLAME,
         [] { return new MO_SuperFireball(nullptr, 0, 0, 4, 3, 0, 4, -1, -1, -1); }, false, false},
        {"a player's fireball", BOSS_TYPE_SLEDGE,
         [] { return new MO_Fireball(nullptr, 0, 0, 4, true, 4, 1, 1, 1); }, true, false},
        // With "Multiple Kills" (hammer_onekill off, as here) a hammer flies on: its own rule.
        {"a player's hammer", BOSS_TYPE_BOMB,
         [] { return new MO_Hammer(nullptr, 0, 0, 4, 0, 0, 4, 1, 1, 1, false); }, false, false},
        {"a player's boomerang", BOSS_TYPE_SLEDGE,
         [] { return new MO_Boomerang(nullptr, 0, 0, 4, true, 4, 1, 1, 1, false); }, true, false},
        {"a player's super fireball", BOSS_TYPE_FLAME,
         [] { return new MO_SuperFireball(nullptr, 0, 0, 4, 3, 0, 4, 1, 1, 1); }, true, false},
        {"an unowned Lavlet", BOSS_TYPE_FLAME,
         [&] { return new OMO_Lavlet(&lavlet, 100, -9.0f, -1, -1, -1); }, false, false},
        {"resting shell", BOSS_TYPE_SLEDGE,
         [] {
             auto* s = new CO_Shell(0, 0, 0, true, true, true, false);
             s->state = 2;
             // The owner is the same as for the sliding shell, so only the resting state can
             // explain why nothing happens.
             s->playerid = 1;
             return s;
         },
         false, false},
        {"sliding shell", BOSS_TYPE_SLEDGE,
         [] {
             auto* s = new CO_Shell(0, 0, 0, true, true, true, false);
             s->state = 1;
             s->playerid = 1;
             return s;
         },
         true, true},
        {"held shell", BOSS_TYPE_SLEDGE,
         [] {
             auto* s = new CO_Shell(0, 0, 0, true, true, true, false);
             s->state = 3;
             s->playerid = 1;
             return s;
         },
         true, true},
        {"thrown block", BOSS_TYPE_SLEDGE,
         [] {
             auto* t = new CO_ThrowBlock(nullptr, 0, 0, false);
             t->state = 1;
             t->playerid = 1;
             return t;
         },
         true, true},
        {"sliding shell against the bomb kind", BOSS_TYPE_BOMB,
         [] {
             auto* s = new CO_Shell(0, 0, 0, true, true, true, false);
             s->state = 1;
             // State and owner match the harmful sledge case, which leaves the kind as the only
             // difference.
             s->playerid = 1;
             return s;
         },
         false, false},
        {"thrown block against the flame kind", BOSS_TYPE_FLAME,
         [] {
             auto* t = new CO_ThrowBlock(nullptr, 0, 0, false);
             t->state = 1;
             t->playerid = 1;
             return t;
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boss(c.kind);
        b->hitpoints = 5;
        // make() returns a new object that no list owns, so the pointer frees it at the end of the
        // round.
        std::unique_ptr<IO_MovingObject> o(c.make());
        b->collide(o.get());
        EXPECT_EQ(o->dead, c.objectgoes);
        EXPECT_EQ(b->hitpoints, c.hurts ? 4 : 5);
        EXPECT_EQ(b->hitflash, c.hurts ? 60 : 0);
        EXPECT_FALSE(b->dead);

        // Once gone, a second touch does nothing more.
        b->hitflash = 0;
        // The flash was cleared just before, so it cannot be what protects the boss now: the
        // object itself, already dead, must do nothing.
        b->collide(o.get());
        EXPECT_EQ(b->hitpoints, c.hurts ? 4 : 5);
        eyecandyfront.clean();
        objectsfront.clean();
    }
}

// Kind 7 matches none of the three, so the boss keeps deciding through a hundred updates and a
// direct call to throw creates nothing.
TEST_F(BossTest, AnUnknownKindPicksNoActionAndThrowsNothing) {
    auto b = boss(7);
    for (int i = 0; i < 100; i++)
        b->update();
    EXPECT_EQ(b->action, BOSS_ACTION_DECIDE);
    b->throwprojectile();
    EXPECT_EQ(objectsfront.objects_cnt, 0);
}

} // namespace

namespace {

// An owned explosion hurts the boss through its damage rule; two in one frame hurt it once
// (the first starts the flash), and an ownerless one leaves it alone.
TEST_F(BossTest, AnOwnedExplosionHurtsTheBossOnce) {
    player(1, 1);
    auto b = boss(BOSS_TYPE_BOMB);
    // The starting hit points are random, so the checks compare with this copy. There are at least
    // 5, so a single hit cannot kill.
    const int16_t before = b->hitpoints;

    // The last two arguments name the owner and team, and -1 means nobody, which the damage rule
    // ignores.
    OMO_Explosion ownerless(&sheet, 0, 0, 2, 4, -1, -1);
    ownerless.collide(b.get());
    EXPECT_EQ(b->hitpoints, before);

    OMO_Explosion first(&sheet, 0, 0, 2, 4, 1, 1);
    OMO_Explosion second(&sheet, 0, 0, 2, 4, 1, 1);
    first.collide(b.get());
    second.collide(b.get());
    EXPECT_EQ(b->hitpoints, before - 1);
    EXPECT_GT(b->hitflash, 0);
}

} // namespace
