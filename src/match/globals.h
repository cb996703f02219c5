#pragma once

// Every global object of the game, declared here and defined in globals.cpp in the
// order in which the game needs them constructed (and destroyed, in reverse).

#include <SDL.h>

#include <cstdint>

// ---- 1-9. Sprites and fonts (empty until the loaders fill them) --------------


// ---- 10. The map -------------------------------------------------------------


// ---- 11. Effect layers -------------------------------------------------------


// ---- 12. Object containers ---------------------------------------------------


// ---- 13. Kill-streak award texts ---------------------------------------------


// ---- 14. Sounds --------------------------------------------------------------
#include "platform/sfx.h"

// The announcer's twelve sounds (loaded when a game starts), then the 43 game sounds
// in the order of the sound manifest.
extern sfxSound sfx_announcer[12];
extern sfxSound sfx_mip;
extern sfxSound sfx_deathsound;
extern sfxSound sfx_jump;
extern sfxSound sfx_skid;
extern sfxSound sfx_capejump;
extern sfxSound sfx_invinciblemusic;
extern sfxSound sfx_extraguysound;
extern sfxSound sfx_sprout;
extern sfxSound sfx_collectpowerup;
extern sfxSound sfx_collectfeather;
extern sfxSound sfx_storepowerup;
extern sfxSound sfx_breakblock;
extern sfxSound sfx_bump;
extern sfxSound sfx_coin;
extern sfxSound sfx_fireball;
extern sfxSound sfx_springjump;
extern sfxSound sfx_timewarning;
extern sfxSound sfx_hit;
extern sfxSound sfx_chicken;
extern sfxSound sfx_transform;
extern sfxSound sfx_kobin;
extern sfxSound sfx_pause;
extern sfxSound sfx_fusebudsound;
extern sfxSound sfx_areatag;
extern sfxSound sfx_cannon;
extern sfxSound sfx_burnup;
extern sfxSound sfx_pipe;
extern sfxSound sfx_thunder;
extern sfxSound sfx_slowdownmusic;
extern sfxSound sfx_storedpowerupsound;
extern sfxSound sfx_kicksound;
extern sfxSound sfx_racesound;
extern sfxSound sfx_zoomrodsound;
extern sfxSound sfx_boomerang;
extern sfxSound sfx_spit;
extern sfxSound sfx_starwarning;
extern sfxSound sfx_powerdown;
extern sfxSound sfx_switchpress;
extern sfxSound sfx_superspring;
extern sfxSound sfx_secret;
extern sfxSound sfx_drakmorlaugh;
extern sfxSound sfx_gameover;
extern sfxSound sfx_stun;

// ---- 15. Music slots ---------------------------------------------------------
// 0 game track, 1 results jingle (also a beaten boss), 2 menu music, 3 tournament menu
// music, 4 tournament end music.
extern sfxMusic backgroundmusic[5];

// ---- 16. Catalogues (each scans its directory while constructed) -------------


// ---- 17. The menu ------------------------------------------------------------


// ---- 18. Game values ---------------------------------------------------------

// ---- Display -------------------------------------------------------------------------
extern SDL_Surface* screen;      // the 640x480 16-bit draw buffer
extern SDL_Surface* real_screen; // the 320x240 display
extern SDL_Surface* blitdest;    // where sprites and fonts draw; screen except while rendering elsewhere
extern int16_t x_shake;          // screen-shake offsets added to every blit
extern int16_t y_shake;

// ---- Sound ---------------------------------------------------------------------------
extern sfxSound* g_PlayingSoundChannels[16]; // per mixer channel the sound playing on it, null when free
extern bool fResumeMusic;                    // the resume flag of the last music start
