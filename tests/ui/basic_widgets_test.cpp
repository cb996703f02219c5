/*
 * Drives the image, text and button widgets directly and compares their public state after a known
 * number of Update calls. The image tests cover frame animation, the pulse and the swirl, each
 * counted out in updates. Widgets get a null sprite where nothing is drawn; only the label test
 * draws, on the MenuWorld fixture. It finds the text by drawing the same thing twice, with the
 * font visible and invisible, and comparing the two pictures.
 */
#include "ui/basic_widgets.h"

#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "ui/menu_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Each frame is noted before its update, so seen[i] is the frame after i updates and seen[0] the
// starting one. The image itself ends one update past the last entry.
std::vector<std::pair<int, int>> Frames(MI_Image& image, int updates) {
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < updates; i++) {
        seen.emplace_back(image.framex, image.framey);
        image.Update();
    }
    return seen;
}

TEST(ImageAnimation, FramesStepEverySpeedUpdatesRowByRow) {
    MI_Image still(nullptr, 0, 0, 32, 64, 26, 24, 4, 1, 0);
    for (int i = 0; i < 50; i++)
        still.Update();
    EXPECT_EQ(still.framex, 32);
    EXPECT_EQ(still.framey, 64);

    MI_Image every(nullptr, 0, 0, 0, 0, 10, 10, 3, 1, 1);
    EXPECT_EQ(Frames(every, 4), (std::vector<std::pair<int, int>>{{0, 0}, {10, 0}, {20, 0}, {0, 0}}));

    // The arrows' strip: 4 frames across, 8 updates each, back to the first after 32.
    MI_Image arrow(nullptr, 0, 0, 32, 88, 26, 24, 4, 1, 8);
    std::vector<std::pair<int, int>> seen = Frames(arrow, 33);
    EXPECT_EQ(seen[7], std::make_pair(32, 88));
    EXPECT_EQ(seen[8], std::make_pair(58, 88));
    EXPECT_EQ(seen[31], std::make_pair(110, 88));
    EXPECT_EQ(seen[32], std::make_pair(32, 88));

    MI_Image grid(nullptr, 0, 0, 100, 50, 10, 20, 2, 2, 1);
    EXPECT_EQ(Frames(grid, 5),
              (std::vector<std::pair<int, int>>{{100, 50}, {110, 50}, {100, 70}, {110, 70}, {100, 50}}));

    // A hidden image keeps its frame.
    arrow.Show(false);
    // Had the image been visible, these 16 updates would be two more steps of 8 and leave it at x
    // 84 (32 + 2 * 26).
    Frames(arrow, 16);
    EXPECT_EQ(arrow.framex, 32);
    EXPECT_EQ(arrow.framey, 88);
}

TEST(ImagePulse, ThePulseGrowsToTenAndBackInSixtyUpdates) {
    MI_Image image(nullptr, 0, 0, 0, 0, 32, 32, 1, 1, 0);
    image.SetPulse(true);
    std::vector<int> sizes;
    for (int i = 1; i <= 60; i++) {
        image.Update();
        // The size moves by one every third update, so one sample per step is enough: 10 is
        // reached at update 30 and 0 at update 60, and update 63 starts the next round with 1.
        if (i % 3 == 0) sizes.push_back(image.pulsesize);
    }
    EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    image.Update();
    image.Update();
    image.Update();
    EXPECT_EQ(image.pulsesize, 1);

    // Off and on again resumes from the size reached.
    image.SetPulse(false);
    // Nine updates would be three steps, from 1 up to 4, if the pulse were still running.
    for (int i = 0; i < 9; i++)
        image.Update();
    EXPECT_EQ(image.pulsesize, 1);
}

TEST(ImageSwirl, TheSwirlEndsWhenTheRadiusRunsOutWithoutTurningFurther) {
    MI_Image image(nullptr, 0, 0, 0, 0, 32, 32, 1, 1, 0);
    image.SetSwirl(true, 250.0f, 1.0f, 3.0f, 0.1f);
    // The radius loses 3 per update: 250 - 83 * 3 = 1, still above zero. The 84th update takes it
    // to -2 and ends the swirl before the angle moves, which is why the angle can be compared
    // exactly.
    for (int i = 0; i < 83; i++)
        image.Update();
    EXPECT_TRUE(image.swirl);
    EXPECT_FLOAT_EQ(image.swirlradius, 1.0f);
    float angle = image.swirlangle;
    image.Update();
    EXPECT_FALSE(image.swirl);
    EXPECT_FLOAT_EQ(image.swirlradius, -2.0f);
    EXPECT_EQ(image.swirlangle, angle);

    image.SetSwirl(true, 5.0f, 0.0f, 1.0f, 0.0f);
    // Stopping by hand clears the radius at once, instead of leaving the 5 it was set to.
    image.StopSwirl();
    EXPECT_FALSE(image.swirl);
    EXPECT_EQ(image.swirlradius, 0.0f);
}

TEST(ImageSetImage, ANewCellShowsAtOnceAndKeepsTheTimer) {
    MI_Image image(nullptr, 0, 0, 0, 0, 10, 10, 4, 1, 8);
    // 11 updates are one full step of 8 and 3 updates towards the next, so the timer stands at 3
    // when the cell is replaced.
    for (int i = 0; i < 11; i++)
        image.Update();
    image.SetImage(40, 20, 12, 12);
    EXPECT_EQ(image.framex, 40);
    EXPECT_EQ(image.framey, 20);
    EXPECT_EQ(image.animationtimer, 3);
}

TEST(TextCopy, TheTextKeepsItsOwnCopy) {
    char buffer[16];
    strcpy(buffer, "Tour Stop");
    MI_Text text(buffer, 320, 5, 0, 1, 1);
    // Overwriting the caller's buffer shows up a widget that kept the pointer: it would now read
    // "changed".
    strcpy(buffer, "changed");
    EXPECT_STREQ(text.text, "Tour Stop");
    text.SetText(text.text); // replacing the text with itself is safe
    EXPECT_STREQ(text.text, "Tour Stop");
    text.SetText("Grand Final");
    EXPECT_STREQ(text.text, "Grand Final");
}

TEST(ButtonAnswers, ModifyAndInputAnswerTheCodeAndChangeNothing) {
    MI_Button button(nullptr, 544, 432, "Back", 80, 1);
    EXPECT_EQ(button.Modify(true), MENU_CODE_NONE);
    button.SetCode(MENU_CODE_BACK_TO_MAIN);
    EXPECT_EQ(button.Modify(true), MENU_CODE_BACK_TO_MAIN);
    EXPECT_EQ(button.Modify(false), MENU_CODE_BACK_TO_MAIN);
    // A null input is enough here, because the button answers its code without looking at the
    // keys.
    EXPECT_EQ(button.SendInput(nullptr), MENU_CODE_BACK_TO_MAIN);
    EXPECT_FALSE(button.modifying);
    EXPECT_EQ(button.halfwidth, 40);
    EXPECT_EQ(button.rowoffset, 128);
}

// With the program loaded, so that the menu font draws.
class ButtonLabel : public MenuWorld {};

// The columns that a drawing's text covers: drawn once as it is and once with the menu font
// made invisible, the text is what differs.
std::pair<int, int> TextColumns(const std::function<void()>& draw) {
    ScopedRestore keepShake(x_shake, 0);
    // The range starts inside out, so a drawing without visible text returns first > second. Both
    // ends are inclusive once a differing pixel is found.
    std::pair<int, int> columns = {INT_MAX, INT_MIN};
    SDL_Surface* pictures[2] = {makeSurface(640, 480), makeSurface(640, 480)};
    for (int k = 0; k < 2; k++) {
        ScopedRestore target(blitdest, pictures[k]);
        fillRGB(pictures[k], 0, 0, 0);
        menu_font_large.setalpha(k == 0 ? 255 : 0);
        // Runs twice, so draw must produce the same picture both times; whatever else changed
        // between the runs would be counted as text.
        draw();
    }
    menu_font_large.setalpha(255);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (getPixel(pictures[0], x, y) != getPixel(pictures[1], x, y)) {
                columns.first = std::min(columns.first, x);
                columns.second = std::max(columns.second, x);
            }
    SDL_FreeSurface(pictures[0]);
    SDL_FreeSurface(pictures[1]);
    return columns;
}

// A label is written from 16 pixels in from the button's left end, centred on its middle, or
// up to 16 pixels in from its right end.
TEST_F(ButtonLabel, TheLabelStandsLeftCentredOrRightAsTheButtonSays) {
    const int left = 100, width = 400;
    const int textwidth = menu_font_large.getWidth("Start");
    // The word's own ink from its pen (a glyph may start a column off it).
    std::pair<int, int> word = TextColumns([] { menu_font_large.draw(32, 0, "Start"); });
    // The word was drawn at 32 rather than 0 so that ink left of the pen is not cut off at the
    // picture's edge; subtracting 32 below makes both columns relative to the pen.
    ASSERT_LE(word.first, word.second) << "the font draws";
    word.first -= 32;
    word.second -= 32;
    // Indexed by the justification value: with left 100 and width 400 the pens are 116, 300 less
    // half the text width, and 484 less the text width.
    const int pens[3] = {left + 16, left + width / 2 - textwidth / 2, left + width - 16 - textwidth};
    for (int16_t justified : {0, 1, 2}) {
        SCOPED_TRACE(justified);
        MI_Button button(&spr_selectfield, left, 200, "Start", width, justified);
        const std::pair<int, int> ink = TextColumns([&] { button.Draw(); });
        EXPECT_EQ(ink.first, pens[justified] + word.first);
        EXPECT_EQ(ink.second, pens[justified] + word.second);
    }
}

} // namespace
