#pragma once

// The program from start to end: start-up, the loop on the run state, shutdown. All global
// objects (match/globals.cpp) already exist when it starts and are destroyed after it ends.

// The menu as start-up runs it. The menu stands above the match, so the program's entry
// hands it down: `create` builds every screen once, after the loading; `run` is the menu
// loop, which returns with the run state at RUN_IN_GAME (a match is loaded) or RUN_QUIT.
struct MenuEntry {
    void (*create)();
    void (*run)();
};

// The whole program; main() only returns its answer. After the loading it builds the
// menu, runs it once and then runs the menu or the game loop by the run state until it
// says quit. Answers the exit status: 0 after a quit, also during loading; 1 when the
// program cannot run (a pack catalogue without packs, a display that does not open).
int hopbrawl_main(const MenuEntry& menu);

// The mode settings' defaults, then the options file over the game values; the goals it
// holds go to the modes (which must exist).
void ReadGameOptions();

// Switches the display to full screen. A display that refuses it stays or goes back to a
// window, and game_values.fullscreen turns false. blitdest follows the new draw buffer.
void EnterFullScreen();
