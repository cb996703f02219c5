// The screens before a match as the menu runs them: team selection and the map browser
// taking the input as soon as they are shown, the map filter box with the message bar, the
// thumbnail cache and a map that cannot be read.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/input_types.h"
#include "core/score.h"
#include "map/maplist.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "support/headless_match.h"
#include "support/key_events.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "ui/map_browser.h"
#include "ui/map_field.h"
#include "ui/player_select.h"
#include "ui/value_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

class MenuSetup : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        saved = maplist.GetCurrent();
        maplist.SetCurrent(maplist.GetIteratorAt(0, true));
        for (int s = 0; s < 4; s++)
            game_values.playerinput.inputcontrols[s] = &game_values.inputconfigs[s][0];
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
        game_values.runstate = RUN_AT_MENU;
    }

    void TearDown() override {
        menu.reset();
        std::fill(game_values.mapfilters, game_values.mapfilters + NUM_AUTO_FILTERS + filterslist.GetCount(),
                  false);
        maplist.ApplyFilters(game_values.mapfilters);
        maplist.SetCurrent(saved);
    }

    // One frame of the loop with player 1's menu key pressed: the current screen answers and
    // the dispatch acts on the answer, which is returned.
    MenuCodeEnum key(int menukey) {
        game_values.playerinput.ResetKeys();
        KeyState& state = game_values.playerinput.outputcontrols[0].keys[menukey];
        state.down = state.pressed = true;
        const MenuCodeEnum code = menu->currentmenu->SendInput(&game_values.playerinput);
        bool refresh = false;
        menu->DispatchMenuCode(code, refresh);
        return code;
    }

    std::map<std::string, fs::file_time_type> thumbnails() const {
        std::map<std::string, fs::file_time_type> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(home.file("data/maps/cache")))
            if (entry.path().extension() == ".bmp") found[entry.path().filename()] = entry.last_write_time();
        return found;
    }

    MenuHome home;
    HeadlessProgram program;
    ManualClock clock; // loading pauses pass at once; counted in `delayed`
    MapIterator saved;
    std::unique_ptr<Menu> menu;
};

// Team selection is shown in modify mode; a Cancel that the panel gives up on leaves it
// for the main menu, and everyone ready goes on to game setup.
TEST_F(MenuSetup, TeamSelectionTakesTheInputAtOnce) {
    ScopedRestore controls(game_values.playercontrol);
    ScopedRestore teams(score_cnt);
    game_values.playercontrol[0] = CONTROL_HUMAN;
    game_values.playercontrol[1] = CONTROL_BOT;
    game_values.playercontrol[2] = game_values.playercontrol[3] = CONTROL_OFF;

    EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_TO_TEAM_SELECT); // "Start", the head of the main menu
    ASSERT_EQ(menu->currentmenu, &menu->teamselectmenu);
    EXPECT_TRUE(menu->teamselectmenu.modifyingitem);
    EXPECT_TRUE(menu->teamselect->modifying);

    EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_NONE); // player 1 ready
    EXPECT_EQ(key(MENUKEY_CANCEL), MENU_CODE_NONE); // not ready again
    EXPECT_EQ(key(MENUKEY_CANCEL), MENU_CODE_BACK_TO_MAIN);
    EXPECT_EQ(menu->currentmenu, &menu->mainmenu);

    key(MENUKEY_SELECT);
    key(MENUKEY_SELECT);
    EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_TEAMS_READY);
    EXPECT_EQ(menu->currentmenu, &menu->gamesetupmenu);
    EXPECT_EQ(score_cnt, 2);
    EXPECT_EQ(menu->gamesetupmenu.current, menu->gamesetup_start);
}

// The filter box takes the input when opened; filters that no map meets show the message
// and leave the box open and in charge; filters some map meets close it.
TEST_F(MenuSetup, FiltersThatNoMapMeetsShowTheMessageAndKeepTheBoxOpen) {
    menu->currentmenu = &menu->gamesetupmenu;
    key(MENUKEY_UP);
    key(MENUKEY_UP);
    ASSERT_EQ(menu->gamesetupmenu.current, menu->gamesetup_filters);
    EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_TO_MAP_FILTERS);
    ASSERT_TRUE(menu->gamesetup_filterscroll->IsVisible());
    EXPECT_EQ(menu->gamesetupmenu.current, menu->gamesetup_filterscroll);

    // Every automatic filter on: no shipped map has everything.
    for (int k = 0; k < NUM_AUTO_FILTERS; k++) {
        key(MENUKEY_SELECT);
        key(MENUKEY_DOWN);
    }
    EXPECT_EQ(key(MENUKEY_CANCEL), MENU_CODE_MAP_FILTERS_CLOSED);
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NO_MAPS);
    EXPECT_EQ(menu->messagetimer, MENU_MESSAGE_FRAMES);
    EXPECT_TRUE(menu->gamesetup_filterscroll->IsVisible());
    EXPECT_EQ(menu->gamesetupmenu.current, menu->gamesetup_filterscroll);
    EXPECT_TRUE(menu->gamesetupmenu.modifyingitem);
    EXPECT_EQ(menu->gamesetupmenu.cancelcode, MENU_CODE_NONE);
    menu->UpdateAndDrawScreen(); // the bar counts down as it is drawn
    EXPECT_EQ(menu->messagetimer, MENU_MESSAGE_FRAMES - 1);

    // The box still answers: every filter off again, then Cancel closes it.
    for (int k = 0; k < NUM_AUTO_FILTERS; k++) {
        key(MENUKEY_UP);
        key(MENUKEY_SELECT);
    }
    EXPECT_EQ(key(MENUKEY_CANCEL), MENU_CODE_MAP_FILTERS_CLOSED);
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NONE);
    EXPECT_FALSE(menu->gamesetup_filterscroll->IsVisible());
    EXPECT_FALSE(menu->gamesetup_filtericon->IsVisible());
    EXPECT_EQ(menu->gamesetupmenu.current, menu->gamesetup_filters) << "the focus it had";
    EXPECT_EQ(menu->gamesetupmenu.cancelcode, MENU_CODE_LEAVE_GAME_SETUP);
}

// "Thumbs" opens the browser in modify mode; paging through it writes one thumbnail per
// map into "maps/cache/"; the second visit only reads them.
TEST_F(MenuSetup, TheBrowserCachesAThumbnailPerMapAndASecondVisitReadsThem) {
    menu->currentmenu = &menu->gamesetupmenu;
    key(MENUKEY_UP);
    ASSERT_EQ(menu->gamesetupmenu.current, menu->gamesetup_thumbs);
    const int rows = (maplist.GetCount() + 2) / 3;

    auto visit = [&] {
        EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_TO_MAP_BROWSER);
        EXPECT_EQ(menu->currentmenu, &menu->mapbrowsermenu);
        EXPECT_TRUE(menu->mapbrowsermenu.modifyingitem);
        for (int r = 0; r < rows; r++)
            key(MENUKEY_DOWN);
        EXPECT_EQ(menu->mapbrowser->page, (maplist.GetCount() - 1) / 9);
    };

    ASSERT_TRUE(thumbnails().empty());
    visit();
    const auto written = thumbnails();
    EXPECT_EQ(static_cast<int>(written.size()), maplist.GetCount());
    for (int k = 0; k < maplist.GetCount(); k++) {
        const std::string path = maplist.GetIteratorAt(static_cast<unsigned short>(k), false)->second->path;
        EXPECT_EQ(written.count(fs::path(MapThumbnailPath(path)).filename()), 1u) << path;
    }
    EXPECT_EQ(key(MENUKEY_CANCEL), MENU_CODE_MAP_BROWSER_CLOSED);
    EXPECT_EQ(menu->currentmenu, &menu->gamesetupmenu);
    EXPECT_EQ(menu->gamesetupmenu.current, menu->gamesetup_thumbs) << "the focus kept";

    // Making a thumbnail pauses between its steps; reading one does not.
    const uint32_t before = clock.delayed;
    visit();
    EXPECT_EQ(clock.delayed, before);
    EXPECT_EQ(thumbnails(), written);
}

// A map whose file has gone since start-up: the browser reports it and still lets it be
// chosen; its game start finds it unreadable and the menu goes on, at the game setup screen.
TEST_F(MenuSetup, AnUnreadableMapChosenInTheBrowserKeepsTheMenuUsable) {
    const MapListNode* broken = maplist.GetIteratorAt(4, true)->second;
    ASSERT_EQ(remove(broken->path.c_str()), 0); // the home's link to the shipped map
    game_values.music = false;
    menu->currentmenu = &menu->gamesetupmenu;

    testing::internal::CaptureStdout();
    bool refresh = false;
    menu->DispatchMenuCode(MENU_CODE_TO_MAP_BROWSER, refresh);
    key(MENUKEY_RIGHT);
    key(MENUKEY_DOWN);
    ASSERT_EQ(menu->mapbrowser->selectedindex, 4);
    EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_MAP_BROWSER_CLOSED);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(" ERROR: Couldn't open map"), std::string::npos) << log;
    EXPECT_EQ(maplist.GetCurrent()->second, broken);
    EXPECT_STREQ(menu->savedmapname, maplist.currentShortmapname());
    ASSERT_EQ(menu->currentmenu, &menu->gamesetupmenu);

    // Start: the fade runs, the map cannot be read, no match starts. The loop goes on; a
    // key still moves the focus, and a quit ends it.
    class Frames : public Clock {
      public:
        Frames() : previous(&currentClock()) { setClock(this); }
        ~Frames() override { setClock(previous); }
        uint32_t ticks() override { return now; }
        void delay(uint32_t ms) override {
            now += ms ? ms : 1;
            if (ms <= 10) return;
            frames++;
            if (game_values.runstate == RUN_IN_GAME) sawMatch = true;
            if (frames == 40) pushKey(SDLK_DOWN);
            if (frames == 42) pushQuit();
        }
        uint32_t now = 1000;
        int frames = 0;
        bool sawMatch = false;

      private:
        Clock* previous;
    } frames;
    EXPECT_EQ(key(MENUKEY_SELECT), MENU_CODE_START_GAME);
    ASSERT_EQ(game_values.runstate, RUN_START_FADE);
    testing::internal::CaptureStdout();
    menu->RunMenu();
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(" ERROR: Couldn't open map"), std::string::npos) << log;
    EXPECT_FALSE(frames.sawMatch);
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_EQ(game_values.fadealpha, 0);
    EXPECT_EQ(menu->currentmenu, &menu->gamesetupmenu);
    EXPECT_EQ(menu->gamesetupmenu.current, menu->gamesetup_mode) << "Down from Start";
}

} // namespace
