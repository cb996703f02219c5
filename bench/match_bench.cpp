// The cost of a frame of play: one game-loop frame of four bots in a Classic match (update,
// draw and present) on the busiest shipped map, against the floor every frame pays in the
// same setup (the background blit and the present). Sound is off: its mixing runs on the
// audio thread and is not the frame's work. The armed variants play the same match with
// every powerup weight on and a stirrer that keeps every stored item, super throws and the
// enemies and hazards coming (support/headless_match.h, MatchStirrer).
//
// For instruction counts, the fixed-length variants under callgrind, collecting only inside
// the measured piece (from the build directory):
//   valgrind --tool=callgrind --toggle-collect='MeasuredMatchFrame(HeadlessMatch&)'
//            bench/hopbrawl_bench --benchmark_filter='BM_MatchFrame1000'
//   valgrind --tool=callgrind --toggle-collect='MeasuredFloorFrame()'
//            bench/hopbrawl_bench --benchmark_filter='BM_MatchFrameFloor1000'
// then divide the total Ir by 1,000.

#include "bench_program.h"
#include "core/gamemode.h"
#include "map/map.h"
#include "platform/gfx.h"
#include "quiet_stdout.h"
#include "support/headless_match.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Loaded once for the whole run and never closed: the process ends with the benchmarks.
HeadlessClock* g_clock = nullptr;
HeadlessProgram* g_program = nullptr;
std::string g_busiest;

MatchSetup classicSpec(const std::string& map) {
    MatchSetup setup;
    setup.map = map;
    setup.mode = 0;
    setup.goal = 10;
    setup.seed = 1;
    setup.sound = false;
    return setup;
}

} // namespace

// The two measured pieces, kept out of line so that callgrind can collect inside them
// alone (--toggle-collect): the fade-in frames of a match start do not count.
// A frame on the clock of a paced frame, so that the sound guard and anything else reading
// the clock see time pass as in play.
__attribute__((noinline)) bool MeasuredMatchFrame(HeadlessMatch& match) {
    g_clock->now += 16;
    return match.frame();
}

__attribute__((noinline)) void MeasuredFloorFrame() {
    spr_backmap.draw(0, 0);
    gfx_present();
}

namespace {

bool ready(benchmark::State& state) {
    if (!g_program) {
        g_program = &BenchProgram();
        g_clock = &BenchClock();
        if (g_program->loaded()) g_busiest = BusiestShippedMap();
    }
    if (!g_program->loaded() || g_busiest.empty()) {
        state.SkipWithError("run from the build directory: the data could not be loaded");
        return false;
    }
    game_values.framelimit = 0; // the frame's work, without the wait for the next
    return true;
}

// One frame per iteration; a match that is over is replaced by a new one off the clock.
// Armed: every powerup weight on and the stirrer run before each frame.
void runFrames(benchmark::State& state, bool armed = false) {
    if (!ready(state)) return;
    QuietStdout quiet;
    int16_t weights[NUM_POWERUP_WEIGHTS];
    std::copy(std::begin(game_values.powerupweights), std::end(game_values.powerupweights), weights);
    if (armed) SetEveryPowerupWeight(5);
    MatchStirrer stirrer;
    HeadlessMatch match;
    unsigned seed = 1;
    match.startPlaying(classicSpec(g_busiest));
    for (auto _ : state) {
        if (game_values.gamemode->gameover) {
            state.PauseTiming();
            CleanUp();
            MatchSetup setup = classicSpec(g_busiest);
            setup.seed = ++seed;
            match.startPlaying(setup);
            state.ResumeTiming();
        }
        // The stirrer's own work is a few stores, and the objects it makes are what the
        // modes make during play.
        if (armed) stirrer.beforeFrame();
        MeasuredMatchFrame(match);
    }
    CleanUp();
    std::copy(std::begin(weights), std::end(weights), game_values.powerupweights);
    state.SetLabel(g_busiest + (armed ? ", armed" : ""));
}

void BM_MatchFrame(benchmark::State& state) {
    runFrames(state);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

void BM_MatchFrame1000(benchmark::State& state) {
    runFrames(state);
}
BENCHMARK(BM_MatchFrame1000)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_MatchFrameArmed(benchmark::State& state) {
    runFrames(state, true);
}
BENCHMARK(BM_MatchFrameArmed)->Unit(benchmark::kMicrosecond);

void BM_MatchFrameArmed1000(benchmark::State& state) {
    runFrames(state, true);
}
BENCHMARK(BM_MatchFrameArmed1000)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The same map loaded and pre-drawn; only the background blit and the present.
void runFloor(benchmark::State& state) {
    if (!ready(state)) return;
    QuietStdout quiet;
    HeadlessMatch match;
    match.startPlaying(classicSpec(g_busiest));
    for (auto _ : state)
        MeasuredFloorFrame();
    CleanUp();
    state.SetLabel(g_busiest);
}
void BM_MatchFrameFloor(benchmark::State& state) {
    runFloor(state);
}
BENCHMARK(BM_MatchFrameFloor)->Unit(benchmark::kMicrosecond);

void BM_MatchFrameFloor1000(benchmark::State& state) {
    runFloor(state);
}
BENCHMARK(BM_MatchFrameFloor1000)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
