// A long session: four bots play every mode of the list and the three boss fights, cycle
// after cycle, on several shipped maps, with every powerup weight on and the stirrer
// keeping items, super throws, enemies and hazards coming; sound and music on, headless on
// the manual clock. Memory is sampled at the end of every cycle; once the first cycle has
// loaded everything a session loads, later cycles must not hold more. Nothing the program
// prints may be an error line.
//
// The short form (the default, run by every build) plays three cycles of short legs. The
// long form (scripts/soak: HOPBRAWL_SOAK=long) plays twenty cycles of 10,000 frames, that
// is 200,000 frames with a sample every 10,000.

#include "core/gamemode.h"
#include "match/mode_goals.h"
#include "support/headless_match.h"
#include "support/key_events.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif

#ifdef SOAK_ASAN
// The sanitizer runtime's allocator statistics (its allocator_interface.h, which GCC does
// not install): the bytes allocated and not yet freed, the quarantine not counted.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The shipped maps the legs rotate over: ice, hazards, warps, platforms and every block
// kind between them.
const char* const kSoakMaps[] = {
    "data/maps/Hopbrawl_Switchyard.map", "data/maps/Hopbrawl_Lagoon.map",  "data/maps/Hopbrawl_Foundry.map",
    "data/maps/Hopbrawl_Glacier.map",    "data/maps/Hopbrawl_Skyward.map", "data/maps/Hopbrawl_Meadow.map",
};
constexpr int kMapCount = sizeof(kSoakMaps) / sizeof(kSoakMaps[0]);

// The boss fights, by boss type, on their own maps.
const char* const kBossMaps[] = {
    "data/maps/special/dungeon.map",
    "data/maps/special/hills.map",
    "data/maps/special/volcano.map",
};
constexpr int kBossCount = 3;

// One cycle: every mode of the list, then every boss.
constexpr int kLegsPerCycle = NUM_GAMEMODES + kBossCount;

// Frames the results of a finished match are shown before a player leaves it.
constexpr int kResultFrames = 60;

struct Plan {
    int legFrames; // frames of each leg; a leg starts a new match of its mode when one ends
    int cycles;
    long frames() const { return static_cast<long>(legFrames) * kLegsPerCycle * cycles; }
};

// Long: 500-frame legs make a 10,000-frame cycle, so a sample falls every 10,000 frames.
constexpr Plan kLong = {500, 20};
constexpr Plan kShort = {100, 3};

// What a cycle may hold over the first one. Samples fall between matches, after the
// clean-up, so what is live is the loaded program alone. The check reads the heap bytes in
// use, not resident memory: resident memory also holds the heap's own slack (glibc keeps
// the freed pages of its arenas, and where a map's full-screen pictures land, 600 kB each
// at the display's 16 bits, differs from one load to the next: 100-300 kB between cycles),
// which would hide a small leak. What varies between samples of the heap in use is SDL's
// and the mixer's own, whose audio thread runs on the real clock: about 10 kB over the
// short form and 15 kB over the long one, also with every core busy. The short form's
// last sample is 4,000 frames past the first, the long form's 190,000.
#ifdef SOAK_ASAN
// The sanitizer's allocator counts the bytes requested and not freed, exactly, without its
// quarantine. A leak of 2 bytes a frame passes the allowance in the long form, of 66 in the
// short one.
constexpr long kAllowedGrowth = 256 * 1024;
#else
// glibc counts the chunks in use, each request rounded up with its header (a 64-byte
// request takes 80 bytes). A leak of 64 bytes a frame passes the allowance in the short
// form three times over (320 kB); in the long form any block leaked once a frame does
// (each takes at least 32 bytes).
constexpr long kAllowedGrowth = 96 * 1024;
// Resident memory as well, with room for the heap's slack: a leak outside the heap (maps
// of files, threads) shows here only.
constexpr long kAllowedResidentGrowth = 1024 * 1024;
#endif

long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = fopen("/proc/self/statm", "r")) {
        if (fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// The heap bytes in use: under AddressSanitizer (whose quarantine keeps freed blocks
// resident until it is full, and whose shadow grows with it) its allocator's count, else
// glibc's count of the chunks in use, in its arenas and in blocks mapped on their own.
long measuredBytes() {
#ifdef SOAK_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

// Standard output into a file for its lifetime: the program's log, read afterwards.
class CapturedStdout {
  public:
    explicit CapturedStdout(const std::string& path) {
        fflush(stdout);
        saved = dup(fileno(stdout));
        if (!freopen(path.c_str(), "w", stdout)) saved = -1;
    }
    ~CapturedStdout() {
        fflush(stdout);
        if (saved >= 0) {
            dup2(saved, fileno(stdout));
            close(saved);
        }
    }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;
    bool ok() const { return saved >= 0; }

  private:
    int saved = -1;
};

void flushEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

class Soak : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    // Starts a match of the leg: a mode of the list on a shipped map at its smallest goal
    // (so that matches end and are left within the legs), or a boss fight as the boss-map
    // switch starts it.
    bool begin(int leg, int cycle, unsigned seed) {
        MatchSetup setup;
        setup.seed = seed;
        setup.music = true;
        if (leg < NUM_GAMEMODES) {
            setup.map = kSoakMaps[(leg + cycle) % kMapCount];
            setup.mode = static_cast<int16_t>(leg);
            setup.goal = g_iModeGoalSteps[leg];
            return match.start(setup);
        }
        const int boss = leg - NUM_GAMEMODES;
        setup.map = kBossMaps[boss];
        if (!match.start(setup)) return false;
        CleanUp();
        game_values.gamemode = bossgamemode;
        static_cast<CGM_Boss*>(bossgamemode)->SetBossType(static_cast<int16_t>(boss));
        srand(seed);
        SetupMatch();
        return true;
    }

    // Plays one leg of exactly `frames` frames; answers the matches started.
    int playLeg(int leg, int cycle, int frames) {
        int matches = 0;
        while (frames > 0) {
            const unsigned seed = static_cast<unsigned>(cycle * 1000 + leg * 10 + matches + 1);
            if (!begin(leg, cycle, seed)) {
                ADD_FAILURE() << "leg " << leg << " of cycle " << cycle << " did not start";
                return matches;
            }
            matches++;
            CGameMode* mode = game_values.gamemode;
            if (leg >= NUM_GAMEMODES) {
                EXPECT_EQ(mode, bossgamemode);
            }
            MatchStirrer stirrer;
            int shown = 0;
            bool left = false;
            for (; frames > 0 && !left; frames--) {
                if (game_values.fadealpha == 0 && !mode->gameover) stirrer.beforeFrame();
                if (!match.frame()) {
                    left = game_values.runstate != RUN_IN_GAME;
                    if (!left) SetupMatch(); // a secret's boss switch: the next match begins
                    mode = game_values.gamemode;
                    continue;
                }
                if (mode->gameover && ++shown == kResultFrames) pushKey(SDLK_ESCAPE);
            }
            if (!left) {
                CleanUp();
                flushEvents(); // an Exit pressed on the leg's last frame
            }
        }
        return matches;
    }

    HeadlessClock clock;
    HeadlessProgram program;
    HeadlessMatch match;
};

TEST_F(Soak, EveryModeAndBossCycleAfterCycleHoldsNoMoreMemoryAndPrintsNoError) {
    const char* form = getenv("HOPBRAWL_SOAK");
    const bool longForm = form && strcmp(form, "long") == 0;
    const Plan plan = longForm ? kLong : kShort;
    SetEveryPowerupWeight(5); // the program's game values are given back with it
    game_values.friendlyfire = true;

    TempDir dir;
    const std::string log = dir.file("stdout.txt");
    std::vector<long> measured, resident;
    std::vector<int> matches(kLegsPerCycle);
    {
        CapturedStdout capture(log);
        ASSERT_TRUE(capture.ok());
        for (int cycle = 0; cycle < plan.cycles; cycle++) {
            for (int leg = 0; leg < kLegsPerCycle; leg++)
                matches[leg] += playLeg(leg, cycle, plan.legFrames);
            measured.push_back(measuredBytes());
            resident.push_back(residentBytes());
            const long frame = static_cast<long>(cycle + 1) * plan.legFrames * kLegsPerCycle;
            fprintf(stderr, "soak: frame %ld: heap in use %ld bytes, resident %ld bytes\n", frame, measured.back(),
                    resident.back());
        }
    }
    RecordProperty("frames", std::to_string(plan.frames()));

    for (int leg = 0; leg < kLegsPerCycle; leg++)
        EXPECT_GE(matches[leg], plan.cycles) << "leg " << leg << " played every cycle";

    // After the first cycle: no sample above the first by more than the allowance.
    std::ostringstream samples;
    for (size_t i = 0; i < measured.size(); i++)
        samples << " " << measured[i];
    for (size_t i = 1; i < measured.size(); i++)
        EXPECT_LE(measured[i] - measured[0], kAllowedGrowth)
            << "heap in use after cycle " << i + 1 << " over the first cycle's; samples:" << samples.str();
#ifndef SOAK_ASAN
    std::ostringstream residentSamples;
    for (long r : resident)
        residentSamples << " " << r;
    for (size_t i = 1; i < resident.size(); i++)
        EXPECT_LE(resident[i] - resident[0], kAllowedResidentGrowth)
            << "resident after cycle " << i + 1 << " over the first cycle's; samples:" << residentSamples.str();
#endif

    const std::string printed = readFile(log);
    EXPECT_NE(printed.find("loading map"), std::string::npos) << "the program's log was captured";
    std::istringstream lines(printed);
    std::string line;
    int errors = 0;
    while (std::getline(lines, line))
        if (line.find("ERROR") != std::string::npos && ++errors <= 5) ADD_FAILURE() << "printed: " << line;
    EXPECT_EQ(errors, 0);
}

} // namespace
