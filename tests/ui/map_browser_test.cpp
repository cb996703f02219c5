#include "ui/map_browser.h"
#include "ui/map_field.h"

#include "map/map.h"
#include "map/maplist.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/path.h"
#include "support/manual_clock.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"
#include "ui/menu_world.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The map catalogue as the suite found it, put back after each test: current map, the
// filter switches and the user-filter flags of every map.
class MapBrowserTest : public MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        saved = maplist.GetCurrent();
        for (int k = 0; k < maplist.GetCount(); k++) {
            MapListNode* node = at(k);
            flags.emplace_back(node->filters, node->filters + filterCount());
        }
    }

    void TearDown() override {
        for (int k = 0; k < maplist.GetCount(); k++)
            std::copy(flags[k].begin(), flags[k].end(), at(k)->filters);
        std::fill(game_values.mapfilters, game_values.mapfilters + filterCount(), false);
        maplist.ApplyFilters(game_values.mapfilters);
        maplist.SetCurrent(saved);
        game_values.mapfilterschanged = false;
        MenuWorld::TearDown();
    }

    static int filterCount() { return NUM_AUTO_FILTERS + filterslist.GetCount(); }
    static MapListNode* at(int k) { return maplist.GetIteratorAt((unsigned short)k, false)->second; }
    static void makeCurrent(int k, bool filtered) {
        maplist.SetCurrent(maplist.GetIteratorAt((unsigned short)k, filtered));
    }

    // The filtered set becomes exactly these maps (positions among all maps), through the
    // first user filter.
    void onlyMaps(std::initializer_list<int> positions) {
        for (int k = 0; k < maplist.GetCount(); k++)
            at(k)->filters[NUM_AUTO_FILTERS] = false;
        for (int k : positions)
            at(k)->filters[NUM_AUTO_FILTERS] = true;
        game_values.mapfilters[NUM_AUTO_FILTERS] = true;
        maplist.ApplyFilters(game_values.mapfilters);
    }

    static std::string thumbnailName(int k) {
        std::string path = at(k)->path;
        std::string file = path.substr(path.rfind('/') + 1);
        return file.substr(0, file.rfind('.')) + ".bmp";
    }

    ManualClock clock; // the pauses between loading steps do not wait
    MapDataDir data;
    MapIterator saved;
    std::vector<std::vector<bool>> flags;
};

} // namespace

// ---- Thumbnail names --------------------------------------------------------------------

TEST(MapThumbnailPath, StaysInTheCacheDirectoryWhateverTheMapFileIsCalled) {
    const std::string cache = convertPath("maps/cache/");
    const struct {
        const char* map;
        const char* thumbnail;
    } cases[] = {
        {"data/maps/Hopbrawl_Keep.map", "Hopbrawl_Keep.bmp"},
        {"data/maps/sub/dir/Keep.map", "Keep.bmp"},
        {"data/maps/../../../etc/passwd.map", "passwd.bmp"},
        {"/abs/olute/x.y.map", "x.y.bmp"},
        {"data/maps/..", "..bmp"}, // the name "." (all up to its last dot)
        {"data/maps/...map", "...bmp"},
        {"data/maps/noextension", "noextension.bmp"},
        {"data/maps/back\\..\\slash.map", "back\\..\\slash.bmp"}, // one file name on this system
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(MapThumbnailPath(c.map), cache + c.thumbnail);
    }

    // A long name is kept whole.
    const std::string longName(250, 'm');
    EXPECT_EQ(MapThumbnailPath("data/maps/" + longName + ".map"), cache + longName + ".bmp");
}

// ---- Thumbnail cache ----------------------------------------------------------------------

TEST_F(MapBrowserTest, WritesOneThumbnailPerMapAndASecondVisitOnlyReadsThem) {
    ASSERT_EQ(maplist.GetFilteredCount(), maplist.GetCount());
    MI_MapBrowser browser;

    // First visit of every page: each map gets its thumbnail, named after its file.
    std::vector<std::string> expected;
    for (int k = 0; k < maplist.GetCount(); k++)
        expected.push_back(thumbnailName(k));
    std::sort(expected.begin(), expected.end());
    for (int page = 0; 9 * page < maplist.GetCount(); page++) {
        makeCurrent(9 * page, true);
        browser.Reset(1);
        for (int i = 0; i < 9 && 9 * page + i < maplist.GetCount(); i++) {
            SCOPED_TRACE(9 * page + i);
            ASSERT_NE(browser.thumbnails[i], nullptr);
            EXPECT_EQ(browser.thumbnails[i]->w, 160);
            EXPECT_EQ(browser.thumbnails[i]->h, 120);
            EXPECT_EQ(browser.nodes[i], at(9 * page + i));
        }
    }
    EXPECT_EQ(data.thumbnails(), expected);

    // Second visit: the cached files are read as they are. One of them is replaced by a plain
    // picture, and the map record is marked, to show that nothing is drawn or read again.
    std::map<std::string, std::string> before;
    for (const std::string& name : expected)
        before[name] = readFile(data.data("maps/cache/" + name));
    SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SWSURFACE, 160, 120, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, 255, 0, 0));
    ASSERT_EQ(SDL_SaveBMP(plain, data.data("maps/cache/" + thumbnailName(1)).c_str()), 0);
    SDL_FreeSurface(plain);
    before[thumbnailName(1)] = readFile(data.data("maps/cache/" + thumbnailName(1)));
    strcpy(g_map.background_file, "marker");

    makeCurrent(0, true);
    browser.Reset(1);
    ASSERT_NE(browser.thumbnails[1], nullptr);
    const SDL_Color shown = getRGB(browser.thumbnails[1], 80, 60);
    EXPECT_GE(shown.r, 240); // red, as far as 16 bits keep it
    EXPECT_EQ(shown.g, 0);
    EXPECT_STREQ(g_map.background_file, "marker"); // no map was read

    // It is drawn in its cell, row 0, column 1 (the selection is on cell 0).
    ScopedRestore<SDL_Surface*> target(blitdest, screen);
    SDL_FillRect(screen, nullptr, 0);
    browser.Draw();
    EXPECT_GE(getRGB(screen, 240 + 80, 30 + 60).r, 240);
    EXPECT_EQ(getRGB(screen, 240 + 80, 30 + 60).g, 0);
    for (const std::string& name : expected)
        EXPECT_EQ(readFile(data.data("maps/cache/" + name)), before[name]) << name;
}

// A cached thumbnail that does not load as a picture is made again from its map and written
// over the bad file; where a directory stands in its place nothing can be written, and the
// cell stays without a picture (the next visit tries again).
TEST_F(MapBrowserTest, ACachedThumbnailThatIsNotAPictureIsMadeAgain) {
    const std::string text = data.data("maps/cache/" + thumbnailName(0));
    const std::string empty = data.data("maps/cache/" + thumbnailName(1));
    const std::string directory = data.data("maps/cache/" + thumbnailName(2));
    std::ofstream(text) << "not a picture\n";
    std::ofstream{empty};
    ASSERT_EQ(::mkdir(directory.c_str(), 0755), 0);

    MI_MapBrowser browser;
    makeCurrent(0, true);
    browser.Reset(1);
    for (int cell : {0, 1}) {
        SCOPED_TRACE(cell);
        ASSERT_NE(browser.thumbnails[cell], nullptr);
        EXPECT_EQ(browser.thumbnails[cell]->w, 160);
        EXPECT_EQ(browser.thumbnails[cell]->h, 120);
        SDL_Surface* written = IMG_Load(data.data("maps/cache/" + thumbnailName(cell)).c_str());
        EXPECT_NE(written, nullptr) << "the bad file is replaced by the picture";
        SDL_FreeSurface(written);
    }
    EXPECT_EQ(browser.thumbnails[2], nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_NE(browser.thumbnails[3], nullptr);
    ScopedRestore<SDL_Surface*> target(blitdest, screen);
    browser.Draw();
}

TEST_F(MapBrowserTest, AnUnreadableMapGetsNoThumbnailAndChoosingItKeepsTheMenuUsable) {
    MI_MapField field(&spr_selectfield, 70, 165, "Map", 500, 120, true);
    const int broken = 4;
    ASSERT_EQ(remove(at(broken)->path.c_str()), 0); // relative to the copy's directory

    MI_MapBrowser browser;
    makeCurrent(0, true);
    testing::internal::CaptureStdout();
    browser.Reset(1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(" ERROR: Couldn't open map"), std::string::npos);

    // Its cell has no picture but still its name; the others are as usual.
    EXPECT_EQ(browser.thumbnails[broken], nullptr);
    EXPECT_EQ(browser.nodes[broken], at(broken));
    EXPECT_EQ(browser.names[broken], maplist.GetIteratorAt(broken, false)->first.c_str());
    EXPECT_EQ(data.thumbnails().size(), 8u);
    browser.Draw();

    // Chosen all the same: the map becomes current and the setup screen's field shows its
    // name over the previous picture.
    browser.SendInput(press(0, MENUKEY_RIGHT));
    ASSERT_EQ(browser.selectedindex, 1);
    browser.SendInput(press(0, MENUKEY_DOWN));
    ASSERT_EQ(browser.selectedindex, broken);
    EXPECT_EQ(browser.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_MAP_BROWSER_CLOSED);
    EXPECT_EQ(maplist.GetCurrent()->second, at(broken));

    testing::internal::CaptureStdout();
    field.LoadCurrentMap();
    EXPECT_NE(testing::internal::GetCapturedStdout().find(" ERROR: Couldn't open map"), std::string::npos);
    EXPECT_STREQ(field.GetMapName(), maplist.currentShortmapname());
    field.Update();
    field.Draw();

    // The field goes on working.
    ASSERT_EQ(field.Modify(true), MENU_CODE_MODIFY_ACCEPTED);
    EXPECT_EQ(field.SendInput(press(0, MENUKEY_RIGHT)), MENU_CODE_MAP_CHANGED);
    EXPECT_EQ(maplist.GetCurrent()->second, at(broken + 1));
    EXPECT_STREQ(field.GetMapName(), maplist.currentShortmapname());
}

// ---- Moving through the pages ---------------------------------------------------------------

TEST_F(MapBrowserTest, MovesClampAtTheEndsAndLoadThePageTheyReach) {
    ASSERT_EQ(maplist.GetCount(), 18) << "the table below is for the 18 shipped maps";
    MI_MapBrowser browser;
    const struct {
        int from;
        int key;
        bool fast;
        int to;
    } cases[] = {
        {8, MENUKEY_RIGHT, false, 9}, {9, MENUKEY_LEFT, false, 8},   {4, MENUKEY_DOWN, true, 13},
        {13, MENUKEY_UP, true, 4},    {16, MENUKEY_DOWN, false, 17}, {17, MENUKEY_RIGHT, false, 17},
        {0, MENUKEY_LEFT, false, 0},  {1, MENUKEY_UP, false, 0},     {10, MENUKEY_UP, false, 7},
        {12, MENUKEY_DOWN, true, 17}, {5, MENUKEY_DOWN, false, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        makeCurrent(c.from, true);
        browser.Reset(1);
        press(0, c.key);
        if (c.fast) andHold(0, MENUKEY_FASTMAP);
        EXPECT_EQ(browser.SendInput(&game_values.playerinput), MENU_CODE_NONE);
        EXPECT_EQ(browser.selectedindex, c.to);
        EXPECT_EQ(browser.page, c.to / 9);
        EXPECT_EQ(browser.row, (c.to / 3) % 3);
        EXPECT_EQ(browser.column, c.to % 3);
        EXPECT_EQ(browser.nodes[c.to % 9], at(c.to)); // the page shown is the page reached
    }
}

TEST_F(MapBrowserTest, ChooseModeBrowsesTheFilteredMapsAndSelectMakesOneCurrent) {
    onlyMaps({2, 5, 11});
    MI_MapBrowser browser;
    makeCurrent(1, true); // map 5
    browser.Reset(1);
    EXPECT_EQ(browser.mapcount, 3);
    EXPECT_EQ(browser.selectedindex, 1);
    EXPECT_EQ(browser.nodes[0], at(2));
    EXPECT_EQ(browser.nodes[2], at(11));
    EXPECT_EQ(browser.nodes[3], nullptr);
    EXPECT_EQ(data.thumbnails().size(), 3u);

    browser.SendInput(press(0, MENUKEY_RIGHT));
    browser.SendInput(press(2, MENUKEY_RIGHT)); // any slot steers; the end of the list holds
    EXPECT_EQ(browser.selectedindex, 2);
    EXPECT_EQ(browser.SendInput(press(3, MENUKEY_SELECT)), MENU_CODE_MAP_BROWSER_CLOSED);
    EXPECT_EQ(maplist.GetCurrent()->second, at(11));

    // Cancel leaves the current map alone.
    browser.Reset(1);
    browser.SendInput(press(0, MENUKEY_LEFT));
    EXPECT_EQ(browser.SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_MAP_BROWSER_CLOSED);
    EXPECT_EQ(maplist.GetCurrent()->second, at(11));
}

TEST_F(MapBrowserTest, EditModeTogglesTheEditedFilterOfEveryMap) {
    onlyMaps({3}); // the browser in edit mode shows all maps whatever the filters
    game_values.mapfilteredit = NUM_AUTO_FILTERS;
    MI_MapBrowser browser;
    makeCurrent(0, true);
    browser.Reset(0);
    EXPECT_EQ(browser.mapcount, maplist.GetCount());
    EXPECT_EQ(browser.selectedindex, 3);
    EXPECT_EQ(browser.markerframe, 72);
    browser.Draw();

    browser.SendInput(press(0, MENUKEY_RIGHT));
    EXPECT_EQ(browser.SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_NONE);
    EXPECT_TRUE(at(4)->filters[NUM_AUTO_FILTERS]);
    EXPECT_TRUE(game_values.mapfilterschanged);
    browser.SendInput(press(0, MENUKEY_LEFT));
    browser.SendInput(press(0, MENUKEY_SELECT));
    EXPECT_FALSE(at(3)->filters[NUM_AUTO_FILTERS]);

    // The marker alternates between its two frames every nine frames.
    std::vector<int> frames;
    for (int f = 0; f < 27; f++) {
        browser.Update();
        frames.push_back(browser.markerframe);
    }
    EXPECT_EQ(frames[7], 72);
    EXPECT_EQ(frames[8], 0);
    EXPECT_EQ(frames[17], 24);
    EXPECT_EQ(frames[26], 0);

    const MapIterator current = maplist.GetCurrent();
    EXPECT_EQ(browser.SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_MAP_BROWSER_CLOSED);
    EXPECT_EQ(maplist.GetCurrent(), current);
}
