#include "e2e/menu_road.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "support/key_events.h"
#include "ui/bonus_wheel.h"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

std::unique_ptr<Menu> runMenu;
std::function<void()> atFirstMenuEntry;

const MenuEntry kTestMenu = {[] {
                                 // Keys the road pushed for the splash's last frame are not the
                                 // menu's.
                                 SDL_Event event;
                                 while (SDL_PollEvent(&event)) {
                                 }
                                 runMenu = std::make_unique<Menu>();
                                 runMenu->CreateMenu();
                             },
                             [] {
                                 if (atFirstMenuEntry) {
                                     const std::function<void()> first = std::move(atFirstMenuEntry);
                                     atFirstMenuEntry = nullptr;
                                     first();
                                 }
                                 runMenu->RunMenu();
                             }};

RoadClock::RoadClock(std::vector<Step> steps, int giveUp)
    : giveUp(giveUp), steps(std::move(steps)), previous(&currentClock()) {
    setClock(this);
}

RoadClock::~RoadClock() {
    setClock(previous);
}

void RoadClock::delay(uint32_t ms) {
    now += ms ? ms : 1;
    if (!runMenu) {
        // The splash: any key ends it; a loader that waits for a key gets one.
        if (ms >= 10) pushKey(ms == 10 ? SDLK_SPACE : SDLK_RETURN);
        return;
    }
    if (ms <= 10) return; // the map previews' loading pauses
    if (++frames > giveUp) {
        pushQuit();
        return;
    }
    if (queue.empty()) react();
    if (!queue.empty()) {
        pushKey(queue.front());
        queue.pop_front();
    }
}

// The steps tried this frame: a run of repeated steps is a loop, tried from its first;
// then the steps after it, as far as the first that is not repeated.
void RoadClock::react() {
    size_t first = step;
    while (first > 0 && first < steps.size() && steps[first].repeated && steps[first - 1].repeated)
        first--;
    for (size_t s = first; s < steps.size(); s++) {
        if (steps[s].ready()) {
            queue.assign(steps[s].keys.begin(), steps[s].keys.end());
            step = steps[s].repeated ? s : s + 1;
            return;
        }
        if (s >= step && !steps[s].repeated) return;
    }
}

bool at(UI_Menu Menu::*screen) {
    return runMenu && game_values.runstate == RUN_AT_MENU && runMenu->currentmenu == &((*runMenu).*screen);
}

bool resultsShown() {
    return game_values.runstate == RUN_IN_GAME && game_values.gamemode && game_values.gamemode->gameover &&
           game_values.scoreboardshown && game_values.scoreboardprogress >= 1.0f;
}

bool wheelStopped() {
    return at(&Menu::bonuswheelmenu) && runMenu->bonuswheel->GetPowerupSelectionDone();
}

Step chooseMatchType(SDLKey key) {
    return {"match type",
            [] { return at(&Menu::mainmenu); },
            {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, key, key, SDLK_RETURN, SDLK_UP, SDLK_UP}};
}

Step chooseOneHumanThreeBots() {
    return {"players",
            [] { return at(&Menu::mainmenu); },
            // Down to Players, Select; slot 2 human -> bot; slots 3 and 4 off -> human -> bot;
            // Select leaves the field; Up to Start; Select.
            {SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_DOWN, SDLK_RIGHT, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT,
             SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_UP, SDLK_RETURN}};
}

Step formTeams() {
    return {
        "team selection", [] { return at(&Menu::teamselectmenu); }, {SDLK_RIGHT, SDLK_RETURN, SDLK_RETURN}};
}

int RoadTest::run(std::string& output) {
    CaptureStdout();
    const int status = hopbrawl_main(kTestMenu);
    output = GetCapturedStdout();
    runMenu.reset();
    atFirstMenuEntry = nullptr;
    return status;
}
