#pragma once

// What every fuzz target shares: a private scratch directory per process, the input
// written there as the file a reader opens, headless SDL for the readers that build
// surfaces, and quiet readers.
//
// The targets run from the fuzz build directory: the game's global catalogues scan its
// generated data/ tree while they are constructed, before any of this runs.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The scratch directory of this process (made on first use below $TMPDIR, removed at exit).
const std::string& scratch();
// scratch() + "/" + relative
std::string scratchPath(const std::string& relative);
// Writes the bytes to scratch()/relative (parent directories made) and returns the path.
std::string writeInput(const std::string& relative, const uint8_t* data, size_t size);
// The directory the target was started in: the build directory with data/.
const std::string& buildDir();

// Sends the readers' progress lines to /dev/null (FUZZ_VERBOSE=1 keeps them). libFuzzer
// reports on standard error, which stays.
void quietStdout();
// SDL with its dummy drivers and a 640x480 window, as the game's display, once.
void initVideo();
// Makes the working directory the scratch directory: readers that resolve "data/..." then
// see the small tree a target builds there.
void enterScratch();
// Links scratch()/relative to an existing path.
void linkInScratch(const std::string& relative, const std::string& target);

} // namespace fuzz
