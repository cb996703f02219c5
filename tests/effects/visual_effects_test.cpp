#include "effects/effects.h"
#include "effects/text_effects.h"
#include "platform/animation_effects.h"
#include "platform/gfx.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class VisualEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        target = makeSurface(640, 480);
        fillRGB(target, 0, 0, 0);
        blitdest = target;
    }
    void TearDown() override { SDL_FreeSurface(target); }
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    ScopedRestore<int16_t> keepShakeX{x_shake, 0};
    ScopedRestore<int16_t> keepShakeY{y_shake, 0};
    SDL_Surface* target = nullptr;
};

// A strip of square frames (32x32 unless said) whose red value tells the frame: frame i is
// (step * (i + 1), 0, 0). The row below holds the same frames in green.
SDL_Surface* strip(int frames, int size = 32, int step = 40) {
    SDL_Surface* s = makeSurface(size * frames, 2 * size);
    for (int i = 0; i < frames; i++) {
        SDL_Rect top = {int16_t(size * i), 0, uint16_t(size), uint16_t(size)};
        SDL_Rect bottom = {int16_t(size * i), int16_t(size), uint16_t(size), uint16_t(size)};
        SDL_FillRect(s, &top, SDL_MapRGB(s->format, uint8_t(step * (i + 1)), 0, 0));
        SDL_FillRect(s, &bottom, SDL_MapRGB(s->format, 0, uint8_t(step * (i + 1)), 0));
    }
    return s;
}

TEST_F(VisualEffects, LoopingAnimationStepsEveryDelayUpdatesAndStartsOver) {
    gfxSprite sheet;
    sheet.setSurface(strip(3));
    EC_LoopingAnimation lava(&sheet, 64, 96, 3, 8, 0, 0, 32, 1, 32, 32);
    EXPECT_EQ(lava.framex, 32); // starts at its first frame
    std::string frames;
    for (int update = 1; update <= 32; update++) {
        lava.update();
        if (update % 8 == 0) frames += std::to_string(lava.framex / 32);
    }
    EXPECT_EQ(frames, "2012");
    EXPECT_FALSE(lava.dead); // loops for ever

    lava.draw(); // frame 2 of the second row
    SDL_Color c = getRGB(target, 64, 96);
    EXPECT_EQ(c.r, 0);
    EXPECT_GE(c.g, 112);
    x_shake = 5;
    lava.update();
    fillRGB(target, 0, 0, 0);
    lava.draw(); // the screen shake moves it
    EXPECT_EQ(getRGB(target, 64, 96).g, 0);
    EXPECT_GT(getRGB(target, 69, 96).g, 0);
}

TEST_F(VisualEffects, LoopingAnimationWithALoopCountEnds) {
    gfxSprite sheet;
    sheet.setSurface(strip(4));
    EC_LoopingAnimation twice(&sheet, 0, 0, 4, 2, 2, 0, 0, 0, 32, 32);
    int updates = 0;
    while (!twice.dead && updates < 100) {
        twice.update();
        updates++;
    }
    EXPECT_EQ(updates, 16); // 2 loops of 4 frames of 2 updates
    EXPECT_EQ(twice.framex, 0);
}

// A door sheet of ten 32x32 frames on a transparent colour: the back (frame 0) is blue with a
// red top row; front frame k is clear but for a green column at its x k.
SDL_Surface* doorSheet() {
    SDL_Surface* s = makeSurface(320, 32);
    const Uint32 clear = SDL_MapRGB(s->format, 255, 0, 255);
    SDL_FillRect(s, nullptr, clear);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, clear);
    SDL_Rect back = {0, 0, 32, 32}, top = {0, 0, 32, 1};
    SDL_FillRect(s, &back, SDL_MapRGB(s->format, 0, 0, 255));
    SDL_FillRect(s, &top, SDL_MapRGB(s->format, 255, 0, 0));
    for (int k = 1; k < 10; k++) {
        SDL_Rect mark = {int16_t(32 * k + k), 0, 1, 32};
        SDL_FillRect(s, &mark, SDL_MapRGB(s->format, 0, 255, 0));
    }
    return s;
}

// The spawn door rises out of its bottom line top first: the rows of it that are up show the
// back from its top row down, and over it the front frame, closed (frame 1) while rising.
TEST_F(VisualEffects, DoorShowsTheRisenRowsOfItsBackUnderTheFrontFrame) {
    gfxSprite sheet;
    sheet.setSurface(doorSheet());
    EC_Door door(&sheet, nullptr, 100, 100, 0, 0);
    struct Step {
        int updates;    // before the draw, counted from the start
        int top;        // the door's top row on the screen
        int frameshown; // the front frame
    } steps[] = {{1, 129, 1}, {5, 117, 1}, {11, 100, 1}, {14, 100, 4}};
    int done = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.updates);
        for (; done < s.updates; done++)
            door.update();
        fillRGB(target, 0, 0, 0);
        door.draw();
        EXPECT_EQ(getRGB(target, 120, s.top - 1).r, 0) << "nothing above the door";
        EXPECT_GT(getRGB(target, 120, s.top).r, 200) << "the back's top row";
        EXPECT_GT(getRGB(target, 120, s.top + 1).b, 200);
        EXPECT_GT(getRGB(target, 120, 131).b, 200) << "down to the bottom line";
        EXPECT_EQ(getRGB(target, 120, 132).b, 0);
        for (int k = 1; k < 10; k++)
            EXPECT_EQ(getRGB(target, 100 + k, 131).g > 200, k == s.frameshown) << "front frame " << k;
    }
}

// An award shows the icon of its number where it stands: 16x16 for an exploding award, the
// sheet's height for a rocket (the sheet cut into as many icons as it holds) or a swirl.
TEST_F(VisualEffects, AwardsShowTheIconOfTheirNumber) {
    gfxSprite sheet;
    sheet.setSurface(strip(10, 16, 20)); // ten 16-pixel icons, red over green
    struct Case {
        const char* name;
        std::function<CEyecandy*()> make;
        int height;
    } cases[] = {
        {"exploding", [&] { return new EC_ExplodingAward(&sheet, 200, 100, 1.0f, 1.0f, 5, 3); }, 16},
        {"rocket", [&] { return new EC_RocketAward(&sheet, 200, 100, 1.0f, 1.0f, 5, 3, 10); }, 32},
        {"swirling", [&] { return new EC_SwirlingAward(&sheet, 200, 100, 0.0f, 0.0f, 0.0f, 5, 3); }, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CEyecandy> award(c.make());
        fillRGB(target, 0, 0, 0);
        award->draw();
        EXPECT_NEAR(getRGB(target, 200, 100).r, 80, 8);
        EXPECT_NEAR(getRGB(target, 215, 115).r, 80, 8);
        EXPECT_EQ(getRGB(target, 216, 100).r, 0) << "one icon wide";
        EXPECT_EQ(getRGB(target, 199, 100).r, 0);
        EXPECT_NEAR(getRGB(target, 200, 116).g, c.height == 32 ? 80 : 0, 8);
        EXPECT_EQ(getRGB(target, 200, 100 + c.height).g, 0);
    }
}

// A one-glyph font: "!" is a 4x3 white block; the bottom-left pixel is the transparent colour.
std::string writeFont(const TempDir& dir) {
    SDL_Surface* s = makeSurface(8, 4, 24); // 24 bits: BMP keeps the colours exact
    fillRGB(s, 0, 0, 40);
    for (int x : {0, 1, 6, 7})
        putRGB(s, x, 0, 255, 0, 255);
    for (int x = 2; x < 6; x++)
        for (int y = 1; y < 4; y++)
            putRGB(s, x, y, 255, 255, 255);
    putRGB(s, 0, 3, 0, 0, 40);
    std::string path = dir.file("font.bmp");
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST_F(VisualEffects, GravTextRisesFallsAndEndsPastTheBottom) {
    TempDir dir;
    gfxFont font;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(font.init(writeFont(dir)));
    testing::internal::GetCapturedStdout();
    int width = font.getWidth("!!!");
    ASSERT_GT(width, 0);

    std::string text = "!!!";
    EC_GravText t(&font, 100, 400, text.c_str(), -2.0f);
    text[0] = 'x'; // the effect keeps its own copy
    EXPECT_STREQ(t.text, "!!!");
    EXPECT_EQ(t.x, float(100 - width / 2));

    t.update();
    EXPECT_FLOAT_EQ(t.y, 398.0f);
    EXPECT_FLOAT_EQ(t.vely, -1.6f);
    int updates = 1;
    while (!t.dead && updates < 200) {
        t.update();
        updates++;
    }
    EXPECT_GT(t.y, 480.0f);
    EXPECT_LE(t.y - t.vely + 0.4f, 480.01f); // it ends in the update that takes it past 480
}

TEST_F(VisualEffects, GravTextCrossingASideEdgeIsDrawnOnTheOtherSideToo) {
    TempDir dir;
    gfxFont font;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(font.init(writeFont(dir)));
    testing::internal::GetCapturedStdout();
    int width = font.getWidth("!");

    struct Case {
        int16_t x;
        bool twice;
    } cases[] = {{320, false}, {640, true}, {1, true}};
    for (const Case& c : cases) {
        fillRGB(target, 0, 0, 0);
        EC_GravText t(&font, c.x, 100, "!", 0.0f);
        EXPECT_EQ(t.x, float(c.x - width / 2));
        t.draw();
        int copies = 0; // runs of text pixels along a row through the glyph
        for (int x = 0; x < 640; x++)
            if (getRGB(target, x, 101).r == 255 && (x == 0 || getRGB(target, x - 1, 101).r != 255)) copies++;
        EXPECT_EQ(copies, c.twice ? 2 : 1) << "x " << c.x;
    }
}

} // namespace
