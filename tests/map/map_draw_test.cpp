#include "core/game_values.h"
#include "map/map.h"
#include "platform/animation_effects.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/pixels.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// Tile colours of the test tile set; tile 2 is green with a transparent left half.
constexpr int kRed = 1, kHalfGreen = 2, kWhite = 100;

class MapDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_Surface* tileset = makeSurface(1024, 960);
        Uint32 key = SDL_MapRGB(tileset->format, 255, 0, 255);
        SDL_FillRect(tileset, nullptr, key);
        SDL_SetColorKey(tileset, SDL_SRCCOLORKEY, key);
        fillTile(tileset, kRed, 0, 32, 255, 0, 0);
        fillTile(tileset, kHalfGreen, 16, 32, 0, 255, 0);
        fillTile(tileset, kWhite, 0, 32, 255, 255, 255);
        g_map.clearMap();
        g_map.clearAnimations();
        g_map.draw_area_count = 0;
        g_map.tileset_images[0] = tileset;

        background.setSurface(makeSurface(640, 480));
        fillRGB(background.getSurface(), 0, 0, 255);
        back.setSurface(makeSurface(640, 480));
        spr_frontmap.setSurface(makeSurface(640, 480));
        target = makeSurface(640, 480);
        fillRGB(target, 0, 0, 0);
        blitdest = target;
    }

    void TearDown() override {
        g_map.clearAnimations();
        g_map.clearMap();
        SDL_FreeSurface(g_map.tileset_images[0]);
        g_map.tileset_images[0] = nullptr;
        spr_frontmap.setSurface(nullptr);
        SDL_FreeSurface(target);
    }

    static void fillTile(SDL_Surface* s, int tile, int fromx, int tox, uint8_t r, uint8_t g, uint8_t b) {
        SDL_Rect rect = {int16_t((tile % 32) * 32 + fromx), int16_t((tile / 32) * 32), uint16_t(tox - fromx),
                         32};
        SDL_FillRect(s, &rect, SDL_MapRGB(s->format, r, g, b));
    }

    // The colour at the centre of a cell's left and right halves: 'r', 'g', 'w', 'b' (the
    // background), 'k' (black) or '?'.
    static std::string cell(SDL_Surface* s, int x, int y) {
        std::string out;
        for (int px : {x * 32 + 8, x * 32 + 24}) {
            SDL_Color c = getRGB(s, px, y * 32 + 16);
            if (c.r > 200 && c.g > 200 && c.b > 200)
                out += 'w';
            else if (c.r > 200 && c.b > 200)
                out += 'm';
            else if (c.r > 200)
                out += 'r';
            else if (c.g > 200)
                out += 'g';
            else if (c.b > 200)
                out += 'b';
            else
                out += (c.r || c.g || c.b) ? '?' : 'k';
        }
        return out;
    }

    gfxSprite background, back;
    SDL_Surface* target = nullptr;
    ScopedRestore<bool> keepTopLayer{game_values.toplayer};
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
};

TEST_F(MapDrawTest, TheBackPictureStacksTheLayersOnTheBackground) {
    g_map.tiles[1][1][0] = kRed;
    g_map.tiles[1][1][1] = kHalfGreen; // the red layer shows through its transparent half
    g_map.tiles[2][1][1] = kHalfGreen; // the background shows through
    g_map.tiles[3][1][2] = kWhite;     // a front tile

    game_values.toplayer = false;
    g_map.predrawbackground(background, back);
    EXPECT_EQ(cell(back.getSurface(), 0, 1), "bb");
    EXPECT_EQ(cell(back.getSurface(), 1, 1), "rg");
    EXPECT_EQ(cell(back.getSurface(), 2, 1), "bg");
    EXPECT_EQ(cell(back.getSurface(), 3, 1), "ww"); // the front layers go behind the players too

    game_values.toplayer = true;
    g_map.predrawbackground(background, back);
    EXPECT_EQ(cell(back.getSurface(), 3, 1), "bb");

    // The front picture is transparent but for the front layers, whatever the option says.
    game_values.toplayer = false;
    g_map.predrawforeground(spr_frontmap);
    SDL_Surface* front = spr_frontmap.getSurface();
    EXPECT_TRUE(front->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(cell(front, 3, 1), "ww");
    EXPECT_EQ(cell(front, 1, 1), "mm");
}

TEST_F(MapDrawTest, TheFrontLayerIsRedrawnOnlyInsideTheDrawAreas) {
    g_map.tiles[1][1][2] = kWhite;
    g_map.tiles[5][5][3] = kWhite;
    g_map.draw_areas[0] = SDL_Rect{32, 32, 32, 32};
    g_map.draw_area_count = 1;
    g_map.predrawforeground(spr_frontmap);

    g_map.drawfrontlayer();
    EXPECT_EQ(cell(target, 1, 1), "ww");
    EXPECT_EQ(cell(target, 5, 5), "kk");
    EXPECT_EQ(cell(target, 2, 1), "kk"); // the transparent rest of the area leaves the scene

    g_map.draw_area_count = 0; // no draw areas: nothing of the front picture
    fillRGB(target, 0, 0, 0);
    g_map.drawfrontlayer();
    EXPECT_EQ(cell(target, 1, 1), "kk");
}

TEST_F(MapDrawTest, AnimatedTilesBecomeLoopingAnimationsOfTheirLayer) {
    g_map.tiles[4][2][0] = 940; // lava, side by side
    g_map.tiles[5][2][0] = 941;
    g_map.tiles[6][2][0] = 942;
    g_map.tiles[7][2][1] = 527; // waterfall, lower row
    g_map.tiles[8][2][3] = 817; // lamp in front
    g_map.tiles[9][2][1] = 653; // water

    game_values.toplayer = true;
    g_map.predrawbackground(background, back);
    g_map.predrawforeground(spr_frontmap);
    EXPECT_EQ(cell(back.getSurface(), 4, 2), "bb"); // never rendered into the picture
    ASSERT_EQ(g_map.back_animations.count, 5);
    ASSERT_EQ(g_map.front_animations.count, 1);

    struct Expect {
        gfxSprite* strip;
        int16_t x, framex, srcy, endx;
    } expected[] = {
        {&spr_maplava, 128, 0, 32, 96},   {&spr_maplava, 160, 32, 32, 96},
        {&spr_maplava, 192, 64, 32, 96},  {&spr_mapwaterfall, 224, 0, 32, 128},
        {&spr_mapwater, 288, 32, 0, 128},
    };
    for (int i = 0; i < 5; i++) {
        auto* a = static_cast<EC_LoopingAnimation*>(g_map.back_animations.items[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(a->spr, expected[i].strip);
        EXPECT_EQ(a->x, expected[i].x);
        EXPECT_EQ(a->y, 64);
        EXPECT_EQ(a->framex, expected[i].framex);
        EXPECT_EQ(a->srcy, expected[i].srcy);
        EXPECT_EQ(a->endx, expected[i].endx);
        EXPECT_EQ(a->delayminusone, 7);
        EXPECT_EQ(a->loops, 0);
    }
    EXPECT_EQ(static_cast<EC_LoopingAnimation*>(g_map.front_animations.items[0])->spr, &spr_maplamp);

    // The map's update advances both; the end of a game empties both, so the next game's
    // pre-renders start again from nothing.
    for (int i = 0; i < 8; i++)
        g_map.update();
    EXPECT_EQ(static_cast<EC_LoopingAnimation*>(g_map.back_animations.items[0])->framex, 32);
    g_map.clearAnimations();
    EXPECT_EQ(g_map.back_animations.count + g_map.front_animations.count, 0);
    g_map.predrawbackground(background, back);
    EXPECT_EQ(g_map.back_animations.count, 5);
}

// Every tile of the lava, water, waterfall and lamp strips moves, and only those.
TEST_F(MapDrawTest, EachTileOfTheAnimatedStripsMoves) {
    const int16_t moving[] = {940, 941, 942, 652, 653, 654, 655, 495, 559, 780, 527, 591, 812, 817};
    int column = 0;
    for (int16_t tile : moving)
        g_map.tiles[column++][5][0] = tile;
    column = 0;
    for (int16_t still : {494, 496, 939, 943, 651, 656, 816, 818})
        g_map.tiles[column++][7][0] = still;
    g_map.predrawbackground(background, back);
    EXPECT_EQ(g_map.back_animations.count, int(std::size(moving)));
    for (int i = 0; i < g_map.back_animations.count; i++)
        EXPECT_EQ(static_cast<EC_LoopingAnimation*>(g_map.back_animations.items[i])->y, 5 * TILESIZE) << i;
}

TEST_F(MapDrawTest, AnimatedTilesPastTheContainersCapacityShowNothing) {
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            g_map.tiles[x][y][0] = 652;
    testing::internal::CaptureStdout();
    g_map.predrawbackground(background, back);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_map.back_animations.count, 192);
    EXPECT_NE(out.find("eyecandy list full!"), std::string::npos);
    // The first 192 in rendering order: column by column, each from the top.
    auto* last = static_cast<EC_LoopingAnimation*>(g_map.back_animations.items[191]);
    EXPECT_EQ(last->x, 12 * 32);
    EXPECT_EQ(last->y, 11 * 32);
}

} // namespace
