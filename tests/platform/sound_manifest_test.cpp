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

#include <filesystem>
#include <memory>
#include <set>
#include <string>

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
    // The catalogue of the build's own packs, put back after each test.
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

// The content generator's Classic pack, in the build directory the tests run in.
TEST_F(SoundManifestTest, GeneratedClassicPackHoldsEverySound) {
    pushKeyDown(); // a missing file must fail the test, not hang it
    ASSERT_STREQ(soundpacklist.current_name(), "data/sfx/packs/Classic");
    EXPECT_TRUE(LoadGameSounds());
}

} // namespace
