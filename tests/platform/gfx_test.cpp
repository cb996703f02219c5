#include "platform/gfx.h"

#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"
#include "support/video_mode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

#ifdef HOPBRAWL_HANDHELD
// The handheld's screen shows every second pixel of every second row of the draw buffer.
constexpr int kDisplayWidth = 320;
constexpr int kDisplayHeight = 240;
#else
// A PC display shows the whole draw buffer.
constexpr int kDisplayWidth = 640;
constexpr int kDisplayHeight = 480;
#endif

// Pattern pixels: a drawn pixel names its source column and row, so a test can tell
// which part of a sprite landed where. 0 is "nothing drawn".
uint16_t patternPixel(int col, int row) {
    return static_cast<uint16_t>((col << 11) | ((32 + row) << 5) | 31);
}
int sourceColumn(uint32_t v) {
    return v ? static_cast<int>(v >> 11) : -1;
}
int sourceRow(uint32_t v) {
    return v ? static_cast<int>((v >> 5) & 63) - 32 : -1;
}

SDL_Surface* patternSurface(int w, int h) {
    SDL_Surface* s = makeSurface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            putPixel(s, x, y, patternPixel(x, y));
    return s;
}

// Source columns seen along one row of the target, -1 where nothing was drawn.
std::vector<int> columnsAt(SDL_Surface* target, int y, int from, int to) {
    std::vector<int> out;
    for (int x = from; x <= to; ++x)
        out.push_back(sourceColumn(getPixel(target, x, y)));
    return out;
}

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int v = first; v <= last; ++v)
        out.push_back(v);
    return out;
}

std::vector<int> nothing(int count) {
    return std::vector<int>(count, -1);
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An open display and a blank 640x480 16-bit target in blitdest; shake at rest.
class Display : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gfx_init(640, 480, false));
        target = makeSurface(640, 480);
        blitdest = target;
    }
    void TearDown() override { SDL_FreeSurface(target); }

    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    ScopedRestore<int16_t> keepShakeX{x_shake, 0};
    ScopedRestore<int16_t> keepShakeY{y_shake, 0};
    SDL_Surface* target = nullptr;
};

// ---- Display --------------------------------------------------------------------------

TEST_F(Display, InitOpensTheDisplayAndABufferInItsFormat) {
    ASSERT_NE(real_screen, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(real_screen->w, kDisplayWidth);
    EXPECT_EQ(real_screen->h, kDisplayHeight);
    EXPECT_EQ(real_screen->format->BitsPerPixel, 16);
    EXPECT_EQ(screen->w, 640);
    EXPECT_EQ(screen->h, 480);
    EXPECT_EQ(screen->format->BitsPerPixel, 16);
    EXPECT_EQ(screen->format->Rmask, real_screen->format->Rmask);
    EXPECT_EQ(screen->format->Gmask, real_screen->format->Gmask);
    EXPECT_FALSE(real_screen->flags & SDL_FULLSCREEN);
}

TEST(DisplayInit, ReportsAMissingVideoDevice) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    bool opened;
    std::string out;
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
        testing::internal::CaptureStdout();
        opened = gfx_init(640, 480, false);
        out = testing::internal::GetCapturedStdout();
    }

    EXPECT_FALSE(opened);
    EXPECT_NE(out.find("init SDL\nCouldn't initialize SDL: "), std::string::npos) << out;
    ASSERT_TRUE(gfx_init(640, 480, false));
}

TEST_F(Display, SetResolutionSwitchesToFullScreenWithABlankBuffer) {
    fillRGB(screen, 255, 255, 255);
    ASSERT_TRUE(gfx_setresolution(640, 480, true));
    ASSERT_NE(real_screen, nullptr);
    EXPECT_TRUE(real_screen->flags & SDL_FULLSCREEN);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(getPixel(screen, 10, 10), 0u);
}

TEST_F(Display, RefusedResolutionGoesBackToThePreviousMode) {
    ASSERT_TRUE(gfx_setresolution(640, 480, true));
    // A buffer this wide is refused by SDL, so the switch as a whole fails.
    EXPECT_FALSE(gfx_setresolution(20000, 480, false));
    ASSERT_NE(real_screen, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(real_screen->flags & SDL_FULLSCREEN);
    EXPECT_EQ(screen->w, 640);
    EXPECT_EQ(screen->h, 480);
    EXPECT_EQ(real_screen->w, kDisplayWidth);
}

// A display that refuses full screen: the switch fails and a window of the display's size
// stays, with a fresh buffer in its format. Only the full-screen flag is ever asked for.
TEST_F(Display, RefusedFullScreenFallsBackToAWindow) {
    WindowOnlyDisplay display;
    EXPECT_FALSE(gfx_setresolution(640, 480, true));

    ASSERT_NE(real_screen, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(real_screen->flags & SDL_FULLSCREEN);
    EXPECT_FALSE(gfx_fullscreen());
    EXPECT_EQ(real_screen->w, kDisplayWidth);
    EXPECT_EQ(real_screen->h, kDisplayHeight);
    EXPECT_EQ(screen->w, 640);
    EXPECT_EQ(screen->format->Rmask, real_screen->format->Rmask);
    using Request = WindowOnlyDisplay::Request;
    const std::vector<Request> asked = {{kDisplayWidth, kDisplayHeight, 16, SDL_FULLSCREEN},
                                        {kDisplayWidth, kDisplayHeight, 16, 0}};
    EXPECT_EQ(WindowOnlyDisplay::requests(), asked);
}

// Full screen worked once but is refused now, and the new buffer is refused too: neither the
// new mode nor the previous one opens, so a window of the previous size is the last resort.
TEST_F(Display, WhenThePreviousFullScreenIsRefusedTooAWindowRemains) {
    ASSERT_TRUE(gfx_setresolution(640, 480, true));
    EXPECT_TRUE(gfx_fullscreen());
    {
        WindowOnlyDisplay display;
        EXPECT_FALSE(gfx_setresolution(20000, 480, false));
        ASSERT_NE(real_screen, nullptr);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(real_screen->flags & SDL_FULLSCREEN);
        EXPECT_FALSE(gfx_fullscreen()) << "the window that stayed";
        EXPECT_EQ(screen->w, 640);
    }
    // The window is now the mode to go back to.
    EXPECT_FALSE(gfx_setresolution(20000, 480, false));
    ASSERT_NE(real_screen, nullptr);
    EXPECT_FALSE(real_screen->flags & SDL_FULLSCREEN);
}

// ---- Presenting a frame ---------------------------------------------------------------

// A 16-bit surface over caller-owned pixels with the given pitch, the padding filled
// with a canary so that writes outside the rows show.
struct PitchedSurface {
    PitchedSurface(int w, int h, int pitch) : bytes(static_cast<size_t>(pitch) * h, 0xAB) {
        surface = SDL_CreateRGBSurfaceFrom(bytes.data(), w, h, 16, pitch, 0xF800, 0x07E0, 0x001F, 0);
    }
    ~PitchedSurface() { SDL_FreeSurface(surface); }
    std::vector<uint8_t> bytes;
    SDL_Surface* surface;
};

uint16_t framePixel(int x, int y) {
    return static_cast<uint16_t>(x * 31 + y * 977 + 1);
}

TEST(HalvingCopy, TakesTheTopLeftPixelOfEveryBlockWhateverThePitches) {
    PitchedSurface src(640, 480, 1400);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            putPixel(src.surface, x, y, framePixel(x, y));

    for (int pitch : {640, 704}) {
        SCOPED_TRACE(pitch);
        PitchedSurface dst(320, 240, pitch);
        gfx_halvecopy(src.surface, dst.surface);
        int wrong = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                wrong += getPixel(dst.surface, x, y) != framePixel(2 * x, 2 * y);
        EXPECT_EQ(wrong, 0);
        int padding = 0;
        for (int y = 0; y < 240; ++y)
            for (int b = 640; b < pitch; ++b)
                padding += dst.bytes[static_cast<size_t>(y) * pitch + b] != 0xAB;
        EXPECT_EQ(padding, 0);
    }
}

// A PC display shows the buffer as it is; the handheld's shows it halved.
TEST_F(Display, PresentShowsTheBuffer) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            putPixel(screen, x, y, framePixel(x, y));
    gfx_present();
    const int scale = 640 / kDisplayWidth;
    const int right = kDisplayWidth - 1, bottom = kDisplayHeight - 1;
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {right, 0}, {0, bottom}, {right, bottom}, {157, 88}, {1, 1}})
        EXPECT_EQ(getPixel(real_screen, x, y), framePixel(scale * x, scale * y)) << x << "," << y;
}

// The quick copy must land every pixel where SDL's blit would and write back the same
// rectangle, whatever the clipping, for plain and keyed sources and those it leaves to SDL.
TEST(QuickBlit, MatchesSDLsBlitWhateverTheClipping) {
    struct Case {
        const char* name;
        bool fullSource;
        SDL_Rect src;
        SDL_Rect dst;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {"whole image inside", true, {}, {5, 7, 0, 0}, {0, 0, 64, 48}},
        {"whole image over the right and bottom edges", true, {}, {50, 40, 0, 0}, {0, 0, 64, 48}},
        {"whole image over the left and top edges", true, {}, {-9, -4, 0, 0}, {0, 0, 64, 48}},
        {"part inside", false, {3, 2, 10, 6}, {20, 20, 0, 0}, {0, 0, 64, 48}},
        {"part starting left of and above the source",
         false,
         {-4, -3, 12, 9},
         {10, 10, 0, 0},
         {0, 0, 64, 48}},
        {"part reaching past the source", false, {25, 15, 20, 20}, {0, 0, 0, 0}, {0, 0, 64, 48}},
        {"part cut by a clip rectangle", false, {0, 0, 30, 20}, {8, 6, 0, 0}, {12, 9, 10, 5}},
        {"nothing left after clipping", false, {0, 0, 30, 20}, {70, 10, 0, 0}, {0, 0, 64, 48}},
        {"nothing left of the source", false, {40, 0, 5, 5}, {1, 1, 0, 0}, {0, 0, 64, 48}},
    };
    // Fresh sources for every blit: SDL run-length codes a keyed source at its first blit.
    auto plain = [] { return patternSurface(32, 24); };
    auto keyed = [](Uint32 flags) {
        return [flags] {
            SDL_Surface* s = patternSurface(32, 24);
            SDL_SetColorKey(s, flags, patternPixel(1, 1));
            for (int x = 4; x < 20; ++x) // a run of the key wider than eight pixels
                putPixel(s, x, 2, patternPixel(1, 1));
            return s;
        };
    };
    auto deep = [] {
        SDL_Surface* s = makeSurface(32, 24, 32);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                putPixel(s, x, y, static_cast<uint32_t>(x * 40503 + y * 977));
        return s;
    };
    const std::function<SDL_Surface*()> sources[] = {plain, keyed(SDL_SRCCOLORKEY),
                                                     keyed(SDL_SRCCOLORKEY | SDL_RLEACCEL), deep};

    for (const Case& c : cases) {
        for (const auto& make : sources) {
            SCOPED_TRACE(c.name);
            SDL_Surface* ourSource = make();
            SDL_Surface* theirSource = make();
            SDL_Surface* ours = makeSurface(64, 48);
            SDL_Surface* theirs = makeSurface(64, 48);
            fillRGB(ours, 9, 9, 9);
            fillRGB(theirs, 9, 9, 9);
            SDL_Rect clip = c.clip;
            SDL_SetClipRect(ours, &clip);
            SDL_SetClipRect(theirs, &clip);
            SDL_Rect srcOurs = c.src, srcTheirs = c.src;
            SDL_Rect dstOurs = c.dst, dstTheirs = c.dst;
            EXPECT_EQ(gfx_blit(ourSource, c.fullSource ? nullptr : &srcOurs, ours, &dstOurs),
                      SDL_BlitSurface(theirSource, c.fullSource ? nullptr : &srcTheirs, theirs, &dstTheirs));
            EXPECT_EQ(dstOurs.x, dstTheirs.x);
            EXPECT_EQ(dstOurs.y, dstTheirs.y);
            EXPECT_EQ(dstOurs.w, dstTheirs.w);
            EXPECT_EQ(dstOurs.h, dstTheirs.h);
            int wrong = 0;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x)
                    wrong += getPixel(ours, x, y) != getPixel(theirs, x, y);
            EXPECT_EQ(wrong, 0);
            for (SDL_Surface* s : {ourSource, theirSource, ours, theirs})
                SDL_FreeSurface(s);
        }
    }
}

// Alpha sprites (32 bits with their own alpha, allowed to be run-length coded) blend onto a
// 565 target here as SDL's run-length blitter does: every alpha from 0 to 255 over varied
// colours, eight-pixel groups and odd tails, wholly and clipped.
TEST(QuickBlit, AlphaSpritesBlendAsSDLsRunLengthBlit) {
    const int w = 256 + 5, h = 20;
    auto sprite = [&] {
        SDL_Surface* s =
            SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t colour = static_cast<uint32_t>(x * 2654435761u + y * 40503u) & 0xFFFFFF;
                // Row 3 holds a wholly transparent run; the others every alpha in turn.
                const uint32_t alpha = y == 3 ? 0 : static_cast<uint32_t>(x + 37 * y) & 255;
                putPixel(s, x, y, alpha << 24 | colour);
            }
        SDL_SetAlpha(s, SDL_SRCALPHA | SDL_RLEACCEL, 0);
        return s;
    };
    auto target = [&] {
        SDL_Surface* t = makeSurface(w + 10, h + 10);
        for (int y = 0; y < h + 10; ++y)
            for (int x = 0; x < w + 10; ++x)
                putPixel(t, x, y, static_cast<uint16_t>(x * 7919 + y * 104729));
        return t;
    };
    struct Case {
        const char* name;
        bool fullSource;
        SDL_Rect src;
        SDL_Rect dst;
    };
    const Case cases[] = {
        {"whole sprite", true, {}, {3, 4, 0, 0}},
        {"part of the sprite", false, {13, 2, 201, 11}, {1, 0, 0, 0}},
        {"over the target's edges", true, {}, {-7, -3, 0, 0}},
        {"over the far edges", true, {}, {20, 15, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* ourSprite = sprite();
        SDL_Surface* theirSprite = sprite();
        SDL_Surface* ours = target();
        SDL_Surface* theirs = target();
        SDL_Rect srcOurs = c.src, srcTheirs = c.src;
        SDL_Rect dstOurs = c.dst, dstTheirs = c.dst;
        EXPECT_EQ(gfx_blit(ourSprite, c.fullSource ? nullptr : &srcOurs, ours, &dstOurs), 0);
        EXPECT_EQ(SDL_BlitSurface(theirSprite, c.fullSource ? nullptr : &srcTheirs, theirs, &dstTheirs), 0);
        EXPECT_TRUE(theirSprite->flags & SDL_RLEACCEL); // SDL did take its run-length path
#ifdef __SSE2__
        EXPECT_FALSE(ourSprite->flags & SDL_RLEACCEL); // and the quick blend left SDL out
#endif
        EXPECT_EQ(dstOurs.x, dstTheirs.x);
        EXPECT_EQ(dstOurs.y, dstTheirs.y);
        EXPECT_EQ(dstOurs.w, dstTheirs.w);
        EXPECT_EQ(dstOurs.h, dstTheirs.h);
        int wrong = 0;
        for (int y = 0; y < h + 10; ++y)
            for (int x = 0; x < w + 10; ++x)
                wrong += getPixel(ours, x, y) != getPixel(theirs, x, y);
        EXPECT_EQ(wrong, 0);
        for (SDL_Surface* s : {ourSprite, theirSprite, ours, theirs})
            SDL_FreeSurface(s);
    }
}

TEST(HalvingCopy, LeavesMissingOrForeignSurfacesAlone) {
    SDL_Surface* deep = makeSurface(20, 20, 32);
    PitchedSurface dst(10, 10, 20);
    gfx_halvecopy(nullptr, dst.surface);
    gfx_halvecopy(deep, dst.surface);
    gfx_halvecopy(dst.surface, nullptr);
    EXPECT_EQ(getPixel(dst.surface, 0, 0), 0xABABu);
    SDL_FreeSurface(deep);
}

// ---- Drawing ---------------------------------------------------------------------------

TEST_F(Display, WrappingSpritesShowAgainAcrossThe640Edge) {
    struct Case {
        int x;
        bool wrap;
        std::vector<int> right; // source columns seen at x = 608..639
        std::vector<int> left;  // ... and at x = 0..31
    };
    const Case cases[] = {
        {620, true, concat(nothing(12), range(0, 19)), concat(range(20, 31), nothing(20))},
        {-10, true, concat(nothing(22), range(0, 9)), concat(range(10, 31), nothing(10))},
        {608, true, range(0, 31), nothing(32)}, // second copy at -32: wholly off the buffer
        {620, false, concat(nothing(12), range(0, 19)), nothing(32)},
        {-10, false, nothing(32), concat(range(10, 31), nothing(10))},
    };
    for (const Case& c : cases) {
        for (bool part : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "x " << c.x << (c.wrap ? " wrap" : "") << (part ? " part" : ""));
            fillRGB(target, 0, 0, 0);
            gfxSprite sprite;
            sprite.setSurface(patternSurface(32, 32));
            sprite.SetWrap(c.wrap);
            EXPECT_TRUE(part ? sprite.draw(c.x, 100, 0, 0, 32, 32) : sprite.draw(c.x, 100));
            EXPECT_EQ(columnsAt(target, 100, 608, 639), c.right);
            EXPECT_EQ(columnsAt(target, 100, 0, 31), c.left);
        }
    }
}

TEST_F(Display, ShakeMovesTheDrawButNotTheWrapTest) {
    gfxSprite sprite;
    sprite.setSurface(patternSurface(32, 32));
    sprite.SetWrap(true);
    x_shake = 3;
    y_shake = -2;

    ASSERT_TRUE(sprite.draw(100, 50));
    EXPECT_EQ(getPixel(target, 103, 48), patternPixel(0, 0));
    EXPECT_EQ(getPixel(target, 102, 48), 0u);
    EXPECT_EQ(getPixel(target, 134, 79), patternPixel(31, 31));

    // At 606 the shaken picture crosses the edge, but the sprite itself does not; at 608
    // it does, and the second copy lands at 608 + 3 - 640 = -29.
    for (bool part : {false, true}) {
        SCOPED_TRACE(part ? "part" : "whole");
        auto draw = [&](int16_t x) { return part ? sprite.draw(x, 50, 0, 0, 32, 32) : sprite.draw(x, 50); };
        fillRGB(target, 0, 0, 0);
        ASSERT_TRUE(draw(606));
        EXPECT_EQ(columnsAt(target, 48, 0, 2), nothing(3));
        ASSERT_TRUE(draw(608));
        EXPECT_EQ(columnsAt(target, 48, 0, 3), (std::vector<int>{29, 30, 31, -1}));
    }
}

TEST_F(Display, HiddenPlaneCutsThePart) {
    struct Case {
        const char* name;
        int x, y, direction, value;
        int shakeY;
        bool wrap;
        // expected: first and last visible target rows with their source rows, and the
        // first and last visible target columns with their source columns (-1: none)
        int topRow, topSrcRow, bottomRow;
        int leftCol, leftSrcCol, rightCol;
    };
    const Case cases[] = {
        {"above 200, from 180", 100, 180, 0, 200, 0, false, 200, 20, 211, 100, 0, 131},
        {"above 200, shaken", 100, 180, 0, 200, 2, false, 202, 20, 213, 100, 0, 131},
        {"above 200, from 168", 100, 168, 0, 200, 0, false, -1, 0, 0, -1, 0, 0},
        {"above 200, from 201", 100, 201, 0, 200, 0, false, 201, 0, 232, 100, 0, 131},
        {"right of 110", 100, 50, 1, 110, 0, false, 50, 0, 81, 100, 0, 109},
        {"right of 110, at 110", 110, 50, 1, 110, 0, false, -1, 0, 0, -1, 0, 0},
        {"below 60", 100, 50, 2, 60, 0, false, 50, 0, 59, 100, 0, 131},
        {"below 60, at 60", 100, 60, 2, 60, 0, false, -1, 0, 0, -1, 0, 0},
        {"left of 120", 100, 50, 3, 120, 0, false, 50, 0, 81, 120, 20, 131},
        {"left of 120, ends there", 88, 50, 3, 120, 0, false, -1, 0, 0, -1, 0, 0},
        {"no plane", 100, 50, -1, -1, 0, false, 50, 0, 81, 100, 0, 131},
        {"unknown direction", 100, 50, 7, 120, 0, false, 50, 0, 81, 100, 0, 131},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillRGB(target, 0, 0, 0);
        y_shake = static_cast<int16_t>(c.shakeY);
        gfxSprite sprite;
        sprite.setSurface(patternSurface(32, 32));
        EXPECT_TRUE(sprite.draw(c.x, c.y, 0, 0, 32, 32, c.direction, c.value));

        // Scan for the drawn block.
        int top = -1, bottom = -1, left = -1, right = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (getPixel(target, x, y)) {
                    if (top < 0) top = y;
                    bottom = y;
                    if (left < 0 || x < left) left = x;
                    if (x > right) right = x;
                }
        EXPECT_EQ(top, c.topRow);
        if (c.topRow < 0) continue;
        EXPECT_EQ(bottom, c.bottomRow);
        EXPECT_EQ(left, c.leftCol);
        EXPECT_EQ(right, c.rightCol);
        EXPECT_EQ(sourceRow(getPixel(target, left, top)), c.topSrcRow);
        EXPECT_EQ(sourceColumn(getPixel(target, left, top)), c.leftSrcCol);
    }
}

TEST_F(Display, HiddenPlaneCutsBothWrappedCopiesAlike) {
    gfxSprite sprite;
    sprite.setSurface(patternSurface(32, 32));
    sprite.SetWrap(true);
    EXPECT_TRUE(sprite.draw(620, 100, 0, 0, 32, 32, 3, 630));
    EXPECT_EQ(columnsAt(target, 100, 620, 639), concat(nothing(10), range(10, 19)));
    EXPECT_EQ(columnsAt(target, 100, 0, 12), concat(range(20, 31), nothing(1)));
}

TEST_F(Display, StretchScalesIntoTheShakenRectangle) {
    SDL_Surface* two = makeSurface(2, 1);
    putPixel(two, 0, 0, patternPixel(0, 0));
    putPixel(two, 1, 0, patternPixel(1, 0));
    gfxSprite sprite;
    sprite.setSurface(two);
    x_shake = 1;
    y_shake = 1;
    ASSERT_TRUE(sprite.drawStretch(10, 20, 4, 2, 0, 0, 2, 1));
    EXPECT_EQ(columnsAt(target, 21, 10, 16), (std::vector<int>{-1, 0, 0, 1, 1, -1, -1}));
    EXPECT_EQ(columnsAt(target, 22, 11, 14), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(getPixel(target, 11, 23), 0u);

    // SDL's stretch does not clip: a rectangle outside the target is an error.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sprite.drawStretch(638, 20, 4, 2, 0, 0, 2, 1));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("SDL_SoftStretch error: "), std::string::npos);
}

TEST_F(Display, EmptySpriteDrawsNothingAndSaysSo) {
    gfxSprite sprite;
    EXPECT_EQ(sprite.getWidth(), 0);
    EXPECT_EQ(sprite.getHeight(), 0);
    EXPECT_EQ(sprite.getSurface(), nullptr);
    sprite.SetWrap(true);
    sprite.setalpha(128);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(sprite.draw(620, 10));
    EXPECT_FALSE(sprite.draw(620, 10, 0, 0, 32, 32));
    EXPECT_FALSE(sprite.draw(620, 10, 0, 0, 32, 32, 0, 20));
    EXPECT_FALSE(sprite.drawStretch(0, 0, 64, 64, 0, 0, 32, 32));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("BlitSurface error: "), std::string::npos) << err;
    EXPECT_NE(err.find("SDL_BlitSurface error: "), std::string::npos) << err;
    EXPECT_NE(err.find("SDL_SoftStretch error: "), std::string::npos) << err;

    // A loaded sprite without a draw target fails the same way.
    sprite.setSurface(patternSurface(4, 4));
    blitdest = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sprite.draw(0, 0));
    EXPECT_FALSE(sprite.drawStretch(0, 0, 8, 8, 0, 0, 4, 4));
    testing::internal::GetCapturedStderr();
}

// ---- Loading ---------------------------------------------------------------------------

// Writes a 24-bit BMP of w x h pixels of one colour, with the given pixels magenta.
std::string writeImage(const TempDir& dir, const std::string& name, int w, int h, SDL_Color fill,
                       std::vector<std::pair<int, int>> magenta = {}) {
    SDL_Surface* s = makeSurface(w, h, 24);
    fillRGB(s, fill.r, fill.g, fill.b);
    for (auto [x, y] : magenta)
        putRGB(s, x, y, 255, 0, 255);
    std::string path = dir.file(name);
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST_F(Display, LoadFailureLeavesTheSpriteEmptyAndALaterLoadWorks) {
    TempDir dir;
    const std::string missing = dir.file("missing.png");
    const std::string good = writeImage(dir, "good.bmp", 6, 4, {10, 200, 30, 0});

    gfxSprite sprite;
    sprite.setSurface(patternSurface(8, 8));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sprite.init(missing, 255, 0, 255));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("loading sprite " + missing + "...\n ERROR: Couldn't load " + missing + ": ", 0), 0u)
        << out;
    EXPECT_EQ(sprite.getSurface(), nullptr);
    EXPECT_EQ(sprite.getWidth(), 0);

    testing::internal::CaptureStdout();
    EXPECT_TRUE(sprite.init(good));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading sprite " + good + "...done\n");
    EXPECT_EQ(sprite.getWidth(), 6);
    EXPECT_EQ(sprite.getHeight(), 4);
    // Converted to the display's format: drawing is a copy between like formats.
    EXPECT_EQ(sprite.getSurface()->format->BitsPerPixel, 16);
    ASSERT_TRUE(sprite.draw(0, 0));
    EXPECT_EQ(getPixel(target, 5, 3), SDL_MapRGB(target->format, 10, 200, 30));
}

TEST_F(Display, ColourKeyedAndAlphaSpritesBlend) {
    TempDir dir;
    const std::string path = writeImage(dir, "keyed.bmp", 4, 1, {255, 255, 255, 0}, {{1, 0}});
    fillRGB(target, 0, 0, 200);

    gfxSprite keyed;
    ASSERT_TRUE(keyed.init(path, 255, 0, 255));
    ASSERT_TRUE(keyed.draw(10, 10));
    EXPECT_EQ(getPixel(target, 10, 10), SDL_MapRGB(target->format, 255, 255, 255));
    EXPECT_EQ(getPixel(target, 11, 10), SDL_MapRGB(target->format, 0, 0, 200)); // magenta is see-through

    gfxSprite ghost;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ghost.init(path, 255, 0, 255, 128));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Loading sprite " + path + " ...done\n");
    ASSERT_TRUE(ghost.draw(20, 10));
    SDL_Color half = getRGB(target, 20, 10);
    EXPECT_NEAR(half.r, 128, 12);
    EXPECT_NEAR(half.b, 228, 12);
    EXPECT_EQ(getPixel(target, 21, 10), SDL_MapRGB(target->format, 0, 0, 200));

    // setalpha changes the alpha of later draws.
    gfxSprite plain;
    ASSERT_TRUE(plain.init(path));
    plain.setalpha(0);
    ASSERT_TRUE(plain.draw(30, 10));
    EXPECT_EQ(getPixel(target, 30, 10), SDL_MapRGB(target->format, 0, 0, 200));
}

} // namespace
