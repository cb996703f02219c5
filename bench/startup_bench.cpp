// Start-up cost, from the start of the process to the end of loading, in three pieces:
//  - the process itself up to the display: a child run of the game whose display cannot
//    open (exec, the static construction of every global with its catalogue scans, the
//    banner), which then ends at once;
//  - the catalogue scans alone, as static construction makes them;
//  - hopbrawl_main() in this process: display, audio, defaults, options file, the splash
//    with its loading frame (player 1 presses Select whenever the splash sleeps, so the
//    logo is skipped and the splash ends on the frame after loading), then shutdown.
// And the whole way as a player has it: BM_StartupToMainMenu, from the spawn of a child
// running the program with its real menu (bench/hopbrawl_startup_probe) to the menu's
// first frame on the display; the budget is under 0.5 s.
// Run from the build directory, which holds the generated data/ tree and the game.

#include "core/game_values.h"
#include "map/maplist.h"
#include "match/startup.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/musiclist.h"
#include "platform/skinlist.h"
#include "support/key_events.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char kGame[] = "./hopbrawl";
const char kProbe[] = "./bench/hopbrawl_startup_probe";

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
            pushKey(SDLK_RETURN);
        }
        systemClock().delay(ms);
    }
};

// Start-up alone: a menu that leaves the program at once, as its Exit does.
const MenuEntry kQuittingMenu = {[] {}, [] { game_values.runstate = RUN_QUIT; }};

void BM_StartupThroughLoading(benchmark::State& state) {
    PressingClock clock;
    for (auto _ : state) {
        const int status = hopbrawl_main(kQuittingMenu);
        if (status != 0) {
            state.SkipWithError("start-up failed");
            return;
        }
    }
}
BENCHMARK(BM_StartupThroughLoading)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// Seconds from the spawn to the first menu frame, negative when the probe did not get there;
// `cpu` gets the processor seconds the probe used (a figure a busy machine barely moves).
double secondsToMainMenu(double& cpu) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const std::string fd = "HOPBRAWL_MENU_FD=" + std::to_string(fds[1]);
    char* const argv[] = {const_cast<char*>(kProbe), nullptr};
    char* const envp[] = {const_cast<char*>("SDL_VIDEODRIVER=dummy"),
                          const_cast<char*>("SDL_AUDIODRIVER=dummy"), const_cast<char*>(fd.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child;
    const bool spawned = posix_spawn(&child, kProbe, &actions, nullptr, argv, envp) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char shown = 0;
    const bool read1 = spawned && read(fds[0], &shown, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    if (spawned) wait4(child, &status, 0, &usage);
    cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (!read1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(end - start).count();
}

void BM_StartupToMainMenu(benchmark::State& state) {
    if (access(kProbe, X_OK) != 0) {
        state.SkipWithError("run from the build directory: ./bench/hopbrawl_startup_probe not found");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        double used = 0;
        const double seconds = secondsToMainMenu(used);
        if (seconds < 0) {
            state.SkipWithError("the program did not reach its main menu");
            return;
        }
        state.SetIterationTime(seconds);
        cpu += used;
    }
    state.counters["probe_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupToMainMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5);

} // namespace
