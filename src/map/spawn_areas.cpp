// The rule by which a map's spawn areas are made from its cells.

#include "map/spawn_areas.h"

namespace {

constexpr int W = SPAWNGRID_WIDTH, H = SPAWNGRID_HEIGHT;

// Tile types and block codes as the map model numbers them.
constexpr int32_t TYPE_FREE = 0, TYPE_SOLID_ON_TOP = 2, TYPE_DEATH = 4, TYPE_DEATH_ON_TOP = 5,
                  TYPE_DEATH_ON_BOTTOM = 6;
constexpr int32_t BLOCK_BREAKABLE = 0, BLOCK_DONUT = 2, BLOCK_NONE = 15;

bool isDeadlyFromAbove(int32_t type) {
    return type == TYPE_DEATH_ON_TOP || type == TYPE_DEATH;
}

// Blocks that stay where they are, so a player may stand on them for good: item boxes
// (1), flip (3), bounce (4), note (5) and on/off switches (7-10).
bool isLastingBlock(int32_t code) {
    return code == 1 || code == 3 || code == 4 || code == 5 || (code >= 7 && code <= 10);
}

// Whether a player appearing in cell (x, y) would come to stand on something, walking down
// the column and, past the bottom, on from the top (the map wraps vertically).
bool hasGround(const SpawnGrid& grid, int x, int y, bool anyground) {
    for (int yy = y; yy < H; ++yy) {
        const SpawnCell& c = grid.cells[x][yy];
        if (isDeadlyFromAbove(c.type)) return false;
        if (c.type != TYPE_FREE) return true;
        if (c.block != BLOCK_NONE && (anyground || isLastingBlock(c.block))) return true;
    }
    for (int yy = 0; yy < y; ++yy) {
        const SpawnCell& c = grid.cells[x][yy];
        if (isDeadlyFromAbove(c.type)) return false;
        if (c.type != TYPE_FREE) return true;
        // NOTE: after the wrap every block but breakable and donut blocks counts, even
        // without anyground.
        if (c.block != BLOCK_NONE && (anyground || (c.block != BLOCK_BREAKABLE && c.block != BLOCK_DONUT)))
            return true;
    }
    return false;
}

} // namespace

std::vector<SpawnRect> SpawnAreasFromCells(const SpawnGrid& grid, int kind, bool anyground) {
    std::vector<SpawnRect> areas;
    if (kind != 0 && kind != 1) return areas;

    // Open and closed cells.
    bool open[W][H];
    bool covered[W][H] = {};
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            const SpawnCell& c = grid.cells[x][y];
            bool closed = y == 0 || y == H - 2 || y == H - 1 || c.blocked[kind] ||
                          (c.type != TYPE_FREE && c.type != TYPE_SOLID_ON_TOP) || c.block != BLOCK_NONE;
            if (!closed && kind == 0) {
                int32_t above = grid.cells[x][y - 1].type;
                closed =
                    above == TYPE_DEATH_ON_BOTTOM || above == TYPE_DEATH || !hasGround(grid, x, y, anyground);
            }
            open[x][y] = !closed;
        }
    auto avail = [&](int x, int y) { return open[x][y] && !covered[x][y]; };

    // Row by row, each free cell starts a rectangle that grows down and right in turn
    // until neither way is free.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!avail(x, y)) continue;
            int cols = 1, rows = 1;
            bool down = true, right = true;
            while (down || right) {
                if (down) {
                    down = y + rows < H;
                    for (int i = 0; down && i < cols; ++i)
                        down = avail(x + i, y + rows);
                    if (down) ++rows;
                }
                if (right) {
                    right = x + cols < W;
                    for (int j = 0; right && j < rows; ++j)
                        right = avail(x + cols, y + j);
                    if (right) ++cols;
                }
            }
            // Beyond the last recorded area the cells are still covered, so none is used twice.
            if (static_cast<int>(areas.size()) < SPAWNGRID_MAXAREAS)
                areas.push_back({x, y, cols - 1, rows - 1, cols * rows});
            for (int i = 0; i < cols; ++i)
                for (int j = 0; j < rows; ++j)
                    covered[x + i][y + j] = true;
        }
    return areas;
}
