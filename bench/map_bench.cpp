// Loading cost of maps: a full read of one map with its pre-render (what a game start pays
// once), and summary reads of every map (what the map catalogue pays at start-up).

#include "map/map.h"
#include "platform/gfx.h"

#include <benchmark/benchmark.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Relative to the working directory, so the maps are found only when the run starts in the build
// folder. The final slash matters, as file names are appended to it directly.
const char* const kMapDir = "data/maps/";

std::vector<std::string> mapFiles() {
    std::vector<std::string> files;
    if (DIR* dir = opendir(kMapDir)) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            // The size test keeps the four-character compare within the name and leaves out a file
            // called just ".map"; "a.map", with five characters, passes.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".map") == 0)
                files.push_back(kMapDir + name);
        }
        closedir(dir);
    }
    // readdir promises no order; sorting makes the reading order, and the choice between maps of
    // equal size, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// The largest map: the most cells, platforms and areas to read and draw.
std::string largestMap(const std::vector<std::string>& files) {
    std::string best;
    // Starting at -1 lets even a file of 0 bytes be chosen, while a failed ftell, which gives -1,
    // never is. On a tie the first name stays.
    long bestsize = -1;
    for (const std::string& file : files) {
        if (FILE* f = fopen(file.c_str(), "rb")) {
            fseek(f, 0, SEEK_END);
            long size = ftell(f);
            fclose(f);
            if (size > bestsize) {
                bestsize = size;
                best = file;
            }
        }
    }
    return best;
}

// A 640x480 picture in the display's format, as start-up makes for the map pictures.
SDL_Surface* displayPicture() {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 16, 0, 0, 0, 0);
    // SDL_DisplayFormat makes a new surface, so the first one is freed here; the result is null if
    // either step fails.
    SDL_Surface* d = s ? SDL_DisplayFormat(s) : nullptr;
    if (s) SDL_FreeSurface(s);
    return d;
}

void BM_MapFullReadAndPredraw(benchmark::State& state) {
    std::vector<std::string> files = mapFiles();
    if (files.empty()) {
        state.SkipWithError("no maps in data/maps/");
        return;
    }
    std::string file = largestMap(files);
    const std::string images[3] = {"data/gfx/packs/Classic/tileset.png",
                                   "data/gfx/packs/Classic/tileset_medium.png",
                                   "data/gfx/packs/Classic/tileset_small.png"};
    g_map.loadTileSet("data/maps/tileset.tls", images);
    // This untimed read must come first: it fills in background_file, from which the background's
    // path is built.
    if (!g_map.loadMap(file, READ_FULL) ||
        !spr_background.init("data/gfx/packs/Classic/backgrounds/" + std::string(g_map.background_file))) {
        state.SkipWithError("the map or its background cannot be read");
        return;
    }
    spr_backmap.setSurface(displayPicture());
    spr_frontmap.setSurface(displayPicture());

    // Tile set, background and target pictures are ready by now, so an iteration pays only for the
    // read and the two draws.
    for (auto _ : state) {
        bool ok = g_map.loadMap(file, READ_FULL);
        g_map.predrawbackground(spr_background, spr_backmap);
        g_map.predrawforeground(spr_frontmap);
        benchmark::DoNotOptimize(ok);
    }
    state.SetLabel(file);
}
BENCHMARK(BM_MapFullReadAndPredraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_MapSummaryReadAll(benchmark::State& state) {
    std::vector<std::string> files = mapFiles();
    if (files.empty()) {
        state.SkipWithError("no maps in data/maps/");
        return;
    }
    for (auto _ : state) {
        for (const std::string& file : files) {
            bool ok = g_map.loadMap(file, READ_SUMMARY);
            benchmark::DoNotOptimize(ok);
        }
    }
    // An iteration reads the whole list, so the time per map is the reported time divided by this
    // counter: 900 us over 30 maps is 30 us each.
    state.counters["maps"] = double(files.size());
}
BENCHMARK(BM_MapSummaryReadAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
