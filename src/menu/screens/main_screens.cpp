// The main menu, the player choice and the key set-up.

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/path.h"
#include "ui/input_panel.h"
#include "ui/player_select.h"
#include "ui/select_field.h"

#include <string>
#include <vector>

namespace {

// "Match": a single game, tournaments won at 2 to 10 games, then one item per tour file.
void fillMatchTypes(MI_SelectField& field, int) {
    // The flag is false for this entry alone. The row binds both matchtype and tournament, so one
    // choice sets the pair together.
    field.Add("Single Game", MATCHTYPE_SINGLE_GAME, "", false, false);
    for (int16_t wins = 2; wins <= 10; wins++)
        field.Add("Tournament " + std::to_string(wins), wins, "", true, false);
    // ReadTourFile gets the list index back by subtracting 11 from the match type, so
    // MATCHTYPE_TOUR_FIRST must be 11. That also keeps tours clear of the win counts 2 to 10: the
    // third tour file has value 13.
    for (int i = 0; i < tourlist.GetCount(); i++) {
        char name[128];
        GetNameFromFileName(name, tourlist.GetIndex(static_cast<unsigned int>(i)), sizeof(name));
        field.Add(std::string(name) + " Tour", static_cast<int16_t>(MATCHTYPE_TOUR_FIRST + i), "", true,
                  false);
    }
}

UI_Control* makePlayerSelect(const ScreenRow& row) {
    return new MI_PlayerSelect(&menu_player_select, row.x, row.y, row.title, row.width, row.indent);
}

// Takes only the position from the row; its title, width and indent are not used.
UI_Control* makeInputPanel(const ScreenRow& row) {
    return new MI_InputControlContainer(&menu_plain_field, row.x, row.y, 0);
}

} // namespace

void Menu::CreateMainMenu() {
    // Row positions in the list below, with the six controls first, so that the link loop can run
    // from START to EXIT.
    enum { START, PLAYERS, MATCH, OPTIONS, CONTROLS, EXIT, LOGO, VERSION };
    std::vector<ScreenRow> rows = {
        {RowKind::Button, Keep(main_start), 120, 180, "Start", 400, 0, MENU_CODE_TO_TEAM_SELECT},
        {RowKind::Custom, Keep(main_players), 120, 220, "Players", 400, 140},
        {RowKind::SelectField, Keep(main_match), 120, 292, "Match", 400, 140, MENU_CODE_MATCH_TYPE_CHANGED},
        {RowKind::Button, Keep(main_options), 120, 332, "Options", 400, 0, MENU_CODE_TO_OPTIONS},
        {RowKind::Button, Keep(main_controls), 120, 372, "Controls", 400, 0, MENU_CODE_TO_CONTROLS},
        {RowKind::Button, Keep(main_exit), 120, 412, "Exit", 400, 0, MENU_CODE_EXIT},
        {RowKind::Image, Keep(main_logo), static_cast<int16_t>(320 - menu_rvk.getWidth() / 2), 30},
        {RowKind::Image, Keep(main_version), 570, 10},
    };
    rows[PLAYERS].make = makePlayerSelect;
    rows[MATCH].fill = fillMatchTypes;
    rows[MATCH].shortdata = &game_values.matchtype;
    rows[MATCH].booldata = &game_values.tournament;
    rows[LOGO].sprite = &menu_rvk;
    // The source size is fixed here, while the x position comes from the width of the loaded
    // picture: a width of 372 puts it at 134. The picture must thus be loaded before this menu is
    // created.
    rows[LOGO].srcw = 372;
    rows[LOGO].srch = 140;
    rows[VERSION].sprite = &menu_version;
    rows[VERSION].srcw = 58;
    rows[VERSION].srch = 32;
    rows[LOGO].flags = rows[VERSION].flags = ROW_DECORATION;
    // A vertical ring over the six controls, no Back button.
    for (int i = START; i <= EXIT; i++) {
        // Up from Start wraps to Exit, and Down from Exit wraps to Start.
        rows[i].links[NEIGHBOR_UP] = static_cast<int8_t>(i == START ? EXIT : i - 1);
        rows[i].links[NEIGHBOR_DOWN] = static_cast<int8_t>(i == EXIT ? START : i + 1);
    }
    BuildScreen(mainmenu, rows, START, MENU_CODE_EXIT);
}

void Menu::CreateControlsMenus() {
    std::vector<ScreenRow> rows;
    // The loop adds k to the first player's code, so the four player codes must be consecutive and
    // in this order.
    static const char* const kPlayers[4] = {"Player 1", "Player 2", "Player 3", "Player 4"};
    for (int k = 0; k < 4; k++)
        rows.emplace_back(RowKind::Button, Keep(controls_player[k]), 120, static_cast<int16_t>(140 + 40 * k),
                          kPlayers[k], 400, 1, static_cast<MenuCodeEnum>(MENU_CODE_PLAYER_1_CONTROLS + k));
    rows.push_back(BackRow(Keep(controls_back), MENU_CODE_BACK_TO_MAIN));
    // Row 4 is Back; the ring is made before the header rows join the list.
    LinkRing(rows, 0, 4);
    rows[4].links[NEIGHBOR_LEFT] = 0; // Left on Back goes to "Player 1"
    AddHeaderRows(rows, "Player Controls Menu", Keep(controls_headerleft), Keep(controls_headerright),
                  Keep(controls_title));
    BuildScreen(controlsmenu, rows, 0, MENU_CODE_BACK_TO_MAIN);

    // A screen with a single control and no Back row; the code given to BuildScreen leads back to
    // the player list.
    std::vector<ScreenRow> panel = {{RowKind::Custom, Keep(inputcontrols), 94, 10}};
    panel[0].make = makeInputPanel;
    panel[0].flags = ROW_AUTOMODIFY;
    BuildScreen(playercontrolsmenu, panel, 0, MENU_CODE_BACK_TO_CONTROLS);
}
