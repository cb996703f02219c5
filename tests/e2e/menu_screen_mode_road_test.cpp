// Alt+Return in the whole program, in the menu and in a match, and then the Graphics page:
// its "Screen" field shows the mode the display has, and one press on it switches that
// mode. The dummy video driver grants full screen (the display's surface carries the flag);
// a display that refuses it is the tests' own.

#include "core/game_values.h"
#include "menu/menu.h"
#include "e2e/menu_road.h"
#include "platform/gfx.h"
#include "support/key_events.h"
#include "support/video_mode.h"
#include "ui/select_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

bool displayFull() {
    return real_screen && (real_screen->flags & SDL_FULLSCREEN);
}

// From the main menu: Options, its Graphics page, and down to the "Screen" field.
const Keys kToScreenField = Keys{SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN} + times(SDLK_DOWN, 5) +
                            Keys{SDLK_RETURN} + times(SDLK_DOWN, 6);

// A road that stalls (a field that does not switch the display) ends early.
constexpr int kGiveUp = 3000;

struct Row {
    const char* name;
    bool inMatch;     // Alt+Return pressed during a match, else on the main menu
    bool refusesFull; // the display refuses full screen
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// What the road saw.
struct Seen {
    bool fullAtStart = false;
    bool fullAfterAltReturn = true;
    bool onField = false;
    int shown = -1; // the field's value when the page opened: 1 Fullscreen, 0 Windowed
    bool fullAfterPress = false;
    bool settingAfterPress = false;
    int shownAfterPress = -1;
};

// Alt+Return pushed now; it is read in the program's next frame.
void pushAltReturn() {
    pushKey(SDLK_RETURN, KMOD_LALT);
}

std::vector<Step> roadTo(const Row& row, Seen& seen) {
    std::vector<Step> road;
    if (row.inMatch) {
        road = {chooseOneHumanThreeBots(),
                formTeams(),
                {"game start", [] { return at(&Menu::gamesetupmenu); }, {SDLK_RETURN}},
                // Once the fade-in is over: Alt+Return, then Escape and Yes on the exit dialog.
                {"in the match",
                 [&seen] {
                     if (game_values.runstate != RUN_IN_GAME || game_values.fadealpha != 0) return false;
                     seen.fullAtStart = displayFull();
                     pushAltReturn();
                     return true;
                 },
                 {SDLK_ESCAPE, SDLK_LEFT, SDLK_RETURN}},
                {"back to the main menu",
                 [] { return game_values.runstate == RUN_AT_MENU && !at(&Menu::mainmenu); },
                 {SDLK_ESCAPE},
                 true}};
    } else {
        road = {{"main menu",
                 [&seen] {
                     if (!at(&Menu::mainmenu)) return false;
                     seen.fullAtStart = displayFull();
                     pushAltReturn();
                     return true;
                 },
                 {}}};
    }
    road.push_back({"to the field",
                    [&seen] {
                        if (!at(&Menu::mainmenu)) return false;
                        seen.fullAfterAltReturn = displayFull();
                        return true;
                    },
                    kToScreenField});
    road.push_back({"the field",
                    [&seen] {
                        if (!at(&Menu::graphicsmenu)) return false;
                        MI_SelectField* field = runMenu->graphics_screen;
                        seen.onField = runMenu->currentmenu->current == field;
                        seen.shown = field->GetShortValue();
                        return true;
                    },
                    {SDLK_RETURN}});
    road.push_back({"pressed once",
                    [&seen] {
                        if (!at(&Menu::graphicsmenu)) return false;
                        seen.fullAfterPress = displayFull();
                        seen.settingAfterPress = game_values.fullscreen;
                        seen.shownAfterPress = runMenu->graphics_screen->GetShortValue();
                        pushQuit();
                        return true;
                    },
                    {}});
    return road;
}

class ScreenModeRoad : public RoadTest, public testing::WithParamInterface<Row> {};

TEST_P(ScreenModeRoad, TheScreenFieldShowsTheDisplaysModeAfterAltReturn) {
    const Row& row = GetParam();
    std::optional<WindowOnlyDisplay> display;
    if (row.refusesFull) display.emplace();

    Seen seen;
    std::string output;
    {
        RoadClock clock(roadTo(row, seen), kGiveUp);
        ASSERT_EQ(run(output), 0);
        ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt();
    }
    ASSERT_TRUE(seen.onField) << "the keys lead to the Screen field";

    // With no options file the game starts in full screen, where the display grants it.
    EXPECT_EQ(seen.fullAtStart, !row.refusesFull);
    EXPECT_FALSE(seen.fullAfterAltReturn) << "a window either way";
    EXPECT_EQ(seen.shown, 0) << "the field shows Windowed";
    EXPECT_EQ(seen.fullAfterPress, !row.refusesFull) << "one press asks for full screen";
    EXPECT_EQ(seen.settingAfterPress, seen.fullAfterPress);
    EXPECT_EQ(seen.shownAfterPress, seen.fullAfterPress ? 1 : 0) << "the field shows what the display has";
}

INSTANTIATE_TEST_SUITE_P(Menu, ScreenModeRoad,
                         testing::Values(Row{"InTheMenu", false, false}, Row{"InAMatch", true, false},
                                         Row{"InTheMenuFullScreenRefused", false, true}),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
