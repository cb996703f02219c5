// The menu front end: building every screen once, and the menu loop that runs while the
// game is at the menu.

#include "menu/menu.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/playfield.h"
#include "core/score.h"
#include "map/map.h"
#include "map/maplist.h"
#include "match/match_start.h"
#include "match/music.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/handheld.h"
#include "platform/manifests.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "ui/map_field.h"
#include "ui/value_fields.h"

#include <SDL.h>

const bool g_fModeHasSettings[17] = {false, false, false, true, true, true,  false, true, true,
                                     true,  true,  true,  true, true, false, true,  true};

namespace {

constexpr uint32_t kMenuFrameMs = 16;
constexpr SDLKey kKeyF1 = SDLK_F1;
constexpr SDLKey kKeyF4 = SDLK_F4;
constexpr int kAltModifiers = KMOD_LALT | KMOD_RALT;

// The fixed texts; the unreadable map's names the map (Menu::MessageText).
const char* const kMessageTexts[] = {"", "Error Reading Tour File!", "No Maps Meet All Filter Conditions!"};
constexpr int kMessageWidth = 480; // the room for text in the 500-pixel message bar

// What one event does in the menu loop.
enum class EventAction { PassOn, SwitchScreenMode, Quit };

EventAction handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        const SDLKey key = event.key.keysym.sym;
        if (key == kKeyF1) game_values.showfps = !game_values.showfps;
        if (event.key.keysym.mod & kAltModifiers) {
            if (key == kKeyF4) return EventAction::Quit;
            if (key == SDLK_RETURN) return EventAction::SwitchScreenMode;
        }
        return EventAction::PassOn;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // The handheld's buttons become key events that this same polling takes next.
        TIKO_KeyboardEmulation(event.jbutton.button, event.jbutton.state);
        return EventAction::PassOn;
    case SDL_QUIT:
        return EventAction::Quit;
    default:
        return EventAction::PassOn;
    }
}

// Raises or lowers the fade by its step and draws the shade over the frame.
void stepAndDrawFade() {
    if (game_values.fadestep != 0) {
        const int alpha = game_values.fadealpha + game_values.fadestep;
        if (alpha <= 0) {
            game_values.fadealpha = 0;
            game_values.fadestep = 0;
        } else if (alpha > 254) {
            game_values.fadealpha = 255;
            game_values.fadestep = 0;
        } else {
            game_values.fadealpha = static_cast<int16_t>(alpha);
        }
    }
    if (game_values.fadealpha > 0) {
        menu_shade.setalpha(static_cast<uint8_t>(game_values.fadealpha));
        menu_shade.draw(0, 0);
    }
}

} // namespace

void Menu::refreshMapThumbnails() {
    backgroundmusic[2].sfx_pause();
    maplist.ReloadMapAutoFilters();
    const char* pack = gamegraphicspacklist.current_name();
    const int count = maplist.GetCount();
    for (int k = 0; k < count; k++) {
        const MapIterator map = maplist.GetIteratorAt(static_cast<unsigned short>(k), false);
        if (map == maplist.GetEnd()) break;
        // Named as the map browser names its thumbnails.
        char name[256];
        GetNameFromFileName(name, map->second->path.c_str(), sizeof(name));
        const std::string thumbnail = convertPath(std::string("maps/cache/") + name + ".bmp");
        g_map.loadMap(map->second->path, READ_PREVIEW);
        g_map.saveThumbnail(thumbnail, false, pack ? pack : "");
    }
    backgroundmusic[2].sfx_pause();
}

Menu::Menu() = default;
Menu::~Menu() = default;

void Menu::SetScreenMode(bool fullscreen) {
    gfx_setresolution(kPlayfieldWidth, kPlayfieldHeight, fullscreen);
    // A display that refuses the mode keeps the one it had (a window as the last resort):
    // the setting follows what it shows.
    game_values.fullscreen = gfx_fullscreen();
    blitdest = screen;
    ShowScreenMode();
}

void Menu::ShowScreenMode() {
    if (graphics_screen) graphics_screen->SetKey(game_values.fullscreen ? 1 : 0);
}

void Menu::SetMessage(MenuMessage message) {
    messagetype = message;
    messagetimer = message == MENU_MESSAGE_NONE ? 0 : MENU_MESSAGE_FRAMES;
}

void Menu::ShowUnreadableMap(const char* name) {
    messagemap = name;
    SetMessage(MENU_MESSAGE_MAP_UNREADABLE);
}

std::string Menu::MessageText() const {
    if (messagetype == MENU_MESSAGE_MAP_UNREADABLE) return "Error Reading Map \"" + messagemap + "\"!";
    return kMessageTexts[messagetype];
}

void Menu::showReset(UI_Menu& screen) {
    currentmenu = &screen;
    screen.ResetMenu();
}

void Menu::showKept(UI_Menu& screen) {
    currentmenu = &screen;
}

void Menu::CreateMenu() {
    currentmenu = &mainmenu;
    CreateMainMenu();
    CreateControlsMenus();
    CreateOptionScreens();
    CreateWeaponAndItemScreens();
    CreateGameSetupMenu();
    CreateMapBrowserMenu();
    CreateTourStopMenu();
    CreateModeSettingsMenus();
    CreateTeamSelectMenu();
    CreateScoreboardMenu();
    CreateBonusWheelMenu();
}

void Menu::UpdateAndDrawScreen() {
    blitdest = screen;
    menu_backdrop.draw(0, 0);
    currentmenu->Update();
    currentmenu->Draw();

    if (messagetype > MENU_MESSAGE_NONE) {
        spr_selectfield.draw(70, 400, 0, 0, 484, 32, -1, -1);
        spr_selectfield.draw(554, 400, 496, 0, 16, 32, -1, -1);
        // A text wider than the bar (a long map name) is cut at its right end.
        const std::string text = MessageText();
        if (menu_font_large.getWidth(text.c_str()) <= kMessageWidth)
            menu_font_large.drawCentered(320, 405, text.c_str());
        else
            menu_font_large.drawChopRight(320 - kMessageWidth / 2, 405, kMessageWidth, text.c_str());
        if (--messagetimer <= 0) {
            messagetimer = 0;
            messagetype = MENU_MESSAGE_NONE;
        }
    }
}

void Menu::RunMenu() {
    game_values.playerinput.ResetKeys();
    tournamentmusicplaying = false;
    ReturnFromMatch();

    // The mode chosen on the game setup screen again: a tour stop or a boss map may have
    // replaced it.
    if (gamesetup_mode) currentgamemode = gamesetup_mode->GetShortValue();
    if (currentgamemode >= 0 && currentgamemode < NUM_GAMEMODES)
        game_values.gamemode = gamemodes[currentgamemode];
    if (game_values.tournament) tournamentmusicplaying = true;
    if (game_values.music && game_values.tournamentwinner < 0)
        backgroundmusic[game_values.tournament ? 3 : 2].play(false, false);

    RefreshSetupPreview();

    float actualFigure = 0.0f;
    float flipFigure = 0.0f;

    while (true) {
        const uint32_t frameStart = clockTicks();
        game_values.playerinput.ClearPressedKeys(KEYSET_MENU);

        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (handleEvent(event)) {
            case EventAction::Quit:
                Exit();
                return;
            case EventAction::SwitchScreenMode:
                SetScreenMode(!game_values.fullscreen);
                break;
            case EventAction::PassOn:
                game_values.playerinput.Update(event, KEYSET_MENU);
                break;
            }
        }

        // While the menu runs, an ended track is followed up here: the tournament end music
        // gives way to the tournament menu music.
        HandleMusicFinished();

        bool refresh = false;
        if (game_values.runstate == RUN_AT_MENU) {
            const MenuCodeEnum code = currentmenu->SendInput(&game_values.playerinput);
            if (DispatchMenuCode(code, refresh)) return;
        }

        UpdateAndDrawScreen();
        stepAndDrawFade();

        if (game_values.runstate == RUN_START_FADE && game_values.fadealpha == 255) {
            // Leaving for the game; a map that cannot be read keeps the menu running (the
            // match start puts the run state back and the menu music on again) and says so.
            if (StartMatch()) return;
            ShowUnreadableMap(maplist.currentShortmapname());
            continue;
        }

        if (refresh) {
            menu_font_large.drawCentered(320, 405, "Refreshing Map Thumbnails");
            menu_font_large.drawCentered(320, 430, "Please Wait...");
        }

        uint32_t workTime = clockTicks() - frameStart;
        if (workTime == 0) workTime = 1;
        if (game_values.showfps)
            menu_font_large.drawf(0, kPlayfieldHeight - menu_font_large.getHeight(),
                                  "Actual:%.1f/%.1f, Flip:%.1f, Potential:%.1f", actualFigure, 62.5f,
                                  flipFigure, 1000.0f / static_cast<float>(workTime));

        gfx_present();
        flipFigure = 1000.0f / static_cast<float>(workTime);

        const uint32_t spent = clockTicks() - frameStart;
        clockDelay(spent >= kMenuFrameMs ? 0 : kMenuFrameMs - spent);
        const uint32_t frameLength = clockTicks() - frameStart;
        actualFigure = 1000.0f / static_cast<float>(frameLength ? frameLength : 1);

        if (refresh) refreshMapThumbnails();
    }
}
