#pragma once

// The game drawn on a terminal (SDL's "caca" driver, chosen where there is no X display):
// Ctrl+C, SIGINT and SIGTERM end it as they end the windowed game, with a quit request on
// SDL's event queue.
//
// In a window SDL answers SIGINT and SIGTERM with SDL_QUIT itself, but only for a signal
// still at its default when the event loop starts. On a terminal the terminal library
// starts first and takes both signals with a handler that puts the terminal back and
// ends the program with status 1; and it sets the terminal raw, so Ctrl+C arrives as a
// key instead of as SIGINT.

// What SDL and the terminal library take over: the terminal's interrupt key and whether
// the two quit signals were at their default.
struct TerminalBeforeVideo {
    int interruptKey = -1; // the key the terminal turned into SIGINT; -1 for none
    bool sigintAtDefault = false;
    bool sigtermAtDefault = false;
};

// Read before SDL_Init, from standard input (where the terminal library reads its keys).
TerminalBeforeVideo terminal_beforeVideo();

// After SDL_Init, and only when SDL draws on the terminal: SIGINT and SIGTERM that were at
// their default put SDL_QUIT on the event queue, as SDL's own handlers do in a window, and
// the interrupt key pressed raises SIGINT, as the terminal would have.
void terminal_quitAsInAWindow(const TerminalBeforeVideo& before);
