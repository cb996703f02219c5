#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

struct GlyphTable;

// Display and draw buffer. The globals they fill (screen, real_screen, blitdest,
// x_shake, y_shake) live in match/globals.h.
bool gfx_init(int width, int height, bool fullscreen);
// Reopens display and buffer. On failure the previous mode is set again (a window as
// the last resort) and false is returned; the caller then turns its full-screen flag back.
bool gfx_setresolution(int width, int height, bool fullscreen);
void gfx_close();

// Copies the top-left pixel of every 2x2 block of src into dst (rows stepped by each
// surface's pitch), locking both when SDL needs it.
void gfx_halvecopy(SDL_Surface* src, SDL_Surface* dst);
// Presents a frame: the halving copy of screen into real_screen, then a flip.
void gfx_present();

class gfxSprite {
  public:
    gfxSprite();
    ~gfxSprite();
    gfxSprite(const gfxSprite&) = delete;
    gfxSprite& operator=(const gfxSprite&) = delete;

    bool init(const std::string& filename);
    bool init(const std::string& filename, uint8_t r, uint8_t g, uint8_t b);
    bool init(const std::string& filename, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    bool draw(int16_t x, int16_t y);
    bool draw(int16_t x, int16_t y, int16_t srcx, int16_t srcy, int16_t w, int16_t h,
              int16_t sHiddenDirection = -1, int16_t sHiddenValue = -1);
    bool drawStretch(int16_t x, int16_t y, int16_t w, int16_t h, int16_t srcx, int16_t srcy, int16_t srcw,
                     int16_t srch);

    void setalpha(uint8_t alpha);
    void setSurface(SDL_Surface* surface);
    void freeSurface();

    // 0 for an empty sprite.
    int getWidth() const;
    int getHeight() const;
    SDL_Surface* getSurface() const { return m_picture; }
    void SetWrap(bool wrap) { fWrap = wrap; }
    bool GetWrap() const { return fWrap; }

  private:
    SDL_Surface* m_picture;
    SDL_Rect m_bltrect; // dst_rect
    SDL_Rect m_srcrect; // src_rect
    bool fWrap;
};

// Cuts source and destination rectangles at a hidden plane; true when nothing stays visible.
bool AdjustHiddenRects(SDL_Rect* dst, SDL_Rect* src, int16_t x, int16_t y, int16_t direction, int16_t value);

class gfxFont {
  public:
    gfxFont();
    ~gfxFont();
    gfxFont(const gfxFont&) = delete;
    gfxFont& operator=(const gfxFont&) = delete;

    bool init(const std::string& filename);

    // On an empty font every draw does nothing.
    void draw(int x, int y, const std::string& s);
    void drawf(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void drawCentered(int x, int y, const char* text);
    void drawRightJustified(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void drawChopRight(int x, int y, int width, const char* text);

    // 0 on an empty font.
    int getWidth(const char* text) const;
    int getHeight() const;

    void setalpha(uint8_t alpha);
    bool isLoaded() const { return m_font != nullptr; }

  private:
    GlyphTable* m_font;
};
