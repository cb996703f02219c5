// Spawn areas: the free rectangles of cells where players (kind 0) and items and mode objects
// (kind 1) may appear, and the rule by which map files make them from the cells.

#include "map/map.h"

#include <cstring>

namespace {

bool isDeadlyFromAbove(TileType t) {
    return t == TILE_DEATH_ON_TOP || t == TILE_DEATH;
}

// Blocks that stay where they are: a player may stand on them for good.
bool isLastingBlock(int16_t code) {
    return code == BLOCKCELL_POWERUP || code == BLOCKCELL_FLIP || code == BLOCKCELL_BOUNCE ||
           code == BLOCKCELL_NOTE || (code >= BLOCKCELL_ONOFF_SWITCH_0 && code <= BLOCKCELL_ONOFF_SWITCH_3);
}

// Whether a player appearing in cell (x, y) would come to stand on something, walking down
// the column and, past the bottom, on from the top (the map wraps vertically).
bool hasGround(const CMap& map, int x, int y, bool anyground) {
    for (int yy = y; yy < MAPHEIGHT; yy++) {
        TileType t = map.tile_types[x][yy];
        if (isDeadlyFromAbove(t)) return false;
        if (t != TILE_FREE) return true;
        int16_t code = map.block_codes[x][yy];
        if (code != BLOCKCELL_NONE && (anyground || isLastingBlock(code))) return true;
    }
    for (int yy = 0; yy < y; yy++) {
        TileType t = map.tile_types[x][yy];
        if (isDeadlyFromAbove(t)) return false;
        if (t != TILE_FREE) return true;
        int16_t code = map.block_codes[x][yy];
        // NOTE: after the wrap every block but breakable and donut blocks counts, even
        // without anyground.
        if (code != BLOCKCELL_NONE && (anyground || (code != BLOCKCELL_BREAKABLE && code != BLOCKCELL_DONUT)))
            return true;
    }
    return false;
}

} // namespace

void CMap::calculatespawnareas(int16_t kind, bool anyground) {
    if (kind < 0 || kind >= NUMSPAWNAREATYPES) return;

    bool open[MAPWIDTH][MAPHEIGHT];
    bool covered[MAPWIDTH][MAPHEIGHT];
    memset(covered, 0, sizeof(covered));
    for (int x = 0; x < MAPWIDTH; x++) {
        for (int y = 0; y < MAPHEIGHT; y++) {
            TileType t = tile_types[x][y];
            bool closed = y == 0 || y == MAPHEIGHT - 2 || y == MAPHEIGHT - 1 || spawn_blocked[kind][x][y] ||
                          (t != TILE_FREE && t != TILE_SOLID_ON_TOP) || block_codes[x][y] != BLOCKCELL_NONE;
            if (!closed && kind == 0) {
                TileType above = tile_types[x][y - 1];
                closed = above == TILE_DEATH_ON_BOTTOM || above == TILE_DEATH ||
                         !hasGround(*this, x, y, anyground);
            }
            open[x][y] = !closed;
        }
    }

    auto avail = [&](int x, int y) { return open[x][y] && !covered[x][y]; };

    spawn_area_count[kind] = 0;
    spawn_area_total[kind] = 0;
    for (int y = 0; y < MAPHEIGHT; y++) {
        for (int x = 0; x < MAPWIDTH; x++) {
            if (!avail(x, y)) continue;
            int cols = 1, rows = 1;
            bool down = true, right = true;
            while (down || right) {
                if (down) {
                    down = y + rows < MAPHEIGHT;
                    for (int i = 0; down && i < cols; i++)
                        down = avail(x + i, y + rows);
                    if (down) rows++;
                }
                if (right) {
                    right = x + cols < MAPWIDTH;
                    for (int j = 0; right && j < rows; j++)
                        right = avail(x + cols, y + j);
                    if (right) cols++;
                }
            }

            if (spawn_area_count[kind] < MAXSPAWNAREAS) {
                spawn_areas[kind][spawn_area_count[kind]++] = SpawnArea{
                    int16_t(x), int16_t(y), int16_t(cols - 1), int16_t(rows - 1), int16_t(cols * rows)};
                spawn_area_total[kind] = int16_t(spawn_area_total[kind] + cols * rows);
            }
            for (int i = 0; i < cols; i++)
                for (int j = 0; j < rows; j++)
                    covered[x + i][y + j] = true;
        }
    }
}
