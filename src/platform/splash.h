#pragma once

// The splash screen, the last step of start-up: a fading logo, the title fading in, every
// remaining asset loaded in one frame under "Loading...", then contributor lines rising
// while the game waits for Select, Cancel or Random of any player.

// Data-relative pictures of the splash (menu pack) and the default map background (game
// pack), which start-up cannot do without.
extern const char* const g_szSplashLogoPath;
extern const char* const g_szSplashCreditsPath;
extern const char* const g_szDefaultBackgroundPath;

// True when a player continues; false when the user quits (the window closed, Alt+F4) or
// after a key press when the logo, the credits picture or the default background cannot
// be loaded. Reads and sets the current packs of the catalogue globals.
bool LoadAndSplashScreen();
