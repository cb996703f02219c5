#pragma once

// The glyph table of a bitmap font: glyph boundaries read from the image's top row, and
// text written and measured with it.

#include <SDL.h>

#include <cstdint>

// Glyph table of a bitmap font: row 0 of the image marks the glyph boundaries with
// magenta runs; glyph k (character 33 + k) lies between runs k and k + 1.
struct GlyphTable {
    SDL_Surface* image; // owned, kept in its file format, colour key = bottom-left pixel
    int32_t marks[512]; // run k: marks[2k] start column, marks[2k + 1] end column (exclusive)
    int32_t runs;       // number of runs recorded (at most 256)
    int32_t lastcolumn; // where the marker scan stopped, minus 1
};

// Reads the glyph table of a font image and takes ownership of the image; null for null.
GlyphTable* SFont_InitFont(SDL_Surface* image);
void SFont_FreeFont(GlyphTable* font);
// Draws text with the pen starting at x and the glyph rows' top at y, moved by the
// screen shake. Characters without a glyph advance by the width of "!".
void SFont_Write(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text);
int SFont_TextWidth(const GlyphTable* font, const char* text);
int SFont_TextHeight(const GlyphTable* font);
void SFont_WriteCenter(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text);
void SFont_WriteRight(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text);
// As SFont_Write, but stops before the first glyph whose cell would reach past x + width.
void SFont_WriteChopRight(SDL_Surface* target, const GlyphTable* font, int x, int y, int width,
                          const char* text);

// The raw pixel value at (x, y); 24-bit pixels are mapped through the format. The
// caller locks the surface when SDL needs it.
uint32_t GetPixel(SDL_Surface* surface, int32_t x, int32_t y);
