// The bitmap font's glyph table: reading the glyph boundaries from the image, and writing
// and measuring text.

#include "platform/sfont.h"

#include "platform/gfx.h"

namespace {

// Finds glyph boundaries as runs of a marker colour in the image's top row, then draws and
// measures text from them. Glyph k, for character 33 + k, sits between runs k and k + 1, so its
// advance and its drawn cell both come from two neighbouring runs. SFont_InitFont builds the table
// first; writing and measuring then classify characters the same way, which keeps aligned text in
// step with its measured width.
const int kMaxRuns = 256;
const int kFirstGlyph = 33;

int runStart(const GlyphTable* font, int k) {
    return font->marks[2 * k];
}
int runEnd(const GlyphTable* font, int k) {
    return font->marks[2 * k + 1];
}

// A character is drawn when it has a glyph; everything else is a blank that only
// advances the pen by the space width.
bool isGlyph(const GlyphTable* font, unsigned char c) {
    if (c == ' ') return false;
    int offset = 2 * (c - kFirstGlyph) + 1;
    if (offset < 0 || offset > font->lastcolumn) return false;
    int k = c - kFirstGlyph;
    // Run k + 1 closes the glyph, so the last run opens none: 95 runs allow k up to 93, character
    // 126.
    return k + 1 < font->runs;
}

int spaceWidth(const GlyphTable* font) {
    // This is the same gap that advance() gives for k = 0, so a blank is as wide as "!".
    return runStart(font, 1) - runEnd(font, 0);
}

int advance(const GlyphTable* font, int k) {
    return runStart(font, k + 1) - runEnd(font, k);
}

int cellLeft(const GlyphTable* font, int k) {
    // A cell reaches from the middle of one run to the middle of the next. Runs 10 to 14 and 22 to
    // 26, ends exclusive, give advance 8, left 12 and width 12, so neighbouring cells overlap.
    return (runStart(font, k) + runEnd(font, k)) / 2;
}

int cellWidth(const GlyphTable* font, int k) {
    return (runStart(font, k + 1) + runEnd(font, k + 1)) / 2 - cellLeft(font, k);
}

void blitGlyph(SDL_Surface* target, const GlyphTable* font, int k, int pen, int y) {
    SDL_Rect src = {static_cast<Sint16>(cellLeft(font, k)), 1, static_cast<Uint16>(cellWidth(font, k)),
                    static_cast<Uint16>(font->image->h - 1)};
    // Going back half a run puts the run's end on the pen: for run 10 to 14 the cell starts at
    // column 12 and is drawn at pen - 2. The shake offsets move the picture, not the pen.
    SDL_Rect dst = {static_cast<Sint16>(pen - (runEnd(font, k) - runStart(font, k)) / 2 + x_shake),
                    static_cast<Sint16>(y + y_shake), 0, 0};
    SDL_BlitSurface(font->image, &src, target, &dst);
}

// Writes text from pen x; with a limit, stops before the first glyph whose cell would
// reach past x + limit. The blits clip; their errors are not reported.
void writeText(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text,
               const int* limit) {
    if (!target || !font || !text) return;
    int pen = x;
    for (const char* p = text; *p && pen <= target->w; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (!isGlyph(font, c)) {
            pen += spaceWidth(font);
            continue;
        }
        int k = c - kFirstGlyph;
        // With a limit of 20, a pen 10 past x and a cell of 12 end the text, as 22 exceeds 20.
        // Blanks draw nothing and are not tested.
        if (limit && pen - x + cellWidth(font, k) > *limit) return;
        blitGlyph(target, font, k, pen, y);
        pen += advance(font, k);
    }
}

} // namespace

uint32_t GetPixel(SDL_Surface* surface, int32_t x, int32_t y) {
    const SDL_PixelFormat* format = surface->format;
    const uint8_t* p =
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * format->BytesPerPixel;
    switch (format->BytesPerPixel) {
    case 1:
        return *p;
    case 2:
        return *reinterpret_cast<const uint16_t*>(p);
    // The colour bytes are mapped back through SDL_MapRGB, so the result can be compared with the
    // marker value.
    case 3: {
        uint8_t r = p[format->Rshift / 8];
        uint8_t g = p[format->Gshift / 8];
        uint8_t b = p[format->Bshift / 8];
        return SDL_MapRGB(surface->format, r, g, b);
    }
    case 4:
        return *reinterpret_cast<const uint32_t*>(p);
    default:
        return 0;
    }
}

GlyphTable* SFont_InitFont(SDL_Surface* image) {
    if (!image) return nullptr;
    GlyphTable* font = new GlyphTable{};
    font->image = image;

    bool lock = SDL_MUSTLOCK(image);
    if (lock) SDL_LockSurface(image);

    const uint32_t marker = SDL_MapRGB(image->format, 255, 0, 255);
    int x = 0;
    while (x < image->w) {
        if (GetPixel(image, x, 0) == marker) {
            int start = x;
            while (x < image->w && GetPixel(image, x, 0) == marker)
                ++x;
            if (font->runs < kMaxRuns) {
                font->marks[2 * font->runs] = start;
                font->marks[2 * font->runs + 1] = x;
                ++font->runs;
            }
        }
        // After a run, x already stands on a column known not to be marker or past the edge, so
        // this step misses no run.
        ++x;
    }
    // NOTE: a run that reaches the right edge leaves the scan one column further, so
    // lastcolumn is then the width itself.
    font->lastcolumn = x - 1;

    // The bottom-left pixel decides the transparent colour, and it has to be read while the
    // surface is still locked.
    uint32_t transparent = GetPixel(image, 0, image->h - 1);
    if (lock) SDL_UnlockSurface(image);
    SDL_SetColorKey(image, SDL_SRCCOLORKEY, transparent);
    return font;
}

void SFont_FreeFont(GlyphTable* font) {
    if (!font) return;
    SDL_FreeSurface(font->image);
    delete font;
}

void SFont_Write(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text) {
    writeText(target, font, x, y, text, nullptr);
}

int SFont_TextWidth(const GlyphTable* font, const char* text) {
    if (!font || !text) return 0;
    int width = 0;
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        width += isGlyph(font, c) ? advance(font, c - kFirstGlyph) : spaceWidth(font);
    }
    return width;
}

int SFont_TextHeight(const GlyphTable* font) {
    return font ? font->image->h - 1 : 0;
}

void SFont_WriteCenter(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text) {
    // A null font or text measures 0 and writeText then returns at once, so neither needs a check
    // here.
    SFont_Write(target, font, x - SFont_TextWidth(font, text) / 2, y, text);
}

void SFont_WriteRight(SDL_Surface* target, const GlyphTable* font, int x, int y, const char* text) {
    SFont_Write(target, font, x - SFont_TextWidth(font, text), y, text);
}

void SFont_WriteChopRight(SDL_Surface* target, const GlyphTable* font, int x, int y, int width,
                          const char* text) {
    writeText(target, font, x, y, text, &width);
}
