#include "platform/loaders.h"

#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/sfx.h"
#include "support/manual_clock.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A font whose 94 glyphs all differ: glyph k (character 33 + k) is 3 pixels wide and
// shows the bits of k + 1, so two different texts never draw the same picture.
SDL_Surface* distinctGlyphFont() {
    const int glyphs = 94, rows = 5;
    SDL_Surface* s = makeSurface(4 * glyphs + 1, rows + 1, 24);
    fillRGB(s, 0, 0, 64);
    for (int k = 0; k <= glyphs; ++k)
        putRGB(s, 4 * k, 0, 255, 0, 255);
    for (int k = 0; k < glyphs; ++k)
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < 3; ++i)
                if (((k + 1) >> ((r * 3 + i) % 7)) & 1) putRGB(s, 4 * k + 1 + i, 1 + r, 255, 255, 255);
    return s;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (getPixel(a, x, y) != getPixel(b, x, y)) return false;
    return true;
}

bool blank(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (getPixel(s, x, y) != 0) return false;
    return true;
}

// A joystick button event is for `button`; the handheld's table gives button 6 no key.
void pushEvent(Uint8 type, int button = 6) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_a;
    } else if (type == SDL_JOYBUTTONDOWN) {
        event.jbutton.button = static_cast<Uint8>(button);
        event.jbutton.state = SDL_PRESSED;
    }
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// An open (dummy) display, the distinct-glyph font as the small menu font, and a blank
// 640x480 target in blitdest.
class LoadersTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gfx_init(640, 480, false));
        SDL_Surface* font = distinctGlyphFont();
        SDL_SaveBMP(font, dir.file("font.bmp").c_str());
        SDL_FreeSurface(font);
        testing::internal::CaptureStdout();
        ASSERT_TRUE(menu_font_small.init(dir.file("font.bmp")));
        testing::internal::GetCapturedStdout();

        target = makeSurface(640, 480);
        blitdest = target;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }
    void TearDown() override {
        SDL_FreeSurface(target);
        gfx_close();
    }

    // The picture that drawing `text` with the small menu font at (0, 0) gives.
    SDL_Surface* expectedMessage(const std::string& text) {
        SDL_Surface* reference = makeSurface(640, 480);
        blitdest = reference;
        menu_font_small.draw(0, 0, text);
        blitdest = target;
        return reference;
    }

    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    ScopedRestore<int16_t> keepShakeX{x_shake, 0};
    ScopedRestore<int16_t> keepShakeY{y_shake, 0};
    ScopedRestore<bool> keepMessages{g_fLoadMessages, true};
    TempDir dir;
    ManualClock clock;
    SDL_Surface* target = nullptr;
};

TEST_F(LoadersTest, FailuresDrawTheirMessageOnlyWhileLoadMessagesAreOn) {
    gfxSprite sprite;
    sfxSound sound;
    const std::string missing = dir.file("missing.png");
    const std::string longPath = dir.file(std::string(600, 'x') + ".wav");

    struct Case {
        const char* name;
        std::function<bool(const std::string&)> load;
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {"gfx", [&](const std::string& p) { return __load_gfx(sprite, p); }, missing,
         "error loading sprite " + missing},
        {"gfxck", [&](const std::string& p) { return __load_gfxck(sprite, p); }, missing,
         "error loading color keyed sprite " + missing},
        {"gfxa", [&](const std::string& p) { return __load_gfxa(sprite, p, 128); }, missing,
         "error loading alpha color keyed sprite " + missing},
        {"sfx", [&](const std::string& p) { return __load_sfx(sound, p); }, missing,
         "error loading sound " + missing},
        // The message is cut at 511 characters.
        {"sfx long", [&](const std::string& p) { return __load_sfx(sound, p); }, longPath,
         ("error loading sound " + longPath).substr(0, 511)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool messages : {true, false}) {
            g_fLoadMessages = messages;
            fillRGB(target, 0, 0, 0);
            testing::internal::CaptureStdout();
            EXPECT_FALSE(c.load(c.path));
            testing::internal::GetCapturedStdout();

            if (messages) {
                SDL_Surface* reference = expectedMessage(c.message);
                EXPECT_FALSE(blank(target));
                EXPECT_TRUE(samePixels(target, reference));
                SDL_FreeSurface(reference);
            } else {
                EXPECT_TRUE(blank(target));
            }
        }
    }
    EXPECT_EQ(SDL_PollEvent(nullptr), 0) << "a loader never waits for a key";
}

TEST_F(LoadersTest, GraphicsLoadersKeyOutMagentaExceptThePlainOne) {
    // Left pixel magenta, right pixel white.
    SDL_Surface* image = makeSurface(2, 1, 24);
    putRGB(image, 0, 0, 255, 0, 255);
    putRGB(image, 1, 0, 255, 255, 255);
    const std::string path = dir.file("two.bmp");
    SDL_SaveBMP(image, path.c_str());
    SDL_FreeSurface(image);

    struct Case {
        const char* name;
        std::function<bool(gfxSprite&)> load;
        bool keyed;
        int white; // red channel of the right pixel drawn over black
    };
    const Case cases[] = {
        {"gfx", [&](gfxSprite& s) { return __load_gfx(s, path); }, false, 255},
        {"gfxck", [&](gfxSprite& s) { return __load_gfxck(s, path); }, true, 255},
        {"gfxa", [&](gfxSprite& s) { return __load_gfxa(s, path, 128); }, true, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfxSprite sprite;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(c.load(sprite));
        testing::internal::GetCapturedStdout();

        fillRGB(target, 0, 0, 0);
        ASSERT_TRUE(sprite.draw(0, 0));
        SDL_Color left = getRGB(target, 0, 0);
        SDL_Color right = getRGB(target, 1, 0);
        EXPECT_EQ(left.r == 0 && left.b == 0, c.keyed) << int(left.r) << "," << int(left.b);
        EXPECT_NEAR(right.r, c.white, 8);
    }
}

// The wait ends at a key-down or at a quit request. What it leaves queued is for its caller:
// the events after the key, or the quit request itself, on which the caller's loop quits
// and any further wait of the same loading ends at once. Key releases and joystick
// buttons without a key before either are dropped.
TEST_F(LoadersTest, WaitForKeyEndsAtAKeyDownOrAQuitRequestThatStaysForTheCaller) {
    // A wait that misses its end gets a key at each sleep instead of hanging the test.
    class KeyAtEverySleep : public ManualClock {
      public:
        void delay(uint32_t ms) override {
            ManualClock::delay(ms);
            ++sleeps;
            pushEvent(SDL_KEYDOWN);
        }
        int sleeps = 0;
    } keyClock;

    struct Case {
        const char* name;
        std::vector<int> pushed;
        int waits;
        std::vector<int> left; // in any order
    };
    const Case cases[] = {
        {"key-down",
         {SDL_JOYBUTTONDOWN, SDL_KEYUP, SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN},
         1,
         {SDL_MOUSEBUTTONDOWN}},
        {"quit request",
         {SDL_JOYBUTTONDOWN, SDL_KEYUP, SDL_QUIT, SDL_MOUSEBUTTONDOWN},
         1,
         {SDL_MOUSEBUTTONDOWN, SDL_QUIT}},
        {"quit request, two waits", {SDL_QUIT}, 2, {SDL_QUIT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyClock.sleeps = 0;
        for (int type : c.pushed)
            pushEvent(static_cast<Uint8>(type));

        for (int i = 0; i < c.waits; ++i)
            _load_waitforkey();

        EXPECT_EQ(keyClock.sleeps, 0) << "the wait did not end at the queued event";
        std::vector<int> left;
        SDL_Event event;
        while (SDL_PollEvent(&event))
            left.push_back(event.type);
        std::vector<int> wanted = c.left;
        std::sort(left.begin(), left.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(left, wanted);
    }
}

// While load messages are on, the player sees the failure's message during the wait: the
// display shows the draw buffer (at the display's own size, one pixel of each block).
// After start-up the display is left as the caller's last frame put it.
TEST_F(LoadersTest, WaitForKeyShowsTheDrawBufferOnlyWhileLoadMessagesAreOn) {
    ASSERT_NE(real_screen, nullptr);
    const int stepX = screen->w / real_screen->w, stepY = screen->h / real_screen->h;
    auto displayShowsBuffer = [&] {
        for (int y = 0; y < real_screen->h; ++y)
            for (int x = 0; x < real_screen->w; ++x)
                if (getPixel(real_screen, x, y) != getPixel(screen, x * stepX, y * stepY)) return false;
        return true;
    };
    gfxSprite sprite;
    for (bool messages : {true, false}) {
        SCOPED_TRACE(messages ? "load messages on" : "load messages off");
        g_fLoadMessages = messages;
        blitdest = screen;
        fillRGB(screen, 0, 0, 128); // the frame the splash last drew
        fillRGB(real_screen, 0, 0, 0);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(__load_gfx(sprite, dir.file("missing.png")));
        testing::internal::GetCapturedStdout();
        pushEvent(SDL_KEYDOWN);

        _load_waitforkey();

        EXPECT_EQ(displayShowsBuffer(), messages);
        EXPECT_EQ(blank(real_screen), !messages);
    }
}

TEST_F(LoadersTest, WaitForKeySleepsOnTheClockWhileNoEventIsPending) {
    // A clock that delivers the key after the wait has slept a few times.
    class KeyAfterSleeps : public ManualClock {
      public:
        void delay(uint32_t ms) override {
            ManualClock::delay(ms);
            if (++sleeps == 3) pushEvent(SDL_KEYDOWN);
        }
        int sleeps = 0;
    } keyClock;

    _load_waitforkey();
    EXPECT_EQ(keyClock.sleeps, 3);
    EXPECT_EQ(keyClock.delayed, 30u);
}

// The handheld's Return button ends the wait through the key it stands for; on the PC a
// gamepad button is no key, and the wait goes on until a real key arrives.
TEST_F(LoadersTest, WaitForKeyEndsAtAHandheldButtonOnlyOnTheHandheld) {
    class KeyAfterFirstSleep : public ManualClock {
      public:
        void delay(uint32_t ms) override {
            ManualClock::delay(ms);
            if (++sleeps == 1) pushEvent(SDL_KEYDOWN);
        }
        int sleeps = 0;
    } keyClock;

    pushEvent(SDL_JOYBUTTONDOWN, 9);
    _load_waitforkey();
#ifdef HOPBRAWL_HANDHELD
    EXPECT_EQ(keyClock.sleeps, 0);
#else
    EXPECT_EQ(keyClock.sleeps, 1);
#endif
    EXPECT_EQ(SDL_PollEvent(nullptr), 0);
}

} // namespace
