#pragma once

// Writes map files in the current layout (1.7.1.0): a plain model of one map, the values
// the file derives from it (statistics, warp exits, spawn areas, draw areas), and the
// byte encoder. Used by the content generator and by the game's tests for fixtures.
// A map file's version names its layout, which the game reads by that number; it does not
// follow the program's version.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mapwriter {

constexpr int kWidth = 20;
constexpr int kHeight = 15;
constexpr int kLayers = 4;
constexpr int kNoTile = 960;
constexpr int kNoBlock = 15;
constexpr int kMaxExits = 32;
constexpr int kMaxAreas = 128;

enum TileType {
    TILE_FREE = 0,
    TILE_SOLID = 1,
    TILE_SOLID_ON_TOP = 2,
    TILE_ICE = 3,
    TILE_DEATH = 4,
    TILE_DEATH_ON_TOP = 5,
    TILE_DEATH_ON_BOTTOM = 6
};

enum BlockCode {
    BLOCK_BREAKABLE = 0,
    BLOCK_POWERUP = 1,
    BLOCK_DONUT = 2,
    BLOCK_FLIP = 3,
    BLOCK_BOUNCE = 4,
    BLOCK_NOTE = 5,
    BLOCK_THROW = 6,
    BLOCK_ONOFF_SWITCH_0 = 7, // .. 10
    BLOCK_SWITCH_0 = 11,      // .. 14
    BLOCK_NONE = 15
};

enum WarpDirection { WARP_NONE = -1, WARP_UP = 0, WARP_RIGHT = 1, WARP_DOWN = 2, WARP_LEFT = 3 };
enum Eyecandy { EYECANDY_NONE = 0, EYECANDY_CLOUDS = 1, EYECANDY_GHOSTS = 2 };

// Collision type of every tile of the tile set; entry 960 (no tile) is free.
using TileTypeTable = std::array<int, kNoTile + 1>;
// The generator's own tile set (tiles::tileType), as written to maps/tileset.tls.
const TileTypeTable& defaultTileTypes();

struct Cell {
    int tiles[kLayers] = {kNoTile, kNoTile, kNoTile, kNoTile};
    int block = kNoBlock;
    int type = TILE_FREE;
    int warpDirection = WARP_NONE;
    int warpConnection = -1;
    bool noSpawn[2] = {false, false}; // players, items
};

// A moving platform: width x height tiles, travelling back and forth between the two
// centre points at `speed` pixels per frame.
struct Platform {
    int width = 1;
    int height = 1;
    std::vector<int> tiles; // [column * height + row], kNoTile = empty
    float startX = 0, startY = 0, endX = 0, endY = 0, speed = 1;

    int& tile(int column, int row) { return tiles[static_cast<size_t>(column * height + row)]; }
    int tile(int column, int row) const { return tiles[static_cast<size_t>(column * height + row)]; }
    // A platform whose top-left tile starts in cell (cx, cy) and ends in cell (ex, ey).
    static Platform between(int width, int height, int cx, int cy, int ex, int ey, float speed);
};

struct Map {
    Cell cells[kWidth][kHeight]; // [column][row]
    std::string background = "Land_Classic.png";
    int switchStates[4] = {0, 0, 0, 0};
    std::vector<Platform> platforms;
    int eyecandy = EYECANDY_NONE;
    int musicCategory = 0;

    Cell& at(int x, int y) { return cells[x][y]; }
    const Cell& at(int x, int y) const { return cells[x][y]; }
};

// Gives each cell the type of its highest layer whose tile is not free.
void deriveCellTypes(Map& map, const TileTypeTable& types = defaultTileTypes());

struct WarpExit {
    int direction, connection, id, exitX, exitY, lockX, lockY, cellX, cellY, cellCount;
};
struct SpawnArea {
    int left, top, width, height, size; // width/height: columns - 1, rows - 1
};
struct DrawArea {
    int x, y, w, h;
};

// Everything the file holds, derived values included. Built by compileMap; tests may
// change any field before encoding to make deliberately odd files.
struct MapFile {
    int version[4] = {1, 7, 1, 0};
    int statistics[9] = {};
    Map map;
    int warpIds[kWidth][kHeight];
    std::vector<WarpExit> exits;
    std::vector<SpawnArea> spawnAreas[2];
    std::vector<DrawArea> drawAreas;
};

// Range checks of a map; empty when the map can be written, else the first problem found.
std::string validateMap(const Map& map);

// Runs of warp cells numbered row by row, with their exit records; at most 32 runs, the
// cells of further runs lose their warp. ids gets each cell's run number (-1 off warps).
std::vector<WarpExit> calculateWarpExits(Map& map, int ids[kWidth][kHeight]);
// The spawn rectangles of one kind (0 players, 1 items) as the game defines them.
std::vector<SpawnArea> calculateSpawnAreas(const Map& map, int kind, bool anyground);
// Whole-cell rectangles covering every cell with a tile in layer 2 or 3.
std::vector<DrawArea> calculateDrawAreas(const Map& map);
void calculateStatistics(const Map& map, const TileTypeTable& types, int statistics[9]);

// Derives every computed field. Cell types are taken as they are in the map.
MapFile compileMap(const Map& map, const TileTypeTable& types = defaultTileTypes());
// The file's bytes, field by field, little-endian.
std::vector<uint8_t> encodeMap(const MapFile& file);
// compileMap + encodeMap after validateMap; false with the reason in error when invalid.
bool writeMap(const Map& map, std::vector<uint8_t>& bytes, std::string& error,
              const TileTypeTable& types = defaultTileTypes());
// Writes the file; false with the reason in error when the map is invalid or the file
// cannot be written (nothing is left half-written under the name).
bool saveMap(const std::string& path, const Map& map, std::string& error,
             const TileTypeTable& types = defaultTileTypes());

// The tile-set file: 960 little-endian ints, the type of each tile.
std::vector<uint8_t> encodeTileSet(const TileTypeTable& types = defaultTileTypes());

} // namespace mapwriter
