// The game setup, map browser and tour stop screens.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/maplist.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/path.h"
#include "ui/map_browser.h"
#include "ui/map_field.h"
#include "ui/select_field.h"
#include "ui/tour_stop.h"
#include "ui/value_fields.h"

#include <vector>

namespace {

// Builds the game setup, map browser and tour stop screens as tables of rows, which BuildScreen
// turns into widgets. The functions ahead of the Menu methods are the rows' `fill` and `make`
// callbacks: they read position, index and binding from the row, so these must be set before the
// build. A row's place in the vector is the number that links and the head control use, so the
// order of pushes and the row constants must change together.
void fillModes(MI_SelectField& field, int) {
    for (int16_t i = 0; i < NUM_GAMEMODES; i++)
        field.Add(gamemodes[i]->GetModeName(), i, "", false, false);
}

// The mode is the row's index. All 21 entries are read with no check for an end, so every mode's
// option table must hold at least that many.
void fillGoals(MI_SelectField& field, int mode) {
    const ModeOption* options = gamemodes[mode]->GetOptions();
    for (int n = 0; n < 21; n++)
        field.Add(options[n].text, options[n].value, "", false, false);
}

// The item values are the mode numbers, so the setting bound through shortdata is an index into
// gamemodes. Key 0 agrees with the goal fields, of which only that of mode 0 starts visible.
UI_Control* makeModeField(const ScreenRow& row) {
    auto* field = new MI_ImageSelectField(&spr_selectfield, &menu_mode_small, row.x, row.y, row.title,
                                          row.width, row.indent, 16, 16);
    fillModes(*field, 0);
    field->SetData(row.shortdata, nullptr, nullptr);
    field->SetKey(0);
    field->SetItemChangedCode(row.code);
    return field;
}

UI_Control* makeMapField(const ScreenRow& row) {
    return new MI_MapField(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent, true);
}

// The filter list box: the eight automatic filters, then one line per filter file.
UI_Control* makeFilterScroll(const ScreenRow& row) {
    auto* box = new MI_MapFilterScroll(&menu_plain_field, row.x, row.y, row.width, 9);
    for (int k = 0; k < NUM_AUTOMATIC_MAP_FILTERS; k++)
        box->Add(g_szAutoFilterNames[k], g_iAutoFilterIcons[k]);
    for (int j = 0; j < filterslist.GetCount(); j++) {
        char name[128];
        GetNameFromFileName(name, filterslist.GetIndex(static_cast<unsigned int>(j)), sizeof(name));
        // Icons of filter files follow those of the automatic filters in one array, so file 0
        // takes entry NUM_AUTOMATIC_MAP_FILTERS. Without the array each file gets icon 0.
        box->Add(name,
                 game_values.mapfiltericons ? game_values.mapfiltericons[NUM_AUTOMATIC_MAP_FILTERS + j] : 0);
    }
    return box;
}

UI_Control* makeMapBrowser(const ScreenRow&) {
    return new MI_MapBrowser();
}

UI_Control* makeTourStop(const ScreenRow& row) {
    return new MI_TourStop(row.x, row.y);
}

} // namespace

// Needs gamemodes filled, as each mode gives a goal row. The later row numbers shift with the mode
// count: with 10 modes the goals take rows 2 to 11, Settings is 12 and No is 25. Header rows take
// three places and the dialog frame one. Links are int8_t, so the last number, NUM_GAMEMODES + 15,
// must stay within 127.
void Menu::CreateGameSetupMenu() {
    // Row numbers: the list order of the screen.
    constexpr int START = 0, MODE = 1, GOAL = 2, SETTINGS = GOAL + NUM_GAMEMODES, MAP = SETTINGS + 1,
                  FILTERS = MAP + 1, THUMBS = FILTERS + 1, FILTERBOX = THUMBS + 1, DIALOG = FILTERBOX + 4,
                  FILTERICON = DIALOG + 3, YES = FILTERICON + 1, NO = YES + 1;
    constexpr int LAST_GOAL = SETTINGS - 1;

    std::vector<ScreenRow> rows;
    rows.emplace_back(RowKind::Button, Keep(gamesetup_start), 70, 45, "Start", 500, 0, MENU_CODE_START_GAME);
    rows.emplace_back(RowKind::Custom, Keep(gamesetup_mode), 70, 85, "Mode", 500, 120,
                      MENU_CODE_MODE_CHANGED);
    rows[MODE].make = makeModeField;
    rows[MODE].shortdata = &currentgamemode;
    // The goal fields lie on top of each other at (70, 125), each bound to its own mode's goal,
    // and only the first starts visible.
    for (int i = 0; i < NUM_GAMEMODES; i++) {
        ScreenRow goal(RowKind::SelectField, Keep(gamesetup_goal[i]), 70, 125, gamemodes[i]->GetGoalName(),
                       352, 120);
        goal.fill = fillGoals;
        goal.index = i;
        goal.shortdata = &gamemodes[i]->goal;
        if (i != 0) goal.flags = ROW_HIDDEN;
        const int row = GOAL + i;
        // The goals form a chain that includes the hidden ones. With 3 modes (rows 2 to 4), row 3
        // leads up to 2 and down to 4, and row 4 leads down to the map field, row 6.
        goal.links[NEIGHBOR_UP] = static_cast<int8_t>(i == 0 ? MODE : row - 1);
        goal.links[NEIGHBOR_DOWN] = static_cast<int8_t>(i == NUM_GAMEMODES - 1 ? MAP : row + 1);
        goal.links[NEIGHBOR_LEFT] = static_cast<int8_t>(i == 0 ? NO_ROW : row - 1);
        goal.links[NEIGHBOR_RIGHT] = SETTINGS;
        rows.push_back(goal);
    }
    rows.emplace_back(RowKind::Button, Keep(gamesetup_settings), 430, 125, "Settings", 140, 0,
                      MENU_CODE_TO_MODE_SETTINGS);
    rows.emplace_back(RowKind::Custom, Keep(gamesetup_map), 70, 165, "Map", 500, 120);
    rows[MAP].make = makeMapField;
    rows.emplace_back(RowKind::Button, Keep(gamesetup_filters), 430, 205, "Filters", 140, 0,
                      MENU_CODE_TO_MAP_FILTERS);
    rows.emplace_back(RowKind::Button, Keep(gamesetup_thumbs), 430, 245, "Thumbs", 140, 0,
                      MENU_CODE_TO_MAP_BROWSER);
    rows.emplace_back(RowKind::Custom, Keep(gamesetup_filterscroll), 120, 72, nullptr, 400);
    rows[FILTERBOX].make = makeFilterScroll;
    // No link leads to or from this box, so the neighbour links never bring the focus here.
    rows[FILTERBOX].flags = ROW_AUTOMODIFY | ROW_HIDDEN;
    AddHeaderRows(rows, "Single Game Menu", Keep(gamesetup_headerleft), Keep(gamesetup_headerright),
                  Keep(gamesetup_title));
    AddDialogFrameRows(rows, Keep(gamesetup_dialogimage));
    rows.push_back(DialogTextRow(Keep(gamesetup_dialogtext1), "Exit", 195));
    rows.push_back(DialogTextRow(Keep(gamesetup_dialogtext2), "Tournament", 220));
    // Lies over the right part of the Filters button, which starts at (430, 205) and is 140 wide.
    // It must be pushed between the dialog texts and Yes to match FILTERICON.
    ScreenRow icon(RowKind::Image, Keep(gamesetup_filtericon), 530, 213);
    icon.sprite = &menu_map_filter;
    icon.srcy = 48;
    icon.srcw = icon.srch = 16;
    icon.flags = ROW_DECORATION | ROW_HIDDEN;
    rows.push_back(icon);
    rows.push_back(DialogButtonRow(Keep(gamesetup_dialogyes), "Yes", 235, MENU_CODE_EXIT_TOURNAMENT_YES));
    rows.push_back(DialogButtonRow(Keep(gamesetup_dialogno), "No", 325, MENU_CODE_EXIT_TOURNAMENT_NO));

    // Overwrites all four neighbours of a row. The index is unchecked, so this may run only after
    // the last row is pushed.
    auto link = [&](int row, int up, int down, int left, int right) {
        rows[row].links[NEIGHBOR_UP] = static_cast<int8_t>(up);
        rows[row].links[NEIGHBOR_DOWN] = static_cast<int8_t>(down);
        rows[row].links[NEIGHBOR_LEFT] = static_cast<int8_t>(left);
        rows[row].links[NEIGHBOR_RIGHT] = static_cast<int8_t>(right);
    };
    // Start and Thumbs name each other, which closes the vertical ring.
    link(START, THUMBS, MODE, NO_ROW, NO_ROW);
    link(MODE, START, GOAL, NO_ROW, NO_ROW);
    // Settings to the left and Map upwards enter the goal chain at its last row; from there the Up
    // links pass through the earlier goals to Mode.
    link(SETTINGS, MODE, MAP, LAST_GOAL, NO_ROW);
    link(MAP, LAST_GOAL, FILTERS, NO_ROW, NO_ROW);
    link(FILTERS, MAP, THUMBS, NO_ROW, NO_ROW);
    link(THUMBS, FILTERS, START, NO_ROW, NO_ROW);
    // Yes and No link only to each other, so the arrows can't leave the dialog.
    link(YES, NO_ROW, NO_ROW, NO_ROW, NO);
    link(NO, NO_ROW, NO_ROW, YES, NO_ROW);

    BuildScreen(gamesetupmenu, rows, START, MENU_CODE_LEAVE_GAME_SETUP);
    // Must follow BuildScreen: gamesetup_map is assigned only when the row's widget is made.
    savedmapname = gamesetup_map->GetMapName();
}

void Menu::CreateMapBrowserMenu() {
    std::vector<ScreenRow> rows = {{RowKind::Custom, Keep(mapbrowser), 0, 0}};
    rows[0].make = makeMapBrowser;
    rows[0].flags = ROW_AUTOMODIFY;
    BuildScreen(mapbrowsermenu, rows, 0, MENU_CODE_MAP_BROWSER_CLOSED);
}

void Menu::CreateTourStopMenu() {
    // The frame is row 1 and the text row 2, so a row added before the buttons moves both numbers.
    constexpr int PANEL = 0, YES = 3, NO = 4;
    std::vector<ScreenRow> rows = {{RowKind::Custom, Keep(tourstop), 70, 45}};
    rows[PANEL].make = makeTourStop;
    AddDialogFrameRows(rows, Keep(tourstop_dialogimage));
    rows.push_back(DialogTextRow(Keep(tourstop_dialogtext), "Exit Tour", 205));
    rows.push_back(DialogButtonRow(Keep(tourstop_dialogyes), "Yes", 235, MENU_CODE_EXIT_TOUR_YES));
    rows.push_back(DialogButtonRow(Keep(tourstop_dialogno), "No", 325, MENU_CODE_EXIT_TOUR_NO));
    rows[YES].links[NEIGHBOR_RIGHT] = NO;
    rows[NO].links[NEIGHBOR_LEFT] = YES;
    // Cancelling sends the same code as the game setup screen, so a change to its handling affects
    // both.
    BuildScreen(tourstopmenu, rows, PANEL, MENU_CODE_LEAVE_GAME_SETUP);
}
