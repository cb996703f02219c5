/*
 * Reads and writes single pixels as packed values in the surface's own format, with the RGB
 * helpers converting to and from that format through SDL. Coordinates are not checked, so callers
 * must stay inside the surface.
 */
#include "support/pixels.h"

#include <cstring>

namespace {

uint8_t* pixelAddress(SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may exceed the visible width: with pitch 640 and 2 bytes
    // per pixel, (3, 2) lies at byte 1286.
    return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}

} // namespace

uint32_t getPixel(SDL_Surface* s, int x, int y) {
    bool lock = SDL_MUSTLOCK(s);
    if (lock)
        SDL_LockSurface(s);
    // Taken only after locking, since the pixels pointer may not be valid before.
    uint8_t* p = pixelAddress(s, x, y);
    uint32_t v = 0;
    switch (s->format->BytesPerPixel) {
    case 1:
        v = *p;
        break;
    case 2:
        v = *reinterpret_cast<uint16_t*>(p);
        break;
    case 3:
        v = p[0] | (p[1] << 8) | (p[2] << 16);
        break;
    case 4:
        v = *reinterpret_cast<uint32_t*>(p);
        break;
    }
    if (lock)
        SDL_UnlockSurface(s);
    return v;
}

void putPixel(SDL_Surface* s, int x, int y, uint32_t v) {
    bool lock = SDL_MUSTLOCK(s);
    if (lock)
        SDL_LockSurface(s);
    uint8_t* p = pixelAddress(s, x, y);
    switch (s->format->BytesPerPixel) {
    case 1:
        *p = static_cast<uint8_t>(v);
        break;
    case 2:
        *reinterpret_cast<uint16_t*>(p) = static_cast<uint16_t>(v);
        break;
    case 3:
        // Low byte first, the order getPixel reassembles: 0x112233 is stored as 33 22 11.
        p[0] = v & 0xff;
        p[1] = (v >> 8) & 0xff;
        p[2] = (v >> 16) & 0xff;
        break;
    case 4:
        *reinterpret_cast<uint32_t*>(p) = v;
        break;
    }
    if (lock)
        SDL_UnlockSurface(s);
}

void putRGB(SDL_Surface* s, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    // A 16-bit format drops low colour bits, so getRGB may return slightly different values.
    putPixel(s, x, y, SDL_MapRGB(s->format, r, g, b));
}

SDL_Color getRGB(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    SDL_GetRGB(getPixel(s, x, y), s->format, &c.r, &c.g, &c.b);
    return c;
}

void fillRGB(SDL_Surface* s, uint8_t r, uint8_t g, uint8_t b) {
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
}

// The caller frees the result with SDL_FreeSurface; it is null if SDL fails.
SDL_Surface* makeSurface(int w, int h, int bpp) {
    if (bpp == 16)
        return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (bpp == 24)
        return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, 0xFF0000, 0x00FF00, 0x0000FF, 0);
}
