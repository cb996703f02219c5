#include "map/maplist.h"

#include "core/game_values.h"
#include "mapwriter/map_writer.h"
#include "platform/catalog_fixture.h"
#include "platform/dirlist.h"
#include "support/child_process.h"
#include "support/game_values_guard.h"
#include "support/version_text.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace {

using Flags = std::vector<int>; // eight automatic flags as 0/1

// An empty map file whose header statistics say `stats`: a summary read only looks at
// the statistics.
std::string mapFile(const Flags& stats) {
    mapwriter::MapFile file = mapwriter::compileMap(mapwriter::Map());
    for (size_t k = 0; k < stats.size(); k++)
        file.statistics[k] = stats[k];
    std::vector<uint8_t> bytes = mapwriter::encodeMap(file);
    return std::string(bytes.begin(), bytes.end());
}

// Runs a check in a child process without root's right to write anywhere, so that file
// permissions and resource limits apply as they would to a player; true when it passed.
bool inUnprivilegedChild(const std::function<bool()>& check) {
    return inChild([&] { return dropRoot() && check(); });
}

// A filter file as the game saves it: the program's own version, the icon, then the lines
// of the maps. The files the tests start from keep whatever version an earlier save wrote,
// which the reader skips.
std::string savedFilter(int icon, const std::string& maps) {
    return "#Version\n" + versionText() + "\n\n#Icon\n" + std::to_string(icon) + "\n\n#Maps\n" + maps;
}

class MapCatalog : public DataTree {
  protected:

    // A map file whose summary reads as `stats`.
    void map(const std::string& file, const Flags& stats = {}) { write("maps/" + file, mapFile(stats)); }
    void cache(const std::string& text) { write("maps/cache/mapsummary.txt", text); }
    // Beach, Castle and Flat, with their summaries cached.
    void threeMaps() {
        for (const char* f : {"beach.map", "castle.map", "flat.map"})
            map(f);
        cache("Beach,0,0,0,0,0,0,0,0\nCastle,0,0,0,0,0,0,0,0\nFlat,0,0,0,0,0,0,0,0\n");
    }

    // Builds the filter catalogue and the map catalogue, with filter arrays in the game
    // values sized for them, as start-up does.
    MapList& build() {
        maps.reset();
        filters.reset(new FiltersList());
        int count = NUM_AUTO_FILTERS + filters->GetCount();
        switchedOn.reset(new bool[count]());
        icons.reset(new int16_t[count]());
        game_values.mapfilters = switchedOn.get();
        game_values.mapfiltericons = icons.get();
        maps.reset(new MapList(*filters));
        return *maps;
    }

    // The map catalogue's entry for a display name (the current map is left in place).
    MapListNode* node(const std::string& name) {
        MapIterator start = maps->GetCurrent();
        MapListNode* found = nullptr;
        for (int i = 0; i < maps->GetCount(); i++, maps->next(false)) {
            if (maps->GetCurrent()->first == name) found = maps->GetCurrent()->second;
        }
        maps->SetCurrent(start);
        if (!found) ADD_FAILURE() << "no map " << name;
        return found;
    }

    Flags autoFlags(const std::string& name) {
        MapListNode* n = node(name);
        return n ? Flags(n->filters, n->filters + NUM_AUTO_FILTERS) : Flags();
    }

    std::string current() { return maps->currentShortmapname(); }

    // Switches exactly the given filter positions on and applies them.
    bool apply(std::set<int> on) {
        for (int p = 0; p < NUM_AUTO_FILTERS + filters->GetCount(); p++)
            switchedOn[p] = on.count(p) > 0;
        return maps->ApplyFilters(switchedOn.get());
    }

    std::unique_ptr<FiltersList> filters;
    std::unique_ptr<bool[]> switchedOn;
    std::unique_ptr<int16_t[]> icons;
    std::unique_ptr<MapList> maps;
    ScopedGameValues keepValues; // the filter arrays above are the record's while a test runs
};

const Flags kNone = {0, 0, 0, 0, 0, 0, 0, 0};

} // namespace

// ---- Construction --------------------------------------------------------------------

TEST_F(MapCatalog, ListsMapsByDisplayNameOneEntryPerName) {
    for (const char* f :
         {"a_castle.map", "b_castle.map", "flat.map", "zed_beach.map", "loud.MAP", "notes.txt"})
        map(f);
    MapList& list = build();

    ASSERT_EQ(list.GetCount(), 3);
    const char* names[] = {"Beach", "Castle", "Flat"};
    for (int i = 0; i < 3; i++) {
        MapIterator it = list.GetIteratorAt(i, false);
        EXPECT_EQ(it, list.GetEnd()) << "no slot is filled before the filters are applied";
    }
    apply({});
    for (int i = 0; i < 3; i++) {
        MapIterator it = list.GetIteratorAt(i, false);
        ASSERT_NE(it, list.GetEnd());
        EXPECT_EQ(it->first, names[i]);
        EXPECT_EQ(it->second->index, i);
    }
    EXPECT_EQ(list.GetIteratorAt(3, false), list.GetEnd());
    EXPECT_EQ(list.GetIteratorAt(3, true), list.GetEnd());

    // Of two files with one display name, the later one in directory order stays.
    std::vector<std::string> order = directoryOrder("data/maps");
    bool aFirst = std::find(order.begin(), order.end(), "a_castle.map") <
                  std::find(order.begin(), order.end(), "b_castle.map");
    EXPECT_EQ(node("Castle")->path, aFirst ? "data/maps/b_castle.map" : "data/maps/a_castle.map");
    EXPECT_EQ(current(), "Beach");
    EXPECT_STREQ(list.currentFilename(), "data/maps/zed_beach.map");
}

TEST_F(MapCatalog, EmptyMapDirectoryEndsTheProgramWithFailure) {
    write("maps/readme.txt");
    FiltersList none;
    // The message goes to standard output; the child sends it to standard error so that
    // the death test can see it.
    EXPECT_EXIT((dup2(2, 1), MapList(none)), testing::ExitedWithCode(1), "ERROR: Empty map directory!");
}

// Positions in the catalogue are 16-bit: a directory with more maps than they count lists
// the first 32767 display names it yields, and the filtered set stays whole.
TEST_F(MapCatalog, MapsPastThe16BitPositionsAreLeftOut) {
    const int kFiles = 32768;
    mkdir("maps");
    for (int i = 0; i < kFiles; i++) {
        char name[32];
        snprintf(name, sizeof(name), "data/maps/m%05d.map", i);
        close(open(tmp.file(name).c_str(), O_CREAT | O_WRONLY, 0644));
    }
    testing::internal::CaptureStdout();
    MapList& list = build();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Too many maps: only the first 32767 are listed.\n");

    ASSERT_EQ(list.GetCount(), 32767);
    EXPECT_FALSE(apply({}));
    EXPECT_EQ(list.GetFilteredCount(), 32767);
    EXPECT_EQ(list.GetIteratorAt(32766, true), list.GetIteratorAt(32766, false));
    EXPECT_EQ(list.GetIteratorAt(32766, false)->second->index, 32766);
    list.prev(true);
    EXPECT_EQ(list.GetCurrent(), list.GetIteratorAt(32766, true));
}

// ---- Stepping and searching ----------------------------------------------------------

TEST_F(MapCatalog, SteppingWithinTheFilteredSetSkipsOtherMaps) {
    for (const char* f : {"a.map", "b.map", "c.map", "d.map", "e.map"})
        map(f);
    cache("A,1,0,0,0,0,0,0,0\nB,0,0,0,0,0,0,0,0\nC,1,0,0,0,0,0,0,0\nD,0,0,0,0,0,0,0,0\nE,1,0,0,0,0,0,0,0\n");
    MapList& list = build();
    list.ReadFilters();
    EXPECT_FALSE(apply({AUTOFILTER_HAZARDS}));
    EXPECT_TRUE(game_values.mapfiltersactive);
    ASSERT_EQ(list.GetFilteredCount(), 3);
    EXPECT_EQ(list.GetIteratorAt(1, true)->first, "C");
    EXPECT_EQ(node("E")->filtered_index, 2);

    list.next(true);
    EXPECT_EQ(current(), "C");
    list.next(true);
    list.next(true);
    EXPECT_EQ(current(), "A");
    list.prev(true);
    EXPECT_EQ(current(), "E");
    list.next(false);
    EXPECT_EQ(current(), "A");
    list.prev(false);
    EXPECT_EQ(current(), "E");

    // A random step never stays put.
    srand(11);
    for (int i = 0; i < 30; i++) {
        std::string before = current();
        list.random(true);
        EXPECT_NE(current(), before);
        EXPECT_TRUE(list.MapInFilteredSet());
        before = current();
        list.random(false);
        EXPECT_NE(current(), before);
    }
}

TEST_F(MapCatalog, FiltersThatNoMapPassesLeaveTheCurrentMapAlone) {
    for (const char* f : {"a.map", "b.map", "c.map"})
        map(f);
    cache("A,1,0,0,0,0,0,0,0\nB,0,0,0,0,0,0,0,0\nC,0,0,0,0,0,0,0,0\n");
    MapList& list = build();
    list.ReadFilters();
    list.next(false);

    EXPECT_TRUE(apply({AUTOFILTER_WARPS}));
    EXPECT_EQ(list.GetFilteredCount(), 0);
    EXPECT_FALSE(list.MapInFilteredSet());
    EXPECT_EQ(current(), "B");
    list.next(true);
    list.prev(true);
    list.random(true);
    EXPECT_EQ(current(), "B");
    EXPECT_FALSE(list.startswith('c'));
    EXPECT_EQ(current(), "B");

    // One map in the set: the current one moves onto it, and a random step keeps it.
    EXPECT_TRUE(apply({AUTOFILTER_HAZARDS}));
    EXPECT_EQ(current(), "A");
    list.random(true);
    EXPECT_EQ(current(), "A");

    EXPECT_FALSE(apply({}));
    EXPECT_FALSE(game_values.mapfiltersactive);
    EXPECT_EQ(list.GetFilteredCount(), 3);
}

TEST_F(MapCatalog, OneMapStaysCurrentWhateverTheStep) {
    map("only.map");
    MapList& list = build();
    apply({});
    list.random(false);
    list.random(true);
    list.next(false);
    list.prev(true);
    EXPECT_EQ(current(), "Only");
}

TEST_F(MapCatalog, LetterAndNameSearches) {
    for (const char* f : {"x_bridge.map", "y_bRIDGE.map", "cave.map", "castle.map", "1up.map", "dune.map"})
        map(f);
    MapList& list = build(); // Bridge, BRIDGE, Castle, Cave, Dune, 1up
    apply({});

    EXPECT_TRUE(list.startswith('c'));
    EXPECT_EQ(current(), "Castle");
    EXPECT_TRUE(list.startswith('C'));
    EXPECT_EQ(current(), "Cave");
    EXPECT_TRUE(list.startswith('c'));
    EXPECT_EQ(current(), "Castle");
    EXPECT_TRUE(list.startswith('1'));
    EXPECT_EQ(current(), "1up");
    EXPECT_FALSE(list.startswith('z'));
    EXPECT_EQ(current(), "1up");

    // The name search ignores case, starts after the current map and tests it last.
    EXPECT_TRUE(list.findexact("bridge"));
    EXPECT_EQ(current(), "BRIDGE");
    EXPECT_TRUE(list.findexact("BRIDGE"));
    EXPECT_EQ(current(), "Bridge");
    EXPECT_TRUE(list.findexact("bridge"));
    EXPECT_EQ(current(), "BRIDGE");
    EXPECT_TRUE(list.findexact("dUNE"));
    EXPECT_EQ(current(), "Dune");
    EXPECT_FALSE(list.findexact("Nowhere"));
    EXPECT_EQ(current(), "Dune");

    list.SaveCurrent();
    list.findexact("cave");
    list.ResumeCurrent();
    EXPECT_EQ(current(), "Dune");
}

TEST_F(MapCatalog, LetterSearchFromAMapOutsideTheSetEnds) {
    for (const char* f : {"a.map", "b.map", "c.map"})
        map(f);
    cache("A,0,0,0,0,0,0,0,0\nB,1,0,0,0,0,0,0,0\nC,1,0,0,0,0,0,0,0\n");
    MapList& list = build();
    list.ReadFilters();
    apply({AUTOFILTER_HAZARDS});
    list.findexact("A"); // the current map is now outside the set

    EXPECT_FALSE(list.startswith('x'));
    EXPECT_EQ(current(), "A");
    EXPECT_TRUE(list.startswith('c'));
    EXPECT_EQ(current(), "C");
}

// ---- Summary cache and filter files --------------------------------------------------

TEST_F(MapCatalog, CacheLinesGiveFlagsOnlyWhenComplete) {
    for (const char* f : {"beach.map", "castle.map", "flat.map", "short.map", "a_Big,Top.map", "twice.map"})
        map(f, {0, 0, 1, 0, 0, 0, 0, 0}); // what the files say: ice only
    cache("Beach,1,0,0,0,0,0,0,1\n"
          "Castle,00,0,0,0,0,0,0,0\r\n" // "00" and "0\r" are not "0"
          ",,Flat,,0,1,,0,0,0,0,0,0\n"  // runs of separators count as one
          "Ghost,1,1,1,1,1,1,1,1\n"     // no such map
          "Short,1,1\n"                 // too short: read from the file
          "Big,Top,1,1,1,1,1,1,1,1\n"   // the name's comma splits it
          "Twice,1,1,1,1,1,1,1,1\n"
          "Twice,0,0,0,0,0,0,0,1\n"
          "\n");
    MapList& list = build();
    list.ReadFilters();

    struct Case {
        const char* name;
        Flags flags;
        bool fromCache;
    } cases[] = {
        {"Beach", {1, 0, 0, 0, 0, 0, 0, 1}, true},    {"Castle", {1, 0, 0, 0, 0, 0, 0, 1}, true},
        {"Flat", {0, 1, 0, 0, 0, 0, 0, 0}, true},     {"Short", {0, 0, 1, 0, 0, 0, 0, 0}, false},
        {"Big,Top", {0, 0, 1, 0, 0, 0, 0, 0}, false}, {"Twice", {0, 0, 0, 0, 0, 0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(autoFlags(c.name), c.flags) << c.name;
        EXPECT_EQ(node(c.name)->from_cache, c.fromCache) << c.name;
    }
    EXPECT_EQ(current(), "Beach");
}

TEST_F(MapCatalog, UnreadableMapGetsNoFlagsAndNoCacheLine) {
    map("a.map", {1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(symlink("missing", tmp.file("data/maps/b.map").c_str()), 0);
    map("c.map", {0, 0, 0, 1, 0, 0, 0, 0});
    write("maps/d.map", std::string("\x01\x00\x00\x00\x07", 5)); // a header cut short
    mkdir("maps/cache");
    MapList& list = build();

    testing::internal::CaptureStdout();
    list.ReadFilters();
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(autoFlags("A"), Flags({1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(autoFlags("B"), kNone) << "the flags of the map read before must not carry over";
    EXPECT_EQ(autoFlags("C"), Flags({0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(autoFlags("D"), kNone);
    // Each line names its map, so that a player can tell which file to remove.
    EXPECT_NE(said.find(" ERROR: Couldn't open map: maps/b.map\n"), std::string::npos) << said;
    EXPECT_NE(said.find(" ERROR: Map file ended early: maps/d.map\n"), std::string::npos) << said;

    list.WriteMapSummaryCache();
    EXPECT_EQ(readFile("data/maps/cache/mapsummary.txt"), "A,1,1,1,1,1,1,1,1\nC,0,0,0,1,0,0,0,0\n");

    // The same when the flags are refreshed: a map that became unreadable loses its flags.
    unlink(tmp.file("data/maps/a.map").c_str());
    ASSERT_EQ(symlink("missing", tmp.file("data/maps/a.map").c_str()), 0);
    testing::internal::CaptureStdout();
    list.ReloadMapAutoFilters();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(autoFlags("A"), kNone);
    list.WriteMapSummaryCache();
    EXPECT_EQ(readFile("data/maps/cache/mapsummary.txt"), "C,0,0,0,1,0,0,0,0\n");
}

TEST_F(MapCatalog, SummaryCacheRoundTripSparesTheMapFiles) {
    map("a.map", {1, 0, 0, 0, 0, 0, 0, 1});
    map("b.map", {0, 1, 1, 0, 0, 0, 0, 0});
    mkdir("maps/cache");
    build().ReadFilters();
    maps->WriteMapSummaryCache();
    EXPECT_EQ(readFile("data/maps/cache/mapsummary.txt"), "A,1,0,0,0,0,0,0,1\nB,0,1,1,0,0,0,0,0\n");

    // With every map cached, the files are not opened at all.
    unlink(tmp.file("data/maps/a.map").c_str());
    map("a.map", {0, 0, 0, 0, 0, 0, 0, 0});
    build().ReadFilters();
    EXPECT_EQ(autoFlags("A"), Flags({1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(node("A")->from_cache);
}

TEST_F(MapCatalog, SummaryCacheIsNotWrittenWithoutItsDirectory) {
    map("a.map");
    build().ReadFilters();
    maps->WriteMapSummaryCache();
    struct stat status;
    EXPECT_NE(stat("data/maps/cache", &status), 0);
}

TEST_F(MapCatalog, FilterFilesMarkTheirMapsAndGiveTheirIcons) {
    threeMaps();
    write("filters/fav.txt",
          "#Version\n1.7.1.0\n\n#Icon\n12\n\n#Maps\ncastle\r\nNowhere\n FLAT\n\tFlat\nFLAT\n");
    write("filters/bare.txt", "Beach\n-7x\nBeach\n"); // no version line: "Beach" is the version
    write("filters/empty.txt", "");
    MapList& list = build();
    list.ReadFilters();

    ASSERT_EQ(filters->GetCount(), 3);
    for (int i = 0; i < 3; i++) {
        std::string file = filters->GetIndex(i);
        int flag = NUM_AUTO_FILTERS + i;
        std::vector<int> members = {node("Beach")->filters[flag], node("Castle")->filters[flag],
                                    node("Flat")->filters[flag]};
        if (file == "data/filters/fav.txt") {
            EXPECT_EQ(icons[flag], 12);
            EXPECT_EQ(members, (std::vector<int>{0, 1, 1}));
        } else if (file == "data/filters/bare.txt") {
            EXPECT_EQ(icons[flag], -7);
            EXPECT_EQ(members, (std::vector<int>{1, 0, 0}));
        } else {
            EXPECT_EQ(icons[flag], 0);
            EXPECT_EQ(members, (std::vector<int>{0, 0, 0}));
        }
    }
    EXPECT_EQ(current(), "Beach");

    // A user filter narrows the set like an automatic one.
    int fav = filters->GetIndex(0) == std::string("data/filters/fav.txt")   ? 0
              : filters->GetIndex(1) == std::string("data/filters/fav.txt") ? 1
                                                                            : 2;
    apply({NUM_AUTO_FILTERS + fav});
    EXPECT_EQ(list.GetFilteredCount(), 2);
    EXPECT_EQ(current(), "Castle");
}

// A line that starts with "#", a space or a tab, and a blank one (of either line end), is
// passed over wherever it stands, so a note written by hand above the version or between the
// version and the icon shifts nothing, and a save drops it rather than keeping it as a map.
TEST_F(MapCatalog, FilterLinesStartingWithABlankOrHashArePassedOverEverywhere) {
    threeMaps();
    const char* const files[] = {
        "\tmy picks\n1.0\n\tby hand\n9\n\tBeach\ncastle\n",
        " my picks\n1.0\n by hand\n9\n Beach\ncastle\n",
        "#my picks\n1.0\n#by hand\n9\n#Beach\ncastle\n",
        "\n1.0\n\n9\n\ncastle\n",
        "\r\n1.0\r\n\r\n9\r\n\r\ncastle\r\n",
    };
    for (const char* text : files) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        write("filters/mine.txt", text);
        MapList& list = build();
        list.ReadFilters();
        EXPECT_EQ(icons[NUM_AUTO_FILTERS], 9);
        EXPECT_EQ(node("Castle")->filters[NUM_AUTO_FILTERS], true);
        EXPECT_EQ(node("Beach")->filters[NUM_AUTO_FILTERS], false);

        game_values.mapfilterschanged = true;
        list.WriteFilters();
        EXPECT_EQ(readFile("data/filters/mine.txt"), savedFilter(9, "Castle\n"));
    }
}

// ---- Writing the filter files --------------------------------------------------------

class FilterWriting : public MapCatalog {
  protected:
    void SetUp() override {
        threeMaps();
        write("filters/one.txt", kOld);
        write("filters/two.txt", kOld);
        build().ReadFilters();
        // The map browser's edit: Flat joins filter 0, and every filter gets icon 5.
        node("Flat")->filters[NUM_AUTO_FILTERS] = true;
        icons[NUM_AUTO_FILTERS] = icons[NUM_AUTO_FILTERS + 1] = 5;
        game_values.mapfilterschanged = true;
    }

    std::vector<std::string> contents() {
        return {readFile("data/filters/one.txt"), readFile("data/filters/two.txt")};
    }

    static constexpr const char* kOld = "#Version\n1.7.1.0\n\n#Icon\n3\n\n#Maps\nCastle\n";
};

TEST_F(FilterWriting, RewritesEveryFileOnlyAfterAnEdit) {
    maps->WriteFilters();
    EXPECT_FALSE(game_values.mapfilterschanged);
    std::string with = savedFilter(5, "Castle\nFlat\n");
    std::string without = savedFilter(5, "Castle\n");
    std::vector<std::string> expected = {without, without};
    expected[std::string(filters->GetIndex(0)) == "data/filters/one.txt" ? 0 : 1] = with;
    EXPECT_EQ(contents(), expected);
    EXPECT_EQ(directoryOrder("data/filters").size(), 2u) << "no temporary file is left behind";

    // Without a further edit nothing is written.
    write("filters/one.txt", "changed by hand");
    maps->WriteFilters();
    EXPECT_EQ(readFile("data/filters/one.txt"), "changed by hand");
}

TEST_F(FilterWriting, FailedWriteKeepsTheOldFilesAndTheEditMark) {
    struct Case {
        const char* what;
        std::function<void()> prepare; // runs in the unprivileged child
    } cases[] = {
        {"read-only directory", [] {}},
        {"write cut short",
         [] {
             signal(SIGXFSZ, SIG_IGN);
             rlimit limit = {20, 20};
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    // The unprivileged child must reach the tree; only filters/ and its files are locked.
    chmod(tmp.path().c_str(), 0755);
    for (const char* dir : {"data", "data/maps", "data/maps/cache"})
        chmod(tmp.file(dir).c_str(), 0755);

    for (const Case& c : cases) {
        bool readOnly = std::string(c.what) == "read-only directory";
        chmod(tmp.file("data/filters").c_str(), readOnly ? 0555 : 0777);
        for (const char* f : {"data/filters/one.txt", "data/filters/two.txt"})
            chmod(tmp.file(f).c_str(), readOnly ? 0444 : 0666);

        bool stillMarked = inUnprivilegedChild([&] {
            c.prepare();
            maps->WriteFilters();
            return game_values.mapfilterschanged;
        });
        EXPECT_TRUE(stillMarked) << c.what;
        EXPECT_EQ(contents(), (std::vector<std::string>{kOld, kOld})) << c.what;
        EXPECT_EQ(directoryOrder("data/filters").size(), 2u) << c.what << ": temporary file left behind";
    }
    chmod(tmp.file("data/filters").c_str(), 0755);
}

// A filter file of which only one cannot be saved stops none of the others: each is tried,
// and the edit mark stays for the next save to try the failed one again.
TEST_F(FilterWriting, OneFileThatCannotBeSavedStopsNoOther) {
    // The first file tried fails; the one after it must be written all the same.
    const std::string first = filters->GetIndex(0), second = filters->GetIndex(1);
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    } cases[] = {
        {"a directory in its place",
         [&] {
             unlink(first.c_str());
             ::mkdir(first.c_str(), 0755);
         },
         "Could not save " + first + ": Is a directory\n"},
        {"a file its owner made read-only", [&] { chmod(first.c_str(), 0444); },
         "Could not save " + first + ": the file is read-only\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(first);
        for (const std::string& file : {first, second})
            tmp.write(file, kOld);
        game_values.mapfilterschanged = true;
        c.make();

        testing::internal::CaptureStdout();
        maps->WriteFilters();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
        EXPECT_TRUE(game_values.mapfilterschanged);
        EXPECT_EQ(readFile(tmp.file(second)), savedFilter(5, "Castle\n"));
        EXPECT_EQ(directoryOrder("data/filters").size(), 2u) << "a temporary file was left behind";
    }
    struct stat info;
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(readFile(tmp.file(first)), kOld);
}

// The lines of a filter file that name no map of the game (a map removed for now, a pack
// not copied yet) are kept, in their order and whole, after the maps the game has.
TEST_F(MapCatalog, FilterLinesNamingNoMapSurviveASave) {
    threeMaps();
    const std::string longName(300, 'q');
    write("filters/mine.txt", "#Version\n1.7.1.0\n\n#Icon\n3\n\n#Maps\nZed\ncastle\nAlpha Old\r\nBeach\n" + longName +
                                  "\n# a comment\nZed\n");
    build().ReadFilters();
    node("Flat")->filters[NUM_AUTO_FILTERS] = true;
    game_values.mapfilterschanged = true;
    maps->WriteFilters();

    EXPECT_EQ(readFile("data/filters/mine.txt"),
              savedFilter(3, "Beach\nCastle\nFlat\nZed\nAlpha Old\n" + longName + "\nZed\n"));
}

// A filter file that is there but cannot be read is named at start-up with the reason, and
// the save of the filters after an edit of another one leaves it as it stands: what the
// game holds of it is nothing, and writing that would empty the player's list. Run as an
// ordinary user (root reads any file).
TEST_F(MapCatalog, AFilterFileThatCannotBeReadIsNamedAndLeftAsItIs) {
    threeMaps();
    const std::string gentle = "data/filters/gentle.txt";
    const std::string kept = "#Version\n1.7.1.0\n\n#Icon\n4\n\n#Maps\nBeach\nFlat\n";
    const std::string unreadable =
        "Filter file " + gentle + " could not be read: Permission denied.  It is left as it is.\n";
    // A plain file of the given mode that holds `kept`.
    auto plain = [&](mode_t mode) {
        return [&, mode] {
            write("filters/gentle.txt", kept);
            chmod(tmp.file(gentle).c_str(), mode);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
        mode_t mode; // what stands at the name afterwards
    } cases[] = {
        {"a file nobody may read", plain(0), unreadable, S_IFREG | 0},
        {"a file its owner may write but not read", plain(0200), unreadable, S_IFREG | 0200},
        {"a named pipe",
         [&] {
             mkfifo(tmp.file(gentle).c_str(), 0666);
             chmod(tmp.file(gentle).c_str(), 0666);
         },
         "Filter file " + gentle + " is a named pipe.  It is left as it is.\n", S_IFIFO | 0666},
    };
    // The ordinary user must reach the tree and write filters/.
    for (const char* dir : {"", "data", "data/maps", "data/maps/cache"})
        chmod(tmp.file(dir).c_str(), 0755);
    chmod(mkdir("filters").c_str(), 0777);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(tmp.file(gentle));
        write("filters/other.txt", "#Version\n1.7.1.0\n\n#Icon\n2\n\n#Maps\nCastle\n");
        c.make();
        EXPECT_TRUE(inUnprivilegedChild([&] {
            testing::internal::CaptureStdout();
            build().ReadFilters();
            const std::string atStart = testing::internal::GetCapturedStdout();
            const int other = std::string(filters->GetIndex(0)) == "data/filters/other.txt" ? 0 : 1;
            node("Flat")->filters[NUM_AUTO_FILTERS + other] = true;
            game_values.mapfilterschanged = true;
            maps->WriteFilters();
            fflush(stdout);
            if (atStart != c.message || game_values.mapfilterschanged) {
                fprintf(stderr, "at the start \"%s\", still marked %d\n", atStart.c_str(),
                        game_values.mapfilterschanged);
                return false;
            }
            return true;
        }));
        EXPECT_EQ(readFile("data/filters/other.txt"), savedFilter(2, "Castle\nFlat\n"));
        struct stat info;
        ASSERT_EQ(lstat(tmp.file(gentle).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode, c.mode);
        if (S_ISREG(c.mode)) {
            // Its mode is checked above; only root could read it as it stands.
            ASSERT_EQ(chmod(tmp.file(gentle).c_str(), 0600), 0);
            EXPECT_EQ(readFile(gentle), kept);
        }
    }
}

// A filter file that vanished between the catalogue's listing and its read is no fault of
// the player's: nothing is said of it, and the next save writes it anew from the game's list.
TEST_F(MapCatalog, AFilterFileThatVanishedAfterTheListingIsWrittenAnew) {
    threeMaps();
    const std::string gone = write("filters/gone.txt", "#Version\n1.7.1.0\n\n#Icon\n4\n\n#Maps\nBeach\n");
    MapList& list = build();
    ASSERT_EQ(filters->GetCount(), 1);
    ASSERT_EQ(unlink(gone.c_str()), 0);

    testing::internal::CaptureStdout();
    list.ReadFilters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    node("Flat")->filters[NUM_AUTO_FILTERS] = true;
    game_values.mapfilterschanged = true;
    list.WriteFilters();
    EXPECT_FALSE(game_values.mapfilterschanged);
    EXPECT_EQ(readFile(gone), savedFilter(0, "Flat\n"));
}

// A filter file whose read fails is named as unreadable and is not saved over with what
// was read of it. Here a link leads to this process's own memory: a plain file by its kind,
// which any user may open for their own process, and whose read at offset 0 fails.
TEST_F(MapCatalog, AFilterFileWhoseReadFailsIsNamedAndLeftAsItIs) {
    threeMaps();
    const std::string failing = "data/filters/failing.txt";
    mkdir("filters");
    ASSERT_EQ(symlink("/proc/self/mem", tmp.file(failing).c_str()), 0);
    int why = 0; // what the read fails with
    {
        FILE* in = fopen(failing.c_str(), "rb");
        ASSERT_NE(in, nullptr) << "this system does not let a process open its own memory";
        struct stat info;
        const bool plain = fstat(fileno(in), &info) == 0 && S_ISREG(info.st_mode);
        errno = 0;
        const bool failed = fgetc(in) == EOF && ferror(in);
        why = errno;
        fclose(in);
        ASSERT_TRUE(plain && failed && why != 0)
            << "the link no longer leads to a plain file whose read fails";
    }
    MapList& list = build();
    ASSERT_EQ(filters->GetCount(), 1);

    testing::internal::CaptureStdout();
    list.ReadFilters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Filter file " + failing + " could not be read: " +
                                                          strerror(why) + ".  It is left as it is.\n");

    node("Flat")->filters[NUM_AUTO_FILTERS] = true;
    game_values.mapfilterschanged = true;
    testing::internal::CaptureStdout();
    list.WriteFilters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    struct stat info;
    ASSERT_EQ(lstat(tmp.file(failing).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the file was saved over";
}
