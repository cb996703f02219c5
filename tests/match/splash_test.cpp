#include "match/splash.h"

#include "core/game_values.h"
#include "effects/effect_layers.h"
#include "effects/text_effects.h"
#include "map/map.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/loaders.h"
#include "platform/manifests.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "platform/skins.h"
#include "support/frame_clock.h"
#include "support/game_values_guard.h"
#include "support/restore.h"
#include "support/temp_dir.h"
#include "support/video_mode.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Start-up as far as the splash needs it: display, mixer, game values with the map
// filters, load messages on.
class Splash : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gfx_init(640, 480, false));
        blitdest = screen;
        sfx_init();
        SetGameValuesDefaults(game_values);
        game_values.fullscreen = false; // as the display was opened
        const int filters = 8 + filterslist.GetCount();
        game_values.mapfilters = new bool[filters]();
        game_values.mapfiltericons = new int16_t[filters]();
        game_values.playerinput.ResetKeys();
        g_fLoadMessages = true;
        srand(1);
        flushEvents();
    }

    void TearDown() override {
        DeleteSkinSprites();
        eyecandyfront.clean();
        delete[] game_values.mapfilters;
        delete[] game_values.mapfiltericons;
        game_values.mapfilters = nullptr;
        game_values.mapfiltericons = nullptr;
        flushEvents();
        sfx_close();
    }

    static void flushEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }

    static bool anyKeyHeldOrPressed() {
        for (const COutputControl& player : game_values.playerinput.outputcontrols)
            for (const KeyState& key : player.keys)
                if (key.down || key.pressed) return true;
        return false;
    }

    ScopedGameValues keepValues;
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    ScopedRestore<bool> keepMessages{g_fLoadMessages};
    FrameClock clock; // drawing and loading take no time on it
};

bool backgroundLoaded() {
    return spr_backmap.getSurface() != nullptr;
}

// Brightness of the backdrop's middle row.
long rowBrightness(SDL_Surface* image) {
    long sum = 0;
    for (int x = 0; x < image->w; ++x) {
        Uint8 r, g, b;
        SDL_LockSurface(image);
        const uint8_t* row = static_cast<const uint8_t*>(image->pixels) + (image->h / 2) * image->pitch;
        Uint32 pixel = *reinterpret_cast<const Uint16*>(row + 2 * x);
        SDL_UnlockSurface(image);
        SDL_GetRGB(pixel, image->format, &r, &g, &b);
        sum += r + g + b;
    }
    return sum;
}

TEST_F(Splash, WithoutKeysTheTitleLoadsInFrame299AndLinesRiseUntilSelect) {
    spr_backmap.freeSurface();
    bool loadedBy298 = true, loadedBy299 = false;
    int linesAt299 = -1, linesAt300 = -1;
    clock.onFrame = [&](int frame) {
        if (frame == 298) loadedBy298 = backgroundLoaded();
        if (frame == 299) {
            loadedBy299 = backgroundLoaded();
            linesAt299 = eyecandyfront.count;
        }
        if (frame == 300) linesAt300 = eyecandyfront.count;
        if (frame == 302) pushKey(SDLK_RETURN);
    };

    EXPECT_TRUE(LoadAndSplashScreen());

    EXPECT_EQ(clock.frames, 302);
    EXPECT_FALSE(loadedBy298);
    EXPECT_TRUE(loadedBy299);
    EXPECT_EQ(linesAt299, 0);
    EXPECT_EQ(linesAt300, 1) << "the first line rises on the first frame after loading";

    // Finish: messages off, no line left, no key held, the backdrop dimmed for good.
    EXPECT_FALSE(g_fLoadMessages);
    EXPECT_EQ(eyecandyfront.count, 0);
    EXPECT_FALSE(anyKeyHeldOrPressed());
    gfxSprite fresh;
    ASSERT_TRUE(
        fresh.init(convertPath("gfx/packs/menu/menu_background.png", menugraphicspacklist.current_name())));
    EXPECT_LT(rowBrightness(menu_backdrop.getSurface()), rowBrightness(fresh.getSurface()));

    // The loading frame's work.
    EXPECT_TRUE(game_values.soundcapable);
    EXPECT_TRUE(game_values.sound);
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(spr_player[slot], nullptr);
        EXPECT_TRUE(spr_player[slot][9]->GetWrap());
        EXPECT_EQ(spr_player[slot][0]->getSurface(), nullptr) << "player skins come with the game start";
        EXPECT_EQ(spr_pluvet[slot][1]->getWidth(), 288);
        EXPECT_EQ(spr_fusebud[slot][8]->getWidth(), 288);
    }
    EXPECT_NE(spr_frontmap.getSurface(), nullptr);
}

// While the title waits for a key, a line of the shuffled list rises every 60 frames, each
// another line of the list (they are all different).
TEST_F(Splash, TheRisingLinesGoThroughTheListOneAfterAnother) {
    std::vector<std::string> risen;
    clock.onFrame = [&](int frame) {
        for (int i = 0; i < eyecandyfront.count; i++)
            if (auto* line = dynamic_cast<EC_GravText*>(eyecandyfront.items[i]))
                if (std::find(risen.begin(), risen.end(), line->text) == risen.end()) risen.push_back(line->text);
        if (frame == 300 + 3 * 60) pushKey(SDLK_RETURN);
    };
    EXPECT_TRUE(LoadAndSplashScreen());
    EXPECT_EQ(risen.size(), 4u);
}

// Select, Cancel or Random of any player skips the logo to the title, which loads in that
// very frame; the same keys then end the splash. Other keys do neither.
TEST_F(Splash, MenuKeysOfAnyPlayerSkipAndContinue) {
    struct Case {
        const char* what;
        SDLKey key;
    };
    const Case cases[] = {
        {"player 1 Select", SDLK_RETURN},
        {"player 1 Cancel", SDLK_ESCAPE},
        {"player 1 Random", SDLK_SPACE},
        {"player 2 Select", SDLK_e},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        clock.frames = 0;
        spr_backmap.freeSurface();
        bool loadedInFrame1 = false;
        clock.onFrame = [&](int frame) {
            if (frame == 1) {
                loadedInFrame1 = backgroundLoaded();
                pushKey(SDLK_x); // no menu key
            }
            if (frame == 3) pushKey(c.key);
        };
        pushKey(c.key);

        EXPECT_TRUE(LoadAndSplashScreen());
        EXPECT_TRUE(loadedInFrame1);
        EXPECT_EQ(clock.frames, 3);
        EXPECT_FALSE(anyKeyHeldOrPressed());
    }
}

TEST_F(Splash, QuittingInAnyStageAnswersFalse) {
    struct Case {
        const char* what;
        bool skipLogo;
        std::function<void()> quit;
    };
    const Case cases[] = {
        {"window closed during the logo", false, [] { pushQuit(); }},
        {"Alt+F4 during the logo", false, [] { pushKey(SDLK_F4, KMOD_LALT); }},
        {"window closed while the lines rise", true, [] { pushQuit(); }},
        {"Alt+F4 while the lines rise", true, [] { pushKey(SDLK_F4, KMOD_RALT); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        clock.frames = 0;
        clock.onFrame = [&](int frame) {
            if (frame == 5) c.quit();
        };
        if (c.skipLogo) pushKey(SDLK_RETURN);

        EXPECT_FALSE(LoadAndSplashScreen());
        EXPECT_EQ(clock.frames, 5);
        EXPECT_TRUE(g_fLoadMessages);
    }
}

// Alt+Return switches the display in any stage, and is a Return for the menu keys too.
TEST_F(Splash, AltReturnTogglesFullScreen) {
    bool fullAt4 = false, loadedAt4 = false;
    clock.onFrame = [&](int frame) {
        if (frame == 3) pushKey(SDLK_RETURN, KMOD_LALT);
        if (frame == 4) {
            fullAt4 = game_values.fullscreen && (real_screen->flags & SDL_FULLSCREEN) && blitdest == screen;
            loadedAt4 = backgroundLoaded();
            pushKey(SDLK_RETURN, KMOD_RALT);
        }
    };
    spr_backmap.freeSurface();

    EXPECT_TRUE(LoadAndSplashScreen());
    EXPECT_TRUE(fullAt4);
    EXPECT_TRUE(loadedAt4);
    EXPECT_FALSE(game_values.fullscreen);
    EXPECT_FALSE(real_screen->flags & SDL_FULLSCREEN);
}

// On a display that refuses full screen the switch keeps the window, the choice stays off,
// and the splash goes on drawing into the new buffer.
TEST_F(Splash, AltReturnOnADisplayThatRefusesFullScreenKeepsTheWindow) {
    WindowOnlyDisplay display;
    bool windowAt4 = false;
    clock.onFrame = [&](int frame) {
        if (frame == 3) pushKey(SDLK_RETURN, KMOD_LALT);
        if (frame == 4) {
            windowAt4 = !game_values.fullscreen && real_screen && !(real_screen->flags & SDL_FULLSCREEN) &&
                        blitdest == screen && screen;
            pushKey(SDLK_RETURN);
        }
        if (frame == 5) pushKey(SDLK_RETURN);
    };

    EXPECT_TRUE(LoadAndSplashScreen());
    EXPECT_TRUE(windowAt4);
    EXPECT_FALSE(display.requests().empty());
    EXPECT_FALSE(game_values.fullscreen);
}

TEST_F(Splash, WithoutAUsableMixerSoundAndMusicGoOff) {
    sfx_close();
    clock.onFrame = [](int frame) {
        if (frame == 1) pushKey(SDLK_RETURN);
    };
    pushKey(SDLK_RETURN);

    EXPECT_TRUE(LoadAndSplashScreen());
    EXPECT_FALSE(game_values.soundcapable);
    EXPECT_FALSE(game_values.sound);
    EXPECT_FALSE(game_values.music);
    EXPECT_EQ(game_values.soundvolume, 0);
    EXPECT_EQ(game_values.musicvolume, 0);
}

// ---- Data trees that lack what the splash needs -----------------------------------------

// A working directory whose data/ holds only the named files of the generated set, and a
// clock that answers every wait for a key.
class SplashOnBareData : public Splash {
  protected:
    void SetUp() override {
        Splash::SetUp();
        // What earlier runs loaded would hide what this tree lacks.
        for (gfxSprite* sprite : {&menu_backdrop, &menu_rvk, &menu_version, &menu_shade, &spr_backmap})
            sprite->freeSurface();
        testing::internal::CaptureStdout();
        menu_font_small.init("");
        menu_font_large.init("");
        testing::internal::GetCapturedStdout();
    }

    // Copies files of the generated data/ into dir's data/.
    static void copy(const TempDir& dir, std::initializer_list<const char*> files) {
        for (const char* file : files)
            dir.write(std::string("data/") + file, readFile(std::string("data/") + file));
    }
};

const char kLogo[] = "gfx/packs/Classic/menu/splash_logo.png";
const char kCredits[] = "gfx/packs/Classic/menu/splash_credits.png";
const char kBackground[] = "gfx/packs/Classic/backgrounds/Land_Classic.png";

// Without fonts, backdrop, title and every other picture or sound the splash still shows
// what it has and goes on.
TEST_F(SplashOnBareData, ReachesTheTitleWithOnlyItsOwnPictures) {
    TempDir tmp;
    copy(tmp, {kLogo, kCredits, kBackground});
    ScopedCwd cwd(tmp.path());
    // The failing loads wait for keys, so a player presses Select on every frame.
    clock.onFrame = [](int) { pushKey(SDLK_RETURN); };

    EXPECT_TRUE(LoadAndSplashScreen());
    EXPECT_EQ(menu_backdrop.getSurface(), nullptr);
    EXPECT_FALSE(game_values.sound) << "no sound pack";
}

// The splash pictures and the default background are the ones start-up cannot do without.
TEST_F(SplashOnBareData, EndsAfterAKeyWithoutASplashPictureOrTheDefaultBackground) {
    for (const char* missing : {kLogo, kCredits, kBackground}) {
        SCOPED_TRACE(missing);
        TearDown();
        SetUp();
        clock.keyWaits = 0;
        TempDir tmp;
        copy(tmp, {"gfx/packs/Classic/menu/menu_font_small.png", "gfx/packs/Classic/menu/menu_font_large.png",
                   "gfx/packs/Classic/menu/menu_background.png", "gfx/packs/Classic/menu/menu_rvk.png",
                   "gfx/packs/Classic/menu/menu_version.png"});
        for (const char* file : {kLogo, kCredits, kBackground})
            if (file != missing) copy(tmp, {file});
        ScopedCwd cwd(tmp.path());
        clock.onFrame = [](int) { pushKey(SDLK_RETURN); };

        EXPECT_FALSE(LoadAndSplashScreen());
        if (missing == kBackground)
            EXPECT_GE(clock.keyWaits, 1);
        else
            EXPECT_EQ(clock.keyWaits, 1) << "the start graphics are all there";
    }
}

} // namespace
