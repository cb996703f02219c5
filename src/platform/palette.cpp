// The colour palette of the player skins, read from the game graphics pack.

#include "platform/palette.h"

#include "platform/dirlist.h"
#include "platform/outside_file.h"
#include "platform/path.h"

#include <SDL.h>

#include <cstdio>

const char* const g_szPalettePath = "gfx/packs/palette.bmp";

int16_t numcolors = 0;
uint8_t* colorcodes[3] = {};
uint8_t* colorschemes[NUM_COLOR_SCHEMES][NUM_SCHEME_VARIANTS][3] = {};

namespace {

const int kPaletteBytesPerPixel = 3;

// Copies the three bytes of each of the numcolors pixels of one row into three arrays.
void readRow(const uint8_t* row, uint8_t* const out[3]) {
    for (int j = 0; j < numcolors; ++j)
        for (int b = 0; b < 3; ++b)
            out[b][j] = row[j * kPaletteBytesPerPixel + b];
}

// NOTE: the reader needs 3 bytes per pixel and 37 rows; any other image would be read
// past its pixels, so it is refused like a missing file.
const char* refusal(const SDL_Surface* image) {
    if (image->format->BytesPerPixel != kPaletteBytesPerPixel) return "the palette is not a 24-bit image";
    if (image->h < PALETTE_ROWS) return "the palette has fewer than 37 rows";
    return nullptr;
}

} // namespace

void gfx_freepalette() {
    for (uint8_t*& codes : colorcodes) {
        delete[] codes;
        codes = nullptr;
    }
    for (auto& scheme : colorschemes)
        for (auto& variant : scheme)
            for (uint8_t*& bytes : variant) {
                delete[] bytes;
                bytes = nullptr;
            }
    numcolors = 0;
}

bool gfx_loadpalette(const std::string& pack) {
    gfx_freepalette();

    SDL_Surface* image = LoadOutsideImage(convertPath(g_szPalettePath, pack));
    if (!image) {
        printf("Couldn't load color palette: %s\n", SDL_GetError());
        return false;
    }
    if (const char* reason = refusal(image)) {
        printf("Couldn't load color palette: %s\n", reason);
        SDL_FreeSurface(image);
        return false;
    }

    numcolors = static_cast<int16_t>(image->w);
    for (uint8_t*& codes : colorcodes)
        codes = new uint8_t[numcolors];
    for (auto& scheme : colorschemes)
        for (auto& variant : scheme)
            for (uint8_t*& bytes : variant)
                bytes = new uint8_t[numcolors];

    bool locked = SDL_MUSTLOCK(image) && SDL_LockSurface(image) == 0;
    const uint8_t* pixels = static_cast<const uint8_t*>(image->pixels);
    readRow(pixels, colorcodes);
    for (int s = 0; s < NUM_COLOR_SCHEMES; ++s)
        for (int v = 0; v < NUM_SCHEME_VARIANTS; ++v)
            readRow(pixels + (1 + s * NUM_SCHEME_VARIANTS + v) * image->pitch, colorschemes[s][v]);
    if (locked) SDL_UnlockSurface(image);

    SDL_FreeSurface(image);
    return true;
}

bool gfx_loadpalette() {
    return gfx_loadpalette(gamegraphicspacklist.current_name());
}
