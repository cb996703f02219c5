// Free scenery tiles: two background and two foreground pieces per theme. Each is built
// from a few shapes (or a small text grid) at half resolution and ringed with a dark outline.
#include "art/draw2.h"
#include "art/palette2.h"
#include "art/tiles.h"

namespace art2 {
namespace {

constexpr int N = kTileHalf;

// Colours of the small authored grids below.
const Palette& decoPalette() {
    static const Palette pal = {
        {'k', kInk},     {'1', kGreen1},  {'2', kGreen2}, {'3', kGreen3},  {'4', kGreen4},  {'f', kBrown0},
        {'b', kBrown1},  {'B', kBrown2},  {'n', kBrown3}, {'w', kWhite},   {'i', kIce2},    {'I', kIce1},
        {'r', kRed2},    {'R', kRed1},    {'p', kPink2},  {'P', kPink3},   {'y', kYellow2}, {'Y', kYellow3},
        {'O', kOrange2}, {'q', kOrange1}, {'c', kCyan2},  {'C', kCyan3},   {'e', kCyan1},   {'d', kGrey1},
        {'g', kGrey2},   {'h', kGrey3},   {'H', kGrey4},  {'v', kPurple2}, {'V', kPurple3}, {'u', kPurple1},
        {'U', kPurple4}, {'s', kSand2},   {'S', kSand3},  {'a', kSand1},   {'m', kGhost2},  {'M', kGhost3},
        {'x', kGhost1},  {'z', kBlue1},   {'l', kBlue2},  {'L', kBlue3},
    };
    return pal;
}

Image art(const std::vector<std::string>& rows) {
    return grid(rows, decoPalette());
}

Image canvas() {
    return Image(N, N);
}

Image inked(const Image& img) {
    return outlined(img, kInk);
}

// --- grass ---

Image bush() {
    Image c = canvas();
    fillCircle(c, 4, 11, 3, kGreen2);
    fillCircle(c, 9, 9, 5, kGreen2);
    fillCircle(c, 13, 12, 3, kGreen2);
    fillCircle(c, 4, 10, 1, kGreen3);
    fillCircle(c, 8, 7, 2, kGreen3);
    fillCircle(c, 13, 11, 1, kGreen3);
    c.set(7, 6, kGreen4);
    c.set(8, 6, kGreen4);
    hline(c, 1, 15, 15, kGreen1);
    hline(c, 2, 14, 14, kGreen1);
    return inked(c);
}

Image flowers() {
    Image c = canvas();
    const int xs[3] = {3, 8, 12}, tops[3] = {9, 6, 10};
    const Rgb petals[3] = {kRed3, kWhite, kPink3};
    for (int i = 0; i < 3; ++i) {
        vline(c, xs[i], tops[i] + 1, 15, kGreen2);
        c.set(xs[i] + 1, tops[i] + 4, kGreen3);
        c.set(xs[i] - 1, tops[i] + 5, kGreen3);
        fillCircle(c, xs[i], tops[i], 1, petals[i]);
        c.set(xs[i], tops[i], kYellow2);
    }
    return inked(c);
}

Image tallGrass() {
    Image c = canvas();
    const int roots[6] = {1, 4, 6, 9, 11, 14}, heights[6] = {6, 10, 7, 12, 8, 9},
              lean[6] = {-1, 1, 0, -1, 1, 1};
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < heights[i]; ++k) {
            int x = roots[i] + (k * lean[i]) / 4;
            c.set(x, 15 - k, k > heights[i] / 2 ? kGreen3 : kGreen2);
        }
    return inked(c);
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
    auto crystal = [&](int x, int w, int h) {
        for (int y = 15 - h; y <= 15; ++y) {
            int rise = y - (15 - h);
            int half = std::min(w, 1 + rise);
            for (int i = -half; i < half; ++i)
                c.set(x + i, y, i < 0 ? kCyan3 : kCyan2);
        }
        vline(c, x - 1, 16 - h + 2, 14, kWhite);
    };
    crystal(5, 2, 9);
    crystal(10, 2, 12);
    crystal(13, 1, 6);
    return inked(c);
}

Image stalactites() {
    Image c = canvas();
    auto drip = [&](int x, int w, int len) {
        for (int y = 0; y < len; ++y) {
            int half = std::max(0, w - (y * w) / len);
            for (int i = -half; i <= half; ++i)
                c.set(x + i, y, i < 0 ? art::kVioletPale : art::kViolet[2]);
        }
    };
    drip(4, 3, 12);
    drip(11, 2, 8);
    return inked(c);
}

Image roots() {
    Image c = canvas();
    const int xs[3] = {3, 8, 13}, lens[3] = {11, 15, 8};
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < lens[i]; ++y) {
            int x = xs[i] + ((y / 3) % 2 == 0 ? 0 : 1);
            c.set(x, y, y % 4 == 1 ? kGreen2 : kBrown2);
            if (y % 5 == 3) c.set(x + 1, y, kGreen3);
        }
    return inked(c);
}

Image mushrooms() {
    Image c = canvas();
    auto shroom = [&](int x, int stem, int r) {
        vline(c, x, 15 - stem, 15, kGrey5);
        vline(c, x + 1, 15 - stem, 15, kGrey4);
        for (int y = -r; y <= 0; ++y)
            for (int i = -r - 1; i <= r + 1; ++i)
                if (i * i + y * y * 2 <= r * r + r) c.set(x + i, 15 - stem + y, y < -r / 2 ? kCyan3 : kCyan2);
        c.set(x - 1, 15 - stem - r + 1, kWhite);
    };
    shroom(4, 4, 3);
    shroom(11, 7, 4);
    return inked(c);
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
    for (int y = 0; y < N; y += 4) {
        frameRect(c, 6, y, 4, 3, kGrey3);
        c.set(6, y, kGrey4);
        c.set(8, y + 3, kGrey2);
        c.set(7, y + 3, kGrey2);
    }
    return inked(c);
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
    const int roots[5] = {2, 5, 8, 11, 13}, heights[5] = {5, 8, 6, 9, 5}, lean[5] = {-2, -1, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < heights[i]; ++k)
            c.set(roots[i] + (k * lean[i]) / 5, 15 - k, k > heights[i] / 2 ? kSand3 : kSand1);
    return inked(c);
}

Image tumbleweed() {
    Image c = canvas();
    Rng r(5);
    for (int i = 0; i < 14; ++i) {
        double a0 = r.unit() * 6.283, a1 = a0 + 1.5 + r.unit();
        int x0 = 8 + static_cast<int>(std::cos(a0) * 5), y0 = 10 + static_cast<int>(std::sin(a0) * 5);
        int x1 = 8 + static_cast<int>(std::cos(a1) * 5), y1 = 10 + static_cast<int>(std::sin(a1) * 5);
        line(c, x0, y0, x1, y1, i % 3 ? kBrown2 : kBrown3);
    }
    return inked(c);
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
    hline(c, 0, 15, 1, kIce3);
    const int xs[5] = {1, 4, 8, 11, 14}, lens[5] = {6, 10, 5, 12, 7};
    for (int i = 0; i < 5; ++i)
        for (int y = 2; y < lens[i]; ++y) {
            c.set(xs[i], y, kIce2);
            if (y < lens[i] - 3) c.set(xs[i] + 1, y, kIce1);
        }
    return inked(c);
}

Image snowDrift() {
    Image c = canvas();
    fillEllipse(c, 5, 15, 5, 4, kWhite);
    fillEllipse(c, 11, 15, 5, 3, kIce3);
    fillEllipse(c, 5, 14, 3, 2, kWhite);
    c.set(4, 12, kIce2);
    c.set(12, 13, kIce2);
    Image out = inked(c);
    out.set(2, 6, kIce3);
    out.set(1, 7, kIce2);
    out.set(3, 7, kIce2);
    out.set(2, 8, kIce3);
    out.set(12, 4, kWhite);
    return out;
}

// --- clouds ---

Image smallCloud() {
    Image c = canvas();
    fillCircle(c, 5, 9, 3, kWhite);
    fillCircle(c, 9, 7, 4, kWhite);
    fillCircle(c, 12, 10, 2, kWhite);
    hline(c, 3, 13, 11, kIce2);
    hline(c, 4, 12, 12, kSky3);
    return outlined(c, art::kIce[0]);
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
    for (int i = 0; i < 4; ++i)
        fillCircle(c, 2 + i * 4, 15, 3, kWhite);
    hline(c, 0, 15, 15, kIce2);
    return outlined(c, art::kIce[0]);
}

Image rainbow() {
    Image c = canvas();
    const Rgb bands[5] = {kRed2, kOrange2, kYellow2, kGreen3, kBlue3};
    for (int i = 0; i < 5; ++i)
        hline(c, 0, 15, 5 + i, bands[i]);
    return inked(c);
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
    for (int y = 0; y < N; ++y) {
        c.set(5, y, kGrey4);
        c.set(6, y, kGrey3);
        c.set(7, y, kGrey3);
        c.set(8, y, kGrey2);
        c.set(9, y, kGrey2);
    }
    for (int x = 4; x <= 10; ++x) {
        c.set(x, 6, kGrey3);
        c.set(x, 7, kGrey2);
    }
    c.set(5, 6, kGrey5);
    return inked(c);
}

Image hook() {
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
    const Rgb silk = kGrey4;
    line(c, 0, 0, 14, 14, silk);
    line(c, 0, 0, 15, 6, silk);
    line(c, 0, 0, 6, 15, silk);
    for (int r = 4; r <= 12; r += 4) {
        line(c, r, 0, r * 2 / 3, r * 2 / 3, silk);
        line(c, r * 2 / 3, r * 2 / 3, 0, r, silk);
    }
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
        int len = 9 + ((x * 7) % 5) - (x % 3 == 0 ? 2 : 0);
        for (int y = 1; y < len; ++y)
            c.set(x, y, (x % 4 == 0) ? kPurple3 : (x % 4 == 3 ? kPurple1 : kPurple2));
    }
    hline(c, 0, 15, 0, kBrown2);
    return inked(c);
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
            int x = xs[i] + ((k / 2) % 2);
            c.set(x, 15 - k, kGreen2);
            c.set(x + 1, 15 - k, k % 3 == 0 ? kGreen3 : kGreen2);
        }
    return inked(c);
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
        fillCircle(c, bx[i], by[i], br[i], kCyan3);
        fillCircle(c, bx[i], by[i], br[i] - 1, kCyan2);
        c.set(bx[i] - br[i] / 2, by[i] - br[i] / 2, kWhite);
    }
    return outlined(c, kCyan1);
}

Image coral() {
    Image c = canvas();
    auto branch = [&](int x0, int y0, int x1, int y1) { line(c, x0, y0, x1, y1, kPink2); };
    branch(8, 15, 8, 6);
    branch(8, 11, 4, 7);
    branch(4, 7, 4, 3);
    branch(8, 9, 12, 5);
    branch(12, 5, 12, 2);
    branch(6, 9, 6, 6);
    branch(10, 12, 13, 10);
    for (const auto& tip : {std::pair<int, int>{4, 3}, {12, 2}, {8, 6}, {6, 6}, {13, 10}})
        c.set(tip.first, tip.second, kPink3);
    return inked(c);
}

// --- volcano ---

Image spire() {
    Image c = canvas();
    for (int y = 3; y < N; ++y) {
        int half = (y - 3) / 2 + 1;
        for (int i = -half; i <= half; ++i)
            c.set(7 + i, y, i < 0 ? art::kCinder[2] : art::kCinder[1]);
    }
    c.set(7, 3, kOrange2);
    c.set(7, 4, kOrange1);
    line(c, 7, 6, 9, 11, kOrange1);
    return inked(c);
}

Image emberRocks() {
    Image c = canvas();
    fillCircle(c, 4, 13, 3, art::kCinder[1]);
    fillCircle(c, 10, 12, 4, art::kCinder[1]);
    fillCircle(c, 14, 14, 2, art::kCinder[1]);
    fillCircle(c, 3, 12, 1, art::kCinder[2]);
    fillCircle(c, 9, 10, 1, art::kCinder[2]);
    line(c, 10, 12, 12, 15, kOrange1);
    c.set(11, 13, kOrange2);
    c.set(5, 15, kOrange1);
    return inked(c);
}

Image smoke() {
    Image c = canvas();
    fillCircle(c, 8, 12, 3, kGrey2);
    fillCircle(c, 6, 7, 3, kGrey2);
    fillCircle(c, 9, 3, 2, kGrey3);
    c.set(5, 6, kGrey3);
    c.set(7, 11, kGrey3);
    return outlined(c, kGrey1);
}

Image embers() {
    Image c = canvas();
    const int pts[6][2] = {{3, 12}, {7, 4}, {12, 9}, {10, 14}, {2, 6}, {13, 2}};
    for (int i = 0; i < 6; ++i) {
        c.set(pts[i][0], pts[i][1], i % 2 ? kYellow2 : kOrange2);
        c.set(pts[i][0], pts[i][1] + 1, kOrange1);
    }
    return c;
}

} // namespace

Image decoTile(tiles::Theme theme, int which) {
    using Maker = Image (*)();
    static const Maker makers[tiles::THEME_COUNT][4] = {
        {bush, flowers, tallGrass, fence},       {crystals, stalactites, roots, mushrooms},
        {window, torch, chain, banner},          {cactus, urn, dryGrass, tumbleweed},
        {snowPine, snowman, icicles, snowDrift}, {smallCloud, sparkle, cloudFringe, rainbow},
        {vent, warningSign, verticalPipe, hook}, {cobweb, candle, curtain, wisp},
        {seaweed, starfish, bubbles, coral},     {spire, emberRocks, smoke, embers},
    };
    Image img = makers[theme][which]();
    if (img.width() != N || img.height() != N) {
        Image fixed = canvas();
        fixed.blit(img, 0, 0);
        return fixed;
    }
    return img;
}

} // namespace art2
