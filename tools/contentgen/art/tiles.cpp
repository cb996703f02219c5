// The tile set at 32, 16 and 8 pixels. The whole set is first drawn at 16 pixels per tile
// (the authored size): the 32-pixel image doubles it, the 16-pixel image is it, and the
// 8-pixel image halves it keeping outlines. Both reduced images carry the block icon rows.
#include "art/tiles.h"
#include "art/draw.h"
#include "contentgen.h"

namespace art {

namespace {

constexpr int kColumns = 32;
// Integer division drops a partial row, so kCount has to stay a multiple of 32. The 30 rows of 16
// pixels end at y 480, exactly where generateTiles starts the icon rows.
constexpr int kRows = tiles::kCount / kColumns; // 30

} // namespace

// Works on palette letters rather than colours: fill first, then the surface band, the edges, and
// last the corners, each step overwriting the one before. A side that isn't edged gets no outline,
// so it runs on into the neighbouring tile.
Image groundTile(const ThemeArt& art, bool top, bool left, bool right, bool bottom) {
    const int last = kTileHalf - 1;
    const int band = top ? static_cast<int>(art.top.size()) : 0;
    // A copy, because the edits below must not reach the theme's shared art.
    std::vector<std::string> g = art.fill;
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < kTileHalf; ++x) {
            char t = art.top[y][x];
            if (t != '.') g[y][x] = t;
        }
    // Edges skip transparent pixels, so gaps in a surface band aren't closed by an outline.
    auto setIfSolid = [&](int x, int y, char c) {
        if (g[y][x] != '_') g[y][x] = c;
    };
    for (int y = 0; y < kTileHalf; ++y) {
        // The bottom edge takes rows 14 and 15. The lit and shaded side columns stop short of it
        // and of the band, which keeps its own drawing there.
        bool inBand = y < band, inBottom = bottom && y >= last - 1;
        if (left) {
            setIfSolid(0, y, 'o');
            if (!inBand && !inBottom) setIfSolid(1, y, 'h');
        }
        if (right) {
            setIfSolid(last, y, 'o');
            if (!inBand && !inBottom) setIfSolid(last - 1, y, 's');
        }
    }
    if (bottom)
        for (int x = 0; x < kTileHalf; ++x) {
            bool atSide = (left && x == 0) || (right && x == last);
            if (!atSide && !(left && x == 1) && !(right && x == last - 1)) setIfSolid(x, last - 1, 's');
            setIfSolid(x, last, 'o');
        }
    // Rounded corners where two edged sides meet.
    auto corner = [&](int cx, int cy, int dx, int dy) {
        g[cy][cx] = '_';
        g[cy][cx + dx] = '_';
        g[cy + dy][cx] = '_';
        g[cy + dy][cx + dx] = 'o';
    };
    if (top && left) corner(0, 0, 1, 1);
    if (top && right) corner(last, 0, -1, 1);
    if (bottom && left) corner(0, last, 1, -1);
    if (bottom && right) corner(last, last, -1, -1);
    return fromGrid(g, art.pal);
}

// Rows below the ledge art stay transparent. An end piece gets its outer column outlined and
// rounded off; the middle piece is left open on both sides.
Image ledgeTile(const ThemeArt& art, int end) {
    const int last = kTileHalf - 1;
    const int rows = static_cast<int>(art.ledge.size());
    std::vector<std::string> g(kTileHalf, std::string(kTileHalf, '_'));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < kTileHalf; ++x) {
            char c = art.ledge[y][x];
            g[y][x] = c == '.' ? art.fill[y][x] : c;
        }
    if (end != 0) {
        int edge = end < 0 ? 0 : last, inner = end < 0 ? 1 : last - 1;
        int first = -1, lastRow = -1;
        for (int y = 0; y < rows; ++y)
            if (art.ledge[y][edge] != '_' && art.ledge[y][inner] != '_') {
                if (first < 0) first = y;
                lastRow = y;
            }
        for (int y = first; y >= 0 && y <= lastRow; ++y) {
            // With rows 0 to 5 drawn, rows 0 and 5 lose their outer pixel and move the outline one
            // pixel inward, while rows 1 to 4 are outlined on the edge itself.
            if (y == first || y == lastRow) {
                g[y][edge] = '_';
                g[y][inner] = 'o';
            } else {
                g[y][edge] = 'o';
                // Only show-through pixels take the light or shade; letters drawn in the ledge art
                // stay.
                if (art.ledge[y][inner] == '.') g[y][inner] = end < 0 ? 'h' : 's';
            }
        }
    }
    return fromGrid(g, art.pal);
}

namespace {

// The groundTile flags run top, left, right, bottom.
Image roleTile(tiles::Theme theme, tiles::Role role) {
    using namespace tiles;
    const ThemeArt& a = themeArt(theme);
    switch (role) {
    case TOP_LEFT:
        return groundTile(a, true, true, false, false);
    case TOP:
        return groundTile(a, true, false, false, false);
    case TOP_RIGHT:
        return groundTile(a, true, false, true, false);
    case LEFT:
        return groundTile(a, false, true, false, false);
    case FILL:
        return groundTile(a, false, false, false, false);
    case RIGHT:
        return groundTile(a, false, false, true, false);
    case BOTTOM_LEFT:
        return groundTile(a, false, true, false, true);
    case BOTTOM:
        return groundTile(a, false, false, false, true);
    case BOTTOM_RIGHT:
        return groundTile(a, false, false, true, true);
    case BLOCK:
        return groundTile(a, true, true, true, true);
    case LEDGE_LEFT:
        return ledgeTile(a, -1);
    case LEDGE:
        return ledgeTile(a, 0);
    case LEDGE_RIGHT:
        return ledgeTile(a, 1);
    case COLUMN_TOP:
        return groundTile(a, true, true, true, false);
    case COLUMN:
        return groundTile(a, false, true, true, false);
    case COLUMN_BOTTOM:
        return groundTile(a, false, true, true, true);
    case BACK_DECO_1:
        return decoTile(theme, 0);
    case BACK_DECO_2:
        return decoTile(theme, 1);
    case FRONT_DECO_1:
        return decoTile(theme, 2);
    case FRONT_DECO_2:
        return decoTile(theme, 3);
    case ROLE_COUNT:
        break;
    }
    return Image(kTileHalf, kTileHalf);
}

// The whole set at 16 pixels per tile, tiles without a picture left transparent.
Image authoredSet() {
    Image set(kColumns * kTileHalf, kRows * kTileHalf);
    // Each theme fills one row with its roles as columns, so there is room for at most 32 roles.
    for (int t = 0; t < tiles::THEME_COUNT; ++t)
        for (int r = 0; r < tiles::ROLE_COUNT; ++r)
            set.paste(roleTile(static_cast<tiles::Theme>(t), static_cast<tiles::Role>(r)), r * kTileHalf,
                      t * kTileHalf);
    // Pasted after the theme rows, so a special picture lands over a role tile with the same
    // number. Tile 70, for example, goes to column 6, row 2, at pixel (96, 32).
    for (int i = 0; i < tiles::kCount; ++i) {
        Image special = specialTile(i);
        if (special.width() > 0) set.paste(special, (i % kColumns) * kTileHalf, (i / kColumns) * kTileHalf);
    }
    return set;
}

} // namespace
} // namespace art

void generateTiles(Output& out) {
    using namespace art;
    const Image set = authoredSet();
    out.write("gfx/packs/Classic/tileset.png", set.scaledUp(2).pngBytes());

    // The set is 512x480, which leaves 32 rows free at the bottom for two rows of 16-pixel icons;
    // the small image likewise keeps 16 rows below y 240.
    Image medium(512, 512);
    medium.paste(set, 0, 0);
    Image small(256, 256);
    small.paste(halvedByMajority(set), 0, 0);
    for (int code = 0; code < 15; ++code) {
        Image icon = blockIcon(code, false);
        medium.paste(icon, 16 * code, 480);
        small.paste(blockIconSmall(code, false), 8 * code, 240);
        // Codes below 7 have no second look, so their places in the lower icon row stay empty.
        // Code 9 is drawn at x 144 on y 480 and 496, and in the small image at x 72 on y 240 and
        // 248.
        if (code >= 7) {
            Image alt = blockIcon(code, true);
            medium.paste(alt, 16 * code, 496);
            small.paste(blockIconSmall(code, true), 8 * code, 248);
        }
    }
    out.write("gfx/packs/Classic/tileset_medium.png", medium.pngBytes());
    out.write("gfx/packs/Classic/tileset_small.png", small.pngBytes());
}
