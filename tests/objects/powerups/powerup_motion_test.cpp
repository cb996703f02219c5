/*
 * Checks what the powerup factory hands out and how items move: sprouting from a block, stepping
 * through frames, swaying down as a feather or bouncing as a boss reward until it can be taken.
 * The tests call update() or BottomBounce() themselves, so a count of calls is a count of frames
 * or landings. state decides what an item is doing: the sprouting items start at 0 and go on to 1,
 * while a boss reward starts at 2 and reaches 1 when it has come to rest.
 */
#include "objects/carried/carried_kinds.h"
#include "objects/powerups/powerup.h"
#include "platform/gfx.h"
#include "objects/powerups/powerup_test_support.h"
#include "support/pixels.h"

#include <cmath>
#include <memory>

namespace {

TEST_F(PowerupTest, FactoryMakesWhatAPowerupBlockReleases) {
    struct Case {
        int16_t type;
        MovingObjectType moving;
        float velxRight; // the left-moving copy has the opposite speed
        bool shell;
    };
    const Case cases[] = {
        {POWERUP_POISON, MOVING_POISON, 2, false},
        {POWERUP_1UP, MOVING_POWERUP, 2, false},
        {POWERUP_2UP, MOVING_POWERUP, 3, false},
        {POWERUP_3UP, MOVING_POWERUP, 4, false},
        {POWERUP_5UP, MOVING_POWERUP, 6, false},
        {POWERUP_FIRE, MOVING_POWERUP, 0, false},
        {POWERUP_STAR, MOVING_POWERUP, 2, false},
        {POWERUP_CLOCK, MOVING_POWERUP, 0, false},
        {POWERUP_FUSEBUD, MOVING_POWERUP, 0, false},
        {POWERUP_POW, MOVING_POWERUP, 0, false},
        {POWERUP_ZOOMROD, MOVING_POWERUP, 0, false},
        {POWERUP_HAMMER, MOVING_POWERUP, 0, false},
        {POWERUP_SHELL, MOVING_SHELL, 0, true},
        {POWERUP_REDSHELL, MOVING_SHELL, 0, true},
        {POWERUP_SPIKEDSHELL, MOVING_SHELL, 0, true},
        {POWERUP_FIREPROOFSHELL, MOVING_SHELL, 0, true},
        {POWERUP_MOD, MOVING_POWERUP, 0, false},
        {POWERUP_FEATHER, MOVING_POWERUP, 0, false},
        {POWERUP_MYSTERYMUSHROOM, MOVING_MYSTERYMUSHROOM, 2, false},
        {POWERUP_BOOMERANG, MOVING_POWERUP, 0, false},
        {POWERUP_FURTAIL, MOVING_POWERUP, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        for (bool right : {true, false}) {
            std::unique_ptr<CObject> made;
            // plays() returns how often the given sound was heard while the lambda ran. The lambda
            // also hands the new item to made, which owns it from then on.
            const int sprouts =
                plays(sfx_sprout, [&] { made.reset(CreatePowerup(c.type, 101, 63, right, true)); });
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(sprouts, 1);
            // The factory only creates: had it also put the item into a container, the item would
            // have two owners.
            EXPECT_EQ(objectcollisionitems.objects_cnt + objectsplayer.objects_cnt, 0)
                << "the caller adds it";

            auto* moving = dynamic_cast<IO_MovingObject*>(made.get());
            ASSERT_NE(moving, nullptr);
            EXPECT_EQ(moving->getMovingObjectType(), c.moving);
            EXPECT_EQ(made->getObjectType(), OBJECT_MOVING);
            EXPECT_EQ(made->ix, 101);
            EXPECT_EQ(made->iy, 63);
            if (c.shell) {
                // The shell kinds are numbered in the order of the shell powerups, so the
                // difference gives the kind: 0 for POWERUP_SHELL, 1 for the next. Reordering
                // either list breaks this.
                EXPECT_EQ(static_cast<CO_Shell*>(made.get())->kind, c.type - POWERUP_SHELL);
                // The checks below describe sprouting mushrooms and the like, so shells skip them.
                continue;
            }
            // For items that stand still the left-moving copy is compared with -0.0, which equals
            // 0.0, so one table serves both directions.
            EXPECT_EQ(made->velx, right ? c.velxRight : -c.velxRight);
            EXPECT_EQ(made->state, 0) << "sprouts first";
            EXPECT_EQ(made->collisionwidth, 30);
        }
    }
    std::unique_ptr<CObject> boomerang(CreatePowerup(POWERUP_BOOMERANG, 0, 0, true, false));
    EXPECT_EQ(boomerang->collisionheight, 26);
    EXPECT_EQ(boomerang->collisionoffsety, 5);
    std::unique_ptr<CObject> star(CreatePowerup(POWERUP_STAR, 0, 0, true, false));
    EXPECT_EQ(static_cast<IO_MovingObject*>(star.get())->bounce, -8.1f) << "hops at every landing";
}

TEST_F(PowerupTest, FactoryWithNoItemMakesNothing) {
    // The last argument asks for the sprout sound, and still none may be heard when there is no
    // item. The hammer and bomb named here are boss rewards, which are built by their own
    // constructors.
    for (int16_t type : {int16_t(-1), int16_t(POWERUP_SLEDGEHAMMER), int16_t(POWERUP_BOMB), int16_t(24)})
        EXPECT_EQ(plays(sfx_sprout, [&] { EXPECT_EQ(CreatePowerup(type, 0, 0, true, true), nullptr); }), 0)
            << type;
    std::unique_ptr<CObject> quiet;
    EXPECT_EQ(plays(sfx_sprout, [&] { quiet.reset(CreatePowerup(POWERUP_FIRE, 0, 0, true, false)); }), 0)
        << "the block plays the sprout itself";
    EXPECT_NE(quiet, nullptr);
}

TEST_F(PowerupTest, PowerupSproutsTwoPixelsAFrameAndShowsOnlyWhatIsOutOfTheBlock) {
    SDL_Surface* target = makeSurface(640, 480);
    fillRGB(target, 0, 0, 0);
    // blitdest is a global that draw() writes to, so it is kept and put back after the test.
    SDL_Surface* const savedDest = blitdest;
    blitdest = target;
    gfxSprite spr;
    SDL_Surface* red = makeSurface(32, 32);
    fillRGB(red, 255, 0, 0);
    spr.setSurface(red);

    // A block with its top at y 101 releases the item at y 100.
    PU_FirePowerup fire(&spr, 65, 100, 1, true, 32000, 30, 30, 1, 1);
    // The item stops when its whole collision height is out: 100 - 30 = 70.
    EXPECT_EQ(fire.desty, 70.0f);
    fire.update();
    EXPECT_EQ(fire.fy, 98.0f);
    // The sprite is drawn 1 px above fy, so 98 gives 97. Rows 97 to 100 are visible, and row 101
    // already belongs to the block.
    fire.draw(); // drawn from y 97, four rows high
    EXPECT_EQ(getRGB(target, 70, 100).r, 255);
    EXPECT_EQ(getRGB(target, 70, 101).r, 0) << "nothing below the block's top";
    EXPECT_EQ(getRGB(target, 70, 96).r, 0);

    int updates = 1;
    // The limit ends the loop if the item never leaves state 0; the count below then fails instead
    // of the test hanging.
    while (fire.state == 0 && updates < 100) {
        fire.update();
        updates++;
    }
    // 30 px at 2 px an update, counting the one made before the loop.
    EXPECT_EQ(updates, 15);
    EXPECT_EQ(fire.state, 1);
    EXPECT_EQ(fire.vely, 1.0f);
    // Wiped so that the red rows of the first draw cannot pass for those of the second.
    fillRGB(target, 0, 0, 0);
    fire.draw(); // whole now
    // At y 70 the sprite starts at row 69, and its 32 rows end at row 100, directly above the
    // block.
    EXPECT_EQ(getRGB(target, 70, 69).r, 255);
    EXPECT_EQ(getRGB(target, 70, 100).r, 255);

    // Put back before the surface is freed, so that blitdest never points to freed memory.
    blitdest = savedDest;
    SDL_FreeSurface(target);
}

TEST_F(PowerupTest, AnimatedPowerupStepsItsFrames) {
    gfxSprite spr;
    spr.setSurface(makeSurface(256, 32)); // eight 32-wide frames
    // The first 8 is the number of frames and the second the updates each one lasts. The frame
    // width is 256 / 8 = 32.
    PU_PowPowerup pow(&spr, 0, 100, 8, true, 8, 30, 30, 1, 1);
    EXPECT_EQ(pow.framewidth, 32);
    // Eight frames of eight updates make one full round. The eighth update (i == 7) moves to the
    // second frame at x 32, and the 64th would reach 256 and goes back to 0.
    for (int i = 0; i < 8 * 8; i++) {
        pow.update();
        if (i == 7) {
            EXPECT_EQ(pow.drawframe, 32);
        }
    }
    EXPECT_EQ(pow.drawframe, 0) << "wraps at the sheet's width";
}

TEST_F(PowerupTest, FeatherRisesThenSwaysDownAndEndsAtTheBottom) {
    gfxSprite spr;
    spr.setSurface(makeSurface(64, 32));
    // Asks for a move to the left, so a velx of 0 shows that the argument has no effect.
    PU_FeatherPowerup feather(&spr, 300, 200, 1, false, 32000, 30, 30, 1, 1);
    EXPECT_EQ(feather.framewidth, 32);
    EXPECT_EQ(feather.getMovingObjectType(), MOVING_POWERUP);
    EXPECT_EQ(feather.velx, 0.0f) << "the direction is ignored";

    int updates = 0;
    while (feather.state == 0) {
        feather.update();
        updates++;
    }
    // 30 / 4 is 7.5, so the eighth update finishes the sprout.
    EXPECT_EQ(updates, 8); // 4 px a frame out of a 30-pixel box
    while (feather.state == 1) {
        feather.update();
        updates++;
    }
    // The sprout ends at 170, and the feather then climbs at least 128 px further, to 42 or above,
    // before it starts to sway.
    EXPECT_LE(feather.fy, 170.0f - 128.0f);
    // The centre of the swing lies 64 px above the feather, the same length as the radius used for
    // rightmost below.
    EXPECT_FLOAT_EQ(feather.centery, feather.fy - 64.0f);
    EXPECT_EQ(feather.centerx, 300.0f);

    float lowest = 0, rightmost = 0;
    // The feather has to end this loop by dying; the limit only keeps a broken one from running
    // on.
    while (!feather.dead && updates < 2000) {
        feather.update();
        updates++;
        rightmost = std::max(rightmost, feather.fx);
        lowest = feather.fy;
    }
    EXPECT_TRUE(feather.dead);
    EXPECT_GE(lowest, 480.0f);
    // 64 * cos(pi/4) is about 45.25, so the farthest point to the right is near x 345.25.
    EXPECT_NEAR(rightmost, 300.0f + 64.0f * std::cos(0.7853982), 0.01) << "swings out to pi/4";
}

TEST_F(PowerupTest, BossRewardLandsFiveTimesThenCanBeTaken) {
    struct Case {
        const char* name;
        std::function<PU_SledgeHammerPowerup*()> make;
        int16_t item;
    };
    const Case cases[] = {
        {"sledge hammer",
         [] { return new PU_SledgeHammerPowerup(nullptr, 304, -32, 1, 32000, 30, 30, 1, 1); },
         POWERUP_SLEDGEHAMMER},
        {"Lavlet", [] { return new PU_LavletPowerup(nullptr, 304, -32, 1, 32000, 30, 30, 1, 1); },
         POWERUP_LAVLET},
        {"bomb", [] { return new PU_BombPowerup(nullptr, 304, -32, 1, 32000, 30, 30, 1, 1); }, POWERUP_BOMB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, because taking the reward clears it and the last check needs to see
        // that happen.
        game_values.bossrewardpending = true;
        std::unique_ptr<PU_SledgeHammerPowerup> reward(c.make());
        EXPECT_EQ(reward->state, 2);
        EXPECT_EQ(reward->bounce, -16.2f);
        EXPECT_EQ(reward->getMovingObjectType(), MOVING_POWERUP);

        // Landings at speed 12, then (the speed of a rising landing: not positive) 0.
        EXPECT_FLOAT_EQ((reward->vely = 12.0f, reward->BottomBounce()), -6.0f);
        // A landing speed of 0 must not end the bouncing early: it still gives a hop of -3 and
        // counts as one of the five landings.
        EXPECT_FLOAT_EQ((reward->vely = 0.0f, reward->BottomBounce()), -3.0f);
        EXPECT_FLOAT_EQ((reward->vely = 8.0f, reward->BottomBounce()), -4.0f);
        EXPECT_FALSE(reward->collide(&player)) << "still bouncing: stays";
        EXPECT_FALSE(reward->dead);
        EXPECT_FLOAT_EQ((reward->vely = 4.0f, reward->BottomBounce()), -2.0f);
        EXPECT_EQ(reward->state, 2);
        // The fifth landing is the last, so instead of -1 it gives the small resting value 0.4,
        // and the reward can now be taken.
        EXPECT_FLOAT_EQ((reward->vely = 2.0f, reward->BottomBounce()), 0.4f);
        EXPECT_EQ(reward->state, 1);
        EXPECT_EQ(reward->bouncesleft, 0);
        EXPECT_FLOAT_EQ(reward->BottomBounce(), 0.4f) << "at rest it keeps its bounce";

        // The answer is false both when the reward is refused and when it is taken; only dead and
        // the sound tell the two apart.
        EXPECT_EQ(plays(sfx_storepowerup, [&] { EXPECT_FALSE(reward->collide(&player)); }), 1);
        EXPECT_TRUE(reward->dead);
        EXPECT_EQ(game_values.storeditems[2], c.item);
        EXPECT_EQ(game_values.bonusitems[2], c.item);
        EXPECT_FALSE(game_values.bossrewardpending);
    }
}

TEST_F(PowerupTest, BossRewardThatGoesUntakenFreesTheExit) {
    game_values.bossrewardpending = true;
    // Deleted without having been touched, so the flag has to be cleared by the destruction
    // itself.
    delete new PU_BombPowerup(nullptr, 304, -32, 1, 32000, 30, 30, 1, 1); // crushed and cleaned
    EXPECT_FALSE(game_values.bossrewardpending);

    // Refused by a full container.
    for (int i = 0; i < CObjectContainer::kCapacity; i++)
        objectcollisionitems.add(new PU_ClockPowerup(nullptr, 0, 0, 1, true, 32000, 30, 30, 1, 1));
    // Set only after the container is full, so that nothing but the refused reward can clear it.
    game_values.bossrewardpending = true;
    objectcollisionitems.add(new PU_SledgeHammerPowerup(nullptr, 304, -32, 1, 32000, 30, 30, 1, 1));
    EXPECT_FALSE(game_values.bossrewardpending);
}

TEST_F(PowerupTest, BossRewardSparkleRunsFifteenFramesFourUpdatesEach) {
    PU_SledgeHammerPowerup reward(nullptr, 304, -32, 1, 32000, 30, 30, 1, 1);
    for (int i = 0; i < 4; i++)
        reward.update();
    EXPECT_EQ(reward.sparkleframe, 32);
    // With the four updates above this makes 60, or 15 frames of four, and the frame is back at
    // the start.
    for (int i = 0; i < 4 * 14; i++)
        reward.update();
    EXPECT_EQ(reward.sparkleframe, 0);
}

} // namespace
