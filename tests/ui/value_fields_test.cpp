/*
 * Checks how the sliders answer menu keys and which sheet cells they draw. The key tests build a
 * Slider that is already in modify mode, pass it one frame of presses through Send, then compare
 * the answered code, the index and the bound volume. The drawing tests share the SliderCells
 * fixture, which draws from coded sheets into a blank picture and turns a picture pixel back into
 * a sheet cell with At. Their expected numbers are offsets from the widget's x, y, width and
 * indent.
 */
#include "core/input_types.h"
#include "platform/gfx.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/value_fields.h"

#include "widget_input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The "Sound" slider: nine items 0 to 8 bound to a setting, no-wrap, answering the volume
// code. `hidden` lists items hidden from the steps.
struct Slider {
    // The sprites are null because the tests built on this struct send input and do not draw.
    explicit Slider(std::vector<int> hidden = {})
        : field(nullptr, nullptr, 120, 100, "Sound", 400, 150, 384) {
        for (int16_t i = 0; i < 9; i++)
            field.Add(std::to_string(i), i, "", false, false);
        // A hidden value doubles as an index into items, which works because item i was added with
        // value i.
        for (int value : hidden)
            field.items[value]->hidden = true;
        field.SetData(&volume, nullptr, nullptr);
        field.SetNoWrap(true);
        field.SetItemChangedCode(MENU_CODE_SOUND_VOLUME_CHANGED);
        // Modify mode is entered last, once items, binding and code are in place, so the first
        // Send reaches a slider that is being changed.
        field.Modify(true);
    }
    MenuCodeEnum Send(std::initializer_list<MenuPress> presses) {
        // A fresh input is built per call, so a key pressed in one Send is not still down in the
        // next.
        CPlayerInput input = Frame(presses);
        return field.SendInput(&input);
    }

    // No item has the value -1, so -1 means the setting was not written. It stands before field so
    // that it is built first and destroyed last, since field is bound to its address.
    int16_t volume = -1;
    MI_SliderField field;
};

// The volume code is expected in every row, even where nothing moves, so `written` is what tells a
// real change apart. With items 7 and 8 hidden, a jump from 0 ends at 6 and writes 6.
TEST(SliderFastMap, JumpsFromTheFirstVisibleItemToTheLastAndFromAnyOtherToTheFirst) {
    struct Case {
        const char* what;
        std::vector<int> hidden;
        int from;
        int slot;
        int to;
        int16_t written; // -1: the setting was not written
    };
    const Case cases[] = {
        {"first to last", {}, 0, 0, 8, 8},
        {"middle to first", {}, 4, 0, 0, 0},
        {"last to first", {}, 8, 0, 0, 0},
        {"any slot may press it", {}, 5, 3, 0, 0},
        {"the last visible item", {7, 8}, 0, 1, 6, 6},
        {"the first visible item", {0}, 5, 0, 1, 1},
        // The first visible item is not index 0, so it jumps to itself: nothing moves.
        {"already at the first visible item", {0}, 1, 0, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slider slider(c.hidden);
        // SetIndex moves the slider without writing the setting: the last row starts at 1 and
        // still expects -1 in volume.
        slider.field.SetIndex(static_cast<uint16_t>(c.from));
        EXPECT_EQ(slider.Send({{c.slot, MENUKEY_FASTMAP}}), MENU_CODE_SOUND_VOLUME_CHANGED);
        EXPECT_EQ(slider.field.index, c.to);
        EXPECT_EQ(slider.field.GetShortValue(), c.to);
        EXPECT_EQ(slider.volume, c.written);
        EXPECT_TRUE(slider.field.modifying);
    }
}

// Starting at 3 tells the outcomes apart: Right alone would end at 4, Right after the jump at 1,
// the jump alone at 0. The other key sits on the same or an earlier slot, so slot order cannot
// hide it.
TEST(SliderFastMap, TakesTheFrameFromEveryOtherKey) {
    struct Case {
        const char* what;
        std::initializer_list<MenuPress> presses;
    };
    const Case cases[] = {
        {"Right on the same slot", {{0, MENUKEY_RIGHT}, {0, MENUKEY_FASTMAP}}},
        {"Right on an earlier slot", {{0, MENUKEY_RIGHT}, {2, MENUKEY_FASTMAP}}},
        {"Select on an earlier slot", {{0, MENUKEY_SELECT}, {1, MENUKEY_FASTMAP}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slider slider;
        slider.field.SetIndex(3);
        EXPECT_EQ(slider.Send(c.presses), MENU_CODE_SOUND_VOLUME_CHANGED);
        EXPECT_EQ(slider.field.index, 0);
        EXPECT_TRUE(slider.field.modifying);
    }
}

// At item 8 Right would need to wrap, so it answers no code and leaves volume at -1. Left then
// writes 7, which shows the slider was still taking keys.
TEST(SliderKeys, WithoutFastMapTheyAreTheSelectFieldsAndStopAtTheEnds) {
    Slider slider;
    slider.field.SetIndex(8);
    EXPECT_EQ(slider.Send({{0, MENUKEY_RIGHT}}), MENU_CODE_NONE);
    EXPECT_EQ(slider.field.index, 8);
    EXPECT_EQ(slider.volume, -1);

    EXPECT_EQ(slider.Send({{1, MENUKEY_LEFT}}), MENU_CODE_SOUND_VOLUME_CHANGED);
    EXPECT_EQ(slider.volume, 7);

    slider.field.SetIndex(0);
    EXPECT_EQ(slider.Send({{0, MENUKEY_LEFT}}), MENU_CODE_NONE);
    EXPECT_EQ(slider.Send({{0, MENUKEY_CANCEL}}), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(slider.field.modifying);
}

// Draws into a blank picture from sheets whose every pixel holds its own source position
// and sheet, so each pixel of the picture tells which cell of which sheet was drawn there.
class SliderCells : public testing::Test {
  protected:
    // Lies outside the sheets' values: the largest is the bar's, 0x8000 + 255 + 512 * 3 = 34559,
    // below 65535.
    static constexpr uint32_t kBlank = 0xFFFF;
    enum Sheet { None, Skin, Bar, Icons };
    // Indexed by Sheet. The skin's values end at 511 + 512 * 23 = 12287, below the icons' 0x4000,
    // and the icons' end at 18239, below the bar's 0x8000. A larger sheet must keep these ranges
    // apart.
    static constexpr uint32_t kBase[] = {0, 0, 0x8000, 0x4000};

    struct Cell {
        Sheet sheet;
        int x, y; // source position, y rounded down to 8
        bool operator==(const Cell& o) const { return sheet == o.sheet && x == o.x && y == o.y; }
    };
    friend std::ostream& operator<<(std::ostream& os, const Cell& c) {
        return os << "sheet " << c.sheet << " (" << c.x << ", " << c.y << ")";
    }

    void SetUp() override {
        skin.setSurface(makeSheet(512, 192, Skin));
        bar.setSurface(makeSheet(256, 32, Bar));
        icons.setSurface(makeSheet(320, 32, Icons));
        target = makeSurface(640, 480);
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                putPixel(target, x, y, kBlank);
        blitdest = target;
    }
    void TearDown() override { SDL_FreeSurface(target); }

    // Codes a source position as base + x + 512 * (y / 8), so a sheet may be at most 512 wide.
    // Skin pixel (490, 20) becomes 490 + 1024 = 1514, which At reads back as (490, 16).
    static SDL_Surface* makeSheet(int w, int h, Sheet sheet) {
        SDL_Surface* surface = makeSurface(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                putPixel(surface, x, y, kBase[sheet] + x + 512 * (y / 8));
        return surface;
    }

    Cell At(int px, int py) {
        uint32_t v = getPixel(target, px, py);
        if (v == kBlank) return {None, -1, -1};
        // Tested from the highest base down, because a bar value is also above the icons' base.
        Sheet sheet = v >= kBase[Bar] ? Bar : v >= kBase[Icons] ? Icons : Skin;
        v -= kBase[sheet];
        return {sheet, static_cast<int>(v % 512), static_cast<int>(v / 512 * 8)};
    }

    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    // With both shakes at 0, a widget's coordinates are the picture's coordinates.
    ScopedRestore<int16_t> keepXShake{x_shake, 0};
    ScopedRestore<int16_t> keepYShake{y_shake, 0};
    gfxSprite skin, bar, icons;
    SDL_Surface* target = nullptr;
};

TEST_F(SliderCells, TheSoundSliderDrawsOneTickPerItemAndTheKnobOnTheCurrentOne) {
    MI_SliderField slider(&skin, &bar, 120, 100, "Sound", 400, 150, 384);
    for (int16_t i = 0; i < 9; i++)
        slider.Add(std::to_string(i), i, "", false, false);
    slider.SetNoWrap(true);
    slider.SetIndex(2);
    slider.Draw();

    // Step (384 - 150 - 20) / 8 = 26: segments from x + 166, the cap at x + 374.
    EXPECT_EQ(At(286, 120), (Cell{Bar, 0, 8}));
    // Column 25 is the last of the first 26-pixel segment; one pixel on, the source starts again
    // at 0.
    EXPECT_EQ(At(286 + 25, 120), (Cell{Bar, 25, 8}));
    EXPECT_EQ(At(286 + 26, 120), (Cell{Bar, 0, 8}));
    EXPECT_EQ(At(494, 120), (Cell{Bar, 164, 8}));
    EXPECT_EQ(At(497, 120), (Cell{Bar, 167, 8}));
    // The frame's right part ends at skin column 511, so offset 378 of 400 shows column 378 + 112
    // = 490.
    EXPECT_EQ(At(498, 120), (Cell{Skin, 490, 16})) << "the frame after the cap";
    // The knob at x + 164 + 2 * 26, y + 8.
    EXPECT_EQ(At(336, 108), (Cell{Bar, 168, 0}));
    EXPECT_EQ(At(343, 108), (Cell{Bar, 175, 0}));
    // The frame as the select field draws it.
    EXPECT_EQ(At(120, 100), (Cell{Skin, 0, 0}));
    // The separator stands at x + indent - 16 = 120 + 134.
    EXPECT_EQ(At(254, 100), (Cell{Skin, 0, 64}));
}

TEST_F(SliderCells, ANoWrapSliderHidesTheArrowAtItsEnd) {
    MI_SliderField slider(&skin, &bar, 120, 100, "Sound", 400, 150, 384);
    for (int16_t i = 0; i < 9; i++)
        slider.Add(std::to_string(i), i, "", false, false);
    slider.SetNoWrap(true);
    slider.Modify(true);
    // Arrows at (x + indent - 26, y + 4) and (x + width - 16, y + 4).
    const Cell left{Skin, 32, 64}, right{Skin, 32, 88};
    struct Case {
        int index;
        bool leftShown, rightShown;
    };
    for (const Case& c : {Case{0, false, true}, Case{4, true, true}, Case{8, true, false}}) {
        SCOPED_TRACE(c.index);
        slider.SetIndex(static_cast<uint16_t>(c.index));
        // The picture is not blanked between draws, so at index 8 the frame has to cover the right
        // arrow left from index 4.
        slider.Draw();
        EXPECT_EQ(At(244, 104) == left, c.leftShown);
        EXPECT_EQ(At(504, 104) == right, c.rightShown);
    }
}

TEST_F(SliderCells, APowerupSliderPutsKnobAndDigitOnItsIndex) {
    struct Case {
        int width;
        int index;
        int knobx;   // from x
        int capx;    // from x
        int16_t row; // skin row of the frame (narrow up to 256)
    };
    // The knob moves a whole step per item: 300 / 10 = 30 pixels at width 400, 140 / 10 = 14 at
    // width 245. The cap stands 2 pixels right of the last knob position.
    const Case cases[] = {
        {400, 0, 54, 356, 0},
        {400, 10, 354, 356, 0},
        {245, 0, 54, 196, 128},
        {245, 10, 194, 196, 128},
    };
    int16_t y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " index " << c.index);
        const int16_t x = 100;
        MI_PowerupSlider slider(&skin, &bar, &icons, x, y, static_cast<int16_t>(c.width), 3);
        for (int16_t i = 0; i <= 10; i++)
            slider.Add(std::to_string(i), i, "", false, false);
        slider.SetNoWrap(true);
        slider.SetIndex(static_cast<uint16_t>(c.index));
        slider.Draw();

        // The frame starts after the 38 pixels kept for the icon. At width 245 the left part is
        // 103 wide and the right 104, read from skin column 103 - 245 + 550 = 408, so it ends at
        // 511.
        const int halfwidth = (c.width - 38) >> 1;
        EXPECT_EQ(At(x + 38, y), (Cell{Skin, 0, c.row}));
        EXPECT_EQ(At(x + 38 + halfwidth, y), (Cell{Skin, halfwidth - c.width + 550, c.row}));
        EXPECT_EQ(At(x + c.width - 1, y), (Cell{Skin, 511, c.row}));
        EXPECT_EQ(At(x + c.width, y).sheet, None);

        EXPECT_EQ(At(x + c.knobx, y + 8), (Cell{Bar, 168, 0}));
        // At the last item the knob covers the cap.
        if (c.index == 0) {
            // With item 0 current the knob is far to the left, so the 4-pixel cap shows, with the
            // frame right after it.
            EXPECT_EQ(At(x + c.capx, y + 20), (Cell{Bar, 164, 8}));
            EXPECT_EQ(At(x + c.capx + 4, y + 20).sheet, Skin);
        }
        // Digit tile n: (16n, 16) at (x + width - 34, y + 8).
        EXPECT_EQ(At(x + c.width - 34, y + 8), (Cell{Bar, 16 * c.index, 16}));
        EXPECT_EQ(At(x + c.width - 19, y + 23), (Cell{Bar, 16 * c.index + 15, 24}));
        // Icon column 3 at (x, y).
        EXPECT_EQ(At(x, y), (Cell{Icons, 96, 0}));
        EXPECT_EQ(At(x + 31, y + 31), (Cell{Icons, 127, 24}));
        y = static_cast<int16_t>(y + 40);
    }
}

TEST_F(SliderCells, APowerupSlidersArrowsStandBesideIconAndDigit) {
    MI_PowerupSlider slider(&skin, &bar, &icons, 100, 200, 400, 0);
    for (int16_t i = 0; i <= 10; i++)
        slider.Add(std::to_string(i), i, "", false, false);
    slider.SetNoWrap(true);
    slider.Modify(true);
    slider.SetIndex(5);
    slider.Draw();
    EXPECT_EQ(At(125, 204), (Cell{Skin, 32, 64}));
    EXPECT_EQ(At(488, 204), (Cell{Skin, 32, 88}));

    // At 0 the left arrow is gone and the icon shows where it stood.
    slider.SetIndex(0);
    // Drawn over the earlier picture: the icon must paint out the old left arrow, 25 pixels into
    // its own 32.
    slider.Draw();
    EXPECT_EQ(At(125, 204), (Cell{Icons, 25, 0}));
    EXPECT_EQ(At(488, 204), (Cell{Skin, 32, 88}));
}

TEST_F(SliderCells, HiddenSlidersDrawNothing) {
    MI_SliderField slider(&skin, &bar, 0, 0, "Speed", 400, 180, 380);
    MI_PowerupSlider powerup(&skin, &bar, &icons, 0, 100, 245, 0);
    for (int16_t i = 0; i <= 10; i++) {
        slider.Add(std::to_string(i), i, "", false, false);
        powerup.Add(std::to_string(i), i, "", false, false);
    }
    // The cast gives both pointers one type, without which the list's type could not be deduced.
    for (MI_SliderField* field : {&slider, static_cast<MI_SliderField*>(&powerup)}) {
        field->Show(false);
        field->Draw();
    }
    EXPECT_EQ(At(0, 0).sheet, None);
    EXPECT_EQ(At(0, 100).sheet, None);
    // Inside the powerup slider's knob, if it were drawn with item 0 current.
    EXPECT_EQ(At(60, 110).sheet, None);
}

} // namespace
