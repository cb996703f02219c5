#pragma once

// The game drawn on a terminal gives the terminal back the title it had. The drawing library
// under SDL's "caca" driver titles the terminal "caca for ncurses" as it starts and "" as it
// ends, and the terminal library's own save and restore of the title (in smcup and rmcup, on
// an xterm) come after the first and after the last: the terminal would be left with the
// drawing library's title. Where the terminal keeps a stack of titles, a save is written before
// the drawing library's first title and a restore after the terminal library gave the terminal
// back, on the descriptor both libraries draw on (standard output).
//
// SDL starts the drawing library inside SDL_Init, which titles the terminal before SDL_Init
// returns: the game cannot tell from SDL's chosen driver in time. So the library's start and
// end, which SDL calls by name, are this module's: each calls the library's own, with the save
// before the start and the restore after the end. The save is thus written only when the game
// really draws with it, and the restore on every way the game ends that goes through SDL_Quit
// (the end of the main loop, an exit, SDL's handler of a fatal signal). A start that failed
// (the library finds no output it can draw on) is not followed by the library's end, which
// would crash on the display it never made: SDL ends the driver all the same, and the game
// then ends with SDL's message and a failure status.

// Read before SDL_Init: whether standard output is a terminal that keeps a stack of titles, that
// is, whose terminfo entry (TERM) saves the title in its smcup and restores it in its rmcup, as
// xterm's does ("\033[22;0;0t" and "\033[23;0;0t"). Only then is the title saved and restored.
bool terminal_titleBeforeVideo();
