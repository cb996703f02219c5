/*
 * Checks the graphics, font, skin and sound tables in two ways: against the real data tree under
 * the working directory, and by running the manifest loaders on a tiny pack written to a temporary
 * directory. The first half opens each named file itself and compares it with a table of expected
 * sizes, then runs the program's loaders once over the same tree. The second half moves the
 * working directory, so the same relative paths reach the fixture pack, where files are removed or
 * added to steer each case. All loader tests share global sprites, fonts, tile set, blitdest and
 * the SDL event queue, so these are set up, emptied and restored around them. A key queued before
 * a load is the probe for waiting: it is still there afterwards unless a loader waited and took
 * it.
 */
#include "platform/manifests.h"

#include "map/game_graphics.h"
#include "map/map.h"
#include "match/splash.h"
#include "platform/bmp_fixture.h"
#include "platform/gfx.h"
#include "platform/palette.h"
#include "platform/path.h"
#include "platform/sfont.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// ==== The content check: the generated data/ tree against the program's own tables ====

// Expected geometry of one file of a graphics pack. A rule replaces the exact size where
// the art may choose (sizes not fixed by how the game draws the picture).
struct Geometry {
    // The exact size, compared only when fits is null. Rows with a rule carry 0, 0 here, and those
    // zeros are never looked at.
    int w, h;
    // When set, this decides alone whether the size is accepted.
    bool (*fits)(int w, int h) = nullptr;
    // The words a failure prints for the expected size. They are read only together with fits, so
    // a new row that sets one needs the other.
    const char* rule = nullptr;
};

// Accepts every size, yet the picture still needs a row with it: a path absent from the table is a
// failure, and loading and colour depth are checked regardless.
bool anySize(int, int) {
    return true;
}
// The width must split into two whole frames: 70x40 fits, 71x40 does not, and neither does 70x31,
// which is too low.
bool twoFrames(int w, int h) {
    return w % 2 == 0 && h >= 32;
}
// Only the width matters, since the frames lie side by side; the height is left to the art.
bool fourFrames(int w, int) {
    return w % 4 == 0;
}
bool fiveFrames(int w, int) {
    return w % 5 == 0;
}
// Both directions must divide evenly into cells: 64x128 gives cells of 16x16, while 64x100 fails
// because 100 % 8 is 4.
bool fourByEight(int w, int h) {
    return w % 4 == 0 && h % 8 == 0;
}
// An upper bound alone: 49 passes, 50 fails, and the height is free.
bool onScreenWidth(int w, int) {
    return w <= 49;
}
// The narrowest accepted picture is 104 wide, as 104 / 2 is 52; 102 is even but leaves frames of
// 51 and fails.
bool raceGoal(int w, int h) {
    return h == 108 && w % 2 == 0 && w / 2 >= 52;
}
bool raceDigits(int w, int h) {
    return w >= 144 && h == 16;
}
bool spike(int w, int h) {
    return (w == 32 || w == 128) && h == 32;
}
// The width is fixed and only the two listed heights pass; a height between them, such as 992, is
// refused.
bool tileset(int w, int h) {
    return w == 1024 && (h == 960 || h == 1024);
}

// Sizes of the data set's guide, per data-relative path.
const std::map<std::string, Geometry> kGeometry = {
    // Start and menu graphics.
    {"gfx/packs/menu/menu_background.png", {640, 480}},
    {"gfx/packs/menu/menu_rvk.png", {372, 140}},
    {"gfx/packs/menu/menu_version.png", {58, 32}},
    {"gfx/packs/menu/splash_logo.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/menu/splash_credits.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/menu/menu_shade.png", {640, 480}},
    {"gfx/packs/menu/scoreboard.png", {386, 59}},
    {"gfx/packs/menu/menu_slider_bar.png", {176, 32}},
    {"gfx/packs/menu/menu_plain_field.png", {512, 192}},
    {"gfx/packs/menu/menu_player_select.png", {512, 256}},
    {"gfx/packs/menu/menu_dialog.png", {512, 480}},
    {"gfx/packs/menu/menu_map_filter.png", {96, 64}},
    {"gfx/packs/menu/menu_mode_small.png", {272, 16}},
    {"gfx/packs/menu/menu_mode_large.png", {608, 32}},
    {"gfx/packs/menu/dialog.png", {192, 128}},
    {"gfx/packs/menu/dialog_button.png", {80, 68}},
    {"gfx/packs/menu/tournament_background.png", {580, 160}},
    {"gfx/packs/menu/tournament_powerup_splash.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/menu/player_select_background.png", {458, 256}},
    {"gfx/packs/menu/player_select_ready.png", {162, 96}},
    {"gfx/packs/menu/menu_ipfield.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/menu/menu_selectfield.png", {512, 192}},
    {"gfx/packs/menu/menu_selectfield_disabled.png", {512, 192}},
    {"gfx/packs/menu/menu_map_flags.png", {160, 128}},
    {"gfx/packs/menu/tour_markers.png", {128, 128}},
    {"gfx/packs/menu/menu_boxed_numbers.png", {64, 64}},
    {"gfx/packs/menu/menu_platform_arrows.png", {48, 8}},
    {"gfx/packs/menu/menu_warp_preview.png", {160, 64}},
    {"gfx/packs/menu/menu_warp_thumbnail.png", {80, 32}},
    // Game graphics, in manifest order.
    {"gfx/packs/modeobjects/menu_survival.png", {96, 32}},
    {"gfx/packs/modeobjects/menu_stomp.png", {96, 32}},
    {"gfx/packs/eyecandy/cloud1.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/eyecandy/cloud2.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/eyecandy/ghost1.png", {65, 64}},
    {"gfx/packs/eyecandy/ghost2.png", {65, 64}},
    {"gfx/packs/eyecandy/ghost3.png", {65, 64}},
    {"gfx/packs/blocks/noteblock.png", {128, 32}},
    {"gfx/packs/blocks/breakableblock.png", {128, 32}},
    {"gfx/packs/blocks/powerupblock.png", {128, 64}},
    {"gfx/packs/blocks/donutblock.png", {32, 32}},
    {"gfx/packs/blocks/flipblock.png", {128, 32}},
    {"gfx/packs/blocks/bounceblock.png", {32, 32}},
    {"gfx/packs/blocks/throwblock.png", {128, 64}},
    {"gfx/packs/blocks/switchblock.png", {128, 128}},
    {"gfx/packs/blocks/viewblock.png", {32, 64}},
    {"gfx/packs/powerups/spring.png", {128, 32}},
    {"gfx/packs/powerups/spike.png", {0, 0, spike, "32x32 or 128x32"}},
    {"gfx/packs/map/lava.png", {96, 64}},
    {"gfx/packs/map/water.png", {128, 32}},
    {"gfx/packs/map/waterfall.png", {128, 64}},
    {"gfx/packs/map/lamp.png", {128, 32}},
    {"gfx/packs/eyecandy/brokenyellowblock.png", {64, 16}},
    {"gfx/packs/eyecandy/brokenflipblock.png", {64, 16}},
    {"gfx/packs/eyecandy/brokenblueblock.png", {96, 32}},
    {"gfx/packs/powerups/furtail.png", {32, 32}},
    {"gfx/packs/projectiles/statue.png", {32, 58}},
    {"gfx/packs/powerups/starpowerup.png", {128, 32}},
    {"gfx/packs/powerups/1uppowerup.png", {32, 32}},
    {"gfx/packs/powerups/2uppowerup.png", {32, 32}},
    {"gfx/packs/powerups/3uppowerup.png", {32, 32}},
    {"gfx/packs/powerups/5uppowerup.png", {32, 32}},
    {"gfx/packs/powerups/fireflower.png", {32, 32}},
    {"gfx/packs/powerups/hammerpowerup.png", {32, 32}},
    {"gfx/packs/powerups/sledgehammerpowerup.png", {32, 32}},
    {"gfx/packs/powerups/lavletpowerup.png", {32, 32}},
    {"gfx/packs/powerups/poisonpowerup.png", {32, 32}},
    {"gfx/packs/powerups/mysterymushroom.png", {32, 32}},
    {"gfx/packs/powerups/boomerangpowerup.png", {32, 32}},
    {"gfx/packs/powerups/clockpowerup.png", {32, 32}},
    {"gfx/packs/powerups/fusebudpowerup.png", {32, 32}},
    {"gfx/packs/powerups/powpowerup.png", {256, 32}},
    {"gfx/packs/powerups/modpowerup.png", {256, 32}},
    {"gfx/packs/powerups/zoomrodpowerup.png", {32, 32}},
    {"gfx/packs/powerups/featherpowerup.png", {64, 32}},
    {"gfx/packs/powerups/bombpowerup.png", {32, 32}},
    {"gfx/packs/eyecandy/shade1.png", {90, 41}},
    {"gfx/packs/eyecandy/shade2.png", {124, 41}},
    {"gfx/packs/eyecandy/shade3.png", {158, 41}},
    {"gfx/packs/eyecandy/timershade.png", {58, 32}},
    {"gfx/packs/eyecandy/spawneggs.png", {320, 128}},
    {"gfx/packs/fonts/score.png", {160, 32}},
    {"gfx/packs/fonts/race.png", {0, 0, raceDigits, "at least 144 wide, 16 high"}},
    {"gfx/packs/eyecandy/crown.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/eyecandy/cape.png", {256, 128}},
    {"gfx/packs/eyecandy/warplock.png", {32, 32}},
    {"gfx/packs/eyecandy/coinsparks.png", {224, 32}},
    {"gfx/packs/eyecandy/shinesparks.png", {480, 64}},
    {"gfx/packs/eyecandy/shellbounce.png", {168, 40}},
    {"gfx/packs/modeobjects/egg.png", {96, 32}},
    {"gfx/packs/modeobjects/star.png", {256, 64}},
    {"gfx/packs/modeobjects/flags.png", {128, 256}},
    {"gfx/packs/modeobjects/frenzycards.png", {384, 384}},
    {"gfx/packs/modeobjects/kobin.png", {0, 0, twoFrames, "2 frames, at least 32 high"}},
    {"gfx/packs/modeobjects/coin.png", {0, 0, fourFrames, "4 frames"}},
    {"gfx/packs/modeobjects/slammo.png", {0, 0, onScreenWidth, "at most 49 wide"}},
    {"gfx/packs/modeobjects/lavlet.png", {128, 320}},
    {"gfx/packs/modeobjects/drakmorfire.png", {162, 320}},
    {"gfx/packs/modeobjects/areas.png", {0, 0, fiveFrames, "5 frames"}},
    {"gfx/packs/modeobjects/kingofthehill.png", {480, 96}},
    {"gfx/packs/modeobjects/jail.png", {44, 44}},
    {"gfx/packs/modeobjects/plodkin.png", {64, 32}},
    {"gfx/packs/eyecandy/plodkindead.png", {32, 32}},
    {"gfx/packs/eyecandy/plodkindeadflying.png", {0, 0, anySize, "any size"}},
    {"gfx/packs/modeobjects/turvik.png", {64, 108}},
    {"gfx/packs/modeobjects/sledgehulkmaws.png", {384, 192}},
    {"gfx/packs/eyecandy/sledgehulkmawsdead.png", {48, 192}},
    {"gfx/packs/modeobjects/redturvik.png", {64, 108}},
    {"gfx/packs/modeobjects/finnip.png", {64, 192}},
    {"gfx/packs/eyecandy/finnipdead.png", {32, 192}},
    {"gfx/packs/projectiles/zoomrod.png", {96, 256}},
    {"gfx/packs/eyecandy/zoomroddead.png", {64, 128}},
    {"gfx/packs/modeobjects/chicken.png", {64, 64}},
    {"gfx/packs/modeobjects/racegoal.png", {0, 0, raceGoal, "108 high, 2 frames at least 52 wide"}},
    {"gfx/packs/projectiles/fireball.png", {0, 0, fourByEight, "4 frames, 8 rows"}},
    {"gfx/packs/projectiles/superfire.png", {128, 320}},
    {"gfx/packs/projectiles/hammer.png", {168, 112}},
    {"gfx/packs/projectiles/sledgehammer.png", {256, 160}},
    {"gfx/packs/projectiles/boomerang.png", {0, 0, fourByEight, "4 frames, 8 rows"}},
    {"gfx/packs/projectiles/shell.png", {128, 128}},
    {"gfx/packs/eyecandy/shelldead.png", {128, 32}},
    {"gfx/packs/projectiles/throwblock.png", {128, 64}},
    {"gfx/packs/projectiles/bomb.png", {140, 190}},
    {"gfx/packs/eyecandy/fireballexplosion.png", {96, 32}},
    {"gfx/packs/eyecandy/frictionsmoke.png", {64, 16}},
    {"gfx/packs/eyecandy/fusebudsmoke.png", {64, 16}},
    {"gfx/packs/eyecandy/explosion.png", {384, 128}},
    {"gfx/packs/eyecandy/burnup.png", {160, 32}},
    {"gfx/packs/eyecandy/spawnsmoke1.png", {128, 32}},
    {"gfx/packs/eyecandy/spawnsmoke2.png", {128, 32}},
    {"gfx/packs/eyecandy/spawnsmoke3.png", {128, 32}},
    {"gfx/packs/eyecandy/spawnsmoke4.png", {128, 32}},
    {"gfx/packs/eyecandy/spawndoor1.png", {320, 32}},
    {"gfx/packs/eyecandy/spawndoor2.png", {320, 32}},
    {"gfx/packs/eyecandy/spawndoor3.png", {320, 32}},
    {"gfx/packs/eyecandy/spawndoor4.png", {320, 32}},
    {"gfx/packs/eyecandy/bonus.png", {64, 64}},
    {"gfx/packs/eyecandy/extralife.png", {152, 64}},
    {"gfx/packs/awards/killsinrow.png", {240, 16}},
    {"gfx/packs/awards/souls.png", {192, 16}},
    {"gfx/packs/awards/soulspawn.png", {224, 32}},
    {"gfx/packs/awards/killsinrownumbers1.png", {160, 16}},
    {"gfx/packs/awards/killsinrownumbers2.png", {160, 16}},
    {"gfx/packs/awards/killsinrownumbers3.png", {160, 16}},
    {"gfx/packs/awards/killsinrownumbers4.png", {160, 16}},
    {"gfx/packs/modeobjects/flagbases.png", {192, 48}},
    {"gfx/packs/modeobjects/ownedtags.png", {192, 48}},
    {"gfx/packs/powerups/small.png", {384, 16}},
    {"gfx/packs/powerups/large.png", {768, 32}},
    {"gfx/packs/awards/award.png", {128, 64}},
    {"gfx/packs/eyecandy/abovearrows.png", {128, 26}},
    // Skins, palette, tile set and the default background.
    {"gfx/packs/modeskins/chicken.bmp", {192, 32}},
    {"gfx/packs/modeskins/fusebud.bmp", {192, 32}},
    {"gfx/packs/tileset.png", {0, 0, tileset, "1024x960 or 1024x1024"}},
    {"gfx/packs/tileset_medium.png", {512, 512}},
    {"gfx/packs/tileset_small.png", {256, 256}},
    {"gfx/packs/backgrounds/Land_Classic.png", {640, 480}},
};

// Pictures drawn without a colour key: magenta would show.
const std::set<std::string> kPlainPictures = {
    "gfx/packs/menu/menu_background.png",
    "gfx/packs/menu/splash_logo.png",
    "gfx/packs/menu/menu_shade.png",
    "gfx/packs/backgrounds/Land_Classic.png",
};

// Relative to the working directory, so the content checks must be started from the directory that
// holds data/.
const char kClassic[] = "data/gfx/packs/Classic";

// A path that does not exist gives false, the same as a path to a plain file.
bool isDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Gives -1 for a missing file, so a caller's "greater than 0" rejects missing and empty files in
// one test.
long fileSize(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// Lists the names in a directory that end in suffix, without their path and in whatever order the
// system returns them. A directory that cannot be opened gives an empty list, which callers treat
// like one without matches. An empty suffix matches every name.
std::vector<std::string> entries(const std::string& dir, const std::string& suffix) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            // The length test has to come first: for a name shorter than the suffix the unsigned
            // subtraction would wrap round and compare would throw. The two dot entries are
            // dropped by name because an empty suffix lets them through.
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 && name != "." &&
                name != "..")
                names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

// Looks for the exact colour 255, 0, 255 and stops at the first hit; a near shade such as 254, 0,
// 255 does not count.
bool hasMagenta(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            SDL_Color c = getRGB(s, x, y);
            if (c.r == 255 && c.g == 0 && c.b == 255) return true;
        }
    return false;
}

// The per-slot mode-skin arrays the splash creates, with empty sprites.
void makeModeSkinArrays() {
    // Overwrites the global pointers without looking at them, so each call needs a matching
    // freeModeSkinArrays before the next one, or the earlier sprites leak.
    for (int k = 0; k < 4; ++k) {
        spr_pluvet[k] = new gfxSprite*[SKIN_FRAMES];
        spr_fusebud[k] = new gfxSprite*[SKIN_FRAMES];
        for (int f = 0; f < SKIN_FRAMES; ++f) {
            spr_pluvet[k][f] = new gfxSprite;
            spr_fusebud[k][f] = new gfxSprite;
        }
    }
}

// Undoes makeModeSkinArrays. The sprites go before the arrays that hold the only pointers to them,
// and the slots end as null so that nothing is left pointing at freed memory.
void freeModeSkinArrays() {
    for (int k = 0; k < 4; ++k) {
        for (int f = 0; f < SKIN_FRAMES; ++f) {
            delete spr_pluvet[k][f];
            delete spr_fusebud[k][f];
        }
        delete[] spr_pluvet[k];
        delete[] spr_fusebud[k];
        spr_pluvet[k] = spr_fusebud[k] = nullptr;
    }
}

// A key press queued before a manifest runs: consumed only when the manifest waits.
void queueKey() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_SPACE;
    // SDL copies the event into its queue, so the local variable may go out of scope.
    SDL_PushEvent(&key);
}

// Peeks without removing, so a test may ask repeatedly. The mask limits the answer to key-downs;
// other queued events do not count, and an error return of -1 reads as no key.
bool keyStillQueued() {
    SDL_Event event;
    // SDL_PeepEvents looks only at what is already in the queue, so pending input is gathered
    // first.
    SDL_PumpEvents();
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_EVENTMASK(SDL_KEYDOWN)) == 1;
}

// Takes out every queued event, so that a key left over from one case cannot end a wait or pass
// for an untouched key in the next.
void flushEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

// No two rows of the manifests load the same sprite: a row loading another's would leave its
// own sprite without a picture (nothing drawn) and the other with the wrong one.
TEST(ManifestRows, EachRowLoadsASpriteOfItsOwn) {
    // One map serves all three tables, so a sprite shared between two different manifests is found
    // as well as one repeated within a table.
    std::map<const gfxSprite*, std::string> loadedBy;
    // Taking the table by reference to its own type keeps its length, which the range loop needs;
    // a plain row pointer would lose it.
    const auto take = [&](const auto& rows) {
        for (const GfxManifestRow& row : rows) {
            // On a duplicate, emplace leaves the first entry in place and returns it, so the
            // failure names both the later row and the one that claimed the sprite first.
            const auto [at, added] = loadedBy.emplace(row.sprite, row.path);
            EXPECT_TRUE(added) << row.path << " loads the sprite of " << at->second;
        }
    };
    take(g_StartGraphics);
    take(g_MenuGraphics);
    take(g_GameGraphics);
}

// Every data-relative picture the manifests and the splash name, once each.
std::vector<std::string> manifestPictures() {
    std::vector<std::string> paths;
    for (const GfxManifestRow& row : g_StartGraphics)
        paths.push_back(row.path);
    paths.push_back(g_szSplashLogoPath);
    paths.push_back(g_szSplashCreditsPath);
    for (const GfxManifestRow& row : g_MenuGraphics)
        paths.push_back(row.path);
    for (const ModeSkinRow& row : g_ModeSkins)
        paths.push_back(row.path);
    // Compares only with the path pushed just before, so a repeat is dropped when it directly
    // follows its twin. Calling back() is valid because the splash paths are already in the list.
    for (const GfxManifestRow& row : g_GameGraphics)
        if (paths.back() != row.path) paths.push_back(row.path); // killsinrow.png is loaded twice
    for (const char* path : g_TileSetImages)
        paths.push_back(path);
    paths.push_back(g_szDefaultBackgroundPath);
    return paths;
}

// The generated Classic pack holds every picture of the manifests, 24 bits per pixel,
// with the size the game draws it at.
TEST(ContentCheck, EveryManifestPictureExistsWithItsGeometry) {
    for (const std::string& path : manifestPictures()) {
        SCOPED_TRACE(path);
        // Turns the data-relative name into a file of the pack, for example
        // gfx/packs/modeskins/chicken.bmp into data/gfx/packs/Classic/modeskins/chicken.bmp.
        const std::string file = convertPath(path, kClassic);
        SDL_Surface* image = IMG_Load(file.c_str());
        if (!image) {
            // Records the failure and goes on to the next picture, so that one run reports every
            // missing file and the null image is never used below.
            ADD_FAILURE() << "missing or unreadable: " << file;
            continue;
        }
        // The table is keyed by the path exactly as the manifest writes it. A picture added to a
        // manifest therefore needs a row in kGeometry too, or this test fails.
        auto expected = kGeometry.find(path);
        if (expected == kGeometry.end()) {
            ADD_FAILURE() << "no expected geometry for " << path;
        } else if (expected->second.fits) {
            EXPECT_TRUE(expected->second.fits(image->w, image->h))
                << image->w << "x" << image->h << ", expected " << expected->second.rule;
        } else {
            EXPECT_EQ(image->w, expected->second.w);
            EXPECT_EQ(image->h, expected->second.h);
        }
        EXPECT_EQ(image->format->BitsPerPixel, 24) << "pictures are 24-bit RGB without alpha";
        if (kPlainPictures.count(path)) {
            EXPECT_FALSE(hasMagenta(image)) << "a picture without colour key shows magenta";
        }
        SDL_FreeSurface(image);
    }
}

// Fonts: a marker row with a run per glyph boundary of "!" .. "~", and the large fonts
// fit a 32-pixel field.
TEST(ContentCheck, EveryManifestFontHasItsGlyphs) {
    // These are bare pointers without a length, which is why the loop below spells out the two
    // fonts of each table: index 0 is the small one, index 1 the large one.
    const FontManifestRow* tables[] = {g_StartFonts, g_GameFonts};
    for (const FontManifestRow* fonts : tables)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(fonts[i].path);
            SDL_Surface* image = IMG_Load(convertPath(fonts[i].path, kClassic).c_str());
            if (!image) {
                ADD_FAILURE() << "missing or unreadable";
                continue;
            }
            GlyphTable* glyphs = SFont_InitFont(image);
            // The characters 33 to 126 make 94 glyphs, and with a marker on both sides of each
            // that takes 94 + 1 = 95 runs. More runs are accepted.
            EXPECT_GE(glyphs->runs, 95);
            if (i == 1) {
                EXPECT_LE(SFont_TextHeight(glyphs), 22);
            }
            SFont_FreeFont(glyphs);
        }
}

TEST(ContentCheck, SkinsAndPaletteHaveTheirFormat) {
    SDL_Surface* palette = IMG_Load(convertPath(g_szPalettePath, kClassic).c_str());
    // Must end the test on failure, because the next lines read through the pointer.
    ASSERT_NE(palette, nullptr) << "missing palette";
    EXPECT_EQ(palette->format->BitsPerPixel, 24);
    EXPECT_GE(palette->h, PALETTE_ROWS);
    SDL_FreeSurface(palette);

    for (const ModeSkinRow& row : g_ModeSkins) {
        SDL_Surface* skin = IMG_Load(convertPath(row.path, kClassic).c_str());
        EXPECT_TRUE(ValidSkinSurface(skin)) << row.path;
        SDL_FreeSurface(skin);
    }

    int valid = 0;
    for (const std::string& name : entries("data/gfx/skins", ".bmp")) {
        SDL_Surface* skin = IMG_Load(("data/gfx/skins/" + name).c_str());
        EXPECT_TRUE(ValidSkinSurface(skin)) << name;
        // Adds 1 for a valid skin and 0 otherwise. The count is needed because with no .bmp file
        // at all the loop body never runs, and its own check could not fail.
        valid += ValidSkinSurface(skin);
        SDL_FreeSurface(skin);
    }
    EXPECT_GE(valid, 1) << "no player skin in data/gfx/skins/";
}

// What start-up cannot do without: the program ends, hangs, stops or cannot be played.
TEST(ContentCheck, TheMinimumToStartIsThere) {
    EXPECT_FALSE(entries("data/maps", ".map").empty()) << "no map";
    // One suitable pack is enough. The listing also returns plain files lying in data/music; the
    // path built from such a name cannot be opened, so its size is -1 and it does not count.
    bool musicPack = false;
    for (const std::string& pack : entries("data/music", ""))
        musicPack |= fileSize("data/music/" + pack + "/Music.txt") > 0;
    EXPECT_TRUE(musicPack) << "no music pack with a Music.txt";
    EXPECT_TRUE(isDirectory("data/gfx/packs/Classic"));
    EXPECT_TRUE(isDirectory("data/sfx/packs/Classic"));
    for (const SoundManifestRow& row : g_GameSoundManifest)
        EXPECT_GT(fileSize(convertPath(row.path, "data/sfx/packs/Classic")), 0) << row.path;
    // An exact match, not a minimum; a missing file gives -1 and fails here too. The fixture pack
    // writes a file of the same length.
    EXPECT_EQ(fileSize(convertPath(g_TileSetTypesPath)), 3840) << g_TileSetTypesPath;
    EXPECT_TRUE(isDirectory("data/maps/cache")) << "the program writes its caches there but never creates it";
    EXPECT_FALSE(entries("data/sfx/announcer", ".txt").empty()) << "no announcer pack";
    for (const char* boss : {"dungeon.map", "hills.map", "volcano.map"})
        EXPECT_GT(fileSize(std::string("data/maps/special/") + boss), 0) << boss;
}

// The program's own loaders take the whole generated pack without a failure or a wait.
TEST(ContentCheck, TheManifestsLoadTheGeneratedPackCleanly) {
    ASSERT_TRUE(gfx_init(640, 480, false));
    // Points blitdest at the screen for this test and puts the former target back when the test's
    // scope ends.
    ScopedRestore keepDest(blitdest, screen);
    // Has to come before LoadGameGraphics, which loads the mode skins into the sprites these
    // arrays point to.
    makeModeSkinArrays();
    queueKey();

    testing::internal::CaptureStdout();
    EXPECT_TRUE(gfx_loadpalette(kClassic));
    EXPECT_TRUE(LoadStartGraphics(kClassic));
    EXPECT_TRUE(LoadMenuGraphics(kClassic));
    EXPECT_TRUE(LoadGameGraphics(kClassic));
    std::string out = testing::internal::GetCapturedStdout();

    // The return values alone do not tell everything: a mode skin that fails to load is only
    // printed while LoadGameGraphics still returns true, so the captured text is searched as well.
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    EXPECT_TRUE(keyStillQueued());
    EXPECT_GT(numcolors, 0);
    // The skin files are 192 wide but the loaded sprites 288, so this width shows that the picture
    // went through the skin loader and not through a plain load.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(spr_fusebud[k][9]->getWidth(), 288);
    // The probe key was not consumed, so it is still queued and would otherwise reach the next
    // test.
    flushEvents();
    freeModeSkinArrays();
    gfx_freepalette();
}

// ==== The manifests at work, on a small pack tree of their own =========================

const char kFixturePack[] = "data/gfx/packs/Classic";
// The fixture never fills this pack. It holds only what a test writes into it, and any other
// picture asked of it must come from Classic.
const char kOtherPack[] = "data/gfx/packs/Other";

// Every manifest target, emptied: sprites without image or wrap flag, fonts without
// glyphs, per-slot skin arrays of empty sprites, no tile set.
class ManifestRun : public ::testing::Test {
  protected:
    ManifestRun() : cwd(tmp.path()) {}

    // The order matters: the display must exist before blitdest can point at screen, and the skin
    // arrays must exist before reset empties the sprites in them.
    void SetUp() override {
        ASSERT_TRUE(gfx_init(640, 480, false));
        blitdest = screen;
        makeModeSkinArrays();
        reset();
    }

    // Leaves blitdest alone, since keepDest puts it back when the fixture object is destroyed,
    // after this has run.
    void TearDown() override {
        freeModeSkinArrays();
        flushEvents();
    }

    // Empties every target and writes the whole fixture pack again.
    void reset() {
        // The wrap flag is cleared along with the image, because a later check reads an unset flag
        // as proof that a manifest stopped before setting it.
        forEachSprite([](gfxSprite& s) {
            s.freeSurface();
            s.SetWrap(false);
        });
        for (int k = 0; k < 4; ++k)
            for (int f = 0; f < SKIN_FRAMES; ++f) {
                spr_pluvet[k][f]->freeSurface();
                spr_fusebud[k][f]->freeSurface();
            }
        testing::internal::CaptureStdout(); // the emptied fonts' load lines
        for (const FontManifestRow* fonts : {g_StartFonts, g_GameFonts})
            for (int i = 0; i < 2; ++i)
                fonts[i].font->init("");
        testing::internal::GetCapturedStdout();
        // The reference makes the null reach the tile set's own array; a copy of the pointer would
        // leave a freed surface there. Slots that are already null are fine for SDL_FreeSurface.
        for (SDL_Surface*& image : g_map.tileset_images) {
            SDL_FreeSurface(image);
            image = nullptr;
        }
        g_map.clearTileSet();
        // Writes every file anew, which brings back whatever an earlier case removed.
        writeFixturePack();
        flushEvents();
    }

    // Covers the sprites of the three tables only; the mode skins hang in per-slot arrays and are
    // emptied separately. The plain function pointer accepts lambdas without captures.
    static void forEachSprite(void (*f)(gfxSprite&)) {
        for (const GfxManifestRow& row : g_StartGraphics)
            f(*row.sprite);
        for (const GfxManifestRow& row : g_MenuGraphics)
            f(*row.sprite);
        for (const GfxManifestRow& row : g_GameGraphics)
            f(*row.sprite);
    }

    // data/gfx/packs/<pack>/... for a "gfx/packs/..." path.
    std::string packFile(const std::string& pack, const std::string& path) {
        // Cuts the leading "gfx/packs/" and puts the pack's folder in its place: for pack Other,
        // gfx/packs/menu/dialog.png becomes data/gfx/packs/Other/menu/dialog.png below the
        // temporary directory.
        return tmp.file("data/gfx/packs/" + pack + "/" + path.substr(std::string("gfx/packs/").size()));
    }
    // The size is a parameter so that a test can tell by the loaded width which of two files was
    // used.
    void writePicture(const std::string& pack, const std::string& path, int w = 4, int h = 2) {
        std::string file = packFile(pack, path);
        // tmp.write wants a path relative to the temporary directory, so the directory's length
        // plus one for the slash is cut off. The empty file is then replaced by the real picture.
        tmp.write(file.substr(tmp.path().size() + 1), "");
        // Column 0 is magenta for the colour key and every other column is one opaque colour,
        // which is why drawnAlpha reads column 1.
        writeBmp(file, w, h, 24, [](int x, int) { return x == 0 ? kMagenta : Rgb{10, 20, 30}; });
    }

    // The Classic pack with a small picture for every row, valid mode skins, and a
    // tile-type file whose tile 0 is solid.
    void writeFixturePack() {
        for (const FontManifestRow* fonts : {g_StartFonts, g_GameFonts})
            for (int i = 0; i < 2; ++i)
                writePicture("Classic", fonts[i].path, 8, 3);
        for (const GfxManifestRow& row : g_StartGraphics)
            writePicture("Classic", row.path);
        for (const GfxManifestRow& row : g_MenuGraphics)
            writePicture("Classic", row.path);
        // Unlike the other pictures these need the real skin size, because the loader has to
        // accept them as valid skins.
        for (const ModeSkinRow& row : g_ModeSkins)
            writePicture("Classic", row.path, 192, 32);
        for (const GfxManifestRow& row : g_GameGraphics)
            writePicture("Classic", row.path);
        for (const char* path : g_TileSetImages)
            writePicture("Classic", path);
        std::string types(3840, '\0');
        types[0] = 1;
        tmp.write(std::string("data/") + g_TileSetTypesPath, types);
    }

    // Must stay declared before cwd, whose constructor uses tmp.path(). Members are destroyed in
    // reverse order, so cwd also goes before the directory it was given.
    TempDir tmp;
    ScopedCwd cwd;
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
};

// The alpha an opaque pixel of the fixture (column 1) is drawn with: the surface's own
// alpha, or the pixel's where the image carries an alpha channel.
int drawnAlpha(gfxSprite& s) {
    // Returns -1 for a sprite without an image, which no expected alpha can equal.
    SDL_Surface* image = s.getSurface();
    if (!image) return -1;
    // Without an alpha channel one value holds for the whole surface, and it takes effect only
    // with SDL_SRCALPHA set; otherwise the picture is drawn fully opaque, hence 255.
    if (!image->format->Amask) return (image->flags & SDL_SRCALPHA) ? image->format->alpha : 255;
    Uint8 r, g, b, a;
    SDL_GetRGBA(getPixel(image, 1, 0), image->format, &r, &g, &b, &a);
    return a;
}

TEST_F(ManifestRun, LoadsEveryRowFromThePackOrClassicWithoutWaiting) {
    // The only file in the Other pack, 7 wide where the Classic one is 4. Width 7 for the
    // scoreboard and 4 for the dialog then prove both the choice of pack and the fallback.
    writePicture("Other", "gfx/packs/menu/scoreboard.png", 7, 3);
    queueKey();

    EXPECT_TRUE(LoadStartGraphics(kOtherPack));
    EXPECT_TRUE(LoadMenuGraphics(kOtherPack));
    EXPECT_TRUE(LoadGameGraphics(kFixturePack));
    EXPECT_TRUE(keyStillQueued()) << "every row loads, so no manifest waits for a key";

    EXPECT_EQ(spr_scoreboard.getWidth(), 7) << "the chosen pack's own file";
    EXPECT_EQ(spr_dialog.getWidth(), 4) << "the Classic file the pack lacks";
    EXPECT_GT(menu_font_small.getHeight(), 0);
    EXPECT_GT(game_font_large.getHeight(), 0);
    EXPECT_EQ(drawnAlpha(menu_shade), 72);
    EXPECT_EQ(drawnAlpha(spr_thumbnail_platformarrows), 128);
    // Every game picture in the fixture is 4 wide, so a row that was skipped or stopped at shows
    // up by its path. The wrap flag is compared with the row's own value, for rows with and
    // without it.
    for (const GfxManifestRow* row = g_GameGraphics; row != std::end(g_GameGraphics); ++row) {
        SCOPED_TRACE(row->path);
        EXPECT_EQ(row->sprite->getWidth(), 4);
        EXPECT_EQ(row->sprite->GetWrap(), row->wrap);
    }
    EXPECT_EQ(drawnAlpha(spr_burnup), 192);
    EXPECT_EQ(drawnAlpha(spr_egg), 255);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(spr_pluvet[k][9]->getWidth(), 288);
        EXPECT_EQ(spr_fusebud[k][0]->getWidth(), 288);
    }
    EXPECT_NE(g_map.tileset_images[2], nullptr);
    EXPECT_EQ(g_map.tileset_types[0], TILE_SOLID);
}

// A manifest stops at its first failing font or sprite after a key press; what follows
// keeps what it held (here: nothing).
TEST_F(ManifestRun, AFailingRowStopsItsManifestAfterAKey) {
    // Each case removes one file, runs one manifest, and then checks what loaded before the stop
    // and what stayed empty after it.
    struct Case {
        const char* missing;
        bool (*run)();
        void (*check)();
    };
    const Case cases[] = {
        {"gfx/packs/menu/menu_font_small.png", [] { return LoadStartGraphics(kFixturePack); },
         [] {
             EXPECT_GT(menu_font_large.getHeight(), 0) << "the second font loads all the same";
             EXPECT_EQ(menu_backdrop.getSurface(), nullptr);
         }},
        {"gfx/packs/menu/menu_shade.png", [] { return LoadMenuGraphics(kFixturePack); },
         [] {
             EXPECT_EQ(menu_shade.getSurface(), nullptr);
             EXPECT_EQ(spr_scoreboard.getSurface(), nullptr);
         }},
        {"gfx/packs/fonts/font_small.png", [] { return LoadGameGraphics(kFixturePack); },
         [] {
             EXPECT_GT(game_font_large.getHeight(), 0);
             EXPECT_EQ(spr_pluvet[0][0]->getSurface(), nullptr);
             EXPECT_EQ(menu_survival.getSurface(), nullptr);
         }},
        {"gfx/packs/modeobjects/flags.png", [] { return LoadGameGraphics(kFixturePack); },
         [] {
             // Wrap flags are set for a whole batch of rows at once, when the row that closes the
             // batch is reached. A sprite can thus be loaded and still lack its flag, as the egg
             // shows here.
             EXPECT_TRUE(spr_shellbounce.GetWrap()) << "row 59 closes its wrap batch";
             EXPECT_NE(spr_egg.getSurface(), nullptr);
             EXPECT_FALSE(spr_egg.GetWrap()) << "the stop came before row 63 closed the batch";
             EXPECT_EQ(spr_flags.getSurface(), nullptr);
             EXPECT_EQ(spr_frenzycards.getSurface(), nullptr);
             EXPECT_EQ(g_map.tileset_images[0], nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Without this, sprites loaded by the previous case would still hold images and the null
        // checks would fail. It has to precede the removal, since it writes the whole pack again.
        reset();
        remove(packFile("Classic", c.missing).c_str());
        // Serves twice: it lets the wait after the failing row end, where the test would otherwise
        // hang, and its absence afterwards proves that the wait took place.
        queueKey();
        EXPECT_FALSE(c.run());
        EXPECT_FALSE(keyStillQueued()) << "the failing row waits for a key";
        c.check();
    }
}

TEST_F(ManifestRun, ModeSkinsAndTileSetNeverStopTheGameManifest) {
    // Takes away one mode skin and the tile-type file together; neither loss may change the result
    // or cause a wait, unlike a missing font or sprite.
    remove(packFile("Classic", g_ModeSkins[0].path).c_str());
    remove(tmp.file(std::string("data/") + g_TileSetTypesPath).c_str());
    queueKey();

    testing::internal::CaptureStdout();
    EXPECT_TRUE(LoadGameGraphics(kFixturePack));
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(keyStillQueued());
    const std::string failure = " ERROR: Couldn't load data/gfx/packs/Classic/modeskins/chicken.bmp";
    size_t failures = 0;
    // Restarts one character after each hit, so every occurrence is counted once. The same file is
    // tried for each of the four slots and prints its line each time.
    for (size_t at = out.find(failure); at != std::string::npos; at = out.find(failure, at + 1))
        ++failures;
    EXPECT_EQ(failures, 4u) << "one per player slot";
    // The last slot stands for all: its missing skin stays empty while the other skin of the same
    // slot still loads, so one failure does not cut the skin loading short.
    EXPECT_EQ(spr_pluvet[3][0]->getSurface(), nullptr);
    EXPECT_EQ(spr_fusebud[3][0]->getWidth(), 288);
    EXPECT_NE(spr_abovearrows.getSurface(), nullptr);
}

} // namespace
