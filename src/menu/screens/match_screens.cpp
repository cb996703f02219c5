// The screens around every match: team selection, the scoreboard and the bonus wheel.

#include "menu/menu.h"
#include "menu/screens/screen_table.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "ui/bonus_wheel.h"
#include "ui/player_select.h"
#include "ui/scoreboard.h"

#include <vector>

namespace {

// Reached through row.make when BuildScreen meets the Custom row. Only the position comes from the
// row; the sprite is fixed here.
UI_Control* makeTeamSelect(const ScreenRow& row) {
    return new MI_TeamSelect(&spr_player_select_background, row.x, row.y);
}

UI_Control* makeScoreboard(const ScreenRow& row) {
    return new MI_TournamentScoreboard(&spr_tournament_background, row.x, row.y);
}

UI_Control* makeBonusWheel(const ScreenRow& row) {
    return new MI_BonusWheel(&spr_tournament_powerup_splash, &spr_storedpoweruplarge, row.x, row.y);
}

} // namespace

void Menu::CreateTeamSelectMenu() {
    std::vector<ScreenRow> rows = {{RowKind::Custom, Keep(teamselect), 112, 96}};
    // makeWidget calls make on a Custom row without testing it, so it must be set before
    // BuildScreen.
    rows[0].make = makeTeamSelect;
    rows[0].flags = ROW_AUTOMODIFY;
    // The header goes in after the control, which therefore stays row 0, the number passed as head
    // below.
    AddHeaderRows(rows, "Team and Character Selection", Keep(teamselect_headerleft),
                  Keep(teamselect_headerright), Keep(teamselect_title));
    BuildScreen(teamselectmenu, rows, 0, MENU_CODE_BACK_TO_MAIN);
}

void Menu::CreateScoreboardMenu() {
    // The board and its heading are decoration, drawn under Next, the only control.
    enum { BOARD, HEADER, NEXT };
    // The rows must stand in the order of the enum above, whose values index this vector and name
    // the head.
    std::vector<ScreenRow> rows = {
        {RowKind::Custom, Keep(scoreboard), 70, 98},
        {RowKind::Image, Keep(scoreboard_header), 124, 12},
        {RowKind::Button, Keep(scoreboard_next), 220, 416, "Next", 200, 1, MENU_CODE_SCOREBOARD_NEXT},
    };
    rows[BOARD].make = makeScoreboard;
    rows[BOARD].flags = ROW_DECORATION;
    rows[HEADER].sprite = &spr_scoreboard;
    rows[HEADER].srcw = 386;
    rows[HEADER].srch = 59;
    rows[HEADER].flags = ROW_DECORATION;
    // Cancel sends the same code as the Next button, so both ways off the scoreboard lead to the
    // same handling.
    BuildScreen(scoreboardmenu, rows, NEXT, MENU_CODE_SCOREBOARD_NEXT);
}

void Menu::CreateBonusWheelMenu() {
    std::vector<ScreenRow> rows = {{RowKind::Custom, Keep(bonuswheel), 144, 38}};
    rows[0].make = makeBonusWheel;
    // This screen has no header and no Back button: the wheel is its one control and its head.
    BuildScreen(bonuswheelmenu, rows, 0, MENU_CODE_BONUS_WHEEL_DONE);
}
