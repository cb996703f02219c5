// A map file of any version read at one depth (FUZZ_READ_TYPE: READ_FULL, READ_PREVIEW or
// READ_SUMMARY), as the map catalogue, the previews and a match start read it.

#include "fuzz_support.h"

#include "map/map.h"

#include <cstring>
#include <memory>

#ifndef FUZZ_READ_TYPE
#error "FUZZ_READ_TYPE names the read depth"
#endif

namespace {

// The generated tile set's types, which the old layouts take their cell types from.
TileType g_tileTypes[TILESETSIZE + 1];

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch();
    fuzz::quietStdout();
    CMap reference;
    const std::string noImages[3];
    reference.loadTileSet("data/maps/tileset.tls", noImages);
    memcpy(g_tileTypes, reference.tileset_types, sizeof(g_tileTypes));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput("input.map", data, size);
    // A fresh map each time: what one input leaves behind must not decide the next.
    auto map = std::make_unique<CMap>();
    memcpy(map->tileset_types, g_tileTypes, sizeof(g_tileTypes));
    map->loadMap(path, FUZZ_READ_TYPE);
    return 0;
}
