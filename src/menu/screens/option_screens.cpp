// The options screen and its gameplay, team, graphics and sound pages.

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"
#include "ui/basic_widgets.h"

#include <vector>

void Menu::CreateOptionScreens() {
    std::vector<ScreenRow> rows = {
        {RowKind::Button, Keep(options_gameplay), 120, 80, "Gameplay", 400, 1, MENU_CODE_TO_GAMEPLAY_OPTIONS},
        {RowKind::Button, Keep(options_team), 120, 120, "Team", 400, 1, MENU_CODE_TO_TEAM_OPTIONS},
        {RowKind::Button, Keep(options_itemselection), 120, 160, "Item Selection", 400, 1,
         MENU_CODE_TO_ITEM_SELECTION},
        {RowKind::Button, Keep(options_itemsettings), 120, 200, "Item Settings", 400, 1,
         MENU_CODE_TO_ITEM_SETTINGS},
        {RowKind::Button, Keep(options_weapons), 120, 240, "Weapons & Projectiles", 400, 1,
         MENU_CODE_TO_WEAPON_OPTIONS},
        {RowKind::Button, Keep(options_graphics), 120, 280, "Graphics", 400, 1,
         MENU_CODE_TO_GRAPHICS_OPTIONS},
        // Without sound output the sound page cannot be reached.
        {RowKind::Button, Keep(options_sound), 120, 320, "Sound", 400, 1,
         game_values.soundcapable ? MENU_CODE_TO_SOUND_OPTIONS : MENU_CODE_NONE},
        BackRow(Keep(options_back), MENU_CODE_BACK_TO_MAIN),
    };
    LinkRing(rows, 0, 7);
    AddHeaderRows(rows, "Options Menu", Keep(options_headerleft), Keep(options_headerright),
                  Keep(options_title));
    BuildScreen(optionsmenu, rows, 0, MENU_CODE_BACK_TO_MAIN);

    BuildTitledPage(graphicsmenu, "Graphics Options Menu", MENU_CODE_BACK_TO_OPTIONS);
    BuildTitledPage(teammenu, "Team Options Menu", MENU_CODE_BACK_TO_OPTIONS);
    BuildTitledPage(gameplaymenu, "Gameplay Options Menu", MENU_CODE_BACK_TO_OPTIONS);
    BuildTitledPage(soundmenu, "Sound Options Menu", MENU_CODE_BACK_TO_OPTIONS);
}
