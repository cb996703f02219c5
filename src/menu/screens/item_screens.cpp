// The weapon page, the item selection page with its weight sliders, and the item settings
// page.

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"

#include <vector>

// Screen slot (left column top to bottom, then the right column) to powerup number.
const int16_t iPowerupPositionMap[20] = {1, 2, 3, 4,  0, 18, 5,  11, 19, 17,
                                         6, 8, 7, 10, 9, 16, 12, 13, 14, 15};
// Powerup number to screen slot.
const int16_t iPowerupDisplayMap[20] = {4, 0, 1, 2, 3, 6, 10, 12, 11, 14, 13, 7, 16, 17, 18, 19, 15, 9, 5, 8};

void Menu::CreateWeaponAndItemScreens() {
    BuildTitledPage(weaponsmenu, "Projectile & Weapon Options Menu", MENU_CODE_BACK_TO_OPTIONS);
    BuildTitledPage(itemselectionmenu, "Item Selection Menu", MENU_CODE_BACK_TO_OPTIONS);
    BuildTitledPage(itemsettingsmenu, "Item Settings Menu", MENU_CODE_BACK_TO_OPTIONS);
}
