// The game up to its main menu, for the start-up budget (startup_bench's
// BM_StartupToMainMenu runs it as a child): the program's own entry with the real menu;
// player 1 presses Select whenever the splash sleeps, so the logo is skipped and the splash
// ends on the frame after loading. When the menu has built its screens and shown its first
// frame (its first wait for the next frame), one byte goes to the descriptor named by
// HOPBRAWL_MENU_FD and the process ends at once: only the way to the menu is measured.

#include "match/startup.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "support/key_events.h"

#include <SDL.h>

#include <cstdlib>

#include <unistd.h>

namespace {

bool g_menuRunning = false;

class ProbeClock : public Clock {
  public:
    uint32_t ticks() override { return systemClock().ticks(); }
    void delay(uint32_t ms) override {
        if (g_menuRunning) {
            const char* fd = getenv("HOPBRAWL_MENU_FD");
            const char shown = 'M';
            if (fd && write(atoi(fd), &shown, 1) != 1) _exit(2);
            _exit(0);
        }
        SDL_Event pending;
        if (SDL_PeepEvents(&pending, 1, SDL_PEEKEVENT, SDL_KEYDOWNMASK) == 0) {
            pushKey(SDLK_RETURN);
        }
        systemClock().delay(ms);
    }
};

} // namespace

int main(int, char**) {
    ProbeClock clock;
    setClock(&clock);
    const MenuEntry menu = {[] { g_Menu.CreateMenu(); },
                            [] {
                                g_menuRunning = true;
                                g_Menu.RunMenu();
                            }};
    return hopbrawl_main(menu);
}
