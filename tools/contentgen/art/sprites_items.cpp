// Powerups, carried springs and spikes, the item icons, frenzy cards, the bonus-wheel
// selector and the floating extra-life icons.
#include "art/sprites.h"

namespace art {
namespace {

Image blank16() {
    return Image(16, 16);
}

Image furtail() {
    static const Grid g = {
        "................", "...........KKK..", ".........KKWWWK.", "........KWWWWWlK",
        ".......KOOWWWlK.", "......KOOOOWlK..", ".....KnnOOOoK...", ".....KOnnOooK...",
        "....KOOOnnooK...", "....KOOOOOnnK...", "...KnOOOOOoK....", "...KOnnOOooK....",
        "..KOOOOnnoK.....", "..KOOOOOooK.....", "...KKOOooK......", ".....KKKK.......",
    };
    return fromGrid(g, stdPalette());
}

Image starShape(const Ramp& ramp, int frame) {
    Image img = blank16();
    star(img, 7.5, 8.6, 7.6, 3.4, ramp[2]);
    shadeShape(img, ramp[2], ramp[1], ramp[3]);
    img = outlined(img);
    // A glint that travels along the star's upper left edge.
    const int gx[4] = {5, 6, 7, 6}, gy[4] = {7, 5, 3, 5};
    // The glint is set after the outline so that nothing paints over it. It climbs (5,7), (6,5),
    // (7,3) and returns through (6,5), so frame 3 repeats the position of frame 1 and the loop
    // runs without a jump.
    img.set(gx[frame], gy[frame], kWhite);
    return img;
}

Image starPowerup(int frame) {
    // The four looks differ in ramp as well as glint, so the star flashes while it sparkles. Index
    // 0 is the plain gold that itemPicture shows when it needs a still image.
    static const Ramp looks[4] = {kGold, paler(kGold), kGold, kOrange};
    return starShape(looks[frame], frame);
}

Image heart(const Ramp& ramp, int digit) {
    static const Grid g = {
        "................", "..KKKK....KKKK..", ".KRRRRK..KRRRRK.", "KRWWRRRKKRRRRRrK",
        "KRWRRRRRRRRRRRrK", "KRRRRRRRRRRRRRrK", "KRRRRRRRRRRRRRrK", "KRRRRRRRRRRRRrrK",
        ".KRRRRRRRRRRrrK.", "..KRRRRRRRRrrK..", "...KRRRRRRrrK...", "....KRRRRrrK....",
        ".....KRRrrK.....", "......KrrK......", ".......KK.......", "................",
    };
    Image img = fromGrid(g, withColours(stdPalette(), {{'R', ramp[2]}, {'r', ramp[1]}}));
    // The digit goes into a 5x7 badge at (1, 1), which leaves a one-pixel border for outlined to
    // fill. Outlining the badge alone, before it is laid on the heart, keeps the white digit
    // readable against the heart's own colours and white shine.
    Image d = tinyDigit(digit, kWhite);
    Image badge(5, 7);
    badge.blit(d, 1, 1);
    badge = outlined(badge);
    img.blit(badge, 6, 3);
    return img;
}

Image fireBloom() {
    static const Grid g = {
        "................", ".......K........", "......KYK.......", "......KYK..K....",
        ".....KYOYK.KYK..", "....KYOOOYKOK...", "....KOOooOOOK...", "...KOOorroOOK...",
        "...KOorYYroOK...", "...KOrYWWYrOK...", "...KOrYWWYrOK...", "....KOrYYrOK....",
        ".....KKrrKK.....", "..KKggKKKKggKK..", "...KgGGKKGGgK...", ".....KKggKK.....",
    };
    return fromGrid(g, stdPalette());
}

// A hammer seen at a slant: a handle up to the right and a block head across its top.
Image tool(double halfLength, double halfWidth, const Ramp& head, Rgb handle, bool bands) {
    Image img = blank16();
    thickLine(img, 2.5, 13.5, 9.5, 6.5, 0.9, handle);
    // The head axis (ax, ay) points down and to the right, at a right angle to the handle, and
    // (px, py) points up along the handle. corner turns a distance a along the head and b along
    // the handle into pixels: for the hammer, corner(4.2, 1.9) is about (14.5, 7.2).
    const double cx = 10.2, cy = 5.6, ax = M_SQRT1_2, ay = M_SQRT1_2; // head axis
    const double px = ay, py = -ax;                                   // along the handle
    auto corner = [&](double a, double b) {
        return std::make_pair(cx + ax * a + px * b, cy + ay * a + py * b);
    };
    // The corners are listed in order round the edge. Swapping two neighbours would make the sides
    // cross and turn the block into a bow tie.
    polygon(img,
            {corner(-halfLength, -halfWidth), corner(halfLength, -halfWidth), corner(halfLength, halfWidth),
             corner(-halfLength, halfWidth)},
            head[2]);
    shadeShape(img, head[2], head[1], head[3]);
    if (bands)
        for (double b = -halfWidth + 0.5; b <= halfWidth - 0.5; b += 0.5) {
            // The two bands lie 1.6 pixels in from the ends of the head. A step of 0.5 in b moves
            // about 0.35 pixels in x and in y, so the truncated positions leave no pixel step
            // skipped along a band. They follow the shading and so replace the shaded head colour.
            auto [x0, y0] = corner(-halfLength + 1.6, b);
            auto [x1, y1] = corner(halfLength - 1.6, b);
            img.set(static_cast<int>(x0), static_cast<int>(y0), kGold[2]);
            img.set(static_cast<int>(x1), static_cast<int>(y1), kGold[2]);
        }
    shadeShape(img, handle, kBrown[1], handle);
    img = outlined(img);
    return img;
}

Image hammerPicture() {
    return tool(4.2, 1.9, kGrey, kBrown[2], false);
}
Image sledgePicture() {
    return tool(5.0, 2.7, kStone, kBrown[2], true);
}

Image lavaBubble() {
    Image img = blank16();
    // Three discs are laid over one another from large to small, so their order matters: the
    // bubble, the lava inside it and the bright core. The shine and the eyes are set after both
    // shading passes so that they stay single clear pixels.
    disc(img, 7.5, 8, 7.2, kCyan[3]);
    disc(img, 7.5, 9, 4.4, kOrange[2]);
    disc(img, 7, 8.5, 2.6, kYellow[2]);
    shadeShape(img, kOrange[2], kRed[1], kOrange[2]);
    shadeShape(img, kCyan[3], kCyan[2], kCyan[3]);
    img.set(3, 4, kWhite);
    img.set(4, 3, kWhite);
    img.set(6, 8, kInk);
    img.set(9, 8, kInk);
    img = outlined(img);
    return img;
}

Image poisonFlask() {
    static const Grid g = {
        "................", "......KKKK......", "......KnNK......", ".....KKnNKK.....",
        "......KlWK......", ".....KlWWlK.....", "....KlWWWWlK....", "...KgGGGGGGgK...",
        "..KgGWGGGGGGgK..", "..KgGGGKGKGGgK..", "..KgGGGGKGGGgK..", "..KgGGGKGKGGgK..",
        "...KgGGGGGGgK...", "....KKggggKK....", "......KKKK......", "................",
    };
    return fromGrid(g, withColours(stdPalette(), {{'G', kPurple[2]}, {'g', kPurple[1]}}));
}

// The swap orb: two arrows chasing each other round a glassy ball.
Image swapOrb() {
    Image img = blank16();
    disc(img, 7.5, 7.5, 7.3, kPurple[2]);
    shadeShape(img, kPurple[2], kPurple[1], kPurple[3], 2);
    for (int half = 0; half < 2; ++half) {
        // Each arrow covers pi - 0.9, about 2.24 radians, of its half circle, which leaves a gap
        // of 0.9 for the head. The second start angle is pi away from the first, so the arrows lie
        // opposite each other.
        const double a0 = half ? 0.35 : M_PI + 0.35, a1 = a0 + M_PI - 0.9;
        // With an inner radius of 0, ring draws a filled dot. Steps of 0.05 radians at radius 4
        // move it 0.2 pixels, so the dots merge into a solid arc.
        for (double a = a0; a <= a1; a += 0.05)
            ring(img, 7.5 + 4 * std::cos(a), 7.5 + 4 * std::sin(a), 0, 1.0, kYellow[2]);
        const double hx = 7.5 + 4 * std::cos(a1), hy = 7.5 + 4 * std::sin(a1);
        const double tx = -std::sin(a1), ty = std::cos(a1); // the direction of travel
        // The tip lies 3.2 pixels ahead of the arc's end along the tangent, and the other two
        // corners lie 2.4 to either side. At radius 4 that is roughly 0.8 radians, which nearly
        // fills the gap before the other arrow.
        polygon(
            img,
            {{hx + tx * 3.2, hy + ty * 3.2}, {hx - ty * 2.4, hy + tx * 2.4}, {hx + ty * 2.4, hy - tx * 2.4}},
            kYellow[2]);
    }
    img.set(4, 2, kWhite);
    img.set(3, 3, kWhite);
    img = outlined(img);
    return img;
}

Image boomerangPicture() {
    static const Grid g = {
        "................", "................", "................", "....KKK.........",
        "...KOOOK........", "...KOyOOK.......", "....KOyOOK......", ".....KOyOOK.....",
        "......KOyOOKKKK.", ".......KOyOOOOOK", "......KOyyyyyOoK", ".....KOOOOOOOooK",
        "....KOOoKKKKKKK.", "...KOOoK........", "...KKKK.........", "................",
    };
    return fromGrid(g, stdPalette());
}

Image clockPicture() {
    Image img = blank16();
    // Bells and feet are drawn first so that the red case covers their inner ends. Shading waits
    // until the white face is in place, so it works on the red rim that is left and not on the
    // full disc.
    disc(img, 3.5, 3.5, 2.2, kGold[2]);
    disc(img, 11.5, 3.5, 2.2, kGold[2]);
    thickLine(img, 4, 14, 5, 12, 0.8, kGrey[1]);
    thickLine(img, 11, 14, 10, 12, 0.8, kGrey[1]);
    disc(img, 7.5, 8.5, 6.2, kRed[2]);
    disc(img, 7.5, 8.5, 4.6, kWhite);
    shadeShape(img, kRed[2], kRed[1], kRed[3]);
    shadeShape(img, kGold[2], kGold[1], kGold[3]);
    line(img, 7, 8, 7, 5, kInk);
    line(img, 8, 8, 10, 8, kInk);
    img.set(7, 12, kGrey[1]);
    img.set(3, 8, kGrey[1]);
    img.set(11, 8, kGrey[1]);
    img.set(7, 4, kGrey[1]);
    img = outlined(img);
    return img;
}

Image fusebudPicture() {
    static const Grid g = {
        "..........Y.....", ".........YWY....", "..........Y.....", ".........KnK....",
        "........KnK.....", ".....KKKeKK.....", "...KKxxxxxxKK...", "..KxxeexxxxxxK..",
        "..KxeWKxxWKxxK..", ".KxxxWKxxWKxxxK.", ".KxxxxxxxxxxxxK.", ".KxxxxxxxxxxxXK.",
        "..KxxxxxxxxxXK..", "...KKOOKKOOKK...", "..KOOOOKKOOOOK..", "..KKKKKKKKKKKK..",
    };
    return fromGrid(g, stdPalette());
}

Image bombPicture() {
    static const Grid g = {
        "...........Y....", "..........YWY...", "...........Y....", "..........Kn....",
        ".........KnK....", "......KKKeKK....", "....KKxxxxxxKK..", "...KxeexxxxxxxK.",
        "..KxeWexxxxxxxXK", "..KxeexxxxxxxxXK", "..KxxxxxxxxxxxXK", "..KxxxxxxxxxxXXK",
        "..KxxxxxxxxxXXXK", "...KxxxxxxXXXXK.", "....KKXXXXXXKK..", "......KKKKKK....",
    };
    return fromGrid(g, withColours(stdPalette(), {{'X', kBlack}}));
}

// A quake block: a framed block with a symbol whose glow pulses over eight frames.
Image quakeBlock(const Ramp& body, const Grid& symbol, int frame) {
    // Frames 0 to 7 rise through the glow levels and fall back again, so the loop closes without a
    // jump. The level picks the colour of the letter S in the symbol; the K edges of the symbol
    // stay as they are.
    static const int glow[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    static const Rgb glowColour[4] = {kYellow[2], kYellow[3], kYellow[3], kWhite};
    Image img = blank16();
    // The body leaves a one-pixel margin on every side for the outline. The 10x10 symbol at (3, 3)
    // covers pixels 3 to 12 and stays inside the body.
    img.fillRect(1, 1, 14, 14, body[2]);
    shadeShape(img, body[2], body[1], body[3]);
    const Rgb sym = glowColour[glow[frame]];
    Image s = fromGrid(symbol, withColours(stdPalette(), {{'S', sym}}));
    img.blit(s, 3, 3);
    img = outlined(img);
    // At level 3, frames 3 and 4, the window starts at y = 1, which moves the picture up by one
    // pixel. At level 2 the offset is 0 and the block stays in place.
    if (glow[frame] >= 2) // the block jolts at the height of its pulse
        return img.crop(0, glow[frame] == 3 ? 1 : 0, 16, 16);
    return img;
}

Image powFrame(int frame) {
    static const Grid bolt = {
        "....KKK...", "...KSSK...", "..KSSK....", ".KSSSKKK..", ".KSSSSSK..",
        "..KKSSK...", "...KSK....", "..KSK.....", "..KK......", "..........",
    };
    return quakeBlock(kBlue, bolt, frame);
}

Image modFrame(int frame) {
    static const Grid wave = {
        "...KK.....", "..KSSK....", ".KSKKSK...", "KSK..KSK..", "KK.KK.KK..",
        "..KSSK....", ".KSKKSK...", "KSK..KSK..", "KK....KK..", "..........",
    };
    return quakeBlock(kPurple, wave, frame);
}

Image featherPicture() {
    Image img = blank16();
    ellipse(img, 8.5, 7.5, 6.6, 2.8, kWhite);
    ellipse(img, 12.5, 7.5, 2.8, 2.2, kCyan[2]);
    line(img, 1, 7, 13, 7, kGrey[2]);
    // The feather is drawn lying flat, where ellipses and a straight quill are simple, and then
    // turned by 45 degrees. Shading and outline come after the turn so that they are worked out
    // for the final pixels.
    img = rotated(img, -M_PI / 4);
    shadeShape(img, kWhite, kGrey[3], kWhite);
    shadeShape(img, kCyan[2], kCyan[1], kCyan[3]);
    img = outlined(img);
    return img;
}

Image springFrame(int frame) {
    // frame: 0 rest, 1 half pressed, 2 pressed, 3 stretched
    static const int height[4] = {11, 8, 6, 13};
    Image img = blank16();
    const int h = height[frame];
    // The base stays on rows 14 and 15 and the top plate moves. Heights 11, 8, 6 and 13 put the
    // plate at rows 4, 7, 9 and 2.
    const int top = 15 - h;
    img.fillRect(2, 14, 12, 2, kGrey[1]);
    const int coils = 3;
    for (int i = 0; i < coils; ++i) {
        // The coils share the h - 4 rows between the plates, in whole numbers. At rest h - 4 is 7,
        // so they start at rows 6, 8 and 10 and slope by 7 / 6 = 1. Fully pressed it is 2, giving
        // rows 11, 11 and 12 with no slope, so the coils close up.
        int y = top + 2 + (h - 4) * i / coils;
        thickLine(img, 4, y + (h - 4) / (2 * coils), 11, y, 0.6, kRed[2]);
    }
    img.fillRect(1, top, 14, 2, kGrey[3]);
    shadeShape(img, kGrey[3], kGrey[2], kWhite);
    shadeShape(img, kRed[2], kRed[1], kRed[3]);
    img = outlined(img);
    return img;
}

Image spikeBall() {
    Image img = blank16();
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        const double ex = 7.5 + 6.4 * std::cos(a), ey = 7.5 + 6.4 * std::sin(a);
        const double nx = -std::sin(a) * 1.6, ny = std::cos(a) * 1.6;
        // Each spike is a triangle whose tip lies 6.4 pixels out and whose 3.2-pixel base runs
        // through the centre. The ball drawn next, with radius 4.4, hides the bases, so it has to
        // come after this loop.
        polygon(img, {{ex, ey}, {7.5 + nx, 7.5 + ny}, {7.5 - nx, 7.5 - ny}}, kGrey[3]);
    }
    disc(img, 7.5, 7.5, 4.4, kGrey[2]);
    shadeShape(img, kGrey[2], kGrey[1], kWhite);
    img = outlined(img);
    return img;
}

// The 8x8 icons of the stored items, in item order.
const Grid kIconGrids[kItemTypes] = {
    {"...KK...", "..KnnK..", "..KWlK..", ".KPPPPK.", "KPWPPPpK", "KPPKPPpK", "KpPPPppK", ".KKKKKK."},
    {},
    {},
    {},
    {},
    {"...KY...", "..KYOK..", ".KYOrOK.", ".KOrYrK.", ".KOYWOK.", "..KrrK..", ".KgKKgK.", "..K..K.."},
    {"...KK...", "...KYK..", "KKKYYKKK", "KYYYYYyK", ".KYYYyK.", ".KYKKyK.", "KyK..KyK", "KK....KK"},
    {"KK...KK.", "KuKKKuK.", ".KRRRK..", "KRWWWRK.", "KRWKWRK.", "KRWWKRK.", ".KRRRK..", ".KK.KK.."},
    {"....Y...", "...KK...", "..KxxK..", ".KxWWxK.", ".KxKKxK.", ".KxxxxK.", ".KOKKOK.", "KOOKKOOK"},
    {".KKKKKK.", "KBBBBBbK", "KBBBYYbK", "KBBYYBbK", "KBYYYYbK", "KBBYYBbK", "KbbYbbbK", ".KKKKKK."},
    {"........", "...KKKK.", "KKKxxWxK", "KOKxxxxK", "KOKxxxxK", "KKKxxxxK", "...KKKK.", "........"},
    {"........", ".KKKK...", "KlLLLK..", "KeeeKNK.", ".KKKNK..", "...KNK..", "..KNK...", "..KK...."},
    {},
    {},
    {},
    {},
    {".KKKKKK.", "KPPPPPpK", "KPKYYKpK", "KPYKKYpK", "KPKYYKpK", "KPYKKYpK", "KpppppbK", ".KKKKKK."},
    {"......KK", ".....KWK", "....KWhK", "...KWhK.", "..KWhK..", ".KWWK...", ".KlK....", "KK......"},
    {"..KKKK..", ".KPPPPK.", "KPKYYKpK", "KPYKKYpK", "KPYKKYpK", "KpKYYKpK", ".KppppK.", "..KKKK.."},
    {"........", ".KK.....", "KOOK....", ".KOOK...", "..KOOKKK", "..KOOOOK", ".KOOKKK.", ".KKK...."},
    {".....KK.", "...KKWWK", "..KOOWK.", ".KOoOK..", ".KOOoK..", "KnOOK...", "KnnK....", ".KK....."},
    {"..KKKK..", ".KPPPPK.", "KPYYYKpK", "KPKKYYpK", "KpYYKKpK", "KpKYYYpK", ".KppppK.", "..KKKK.."},
    {"..KKKK..", ".KhhhhK.", "KhOOOhhK", "KhOYOOhK", "KhOOOOhK", "KhhOOhhK", ".KhhhhK.", "..KKKK.."},
    {".....Y..", "....KnK.", "..KKKKK.", ".KxWxxxK", ".KxxxxxK", ".KxxxxxK", "..KxxxK.", "...KKK.."},
};

Image shellIcon(int kind) {
    Image big = shellPicture(kind, 0);
    // The lower half of the 16x16 shell picture holds the shell; keep every second pixel
    // of it, then draw the outline anew.
    Image icon(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Sampling starts at pixel 1, so row 13 with the lower line of the rim is taken (y =
            // 6) and the rim survives the halving. Ink is left out because a thinned outline would
            // have gaps; outlined then draws a complete one.
            Rgb c = big.get(x * 2 + 1, y * 2 + 1);
            if (c != kInk) icon.set(x, y, c);
        }
    icon = outlined(icon);
    return icon;
}

Image frenzyCard(int kind, int frame) {
    // Twelve frames of a card turning round once: widths of the face, with the back shown
    // while the card is turned away.
    static const int width[12] = {14, 14, 13, 10, 6, 2, 6, 10, 13, 14, 14, 14};
    static const bool back[12] = {false, false, false, false, false, false,
                                  true,  true,  true,  false, false, false};
    const int w = width[frame];
    Image face(14, 14);
    if (back[frame]) {
        face.fill(kBlue[1]);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                if ((x + y) % 4 == 0) face.set(x, y, kBlue[2]);
        star(face, 6.5, 7, 4, 1.8, kGold[2]);
    } else {
        face.fill(kWhite);
        face.fillRect(0, 0, 14, 1, kGold[2]);
        face.fillRect(0, 13, 14, 1, kGold[1]);
        // Kinds 0 to 7 look up an item number in the list, and kinds 8 to 11 become items 12 to
        // 15, the four shells. The order fixes the rows of frenzycards.png.
        const int item = kind < 8 ? std::vector<int>{8, 5, 11, 17, 19, 9, 16, 10}[kind] : 12 + kind - 8;
        // The 8x8 icon is centred on the 14-pixel card: (14 - 8) / 2 = 3.
        face.blit(itemIcon(item).scaledUp(1), 3, 3);
    }
    Image img = blank16();
    // Keeps the narrowed card centred: width 14 starts at column 1, width 6 at column 5 and width
    // 2 at column 7. The card is 14 rows high and starts at row 1, leaving a row above and below
    // for the outline.
    const int x0 = 8 - (w + 1) / 2;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x0 + x, 1 + y, face.get(x * 14 / w, y));
    // The loop above squeezes the face by picking columns x * 14 / w; at width 6 these are 0, 2,
    // 4, 7, 9 and 11. The widths go no lower than 2, which keeps the division valid. Outlining
    // after the squeeze keeps the edge one pixel wide at any width.
    img = outlined(img);
    return img;
}

Image selectorFrame(int frame) {
    Image img(32, 32);
    const Ramp& r = frame == 0 ? kGold : kOrange;
    ring(img, 15.5, 15.5, 10.5, 14.5, r[2]);
    for (int i = 0; i < 8; ++i) {
        // The second frame turns the eight lamps by pi / 8, half the distance between neighbours,
        // so switching between the two frames makes the lights seem to run round. Radius 12.5 is
        // the middle of the ring's band from 10.5 to 14.5.
        double a = i * M_PI / 4 + (frame ? M_PI / 8 : 0);
        disc(img, 15.5 + 12.5 * std::cos(a), 15.5 + 12.5 * std::sin(a), 1.6, kWhite);
    }
    shadeShape(img, r[2], r[1], r[3]);
    img = outlined(img);
    return img;
}

} // namespace

// The type number is also the column in small.png and large.png and the index into kIconGrids, so
// a new item has to be added in all these places at the same position. Numbers without a case fall
// to the bomb, which is how the last type, 23, gets its picture.
Image itemPicture(int type) {
    switch (type) {
    case 0:
        return poisonFlask();
    case 1:
        return heart(kGreen, 1);
    case 2:
        return heart(kBlue, 2);
    case 3:
        return heart(kPurple, 3);
    case 4:
        return heart(kOrange, 5);
    case 5:
        return fireBloom();
    case 6:
        return starPowerup(0);
    case 7:
        return clockPicture();
    case 8:
        return fusebudPicture();
    case 9:
        return powFrame(0);
    case 10:
        // zoomrodPicture faces left, so the item is mirrored to face right. The slate ramp marks
        // it as belonging to no player.
        return zoomrodPicture(Ramp{{kBlack, kSlate[0], kSlate[2], kSlate[3]}}, 1).mirrored();
    case 11:
        return hammerPicture();
    case 12:
    case 13:
    case 14:
    case 15:
        return shellPicture(type - 12, 0);
    case 16:
        return modFrame(0);
    case 17:
        return featherPicture();
    case 18:
        return swapOrb();
    case 19:
        return boomerangPicture();
    case 20:
        return furtail();
    case 21:
        return sledgePicture();
    case 22:
        return lavaBubble();
    default:
        return bombPicture();
    }
}

// The type must lie between 0 and kItemTypes - 1. Shells and hearts are handled before the table
// because their entries in kIconGrids, 12 to 15 and 1 to 4, are empty. The heart colours and
// numbers repeat those in itemPicture and must be kept equal to them.
Image itemIcon(int type) {
    if (type >= 12 && type <= 15) return shellIcon(type - 12);
    if (type >= 1 && type <= 4) {
        static const Ramp ramps[4] = {kGreen, kBlue, kPurple, kOrange};
        static const int lives[4] = {1, 2, 3, 5};
        static const Grid g = {".KK..KK.", "KRRKKRrK", "KRRRRRrK", "KRRRRRrK",
                               ".KRRRrK.", "..KRrK..", "...KK...", "........"};
        Image img =
            fromGrid(g, withColours(stdPalette(), {{'R', ramps[type - 1][2]}, {'r', ramps[type - 1][1]}}));
        img.blit(tinyDigit(lives[type - 1], kWhite), 3, 1);
        return img;
    }
    return fromGrid(kIconGrids[type], stdPalette());
}

void generateItemSprites(Output& out) {
    // single and strip allocate a sheet of exactly the size they fill, so a longer animation needs
    // just a new frame count here, provided the frame function accepts the extra indices.
    auto single = [&](const char* path, const Image& half) {
        Image sheet(32, 32);
        placeDoubled(sheet, half, 0, 0);
        writePackImage(out, path, sheet);
    };
    auto strip = [&](const char* path, int frames, const std::function<Image(int)>& frame) {
        Image sheet(32 * frames, 32);
        for (int f = 0; f < frames; ++f)
            placeDoubled(sheet, frame(f), 32 * f, 0);
        writePackImage(out, path, sheet);
    };

    strip("powerups/spring.png", 4, springFrame);
    single("powerups/spike.png", spikeBall());
    single("powerups/furtail.png", furtail());
    strip("powerups/starpowerup.png", 4, starPowerup);
    single("powerups/1uppowerup.png", itemPicture(1));
    single("powerups/2uppowerup.png", itemPicture(2));
    single("powerups/3uppowerup.png", itemPicture(3));
    single("powerups/5uppowerup.png", itemPicture(4));
    single("powerups/fireflower.png", fireBloom());
    single("powerups/hammerpowerup.png", hammerPicture());
    single("powerups/sledgehammerpowerup.png", sledgePicture());
    single("powerups/lavletpowerup.png", lavaBubble());
    single("powerups/poisonpowerup.png", poisonFlask());
    single("powerups/mysterymushroom.png", swapOrb());
    single("powerups/boomerangpowerup.png", boomerangPicture());
    single("powerups/clockpowerup.png", clockPicture());
    single("powerups/fusebudpowerup.png", fusebudPicture());
    strip("powerups/powpowerup.png", 8, powFrame);
    strip("powerups/modpowerup.png", 8, modFrame);
    single("powerups/zoomrodpowerup.png", itemPicture(10));
    {
        Image sheet(64, 32);
        placeDoubled(sheet, featherPicture(), 0, 0);
        placeDoubled(sheet, featherPicture().mirrored(), 32, 0);
        writePackImage(out, "powerups/featherpowerup.png", sheet);
    }
    single("powerups/bombpowerup.png", bombPicture());

    // Both strips place type t in column t, so their order is the item numbering itself. The 8x8
    // icons double to 16 pixels and the 16x16 pictures to 32.
    Image small(16 * kItemTypes, 16), large(32 * kItemTypes, 32);
    for (int t = 0; t < kItemTypes; ++t) {
        placeDoubled(small, itemIcon(t), 16 * t, 0);
        placeDoubled(large, itemPicture(t), 32 * t, 0);
    }
    writePackImage(out, "powerups/small.png", small);
    writePackImage(out, "powerups/large.png", large);

    Image cards(384, 384);
    for (int kind = 0; kind < 12; ++kind)
        for (int f = 0; f < 12; ++f)
            placeDoubled(cards, frenzyCard(kind, f), 32 * f, 32 * kind);
    writePackImage(out, "modeobjects/frenzycards.png", cards);

    Image selector(128, 64);
    // The selector is drawn at 32x32, twice the usual half size, so its doubled frames are 64
    // pixels wide and high.
    for (int f = 0; f < 2; ++f)
        placeDoubled(selector, selectorFrame(f), 64 * f, 0);
    writePackImage(out, "awards/award.png", selector);

    // Extra-life icons: a heart and "+n" per player colour and number of lives.
    Image lives(152, 64);
    const int counts[4] = {1, 2, 3, 5};
    for (int c = 0; c < kPlayerColours; ++c)
        for (int row = 0; row < 4; ++row) {
            // A 19x8 icon doubles to 38x16, which gives the steps used below; four colours and
            // four counts then fill the 152x64 sheet exactly.
            Image icon(19, 8);
            static const Grid plus = {".....", "..W..", ".WWW.", "..W..", "....."};
            Image h = fromGrid({".KK.KK.", "K43K33K", "K33333K", ".K332K.", "..K2K..", "...K..."},
                               stdPalette(kPlayer[c]));
            icon.blit(h, 1, 1);
            // The plus grid starts on column 7, the last column of the heart, but its own first
            // column is blank. The plus and the digit have no dark edge in their grids and get it
            // from outlined, once the whole icon is put together.
            icon.blit(fromGrid(plus, stdPalette()), 7, 1);
            icon.blit(tinyDigit(counts[row], kWhite), 12, 1);
            placeDoubled(lives, outlined(icon), 38 * c, 16 * row);
        }
    writePackImage(out, "eyecandy/extralife.png", lives);
}

} // namespace art
