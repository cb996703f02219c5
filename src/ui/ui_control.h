#pragma once

// The toolkit's two bases: UI_Control, every focusable or decorative widget of a menu
// screen, and UI_Menu, one screen that owns its controls, holds the focus and turns one
// frame of menu keys into a MenuCodeEnum for the menu loop.

#include "platform/eyecandy.h"

#include <cstdint>
#include <list>

class CPlayerInput;
class UI_Menu;

// The codes by which controls and screens report. The toolkit acts on 0, 1 and 6 itself;
// every other value goes up to the menu loop.
enum MenuCodeEnum : int32_t {
    MENU_CODE_NONE = 0,
    MENU_CODE_MODIFY_DONE = 1,
    MENU_CODE_TOGGLE_KEY_SET = 2,
    MENU_CODE_INPUT_DEVICE_CHANGED = 3,
    MENU_CODE_CONTROLS_PANEL_CANCEL = 4,
    MENU_CODE_START_GAME = 5,
    MENU_CODE_MODIFY_ACCEPTED = 6,
    MENU_CODE_BONUS_WHEEL_DONE = 7,
    MENU_CODE_EXIT = 8,
    MENU_CODE_TO_OPTIONS = 9,
    MENU_CODE_TO_CONTROLS = 10,
    MENU_CODE_BACK_TO_CONTROLS = 11,
    MENU_CODE_PLAYER_1_CONTROLS = 12,
    MENU_CODE_PLAYER_2_CONTROLS = 13,
    MENU_CODE_PLAYER_3_CONTROLS = 14,
    MENU_CODE_PLAYER_4_CONTROLS = 15,
    MENU_CODE_BACK_TO_MAIN = 16,
    MENU_CODE_SCREEN_MODE_CHANGED = 17,
    MENU_CODE_UNUSED_18 = 18,
    MENU_CODE_UNUSED_19 = 19,
    MENU_CODE_MODE_CHANGED = 20,
    MENU_CODE_TEAMS_READY = 21,
    MENU_CODE_TO_TEAM_SELECT = 22,
    MENU_CODE_LEAVE_GAME_SETUP = 23,
    MENU_CODE_SOUND_VOLUME_CHANGED = 24,
    MENU_CODE_MUSIC_VOLUME_CHANGED = 25,
    MENU_CODE_MATCH_TYPE_CHANGED = 26,
    MENU_CODE_TO_MODE_SETTINGS = 27,
    MENU_CODE_SCOREBOARD_NEXT = 28,
    MENU_CODE_BACK_TO_GAME_SETUP = 29,
    MENU_CODE_EXIT_TOURNAMENT_YES = 30,
    MENU_CODE_EXIT_TOURNAMENT_NO = 31,
    MENU_CODE_TO_ITEM_SELECTION = 32,
    MENU_CODE_BACK_TO_OPTIONS = 33,
    MENU_CODE_RESTORE_DEFAULTS = 34,
    MENU_CODE_TO_GRAPHICS_OPTIONS = 35,
    MENU_CODE_TO_SOUND_OPTIONS = 36,
    MENU_CODE_TO_GAMEPLAY_OPTIONS = 37,
    MENU_CODE_TO_TEAM_OPTIONS = 38,
    MENU_CODE_BACK_TO_GRAPHICS_OPTIONS = 39,
    MENU_CODE_MENU_GRAPHICS_PACK_CHANGED = 40,
    MENU_CODE_GAME_GRAPHICS_PACK_CHANGED = 41,
    MENU_CODE_SOUND_PACK_CHANGED = 42,
    MENU_CODE_TO_WEAPON_OPTIONS = 43,
    MENU_CODE_TO_ITEM_SETTINGS = 44,
    MENU_CODE_RESTORE_DEFAULTS_YES = 45,
    MENU_CODE_RESTORE_DEFAULTS_NO = 46,
    MENU_CODE_START_TOUR_STOP = 47,
    MENU_CODE_EXIT_TOUR_YES = 48,
    MENU_CODE_EXIT_TOUR_NO = 49,
    MENU_CODE_RESET_STORED_ITEMS = 50,
    MENU_CODE_MAP_CHANGED = 51,
    MENU_CODE_MAP_FILTERS_CLOSED = 52,
    MENU_CODE_TO_MAP_FILTERS = 53,
    MENU_CODE_EDIT_USER_FILTER = 54,
    MENU_CODE_MAP_BROWSER_CLOSED = 55,
    MENU_CODE_TO_MAP_BROWSER = 56,
    MENU_CODE_REFRESH_MAPS = 57,
    MENU_CODE_UNUSED_58 = 58,
    MENU_CODE_UNUSED_59 = 59,
    MENU_CODE_UNUSED_60 = 60,
    MENU_CODE_REFRESH_MAPS_YES = 61,
    MENU_CODE_REFRESH_MAPS_NO = 62,
};

// Index into UI_Control::neighbor; the same numbers as MENUKEY_UP .. MENUKEY_RIGHT.
enum NeighborDirection : int16_t {
    NEIGHBOR_UP = 0,
    NEIGHBOR_DOWN = 1,
    NEIGHBOR_LEFT = 2,
    NEIGHBOR_RIGHT = 3,
};

// Base of every menu widget: a control at (x, y) of the 640x480 menu picture. Widgets are
// created with new and deleted by their screen (or the composite widget that made them)
// through this base.
class UI_Control {
  public:
    UI_Control(int16_t x, int16_t y);
    virtual ~UI_Control();
    UI_Control(const UI_Control&) = delete;
    UI_Control& operator=(const UI_Control&) = delete;

    // Once per frame before drawing, hidden or not; the widget decides what it does while
    // hidden. Base: nothing.
    virtual void Update();
    // Draws into the menu picture; a hidden widget draws nothing. Base: nothing.
    virtual void Draw();
    // One frame of input, only while the control is in modify mode. MENU_CODE_MODIFY_DONE
    // ends modify mode; any other code goes up unchanged. Base: MENU_CODE_NONE.
    virtual MenuCodeEnum SendInput(CPlayerInput* playerInput);
    // Asks the control to enter (true) or leave (false) modify mode: MENU_CODE_MODIFY_ACCEPTED
    // takes the input, MENU_CODE_MODIFY_DONE refuses, any other code goes to the menu loop.
    // Base: sets `modifying` and answers MENU_CODE_MODIFY_ACCEPTED.
    virtual MenuCodeEnum Modify(bool modify);

    // Focus on or off; focusing an auto-modify control calls its Modify(true). Answers the
    // modify flag after that.
    bool Select(bool focus);
    void SetPosition(int16_t x, int16_t y);
    // direction is a NeighborDirection, 0 to 3; it is not range-checked.
    void SetNeighbor(int16_t direction, UI_Control* control);
    UI_Control* GetNeighbor(int16_t direction);
    void SetMenuParent(UI_Menu* menu) { menuparent = menu; }
    void SetAutoModify(bool autoModify) { automodify = autoModify; }
    bool IsAutoModify() const { return automodify; }
    // NOTE: hiding the focused control leaves the focus on it.
    void Show(bool show) { visible = show; }
    bool IsVisible() const { return visible; }

    bool selected;
    bool modifying;
    bool automodify;
    int16_t x, y;
    UI_Control* neighbor[4]; // borrowed; null = no move that way
    bool visible;
    UI_Menu* menuparent; // borrowed
};

// One menu screen. It owns the controls in its list; every other pointer only borrows.
class UI_Menu {
  public:
    UI_Menu();
    ~UI_Menu();
    UI_Menu(const UI_Menu&) = delete;
    UI_Menu& operator=(const UI_Menu&) = delete;

    // A focusable control with its four links (null = no move); a link may name a control
    // that is added later.
    void AddControl(UI_Control* control, UI_Control* up, UI_Control* down, UI_Control* left,
                    UI_Control* right);
    // A decoration: drawn and updated, never focused.
    void AddNonControl(UI_Control* control);
    // Stores the head control and resets the focus to it.
    void SetHeadControl(UI_Control* control);
    void ResetMenu();
    void RememberCurrent();
    void RestoreCurrent();
    void MoveNextControl(int16_t direction);
    // One frame of the menu keys: focus moves, Select and Cancel, or the focused control's
    // answer while it is in modify mode.
    MenuCodeEnum SendInput(CPlayerInput* playerInput);
    void Update();
    void Draw();

    // Hands the effect to the screen's container; -1 (the effect deleted) when full.
    int16_t AddEyeCandy(CEyecandy* ec);
    void ClearEyeCandy();
    void SetCancelCode(MenuCodeEnum code) { cancelcode = code; }

    std::list<UI_Control*> controls; // owned, in the order added
    UI_Control* current;
    UI_Control* remembered;
    MenuCodeEnum cancelcode;
    bool modifyingitem;
    UI_Control* headcontrol;
    CEyecandyContainer eyecandy;
};
