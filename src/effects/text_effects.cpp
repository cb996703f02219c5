// A text thrown up (or down) that falls under gravity until it leaves the bottom of the
// screen.

#include "effects/text_effects.h"

#include "core/movement.h"
#include "core/playfield.h"
#include "platform/gfx.h"

#include <cstring>
#include <new>

EC_GravText::EC_GravText(gfxFont* nfont, int16_t nx, int16_t ny, const char* ntext, float nvely)
    : font(nfont), x(0.0f), y(ny), w(0), vely(nvely), text(nullptr) {
    if (ntext) {
        size_t len = strlen(ntext);
        text = new (std::nothrow) char[len + 1];
        if (text) memcpy(text, ntext, len + 1);
    }
    if (!text) {
        dead = true; // nothing to show
        x = nx;
        return;
    }
    w = int16_t(font ? font->getWidth(text) : 0);
    x = float(nx - w / 2);
}

EC_GravText::~EC_GravText() {
    delete[] text;
}

void EC_GravText::update() {
    if (!text) {
        dead = true; // the container's add clears the mark the constructor set
        return;
    }
    y += vely;
    vely += kGravity;
    if (y > kPlayfieldHeight) dead = true;
}

void EC_GravText::draw() {
    if (!font || !text) return;
    int ix = int(x), iy = int(y);
    font->draw(ix, iy, text);
    // The playfield wraps: a text crossing a side edge shows on the other side too.
    // NOTE: a text wider than the screen that also lies left of 0 gets its copy on the right,
    // where a sprite's copy would go to the left; hence the left edge is looked at first.
    const int offset = ix < 0 ? kPlayfieldWidth : wrapCopyOffset(ix, w);
    if (offset != 0) font->draw(ix + offset, iy, text);
}
