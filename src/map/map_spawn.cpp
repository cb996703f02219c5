// Spawn areas: the free rectangles of cells where players (kind 0) and items and mode objects
// (kind 1) may appear, made from the map's cells by the rule in map/spawn_areas.h, and the
// choice of a spawn point among them.

#include "core/game_values.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "map/spawn_areas.h"

#include <cstdlib>

static_assert(SPAWNGRID_WIDTH == MAPWIDTH && SPAWNGRID_HEIGHT == MAPHEIGHT &&
                  SPAWNGRID_MAXAREAS == MAXSPAWNAREAS,
              "the spawn-area rule works on the map's grid");

void CMap::calculatespawnareas(int16_t kind, bool anyground) {
    if (kind < 0 || kind >= NUMSPAWNAREATYPES) return;

    SpawnGrid grid;
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            grid.cells[x][y] = SpawnCell{
                tile_types[x][y], block_codes[x][y], {spawn_blocked[0][x][y], spawn_blocked[1][x][y]}};

    spawn_area_count[kind] = 0;
    spawn_area_total[kind] = 0;
    for (const SpawnRect& a : SpawnAreasFromCells(grid, kind, anyground)) {
        spawn_areas[kind][spawn_area_count[kind]++] =
            SpawnArea{int16_t(a.left), int16_t(a.top), int16_t(a.width), int16_t(a.height), int16_t(a.size)};
        spawn_area_total[kind] = int16_t(spawn_area_total[kind] + a.size);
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
