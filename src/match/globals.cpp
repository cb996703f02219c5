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


// ---- 11. Effect layers -------------------------------------------------------


// ---- 12. Object containers ---------------------------------------------------


// ---- 13. Kill-streak award texts ---------------------------------------------


// ---- 14. Sounds --------------------------------------------------------------
sfxSound sfx_announcer[12];
sfxSound sfx_mip;
sfxSound sfx_deathsound;
sfxSound sfx_jump;
sfxSound sfx_skid;
sfxSound sfx_capejump;
sfxSound sfx_invinciblemusic;
sfxSound sfx_extraguysound;
sfxSound sfx_sprout;
sfxSound sfx_collectpowerup;
sfxSound sfx_collectfeather;
sfxSound sfx_storepowerup;
sfxSound sfx_breakblock;
sfxSound sfx_bump;
sfxSound sfx_coin;
sfxSound sfx_fireball;
sfxSound sfx_springjump;
sfxSound sfx_timewarning;
sfxSound sfx_hit;
sfxSound sfx_chicken;
sfxSound sfx_transform;
sfxSound sfx_kobin;
sfxSound sfx_pause;
sfxSound sfx_fusebudsound;
sfxSound sfx_areatag;
sfxSound sfx_cannon;
sfxSound sfx_burnup;
sfxSound sfx_pipe;
sfxSound sfx_thunder;
sfxSound sfx_slowdownmusic;
sfxSound sfx_storedpowerupsound;
sfxSound sfx_kicksound;
sfxSound sfx_racesound;
sfxSound sfx_zoomrodsound;
sfxSound sfx_boomerang;
sfxSound sfx_spit;
sfxSound sfx_starwarning;
sfxSound sfx_powerdown;
sfxSound sfx_switchpress;
sfxSound sfx_superspring;
sfxSound sfx_secret;
sfxSound sfx_drakmorlaugh;
sfxSound sfx_gameover;
sfxSound sfx_stun;

// ---- 15. Music slots ---------------------------------------------------------
sfxMusic backgroundmusic[5];

// ---- 16. Catalogues (each scans its directory while constructed) -------------


// ---- 17. The menu ------------------------------------------------------------


// ---- 18. Game values ---------------------------------------------------------

// ---- Plain globals ---------------------------------------------------------------------
SDL_Surface* screen = nullptr;
SDL_Surface* real_screen = nullptr;
SDL_Surface* blitdest = nullptr;
int16_t x_shake = 0;
int16_t y_shake = 0;

// ---- Sound ---------------------------------------------------------------------------
sfxSound* g_PlayingSoundChannels[16] = {};
bool fResumeMusic = true;
