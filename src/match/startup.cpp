// The program from start to end: start-up, the loop on the run state, shutdown.

#include "match/startup.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/playfield.h"
#include "core/version.h"
#include "match/game_loop.h"
#include "match/mode_goals.h"
#include "match/modes/modes.h"
#include "match/options_file.h"
#include "match/splash.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/musiclist.h"
#include "platform/palette.h"
#include "platform/sfx.h"
#include "player/player.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char kTitle[] = "Hopbrawl";

// Each section line has an empty line before it.
void printSection(const char* name) {
    printf("\n---------------- %s ----------------\n", name);
}

void printBanner() {
    char dashes[80];
    memset(dashes, '-', 79);
    dashes[79] = '\0';
    printf("%s\n %s %s\n%s\n", dashes, kTitle, g_szVersion, dashes);
}

// Every graphic and sound comes from a pack: without one nothing can be loaded. The
// catalogue has already said so and waited for a character while it was built.
bool havePacks() {
    return menugraphicspacklist.GetCount() > 0 && gamegraphicspacklist.GetCount() > 0 &&
           soundpacklist.GetCount() > 0;
}

void openJoysticks() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    joystickcount = static_cast<int16_t>(SDL_NumJoysticks());
    joysticks = new SDL_Joystick*[joystickcount > 0 ? joystickcount : 1]();
    for (int i = 0; i < joystickcount; i++) {
        printf("Opened joystick %d of %d\n", i, joystickcount);
        joysticks[i] = SDL_JoystickOpen(i);
    }
    SDL_JoystickEventState(SDL_ENABLE);
}

void closeJoysticks() {
    for (int i = 0; i < joystickcount; i++)
        if (joysticks[i]) SDL_JoystickClose(joysticks[i]);
    delete[] joysticks;
    joysticks = nullptr;
    joystickcount = 0;
}

// The game-values defaults, with what they need of the catalogues and the plain globals.
void setDefaults() {
    SetGameValuesDefaults(game_values);

    const int filterCount = filterslist.GetCount() + NUM_AUTOMATIC_MAP_FILTERS;
    game_values.mapfilters = new bool[filterCount]();
    game_values.mapfiltericons = new int16_t[filterCount]();
    game_values.mapfilterschanged = false;

    announcerlist.SetCurrent(0);
    musiclist.SetCurrent(0);
    menugraphicspacklist.SetCurrent(0);
    gamegraphicspacklist.SetCurrent(0);
    soundpacklist.SetCurrent(0);

    for (int slot = 0; slot < 4; slot++) {
        projectiles[slot] = 0;
        respawn[slot] = 0;
    }
}

// What start-up made for the run: the joysticks, the skin sprites of the splash and the
// map-filter tables.
void releaseRunResources() {
    closeJoysticks();
    DeleteSkinSprites();
    delete[] game_values.mapfilters;
    game_values.mapfilters = nullptr;
    delete[] game_values.mapfiltericons;
    game_values.mapfiltericons = nullptr;
}

void shutdown() {
    printSection("shutdown");
    DeleteModesAndScores();
    sfx_close();
    gfx_close();
    releaseRunResources();
}

} // namespace

void EnterFullScreen() {
    if (!gfx_setresolution(kPlayfieldWidth, kPlayfieldHeight, true)) game_values.fullscreen = false;
    blitdest = screen;
}

void ReadGameOptions() {
    int16_t goals[NUM_GAMEMODES];
    memcpy(goals, g_iDefaultModeGoals, sizeof(goals));
    SetModeSettingsDefaults(game_values.modesettings);
    ReadOptionsFile(game_values, goals);
    // A goal that is none of its mode's choices (an old or damaged file) takes the default.
    SetModeGoals(goals);
}

int hopbrawl_main(const MenuEntry& menu) {
    if (!havePacks()) return EXIT_FAILURE;

    printBanner();
    printSection("startup");

    // Everything after this needs the display and its draw buffer.
    if (!gfx_init(kPlayfieldWidth, kPlayfieldHeight, false)) return EXIT_FAILURE;
    blitdest = screen;

    // An unusable mixer shows later, when the sounds are loaded: sound and music then go off.
    sfx_init();
    openJoysticks();

    char caption[64];
    snprintf(caption, sizeof(caption), "%s %s", kTitle, g_szVersion);
    SDL_WM_SetCaption(caption, "rvk.ico");
    SDL_ShowCursor(SDL_DISABLE);

    printSection("loading");
    setDefaults();
    CreateModesAndScores();
    ReadGameOptions();

    if (game_values.fullscreen) EnterFullScreen();
    gfx_loadpalette();
    game_values.playerinput.CheckIfMouseUsed();
    srand(static_cast<unsigned int>(time(nullptr)));

    // The splash loads everything else. It answers false when the user quits meanwhile, or
    // when a picture it cannot do without is missing.
    if (!LoadAndSplashScreen()) {
        printf("\n---------------- EXIT DURING LOADING ----------------\n\n");
        sfx_close();
        gfx_close();
        DeleteModesAndScores();
        releaseRunResources();
        return EXIT_SUCCESS;
    }

    printSection("ready, steady, go!");

    menu.create();
    // The first menu loop runs whatever the run state says.
    menu.run();
    while (game_values.runstate != RUN_QUIT) {
        if (game_values.runstate == RUN_AT_MENU)
            menu.run();
        else
            RunGame();
    }

    shutdown();
    return EXIT_SUCCESS;
}
