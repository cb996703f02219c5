#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "support/child_process.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "support/temp_dir.h"
#include "wav_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// The mixer runs on SDL's dummy driver: channels really play, and a test ends one
// with Mix_HaltChannel, which reports it to soundfinished on the calling thread.
class SfxTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { sfx_init(); }
    static void TearDownTestSuite() { sfx_close(); }

    void SetUp() override {
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy mixer did not open";
        path = dir.write("long.wav", longWav());
        ASSERT_TRUE(a.init(path));
        ASSERT_TRUE(b.init(path));
        ASSERT_TRUE(filler.init(path));
    }

    void TearDown() override {
        sfx_stopallsounds();
        a.reset();
        b.reset();
        filler.reset();
    }

    static int busyChannels() { return Mix_Playing(-1); }

    TempDir dir;
    ManualClock clock;
    std::string path;
    sfxSound a, b, filler;
};

TEST_F(SfxTest, OpensTheMixerInTheGameFormatAndClearsTheTable) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    EXPECT_EQ(frequency, 44100);
    EXPECT_EQ(format, AUDIO_S16LSB);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), 16);

    // A second open only counts up, and clears the table; sfx_close balances it.
    const int opens = Mix_QuerySpec(nullptr, nullptr, nullptr);
    g_PlayingSoundChannels[5] = &a;
    sfx_init();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), opens + 1);
    EXPECT_EQ(g_PlayingSoundChannels[5], nullptr);
    sfx_close();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), opens);
    EXPECT_EQ(Mix_AllocateChannels(-1), 16) << "a close that leaves the mixer open keeps its channels";
}

// Every suite that opens the mixer closes it again, so here the mixer starts closed.
TEST(SfxClose, AVolumeChangeAfterTheLastCloseTouchesNoChannel) {
    ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    sfx_init();
    sfx_close();
    EXPECT_EQ(Mix_AllocateChannels(-1), 0);
    sfx_setsoundvolume(64); // walked the freed channels before
}

TEST_F(SfxTest, RestartGuardLetsASoundStartAgainOnlyAfterMoreThan40ms) {
    struct Case {
        uint32_t start;
        uint32_t advance;
        bool restarts;
    };
    const Case cases[] = {
        {1000, 0, false},         {1000, 40, false}, {1000, 41, true},
        {0xfffffff0u, 40, false}, // the millisecond clock wraps between the two starts
        {0xfffffff0u, 41, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " +" << c.advance);
        clock.now = c.start;
        int first = a.play();
        ASSERT_NE(first, -1);
        clock.advance(c.advance);
        int second = a.play();

        if (c.restarts) {
            EXPECT_NE(second, first);
            EXPECT_EQ(a.getchannel(), second);
            EXPECT_EQ(a.getinstances(), 2);
            EXPECT_EQ(busyChannels(), 2);
            EXPECT_EQ(g_PlayingSoundChannels[second], &a);
        } else {
            EXPECT_EQ(second, first);
            EXPECT_EQ(a.getinstances(), 1);
            EXPECT_EQ(busyChannels(), 1);
        }
        EXPECT_EQ(g_PlayingSoundChannels[first], &a);
        sfx_stopallsounds();
        EXPECT_EQ(a.getinstances(), 0);
    }
}

TEST_F(SfxTest, PlayAfterTheLastPlayEndedStartsAtOnce) {
    int first = a.play();
    ASSERT_NE(first, -1);
    Mix_HaltChannel(first);
    EXPECT_EQ(a.getchannel(), -1);
    EXPECT_EQ(a.getinstances(), 0);
    EXPECT_EQ(g_PlayingSoundChannels[first], nullptr);

    clock.advance(1);
    EXPECT_NE(a.play(), -1);
    EXPECT_EQ(a.getinstances(), 1);
}

TEST_F(SfxTest, WithEveryChannelBusyPlayRecordsNoChannelAndTheEarlierPlayEndsCleanly) {
    int first = a.play();
    ASSERT_NE(first, -1);
    for (int i = 0; i < 15; i++)
        ASSERT_NE(filler.playloop(-1), -1);
    ASSERT_EQ(busyChannels(), 16);

    clock.advance(41);
    EXPECT_EQ(a.play(), -1);
    EXPECT_EQ(a.getchannel(), -1);
    EXPECT_EQ(a.getinstances(), 1); // the first play goes on, unrecorded
    EXPECT_EQ(g_PlayingSoundChannels[first], &a);
    EXPECT_EQ(filler.playloop(0), -1);
    EXPECT_EQ(filler.getinstances(), 15);

    a.stop(); // holds no channel: nothing to halt
    EXPECT_EQ(busyChannels(), 16);

    CaptureStdout();
    Mix_HaltChannel(first);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(a.getinstances(), 0);
    EXPECT_EQ(a.getchannel(), -1);
    EXPECT_EQ(g_PlayingSoundChannels[first], nullptr);
}

TEST_F(SfxTest, StopHaltsOnlyTheNewestPlay) {
    int older = a.play();
    clock.advance(41);
    int newer = a.play();
    ASSERT_NE(older, -1);
    ASSERT_NE(newer, -1);

    CaptureStdout();
    a.stop();
    EXPECT_EQ(a.getchannel(), -1);
    EXPECT_EQ(a.getinstances(), 0);
    EXPECT_EQ(Mix_Playing(newer), 0);
    EXPECT_EQ(Mix_Playing(older), 1);
    EXPECT_EQ(g_PlayingSoundChannels[newer], nullptr);
    EXPECT_EQ(g_PlayingSoundChannels[older], &a);

    // The older play's end is still reported and leaves the count at 0.
    Mix_HaltChannel(older);
    EXPECT_EQ(a.getinstances(), 0);
    EXPECT_EQ(g_PlayingSoundChannels[older], nullptr);
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST_F(SfxTest, PauseTogglesTheSoundsChannelOrEveryChannelWhenItHoldsNone) {
    int chA = a.play();
    int chB = b.play();
    ASSERT_NE(chA, -1);
    ASSERT_NE(chB, -1);

    a.sfx_pause();
    EXPECT_TRUE(a.ispaused());
    EXPECT_EQ(Mix_Paused(chA), 1);
    EXPECT_EQ(Mix_Paused(chB), 0);
    a.sfx_pause();
    EXPECT_FALSE(a.ispaused());
    EXPECT_EQ(Mix_Paused(-1), 0);

    // filler holds no channel: the mixer takes -1 as every channel.
    filler.sfx_pause();
    EXPECT_EQ(Mix_Paused(-1), 2);
    filler.resetpause(); // the flag only, no mixer call
    EXPECT_FALSE(filler.ispaused());
    EXPECT_EQ(Mix_Paused(-1), 2);
    filler.sfx_pause(); // pauses again, from the cleared flag
    filler.sfx_pause();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SfxTest, StopAllClearsEveryEntryAlsoThoseTheHandlerNeverSaw) {
    int chA = a.play();
    int chB = b.play();
    ASSERT_NE(chA, -1);
    ASSERT_NE(chB, -1);
    g_PlayingSoundChannels[12] = &filler; // an end the mixer never reported

    sfx_stopallsounds();
    EXPECT_EQ(busyChannels(), 0);
    for (sfxSound* entry : g_PlayingSoundChannels)
        EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(a.getchannel(), -1);
    EXPECT_EQ(b.getinstances(), 0);
}

TEST_F(SfxTest, ChannelFinishedHandlerClearsItsEntryAndReportsAFreeOne) {
    int older = a.play();
    clock.advance(41);
    int newer = a.play();
    ASSERT_EQ(a.getinstances(), 2);

    // The mixer calls the handler with the audio lock held.
    SDL_LockAudio();
    CaptureStdout();
    soundfinished(older);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(a.getinstances(), 1);
    EXPECT_EQ(a.getchannel(), newer); // plays remain: the newest channel is kept
    EXPECT_EQ(g_PlayingSoundChannels[older], nullptr);

    CaptureStdout();
    soundfinished(older);
    EXPECT_EQ(GetCapturedStdout(),
              "Error: SoundFinished() tried to clear a channel that was already cleared!\n");
    EXPECT_EQ(a.getinstances(), 1);
    EXPECT_EQ(g_PlayingSoundChannels[newer], &a);

    soundfinished(newer);
    EXPECT_EQ(a.getinstances(), 0);
    EXPECT_EQ(a.getchannel(), -1);
    SDL_UnlockAudio();
    Mix_HaltChannel(-1);
}

TEST_F(SfxTest, PlayOnAChannelWhoseEndWasNeverReportedTakesItOver) {
    g_PlayingSoundChannels[0] = &b;
    CaptureStdout();
    int channel = a.play();
    EXPECT_EQ(GetCapturedStdout(), "Error: Sound was played on channel that was not cleared!\n");
    ASSERT_EQ(channel, 0);
    EXPECT_EQ(g_PlayingSoundChannels[0], &a);
}

TEST_F(SfxTest, FailedLoadLeavesTheSoundEmptyAndItPlaysNothing) {
    const std::string missing = dir.file("missing.wav");
    CaptureStdout();
    EXPECT_FALSE(a.init(missing));
    EXPECT_EQ(GetCapturedStdout(), "load " + missing + "...\n failed!\n");
    EXPECT_FALSE(a.isready());

    EXPECT_EQ(a.play(), -1);
    EXPECT_EQ(a.playloop(-1), -1);
    EXPECT_EQ(a.getinstances(), 0);
    EXPECT_FALSE(a.isplaying());
    EXPECT_EQ(busyChannels(), 0);
}

TEST_F(SfxTest, ResetForgetsTheChannelAndReleasesTheSample) {
    int channel = a.play();
    ASSERT_NE(channel, -1);
    EXPECT_TRUE(a.isplaying());

    a.reset();
    EXPECT_FALSE(a.isready());
    EXPECT_FALSE(a.isplaying());
    EXPECT_EQ(a.getchannel(), -1);
    EXPECT_EQ(g_PlayingSoundChannels[channel], nullptr);
    EXPECT_EQ(Mix_Playing(channel), 0);
}

// ---- Music ------------------------------------------------------------------------------

class MusicTest : public SfxTest {
  protected:
    void TearDown() override {
        Mix_HaltMusic();
        music.reset();
        fMusicFinished = false;
        SfxTest::TearDown();
    }
    ScopedRestore<bool> keepResume{fResumeMusic};
    sfxMusic music;
};

TEST_F(MusicTest, PlayStoresTheResumeFlagAlsoForAnEmptySlot) {
    struct Case {
        bool load;
        bool playonce;
        bool resume;
        bool plays;
    };
    const Case cases[] = {
        {true, true, true, true},
        {true, false, false, true},
        {false, true, false, false},
        {false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "load " << c.load << " once " << c.playonce << " resume " << c.resume);
        if (c.load) {
            ASSERT_TRUE(music.load(path));
        }
        fResumeMusic = !c.resume;
        music.play(c.playonce, c.resume);
        EXPECT_EQ(fResumeMusic, c.resume);
        EXPECT_EQ(music.isplaying(), c.plays);
        music.stop();
        music.reset();
    }
}

TEST_F(MusicTest, FailedLoadLeavesTheSlotEmpty) {
    ASSERT_TRUE(music.load(path));
    ASSERT_TRUE(music.isloaded());

    const std::string missing = dir.file("missing.ogg");
    CaptureStdout();
    EXPECT_FALSE(music.load(missing));
    std::string out = GetCapturedStdout();
    EXPECT_EQ(out.rfind("load " + missing + "...\nError Loading Music: ", 0), 0u) << out;
    EXPECT_FALSE(music.isloaded());

    music.play(false, false);
    EXPECT_FALSE(music.isplaying());
}

TEST_F(MusicTest, MusicFinishedHandlerOnlyRaisesTheFlag) {
    ASSERT_TRUE(music.load(path));
    music.play(false, false);
    ASSERT_TRUE(music.isplaying());

    fResumeMusic = false;
    musicfinished();
    EXPECT_TRUE(fMusicFinished);
    EXPECT_TRUE(music.isplaying());
    EXPECT_FALSE(fResumeMusic);
}

TEST_F(MusicTest, PauseTogglesTheStreamThatPlays) {
    ASSERT_TRUE(music.load(path));
    music.play(false, false);
    music.sfx_pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music.sfx_pause();
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

// ---- Tunes of every kind ------------------------------------------------------------------

// Small files of each kind the mixer streams, made here byte by byte.

std::string bigEndian(uint64_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; i--)
        out += char((value >> (8 * i)) & 0xff);
    return out;
}

// Silent MPEG-1 Layer III frames (128 kbit/s, 44100 Hz, mono: 417 bytes each, with all-zero
// side information, so no granule holds a sound), after a few bytes that are no tag and no
// frame header: the mixer's look at the first bytes does not take them for MP3.
std::string silentMp3() {
    std::string frame = "\xFF\xFB\x90\xC0";
    frame += std::string(417 - frame.size(), '\0');
    std::string file(4, '\0');
    for (int i = 0; i < 8; i++)
        file += frame;
    return file;
}

// A 4-channel "M.K." module: one empty pattern and one short silent sample.
std::string silentMod() {
    std::string mod = "silence" + std::string(20 - 7, '\0'); // title
    for (int sample = 0; sample < 31; sample++) {
        std::string header(22, '\0');                            // name
        header += bigEndian(sample == 0 ? 2 : 0, 2);             // length in words
        header += std::string{'\0', char(sample == 0 ? 64 : 0)}; // fine tune, volume
        header += bigEndian(0, 2) + bigEndian(1, 2);             // no loop
        mod += header;
    }
    mod += std::string{1, 127};           // song length, restart
    mod += std::string(128, '\0');        // pattern order
    mod += "M.K.";                        // four channels
    mod += std::string(64 * 4 * 4, '\0'); // pattern 0: no notes
    mod += std::string(4, '\0');          // the sample
    return mod;
}

// A format-0 standard MIDI file whose one track ends at once.
std::string silentMidi() {
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(96, 2) + "MTrk" +
           bigEndian(4, 4) + std::string{'\0', '\xFF', '\x2F', '\0'};
}

// A FLAC stream of its stream information alone (44100 Hz, stereo, 16 bits) and no frames.
std::string emptyFlac() {
    std::string info = bigEndian(4096, 2) + bigEndian(4096, 2) + bigEndian(0, 3) + bigEndian(0, 3);
    info += bigEndian((uint64_t(44100) << 44) | (uint64_t(2 - 1) << 41) | (uint64_t(16 - 1) << 36), 8);
    info += std::string(16, '\0'); // MD5 of the samples
    return "fLaC" + bigEndian(0x80, 1) + bigEndian(info.size(), 3) + info;
}

// A generated track of the music pack.
std::string someOgg() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data/music"))
        if (entry.path().extension() == ".ogg") return readFile(entry.path().string());
    return "";
}

// A tune named in a music pack loads exactly when the mixer's load by name would load it:
// the type comes from the extension as it does there, whatever the first bytes are.
TEST_F(MusicTest, EveryKindTheMixerLoadsByNameLoads) {
    struct Case {
        const char* name;
        std::string bytes;
        bool mustLoad; // the mixer has these kinds in every build the game runs on
    };
    const std::string ogg = someOgg();
    ASSERT_FALSE(ogg.empty()) << "no generated track";
    const Case cases[] = {
        {"tune.wav", longWav(), true},     // by its magic number as well
        {"tune.ogg", ogg, true},           // by its magic number as well
        {"tune.mp3", silentMp3(), true},   // by the extension alone
        {"tune.MP3", silentMp3(), true},   // in either case
        {"tune.mpg", silentMp3(), true},   // the other names of MP3
        {"tune.mod", silentMod(), true},   // taken for MOD, as no magic number matches
        {"tune.mid", silentMidi(), false}, // needs instruments the machine may lack
        {"tune.flac", emptyFlac(), false}, // the decoder may be missing
        {"tune", silentMp3(), false},      // no extension: the first bytes decide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.write(c.name, c.bytes);
        Mix_Music* byName = Mix_LoadMUS(file.c_str());
        const std::string byNameResult = byName ? "loaded" : Mix_GetError();
        Mix_FreeMusic(byName);

        CaptureStdout();
        const bool loaded = music.load(file);
        const std::string out = GetCapturedStdout();
        EXPECT_EQ(loaded, byName != nullptr) << out << "by name: " << byNameResult;
        EXPECT_EQ(music.isloaded(), loaded);
        if (c.mustLoad) {
            EXPECT_TRUE(loaded) << out;
        }
        music.reset();
    }
}

// ---- Tunes cut short ----------------------------------------------------------------------

const char kNoWholeOggStream[] = "the file holds no whole Ogg stream: it ends without its last page";

// Loads `file` into a slot in a child process, with the mixer open there, and answers whether
// the load ended as `loads` says, a refused one as a tune cut short. The child's alarm stops a
// load that hangs.
// How many descriptors this process has open.
std::ptrdiff_t openDescriptors() {
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return std::distance(begin(fds), end(fds));
}

bool loadEndsInChild(const std::string& file, bool loads) {
    return inChild(
        [&] {
            sfx_init();
            sfxMusic music;
            CaptureStdout();
            const auto before = openDescriptors();
            const bool loaded = music.load(file);
            const auto after = openDescriptors();
            const std::string out = GetCapturedStdout();
            const std::string expected =
                "load " + file + "...\n" +
                (loads ? "" : std::string("Error Loading Music: ") + kNoWholeOggStream + "\n");
            // A refused tune keeps no file open: the music step may try one every frame.
            if (!loads && after != before) {
                fprintf(stderr, "the refused tune's file is still open\n");
                return false;
            }
            if (loaded == loads && out == expected) return true;
            fprintf(stderr, "loaded %d, output:\n%s", loaded, out.c_str());
            return false;
        },
        30);
}

// A whole Ogg stream ends with a page of at most 65,307 bytes, so a tune whose last 65,307
// bytes hold no "OggS" is cut short; the mixer's search for its last page then reads a long
// tail again and again, for minutes, so such a tune is refused before the mixer reads it. The
// tails are holes in sparse files, past 2 GiB and past 4 GiB too, where a size no longer fits
// 32 bits.
TEST(MusicCutShort, AnOggTuneWhoseLastPageIsOutOfReachIsRefusedBeforeTheMixerReadsIt) {
    const off_t kReach = 65307;
    const off_t kGiB = off_t(1) << 30;
    const std::string ogg = someOgg();
    ASSERT_FALSE(ogg.empty()) << "no generated track";
    const off_t lastPage = off_t(ogg.rfind("OggS"));
    // The zeros that still leave the last page within the file's last kReach bytes.
    const off_t fits = kReach - (off_t(ogg.size()) - lastPage);
    ASSERT_GT(fits, 0);
    const std::string firstPages = ogg.substr(0, ogg.rfind("OggS", kReach - 1));
    ASSERT_GT(firstPages.size(), 0u);

    struct Case {
        const char* name;
        std::string bytes;
        off_t zeros;
        bool loads;
    };
    const Case cases[] = {
        {"tune.ogg", ogg, 0, true},
        {"tune.ogg", ogg, fits, true},      // the last page starts kReach bytes from the end
        {"tune.ogg", ogg, fits + 1, false}, // one byte further
        {"tune.ogg", ogg, 16 << 20, false},
        {"tune.ogg", ogg, kGiB, false},
        {"tune.ogg", ogg, 2 * kGiB, false},
        {"tune.ogg", ogg, 4 * kGiB, false},
        {"first.ogg", firstPages, 0, true}, // shorter than the reach: read whole
        {"empty.ogg", "", 0, false},        // nothing to read is no read error
        {"tune", ogg, 0, true},             // no type by name: the mixer takes "OggS" first for Ogg
        {"tune", ogg, 16 << 20, false},
        {"tune.wav", longWav(), kGiB, true}, // other kinds as before: the WAV reader stops at its data
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " with " << c.zeros << " zeros");
        const std::string file = dir.write(c.name, c.bytes);
        std::filesystem::resize_file(file, c.bytes.size() + c.zeros); // a hole: no disk
        EXPECT_TRUE(loadEndsInChild(file, c.loads));
    }
}

} // namespace
