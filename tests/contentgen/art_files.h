#pragma once

// Reading the generated pictures of the Classic pack back as the game reads them (SDL_image),
// for the checks of the art.
#include "support/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

namespace artfiles {

inline const std::string kPack = "data/gfx/packs/Classic/";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture of the pack by its pack-relative path; null when it cannot be read.
inline Surface load(const std::string& relative) {
    return Surface(IMG_Load((kPack + relative).c_str()));
}

inline bool isKey(SDL_Color c) {
    return c.r == 255 && c.g == 0 && c.b == 255;
}

inline bool same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace artfiles
