#pragma once

#include <SDL.h>

#include <cstdint>

// Raw pixel access for tests: reads and writes the pixel value in the surface's own
// format (1, 2, 3 or 4 bytes per pixel), locking when SDL needs it.
uint32_t getPixel(SDL_Surface* surface, int x, int y);
void putPixel(SDL_Surface* surface, int x, int y, uint32_t value);

// The same through RGB, mapped into the surface's format.
void putRGB(SDL_Surface* surface, int x, int y, uint8_t r, uint8_t g, uint8_t b);
SDL_Color getRGB(SDL_Surface* surface, int x, int y);
void fillRGB(SDL_Surface* surface, uint8_t r, uint8_t g, uint8_t b);

// A software surface of the given size and depth (16 bits: 565).
SDL_Surface* makeSurface(int w, int h, int bpp = 16);
