// Start-up cost, from the start of the process to the end of loading, in three pieces:
//  - the process itself up to the display: a child run of the game whose display cannot
//    open (exec, the static construction of every global with its catalogue scans, the
//    banner), which then ends at once;
//  - the catalogue scans alone, as static construction makes them;
//  - hopbrawl_main() in this process: display, audio, defaults, options file, the splash
//    with its loading frame (player 1 presses Select whenever the splash sleeps, so the
//    logo is skipped and the splash ends on the frame after loading), then shutdown.
// Run from the build directory, which holds the generated data/ tree and the game.

#include "core/game_values.h"
#include "map/maplist.h"
#include "match/startup.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/musiclist.h"
#include "platform/skinlist.h"
#include "quiet_stdout.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char kGame[] = "./hopbrawl";

void BM_ProcessStartToDisplay(benchmark::State& state) {
    if (access(kGame, X_OK) != 0) {
        state.SkipWithError("run from the build directory: ./hopbrawl not found");
        return;
    }
    const std::string command =
        std::string("SDL_VIDEODRIVER=nosuchdriver ") + kGame + " < /dev/null > /dev/null";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
            state.SkipWithError("the game did not end at the display as expected");
            return;
        }
    }
}
BENCHMARK(BM_ProcessStartToDisplay)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void BM_CatalogueScans(benchmark::State& state) {
    for (auto _ : state) {
        QuietStdout quiet;
        FiltersList filters;
        MapList maps(filters);
        SkinList skins;
        AnnouncerList announcers;
        MusicList music;
        GraphicsList menuPacks;
        GraphicsList gamePacks;
        SoundsList soundPacks;
        TourList tours;
        benchmark::DoNotOptimize(maps.GetCount() + music.GetCurrentIndex() + tours.GetCount());
    }
}
BENCHMARK(BM_CatalogueScans)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

// The real clock, with a Select press whenever the program sleeps and none is pending.
class PressingClock : public Clock {
  public:
    PressingClock() { setClock(this); }
    ~PressingClock() override { setClock(nullptr); }
    uint32_t ticks() override { return systemClock().ticks(); }
    void delay(uint32_t ms) override {
        SDL_Event pending;
        if (SDL_PeepEvents(&pending, 1, SDL_PEEKEVENT, SDL_KEYDOWNMASK) == 0) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.sym = SDLK_RETURN;
            SDL_PushEvent(&event);
            event.type = SDL_KEYUP;
            event.key.state = SDL_RELEASED;
            SDL_PushEvent(&event);
        }
        systemClock().delay(ms);
    }
};

// Start-up alone: a menu that leaves the program at once, as its Exit does.
const MenuEntry kQuittingMenu = {[] {}, [] { game_values.runstate = RUN_QUIT; }};

void BM_StartupThroughLoading(benchmark::State& state) {
    PressingClock clock;
    for (auto _ : state) {
        int status;
        {
            QuietStdout quiet;
            status = hopbrawl_main(kQuittingMenu);
        }
        if (status != 0) {
            state.SkipWithError("start-up failed");
            return;
        }
    }
}
BENCHMARK(BM_StartupThroughLoading)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

} // namespace
