#include "cell_probe.h"
#include "core/game_values.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/game_values_guard.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Draws into a blank 640x480 picture from sheets whose every pixel holds its own source
// position, so each pixel of the picture tells which sheet cell was drawn there. The text
// is not seen: the menu fonts are not loaded in these tests and draw nothing.
class CellProbe : public testing::Test {
  protected:
    static constexpr uint32_t kBlank = CellTarget::kBlank;

    void SetUp() override {
        skin.setSurface(MakeCellSheet(512, 192, 0));
        pictures.setSurface(MakeCellSheet(256, 16, 0x8000));
    }
    static SDL_Surface* makeSheet(int w, int h, uint32_t base) { return MakeCellSheet(w, h, base); }

    // The skin cell (x, y rounded down to 8) drawn at the picture's (px, py); (-1, -1) for
    // nothing, (-2, -2) for the picture sheet.
    std::pair<int, int> SkinAt(int px, int py) {
        uint32_t v = target.at(px, py);
        if (v == kBlank) return {-1, -1};
        if (v >= 0x8000) return {-2, -2};
        return {static_cast<int>(v % 512), static_cast<int>(v / 512 * 8)};
    }
    // The source x of the picture sheet drawn at (px, py), -1 when it is not that sheet.
    int PictureAt(int px, int py) {
        uint32_t v = target.at(px, py);
        return v != kBlank && v >= 0x8000 ? static_cast<int>(v - 0x8000) % 512 : -1;
    }
    // A part of width w drawn at (px, py) from the skin cell at (sx, sy): both ends match.
    void ExpectPart(int px, int py, int w, int sx, int sy) {
        EXPECT_EQ(SkinAt(px, py), std::make_pair(sx, sy)) << "left end at " << px;
        EXPECT_EQ(SkinAt(px + w - 1, py), std::make_pair(sx + w - 1, sy)) << "right end at " << px + w - 1;
    }

    CellTarget target;
    gfxSprite skin;
    gfxSprite pictures;
};

TEST_F(CellProbe, AFieldShowsBothEndsOfItsSkinRowAroundTheSeparator) {
    // The worked field: x 120, width 400, indent 180.
    MI_SelectField field(&skin, 120, 100, "Sound", 400, 180);
    field.Add("On", 1, "", true, false);
    field.Draw();
    ExpectPart(120, 100, 164, 0, 0);
    ExpectPart(284, 100, 32, 0, 64);
    ExpectPart(316, 100, 204, 308, 0);
    EXPECT_EQ(SkinAt(520, 100), std::make_pair(-1, -1));

    // Focused, and narrow (256 pixels or less): the other rows; the separator's cell is
    // the same for every width.
    MI_SelectField narrow(&skin, 0, 300, "Goal", 256, 120);
    narrow.Select(true);
    narrow.Draw();
    ExpectPart(0, 300, 104, 0, 160);
    ExpectPart(104, 300, 32, 0, 96);
    ExpectPart(136, 300, 120, 392, 160);
}

TEST_F(CellProbe, NoWrapHidesTheArrowThatCouldNotMove) {
    MI_SelectField field(&skin, 120, 100, "Speed", 400, 180);
    field.Add("1", 1, "", false, false);
    field.Add("2", 2, "", false, false);
    field.SetNoWrap(true);
    field.SetIndex(1);
    field.Modify(true);
    field.Draw();
    // Left arrow at (x + indent - 26, y + 4) from (32, 64); the right one would stand at
    // (x + width - 16, y + 4) from (32, 88).
    EXPECT_EQ(SkinAt(274, 104), std::make_pair(32, 64));
    EXPECT_EQ(SkinAt(504, 104), std::make_pair(504 - 316 + 308, 0)) << "the frame, not an arrow";

    field.SetNoWrap(false);
    field.Draw();
    EXPECT_EQ(SkinAt(504, 104), std::make_pair(32, 88));
}

TEST_F(CellProbe, AButtonSplitsItsWidthAndTakesTheNarrowRowsUpTo256Pixels) {
    struct Case {
        int width;
        int left, right, row;
    };
    const Case cases[] = {{257, 128, 129, 0}, {256, 128, 128, 128}, {80, 40, 40, 128}};
    int y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        MI_Button button(&skin, 10, static_cast<int16_t>(y), "Back", static_cast<int16_t>(c.width), 1);
        button.Draw();
        ExpectPart(10, y, c.left, 0, c.row);
        ExpectPart(10 + c.left, y, c.right, 512 - c.right, c.row);
        EXPECT_EQ(SkinAt(10 + c.width, y), std::make_pair(-1, -1));
        button.Select(true);
        button.Draw();
        EXPECT_EQ(SkinAt(10, y), std::make_pair(0, c.row + 32));
        y += 40;
    }
}

TEST_F(CellProbe, TheModeFieldShowsThePictureOfTheCurrentValue) {
    MI_ImageSelectField mode(&skin, &pictures, 70, 85, "Mode", 500, 120, 16, 16);
    mode.Add("Jail", 3, "", false, false);
    mode.Add("Chicken", 8, "", false, false);
    mode.SetIndex(1);
    mode.Draw();
    // Cell (value * 16, 0, 16, 16) at (x + indent + 8, y + 16 - 8).
    EXPECT_EQ(PictureAt(198, 93), 128);
    EXPECT_EQ(PictureAt(213, 93), 143);
    EXPECT_EQ(PictureAt(214, 93), -1);

    // An empty field, as the tour stop panel's before its first stop, draws its frame only.
    MI_ImageSelectField empty(&skin, &pictures, 70, 300, "Mode", 500, 120, 16, 16);
    empty.Draw();
    EXPECT_EQ(PictureAt(198, 308), -1);
    EXPECT_EQ(SkinAt(70, 300), std::make_pair(0, 0));
}

TEST_F(CellProbe, HiddenWidgetsDrawNothing) {
    MI_SelectField field(&skin, 0, 0, "x", 400, 180);
    field.Add("a", 0, "", false, false);
    MI_Button button(&skin, 0, 40, "x", 400, 0);
    MI_Image image(&skin, 0, 80, 0, 0, 32, 32, 1, 1, 0);
    MI_ImageSelectField mode(&skin, &pictures, 0, 120, "Mode", 500, 120, 16, 16);
    mode.Add("a", 0, "", false, false);
    for (UI_Control* control : std::initializer_list<UI_Control*>{&field, &button, &image, &mode}) {
        control->Show(false);
        control->Draw();
    }
    for (int y : {0, 40, 80, 120})
        EXPECT_EQ(SkinAt(0, y), std::make_pair(-1, -1)) << y;
}

TEST_F(CellProbe, TheResetButtonShowsEachSlotsBonusItemInItsBox) {
    ScopedGameValues keepValues;
    LentSheet fields(spr_selectfield, makeSheet(512, 192, 0));
    LentSheet icons(spr_storedpowerupsmall, makeSheet(256, 16, 0x8000));

    const int16_t items[4] = {-1, 5, -1, 0};
    for (int i = 0; i < 4; i++)
        game_values.bonusitems[i] = items[i];
    MI_StoredPowerupResetButton button(&skin, 120, 200, "Reset Stored Items", 400, 0);
    button.Draw();
    // Boxes at x 378, 408, 438, 468 (y + 4), items inside at x + 4, y + 8.
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SkinAt(378 + 30 * i, 204), std::make_pair(188, 88));
        EXPECT_EQ(PictureAt(382 + 30 * i, 208), items[i] < 0 ? -1 : items[i] * 16);
    }
}

} // namespace
