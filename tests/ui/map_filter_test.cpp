#include "ui/map_browser.h"

#include "map/maplist.h"
#include "platform/dirlist.h"
#include "platform/manifests.h"
#include "ui/menu_world.h"

#include <gtest/gtest.h>

namespace {

class MapFilterScrollTest : public MenuWorld {
  protected:
    void TearDown() override {
        std::fill(game_values.mapfilters, game_values.mapfilters + filterCount(), false);
        maplist.ApplyFilters(game_values.mapfilters);
        maplist.SetCurrent(saved);
        MenuWorld::TearDown();
    }

    static int filterCount() { return NUM_AUTO_FILTERS + filterslist.GetCount(); }

    // The setup screen's box: the eight automatic filters, then the user filters.
    void fill(MI_MapFilterScroll& box, int userFilters) {
        for (int k = 0; k < NUM_AUTO_FILTERS; k++)
            box.Add(g_szAutoFilterNames[k], g_iAutoFilterIcons[k]);
        for (int k = 0; k < userFilters; k++)
            box.Add("user " + std::to_string(k), 5);
    }

    MapIterator saved = maplist.GetCurrent();
};

} // namespace

TEST_F(MapFilterScrollTest, TheCursorWalksToTheMiddleLineThenTheListScrollsUnderIt) {
    MI_MapFilterScroll box(&menu_plain_field, 120, 72, 400, 9);
    fill(box, 5); // 13 lines, 9 visible
    EXPECT_EQ(box.halfwindow, 4);
    EXPECT_EQ(box.scrolllimit, 8);

    // index -> (cursor line, first line shown)
    const int line[13] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 5, 6, 7, 8};
    const int scroll[13] = {0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 4};
    for (int i = 1; i < 13; i++) {
        EXPECT_EQ(box.SendInput(press(0, MENUKEY_DOWN)), MENU_CODE_NONE);
        EXPECT_EQ(box.index, i);
        EXPECT_EQ(box.cursorline, line[i]) << i;
        EXPECT_EQ(box.scroll, scroll[i]) << i;
    }
    EXPECT_FALSE(box.MoveNext());
    for (int i = 11; i >= 0; i--) {
        EXPECT_TRUE(box.MovePrev());
        EXPECT_EQ(box.cursorline, line[i]) << i;
        EXPECT_EQ(box.scroll, scroll[i]) << i;
        EXPECT_EQ(box.index, box.scroll + box.cursorline);
    }
    EXPECT_FALSE(box.MovePrev());
    box.Draw();
}

TEST_F(MapFilterScrollTest, SelectTogglesALineOrOpensTheEditedFilter) {
    ASSERT_GE(filterslist.GetCount(), 1);
    MI_MapFilterScroll box(&menu_plain_field, 120, 72, 400, 9);
    fill(box, filterslist.GetCount());

    // An automatic filter has no edit button.
    box.SendInput(press(0, MENUKEY_RIGHT));
    EXPECT_EQ(box.editbutton, 0);
    EXPECT_EQ(box.SendInput(press(1, MENUKEY_SELECT)), MENU_CODE_NONE);
    EXPECT_TRUE(box.items[0]->on);
    EXPECT_TRUE(game_values.mapfilters[0]);
    box.SendInput(press(0, MENUKEY_SELECT));
    EXPECT_FALSE(box.items[0]->on);
    EXPECT_FALSE(game_values.mapfilters[0]);

    // The first user filter: Right moves to its button, where Select asks to edit it.
    for (int k = 0; k < NUM_AUTO_FILTERS; k++)
        box.SendInput(press(0, MENUKEY_DOWN));
    box.SendInput(press(0, MENUKEY_RIGHT));
    EXPECT_EQ(box.editbutton, 1);
    box.Draw();
    EXPECT_EQ(box.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_EDIT_USER_FILTER);
    EXPECT_EQ(game_values.mapfilteredit, NUM_AUTO_FILTERS);
    EXPECT_FALSE(game_values.mapfilters[NUM_AUTO_FILTERS]);

    // Up onto an automatic filter takes the highlight back to the line.
    box.SendInput(press(0, MENUKEY_UP));
    EXPECT_EQ(box.editbutton, 0);
}

TEST_F(MapFilterScrollTest, CancelWithFiltersNoMapMeetsLeavesTheBoxOpenAndWorking) {
    MI_MapFilterScroll box(&menu_plain_field, 120, 72, 400, 9);
    fill(box, filterslist.GetCount());
    ASSERT_EQ(box.Modify(true), MENU_CODE_MODIFY_ACCEPTED); // as its screen focuses it

    // Every automatic filter at once: no shipped map has everything.
    for (int k = 0; k < NUM_AUTO_FILTERS; k++) {
        box.SendInput(press(0, MENUKEY_SELECT));
        box.SendInput(press(0, MENUKEY_DOWN));
    }
    EXPECT_EQ(box.SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_MAP_FILTERS_CLOSED);
    maplist.ApplyFilters(game_values.mapfilters);
    EXPECT_EQ(maplist.GetFilteredCount(), 0);
    EXPECT_FALSE(maplist.MapInFilteredSet());

    // The box is still in charge of the input: the player can switch a filter off again.
    EXPECT_TRUE(box.modifying);
    box.SendInput(press(0, MENUKEY_UP));
    box.SendInput(press(0, MENUKEY_SELECT));
    EXPECT_FALSE(game_values.mapfilters[NUM_AUTO_FILTERS - 1]);
    EXPECT_EQ(box.SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_MAP_FILTERS_CLOSED);
}
