// Map previews (16 pixels per cell, for the map field) and thumbnails (8 pixels per cell,
// cached as BMP files for the map browser), drawn from a preview read of the map.

#include "core/game_values.h"
#include "map/map.h"
#include "map/moving_platform.h"
#include "platform/clock.h"
#include "platform/file_replace.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/outside_file.h"
#include "platform/path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

const char* const g_szDefaultBackground = "Land_Classic.png";

namespace {

const char kBackgroundDir[] = "gfx/packs/backgrounds/";

// The builds pause between their steps, as the menu expects of them.
constexpr uint32_t kStepPause = 10;

constexpr int kPreviewCell = 16;
constexpr int kThumbnailCell = 8;
constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;
constexpr int kIconRow = 30;         // block icons of the 16- and 8-pixel tile sets
constexpr int kSwitchedIconRow = 31; // switch kinds whose colour starts in state 1

// Pieces of the platform arrow sheet, 8x8 each, side by side.
enum ArrowPiece { ARROW_UP = 0, ARROW_DOWN = 1, ARROW_LEFT = 2, ARROW_RIGHT = 3, SHAFT_V = 4, SHAFT_H = 5 };
constexpr int kArrowPiece = 8;

// A picture as the bytes of a BMP file. SDL writes a BMP only to a stream, and a stream in
// memory has a fixed size, so the buffer is sized for the largest layout SDL may choose (a
// palette of 256 colours, four bytes a pixel) and cut to what was written.
bool encodeBmp(SDL_Surface* picture, std::vector<uint8_t>& bytes) {
    const size_t kHeadersAndPalette = 14 + 124 + 256 * 4;
    bytes.resize(kHeadersAndPalette + size_t(picture->w) * 4 * size_t(picture->h));
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    if (!rw) return false;
    const bool saved = SDL_SaveBMP_RW(picture, rw, 0) == 0;
    const int end = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (!saved || end <= 0) return false;
    bytes.resize(size_t(end));
    return true;
}

int cellSize(bool fThumbnail) {
    return fThumbnail ? kThumbnailCell : kPreviewCell;
}

// A square of `size` pixels from the source at (srcx, srcy) onto the target at (x, y); the
// destination is clipped by SDL, and one that lies wholly outside is not blitted.
void blitSquare(SDL_Surface* source, int srcx, int srcy, SDL_Surface* target, int x, int y, int size) {
    if (!source || !target) return;
    if (x <= -size || y <= -size || x >= target->w || y >= target->h) return;
    SDL_Rect src = {int16_t(srcx), int16_t(srcy), uint16_t(size), uint16_t(size)};
    SDL_Rect dst = {int16_t(x), int16_t(y), uint16_t(size), uint16_t(size)};
    SDL_BlitSurface(source, &src, target, &dst);
}

// The playfield-sized background shrunk into the top-left w x h of the target: a plain
// stretch, which the screen shake of a game must not move (a moved rectangle would not even
// fit the target).
bool shrinkBackground(SDL_Surface* image, SDL_Surface* target, int w, int h) {
    SDL_Rect src = {0, 0, MAPWIDTH * TILESIZE, MAPHEIGHT * TILESIZE};
    SDL_Rect dst = {0, 0, uint16_t(w), uint16_t(h)};
    if (SDL_SoftStretch(image, &src, target, &dst) < 0) {
        fprintf(stderr, "SDL_SoftStretch error: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

// Truncation toward zero, saturated far outside any picture (paths come from map files).
int truncPixel(float v) {
    if (std::isnan(v)) return 0;
    return int(std::max(-1.0e6f, std::min(1.0e6f, v)));
}

// The background names that stay inside the backgrounds directory: a bare file name.
bool isSafeBackgroundName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string::npos;
}

} // namespace

std::string MapBackgroundPath(const std::string& background_file, const std::string& pack) {
    if (isSafeBackgroundName(background_file)) {
        std::string path = convertPath(kBackgroundDir + background_file, pack);
        if (File_Exists(path)) return path;
    }
    return convertPath(std::string(kBackgroundDir) + g_szDefaultBackground, pack);
}

void CMap::drawPreview(SDL_Surface* targetSurface, int layer, bool fThumbnail) {
    if (layer < 0 || layer >= MAPLAYERS) return;
    int s = cellSize(fThumbnail);
    SDL_Surface* tileset = tileset_images[fThumbnail ? 2 : 1];
    const int16_t* srcx = fThumbnail ? tile_src_x8 : tile_src_x16;
    const int16_t* srcy = fThumbnail ? tile_src_y8 : tile_src_y16;
    for (int x = 0; x < MAPWIDTH; x++) {
        for (int y = 0; y < MAPHEIGHT; y++) {
            int16_t t = tiles[x][y][layer];
            // Animated tiles are drawn as their still picture.
            if (t < 0 || t >= TILESETSIZE) continue;
            blitSquare(tileset, srcx[t], srcy[t], targetSurface, x * s, y * s, s);
        }
    }
}

void CMap::drawPreviewBlocks(SDL_Surface* targetSurface, bool fThumbnail) {
    int s = cellSize(fThumbnail);
    SDL_Surface* tileset = tileset_images[fThumbnail ? 2 : 1];
    for (int x = 0; x < MAPWIDTH; x++) {
        for (int y = 0; y < MAPHEIGHT; y++) {
            int16_t c = block_codes[x][y];
            // Codes outside the block kinds make no block in play, so they show no icon.
            if (c < BLOCKCELL_BREAKABLE || c >= BLOCKCELL_NONE) continue;
            int row = kIconRow;
            if (c >= BLOCKCELL_ONOFF_SWITCH_0 && switch_states[(c - BLOCKCELL_ONOFF_SWITCH_0) % 4] == 1)
                row = kSwitchedIconRow;
            blitSquare(tileset, c * s, row * s, targetSurface, x * s, y * s, s);
        }
    }
}

void CMap::preDrawPreviewBackground(SDL_Surface* targetSurface, bool fThumbnail) {
    drawPreview(targetSurface, 0, fThumbnail);
    clockDelay(kStepPause);
    drawPreview(targetSurface, 1, fThumbnail);
    clockDelay(kStepPause);
    if (!game_values.toplayer) {
        drawPreview(targetSurface, 2, fThumbnail);
        clockDelay(kStepPause);
        drawPreview(targetSurface, 3, fThumbnail);
        clockDelay(kStepPause);
    }
    drawPreviewBlocks(targetSurface, fThumbnail);
}

void CMap::preDrawPreviewBackground(gfxSprite* spr_background, SDL_Surface* targetSurface, bool fThumbnail) {
    if (!targetSurface) return;
    int s = cellSize(fThumbnail);
    if (!spr_background || !spr_background->getSurface()) {
        // No background could be loaded (its loader has said so): the tiles go over black.
        SDL_FillRect(targetSurface, nullptr, SDL_MapRGB(targetSurface->format, 0, 0, 0));
    } else if (!shrinkBackground(spr_background->getSurface(), targetSurface, MAPWIDTH * s, MAPHEIGHT * s)) {
        return;
    }
    clockDelay(kStepPause);
    preDrawPreviewBackground(targetSurface, fThumbnail);
}

void CMap::preDrawPreviewForeground(SDL_Surface* targetSurface, bool fThumbnail) {
    if (!fThumbnail && targetSurface) {
        // NOTE: a thumbnail is not cleared: its front layers go over the picture being built.
        Uint32 key = SDL_MapRGB(targetSurface->format, 255, 0, 255);
        SDL_FillRect(targetSurface, nullptr, key);
        SDL_SetColorKey(targetSurface, SDL_SRCCOLORKEY, key);
        clockDelay(kStepPause);
    }
    if (game_values.toplayer) {
        drawPreview(targetSurface, 2, fThumbnail);
        clockDelay(kStepPause);
        drawPreview(targetSurface, 3, fThumbnail);
    }
}

void CMap::preDrawPreviewWarps(SDL_Surface* targetSurface, bool fThumbnail) {
    int s = cellSize(fThumbnail);
    SDL_Surface* marks = spr_thumbnail_warps[fThumbnail ? 1 : 0].getSurface();
    for (int y = 0; y < MAPHEIGHT; y++) {
        for (int x = 0; x < MAPWIDTH; x++) {
            const Warp& w = warps[x][y];
            if (w.connection < 0 || w.connection >= NUMWARPCONNECTIONS) continue;
            if (w.direction < WARPDIR_UP || w.direction > WARPDIR_LEFT) continue;
            blitSquare(marks, w.connection * s, w.direction * s, targetSurface, x * s, y * s, s);
        }
    }
}

void CMap::drawThumbnailPlatforms(SDL_Surface* targetSurface) {
    blitdest = targetSurface;

    // Preview platforms: paths at half scale, 16 pixels per tile.
    auto startCell = [](const MovingPlatform* p, int& column, int& row) {
        column = (truncPixel(p->path->start_x) - p->half_width) / kPreviewCell;
        row = (truncPixel(p->path->start_y) - p->half_height) / kPreviewCell;
    };

    for (int16_t i = 0; i < platform_count; i++) {
        const MovingPlatform* p = platforms[i];
        int a, b;
        startCell(p, a, b);
        for (int m = 0; m < p->width_tiles; m++) {
            for (int n = 0; n < p->height_tiles; n++) {
                int16_t t = p->tiles[m][n];
                if (t < 0 || t >= TILESETSIZE) continue;
                blitSquare(tileset_images[2], kThumbnailCell * (t % TILESETWIDTH),
                           kThumbnailCell * (t / TILESETWIDTH), targetSurface, kThumbnailCell * (a + m),
                           kThumbnailCell * (b + n), kThumbnailCell);
            }
        }
    }

    // Arrows go over all the platforms. Far paths are cut to the rows and columns that
    // can show, so a map cannot make this loop long.
    auto piece = [](int x, int y, ArrowPiece which) {
        if (x <= -kArrowPiece || y <= -kArrowPiece || x >= 32767 || y >= 32767) return;
        spr_thumbnail_platformarrows.draw(int16_t(x), int16_t(y), int16_t(which * kArrowPiece), 0,
                                          kArrowPiece, kArrowPiece);
    };
    int lastCell = std::max(kThumbnailWidth, kThumbnailHeight) / kThumbnailCell;
    for (int16_t i = 0; i < platform_count; i++) {
        const MovingPlatform* p = platforms[i];
        int a, b;
        startCell(p, a, b);
        int c = (truncPixel(p->path->end_x) - p->half_width) / kPreviewCell;
        int d = (truncPixel(p->path->end_y) - p->half_height) / kPreviewCell;

        if (a == c) {
            int x0 = (p->width_px - kPreviewCell) >> 2; // centres the piece across the platform
            int top = std::min(b, d) + 1;
            int bottom = std::max(b, d) + p->height_tiles - 2;
            for (int k = std::max(top, -1); k <= std::min(bottom, lastCell); k++)
                piece(x0 + kThumbnailCell * a, kThumbnailCell * k, SHAFT_V);
            piece(x0 + kThumbnailCell * a, kThumbnailCell * (top - 1), ARROW_UP);
            piece(x0 + kThumbnailCell * a, kThumbnailCell * (bottom + 1), ARROW_DOWN);
        } else {
            // A slanted path shows as a horizontal arrow on its start row.
            int y0 = (p->height_px - kPreviewCell) >> 2;
            int left = std::min(a, c) + 1;
            int right = std::max(a, c) + p->width_tiles - 2;
            for (int k = std::max(left, -1); k <= std::min(right, lastCell); k++)
                piece(kThumbnailCell * k, y0 + kThumbnailCell * b, SHAFT_H);
            piece(kThumbnailCell * (left - 1), y0 + kThumbnailCell * b, ARROW_LEFT);
            piece(kThumbnailCell * (right + 1), y0 + kThumbnailCell * b, ARROW_RIGHT);
        }
    }

    blitdest = screen;
}

bool CMap::saveThumbnail(const std::string& sFile, bool fUseClassicPack, const std::string& pack) {
    SDL_Surface* thumbnail = SDL_CreateRGBSurface(screen ? screen->flags : SDL_SWSURFACE, kThumbnailWidth,
                                                  kThumbnailHeight, 16, 0, 0, 0, 0);
    if (!thumbnail) {
        printf("ERROR: Couldn't create thumbnail surface: %s\n", SDL_GetError());
        return false;
    }

    std::string background = MapBackgroundPath(background_file, fUseClassicPack ? "Classic" : pack);
    SDL_Surface* loaded = LoadOutsideImage(background);
    if (!loaded) {
        printf("ERROR: Couldn't load thumbnail background %s: %s\n", background.c_str(), SDL_GetError());
        SDL_FreeSurface(thumbnail);
        return false;
    }
    SDL_Surface* converted = SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    if (!converted) {
        printf("ERROR: Couldn't convert thumbnail background to diplay pixel format: %s\n", SDL_GetError());
        SDL_FreeSurface(thumbnail);
        return false;
    }

    bool stretched = shrinkBackground(converted, thumbnail, kThumbnailWidth, kThumbnailHeight);
    SDL_FreeSurface(converted);
    if (!stretched) {
        SDL_FreeSurface(thumbnail);
        return false;
    }

    preDrawPreviewBackground(thumbnail, true);
    drawThumbnailPlatforms(thumbnail);
    preDrawPreviewForeground(thumbnail, true);
    preDrawPreviewWarps(thumbnail, true);

    // NOTE: a file that cannot be created (no cache directory) is silently skipped; the
    // browser tries again the next time it needs the thumbnail. The picture replaces the
    // cached name in one step: the browser never finds half a picture, and a name that is
    // a link is replaced itself, never the file it points to.
    std::vector<uint8_t> bytes;
    const bool written =
        encodeBmp(thumbnail, bytes) && ReplaceFileContents(sFile, bytes.data(), bytes.size());
    SDL_FreeSurface(thumbnail);
    return written;
}
