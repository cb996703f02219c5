#pragma once

#include "map/map.h"
#include "support/restore.h"

// g_map's cells emptied for a test that builds its scene by hand: every tile type free, no
// block, no moving platform. What the map held comes back when the guard ends, also after a
// failed assertion.
class ScopedEmptyMapCells {
  public:
    ScopedEmptyMapCells() {
        for (auto& column : g_map.tile_types)
            for (TileType& t : column)
                t = TILE_FREE;
        for (auto& column : g_map.blocks)
            for (IO_Block*& b : column)
                b = nullptr;
        g_map.platforms = nullptr;
        g_map.platform_count = 0;
    }
    ScopedEmptyMapCells(const ScopedEmptyMapCells&) = delete;
    ScopedEmptyMapCells& operator=(const ScopedEmptyMapCells&) = delete;

  private:
    ScopedRestore<decltype(CMap::tile_types)> types{g_map.tile_types};
    ScopedRestore<decltype(CMap::blocks)> blocks{g_map.blocks};
    ScopedRestore<decltype(CMap::platforms)> platforms{g_map.platforms};
    ScopedRestore<decltype(CMap::platform_count)> platformcount{g_map.platform_count};
};
