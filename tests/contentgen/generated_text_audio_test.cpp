// Checks of the generated sounds, music pack, announcer, tours and filters in data/.
#include "support/temp_dir.h"
#include "support/version_text.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The manifest's 43 sound files, in load order.
const char* const kSounds[] = {
    "mip",         "death",          "jump",        "skid",        "capejump",   "invincible",   "1up",
    "sprout",      "collectpowerup", "feather",     "storeitem",   "breakblock", "bump",         "coin",
    "fireball",    "springjump",     "timewarning", "hit",         "chicken",    "transform",    "kobin",
    "pause",       "fusebud",        "dcoin",       "cannon",      "burnup",     "warp",         "thunder",
    "clock",       "storedpowerup",  "kick",        "race",        "zoomrod",    "boomerang",    "spit",
    "starwarning", "powerdown",      "switchpress", "superspring", "secret",     "drakmorlaugh", "gameover",
    "stun"};

// Lines that are not comments or blank, the way the game's text readers skip them.
std::vector<std::string> contentLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // The first character alone decides: an indented line is dropped whole, and a leading '\r'
    // marks a blank line with a CRLF ending. A '#' further along the line, or a '\r' at its end,
    // stays in the result.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line[0] != ' ' && line[0] != '\t' && line[0] != '\r')
            lines.push_back(line);
    return lines;
}

// Keeps the part of each stem after its first underscore, so Hopbrawl_Skyward.map gives Skyward.
// Without an underscore, npos + 1 wraps to 0 and the whole stem is kept. Subfolders of data/maps
// are not entered.
std::set<std::string> mapNames() {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator("data/maps"))
        if (e.path().extension() == ".map") {
            std::string s = e.path().stem().string();
            names.insert(s.substr(s.find('_') + 1));
        }
    return names;
}

// Reads a little-endian number of up to 4 bytes: 44 AC 00 00 gives 0xAC44, which is 44100. The
// cast through uint8_t keeps a byte above 127 from spreading its sign over the higher bits, and
// at() throws when the data is too short.
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(b.at(at + static_cast<size_t>(i)))) << (8 * i);
    return v;
}

// Length in seconds of an Ogg Vorbis stream: the granule position (samples) of its last
// page over the rate of its identification header; -1 when the file is not one.
double oggSeconds(const std::string& b) {
    // The rate lies 12 bytes past the packet start: 7 bytes of type and "vorbis", 4 of version, 1
    // of channels. In a page, the flags are at byte 5 and the granule position fills bytes 6 to
    // 13, hence the 14 bytes required.
    size_t id = b.find(std::string(1, '\x01') + "vorbis"), last = b.rfind("OggS");
    if (id == std::string::npos || last == std::string::npos || last + 14 > b.size()) return -1;
    if ((static_cast<uint8_t>(b[last + 5]) & 4) == 0) return -1; // not the end-of-stream page
    // The upper half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    uint64_t samples = le(b, last + 6, 4) | static_cast<uint64_t>(le(b, last + 10, 4)) << 32;
    uint32_t rate = le(b, id + 12, 4);
    return rate ? static_cast<double>(samples) / rate : -1;
}

// Gives each test its own open audio device, which SDL_mixer needs before it loads anything, as it
// converts sounds to the device's format. When an assertion in SetUp fails, the test body is
// skipped but TearDown still runs.
class Mixer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        // The mixer closes first, while the SDL audio subsystem it plays through is still up.
        Mix_CloseAudio();
        SDL_Quit();
    }
};

} // namespace

TEST_F(Mixer, EverySoundIsA16BitWaveTheMixerLoads) {
    for (const char* name : kSounds) {
        std::string path = std::string("data/sfx/packs/Classic/") + name + ".wav";
        std::string b = readFile(path);
        // The checks below read fixed offsets of a 44-byte header, so a shorter file has to stop
        // the test here.
        ASSERT_GE(b.size(), 44u) << path;
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le(b, 20, 2), 1u) << path << " is PCM";
        EXPECT_EQ(le(b, 24, 4), 44100u);
        EXPECT_EQ(le(b, 34, 2), 16u);
        // Holds only when the samples run from byte 44 to the end of the file, with no further
        // chunk behind them.
        EXPECT_EQ(le(b, 40, 4), b.size() - 44);
        // At 2 bytes a sample this asks for more than 2000 samples, about 45 ms of mono sound at
        // 44100 Hz.
        EXPECT_GT(b.size(), 44u + 2 * 2000) << path << " is too short to hear";
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
    }
    // The loop above finds missing files; this count finds extra ones that kSounds does not list.
    size_t wavs = 0;
    for (const auto& e : fs::directory_iterator("data/sfx/packs/Classic"))
        wavs += e.path().extension() == ".wav";
    EXPECT_EQ(wavs, 43u);
}

TEST_F(Mixer, MusicPackHasItsSpecialTracksAndEveryCategory) {
    const std::string pack = "data/music/Hopbrawl/";
    std::vector<std::string> lines = contentLines(readFile(pack + "Music.txt"));
    ASSERT_GE(lines.size(), 4u);
    // The special tracks are known by position alone: the first four content lines. Reading
    // character 0 is fine because contentLines keeps no empty line.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(lines[i][0], '[') << "special track " << i << " must come before any header";
        EXPECT_TRUE(fs::is_regular_file(pack + lines[i])) << lines[i];
    }
    for (const char* category : {"Land", "Underground", "Underwater", "Castle", "Platforms", "Ghost", "Bonus",
                                 "Battle", "Desert", "Clouds", "Snow"}) {
        int tracks = 0;
        for (const auto& e : fs::directory_iterator(pack + category))
            tracks += e.path().extension() == ".ogg";
        EXPECT_GE(tracks, 2) << category << ": a match picks among its category's tunes";
    }
    // Looping tunes are long enough that the loop point is rare; the jingles play once.
    struct Length {
        const char* file; // in special/, or nullptr for any category tune
        double min, max;
    };
    const Length kLengths[] = {{"results.ogg", 2, 8},
                               {"tournament_end.ogg", 2, 8},
                               {"menu.ogg", 30, 60},
                               {"tournament_menu.ogg", 30, 60},
                               {nullptr, 45, 90}};
    for (const auto& e : fs::recursive_directory_iterator(pack)) {
        if (e.path().extension() != ".ogg") continue;
        bool special = e.path().parent_path().filename() == "special";
        // A track in special/ matches by file name and passes over the nullptr entry; any other
        // track matches only that entry. No match yields the end pointer, which the assertion
        // below stops before it is dereferenced.
        const Length* want = std::find_if(std::begin(kLengths), std::end(kLengths), [&](const Length& l) {
            return special ? l.file && e.path().filename() == l.file : !l.file;
        });
        ASSERT_NE(want, std::end(kLengths)) << e.path() << " is not a known special track";
        // An unreadable stream gives -1, which is under each minimum and so fails the range check.
        double seconds = oggSeconds(readFile(e.path().string()));
        EXPECT_TRUE(seconds >= want->min && seconds <= want->max) << e.path() << ": " << seconds << " s";
        Mix_Music* music = Mix_LoadMUS(e.path().c_str());
        EXPECT_NE(music, nullptr) << e.path() << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
}

TEST(GeneratedText, AnnouncerFillsTwelveSlotsWithExistingSounds) {
    std::vector<std::string> slots = contentLines(readFile("data/sfx/announcer/Default.txt"));
    ASSERT_EQ(slots.size(), 12u);
    for (const std::string& s : slots)
        EXPECT_TRUE(s == "[none]" || fs::is_regular_file("data/" + s)) << s;
}

TEST(GeneratedText, ToursUseTheLongFormAndNameRealMaps) {
    std::set<std::string> maps = mapNames();
    int tours = 0;
    for (const auto& e : fs::directory_iterator("data/tours")) {
        ++tours;
        std::string text = readFile(e.path().string());
        // getline splits at '\n' only, so a '\r' would otherwise stick to the last field of each
        // stop.
        EXPECT_EQ(text.find('\r'), std::string::npos) << e.path();
        std::vector<std::string> lines = contentLines(text);
        ASSERT_GE(lines.size(), 2u) << e.path();
        EXPECT_EQ(lines[0], "1.7.0.2");
        EXPECT_LE(lines.size(), 11u) << "at most ten stops";
        for (size_t i = 1; i < lines.size(); ++i) {
            std::vector<std::string> fields;
            std::istringstream in(lines[i]);
            // An empty last field is not returned by getline, so "a,b," gives two fields and fails
            // the count; an empty field in the middle is returned and fails the check for empty
            // ones.
            for (std::string f; std::getline(in, f, ',');)
                fields.push_back(f);
            ASSERT_EQ(fields.size(), 6u) << lines[i];
            for (const std::string& f : fields)
                EXPECT_FALSE(f.empty()) << lines[i];
            EXPECT_TRUE(maps.count(fields[0])) << fields[0];
            // stoi throws when the field does not start with a number, which also fails the test.
            int mode = std::stoi(fields[1]);
            EXPECT_TRUE(mode >= 0 && mode <= 16) << lines[i];
            EXPECT_GE(std::stoi(fields[2]), 1) << lines[i];
        }
    }
    EXPECT_EQ(tours, 2);
}

TEST(GeneratedText, FiltersAreWrittenAsTheGameWritesThem) {
    std::set<std::string> maps = mapNames();
    int filters = 0;
    for (const auto& e : fs::directory_iterator("data/filters")) {
        ++filters;
        std::string text = readFile(e.path().string());
        // rfind with position 0 matches at the start only, so the file must open with exactly this
        // text.
        ASSERT_EQ(text.rfind("#Version\n" + versionText() + "\n\n#Icon\n", 0), 0u) << e.path();
        std::vector<std::string> lines = contentLines(text);
        ASSERT_GE(lines.size(), 3u);
        int icon = std::stoi(lines[1]);
        EXPECT_TRUE(icon >= 0 && icon < 80);
        EXPECT_NE(text.find("\n\n#Maps\n"), std::string::npos);
        for (size_t i = 2; i < lines.size(); ++i) {
            EXPECT_TRUE(maps.count(lines[i])) << lines[i];
            // The first name has only the icon number before it, so comparing starts at the
            // second. The strict comparison also rejects a name listed twice.
            if (i > 2) {
                EXPECT_LT(lines[i - 1], lines[i]) << "names in name order";
            }
        }
    }
    EXPECT_EQ(filters, 2);
}
