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
// be loaded. Uses the current entries of the pack, music and map catalogues.
bool LoadAndSplashScreen();

// Dims the menu backdrop for good with the menu's shade, as the splash leaves it and as a
// menu pack change must again; nothing when either picture is missing.
void DimMenuBackdrop();

// The per-slot skin sprite sets (spr_player, spr_pluvet, spr_fusebud) that the splash
// creates in its loading frame: start-up releases them at shutdown.
void DeleteSkinSprites();
