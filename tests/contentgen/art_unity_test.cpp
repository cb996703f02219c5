// Checks that the generated pictures agree with each other: the tile set's block icons and
// still animated tiles are the game's own sprite frames, and every per-colour sprite and menu
// graphic shows the palette's four colour schemes in scheme order.
#include "art_files.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using artfiles::load;
using artfiles::same;
using artfiles::Surface;

// A 32x32 sprite frame: sheet and top-left corner.
struct Frame {
    const char* sheet;
    int x, y;
};

// Compares a tile-set cell of `size` pixels at (cx, cy) with a 32x32 sprite frame reduced
// to that size (every 32/size-th pixel), magenta included.
void expectCellIsFrame(SDL_Surface* tiles, int cx, int cy, int size, const Frame& f) {
    Surface sheet = load(f.sheet);
    ASSERT_TRUE(sheet) << f.sheet;
    const int step = 32 / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_TRUE(
                same(getRGB(tiles, cx + x, cy + y), getRGB(sheet.get(), f.x + step * x, f.y + step * y)))
                << f.sheet << " (" << f.x << "," << f.y << ") differs at " << x << "," << y;
}

TEST(ArtUnity, BlockIconsAreTheBlockSprites) {
    Surface medium = load("tileset_medium.png");
    ASSERT_TRUE(medium);
    // Block code c at (16c, 480); codes 7-14 in their switch-state-1 look at (16c, 496).
    const struct {
        int code;
        bool alternate;
        Frame frame;
    } icons[] = {
        {0, false, {"blocks/breakableblock.png", 0, 0}}, {1, false, {"blocks/powerupblock.png", 0, 0}},
        {2, false, {"blocks/donutblock.png", 0, 0}},     {3, false, {"blocks/flipblock.png", 0, 0}},
        {4, false, {"blocks/bounceblock.png", 0, 0}},    {5, false, {"blocks/noteblock.png", 0, 0}},
        {6, false, {"blocks/throwblock.png", 0, 0}},     {7, false, {"blocks/switchblock.png", 0, 0}},
        {10, false, {"blocks/switchblock.png", 96, 0}},  {7, true, {"blocks/switchblock.png", 0, 32}},
        {9, true, {"blocks/switchblock.png", 64, 32}},   {11, false, {"blocks/switchblock.png", 0, 64}},
        {13, false, {"blocks/switchblock.png", 64, 64}}, {12, true, {"blocks/switchblock.png", 32, 96}},
        {14, true, {"blocks/switchblock.png", 96, 96}},
    };
    for (const auto& i : icons) {
        SCOPED_TRACE(i.code);
        expectCellIsFrame(medium.get(), 16 * i.code, i.alternate ? 496 : 480, 16, i.frame);
    }
}

TEST(ArtUnity, StillAnimatedTilesAreTheFramesTheirAnimationStartsOn) {
    Surface large = load("tileset.png"), medium = load("tileset_medium.png");
    ASSERT_TRUE(large && medium);
    const struct {
        int tile;
        Frame frame;
    } stills[] = {
        {940, {"map/lava.png", 0, 32}},      {941, {"map/lava.png", 32, 32}},
        {942, {"map/lava.png", 64, 32}},     {652, {"map/water.png", 0, 0}},
        {655, {"map/water.png", 96, 0}},     {495, {"map/waterfall.png", 0, 0}},
        {527, {"map/waterfall.png", 0, 32}}, {780, {"map/waterfall.png", 0, 0}},
        {812, {"map/waterfall.png", 0, 32}}, {817, {"map/lamp.png", 0, 0}},
    };
    for (const auto& s : stills) {
        SCOPED_TRACE(s.tile);
        const int col = s.tile % 32, row = s.tile / 32;
        expectCellIsFrame(large.get(), 32 * col, 32 * row, 32, s.frame);
        expectCellIsFrame(medium.get(), 16 * col, 16 * row, 16, s.frame);
    }
}

// The player colours of palette.bmp: scheme s, plain look (row 1 + 9s), the four columns of
// the player-colour ramp (the skins' source colours 0-3).
std::array<std::vector<SDL_Color>, 4> schemeColours() {
    std::array<std::vector<SDL_Color>, 4> out;
    Surface palette = load("palette.bmp");
    if (!palette) return out;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 4; ++k)
            out[s].push_back(getRGB(palette.get(), k, 1 + 9 * s));
    return out;
}

// Pixels of each scheme's colours inside a rectangle.
std::array<int, 4> countSchemes(SDL_Surface* img, int x0, int y0, int w, int h,
                                const std::array<std::vector<SDL_Color>, 4>& schemes) {
    std::array<int, 4> n{};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const SDL_Color c = getRGB(img, x, y);
            for (int s = 0; s < 4; ++s)
                for (const auto& p : schemes[s])
                    if (same(c, p)) {
                        ++n[s];
                        break;
                    }
        }
    return n;
}

TEST(ArtUnity, PerColourPicturesFollowThePaletteSchemes) {
    const auto schemes = schemeColours();
    ASSERT_EQ(schemes[0].size(), 4u) << "palette.bmp";
    // Where colour c sits in each sheet: cell (x0 + dx*c, y0 + dy*c, w, h); a file name with
    // '#' is one file per colour, '#' standing for c + 1; a cell with dx = dy = 0 in a single
    // file is one icon whose quadrants (left to right, top to bottom) show the four colours.
    const struct {
        const char* file;
        int x0, y0, dx, dy, w, h;
    } sheets[] = {
        {"eyecandy/spawneggs.png", 0, 0, 0, 32, 320, 32},
        {"eyecandy/spawnsmoke#.png", 0, 0, 0, 0, 128, 32},
        {"eyecandy/spawndoor#.png", 0, 0, 0, 0, 320, 32},
        {"eyecandy/bonus.png", 0, 0, 0, 16, 64, 16},
        {"eyecandy/extralife.png", 0, 0, 38, 0, 38, 64},
        {"eyecandy/abovearrows.png", 0, 0, 32, 0, 32, 26},
        {"eyecandy/zoomroddead.png", 0, 0, 0, 32, 64, 32},
        {"awards/killsinrownumbers#.png", 0, 0, 0, 0, 160, 16},
        {"awards/souls.png", 0, 0, 16, 0, 16, 16},
        {"modeobjects/flags.png", 0, 0, 0, 64, 128, 64},
        {"modeobjects/flagbases.png", 0, 0, 48, 0, 48, 48},
        {"modeobjects/ownedtags.png", 0, 0, 48, 0, 48, 48},
        {"modeobjects/areas.png", 32, 0, 32, 0, 32, 32},
        {"modeobjects/kingofthehill.png", 96, 0, 96, 0, 96, 96},
        {"modeobjects/lavlet.png", 0, 64, 0, 64, 128, 64},
        {"projectiles/fireball.png", 0, 0, 0, 36, 72, 36},
        {"projectiles/superfire.png", 0, 64, 0, 64, 128, 64},
        {"projectiles/hammer.png", 0, 0, 0, 28, 168, 28},
        {"projectiles/sledgehammer.png", 0, 32, 0, 32, 256, 32},
        {"projectiles/boomerang.png", 0, 0, 0, 64, 128, 64},
        {"projectiles/bomb.png", 0, 38, 0, 38, 140, 38},
        {"projectiles/zoomrod.png", 0, 0, 0, 64, 96, 64},
        {"menu/menu_boxed_numbers.png", 0, 0, 0, 16, 64, 16},
        {"menu/menu_mode_large.png", 352, 0, 0, 0, 32, 32}, // the zones icon
    };
    for (const auto& sh : sheets) {
        SCOPED_TRACE(sh.file);
        for (int c = 0; c < 4; ++c) {
            std::string file = sh.file;
            if (auto hash = file.find('#'); hash != std::string::npos)
                file[hash] = static_cast<char>('1' + c);
            Surface img = load(file);
            ASSERT_TRUE(img) << file;
            int x = sh.x0 + sh.dx * c, y = sh.y0 + sh.dy * c, w = sh.w, h = sh.h;
            if (sh.dx == 0 && sh.dy == 0 && file == sh.file) {
                w /= 2;
                h /= 2;
                x += (c % 2) * w;
                y += (c / 2) * h;
            }
            const auto n = countSchemes(img.get(), x, y, w, h, schemes);
            for (int s = 0; s < 4; ++s) {
                if (s == c) continue;
                EXPECT_GT(n[c], n[s]) << "colour " << c << " shows more of scheme " << s;
            }
        }
    }
}

} // namespace
