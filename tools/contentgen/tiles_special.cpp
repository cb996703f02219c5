// Tiles with a fixed meaning: pipes, ice, hazards, the still pictures of the animated tiles
// (lava, water, waterfall, lamp), and the block icons of the preview rows.
#include "art2_draw.h"
#include "art2_palette.h"
#include "art2_tiles.h"

namespace art2 {
namespace {

// The fixed numbers below, such as the saw's centre at 7.5, the spike spacing of 8 and the
// 16-character grid rows, fit N = 16 and must change with it.
constexpr int N = kTileHalf;
using namespace tiles;

// --- pipes ---

// Colour across a pipe, lit from the low side: the lip spans the full width w, the body is
// inset by one pixel on each side.
Rgb pipeShade(int x, int w, bool lip) {
    // a and b are the first and last painted columns. For w = 32 they are 0 and 31 on the lip, 1
    // and 30 on the body. Columns outside them stay kMagenta, and the two themselves carry the
    // dark outline.
    const int a = lip ? 0 : 1, b = lip ? w - 1 : w - 2;
    if (x < a || x > b) return kMagenta;
    if (x == a || x == b) return kGreen0;
    // t runs from 0 to 1 between the outlines, so lip and body get the same bands despite their
    // different widths. On a lip of 32, columns 3-6 are the kGreen4 highlight (3/31 = 0.097) and
    // 27-30 the kGreen1 shadow (27/31 = 0.87).
    double t = double(x - a) / (b - a);
    if (t < 0.08) return kGreen2;
    if (t < 0.22) return kGreen4;
    if (t < 0.55) return kGreen3;
    if (t < 0.85) return kGreen2;
    return kGreen1;
}

// A vertical pipe piece two tiles wide: 'lipTop' rows of lip at the top (0 for a plain body).
Image verticalPipe(int lipRows) {
    Image img(2 * N, N);
    for (int y = 0; y < N; ++y) {
        bool lip = y < lipRows;
        for (int x = 0; x < 2 * N; ++x) {
            Rgb c = pipeShade(x, 2 * N, lip);
            // The first and last lip rows become outline, which with 7 rows means 0 and 6. The
            // highlight on row 1 comes second and skips kGreen0, so the dark sides of the lip are
            // kept.
            if (lip && (y == 0 || y == lipRows - 1) && c != kMagenta) c = kGreen0;
            if (lip && y == 1 && c != kMagenta && c != kGreen0) c = kGreen4;
            img.set(x, y, c);
        }
    }
    return img;
}

// Swaps the axes, so width and height trade places: a 32x16 upright pipe becomes a 16x32 one lying
// down. Its lip moves from the top rows to the left columns, and the light from the left side to
// the top.
Image transposed(const Image& src) {
    Image out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.set(y, x, src.get(x, y));
    return out;
}

// Row 0 lands on the last row while columns stay put, so a picture lit from the left is still lit
// from the left when it hangs from the ceiling.
Image flippedV(const Image& src) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.set(x, src.height() - 1 - y, src.get(x, y));
    return out;
}

Image pipeTile(int tile) {
    // Every pipe piece is cut from these two pictures or a turned copy of them, so the shading of
    // openings and bodies lines up where tiles meet. The right-facing opening mirrors the left one
    // sideways, which keeps its highlight at the top.
    const Image up = verticalPipe(7), body = verticalPipe(0), down = flippedV(up);
    const Image left = transposed(up), hbody = transposed(body), right = left.mirrored();
    switch (tile) {
    case PIPE_UP_L:
        return up.crop(0, 0, N, N);
    case PIPE_UP_R:
        return up.crop(N, 0, N, N);
    case PIPE_V_L:
        return body.crop(0, 0, N, N);
    case PIPE_V_R:
        return body.crop(N, 0, N, N);
    case PIPE_DOWN_L:
        return down.crop(0, 0, N, N);
    case PIPE_DOWN_R:
        return down.crop(N, 0, N, N);
    case PIPE_LEFT_T:
        return left.crop(0, 0, N, N);
    case PIPE_LEFT_B:
        return left.crop(0, N, N, N);
    case PIPE_H_T:
        return hbody.crop(0, 0, N, N);
    case PIPE_H_B:
        return hbody.crop(0, N, N, N);
    case PIPE_RIGHT_T:
        return right.crop(0, 0, N, N);
    case PIPE_RIGHT_B:
        return right.crop(0, N, N, N);
    }
    // The twelve values from PIPE_UP_L to PIPE_RIGHT_B each have a case above, and specialTile
    // passes no others.
    return Image();
}

// --- hazards ---

Image spikesUp() {
    Image img(N, N);
    // Two steel spikes per tile, lit on their left flank.
    for (int s = 0; s < 2; ++s) {
        const int x0 = s * 8;
        for (int y = 1; y < 11; ++y) {
            // The half width grows by one about every three rows: 1 for y = 1-3, 2 for 4-6, 3 for
            // 7-9 and 4 at y = 10. There a spike is 8 pixels wide, so the two just meet without
            // overlapping.
            int half = 1 + (y * 3) / 10;
            for (int x = 4 - half; x < 4 + half; ++x)
                img.set(x0 + x, y, x < 4 ? kGrey5 : kGrey3);
        }
    }
    for (int y = 11; y < N; ++y)
        for (int x = 0; x < N; ++x)
            img.set(x, y, y == 11 ? kGrey4 : (y == N - 1 ? kGrey1 : kGrey2));
    for (int x = 3; x < N; x += 8)
        img.set(x, 13, kGrey1);
    Image out = outlined(img, kInk);
    // Painted after the outline step, so that the ink replaces whatever the bottom row of the base
    // holds by then.
    for (int x = 0; x < N; ++x)
        out.set(x, N - 1, kInk);
    return out;
}

Image saw() {
    Image img(N, N);
    // The centre lies between pixels, so dx and dy are never zero and the four middle pixels are
    // equally far from it.
    const double cx = 7.5, cy = 7.5;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            double dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy);
            double ang = std::atan2(dy, dx);
            // The radius ramps from 6.2 up to 7.6 over each 0.7854 radians (an eighth of a turn)
            // and then drops back, giving eight slanted teeth. Adding 3.14159 makes the angle
            // positive for these pixels; a negative one would make fmod negative and shrink the
            // radius below 6.2.
            double toothR = 6.2 + 1.4 * (std::fmod(ang + 3.14159, 0.7854) / 0.7854);
            if (r <= toothR) {
                // Rings from the outside in: teeth beyond 5.2, lit on the upper-left half where dx
                // + dy < 0, then the grey blade down to 2.3 and the red hub. The darker kRed1
                // reaches only the four middle pixels, at a distance of 0.71.
                Rgb c = r > 5.2 ? (dx + dy < 0 ? kGrey5 : kGrey3) : (r > 2.3 ? kGrey2 : kRed2);
                if (r <= 1.2) c = kRed1;
                img.set(x, y, c);
            }
        }
    img.set(5, 5, kGrey4);
    img.set(6, 5, kGrey4);
    return outlined(img, kInk);
}

Image hotRock() {
    // Starts from the volcano ground with all four flags off, then paints the glow over its top
    // rows.
    Image img = groundTile(themeArt(VOLCANO), false, false, false, false);
    Rng r(12);
    for (int x = 0; x < N; ++x) {
        // Depth of the glow in this column. The first test wins: x = 5 and x = 12 give 28 and 63,
        // both multiples of 7, so they run 4 deep although 12 is also a multiple of 3. Other
        // multiples of 3 get 3 and the remaining columns 2.
        int h = 2 + ((x * 5 + 3) % 7 == 0 ? 2 : (x % 3 == 0 ? 1 : 0));
        for (int y = 0; y < h; ++y)
            img.set(x, y, y == 0 ? kYellow2 : (y == 1 ? kOrange2 : kOrange1));
        if (r.chance(30)) img.set(x, h, kRed2);
    }
    return img;
}

// --- animated tiles, still ---

Image lava(int variant) {
    Image img(N, N, kOrange1);
    for (int x = 0; x < N; ++x) {
        // The crest repeats every 8 columns as 1,0,0,0,1,1,2,1, so it joins up between
        // neighbouring tiles. It does not depend on the variant, which leaves the surface
        // identical in all three pictures.
        int crest = (x / 4) % 2 == 0 ? (x % 4 == 0 ? 1 : 0) : (x % 4 == 2 ? 2 : 1);
        for (int y = 0; y <= crest; ++y)
            img.set(x, y, kYellow3);
        img.set(x, crest + 1, kYellow2);
        img.set(x, crest + 2, kOrange2);
        img.set(x, crest + 3, kOrange2);
    }
    // The variant changes only this seed, and with it the spots below. The draws are taken in a
    // fixed order, so an extra one in between moves every later spot.
    Rng r(70 + variant);
    for (int i = 0; i < 5; ++i) {
        // The surface bands reach row 5 at most (crest 2 plus 3), so starting at row 6 keeps the
        // dashes under them. The N - 3 bound leaves room for x + 2 inside the tile.
        int x = r.range(N - 3), y = 6 + r.range(N - 8);
        hline(img, x, x + 2, y, kRed2);
        img.set(x + 1, y - 1, kOrange2);
    }
    for (int i = 0; i < 2; ++i) {
        int x = 2 + r.range(N - 5), y = 7 + r.range(N - 10);
        fillCircle(img, x, y, 1, kOrange3);
        img.set(x, y - 1, kYellow3);
    }
    return img;
}

// Water over the scenery: a bright surface and a body dithered with the transparent colour.
Image water(int variant) {
    Image img(N, N);
    for (int x = 0; x < N; ++x) {
        // Each variant moves the wave by 4 columns, half its period of 8, so successive variants
        // swap high and low: at x = 0 the crest is row 0 for variant 0 and row 1 for variant 1.
        int crest = ((x + variant * 4) % 8) < 4 ? 0 : 1;
        img.set(x, crest, kWhite);
        img.set(x, crest + 1, kSky3);
        // The first two rows under the surface are solid; deeper down only pixels with an even x +
        // y are set, and the scenery shows through the others. With an even N the checkerboard
        // carries on unbroken into the next tile.
        for (int y = crest + 2; y < N; ++y)
            if (((x + y) & 1) == 0 || y < crest + 4) img.set(x, y, y < 6 ? kBlue3 : kBlue2);
    }
    return img;
}

// Falling water: streaks in four blues, a curling crest on the upper tile and foam at the
// foot of the lower one; the two join along their shared edge.
Image waterfall(bool upper) {
    Image img(N, N);
    const Rgb streak[4] = {kSky3, kBlue3, kBlue4, kBlue2};
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            // The band depends on x alone, so the streaks run straight down and meet across the
            // two tiles. They are about two columns wide, with every fifth column pushed on by
            // one: x = 4 takes band 2 and x = 5 takes 2 + 1 = 3.
            int band = (x / 2 + (x % 5 == 0 ? 1 : 0)) % 4;
            Rgb c = streak[band];
            // Scattered white flecks, 11 rows apart within a column: x = 0 has them at y = 0 and
            // 11, x = 1 only at y = 5 (15 + 7 = 22).
            if ((y * 3 + x * 7) % 11 == 0) c = kWhite;
            img.set(x, y, c);
        }
    if (upper) {
        for (int x = 0; x < N; ++x) {
            img.set(x, 0, kBlue1);
            img.set(x, 1, kWhite);
            img.set(x, 2, x % 3 == 0 ? kSky4 : kWhite);
            img.set(x, 3, kSky4);
        }
    } else {
        for (int x = 0; x < N; ++x) {
            // Foam is 3 to 5 rows high, uneven by column: x = 0, 1, 2 give 3, 4, 5. It stays at
            // the foot, leaving the upper edge as plain streaks to match the tile above.
            int h = 3 + ((x * 7) % 5) / 2;
            for (int y = N - h; y < N; ++y)
                img.set(x, y, (x + y) % 3 == 0 ? kSky4 : kWhite);
        }
    }
    return img;
}

Image lamp() {
    // clang-format off
    static const Palette pal = {{'k', kInk}, {'g', kGrey2}, {'h', kGrey3}, {'y', kYellow2},
                                {'Y', kYellow3}, {'w', kWhite}, {'O', kOrange2}, {'d', kGrey1}};
    return fromGrid({
        ".......k........",
        "......khk.......",
        ".......k........",
        "......khk.......",
        ".......k........",
        ".....kkhkk......",
        "....kghhhgk.....",
        "...kkkkkkkkk....",
        "...kYkYwkYYk....",
        "...kYkywkYyk....",
        "...kykyYkyyk....",
        "...kykyykyOk....",
        "...kkkkkkkkk....",
        "....kgdddgk.....",
        ".....kkkkk......",
        "................",
    }, pal);
    // clang-format on
}

// --- block icons ---

// A bevelled square: light upper-left, dark lower-right, dark outline.
Image bevelled(Rgb light, Rgb base, Rgb dark) {
    Image img(N, N, base);
    // Where a light and a dark edge cross, at (N - 2, 1) and (1, N - 2), the later pass of the
    // loop sets light last, so both pixels end up light.
    for (int i = 0; i < N; ++i) {
        img.set(i, 1, light);
        img.set(1, i, light);
        img.set(i, N - 2, dark);
        img.set(N - 2, i, dark);
    }
    // The frame has to follow the bevel, whose lines run the full width and would otherwise cut
    // through the outline. The four corners are cleared last to round the square.
    frameRect(img, 0, 0, N, N, kInk);
    img.set(0, 0, kMagenta);
    img.set(N - 1, 0, kMagenta);
    img.set(0, N - 1, kMagenta);
    img.set(N - 1, N - 1, kMagenta);
    return img;
}

// The picture is taken by value, so callers can pass a fresh bevelled() result and get it back
// with the emblem on top. The row lists start at the top edge and may stop after their last drawn
// row.
Image emblem(Image img, const std::vector<std::string>& rows, const Palette& pal) {
    img.blit(fromGrid(rows, pal), 0, 0);
    return img;
}

// Built on the first call and kept until the program ends, so the reference that callers hold
// stays valid.
const Palette& iconPalette() {
    static const Palette pal = {{'k', kInk},     {'w', kWhite},  {'y', kYellow2}, {'Y', kYellow3},
                                {'q', kOrange1}, {'b', kBrown1}, {'B', kBrown2},  {'l', kBlue1},
                                {'L', kBlue3},   {'p', kPink1},  {'g', kGrey3},   {'G', kGrey4}};
    return pal;
}

Image switchIcon(int colour, bool pressed) {
    // A pressed switch uses the same three tones moved one step darker: the base becomes the light
    // edge, the dark tone the face and ink the shadow. The colour indexes the tables unchecked;
    // blockIcon passes 0 to 3.
    Image img = pressed ? bevelled(kSwitch[colour], kSwitchDark[colour], kInk)
                        : bevelled(kSwitchLight[colour], kSwitch[colour], kSwitchDark[colour]);
    // clang-format off
    return emblem(img, {
        "................",
        "................",
        "................",
        ".......kk.......",
        "....k..ww..k....",
        "...kw..ww..wk...",
        "..kw...ww...wk..",
        "..kw...ww...wk..",
        "..kw...kk...wk..",
        "..kw........wk..",
        "...kw......wk...",
        "....kwwwwwwk....",
        ".....kkkkkk.....",
    }, iconPalette());
    // clang-format on
}

Image switchBlock(int colour, bool outline) {
    if (!outline) {
        Image img = bevelled(kSwitchLight[colour], kSwitch[colour], kSwitchDark[colour]);
        // An 8x8 frame starting at 4 leaves 4 pixels on every side of a 16-pixel tile.
        frameRect(img, 4, 4, 8, 8, kSwitchDark[colour]);
        return img;
    }
    Image img(N, N);
    // Dashes of two pixels with gaps of two: i = 0, 1, 4, 5, 8, 9, 12, 13 are drawn on all four
    // sides. The middle is not painted.
    for (int i = 0; i < N; ++i)
        if ((i / 2) % 2 == 0) {
            img.set(i, 0, kSwitch[colour]);
            img.set(i, N - 1, kSwitch[colour]);
            img.set(0, i, kSwitch[colour]);
            img.set(N - 1, i, kSwitch[colour]);
        }
    return img;
}

} // namespace

// Pipes are picked out by their number range first, then the other tiles one by one. A number that
// matches nothing gives a default-constructed Image, unlike blockIcon, which answers with one of N
// x N.
Image specialTile(int tile) {
    if (tile >= PIPE_UP_L && tile <= PIPE_RIGHT_B) return pipeTile(tile);
    const ThemeArt& ice = iceArt();
    switch (tile) {
    // The second flag is set for the left end and the third for the right end; ICE sets neither,
    // so it can repeat between them, and ICE_BLOCK sets both to stand alone.
    case ICE_LEFT:
        return groundTile(ice, true, true, false, true);
    case ICE:
        return groundTile(ice, true, false, false, true);
    case ICE_RIGHT:
        return groundTile(ice, true, false, true, true);
    case ICE_BLOCK:
        return groundTile(ice, true, true, true, true);
    case SPIKES_UP:
        return spikesUp();
    case SPIKES_DOWN:
        return flippedV(spikesUp());
    case SAW:
        return saw();
    case HOT_ROCK:
        return hotRock();
    case LAVA_0:
        return lava(0);
    case LAVA_1:
        return lava(1);
    case LAVA_2:
        return lava(2);
    case WATER_0:
        return water(0);
    case WATER_1:
        return water(1);
    case WATER_2:
        return water(2);
    case WATER_3:
        return water(3);
    case LAMP:
        return lamp();
    }
    // The three upper tiles all get one picture and the three lower ones another, since
    // waterfall() knows only which half it draws.
    for (int i = 0; i < 3; ++i) {
        if (tile == WATERFALL_UPPER[i]) return waterfall(true);
        if (tile == WATERFALL_LOWER[i]) return waterfall(false);
    }
    return Image();
}

// Codes 0 to 6 have one look each and ignore `alternate`. For the switches, 7 to 10, it means
// pressed; for the switch blocks, 11 to 14, it means the dashed outline.
Image blockIcon(int code, bool alternate) {
    const Palette& pal = iconPalette();
    // clang-format off
    switch (code) {
    case 0: // breakable
        return emblem(bevelled(kOrange3, kOrange2, kOrange1), {
            "................",
            "................",
            "..qqqqqqqqqqqq..",
            "......q.....q...",
            "......q.....q...",
            "..qqqqqqqqqqqq..",
            "...q.....q......",
            "...q.....q......",
            "..qqqqqqqqqqqq..",
            "......q.....q...",
            "......q.....q...",
            "..qqqqqqqqqqqq..",
        }, pal);
    case 1: // item box
        return emblem(bevelled(kYellow3, kYellow2, kYellow1), {
            "................",
            "................",
            ".......kk.......",
            "......kwwk......",
            "......kwwk......",
            "..kkkkkwwkkkkk..",
            "..kwwwwwwwwwwk..",
            "...kkwwwwwwkk...",
            "....kwwwwwwk....",
            "....kwwkkwwk....",
            "...kwwk..kwwk...",
            "...kkk....kkk...",
        }, pal);
    case 2: { // donut
        Image img = bevelled(kBrown4, kBrown3, kBrown2);
        // The larger circle goes first, as the smaller one is its darker centre and would be
        // covered in the other order.
        fillCircle(img, 7, 7, 3, kBrown1);
        fillCircle(img, 7, 7, 1, kBrown0);
        return img;
    }
    case 3: // flip
        return emblem(bevelled(kCyan3, kCyan2, kCyan1), {
            "................",
            "................",
            "..kkkkkk........",
            "..kwwwwwkk......",
            "...kkkkwwwk.....",
            ".......kkwwk....",
            ".........kwk....",
            "....kwk.........",
            "....kwwkk.......",
            ".....kwwwkkkk...",
            "......kkwwwwwk..",
            "........kkkkkk..",
        }, pal);
    case 4: // bounce
        return emblem(bevelled(kPink3, kPink2, kPink1), {
            "................",
            "................",
            "................",
            "...kkkkkkkkkk...",
            "...kwwwwwwwwk...",
            "....kkpkkpkk....",
            ".....kwwwwk.....",
            "....kkpkkpkk....",
            "...kwwwwwwwwk...",
            "...kkkkkkkkkk...",
        }, pal);
    case 5: // note
        return emblem(bevelled(kWhite, kGrey5, kGrey3), {
            "................",
            "................",
            "......kkkkkkk...",
            "......kkkkkkk...",
            "......k.....k...",
            "......k.....k...",
            "......k.....k...",
            "......k.....k...",
            "....kkk...kkk...",
            "...kkkk..kkkk...",
            "...kkk...kkk....",
        }, pal);
    case 6: // throw
        return emblem(bevelled(kBlue4, kBlue3, kBlue1), {
            "................",
            "................",
            "................",
            "....kk....kk....",
            "...kwk....kwk...",
            "..kwwkkkkkkwwk..",
            ".kwwwwwwwwwwwwk.",
            "..kwwkkkkkkwwk..",
            "...kwk....kwk...",
            "....kk....kk....",
        }, pal);
    default: break;
    }
    // clang-format on
    if (code >= 7 && code <= 10) return switchIcon(code - 7, alternate);
    // Subtracting 11 turns the code into a colour index, so code 13 is colour 2, the same colour
    // as the switch with code 9.
    if (code >= 11 && code <= 14) return switchBlock(code - 11, alternate);
    return Image(N, N);
}

Image blockIconSmall(int code, bool alternate) {
    if (code >= 11 && code <= 14 && alternate) {
        // The outline look would vanish in a plain reduction: draw its dashes at this size.
        Image img(8, 8);
        const Rgb c = kSwitch[code - 11];
        // Each side is walked from a different corner, so every corner gets its pixel: the top has
        // x = 0, 2, 4, 6 and the bottom x = 7, 5, 3, 1.
        for (int i = 0; i < 8; i += 2) {
            img.set(i, 0, c);
            img.set(7 - i, 7, c);
            img.set(0, 7 - i, c);
            img.set(7, i, c);
        }
        return img;
    }
    return reduceHalf(blockIcon(code, alternate));
}

} // namespace art2
