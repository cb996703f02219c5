// Spawn areas: the free rectangles of cells where players (kind 0) and items and mode objects
// (kind 1) may appear, and the rule by which map files make them from the cells.

#include "core/game_values.h"
#include "map/map.h"
#include "map/moving_platform.h"

#include <cstdlib>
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

void CMap::findspawnpoint(int16_t kind, int16_t* x, int16_t* y, int16_t w, int16_t h, bool centred) {
    if (kind < 0 || kind >= NUMSPAWNAREATYPES || spawn_area_total[kind] <= 0) {
        *x = 320;
        *y = 224;
        return;
    }

    // Keep clear of where the platforms will be once the spawn (door or swirl) is over.
    float lookahead = 0.0f;
    if (game_values.spawnstyle == 1)
        lookahead = 36.0f;
    else if (game_values.spawnstyle == 2)
        lookahead = 51.0f;
    for (int16_t i = 0; i < platform_count; i++)
        platforms[i]->CalculateNoSpawnZone(lookahead);

    bool found = false;
    int16_t px = 320, py = 224;
    for (int tries = 0; tries < 16; tries++) {
        // Weighted by size: the area whose running sum first passes r, or the next one from
        // there that the box fits in.
        int16_t r = int16_t(rand() % spawn_area_total[kind]);
        int16_t sum = 0;
        const SpawnArea* area = nullptr;
        for (int16_t i = 0; i < spawn_area_count[kind]; i++) {
            const SpawnArea& a = spawn_areas[kind][i];
            sum = int16_t(sum + a.size);
            if (sum > r && (a.width + 1) * TILESIZE >= w && (a.height + 1) * TILESIZE >= h) {
                area = &a;
                break;
            }
        }
        if (!area) continue;

        if (centred) {
            // NOTE: rand() % width, so an area's last column and row are never chosen.
            int16_t ox = area->width, oy = area->height;
            if (ox > 0) ox = int16_t(rand() % area->width);
            if (oy > 0) oy = int16_t(rand() % area->height);
            px = int16_t((area->left + ox) * TILESIZE + 16 - w / 2);
            py = int16_t((area->top + oy) * TILESIZE + 16 - h / 2);
        } else {
            int16_t dx = int16_t((area->width + 1) * TILESIZE - w - 2);
            int16_t dy = int16_t((area->height + 1) * TILESIZE - h - 2);
            if (dx > 0) dx = int16_t(rand() % dx + 1);
            if (dy > 0) dy = int16_t(rand() % dy + 1);
            px = int16_t(area->left * TILESIZE + dx);
            py = int16_t(area->top * TILESIZE + dy);
        }
        found = true;

        // NOTE: without platforms there is nothing to succeed against, so all 16 tries run.
        if (platform_count > 0 && !IsInPlatformNoSpawnZone(px, py, w, h)) break;
    }

    // No try found an area the box fits in: the same answer as a kind without areas.
    *x = found ? px : 320;
    *y = found ? py : 224;
}
