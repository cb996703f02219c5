// Free scenery tiles: two background and two foreground pieces per theme. Each is built
// from a few shapes (or a small text grid) at half resolution and ringed with a dark outline.
#include "art/draw.h"
#include "art/tiles.h"

namespace art {
namespace {

// The painters below write literal columns and rows up to 15, and the text grids are 16 characters
// wide, so this value has to stay 16. Raising kTileHalf alone would not scale the pictures.
constexpr int N = kTileHalf;

// Colours of the small authored grids below.
const Palette& decoPalette() {
    // Built on the first call and shared by the grids after that. Case does not tell light from
    // dark: 'B' has a higher index than 'b', but 'R' is kRed[0] and 'r' is kRed[1]. The '.' of the
    // grids has no entry here because it marks a cell left empty.
    static const Palette pal = {
        {'k', kInk},       {'1', kGreen[0]}, {'2', kGreen[1]},  {'3', kGreen[2]},  {'4', kGreen[3]},
        {'f', kBrownDeep}, {'b', kBrown[0]}, {'B', kBrown[1]},  {'n', kBrown[2]},  {'w', kWhite},
        {'i', kIce[2]},    {'I', kIce[1]},   {'r', kRed[1]},    {'R', kRed[0]},    {'p', kPink[1]},
        {'P', kPink[2]},   {'y', kGold[2]},  {'Y', kGold[3]},   {'O', kOrange[2]}, {'q', kOrange[1]},
        {'c', kCyan[1]},   {'C', kCyan[2]},  {'e', kCyan[0]},   {'d', kGrey[0]},   {'g', kGrey[1]},
        {'h', kGrey[2]},   {'H', kGrey[3]},  {'v', kPurple[1]}, {'V', kPurple[2]}, {'u', kPurple[0]},
        {'U', kPurple[3]}, {'s', kSand[1]},  {'S', kSand[2]},   {'a', kSand[0]},   {'m', kMint[1]},
        {'M', kMint[3]},   {'x', kMint[0]},  {'z', kBlue[0]},   {'l', kBlue[1]},   {'L', kBlue[2]},
    };
    return pal;
}

// Grid pictures do not pass through outlined(); their dark ring is drawn by hand with 'k'. A
// change to a grid's shape must move those 'k' cells too.
Image art(const std::vector<std::string>& rows) {
    return fromGrid(rows, decoPalette());
}

// Starting point of the pictures made from shapes. Later calls paint over earlier ones, so each
// painter goes from large masses to highlights and normally calls outlined() last, when the
// silhouette is finished.
Image canvas() {
    return Image(N, N);
}

// --- grass ---

Image bush() {
    Image c = canvas();
    roundDisc(c, 4, 11, 3, kGreen[1]);
    roundDisc(c, 9, 9, 5, kGreen[1]);
    roundDisc(c, 13, 12, 3, kGreen[1]);
    // The highlights are smaller discs set up or to the left inside the three body discs, so they
    // lighten the leaves without changing the silhouette.
    roundDisc(c, 4, 10, 1, kGreen[2]);
    roundDisc(c, 8, 7, 2, kGreen[2]);
    roundDisc(c, 13, 11, 1, kGreen[2]);
    c.set(7, 6, kGreen[3]);
    c.set(8, 6, kGreen[3]);
    // Drawn after the discs, so that these two dark rows cover the lowest leaves and ground the
    // bush.
    hline(c, 1, 15, 15, kGreen[0]);
    hline(c, 2, 14, 14, kGreen[0]);
    return outlined(c);
}

Image flowers() {
    Image c = canvas();
    // One column of the two tables describes one flower: its x and the row of its bloom. Petal
    // colours use the same index.
    const int xs[3] = {3, 8, 12}, tops[3] = {9, 6, 10};
    const Rgb petals[3] = {kRed[2], kWhite, kPink[2]};
    for (int i = 0; i < 3; ++i) {
        vline(c, xs[i], tops[i] + 1, 15, kGreen[1]);
        // The leaves hang four and five rows below the bloom. The lowest bloom, at row 10, puts
        // its left leaf on row 15, so a bloom set any lower would lose that leaf below the tile.
        c.set(xs[i] + 1, tops[i] + 4, kGreen[2]);
        c.set(xs[i] - 1, tops[i] + 5, kGreen[2]);
        roundDisc(c, xs[i], tops[i], 1, petals[i]);
        // The gold centre has to follow the petal disc, which would otherwise cover it.
        c.set(xs[i], tops[i], kGold[2]);
    }
    return outlined(c);
}

Image tallGrass() {
    Image c = canvas();
    // Parallel tables, one entry per blade: the column at the ground, the number of pixels
    // upwards, and the direction of the bend.
    const int roots[6] = {1, 4, 6, 9, 11, 14}, heights[6] = {6, 10, 7, 12, 8, 9},
              lean[6] = {-1, 1, 0, -1, 1, 1};
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < heights[i]; ++k) {
            // Integer division moves the blade one column for every four rows climbed. The blade
            // rooted at 9 with height 12 and lean -1 ends at k = 11, where -11 / 4 is -2, so its
            // tip is in column 7.
            int x = roots[i] + (k * lean[i]) / 4;
            // The upper part is lighter. With height 7 the limit is 3, so k = 0 to 3 are dark and
            // k = 4 to 6 are light.
            c.set(x, 15 - k, k > heights[i] / 2 ? kGreen[2] : kGreen[1]);
        }
    return outlined(c);
}

Image fence() {
    // clang-format off
    return art({
        "................",
        "................",
        "................",
        "..k.........k...",
        ".knk.......knk..",
        ".knBk......knBk.",
        "kknBkkkkkkkknBkk",
        "nnnnnnnnnnnnnnnn",
        "BBBBBBBBBBBBBBBB",
        "kknBkkkkkkkknBkk",
        ".knBk......knBk.",
        "kknBkkkkkkkknBkk",
        "nnnnnnnnnnnnnnnn",
        "BBBBBBBBBBBBBBBB",
        "kknBkkkkkkkknBkk",
        ".knBk......knBk.",
    });
    // clang-format on
}

// --- cave ---

Image crystals() {
    Image c = canvas();
    // x is the first column right of the middle, w the largest half width, and h the distance from
    // the tip to row 15, so h + 1 rows are painted. The half-open loop over i gives an even width:
    // half columns on the lit left and as many on the right.
    auto crystal = [&](int x, int w, int h) {
        for (int y = 15 - h; y <= 15; ++y) {
            // The tip starts with half width 1 and gains one per row until w stops it. For
            // crystal(5, 2, 9), row 6 covers columns 4 and 5, and row 7 onwards covers columns 3
            // to 6.
            int rise = y - (15 - h);
            int half = std::min(w, 1 + rise);
            for (int i = -half; i < half; ++i)
                c.set(x + i, y, i < 0 ? kCyan[2] : kCyan[1]);
        }
        // The glint runs down the column just left of the middle, starting three rows below the
        // tip. It comes after the fill, which would paint over it.
        vline(c, x - 1, 16 - h + 2, 14, kWhite);
    };
    // The three crystals cover columns 3 to 6, 8 to 11 and 12 to 13. As they do not overlap, their
    // order is free; moving or widening one makes it matter.
    crystal(5, 2, 9);
    crystal(10, 2, 12);
    crystal(13, 1, 6);
    return outlined(c);
}

Image stalactites() {
    Image c = canvas();
    // Tapers in whole steps from half width w at the ceiling. For drip(4, 3, 12) the half width is
    // 3, 2 and 1 for four rows each. Because y stays below len, the quotient stops at w - 1, so
    // even the last row is three pixels wide.
    auto drip = [&](int x, int w, int len) {
        for (int y = 0; y < len; ++y) {
            int half = std::max(0, w - (y * w) / len);
            for (int i = -half; i <= half; ++i)
                c.set(x + i, y, i < 0 ? kVioletPale : kViolet[2]);
        }
    };
    drip(4, 3, 12);
    drip(11, 2, 8);
    return outlined(c);
}

Image roots() {
    Image c = canvas();
    const int xs[3] = {3, 8, 13}, lens[3] = {11, 15, 8};
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < lens[i]; ++y) {
            // Every three rows the root steps one column right or back again, which makes it look
            // crooked: rows 0 to 2 use the base column, rows 3 to 5 the next one.
            int x = xs[i] + ((y / 3) % 2 == 0 ? 0 : 1);
            c.set(x, y, y % 4 == 1 ? kGreen[1] : kBrown[1]);
            // Leaves sit on rows 3, 8 and 13, right of the root. Row 3 is a shifted row, so the
            // root based at column 13 puts its leaf in column 15, the last one available.
            if (y % 5 == 3) c.set(x + 1, y, kGreen[2]);
        }
    return outlined(c);
}

Image mushrooms() {
    Image c = canvas();
    // stem is the height of the stalk, and r sets the size of the cap, whose bottom row lies on
    // the top of the stalk. The stalk is painted first so that the cap covers its end.
    auto shroom = [&](int x, int stem, int r) {
        vline(c, x, 15 - stem, 15, kGreyPale);
        vline(c, x + 1, 15 - stem, 15, kGrey[3]);
        // Doubling y squared flattens the cap. With r = 3 the limit is 12: rows 0 and -1 reach 3
        // pixels to each side, row -2 reaches 2, and row -3 is empty because 18 exceeds 12.
        for (int y = -r; y <= 0; ++y)
            for (int i = -r - 1; i <= r + 1; ++i)
                if (i * i + y * y * 2 <= r * r + r)
                    c.set(x + i, 15 - stem + y, y < -r / 2 ? kCyan[2] : kCyan[1]);
        // This lands on the topmost painted row of the cap, since row -r itself stays empty for
        // both sizes used here.
        c.set(x - 1, 15 - stem - r + 1, kWhite);
    };
    shroom(4, 4, 3);
    shroom(11, 7, 4);
    return outlined(c);
}

// --- castle ---

Image window() {
    // clang-format off
    return art({
        "................",
        "................",
        ".....kkkkkk.....",
        "....kHHHHHHk....",
        "...kHkkkkkkHk...",
        "...kHkzkzkkHk...",
        "..kHkzlkzlzkHk..",
        "..kHkzlkzlzkHk..",
        "..kHkkkkkkkkHk..",
        "..kHkzlkzlzkHk..",
        "..kHkzzkzzzkHk..",
        "..kHkzzkzzzkHk..",
        "..kHkkkkkkkkHk..",
        "..khhhhhhhhhhk..",
        "..kggggggggggk..",
        "..kkkkkkkkkkkk..",
    });
    // clang-format on
}

Image torch() {
    // clang-format off
    return art({
        "................",
        "......k.........",
        ".....kyk........",
        "....kyYyk.k.....",
        "....kYwYkkOk....",
        "...kOyYYyOk.....",
        "...kOyYYyOk.....",
        "....kqOOqk......",
        "....kbBBbk......",
        ".....kBnk.......",
        ".....kBnk.......",
        "..kkkkBnkkkk....",
        "..khhgBngghk....",
        "..kkkkBnkkkk....",
        ".....kBnk.......",
        ".....kkkk.......",
    });
    // clang-format on
}

Image chain() {
    Image c = canvas();
    // A link takes three rows and its joint the fourth. Four repeats fill the 16 rows exactly, so
    // the joint on row 15 leads into the link on row 0 of the same tile placed below.
    for (int y = 0; y < N; y += 4) {
        frameRect(c, 6, y, 4, 3, kGrey[2]);
        c.set(6, y, kGrey[3]);
        c.set(8, y + 3, kGrey[1]);
        c.set(7, y + 3, kGrey[1]);
    }
    return outlined(c);
}

Image banner() {
    // clang-format off
    return art({
        "kkkkkkkkkkkkkkkk",
        "knnnnnnnnnnnnnnk",
        "kkkkkkkkkkkkkkkk",
        "..krrrrrrrrrrk..",
        "..krRrrrrrrrRk..",
        "..krRrrYyrrrRk..",
        "..krRrYyyYrrRk..",
        "..krRYyyyyYrRk..",
        "..krRrYyyYrrRk..",
        "..krRrrYyrrrRk..",
        "..krRrrrrrrrRk..",
        "..krRrrrrrrrRk..",
        "..krRrrkkrrrRk..",
        "..krRrk..krrRk..",
        "..krrk....krrk..",
        "..kkk......kkk..",
    });
    // clang-format on
}

// --- desert ---

Image cactus() {
    // clang-format off
    return art({
        "................",
        "......kkk.......",
        ".....k323k......",
        ".....k323k......",
        "..kk.k323k......",
        ".k32kk323k.kk...",
        ".k32kk323kk32k..",
        ".k323k323k232k..",
        ".kk33332333322k.",
        "..kk33323222kk..",
        "....kk32322k....",
        ".....k323k......",
        ".....k323k......",
        ".....k323k......",
        "....kk323kk.....",
        "...kaaaaaaak....",
    });
    // clang-format on
}

Image urn() {
    // clang-format off
    return art({
        "................",
        "................",
        "................",
        ".....kkkkkk.....",
        "....knnnnnBk....",
        ".....kBBBBk.....",
        "....kqOOOOqk....",
        "...kqOnOOOOqk...",
        "..kqOnOOOOOOqk..",
        "..kqOOrrrrOOqk..",
        "..kqOrOrOrrOqk..",
        "..kqOOrrrrOOqk..",
        "...kqOOOOOOqk...",
        "....kqqqqqqk....",
        ".....kqqqqk.....",
        "....kkkkkkkk....",
    });
    // clang-format on
}

Image dryGrass() {
    Image c = canvas();
    // The lean is divided by 5 here, and the division truncates toward zero, so left and right
    // blades bend alike. The blade at column 13 with lean 2 moves just one column by its tip, as 4
    // * 2 / 5 is 1.
    const int roots[5] = {2, 5, 8, 11, 13}, heights[5] = {5, 8, 6, 9, 5}, lean[5] = {-2, -1, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < heights[i]; ++k)
            c.set(roots[i] + (k * lean[i]) / 5, 15 - k, k > heights[i] / 2 ? kSand[2] : kSand[0]);
    return outlined(c);
}

Image tumbleweed() {
    Image c = canvas();
    // The fixed seed gives the same tangle on each run. Adding, removing or reordering draws
    // changes every stalk after that point.
    Rng r(5);
    for (int i = 0; i < 14; ++i) {
        // Each stalk is a chord between two points of a circle. The second angle is at least 1.5
        // radians further on, which keeps the chords from shrinking to dots.
        double a0 = r.unit() * 6.283, a1 = a0 + 1.5 + r.unit();
        // The cast drops fractions, so offsets stay within -5 to 5. Around the centre (8, 10) that
        // means columns 3 to 13 and rows 5 to 15, all inside the tile.
        int x0 = 8 + static_cast<int>(std::cos(a0) * 5), y0 = 10 + static_cast<int>(std::sin(a0) * 5);
        int x1 = 8 + static_cast<int>(std::cos(a1) * 5), y1 = 10 + static_cast<int>(std::sin(a1) * 5);
        line(c, x0, y0, x1, y1, i % 3 ? kBrown[1] : kBrown[2]);
    }
    return outlined(c);
}

// --- snow ---

Image snowPine() {
    // clang-format off
    return art({
        ".......kk.......",
        "......kwwk......",
        ".....kw11wk.....",
        "....kww1121k....",
        "....kk1w211k....",
        "...kww1112wwk...",
        "..kw1w11121w1k..",
        "...kk1w1211kk...",
        "..kww11w112wwk..",
        ".kw1w111w1121wk.",
        ".kw111w111211wk.",
        "kww11111w12211wk",
        ".kkkkkkbbkkkkkk.",
        ".......bfk......",
        ".......bfk......",
        "......kkkk......",
    });
    // clang-format on
}

Image snowman() {
    // clang-format off
    return art({
        "................",
        "................",
        ".....kkkkk......",
        "....kdddddk.....",
        "...kkkkkkkkk....",
        "....kwwwwik.....",
        "....kwkwkik.....",
        "....kwwqqqk.....",
        "...kkrrrrrkk....",
        "..kwwwrwwwwik...",
        "..kwwwwkwwwik...",
        ".kwwwwwwwwwwik..",
        ".kwwwwwkwwwwik..",
        ".kwwwwwwwwwiik..",
        "..kiwwwwwwiik...",
        "...kkkkkkkkk....",
    });
    // clang-format on
}

Image icicles() {
    Image c = canvas();
    hline(c, 0, 15, 0, kWhite);
    hline(c, 0, 15, 1, kIce[3]);
    // lens holds the row at which an icicle stops, not its number of pixels. The loop starts below
    // the two crust rows, so a value of 6 paints rows 2 to 5.
    const int xs[5] = {1, 4, 8, 11, 14}, lens[5] = {6, 10, 5, 12, 7};
    for (int i = 0; i < 5; ++i)
        for (int y = 2; y < lens[i]; ++y) {
            c.set(xs[i], y, kIce[2]);
            // A second column thickens the root and ends three rows before the tip. With 12 it
            // covers rows 2 to 8; with 5 there is no such row and the icicle stays thin.
            if (y < lens[i] - 3) c.set(xs[i] + 1, y, kIce[1]);
        }
    return outlined(c);
}

Image snowDrift() {
    Image c = canvas();
    roundEllipse(c, 5, 15, 5, 4, kWhite);
    roundEllipse(c, 11, 15, 5, 3, kIce[3]);
    // Painted after the right-hand mound, so the white drift lies in front where the two overlap.
    roundEllipse(c, 5, 14, 3, 2, kWhite);
    c.set(4, 12, kIce[2]);
    c.set(12, 13, kIce[2]);
    // The falling flakes are added after the outline step, because before it each would get a ring
    // of its own. The four pixels form a small diamond with an open middle, and the fifth stands
    // alone.
    Image out = outlined(c);
    out.set(2, 6, kIce[3]);
    out.set(1, 7, kIce[2]);
    out.set(3, 7, kIce[2]);
    out.set(2, 8, kIce[3]);
    out.set(12, 4, kWhite);
    return out;
}

// --- clouds ---

Image smallCloud() {
    Image c = canvas();
    roundDisc(c, 5, 9, 3, kWhite);
    roundDisc(c, 9, 7, 4, kWhite);
    roundDisc(c, 12, 10, 2, kWhite);
    hline(c, 3, 13, 11, kIce[2]);
    hline(c, 4, 12, 12, kSky[2]);
    // Passes its own ring colour instead of the default. It is the same kIce[0] that the cloud
    // terrain uses for its outline letter, so both match.
    return outlined(c, kIce[0]);
}

Image sparkle() {
    // clang-format off
    return art({
        "................",
        "................",
        ".......k........",
        "......kyk.......",
        "......kyk.......",
        ".....kyYyk......",
        "..kkkkYwYkkkk...",
        ".kyyyYwwwYyyyk..",
        "..kkkkYwYkkkk...",
        ".....kyYyk......",
        "......kyk.......",
        "......kyk.......",
        ".......k........",
        "................",
        "................",
        "................",
    });
    // clang-format on
}

Image cloudFringe() {
    Image c = canvas();
    // The centres are four columns apart, at 2, 6, 10 and 14, so the next tile's first puff
    // continues the spacing. They sit on the bottom row, which leaves just the upper half of each
    // puff in view.
    for (int i = 0; i < 4; ++i)
        roundDisc(c, 2 + i * 4, 15, 3, kWhite);
    hline(c, 0, 15, 15, kIce[2]);
    return outlined(c, kIce[0]);
}

Image rainbow() {
    Image c = canvas();
    const Rgb bands[5] = {kRed[1], kOrange[2], kGold[2], kGreen[2], kBlue[2]};
    // Each band spans the full width on one row, 5 to 9 from red to blue, so that rainbow tiles
    // join side by side.
    for (int i = 0; i < 5; ++i)
        hline(c, 0, 15, 5 + i, bands[i]);
    return outlined(c);
}

// --- metal ---

Image vent() {
    // clang-format off
    return art({
        "................",
        "................",
        "..kkkkkkkkkkkk..",
        "..kHhhhhhhhhgk..",
        "..khkkkkkkkkgk..",
        "..khdddddddhgk..",
        "..khkkkkkkkkgk..",
        "..khdddddddhgk..",
        "..khkkkkkkkkgk..",
        "..khdddddddhgk..",
        "..khkkkkkkkkgk..",
        "..khdddddddhgk..",
        "..kgggggggggdk..",
        "..kkkkkkkkkkkk..",
        "................",
        "................",
    });
    // clang-format on
}

Image warningSign() {
    // clang-format off
    return art({
        "................",
        ".......kk.......",
        "......kYYk......",
        "......kYyk......",
        ".....kYykyk.....",
        ".....kYkkyk.....",
        "....kYykkyyk....",
        "....kYykkyyk....",
        "...kYyykkyyyk...",
        "...kYyyyyyyyk...",
        "..kYyyykkyyyyk..",
        "..kyyyykkyyyyk..",
        ".kqqqqqqqqqqqqk.",
        ".kkkkkkkkkkkkkk.",
        "......kggk......",
        "......kggk......",
    });
    // clang-format on
}

Image verticalPipe() {
    Image c = canvas();
    // The five columns have the same colours on every row, light on the left and dark on the
    // right, so stacked pipes continue without a break.
    for (int y = 0; y < N; ++y) {
        c.set(5, y, kGrey[3]);
        c.set(6, y, kGrey[2]);
        c.set(7, y, kGrey[2]);
        c.set(8, y, kGrey[1]);
        c.set(9, y, kGrey[1]);
    }
    // The collar reaches one column past the pipe on each side and overwrites its shading on rows
    // 6 and 7. The glint that follows must therefore come after it.
    for (int x = 4; x <= 10; ++x) {
        c.set(x, 6, kGrey[2]);
        c.set(x, 7, kGrey[1]);
    }
    c.set(5, 6, kGreyPale);
    return outlined(c);
}

Image hook() {
    // Reuses the finished chain: rows 0 to 8 hold two links with their joints and the top of a
    // third. The crop already has its ring and the hook grid draws its own, so no outline step
    // follows.
    Image c = chain().crop(0, 0, N, 9);
    Image out = canvas();
    out.blit(c, 0, 0);
    // clang-format off
    Image h = art({
        "......kk.",
        ".....khhk",
        "..k..khhk",
        ".kHk..kHk",
        ".kHk.khhk",
        "..khhhhk.",
        "...kkkk..",
    });
    // clang-format on
    out.blit(h, 3, 9);
    return out;
}

// --- ghost house ---

Image cobweb() {
    Image c = canvas();
    const Rgb silk = kGrey[3];
    line(c, 0, 0, 14, 14, silk);
    line(c, 0, 0, 15, 6, silk);
    line(c, 0, 0, 6, 15, silk);
    // Threads cross the spokes at distances 4, 8 and 12, each made of two lines that meet on the
    // diagonal. The product is taken before the division, giving 2, 5 and 8; 2 / 3 on its own
    // would be 0 and send every thread to the corner.
    for (int r = 4; r <= 12; r += 4) {
        line(c, r, 0, r * 2 / 3, r * 2 / 3, silk);
        line(c, r * 2 / 3, r * 2 / 3, 0, r, silk);
    }
    // Returned without an outline, so the threads remain one pixel thin.
    return c;
}

Image candle() {
    // clang-format off
    return art({
        "................",
        ".......k........",
        "......kMk.......",
        "......kmMk......",
        ".....kmMMk......",
        "......kmk.......",
        "......kdk.......",
        ".....kwwHk......",
        ".....kwwHk......",
        ".....kwwHk......",
        ".....kwHHk......",
        ".....kwHHk......",
        "...kkkkkkkkk....",
        "...kyYyyyyqk....",
        "....kqqqqqk.....",
        ".....kkkkk......",
    });
    // clang-format on
}

Image curtain() {
    Image c = canvas();
    for (int x = 0; x < N; ++x) {
        // Gives a ragged hem of 7 to 13: column 0 gets 7, column 1 gets 11, column 2 gets 13. The
        // pattern repeats after 15 columns, so column 15 equals column 0 and neighbouring curtains
        // meet at the same height.
        int len = 9 + ((x * 7) % 5) - (x % 3 == 0 ? 2 : 0);
        // Row 0 is left for the rod. The shades repeat every four columns, light, two middle,
        // dark, so the folds also run on across tiles.
        for (int y = 1; y < len; ++y)
            c.set(x, y, (x % 4 == 0) ? kPurple[2] : (x % 4 == 3 ? kPurple[0] : kPurple[1]));
    }
    hline(c, 0, 15, 0, kBrown[1]);
    return outlined(c);
}

Image wisp() {
    // clang-format off
    return art({
        "................",
        "................",
        "........k.......",
        ".......kmk......",
        "......kmMk......",
        ".....kmMMmk.....",
        "....kmMMMMmk....",
        "....kmMkMkmk....",
        "....kmMkMkmk....",
        "....kmMMMMmk....",
        ".....kmMMmk.....",
        "......kxmmk.....",
        ".......kxxk.....",
        "........kxk.....",
        ".........k......",
        "................",
    });
    // clang-format on
}

// --- reef ---

Image seaweed() {
    Image c = canvas();
    const int xs[3] = {3, 8, 12}, lens[3] = {10, 14, 8};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < lens[i]; ++k) {
            // The two-pixel strand sways one column right on every other pair of rows, counted
            // from the ground: k = 0 and 1 are straight, 2 and 3 shifted.
            int x = xs[i] + ((k / 2) % 2);
            c.set(x, 15 - k, kGreen[1]);
            c.set(x + 1, 15 - k, k % 3 == 0 ? kGreen[2] : kGreen[1]);
        }
    return outlined(c);
}

Image starfish() {
    // clang-format off
    return art({
        "................",
        "................",
        "................",
        "................",
        "................",
        ".......kk.......",
        "......kOOk......",
        "......kOqk......",
        "..kkkkkOOkkkkk..",
        "..kOOOOYOOOqqk..",
        "...kkqOOOOqkk...",
        "....kqOOOOqk....",
        "....kqOkkOqk....",
        "...kqOk..kOqk...",
        "...kqk....kqk...",
        "...kk......kk...",
    });
    // clang-format on
}

Image bubbles() {
    Image c = canvas();
    const int bx[4] = {4, 10, 6, 12}, by[4] = {12, 9, 5, 2}, br[4] = {2, 2, 1, 1};
    for (int i = 0; i < 4; ++i) {
        roundDisc(c, bx[i], by[i], br[i], kCyan[2]);
        // The inner disc is one smaller, which leaves the first colour showing as a rim.
        roundDisc(c, bx[i], by[i], br[i] - 1, kCyan[1]);
        // Integer halving puts the glint one pixel up and left of the centre for radius 2, but
        // right on the centre for radius 1.
        c.set(bx[i] - br[i] / 2, by[i] - br[i] / 2, kWhite);
    }
    return outlined(c, kCyan[0]);
}

Image coral() {
    Image c = canvas();
    auto branch = [&](int x0, int y0, int x1, int y1) { line(c, x0, y0, x1, y1, kPink[1]); };
    branch(8, 15, 8, 6);
    branch(8, 11, 4, 7);
    branch(4, 7, 4, 3);
    branch(8, 9, 12, 5);
    branch(12, 5, 12, 2);
    branch(6, 9, 6, 6);
    branch(10, 12, 13, 10);
    // These are the upper ends of the branches, recoloured after all lines are drawn; a moved
    // branch needs its tip moved here too. The first pair spells out its type because the bare
    // braces after it cannot supply one.
    for (const auto& tip : {std::pair<int, int>{4, 3}, {12, 2}, {8, 6}, {6, 6}, {13, 10}})
        c.set(tip.first, tip.second, kPink[2]);
    return outlined(c);
}

// --- volcano ---

Image spire() {
    Image c = canvas();
    for (int y = 3; y < N; ++y) {
        // The cone widens by one pixel per side every two rows, from half width 1 on row 3 to 7 on
        // row 15, which covers columns 0 to 14.
        int half = (y - 3) / 2 + 1;
        for (int i = -half; i <= half; ++i)
            c.set(7 + i, y, i < 0 ? kCinder[2] : kCinder[1]);
    }
    // The glowing tip and the crack go over the finished rock.
    c.set(7, 3, kOrange[2]);
    c.set(7, 4, kOrange[1]);
    line(c, 7, 6, 9, 11, kOrange[1]);
    return outlined(c);
}

Image emberRocks() {
    Image c = canvas();
    roundDisc(c, 4, 13, 3, kCinder[1]);
    roundDisc(c, 10, 12, 4, kCinder[1]);
    roundDisc(c, 14, 14, 2, kCinder[1]);
    roundDisc(c, 3, 12, 1, kCinder[2]);
    roundDisc(c, 9, 10, 1, kCinder[2]);
    line(c, 10, 12, 12, 15, kOrange[1]);
    c.set(11, 13, kOrange[2]);
    c.set(5, 15, kOrange[1]);
    return outlined(c);
}

Image smoke() {
    Image c = canvas();
    roundDisc(c, 8, 12, 3, kGrey[1]);
    roundDisc(c, 6, 7, 3, kGrey[1]);
    roundDisc(c, 9, 3, 2, kGrey[2]);
    c.set(5, 6, kGrey[2]);
    c.set(7, 11, kGrey[2]);
    return outlined(c, kGrey[0]);
}

Image embers() {
    Image c = canvas();
    // Pairs of column and row. Each ember also paints the pixel below it, so a row may be 14 at
    // most for that pixel to stay in the tile. Nothing is outlined here, which keeps the sparks
    // small.
    const int pts[6][2] = {{3, 12}, {7, 4}, {12, 9}, {10, 14}, {2, 6}, {13, 2}};
    for (int i = 0; i < 6; ++i) {
        c.set(pts[i][0], pts[i][1], i % 2 ? kGold[2] : kOrange[2]);
        c.set(pts[i][0], pts[i][1] + 1, kOrange[1]);
    }
    return c;
}

} // namespace

// Runs the painter anew on each call. Both arguments index the table directly, so theme must be
// below THEME_COUNT and which from 0 to 3.
Image decoTile(tiles::Theme theme, int which) {
    using Maker = Image (*)();
    // Rows follow the order of the Theme values, the same order as the array in themeArt(). A
    // theme added without a row here would leave null pointers in the table, which the compiler
    // accepts but the call below cannot use.
    static const Maker makers[tiles::THEME_COUNT][4] = {
        {bush, flowers, tallGrass, fence},       {crystals, stalactites, roots, mushrooms},
        {window, torch, chain, banner},          {cactus, urn, dryGrass, tumbleweed},
        {snowPine, snowman, icicles, snowDrift}, {smallCloud, sparkle, cloudFringe, rainbow},
        {vent, warningSign, verticalPipe, hook}, {cobweb, candle, curtain, wisp},
        {seaweed, starfish, bubbles, coral},     {spire, emberRocks, smoke, embers},
    };
    Image img = makers[theme][which]();
    // Guarantees the tile size to callers even if a grid has the wrong number of rows or columns:
    // a smaller picture is placed at the top left and the rest stays empty.
    if (img.width() != N || img.height() != N) {
        Image fixed = canvas();
        fixed.blit(img, 0, 0);
        return fixed;
    }
    return img;
}

} // namespace art
