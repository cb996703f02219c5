// The entry point: hands the menu's build and run steps to the program's start-to-end run.

#include "match/startup.h"
#include "menu/menu.h"

int main(int, char**) {
    const MenuEntry menu = {[] { g_Menu.CreateMenu(); }, [] { g_Menu.RunMenu(); }};
    return hopbrawl_main(menu);
}
