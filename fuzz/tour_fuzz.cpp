// A tour file, read against the generated maps with the game's modes for random goals.

#include "fuzz_support.h"

#include "core/game_values.h"
#include "map/maplist.h"
#include "match/modes/modes.h"
#include "menu/tour_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch();
    fuzz::quietStdout();
    CreateModesAndScores();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput("tour.txt", data, size);
    srand(1); // the random replacements repeat for a repeated input
    const MapIterator before = maplist.GetCurrent();
    TourFileContents tour = ReadTourStops(path, maplist);
    if (maplist.GetCurrent() != before || tour.stops.size() > kMaxTourStops) __builtin_trap();
    // Any number is a stop's points, zero and below included; the mode is always one of the game's.
    for (const auto& stop : tour.stops)
        if (stop->mode < 0 || stop->mode >= NUM_GAMEMODES) __builtin_trap();
    return 0;
}
