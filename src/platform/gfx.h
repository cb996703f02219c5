#pragma once

// The display and the draw buffer, the sprite (a picture with its colour key and wrap
// flag) and the bitmap font that draw into it.

#include <SDL.h>

#include <cstdint>
#include <string>

struct GlyphTable;

// ---- Display and draw buffer ----------------------------------------------------------
// Like every global object, these are defined in match/globals.cpp.
extern SDL_Surface* screen;      // the 640x480 16-bit draw buffer
extern SDL_Surface* real_screen; // the display (its size is given below)
extern SDL_Surface* blitdest;    // where sprites and fonts draw; screen except while rendering elsewhere
extern int16_t x_shake;          // screen-shake offsets added to every blit
extern int16_t y_shake;

// The display is 16 bits per pixel: on a PC 640x480, showing every pixel of the draw
// buffer; in the handheld build the handheld's own 320x240 screen, showing every second
// pixel of every second row.

// Opens the display and a width x height draw buffer in its format.
bool gfx_init(int width, int height, bool fullscreen);
// Reopens display and buffer (the buffer starts blank; point blitdest at the new screen).
// On failure the previous mode is set again (a window as the last resort) and false is
// returned.
bool gfx_setresolution(int width, int height, bool fullscreen);
// Whether the mode the display has open is full screen (false before any opened): after a
// refused switch, that of the mode that stayed.
bool gfx_fullscreen();
void gfx_close();

// The handheld's present step: copies the top-left pixel of every 2x2 block of src into
// dst (rows stepped by each surface's pitch), locking both when SDL needs it. Both
// surfaces are 16-bit; anything else is left alone.
void gfx_halvecopy(SDL_Surface* src, SDL_Surface* dst);
// Presents a frame: screen copied whole into real_screen on a PC, the halving copy in the
// handheld build; then a flip.
void gfx_present();

// SDL_BlitSurface with the same result and the same rectangle written back; a plain copy
// between surfaces of one format is done here, faster.
int gfx_blit(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect);

// The call that sets the video mode, SDL_SetVideoMode unless a test puts a display of its
// own here (one that refuses full screen, say); nullptr puts SDL's call back.
using VideoModeCall = SDL_Surface* (*)(int width, int height, int bpp, Uint32 flags);
void setVideoModeCall(VideoModeCall call);

// One image with its drawing operations. Every draw goes to blitdest, moved by the
// screen-shake offsets; a wrapping sprite is drawn again across the 640-pixel edge.
class gfxSprite {
  public:
    gfxSprite();
    ~gfxSprite();
    gfxSprite(const gfxSprite&) = delete;
    gfxSprite& operator=(const gfxSprite&) = delete;

    bool init(const std::string& filename);
    // Pixels of colour (r, g, b) are transparent.
    bool init(const std::string& filename, uint8_t r, uint8_t g, uint8_t b);
    // ... and the whole image is drawn with the per-surface alpha a.
    bool init(const std::string& filename, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // Draws return true when drawn or wholly behind the hidden plane, false on a blit
    // error (an empty sprite is one).
    bool draw(int16_t x, int16_t y);
    // The w x h part at (srcx, srcy), cut at the hidden plane when the direction is 0..3.
    bool draw(int16_t x, int16_t y, int16_t srcx, int16_t srcy, int16_t w, int16_t h,
              int16_t sHiddenDirection = -1, int16_t sHiddenValue = -1);
    bool drawStretch(int16_t x, int16_t y, int16_t w, int16_t h, int16_t srcx, int16_t srcy, int16_t srcw,
                     int16_t srch);

    void setalpha(uint8_t alpha);
    // Takes ownership of the given image, freeing the current one.
    void setSurface(SDL_Surface* image);
    void freeSurface();

    // 0 for an empty sprite.
    int getWidth() const;
    int getHeight() const;
    SDL_Surface* getSurface() const { return surface; }
    void SetWrap(bool fWrap) { wrap = fWrap; }
    bool GetWrap() const { return wrap; }

  private:
    bool load(const std::string& filename, const SDL_Color* key, int alpha);
    SDL_Surface* surface;
    SDL_Rect dst_rect; // scratch rectangles of the last draw
    SDL_Rect src_rect;
    bool wrap;
};

// Cuts dst and src (already set up for a part drawn at the unshaken x, y) at a hidden
// plane: 0 hides the rows above value, 1 the columns from value rightwards, 2 the rows
// from value downwards, 3 the columns left of value. True when nothing stays visible.
bool AdjustHiddenRects(SDL_Rect* dst, SDL_Rect* src, int16_t x, int16_t y, int16_t direction, int16_t value);

// A bitmap font drawn on blitdest. On an empty font every draw does nothing.
class gfxFont {
  public:
    gfxFont();
    ~gfxFont();
    gfxFont(const gfxFont&) = delete;
    gfxFont& operator=(const gfxFont&) = delete;

    bool init(const std::string& filename);

    void draw(int x, int y, const std::string& s);
    // Formatted texts are cut to 255 characters.
    void drawf(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void drawCentered(int x, int y, const char* text);
    void drawRightJustified(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void drawChopRight(int x, int y, int width, const char* text);

    // 0 on an empty font.
    int getWidth(const char* text) const;
    int getHeight() const;

    void setalpha(uint8_t alpha);

  private:
    GlyphTable* font;
};
