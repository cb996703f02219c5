#include "map/map.h"
#include "map/map_fixture.h"
#include "platform/gfx.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TileSetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Tile-set images are converted to the display's format: a display must be open.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(gfx_init(640, 480, false));
        testing::internal::GetCapturedStdout();
    }

    void SetUp() override {
        map = std::make_unique<CMap>();
        for (int i = 0; i < 3; i++) {
            int size = 32 >> i;
            SDL_Surface* s = makeSurface(32 * size, 32 * size, 24);
            fillRGB(s, 255, 0, 255);
            putRGB(s, 0, 0, 10, 200, 30);
            images[i] = dir.file("tileset" + std::to_string(i) + ".bmp");
            SDL_SaveBMP(s, images[i].c_str());
            SDL_FreeSurface(s);
        }
    }

    std::string load(const std::string& tls) {
        testing::internal::CaptureStdout();
        map->loadTileSet(tls, images);
        return testing::internal::GetCapturedStdout();
    }

    TempDir dir;
    std::string images[3];
    std::unique_ptr<CMap> map;
};

TEST_F(TileSetTest, LoadsTheTypesAndTheThreeImages) {
    Bytes b;
    for (int i = 0; i < 960; i++)
        b.i(i % 7);
    b.i(3); // a value past the 960 tiles is never read
    std::string tls = dir.write("tileset.tls", b.data);
    map->tileset_types[960] = TILE_DEATH;

    std::string out = load(tls);
    EXPECT_EQ(out.rfind("loading tileset from " + tls + " ... done\n", 0), 0u) << out;
    EXPECT_EQ(map->tileset_types[0], TILE_FREE);
    EXPECT_EQ(map->tileset_types[6], TILE_DEATH_ON_BOTTOM);
    EXPECT_EQ(map->tileset_types[959], TileType(959 % 7));
    EXPECT_EQ(map->tileset_types[960], TILE_FREE);
    for (SDL_Surface* image : map->tileset_images) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->format->BitsPerPixel, screen->format->BitsPerPixel);
        EXPECT_TRUE(image->flags & SDL_SRCCOLORKEY);
    }
    EXPECT_EQ(map->tileset_images[1]->w, 512);
    EXPECT_EQ(getRGB(map->tileset_images[0], 0, 0).g >> 3, 200 >> 3);

    // A reload (a switch of graphics pack) replaces the images slot by slot.
    load(tls);
    EXPECT_NE(map->tileset_images[2], nullptr);
}

TEST_F(TileSetTest, BadFilesLeaveTheTilesFree) {
    // Missing file: every tile free and no image.
    std::string out = load(dir.file("none.tls"));
    EXPECT_NE(out.find(" ERROR: couldn't open tileset file.\n"), std::string::npos);
    EXPECT_EQ(map->tileset_images[0], nullptr);

    // Short file and unknown types: what is missing or unknown is free.
    Bytes b;
    b.ints({1, 9, -1, 3});
    out = load(dir.write("short.tls", b.data));
    EXPECT_NE(out.find("ERROR: tileset file holds only 4 of 960 tile types"), std::string::npos) << out;
    EXPECT_EQ(map->tileset_types[0], TILE_SOLID);
    EXPECT_EQ(map->tileset_types[1], TILE_FREE);
    EXPECT_EQ(map->tileset_types[2], TILE_FREE);
    EXPECT_EQ(map->tileset_types[3], TILE_ICE);
    EXPECT_EQ(map->tileset_types[500], TILE_FREE);

    // An image that cannot be loaded stops there: the later ones stay unloaded. On a reload
    // (a switch of graphics pack) the image it replaced is gone too, never left to be drawn.
    Bytes full;
    for (int i = 0; i < 960; i++)
        full.i(1);
    const std::string tls = dir.write("full.tls", full.data);
    for (bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "a reload" : "a first load");
        map = std::make_unique<CMap>();
        if (reload) {
            load(tls);
            ASSERT_NE(map->tileset_images[1], nullptr);
        }
        const std::string kept = images[1];
        images[1] = dir.file("missing.png");
        out = load(tls);
        images[1] = kept;
        EXPECT_NE(out.find(" ERROR: Couldn't load " + dir.file("missing.png") + ": "), std::string::npos) << out;
        EXPECT_NE(map->tileset_images[0], nullptr);
        EXPECT_EQ(map->tileset_images[1], nullptr);
        if (!reload) {
            EXPECT_EQ(map->tileset_images[2], nullptr);
        }
        EXPECT_EQ(map->tileset_types[10], TILE_SOLID);
    }
}

} // namespace
