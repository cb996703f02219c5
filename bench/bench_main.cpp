// Entry point of the benchmarks: headless SDL (dummy video and audio drivers) with the
// 640x480 draw buffer open, as the game has it while it plays.

#include "platform/gfx.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!gfx_init(640, 480, false)) {
        fprintf(stderr, "no display for the benchmarks\n");
        return 1;
    }
    blitdest = screen;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
