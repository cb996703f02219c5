#pragma once

#include <SDL.h>

#include <cstdint>

// Glyph table of a bitmap font: row 0 of the image marks the glyph boundaries with
// magenta runs; glyph k (character 33 + k) lies between runs k and k + 1.
struct GlyphTable {
    SDL_Surface* image; // owned, kept in its file format, colour key = bottom-left pixel
    int32_t marks[512];  // run k: marks[2k] start column, marks[2k + 1] end column (exclusive)
    int32_t runs;        // number of runs recorded
    int32_t lastcolumn;
};

GlyphTable* SFont_InitFont(SDL_Surface* image);
void SFont_FreeFont(GlyphTable* font);
void SFont_Write(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text);
int SFont_TextWidth(const GlyphTable* font, const char* text);
int SFont_TextHeight(const GlyphTable* font);
void SFont_WriteCenter(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text);
void SFont_WriteRight(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text);
void SFont_WriteChopRight(SDL_Surface* target, const GlyphTable* font, int x, int y, int width,
                          const char* text);

uint32_t GetPixel(SDL_Surface* surface, int32_t x, int32_t y);
