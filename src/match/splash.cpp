// The splash screen: the logo, the title fading in, the loading of every remaining asset,
// then contributor lines rising while the game waits for a key.

#include "match/splash.h"

#include "core/game_values.h"
#include "core/playfield.h"
#include "effects/effect_layers.h"
#include "effects/text_effects.h"
#include "map/game_graphics.h"
#include "map/map.h"
#include "map/maplist.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/handheld.h"
#include "platform/input.h"
#include "platform/loaders.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

const char* const g_szSplashLogoPath = "gfx/packs/menu/splash_logo.png";
const char* const g_szSplashCreditsPath = "gfx/packs/menu/splash_credits.png";
const char* const g_szDefaultBackgroundPath = "gfx/packs/backgrounds/Land_Classic.png";

namespace {

// The lines that rise over the credits picture: what the game runs on and what it is
// made of.
const char* const kContributors[] = {
    // What it runs on
    "Runs on SDL 1.2",
    "Pictures by SDL_image",
    "Sound by SDL_mixer",
    "PNG images by libpng",
    "Compression by zlib",
    "Music streams by libogg",
    "Music by libvorbis",
    "Written in C++17",
    // Players
    "Bolt",
    "Fennik",
    "Nyx",
    "Pip",
    "Tinkle",
    "Waddle",
    // Creatures
    "Plodkin",
    "Turvik",
    "Red Turvik",
    "Finnip",
    "Zoomrod",
    "Slammo",
    "Lavlet",
    "Drakmor",
    "Kobin",
    "Fusebud",
    "Pluvet the Chicken",
    "Sledge Hulkmaws",
    "Bomb Hulkmaws",
    "Flame Hulkmaws",
    // Maps
    "Caldera",
    "Caverns",
    "Crossing",
    "Dunes",
    "Foundry",
    "Glacier",
    "Haunt",
    "Hillside",
    "Keep",
    "Lagoon",
    "Meadow",
    "Orchard",
    "Pyramid",
    "Rampart",
    "Skyward",
    "Starfall",
    "Switchyard",
    "Tundra",
    "The Dungeon",
    "The Hills",
    "The Volcano",
    // Modes
    "Classic",
    "Frag Limit",
    "Time Limit",
    "Jail",
    "Coin Collection",
    "Stomp",
    "Egg Collection",
    "Capture The Flag",
    "Chicken",
    "Tag",
    "Star",
    "Domination",
    "King Of The Hill",
    "Race",
    "Owned",
    "Frenzy",
    "Survival",
    "Boss Battle",
    // Items
    "Fireballs",
    "Hammer",
    "Sledge Hammer",
    "Boomerang",
    "Feather",
    "Furtail",
    "Star Power",
    "Extra Lives",
    "Poison",
    "POW",
    "MOd",
    "Clock",
    "Player Swap",
    "Bomb",
    "Shells",
    "Throw Blocks",
    "Springs",
    "Spikes",
    // Blocks
    "Note Blocks",
    "Flip Blocks",
    "Donut Blocks",
    "Bounce Blocks",
    "Item Boxes",
    "Switch Blocks",
    "Warps",
    "Moving Platforms",
    // Tours and sound
    "The Frontier Tour",
    "The Grand Tour",
    "The Map Filters",
    "The Default Announcer",
    "The Hopbrawl Music Pack",
    "Thanks For Playing!",
};
constexpr int kContributorCount = static_cast<int>(std::size(kContributors));
static_assert(kContributorCount == 99, "the splash shuffles 99 lines");

enum SplashStage {
    STAGE_LOGO_IN = 0,
    STAGE_LOGO_HOLD = 1,
    STAGE_LOGO_OUT = 2,
    STAGE_TITLE_IN = 3,
    STAGE_LOADING = 4,
    STAGE_WAITING = 5,
};

const int kLogoFadeStep = 4;
const int kLogoHoldFrames = 120;
const int kTitleFadeStep = 5;
const int kNameEvery = 60; // frames between two rising lines
const float kNameSpeed = -8.2f;

const int16_t kLogoX = 195, kLogoY = 186;
const int16_t kTitleY = 30;
const int16_t kVersionX = 570, kVersionY = 10;
const int16_t kCreditsX = 227, kCreditsY = 200;
const int kLoadingY = 420;

const char kLoadingText[] = "Loading...";
const char kContinueText[] = "Press Any Key To Continue";

// The frame clock of the splash: every frame lasts at least 16 ms.
void paceFrame(uint32_t start) {
    const int32_t d = static_cast<int32_t>(start + 14 - clockTicks());
    if (d > 0) clockDelay(static_cast<uint32_t>(std::min<int32_t>(d, 16)));
    while (clockTicks() - start <= 15)
        clockDelay(0);
}

// NOTE: a start graphic that failed to load is simply not shown.
void drawFaded(gfxSprite& sprite, int alpha, int16_t x, int16_t y) {
    if (!sprite.getSurface()) return;
    sprite.setalpha(static_cast<uint8_t>(alpha));
    sprite.draw(x, y);
}

// Every contributor once, in random order.
void shuffleNames(int order[kContributorCount]) {
    bool used[kContributorCount] = {};
    for (int k = 0; k < kContributorCount; ++k) {
        int j = rand() % kContributorCount;
        while (used[j])
            j = (j + 1) % kContributorCount;
        used[j] = true;
        order[k] = j;
    }
}

void createSkinSprites() {
    for (int slot = 0; slot < 4; ++slot) {
        gfxSprite*** sets[] = {&spr_player[slot], &spr_pluvet[slot], &spr_fusebud[slot]};
        for (gfxSprite*** set : sets) {
            *set = new gfxSprite*[SKIN_FRAMES];
            for (int f = 0; f < SKIN_FRAMES; ++f) {
                (*set)[f] = new gfxSprite;
                (*set)[f]->SetWrap(true);
            }
        }
    }
}

// Everything the menu and the game need, in one frame. False when the default background
// cannot be loaded (after a key press).
bool loadEverything() {
    backgroundmusic[2].load(musiclist.GetMusic(1));

    createSkinSprites();

    // A failing manifest has already waited for a key; the splash goes on.
    LoadMenuGraphics();
    LoadGameGraphics();

    const std::string background =
        convertPath(g_szDefaultBackgroundPath, gamegraphicspacklist.current_name());
    for (gfxSprite* map : {&spr_backmap, &spr_frontmap}) {
        if (!__load_gfx(*map, background)) {
            _load_waitforkey();
            return false;
        }
    }

    LoadGameSoundsOrSilence();

    maplist.ReadFilters();
    maplist.ApplyFilters(game_values.mapfilters);

    if (game_values.sound) sfx_coin.play();
    return true;
}

bool altHeld(const SDL_Event& event) {
    return (event.key.keysym.mod & KMOD_ALT) != 0;
}

// Where the splash is: its stage, the fade of the stage's pictures, and the rising names.
struct SplashRun {
    int stage = STAGE_LOGO_IN;
    int alpha = 0;
    int hold = kLogoHoldFrames;
    int order[kContributorCount];
    int nameTimer = kNameEvery;
    int nameIndex = 0;
};

// The logo and the credits picture of the current menu pack; false (after a key) when one
// is missing.
bool loadSplashPictures(gfxSprite& logo, gfxSprite& credits) {
    if (!__load_gfx(logo, convertPath(g_szSplashLogoPath, menugraphicspacklist.current_name()))) {
        _load_waitforkey();
        return false;
    }
    if (!__load_gfxck(credits, convertPath(g_szSplashCreditsPath, menugraphicspacklist.current_name()))) {
        _load_waitforkey();
        return false;
    }
    return true;
}

// This frame's events: Alt+Enter switches the screen mode, Alt+F4 and closing the window
// quit (false), joystick buttons stand in for keys on the handheld.
bool readSplashEvents(CPlayerInput& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && altHeld(event)) {
            game_values.fullscreen = !game_values.fullscreen;
            // A refused mode leaves the previous one open; the setting follows it.
            if (!gfx_setresolution(kPlayfieldWidth, kPlayfieldHeight, game_values.fullscreen))
                game_values.fullscreen = !game_values.fullscreen;
            blitdest = screen;
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F4 && altHeld(event)) {
            return false;
        } else if (event.type == SDL_QUIT) {
            return false;
        } else if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
            TIKO_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
        }
        input.Update(event, KEYSET_MENU);
    }
    return true;
}

// A menu key skips the logo to the title; once loading has begun it ends the splash (true).
bool skipOrFinish(const CPlayerInput& input, SplashRun& run) {
    bool finish = false;
    for (const COutputControl& player : input.outputcontrols) {
        const KeyState* keys = player.keys;
        if (!keys[MENUKEY_SELECT].pressed && !keys[MENUKEY_CANCEL].pressed && !keys[MENUKEY_RANDOM].pressed)
            continue;
        if (run.stage >= STAGE_LOADING) {
            finish = true;
        } else {
            run.stage = STAGE_TITLE_IN;
            run.alpha = 255;
        }
    }
    return finish;
}

// The logo fades in, stays, fades out; then the title fades in and loading begins.
void advanceFades(SplashRun& run) {
    switch (run.stage) {
    case STAGE_LOGO_IN:
        run.alpha += kLogoFadeStep;
        if (run.alpha > 254) {
            run.alpha = 255;
            run.stage = STAGE_LOGO_HOLD;
        }
        break;
    case STAGE_LOGO_HOLD:
        if (--run.hold <= 0) run.stage = STAGE_LOGO_OUT;
        break;
    case STAGE_LOGO_OUT:
        run.alpha -= kLogoFadeStep;
        if (run.alpha <= 0) {
            run.alpha = 0;
            run.stage = STAGE_TITLE_IN;
        }
        break;
    case STAGE_TITLE_IN:
        run.alpha += kTitleFadeStep;
        if (run.alpha > 254) {
            run.alpha = 255;
            run.stage = STAGE_LOADING;
        }
        break;
    default:
        break;
    }
}

// While the game waits for a key, a name of the shuffled list rises every kNameEvery frames.
void riseContributorNames(SplashRun& run) {
    eyecandyfront.cleandeadobjects();
    eyecandyfront.update();
    eyecandyfront.draw();
    if (++run.nameTimer >= kNameEvery) {
        eyecandyfront.add(
            new EC_GravText(&menu_font_large, kPlayfieldCentreX, kPlayfieldHeight,
                            kContributors[run.order[run.nameIndex]], kNameSpeed));
        run.nameTimer = 0;
        run.nameIndex = (run.nameIndex + 1) % kContributorCount;
    }
}

// The logo alone, or the title screen with the credits, and the stage's message.
void drawSplash(SplashRun& run, gfxSprite& logo, gfxSprite& credits) {
    SDL_FillRect(screen, nullptr, 0);
    if (run.stage <= STAGE_LOGO_OUT) {
        drawFaded(logo, run.alpha, kLogoX, kLogoY);
    } else {
        drawFaded(menu_backdrop, run.alpha, 0, 0);
        drawFaded(menu_rvk, run.alpha, static_cast<int16_t>(320 - menu_rvk.getWidth() / 2), kTitleY);
        drawFaded(menu_version, run.alpha, kVersionX, kVersionY);
        drawFaded(credits, run.alpha, kCreditsX, kCreditsY);
    }

    if (run.stage == STAGE_LOADING) {
        _load_drawmsg(kLoadingText);
        menu_font_large.drawCentered(320, kLoadingY, kLoadingText);
    } else if (run.stage == STAGE_WAITING) {
        _load_drawmsg(kContinueText);
        riseContributorNames(run);
    }
}

} // namespace

void DimMenuBackdrop() {
    // A pack without a backdrop or a shade has nothing to dim, or nothing to dim it with.
    if (!menu_backdrop.getSurface() || !menu_shade.getSurface()) return;
    blitdest = menu_backdrop.getSurface();
    menu_shade.setalpha(static_cast<uint8_t>(GetScreenBackgroundFade()));
    menu_shade.draw(0, 0);
    blitdest = screen;
}

bool LoadAndSplashScreen() {
    LoadStartGraphics();

    gfxSprite logo;
    gfxSprite credits;
    if (!loadSplashPictures(logo, credits)) return false;

    SplashRun run;
    shuffleNames(run.order);

    CPlayerInput& input = game_values.playerinput;
    while (true) {
        const uint32_t start = clockTicks();
        input.ClearPressedKeys(KEYSET_MENU);
        if (!readSplashEvents(input)) return false;
        if (skipOrFinish(input, run)) break;
        advanceFades(run);
        drawSplash(run, logo, credits);
        gfx_present();

        // The first frame that shows the loading message loads everything; then the
        // splash waits for a key.
        if (run.stage == STAGE_LOADING) {
            if (!loadEverything()) return false;
            run.stage = STAGE_WAITING;
        }

        paceFrame(start);
    }

    DimMenuBackdrop();
    g_fLoadMessages = false;
    eyecandyfront.clean();
    input.ResetKeys();
    return true;
}

void DeleteSkinSprites() {
    for (int slot = 0; slot < 4; ++slot) {
        for (gfxSprite*** set : {&spr_player[slot], &spr_pluvet[slot], &spr_fusebud[slot]}) {
            if (!*set) continue;
            for (int f = 0; f < SKIN_FRAMES; ++f)
                delete (*set)[f];
            delete[] * set;
            *set = nullptr;
        }
    }
}
