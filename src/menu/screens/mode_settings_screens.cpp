// The settings screens of the twelve modes that have settings of their own.

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"

#include <vector>

void Menu::CreateModeSettingsMenus() {
    struct ModePage {
        int mode;
        const char* title;
    };
    static const ModePage kPages[] = {
        {3, "Jail Mode Menu"},
        {4, "Coin Collection Mode Menu"},
        {7, "Capture The Flag Mode Menu"},
        {8, "Chicken Mode Menu"},
        {9, "Tag Mode Menu"},
        {10, "Star Mode Menu"},
        {11, "Domination Mode Menu"},
        {12, "King of the Hill Mode Menu"},
        {13, "Race Mode Menu"},
        {5, "Stomp Mode Menu"},
        {15, "Frenzy Mode Menu"},
        {16, "Survival Mode Menu"},
    };
    for (const ModePage& page : kPages)
        BuildTitledPage(modesettingsmenu[page.mode], page.title, MENU_CODE_BACK_TO_GAME_SETUP);
}
