// The entry point: hands the menu's build and run steps to the program's start-to-end run.

#include "match/startup.h"
#include "menu/menu.h"
#include "platform/standard_descriptors.h"

#include <cstdio>

int main(int, char**) {
    // Done already by the time main runs, before the static initialisers (the catalogues open
    // their folders while constructed); the call is what links it into the game.
    openStandardDescriptors();
    // Each line reaches a log or a pipe as it is printed, not only at the end (or never, when
    // the program is killed).
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const MenuEntry menu = {[] { g_Menu.CreateMenu(); }, [] { g_Menu.RunMenu(); }};
    return hopbrawl_main(menu);
}
