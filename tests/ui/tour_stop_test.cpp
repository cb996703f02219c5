#include "ui/tour_stop.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "platform/manifests.h"
#include "support/game_values_guard.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/map_field.h"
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

class TourStopPanel : public testing::Test {
  protected:
    void SetUp() override {
        eggs.SetupModeStrings("Egg Hunt", "Eggs", 5);
        coins.SetupModeStrings("Coin Rush", "Coins", 5);
        game_values.tourstops.push_back(makeStop("castle", 8, 20, 3, "Grand Opening"));
        game_values.tourstops.push_back(makeStop("meadow", 4, 15, -2, "Second Stop"));
        game_values.tourstoptotal = 2;
    }

    ScopedGameValues values;
    CGameMode eggs, coins;
    ScopedRestore<CGameMode*> keepEggs{gamemodes[8], &eggs};
    ScopedRestore<CGameMode*> keepCoins{gamemodes[4], &coins};
    MI_TourStop panel{0, 0};
};

TEST_F(TourStopPanel, ItsPartsStandReadOnlyUnderAStartButton) {
    EXPECT_EQ(panel.startbutton->code, MENU_CODE_START_TOUR_STOP);
    EXPECT_EQ(panel.startbutton->x, 70);
    EXPECT_EQ(panel.startbutton->y, 45);
    EXPECT_TRUE(panel.modefield->disabled);
    EXPECT_TRUE(panel.goalfield->disabled);
    EXPECT_TRUE(panel.pointsfield->disabled);
    EXPECT_TRUE(panel.mapfield->disabled);
    EXPECT_EQ(panel.modefield->imagesprite, &menu_mode_small);
    EXPECT_EQ(panel.goalfield->sprite, &spr_selectfielddisabled);
    EXPECT_EQ(panel.pointsfield->x, 324);
    EXPECT_STREQ(panel.title->text, "Tour Stop") << "before the first stop";
    panel.Update();
}

TEST_F(TourStopPanel, RefreshShowsTheStopsNameAndItsModesGoalTitle) {
    panel.Refresh(0);
    EXPECT_STREQ(panel.title->text, "Grand Opening");
    EXPECT_STREQ(panel.goalfield->title, "Eggs");

    panel.Refresh(1);
    EXPECT_STREQ(panel.title->text, "Second Stop");
    EXPECT_STREQ(panel.goalfield->title, "Coins");

    panel.Refresh(2); // past the tour: the panel keeps the last stop
    EXPECT_STREQ(panel.title->text, "Second Stop");
}

} // namespace
