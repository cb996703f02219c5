/*
 * Draws a tiny font image in memory, lets SFont_InitFont find its glyphs from the marker pixels in
 * the top row, and checks the resulting table, text widths and drawn pixels. The first half works
 * on GlyphTable directly; the second goes through gfxFont, which loads the image from a file and
 * draws to the global blitdest. Drawing also adds the global x_shake and y_shake, so the fixtures
 * start them at 0 and keep the old values. A surface given to SFont_InitFont stays in use as the
 * font's image, and the tests leave it to SFont_FreeFont.
 */
#include "platform/sfont.h"

#include "platform/gfx.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const SDL_Color kBackground = {30, 128, 0, 0}; // the bottom-left pixel: transparent
const SDL_Color kWhite = {255, 255, 255, 0};
const SDL_Color kRed = {255, 0, 0, 0};

// The font of the glyph-table example: 20 wide, marker runs at columns 0-1, 5-6 and
// 12-13. "!" has its body at columns 2-4 (white, with one transparent hole at (3, 2)),
// the code 34 glyph at columns 7-11 (red); 4 glyph rows below the marker row.
SDL_Surface* exampleFont(int bpp, std::vector<int> markers = {0, 1, 5, 6, 12, 13}, int width = 20) {
    SDL_Surface* s = makeSurface(width, 5, bpp);
    // Fills the bottom-left pixel too, which is where the font takes its transparent colour from.
    fillRGB(s, kBackground.r, kBackground.g, kBackground.b);
    for (int x : markers)
        putRGB(s, x, 0, 255, 0, 255);
    // The bodies reach column 11, so a narrower image gets markers alone.
    for (int y = 1; y < 5 && width >= 12; ++y) {
        for (int x = 2; x <= 4; ++x)
            putRGB(s, x, y, kWhite.r, kWhite.g, kWhite.b);
        for (int x = 7; x <= 11; ++x)
            putRGB(s, x, y, kRed.r, kRed.g, kRed.b);
    }
    // Has to follow the loop above, which would paint the hole white again.
    if (width >= 12) putRGB(s, 3, 2, kBackground.r, kBackground.g, kBackground.b);
    return s;
}

// What a target pixel shows: 'w' white, 'r' red, '.' untouched (black).
char shown(SDL_Surface* target, int x, int y) {
    SDL_Color c = getRGB(target, x, y);
    if (c.r > 200 && c.g > 200) return 'w';
    if (c.r > 200) return 'r';
    return (c.r || c.g || c.b) ? '?' : '.';
}

// Both ends are included: columns 8 to 19 give 12 characters.
std::string rowOf(SDL_Surface* target, int y, int from, int to) {
    std::string out;
    for (int x = from; x <= to; ++x)
        out += shown(target, x, y);
    return out;
}

TEST(GlyphTable, ReadsTheExampleFontInEveryDepth) {
    for (int bpp : {16, 24, 32}) {
        SCOPED_TRACE(bpp);
        GlyphTable* font = SFont_InitFont(exampleFont(bpp));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->runs, 3);
        // Marks are pairs of a run's first column and the column after its last, so the run at 5-6
        // is stored as 5, 7. A glyph's body lies between one run's end and the next run's start:
        // "!" is 5 - 2 = 3 wide and code 34 is 12 - 7 = 5.
        EXPECT_EQ(std::vector<int>(font->marks, font->marks + 6), (std::vector<int>{0, 2, 5, 7, 12, 14}));
        EXPECT_EQ(font->lastcolumn, 19);
        EXPECT_EQ(SFont_TextHeight(font), 4);

        // "#" is the third code, but no fourth run closes its body, so it measures 3 like a blank.
        // "\xff" is negative where char is signed, which tries a lookup below the start of the
        // table.
        struct Width {
            const char* text;
            int width;
        } widths[] = {
            {"!", 3}, {"\"", 5}, {"!\"", 8}, {" ", 3}, {"#", 3}, {"\t", 3}, {"\x01", 3}, {"\xff", 3}, {"", 0},
        };
        for (const Width& w : widths)
            EXPECT_EQ(SFont_TextWidth(font, w.text), w.width) << '"' << w.text << '"';
        EXPECT_EQ(SFont_TextWidth(font, nullptr), 0);

        // The transparent colour is the bottom-left pixel's.
        EXPECT_TRUE(font->image->flags & SDL_SRCCOLORKEY);
        // The expected colour goes through SDL_MapRGB as well, because 16 bits cannot hold it
        // exactly and both sides must be rounded alike.
        EXPECT_EQ(font->image->format->colorkey,
                  SDL_MapRGB(font->image->format, kBackground.r, kBackground.g, kBackground.b));
        SFont_FreeFont(font);
    }
}

TEST(GlyphTable, ScanLimits) {
    // A run that reaches the right edge leaves lastcolumn at the width.
    GlyphTable* edge = SFont_InitFont(exampleFont(24, {0, 1, 18, 19}));
    EXPECT_EQ(edge->runs, 2);
    EXPECT_EQ(edge->marks[3], 20);
    EXPECT_EQ(edge->lastcolumn, 20);
    SFont_FreeFont(edge);

    // Only 256 runs are kept.
    std::vector<int> many;
    // Runs one pixel wide at 0, 3, 6 and so on up to 897, which is why the image is 900 wide. Run
    // i starts at marks[2 * i], so the last one kept, run 255, is at marks[510] with column 3 *
    // 255 = 765.
    for (int i = 0; i < 300; ++i)
        many.push_back(3 * i);
    GlyphTable* crowded = SFont_InitFont(exampleFont(16, many, 900));
    EXPECT_EQ(crowded->runs, 256);
    EXPECT_EQ(crowded->marks[510], 765);
    SFont_FreeFont(crowded);

    EXPECT_EQ(SFont_InitFont(nullptr), nullptr);
}

class FontDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        font = SFont_InitFont(exampleFont(24));
        target = makeSurface(40, 10);
    }
    void TearDown() override {
        SFont_FreeFont(font);
        SDL_FreeSurface(target);
    }
    ScopedRestore<int16_t> keepShakeX{x_shake, 0};
    ScopedRestore<int16_t> keepShakeY{y_shake, 0};
    GlyphTable* font = nullptr;
    SDL_Surface* target = nullptr;
};

TEST_F(FontDrawing, WriteDrawsBodiesAtThePenAndNeverTheMarkerRow) {
    // The given y is where the first body row lands, not the marker row: image rows 1 to 4 go to
    // target rows 2 to 5. "!" covers columns 10-12, and code 34 follows at 13-17 with no gap.
    SFont_Write(target, font, 10, 2, "!\"");
    EXPECT_EQ(rowOf(target, 1, 8, 19), "............"); // the marker row is not drawn
    EXPECT_EQ(rowOf(target, 2, 8, 19), "..wwwrrrrr..");
    EXPECT_EQ(rowOf(target, 3, 8, 19), "..w.wrrrrr.."); // the hole is transparent
    EXPECT_EQ(rowOf(target, 5, 8, 19), "..wwwrrrrr..");
    EXPECT_EQ(rowOf(target, 6, 8, 19), "............");

    // Blanks advance by the space width; the shake moves every glyph.
    SDL_FillRect(target, nullptr, 0);
    x_shake = 1;
    y_shake = 1;
    // "a" has no glyph in this font and counts as a blank like the space, so the pen is at 10 + 3
    // + 3 = 16 and the shake puts "!" at columns 17-19, one row lower.
    SFont_Write(target, font, 10, 2, "a !");
    EXPECT_EQ(rowOf(target, 3, 10, 20), ".......www.");
    EXPECT_EQ(rowOf(target, 2, 10, 20), "...........");
}

TEST_F(FontDrawing, WritingStopsOnceThePenPassesTheTargetWidth) {
    // The pen test ignores the shake, which pulls the glyphs back into view here.
    x_shake = -5;
    // The target is 40 wide, and a pen of exactly 40 is still drawn, at 40 - 5 = 35. Without the
    // shake that glyph would fall outside the surface and the limit could not be seen.
    SFont_Write(target, font, 40, 2, "!!");
    EXPECT_EQ(rowOf(target, 2, 34, 39), ".www.."); // pen 40: drawn; pen 43: stopped
    SDL_FillRect(target, nullptr, 0);
    SFont_Write(target, font, 41, 2, "!!");
    EXPECT_EQ(rowOf(target, 2, 30, 39), "..........");
}

TEST_F(FontDrawing, ChopRightStopsBeforeTheFirstCellThatDoesNotFit) {
    // A glyph needs two columns more than its body: "!" fits from 3 + 2 = 5, code 34 after it from
    // 3 + 5 + 2 = 10, and "!" after a blank by 3 + 3 + 2 = 8.
    struct Case {
        const char* text;
        int width;
        const char* row; // columns 10..19
    } cases[] = {
        {"!\"", 0, ".........."}, {"!\"", 4, ".........."},  {"!\"", 5, "www......."},
        {"!\"", 9, "www......."}, {"!\"", 10, "wwwrrrrr.."}, {" !", 5, ".........."},
        {" !", 8, "...www...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
        SDL_FillRect(target, nullptr, 0);
        SFont_WriteChopRight(target, font, 10, 2, c.width, c.text);
        EXPECT_EQ(rowOf(target, 2, 10, 19), c.row);
    }
}

// ---- gfxFont -----------------------------------------------------------------------------

class GfxFont : public ::testing::Test {
  protected:
    void SetUp() override {
        path = dir.file("font.bmp");
        SDL_Surface* image = exampleFont(24);
        SDL_SaveBMP(image, path.c_str());
        SDL_FreeSurface(image);
        // Wide enough for the longest formatted text, 255 glyphs of 3 columns, to end inside the
        // surface.
        target = makeSurface(1000, 10);
        blitdest = target;
    }
    void TearDown() override { SDL_FreeSurface(target); }
    // TearDown frees the target while blitdest still points to it. The members are destroyed after
    // TearDown, and this one then puts the earlier pointer back.
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    ScopedRestore<int16_t> keepShakeX{x_shake, 0};
    ScopedRestore<int16_t> keepShakeY{y_shake, 0};
    TempDir dir;
    std::string path;
    SDL_Surface* target = nullptr;
};

TEST_F(GfxFont, AFailedInitLeavesItEmptyAndALaterInitWorks) {
    gfxFont font;
    const std::string missing = dir.file("nope.png");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(font.init(missing));
    std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 tests for a prefix. What follows the last colon is left out of the
    // comparison, as it is the reason given for the failed load.
    EXPECT_EQ(out.rfind("loading font " + missing + " ... \n ERROR: Couldn't load file " + missing + ": ", 0),
              0u)
        << out;
    EXPECT_EQ(font.getHeight(), 0);

    testing::internal::CaptureStdout();
    EXPECT_TRUE(font.init(path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading font " + path + " ... done\n");
    EXPECT_EQ(font.getHeight(), 4);
    EXPECT_EQ(font.getWidth("!\""), 8);

    // A failed reload empties a loaded font too.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(font.init(missing));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(font.getWidth("!"), 0);
}

TEST_F(GfxFont, AnEmptyFontDrawsNothing) {
    gfxFont font;
    font.draw(10, 0, "!!");
    font.drawf(10, 0, "%s", "!!");
    font.drawCentered(10, 0, "!!");
    font.drawRightJustified(50, 0, "%d", 1);
    font.drawChopRight(10, 0, 100, "!!");
    font.setalpha(128);
    EXPECT_EQ(font.getWidth("!!"), 0);
    EXPECT_EQ(font.getHeight(), 0);
    EXPECT_EQ(rowOf(target, 2, 0, 60), std::string(61, '.'));
}

// The pen start comes from the text's width: 100 - 3 / 2 = 99 in whole numbers, and 50 - 8 = 42
// for the right-justified text, whose last column is then 49.
TEST_F(GfxFont, AlignsOnBlitdest) {
    gfxFont font;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(font.init(path));
    testing::internal::GetCapturedStdout();

    font.drawCentered(100, 0, "!"); // width 3: the pen starts at 99
    EXPECT_EQ(rowOf(target, 0, 97, 103), "..www..");

    font.drawRightJustified(50, 0, "%s", "!\""); // the pen ends at 50
    EXPECT_EQ(rowOf(target, 0, 40, 51), "..wwwrrrrr..");

    // Code 34 would need 10 columns, so drawing ends there. The last "!" would fit in 3 + 3 + 2 =
    // 8, and its absence shows that the text is cut at that point rather than the wide glyph
    // skipped.
    font.drawChopRight(200, 0, 9, "!\"!");
    EXPECT_EQ(rowOf(target, 0, 199, 210), ".www........");
}

TEST_F(GfxFont, FormattedTextsAreCutTo255Characters) {
    gfxFont font;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(font.init(path));
    testing::internal::GetCapturedStdout();
    const std::string bangs(300, '!');

    font.drawf(0, 0, "%s", bangs.c_str()); // 255 glyphs of advance 3: columns 0..764
    EXPECT_EQ(rowOf(target, 0, 763, 766), "ww..");

    SDL_FillRect(target, nullptr, 0);
    // The width is taken from the cut text. Measured over all 300 characters, the start would be
    // 800 - 900, left of the surface.
    font.drawRightJustified(800, 0, "%s", bangs.c_str()); // starts at 800 - 765
    EXPECT_EQ(rowOf(target, 0, 33, 36), "..ww");
    EXPECT_EQ(rowOf(target, 0, 798, 801), "ww..");

    // Formats are only ever taken from the caller; names go in as arguments.
    SDL_FillRect(target, nullptr, 0);
    font.drawf(0, 0, "%s", "%s%n%x");
    EXPECT_EQ(rowOf(target, 0, 0, 20), std::string(21, '.'));
}

} // namespace
