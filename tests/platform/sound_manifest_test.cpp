#include "core/game_values.h"
#include "platform/dirlist.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "support/game_values_guard.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "wav_fixture.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

std::string fileName(const SoundManifestRow& row) {
    return std::filesystem::path(row.path).filename().string();
}

void pushKeyDown() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_RETURN;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

int pendingEvents() {
    SDL_Event events[16];
    return SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

class SoundManifestTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The key wait reads SDL's event queue, which needs the (dummy) video driver.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        sfx_init();
    }
    static void TearDownTestSuite() {
        sfx_close();
        SDL_Quit();
    }

    void SetUp() override {
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy mixer did not open";
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        // Another test (the splash, say) may have loaded the game's sounds.
        releaseSounds();
    }

    void TearDown() override {
        soundpacklist = *savedPacks;
        cwd.reset();
        releaseSounds();
    }

    static void releaseSounds() {
        for (const SoundManifestRow& row : g_GameSoundManifest)
            row.target->reset();
    }

    // Writes a pack below data/sfx/packs/ holding the manifest's files, except `skip`.
    void writePack(const std::string& pack, const std::set<std::string>& only = {},
                   const std::set<std::string>& skip = {}) {
        for (const SoundManifestRow& row : g_GameSoundManifest) {
            std::string name = fileName(row);
            if ((!only.empty() && !only.count(name)) || skip.count(name)) continue;
            dir.write("data/sfx/packs/" + pack + "/" + name, silentWav(10));
        }
    }

    void enterTree() { cwd = std::make_unique<ScopedCwd>(dir.path()); }

    // Rescans the sound packs of the current tree into soundpacklist and chooses `pack`.
    void choosePack(const std::string& pack) {
        soundpacklist = SoundsList();
        for (int i = 0; i < soundpacklist.GetCount(); i++)
            if (std::filesystem::path(soundpacklist.GetIndex(i)).filename() == pack)
                soundpacklist.SetCurrent(i);
        ASSERT_STREQ(soundpacklist.current_name(), ("data/sfx/packs/" + pack).c_str());
    }

    // The "load ..." lines that LoadGameSounds prints, in order, for the given pack of
    // each file (Classic unless named in `fromPack`).
    static std::string loadLines(const std::string& pack, const std::set<std::string>& fromPack) {
        std::string lines;
        for (const SoundManifestRow& row : g_GameSoundManifest) {
            std::string name = fileName(row);
            lines +=
                "load data/sfx/packs/" + (fromPack.count(name) ? pack : "Classic") + "/" + name + "...\n";
        }
        return lines;
    }

    TempDir dir;
    ManualClock clock;
    // The catalogue of the generated packs, put back after each test.
    std::unique_ptr<SoundsList> savedPacks = std::make_unique<SoundsList>(soundpacklist);
    std::unique_ptr<ScopedCwd> cwd;
    ScopedGameValues keepValues;
};

TEST_F(SoundManifestTest, LoadsEverySoundOfAPackInOrder) {
    writePack("Classic");
    enterTree();
    choosePack("Classic");
    game_values.soundcapable = false;

    CaptureStdout();
    EXPECT_TRUE(LoadGameSounds());
    EXPECT_EQ(GetCapturedStdout(), loadLines("Classic", {}));
    EXPECT_TRUE(game_values.soundcapable);
    for (const SoundManifestRow& row : g_GameSoundManifest)
        EXPECT_TRUE(row.target->isready()) << row.path;
}

TEST_F(SoundManifestTest, FilesMissingFromTheChosenPackComeFromClassic) {
    writePack("Classic");
    writePack("Retro", {"jump.wav", "stun.wav"});
    enterTree();
    choosePack("Retro");

    CaptureStdout();
    EXPECT_TRUE(LoadGameSounds());
    EXPECT_EQ(GetCapturedStdout(), loadLines("Retro", {"jump.wav", "stun.wav"}));
    EXPECT_TRUE(game_values.soundcapable);
}

TEST_F(SoundManifestTest, FileMissingFromBothPacksStopsAfterAKeyAndLeavesLaterSoundsAlone) {
    writePack("Classic");
    writePack("Retro", {"jump.wav"});
    enterTree();
    choosePack("Classic");
    ASSERT_TRUE(LoadGameSounds());

    std::filesystem::remove("data/sfx/packs/Classic/coin.wav");
    choosePack("Retro");
    pushKeyDown();
    CaptureStdout();
    EXPECT_FALSE(LoadGameSounds());
    std::string out = GetCapturedStdout();

    EXPECT_FALSE(game_values.soundcapable);
    EXPECT_EQ(pendingEvents(), 0) << "the failure waits for the key";
    EXPECT_NE(out.find("load data/sfx/packs/Classic/coin.wav...\n failed!\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("fireball.wav"), std::string::npos) << "no row after the failing one is loaded";
    EXPECT_TRUE(sfx_bump.isready());
    EXPECT_FALSE(sfx_coin.isready()); // its old sample was released before the load
    EXPECT_TRUE(sfx_fireball.isready());
}

TEST_F(SoundManifestTest, WithTheMixerClosedAnswersFalseAtOnce) {
    writePack("Classic");
    enterTree();
    choosePack("Classic");
    sfx_close();
    pushKeyDown();
    game_values.soundcapable = true;

    CaptureStdout();
    EXPECT_FALSE(LoadGameSounds());
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_FALSE(game_values.soundcapable);
    EXPECT_FALSE(sfx_mip.isready());
    EXPECT_EQ(pendingEvents(), 1) << "no key is awaited";

    sfx_init();
}

// The sound globals that the game refers to, read from its sources: each sfxSound defined
// one by one in globals.cpp and named in a source other than that file and the manifest
// itself. The announcer's sounds are an array, filled from the announcer's own files when a
// match starts, not from the pack.
std::vector<std::string> soundsTheGameRefersTo() {
    namespace fs = std::filesystem;
    const fs::path sources = HOPBRAWL_SOURCE_DIR;
    const fs::path definitions = sources / "match" / "globals.cpp";
    const std::set<fs::path> skipped = {definitions, sources / "platform" / "sound_manifest.cpp",
                                        sources / "platform" / "sound_manifest.h"};
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> named;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h") ||
            skipped.count(path))
            continue;
        const std::string code = readFile(path.string());
        for (size_t at = code.find("sfx_"); at != std::string::npos; at = code.find("sfx_", at + 1)) {
            // Not a member of the same name (sfxSound::sfx_pause) reached through an object.
            const char before = at ? code[at - 1] : ' ';
            if (isWordChar(before) || before == '.' || before == '>' || before == ':') continue;
            size_t end = at;
            while (end < code.size() && isWordChar(code[end]))
                end++;
            named.insert(code.substr(at, end - at));
        }
    }
    std::vector<std::string> names;
    const std::string prefix = "sfxSound ";
    std::istringstream lines(readFile(definitions.string()));
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, prefix.size(), prefix) != 0 || line.back() != ';') continue;
        const std::string name = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (named.count(name)) names.push_back(name); // an array's "name[n]" never is
    }
    return names;
}

// The content generator's Classic pack, in the folder the tests run in: every sound
// the game plays is loaded from it, each from a file of its own. A manifest row that fills
// another row's slot loads without complaint, but leaves a sound the game plays empty.
TEST_F(SoundManifestTest, GeneratedClassicPackHoldsEverySound) {
    pushKeyDown(); // a missing file must fail the test, not hang it
    ASSERT_STREQ(soundpacklist.current_name(), "data/sfx/packs/Classic");
    CaptureStdout();
    EXPECT_TRUE(LoadGameSounds());
    GetCapturedStdout();

    const std::vector<std::string> played = soundsTheGameRefersTo();
    ASSERT_GE(played.size(), 40u) << "the sources were not read as expected";
    std::map<std::string, std::string> holder; // a sample's bytes -> the sound that holds them
    for (const std::string& name : played) {
        SCOPED_TRACE(name);
        // By the name the game's code uses, so that no list kept by hand is needed here.
        sfxSound* sound = static_cast<sfxSound*>(dlsym(RTLD_DEFAULT, name.c_str()));
        ASSERT_NE(sound, nullptr) << "the test program does not export " << name;
        EXPECT_TRUE(sound->isready()) << "no row of the manifest loads it";
        if (!sound->isready()) continue;
        const int channel = sound->play();
        ASSERT_NE(channel, -1);
        const Mix_Chunk* chunk = Mix_GetChunk(channel);
        ASSERT_NE(chunk, nullptr);
        const std::string bytes(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
        sound->stop();
        const auto [at, isNew] = holder.emplace(bytes, name);
        EXPECT_TRUE(isNew) << "loaded from the same file as " << at->second;
    }
}

} // namespace
