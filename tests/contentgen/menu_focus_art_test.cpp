// The focused look of every menu sheet is found at a glance: an orange bar, as far from the
// unfocused look as the select field's focused bar is from its own, whichever sheet a screen
// draws its rows from (the plain sheet of the key set-up and the filter list included).
#include "art_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using artfiles::isKey;
using artfiles::load;

struct Mean {
    double r = 0, g = 0, b = 0;
};

// How a cell changes when it takes the focus, over the pixels drawn in both looks: the
// share of them that change, their mean step in colour, and their mean focused colour.
struct Change {
    double share = 0, step = 0;
    Mean focused;
};

Change focusChange(SDL_Surface* s, int w, int h, int nx, int ny, int fx, int fy) {
    Change c;
    int drawn = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color a = getRGB(s, nx + x, ny + y), b = getRGB(s, fx + x, fy + y);
            if (isKey(a) || isKey(b)) continue;
            ++drawn;
            if (artfiles::same(a, b)) continue;
            ++changed;
            c.step += std::sqrt(double(a.r - b.r) * (a.r - b.r) + double(a.g - b.g) * (a.g - b.g) +
                                double(a.b - b.b) * (a.b - b.b));
            c.focused.r += b.r, c.focused.g += b.g, c.focused.b += b.b;
        }
    if (changed) {
        c.step /= changed;
        c.focused.r /= changed, c.focused.g /= changed, c.focused.b /= changed;
    }
    c.share = drawn ? double(changed) / drawn : 0;
    return c;
}

// Hue in degrees, saturation and value (0..1) of a mean colour.
void hsv(const Mean& m, double& hue, double& sat, double& val) {
    double hi = std::max({m.r, m.g, m.b}), lo = std::min({m.r, m.g, m.b}), d = hi - lo;
    val = hi / 255, sat = hi > 0 ? d / hi : 0, hue = 0;
    if (d <= 0) return;
    if (hi == m.r)
        hue = 60 * std::fmod((m.g - m.b) / d + 6, 6);
    else if (hi == m.g)
        hue = 60 * ((m.b - m.r) / d + 2);
    else
        hue = 60 * ((m.r - m.g) / d + 4);
}

struct FocusPair {
    const char* file;
    int w, h;
    int normalX, normalY, focusedX, focusedY;
};

// Each sheet's unfocused cell and the focused cell drawn in its place.
const FocusPair kPairs[] = {
    {"menu/menu_selectfield.png", 512, 32, 0, 0, 0, 32},    // wide row
    {"menu/menu_selectfield.png", 32, 32, 0, 64, 0, 96},    // separator
    {"menu/menu_selectfield.png", 256, 32, 0, 128, 0, 160}, // narrow row
    {"menu/menu_plain_field.png", 512, 32, 0, 0, 0, 32},    // key fields, filter lines, buttons
    {"menu/menu_plain_field.png", 32, 32, 0, 64, 0, 96},
    {"menu/menu_plain_field.png", 256, 32, 0, 128, 0, 160},
    {"menu/menu_player_select.png", 512, 64, 0, 0, 0, 64},
    {"menu/menu_player_select.png", 32, 64, 0, 128, 0, 192},
    {"menu/dialog_button.png", 80, 34, 0, 0, 0, 34},
    {"menu/menu_map_filter.png", 32, 32, 48, 0, 48, 32}, // a user filter's edit button
};

} // namespace

TEST(MenuFocusArt, EveryFocusedCellIsAnOrangeBarAsFarFromItsNormalLookAsTheSelectFields) {
    auto reference = load("menu/menu_selectfield.png");
    ASSERT_TRUE(reference) << IMG_GetError();
    const double referenceStep = focusChange(reference.get(), 512, 32, 0, 0, 0, 32).step;

    for (const FocusPair& p : kPairs) {
        SCOPED_TRACE(std::string(p.file) + " focused cell at " + std::to_string(p.focusedX) + "," +
                     std::to_string(p.focusedY));
        auto sheet = load(p.file);
        ASSERT_TRUE(sheet) << IMG_GetError();
        Change c = focusChange(sheet.get(), p.w, p.h, p.normalX, p.normalY, p.focusedX, p.focusedY);
        double hue, sat, val;
        hsv(c.focused, hue, sat, val);
        EXPECT_GE(c.share, 0.5) << "the focus changes too little of the cell";
        EXPECT_TRUE(hue >= 15 && hue <= 50 && sat >= 0.55 && val >= 0.6)
            << "focused colour " << c.focused.r << "," << c.focused.g << "," << c.focused.b
            << " is no bright orange";
        EXPECT_GE(c.step, 0.8 * referenceStep);
    }
}
