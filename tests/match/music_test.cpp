/*
 * Checks which music follows when a track ends, is skipped, or must wait for another sound. A test
 * loads a long track into a slot of backgroundmusic, sets game_values and the game mode, and then
 * calls a music step directly or through a game loop frame. Results are read from the mixer, the
 * current track name and the two flags fMusicFinished and fResumeMusic. These are globals, so the
 * fixture sets them to a known state before a test and puts them back afterwards. The expected
 * next track has to be worked out before the step that moves the pack's cursor.
 */
#include "match/music.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/map.h"
#include "map/maplist.h"
#include "match/game_loop.h"
#include "match/match_draw.h"
#include "match_world.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "platform/wav_fixture.h"
#include "support/game_values_guard.h"
#include "support/key_events.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The mixer runs on SDL's dummy driver, so music really plays; the mixer plays one stream
// at a time, so which slot plays is told apart by loading only the slot that may start
// (an empty slot starts nothing). Every test track lasts far longer than a test: each end
// of the music a test sees is a stop it made.
class MatchMusic : public testing::Test {
  protected:
    // The mixer is opened once for the whole suite. SetUp then asks Mix_QuerySpec, which returns 0
    // when no device is open, so a failed opening is reported there.
    static void SetUpTestSuite() { sfx_init(); }
    static void TearDownTestSuite() { sfx_close(); }

    void SetUp() override {
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy mixer did not open";
        ASSERT_FALSE(musiclist.packs.empty());
        track = dir.write("track.wav", longWav());
        for (sfxMusic& slot : backgroundmusic)
            slot.reset();
        // A stop left over from earlier would otherwise be taken as the end of this test's track.
        fMusicFinished = false;
        savedMusic = musiclist.current_music;
        // A skip moves the pack's cursor as well as the current track name, so both are saved for
        // TearDown.
        savedCursor = pack().cursor;

        gv& v = game_values;
        v.music = v.sound = true;
        v.runstate = RUN_IN_GAME;
        v.gamemode = &mode;
        g_map.music_category = MUSICCAT_LAND;
        g_map.background_file[0] = '\0';
    }

    // The music is halted before its slots are emptied, and the sounds are stopped before their
    // reset, so nothing is released while it plays. fMusicFinished is cleared after the halt
    // because the halt itself may record an end.
    void TearDown() override {
        Mix_HaltMusic();
        for (sfxMusic& slot : backgroundmusic)
            slot.reset();
        for (sfxSound* s : {&sfx_invinciblemusic, &sfx_secret, &sfx_drakmorlaugh, &sfx_timewarning}) {
            s->stop();
            s->reset();
        }
        fMusicFinished = false;
        musiclist.current_music = savedMusic;
        pack().cursor = savedCursor;
    }

    static MusicEntry& pack() { return *musiclist.packs[musiclist.GetCurrentIndex()]; }
    static bool musicPlays() { return Mix_PlayingMusic() != 0; }

    // The track the next skip chooses, without moving the pack's cursor.
    static std::string nextTrack() {
        const int cursor = pack().cursor;
        // Runs the real choice with the current category, map name and background, then puts the
        // cursor back. The prediction holds as long as those three and the cursor stay as they are
        // until the skip.
        const std::string chosen =
            pack().GetNextMusic(g_map.music_category, maplist.currentShortmapname(), g_map.background_file);
        pack().cursor = cursor;
        return chosen;
    }

    // A track ends by itself: the stream stops and the mixer's handler runs.
    static void endTrack() {
        // The handler is called by hand so that the end is recorded whether or not the halt
        // reports it.
        Mix_HaltMusic();
        musicfinished();
    }

    // The game track playing, as after the match start.
    void playGameTrack(bool once) {
        ASSERT_TRUE(backgroundmusic[0].load(track));
        backgroundmusic[0].play(once, false);
        ASSERT_TRUE(musicPlays());
    }

    // The guards act when the fixture is destroyed, which is after TearDown, so TearDown still
    // works with the values of the test.
    ScopedGameValues values;
    ScopedRestore<bool> keepResume{fResumeMusic};
    ScopedRestore<int16_t> keepCategory{g_map.music_category};
    ScopedRestore<char[128]> keepBackground{g_map.background_file};
    CGameMode mode;
    TempDir dir;
    ManualClock clock;
    std::string track;
    std::string savedMusic;
    int savedCursor = 0;
};

TEST_F(MatchMusic, AnEndOfTheMusicOutsideARunningMatchResumesOnlyAfterTheTournamentEnd) {
    struct Case {
        const char* name;
        int32_t runstate;
        bool gameover;
        bool music;
        bool resume;
        bool ended;
        bool resumes;
    };
    // A running match means RUN_IN_GAME with gameover false: the second and fourth rows differ in
    // gameover alone, and just the second resumes. The last three rows each take away one
    // condition: the resume request, the music setting or the recorded end.
    const Case cases[] = {
        {"at the menu after the tournament end", RUN_AT_MENU, false, true, true, true, true},
        {"results of a decided match", RUN_IN_GAME, true, true, true, true, true},
        {"fade to a game", RUN_START_FADE, false, true, true, true, true},
        {"running match", RUN_IN_GAME, false, true, true, true, false},
        {"after the results jingle", RUN_AT_MENU, false, true, false, true, false},
        {"music off", RUN_AT_MENU, false, false, true, true, false},
        {"no end recorded", RUN_AT_MENU, false, true, true, false, false},
    };
    ASSERT_TRUE(backgroundmusic[3].load(track));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_values.runstate = c.runstate;
        mode.gameover = c.gameover;
        game_values.music = c.music;
        // Both flags are set directly instead of through endTrack, since the last row needs
        // silence without a recorded end.
        fResumeMusic = c.resume;
        fMusicFinished = c.ended;

        HandleMusicFinished();

        EXPECT_FALSE(fMusicFinished) << "the end is taken once";
        EXPECT_EQ(musicPlays(), c.resumes);
        // A request that was not served stays. For the running match this is true && !false, so
        // resume remains set; for the first row it is true && !true, so it has been used up.
        EXPECT_EQ(fResumeMusic, c.resume && !c.resumes) << "the tournament menu music starts with resume off";
        Mix_HaltMusic();
        fMusicFinished = false;
    }
}

TEST_F(MatchMusic, TheTournamentEndMusicIsFollowedByTheTournamentMenuMusicOnce) {
    game_values.runstate = RUN_AT_MENU;
    ASSERT_TRUE(backgroundmusic[3].load(track));
    ASSERT_TRUE(backgroundmusic[4].load(track));
    // The second argument asks for the resume, which is what lets the menu music follow this
    // track.
    backgroundmusic[4].play(true, true);
    endTrack();
    backgroundmusic[4].reset(); // only slot 3 can start now

    HandleMusicFinished();
    EXPECT_TRUE(musicPlays());
    EXPECT_FALSE(fResumeMusic);

    // The menu music loops; should it end, silence follows.
    endTrack();
    // Resume is off by now, so this recorded end starts nothing although slot 3 is still loaded.
    HandleMusicFinished();
    EXPECT_FALSE(musicPlays());
}

TEST_F(MatchMusic, AnEndedGameTrackIsFollowedByTheNextTrackOrTheSameOne) {
    for (bool nextmusic : {true, false}) {
        SCOPED_TRACE(nextmusic ? "Next Music on" : "Next Music off");
        game_values.playnextmusic = nextmusic;
        playGameTrack(nextmusic);
        const std::string before = musiclist.GetCurrentMusic();
        // Read before the end is handled, because UpdateMatchMusic moves the cursor when Next
        // Music is on.
        const std::string expected = nextmusic ? nextTrack() : before;

        endTrack();
        UpdateMatchMusic();

        EXPECT_TRUE(musicPlays());
        EXPECT_EQ(musiclist.GetCurrentMusic(), expected);
        EXPECT_FALSE(fMusicFinished);
        EXPECT_FALSE(fResumeMusic);
        if (nextmusic) {
            // With a single track, the next one would equal the old one and the comparison above
            // could not tell a skip from a repeat.
            EXPECT_NE(expected, before) << "the pack offers a second track";
        }
        Mix_HaltMusic();
    }
}

TEST_F(MatchMusic, TheGameTrackWaitsForTheSoundsThatPlayAlone) {
    const std::string sample = dir.write("sample.wav", longWav());
    for (sfxSound* solo : {&sfx_invinciblemusic, &sfx_secret, &sfx_drakmorlaugh, &sfx_timewarning}) {
        ASSERT_TRUE(solo->init(sample));
        ASSERT_NE(solo->play(), -1);
        // Loaded but not started, so music heard later must have been started by UpdateMatchMusic.
        ASSERT_TRUE(backgroundmusic[0].load(track));
        // The invincibility music lasts only while a player is invincible.
        game_values.playerinvincible = solo == &sfx_invinciblemusic;

        UpdateMatchMusic();
        EXPECT_FALSE(musicPlays()) << "silent while the sound plays";

        solo->stop();
        // Cleared along with the stop, since a step that finds a player invincible and no music
        // playing starts the invincibility music again.
        game_values.playerinvincible = false;
        UpdateMatchMusic();
        EXPECT_TRUE(musicPlays()) << "back once it has ended";
        Mix_HaltMusic();
        solo->reset();
    }
}

TEST_F(MatchMusic, NoGameTrackStartsWithMusicOffOrAfterTheMatch) {
    ASSERT_TRUE(backgroundmusic[0].load(track));
    // With Next Music on, a wrongly made choice would show as a changed track name.
    game_values.playnextmusic = true;
    const std::string before = musiclist.GetCurrentMusic();

    game_values.music = false;
    UpdateMatchMusic();
    PlayNextMusicTrack();
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(musiclist.GetCurrentMusic(), before) << "no track chosen";

    game_values.music = true;
    mode.gameover = true;
    UpdateMatchMusic();
    EXPECT_FALSE(musicPlays());
}

TEST_F(MatchMusic, InvincibilityMusicPlaysOnlyWhileNoOtherMusicDoes) {
    ASSERT_TRUE(sfx_invinciblemusic.init(dir.write("star.wav", longWav())));
    game_values.playerinvincible = true;

    playGameTrack(false);
    UpdateMatchMusic();
    EXPECT_FALSE(sfx_invinciblemusic.isplaying()) << "the pick-up stops the game track first";

    Mix_HaltMusic();
    // Leaves plain silence with no recorded end, so the step has to act on what is playing and not
    // on the flag.
    fMusicFinished = false;
    UpdateMatchMusic();
    EXPECT_TRUE(sfx_invinciblemusic.isplaying());
    EXPECT_FALSE(musicPlays()) << "the game track waits for it";

    game_values.playerinvincible = false;
    // One step has to do both: stop the invincibility music and bring the game track back.
    UpdateMatchMusic();
    EXPECT_FALSE(sfx_invinciblemusic.isplaying());
    EXPECT_TRUE(musicPlays());
}

TEST_F(MatchMusic, TabSkipsExactlyOneTrack) {
    game_values.playnextmusic = true;
    playGameTrack(true);
    const std::string expected = nextTrack();

    PlayNextMusicTrack();
    EXPECT_EQ(musiclist.GetCurrentMusic(), expected);
    EXPECT_TRUE(musicPlays());

    // Should the mixer report the stop of the old track, nothing more is chosen.
    musicfinished();
    UpdateMatchMusic();
    EXPECT_EQ(musiclist.GetCurrentMusic(), expected) << "the recorded stop chooses nothing more";
    EXPECT_TRUE(musicPlays());
}

TEST_F(MatchMusic, TabDoesNothingWhenTheTrackMustNotChange) {
    ASSERT_TRUE(sfx_timewarning.init(dir.write("warning.wav", longWav())));
    struct Case {
        const char* name;
        bool gameover;
        bool invincible;
        bool warning;
    };
    // One condition is set per row, so each has to block the skip by itself.
    const Case cases[] = {
        {"match over", true, false, false},
        {"a player is invincible", false, true, false},
        {"the time warning plays", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playGameTrack(false);
        mode.gameover = c.gameover;
        game_values.playerinvincible = c.invincible;
        if (c.warning) {
            ASSERT_NE(sfx_timewarning.play(), -1);
        }
        const std::string before = musiclist.GetCurrentMusic();

        PlayNextMusicTrack();
        EXPECT_EQ(musiclist.GetCurrentMusic(), before);
        EXPECT_TRUE(musicPlays()) << "the old track goes on";
        sfx_timewarning.stop();
    }
}

// The display of one test, closed again also when an assertion ends the test.
struct OpenDisplay {
    // The initialiser opens the display before the body runs, so blitdest takes the screen that
    // gfx_init has set up.
    OpenDisplay() : open(gfx_init(640, 480, false)) { blitdest = screen; }
    ~OpenDisplay() { gfx_close(); }
    bool open;
};

// The game loop runs the music step every drawn frame and passes Tab to the skip.
TEST_F(MatchMusic, TheGameLoopSkipsOnTabAndRestartsAStoppedTrack) {
    OpenDisplay display;
    ASSERT_TRUE(display.open);
    MatchWorld world;
    // These settings follow the construction of MatchWorld, so they hold whatever it sets.
    game_values.framelimit = 0;
    game_values.music = game_values.sound = true;
    game_values.playnextmusic = true;
    game_values.runstate = RUN_IN_GAME;
    useDefaultKeyboards();
    SetupMatch();
    // Cleared after SetupMatch, so that no fade is under way in the first frame.
    game_values.fadealpha = game_values.fadestep = 0;
    FrameRates rates;

    // Predicted after SetupMatch, so that a map or track chosen during the setup is already
    // accounted for.
    const std::string expected = nextTrack();
    pushKey(SDLK_TAB);
    EXPECT_TRUE(RunGameFrame(rates));
    EXPECT_EQ(musiclist.GetCurrentMusic(), expected);
    EXPECT_TRUE(musicPlays());

    endTrack();
    // The end is recorded but not yet handled, so the cursor still stands where the coming frame
    // will find it.
    const std::string following = nextTrack();
    EXPECT_TRUE(RunGameFrame(rates));
    EXPECT_EQ(musiclist.GetCurrentMusic(), following);
    EXPECT_TRUE(musicPlays());
}

} // namespace
