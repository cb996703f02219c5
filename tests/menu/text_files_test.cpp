// Every text file the game reads, as another editor may save it: with a UTF-8 byte-order mark
// before its first line, with CR LF line ends, or both. The mark is no text of the file: each
// file reads as it reads without it, whether its first line is a comment or data, and CR LF
// reads as each reader has always read it. A filter file the game writes back keeps its icon
// and its maps.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "map/maplist.h"
#include "mapwriter/map_writer.h"
#include "match/modes/modes.h"
#include "menu/menu.h"
#include "menu/tour_file.h"
#include "platform/catalog_fixture.h"
#include "platform/dirlist.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "platform/wav_fixture.h"
#include "support/game_values_guard.h"
#include "support/version_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// `text` (LF line ends, no mark) as an editor saves it.
std::string savedAs(const std::string& text, bool mark, bool crlf) {
    std::string saved = mark ? kByteOrderMark : "";
    for (char c : text) {
        if (c == '\n' && crlf) saved += '\r';
        saved += c;
    }
    return saved;
}

// An empty map: only its name in the catalogue matters here.
std::string emptyMap() {
    const std::vector<uint8_t> bytes = mapwriter::encodeMap(mapwriter::compileMap(mapwriter::Map()));
    return std::string(bytes.begin(), bytes.end());
}

const std::string kPack = "data/music/Bom/";
// The four special tracks, then one tune in each category a pack must fill, from its folder.
const char* const kTracks[] = {"special/results.ogg",  "special/menu.ogg", "special/tmenu.ogg",
                               "special/tend.ogg",     "Land/land.ogg",    "Underground/under.ogg",
                               "Underwater/water.ogg", "Castle/castle.ogg"};

// The maps Castle, Flat and Meadow, the tracks of the pack Bom, two announcer sounds, and the
// game modes a tour stop draws a random goal from where a file is misread; each test row
// writes the text file it reads.
class TextFiles : public DataTree {
  protected:
    static void SetUpTestSuite() { sfx_init(); }
    static void TearDownTestSuite() { sfx_close(); }

    void SetUp() override {
        std::memcpy(savedModes, gamemodes, sizeof savedModes);
        savedBoss = bossgamemode;
        std::memcpy(savedScores, score, sizeof savedScores);
        CreateModesAndScores();
        for (const char* name : {"Castle", "Flat", "Meadow"})
            write(std::string("maps/") + name + ".map", emptyMap());
        mkdir("maps/cache");
        mkdir("filters");
        for (const char* track : kTracks)
            tmp.write(kPack + track, "x");
        for (const char* sound : {"a.wav", "b.wav"})
            write(std::string("sfx/announcer/Bom/") + sound, silentWav(100));
    }

    void TearDown() override {
        ReadAnnouncerPack(nullptr);
        DeleteModesAndScores();
        std::memcpy(gamemodes, savedModes, sizeof savedModes);
        bossgamemode = savedBoss;
        std::memcpy(score, savedScores, sizeof savedScores);
    }

    // The filter and map catalogues of the tree, read as start-up reads them.
    MapList& catalogue() {
        maps.reset();
        filters.reset(new FiltersList());
        const int count = NUM_AUTO_FILTERS + filters->GetCount();
        switchedOn.reset(new bool[count]());
        icons.reset(new int16_t[count]());
        game_values.mapfilters = switchedOn.get();
        game_values.mapfiltericons = icons.get();
        maps.reset(new MapList(*filters));
        maps->ReadFilters();
        return *maps;
    }

    // Each map's automatic flags and whether they came from the summary cache.
    std::string summaries() {
        std::string said;
        MapList& list = catalogue();
        for (int i = 0; i < list.GetCount(); i++, list.next(false)) {
            const MapListNode* node = list.GetCurrent()->second;
            said += list.GetCurrent()->first + " ";
            for (int k = 0; k < NUM_AUTO_FILTERS; k++)
                said += node->filters[k] ? "1" : "0";
            said += node->from_cache ? " cached; " : " read; ";
        }
        return said;
    }

    // The filter's icon and maps, then the file as the game writes it back after an edit.
    std::string filter() {
        MapList& list = catalogue();
        std::string said = "icon " + std::to_string(icons[NUM_AUTO_FILTERS]) + ", maps";
        for (int i = 0; i < list.GetCount(); i++, list.next(false))
            if (list.GetCurrent()->second->filters[NUM_AUTO_FILTERS]) said += " " + list.GetCurrent()->first;
        game_values.mapfilterschanged = true;
        list.WriteFilters();
        return said + "; written back:\n" + readFile(tmp.file("data/filters/Bom.txt"));
    }

    // The menu music (the special track the splash loads) and every track of the pack.
    std::string musicPack() {
        const MusicEntry pack(kPack.substr(0, kPack.size() - 1));
        if (pack.error) return "unusable";
        std::string said = "menu music " + pack.GetMusic(1).substr(kPack.size()) + ", tracks";
        for (const std::string& track : pack.files)
            said += " " + track.substr(kPack.size());
        return said;
    }

    std::string tour() {
        std::string said;
        for (const auto& stop : ReadTourStops("data/tours/Bom.txt", catalogue()).stops)
            said += std::string(stop->map) + " mode " + std::to_string(stop->mode) + " goal " +
                    std::to_string(stop->goal) + " points " + std::to_string(stop->points) +
                    (stop->bonuswheel ? " bonus" : "") + " \"" + stop->name + "\"; ";
        return said;
    }

    // How many slots the pack names, and which of them sound.
    std::string announcer() {
        const int slots = ReadAnnouncerPack("data/sfx/announcer/Bom.txt");
        std::string said = std::to_string(slots) + " slots:";
        for (int slot = 0; slot < slots; slot++)
            said += sfx_announcer[slot].isready() ? " sound" : " silent";
        return said;
    }

    CGameMode* savedModes[NUM_GAMEMODES]{};
    CGameMode* savedBoss{};
    CScore* savedScores[NUM_TEAMS]{};
    std::unique_ptr<FiltersList> filters;
    std::unique_ptr<bool[]> switchedOn;
    std::unique_ptr<int16_t[]> icons;
    std::unique_ptr<MapList> maps;
    ScopedGameValues keepValues; // the filter arrays above are the record's while a test runs
};

struct TextReader {
    const char* name;
    std::string file; // below data/
    // The file's text with LF ends and no mark; where the format has comments, one text
    // starts with a comment and one with data.
    std::vector<std::string> texts;
    std::function<std::string()> read; // what the reader made of the file, in words
    std::string lf;                    // that of each text
    std::string crlf;                  // that of each text with CR LF ends
};

} // namespace

TEST_F(TextFiles, EveryTextFileReadsWithAByteOrderMarkAsWithout) {
    const std::string filterRead = "icon 12, maps Castle Flat; written back:\n#Version\n" + versionText() +
                                   "\n\n#Icon\n12\n\n#Maps\nCastle\nFlat\n";
    const std::string cacheRead = "Castle 01000001 cached; Flat 10000001 cached; Meadow 00000000 read; ";
    const std::string musicRead = "menu music special/menu.ogg, tracks special/results.ogg special/menu.ogg "
                                  "special/tmenu.ogg special/tend.ogg Land/land.ogg Underground/under.ogg "
                                  "Underwater/water.ogg Castle/castle.ogg";
    const std::string music = "special/results.ogg\nspecial/menu.ogg\nspecial/tmenu.ogg\nspecial/tend.ogg\n";
    const std::string stops = "1.7.0.2\nMeadow,0,5,3,0,Bom Round\nflat,2,30,1,1,Last\n";
    // A tour file keeps the CR of a CR LF line in the line's last field, the stop's name, as it
    // always has.
    const std::string tourRead = "Meadow mode 0 goal 5 points 3 \"Bom Round\"; "
                                 "Flat mode 2 goal 30 points 1 bonus \"Last\"; ";
    const std::string tourReadCrLf = "Meadow mode 0 goal 5 points 3 \"Bom Round\r\"; "
                                     "Flat mode 2 goal 30 points 1 bonus \"Last\r\"; ";
    const std::string sounds = "sfx/announcer/Bom/a.wav\n[none]\nsfx/announcer/Bom/b.wav\n";

    const TextReader readers[] = {
        {"filter file",
         "filters/Bom.txt",
         {"#Version\n1.7.1.0\n\n#Icon\n12\n\n#Maps\nCastle\nflat\n", "1.0\n12\nCastle\nflat\n"},
         [this] { return filter(); },
         filterRead,
         filterRead},
        // A flag of "1\r" is set as "1" is: the last flag of each line is a 1.
        {"map summary cache",
         "maps/cache/mapsummary.txt",
         {"Castle,0,1,0,0,0,0,0,1\nFlat,1,0,0,0,0,0,0,1\n"},
         [this] { return summaries(); },
         cacheRead,
         cacheRead},
        {"music pack's Music.txt",
         "music/Bom/Music.txt",
         {music, "# Bom pack: results, menu, tournament menu, tournament end\n" + music},
         [this] { return musicPack(); },
         musicRead,
         musicRead},
        {"tour file",
         "tours/Bom.txt",
         {stops, "# Bom tour\n" + stops},
         [this] { return tour(); },
         tourRead,
         tourReadCrLf},
        {"announcer file",
         "sfx/announcer/Bom.txt",
         {sounds, "# Bom announcer\n" + sounds},
         [this] { return announcer(); },
         "3 slots: sound silent sound",
         "3 slots: sound silent sound"},
    };
    for (const TextReader& r : readers)
        for (const std::string& text : r.texts)
            for (bool crlf : {false, true})
                for (bool mark : {false, true}) {
                    SCOPED_TRACE(std::string(r.name) + (mark ? " with the mark" : "") +
                                 (crlf ? ", CR LF: " : ", LF: ") + testing::PrintToString(text));
                    write(r.file, savedAs(text, mark, crlf));
                    CaptureStdout(); // the sounds' loading lines
                    const std::string read = r.read();
                    GetCapturedStdout();
                    EXPECT_EQ(read, crlf ? r.crlf : r.lf);
                }
}
