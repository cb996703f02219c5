// The cost of one menu frame: the game setup screen with the live preview of its map
// field (moving platforms and animated tiles at half scale), drawn and presented as the
// menu loop does it.

#include "bench_program.h"
#include "menu/menu.h"
#include "platform/gfx.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_MenuFrameGameSetup(benchmark::State& state) {
    if (!BenchProgram().loaded()) {
        state.SkipWithError("run from the build directory: the data could not be loaded");
        return;
    }
    auto menu = std::make_unique<Menu>();
    menu->CreateMenu();
    menu->currentmenu = &menu->gamesetupmenu;
    menu->RefreshSetupPreview();
    for (auto _ : state) {
        menu->UpdateAndDrawScreen();
        gfx_present();
    }
    menu.reset();
}
BENCHMARK(BM_MenuFrameGameSetup)->Unit(benchmark::kMicrosecond);

} // namespace
