/*
 * Checks the path from a palette image and a skin image to the surfaces the game draws. Small
 * bitmaps are generated in which each pose and each replacement colour can be told apart; the
 * loaders run on them and single pixels of the results are compared. The palette is global state:
 * a test that needs one loads it before building poses, and the fixture frees it afterwards. The
 * last test works on the generated game data instead, through the global skin catalogue and player
 * sprite table.
 */
#include "platform/skins.h"

#include "platform/bmp_fixture.h"
#include "platform/gfx.h"
#include "platform/palette.h"
#include "platform/skinlist.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>

#include <string>

namespace {

const char kPack[] = "data/gfx/packs/Classic";
// Relative like kPack, so both reach the temporary directory only while the fixture holds it as
// the working directory.
const char kPalettePath[] = "data/gfx/packs/Classic/palette.bmp";

// Replacement k of scheme s, variant v: distinct for every (s, v, k) even after the
// conversion to the 16-bit display format.
Rgb replacement(int s, int v, int k) {
    // Blue wraps at 256 from column 3 on: columns 0 to 4 give 32, 112, 192, 16 and 96, still
    // distinct. Red (48 to 240) and green (8 to 232) stay in range for 4 schemes of 9 variants.
    return Rgb{static_cast<uint8_t>(48 + 64 * s), static_cast<uint8_t>(8 + 28 * v),
               static_cast<uint8_t>(32 + 80 * k)};
}

const Rgb kSource[] = {{200, 16, 16}, {16, 200, 16}, {16, 16, 200}};
const Rgb kUnmatched{120, 120, 120};

// Row 0 the source colours, row 1 + 9s + v the replacements; rows past 37 are white.
Rgb paletteRow(int x, int y) {
    if (y == 0) return kSource[x % 3];
    if (y > 36) return Rgb{255, 255, 255};
    // Row 24, for example, gives 23 / 9 = 2 and 23 % 9 = 5: scheme 2, variant 5. Row 36 is the
    // last one, scheme 3, variant 8.
    return replacement((y - 1) / 9, (y - 1) % 9, x);
}

// Every skin test runs with an open display (poses end in the display format), in its
// own working directory, and leaves the palette empty.
class Skins : public ::testing::Test {
  protected:
    Skins() : cwd(tmp.path()) {}
    void SetUp() override {
        ASSERT_TRUE(gfx_init(640, 480, false));
        tmp.mkdir("data/gfx/packs/Classic");
        tmp.mkdir("skins");
    }
    void TearDown() override { gfx_freepalette(); }

    void writePalette(int w, int h, int bpp = 24) { writeBmp(tmp.file(kPalettePath), w, h, bpp, paletteRow); }

    // A skin whose pose f carries a marker colour of its own at (0, 0) and source
    // colour 0 at (1, 0); magenta elsewhere.
    std::string writeSkin(const std::string& name, int w = 192, int h = 32, int bpp = 24) {
        std::string path = tmp.file("skins/" + name);
        // At the default width of 192 this makes six poses of 32 pixels. No marker equals a source
        // colour, so a palette must leave the markers as they are, while the pixel beside each one
        // is recoloured.
        writeBmp(path, w, h, bpp, [](int x, int y) {
            if (y == 0 && x % 32 == 0) return poseMarker(x / 32);
            if (y == 0 && x % 32 == 1) return kSource[0];
            return kMagenta;
        });
        return path;
    }
    static Rgb poseMarker(int f) { return Rgb{static_cast<uint8_t>(40 * f + 8), 100, 60}; }

    TempDir tmp;
    // Must stay declared after tmp: it is built from tmp's path, and it is destroyed before tmp
    // is.
    ScopedCwd cwd;
};

// The pixel of a built pose at (x, y) is the display-format value of c.
void expectPixel(SDL_Surface* s, int x, int y, Rgb c) {
    // Both sides go through the surface's own format, so colour bits lost in the conversion to the
    // display format cannot make them differ.
    EXPECT_EQ(getPixel(s, x, y), SDL_MapRGB(s->format, c.r, c.g, c.b)) << "at " << x << "," << y;
}

// The three stored bytes of a fixture colour, in the order the loader hands them over
// (24-bit images keep the file's B, G, R order).
void expectBytes(uint8_t* const arrays[3], int k, Rgb c) {
    EXPECT_EQ(arrays[0][k], c.b);
    EXPECT_EQ(arrays[1][k], c.g);
    EXPECT_EQ(arrays[2][k], c.r);
}

// ---- Palette ---------------------------------------------------------------------------

TEST_F(Skins, PaletteReadsSourcesAndTheFirst37Rows) {
    // 37 rows are the source row plus 4 schemes of 9 variants. With 40, the three extra white rows
    // must change nothing. The second round also loads over a palette that is already there.
    for (int rows : {37, 40}) {
        SCOPED_TRACE(rows);
        writePalette(5, rows);
        ASSERT_TRUE(gfx_loadpalette(kPack));
        EXPECT_EQ(numcolors, 5);
        for (int k = 0; k < 5; ++k) {
            expectBytes(colorcodes, k, kSource[k % 3]);
            expectBytes(colorschemes[0][0], k, replacement(0, 0, k));
            expectBytes(colorschemes[2][5], k, replacement(2, 5, k));
            expectBytes(colorschemes[3][8], k, replacement(3, 8, k));
        }
    }
}

// A refused load must also drop the palette loaded before it, so that no colours of the old pack
// remain in use.
TEST_F(Skins, PaletteRefusesWhatItCannotReadAndStaysEmpty) {
    struct Case {
        const char* what;
        int rows, bpp;
        const char* message;
    };
    const Case cases[] = {
        {"20 rows", 20, 24, "Couldn't load color palette: the palette has fewer than 37 rows"},
        {"32 bits", 37, 32, "Couldn't load color palette: the palette is not a 24-bit image"},
        {"missing", 0, 0, "Couldn't load color palette: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a good palette: it gives the refused load something to clear, and
        // it replaces the bad or removed file of the case before.
        writePalette(5, 37);
        ASSERT_TRUE(gfx_loadpalette(kPack));
        if (c.rows)
            writePalette(5, c.rows, c.bpp);
        else
            remove(kPalettePath);

        testing::internal::CaptureStdout();
        EXPECT_FALSE(gfx_loadpalette(kPack));
        std::string out = testing::internal::GetCapturedStdout();
        // Only the start of the output is compared, because the missing file's message goes on
        // with a reason that is not fixed here.
        EXPECT_EQ(out.rfind(c.message, 0), 0u) << out;
        EXPECT_EQ(numcolors, 0);
        EXPECT_EQ(colorcodes[0], nullptr);
        EXPECT_EQ(colorschemes[3][8][2], nullptr);
    }
}

// ---- Poses -----------------------------------------------------------------------------

TEST_F(Skins, PoseTakesTheSchemesVariantsForMatchedColoursOnly) {
    // Columns 0 and 1 hold the same source colour: the first one decides.
    writeBmp(tmp.file(kPalettePath), 2, 37, 24,
             [](int x, int y) { return y == 0 ? kSource[0] : paletteRow(x, y); });
    // Both columns match the skin's pixel but differ in their replacements: blue is 32 in column 0
    // and 112 in column 1. The checks below expect column 0.
    ASSERT_TRUE(gfx_loadpalette(kPack));
    SDL_Surface* skin = IMG_Load(writeSkin("a.bmp").c_str());
    ASSERT_NE(skin, nullptr);

    // Pose 2 with magenta as the colour key and scheme 1. The first flag asks for all nine
    // variants side by side, 9 * 32 = 288 pixels; the second one mirrors.
    SDL_Surface* pose = gfx_createskinsurface(skin, 2, 255, 0, 255, 1, true, false);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->w, 288);
    EXPECT_EQ(pose->h, 32);
    for (int v = 0; v < 9; ++v) {
        expectPixel(pose, 32 * v, 0, poseMarker(2));
        expectPixel(pose, 32 * v + 1, 0, replacement(1, v, 0));
    }
    SDL_FreeSurface(pose);

    // Without the variants the surface holds variant 0 alone. Mirroring moves column x to 31 - x,
    // so the marker lands at 31 and the recoloured pixel at 30.
    SDL_Surface* mirrored = gfx_createskinsurface(skin, 2, 255, 0, 255, 1, false, true);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->w, 32);
    expectPixel(mirrored, 31, 0, poseMarker(2));
    expectPixel(mirrored, 30, 0, replacement(1, 0, 0));
    SDL_FreeSurface(mirrored);
    SDL_FreeSurface(skin);
}

// No palette is loaded here, yet scheme 3 is asked for: with no colours to match, the source
// colour has to come through unchanged in all nine variants.
TEST_F(Skins, WithoutAPaletteEveryVariantIsThePlainSkin) {
    SDL_Surface* skin = IMG_Load(writeSkin("a.bmp").c_str());
    ASSERT_NE(skin, nullptr);
    SDL_Surface* pose = gfx_createskinsurface(skin, 0, 255, 0, 255, 3, true, false);
    ASSERT_NE(pose, nullptr);
    for (int v = 0; v < 9; ++v)
        expectPixel(pose, 32 * v + 1, 0, kSource[0]);
    SDL_FreeSurface(pose);
    SDL_FreeSurface(skin);
}

TEST_F(Skins, ReplacementEqualToTheKeyIsTransparentInThatVariant) {
    // Row 5 belongs to scheme 0, variant 4. Its replacement is magenta, the same colour that is
    // passed as the key below.
    writeBmp(tmp.file(kPalettePath), 1, 37, 24,
             [](int x, int y) { return y == 1 + 9 * 0 + 4 ? kMagenta : paletteRow(x, y); });
    ASSERT_TRUE(gfx_loadpalette(kPack));
    SDL_Surface* skin = IMG_Load(writeSkin("a.bmp").c_str());
    ASSERT_NE(skin, nullptr);
    SDL_Surface* pose = gfx_createskinsurface(skin, 0, 255, 0, 255, 0, true, false);
    ASSERT_NE(pose, nullptr);
    ASSERT_TRUE(pose->flags & SDL_SRCCOLORKEY);
    // Pixel 129 is the recoloured one in variant 4 and must hold the key. Pixel 97 is its
    // counterpart in variant 3, which shows that the other variants keep their own colour.
    EXPECT_EQ(getPixel(pose, 32 * 4 + 1, 0), pose->format->colorkey);
    EXPECT_NE(getPixel(pose, 32 * 3 + 1, 0), pose->format->colorkey);
    SDL_FreeSurface(pose);
    SDL_FreeSurface(skin);
}

// ---- Full and menu skins ---------------------------------------------------------------

class SkinSprites : public Skins {
  protected:
    gfxSprite sprites[SKIN_FRAMES];
    gfxSprite* slots[SKIN_FRAMES];
    SkinSprites() {
        // The loaders take an array of sprite pointers, so the slots point at sprites the fixture
        // owns.
        for (int i = 0; i < SKIN_FRAMES; ++i)
            slots[i] = &sprites[i];
    }
};

TEST_F(SkinSprites, FullSkinPutsEachPoseAndItsMirrorInPlace) {
    ASSERT_TRUE(gfx_createfullskin(slots, writeSkin("a.bmp"), 255, 0, 255, 0));
    // Poses 0 to 3 take two sprites each, plain at 2f and mirrored at 2f + 1: pose 3 fills sprites
    // 6 and 7. Poses 4 and 5 have no mirror and follow in 8 and 9.
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(sprites[2 * f].getWidth(), 288);
        ASSERT_EQ(sprites[2 * f + 1].getWidth(), 288);
        expectPixel(sprites[2 * f].getSurface(), 0, 0, poseMarker(f));
        expectPixel(sprites[2 * f + 1].getSurface(), 31, 0, poseMarker(f));
    }
    expectPixel(sprites[8].getSurface(), 0, 0, poseMarker(4));
    expectPixel(sprites[9].getSurface(), 0, 0, poseMarker(5));
    // 32 * 8 = 256 is where the last variant starts, so the single poses carry all nine variants
    // too.
    expectPixel(sprites[9].getSurface(), 32 * 8, 0, poseMarker(5));
}

// The menu loader uses the same slot numbers as the full skin for plain poses 0 and 1, and leaves
// the slots between and after them without a surface.
TEST_F(SkinSprites, MenuSkinFillsSprites0And2Only) {
    ASSERT_TRUE(gfx_createmenuskin(slots, writeSkin("a.bmp"), 255, 0, 255, 0));
    expectPixel(sprites[0].getSurface(), 0, 0, poseMarker(0));
    expectPixel(sprites[2].getSurface(), 0, 0, poseMarker(1));
    EXPECT_EQ(sprites[2].getWidth(), 288);
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(sprites[i].getSurface(), nullptr) << i;
}

TEST_F(SkinSprites, RefusedSkinsLeaveTheSpritesAlone) {
    struct Case {
        const char* what;
        int w, h, bpp;
        bool message;
    };
    // The sizes miss the required 192 by 32 by one pixel each. An image of the wrong kind is
    // refused silently; only a file that cannot be loaded prints a message. Width 0 marks the case
    // for which no file is written.
    const Case cases[] = {
        {"32 bits", 192, 32, 32, false},
        {"191 wide", 191, 32, 24, false},
        {"33 high", 192, 33, 24, false},
        {"missing", 0, 0, 0, true},
    };
    ASSERT_TRUE(gfx_createfullskin(slots, writeSkin("good.bmp"), 255, 0, 255, 0));
    // Comparing the pointer shows that a refused load neither freed nor replaced the surface
    // already in the sprite.
    SDL_Surface* before = sprites[5].getSurface();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = c.w ? writeSkin("bad.bmp", c.w, c.h, c.bpp) : tmp.file("skins/none.bmp");
        for (bool menu : {false, true}) {
            testing::internal::CaptureStdout();
            EXPECT_FALSE(menu ? gfx_createmenuskin(slots, path, 255, 0, 255, 0)
                              : gfx_createfullskin(slots, path, 255, 0, 255, 0));
            std::string out = testing::internal::GetCapturedStdout();
            if (c.message)
                EXPECT_EQ(out.rfind("\n ERROR: Couldn't load " + path + ": ", 0), 0u) << out;
            else
                EXPECT_EQ(out, "");
            EXPECT_EQ(sprites[5].getSurface(), before);
        }
    }
}

// ---- Skins by catalogue position ---------------------------------------------------------

// The skin catalogue of the generated set; positions outside it load nothing.
TEST(SkinsByIndex, LoadOnlyWhatTheCatalogueNames) {
    ASSERT_TRUE(gfx_init(640, 480, false));
    ASSERT_GT(skinlist.GetCount(), 0);
    gfxSprite sprites[SKIN_FRAMES];
    gfxSprite* slots[SKIN_FRAMES];
    for (int i = 0; i < SKIN_FRAMES; ++i)
        slots[i] = &sprites[i];
    // LoadMenuSkin is given a player number and finds its sprites through this table, while
    // LoadFullSkin is handed the slots directly.
    spr_player[2] = slots;

    // The nearest positions outside on both sides: valid ones run from 0 to the count less one.
    const int16_t outside[] = {-1, static_cast<int16_t>(skinlist.GetCount())};
    for (int16_t skin : outside) {
        SCOPED_TRACE(skin);
        EXPECT_FALSE(LoadFullSkin(slots, skin, 0));
        EXPECT_FALSE(LoadMenuSkin(2, skin, 0));
        for (gfxSprite& sprite : sprites)
            EXPECT_EQ(sprite.getSurface(), nullptr);
    }

    // The menu skin has to come first: the full skin fills sprite 1 as well, and the check that it
    // is still empty would then fail.
    EXPECT_TRUE(LoadMenuSkin(2, 0, 1));
    EXPECT_EQ(sprites[2].getWidth(), 288);
    EXPECT_EQ(sprites[1].getSurface(), nullptr);
    EXPECT_TRUE(LoadFullSkin(slots, static_cast<int16_t>(skinlist.GetCount() - 1), 3));
    EXPECT_EQ(sprites[9].getWidth(), 288);
    // The slots are local to this test, so the global table must not keep pointing at them.
    spr_player[2] = nullptr;
}

} // namespace
