// The menu loop: its ways out (quit, Alt+F4, the start fade into a match), the message bar
// and the dispatch's own state.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "menu/menu.h"
#include "menu/menu_home.h"
#include "platform/clock.h"
#include "support/headless_match.h"
#include "support/key_events.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Counts the menu's paced frames; time moves only when the loop waits.
class CountingClock : public Clock {
  public:
    CountingClock() : previous(&currentClock()) { setClock(this); }
    ~CountingClock() override { setClock(previous); }
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override {
        now += ms ? ms : 1;
        if (ms > 0) frames++;
        if (frames > 5000) pushQuit(); // a loop that does not end by itself
    }
    uint32_t now = 1000;
    int frames = 0;

  private:
    Clock* previous;
};

class MenuLoop : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
        game_values.runstate = RUN_AT_MENU;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }

    bool optionsWritten() const { return std::filesystem::exists(home.file(".rvk.options.bin")); }

    MenuHome home;
    HeadlessProgram program;
    CountingClock clock;
    std::unique_ptr<Menu> menu;
};

TEST_F(MenuLoop, QuitAndAltF4LeaveAtOnceAndSave) {
    pushQuit();
    menu->RunMenu();
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_EQ(clock.frames, 0) << "the frame of the quit is not drawn";
    EXPECT_TRUE(optionsWritten());

    std::filesystem::remove(home.file(".rvk.options.bin"));
    game_values.runstate = RUN_AT_MENU;
    pushKey(SDLK_F4, KMOD_LALT);
    menu->RunMenu();
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_TRUE(optionsWritten());
}

// After the game start the loop only fades: the 31st frame of the fade reaches black,
// is not presented, and the chosen map is loaded for play.
TEST_F(MenuLoop, StartFadeLeavesForTheGameAfterThirtyOneFrames) {
    game_values.music = false;
    game_values.runstate = RUN_START_FADE;
    game_values.fadealpha = 8;
    game_values.fadestep = 8;
    menu->RunMenu();
    EXPECT_EQ(game_values.runstate, RUN_IN_GAME);
    EXPECT_EQ(game_values.fadealpha, 255);
    EXPECT_EQ(clock.frames, 30);
}

TEST_F(MenuLoop, MessageBarShowsForOneHundredTwentyFrames) {
    menu->SetMessage(MENU_MESSAGE_NO_MAPS);
    for (int frame = 1; frame < MENU_MESSAGE_FRAMES; frame++)
        menu->UpdateAndDrawScreen();
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NO_MAPS);
    menu->UpdateAndDrawScreen();
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NONE);

    // Back to the main menu clears a message at once.
    bool refresh = false;
    menu->SetMessage(MENU_MESSAGE_TOUR_FILE);
    menu->currentmenu = &menu->controlsmenu;
    EXPECT_FALSE(menu->DispatchMenuCode(MENU_CODE_BACK_TO_MAIN, refresh));
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NONE);
    EXPECT_EQ(menu->messagetimer, 0);
    EXPECT_EQ(menu->currentmenu, &menu->mainmenu);
}

// A tour whose file yields no stop: the message, no tour, team selection stays.
TEST_F(MenuLoop, TourWithoutStopsStaysOnTeamSelection) {
    bool refresh = false;
    game_values.matchtype = MATCHTYPE_TOUR_FIRST;
    game_values.tournament = true;
    menu->currentmenu = &menu->teamselectmenu;
    EXPECT_FALSE(menu->DispatchMenuCode(MENU_CODE_TEAMS_READY, refresh));
    EXPECT_FALSE(game_values.tour);
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_TOUR_FILE);
    EXPECT_EQ(menu->messagetimer, MENU_MESSAGE_FRAMES);
    EXPECT_EQ(menu->currentmenu, &menu->teamselectmenu);
}

TEST_F(MenuLoop, ExitCodeEndsTheLoop) {
    bool refresh = false;
    EXPECT_TRUE(menu->DispatchMenuCode(MENU_CODE_EXIT, refresh));
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_TRUE(optionsWritten());
}

} // namespace
