// The ten terrain themes of the tile set (and the ice): palettes, fill textures, surface bands
// and one-way floors. Textures are made on a 16x16 torus so that neighbouring tiles always
// join; surface bands and floors are authored as text grids.
#include "art/draw.h"
#include "art/tiles.h"

#include <climits>

namespace art {
namespace {

using Grid = std::vector<std::string>;
// The surface bands are 16 characters wide, and plate() and puffs() use literal positions, so they
// fit no other value than 16.
constexpr int N = kTileHalf;

// The rows come first, so cells are addressed as g[y][x]. The textures start from 'a', the plain
// face, and write other letters over it.
Grid blank(char c) {
    return Grid(N, std::string(N, c));
}

int wrap(int v) {
    // In C++ the remainder of a negative number is negative, hence the added N: -1 becomes -1 + 16
    // = 15, while 16 becomes 0.
    return ((v % N) + N) % N;
}

// Scattered pebbles: a light pixel with a dark one right of and below it.
Grid speckle(uint32_t seed, int count) {
    Grid g = blank('a');
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        int x = r.below(N), y = r.below(N);
        // A pebble at column 15 drops its shadow in column 0, which is where the next tile
        // continues. Later pebbles may cover earlier ones, so count is an upper limit on what
        // remains visible.
        g[y][x] = 'c';
        g[y][wrap(x + 1)] = 'b';
        g[wrap(y + 1)][x] = 'b';
    }
    return g;
}

// Stones of a Voronoi pattern on the torus: 'b' cracks, 'c' lit upper-left rims, 'd' shaded
// lower-right rims, 'a' faces.
Grid cobble(uint32_t seed, int stones) {
    Rng r(seed);
    std::vector<std::pair<int, int>> sites;
    // Braces evaluate their parts from left to right, so x is drawn before y. Passing the two
    // draws as ordinary function arguments would leave the order open and could change the
    // texture.
    for (int i = 0; i < stones; ++i)
        sites.push_back({r.below(N), r.below(N)});
    // Squared distance by the shorter way round. Columns 1 and 15 are 14 apart directly but 2
    // across the edge. The root is not needed because distances are just compared.
    auto dist = [](int ax, int ay, int bx, int by) {
        int dx = std::abs(ax - bx), dy = std::abs(ay - by);
        dx = std::min(dx, N - dx);
        dy = std::min(dy, N - dy);
        return dx * dx + dy * dy;
    };
    std::vector<int> owner(N * N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            int best = 0, bd = INT_MAX;
            for (int i = 0; i < stones; ++i) {
                int d = dist(x, y, sites[i].first, sites[i].second);
                // The strict comparison gives ties to the earlier stone, so of two stones on the
                // same spot the later one gets no pixels.
                if (d < bd) {
                    bd = d;
                    best = i;
                }
            }
            owner[y * N + x] = best;
        }
    // Reading past an edge returns the opposite side, so the crack test below also works along the
    // seam between tiles.
    auto own = [&](int x, int y) { return owner[wrap(y) * N + wrap(x)]; };
    Grid g = blank('a');
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            int o = own(x, y);
            // Looks right and down but not left or up. Testing all four sides would mark both
            // sides of a border and make the cracks two pixels wide.
            if (own(x + 1, y) != o || own(x, y + 1) != o) g[y][x] = 'b';
        }
    // A separate pass, because the rims need the complete set of cracks. It tests for 'b' alone
    // and never writes it, so the order of the pixels does not matter.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (g[y][x] != 'a') continue;
            // The lit side is tested first, so a sliver of stone with cracks on both sides becomes
            // 'c', not 'd'.
            if (g[wrap(y - 1)][x] == 'b' || g[y][wrap(x - 1)] == 'b')
                g[y][x] = 'c';
            else if (g[wrap(y + 1)][x] == 'b' || g[y][wrap(x + 1)] == 'b')
                g[y][x] = 'd';
        }
    return g;
}

// Courses of bricks w x h (mortar included), every other course shifted by half a brick.
Grid bricks(int w, int h, uint32_t seed) {
    Grid g = blank('a');
    Rng r(seed);
    for (int y = 0; y < N; ++y) {
        int course = y / h, row = y % h;
        // Odd courses move by half a brick. For the pattern to join across tiles, w has to divide
        // 16 and the number of courses has to be even; the 8 x 4 bricks used below give four
        // courses.
        int shift = (course % 2) * (w / 2);
        for (int x = 0; x < N; ++x) {
            int col = wrap(x + shift) % w;
            // Mortar takes the last row and column of each brick and wins over the lit edge. An 8
            // x 4 brick thus has a 7 x 3 face, of which 6 x 2 stays plain.
            if (row == h - 1 || col == w - 1)
                g[y][x] = 'b';
            else if (row == 0 || col == 0)
                g[y][x] = 'c';
        }
    }
    // A few worn bricks.
    for (int i = 0; i < 3; ++i) {
        int x = r.below(N), y = r.below(N);
        // Just one pixel is darkened per try, and a try that hits mortar or a lit edge is dropped,
        // so there may be fewer than three marks.
        if (g[y][x] == 'a') g[y][x] = 'd';
    }
    return g;
}

// Vertical planks: 'b' gaps, 'c' lit left side, 'd' grain, nails 'n'.
Grid planks(int w, uint32_t seed) {
    Grid g = blank('a');
    Rng r(seed);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            int col = x % w;
            if (col == w - 1)
                g[y][x] = 'b';
            else if (col == 0)
                g[y][x] = 'c';
        }
    for (int p = 0; p < N / w; ++p) {
        // Picks one of the inner columns, between the lit side and the gap. With w = 4 that is
        // column 1 or 2 of the plank; w must be at least 3 for an inner column to exist.
        int x = p * w + 1 + r.below(w - 2);
        int y0 = r.below(N), len = 3 + r.below(5);
        for (int k = 0; k < len; ++k)
            g[wrap(y0 + k)][x] = 'd';
        // The joint cuts across the face of this plank, but not its gap, and comes after the grain
        // so that it interrupts it. The nail goes two rows lower, wrapping if the joint is near
        // the bottom.
        int joint = r.below(N);
        for (int x2 = p * w; x2 < p * w + w - 1; ++x2)
            g[joint][x2] = 'b';
        g[wrap(joint + 2)][p * w + 1] = 'n';
    }
    return g;
}

// One riveted steel plate per tile.
Grid plate() {
    Grid g = blank('a');
    // Where the edges meet, the last write decides. At i = 15 the top right and bottom left
    // corners turn from 'b' to 'c', so the lit edges keep their full length.
    for (int i = 0; i < N; ++i) {
        g[0][i] = 'c';
        g[i][0] = 'c';
        g[N - 1][i] = 'b';
        g[i][N - 1] = 'b';
    }
    for (int i = 4; i < 12; ++i)
        g[7][i] = g[8][i] = 'd';
    // Positions are column, then row, hence the swapped indices below. Each rivet is 2 x 2 pixels,
    // so 2 and 12 leave the same two-pixel margin on both sides.
    const int rivets[4][2] = {{2, 2}, {12, 2}, {2, 12}, {12, 12}};
    for (const auto& rv : rivets) {
        g[rv[1]][rv[0]] = 'c';
        g[rv[1]][rv[0] + 1] = 'd';
        g[rv[1] + 1][rv[0]] = 'd';
        g[rv[1] + 1][rv[0] + 1] = 'b';
    }
    return g;
}

// Sand: loose grains and a few long wind ripples (a light crest over a dark trough).
Grid ripples(uint32_t seed, int count) {
    Grid g = blank('a');
    Rng r(seed);
    for (int i = 0; i < 10; ++i)
        g[r.below(N)][r.below(N)] = r.chance(50) ? 'c' : 'b';
    for (int i = 0; i < count; ++i) {
        int x = r.below(N), y = r.below(N), len = 5 + r.below(3);
        for (int k = 0; k < len; ++k) {
            g[wrap(y)][wrap(x + k)] = 'c';
            // The trough is one pixel shorter than the crest at both ends: a crest of 5 has a
            // trough of 3. Ripples are laid after the grains and cover them.
            if (k > 0 && k < len - 1) g[wrap(y + 1)][wrap(x + k)] = 'b';
        }
    }
    return g;
}

// Round pores: a dark hole with a light lip below it.
Grid pores(uint32_t seed, int count) {
    Grid g = cobble(seed, 5);
    // Softens the cracks of the borrowed cobble pattern to 'd', which leaves 'b' for the holes.
    for (auto& row : g)
        for (auto& c : row)
            if (c == 'b') c = 'd';
    // A different seed from the one given to cobble(). The same one would repeat the first draws
    // and place the pores on the centres of the stones.
    Rng r(seed * 7 + 1);
    for (int i = 0; i < count; ++i) {
        int x = r.below(N), y = r.below(N);
        g[y][x] = 'b';
        g[y][wrap(x + 1)] = 'b';
        g[wrap(y + 1)][x] = 'c';
        g[wrap(y + 1)][wrap(x + 1)] = 'c';
    }
    return g;
}

// Cobbles whose cracks glow: 'r' in place of the cracks, 'y' where two cracks meet.
Grid glowingCracks(uint32_t seed) {
    Grid g = cobble(seed, 6);
    // Neighbours are counted in g while the result goes to out. Writing into g would erase cracks
    // that later pixels still have to count.
    Grid out = g;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (g[y][x] == 'b') {
                // Adds up the four comparisons. A pixel within a plain stretch of crack has two
                // crack neighbours and becomes 'r'; three or more mean a junction and give 'y'.
                int n = (g[y][wrap(x + 1)] == 'b') + (g[y][wrap(x - 1)] == 'b') + (g[wrap(y + 1)][x] == 'b') +
                        (g[wrap(y - 1)][x] == 'b');
                out[y][x] = n >= 3 ? 'y' : 'r';
            }
    return out;
}

// Puffs of cloud: scallops on a pale body, each shaded along its lower rim and lit at its top.
Grid puffs() {
    Grid g = blank('a');
    // Column and row of each puff. The lower row is shifted by half the spacing, so the puffs
    // interlock, also across the tile edges.
    const int centres[4][2] = {{4, 4}, {12, 4}, {0, 12}, {8, 12}};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            int best = 1 << 20, by = 0, bx = 0;
            for (const auto& c : centres) {
                int dx = x - c[0], dy = y - c[1];
                // Moves the offset to the nearest repeat of the puff. For column 15 and a centre
                // at 0, 15 / 16 rounds to 1, so dx becomes -1.
                dx -= N * static_cast<int>(std::lround(dx / double(N)));
                dy -= N * static_cast<int>(std::lround(dy / double(N)));
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    bx = dx;
                    by = dy;
                }
            }
            // Tested from the outside in, as the wider limit would catch both cases. Below the
            // centre (4, 4), row 7 has distance 9 and becomes 'd'; row 8 has 16 and becomes 'b'.
            // The third test lights two pixels near the top.
            if (best >= 12 && by > 0)
                g[y][x] = 'b';
            else if (best >= 9 && by > 0)
                g[y][x] = 'd';
            else if (by < -1 && bx < 1 && best <= 5)
                g[y][x] = 'c';
        }
    return g;
}

ThemeArt makeGrass() {
    ThemeArt t;
    // Letters 'a' to 'd' are the ones the texture functions write; a palette needs those plus the
    // letters of its own bands. The '.' and '_' of the bands are in no palette, since they are not
    // colours.
    t.pal = {{'o', kBrownDeep}, {'h', kBrown[2]}, {'s', kBrown[0]}, {'a', kBrown[1]},
             {'b', kBrown[0]},  {'c', kBrown[2]}, {'d', kBrown[0]}, {'G', kGreen[2]},
             {'L', kGreen[3]},  {'g', kGreen[1]}, {'k', kGreen[0]}};
    t.fill = speckle(11, 7);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "GGLGGGGGGLGGGGGL",
        "GGGGGgGGGGGGGgGG",
        "gggggggggggggggg",
        "gkgggkggkgggkggg",
        "kk.kk.kkk.kkk.kk",
        "k....k.....k....",
    };
    // The first four rows repeat those of top, so that floors and solid ground show the same
    // surface. Change both together.
    t.ledge = {
        "oooooooooooooooo",
        "GGLGGGGGGLGGGGGL",
        "GGGGGgGGGGGGGgGG",
        "gggggggggggggggg",
        "kkgkkkgkkkgkkgkk",
        "................",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeCave() {
    ThemeArt t;
    t.pal = {{'o', kInk},        {'h', kVioletPale}, {'s', kViolet[0]}, {'a', kViolet[2]},
             {'b', kViolet[0]},  {'c', kViolet[3]},  {'d', kViolet[1]}, {'T', kVioletMist},
             {'t', kVioletPale}, {'m', kGreen[0]},   {'M', kGreen[1]}};
    t.fill = cobble(23, 5);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "TTtTTTTTtTTTTTtT",
        "tMttttmtttMtttmt",
        "mmtm.mmt.tmmt.mm",
        ".m...m....m...m.",
    };
    t.ledge = {
        "oooooooooooooooo",
        "TTtTTTTTtTTTTTtT",
        "tMttttmtttMtttmt",
        "................",
        "................",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeCastle() {
    ThemeArt t;
    // 'b' and 'd' share one colour, so the worn pixels made by bricks() look like specks of
    // mortar.
    t.pal = {{'o', kInk},     {'h', kGrey[3]}, {'s', kGrey[0]},  {'a', kGrey[1]}, {'b', kGrey[0]},
             {'c', kGrey[2]}, {'d', kGrey[0]}, {'T', kGreyPale}, {'t', kGrey[3]}};
    t.fill = bricks(8, 4, 31);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "TTTTTTTTTTTTTTTT",
        "tttttttttttttttt",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    t.ledge = {
        "oooooooooooooooo",
        "TTTTTTTTTTTTTTTT",
        "tttttttttttttttt",
        "ssssssssssssssss",
        "................",
        "................",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeDesert() {
    ThemeArt t;
    t.pal = {{'o', kBrown[0]}, {'h', kSand[2]}, {'s', kSand[0]}, {'a', kSand[1]}, {'b', kSand[0]},
             {'c', kSand[2]},  {'d', kSand[0]}, {'T', kSand[3]}, {'t', kSand[2]}};
    t.fill = ripples(41, 3);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "TTTTtTTTTTTTtTTT",
        "tttttttTtttttttt",
        "t.tt.tttt.ttt.tt",
        "....t.......t...",
    };
    t.ledge = {
        "oooooooooooooooo",
        "TTTTtTTTTTTTtTTT",
        "tttttttTtttttttt",
        "................",
        "................",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeSnow() {
    ThemeArt t;
    t.pal = {{'o', kBlueDeep}, {'h', kSteel[3]}, {'s', kSteel[0]}, {'a', kSteel[2]}, {'b', kSteel[0]},
             {'c', kSteel[3]}, {'d', kSteel[1]}, {'W', kWhite},    {'w', kIce[3]},   {'i', kIce[2]}};
    t.fill = cobble(53, 4);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "WWWWWWWWWWWWWWWW",
        "WWwWWWWWWWWwWWWW",
        "wwwwwwwwwwwwwwww",
        "iwiiwwiiiwiiwwii",
        "o.ooi.oo.o.oio.o",
        "..o......o...o..",
    };
    t.ledge = {
        "oooooooooooooooo",
        "WWWWWWWWWWWWWWWW",
        "WWwWWWWWWWWwWWWW",
        "wwwwwwwwwwwwwwww",
        "iiiiiiiiiiiiiiii",
        "oiooooioooooiooo",
        "_o____o_____o___",
    };
    // clang-format on
    return t;
}

ThemeArt makeCloud() {
    ThemeArt t;
    t.pal = {{'o', kIce[0]}, {'h', kWhite}, {'s', kSky[2]}, {'a', kIce[3]},
             {'b', kSky[2]}, {'c', kWhite}, {'d', kIce[2]}, {'W', kWhite}};
    t.fill = puffs();
    // clang-format off
    t.top = {
        "__oooo____oooo__",
        "_oWWWWo__oWWWWo_",
        "oWWWWWWooWWWWWWo",
        "WWWWWWWWWWWWWWWW",
        "cWWWWccWWWWWWccW",
    };
    t.ledge = {
        "__oooo____oooo__",
        "_oWWWWo__oWWWWo_",
        "oWWWWWWooWWWWWWo",
        "WWWWWWWWWWWWWWWW",
        "................",
        "ssssssssssssssss",
        "ossssssoosssssso",
        "_oooooo__oooooo_",
    };
    // clang-format on
    return t;
}

ThemeArt makeMetal() {
    ThemeArt t;
    // In the top band the 'Y' and 'k' stripes shift one column left per row. They repeat every 8
    // columns, so the slant runs on into the next tile.
    t.pal = {{'o', kInk},     {'h', kGrey[3]}, {'s', kGrey[0]}, {'a', kGrey[2]}, {'b', kGrey[1]},
             {'c', kGrey[3]}, {'d', kGrey[1]}, {'Y', kGold[2]}, {'k', kInk},     {'T', kGreyPale}};
    t.fill = plate();
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "YYYYkkkkYYYYkkkk",
        "YYYkkkkYYYYkkkkY",
        "YYkkkkYYYYkkkkYY",
        "oooooooooooooooo",
    };
    t.ledge = {
        "oooooooooooooooo",
        "TTTTTTTTTTTTTTTT",
        "cccccccccccccccc",
        "ob_bo_bo_bo_bo_b",
        "o_b_ob_ob_ob_ob_",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeGhost() {
    ThemeArt t;
    // 'n' is needed here because planks() writes nails; the ledge uses it as well.
    t.pal = {{'o', kInk},       {'h', kPurple[2]}, {'s', kPurple[0]}, {'a', kPurple[1]},
             {'b', kPurple[0]}, {'c', kPurple[2]}, {'d', kPurple[0]}, {'n', kGrey[2]},
             {'G', kMint[3]},   {'g', kMint[1]},   {'k', kMint[0]}};
    t.fill = planks(4, 71);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "GGgGGGGGGGgGGGGG",
        "ggggggggggggggkg",
        "kgkk.kgkkk.kkgk.",
        ".k.....k.....k..",
        ".k...........k..",
    };
    t.ledge = {
        "oooooooooooooooo",
        "GGgGGGGGGGgGGGGG",
        "ggggggggggggggkg",
        "oooooooooooooooo",
        "cccaaaaccaaaaaca",
        "aaaaanaaaaaanaaa",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeReef() {
    ThemeArt t;
    t.pal = {{'o', kRedDeep},  {'h', kRed[3]},   {'s', kCoral[1]}, {'a', kCoral[3]},
             {'b', kCoral[0]}, {'c', kRed[3]},   {'d', kCoral[2]}, {'T', kSkin[3]},
             {'t', kSkin[2]},  {'g', kGreen[1]}, {'k', kGreen[0]}};
    t.fill = pores(83, 4);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "TTtTTTTTTtTTTTTT",
        "ttttgtttttttgttt",
        "t.tkgt.ttt.tkg.t",
        "....k.......k...",
    };
    t.ledge = {
        "oooooooooooooooo",
        "TTtTTTTTTtTTTTTT",
        "ttttgtttttttgttt",
        "................",
        "................",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeVolcano() {
    ThemeArt t;
    t.pal = {{'o', kBlack},     {'h', kCinder[2]}, {'s', kCinder[0]}, {'a', kCinder[1]},
             {'b', kCinder[0]}, {'c', kCinder[2]}, {'d', kBrownDeep}, {'r', kOrange[1]},
             {'y', kOrange[2]}, {'T', kCinder[3]}, {'t', kCinder[2]}, {'R', kRed[1]}};
    // Every 'b' of the cobble pattern is replaced by 'r' or 'y', so the palette's 'b' does not
    // show up in this fill.
    t.fill = glowingCracks(97);
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "TTtTTTTtTTTTTTtT",
        "tttRttttttyttttt",
        "t.tt.rtt.tt.t.tt",
        "....r.......r...",
    };
    t.ledge = {
        "oooooooooooooooo",
        "TTtTTTTtTTTTTTtT",
        "tttRttttttyttttt",
        "................",
        "................",
        "rrsssyssssrsssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

ThemeArt makeIce() {
    ThemeArt t;
    t.pal = {{'o', kBlue[0]}, {'h', kIce[3]}, {'s', kIce[1]}, {'a', kIce[2]}, {'b', kIce[1]},
             {'c', kIce[3]},  {'d', kIce[1]}, {'W', kWhite},  {'w', kIce[3]}};
    Grid g = blank('a');
    // Long diagonal glints on clear ice.
    for (int i = 0; i < N; ++i) {
        // Row and column move in opposite directions, so each glint falls to the lower left and
        // closes on itself after 16 steps. At i = 4, 9 and 14 the base letter leaves a gap. The
        // two glints lie on different diagonals and never cross.
        g[wrap(3 + i)][wrap(12 - i)] = i % 5 == 4 ? 'a' : 'c';
        g[wrap(9 + i)][wrap(14 - i)] = 'd';
    }
    t.fill = g;
    // clang-format off
    t.top = {
        "oooooooooooooooo",
        "WWWWWWWWWWWWWWWW",
        "wwwwwWwwwwwwwwww",
    };
    t.ledge = {
        "oooooooooooooooo",
        "WWWWWWWWWWWWWWWW",
        "wwwwwWwwwwwwwwww",
        "................",
        "ssssssssssssssss",
        "oooooooooooooooo",
    };
    // clang-format on
    return t;
}

} // namespace

const ThemeArt& themeArt(tiles::Theme theme) {
    // All themes are built together on the first call and kept, so the returned reference stays
    // valid. The order must match the Theme values; a theme without an entry would get an empty
    // ThemeArt without a compile error.
    static const ThemeArt themes[tiles::THEME_COUNT] = {makeGrass(), makeCave(),   makeCastle(), makeDesert(),
                                                        makeSnow(),  makeCloud(),  makeMetal(),  makeGhost(),
                                                        makeReef(),  makeVolcano()};
    return themes[theme];
}

// Ice stands apart from the array above, so no Theme value selects it; specialTile() asks for it
// by this function.
const ThemeArt& iceArt() {
    static const ThemeArt ice = makeIce();
    return ice;
}

} // namespace art
