// Ctrl+C, SIGINT and SIGTERM for the game drawn on a terminal (see the header).

#include "platform/terminal_quit.h"

#include <SDL.h>

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

int g_interruptKey = -1;

bool atDefault(int signal) {
    struct sigaction action;
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_DFL;
}

// What SDL's own handler does in a window: every loop of the game reads the quit request
// and ends the game as when the window is closed.
void pushQuit(int) {
    SDL_Event event;
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// The terminal is raw: its interrupt key comes as a key press. It becomes the SIGINT the
// terminal would have sent, and no key.
int SDLCALL interruptKeyToSignal(const SDL_Event* event) {
    if (event->type != SDL_KEYDOWN || static_cast<int>(event->key.keysym.sym) != g_interruptKey) return 1;
    raise(SIGINT);
    return 0;
}

} // namespace

TerminalBeforeVideo terminal_beforeVideo() {
    TerminalBeforeVideo before;
    termios mode;
    if (tcgetattr(STDIN_FILENO, &mode) == 0 && (mode.c_lflag & ISIG) && mode.c_cc[VINTR] != _POSIX_VDISABLE)
        before.interruptKey = mode.c_cc[VINTR];
    before.sigintAtDefault = atDefault(SIGINT);
    before.sigtermAtDefault = atDefault(SIGTERM);
    return before;
}

void terminal_quitAsInAWindow(const TerminalBeforeVideo& before) {
    char driver[16];
    if (!SDL_VideoDriverName(driver, sizeof driver) || strcmp(driver, "caca") != 0) return;

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = pushQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (before.sigintAtDefault) sigaction(SIGINT, &action, nullptr);
    if (before.sigtermAtDefault) sigaction(SIGTERM, &action, nullptr);

    g_interruptKey = before.interruptKey;
    if (g_interruptKey >= 0) SDL_SetEventFilter(interruptKeyToSignal);
}
