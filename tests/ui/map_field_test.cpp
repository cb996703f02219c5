/*
 * Drives the map field with one frame of menu keys at a time and checks the returned code, the map
 * that is then current, and what is drawn. The field and the tests share the program's global map
 * list, filter switches and loaded map, so a test typically arranges a starting map or a filtered
 * set, sends input, and reads the result back from those globals. SetUp and TearDown save and
 * restore the current map and the per-map filter flags that the tests overwrite.
 */
#include "ui/map_field.h"

#include "map/map.h"
#include "map/maplist.h"
#include "map/moving_platform.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/manual_clock.h"
#include "support/pixels.h"
#include "ui/basic_widgets.h"
#include "ui/menu_world.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Flags are saved and restored by list position, so a test must leave the length and order of the
// map list as it found them.
class MapFieldTest : public MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        saved = maplist.GetCurrent();
        for (int k = 0; k < maplist.GetCount(); k++)
            userFlag.push_back(at(k)->filters[NUM_AUTO_FILTERS]);
    }

    void TearDown() override {
        for (int k = 0; k < maplist.GetCount(); k++)
            at(k)->filters[NUM_AUTO_FILTERS] = userFlag[k];
        // Switches off the automatic and user filters together, then reapplies them, so the next
        // test does not start from this one's filtered set.
        std::fill(game_values.mapfilters, game_values.mapfilters + NUM_AUTO_FILTERS + filterslist.GetCount(),
                  false);
        maplist.ApplyFilters(game_values.mapfilters);
        maplist.SetCurrent(saved);
        MenuWorld::TearDown();
    }

    static MapListNode* at(int k) { return maplist.GetIteratorAt((unsigned short)k, false)->second; }
    // The tests compare this index with positions given to makeCurrent, so both must number the
    // maps alike.
    static int current() { return maplist.GetCurrent()->second->index; }
    static void makeCurrent(int k) { maplist.SetCurrent(maplist.GetIteratorAt((unsigned short)k, false)); }

    // The filtered set becomes exactly these maps, through the first user filter.
    void onlyMaps(const std::set<int>& positions) {
        // Writes the flag of every map, false as well as true, so a second call in the same test
        // replaces the earlier set instead of adding to it.
        for (int k = 0; k < maplist.GetCount(); k++)
            at(k)->filters[NUM_AUTO_FILTERS] = positions.count(k) > 0;
        game_values.mapfilters[NUM_AUTO_FILTERS] = true;
        maplist.ApplyFilters(game_values.mapfilters);
    }

    // The game setup screen's field, in modify mode.
    std::unique_ptr<MI_MapField> setupField() {
        std::unique_ptr<MI_MapField> field(new MI_MapField(&spr_selectfield, 70, 165, "Map", 500, 120, true));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(field->Modify(true), MENU_CODE_MODIFY_ACCEPTED);
        return field;
    }

    ManualClock clock;
    MapIterator saved;
    // Starts empty for each test, since googletest builds a new fixture object every time; SetUp
    // can simply append.
    std::vector<bool> userFlag;
};

} // namespace

TEST_F(MapFieldTest, StepsThroughTheFilteredMapsWrappingAtBothEnds) {
    const int last = maplist.GetCount() - 1;
    // Starting on the last map makes a single step right wrap to position 0.
    makeCurrent(last);
    auto field = setupField();
    EXPECT_STREQ(field->GetMapName(), maplist.currentShortmapname());

    EXPECT_EQ(field->SendInput(press(0, MENUKEY_RIGHT)), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), 0);
    EXPECT_STREQ(field->GetMapName(), maplist.currentShortmapname());
    EXPECT_EQ(field->SendInput(press(2, MENUKEY_UP)), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), last);

    // Down with the fast key held moves ten steps. From the last map the first step lands on 0 and
    // nine more on 9; the remainder covers lists shorter than ten, so with 4 maps the result is 1.
    press(0, MENUKEY_DOWN);
    andHold(0, MENUKEY_FASTMAP);
    EXPECT_EQ(field->SendInput(&game_values.playerinput), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), 9 % maplist.GetCount());

    // Steps now count only within the set: 4 goes to 6, then wraps to 1, and Left wraps back to 6.
    onlyMaps({1, 4, 6});
    makeCurrent(4);
    EXPECT_EQ(field->SendInput(press(0, MENUKEY_RIGHT)), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), 6);
    EXPECT_EQ(field->SendInput(press(0, MENUKEY_RIGHT)), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(field->SendInput(press(0, MENUKEY_LEFT)), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), 6);

    EXPECT_EQ(field->SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(field->modifying);
}

TEST_F(MapFieldTest, MovesThatComeBackToTheSameMapReportNothing) {
    auto field = setupField();
    strcpy(g_map.background_file, "marker"); // a reload would replace it

    onlyMaps({3}); // one map: every step stays
    for (int key : {MENUKEY_RIGHT, MENUKEY_LEFT, MENUKEY_RANDOM}) {
        EXPECT_EQ(field->SendInput(press(0, key)), MENU_CODE_NONE) << key;
        EXPECT_EQ(current(), 3);
    }
    onlyMaps({0, 2, 5, 7, 9}); // five maps: ten steps go round twice
    makeCurrent(5);
    press(1, MENUKEY_RIGHT);
    andHold(1, MENUKEY_FASTMAP);
    EXPECT_EQ(field->SendInput(&game_values.playerinput), MENU_CODE_NONE);
    EXPECT_EQ(current(), 5);
    // The marker survived, so none of the moves above loaded a map again.
    EXPECT_STREQ(g_map.background_file, "marker");

    onlyMaps({2, 8}); // two maps: Random always takes the other one
    for (int k = 0; k < 6; k++) {
        const int before = current();
        EXPECT_EQ(field->SendInput(press(0, MENUKEY_RANDOM)), MENU_CODE_MAP_CHANGED);
        EXPECT_EQ(current(), before == 2 ? 8 : 2);
    }
}

TEST_F(MapFieldTest, ALetterJumpsToTheNextMapStartingWithIt) {
    // The shipped names by first letter (the display names carry no creator prefix).
    std::vector<int> withC, withK;
    for (int k = 0; k < maplist.GetCount(); k++) {
        const char first = maplist.GetIteratorAt((unsigned short)k, false)->first[0];
        if (first == 'C') withC.push_back(k);
        if (first == 'K') withK.push_back(k);
    }
    // The expectations below index withC[1] and withK[0], and need K to have no second match, so
    // other map data stops the test here.
    ASSERT_GE(withC.size(), 2u);
    ASSERT_EQ(withK.size(), 1u);

    makeCurrent(withC[0]);
    auto field = setupField();
    game_values.playerinput.lastkey = 'c';
    EXPECT_EQ(field->SendInput(&game_values.playerinput), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), withC[1]);

    // The only K map: nothing to jump to.
    makeCurrent(withK[0]);
    game_values.playerinput.lastkey = 'k';
    EXPECT_EQ(field->SendInput(&game_values.playerinput), MENU_CODE_NONE);

    // A letter counts before the direction keys of the same frame.
    press(0, MENUKEY_RIGHT);
    game_values.playerinput.lastkey = 'c';
    EXPECT_EQ(field->SendInput(&game_values.playerinput), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(current(), withC[0]);

    // Upper-case key codes and other keys are no jump.
    idle();
    game_values.playerinput.lastkey = SDLK_RETURN;
    EXPECT_EQ(field->SendInput(&game_values.playerinput), MENU_CODE_NONE);
    EXPECT_EQ(current(), withC[0]);
}

TEST_F(MapFieldTest, ADisabledFieldNeverTakesTheInput) {
    MI_MapField field(&spr_selectfielddisabled, 70, 165, "Map", 500, 120, false);
    field.Disable(true);
    // The refusal is the same code that Cancel gives at the end of an edit, and the field stays
    // out of modify mode.
    EXPECT_EQ(field.Modify(true), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(field.modifying);
    EXPECT_FALSE(field.leftarrow->IsVisible());
    EXPECT_FALSE(field.rightarrow->IsVisible());
}

TEST_F(MapFieldTest, ThePreviewIsDrawnInItsFrameWithThePlatformsMoving) {
    // The map with the most moving platforms.
    int busiest = -1, most = 0;
    // Each load overwrites g_map. The strict comparison keeps the first of equally busy maps, and
    // a list without platforms leaves busiest at -1.
    for (int k = 0; k < maplist.GetCount(); k++) {
        g_map.loadMap(at(k)->path, READ_PREVIEW);
        if (g_map.platform_count > most) {
            most = g_map.platform_count;
            busiest = k;
        }
    }
    ASSERT_GE(busiest, 0) << "a shipped map with moving platforms";
    makeCurrent(busiest);

    for (bool alignLeft : {true, false}) {
        MI_MapField field(&spr_selectfield, 70, 165, "Map", 500, 120, alignLeft);
        // The search left the last map of the list in g_map, so on the first pass this shows that
        // building the field loaded the current map. It also guarantees that platforms[0] exists.
        ASSERT_EQ(g_map.platform_count, most);
        const int16_t x0 = g_map.platforms[0]->x_px, y0 = g_map.platforms[0]->y_px;
        for (int f = 0; f < 30; f++)
            field.Update();
        // Either coordinate is enough, as a platform may travel along one axis only.
        EXPECT_TRUE(g_map.platforms[0]->x_px != x0 || g_map.platforms[0]->y_px != y0);

        // Clears the screen to zero, so a nonzero pixel found later must come from Draw.
        SDL_FillRect(screen, nullptr, 0);
        field.Draw();
        const int left = alignLeft ? 70 : 144; // the frame's left edge
        // The preview starts 16 right of the frame's edge and 44 below the field's top: x 86 or
        // 160, y 209.
        EXPECT_EQ(field.previewrect.x, left + 16);
        EXPECT_EQ(field.previewrect.y, 165 + 44);
        // The back picture is there where no platform or front layer covers it: the first
        // column of the preview has the background's colours, not the cleared screen.
        bool drawn = false;
        // Scans down from the preview's top, y 209, and stops at the first pixel that is not zero.
        for (int y = 0; y < 240 && !drawn; y++)
            drawn = getPixel(screen, left + 16, 209 + y) != 0;
        EXPECT_TRUE(drawn);
    }
}
