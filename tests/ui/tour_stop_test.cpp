#include "ui/tour_stop.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "map/maplist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/map_field.h"
#include "ui/menu_world.h"
#include "ui/value_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

std::shared_ptr<TourStop> makeStop(const char* map, int16_t mode, int16_t goal, int16_t points,
                                   const char* name) {
    auto stop = std::make_shared<TourStop>();
    stop->map = map;
    stop->mode = mode;
    stop->goal = goal;
    stop->points = points;
    strncpy(stop->name, name, sizeof(stop->name) - 1);
    return stop;
}

// The panel is built as the menu builds it, with the program loaded: its map field reads
// the catalogue's current map at once.
class TourStopPanel : public MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        saved = maplist.GetCurrent();
        panel = std::make_unique<MI_TourStop>(70, 45);
    }

    void TearDown() override {
        panel.reset();
        game_values.tourstops.clear();
        game_values.tourstoptotal = 0;
        maplist.SetCurrent(saved);
        MenuWorld::TearDown();
    }

    void loadTour() {
        game_values.tourstops.push_back(makeStop("Meadow", 8, 20, 3, "Grand Opening"));
        game_values.tourstops.push_back(makeStop("Keep", 4, 15, -2, "Second Stop"));
        game_values.tourstoptotal = 2;
    }

    ManualClock clock; // the map field's loading pauses do not wait
    MapIterator saved;
    std::unique_ptr<MI_TourStop> panel;
};

TEST_F(TourStopPanel, ItsPartsStandReadOnlyUnderAStartButton) {
    EXPECT_EQ(panel->startbutton->code, MENU_CODE_START_TOUR_STOP);
    EXPECT_EQ(panel->startbutton->x, 70);
    EXPECT_EQ(panel->startbutton->y, 45);
    EXPECT_TRUE(panel->modefield->disabled);
    EXPECT_TRUE(panel->goalfield->disabled);
    EXPECT_TRUE(panel->pointsfield->disabled);
    EXPECT_TRUE(panel->mapfield->disabled);
    EXPECT_EQ(panel->modefield->imagesprite, &menu_mode_small);
    EXPECT_EQ(panel->goalfield->sprite, &spr_selectfielddisabled);
    EXPECT_EQ(panel->pointsfield->x, 324);
    EXPECT_EQ(panel->mapfield->Modify(true), MENU_CODE_MODIFY_DONE) << "the map is read-only";
    EXPECT_STREQ(panel->title->text, "Tour Stop") << "before the first stop";
}

// Before any tour is read the mode field has no item: the panel still draws, with nothing
// in its fields.
TEST_F(TourStopPanel, DrawsBeforeAnyTourIsRead) {
    ASSERT_TRUE(panel->modefield->items.empty());
    ScopedRestore<SDL_Surface*> keepDest(blitdest, screen);
    panel->Update();
    panel->Draw();
    EXPECT_STREQ(panel->title->text, "Tour Stop");
}

TEST_F(TourStopPanel, RefreshShowsTheStopAndMakesItsMapCurrent) {
    loadTour();
    panel->Refresh(0);
    EXPECT_STREQ(panel->title->text, "Grand Opening");
    EXPECT_STREQ(panel->goalfield->title, gamemodes[8]->GetGoalName());
    EXPECT_EQ(panel->modefield->GetShortValue(), 8);
    EXPECT_EQ(panel->goalfield->items.front()->name, "20");
    EXPECT_STREQ(maplist.currentShortmapname(), "Meadow");
    EXPECT_STREQ(panel->mapfield->GetMapName(), "Meadow");

    panel->Refresh(1);
    EXPECT_STREQ(panel->title->text, "Second Stop");
    EXPECT_STREQ(panel->goalfield->title, gamemodes[4]->GetGoalName());
    EXPECT_EQ(panel->pointsfield->items.front()->name, "-2") << "negative points keep their sign";
    EXPECT_STREQ(maplist.currentShortmapname(), "Keep");

    panel->Refresh(2); // past the tour: the panel keeps the last stop
    EXPECT_STREQ(panel->title->text, "Second Stop");
}

// On its screen, Select on the panel answers the Start code at once and nothing enters
// modify mode; the Start button keeps its focus look whatever has the focus.
TEST_F(TourStopPanel, SelectOnItsScreenStartsTheStop) {
    loadTour();
    panel->Refresh(0);
    UI_Menu screen;
    MI_TourStop* onScreen = panel.release();
    screen.AddControl(onScreen, nullptr, nullptr, nullptr, nullptr);
    screen.SetHeadControl(onScreen);
    screen.SetCancelCode(MENU_CODE_LEAVE_GAME_SETUP);

    EXPECT_EQ(screen.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_START_TOUR_STOP);
    EXPECT_FALSE(screen.modifyingitem);
    EXPECT_FALSE(onScreen->modifying);
    EXPECT_EQ(screen.SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_LEAVE_GAME_SETUP);

    onScreen->Select(false);
    EXPECT_TRUE(onScreen->startbutton->selected);
}

} // namespace
