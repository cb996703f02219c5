#pragma once

// The whole program in-process, headless: start-up, the splash, the menu and matches,
// driven by pushed keys on a clock that only moves when the program waits. A road is a
// list of steps; each waits for its moment and then presses its keys, one a frame.

#include "match/startup.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "support/game_values_guard.h"
#include "support/restore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The menu of one run: each run builds its own, as a program builds g_Menu once.
extern std::unique_ptr<Menu> runMenu;
// The menu entry a road hands to hopbrawl_main.
extern const MenuEntry kTestMenu;
// Runs once, when a run first enters its menu loop (after the menu is built, before the
// loop's first frame), and is then cleared; empty: nothing.
extern std::function<void()> atFirstMenuEntry;

// Key paths: a row of keys, joined with +, a key repeated with times().
using Keys = std::vector<SDLKey>;

inline Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Keys times(SDLKey key, int n) {
    return Keys(static_cast<size_t>(n), key);
}

// One step of a road: once `ready` holds, its keys are pressed, one a frame. A repeated
// step stays current after its keys; it is left when a later step is ready. `ready` may
// act itself (seed rand(), push a held key): it runs in the program's wait, and what it
// pushes is read in the next frame.
struct Step {
    const char* what;
    std::function<bool()> ready;
    std::vector<SDLKey> keys;
    bool repeated = false;
};

// A clock that plays the road: time moves only when the program waits; every frame (a wait
// of more than 10 ms) presses the next key. A road that stalls is ended with a quit request
// after kGiveUp frames.
class RoadClock : public Clock {
  public:
    explicit RoadClock(std::vector<Step> steps, int giveUp = kGiveUp);
    ~RoadClock() override;
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override;
    bool finished() const { return step >= steps.size(); }
    const char* stalledAt() const { return finished() ? "the end" : steps[step].what; }

    static constexpr int kGiveUp = 100000;
    uint32_t now = 5000;
    int frames = 0;

  private:
    void react();

    int giveUp;
    std::vector<Step> steps;
    size_t step = 0;
    std::deque<SDLKey> queue;
    Clock* previous;
};

// The menu is running and shows this screen.
bool at(UI_Menu Menu::*screen);
// The match is over and its results have slid into place.
bool resultsShown();
// The bonus wheel screen, its wheel stopped and the prize handed out.
bool wheelStopped();

// The program seeds rand() from the time; a road seeds it again as it presses Start, so
// that a run plays the same games every time. What a road checks holds for any seed whose
// games end.
constexpr unsigned kGameSeed = 11;

// Main menu: the "Match" field moved two entries with `key` (Right: "Tournament 3"; Left,
// wrapping past "Single Game": the last tours), then back up to the top.
Step chooseMatchType(SDLKey key);
// Main menu: players human, bot, bot, bot (two humans and two off at first); then Start.
Step chooseOneHumanThreeBots();
// Team selection: player 1 joins player 2's team, is ready, and confirms.
Step formTeams();

// A road's home: its own directory and options file, the game values and the draw buffer
// put back after the test.
class RoadTest : public testing::Test {
  protected:
    // One run of the whole program with stdout captured into `output`; its exit status.
    int run(std::string& output);

    std::filesystem::path optionsFile() const { return home.file(".rvk.options.bin"); }

    MenuHome home;
    ScopedGameValues keepValues;
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
};
