// maps/: the tile-set file, the playable maps, the boss maps and the empty cache directory.
#include "contentgen.h"
#include "maps/map_sources.h"
#include "mapwriter/map_source.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

using namespace mapwriter;

namespace {

// Ends the whole program with status 1. std::exit does not unwind main, so out.finish is not
// reached, and maps written before the bad one are not taken back here.
[[noreturn]] void die(const std::string& name, const std::string& why) {
    std::fprintf(stderr, "%s: map %s: %s\n", kGeneratorName, name.c_str(), why.c_str());
    std::exit(1);
}

// What every shipped map must offer beyond a valid file: somewhere to stand, exits to
// leave every pipe by, and nothing hidden under a block.
void checkPlayable(const MapSource& src) {
    const Map& m = src.map;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y) {
            const Cell& c = m.at(x, y);
            bool tiled = false;
            // One tile in any layer is enough to mark the cell.
            for (int t : c.tiles)
                tiled |= t != kNoTile;
            if (c.block != kNoBlock && tiled)
                die(src.name,
                    "a block shares its cell with a tile at " + std::to_string(x) + "," + std::to_string(y));
            if (c.warpConnection != -1 && c.type != TILE_SOLID)
                die(src.name, "a pipe cell is not solid at " + std::to_string(x) + "," + std::to_string(y));
        }
    if (calculateSpawnAreas(m, 0, false).empty()) die(src.name, "no ground for players to appear on");
    if (calculateSpawnAreas(m, 1, false).empty()) die(src.name, "no room for items to appear");
    // The exits are worked out on a copy, so the map that gets written stays as it was parsed.
    Map copy = m;
    int ids[kWidth][kHeight];
    std::map<int, int> exitsPerConnection;
    for (const WarpExit& e : calculateWarpExits(copy, ids))
        ++exitsPerConnection[e.connection];
    // Exits on connections 0, 0 and 3 tally as 0:2 and 3:1, so connection 3 stops the run.
    for (auto [connection, count] : exitsPerConnection)
        if (count < 2) die(src.name, "warp connection " + std::to_string(connection) + " has a single exit");
}

MapSource build(const char* text) {
    MapSource src;
    std::string error;
    if (!parseMapSource(text, src, error)) {
        // The search starts at 1 to step over a newline that opens the text: "\nabc\n..." finds 4,
        // takes five characters and drops the last, leaving "\nabc". With no later newline, npos +
        // 1 wraps to 0 and the head is empty.
        std::string head(text, std::string(text).find("\n", 1) + 1);
        die("source starting" + head.substr(0, head.size() - 1), error);
    }
    return src;
}

// Encodes into memory first, so a map that writeMap refuses never reaches the output.
void write(Output& out, const std::string& relative, const MapSource& src) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!writeMap(src.map, bytes, error)) die(src.name, error);
    out.write(relative, bytes);
}

// The name the map catalogue shows: the text after the first "_", first letter raised.
std::string displayName(const std::string& fileName) {
    // "Ann_sky_fort" becomes "Sky_fort". Without a "_", npos + 1 is 0 and the whole name is kept.
    std::string s = fileName.substr(fileName.find('_') + 1);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

} // namespace

// Parses every playable source again just for its name, in the order generateMaps writes them; a
// source that does not parse ends the program here too.
std::vector<std::string> generatedMapNames() {
    std::vector<std::string> names;
    for (const auto& list : {landMapSources(), skyMapSources()})
        for (const char* text : list)
            names.push_back(displayName(build(text).name));
    return names;
}

void generateMaps(Output& out) {
    out.write("maps/tileset.tls", encodeTileSet());

    std::set<std::string> shown;
    for (const auto& list : {landMapSources(), skyMapSources()})
        for (const char* text : list) {
            MapSource src = build(text);
            std::string name = displayName(src.name);
            // Uniqueness is judged on the shown name: "A_fort" and "B_Fort" both show "Fort", so
            // the second is refused. A "/" would move the file into a folder below maps/.
            if (src.name.find('_') == std::string::npos || src.name.find('/') != std::string::npos ||
                name.find(',') != std::string::npos || !shown.insert(name).second)
                die(src.name, "needs a unique Creator_Name file name without commas");
            checkPlayable(src);
            write(out, "maps/" + src.name + ".map", src);
        }
    // Boss maps skip the name rules, as their names carry a folder, but must still pass
    // checkPlayable.
    for (const char* text : bossMapSources()) {
        MapSource src = build(text);
        checkPlayable(src);
        write(out, "maps/" + src.name + ".map", src);
    }
    // The game keeps its summary cache and thumbnails here but never creates the directory.
    out.mkdir("maps/cache");
}
