// Every reader of a file from data/ or beside it, with a named pipe in that file's place:
// each passes it over as a missing or unreadable file, with its own message and fall-back,
// and never waits for a writer. Each row runs in a child process whose alarm ends a read
// that blocks; a working reader returns long before it.

#include "core/game_values.h"
#include "map/map.h"
#include "map/maplist.h"
#include "match/options_file.h"
#include "menu/menu.h"
#include "menu/tour_file.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/palette.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "platform/skinlist.h"
#include "platform/skins.h"
#include "support/child_process.h"
#include "support/data_mirror.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "ui/map_browser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace fs = std::filesystem;

namespace {

class OutsideFiles : public testing::Test {
  protected:
    // Pictures are converted to the display's format once loaded, and thumbnails are drawn
    // for it: a display must be open. The mixer stays closed, so that no thread of its own
    // holds a lock that a child process would then wait for.
    static void SetUpTestSuite() {
        CaptureStdout();
        ASSERT_TRUE(gfx_init(640, 480, false));
        GetCapturedStdout();
        // Opening the display freed the draw buffer of any display an earlier test opened;
        // the readers draw their failure messages on blitdest, which may still name that one.
        blitdest = screen;
    }
};

// A data-relative path from a path below "data/".
std::string inData(const std::string& path) {
    return fs::path(path).lexically_relative("data").string();
}

std::string resolved(const char* packPath, const char* pack) {
    return convertPath(packPath, pack ? pack : "");
}

// The map catalogue's filter tables, sized as start-up sizes them, for a catalogue of the
// child's own.
void sizeFilterTables(int filterFiles) {
    const int count = NUM_AUTO_FILTERS + filterFiles;
    game_values.mapfilters = new bool[count]();
    game_values.mapfiltericons = new int16_t[count]();
}

// The browser's page shows only this map, so that only its thumbnail is made.
void browseOnly(MapIterator map) {
    sizeFilterTables(filterslist.GetCount());
    maplist.ApplyFilters(game_values.mapfilters); // every map, in the catalogue's order
    for (int k = 0; k < maplist.GetCount(); k++)
        maplist.GetIteratorAt((unsigned short)k, false)->second->filters[NUM_AUTO_FILTERS] = false;
    map->second->filters[NUM_AUTO_FILTERS] = true;
    game_values.mapfilters[NUM_AUTO_FILTERS] = true;
    maplist.ApplyFilters(game_values.mapfilters);
    maplist.SetCurrent(map);
}

bool isPlainFile(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

struct Reader {
    const char* name;
    std::string pipe; // below "data/", or the options file beside the program
    std::function<bool()> fallsBack;
    std::string message; // what the reader prints for a missing file; empty for nothing to check
};

// Runs the reader in a child process whose data tree is `root` and whose options file is in
// `home`; true when it returned at once with its fall-back and its message.
bool fallsBackInChild(const Reader& r, const std::string& root, const std::string& home) {
    return inChild([&] {
        if (chdir(root.c_str()) != 0 || setenv("PWD", home.c_str(), 1) != 0) return false;
        // The thumbnail is drawn without the game's sprites, which say so on stderr.
        CaptureStdout();
        CaptureStderr();
        const bool fellBack = r.fallsBack();
        GetCapturedStderr();
        const std::string output = GetCapturedStdout();
        if (output.find(r.message) == std::string::npos) {
            fprintf(stderr, "%s: no \"%s\" in:\n%s\n", r.name, r.message.c_str(), output.c_str());
            return false;
        }
        return fellBack;
    });
}

} // namespace

TEST_F(OutsideFiles, EveryReaderPassesOverANamedPipeAtOnce) {
    const char* gamePack = gamegraphicspacklist.current_name();
    const char* menuPack = menugraphicspacklist.current_name();
    ASSERT_TRUE(gamePack && menuPack && tourlist.GetIndex(0) && announcerlist.GetIndex(0) &&
                skinlist.GetIndex(0) && filterslist.GetIndex(0))
        << "the generated data has every kind of file";
    const MapIterator firstMap = maplist.GetCurrent();
    const std::string mapPath = firstMap->second->path;
    const std::string thumbnail = MapThumbnailPath(mapPath);
    CaptureStdout();
    const bool mapRead = g_map.loadMap(mapPath, READ_PREVIEW);
    GetCapturedStdout();
    ASSERT_TRUE(mapRead);
    const std::string background = MapBackgroundPath(g_map.background_file, gamePack);
    const std::string tileTypes = convertPath(g_TileSetTypesPath);
    std::string tileImages[3];
    for (int i = 0; i < 3; i++)
        tileImages[i] = resolved(g_TileSetImages[i], gamePack);
    const std::string sprite = resolved(g_MenuGraphics[0].path, menuPack);
    const std::string font = resolved(g_GameFonts[0].path, gamePack);
    const std::string palette = resolved(g_szPalettePath, gamePack);
    const std::string sound = resolved("sfx/packs/jump.wav", soundpacklist.current_name());
    const std::string tune = musiclist.GetMusic(0);
    const std::string packDir = "data/music/" + musiclist.current_name();
    const std::string tour = tourlist.GetIndex(0);
    const std::string announcer = announcerlist.GetIndex(0);
    const std::string skin = skinlist.GetIndex(0);
    const std::string filterFile = filterslist.GetIndex(0);
    TempDir dir;
    const std::string options = dir.file(".rvk.options.bin");

    const Reader readers[] = {
        {"map summary cache", "maps/cache/mapsummary.txt",
         [] {
             sizeFilterTables(filterslist.GetCount());
             MapList maps(filterslist);
             maps.ReadFilters();
             maps.ApplyFilters(game_values.mapfilters); // every map, in the catalogue's order
             for (int k = 0; k < maps.GetCount(); k++)
                 if (maps.GetIteratorAt((unsigned short)k, false)->second->from_cache) return false;
             return maps.GetCount() == maplist.GetCount();
         },
         ""},
        {"filter file", inData(filterFile),
         [] {
             sizeFilterTables(filterslist.GetCount());
             MapList maps(filterslist);
             maps.ReadFilters();
             maps.ApplyFilters(game_values.mapfilters); // every map, in the catalogue's order
             for (int k = 0; k < maps.GetCount(); k++)
                 if (maps.GetIteratorAt((unsigned short)k, false)->second->filters[NUM_AUTO_FILTERS])
                     return false;
             return game_values.mapfiltericons[NUM_AUTO_FILTERS] == 0;
         },
         ""},
        {"music pack's category file", inData(packDir + "/Music.txt"),
         [&] { return MusicEntry(packDir).error; }, "Error: Could not open: " + packDir + "/Music.txt\n"},
        {"tour file", inData(tour), [&] { return ReadTourStops(tour, maplist).stops.empty(); }, ""},
        {"announcer file", inData(announcer), [&] { return ReadAnnouncerPack(announcer.c_str()) == 0; }, ""},
        {"skin", inData(skin), [] { return !LoadMenuSkin(0, 0, 0); },
         "Couldn't load " + skin + ": Couldn't open " + skin + "\n"},
        {"cached thumbnail", inData(thumbnail),
         [&] {
             ManualClock clock;
             browseOnly(firstMap);
             MI_MapBrowser browser;
             browser.Reset(1);
             return browser.thumbnails[0] != nullptr && isPlainFile(thumbnail);
         },
         ""},
        {"sound", inData(sound), [&] { return !sfxSound().init(sound); }, " failed!\n"},
        {"tune", inData(tune), [&] { return !sfxMusic().load(tune); },
         "Error Loading Music: Couldn't open '" + tune + "'\n"},
        {"map", inData(mapPath), [&] { return !g_map.loadMap(mapPath, READ_FULL); },
         "ERROR: Couldn't open map: " + inData(mapPath) + "\n"},
        {"tile set", inData(tileTypes),
         [&] {
             g_map.loadTileSet(tileTypes, tileImages);
             return true;
         },
         "ERROR: couldn't open tileset file.\n"},
        {"tile set image", inData(tileImages[0]),
         [&] {
             g_map.loadTileSet(tileTypes, tileImages);
             return true;
         },
         "Couldn't load " + tileImages[0] + ": Couldn't open " + tileImages[0] + "\n"},
        {"sprite", inData(sprite), [&] { return !gfxSprite().init(sprite); },
         "Couldn't load " + sprite + ": Couldn't open " + sprite + "\n"},
        {"font", inData(font), [&] { return !gfxFont().init(font); },
         "Couldn't load file " + font + ": Couldn't open " + font + "\n"},
        {"palette", inData(palette), [&] { return !gfx_loadpalette(gamePack); },
         "Couldn't load color palette: Couldn't open " + palette + "\n"},
        {"thumbnail background", inData(background),
         [&] { return !g_map.saveThumbnail(dir.file("thumbnail.bmp"), false, gamePack); },
         "Couldn't load thumbnail background " + background + ": Couldn't open " + background + "\n"},
        {"options file", "",
         [] {
             auto values = std::make_unique<gv>();
             int16_t goals[NUM_GAMEMODES];
             return !ReadOptionsFile(*values, goals);
         },
         "Options file " + options + " is a named pipe.  Skipped reading it.\n"},
    };
    ASSERT_EQ(mkfifo(options.c_str(), 0644), 0);
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        TempDir root;
        mirrorData(fs::current_path() / "data", root.file("data"), r.pipe, StandIn::NamedPipe);
        EXPECT_TRUE(fallsBackInChild(r, root.path(), dir.path())) << "the read blocked or did not fall back";
    }
}
