// The menu's icons: game modes, map filter flags, tour markers, boxed player numbers,
// platform arrows and warp marks of previews, player slots and the small marks of the
// team panel. Each is authored at half size (a 16-pixel icon is 8x8) and doubled.
#include "art/draw.h"
#include "art/menu.h"
#include "art/tiles.h"
#include "output.h"

#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

// Built once on first use and shared by reference. Characters without an entry, such as '.', come
// out transparent in fromGrid. An icon that needs extra colours adds them to its own copy, as
// playerSlotIcon does.
const Palette& iconPalette() {
    static const Palette pal = {
        {'k', kInk},       {'w', kWhite},     {'H', kGrey[3]},  {'h', kGrey[2]},   {'g', kGrey[1]},
        {'r', kRed[1]},    {'R', kRed[0]},    {'P', kRed[2]},   {'y', kGold[2]},   {'Y', kGold[3]},
        {'q', kOrange[1]}, {'O', kOrange[2]}, {'b', kBrown[0]}, {'B', kBrown[1]},  {'n', kBrown[2]},
        {'2', kGreen[1]},  {'3', kGreen[2]},  {'1', kGreen[0]}, {'l', kBlue[1]},   {'L', kBlue[2]},
        {'z', kBlue[0]},   {'c', kCyan[1]},   {'C', kCyan[2]},  {'v', kPurple[1]}, {'V', kPurple[2]},
        {'p', kPink[1]},
    };
    return pal;
}

Image grid16(const std::vector<std::string>& rows) {
    // A miscounted row would shift or clip the picture without any other sign, so the generator
    // stops with the offending row printed. The row count is tested along with each row's length.
    for (const auto& r : rows)
        if (r.size() != 16 || rows.size() != 16) {
            std::fprintf(stderr, "%s: icon grid row \"%s\" is not 16x16\n", kGeneratorName, r.c_str());
            std::exit(1);
        }
    return fromGrid(rows, iconPalette());
}

// --- game mode icons (16x16 authored) ---

Image heartIcon() {
    Image c(16, 16);
    roundDisc(c, 5, 6, 3, kRed[1]);
    roundDisc(c, 10, 6, 3, kRed[1]);
    // The triangle spans the combined width of the two discs, columns 2 to 13, and closes the
    // heart to a point at the bottom.
    polygon(c, {{2, 7}, {13.5, 7}, {7.75, 14}}, kRed[1]);
    roundDisc(c, 4, 5, 1, kRed[2]);
    c.set(4, 4, kWhite);
    return outlined(c, kInk);
}

Image targetIcon() {
    Image c(16, 16);
    roundDisc(c, 7, 7, 6, kRed[1]);
    roundDisc(c, 7, 7, 4, kWhite);
    roundDisc(c, 7, 7, 2, kRed[1]);
    c.set(7, 7, kWhite);
    // The cross hairs go on after the outline has been made, so outlined sees only the discs and
    // the thin lines get no rim of their own.
    Image out = outlined(c, kInk);
    vline(out, 7, 0, 3, kInk);
    vline(out, 7, 11, 14, kInk);
    hline(out, 0, 3, 7, kInk);
    hline(out, 11, 14, 7, kInk);
    return out;
}

Image clockIcon() {
    Image c(16, 16);
    roundDisc(c, 7, 8, 6, kGrey[3]);
    roundDisc(c, 7, 8, 5, kWhite);
    // Both hands start at the centre (7, 8), one going up and one to the right. The four hour
    // marks below lie 5 pixels from that centre, with the top one in red.
    vline(c, 7, 4, 8, kInk);
    hline(c, 7, 10, 8, kInk);
    c.set(7, 3, kRed[1]);
    c.set(12, 8, kGrey[2]);
    c.set(2, 8, kGrey[2]);
    c.set(7, 13, kGrey[2]);
    Image out = outlined(c, kInk);
    out.fillRect(6, 0, 3, 1, kInk);
    return out;
}

Image jailIcon() {
    Image c(16, 16);
    c.fillRect(1, 1, 14, 3, kGrey[2]);
    c.fillRect(1, 12, 14, 3, kGrey[2]);
    hline(c, 1, 14, 1, kGrey[3]);
    hline(c, 1, 14, 12, kGrey[3]);
    // Bars repeat every 3 columns, starting at 2, 5, 8 and 11: a light column, a darker one beside
    // it, then a transparent gap.
    for (int x = 2; x < 14; x += 3) {
        vline(c, x, 4, 11, kGrey[3]);
        vline(c, x + 1, 4, 11, kGrey[1]);
    }
    frameRect(c, 0, 0, 16, 16, kInk);
    // Closes the top and bottom of the gaps with ink. Only magenta pixels are changed, so the bars
    // crossing rows 4 and 11 keep their colours.
    for (int x = 1; x < 15; ++x)
        for (int y : {4, 11})
            if (c.get(x, y) == kMagenta) c.set(x, y, kInk);
    return c;
}

Image coinIcon() {
    Image c(16, 16);
    roundEllipse(c, 7, 7, 5, 6, kGold[2]);
    roundEllipse(c, 7, 7, 3, 4, kGold[3]);
    vline(c, 7, 4, 10, kGold[1]);
    vline(c, 6, 4, 5, kWhite);
    return outlined(c, kInk);
}

Image bootIcon() {
    // clang-format off
    return grid16({
        "................",
        "....kkkkkk......",
        "....kBBBnk......",
        "....kBBBnk......",
        "....kBBBnk......",
        "....kBBBnk......",
        "....kBBBBkk.....",
        "...kBBBBBBBkk...",
        "...kBBBBBBBBBk..",
        "..kBBBBBBBBBBBk.",
        "..kbbbbbbbbbbbk.",
        "..kkkkkkkkkkkkk.",
        "................",
        ".k...k...k......",
        "..k..k..k.......",
        "................",
    });
    // clang-format on
}

Image eggIcon() {
    Image c(16, 16);
    roundEllipse(c, 7, 8, 5, 6, kWhite);
    roundDisc(c, 5, 6, 1, kGreen[1]);
    roundDisc(c, 9, 10, 1, kGreen[1]);
    c.set(9, 5, kGreen[1]);
    c.set(5, 11, kGreen[1]);
    // Shades the lower right edge along the curve: integer division gives columns 9, 10, 10, 11,
    // 11 for rows 9 to 13.
    for (int y = 9; y <= 13; ++y)
        c.set(11 - (13 - y) / 2, y, kGrey[3]);
    return outlined(c, kInk);
}

Image flagIcon() {
    Image c(16, 16);
    vline(c, 3, 1, 14, kBrown[2]);
    polygon(c, {{4, 1}, {14, 4}, {4, 8}}, kRed[1]);
    hline(c, 4, 7, 2, kRed[2]);
    c.fillRect(1, 14, 6, 1, kGrey[2]);
    return outlined(c, kInk);
}

Image chickenIcon() {
    // clang-format off
    return grid16({
        "................",
        "......krk.......",
        ".....krrrk......",
        "....kwwwwwk.....",
        "...kwwwkwwwk....",
        "...kwwwwwwwyk...",
        "...kwwwwwwwyyk..",
        "..kwwwwwwwwkkk..",
        ".kwwwwwwwwHk....",
        ".kHwwwwwwwHk....",
        ".kHHwwwwwHHk....",
        "..kHHHHHHHk.....",
        "...kkkkkkk......",
        ".....ky.ky......",
        "....kyy.kyy.....",
        "................",
    });
    // clang-format on
}

Image tagIcon() {
    Image c(16, 16);
    polygon(c, {{1, 5}, {5, 1}, {14, 1}, {14, 14}, {5, 14}, {1, 10}}, kGold[2]);
    polygon(c, {{2, 5.5}, {5.5, 2}, {13, 2}, {13, 6}, {2, 6}}, kGold[3]);
    // Painting with magenta cuts the string hole back out of the tag. It must happen before
    // outlined runs, so that the hole counts as empty there; its centre is then inked by hand.
    roundDisc(c, 5, 7, 1, kMagenta);
    Image out = outlined(c, kInk);
    out.set(5, 7, kInk);
    hline(out, 8, 11, 9, kOrange[1]);
    hline(out, 8, 11, 11, kOrange[1]);
    return out;
}

Image starIcon() {
    Image c(16, 16);
    star(c, 7.5, 8, 7.5, 3.2, kGold[2]);
    star(c, 7.5, 8, 4, 1.8, kGold[3]);
    return outlined(c, kInk);
}

Image zonesIcon() {
    Image c(16, 16);
    // q % 2 picks the column and q / 2 the row, so q = 3 fills from (8, 8). The squares are 7
    // wide, but the frame and the cross lines drawn later cover one column and one row of each,
    // leaving 6x6 visible.
    for (int q = 0; q < 4; ++q)
        c.fillRect(1 + (q % 2) * 7, 1 + (q / 2) * 7, 7, 7, kPlayer[q][2]);
    // The highlight runs over columns 1 to 6 or 8 to 13, just the part of each square that stays
    // visible.
    for (int q = 0; q < 4; ++q)
        hline(c, 1 + (q % 2) * 7, 6 + (q % 2) * 7, 1 + (q / 2) * 7, kPlayer[q][3]);
    frameRect(c, 0, 0, 15, 15, kInk);
    vline(c, 7, 0, 14, kInk);
    hline(c, 0, 14, 7, kInk);
    return c;
}

Image hillCrownIcon() {
    Image c(16, 16);
    // The hill's centre lies on row 16, just below the image, so the lower half is clipped and
    // only the dome shows.
    roundEllipse(c, 7, 16, 8, 7, kGreen[1]);
    roundEllipse(c, 5, 14, 3, 3, kGreen[2]);
    polygon(c, {{3, 7}, {3, 2}, {5.5, 4.5}, {7.5, 1}, {9.5, 4.5}, {12, 2}, {12, 7}}, kGold[2]);
    hline(c, 4, 11, 6, kGold[1]);
    c.set(7, 3, kRed[1]);
    return outlined(c, kInk);
}

Image checkeredIcon() {
    Image c(16, 16);
    vline(c, 2, 1, 15, kBrown[2]);
    // Cells are 2x2 and take ink when column plus row is odd: x = 5, y = 1 gives 1 + 0, so ink.
    // The cloth is 11x9, which cuts the last column and row of cells to one pixel.
    for (int y = 1; y < 10; ++y)
        for (int x = 3; x < 14; ++x)
            c.set(x, y, ((x - 3) / 2 + (y - 1) / 2) % 2 ? kInk : kWhite);
    return outlined(c, kInk);
}

Image rosetteIcon() {
    Image c(16, 16);
    // The ribbons are drawn first so that the rosette covers their upper ends.
    polygon(c, {{4, 8}, {7, 8}, {5.5, 15}, {3, 13}}, kBlue[1]);
    polygon(c, {{8, 8}, {11, 8}, {12.5, 13}, {10, 15}}, kBlue[1]);
    // Twelve small discs, 30 degrees apart on a circle of radius 4.5, make the scalloped edge.
    // Rounding instead of truncating keeps them from being pulled toward the centre: k = 0 lands
    // at (12, 6), not (11, 6).
    for (int k = 0; k < 12; ++k) {
        double a = k * 3.14159265 / 6;
        roundDisc(c, 7 + static_cast<int>(std::lround(4.5 * std::cos(a))),
                  6 + static_cast<int>(std::lround(4.5 * std::sin(a))), 1, kRed[1]);
    }
    roundDisc(c, 7, 6, 4, kRed[1]);
    roundDisc(c, 7, 6, 2, kGold[2]);
    return outlined(c, kInk);
}

Image cardIcon() {
    Image c(16, 16);
    c.fillRect(3, 1, 10, 14, kWhite);
    // The frame is inset by one pixel, leaving a white margin around the card.
    frameRect(c, 4, 2, 8, 12, kPurple[2]);
    polygon(c, {{9, 3}, {5, 9}, {8, 9}, {6.5, 13}, {11, 7}, {8, 7}}, kGold[2]);
    return outlined(c, kInk);
}

Image meteorIcon() {
    Image c(16, 16);
    // The tail's lines start in six columns, 2 to 7, but k / 2 makes them end in three, 8 to 10,
    // so the tail narrows toward the rock. The discs come afterwards and cover the line ends.
    for (int k = 0; k < 6; ++k)
        line(c, 2 + k, 1, 8 + k / 2, 8, k % 2 ? kOrange[2] : kGold[2]);
    roundDisc(c, 10, 10, 4, kOrange[1]);
    roundDisc(c, 9, 9, 2, kOrange[2]);
    c.set(8, 8, kGold[3]);
    return outlined(c, kInk);
}

Image bossIcon() {
    // clang-format off
    return grid16({
        ".k............k.",
        "kHk..........kHk",
        "kHHk.kkkkkk.kHHk",
        ".kHHkggggggkHHk.",
        "..kkgggggggggk..",
        "..kgggggggggggk.",
        ".kggkkkggkkkggk.",
        ".kggkrkggkrkggk.",
        ".kggkkkggkkkggk.",
        ".kgggggkkgggggk.",
        "..kggggggggggk..",
        "..kgkwkwkwkwgk..",
        "..kgkkkkkkkkgk..",
        "...kgwkwkwkgk...",
        "....kkkkkkkk....",
        "................",
    });
    // clang-format on
}

// The position in the table is the icon's cell number on the sheets, so reordering it changes
// which picture a mode shows. Index 17 has no maker and yields a blank cell, as does any index
// outside 0 to 18; 18 is handled apart from the table. A new entry needs the array size and the
// bound in the test changed together.
Image modeIcon(int i) {
    using Maker = Image (*)();
    static const Maker makers[17] = {heartIcon, targetIcon, clockIcon,     jailIcon,      coinIcon,
                                     bootIcon,  eggIcon,    flagIcon,      chickenIcon,   tagIcon,
                                     starIcon,  zonesIcon,  hillCrownIcon, checkeredIcon, rosetteIcon,
                                     cardIcon,  meteorIcon};
    if (i >= 0 && i < 17) return makers[i]();
    if (i == 18) return bossIcon();
    return Image(16, 16);
}

// --- map filter icons (8x8 authored) ---

// clang-format off
const std::vector<std::string> kShapes8[8] = {
    {"..kkkk..", ".kxxxxk.", "kxwxxxxk", "kxxxxxxk", "kxxxxxxk", "kxxxxxdk", ".kxxxdk.", "..kkkk.."},
    {"kkkkkkkk", "kwxxxxxk", "kxxxxxxk", "kxxxxxxk", "kxxxxxxk", "kxxxxxxk", "kxxxxxdk", "kkkkkkkk"},
    {"...kk...", "..kwxk..", ".kxxxxk.", "kxxxxxxk", "kxxxxxdk", ".kxxxdk.", "..kxdk..", "...kk..."},
    {"...kk...", "...kk...", "..kwxk..", "..kxxk..", ".kxxxxk.", ".kxxxxk.", "kxxxxxdk", "kkkkkkkk"},
    {"...kk...", "...kxk..", "kkkkxkkk", "kxxxxxxk", ".kxxxxk.", ".kxkkxk.", "kxk..kxk", "kk....kk"},
    {".kk..kk.", "kwxkkxxk", "kxxxxxxk", "kxxxxxxk", ".kxxxxk.", "..kxxk..", "...kk...", "........"},
    {"..kkkk..", ".kxxxxk.", "kxk..kxk", "kx....xk", "kx....xk", "kxk..kdk", ".kxxxdk.", "..kkkk.."},
    {"..kkkk..", "..kxxk..", "kkkxxkkk", "kxxxxxxk", "kxxxxxdk", "kkkxdkkk", "..kxdk..", "..kkkk.."},
};
// clang-format on

Image shape8(int shape, Rgb body, Rgb shade) {
    // shape must be 0 to 7, as nothing checks it; mapFlag ensures that with n % 8. The letter x
    // takes the body colour, d the shade at the lower right, and w a white glint.
    return fromGrid(kShapes8[shape], {{'k', kInk}, {'x', body}, {'d', shade}, {'w', kWhite}});
}

// Brings a 16x16 tile picture down to the 8x8 cell of the flag sheet. mapFlagIcons pastes at
// 8-pixel steps without clipping to a cell, so a larger image would spill into its neighbours.
Image tileThumb(const Image& tile16) {
    Image img = halvedByMajority(tile16);
    return img;
}

Image platformFlag() {
    // clang-format off
    return fromGrid({
        "...y....",
        "..yyy...",
        "...y....",
        "kkkkkkkk",
        "kHHHHHHk",
        "kkkkkkkk",
        "...y....",
        "..yyy...",
    }, {{'k', kInk}, {'H', kGrey[3]}, {'y', kGold[2]}});
    // clang-format on
}

// Outlined in deep green instead of the ink used by the other flags, with the lighter green on the
// left as the lit side.
Image warpFlag() {
    // clang-format off
    return fromGrid({
        "kkkkkkkk",
        "k3333322",
        "kkkkkkkk",
        ".k3322k.",
        ".k3322k.",
        ".k3322k.",
        ".k3322k.",
        ".k3322k.",
    }, {{'k', kGreenDeep}, {'3', kGreen[2]}, {'2', kGreen[1]}});
    // clang-format on
}

// Returns the 8x8 picture of flag n. The numbers in the switch show a picture of the thing itself;
// the rest get a generated mark whose shape and colour together are unique for n from 0 to 79.
Image mapFlag(int n) {
    switch (n) {
    case 0:
        return tileThumb(blockIcon(0, false));
    case 1:
        return tileThumb(blockIcon(1, false));
    case 6:
        return tileThumb(blockIcon(6, false));
    case 29:
        return warpFlag();
    case 33:
        return tileThumb(specialTile(tiles::ICE_BLOCK));
    case 37:
        return tileThumb(specialTile(tiles::SPIKES_UP));
    case 40:
        return tileThumb(blockIcon(7, false));
    case 73:
        return platformFlag();
    }
    static const Rgb bodies[10] = {kRed[1],  kOrange[2], kGold[2], kGreen[2], kCyan[1],
                                   kBlue[2], kPurple[2], kPink[1], kGrey[3],  kBrown[2]};
    // Paired with bodies by index: each entry is the darker partner of the body colour at the same
    // place, so the two tables must keep the same order.
    static const Rgb shades[10] = {kRed[0],  kOrange[1], kGold[1], kGreen[0], kCyan[0],
                                   kBlue[0], kPurple[1], kPink[0], kGrey[1],  kBrown[0]};
    // The shape changes with every flag and the colour after every eight: n = 42 gives shape 2 and
    // colour 5, the blue. For n below 80 the quotient is at most 9, so the modulo matters only for
    // larger numbers.
    int colour = (n / 8) % 10;
    return shape8(n % 8, bodies[colour], shades[colour]);
}

// --- marks of the team screens ---

Image medal(int place, int frame) {
    // The three tables are indexed by place, 0 to 3: gold, grey, brown and steel, each with a rim,
    // a body and a highlight.
    const Rgb rim[4] = {kGold[1], kGrey[2], kBrown[1], kSteel[1]};
    const Rgb body[4] = {kGold[2], kGrey[3], kBrown[2], kSteel[3]};
    const Rgb lit[4] = {kGold[3], kWhite, kBrown[3], kIce[2]};
    Image c(16, 16);
    polygon(c, {{3, 0}, {7, 0}, {9, 6}, {5, 6}}, kBlue[1]);
    polygon(c, {{9, 0}, {13, 0}, {11, 6}, {7, 6}}, kRed[1]);
    roundDisc(c, 8, 10, 5, rim[place]);
    roundDisc(c, 8, 10, 4, body[place]);
    roundDisc(c, 7, 9, 2, lit[place]);
    // The style's last colour is magenta, which blit leaves out, so that part of the lettering
    // does not cover the medal. Places count from 0, hence the + 1.
    Image digit = textImage(Face::SMALL, std::to_string(place + 1), {kInk, kInk, kMagenta});
    c.blit(digit, 7, 8);
    // A glint sweeping across the disc.
    int gx = 4 + frame * 3;
    // The glint is three pixels on a slant, moved 3 columns per frame: frame 2 lights (10, 12),
    // (11, 10) and (12, 8). Transparent pixels are skipped so it stays on the medal, and ink is
    // skipped so the digit stays readable. With frames 0 to 3 the last column is 13 + 2 = 15,
    // still inside the image for get.
    for (int k = 0; k < 3; ++k)
        if (opaque(c, gx + k, 12 - k * 2) && c.get(gx + k, 12 - k * 2) != kInk)
            c.set(gx + k, 12 - k * 2, kWhite);
    return outlined(c, kInk);
}

} // namespace

Image modeIconsLarge() {
    Image half(304, 16);
    // Nineteen cells of 16 fill the 304 columns. Cell 17 stays blank, which keeps the last icon at
    // index 18.
    for (int i = 0; i < 19; ++i)
        half.paste(modeIcon(i), 16 * i, 0);
    return half.scaledUp(2);
}

Image modeIconsSmall() {
    Image half(136, 8);
    // Takes the first 17 icons only, so the blank cell and the boss are not on this sheet. Each
    // 16x16 drawing is reduced to 8x8 and the whole sheet doubled afterwards.
    for (int i = 0; i < 17; ++i)
        half.paste(halvedByMajority(modeIcon(i)), 8 * i, 0);
    return half.scaledUp(2);
}

Image mapFlagIcons() {
    Image half(80, 64);
    // Ten flags per row: n = 42 goes to column 2, row 4, at (16, 32) before doubling.
    for (int n = 0; n < 80; ++n)
        half.paste(mapFlag(n), 8 * (n % 10), 8 * (n / 10));
    return half.scaledUp(2);
}

Image tourMarkers() {
    Image half(64, 64);
    // Each place has its own row and each glint frame its own column.
    for (int place = 0; place < 4; ++place)
        for (int f = 0; f < 4; ++f)
            half.paste(medal(place, f), 16 * f, 16 * place);
    return half.scaledUp(2);
}

Image boxedNumbers() {
    Image half(32, 32);
    // Rows follow the player colour and columns the slot number.
    for (int c = 0; c < 4; ++c)
        for (int slot = 0; slot < 4; ++slot) {
            Image box(8, 8, kPlayer[c][2]);
            hline(box, 1, 6, 1, kPlayer[c][3]);
            frameRect(box, 0, 0, 8, 8, kInk);
            // Dark figures on the light yellow (colour 3), white ones on the other colours.
            const Rgb ink = c == 3 ? kInk : kWhite;
            Image digit = textImage(Face::SMALL, std::to_string(slot + 1), {ink, ink, kPlayer[c][0]});
            // Cropped to 4x5 and placed at (2, 2), the digit covers columns 2 to 5 and rows 2 to
            // 6. The ink frame on 0 and 7 and the highlight on row 1 therefore stay whole,
            // whatever the size of the text image.
            box.blit(digit.crop(0, 0, 4, 5), 2, 2);
            half.paste(box, 8 * slot, 8 * c);
        }
    return half.scaledUp(2);
}

// Six 4x4 pieces in a fixed order: the ends pointing up, down, left and right, then the vertical
// and the horizontal shaft. The shafts line up with the middle of the heads, so pieces laid side
// by side join into one arrow.
Image platformArrows() {
    // clang-format off
    const std::vector<std::string> pieces[6] = {
        {".yy.", "yyyy", ".yy.", ".yy."},
        {".yy.", ".yy.", "yyyy", ".yy."},
        {".y..", "yyyy", "yyyy", ".y.."},
        {"..y.", "yyyy", "yyyy", "..y."},
        {".yy.", ".yy.", ".yy.", ".yy."},
        {"....", "yyyy", "yyyy", "...."},
    };
    // clang-format on
    Image half(24, 4);
    for (int i = 0; i < 6; ++i)
        half.paste(fromGrid(pieces[i], {{'y', kGold[3]}}), 4 * i, 0);
    return half.scaledUp(2);
}

// Draws a sheet with one column per warp colour and one row per direction. The two grids are 8x8
// and 4x4, so size must be 16 or 8 for the squares to fill their cells.
Image warpMarks(int size) {
    // The square of an opening facing up; the other directions turn it clockwise.
    // clang-format off
    const std::vector<std::string> up8 = {
        "kkkkkkkk",
        "kxwwwwxk",
        "kxxxxxxk",
        "kxxwwxxk",
        "kxwwwwxk",
        "kxxwwxxk",
        "kxxxxxxk",
        "kkkkkkkk",
    };
    // At this size there is no room for a frame or an arrow: two white pixels on the edge mark the
    // opening's side.
    const std::vector<std::string> up4 = {
        "xwwx",
        "xxxx",
        "xxxx",
        "xxxx",
    };
    // clang-format on
    const int s = size / 2; // authored size
    Image half(10 * s, 4 * s);
    for (int conn = 0; conn < 10; ++conn) {
        Image sq = fromGrid(s >= 8 ? up8 : up4, {{'k', kInk}, {'x', kWarpColour[conn]}, {'w', kWhite}});
        for (int dir = 0; dir < 4; ++dir) {
            // Pasting comes before turning, so row 0 holds the upward square and rows 1 to 3 face
            // right, down and left. The result of the fourth turn is not used.
            half.paste(sq, s * conn, s * dir);
            sq = turnedClockwise(sq, 1);
        }
    }
    return half.scaledUp(2);
}

// Places unrelated marks at fixed cells of a 48x32 half-size sheet: the tick and two star badges
// on the left, the funnel below them, the edit buttons in columns 24 to 35 and the cross to their
// right. The areas do not overlap, which matters because paste also copies transparent pixels and
// would erase a neighbour.
Image mapFilterSheet() {
    Image half(48, 32);
    // clang-format off
    Image tick = fromGrid({
        "..........kk",
        ".........k3k",
        "........k32k",
        ".......k32k.",
        ".kk...k32k..",
        "k33k.k32k...",
        "k233k32k....",
        ".k2333k.....",
        "..k22k......",
        "...kk.......",
    }, iconPalette());
    Image pencil = fromGrid({
        "......kk",
        ".....kwk",
        "....kyk.",
        "...kyk..",
        "..kyk...",
        ".kOk....",
        "kkk.....",
    }, iconPalette());
    Image funnel = fromGrid({
        "kkkkkkkk",
        "kLLLLLLk",
        ".kLLLLk.",
        "..kLLk..",
        "..kLLk..",
        "..kLLk..",
        "...kkk..",
        "........",
    }, iconPalette());
    Image cross = fromGrid({
        "kk....kk",
        "krk..krk",
        ".krkkrk.",
        "..krrk..",
        "..krrk..",
        ".krkkrk.",
        "krk..krk",
        "kk....kk",
    }, iconPalette());
    // clang-format on
    half.blit(tick, 12, 1);
    // The two button states are stacked, normal above focused, and carry the same pencil.
    for (int hl = 0; hl < 2; ++hl) {
        Image button = uiBar(12, 16, hl ? uiFocused() : uiNormal());
        button.blit(pencil, 2, 4);
        half.paste(button, 24, 16 * hl);
    }
    for (int f = 0; f < 2; ++f) {
        Image badge(12, 12);
        star(badge, 5.5, 6, 5.5, 2.4, f ? kGold[3] : kGold[2]);
        half.paste(outlined(badge, kInk), 12 * f, 12);
    }
    // Shown for a moment after an edit is reset; kept clear of the edit buttons' columns.
    half.paste(cross, 40, 14);
    half.paste(funnel, 0, 24);
    return half.scaledUp(2);
}

Image playerSlotIcon(int kind) {
    // clang-format off
    static const std::vector<std::string> icons[3] = {
        {"................",
         "................",
         "....kkkkkkkk....",
         "...kggggggggk...",
         "..kgddddddddgk..",
         "..kgdddddddddgk.",
         "..kgdddddddddgk.",
         "..kgdkkkkkkddgk.",
         "..kgdddddddddgk.",
         "..kgdddddddddgk.",
         "..kgddddddddgk..",
         "...kggggggggk...",
         "....kkkkkkkk....",
         "................",
         "................",
         "................"},
        {".....kkkkkk.....",
         "....kbbbbbbk....",
         "...kbbbbbbbbk...",
         "...kbssssssbk...",
         "...kssksskssk...",
         "...kssksskssk...",
         "...kssssssssk...",
         "....kssrrssk....",
         ".....kssssk.....",
         "...kkkkkkkkkk...",
         "..k3333333333k..",
         ".k333333333333k.",
         ".k332333333233k.",
         ".k332333333233k.",
         ".kkkkkkkkkkkkkk.",
         "................"},
        {".......kk.......",
         ".......kr.......",
         ".......kk.......",
         "...kkkkkkkkkk...",
         "..kHHHHHHHHHHk..",
         "..kHkkkHHkkkhk..",
         "..kHkCkHHkCkhk..",
         "..kHkkkHHkkkhk..",
         "..kHHHHHHHHHhk..",
         "..kHkkkkkkkkhk..",
         "..kHkwkwkwkkhk..",
         "..khhhhhhhhhhk..",
         "...kkkkkkkkkk...",
         "....kggggggk....",
         "...kggggggggk...",
         "...kkkkkkkkkk..."},
    };
    // clang-format on
    Palette pal = iconPalette();
    // pal is a copy, so the skin tone and the dark fill added here do not reach the shared icon
    // palette.
    pal['s'] = kSkin[2];
    pal['d'] = kNight[1];
    // One column wider than the 16-pixel icon, which leaves a transparent strip at the right and
    // gives the 34x32 cell after doubling. kind indexes the table unchecked and must be 0 to 2.
    Image half(17, 16);
    half.blit(fromGrid(icons[kind], pal), 0, 0);
    return half.scaledUp(2);
}

Image randomSkinIcon(int frame) {
    // A die: frame 0 (ready) shows one pip, the rolling frames show others.
    static const int pips[4] = {1, 3, 5, 6};
    Image half(21, 16);
    Image die(13, 13, kWhite);
    hline(die, 1, 11, 11, kGrey[3]);
    vline(die, 11, 1, 11, kGrey[3]);
    frameRect(die, 0, 0, 13, 13, kInk);
    // Centres of the possible pips: the middle, the four corners, then the middle of the left and
    // right sides.
    const int spots[7][2] = {{6, 6}, {3, 3}, {9, 9}, {9, 3}, {3, 9}, {3, 6}, {9, 6}};
    // For each face value, the indices into spots. Unused places in a row are filled with 0, which
    // is also the middle spot, so counts must limit how many are read. Three, for example, uses 0,
    // 1 and 2: the middle and two opposite corners.
    const int use[7][7] = {{0}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
    const int counts[7] = {0, 1, 2, 3, 4, 5, 6};
    int n = pips[frame];
    for (int i = 0; i < counts[n]; ++i) {
        int k = use[n][i];
        // A pip is 2x2 and starts one pixel up and left of its spot, so the middle one covers
        // columns and rows 5 and 6.
        die.fillRect(spots[k][0] - 1, spots[k][1] - 1, 2, 2, frame == 0 ? kRed[1] : kInk);
    }
    // Odd frames sit one pixel lower, which makes the die hop as it rolls. At the lower position
    // it ends on row 14, still inside the 16 rows.
    half.blit(die, 4, 1 + (frame % 2));
    return half.scaledUp(2);
}

// Kind 0 shows an hourglass and the other kinds a tick, green for 1 and cyan otherwise. All share
// one 17x16 canvas, so they can replace each other in the same place.
Image readyMark(int kind) {
    Image half(17, 16);
    if (kind == 0) {
        // clang-format off
        half.blit(fromGrid({
            "kkkkkkkkk",
            "knnnnnnnk",
            ".kwwwwwk.",
            "..kyyyk..",
            "...kyk...",
            "...kwk...",
            "..kwwwk..",
            ".kwwywwk.",
            "kyyyyyyyk",
            "knnnnnnnk",
            "kkkkkkkkk",
        }, iconPalette()), 4, 2);
        // clang-format on
    } else {
        Image tick(13, 11);
        const Rgb body = kind == 1 ? kGreen[2] : kCyan[2], shade = kind == 1 ? kGreen[1] : kCyan[1];
        // The short stroke runs down from (1, 5) to (4, 8), with the shade one pixel beneath the
        // body.
        for (int k = 0; k < 4; ++k) {
            tick.set(1 + k, 5 + k, body);
            tick.set(1 + k, 6 + k, shade);
        }
        // The long stroke carries on from there, rising from (5, 8) to (12, 1), the last column of
        // the 13-wide image.
        for (int k = 0; k < 8; ++k) {
            tick.set(5 + k, 8 - k, body);
            tick.set(5 + k, 9 - k, shade);
        }
        half.blit(outlined(tick, kInk, true), 2, 2);
    }
    return half.scaledUp(2);
}

Image selectorRing(int frame) {
    Image half(39, 39);
    const double cx = 19, cy = 19;
    for (int i = 0; i < 16; ++i) {
        // The sixteen dots are 22.5 degrees apart and each frame turns the ring by half a step.
        // Four frames make two whole steps, and as the colours alternate with a period of two, the
        // picture after frame 3 would equal frame 0, so the animation loops without a jump.
        double a = (i + frame / 4.0 * 2) * 3.14159265 / 8;
        int x = static_cast<int>(std::lround(cx + 16 * std::cos(a)));
        int y = static_cast<int>(std::lround(cy + 16 * std::sin(a)));
        bool bright = i % 2 == 0;
        roundDisc(half, x, y, 1, bright ? kGold[3] : kOrange[2]);
    }
    return outlined(half, kInk).scaledUp(2);
}

Image bonusMarker(int frame) {
    Image half(19, 16);
    Image wheel(19, 15);
    roundDisc(wheel, 9, 7, 6, frame ? kGold[2] : kOrange[2]);
    for (int k = 0; k < 4; ++k) {
        // Four lines through the hub, 45 degrees apart, make eight spokes. Frame 1 turns them by
        // 22.5 degrees, half the gap, so alternating the two frames looks like a spinning wheel.
        double a = k * 3.14159265 / 4 + (frame ? 3.14159265 / 8 : 0);
        // The same truncated offset is subtracted at one end and added at the other, which keeps
        // each line centred on (9, 7): at 45 degrees it runs from (6, 4) to (12, 10).
        line(wheel, 9 - static_cast<int>(5 * std::cos(a)), 7 - static_cast<int>(5 * std::sin(a)),
             9 + static_cast<int>(5 * std::cos(a)), 7 + static_cast<int>(5 * std::sin(a)), kRed[1]);
    }
    roundDisc(wheel, 9, 7, 1, kWhite);
    half.blit(outlined(wheel, kInk), 0, 0);
    Image full = half.scaledUp(2);
    // The marker is 31 rows high, an odd number that doubling cannot produce, so the last of the
    // 32 rows is cut off.
    return full.crop(0, 0, 38, 31);
}

} // namespace art
