// The memory a four-bot match holds at its peak: the loaded program (every graphic and
// sound start-up loads, as the splash loads them) and a Classic match of four bots on the
// busiest shipped map with sound and music on, every powerup weight on and the stirrer
// keeping stored items, super throws, enemies and hazards coming, for a minute of play.
// The figure is the process's peak resident set (VmHWM), so run it alone in its process:
//   bench/hopbrawl_bench --benchmark_filter=BM_FourBotMatchPeakResident
// The budget is under 48 MB.

#include "bench_program.h"
#include "core/gamemode.h"
#include "map/map.h"
#include "match/game_loop.h"
#include "support/headless_match.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr int kFrames = 3750; // a minute at the game's 62.5 frames a second

// A line of /proc/self/status in bytes ("VmHWM", "VmRSS"); 0 when missing.
double statusBytes(const char* field) {
    FILE* f = fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double bytes = 0;
    const size_t length = strlen(field);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            bytes = atof(line + length + 1) * 1024.0; // the kernel gives kB
            break;
        }
    fclose(f);
    return bytes;
}

void BM_FourBotMatchPeakResident(benchmark::State& state) {
    HeadlessProgram& program = BenchProgram();
    HeadlessClock& clock = BenchClock();
    if (!program.loaded() || ShippedMaps().empty()) {
        state.SkipWithError("run from the build directory: the data could not be loaded");
        return;
    }
    int16_t weights[NUM_POWERUP_WEIGHTS];
    std::copy(std::begin(game_values.powerupweights), std::end(game_values.powerupweights), weights);
    SetEveryPowerupWeight(5);
    // The busiest map, as the frame benchmarks play.
    const std::string busiest = BusiestShippedMap();
    int frames = 0;
    for (auto _ : state) {
        MatchSetup setup;
        setup.map = busiest;
        setup.mode = 0;
        setup.goal = 20;
        setup.seed = 1;
        setup.music = true;
        HeadlessMatch match;
        MatchStirrer stirrer;
        if (!match.startPlaying(setup)) {
            state.SkipWithError("the match did not start");
            break;
        }
        for (frames = 0; frames < kFrames && !game_values.gamemode->gameover; frames++) {
            stirrer.beforeFrame();
            clock.now += 16;
            match.frame();
        }
        CleanUp();
    }
    std::copy(std::begin(weights), std::end(weights), game_values.powerupweights);
    state.counters["peak_MB"] = statusBytes("VmHWM") / (1024.0 * 1024.0);
    state.counters["resident_MB"] = statusBytes("VmRSS") / (1024.0 * 1024.0);
    state.counters["frames"] = frames;
    state.SetLabel(busiest + ", armed, sound and music");
}
BENCHMARK(BM_FourBotMatchPeakResident)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
