/*
 * Drives sprite effects one update at a time and checks where they move, which frame they show,
 * how many updates pass before they set their dead mark, and what they launch. The tests make most
 * effects themselves and call update directly; what an effect launches lands in eyecandyfront,
 * where the tests look for it. Map tiles, the boss peeker value and both effect containers are
 * shared by all tests here, so the fixture and the loops put them back between runs.
 */
#include "core/game_values.h"
#include "core/gamemode.h"
#include "effects/effect_layers.h"
#include "effects/effects.h"
#include "map/map.h"
#include "objects/blocks/block.h"
#include "platform/gfx.h"
#include "support/empty_map_cells.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Keeps the globals the effects touch as they were, whatever a test does.
class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override { savedPeeker = game_values.bosspeeker; }
    void TearDown() override {
        game_values.bosspeeker = savedPeeker;
        // Effects launched by one test would otherwise be counted by the next, which expects exact
        // numbers in eyecandyfront.
        eyecandyfront.clean();
        eyecandyback.clean();
    }

    int16_t savedPeeker = 0;
    ScopedEmptyMapCells cells;
};

// A sheet of the given size whose pixels do not matter.
void sheet(gfxSprite& spr, int w, int h) {
    spr.setSurface(makeSurface(w, h));
}

// Updates until the effect ends; the number of updates, or -1 past the limit.
int updatesUntilDead(CEyecandy& ec, int limit = 5000) {
    // The mark is read after each update, so an effect that is already dead on entry still gets
    // one update and returns 1.
    for (int n = 1; n <= limit; n++) {
        ec.update();
        if (ec.dead) return n;
    }
    return -1;
}

TEST_F(EffectsTest, CorpseLandsOnSolidGroundAndLies201Updates) {
    gfxSprite spr;
    g_map.tile_types[3][10] = TILE_SOLID; // under its right foot only
    EC_Corpse corpse(&spr, 70.0f, 200.0f, 32);
    // x 70 lies in column 2 (64 to 95) and the corpse reaches into column 3, so ground under
    // either column has to hold it.
    EXPECT_EQ(corpse.tilex, 2);
    EXPECT_EQ(corpse.tilex2, 3);

    int fall = 0;
    // A vertical speed of exactly 0 is the sign of landing; the cap keeps a corpse that never
    // lands from hanging the test.
    while (corpse.vely != 0.0f && fall < 100) {
        corpse.update();
        fall++;
    }
    // Stops here if the cap ended the fall, since the count below only means something for a
    // corpse at rest.
    ASSERT_EQ(corpse.vely, 0.0f);
    EXPECT_EQ(corpse.y, 10 * 32 - 32);
    EXPECT_EQ(updatesUntilDead(corpse), 201);
}

TEST_F(EffectsTest, CorpseLandingRules) {
    struct Case {
        const char* name;
        TileType tile;
        bool block, transparentBlock;
        float y;
        bool lands; // on row 10
    };
    // Differs from a plain block only in its answer to isTransparent, so the two block cases
    // isolate that one rule.
    class SeeThrough : public IO_Block {
      public:
        using IO_Block::IO_Block;
        bool isTransparent() override { return true; }
    };
    // Row 10 starts at y 320. From y 200 the corpse's bottom is at 232, well above it; from y 300
    // it is at 332, already inside the tile, so the one-way tile lets it through.
    const Case cases[] = {
        {"ice", TILE_ICE, false, false, 200.0f, true},
        {"death tile", TILE_DEATH_ON_BOTTOM, false, false, 200.0f, true},
        {"one-way from above", TILE_SOLID_ON_TOP, false, false, 200.0f, true},
        {"one-way entered from inside", TILE_SOLID_ON_TOP, false, false, 300.0f, false},
        {"solid block", TILE_FREE, true, false, 200.0f, true},
        {"transparent block", TILE_FREE, true, true, 200.0f, false},
        {"pit", TILE_FREE, false, false, 200.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_map.tile_types[2][10] = c.tile;
        IO_Block solid(nullptr, 64, 320);
        SeeThrough clear(nullptr, 64, 320);
        g_map.blocks[2][10] =
            c.block ? (c.transparentBlock ? static_cast<IO_Block*>(&clear) : &solid) : nullptr;

        gfxSprite spr;
        // x 64 is the left edge of column 2, so the corpse stands over that column alone and one
        // tile or block decides the case.
        EC_Corpse corpse(&spr, 64.0f, c.y, 0);
        int n = 0;
        // Ends on landing, on dying below the screen, or at the cap; the checks after it tell
        // these apart.
        while (!corpse.dead && corpse.vely != 0.0f && n < 200) {
            corpse.update();
            n++;
        }
        if (c.lands) {
            EXPECT_FALSE(corpse.dead);
            EXPECT_EQ(corpse.y, 288.0f);
        } else {
            EXPECT_TRUE(corpse.dead) << "falls out at the bottom and ends";
        }
        // The map holds a plain pointer to a block that dies with this pass of the loop, so it
        // must be cleared here. The checks above are EXPECTs, which carry on after a failure and
        // still reach this.
        g_map.tile_types[2][10] = TILE_FREE;
        g_map.blocks[2][10] = nullptr;
    }
}

TEST_F(EffectsTest, AnimationsEndAfterTheirLastFrame) {
    gfxSprite strip;
    sheet(strip, 96, 32); // three 32-wide frames
    EC_SingleAnimation puff(&strip, 10, 10, 3, 4);
    EXPECT_EQ(puff.framewidth, 32);
    EXPECT_EQ(updatesUntilDead(puff), 12);

    struct Case {
        const char* name;
        // Builds the effect only when its case runs, because a constructor can change globals, as
        // the boss peeker's does.
        std::function<CEyecandy*()> make;
        int updates;
    };
    gfxSprite big;
    sheet(big, 64, 32);
    // An award or floating object with lifetime n ends on update n + 1: 30 gives 31, 62 gives 63,
    // 0 gives 1. The first falling object is at 470.4 after 49 updates and at 490 after 50, the
    // first value past 480.
    const Case cases[] = {
        // falls from y 0, gaining 0.4 per update: y = 0.2 n (n - 1) reaches 480 on update 50
        {"falling object", [&] { return new EC_FallingObject(&big, 0, 0, 0.0f, 0, 0, 0, 0); }, 50},
        {"falling object below the screen",
         [&] { return new EC_FallingObject(&big, 0, 479, 1.0f, 0, 0, 0, 0); }, 1},
        // rises 48 px in 24 updates, waits 90, sinks 48 px in 24
        {"boss peeker", [&] { return new EC_BossPeeker(&big, 90, BOSS_TYPE_FLAME); }, 24 + 90 + 24},
        // steps every second update: 11 rising, 8 opening, 8 closing, 11 sinking
        {"spawn door", [&] { return new EC_Door(&big, &big, 0, 0, 1, 0); }, 2 * (11 + 8 + 8 + 11)},
        {"exploding award, lifetime 0", [&] { return new EC_ExplodingAward(&big, 0, 0, 1.0f, 1.0f, 0, 0); },
         1},
        {"rocket award", [&] { return new EC_RocketAward(&big, 0, 0, 1.0f, -5.0f, 30, 1, 2); }, 31},
        {"floating object", [&] { return new EC_FloatingObject(&big, 0, 0, 0.0f, -1.5f, 62, 0, 0, 38, 16); },
         63},
        {"swirling award", [&] { return new EC_SwirlingAward(&big, 0, 0, 0.0f, 0.0f, 0.1f, 5, 0); }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEyecandy* ec = c.make();
        EXPECT_EQ(updatesUntilDead(*ec), c.updates);
        // The effect was never added to a container, so the test deletes it; anything it launched
        // is in eyecandyfront and is cleared separately.
        delete ec;
        eyecandyfront.clean();
    }
}

TEST_F(EffectsTest, DoorSizesAndFrames) {
    gfxSprite door;
    sheet(door, 320, 32);
    EC_Door d(&door, &door, 0, 0, 0, 0);
    // The sheet holds ten frames, so 320 / 10 = 32. The door starts sunk by its full height and
    // must end that way too.
    EXPECT_EQ(d.framewidth, 32);
    EXPECT_EQ(d.sunk, 32);
    std::string states;
    while (!d.dead) {
        d.update();
        // Notes a state only when it changes, so the string shows the order of the phases and not
        // their length.
        if (states.empty() || states.back() != char('0' + d.state)) states += char('0' + d.state);
    }
    EXPECT_EQ(states, "0123");
    EXPECT_EQ(d.sunk, 32);
    EXPECT_EQ(d.frame, 1);
}

TEST_F(EffectsTest, BossPeekerMarksTheBossWhileItShows) {
    gfxSprite spr;
    // Starts from -1 so that the next check proves the constructor itself sets the value.
    game_values.bosspeeker = -1;
    EC_BossPeeker peeker(&spr, 1, BOSS_TYPE_BOMB);
    EXPECT_EQ(game_values.bosspeeker, BOSS_TYPE_BOMB);
    EXPECT_EQ(peeker.srcy, 64);
    for (int i = 0; i < 24; i++)
        peeker.update();
    EXPECT_EQ(peeker.y, 432);
    EXPECT_EQ(peeker.state, 1);
    int rest = updatesUntilDead(peeker);
    // One update of waiting, as asked for in the constructor, then 24 to sink; the end puts the
    // marker back to -1.
    EXPECT_EQ(rest, 1 + 24);
    EXPECT_EQ(game_values.bosspeeker, -1);
}

TEST_F(EffectsTest, DriftersWrapAtTheSides) {
    struct Case {
        float x, velx, expected;
    };
    // Expected x after one update: 639.5 comes back as 0.5, while 0.2 - 0.5 = -0.3 comes back as
    // 639.7.
    const Case cases[] = {{639.0f, 0.5f, 0.5f}, {0.2f, -0.5f, 639.7f}, {100.0f, 1.0f, 101.0f}};
    gfxSprite ghostSheet;
    sheet(ghostSheet, 65, 64);
    for (const Case& c : cases) {
        EC_Cloud cloud(nullptr, c.x, 10.0f, c.velx);
        cloud.update();
        EXPECT_NEAR(cloud.x, c.expected, 1e-4) << "cloud from " << c.x;
        EC_Ghost ghost(&ghostSheet, c.x, 10.0f, c.velx, 1, 2);
        ghost.update();
        EXPECT_NEAR(ghost.x, c.expected, 1e-4) << "ghost from " << c.x;
        EXPECT_EQ(ghost.srcy, c.velx < 0 ? 32 : 0);
        EXPECT_FALSE(cloud.dead || ghost.dead);
    }
    // A 65-wide sheet: frames at x 0 and 33, one pixel apart.
    EC_Ghost ghost(&ghostSheet, 0.0f, 0.0f, 1.0f, 2, 2);
    std::string frames;
    for (int i = 0; i < 6; i++) {
        ghost.update();
        frames += std::to_string(ghost.framex) + " ";
    }
    // With a delay of 2 the frame flips on updates 2, 4 and 6, and each entry is read after its
    // update.
    EXPECT_EQ(frames, "0 33 33 0 0 33 ");
}

TEST_F(EffectsTest, AwardsEndWithAnExplosionOverTheirMiddle) {
    gfxSprite icons;
    sheet(icons, 160, 16);
    struct Case {
        const char* name;
        std::function<CEyecandy*()> make;
        // The award's last position plus half its picture, less 16. For the first case x is 2 + 8
        // - 16 = -6, so a start off the screen is allowed.
        int16_t x, y; // where the explosion starts
    };
    const Case cases[] = {
        // flies 2 updates at (1, 2): ends at (2, 4); 16x16 icon
        {"exploding", [&] { return new EC_ExplodingAward(&icons, 0, 0, 1.0f, 2.0f, 1, 3); }, 2 + 8 - 16,
         4 + 8 - 16},
        // 38x16 picture moving up 1.5 per update for 2 updates: y 97
        {"floating", [&] { return new EC_FloatingObject(&icons, 100, 100, 0.0f, -1.5f, 1, 0, 0, 38, 16); },
         100 + 19 - 16, 97 + 8 - 16},
        // the icon of a swirl at radius 6, angle 0 after two updates: (56, 50); frames 16x16
        {"swirling", [&] { return new EC_SwirlingAward(&icons, 50, 50, 0.0f, 0.0f, 0.0f, 1, 2); },
         56 + 8 - 16, 50 + 8 - 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eyecandyfront.clean();
        CEyecandy* award = c.make();
        EXPECT_EQ(updatesUntilDead(*award), 2);
        ASSERT_EQ(eyecandyfront.count, 1);
        // The container holds base pointers, so the cast also checks the kind of effect launched;
        // the assert after it guards the reads below.
        auto* boom = dynamic_cast<EC_SingleAnimation*>(eyecandyfront.items[0]);
        ASSERT_NE(boom, nullptr);
        EXPECT_EQ(boom->x, c.x);
        EXPECT_EQ(boom->y, c.y);
        EXPECT_EQ(boom->frames, 3);
        // The field holds the delay less one, so each explosion frame lasts 8 updates.
        EXPECT_EQ(boom->delayminusone, 7);
        delete award;
    }
}

TEST_F(EffectsTest, SoulsAwardLaunchesOneRocketPerKillThenCloses) {
    gfxSprite anim;
    sheet(anim, 7 * 32, 32);
    int16_t icons[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EC_SoulsAward souls(nullptr, &anim, 300, 200, 60, 9.0f, 12, icons);
    // Twelve icons are offered but the award keeps ten, which also fixes the number of rockets
    // expected below.
    EXPECT_EQ(souls.count, 10);
    EXPECT_EQ(souls.w, 32);

    int updates = 0;
    bool loopedOnlyFrames0To3 = true;
    while (!souls.dead && updates < 1000) {
        // Only the award is updated, not eyecandyfront, so launched rockets keep their starting
        // values and stay in the container to be counted.
        souls.update();
        updates++;
        if (!souls.finished && souls.frame > 3) loopedOnlyFrames0To3 = false;
        if (updates == 10) {
            ASSERT_EQ(eyecandyfront.count, 1); // a rocket every 10 updates
            auto* rocket = dynamic_cast<EC_RocketAward*>(eyecandyfront.items[0]);
            ASSERT_NE(rocket, nullptr);
            // The 16-pixel icon is centred on the award: 300 - 8 = 292 and 200 - 8 = 192.
            EXPECT_EQ(rocket->x, 292.0f);
            EXPECT_EQ(rocket->y, 192.0f);
            // At speed 9 this allows a launch angle of up to about 27 degrees from the vertical.
            EXPECT_LT(rocket->vely, -8.0f); // about straight up at speed 9
            EXPECT_EQ(rocket->life, 60);
        }
    }
    EXPECT_EQ(eyecandyfront.count, 10);
    EXPECT_TRUE(loopedOnlyFrames0To3);
    // The tenth rocket leaves on update 100 with the frame at 4; frames 4 to 6 last 7 updates
    // each from the animation's own timer.
    EXPECT_GT(updates, 100);
    EXPECT_LE(updates, 100 + 3 * 7);

    eyecandyfront.clean();
    EXPECT_EQ(eyecandyfront.add(new EC_SoulsAward(nullptr, &anim, 0, 0, 60, 9.0f, 0, icons)), 0);
    // The container's update has to bring the end about, since a mark set in the constructor does
    // not survive add. The ended award is still counted afterwards, so a rocket would make the
    // count 2.
    eyecandyfront.update();
    EXPECT_TRUE(eyecandyfront.items[0]->dead) << "no icons: ends at once, even after add cleared the mark";
    EXPECT_EQ(eyecandyfront.count, 1) << "launches nothing";
}

TEST_F(EffectsTest, FallingObjectAnimatesAndMoves) {
    gfxSprite strip;
    sheet(strip, 64, 32);
    EC_FallingObject piece(&strip, 0, 0, 1.0f, -5.0f, 2, 2, 0, 0, 0, 0);
    EXPECT_EQ(piece.w, 32); // width 0: the sheet over the frames
    EXPECT_EQ(piece.endx, 64);
    std::string frames;
    for (int i = 0; i < 6; i++) {
        piece.update();
        frames += std::to_string(piece.framex) + " ";
    }
    EXPECT_EQ(frames, "0 32 32 0 0 32 ");
    EXPECT_FLOAT_EQ(piece.x, 6.0f);
    // Each update moves by the current speed before gravity adds 0.4, so the gains sum to 0.4 * (0
    // + 1 + 2 + 3 + 4 + 5) and y ends at -24.
    EXPECT_FLOAT_EQ(piece.y, -5.0f * 6 + 0.4f * 15);

    // Without frames and with zeros for the size, the picture is the whole 64x32 sheet.
    EC_FallingObject plain(&strip, 0, 0, 0.0f, 0, 0, 0, 0);
    EXPECT_EQ(plain.w, 64);
    EXPECT_EQ(plain.h, 32);
}

} // namespace
