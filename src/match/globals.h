#pragma once

// Every global object of the game, declared here and defined in globals.cpp in the
// order in which the game needs them constructed (and destroyed, in reverse).

#include <SDL.h>

#include <cstdint>

// ---- Display -------------------------------------------------------------------------
extern SDL_Surface* screen;      // the 640x480 16-bit draw buffer
extern SDL_Surface* real_screen; // the 320x240 display
extern SDL_Surface* blitdest;    // where sprites and fonts draw; screen except while rendering elsewhere
extern int16_t x_shake;          // screen-shake offsets added to every blit
extern int16_t y_shake;
