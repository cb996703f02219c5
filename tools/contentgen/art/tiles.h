#pragma once

// The tile set's building blocks. Every tile is authored at half resolution (16x16) and
// doubled for the 32-pixel image; the 16-pixel image is the authored tile itself.

#include "art/image.h"
#include "tile_catalog.h"

#include <string>
#include <vector>

namespace art {

constexpr int kTileHalf = 16; // authored pixels per tile side

// The look of one terrain theme. Grids use the theme's palette; in `top` and `ledge`,
// '.' lets the fill texture show through and '_' is transparent.
struct ThemeArt {
    Palette pal;                    // must name 'o' (outline), 'h' (lit edge) and 's' (shaded edge)
    std::vector<std::string> fill;  // 16x16, seamless in both directions
    std::vector<std::string> top;   // the surface band, 16 wide, seamless left to right
    std::vector<std::string> ledge; // a one-way floor, 16 wide, seamless left to right
};

const ThemeArt& themeArt(tiles::Theme theme);
const ThemeArt& iceArt();

// Solid ground with the given sides edged (the top side gets the surface band).
Image groundTile(const ThemeArt& art, bool top, bool left, bool right, bool bottom);
// A one-way floor piece: -1 left end, 0 middle, 1 right end.
Image ledgeTile(const ThemeArt& art, int end);

// Free scenery: which 0, 1 are background pieces, 2, 3 foreground pieces.
Image decoTile(tiles::Theme theme, int which);

// Pipes, ice, hazards and the still pictures of the animated tiles, by tile number;
// an empty image for numbers with no special picture. An animated tile's picture is the
// first frame of its map animation.
Image specialTile(int tile);

// Block icons of the preview rows: code 0..14, the block's own sprite reduced to 16x16;
// `alternate` gives the switch-state-1 look (codes 7..14 only).
Image blockIcon(int code, bool alternate);
// The same icon at 8x8.
Image blockIconSmall(int code, bool alternate);

} // namespace art
