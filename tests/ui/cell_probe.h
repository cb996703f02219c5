#pragma once

// Drawing tests read back which sheet cell landed where: a sheet's every pixel holds
// base + x + 512 * (y / 8) (the cells drawn start on a multiple of 8), and the picture it is
// drawn into starts blank, so each pixel of the picture names its source. Give each sheet of
// a test its own base.

#include "platform/gfx.h"
#include "support/lent_sheet.h"
#include "support/pixels.h"
#include "support/restore.h"

#include <cstdint>

inline SDL_Surface* MakeCellSheet(int w, int h, uint32_t base) {
    SDL_Surface* sheet = makeSurface(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            putPixel(sheet, x, y, base + x + 512 * (y / 8));
    return sheet;
}

// A blank 640x480 picture that the widgets draw into for the object's life (no screen
// shake), with the drawing target put back afterwards.
class CellTarget {
  public:
    static constexpr uint32_t kBlank = 0xFFFF;

    CellTarget() : surface(makeSurface(640, 480)) {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                putPixel(surface, x, y, kBlank);
        blitdest = surface;
    }
    ~CellTarget() { SDL_FreeSurface(surface); } // then the members put blitdest back
    CellTarget(const CellTarget&) = delete;
    CellTarget& operator=(const CellTarget&) = delete;

    uint32_t at(int x, int y) const { return getPixel(surface, x, y); }
    // Blank again.
    void clear() { SDL_FillRect(surface, nullptr, kBlank); }

  private:
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    ScopedRestore<int16_t> keepXShake{x_shake, 0};
    ScopedRestore<int16_t> keepYShake{y_shake, 0};
    SDL_Surface* surface;
};
