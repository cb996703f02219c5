#pragma once

// The loaded program the benchmarks share: made at the first call and never closed (the
// process ends with the benchmarks), since one headless program may exist at a time.

#include "map/map.h"
#include "support/headless_match.h"

#include <string>

// The program's clock moves only when told to; `loaded` says whether the data loaded.
inline HeadlessClock& BenchClock() {
    static HeadlessClock* clock = new HeadlessClock();
    return *clock;
}

inline HeadlessProgram& BenchProgram() {
    static HeadlessProgram* program = [] {
        BenchClock();
        return new HeadlessProgram();
    }();
    return *program;
}

// The shipped map with the most to update and draw besides the players: block cells,
// moving platforms and animated tiles. Empty when no map starts.
inline std::string BusiestShippedMap() {
    std::string best;
    int most = -1;
    for (const std::string& map : ShippedMaps()) {
        HeadlessMatch match;
        MatchSetup setup;
        setup.map = map;
        setup.sound = false;
        if (!match.start(setup)) continue;
        const int things = BlockCellCount() + g_map.platform_count + g_map.back_animations.count +
                           g_map.front_animations.count;
        CleanUp();
        if (things > most) {
            most = things;
            best = map;
        }
    }
    return best;
}
