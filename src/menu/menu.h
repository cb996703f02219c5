#pragma once

// The menu front end: one object, g_Menu, with every screen of the menu embedded by value,
// a borrowed pointer to each control that the code dispatch reaches, and the little state
// that belongs to no screen. Built once after the loading (CreateMenu), run whenever the
// run state is RUN_AT_MENU (RunMenu).

#include "ui/basic_widgets.h"
#include "ui/ui_control.h"

#include <cstdint>

class MI_SelectField;
class MI_ImageSelectField;
class MI_PlayerSelect;
class MI_TeamSelect;
class MI_MapField;
class MI_MapBrowser;
class MI_MapFilterScroll;
class MI_TournamentScoreboard;
class MI_TourStop;
class MI_BonusWheel;
class MI_InputControlContainer;

// The mode list indexes whose mode has a settings screen (the game setup's "Settings").
extern const bool g_fModeHasSettings[17];

// Reads an announcer pack file into the twelve announcer sounds (every slot emptied
// first): one slot per line that is not a comment or blank, "[none]" a silent slot, a
// path that leaves the data directory a silent slot too. Answers the slots filled.
int ReadAnnouncerPack(const char* file);

// A random skin among `count`: from a random index on, each tried once with `load` until
// one loads. Answers the skin loaded, -1 when none did (or there is none).
int16_t DrawLoadableSkin(int count, bool (*load)(int16_t skin, void* context), void* context);

// The messages of the message bar, by Menu::messagetype.
enum MenuMessage : int32_t {
    MENU_MESSAGE_NONE = 0,
    MENU_MESSAGE_TOUR_FILE = 1, // "Error Reading Tour File!"
    MENU_MESSAGE_NO_MAPS = 2,   // "No Maps Meet All Filter Conditions!"
};
constexpr int16_t MENU_MESSAGE_FRAMES = 120;

class Menu {
  public:
    // Thirty-four empty screens; every pointer null, no message.
    Menu();
    // The screens delete their controls; nothing else is owned.
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Builds every screen once (screens/*.cpp), after the loading: the catalogues, the menu
    // graphics and the options file must be in place. The main menu becomes current.
    void CreateMenu();
    // The menu loop: returns with RUN_QUIT after Exit, or with RUN_IN_GAME once the start
    // fade is black and the chosen map is loaded for play.
    void RunMenu();

    // Saves the options file, then the map filter files and the summary cache.
    void WriteGameOptions();
    // Reads the tour of the chosen match type into the game values' tour stops; false when
    // it yields no stop.
    bool ReadTourFile();
    // Leaves the menu for a match: options saved, skins, announcer and music packs loaded,
    // menu music stopped, start fade begun (RUN_START_FADE).
    void StartGame();
    // Ends the program from the menu: RUN_QUIT, options saved.
    void Exit();
    // Back to the main menu after a tournament or tour, with the menu music back.
    void ResetTournamentBackToMainMenu();

    // One code of the current screen acted on (menu_dispatch.cpp). `refresh` is the loop's
    // thumbnail-refresh flag of this frame. True when the loop must return at once (Exit).
    bool DispatchMenuCode(MenuCodeEnum code, bool& refresh);
    // The return from a match, run at the loop's entry: the screen that follows (bonus
    // wheel, scoreboard, or the screen the match was started from) and the refreshed
    // scoreboard and tour stop panel. Changes nothing before the first match.
    void ReturnFromMatch();
    // After the music is chosen: the game setup's preview shows the catalogue's current map.
    void RefreshSetupPreview();

    // The drawing of one menu frame: backdrop, the current screen updated and drawn, the
    // message bar (whose timer it counts down).
    void UpdateAndDrawScreen();

    // Shows a message in the message bar for MENU_MESSAGE_FRAMES frames.
    void SetMessage(MenuMessage message);

    UI_Menu* currentmenu = nullptr;

    // Main menu.
    UI_Menu mainmenu;
    MI_Image* main_logo = nullptr;
    MI_Image* main_version = nullptr;
    MI_Button* main_start = nullptr;
    MI_PlayerSelect* main_players = nullptr;
    MI_SelectField* main_match = nullptr;
    MI_Button* main_options = nullptr;
    MI_Button* main_controls = nullptr;
    MI_Button* main_exit = nullptr;

    // Player choice "Player Controls Menu".
    UI_Menu controlsmenu;
    MI_Button* controls_player[4] = {};
    MI_Button* controls_back = nullptr;
    MI_Image* controls_headerleft = nullptr;
    MI_Image* controls_headerright = nullptr;
    MI_Text* controls_title = nullptr;

    // One player's key set-up.
    UI_Menu playercontrolsmenu;
    MI_InputControlContainer* inputcontrols = nullptr;

    // The options screen and its pages: in this round each page is a titled screen with a
    // Back button; their fields come with the option pages.
    UI_Menu optionsmenu;
    MI_Button* options_gameplay = nullptr;
    MI_Button* options_team = nullptr;
    MI_Button* options_itemselection = nullptr;
    MI_Button* options_itemsettings = nullptr;
    MI_Button* options_weapons = nullptr;
    MI_Button* options_graphics = nullptr;
    MI_Button* options_sound = nullptr;
    MI_Button* options_back = nullptr;
    UI_Menu gameplaymenu;
    UI_Menu teammenu;
    UI_Menu itemselectionmenu;
    UI_Menu itemsettingsmenu;
    UI_Menu weaponsmenu;
    UI_Menu graphicsmenu;
    UI_Menu soundmenu;

    // Game setup.
    UI_Menu gamesetupmenu;
    MI_Button* gamesetup_start = nullptr;
    MI_ImageSelectField* gamesetup_mode = nullptr;
    MI_SelectField* gamesetup_goal[17] = {};
    MI_Button* gamesetup_settings = nullptr;
    MI_MapField* gamesetup_map = nullptr;
    MI_Button* gamesetup_filters = nullptr;
    MI_Image* gamesetup_filtericon = nullptr;
    MI_Button* gamesetup_thumbs = nullptr;
    MI_MapFilterScroll* gamesetup_filterscroll = nullptr;
    MI_Image* gamesetup_headerleft = nullptr;
    MI_Image* gamesetup_headerright = nullptr;
    MI_Text* gamesetup_title = nullptr;
    MI_Image* gamesetup_dialogimage = nullptr;
    MI_Text* gamesetup_dialogtext1 = nullptr;
    MI_Text* gamesetup_dialogtext2 = nullptr;
    MI_Button* gamesetup_dialogyes = nullptr;
    MI_Button* gamesetup_dialogno = nullptr;

    // Map browser.
    UI_Menu mapbrowsermenu;
    MI_MapBrowser* mapbrowser = nullptr;

    // Tour stop.
    UI_Menu tourstopmenu;
    MI_TourStop* tourstop = nullptr;
    MI_Image* tourstop_dialogimage = nullptr;
    MI_Text* tourstop_dialogtext = nullptr;
    MI_Button* tourstop_dialogyes = nullptr;
    MI_Button* tourstop_dialogno = nullptr;

    // One settings screen per mode list index; in this round the twelve that exist are
    // titled screens with a Back button.
    UI_Menu modesettingsmenu[17];

    // Team and character selection.
    UI_Menu teamselectmenu;
    MI_TeamSelect* teamselect = nullptr;
    MI_Image* teamselect_headerleft = nullptr;
    MI_Image* teamselect_headerright = nullptr;
    MI_Text* teamselect_title = nullptr;

    // Tournament and tour scoreboard.
    UI_Menu scoreboardmenu;
    MI_TournamentScoreboard* scoreboard = nullptr;
    MI_Button* scoreboard_next = nullptr;
    MI_Image* scoreboard_header = nullptr;

    // Bonus wheel.
    UI_Menu bonuswheelmenu;
    MI_BonusWheel* bonuswheel = nullptr;

    int32_t messagetype = MENU_MESSAGE_NONE;
    int16_t messagetimer = 0;
    // False at every entry of the loop, then true while the tournament menu music stands in
    // for the menu music.
    bool tournamentmusicplaying = false;
    // Short name of the map last chosen on the game setup screen; borrowed from the map
    // catalogue, which lives as long as the program.
    const char* savedmapname = nullptr;

    // The screen builders (screens/*.cpp), called by CreateMenu in the menu's order.
    void CreateMainMenu();
    void CreateControlsMenus();
    void CreateOptionScreens();
    void CreateGameSetupMenu();
    void CreateMapBrowserMenu();
    void CreateTourStopMenu();
    void CreateModeSettingsMenus();
    void CreateTeamSelectMenu();
    void CreateScoreboardMenu();
    void CreateBonusWheelMenu();

  private:
    // Shows a screen with its focus reset, or as it was left.
    void showReset(UI_Menu& screen);
    void showKept(UI_Menu& screen);
    void teamsReady();
    void scoreboardNext();
    void bonusWheelDone();
    void mapFiltersClosed();
    // Does a bonus wheel follow the game just played?
    bool wheelAfterGame() const;
    bool wheelEveryGame() const;
    // Rewrites the thumbnail of every map, whatever the filters, with the menu music paused.
    void refreshMapThumbnails();
};

extern Menu g_Menu; // the menu front end (defined in match/globals.cpp)
