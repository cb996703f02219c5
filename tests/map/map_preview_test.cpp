// Previews and thumbnails drawn from maps that the content generator's writer makes, read
// back at preview depth, onto real surfaces.

#include "core/game_values.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "mapwriter/map_writer.h"
#include "platform/catalog_fixture.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/path.h"
#include "support/child_process.h"
#include "support/manual_clock.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct RGB {
    uint8_t r, g, b;
};

// Colours of the test tile sets and sprites.
constexpr RGB kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kOrange{255, 128, 0};
constexpr RGB kBlue{0, 0, 255}, kBlack{0, 0, 0}, kMagenta{255, 0, 255};
constexpr int kRedTile = 1, kHalfGreenTile = 2, kWhiteTile = 100, kLavaTile = 940;

// Block icons differ by column and by row: row 30 (c, 255, 0), row 31 (c, 255, 255).
RGB iconColour(int code, bool switched) {
    return RGB{uint8_t(16 * code), 255, uint8_t(switched ? 255 : 0)};
}
// Warp marks differ by connection (column) and direction (row).
RGB warpColour(int connection, int direction) {
    return RGB{uint8_t(24 * connection), uint8_t(60 * direction), 200};
}
// Arrow pieces 0-5: up head, down head, left head, right head, vertical and horizontal shaft.
const RGB kPieceColours[6] = {{255, 255, 0}, {0, 255, 255}, {128, 0, 255},
                              {255, 0, 128}, {0, 128, 0},   {128, 64, 0}};

void fillRect(SDL_Surface* s, int x, int y, int w, int h, RGB c) {
    SDL_Rect r = {int16_t(x), int16_t(y), uint16_t(w), uint16_t(h)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// The pixel at (x, y) has the colour, up to what a trip through 16 bits loses.
::testing::AssertionResult hasColour(SDL_Surface* s, int x, int y, RGB c) {
    SDL_Color g = getRGB(s, x, y);
    if (std::abs(g.r - c.r) <= 8 && std::abs(g.g - c.g) <= 8 && std::abs(g.b - c.b) <= 8)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << int(g.r) << ", " << int(g.g) << ", " << int(g.b)
           << "), want (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

// A tile-set image of `s` pixels per tile, keyed on magenta, with the test tiles and icons.
SDL_Surface* makeTileSet(int s) {
    SDL_Surface* image = makeSurface(32 * s, 32 * s);
    fillRGB(image, 255, 0, 255);
    SDL_SetColorKey(image, SDL_SRCCOLORKEY, SDL_MapRGB(image->format, 255, 0, 255));
    auto tile = [&](int t, int fromx, int w, RGB c) {
        fillRect(image, (t % 32) * s + fromx, (t / 32) * s, w, s, c);
    };
    tile(kRedTile, 0, s, kRed);
    tile(kHalfGreenTile, 0, s / 2, kGreen); // right half transparent
    tile(kWhiteTile, 0, s, kWhite);
    tile(kLavaTile, 0, s, kOrange);
    for (int c = 0; c < 15; c++) {
        fillRect(image, c * s, 30 * s, s, s, iconColour(c, false));
        fillRect(image, c * s, 31 * s, s, s, iconColour(c, true));
    }
    return image;
}

SDL_Surface* makeWarpMarks(int s) {
    SDL_Surface* image = makeSurface(10 * s, 4 * s);
    for (int c = 0; c < 10; c++)
        for (int d = 0; d < 4; d++)
            fillRect(image, c * s, d * s, s, s, warpColour(c, d));
    return image;
}

// A 640x480 picture of one colour, saved as BMP under a .png name (the image loader goes by
// the file's content).
void writeBackground(const TempDir& dir, const std::string& relative, RGB c, int w = 640, int h = 480) {
    dir.write(relative, "");
    SDL_Surface* s = makeSurface(w, h, 24);
    fillRGB(s, c.r, c.g, c.b);
    SDL_SaveBMP(s, dir.file(relative).c_str());
    SDL_FreeSurface(s);
}

class MapPreviewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Thumbnails convert their background to the display's format: a display must be open.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(gfx_init(640, 480, false));
        testing::internal::GetCapturedStdout();
    }

    void SetUp() override {
        g_map.tileset_images[1] = makeTileSet(16);
        g_map.tileset_images[2] = makeTileSet(8);
        spr_thumbnail_warps[0].setSurface(makeWarpMarks(16));
        spr_thumbnail_warps[1].setSurface(makeWarpMarks(8));
        SDL_Surface* arrows = makeSurface(48, 8);
        for (int i = 0; i < 6; i++)
            fillRect(arrows, 8 * i, 0, 8, 8, kPieceColours[i]);
        spr_thumbnail_platformarrows.setSurface(arrows);
    }

    void TearDown() override {
        g_map.clearPlatforms();
        for (int i : {1, 2}) {
            SDL_FreeSurface(g_map.tileset_images[i]);
            g_map.tileset_images[i] = nullptr;
        }
        spr_thumbnail_warps[0].freeSurface();
        spr_thumbnail_warps[1].freeSurface();
        spr_thumbnail_platformarrows.freeSurface();
    }

    // Writes the map and reads it into g_map at preview depth.
    void load(const mapwriter::Map& m) {
        mapwriter::MapFile compiled = mapwriter::compileMap(m);
        std::vector<uint8_t> bytes = mapwriter::encodeMap(compiled);
        std::string path = mapdir.write("Test_Map.map", std::string(bytes.begin(), bytes.end()));
        testing::internal::CaptureStdout();
        bool read = g_map.loadMap(path, READ_PREVIEW);
        std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(read) << out;
    }

    TempDir mapdir;
    ManualClock clock;
    ScopedRestore<bool> keepTopLayer{game_values.toplayer};
    ScopedRestore<SDL_Surface*> keepDest{blitdest, screen};
    ScopedRestore<int16_t> keepShakeX{x_shake, 0};
    ScopedRestore<int16_t> keepShakeY{y_shake, 0};
};

TEST_F(MapPreviewTest, BackgroundPictureStacksTheBackLayersAndBlockIconsOnTheShrunkBackground) {
    mapwriter::Map m;
    m.at(1, 1).tiles[0] = kRedTile;
    m.at(1, 1).tiles[1] = kHalfGreenTile; // red shows through its transparent half
    m.at(2, 1).tiles[1] = kHalfGreenTile; // the background shows through
    m.at(3, 1).tiles[2] = kWhiteTile;     // a front tile
    m.at(4, 1).tiles[0] = kLavaTile;      // animated in play, still here
    m.at(5, 1).block = mapwriter::BLOCK_NOTE;
    m.at(6, 1).block = mapwriter::BLOCK_SWITCH_0 + 1;       // colour 1, state 1
    m.at(7, 1).block = mapwriter::BLOCK_ONOFF_SWITCH_0 + 2; // colour 2, state 0
    m.at(8, 1).block = mapwriter::BLOCK_ONOFF_SWITCH_0 + 1; // colour 1, state 1
    m.switchStates[1] = 1;
    load(m);

    gfxSprite background;
    background.setSurface(makeSurface(640, 480));
    fillRGB(background.getSurface(), 0, 0, 255);
    fillRect(background.getSurface(), 600, 440, 40, 40, kWhite); // its bottom-right corner
    SDL_Surface* back = makeSurface(320, 240);

    struct Case {
        bool toplayer;
        uint32_t pauses; // of the back and then the front picture
    };
    for (Case c : {Case{false, 60}, Case{true, 50}}) {
        SCOPED_TRACE(c.toplayer ? "front layer on" : "front layer off");
        game_values.toplayer = c.toplayer;
        clock.delayed = 0;
        fillRGB(back, 0, 0, 0);
        g_map.preDrawPreviewBackground(&background, back, false);

        EXPECT_TRUE(hasColour(back, 8, 8, kBlue));
        EXPECT_TRUE(hasColour(back, 319, 239, kWhite)); // the whole 640x480 shrunk to 320x240
        EXPECT_TRUE(hasColour(back, 16 + 4, 24, kGreen));
        EXPECT_TRUE(hasColour(back, 16 + 12, 24, kRed));
        EXPECT_TRUE(hasColour(back, 32 + 12, 24, kBlue));
        EXPECT_TRUE(hasColour(back, 48 + 8, 24, c.toplayer ? kBlue : kWhite));
        EXPECT_TRUE(hasColour(back, 64 + 8, 24, kOrange));
        EXPECT_TRUE(hasColour(back, 80 + 8, 24, iconColour(5, false)));
        EXPECT_TRUE(hasColour(back, 96 + 8, 24, iconColour(12, true)));
        EXPECT_TRUE(hasColour(back, 112 + 8, 24, iconColour(9, false)));
        EXPECT_TRUE(hasColour(back, 128 + 8, 24, iconColour(8, true)));

        // The front picture: magenta and keyed, with the front layers only when they are
        // drawn over the players.
        SDL_Surface* front = makeSurface(320, 240);
        g_map.preDrawPreviewForeground(front, false);
        EXPECT_TRUE(front->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(front->format->colorkey, SDL_MapRGB(front->format, 255, 0, 255));
        EXPECT_TRUE(hasColour(front, 48 + 8, 24, c.toplayer ? kWhite : kMagenta));
        EXPECT_TRUE(hasColour(front, 16 + 8, 24, kMagenta));
        SDL_FreeSurface(front);
        EXPECT_EQ(clock.delayed, c.pauses);
    }
    SDL_FreeSurface(back);
}

TEST_F(MapPreviewTest, WithoutABackgroundImageTheTilesGoOverBlackAndAFailedShrinkDrawsNothing) {
    mapwriter::Map m;
    m.at(2, 2).tiles[0] = kRedTile;
    load(m);
    SDL_Surface* back = makeSurface(320, 240);

    fillRGB(back, 0, 255, 0);
    gfxSprite empty;
    g_map.preDrawPreviewBackground(&empty, back, false);
    EXPECT_TRUE(hasColour(back, 8, 8, kBlack));
    EXPECT_TRUE(hasColour(back, 40, 40, kRed));

    // A background smaller than the playfield cannot be shrunk: the picture keeps what it held.
    gfxSprite small;
    small.setSurface(makeSurface(320, 240));
    fillRGB(back, 0, 255, 0);
    testing::internal::CaptureStderr();
    g_map.preDrawPreviewBackground(&small, back, false);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("SDL_SoftStretch error: ", 0), 0u) << err;
    EXPECT_TRUE(hasColour(back, 40, 40, kGreen));
    EXPECT_EQ(blitdest, screen);
    SDL_FreeSurface(back);
}

TEST_F(MapPreviewTest, AShakingScreenDoesNotMoveTheShrunkBackground) {
    load(mapwriter::Map());
    gfxSprite background;
    background.setSurface(makeSurface(640, 480));
    fillRGB(background.getSurface(), 0, 0, 255);
    fillRect(background.getSurface(), 600, 440, 40, 40, kWhite);
    SDL_Surface* back = makeSurface(320, 240);
    fillRGB(back, 0, 255, 0);

    std::string err;
    {
        ScopedRestore shakeX(x_shake, 6);
        ScopedRestore shakeY(y_shake, -4);
        testing::internal::CaptureStderr();
        g_map.preDrawPreviewBackground(&background, back, false);
        err = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(err, "");
    EXPECT_TRUE(hasColour(back, 0, 0, kBlue));
    EXPECT_TRUE(hasColour(back, 319, 239, kWhite));
    SDL_FreeSurface(back);
}

TEST_F(MapPreviewTest, WarpMarksShowConnectionByColumnAndOpeningByRow) {
    mapwriter::Map m;
    m.at(5, 6).warpConnection = 3;
    m.at(5, 6).warpDirection = mapwriter::WARP_LEFT;
    m.at(0, 9).warpConnection = 3;
    m.at(0, 9).warpDirection = mapwriter::WARP_RIGHT;
    load(m);

    for (bool thumbnail : {false, true}) {
        SCOPED_TRACE(thumbnail ? "thumbnail" : "preview");
        int s = thumbnail ? 8 : 16;
        SDL_Surface* target = makeSurface(20 * s, 15 * s);
        g_map.preDrawPreviewWarps(target, thumbnail);
        // Connection 3 facing left: the square at (3s, 3s) of the marks.
        EXPECT_TRUE(hasColour(target, 5 * s + 1, 6 * s + 1, warpColour(3, 3)));
        EXPECT_TRUE(hasColour(target, 0 * s + 1, 9 * s + 1, warpColour(3, 1)));
        EXPECT_TRUE(hasColour(target, 6 * s + 1, 6 * s + 1, kBlack));
        SDL_FreeSurface(target);
    }
}

// Which arrow piece each 8-pixel row (vertical arrow) or column (horizontal arrow) of the
// thumbnail shows along the arrow's line: 'U', 'D', 'L', 'R', '|', '-', '.' for none.
std::string arrowLine(SDL_Surface* s, bool vertical, int fixed) {
    const char names[] = "UDLR|-";
    std::string line;
    for (int k = 0; k < (vertical ? 15 : 20); k++) {
        int x = vertical ? fixed + 4 : 8 * k + 4, y = vertical ? 8 * k + 4 : fixed + 4;
        char found = '.';
        for (int i = 0; i < 6; i++)
            if (hasColour(s, x, y, kPieceColours[i])) found = names[i];
        line += found;
    }
    return line;
}

TEST_F(MapPreviewTest, ThumbnailPlatformArrowsCoverEveryCellThePlatformTakes) {
    struct Case {
        const char* name;
        int w, h, cx, cy, ex, ey;
        bool vertical;
        int fixed; // x of a vertical arrow's pieces, y of a horizontal one's
        const char* line;
    } cases[] = {
        {"1 high, rows 2 to 8", 1, 1, 4, 2, 4, 8, true, 32, "..U|||||D......"},
        {"2 high, rows 2 to 8", 1, 2, 4, 2, 4, 8, true, 32, "..U||||||D....."},
        {"upwards, 3 wide", 3, 1, 4, 8, 4, 2, true, 32 + 8, "..U|||||D......"},
        {"standing still", 1, 1, 4, 5, 4, 5, true, 32, ".....D........."}, // the down head last
        {"2 wide, columns 3 to 9", 2, 1, 3, 6, 9, 6, false, 48, "...L------R........."},
        {"slanted: on the start row", 1, 2, 12, 3, 6, 10, false, 24 + 4, "......L-----R......."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mapwriter::Map m;
        mapwriter::Platform p = mapwriter::Platform::between(c.w, c.h, c.cx, c.cy, c.ex, c.ey, 1.0f);
        p.tile(0, 0) = kRedTile;
        m.platforms.push_back(p);
        load(m);
        ASSERT_EQ(g_map.platform_count, 1);

        SDL_Surface* thumb = makeSurface(160, 120);
        blitdest = nullptr;
        g_map.drawThumbnailPlatforms(thumb);
        EXPECT_EQ(blitdest, screen);
        EXPECT_EQ(arrowLine(thumb, c.vertical, c.fixed), c.line);
        SDL_FreeSurface(thumb);
    }
}

TEST_F(MapPreviewTest, EveryShippedMapGetsAThumbnailFromTheGeneratedPack) {
    // The generated tile set and backgrounds: PNG files converted to the display's format.
    std::string images[3] = {convertPath("gfx/packs/tileset.png", "Classic"),
                             convertPath("gfx/packs/tileset_medium.png", "Classic"),
                             convertPath("gfx/packs/tileset_small.png", "Classic")};
    testing::internal::CaptureStdout();
    g_map.loadTileSet(convertPath("maps/tileset.tls"), images);
    testing::internal::GetCapturedStdout();
    for (SDL_Surface* image : g_map.tileset_images)
        ASSERT_NE(image, nullptr);

    TempDir cache;
    DirectoryListing maps(convertPath("maps/"), ".map");
    int count = 0;
    for (std::string name; maps(name); count++) {
        SCOPED_TRACE(name);
        char bare[256];
        GetNameFromFileName(bare, name.c_str(), sizeof bare);
        std::string file = cache.file(std::string(bare) + ".bmp");
        testing::internal::CaptureStdout();
        bool read = g_map.loadMap(maps.fullName(name), READ_PREVIEW);
        bool saved = read && g_map.saveThumbnail(file, false, "data/gfx/packs/Classic");
        std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(saved) << out;
        SDL_Surface* thumbnail = SDL_LoadBMP(file.c_str());
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_EQ(thumbnail->w, 160);
        EXPECT_EQ(thumbnail->h, 120);
        SDL_FreeSurface(thumbnail);
    }
    EXPECT_GT(count, 0);
    SDL_FreeSurface(g_map.tileset_images[0]);
    g_map.tileset_images[0] = nullptr;
}

// A data tree with two graphics packs: "Classic" with two backgrounds, and "Night" with only
// its own default background.
class ThumbnailTest : public MapPreviewTest {
  protected:
    void SetUp() override {
        MapPreviewTest::SetUp();
        writeBackground(data, "data/gfx/packs/Classic/backgrounds/Land_Classic.png", kGreen);
        writeBackground(data, "data/gfx/packs/Classic/backgrounds/Custom_Sky.png", kBlue);
        writeBackground(data, "data/gfx/packs/Classic/secret.png", kWhite);
        writeBackground(data, "data/gfx/packs/Night/backgrounds/Land_Classic.png", kRed);
        data.mkdir("data/maps/cache");
        cwd = std::make_unique<ScopedCwd>(data.path());
    }
    void TearDown() override {
        cwd.reset();
        MapPreviewTest::TearDown();
    }

    // Saves the thumbnail of a map with the given background (names the map writer itself
    // would refuse included) and answers the colour of a free cell, or "none" for no file.
    std::string thumbnailBackground(const std::string& name, const std::string& pack) {
        mapwriter::Map m;
        m.background = name;
        m.at(3, 3).tiles[1] = kWhiteTile;
        load(m);
        std::string file = convertPath("maps/cache/Test_Map.bmp");
        remove(file.c_str());
        testing::internal::CaptureStdout();
        bool saved = g_map.saveThumbnail(file, false, pack);
        testing::internal::GetCapturedStdout();
        SDL_Surface* read = SDL_LoadBMP(file.c_str());
        EXPECT_EQ(saved, read != nullptr);
        if (!read) return "none";
        EXPECT_EQ(read->w, 160);
        EXPECT_EQ(read->h, 120);
        EXPECT_TRUE(hasColour(read, 3 * 8 + 4, 3 * 8 + 4, kWhite));
        std::string colour = hasColour(read, 100, 100, kGreen)   ? "green"
                             : hasColour(read, 100, 100, kBlue)  ? "blue"
                             : hasColour(read, 100, 100, kRed)   ? "red"
                             : hasColour(read, 100, 100, kWhite) ? "white"
                                                                 : "other";
        SDL_FreeSurface(read);
        return colour;
    }

    TempDir data;
    std::unique_ptr<ScopedCwd> cwd;
};

TEST_F(ThumbnailTest, IsWrittenIntoTheCacheUnderTheMapsBareName) {
    mapwriter::Map m;
    m.background = "Custom_Sky.png";
    m.at(0, 0).tiles[0] = kRedTile;
    m.at(19, 14).block = mapwriter::BLOCK_BREAKABLE;
    m.at(10, 7).warpConnection = 0;
    m.at(10, 7).warpDirection = mapwriter::WARP_DOWN;
    m.at(5, 5).tiles[3] = kWhiteTile;
    m.platforms.push_back(mapwriter::Platform::between(1, 2, 2, 10, 8, 10, 1.0f));
    m.platforms.back().tile(0, 0) = kRedTile;
    load(m);

    for (bool toplayer : {false, true}) {
        SCOPED_TRACE(toplayer ? "front layer on" : "front layer off");
        game_values.toplayer = toplayer;
        char name[64];
        GetNameFromFileName(name, "/somewhere/else/Some_Map.map", sizeof name);
        std::string file = convertPath(std::string("maps/cache/") + name + ".bmp");
        EXPECT_EQ(file, "data/maps/cache/Some_Map.bmp");
        clock.delayed = 0;
        ASSERT_TRUE(g_map.saveThumbnail(file, false, "data/gfx/packs/Classic"));
        EXPECT_EQ(clock.delayed, toplayer ? 30u : 40u);
        EXPECT_EQ(blitdest, screen);

        SDL_Surface* read = SDL_LoadBMP(file.c_str());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->w, 160);
        EXPECT_EQ(read->h, 120);
        EXPECT_TRUE(hasColour(read, 100, 100, kBlue));
        EXPECT_TRUE(hasColour(read, 4, 4, kRed));
        EXPECT_TRUE(hasColour(read, 19 * 8 + 4, 14 * 8 + 4, iconColour(0, false)));
        EXPECT_TRUE(hasColour(read, 80 + 4, 56 + 4, warpColour(0, 2)));
        EXPECT_TRUE(hasColour(read, 40 + 4, 40 + 4, kWhite)); // layer 3 either way
        // The platform at its start cell; its arrow runs across the middle of its two rows.
        EXPECT_TRUE(hasColour(read, 16 + 1, 80 + 1, kRed));
        EXPECT_TRUE(hasColour(read, 24 + 4, 84 + 4, kPieceColours[5]));
        SDL_FreeSurface(read);
    }
}

TEST_F(ThumbnailTest, BackgroundComesFromThePackWithItsFallBacks) {
    struct Case {
        const char* background;
        const char* pack;
        const char* shows;
    } cases[] = {
        {"Custom_Sky.png", "data/gfx/packs/Classic", "blue"},
        {"Custom_Sky.png", "data/gfx/packs/Night", "blue"}, // per file from Classic
        {"Missing.png", "data/gfx/packs/Night", "red"},     // the chosen pack's default
        {"Missing.png", "data/gfx/packs/Classic", "green"},
        {"Land_Classic.png", "data/gfx/packs/Gone", "green"}, // a pack without the file at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.background) + " in " + c.pack);
        EXPECT_EQ(thumbnailBackground(c.background, c.pack), c.shows);
    }
    // The "Classic" flag ignores the chosen pack.
    mapwriter::Map m;
    m.background = "Missing.png";
    load(m);
    std::string file = convertPath("maps/cache/Test_Map.bmp");
    ASSERT_TRUE(g_map.saveThumbnail(file, true, "data/gfx/packs/Night"));
    SDL_Surface* read = SDL_LoadBMP(file.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(hasColour(read, 100, 100, kGreen));
    SDL_FreeSurface(read);
}

TEST_F(ThumbnailTest, BackgroundNamesThatLeaveTheBackgroundsDirectoryGetTheDefault) {
    // Each of these names an existing file or directory when joined unchecked.
    for (const char* name : {"../backgrounds/Custom_Sky.png", "../secret.png", "..", ".", "", "/etc/passwd",
                             "..\\secret.png", "../../../../etc/passwd"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MapBackgroundPath(name, "data/gfx/packs/Classic"),
                  "data/gfx/packs/Classic/backgrounds/Land_Classic.png");
        EXPECT_EQ(thumbnailBackground(name, "data/gfx/packs/Classic"), "green");
    }
    // A plain name with dots in it is an ordinary file name.
    writeBackground(data, "data/gfx/packs/Classic/backgrounds/Sky..Blue.png", kBlue);
    EXPECT_EQ(thumbnailBackground("Sky..Blue.png", "data/gfx/packs/Classic"), "blue");
}

TEST_F(ThumbnailTest, FailuresWriteNoFileAndLeakNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message; // start of the line on standard output, or of standard error
        bool onStderr;
    } cases[] = {
        {"no background in either pack",
         [&] {
             remove("data/gfx/packs/Classic/backgrounds/Land_Classic.png");
             remove("data/gfx/packs/Night/backgrounds/Land_Classic.png");
         },
         "ERROR: Couldn't load thumbnail background data/gfx/packs/Classic/backgrounds/Land_Classic.png: ",
         false},
        {"a background that is no picture",
         [&] { data.write("data/gfx/packs/Classic/backgrounds/Land_Classic.png", "not a picture"); },
         "ERROR: Couldn't load thumbnail background ", false},
        {"a background too small to shrink",
         [&] {
             writeBackground(data, "data/gfx/packs/Classic/backgrounds/Land_Classic.png", kGreen, 320, 240);
         },
         "SDL_SoftStretch error: ", true},
        {"no cache directory",
         [&] {
             writeBackground(data, "data/gfx/packs/Classic/backgrounds/Land_Classic.png", kGreen);
             rmdir("data/maps/cache");
         },
         "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        mapwriter::Map m;
        m.background = "Missing.png";
        load(m);
        std::string file = convertPath("maps/cache/Test_Map.bmp");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        bool saved = g_map.saveThumbnail(file, false, "data/gfx/packs/Night");
        std::string err = testing::internal::GetCapturedStderr();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(saved);
        EXPECT_FALSE(File_Exists(file));
        EXPECT_EQ(blitdest, screen);
        if (*c.message) {
            const std::string& where = c.onStderr ? err : out;
            EXPECT_NE(where.find(c.message), std::string::npos) << where;
        } else {
            EXPECT_EQ(out + err, ""); // silently not written
        }
    }
}

// The thumbnail replaces its cached name in one step. A name that is a link to another file
// is replaced itself: the file it points to keeps every byte, and the cache holds a real
// picture in its place. No temporary file is left behind.
TEST_F(ThumbnailTest, ALinkInTheCacheIsReplacedAndWhatItPointsToIsLeftAlone) {
    const std::string other = data.write("precious.txt", "not to be overwritten\n");
    const std::string file = convertPath("maps/cache/Test_Map.bmp");
    ASSERT_EQ(symlink(other.c_str(), file.c_str()), 0);
    mapwriter::Map m;
    m.at(3, 3).tiles[1] = kWhiteTile;
    load(m);

    ASSERT_TRUE(g_map.saveThumbnail(file, false, "data/gfx/packs/Classic"));
    EXPECT_TRUE(readFile(other) == "not to be overwritten\n") << "the file the link points to was written";
    struct stat info;
    ASSERT_EQ(lstat(file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the link is still there";
    SDL_Surface* read = SDL_LoadBMP(file.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 160);
    EXPECT_EQ(read->h, 120);
    EXPECT_TRUE(hasColour(read, 3 * 8 + 4, 3 * 8 + 4, kWhite));
    SDL_FreeSurface(read);
    EXPECT_EQ(directoryOrder("data/maps/cache"), std::vector<std::string>{"Test_Map.bmp"});
}

// A thumbnail write that fails after it started (here in a child whose files may not grow
// past a few hundred bytes) leaves the cached thumbnail as it was: the browser finds either
// the old picture whole or the new one, never the start of one.
TEST_F(ThumbnailTest, AFailedWriteLeavesTheOldThumbnailWhole) {
    const std::string file = convertPath("maps/cache/Test_Map.bmp");
    mapwriter::Map m;
    m.at(3, 3).tiles[1] = kWhiteTile;
    load(m);
    ASSERT_TRUE(g_map.saveThumbnail(file, false, "data/gfx/packs/Classic"));
    const std::string before = readFile(file);
    ASSERT_GT(before.size(), 1000u);

    m.at(12, 9).tiles[1] = kWhiteTile; // a different picture
    load(m);
    EXPECT_TRUE(inChild([&] {
        signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the child
        const rlimit limit = {512, 512};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
               !g_map.saveThumbnail(file, false, "data/gfx/packs/Classic");
    })) << "the write reported success";
    const std::string after = readFile(file);
    EXPECT_TRUE(after == before) << "the cached thumbnail holds " << after.size() << " bytes, not the "
                                 << before.size() << " of the old one";
    EXPECT_EQ(directoryOrder("data/maps/cache"), std::vector<std::string>{"Test_Map.bmp"})
        << "a temporary file was left behind";
}

} // namespace
