// The cost of a frame of play: one game-loop frame of four bots in a Classic match (update,
// draw and present) on the busiest shipped map, against the floor every frame pays in the
// same setup (the background blit and the present). Sound is off: its mixing runs on the
// audio thread and is not the frame's work. The armed variants play the same match with
// every powerup weight on and a stirrer that keeps every stored item, super throws and the
// enemies and hazards coming (support/headless_match.h, MatchStirrer).
//
// For the budget of the frame over the floor, BM_MatchFrameOverFloor times both on the same
// stretch of play in turns, in several passes (see there): timed one after the other, as
// BM_MatchFrame and BM_MatchFrameFloor are, a change of the machine's speed between the two
// moves their ratio by a quarter.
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
#include "support/headless_match.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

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

// A match that is over makes way for the next, on the next seed.
void startNextMatch(HeadlessMatch& match, unsigned& seed) {
    CleanUp();
    MatchSetup setup = classicSpec(g_busiest);
    setup.seed = ++seed;
    match.startPlaying(setup);
}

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
            startNextMatch(match, seed);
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

// ---- The frame over the floor, for the budget ----------------------------------------
//
// The same stretch of play, two minutes from seed 1 (7,200 frames: the first match whole and
// the start of the next, as the timing of BM_MatchFrame covers about), played in 16 passes.
// Each pass goes in turns: 100 frames of the match, then 100 floor frames (the match's own
// background and present, which the match's next frame draws over: play goes on as it
// would alone), so that a change of the machine's speed during a pass hits both alike. Each
// pass runs on the next processor in turn: on a shared or virtual machine one processor can
// be slowed for seconds by work beside it, and it slows the frame more than the floor (the
// floor is two plain copies, the frame mostly keyed and blended sprites), so a run that
// stays on it measures a higher ratio throughout.
//
// Waiting on other work only ever adds time, so the figure takes, for every turn, the least
// time any pass gave it, and divides the sum of these for the frames by the same for the
// floor. Reported counters:
//   ratio                 that figure
//   ratio_low, ratio_high the lowest and highest ratio of a single pass (its frame time over
//                         its floor time): how much the passes disagreed
//   frame_us, floor_us    the least times per frame behind the figure
//   cpu_ratio             the same figure from the thread's processor time
//   passes                the number of passes
// Every pass must play the same frames: the run fails when a pass ends on another state.

namespace {

constexpr int kStretchFrames = 7200;
constexpr int kTurnFrames = 100;
constexpr int kTurns = kStretchFrames / kTurnFrames;
constexpr int kPasses = 16;

struct TurnTimes {
    double frame = 0;    // wall time, microseconds
    double floor = 0;
    double frameCpu = 0; // processor time of the thread, microseconds
    double floorCpu = 0;
};

// A wall clock and a processor-time clock read together.
struct Stamp {
    std::chrono::steady_clock::time_point wall;
    double cpu;
};

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

Stamp stamp() {
    return {std::chrono::steady_clock::now(), threadCpuMicros()};
}

// Adds the time since `from` to the two sums.
void addSince(const Stamp& from, double& wall, double& cpu) {
    const Stamp to = stamp();
    wall += std::chrono::duration<double, std::micro>(to.wall - from.wall).count();
    cpu += to.cpu - from.cpu;
}

// Puts the calling thread on one processor after another of those it may run on, and back
// on all of them at the end. Where that cannot be done, the passes run where they are put.
class ProcessorTurns {
  public:
    ProcessorTurns() {
#ifdef __linux__
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
#endif
    }
    ~ProcessorTurns() {
#ifdef __linux__
        if (!cpus.empty()) sched_setaffinity(0, sizeof allowed, &allowed);
#endif
    }
    ProcessorTurns(const ProcessorTurns&) = delete;
    ProcessorTurns& operator=(const ProcessorTurns&) = delete;

    void moveTo(int pass) {
#ifdef __linux__
        if (cpus.size() < 2) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpus[static_cast<size_t>(pass) % cpus.size()], &one);
        sched_setaffinity(0, sizeof one, &one);
#else
        (void)pass;
#endif
    }

  private:
#ifdef __linux__
    cpu_set_t allowed;
#endif
    std::vector<int> cpus;
};

// One pass over the stretch, each turn's times into `turns`; answers the state it ends on.
uint64_t playPass(std::vector<TurnTimes>& turns) {
    HeadlessMatch match;
    unsigned seed = 1;
    match.startPlaying(classicSpec(g_busiest));
    for (TurnTimes& turn : turns) {
        turn = TurnTimes();
        Stamp from = stamp();
        for (int k = 0; k < kTurnFrames; ++k) {
            if (game_values.gamemode->gameover) { // replaced off the clock
                addSince(from, turn.frame, turn.frameCpu);
                startNextMatch(match, seed);
                from = stamp();
            }
            MeasuredMatchFrame(match);
        }
        addSince(from, turn.frame, turn.frameCpu);

        from = stamp();
        for (int k = 0; k < kTurnFrames; ++k)
            MeasuredFloorFrame();
        addSince(from, turn.floor, turn.floorCpu);
    }
    const uint64_t digest = MatchDigest();
    CleanUp();
    return digest;
}

void BM_MatchFrameOverFloor(benchmark::State& state) {
    if (!ready(state)) return;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    std::vector<TurnTimes> least(kTurns, TurnTimes{kNever, kNever, kNever, kNever});
    std::vector<TurnTimes> turns(kTurns);
    double ratioLow = kNever;
    double ratioHigh = 0;
    uint64_t digest = 0;
    bool same = true;
    for (auto _ : state) {
        ProcessorTurns processors;
        for (int pass = 0; pass < kPasses; ++pass) {
            processors.moveTo(pass);
            const uint64_t ended = playPass(turns);
            if (pass == 0) digest = ended;
            same = same && ended == digest;

            double frame = 0;
            double floor = 0;
            for (int j = 0; j < kTurns; ++j) {
                const TurnTimes& t = turns[j];
                frame += t.frame;
                floor += t.floor;
                TurnTimes& l = least[j];
                l.frame = std::min(l.frame, t.frame);
                l.floor = std::min(l.floor, t.floor);
                l.frameCpu = std::min(l.frameCpu, t.frameCpu);
                l.floorCpu = std::min(l.floorCpu, t.floorCpu);
            }
            ratioLow = std::min(ratioLow, frame / floor);
            ratioHigh = std::max(ratioHigh, frame / floor);
        }
    }
    if (!same) {
        state.SkipWithError("the passes played different frames: the figure would compare unlike turns");
        return;
    }
    TurnTimes sum;
    for (const TurnTimes& l : least) {
        sum.frame += l.frame;
        sum.floor += l.floor;
        sum.frameCpu += l.frameCpu;
        sum.floorCpu += l.floorCpu;
    }
    state.counters["ratio"] = sum.frame / sum.floor;
    state.counters["ratio_low"] = ratioLow;
    state.counters["ratio_high"] = ratioHigh;
    state.counters["frame_us"] = sum.frame / kStretchFrames;
    state.counters["floor_us"] = sum.floor / kStretchFrames;
    state.counters["cpu_ratio"] = sum.frameCpu / sum.floorCpu;
    state.counters["passes"] = kPasses;
    state.SetLabel(g_busiest);
}
BENCHMARK(BM_MatchFrameOverFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
