#pragma once

// The loaded program the benchmarks share: made at the first call and never closed (the
// process ends with the benchmarks), since one headless program may exist at a time.

#include "quiet_stdout.h"
#include "support/headless_match.h"

// The program's clock moves only when told to; `loaded` says whether the data loaded.
inline HeadlessClock& BenchClock() {
    static HeadlessClock* clock = new HeadlessClock();
    return *clock;
}

inline HeadlessProgram& BenchProgram() {
    static HeadlessProgram* program = [] {
        BenchClock();
        QuietStdout quiet;
        return new HeadlessProgram();
    }();
    return *program;
}
