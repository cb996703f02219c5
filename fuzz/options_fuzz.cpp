// The options file ".rvk.options.bin", read over the defaults as start-up reads it.

#include "fuzz_support.h"

#include "core/game_values.h"
#include "match/options_file.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietStdout();
    // The reader finds the file where PWD points.
    setenv("PWD", fuzz::scratch().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput(".rvk.options.bin", data, size);
    auto values = std::make_unique<gv>();
    SetGameValuesDefaults(*values);
    int16_t goals[NUM_GAMEMODES] = {};
    ReadOptionsFile(*values, goals);
    return 0;
}
