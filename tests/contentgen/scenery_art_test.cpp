// Checks of the generated scenery art (tile set, backgrounds, menu and start graphics, fonts)
// in the tests' generated data/ tree, read back through SDL_image as the game reads them.
#include "art_files.h"

#include "map/map.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using artfiles::isKey;
using artfiles::load;
using artfiles::Surface;

bool nearKey(SDL_Color c) {
    return c.r >= 248 && c.g <= 7 && c.b >= 248 && !isKey(c);
}

struct Expected {
    const char* file;
    int w, h;
    bool opaque; // no transparent colour anywhere
};

const Expected kImages[] = {
    {"tileset.png", 1024, 960, false},
    {"tileset_medium.png", 512, 512, false},
    {"tileset_small.png", 256, 256, false},
    {"menu/menu_background.png", 640, 480, true},
    {"menu/menu_rvk.png", 372, 140, false},
    {"menu/menu_version.png", 58, 32, false},
    {"menu/splash_logo.png", 250, 108, true},
    {"menu/splash_credits.png", 186, 120, false},
    {"menu/menu_shade.png", 640, 480, true},
    {"menu/scoreboard.png", 386, 59, false},
    {"menu/menu_slider_bar.png", 176, 32, false},
    {"menu/menu_plain_field.png", 512, 192, false},
    {"menu/menu_player_select.png", 512, 256, false},
    {"menu/menu_dialog.png", 512, 480, false},
    {"menu/menu_map_filter.png", 96, 64, false},
    {"menu/menu_mode_small.png", 272, 16, false},
    {"menu/menu_mode_large.png", 608, 32, false},
    {"menu/dialog.png", 192, 128, false},
    {"menu/dialog_button.png", 80, 68, false},
    {"menu/tournament_background.png", 580, 160, false},
    {"menu/tournament_powerup_splash.png", 352, 384, false},
    {"menu/player_select_background.png", 458, 256, false},
    {"menu/player_select_ready.png", 162, 96, false},
    {"menu/menu_ipfield.png", 32, 32, false},
    {"menu/menu_selectfield.png", 512, 192, false},
    {"menu/menu_selectfield_disabled.png", 512, 192, false},
    {"menu/menu_map_flags.png", 160, 128, false},
    {"menu/tour_markers.png", 128, 128, false},
    {"menu/menu_boxed_numbers.png", 64, 64, false},
    {"menu/menu_platform_arrows.png", 48, 8, false},
    {"menu/menu_warp_preview.png", 160, 64, false},
    {"menu/menu_warp_thumbnail.png", 80, 32, false},
};


// Counts transparent pixels and pixels that would collapse onto the key.
struct KeyCount {
    int key = 0, near = 0;
};

KeyCount countKeys(SDL_Surface* s) {
    KeyCount k;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            SDL_Color c = getRGB(s, x, y);
            k.key += isKey(c);
            k.near += nearKey(c);
        }
    return k;
}

bool anyVisible(SDL_Surface* s, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (!isKey(getRGB(s, x, y))) return true;
    return false;
}

TEST(SceneryArt, ImagesHaveTheirSizesAndDepth) {
    for (const auto& e : kImages) {
        SCOPED_TRACE(e.file);
        Surface s = load(e.file);
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->w, e.w);
        EXPECT_EQ(s->h, e.h);
        EXPECT_EQ(s->format->BitsPerPixel, 24); // RGB without an alpha channel
        KeyCount k = countKeys(s.get());
        EXPECT_EQ(k.near, 0) << "colours that collapse onto the transparent key";
        if (e.opaque)
            EXPECT_EQ(k.key, 0);
        else
            EXPECT_LT(k.key, e.w * e.h) << "picture is empty";
    }
}

TEST(SceneryArt, ShadeIsTrueBlack) {
    // Fades draw the shade at full alpha for "full black": any tint would show.
    Surface s = load("menu/menu_shade.png");
    ASSERT_TRUE(s) << IMG_GetError();
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7) {
            SDL_Color c = getRGB(s.get(), x, y);
            ASSERT_TRUE(c.r == 0 && c.g == 0 && c.b == 0) << x << "," << y;
        }
}

TEST(SceneryArt, BackgroundsAreOpaqueAndFullSize) {
    // Every background an old map can name, as the map reader's conversion table gives them.
    for (const char* name : g_szBackgroundConversion) {
        SCOPED_TRACE(name);
        Surface s = load(std::string("backgrounds/") + name);
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->w, 640);
        EXPECT_EQ(s->h, 480);
        KeyCount k = countKeys(s.get());
        EXPECT_EQ(k.key, 0);
        EXPECT_EQ(k.near, 0);
    }
}

// Marker runs of row 0 as the font reader finds them: (start, end) pairs.
std::vector<std::pair<int, int>> markerRuns(SDL_Surface* s) {
    std::vector<std::pair<int, int>> runs;
    int x = 0;
    while (x < s->w) {
        if (isKey(getRGB(s, x, 0))) {
            int start = x;
            while (x < s->w && isKey(getRGB(s, x, 0)))
                ++x;
            runs.push_back({start, x});
        }
        ++x;
    }
    return runs;
}

TEST(SceneryArt, FontsHoldAGlyphForEveryPrintableCode) {
    const struct {
        const char* file;
        int textHeight;
    } fonts[] = {{"menu/menu_font_small.png", 12},
                 {"menu/menu_font_large.png", 20},
                 {"fonts/font_small.png", 12},
                 {"fonts/font_large.png", 20}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.file);
        Surface s = load(f.file);
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->h - 1, f.textHeight);
        EXPECT_TRUE(isKey(getRGB(s.get(), 0, s->h - 1))) << "bottom-left pixel sets the transparent colour";
        auto runs = markerRuns(s.get());
        ASSERT_EQ(runs.size(), 95u); // 94 glyphs, codes 33..126
        for (size_t k = 0; k + 1 < runs.size(); ++k) {
            int bodyStart = runs[k].second, bodyWidth = runs[k + 1].first - runs[k].second;
            ASSERT_GT(bodyWidth, 0) << "glyph " << char(33 + k);
            EXPECT_TRUE(anyVisible(s.get(), bodyStart, 1, bodyWidth, s->h - 1)) << "glyph " << char(33 + k);
            // Marker columns must stay clear below row 0: each drawn cell carries half of them.
            EXPECT_FALSE(anyVisible(s.get(), runs[k].first, 1, runs[k].second - runs[k].first, s->h - 1));
        }
        int spaceWidth = runs[1].first - runs[0].second;
        EXPECT_GE(spaceWidth, 6);
    }
}

TEST(SceneryArt, TileSetReductionsAndStillTiles) {
    Surface large = load("tileset.png"), medium = load("tileset_medium.png"),
            small = load("tileset_small.png");
    ASSERT_TRUE(large && medium && small);
    // The 16-pixel tiles are the authored tiles the 32-pixel image doubles.
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 512; x += 3) {
            SDL_Color a = getRGB(large.get(), 2 * x, 2 * y), b = getRGB(medium.get(), x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
        }
    // Animated tiles keep a still picture at every size; so do every theme tile and pipe.
    std::vector<int> stills = {940, 941, 942, 652, 653, 654, 655, 495, 527, 559, 591, 780, 812, 817};
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 20; ++col)
            stills.push_back(row * 32 + col);
    for (int t = 320; t <= 331; ++t)
        stills.push_back(t);
    for (int t = 352; t <= 359; ++t)
        stills.push_back(t);
    for (int t : stills) {
        SCOPED_TRACE(t);
        int cx = t % 32, cy = t / 32;
        EXPECT_TRUE(anyVisible(large.get(), cx * 32, cy * 32, 32, 32));
        EXPECT_TRUE(anyVisible(medium.get(), cx * 16, cy * 16, 16, 16));
        EXPECT_TRUE(anyVisible(small.get(), cx * 8, cy * 8, 8, 8));
    }
    // Block icons: codes 0..14 in row 30, the switch-state-1 looks of 7..14 in row 31.
    for (int code = 0; code < 15; ++code) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(anyVisible(medium.get(), 16 * code, 480, 16, 16));
        EXPECT_TRUE(anyVisible(small.get(), 8 * code, 240, 8, 8));
        if (code >= 7) {
            EXPECT_TRUE(anyVisible(medium.get(), 16 * code, 496, 16, 16));
            EXPECT_TRUE(anyVisible(small.get(), 8 * code, 248, 8, 8));
        }
    }
}

TEST(SceneryArt, ContactSheetShowsTheGeneratedPictures) {
    TempDir dir;
    const std::string sheet = dir.file("sheet.png");
    const std::string cmd = std::string("'") + HOPBRAWL_CONTENTGEN + "' --sheet '" + sheet + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Surface s(IMG_Load(sheet.c_str()));
    ASSERT_TRUE(s) << IMG_GetError();
    // At least as wide as the widest picture (the tile set) and taller than the backgrounds
    // laid out three to a row.
    EXPECT_GE(s->w, 1024);
    EXPECT_GT(s->h, 9 * 480);
    EXPECT_EQ(countKeys(s.get()).key, 0) << "transparent pixels show the checkerboard";
}

} // namespace
