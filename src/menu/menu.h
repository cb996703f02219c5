#pragma once

// The menu front end: one object, g_Menu, with every screen of the menu embedded by value,
// a borrowed pointer to each control that the code dispatch reaches, and the little state
// that belongs to no screen. Built once after the loading (CreateMenu), run whenever the
// run state is RUN_AT_MENU (RunMenu).

#include "ui/basic_widgets.h"
#include "ui/ui_control.h"

#include <cstdint>
#include <string>

class MI_SelectField;
class MI_ImageSelectField;
class MI_SliderField;
class MI_PowerupSlider;
class MI_AnnouncerField;
class MI_PacksField;
class MI_PlaylistField;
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

// The item selection page's order: screen slot to powerup number and back.
extern const int16_t iPowerupPositionMap[20];
extern const int16_t iPowerupDisplayMap[20];

// The messages of the message bar, by Menu::messagetype.
enum MenuMessage : int32_t {
    MENU_MESSAGE_NONE = 0,
    MENU_MESSAGE_TOUR_FILE = 1,      // "Error Reading Tour File!"
    MENU_MESSAGE_NO_MAPS = 2,        // "No Maps Meet All Filter Conditions!"
    MENU_MESSAGE_MAP_UNREADABLE = 3, // "Error Reading Map "NAME"!", NAME from Menu::messagemap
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

    // Switches the display to full screen or a window (Alt+Return, the Graphics page's
    // "Screen" field); the setting and that field then show the mode the display has.
    void SetScreenMode(bool fullscreen);
    // The "Screen" field keyed anew from the setting, which a match's Alt+Return may have
    // changed since the field last showed it.
    void ShowScreenMode();

    // Shows a message in the message bar for MENU_MESSAGE_FRAMES frames.
    void SetMessage(MenuMessage message);
    // Shows that the map of that short name could not be read for play.
    void ShowUnreadableMap(const char* name);
    // The text of the message shown now.
    std::string MessageText() const;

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

    // The options screen.
    UI_Menu optionsmenu;
    MI_Button* options_gameplay = nullptr;
    MI_Button* options_team = nullptr;
    MI_Button* options_itemselection = nullptr;
    MI_Button* options_itemsettings = nullptr;
    MI_Button* options_weapons = nullptr;
    MI_Button* options_graphics = nullptr;
    MI_Button* options_sound = nullptr;
    MI_Button* options_refreshmaps = nullptr;
    MI_Button* options_back = nullptr;
    MI_Image* options_headerleft = nullptr;
    MI_Image* options_headerright = nullptr;
    MI_Text* options_title = nullptr;
    MI_Image* options_dialogimage = nullptr;
    MI_Text* options_dialogtext1 = nullptr;
    MI_Text* options_dialogtext2 = nullptr;
    MI_Button* options_dialogyes = nullptr;
    MI_Button* options_dialogno = nullptr;

    // "Gameplay Options Menu".
    UI_Menu gameplaymenu;
    MI_SelectField* gameplay_respawn = nullptr;
    MI_SelectField* gameplay_shield = nullptr;
    MI_SelectField* gameplay_boundstime = nullptr;
    MI_SelectField* gameplay_warplocks = nullptr;
    MI_SelectField* gameplay_bots = nullptr;
    MI_SelectField* gameplay_framelimit = nullptr;
    MI_SelectField* gameplay_pointspeed = nullptr;
    MI_SelectField* gameplay_secrets = nullptr;
    MI_Button* gameplay_back = nullptr;
    MI_Image* gameplay_headerleft = nullptr;
    MI_Image* gameplay_headerright = nullptr;
    MI_Text* gameplay_title = nullptr;

    // "Team Options Menu".
    UI_Menu teammenu;
    MI_SelectField* team_kills = nullptr;
    MI_SelectField* team_colors = nullptr;
    MI_Button* team_back = nullptr;
    MI_Image* team_headerleft = nullptr;
    MI_Image* team_headerright = nullptr;
    MI_Text* team_title = nullptr;

    // "Graphics Options Menu".
    UI_Menu graphicsmenu;
    MI_SelectField* graphics_spawn = nullptr;
    MI_SelectField* graphics_awards = nullptr;
    MI_SelectField* graphics_scores = nullptr;
    MI_SelectField* graphics_crunch = nullptr;
    MI_SelectField* graphics_toplayer = nullptr;
    MI_SelectField* graphics_crown = nullptr;
    MI_SelectField* graphics_screen = nullptr;
    MI_PacksField* graphics_menugfx = nullptr;
    MI_PacksField* graphics_gamegfx = nullptr;
    MI_Button* graphics_back = nullptr;
    MI_Image* graphics_headerleft = nullptr;
    MI_Image* graphics_headerright = nullptr;
    MI_Text* graphics_title = nullptr;

    // "Sound Options Menu".
    UI_Menu soundmenu;
    MI_SliderField* sound_soundvolume = nullptr;
    MI_SliderField* sound_musicvolume = nullptr;
    MI_SelectField* sound_nextmusic = nullptr;
    MI_AnnouncerField* sound_announcer = nullptr;
    MI_PlaylistField* sound_playlist = nullptr;
    MI_PacksField* sound_sfxpack = nullptr;
    MI_Button* sound_back = nullptr;
    MI_Image* sound_headerleft = nullptr;
    MI_Image* sound_headerright = nullptr;
    MI_Text* sound_title = nullptr;

    // "Projectile & Weapon Options Menu".
    UI_Menu weaponsmenu;
    MI_SelectField* weapons_fireballlife = nullptr;
    MI_SelectField* weapons_fireballlimit = nullptr;
    MI_SelectField* weapons_featherjumps = nullptr;
    MI_SelectField* weapons_featherlimit = nullptr;
    MI_SelectField* weapons_boomerangstyle = nullptr;
    MI_SelectField* weapons_boomeranglife = nullptr;
    MI_SelectField* weapons_boomeranglimit = nullptr;
    MI_SelectField* weapons_hammerlife = nullptr;
    MI_SelectField* weapons_hammerdelay = nullptr;
    MI_SelectField* weapons_hammerpower = nullptr;
    MI_SelectField* weapons_hammerlimit = nullptr;
    MI_SelectField* weapons_shelllife = nullptr;
    MI_SelectField* weapons_blueblocklife = nullptr;
    MI_Button* weapons_back = nullptr;
    MI_Text* weapons_fireballtext = nullptr;
    MI_Text* weapons_feathertext = nullptr;
    MI_Text* weapons_boomerangtext = nullptr;
    MI_Text* weapons_hammertext = nullptr;
    MI_Text* weapons_shelltext = nullptr;
    MI_Text* weapons_blueblocktext = nullptr;
    MI_Image* weapons_headerleft = nullptr;
    MI_Image* weapons_headerright = nullptr;
    MI_Text* weapons_title = nullptr;

    // "Item Selection Menu": one weight slider per powerup, indexed by powerup number.
    UI_Menu itemselectionmenu;
    MI_PowerupSlider* itemselection_weight[20] = {};
    MI_Button* itemselection_restoredefaults = nullptr;
    MI_Button* itemselection_back = nullptr;
    MI_Image* itemselection_headerleft = nullptr;
    MI_Image* itemselection_headerright = nullptr;
    MI_Text* itemselection_title = nullptr;
    MI_Image* itemselection_dialogimage = nullptr;
    MI_Text* itemselection_dialogtext1 = nullptr;
    MI_Text* itemselection_dialogtext2 = nullptr;
    MI_Button* itemselection_dialogyes = nullptr;
    MI_Button* itemselection_dialogno = nullptr;

    // "Item Settings Menu".
    UI_Menu itemsettingsmenu;
    MI_SelectField* itemsettings_storeduse = nullptr;
    MI_SelectField* itemsettings_itemspawn = nullptr;
    MI_SelectField* itemsettings_swapstyle = nullptr;
    MI_SelectField* itemsettings_bonuswheel = nullptr;
    MI_SelectField* itemsettings_bonusitem = nullptr;
    MI_StoredPowerupResetButton* itemsettings_resetstored = nullptr;
    MI_Button* itemsettings_back = nullptr;
    MI_Image* itemsettings_headerleft = nullptr;
    MI_Image* itemsettings_headerright = nullptr;
    MI_Text* itemsettings_title = nullptr;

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

    // One settings screen per mode list index; the five modes without settings keep an
    // empty screen that is never shown.
    UI_Menu modesettingsmenu[17];
    MI_SelectField* jail_freetimer = nullptr;
    MI_SelectField* jail_tagfree = nullptr;
    MI_Button* jail_back = nullptr;
    MI_SelectField* coins_penalty = nullptr;
    MI_SelectField* coins_quantity = nullptr;
    MI_Button* coins_back = nullptr;
    MI_SliderField* ctf_speed = nullptr;
    MI_SelectField* ctf_touchreturn = nullptr;
    MI_SelectField* ctf_pointmove = nullptr;
    MI_SelectField* ctf_autoreturn = nullptr;
    MI_SelectField* ctf_needhome = nullptr;
    MI_Button* ctf_back = nullptr;
    MI_SelectField* chicken_showtarget = nullptr;
    MI_Button* chicken_back = nullptr;
    MI_SelectField* tag_touchtag = nullptr;
    MI_Button* tag_back = nullptr;
    MI_SelectField* star_time = nullptr;
    MI_SelectField* star_startype = nullptr;
    MI_Button* star_back = nullptr;
    MI_SelectField* domination_quantity = nullptr;
    MI_SelectField* domination_relocate = nullptr;
    MI_Text* domination_ondeathtext = nullptr;
    MI_SelectField* domination_losebases = nullptr;
    MI_SelectField* domination_movebases = nullptr;
    MI_SelectField* domination_stealbases = nullptr;
    MI_Button* domination_back = nullptr;
    MI_SelectField* koth_size = nullptr;
    MI_SelectField* koth_relocate = nullptr;
    MI_Button* koth_back = nullptr;
    MI_SelectField* race_quantity = nullptr;
    MI_SelectField* race_speed = nullptr;
    MI_SelectField* race_penalty = nullptr;
    MI_Button* race_back = nullptr;
    MI_SelectField* stomp_rate = nullptr;
    MI_PowerupSlider* stomp_enemy[3] = {};
    MI_Button* stomp_back = nullptr;
    MI_SelectField* frenzy_limit = nullptr;
    MI_SelectField* frenzy_rate = nullptr;
    MI_SelectField* frenzy_storeshells = nullptr;
    MI_PowerupSlider* frenzy_card[12] = {};
    MI_Button* frenzy_back = nullptr;
    MI_PowerupSlider* survival_hazard[3] = {};
    MI_SelectField* survival_density = nullptr;
    MI_SelectField* survival_speed = nullptr;
    MI_SelectField* survival_shield = nullptr;
    MI_Button* survival_back = nullptr;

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
    std::string messagemap; // the map the message names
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
    void CreateWeaponAndItemScreens();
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
    // The families of menu codes DispatchMenuCode hands on; each answers whether the code
    // was one of its own.
    bool dispatchPlayersCode(MenuCodeEnum code);
    bool dispatchGameSetupCode(MenuCodeEnum code);
    bool dispatchMapChoiceCode(MenuCodeEnum code);
    bool dispatchOptionPagesCode(MenuCodeEnum code);
    bool dispatchOptionsCode(MenuCodeEnum code, bool& refresh);
    // Does a bonus wheel follow the game just played?
    bool wheelAfterGame() const;
    bool wheelEveryGame() const;
    // Rewrites the thumbnail of every map, whatever the filters, with the menu music paused.
    void refreshMapThumbnails();
};

extern Menu g_Menu; // the menu front end (defined in match/globals.cpp)
