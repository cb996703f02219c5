// A map filter file of "filters/", read after the summary cache at start-up.

#include "fuzz_support.h"
#include "map_tree.h"

#include "core/game_values.h"
#include "map/maplist.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietStdout();
    fuzz::buildMapTree();
    // A whole summary cache, written by the game, spares the map files: only the filter is read.
    {
        fuzz::MapCatalogue catalogue;
        catalogue.maps().ReadFilters();
        catalogue.maps().WriteMapSummaryCache();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("data/filters/fuzz.txt", data, size);
    fuzz::MapCatalogue catalogue;
    catalogue.maps().ReadFilters();
    // What the map browser does with a filter next: switch it on and step through its set.
    bool switchedOn[NUM_AUTO_FILTERS + 1] = {};
    switchedOn[NUM_AUTO_FILTERS] = true;
    catalogue.maps().ApplyFilters(switchedOn);
    for (int i = 0; i < catalogue.maps().GetFilteredCount(); i++)
        catalogue.maps().next(true);
    return 0;
}
