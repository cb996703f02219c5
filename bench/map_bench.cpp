// Loading cost of maps: a full read of one map with its pre-render (what a game start pays
// once), and summary reads of every map (what the map catalogue pays at start-up).

#include "map/map.h"
#include "match/globals.h"

#include <benchmark/benchmark.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const kMapDir = "data/maps/";

std::vector<std::string> mapFiles() {
    std::vector<std::string> files;
    if (DIR* dir = opendir(kMapDir)) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".map") == 0)
                files.push_back(kMapDir + name);
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The reader logs every map it loads; the figures are about the reading, not the terminal.
class QuietStdout {
  public:
    QuietStdout() {
        fflush(stdout);
        saved = dup(fileno(stdout));
        if (!freopen("/dev/null", "w", stdout))
            saved = -1;
    }
    ~QuietStdout() {
        fflush(stdout);
        if (saved >= 0) {
            dup2(saved, fileno(stdout));
            close(saved);
        }
    }

  private:
    int saved = -1;
};

void BM_MapFullRead(benchmark::State& state) {
    std::vector<std::string> files = mapFiles();
    if (files.empty()) {
        state.SkipWithError("no maps in data/maps/");
        return;
    }
    QuietStdout quiet;
    for (auto _ : state) {
        bool ok = g_map.loadMap(files.front(), READ_FULL);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_MapFullRead)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MapSummaryReadAll(benchmark::State& state) {
    std::vector<std::string> files = mapFiles();
    if (files.empty()) {
        state.SkipWithError("no maps in data/maps/");
        return;
    }
    QuietStdout quiet;
    for (auto _ : state) {
        for (const std::string& file : files) {
            bool ok = g_map.loadMap(file, READ_SUMMARY);
            benchmark::DoNotOptimize(ok);
        }
    }
    state.counters["maps"] = double(files.size());
}
BENCHMARK(BM_MapSummaryReadAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
