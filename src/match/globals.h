#pragma once

// Every global object of the game, declared here and defined in globals.cpp in the
// order in which the game needs them constructed (and destroyed, in reverse).

#include "effects/eyecandy.h"
#include "map/map.h"

#include <SDL.h>

#include <cstdint>

// ---- 1-9. Sprites and fonts (empty until the loaders fill them) --------------


// ---- 10. The map -------------------------------------------------------------
extern CMap g_map; // the level being played or previewed, with the tile set

// ---- 11. Effect layers -------------------------------------------------------
extern CEyecandyContainer eyecandyback;  // effects drawn behind the players
extern CEyecandyContainer eyecandyfront; // effects drawn over the scene

// ---- 12. Object containers ---------------------------------------------------


// ---- 13. Kill-streak award texts ---------------------------------------------


// ---- 14. Sounds --------------------------------------------------------------


// ---- 15. Music slots ---------------------------------------------------------


// ---- 16. Catalogues (each scans its directory while constructed) -------------


// ---- 17. The menu ------------------------------------------------------------


// ---- 18. Game values ---------------------------------------------------------

// ---- Display -------------------------------------------------------------------------
extern SDL_Surface* screen;      // the 640x480 16-bit draw buffer
extern SDL_Surface* real_screen; // the 320x240 display
extern SDL_Surface* blitdest;    // where sprites and fonts draw; screen except while rendering elsewhere
extern int16_t x_shake;          // screen-shake offsets added to every blit
extern int16_t y_shake;
