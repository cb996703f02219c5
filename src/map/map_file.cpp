// The map reader: every layout the game has used (1.7.0.2 and later, 1.7.0.1, 1.7.0.0, the
// 1.6 family and the headerless 1.5 layout), converted on the fly to the current model.
// Map files are outside input: every value is checked before it is used, a value out of its
// range takes the field's empty value, and a file that cannot be read to its end is refused.

#include "map/map_file.h"

#include "core/playfield.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "platform/outside_file.h"
#include "platform/path.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxPlatformWidth = MAPWIDTH; // in tiles
constexpr int kMaxPlatformHeight = MAPHEIGHT;
constexpr int kPlatformMinBytes = 28; // width, height and the five path values
constexpr int kOldTileNone = 300;     // "no tile" of the 1.6 tile set
constexpr int kBackgroundCount = 26;
constexpr int kMusicCategoryCount = 11;

int16_t validTile(int32_t t) {
    return (t >= 0 && t <= TILESETSIZE) ? int16_t(t) : int16_t(TILESETSIZE);
}

int16_t validBlockCode(int32_t code) {
    return (code >= BLOCKCELL_BREAKABLE && code <= BLOCKCELL_NONE) ? int16_t(code) : int16_t(BLOCKCELL_NONE);
}

// Old maps had throw blocks under code 6 that the current game does not build from them.
int16_t validOldBlockCode(int32_t code) {
    return code == BLOCKCELL_THROW ? int16_t(BLOCKCELL_NONE) : validBlockCode(code);
}

TileType validTileType(int32_t type) {
    return (type >= TILE_FREE && type <= TILE_DEATH_ON_BOTTOM) ? TileType(type) : TILE_FREE;
}

int16_t validBackgroundNumber(int32_t n) {
    return (n >= 0 && n < kBackgroundCount) ? int16_t(n) : int16_t(0);
}

int16_t validMusicCategory(int32_t c) {
    return (c >= 0 && c < kMusicCategoryCount) ? int16_t(c) : int16_t(0);
}

int16_t validEyecandy(int32_t e) {
    return (e == EYECANDY_CLOUDS || e == EYECANDY_GHOSTS) ? int16_t(e) : int16_t(EYECANDY_NONE);
}

int16_t validSwitchState(int32_t s) {
    return s == 1 ? 1 : 0;
}

// A warp needs a direction 0-3 and a connection 0-9 (the lock tables have ten entries).
bool validWarp(int32_t direction, int32_t connection) {
    return direction >= WARPDIR_UP && direction <= WARPDIR_LEFT && connection >= 0 &&
           connection < NUMWARPCONNECTIONS;
}

void setWarp(Warp& w, int32_t direction, int32_t connection, int32_t id) {
    if (validWarp(direction, connection))
        w = Warp{int16_t(direction), int16_t(connection), int16_t(id)};
    else
        w = Warp{WARPDIR_NONE, -1, -1};
}

void copyName(char* dest, size_t size, const char* src) {
    strncpy(dest, src, size - 1);
    dest[size - 1] = '\0';
}

// 1.7.0.1 stored the background name without its category ("Classic.png").
void convertShortBackgroundName(char* name, size_t size) {
    for (const char* full : g_szBackgroundConversion) {
        const char* underscore = strchr(full, '_');
        if (underscore && strcmp(underscore + 1, name) == 0) {
            copyName(name, size, full);
            return;
        }
    }
}

// The count of a list of at most `max` records: a negative count is an empty list, a larger
// one stops the read with its message.
bool readListCount(MapFile& f, int32_t max, const char* what, int32_t& count) {
    if (!f.ReadInt(count)) return false;
    if (count < 0) count = 0;
    if (count > max) {
        f.Fail("Number of " + std::string(what) + " (" + std::to_string(count) + ") was greater than max allowed (" +
               std::to_string(max) + ")");
        return false;
    }
    return true;
}

// A map's name in the reader's messages: its path below the data folder, so that a player
// can tell which of their maps to remove (a file elsewhere keeps its whole path).
std::string nameInMessages(const std::string& file) {
    const std::string root = convertPath("");
    return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
}

// Every line about a map that could not be read ends with the map's name.
void printReadError(const std::string& error, const std::string& file) {
    printf("\n ERROR: %s: %s\n", error.c_str(), nameInMessages(file).c_str());
}

} // namespace

// ---- MapFile ------------------------------------------------------------------------------

MapFile::MapFile(FILE* file) : fp(file), size(0), remaining(0), failed(false), bufpos(0), buflen(0) {
    if (fseek(fp, 0, SEEK_END) == 0) {
        long end = ftell(fp);
        if (end > 0) size = end;
    }
    Rewind();
}

void MapFile::Rewind() {
    fseek(fp, 0, SEEK_SET);
    bufpos = buflen = 0;
    remaining = size;
}

void MapFile::Fail(const std::string& message) {
    if (failed) return;
    failed = true;
    error = message;
}

bool MapFile::readBytes(unsigned char* out, size_t n) {
    while (n > 0) {
        if (bufpos == buflen) {
            buflen = fread(buffer, 1, sizeof(buffer), fp);
            bufpos = 0;
            if (buflen == 0) {
                Fail("Map file ended early");
                return false;
            }
        }
        size_t take = buflen - bufpos < n ? buflen - bufpos : n;
        memcpy(out, buffer + bufpos, take);
        bufpos += take;
        out += take;
        n -= take;
        remaining -= int64_t(take);
    }
    return true;
}

bool MapFile::ReadInt(int32_t& value) {
    if (!HasBytes(4)) {
        Fail("Map file ended early");
        return false;
    }
    unsigned char b[4];
    if (!readBytes(b, 4)) return false;
    value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool MapFile::ReadIntChunk(int32_t* values, int count) {
    for (int i = 0; i < count; i++)
        if (!ReadInt(values[i])) return false;
    return true;
}

bool MapFile::ReadFloat(float& value) {
    int32_t bits;
    if (!ReadInt(bits)) return false;
    memcpy(&value, &bits, sizeof(value));
    return true;
}

bool MapFile::Skip(int64_t bytes) {
    if (!HasBytes(bytes)) {
        Fail("Map file ended early");
        return false;
    }
    unsigned char scratch[256];
    while (bytes > 0) {
        size_t n = bytes < int64_t(sizeof(scratch)) ? size_t(bytes) : sizeof(scratch);
        if (!readBytes(scratch, n)) return false;
        bytes -= int64_t(n);
    }
    return true;
}

bool MapFile::ReadString(char* out, size_t outsize) {
    int32_t len;
    if (!ReadInt(len)) return false;
    if (len < 1 || !HasBytes(len)) {
        Fail("Bad string length (" + std::to_string(len) + ") in map file");
        return false;
    }
    size_t keep = size_t(len) < outsize - 1 ? size_t(len) : outsize - 1;
    if (!readBytes(reinterpret_cast<unsigned char*>(out), keep)) return false;
    out[keep] = '\0';
    return Skip(int64_t(len) - int64_t(keep));
}

// ---- CMap: reading --------------------------------------------------------------------------

bool CMap::loadMap(const std::string& file, ReadType readtype) {
    FILE* fp = OpenOutsideFile(file);
    if (!fp) {
        printReadError("Couldn't open map", file);
        return false;
    }
    MapFile mapfile(fp);

    int32_t version[4] = {0, 0, 0, 0};
    int32_t stats[9] = {0};
    bool family17 = false, family16 = false;
    bool ok = mapfile.ReadIntChunk(version, 4);
    if (ok) {
        family17 = version[0] == 1 && version[1] == 7;
        family16 = version[0] == 1 && version[1] == 6;
    }
    bool from1702 = family17 && (version[2] > 0 || (version[2] == 0 && version[3] > 1));
    if (ok && from1702) ok = mapfile.ReadIntChunk(stats, 9);

    if (!ok) {
        // Not even a header (and, from 1.7.0.2, its statistics): nothing here is a map.
        printReadError(mapfile.error, file);
        fclose(fp);
        memset(auto_filters, 0, sizeof(auto_filters));
        if (readtype != READ_SUMMARY) resetMapData();
        return false;
    }

    for (int k = 0; k < NUM_AUTO_FILTERS; k++)
        auto_filters[k] = from1702 && stats[k] > 0;
    if (readtype == READ_SUMMARY) {
        fclose(fp);
        return true;
    }

    // Nothing of the previous map may survive, whatever this file's version carries.
    resetMapData();
    for (int k = 0; k < NUM_AUTO_FILTERS; k++)
        auto_filters[k] = from1702 && stats[k] > 0;

    bool preview = readtype == READ_PREVIEW;
    if (family17) {
        printf("loading map %s%s [Version %d.%d.%d.%d Map Detected]\n", file.c_str(),
               preview ? " (preview)" : "", version[0], version[1], version[2], version[3]);
        ok = readMap17(mapfile, version, preview);
        if (ok && preview) {
            fclose(fp);
            return true;
        }
    } else if (family16) {
        printf("loading map %s[Version %d.%d.%d.%d Map Detected]\n", file.c_str(), version[0], version[1],
               version[2], version[3]);
        ok = readMap16(mapfile, version);
    } else {
        printf("loading map %s[Version 1.5 Map Detected]\n", file.c_str());
        mapfile.Rewind();
        ok = readMap15(mapfile);
    }
    fclose(fp);

    if (!ok) {
        printReadError(mapfile.error, file);
        // NOTE: the read stops where the file went wrong: what came before stays (the failed
        // list empty), the warp locks are not cleared and " done" is not printed. A pipe
        // whose exits never came still must not lead nowhere.
        if (readtype == READ_FULL) dropUnmatchedWarps();
        return false;
    }

    if (readtype == READ_FULL) dropUnmatchedWarps();
    clearWarpLocks();
    printf(" done\n");
    return true;
}

bool CMap::readMap17(MapFile& f, const int32_t version[4], bool preview) {
    int32_t c = version[2], d = version[3];
    bool from1701 = c > 0 || (c == 0 && d > 0);
    bool from1702 = c > 0 || (c == 0 && d > 1);
    bool latePlatforms = c == 0 && d < 2;
    bool lateSwitches = c == 0 && d == 0;

    for (int y = 0; y < MAPHEIGHT; y++) {
        for (int x = 0; x < MAPWIDTH; x++) {
            int32_t cell[5];
            if (!f.ReadIntChunk(cell, 5)) return false;
            for (int l = 0; l < MAPLAYERS; l++)
                tiles[x][y][l] = validTile(cell[l]);
            block_codes[x][y] = validBlockCode(cell[4]);
        }
    }

    int16_t backgroundnumber = 0;
    if (from1702) {
        if (!f.ReadString(background_file, sizeof(background_file))) return false;
    } else if (from1701) {
        if (!f.ReadString(background_file, sizeof(background_file))) return false;
        convertShortBackgroundName(background_file, sizeof(background_file));
    } else {
        int32_t n;
        if (!f.ReadInt(n)) return false;
        backgroundnumber = validBackgroundNumber(n);
        background_number = backgroundnumber;
        copyName(background_file, sizeof(background_file), g_szBackgroundConversion[backgroundnumber]);
    }

    if (from1701) {
        int32_t states[4];
        if (!f.ReadIntChunk(states, 4)) return false;
        for (int i = 0; i < 4; i++)
            switch_states[i] = validSwitchState(states[i]);
    }

    if (from1702 && !loadPlatforms(f, preview)) return false;

    int32_t value;
    if (!f.ReadInt(value)) return false;
    eyecandy = validEyecandy(value);

    if (from1701) {
        if (!f.ReadInt(value)) return false;
        music_category = validMusicCategory(value);
    } else {
        music_category = g_iMusicCategoryConversion[backgroundnumber];
    }

    for (int y = 0; y < MAPHEIGHT; y++) {
        for (int x = 0; x < MAPWIDTH; x++) {
            int32_t cell[6];
            if (!f.ReadIntChunk(cell, 6)) return false;
            tile_types[x][y] = validTileType(cell[0]);
            setWarp(warps[x][y], cell[1], cell[2], cell[3]);
            spawn_blocked[0][x][y] = cell[4] != 0;
            spawn_blocked[1][x][y] = cell[5] != 0;
        }
    }

    if (preview) return true; // a preview needs no exits, spawn areas or draw areas

    if (!readWarpExits(f) || !readSpawnAreas(f, 0, false) || !readSpawnAreas(f, 1, false) ||
        !readDrawAreas(f))
        return false;

    if (latePlatforms && !loadPlatforms(f, false)) return false;

    if (lateSwitches) {
        int32_t states[4];
        if (!f.ReadIntChunk(states, 4)) return false;
        for (int i = 0; i < 4; i++)
            switch_states[i] = validSwitchState(states[i]);
    }
    return true;
}

bool CMap::readMap16(MapFile& f, const int32_t version[4]) {
    bool v160 = version[2] == 0;
    bool v161 = version[2] == 1;

    for (int y = 0; y < MAPHEIGHT; y++) {
        for (int x = 0; x < MAPWIDTH; x++) {
            int32_t cell[9];
            if (!f.ReadIntChunk(cell, v161 ? 9 : 8)) return false;
            for (int l = 0; l < MAPLAYERS; l++) {
                int32_t old = cell[l];
                if (old < 0 || old > kOldTileNone) old = kOldTileNone;
                tiles[x][y][l] = old == kOldTileNone ? int16_t(TILESETSIZE) : g_iTileConversion[old];
            }
            block_codes[x][y] = validOldBlockCode(cell[4]);
            setWarp(warps[x][y], cell[5], cell[6], cell[7]);
            if (v161) {
                spawn_blocked[0][x][y] = cell[8] != 0;
                spawn_blocked[1][x][y] = cell[8] != 0;
            }

            // The cell collides like its highest tile that collides at all.
            tile_types[x][y] = TILE_FREE;
            for (int l = MAPLAYERS - 1; l >= 0; l--) {
                TileType type = tileset_types[tiles[x][y][l]];
                if (type != TILE_FREE) {
                    tile_types[x][y] = type;
                    break;
                }
            }
        }
    }

    int32_t value;
    if (!f.ReadInt(value)) return false;
    background_number = validBackgroundNumber(value);
    copyName(background_file, sizeof(background_file), g_szBackgroundConversion[background_number]);
    music_category = g_iMusicCategoryConversion[background_number];

    if (!f.ReadInt(value)) return false;
    eyecandy = validEyecandy(value);

    if (!readWarpExits(f)) return false;

    // One list of areas serves both kinds; 1.6.0 stored the last column and row.
    if (!readSpawnAreas(f, 0, v160)) return false;
    spawn_area_count[1] = spawn_area_count[0];
    spawn_area_total[1] = spawn_area_total[0];
    memcpy(spawn_areas[1], spawn_areas[0], sizeof(spawn_areas[0]));

    if (v161 && !readDrawAreas(f)) return false;
    return true;
}

bool CMap::readMap15(MapFile& f) {
    clearMap();
    for (int y = 0; y < MAPHEIGHT; y++)
        for (int x = 0; x < MAPWIDTH; x++) {
            int32_t t;
            if (!f.ReadInt(t)) return false;
            tiles[x][y][1] = validTile(t); // NOTE: stored as read, not converted
        }
    for (int y = 0; y < MAPHEIGHT; y++)
        for (int x = 0; x < MAPWIDTH; x++) {
            int32_t code;
            if (!f.ReadInt(code)) return false;
            block_codes[x][y] = validOldBlockCode(code);
        }
    int32_t n;
    if (!f.ReadInt(n)) return false;
    background_number = validBackgroundNumber(n);
    copyName(background_file, sizeof(background_file), g_szBackgroundConversion[background_number]);
    music_category = g_iMusicCategoryConversion[background_number];
    eyecandy = EYECANDY_CLOUDS;
    return true;
}

bool CMap::readWarpExits(MapFile& f) {
    highest_connection = 0;
    warp_exit_count = 0;
    int32_t count;
    if (!f.ReadInt(count)) return false;
    if (count < 0) count = 0;
    if (!f.HasBytes(int64_t(count) * 40)) {
        f.Fail("Map file ended early");
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        int32_t r[10];
        if (!f.ReadIntChunk(r, 10)) return false;
        // Records past the 32nd are read past and dropped, and so are exits whose connection
        // has no lock entry (the records after one of those do not move up in its place).
        if (i >= MAXWARPS || !validWarp(r[0], r[1])) continue;
        WarpExit& e = warp_exits[warp_exit_count++];
        e = WarpExit{int16_t(r[0]), int16_t(r[1]), int16_t(r[2]), int16_t(r[3]), int16_t(r[4]),
                     int16_t(r[5]), int16_t(r[6]), int16_t(r[7]), int16_t(r[8]), int16_t(r[9])};
        if (e.connection > highest_connection) highest_connection = e.connection;
    }
    return true;
}

bool CMap::makeSpawnArea(const int32_t r[5], int16_t total, SpawnArea& area) {
    int32_t left = r[0], top = r[1], width = r[2], height = r[3], size = r[4];
    // Compared without adding: an edge past the 32-bit range must not wrap onto the grid.
    if (left < 0 || top < 0 || width < 0 || height < 0 || width >= MAPWIDTH - left ||
        height >= MAPHEIGHT - top)
        return false;
    // The size weighs the area in the random choice; the total must stay a 16-bit sum.
    if (size < 1 || size > MAPWIDTH * MAPHEIGHT || total + size > INT16_MAX) return false;
    area = SpawnArea{int16_t(left), int16_t(top), int16_t(width), int16_t(height), int16_t(size)};
    return true;
}

bool CMap::readSpawnAreas(MapFile& f, int kind, bool lastCellForm) {
    spawn_area_total[kind] = 0;
    spawn_area_count[kind] = 0;
    int32_t count;
    if (!readListCount(f, MAXSPAWNAREAS, "spawn areas", count)) return false;
    for (int i = 0; i < count; i++) {
        int32_t r[5];
        if (!f.ReadIntChunk(r, 5)) return false;
        if (lastCellForm) {
            // A last cell before the first one, also past the 32-bit range, is off the grid.
            for (int k = 2; k < 4; k++) {
                const int64_t extent = int64_t(r[k]) - r[k - 2];
                r[k] = extent < 0 || extent > INT32_MAX ? -1 : int32_t(extent);
            }
        }
        SpawnArea area;
        if (!makeSpawnArea(r, spawn_area_total[kind], area)) continue;
        spawn_areas[kind][spawn_area_count[kind]++] = area;
        spawn_area_total[kind] = int16_t(spawn_area_total[kind] + area.size);
    }
    return true;
}

bool CMap::readDrawAreas(MapFile& f) {
    draw_area_count = 0;
    int32_t count;
    if (!readListCount(f, MAXDRAWAREAS, "draw areas", count)) return false;
    for (int i = 0; i < count; i++) {
        int32_t r[4];
        if (!f.ReadIntChunk(r, 4)) return false;
        // Kept to the playfield, so that the front picture is never read outside itself.
        int64_t x0 = r[0] < 0 ? 0 : r[0], y0 = r[1] < 0 ? 0 : r[1];
        int64_t x1 = int64_t(r[0]) + r[2], y1 = int64_t(r[1]) + r[3];
        if (x1 > kPlayfieldWidth) x1 = kPlayfieldWidth;
        if (y1 > kPlayfieldHeight) y1 = kPlayfieldHeight;
        if (x1 <= x0 || y1 <= y0) continue;
        draw_areas[draw_area_count++] =
            SDL_Rect{int16_t(x0), int16_t(y0), uint16_t(x1 - x0), uint16_t(y1 - y0)};
    }
    return true;
}

bool CMap::loadPlatforms(MapFile& f, bool preview) {
    clearPlatforms();

    int32_t count;
    if (!readListCount(f, INT16_MAX, "platforms", count)) return false;
    if (!f.HasBytes(int64_t(count) * kPlatformMinBytes)) {
        f.Fail("Map file ended early");
        return false;
    }

    std::vector<MovingPlatform*> built;
    bool ok = true;
    for (int32_t p = 0; p < count && ok; p++) {
        int32_t size[2];
        if (!f.ReadIntChunk(size, 2)) {
            ok = false;
            break;
        }
        int32_t w = size[0], h = size[1];
        if (w < 1 || w > kMaxPlatformWidth || h < 1 || h > kMaxPlatformHeight) {
            f.Fail("Platform size (" + std::to_string(w) + " x " + std::to_string(h) +
                   ") is outside 1-20 x 1-15 tiles");
            ok = false;
            break;
        }

        int16_t** tiledata = new int16_t*[w];
        for (int32_t i = 0; i < w; i++) {
            tiledata[i] = new int16_t[h];
            for (int32_t j = 0; j < h; j++) {
                int32_t t = TILESETSIZE;
                if (ok && !f.ReadInt(t)) ok = false;
                tiledata[i][j] = validTile(t);
            }
        }
        float path[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 5 && ok; i++) {
            if (!f.ReadFloat(path[i]))
                ok = false;
            else if (!std::isfinite(path[i])) {
                f.Fail("Platform path holds a value that is not a number");
                ok = false;
            }
        }
        if (!ok) {
            for (int32_t i = 0; i < w; i++)
                delete[] tiledata[i];
            delete[] tiledata;
            break;
        }
        MovingPlatformPath* mpp = new MovingPlatformPath(path[4], path[0], path[1], path[2], path[3]);
        built.push_back(new MovingPlatform(tiledata, int16_t(w), int16_t(h), mpp, true, preview));
    }

    if (!ok) {
        for (MovingPlatform* platform : built)
            delete platform;
        return false;
    }
    if (!built.empty()) {
        platforms = new MovingPlatform*[built.size()];
        for (size_t i = 0; i < built.size(); i++)
            platforms[i] = built[i];
    }
    platform_count = int16_t(built.size());
    return true;
}

void CMap::clearPlatforms() {
    for (int16_t i = 0; i < platform_count; i++)
        delete platforms[i];
    delete[] platforms;
    platforms = nullptr;
    platform_count = 0;
}

void CMap::dropUnmatchedWarps() {
    bool hasExit[NUMWARPCONNECTIONS] = {false};
    for (int16_t i = 0; i < warp_exit_count; i++)
        hasExit[warp_exits[i].connection] = true;
    // A pipe that leads nowhere would leave its traveller without an exit: it stays plain tile.
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            if (warps[x][y].connection >= 0 && !hasExit[warps[x][y].connection])
                warps[x][y] = Warp{WARPDIR_NONE, -1, -1};
}
