#pragma once

// The colour palette of the player skins: the colours a skin may have replaced and, for
// each of the four colour schemes, nine sets of replacements (variant 0 the plain look,
// the others for states such as invincibility or being tagged). Read from
// "gfx/packs/palette.bmp" of the game graphics pack: row 0 the source colours, row
// 1 + 9s + v the replacements of scheme s, variant v, one colour per column.

#include <cstdint>
#include <string>

constexpr int NUM_COLOR_SCHEMES = 4;
constexpr int NUM_SCHEME_VARIANTS = 9;
constexpr int PALETTE_ROWS = 1 + NUM_COLOR_SCHEMES * NUM_SCHEME_VARIANTS; // 37

// Data-relative path of the palette in a game graphics pack.
extern const char* const g_szPalettePath;

// The palette tables; numcolors is 0 and every array null while no palette is loaded.
// A colour is compared and copied as the three bytes of a 24-bit pixel, byte b of
// colour k in array b, entry k.
extern int16_t numcolors;
extern uint8_t* colorcodes[3];
extern uint8_t* colorschemes[NUM_COLOR_SCHEMES][NUM_SCHEME_VARIANTS][3];

// Replaces the tables with the palette of `pack` (a game graphics pack catalogue entry
// such as "data/gfx/packs/Classic"), or of "Classic" when that pack lacks the file.
// A file that cannot be read, is not 24 bits per pixel or has fewer than 37 rows
// prints "Couldn't load color palette: ..." and leaves the palette empty.
bool gfx_loadpalette(const std::string& pack);
// The same for the current game graphics pack (gamegraphicspacklist).
bool gfx_loadpalette();
// Releases the tables; the palette is then empty.
void gfx_freepalette();
