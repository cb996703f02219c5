// What the menu loop does with the code the current screen answered, and the return from a
// match at the loop's entry.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "map/game_graphics.h"
#include "map/maplist.h"
#include "match/splash.h"
#include "menu/menu.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/palette.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "ui/bonus_wheel.h"
#include "ui/input_panel.h"
#include "ui/map_browser.h"
#include "ui/map_field.h"
#include "ui/player_select.h"
#include "ui/scoreboard.h"
#include "ui/select_field.h"
#include "ui/tour_stop.h"
#include "ui/value_fields.h"

#include <vector>

namespace {

// The stop just played; only read once the tour and winner tests have passed, so a stop
// has been played.
const TourStop* stopJustPlayed() {
    const int index = game_values.tourstopcurrent - 1;
    if (index < 0 || index >= static_cast<int>(game_values.tourstops.size())) return nullptr;
    return game_values.tourstops[index].get();
}

// The widgets of a confirm dialog, shown as it opens and hidden as it closes.
using DialogWidgets = std::vector<UI_Control*>;

DialogWidgets gameSetupDialog(const Menu& m) {
    return {m.gamesetup_dialogimage, m.gamesetup_dialogtext1, m.gamesetup_dialogtext2, m.gamesetup_dialogyes,
            m.gamesetup_dialogno};
}

DialogWidgets tourStopDialog(const Menu& m) {
    return {m.tourstop_dialogimage, m.tourstop_dialogtext, m.tourstop_dialogyes, m.tourstop_dialogno};
}

DialogWidgets restoreDefaultsDialog(const Menu& m) {
    return {m.itemselection_dialogimage, m.itemselection_dialogtext1, m.itemselection_dialogtext2,
            m.itemselection_dialogyes, m.itemselection_dialogno};
}

DialogWidgets refreshMapsDialog(const Menu& m) {
    return {m.options_dialogimage, m.options_dialogtext1, m.options_dialogtext2, m.options_dialogyes,
            m.options_dialogno};
}

// Opens a dialog on a screen: its widgets shown, the focus remembered, `head` focused and
// Cancel answering `cancel`.
void openDialog(UI_Menu& screen, const DialogWidgets& widgets, UI_Control* head, MenuCodeEnum cancel) {
    for (UI_Control* widget : widgets)
        widget->Show(true);
    screen.RememberCurrent();
    screen.SetHeadControl(head);
    screen.SetCancelCode(cancel);
    screen.ResetMenu();
}

// Closes it: widgets hidden, the screen's own head and cancel code back, the focus where it
// was when the dialog opened.
void closeDialog(UI_Menu& screen, const DialogWidgets& widgets, UI_Control* head, MenuCodeEnum cancel) {
    for (UI_Control* widget : widgets)
        widget->Show(false);
    screen.SetHeadControl(head);
    screen.SetCancelCode(cancel);
    screen.RestoreCurrent();
}

} // namespace

// The wheel turns after this game of an undecided match: "Every Game", or a tour stop that
// carries the wheel. NOTE: the stop just played is read only after the winner test.
bool Menu::wheelEveryGame() const {
    if (game_values.tournamentwinner != -1) return false;
    if (!game_values.tour) return game_values.bonuswheel == BONUSWHEEL_EVERY_GAME;
    const TourStop* stop = stopJustPlayed();
    return stop && stop->bonuswheel;
}

bool Menu::wheelAfterGame() const {
    if (!game_values.gamemode || game_values.gamemode->winningteam < 0) return false;
    return wheelEveryGame();
}

void Menu::ReturnFromMatch() {
    // Before the first match the screens are as built: the main menu stays.
    if (!currentmenu) return;

    const int16_t winner = game_values.gamemode ? game_values.gamemode->winningteam : -1;
    if (wheelAfterGame()) {
        bonuswheel->Reset(false);
        currentmenu = &bonuswheelmenu;
    } else if (game_values.tour || game_values.tournament) {
        currentmenu = &scoreboardmenu;
    }

    if (game_values.tour) {
        scoreboard->RefreshScores();
        if (game_values.tourstopcurrent < game_values.tourstoptotal)
            tourstop->Refresh(game_values.tourstopcurrent);
    } else if (game_values.tournament) {
        scoreboard->StopSwirl();
        if (winner >= 0) scoreboard->RefreshScores(winner);
    }
}

void Menu::RefreshSetupPreview() {
    if (currentmenu == &gamesetupmenu || currentmenu == &scoreboardmenu) gamesetup_map->LoadCurrentMap();
}

void Menu::teamsReady() {
    score_cnt = teamselect->OrganizeTeams();
    game_values.tour = false;
    SetMessage(MENU_MESSAGE_NONE);

    if (game_values.matchtype <= 10) {
        scoreboard->CreateScoreboard(score_cnt, game_values.matchtype, &menu_mode_large, false);
    } else {
        game_values.tour = true;
        if (!ReadTourFile()) {
            game_values.tour = false;
            SetMessage(MENU_MESSAGE_TOUR_FILE);
            return;
        }
        scoreboard->CreateScoreboard(score_cnt, game_values.tourstoptotal, &spr_tour_markers, true);
    }

    scoreboardmenu.ClearEyeCandy();
    game_values.tournamentwinner = -1;
    for (TeamStanding& standing : game_values.standings) {
        standing.wins = 0;
        standing.points = 0;
    }

    if (game_values.tour) {
        showReset(tourstopmenu);
        return;
    }

    if (savedmapname) maplist.findexact(savedmapname);
    gamesetup_map->LoadCurrentMap();
    const int16_t mode = gamesetup_mode->GetShortValue();
    currentgamemode = mode;
    game_values.gamemode = gamemodes[mode];
    // The goals of the fields again: a tour stop may have written its own into a mode.
    for (int i = 0; i < NUM_GAMEMODES; i++)
        gamemodes[i]->goal = gamesetup_goal[i]->GetShortValue();
    gamesetup_settings->Show(g_fModeHasSettings[mode]);
    showReset(gamesetupmenu);
}

void Menu::scoreboardNext() {
    if (game_values.tournamentwinner == -2) {
        ResetTournamentBackToMainMenu();
    } else if (game_values.tournamentwinner == -1) {
        if (game_values.tour) {
            currentmenu = &tourstopmenu;
        } else {
            currentmenu = &gamesetupmenu;
            // The preview shows this game's map at half scale again, not what a wheel or a
            // boss game left in the map.
            gamesetup_map->LoadCurrentMap();
        }
    } else {
        const TourStop* stop = game_values.tour ? stopJustPlayed() : nullptr;
        const bool noWheel =
            game_values.tour ? !(stop && stop->bonuswheel) : game_values.bonuswheel == BONUSWHEEL_OFF;
        if (noWheel) {
            ResetTournamentBackToMainMenu();
        } else {
            bonuswheel->Reset(true);
            currentmenu = &bonuswheelmenu;
        }
    }
    currentmenu->ResetMenu();
}

void Menu::bonusWheelDone() {
    if (!bonuswheel->GetPowerupSelectionDone()) return;
    const bool another = (game_values.tournament || game_values.tour) && wheelEveryGame();
    if (another)
        showKept(scoreboardmenu);
    else
        ResetTournamentBackToMainMenu();
}

void Menu::mapFiltersClosed() {
    maplist.ApplyFilters(game_values.mapfilters);
    if (!maplist.MapInFilteredSet()) {
        SetMessage(MENU_MESSAGE_NO_MAPS);
        return;
    }
    gamesetup_map->LoadCurrentMap();
    savedmapname = gamesetup_map->GetMapName();
    closeDialog(gamesetupmenu, {gamesetup_filterscroll}, gamesetup_start, MENU_CODE_LEAVE_GAME_SETUP);
    messagetype = MENU_MESSAGE_NONE;
    gamesetup_filtericon->Show(game_values.mapfiltersactive);
}

bool Menu::DispatchMenuCode(MenuCodeEnum code, bool& refresh) {
    if (code == MENU_CODE_EXIT) {
        Exit();
        return true;
    }
    // Each code belongs to one family; codes of none are handled inside the toolkit, or
    // sent by nobody.
    if (dispatchPlayersCode(code)) return false;
    if (dispatchGameSetupCode(code)) return false;
    if (dispatchMapChoiceCode(code)) return false;
    if (dispatchOptionPagesCode(code)) return false;
    dispatchOptionsCode(code, refresh);
    return false;
}

// The controls screens, the team selection and the way back to the main menu.
bool Menu::dispatchPlayersCode(MenuCodeEnum code) {
    switch (code) {
    case MENU_CODE_TO_CONTROLS:
        showReset(controlsmenu);
        break;
    case MENU_CODE_BACK_TO_CONTROLS:
        showKept(controlsmenu);
        break;
    case MENU_CODE_PLAYER_1_CONTROLS:
    case MENU_CODE_PLAYER_2_CONTROLS:
    case MENU_CODE_PLAYER_3_CONTROLS:
    case MENU_CODE_PLAYER_4_CONTROLS:
        inputcontrols->SetPlayer(static_cast<short>(code - MENU_CODE_PLAYER_1_CONTROLS));
        showReset(playercontrolsmenu);
        break;
    case MENU_CODE_BACK_TO_MAIN:
        SetMessage(MENU_MESSAGE_NONE);
        showKept(mainmenu);
        break;
    case MENU_CODE_TEAMS_READY:
        teamsReady();
        break;
    case MENU_CODE_TO_TEAM_SELECT:
        teamselect->Reset();
        showReset(teamselectmenu);
        break;
    default:
        return false;
    }
    return true;
}

// The game setup, the tournament and tour dialogs, and the screens between matches.
bool Menu::dispatchGameSetupCode(MenuCodeEnum code) {
    switch (code) {
    case MENU_CODE_START_GAME:
        StartGame();
        break;
    case MENU_CODE_BONUS_WHEEL_DONE:
        bonusWheelDone();
        break;
    case MENU_CODE_MODE_CHANGED: {
        const int16_t mode = gamesetup_mode->GetShortValue();
        game_values.gamemode = gamemodes[mode];
        gamesetup_settings->Show(g_fModeHasSettings[mode]);
        for (int i = 0; i < NUM_GAMEMODES; i++)
            gamesetup_goal[i]->Show(i == mode);
        break;
    }
    case MENU_CODE_MATCH_TYPE_CHANGED:
        for (MI_SelectField* goal : gamesetup_goal)
            goal->HideItem(-1, game_values.tournament);
        gamesetup_title->SetText(game_values.tournament ? "Tournament Game Menu" : "Single Game Menu");
        break;
    case MENU_CODE_LEAVE_GAME_SETUP:
        if (game_values.tour)
            openDialog(tourstopmenu, tourStopDialog(*this), tourstop_dialogno, MENU_CODE_NONE);
        else if (game_values.tournament)
            openDialog(gamesetupmenu, gameSetupDialog(*this), gamesetup_dialogno, MENU_CODE_NONE);
        else
            showReset(teamselectmenu);
        break;
    case MENU_CODE_EXIT_TOURNAMENT_YES:
    case MENU_CODE_EXIT_TOURNAMENT_NO:
        closeDialog(gamesetupmenu, gameSetupDialog(*this), gamesetup_start, MENU_CODE_LEAVE_GAME_SETUP);
        if (code == MENU_CODE_EXIT_TOURNAMENT_YES) ResetTournamentBackToMainMenu();
        break;
    case MENU_CODE_START_TOUR_STOP: {
        const int index = game_values.tourstopcurrent;
        if (index < 0 || index >= static_cast<int>(game_values.tourstops.size())) break;
        const TourStop& stop = *game_values.tourstops[index];
        gamemodes[stop.mode]->goal = stop.goal;
        game_values.gamemode = gamemodes[stop.mode];
        // The match start plays the mode of currentgamemode; the loop's entry puts the
        // game setup's mode back.
        currentgamemode = stop.mode;
        StartGame();
        break;
    }
    case MENU_CODE_EXIT_TOUR_YES:
    case MENU_CODE_EXIT_TOUR_NO:
        closeDialog(tourstopmenu, tourStopDialog(*this), tourstop, MENU_CODE_LEAVE_GAME_SETUP);
        if (code == MENU_CODE_EXIT_TOUR_YES) ResetTournamentBackToMainMenu();
        break;
    case MENU_CODE_SCOREBOARD_NEXT:
        scoreboardNext();
        break;
    default:
        return false;
    }
    return true;
}

// The map field, the map filters and the map browser.
bool Menu::dispatchMapChoiceCode(MenuCodeEnum code) {
    switch (code) {
    case MENU_CODE_MAP_CHANGED:
        if (!game_values.tour) savedmapname = gamesetup_map->GetMapName();
        break;
    case MENU_CODE_MAP_FILTERS_CLOSED:
        mapFiltersClosed();
        break;
    case MENU_CODE_TO_MAP_FILTERS:
        openDialog(gamesetupmenu, {gamesetup_filterscroll}, gamesetup_filterscroll, MENU_CODE_NONE);
        break;
    case MENU_CODE_EDIT_USER_FILTER:
        mapbrowser->Reset(0);
        showReset(mapbrowsermenu);
        break;
    case MENU_CODE_MAP_BROWSER_CLOSED:
        gamesetup_map->LoadCurrentMap();
        savedmapname = gamesetup_map->GetMapName();
        showKept(gamesetupmenu);
        break;
    case MENU_CODE_TO_MAP_BROWSER:
        mapbrowser->Reset(1);
        showReset(mapbrowsermenu);
        break;

    default:
        return false;
    }
    return true;
}

// The way to and between the option pages and the mode settings screens.
bool Menu::dispatchOptionPagesCode(MenuCodeEnum code) {
    switch (code) {
    case MENU_CODE_TO_OPTIONS:
        showReset(optionsmenu);
        break;
    case MENU_CODE_BACK_TO_OPTIONS:
        showKept(optionsmenu);
        break;
    case MENU_CODE_TO_GRAPHICS_OPTIONS:
        ShowScreenMode();
        showReset(graphicsmenu);
        break;
    case MENU_CODE_BACK_TO_GRAPHICS_OPTIONS:
        showKept(graphicsmenu);
        break;
    case MENU_CODE_TO_SOUND_OPTIONS:
        showReset(soundmenu);
        break;
    case MENU_CODE_TO_GAMEPLAY_OPTIONS:
        showReset(gameplaymenu);
        break;
    case MENU_CODE_TO_TEAM_OPTIONS:
        showReset(teammenu);
        break;
    case MENU_CODE_TO_WEAPON_OPTIONS:
        showReset(weaponsmenu);
        break;
    case MENU_CODE_TO_ITEM_SETTINGS:
        showReset(itemsettingsmenu);
        break;
    case MENU_CODE_TO_ITEM_SELECTION:
        showReset(itemselectionmenu);
        break;
    case MENU_CODE_TO_MODE_SETTINGS:
        for (int i = 0; i < NUM_GAMEMODES; i++) {
            if (gamesetup_goal[i]->IsVisible()) {
                showReset(modesettingsmenu[i]);
                break;
            }
        }
        break;
    case MENU_CODE_BACK_TO_GAME_SETUP:
        showKept(gamesetupmenu);
        break;
    default:
        return false;
    }
    return true;
}

// The options that act at once: screen mode, volumes, graphics and sound packs, stored
// items, the item weights' defaults and the map thumbnails.
bool Menu::dispatchOptionsCode(MenuCodeEnum code, bool& refresh) {
    switch (code) {
    case MENU_CODE_SCREEN_MODE_CHANGED:
        SetScreenMode(game_values.fullscreen);
        break;
    case MENU_CODE_SOUND_VOLUME_CHANGED:
        game_values.sound = game_values.soundvolume > 0;
        sfx_setsoundvolume(game_values.soundvolume);
        if (game_values.sound) sfx_coin.play();
        // The player's own choice is what the options file keeps, also while sound is unusable.
        game_values.keptsound.sound = game_values.sound;
        game_values.keptsound.soundvolume = game_values.soundvolume;
        break;
    case MENU_CODE_MUSIC_VOLUME_CHANGED:
        sfx_setmusicvolume(game_values.musicvolume);
        if (game_values.musicvolume == 0)
            backgroundmusic[2].stop();
        else if (!game_values.music)
            backgroundmusic[2].play(false, false);
        game_values.music = game_values.musicvolume > 0;
        game_values.keptsound.music = game_values.music;
        game_values.keptsound.musicvolume = game_values.musicvolume;
        break;
    case MENU_CODE_MENU_GRAPHICS_PACK_CHANGED:
        LoadStartGraphics();
        LoadMenuGraphics();
        DimMenuBackdrop();
        break;
    case MENU_CODE_GAME_GRAPHICS_PACK_CHANGED:
        gfx_loadpalette();
        LoadGameGraphics();
        break;
    case MENU_CODE_SOUND_PACK_CHANGED:
        LoadGameSoundsOrSilence();
        break;
    case MENU_CODE_RESET_STORED_ITEMS:
        for (int16_t& item : game_values.bonusitems)
            item = -1;
        break;
    case MENU_CODE_RESTORE_DEFAULTS:
        openDialog(itemselectionmenu, restoreDefaultsDialog(*this), itemselection_dialogno,
                   MENU_CODE_RESTORE_DEFAULTS_NO);
        break;
    case MENU_CODE_RESTORE_DEFAULTS_YES:
    case MENU_CODE_RESTORE_DEFAULTS_NO:
        closeDialog(itemselectionmenu, restoreDefaultsDialog(*this),
                    itemselection_weight[iPowerupPositionMap[0]], MENU_CODE_BACK_TO_OPTIONS);
        if (code == MENU_CODE_RESTORE_DEFAULTS_YES) {
            for (int i = 0; i < NUM_POWERUP_WEIGHTS; i++) {
                itemselection_weight[i]->SetKey(g_iDefaultPowerupWeights[i]);
                game_values.powerupweights[i] = g_iDefaultPowerupWeights[i];
            }
        }
        break;
    case MENU_CODE_REFRESH_MAPS:
        openDialog(optionsmenu, refreshMapsDialog(*this), options_dialogno, MENU_CODE_REFRESH_MAPS_NO);
        break;
    case MENU_CODE_REFRESH_MAPS_YES:
    case MENU_CODE_REFRESH_MAPS_NO:
        closeDialog(optionsmenu, refreshMapsDialog(*this), options_gameplay, MENU_CODE_BACK_TO_MAIN);
        // This frame shows the notice; the loop refreshes the thumbnails at its end.
        if (code == MENU_CODE_REFRESH_MAPS_YES) refresh = true;
        break;

    default:
        return false;
    }
    return true;
}
