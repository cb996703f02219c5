// The score display and awards: digits, score-box shades, spawn eggs, kill-streak icons
// and numbers, soul icons and the arrows over players above the screen.
#include "art/sprites.h"

namespace art {
namespace {

// A bold 5x6 digit, outlined into an 8x8 cell.
Image boldDigit(int d, Rgb fill, Rgb shade) {
    // One string per pixel row, '#' being ink. The table is indexed by d without a check, so d has
    // to stay within 0 to 9.
    static const char* font[10][6] = {
        {".###.", "##.##", "##.##", "##.##", "##.##", ".###."},
        {".##..", "###..", ".##..", ".##..", ".##..", "####."},
        {"####.", "...##", "..##.", ".##..", "##...", "#####"},
        {"####.", "...##", ".###.", "...##", "...##", "####."},
        {"##.##", "##.##", "##.##", "#####", "...##", "...##"},
        {"#####", "##...", "####.", "...##", "...##", "####."},
        {".###.", "##...", "####.", "##.##", "##.##", ".###."},
        {"#####", "...##", "..##.", ".##..", ".##..", ".##.."},
        {".###.", "##.##", ".###.", "##.##", "##.##", ".###."},
        {".###.", "##.##", "##.##", ".####", "...##", ".###."},
    };
    // The 5x6 glyph sits at (1, 1) and fills columns 1-5 and rows 1-6, which leaves a free pixel
    // on every side for the outline. The two lowest glyph rows take the shade colour.
    Image img(8, 8);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x)
            if (font[d][y][x] == '#') img.set(1 + x, 1 + y, y >= 4 ? shade : fill);
    img = outlined(img, kInk, true);
    return img;
}

// A translucent box with rounded corners (drawn at full size: its height may be odd).
Image shadeBox(int w, int h) {
    // The box is one solid colour here. Cutting 2x2 squares out of the corners matches one pixel
    // of the half-size art after doubling, so the box looks as coarse as the other pictures.
    Image img(w, h, kNight[1]);
    for (auto [x, y] : {std::pair{0, 0}, {w - 2, 0}, {0, h - 2}, {w - 2, h - 2}})
        img.fillRect(x, y, 2, 2, kMagenta);
    return img;
}

// The spawn egg: column k of the countdown, 9 whole and 0 about to hatch.
Image spawnEgg(const Ramp& team, int k) {
    // The order matters: spots and crack go on before the outline, and the hatching frames are cut
    // from the egg while it still has no rim.
    Image egg(16, 16);
    ellipse(egg, 7.5, 8.5, 5.4, 6.6, kWhite);
    shadeShape(egg, kWhite, kGrey[3], kWhite, 2);
    // The spots are painted over the finished shading, so they stay flat team[2] and mark whose
    // egg it is.
    for (auto [x, y] : {std::pair{5, 5}, {9, 4}, {10, 10}, {5, 11}, {8, 8}})
        egg.fillRect(x, y, 2, 2, team[2]);
    // The crack grows across the middle as the countdown runs out.
    static const int cx[7] = {2, 4, 6, 8, 10, 12, 13}, cy[7] = {8, 7, 9, 7, 9, 7, 8};
    // Seven points give six segments. k = 9 and 8 draw none, k = 7 draws 12 / 7 = 1, k = 5 draws
    // 24 / 7 = 3 and k = 2 draws 42 / 7 = 6. For k = 0 the quotient is 7, and without the cap the
    // loop would read cx[7], past the end.
    const int segments = std::min(6, (9 - k) * 6 / 7);
    // The crack is drawn on an image of its own because its end points, x = 2 and x = 13, reach
    // slightly beyond the ellipse. Copying only where the egg is opaque keeps ink from sticking
    // out of the silhouette.
    Image crack(16, 16);
    for (int i = 0; i < segments; ++i)
        line(crack, cx[i], cy[i], cx[i + 1], cy[i + 1], kInk);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (crack.get(x, y) != kMagenta && egg.get(x, y) != kMagenta) egg.set(x, y, kInk);
    Image out(16, 16);
    // Countdown 9 to 2 shows the egg in one piece, with even columns one pixel higher than odd
    // ones. Only k = 1 and k = 0 go on to the split below.
    if (k > 1) {
        egg = outlined(egg);
        out.blit(egg, 0, k % 2 ? 0 : -1); // it rocks while it waits
        return out;
    }
    // Hatching: the top lifts off and eyes peek out of the dark inside.
    Image top = egg.crop(0, 0, 16, 8), bottom = egg.crop(0, 8, 16, 8);
    // The uppermost row of the lower half becomes the dark opening, and the two eye pixels must
    // follow it or they would be painted over.
    for (int x = 0; x < 16; ++x)
        if (bottom.get(x, 0) != kMagenta) bottom.set(x, 0, kGrey[0]);
    bottom.set(6, 0, kWhite);
    bottom.set(9, 0, kWhite);
    // Each half gets its own outline after the cut, so the broken edges are rimmed too.
    top = outlined(top);
    bottom = outlined(bottom);
    out.blit(bottom, 0, 8);
    // The top half is 8 rows high. Moved up by 1 it ends at row 6 and leaves row 7 open; at k = 0
    // it moves up by 2 and one pixel sideways, which opens rows 6 and 7.
    out.blit(top, k == 0 ? 1 : 0, k == 0 ? -2 : -1);
    return out;
}

// Takes 1 to 10. The ink border and the shaded row 6 frame a field of five rows, exactly the
// height of a tinyDigit.
Image badge(const Ramp& team, int number) {
    Image img(8, 8, kInk);
    img.fillRect(1, 1, 6, 6, team[2]);
    img.fillRect(1, 6, 6, 1, team[1]);
    for (auto [x, y] : {std::pair{0, 0}, {7, 0}, {0, 7}, {7, 7}})
        img.set(x, y, kMagenta);
    // Light digits on dark colours, dark digits on light ones.
    const Rgb& t = team[2];
    // A weighted brightness from 0 to 255, with green counting most. Pure yellow gives (765 +
    // 1530) / 10 = 229 and gets dark ink; pure blue gives 25 and gets white.
    const Rgb ink = (t.r * 3 + t.g * 6 + t.b) / 10 > 170 ? kInk : kWhite;
    // Two 3-pixel digits and a gap need 7 columns, but the field has 6. So the 1 is a bare
    // one-pixel bar in column 1 and the 0 takes columns 3-5. tinyDigit has no entry for 10 either.
    if (number == 10) {
        img.fillRect(1, 1, 1, 5, ink);
        img.blit(tinyDigit(0, ink), 3, 1);
    } else {
        img.blit(tinyDigit(number, ink), 2, 1);
    }
    return img;
}

// The shaft ends at row 11 of 13, leaving the last row for the outline. Doubled, the picture is
// 32x26, one cell of the arrow sheet.
Image upArrow(const Ramp& team) {
    Image img(16, 13);
    polygon(img, {{7.5, 0.5}, {14.5, 7.5}, {0.5, 7.5}}, team[2]);
    img.fillRect(5, 7, 6, 5, team[2]);
    shadeShape(img, team[2], team[1], team[3]);
    img = outlined(img);
    return img;
}

// Built on the first call and shared from then on, so the palette does not depend on the
// initialisation order of globals in other source files.
const Palette& iconPalette() {
    static const Palette p = stdPalette();
    return p;
}

Image burstIcon() {
    Image img(8, 8);
    star(img, 3.5, 3.7, 3.9, 1.9, kOrange[2]);
    disc(img, 3.5, 3.7, 1.2, kYellow[3]);
    img = outlined(img);
    return img;
}

// The kill-style icons that are not item icons.
const Grid kStomp = {".KKKK...", ".KNNnK..", ".KNNnK..", ".KNNnKK.",
                     ".KNNNNnK", ".KnnnnnK", ".KKKKKKK", "Y..Y..Y."};
const Grid kFireball = {"........", "....KKK.", "KK.KOYOK", "OOKOYWYK",
                        "KOOOYWYK", "KK.KOYOK", "....KKK.", "........"};
const Grid kSpikes = {"........", "........", "...K....", "..KWK.K.",
                      ".KWlKKWK", "KWlKWlKl", "KKKKKKKK", "KeeeeeeK"};
const Grid kPlodkin = {"...Kg...", ".KKKKKK.", "KPPPPPPK", "KPWPPWPK",
                       "KPKPPKPK", "KPPPPPpK", ".KnKKnK.", "........"};
const Grid kThrowBlock = {"KKKKKKKK", "KBBBBBbK", "KBBWWBbK", "KBWWWWbK",
                          "KBWWWWbK", "KBBWWBbK", "KbbbbbbK", "KKKKKKKK"};
const Grid kFinnip = {"........", "..KKK..K", ".KOOOKKK", "KWKOOOrK",
                      "KOOOOOrK", ".KWWOKKK", "..KKK..K", "........"};
const Grid kTurvik = {"....KKK.", "...KOWK.", ".KKKKOK.", "KCCCCKK.",
                      "KCcCcCK.", "KWWWWWK.", ".KOKKOK.", ".KK..KK."};
// The keys 2, 3 and 4 are team tones: soulIcon passes a player's ramp to stdPalette, so this one
// grid serves four players. This grid, kSkull, kSpring and kSpikeBall are used by soulIcon alone.
const Grid kSoul = {"...KK...", "..K44K..", ".K3443K.", "K33K3K3K",
                    "K333333K", "K333332K", ".K3K3K2K", "..K.K.K."};
const Grid kSkull = {".KKKKKK.", "KWWWWWlK", "KWXXWXXK", "KWXXWXXK",
                     "KWWWKWlK", ".KWWWWK.", ".KWKWKK.", "..KKKK.."};
const Grid kSpring = {"KKKKKKKK", "KlWWWWlK", "KKKKKKKK", ".KRRRRK.",
                      "..KKKK..", ".KRRRRK.", "KKKKKKKK", "KeeeeeeK"};
const Grid kSpikeBall = {"...KK...", ".KKllKK.", ".KlWllK.", "KllllleK",
                         "KlllleeK", ".KleeeK.", ".KKeeKK.", "...KK..."};

// k is the column in killsinrow.png, so reordering the cases reorders the sheet. The default
// covers the last column, 14.
Image killStyleIcon(int k) {
    switch (k) {
    case 0:
        return fromGrid(kStomp, iconPalette());
    case 1:
        return itemIcon(6);
    case 2:
        return fromGrid(kFireball, iconPalette());
    case 3:
        return burstIcon();
    case 4:
        return fromGrid(kSpikes, iconPalette());
    case 5:
        return itemIcon(9);
    case 6:
        return fromGrid(kPlodkin, iconPalette());
    case 7:
        return itemIcon(10);
    case 8:
        return itemIcon(11);
    case 9:
        return itemIcon(12);
    case 10:
        return fromGrid(kThrowBlock, iconPalette());
    case 11:
        return fromGrid(kFinnip, iconPalette());
    case 12:
        return fromGrid(kTurvik, iconPalette());
    case 13:
        return itemIcon(19);
    default:
        return itemIcon(17);
    }
}

// k is the column in souls.png: 0-3 are the players' souls, and the default is the last column,
// 11.
Image soulIcon(int k) {
    if (k < 4) return fromGrid(kSoul, stdPalette(kPlayer[k]));
    switch (k) {
    case 4:
        return fromGrid(kPlodkin, iconPalette());
    case 5:
        return itemIcon(10);
    case 6:
        return fromGrid(kFinnip, iconPalette());
    case 7:
        return fromGrid(kTurvik, iconPalette());
    case 8:
        return fromGrid(kSkull, iconPalette());
    case 9:
        // The same grid as case 7, with its two C tones replaced by reds.
        return fromGrid(kTurvik, withColours(stdPalette(), {{'C', kRed[2]}, {'c', kRed[1]}}));
    case 10:
        return fromGrid(kSpring, iconPalette());
    default:
        return fromGrid(kSpikeBall, iconPalette());
    }
}

} // namespace

// Defined outside the unnamed namespace because sprites.h shares it with the other families.
// Pixels outside the glyph stay transparent, so it can be blitted onto a coloured ground. d must
// be 0 to 9.
Image tinyDigit(int d, Rgb c) {
    static const char* font[10][5] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
        {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
        {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", ".#.", ".#."},
        {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
    };
    Image img(3, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            if (font[d][y][x] == '#') img.set(x, y, c);
    return img;
}

// Pictures are drawn at half size and doubled into cells of fixed pitch; the shade boxes alone are
// pasted at full size. Each sheet's size must equal cells times pitch, so a new column or player
// colour means changing the width or height as well.
void generateAwardSprites(Output& out) {
    writePackSheet(out, "fonts/score.png", 160, 32, [](Image& s) {
        for (int d = 0; d < 10; ++d) {
            placeDoubled(s, boldDigit(d, kWhite, kGrey[3]), 16 * d, 0);
            placeDoubled(s, boldDigit(d, kGrey[1], kGrey[0]), 16 * d, 16); // the leading-zero look
        }
    });
    writePackSheet(out, "fonts/race.png", 160, 16, [](Image& s) {
        for (int d = 0; d < 10; ++d)
            placeDoubled(s, boldDigit(d, kGold[2], kGold[1]), 16 * d, 0);
    });

    const int shadeWidths[3] = {90, 124, 158};
    // The files are numbered from 1, so n = 0 writes shade1.png, 90 pixels wide. The height of 41
    // is odd and could not come from doubling.
    for (int n = 0; n < 3; ++n)
        writePackSheet(out, "eyecandy/shade" + std::to_string(n + 1) + ".png", shadeWidths[n], 41,
                       [&](Image& s) { s.paste(shadeBox(shadeWidths[n], 41), 0, 0); });
    writePackSheet(out, "eyecandy/timershade.png", 58, 32, [](Image& s) { s.paste(shadeBox(58, 32), 0, 0); });

    // One row per player and one column per countdown value, with the hatched egg (k = 0) at the
    // left and the whole one (k = 9) at the right.
    writePackSheet(out, "eyecandy/spawneggs.png", 320, 128, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            for (int k = 0; k < 10; ++k)
                placeDoubled(s, spawnEgg(kPlayer[c], k), 32 * k, 32 * c);
    });

    writePackSheet(out, "awards/killsinrow.png", 240, 16,
                   [](Image& s) { placeFramesDoubled(s, 15, 16, killStyleIcon); });
    writePackSheet(out, "awards/souls.png", 192, 16,
                   [](Image& s) { placeFramesDoubled(s, 12, 16, soulIcon); });
    for (int c = 0; c < kPlayerColours; ++c)
        writePackSheet(out, "awards/killsinrownumbers" + std::to_string(c + 1) + ".png", 160, 16,
                       [&](Image& s) {
                           // Column k shows k + 1, so the sheet runs from 1 to 10.
                           for (int k = 0; k < 10; ++k)
                               placeDoubled(s, badge(kPlayer[c], k + 1), 16 * k, 0);
                       });

    writePackSheet(out, "eyecandy/abovearrows.png", 128, 26, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            placeDoubled(s, upArrow(kPlayer[c]), 32 * c, 0);
    });
}

} // namespace art
