// The menu's map pictures: one frame of the game setup screen's map field (its update, which
// moves the preview's platforms, and its draw) on the shipped map with the most moving
// platforms; and a page of the map browser, first with no thumbnail cached (nine maps read
// and drawn, nine files written) and then again with all nine cached (nine files read).
//
// The loading steps of both pause 10 ms between them; the clock here does not wait, so the
// figures are the work alone, and the counter "pauses_ms" gives what the pauses add per
// iteration in the program.

#include "bench_program.h"
#include "map/map.h"
#include "map/maplist.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "support/headless_match.h"
#include "ui/map_browser.h"
#include "ui/map_field.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// Time passes only by the pauses, which it adds up.
class PauseCountingClock : public Clock {
  public:
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override {
        now += ms;
        paused += ms;
    }
    uint32_t now = 1000;
    uint64_t paused = 0;
};

PauseCountingClock g_clock;
Clock* g_previousClock = nullptr;

void done() {
    setClock(g_previousClock == &systemClock() ? nullptr : g_previousClock);
}

// The program as start-up leaves it, shared with the other benchmarks of the run.
bool ready(benchmark::State& state) {
    const bool loaded = BenchProgram().loaded();
    g_previousClock = &currentClock();
    setClock(&g_clock);
    if (!loaded || maplist.GetCount() == 0) {
        done();
        state.SkipWithError("run from the build directory: the data could not be loaded");
        return false;
    }
    return true;
}

// The catalogue position of the shipped map with the most moving platforms.
MapIterator busiestMap() {
    MapIterator best = maplist.GetCurrent();
    int most = -1;
    for (int k = 0; k < maplist.GetCount(); k++) {
        MapIterator it = maplist.GetIteratorAt((unsigned short)k, false);
        if (!g_map.loadMap(it->second->path, READ_PREVIEW)) continue;
        if (g_map.platform_count > most) {
            most = g_map.platform_count;
            best = it;
        }
    }
    return best;
}

// A data directory of its own, so that the shipped cache is left alone: the maps copied,
// an empty "maps/cache/", the rest linked; the working directory moves into it.
class ScratchData {
  public:
    ScratchData() : previous(fs::current_path()) {
        char pattern[] = "/tmp/hopbrawl_bench_XXXXXX";
        root = mkdtemp(pattern) ? fs::path(pattern) : fs::path();
        if (root.empty()) return;
        const fs::path shipped = previous / "data";
        fs::create_directories(root / "data" / "maps" / "cache");
        for (const fs::directory_entry& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "maps")
                fs::create_symlink(e.path(), root / "data" / e.path().filename());
        for (const fs::directory_entry& e : fs::directory_iterator(shipped / "maps")) {
            if (e.path().filename() == "cache") continue;
            if (e.path().extension() == ".map")
                fs::copy_file(e.path(), root / "data" / "maps" / e.path().filename());
            else
                fs::create_symlink(e.path(), root / "data" / "maps" / e.path().filename());
        }
        fs::current_path(root);
    }
    ~ScratchData() {
        fs::current_path(previous);
        if (!root.empty()) fs::remove_all(root);
    }
    bool ok() const { return !root.empty(); }
    void clearCache() const {
        for (const fs::directory_entry& e : fs::directory_iterator(root / "data" / "maps" / "cache"))
            fs::remove(e.path());
    }

  private:
    fs::path previous;
    fs::path root;
};

} // namespace

void BM_MapFieldFrame(benchmark::State& state) {
    if (!ready(state)) return;
    const MapIterator saved = maplist.GetCurrent();
    maplist.SetCurrent(busiestMap());
    MI_MapField field(&spr_selectfield, 70, 165, "Map", 500, 120, true);
    for (auto _ : state) {
        field.Update();
        field.Draw();
    }
    state.SetLabel(std::string(field.GetMapName()) + ", " + std::to_string(g_map.platform_count) +
                   " platforms");
    maplist.SetCurrent(saved);
    done();
}
BENCHMARK(BM_MapFieldFrame)->Unit(benchmark::kMicrosecond);

// One page of nine maps; `cached` says whether their thumbnails are on disk already.
void runBrowserPage(benchmark::State& state, bool cached) {
    if (!ready(state)) return;
    ScratchData scratch;
    if (!scratch.ok()) {
        state.SkipWithError("no temporary directory");
        done();
        return;
    }
    const MapIterator saved = maplist.GetCurrent();
    maplist.SetCurrent(maplist.GetIteratorAt(0, true));
    MI_MapBrowser browser;
    browser.Reset(1); // the cache of the first page is filled
    uint64_t paused = 0;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            scratch.clearCache();
            state.ResumeTiming();
        }
        const uint64_t before = g_clock.paused;
        browser.Reset(1);
        paused += g_clock.paused - before;
    }
    state.counters["pauses_ms"] = benchmark::Counter(double(paused), benchmark::Counter::kAvgIterations);
    maplist.SetCurrent(saved);
    done();
}

void BM_MapBrowserFirstVisit(benchmark::State& state) {
    runBrowserPage(state, false);
}
BENCHMARK(BM_MapBrowserFirstVisit)->Unit(benchmark::kMillisecond);

void BM_MapBrowserSecondVisit(benchmark::State& state) {
    runBrowserPage(state, true);
}
BENCHMARK(BM_MapBrowserSecondVisit)->Unit(benchmark::kMillisecond);
