// Entry point of the benchmarks: headless SDL (dummy video and audio drivers) with the
// 640x480 draw buffer open, as the game has it while it plays.

#include "platform/gfx.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <unistd.h>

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
    // The figures are the result: a table that did not all arrive (a full disk, a closed pipe)
    // is a failure, said as one.
    // The stream keeps only that a write failed, not why: one more byte asks again.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int why = write(STDOUT_FILENO, "\n", 1) < 0 ? errno : EIO;
        std::fprintf(stderr, "hopbrawl_bench: cannot write standard output: %s\n", std::strerror(why));
        return 1;
    }
    return 0;
}
