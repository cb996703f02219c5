// Makes the seed corpora of the fuzz targets from the generated data/ tree of the build
// directory it runs in, plus what the data set does not hold: maps in every older layout
// (built by the tests' byte writer) and an options file and a summary cache written by the
// game's own writers.
//   hopbrawl-fuzz-seeds <corpus directory>
// The corpus folder is made anew: what it held goes first. So it is looked at before anything
// is removed, a link followed to the folder it names (the link stays): a name that is there
// and is not a folder, or a folder holding anything but a corpus's own folders, is refused by
// name with status 2, nothing removed. A seed goes into the corpus whole or not at all: one
// that cannot be written (a full disk) ends the program with status 1, the file named with
// the reason on stderr, and no part of it left behind, where a cut seed would be fuzzed as a
// file the game wrote. --help prints the usage, and a mistake on the command line is refused
// with status 2, from any folder; a run started outside the build folder says so and ends with
// status 1 (the game's global objects need the folder).

#include "map/map_fixture.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/maplist.h"
#include "match/modes/modes.h"
#include "match/options_file.h"
#include "platform/dirlist.h"
#include "platform/file_replace.h"

#include "program_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr char kProgram[] = "hopbrawl-fuzz-seeds";
fs::path g_corpus;

// What a corpus folder holds: a folder for each fuzz target (fuzz/CMakeLists.txt), the scratch
// tree of the summary seed (left by a run that was killed) and the mark of the build that
// made it.
const std::set<std::string> kCorpusEntries = {
    "map_full", "map_preview", "map_summary", "tileset", "options", "tour",         "filter",
    "summary",  "music",       "announcer",   "skin",    "palette", "summary.tree", ".made",
};

[[noreturn]] void cannotWrite(const fs::path& path, int error) {
    program_output::sayCannotWrite(kProgram, path.string(), error);
    exit(1);
}

void usage(FILE* out) {
    fprintf(out,
            "usage: %s CORPUS_FOLDER\n"
            "Run from the build directory: makes the fuzz targets' seed corpora in CORPUS_FOLDER from the\n"
            "generated data/, a folder for each target. What the folder held is removed first: it must be\n"
            "a corpus folder (holding only those folders) or not be there.\n"
            "  -h, --help     this text\n",
            kProgram);
}

// A mistake on the command line: what was wrong, then the usage.
int mistake(const std::string& what) {
    fprintf(stderr, "%s: %s\n", kProgram, what.c_str());
    usage(stderr);
    return program_output::kRefused;
}

// The folder the corpus goes into, its links followed: kWritten, or kRefused or kCannotWrite
// with the reason said when it is something else, or a folder of other things.
int corpusFolder(const std::string& name, fs::path& folder) {
    using Kind = program_output::Destination::Kind;
    const program_output::Destination at = program_output::lookAt(name);
    if (at.kind == Kind::Unreadable) {
        program_output::sayCannotWrite(kProgram, name, at.error);
        return program_output::kCannotWrite;
    }
    if (at.kind != Kind::Folder && at.kind != Kind::Nothing) {
        program_output::sayRefused(kProgram, name, at, "a folder for the corpus");
        usage(stderr);
        return program_output::kRefused;
    }
    folder = fs::absolute(at.path);
    if (at.kind == Kind::Nothing) return program_output::kWritten;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        if (!kCorpusEntries.count(entry->path().filename().string()))
            return mistake("\"" + name + "\" holds \"" + entry->path().filename().string() +
                           "\", which is no part of a seed corpus: nothing removed");
    if (ec) {
        program_output::sayCannotWrite(kProgram, name, ec.value());
        return program_output::kCannotWrite;
    }
    return program_output::kWritten;
}

// The whole file; the program ends, saying why, when it cannot be read.
std::string contents(const fs::path& path) {
    FILE* in = fopen(path.c_str(), "rb");
    std::string bytes;
    int error = in ? 0 : errno;
    if (in) {
        char buffer[65536];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.append(buffer, got);
        if (ferror(in)) error = errno != 0 ? errno : EIO;
        fclose(in);
    }
    if (error != 0) {
        fprintf(stderr, "%s: cannot read %s: %s\n", kProgram, path.c_str(), strerror(error));
        exit(1);
    }
    return bytes;
}

// Written beside its place and renamed into it once whole, as the game saves its files.
void put(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(g_corpus / target);
    const fs::path path = g_corpus / target / name;
    if (!ReplaceFileContents(path.string(), bytes.data(), bytes.size())) cannotWrite(path, errno);
}

// Every file of dir (recursively) whose name ends with suffix, into the target's corpus.
void copyAll(const std::string& target, const fs::path& dir, const std::string& suffix) {
    fs::create_directories(g_corpus / target);
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.size() < suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        fs::path relative = fs::relative(entry.path(), dir);
        std::string flat = relative.string();
        for (char& c : flat)
            if (c == '/') c = '_';
        put(target, flat, contents(entry.path()));
    }
}

// A small map that touches every list of every layout: tiles, a block, a pipe pair with
// its exits, switches, a platform, spawn and draw areas.
MapFixture sampleMap() {
    MapFixture m;
    for (int x = 0; x < 20; x++) {
        m.tile[x][14][1] = 20;
        m.type[x][14] = 1;
    }
    m.block[3][10] = 1;
    m.block[6][10] = 6;
    for (int x : {4, 5, 10, 11}) {
        m.type[x][10] = 1;
        m.warp[x][10][0] = 0;
        m.warp[x][10][1] = 2;
        m.warp[x][10][2] = x < 10 ? 0 : 1;
    }
    m.exits = {{0, 2, 0, 149, 323, 144, 320, 4, 10, 2}, {0, 2, 1, 341, 323, 336, 320, 10, 10, 2}};
    m.nospawn[7][7][0] = 1;
    m.background = "Desert_Pyramids.png";
    m.backgroundnumber = 7;
    m.switches[0] = 1;
    PlatformFixture p;
    p.w = 2;
    p.tiles = {5, 6};
    float path[5] = {100, 200, 300, 200, 2};
    std::copy(path, path + 5, p.path);
    m.platforms.push_back(p);
    m.eyecandy = 2;
    m.music = 8;
    m.areas[0] = {{0, 1, 19, 3, 80}};
    m.areas[1] = {{0, 1, 19, 3, 80}, {2, 6, 0, 0, 1}};
    m.drawareas = {{0, 0, 32, 32}};
    int32_t stats[9] = {0, 4, 0, 1, 0, 0, 0, 1, 5};
    std::copy(stats, stats + 9, m.stats);
    return m;
}

void mapSeeds(const fs::path& data) {
    for (const char* target : {"map_full", "map_preview", "map_summary"}) {
        copyAll(target, data / "maps", ".map");
        const MapFixture m = sampleMap();
        put(target, "layout_1.7.1.0.map", write17(m, 1, 0).data);
        put(target, "layout_1.7.0.2.map", write17(m, 0, 2).data);
        put(target, "layout_1.7.0.1.map", write17(m, 0, 1).data);
        put(target, "layout_1.7.0.0.map", write17(m, 0, 0).data);
        put(target, "layout_1.6.1.map", write16(m, 1).data);
        put(target, "layout_1.6.0.map", write16(m, 0).data);
        put(target, "layout_1.5.map", write15(m).data);
    }
}

// The options file exactly as the game writes it, with the defaults and the modes' goals.
void optionsSeed() {
    CreateModesAndScores();
    auto values = std::make_unique<gv>();
    SetGameValuesDefaults(*values);
    int16_t goals[NUM_GAMEMODES];
    for (int i = 0; i < NUM_GAMEMODES; i++)
        goals[i] = gamemodes[i]->goal;
    const fs::path dir = g_corpus / "options";
    fs::create_directories(dir);
    setenv("PWD", dir.c_str(), 1);
    if (!WriteOptionsFile(*values, goals)) {
        // NOTE: the game's writer says why on stdout, which is /dev/null here; errno still tells.
        const int error = errno;
        cannotWrite(dir / ".rvk.options.bin", error);
    }
    fs::rename(dir / ".rvk.options.bin", dir / "defaults.bin");
    DeleteModesAndScores();
}

// The summary cache as the game writes it for the generated maps, in a scratch tree.
void summarySeed(const fs::path& data) {
    const fs::path tree = g_corpus / "summary.tree";
    fs::remove_all(tree);
    fs::create_directories(tree / "data" / "maps" / "cache");
    for (const auto& entry : fs::directory_iterator(data / "maps"))
        if (entry.path().extension() == ".map")
            fs::create_symlink(entry.path(), tree / "data" / "maps" / entry.path().filename());
    const fs::path home = fs::current_path();
    fs::current_path(tree);
    int error = 0;
    {
        FiltersList filters;
        MapList maps(filters);
        maps.ReadFilters();
        // NOTE: the game's writer says why on stdout, which is /dev/null here; errno still
        // tells, and the cache is not there.
        maps.WriteMapSummaryCache();
        error = errno;
    }
    fs::current_path(home);
    const fs::path cache = tree / "data" / "maps" / "cache" / "mapsummary.txt";
    const bool saved = fs::exists(cache);
    const std::string text = saved ? contents(cache) : "";
    fs::remove_all(tree);
    if (!saved) cannotWrite(cache, error);
    put("summary", "mapsummary.txt", text);
}

// A skin whose header asks for a surface of some 10,000 by 49,000 pixels at 46 bits a pixel,
// more than memory holds: the picture library's allocation fails and the skin is refused, as
// in the game. Every run starts from it, so a fuzz run that stopped at such a failure would
// fail at once.
void hugeSkinSeed() {
    static const char kBytes[] =
        "\x42\x4d\x36\x48\x30\x03\x00\x00\x00\x00\x5b\x00\x00\x00\x00\x02\x2d\x00\x00\x28\x00\x00\x00\xc0\x00"
        "\x00\x00\xda\x2e\x00\x00\x01\x00\x00\x00\x48\x00\x00\x13\x0b\xf2\x00\x13\x0b\x00\x00\x62\xb0\x00\xe5"
        "\xaa\xa0\x16\x1e\x14\x16\xff\x00\xff\xff\x00\x16\x1e\x14\x16";
    put("skin", "huge_header.bmp", std::string(kBytes, sizeof kBytes - 1));
}

// The command line, read before the game's global objects are built: the status to end with
// (--help answered, a mistake said), or -1 for a run, which main makes the corpus it names.
int readCommandLine(int argc, char** argv) {
    const auto help = [](const char* word) { return strcmp(word, "--help") == 0 || strcmp(word, "-h") == 0; };
    for (int i = 1; i < argc; i++)
        if (argv[i][0] == '-' && !help(argv[i]))
            return mistake("unknown option \"" + std::string(argv[i]) + "\"");
    if (argc == 2 && help(argv[1])) {
        FILE* out = program_output::openResult(kProgram, false);
        if (!out) return 1;
        usage(out);
        return program_output::closeResult(out) ? 0 : 1;
    }
    if (argc != 2) return mistake(argc < 2 ? "no corpus folder given" : "one corpus folder, not more");
    if (!*argv[1]) return mistake("\"\" is no corpus folder");
    return -1;
}

// Before the game's global objects are built, which need the build folder for a run
// (program_output.h).
__attribute__((constructor(101))) void beforeTheGlobals(int argc, char** argv) {
    program_output::holdStandardOutput();
    program_output::endUnlessRunInBuildFolder(kProgram, readCommandLine(argc, argv));
}

} // namespace

int main(int, char** argv) {
    const int checked = corpusFolder(argv[1], g_corpus);
    if (checked != program_output::kWritten) return checked;
    // The game's writers print their log on stdout.
    if (!freopen("/dev/null", "w", stdout)) return 1;
    try {
        const fs::path data = fs::absolute("data");
        // What the folder held, not the folder: a link to it stays good.
        if (fs::is_directory(g_corpus))
            for (const auto& entry : fs::directory_iterator(g_corpus))
                fs::remove_all(entry.path());

        mapSeeds(data);
        copyAll("tileset", data / "maps", ".tls");
        optionsSeed();
        copyAll("tour", data / "tours", ".txt");
        copyAll("filter", data / "filters", ".txt");
        summarySeed(data);
        copyAll("music", data / "music", "Music.txt");
        copyAll("announcer", data / "sfx" / "announcer", ".txt");
        copyAll("skin", data / "gfx" / "skins", ".bmp");
        hugeSkinSeed();
        copyAll("palette", data / "gfx" / "packs", "palette.bmp");
    } catch (const fs::filesystem_error& e) {
        // A folder that cannot be made or read, a seed that cannot be renamed: what, and why.
        fprintf(stderr, "%s: %s\n", kProgram, e.what());
        return 1;
    }
    return 0;
}
