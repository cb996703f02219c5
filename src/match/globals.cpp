// The one translation unit that defines the game's global objects. Static construction
// order across translation units is unspecified, so every global with a constructor that
// matters lives here, in the order the game needs:
//   1-9   sprites and fonts (empty until the loaders fill them)
//   10    the map
//   11    the effect layers
//   12    the object containers
//   13    the kill-streak award texts
//   14    sounds
//   15    music slots
//   16    catalogues (each scans its directory while constructed)
//   17    the menu
//   18    the game values
// followed by the plain globals, which have no constructor.

#include "match/globals.h"

// ---- 1-9. Sprites and fonts (empty until the loaders fill them) --------------


// ---- 10. The map -------------------------------------------------------------
CMap g_map;

// ---- 11. Effect layers -------------------------------------------------------
CEyecandyContainer eyecandyback;
CEyecandyContainer eyecandyfront;

// ---- 12. Object containers ---------------------------------------------------


// ---- 13. Kill-streak award texts ---------------------------------------------


// ---- 14. Sounds --------------------------------------------------------------


// ---- 15. Music slots ---------------------------------------------------------


// ---- 16. Catalogues (each scans its directory while constructed) -------------


// ---- 17. The menu ------------------------------------------------------------


// ---- 18. Game values ---------------------------------------------------------

// ---- Plain globals ---------------------------------------------------------------------
SDL_Surface* screen = nullptr;
SDL_Surface* real_screen = nullptr;
SDL_Surface* blitdest = nullptr;
int16_t x_shake = 0;
int16_t y_shake = 0;
