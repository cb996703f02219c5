// The display and the draw buffer, and the sprites and fonts that draw into it.

#include "platform/gfx.h"

#include "core/playfield.h"
#include "platform/outside_file.h"
#include "platform/palette.h"
#include "platform/sfont.h"
#include "platform/terminal_quit.h"
#include "platform/terminal_title.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

#ifdef HOPBRAWL_HANDHELD
// The handheld's own screen: a frame shows every second pixel of every second row.
const int kDisplayWidth = 320;
const int kDisplayHeight = 240;
#else
// On a PC the handheld's screen would be a postage stamp: the display has the draw
// buffer's size and shows all of it.
const int kDisplayWidth = kPlayfieldWidth;
const int kDisplayHeight = kPlayfieldHeight;
#endif
const int kDisplayBpp = 16;

// What an empty sprite reports in place of SDL's error text: SDL never sees it.
const char kNoImage[] = "the sprite holds no image";

// The last mode that opened, so that a refused switch can go back to it.
struct DisplayMode {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};
DisplayMode g_mode;
bool g_modeOpen = false;

VideoModeCall g_setVideoMode = SDL_SetVideoMode;

int16_t to16(int value) {
    return static_cast<int16_t>(value);
}

// Sets the display mode and a fresh draw buffer in its format; true only when both
// exist. The old buffer is gone either way.
bool openDisplay(int width, int height, bool fullscreen) {
    real_screen = g_setVideoMode(kDisplayWidth, kDisplayHeight, kDisplayBpp, fullscreen ? SDL_FULLSCREEN : 0);

    if (screen) {
        SDL_FreeSurface(screen);
        screen = nullptr;
    }
    if (!real_screen) return false;

    SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, kDisplayBpp, 0, 0, 0, 0);
    if (!plain) return false;
    screen = SDL_DisplayFormat(plain);
    SDL_FreeSurface(plain);
    return screen != nullptr;
}

void rememberMode(int width, int height, bool fullscreen) {
    g_mode.width = width;
    g_mode.height = height;
    g_mode.fullscreen = fullscreen;
    g_modeOpen = true;
}

bool sameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == b->Amask;
}

// In memory and readable without a lock (a display surface that needs one goes to SDL).
bool plainSurface(const SDL_Surface* s) {
    return !SDL_MUSTLOCK(s) && !(s->flags & SDL_HWSURFACE) && !s->locked && s->pixels;
}

// True when SDL would blit src onto dst as a plain copy: the same direct-colour format,
// no key, no alpha, both in memory, neither locked, not one surface onto itself.
bool plainCopy(const SDL_Surface* src, const SDL_Surface* dst) {
    return src != dst && !(src->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) && plainSurface(src) &&
           plainSurface(dst) && src->format->BytesPerPixel >= 2 && !src->format->palette &&
           !dst->format->palette && sameFormat(src->format, dst->format);
}

#ifdef __SSE2__
// True when SDL would blit src onto dst copying every pixel but the key's: 16 bits on 16
// bits of one format, a key and no alpha, not run-length coded yet.
bool keyedCopy(const SDL_Surface* src, const SDL_Surface* dst) {
    return src != dst && (src->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) == SDL_SRCCOLORKEY &&
           plainSurface(src) && plainSurface(dst) && src->format->BitsPerPixel == 16 &&
           !src->format->palette && !dst->format->palette && sameFormat(src->format, dst->format);
}

bool is565(const SDL_PixelFormat* f) {
    return f->BitsPerPixel == 16 && f->Rmask == 0xF800 && f->Gmask == 0x07E0 && f->Bmask == 0x001F &&
           f->Amask == 0;
}

// True when SDL would blit src onto dst with its run-length alpha blitter: a 32-bit image
// with its own alpha channel (the display-format-alpha sprites), no key, allowed to be
// run-length coded and not coded yet, onto a 565 surface.
bool alphaOnto565(const SDL_Surface* src, const SDL_Surface* dst) {
    const SDL_PixelFormat* f = src->format;
    return (src->flags & (SDL_SRCALPHA | SDL_RLEACCELOK)) == (SDL_SRCALPHA | SDL_RLEACCELOK) &&
           !(src->flags & SDL_SRCCOLORKEY) && plainSurface(src) && plainSurface(dst) &&
           f->BitsPerPixel == 32 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 &&
           f->Bmask == 0x000000FF && f->Amask == 0xFF000000 && is565(dst->format);
}
#endif // __SSE2__

void copyRows(const SDL_Surface* src, int srcx, int srcy, SDL_Surface* dst, const SDL_Rect& to) {
    const int bpp = src->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(to.w) * bpp;
    const uint8_t* from = static_cast<const uint8_t*>(src->pixels) + srcy * src->pitch + srcx * bpp;
    uint8_t* out = static_cast<uint8_t*>(dst->pixels) + to.y * dst->pitch + to.x * bpp;
    for (int row = 0; row < to.h; ++row) {
        memcpy(out, from, rowBytes);
        from += src->pitch;
        out += dst->pitch;
    }
}

#ifdef __SSE2__
// Every source pixel but the key's, eight at a time.
void keyRows(const SDL_Surface* src, int srcx, int srcy, SDL_Surface* dst, const SDL_Rect& to) {
    const uint16_t key = static_cast<uint16_t>(src->format->colorkey);
    const __m128i keys = _mm_set1_epi16(static_cast<short>(key));
    const uint8_t* from = static_cast<const uint8_t*>(src->pixels) + srcy * src->pitch + srcx * 2;
    uint8_t* out = static_cast<uint8_t*>(dst->pixels) + to.y * dst->pitch + to.x * 2;
    for (int row = 0; row < to.h; ++row) {
        const uint16_t* s = reinterpret_cast<const uint16_t*>(from);
        uint16_t* d = reinterpret_cast<uint16_t*>(out);
        int i = 0;
        for (; i + 8 <= to.w; i += 8) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i hidden = _mm_cmpeq_epi16(pixels, keys);
            const int mask = _mm_movemask_epi8(hidden);
            if (mask == 0xFFFF) continue;
            __m128i* at = reinterpret_cast<__m128i*>(d + i);
            if (mask == 0)
                _mm_storeu_si128(at, pixels);
            else
                _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(hidden, _mm_loadu_si128(at)),
                                                  _mm_andnot_si128(hidden, pixels)));
        }
        for (; i < to.w; ++i)
            if (s[i] != key) d[i] = s[i];
        from += src->pitch;
        out += dst->pitch;
    }
}

// SDL's run-length alpha blit onto 565, pixel for pixel: an opaque pixel (alpha 255) is
// its colour cut to 565; any other moves each 565 channel of the target towards the
// source's by (alpha >> 3) / 32 of the difference, rounded down; alpha 0 to 7 leave the
// target as it is.
uint16_t blendPixel(uint32_t p, uint16_t target) {
    const int a = static_cast<int>(p >> 24);
    const int a5 = a >> 3;
    const int sr = static_cast<int>((p >> 19) & 31);
    const int sg = static_cast<int>((p >> 10) & 63);
    const int sb = static_cast<int>((p >> 3) & 31);
    if (a == 255) return static_cast<uint16_t>((sr << 11) | (sg << 5) | sb);
    const int dr = target >> 11;
    const int dg = (target >> 5) & 63;
    const int db = target & 31;
    const int r = dr + (((sr - dr) * a5) >> 5);
    const int g = dg + (((sg - dg) * a5) >> 5);
    const int b = db + (((sb - db) * a5) >> 5);
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// The same for eight pixels at once; eight wholly transparent ones are skipped.
void blendEight(const uint32_t* s, uint16_t* d) {
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4));
    const __m128i alpha = _mm_packs_epi32(_mm_srli_epi32(lo, 24), _mm_srli_epi32(hi, 24));
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(alpha, zero)) == 0xFFFF) return;

    const __m128i five = _mm_set1_epi32(31);
    const __m128i six = _mm_set1_epi32(63);
    const __m128i sr = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lo, 19), five),
                                       _mm_and_si128(_mm_srli_epi32(hi, 19), five));
    const __m128i sg = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lo, 10), six),
                                       _mm_and_si128(_mm_srli_epi32(hi, 10), six));
    const __m128i sb = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lo, 3), five),
                                       _mm_and_si128(_mm_srli_epi32(hi, 3), five));

    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i dr = _mm_srli_epi16(target, 11);
    const __m128i dg = _mm_and_si128(_mm_srli_epi16(target, 5), _mm_set1_epi16(63));
    const __m128i db = _mm_and_si128(target, _mm_set1_epi16(31));
    const __m128i a5 = _mm_srli_epi16(alpha, 3);
    // The products stay within 16 bits (63 * 31) and the arithmetic shift rounds down.
    const __m128i r = _mm_add_epi16(dr, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sr, dr), a5), 5));
    const __m128i g = _mm_add_epi16(dg, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sg, dg), a5), 5));
    const __m128i b = _mm_add_epi16(db, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sb, db), a5), 5));
    const __m128i blended = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
    const __m128i opaque = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(sr, 11), _mm_slli_epi16(sg, 5)), sb);
    const __m128i isOpaque = _mm_cmpeq_epi16(alpha, _mm_set1_epi16(255));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                     _mm_or_si128(_mm_and_si128(isOpaque, opaque), _mm_andnot_si128(isOpaque, blended)));
}

void blendRows(const SDL_Surface* src, int srcx, int srcy, SDL_Surface* dst, const SDL_Rect& to) {
    const uint8_t* from = static_cast<const uint8_t*>(src->pixels) + srcy * src->pitch + srcx * 4;
    uint8_t* out = static_cast<uint8_t*>(dst->pixels) + to.y * dst->pitch + to.x * 2;
    for (int row = 0; row < to.h; ++row) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(from);
        uint16_t* d = reinterpret_cast<uint16_t*>(out);
        int i = 0;
        for (; i + 8 <= to.w; i += 8)
            blendEight(s + i, d + i);
        for (; i < to.w; ++i)
            d[i] = blendPixel(s[i], d[i]);
        from += src->pitch;
        out += dst->pitch;
    }
}

#endif // __SSE2__

} // namespace

// The plain copies of every frame (the background and the present, each the whole
// buffer), the keyed sprites and the alpha sprites (the score boxes' shades, the
// explosions) were nearly all of a frame's instructions in SDL's blitters: SDL copies
// eight bytes a step and works one pixel or one short run at a time from a run-length
// code. These three kinds are done here with the same pixels as a result; the clipping is
// SDL's own, so the rectangles written back are the same too. NOTE: a sprite blitted here
// is never run-length coded by SDL, so an alpha sprite keeps its pixels.
int gfx_blit(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
    if (!src || !dst) return SDL_BlitSurface(src, srcrect, dst, dstrect);
    enum class Kind { Copy, Keyed, Alpha };
    Kind kind;
    if (plainCopy(src, dst)) kind = Kind::Copy;
#ifdef __SSE2__
    else if (keyedCopy(src, dst))
        kind = Kind::Keyed;
    else if (alphaOnto565(src, dst))
        kind = Kind::Alpha;
#endif
    else
        return SDL_BlitSurface(src, srcrect, dst, dstrect);

    SDL_Rect fulldst{0, 0, 0, 0};
    if (!dstrect) dstrect = &fulldst;

    int srcx = 0;
    int srcy = 0;
    int w = src->w;
    int h = src->h;
    if (srcrect) {
        srcx = srcrect->x;
        w = srcrect->w;
        if (srcx < 0) {
            w += srcx;
            dstrect->x = static_cast<Sint16>(dstrect->x - srcx);
            srcx = 0;
        }
        if (src->w - srcx < w) w = src->w - srcx;
        srcy = srcrect->y;
        h = srcrect->h;
        if (srcy < 0) {
            h += srcy;
            dstrect->y = static_cast<Sint16>(dstrect->y - srcy);
            srcy = 0;
        }
        if (src->h - srcy < h) h = src->h - srcy;
    }

    const SDL_Rect& clip = dst->clip_rect;
    int d = clip.x - dstrect->x;
    if (d > 0) {
        w -= d;
        dstrect->x = static_cast<Sint16>(dstrect->x + d);
        srcx += d;
    }
    d = dstrect->x + w - clip.x - clip.w;
    if (d > 0) w -= d;
    d = clip.y - dstrect->y;
    if (d > 0) {
        h -= d;
        dstrect->y = static_cast<Sint16>(dstrect->y + d);
        srcy += d;
    }
    d = dstrect->y + h - clip.y - clip.h;
    if (d > 0) h -= d;

    if (w <= 0 || h <= 0) {
        dstrect->w = dstrect->h = 0;
        return 0;
    }
    dstrect->w = static_cast<Uint16>(w);
    dstrect->h = static_cast<Uint16>(h);
    switch (kind) {
    case Kind::Copy:
        copyRows(src, srcx, srcy, dst, *dstrect);
        break;
#ifdef __SSE2__
    case Kind::Keyed:
        keyRows(src, srcx, srcy, dst, *dstrect);
        break;
    case Kind::Alpha:
        blendRows(src, srcx, srcy, dst, *dstrect);
        break;
#else
    default:
        break;
#endif
    }
    return 0;
}

namespace {

bool blitFailed(const char* format) {
    fprintf(stderr, format, SDL_GetError());
    return false;
}

// Formats like printf into 256 characters (a longer text is cut to 255) and writes the
// result on blitdest, from x or ending at x.
__attribute__((format(printf, 5, 0))) void
writeFormatted(const GlyphTable* font, int x, int y, bool rightJustified, const char* format, va_list args) {
    char text[256];
    vsnprintf(text, sizeof(text), format, args);
    if (rightJustified)
        SFont_WriteRight(blitdest, font, x, y, text);
    else
        SFont_Write(blitdest, font, x, y, text);
}

} // namespace

// ---- Display ---------------------------------------------------------------------------

bool gfx_init(int width, int height, bool fullscreen) {
    printf("init SDL\n");
    const TerminalBeforeVideo terminal = terminal_beforeVideo();
    terminal_titleBeforeVideo();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        printf("Couldn't initialize SDL: %s\n", SDL_GetError());
        return false;
    }
    terminal_quitAsInAWindow(terminal);
    static bool quitRegistered = false;
    if (!quitRegistered) {
        atexit(SDL_Quit);
        quitRegistered = true;
    }

    if (!openDisplay(width, height, fullscreen)) {
        printf("Couldn't set video mode %dx%d: %s\n", width, height, SDL_GetError());
        return false;
    }
    rememberMode(width, height, fullscreen);

    printf(" running @ %dx%d %dbpp (done)\n", width, height, screen->format->BitsPerPixel);
    gfx_freepalette();
    return true;
}

bool gfx_setresolution(int width, int height, bool fullscreen) {
    if (openDisplay(width, height, fullscreen)) {
        rememberMode(width, height, fullscreen);
        return true;
    }

    // A refused mode leaves no display at all: go back to the one that worked, and
    // when even that is refused, to a window of its size.
    if (g_modeOpen) {
        if (openDisplay(g_mode.width, g_mode.height, g_mode.fullscreen)) return false;
        if (g_mode.fullscreen && openDisplay(g_mode.width, g_mode.height, false)) {
            g_mode.fullscreen = false;
            return false;
        }
    }
    if (fullscreen && openDisplay(width, height, false)) rememberMode(width, height, false);
    return false;
}

bool gfx_fullscreen() {
    return g_modeOpen && g_mode.fullscreen;
}

void gfx_close() {
    gfx_freepalette();
}

void gfx_halvecopy(SDL_Surface* src, SDL_Surface* dst) {
    if (!src || !dst || src->format->BytesPerPixel != 2 || dst->format->BytesPerPixel != 2) return;

    bool lockSrc = SDL_MUSTLOCK(src);
    bool lockDst = SDL_MUSTLOCK(dst);
    if (lockSrc && SDL_LockSurface(src) < 0) return;
    if (lockDst && SDL_LockSurface(dst) < 0) {
        if (lockSrc) SDL_UnlockSurface(src);
        return;
    }

    int rows = dst->h < (src->h + 1) / 2 ? dst->h : (src->h + 1) / 2;
    int columns = dst->w < (src->w + 1) / 2 ? dst->w : (src->w + 1) / 2;
    const uint8_t* srcRow = static_cast<const uint8_t*>(src->pixels);
    uint8_t* dstRow = static_cast<uint8_t*>(dst->pixels);
    for (int y = 0; y < rows; ++y) {
        const uint16_t* in = reinterpret_cast<const uint16_t*>(srcRow);
        uint16_t* out = reinterpret_cast<uint16_t*>(dstRow);
        for (int x = 0; x < columns; ++x)
            out[x] = in[2 * x];
        srcRow += 2 * src->pitch;
        dstRow += dst->pitch;
    }

    if (lockDst) SDL_UnlockSurface(dst);
    if (lockSrc) SDL_UnlockSurface(src);
}

void gfx_present() {
    if (!screen || !real_screen) return;
#ifdef HOPBRAWL_HANDHELD
    gfx_halvecopy(screen, real_screen);
#else
    // Both surfaces share the display's format, so the blit is a plain copy.
    gfx_blit(screen, nullptr, real_screen, nullptr);
#endif
    SDL_Flip(real_screen);
}

void setVideoModeCall(VideoModeCall call) {
    g_setVideoMode = call ? call : SDL_SetVideoMode;
}

// ---- Sprites ---------------------------------------------------------------------------

gfxSprite::gfxSprite() : surface(nullptr), dst_rect{0, 0, 0, 0}, src_rect{0, 0, 0, 0}, wrap(false) {}

gfxSprite::~gfxSprite() {
    freeSurface();
}

// The three load forms share one path: load, optionally key and blend, convert. A failed
// key, blend or conversion leaves the image as loaded in the sprite.
bool gfxSprite::load(const std::string& filename, const SDL_Color* key, int alpha) {
    if (alpha >= 0)
        printf("Loading sprite %s ...", filename.c_str());
    else
        printf("loading sprite %s...", filename.c_str());
    freeSurface();

    SDL_Surface* loaded = LoadOutsideImage(filename);
    if (!loaded) {
        printf("\n ERROR: Couldn't load %s: %s\n", filename.c_str(), SDL_GetError());
        return false;
    }
    surface = loaded;

    if (key && SDL_SetColorKey(loaded, SDL_SRCCOLORKEY | SDL_RLEACCEL,
                               SDL_MapRGB(loaded->format, key->r, key->g, key->b)) < 0) {
        printf("\n ERROR: Couldn't set ColorKey + RLE for %s: %s\n", filename.c_str(), SDL_GetError());
        return false;
    }
    if (alpha >= 0 && SDL_SetAlpha(loaded, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(alpha)) < 0) {
        printf("\n ERROR: Couldn't set per-surface alpha on %s: %s\n", filename.c_str(), SDL_GetError());
        return false;
    }

    SDL_Surface* converted = alpha >= 0 ? SDL_DisplayFormatAlpha(loaded) : SDL_DisplayFormat(loaded);
    if (!converted) {
        printf("\n ERROR: Couldn't convert %s to the display's pixel format: %s\n", filename.c_str(),
               SDL_GetError());
        return false;
    }
    SDL_FreeSurface(loaded);
    surface = converted;

    dst_rect.w = static_cast<Uint16>(surface->w);
    dst_rect.h = static_cast<Uint16>(surface->h);
    printf("done\n");
    return true;
}

bool gfxSprite::init(const std::string& filename) {
    if (!load(filename, nullptr, -1)) return false;
    // Only the plain form also resets the source rectangle to the whole image.
    src_rect.x = src_rect.y = 0;
    src_rect.w = dst_rect.w;
    src_rect.h = dst_rect.h;
    return true;
}

bool gfxSprite::init(const std::string& filename, uint8_t r, uint8_t g, uint8_t b) {
    SDL_Color key{r, g, b, 0};
    return load(filename, &key, -1);
}

bool gfxSprite::init(const std::string& filename, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    SDL_Color key{r, g, b, 0};
    return load(filename, &key, a);
}

bool gfxSprite::draw(int16_t x, int16_t y) {
    if (!surface) {
        fprintf(stderr, "BlitSurface error: %s\n", kNoImage);
        return false;
    }

    dst_rect.x = to16(x + x_shake);
    dst_rect.y = to16(y + y_shake);
    if (gfx_blit(surface, nullptr, blitdest, &dst_rect) < 0) return blitFailed("BlitSurface error: %s\n");

    // The wrap tests look at the unshaken position.
    if (!wrap) return true;
    const int offset = wrapCopyOffset(x, surface->w);
    if (offset == 0) return true;
    dst_rect.x = to16(x + x_shake + offset);
    dst_rect.y = to16(y + y_shake); // the first blit wrote its clipped rectangle back

    if (gfx_blit(surface, nullptr, blitdest, &dst_rect) < 0) return blitFailed("SDL_BlitSurface error: %s\n");
    return true;
}

bool gfxSprite::draw(int16_t x, int16_t y, int16_t srcx, int16_t srcy, int16_t w, int16_t h,
                     int16_t sHiddenDirection, int16_t sHiddenValue) {
    if (!surface) {
        fprintf(stderr, "SDL_BlitSurface error: %s\n", kNoImage);
        return false;
    }

    dst_rect = {to16(x + x_shake), to16(y + y_shake), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    src_rect = {srcx, srcy, static_cast<Uint16>(w), static_cast<Uint16>(h)};
    if (sHiddenDirection >= 0 &&
        AdjustHiddenRects(&dst_rect, &src_rect, x, y, sHiddenDirection, sHiddenValue))
        return true;

    // SDL writes the clipped rectangle back into dst_rect; the second copy starts from
    // the cut rectangles as they were before the blit.
    SDL_Rect cutDst = dst_rect;
    if (gfx_blit(surface, &src_rect, blitdest, &dst_rect) < 0)
        return blitFailed("SDL_BlitSurface error: %s\n");

    if (!wrap) return true;
    const int offset = wrapCopyOffset(x, w);
    if (offset == 0) return true;
    cutDst.x = to16(cutDst.x + offset);
    dst_rect = cutDst;

    if (gfx_blit(surface, &src_rect, blitdest, &dst_rect) < 0)
        return blitFailed("SDL_BlitSurface error: %s\n");
    return true;
}

bool gfxSprite::drawStretch(int16_t x, int16_t y, int16_t w, int16_t h, int16_t srcx, int16_t srcy,
                            int16_t srcw, int16_t srch) {
    // The software stretch checks neither surface, so both are tested here.
    if (!surface || !blitdest) {
        fprintf(stderr, "SDL_SoftStretch error: %s\n", surface ? "no draw target" : kNoImage);
        return false;
    }

    dst_rect = {to16(x + x_shake), to16(y + y_shake), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    src_rect = {srcx, srcy, static_cast<Uint16>(srcw), static_cast<Uint16>(srch)};
    if (SDL_SoftStretch(surface, &src_rect, blitdest, &dst_rect) < 0)
        return blitFailed("SDL_SoftStretch error: %s\n");
    return true;
}

void gfxSprite::setalpha(uint8_t alpha) {
    if (!surface) return;
    if (SDL_SetAlpha(surface, SDL_SRCALPHA, alpha) < 0)
        printf("\n ERROR: couldn't set alpha on sprite: %s\n", SDL_GetError());
}

void gfxSprite::setSurface(SDL_Surface* image) {
    freeSurface();
    surface = image;
    dst_rect.w = static_cast<Uint16>(image ? image->w : 0);
    dst_rect.h = static_cast<Uint16>(image ? image->h : 0);
}

void gfxSprite::freeSurface() {
    if (surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
}

int gfxSprite::getWidth() const {
    return surface ? surface->w : 0;
}

int gfxSprite::getHeight() const {
    return surface ? surface->h : 0;
}

bool AdjustHiddenRects(SDL_Rect* dst, SDL_Rect* src, int16_t x, int16_t y, int16_t direction, int16_t value) {
    const int w = src->w;
    const int h = src->h;
    switch (direction) {
    case 0: // rows above value hidden
        if (y + h <= value) return true;
        if (y <= value) {
            dst->y = to16(value + y_shake);
            dst->h = src->h = static_cast<Uint16>(y + h - value);
            src->y = to16(src->y + value - y);
        }
        break;
    case 1: // columns from value rightwards hidden
        if (x >= value) return true;
        if (x + w >= value) dst->w = src->w = static_cast<Uint16>(value - x);
        break;
    case 2: // rows from value downwards hidden
        if (y >= value) return true;
        if (y + h >= value) dst->h = src->h = static_cast<Uint16>(value - y);
        break;
    case 3: // columns left of value hidden
        if (x + w <= value) return true;
        if (x <= value) {
            dst->x = to16(value + x_shake);
            dst->w = src->w = static_cast<Uint16>(x + w - value);
            src->x = to16(src->x + value - x);
        }
        break;
    default:
        break;
    }
    return false;
}

// ---- Fonts -----------------------------------------------------------------------------

gfxFont::gfxFont() : font(nullptr) {}

gfxFont::~gfxFont() {
    if (font) SFont_FreeFont(font);
}

bool gfxFont::init(const std::string& filename) {
    if (font) {
        SFont_FreeFont(font);
        font = nullptr;
    }

    printf("loading font %s ... ", filename.c_str());
    SDL_Surface* image = LoadOutsideImage(filename);
    if (!image) {
        printf("\n ERROR: Couldn't load file %s: %s\n", filename.c_str(), SDL_GetError());
        return false;
    }
    font = SFont_InitFont(image);
    printf("done\n");
    return true;
}

void gfxFont::draw(int x, int y, const std::string& s) {
    if (font) SFont_Write(blitdest, font, x, y, s.c_str());
}

void gfxFont::drawf(int x, int y, const char* format, ...) {
    if (!font) return;
    va_list args;
    va_start(args, format);
    writeFormatted(font, x, y, false, format, args);
    va_end(args);
}

void gfxFont::drawCentered(int x, int y, const char* text) {
    if (font) SFont_WriteCenter(blitdest, font, x, y, text);
}

void gfxFont::drawRightJustified(int x, int y, const char* format, ...) {
    if (!font) return;
    va_list args;
    va_start(args, format);
    writeFormatted(font, x, y, true, format, args);
    va_end(args);
}

void gfxFont::drawChopRight(int x, int y, int width, const char* text) {
    if (font) SFont_WriteChopRight(blitdest, font, x, y, width, text);
}

int gfxFont::getWidth(const char* text) const {
    return font ? SFont_TextWidth(font, text) : 0;
}

int gfxFont::getHeight() const {
    return font ? SFont_TextHeight(font) : 0;
}

void gfxFont::setalpha(uint8_t alpha) {
    if (!font) return;
    if (SDL_SetAlpha(font->image, SDL_SRCALPHA, alpha) < 0)
        printf("\n ERROR: couldn't set alpha on sprite: %s\n", SDL_GetError());
}
