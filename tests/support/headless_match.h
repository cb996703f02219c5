#pragma once

// Whole matches without a window or a human: the program as far as a match needs it (the
// display, the mixer, the game values with their defaults, the modes and the score
// records, every graphic and sound loaded by the splash as start-up loads them), then
// matches on any map file, started the way the menu starts them, run frame by frame on a
// clock that only moves when the loop sleeps. Shared by the tests, the benchmarks and the
// bots report, so it uses nothing of the test framework.

#include "core/game_values.h"
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "platform/clock.h"

#include <cstdint>
#include <string>
#include <vector>

// The clock of a headless match: time passes only when the loop waits, 1 ms for a spin.
class HeadlessClock : public Clock {
  public:
    HeadlessClock() { setClock(this); }
    ~HeadlessClock() override { setClock(nullptr); }
    HeadlessClock(const HeadlessClock&) = delete;
    HeadlessClock& operator=(const HeadlessClock&) = delete;
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override { now += ms ? ms : 1; }
    uint32_t now = 1000;
};

// Opens and loads everything on construction; on destruction closes it again, deletes the
// modes, score records and skin sprites it made and gives back the game values and the
// match globals as they were. One at a time.
class HeadlessProgram {
  public:
    HeadlessProgram();
    ~HeadlessProgram();
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // The splash got through its loading.
    bool loaded() const { return ok; }

  private:
    bool ok = false;
    std::vector<char> plainValues; // every game value but the tour stops
};

// One match to play: the map file, the mode (index in the mode list) with its goal, each
// slot's control (every playing slot its own team), the bot level and the seed of rand().
struct MatchSetup {
    std::string map;
    int16_t mode = 0;
    int16_t goal = 10;
    int16_t controls[4] = {CONTROL_BOT, CONTROL_BOT, CONTROL_BOT, CONTROL_BOT};
    int16_t botlevel = BOTLEVEL_MODERATE;
    unsigned seed = 1;
    bool sound = true;
    bool music = false;
};

// A match of the program: start() as the menu's game start and RunGame's set-up do it,
// frame() one RunGame frame.
class HeadlessMatch {
  public:
    // Seeds rand(), writes the match settings, reads the map (a file of the map catalogue
    // through the match start itself, any other through the same steps), loads the slots'
    // skins and sets the match up; the fade-in frames are still to come. False when the map
    // cannot be read.
    bool start(const MatchSetup& setup);
    // start(), then the 32 frames of the fade-in.
    bool startPlaying(const MatchSetup& setup);
    // One frame; false when the loop returns (gv::runstate says why).
    bool frame() { return RunGameFrame(rates); }

    FrameRates rates;
};

// Every powerup weight (the chance of each item of the powerup blocks) at this value.
void SetEveryPowerupWeight(int16_t weight);

// Keeps a running match full of weapons, carried things, enemies and hazards, for the
// invariant checks and the benchmark of a busy frame. Called before every frame: each
// playing slot whose ring has closed and whose reserve is empty, or has kept its item unused
// for 90 frames, gets the next stored item (1 to 23 in turn); every `superEvery` frames the
// players' next throws are made super in turn (hammer, sledge hammer, boomerang, Fusebud,
// homing Zoomrods), and a fire thrower's throw on every fourth frame; every `spawnEvery`
// frames one more
// enemy or hazard joins, in turn a Plodkin, a Turvik, a Finnip, a spring, a spike, an
// unowned Lavlet, a Slammo and a Drakmor fire, each made by its own creation function and
// added to its container. Draws nothing from rand() itself.
class MatchStirrer {
  public:
    explicit MatchStirrer(int spawnEvery = 150, int superEvery = 97)
        : spawnEvery(spawnEvery), superEvery(superEvery) {}
    void beforeFrame();

    int spawned = 0;    // enemies and hazards added so far
    int itemsGiven = 0; // stored items put into reserves so far

  private:
    int spawnEvery, superEvery;
    int frames = 0;
    int16_t nextItem = 1;
    int nextSpawn = 0;
    int nextSuper = 0;
    int unused[4] = {}; // frames the slot's reserve has kept its item
};

// The shipped maps of data/maps, in catalogue order.
std::vector<std::string> ShippedMaps();

// The number of block cells of the loaded map (codes 0 to 14).
int BlockCellCount();

// FNV-1a over every listed player's slot, state and exact position and every team's score.
uint64_t MatchDigest();
