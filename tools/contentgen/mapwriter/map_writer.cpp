/*
 * Turns a Map into the bytes of a map file. writeMap checks the map, has compileMap copy it and
 * work out the derived values, and passes the result to encodeMap, which writes the fields in file
 * order; saveMap does the same and puts the bytes on disk. Warp exits have to be worked out before
 * the statistics, because that step can remove warps from cells that the statistics then count.
 * Cell types are not worked out on this path, so a caller that wants them taken from the tiles
 * runs deriveCellTypes first.
 */
#include "mapwriter/map_writer.h"

#include "map/spawn_areas.h"
#include "tile_catalog.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace mapwriter {

// calculateSpawnAreas fills the grid with this file's kWidth and kHeight as loop bounds, so a
// different grid size would leave cells unset or write past its end.
static_assert(SPAWNGRID_WIDTH == kWidth && SPAWNGRID_HEIGHT == kHeight && SPAWNGRID_MAXAREAS == kMaxAreas,
              "the spawn-area rule works on the map's grid");

// The table is built on the first call and lives until the program ends, so the reference stays
// valid for callers that keep it.
const TileTypeTable& defaultTileTypes() {
    static const TileTypeTable table = [] {
        TileTypeTable t{};
        for (int i = 0; i < kNoTile; ++i)
            t[static_cast<size_t>(i)] = tiles::tileType(i);
        // This extra last entry lets an empty layer be looked up like a real tile, with no special
        // case.
        t[kNoTile] = TILE_FREE;
        return t;
    }();
    return table;
}

// Cells are 32 pixels wide, so a centre is the corner cell times 32 plus 16 per tile of size. A
// 3x1 platform starting in cell (4, 6) gets startX 4 * 32 + 48 = 176 and startY 6 * 32 + 16 = 208.
// The tiles start out empty for the caller to fill, and the sizes are not checked until
// validateMap.
Platform Platform::between(int width, int height, int cx, int cy, int ex, int ey, float speed) {
    Platform p;
    p.width = width;
    p.height = height;
    p.tiles.assign(static_cast<size_t>(width * height), kNoTile);
    p.startX = static_cast<float>(cx * 32 + 16 * width);
    p.startY = static_cast<float>(cy * 32 + 16 * height);
    p.endX = static_cast<float>(ex * 32 + 16 * width);
    p.endY = static_cast<float>(ey * 32 + 16 * height);
    p.speed = speed;
    return p;
}

// Numbers outside the table count as free instead of being used as an index, since deriveCellTypes
// can run on a map that validateMap has not checked.
static int typeOf(const TileTypeTable& types, int tile) {
    return tile >= 0 && tile <= kNoTile ? types[static_cast<size_t>(tile)] : TILE_FREE;
}

// Overwrites types set by hand. A free decoration in layer 3 over a solid tile in layer 1 gives a
// solid cell, because the search passes over free tiles on its way down.
void deriveCellTypes(Map& map, const TileTypeTable& types) {
    for (auto& column : map.cells)
        for (Cell& c : column) {
            c.type = TILE_FREE;
            for (int layer = kLayers - 1; layer >= 0; --layer) {
                int t = typeOf(types, c.tiles[layer]);
                if (t != TILE_FREE) {
                    c.type = t;
                    break;
                }
            }
        }
}

std::string validateMap(const Map& map) {
    char buf[160];
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Cell& c = map.at(x, y);
            for (int layer = 0; layer < kLayers; ++layer)
                if (c.tiles[layer] < 0 || c.tiles[layer] > kNoTile) {
                    std::snprintf(buf, sizeof buf, "cell (%d, %d): tile %d of layer %d is outside 0-960", x,
                                  y, c.tiles[layer], layer);
                    return buf;
                }
            if (c.block < 0 || c.block > kNoBlock) {
                std::snprintf(buf, sizeof buf, "cell (%d, %d): block code %d is outside 0-15", x, y, c.block);
                return buf;
            }
            if (c.type < TILE_FREE || c.type > TILE_DEATH_ON_BOTTOM) {
                std::snprintf(buf, sizeof buf, "cell (%d, %d): tile type %d is outside 0-6", x, y, c.type);
                return buf;
            }
            // Direction and connection must be both unset or both set. calculateWarpExits looks
            // only at the connection to find a warp, so a connection without a direction would get
            // an exit placed like that of a left-facing one.
            bool noWarp = c.warpDirection == WARP_NONE && c.warpConnection == -1;
            bool warp = c.warpDirection >= WARP_UP && c.warpDirection <= WARP_LEFT && c.warpConnection >= 0 &&
                        c.warpConnection <= 9;
            if (!noWarp && !warp) {
                std::snprintf(buf, sizeof buf,
                              "cell (%d, %d): warp direction %d / connection %d is not a warp", x, y,
                              c.warpDirection, c.warpConnection);
                return buf;
            }
        }
    // size() counts bytes, so a character that takes several bytes in UTF-8 uses up more of the
    // 127.
    if (map.background.empty() || map.background.size() > 127 ||
        map.background.find('/') != std::string::npos)
        return "background \"" + map.background + "\" must be a file name of 1-127 characters";
    for (int s : map.switchStates)
        if (s != 0 && s != 1) return "switch states must be 0 or 1";
    if (map.musicCategory < 0 || map.musicCategory > 10) return "music category must be 0-10";
    // Platforms are numbered from 0 in the messages. The speed test is written as a negation so
    // that NaN is refused too.
    for (size_t i = 0; i < map.platforms.size(); ++i) {
        const Platform& p = map.platforms[i];
        std::snprintf(buf, sizeof buf, "platform %zu: ", i);
        if (p.width < 1 || p.width > kWidth || p.height < 1 || p.height > kHeight)
            return buf + std::string("needs 1-20 columns and 1-15 rows");
        // The size limits above keep this product small and positive. The encoder writes no tile
        // count, so a wrong number of tiles would shift every field after them.
        if (p.tiles.size() != static_cast<size_t>(p.width * p.height))
            return buf + std::string("tile count is not width x height");
        for (int t : p.tiles)
            if (t < 0 || t > kNoTile) return buf + std::string("tile outside 0-960");
        // A speed of 0, or a path of no length, never moves and floods the log.
        if (!(p.speed > 0) || (p.startX == p.endX && p.startY == p.endY))
            return buf + std::string("needs a speed above 0 and two different end points");
    }
    return "";
}

// Scanning row by row means the first unclaimed warp cell is the top or left end of its run. Runs
// facing up or down grow to the right, the others downwards, as long as direction and connection
// stay the same. A run's id is also its index in the returned list.
std::vector<WarpExit> calculateWarpExits(Map& map, int ids[kWidth][kHeight]) {
    // The ids must be cleared before the scan, which reads them to tell claimed cells from new
    // ones; MapFile leaves them uninitialised.
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            ids[x][y] = -1;
    std::vector<WarpExit> exits;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Cell& first = map.at(x, y);
            if (first.warpConnection == -1 || ids[x][y] != -1) continue;
            int dir = first.warpDirection, conn = first.warpConnection;
            bool alongRow = dir == WARP_UP || dir == WARP_DOWN;
            int x1 = x, y1 = y;
            auto sameRun = [&](int cx, int cy) {
                const Cell& c = map.at(cx, cy);
                return c.warpDirection == dir && c.warpConnection == conn && ids[cx][cy] == -1;
            };
            if (alongRow)
                while (x1 + 1 < kWidth && sameRun(x1 + 1, y))
                    ++x1;
            else
                while (y1 + 1 < kHeight && sameRun(x, y1 + 1))
                    ++y1;
            int id = static_cast<int>(exits.size());
            if (id >= kMaxExits) {
                // No exit record left for this run: its cells carry no warp.
                for (int cx = x; cx <= x1; ++cx)
                    for (int cy = y; cy <= y1; ++cy) {
                        // Clearing the connection also makes the scan skip the run's remaining
                        // cells, which would otherwise be taken for the start of another run.
                        map.at(cx, cy).warpDirection = WARP_NONE;
                        map.at(cx, cy).warpConnection = -1;
                    }
                continue;
            }
            for (int cx = x; cx <= x1; ++cx)
                for (int cy = y; cy <= y1; ++cy)
                    ids[cx][cy] = id;
            int w = (x1 + 1 - x) * 32, h = (y1 + 1 - y) * 32;
            WarpExit e{dir, conn, id, 0, 0, 0, 0, x, y, alongRow ? x1 + 1 - x : y1 + 1 - y};
            switch (dir) {
            case WARP_UP:
            case WARP_DOWN:
                // An upward warp over cells (4, 10) and (5, 10) has w = 64, so exitX is 128 + 32 -
                // 11 = 149, exitY 323, lockX 144 and lockY 320.
                e.exitX = x * 32 + w / 2 - 11;
                e.exitY = y * 32 + (dir == WARP_UP ? 3 : 5);
                e.lockX = x * 32 + w / 2 - 16;
                e.lockY = y * 32;
                break;
            default:
                // Here the exit is measured up from the bottom of the run and the lock from its
                // middle. A right-facing warp over cells (0, 8) and (0, 9) gets exitX 5, exitY 320
                // - 26 = 294 and lockY 256 + 32 - 16 = 272.
                e.exitX = x * 32 + (dir == WARP_RIGHT ? 5 : 4);
                e.exitY = (y1 + 1) * 32 - 26;
                e.lockX = x * 32;
                e.lockY = y * 32 + h / 2 - 16;
                break;
            }
            exits.push_back(e);
        }
    return exits;
}

// Only the type, block and no-spawn flags reach the shared rule, so the types must be final before
// this call.
std::vector<SpawnArea> calculateSpawnAreas(const Map& map, int kind, bool anyground) {
    SpawnGrid grid;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y) {
            const Cell& c = map.at(x, y);
            grid.cells[x][y] = SpawnCell{c.type, c.block, {c.noSpawn[0], c.noSpawn[1]}};
        }
    std::vector<SpawnArea> areas;
    for (const SpawnRect& r : SpawnAreasFromCells(grid, kind, anyground))
        areas.push_back({r.left, r.top, r.width, r.height, r.size});
    return areas;
}

// Greedy cover: each front cell not yet covered starts a rectangle that is widened to the right as
// far as possible, then extended down by full rows of that width. The rectangles never overlap.
std::vector<DrawArea> calculateDrawAreas(const Map& map) {
    auto front = [&](int x, int y) {
        const Cell& c = map.at(x, y);
        return c.tiles[2] != kNoTile || c.tiles[3] != kNoTile;
    };
    bool covered[kWidth][kHeight] = {};
    std::vector<DrawArea> areas;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!front(x, y) || covered[x][y]) continue;
            int cols = 1;
            while (x + cols < kWidth && front(x + cols, y) && !covered[x + cols][y])
                ++cols;
            int rows = 1;
            for (bool grow = true; grow && y + rows < kHeight;) {
                // One cell that is not in front, or is already covered, ends the growth, so rows
                // counts complete rows only.
                for (int i = 0; grow && i < cols; ++i)
                    grow = front(x + i, y + rows) && !covered[x + i][y + rows];
                if (grow) ++rows;
            }
            for (int i = 0; i < cols; ++i)
                for (int j = 0; j < rows; ++j)
                    covered[x + i][y + j] = true;
            areas.push_back({x * 32, y * 32, cols * 32, rows * 32});
        }
    // A checkerboard of front tiles makes 150 single-cell areas, over the limit of 128. The strips
    // that replace them number at most one per row, so 15 fit in any case.
    if (areas.size() > static_cast<size_t>(kMaxAreas)) {
        // A scattered front layer: one strip per row from its first to its last front cell
        // (redrawing transparent cells in between is harmless).
        areas.clear();
        for (int y = 0; y < kHeight; ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < kWidth; ++x)
                if (front(x, y)) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first >= 0) areas.push_back({first * 32, y * 32, (last + 1 - first) * 32, 32});
        }
    }
    return areas;
}

// Each comparison adds 0 or 1. Cells count by their stored type, platform tiles by the table, so
// two ice tiles on a platform add 2 to both s[2] and s[7]. Platform tiles do not enter s[8], which
// counts ice and deadly cells along with solid ones.
void calculateStatistics(const Map& map, const TileTypeTable& types, int s[9]) {
    for (int k = 0; k < 9; ++k)
        s[k] = 0;
    auto deadly = [](int t) {
        return t == TILE_DEATH || t == TILE_DEATH_ON_TOP || t == TILE_DEATH_ON_BOTTOM;
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Cell& c = map.at(x, y);
            s[0] += deadly(c.type);
            s[1] += c.warpConnection != -1;
            s[2] += c.type == TILE_ICE;
            s[3] += c.block == BLOCK_POWERUP;
            s[4] += c.block == BLOCK_BREAKABLE;
            s[5] += c.block == BLOCK_THROW;
            s[6] += c.block >= BLOCK_SWITCH_0 && c.block <= BLOCK_SWITCH_0 + 3;
            s[8] += c.type != TILE_FREE && c.type != TILE_SOLID_ON_TOP;
        }
    for (const Platform& p : map.platforms)
        for (int t : p.tiles) {
            if (t == kNoTile) continue;
            int type = typeOf(types, t);
            s[0] += deadly(type);
            s[2] += type == TILE_ICE;
            s[7] += 1;
        }
}

// Works on its own copy, so warps dropped for lack of exit records stay in the caller's map.
MapFile compileMap(const Map& map, const TileTypeTable& types) {
    MapFile f;
    f.map = map;
    f.exits = calculateWarpExits(f.map, f.warpIds);
    calculateStatistics(f.map, types, f.statistics);
    f.spawnAreas[0] = calculateSpawnAreas(f.map, 0, false);
    // Players get a second try with anyground set when the first finds no area; for items an empty
    // list is kept.
    if (f.spawnAreas[0].empty()) f.spawnAreas[0] = calculateSpawnAreas(f.map, 0, true);
    f.spawnAreas[1] = calculateSpawnAreas(f.map, 1, false);
    f.drawAreas = calculateDrawAreas(f.map);
    return f;
}

namespace {
class Encoder {
  public:
    void i32(int32_t v) {
        // Shifting an unsigned value gives the same bytes for negative numbers on every compiler:
        // -1 becomes four bytes of 255, and 258 becomes 2, 1, 0, 0.
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    // Copies the bit pattern instead of converting the number, so 1.5 (0x3FC00000) is written as
    // 00 00 C0 3F.
    void f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        i32(static_cast<int32_t>(u));
    }
    // Length with its NUL, the text and the NUL; no padding after it.
    void str(const std::string& s) {
        // The NUL is counted, so even an empty string has length 1.
        i32(static_cast<int32_t>(s.size() + 1));
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.push_back(0);
    }
    std::vector<uint8_t> bytes;
};
} // namespace

// Fields carry no tags or offsets and are known by position alone, so adding, dropping or moving
// one changes the layout for everything behind it. Nothing is checked here; the values go out as
// they stand.
std::vector<uint8_t> encodeMap(const MapFile& f) {
    Encoder e;
    const Map& m = f.map;
    for (int v : f.version)
        e.i32(v);
    for (int v : f.statistics)
        e.i32(v);
    // Cells are written row by row although the array is indexed by column first, while platform
    // tiles keep their column order.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            for (int t : m.at(x, y).tiles)
                e.i32(t);
            e.i32(m.at(x, y).block);
        }
    e.str(m.background);
    for (int s : m.switchStates)
        e.i32(s);
    e.i32(static_cast<int32_t>(m.platforms.size()));
    for (const Platform& p : m.platforms) {
        e.i32(p.width);
        e.i32(p.height);
        for (int t : p.tiles) // already column by column
            e.i32(t);
        e.f32(p.startX);
        e.f32(p.startY);
        e.f32(p.endX);
        e.f32(p.endY);
        e.f32(p.speed);
    }
    e.i32(m.eyecandy);
    e.i32(m.musicCategory);
    // The second pass over the cells holds what the first left out: six values per cell, against
    // five in the first.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Cell& c = m.at(x, y);
            e.i32(c.type);
            e.i32(c.warpDirection);
            e.i32(c.warpConnection);
            e.i32(f.warpIds[x][y]);
            e.i32(c.noSpawn[0] ? 1 : 0);
            e.i32(c.noSpawn[1] ? 1 : 0);
        }
    e.i32(static_cast<int32_t>(f.exits.size()));
    // Each exit is ten integers, 40 bytes, in exactly this order.
    for (const WarpExit& w : f.exits)
        for (int v : {w.direction, w.connection, w.id, w.exitX, w.exitY, w.lockX, w.lockY, w.cellX, w.cellY,
                      w.cellCount})
            e.i32(v);
    for (const auto& kind : f.spawnAreas) {
        e.i32(static_cast<int32_t>(kind.size()));
        for (const SpawnArea& a : kind)
            for (int v : {a.left, a.top, a.width, a.height, a.size})
                e.i32(v);
    }
    e.i32(static_cast<int32_t>(f.drawAreas.size()));
    for (const DrawArea& d : f.drawAreas)
        for (int v : {d.x, d.y, d.w, d.h})
            e.i32(v);
    return e.bytes;
}

// On failure bytes is left as it was; on success error ends up empty.
bool writeMap(const Map& map, std::vector<uint8_t>& bytes, std::string& error, const TileTypeTable& types) {
    error = validateMap(map);
    if (!error.empty()) return false;
    bytes = encodeMap(compileMap(map, types));
    return true;
}

bool saveMap(const std::string& path, const Map& map, std::string& error, const TileTypeTable& types) {
    std::vector<uint8_t> bytes;
    if (!writeMap(map, bytes, error, types)) return false;
    // The temporary file sits in the same directory as the target, so the rename need not cross
    // file systems.
    std::string temp = path + ".part";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename. A leftover
        // ".part" file is overwritten.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temp;
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// Stops before the entry for no tile, which gives 3840 bytes with no header or count.
std::vector<uint8_t> encodeTileSet(const TileTypeTable& types) {
    Encoder e;
    for (int i = 0; i < kNoTile; ++i)
        e.i32(types[static_cast<size_t>(i)]);
    return e.bytes;
}

} // namespace mapwriter
