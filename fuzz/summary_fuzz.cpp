// The map summary cache "maps/cache/mapsummary.txt", read at start-up before the maps
// it does not cover are read from their files.

#include "fuzz_support.h"
#include "map_tree.h"

#include "map/maplist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietStdout();
    fuzz::buildMapTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("data/maps/cache/mapsummary.txt", data, size);
    fuzz::MapCatalogue catalogue;
    catalogue.maps().ReadFilters();
    return 0;
}
