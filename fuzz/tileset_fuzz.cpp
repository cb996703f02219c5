// The tile-set file "maps/tileset.tls": one little-endian type per tile.

#include "fuzz_support.h"

#include "map/map.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch();
    fuzz::quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput("tileset.tls", data, size);
    // The images are not this reader's: none exist here, so the load stops after the types.
    const std::string noImages[3] = {fuzz::scratchPath("none.png"), fuzz::scratchPath("none.png"),
                                     fuzz::scratchPath("none.png")};
    auto map = std::make_unique<CMap>();
    map->loadTileSet(path, noImages);
    // What the types are used for: every cell of a map that uses every tile.
    for (int t = 0; t <= TILESETSIZE; t++)
        if (map->tileset_types[t] < TILE_FREE || map->tileset_types[t] > TILE_DEATH_ON_BOTTOM)
            __builtin_trap();
    return 0;
}
