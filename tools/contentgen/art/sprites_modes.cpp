// Game-mode objects: flags and bases, the egg and the Kobin, the star, coins, domination
// areas, the hill zone, race goals, the jail, the chicken's target and owned tags.
#include "art/sprites.h"

namespace art {
namespace {

const Ramp kNeutral = kGrey;

// The colour of area and zone looks: neutral, then the four player colours.
const Ramp& lookRamp(int look) {
    return look == 0 ? kNeutral : kPlayer[look - 1];
}

// A speckled egg rocking on its base: frame 0 upright, 1 leaning left, 2 leaning right.
Image egg(int frame) {
    Image img(16, 16);
    ellipse(img, 7.5, 8.8, 5.3, 6.4, kWhite);
    for (auto [x, y] : {std::pair{5, 5}, {9, 4}, {10, 9}, {4, 10}, {7, 12}, {8, 7}})
        img.fillRect(x, y, 2, 2, kGreen[2]);
    shadeShape(img, kWhite, kGrey[3], kWhite, 2);
    if (frame > 0) img = rotated(img, frame == 1 ? -0.25 : 0.25);
    img = outlined(img);
    return img;
}

Image kobin(int frame) {
    static const Grid g[2] = {
        {"................", "................", "...KK......KK...", "..KnNK....KNnK..", "..KNNNKKKKNNNK..",
         "..KNNNNNNNNNNK..", ".KNNWWNNNNWWNNK.", ".KNNWKNNNNKWNNK.", ".KNNNNKKKKNNNnK.", "KsKNNKrrrrKNNKsK",
         "KsKNNKrrrrKNnKsK", ".KKNNNKKKKNnnKK.", "..KnNNNNNNNnnK..", "..KnnnnnnnnnnK..", "..KKssKKKKssKK..",
         "..KKKKK..KKKKK.."},
        {"................", "...KK......KK...", "..KnNK....KNnK..", "..KNNNKKKKNNNK..", "..KNNNNNNNNNNK..",
         ".KNNWWNNNNWWNNK.", ".KNNWKNNNNKWNNK.", "KsKNNNNNNNNNKsK.", "KsKNNNKKKKNNnKsK", ".KKNNKrrrrKNnKK.",
         "..KNNNKKKKNnnK..", "..KnNNNNNNNnnK..", "..KnnnnnnnnnnK..", "..KnnnnnnnnnnK..", "..KKssKKKKssKK..",
         "..KKKKK..KKKKK.."},
    };
    return fromGrid(g[frame], stdPalette());
}

// The star of the star mode, turning: row 0 the "Ztar" look, row 1 the "Shine" look.
Image modeStar(int look, int frame) {
    const Ramp& r = look == 0 ? kGold : Ramp{{kCyan[1], kCyan[2], kCyan[3], kWhite}};
    Image img(16, 16);
    star(img, 7.5, 8.2, 7.4, 3.2, r[2], frame * (2 * M_PI / 5) / 8);
    shadeShape(img, r[2], r[1], r[3]);
    disc(img, 7.5, 8.2, 1.3, look == 0 ? kYellow[3] : kWhite);
    img = outlined(img);
    return img;
}

// A flag held on a pole at the right, its cloth waving out to the left (facing right).
Image flag(const Ramp& team, int frame) {
    Image img(16, 16);
    for (int x = 2; x <= 12; ++x) {
        const double t = (12 - x) / 10.0;
        const double wave = 1.1 * std::sin(frame * M_PI / 2 + x * 0.8) * t;
        const int top = static_cast<int>(std::lround(2 + wave));
        for (int y = top; y < top + 7; ++y)
            img.set(x, y, (x + y) % 5 == 0 && y > top && y < top + 6 ? team[3] : team[2]);
        img.set(x, top + 6, team[1]);
    }
    img.fillRect(13, 1, 2, 14, kBrown[2]);
    img.set(13, 0, kGold[2]);
    img.set(14, 0, kGold[2]);
    img = outlined(img);
    return img;
}

Image coin(int frame) {
    static const double half[4] = {5.6, 4.0, 1.3, 4.0};
    Image img(16, 16);
    ellipse(img, 7.5, 7.5, half[frame], 6.6, kGold[2]);
    shadeShape(img, kGold[2], kGold[1], kGold[3]);
    if (half[frame] > 3) { // the stamped emblem
        const int w = frame == 0 ? 1 : 0;
        img.fillRect(7 - w, 4, 1 + w, 7, kGold[1]);
        img.set(8, 4, kGold[3]);
    }
    img = outlined(img);
    return img;
}

Image area(int look) {
    const Ramp& r = lookRamp(look);
    Image img(16, 16);
    // Corner brackets round a banner on a post.
    for (auto [x, y, dx, dy] : {std::tuple{0, 0, 1, 1}, {15, 0, -1, 1}, {0, 15, 1, -1}, {15, 15, -1, -1}}) {
        for (int i = 0; i < 4; ++i) {
            img.set(x + dx * i, y, r[2]);
            img.set(x, y + dy * i, r[2]);
        }
    }
    img.fillRect(5, 3, 1, 10, kGrey[3]);
    polygon(img, {{6, 3}, {12, 5.5}, {6, 8}}, r[2]);
    shadeShape(img, r[2], r[1], r[3]);
    img = outlined(img);
    return img;
}

// The hill zone's nine-slice of one look: 48x48 half size, corners, edges and centre.
Image hillBlock(int look) {
    const Ramp& r = lookRamp(look);
    Image img(48, 48, r[2]);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if ((x + y) % 8 < 2) // the period divides the tile, so repeated tiles join
                img.set(x, y, r[3]);
    // The border runs round the outside of the nine-slice: two pixels of ink and shade.
    for (int i = 0; i < 48; ++i)
        for (int d = 0; d < 2; ++d) {
            const Rgb c = d == 0 ? kInk : r[1];
            img.set(i, d, c);
            img.set(i, 47 - d, c);
            img.set(d, i, c);
            img.set(47 - d, i, c);
        }
    for (auto [x, y] : {std::pair{0, 0}, {46, 0}, {0, 46}, {46, 46}})
        img.fillRect(x, y, 2, 2, kMagenta);
    return img;
}

Image jail() {
    Image img(22, 22);
    for (int x = 1; x < 21; x += 4)
        img.fillRect(x, 2, 2, 18, kGrey[2]);
    img.fillRect(0, 0, 22, 3, kGrey[1]);
    img.fillRect(0, 19, 22, 3, kGrey[1]);
    shadeShape(img, kGrey[2], kGrey[1], kGrey[3]);
    shadeShape(img, kGrey[1], kGrey[0], kGrey[2]);
    for (int x = 2; x < 22; x += 4) { // rivets
        img.set(x, 1, kGrey[3]);
        img.set(x, 20, kGrey[3]);
    }
    // The padlock.
    img.fillRect(9, 9, 4, 4, kGold[2]);
    img.set(10, 8, kGrey[3]);
    img.set(11, 8, kGrey[3]);
    img.set(10, 11, kInk);
    img = outlined(img);
    return img;
}

Image chickenTarget() {
    Image img(32, 32);
    ring(img, 15.5, 15.5, 11.2, 13.4, kRed[2]);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        thickLine(img, 15.5 + 9 * std::cos(a), 15.5 + 9 * std::sin(a), 15.5 + 15 * std::cos(a),
                  15.5 + 15 * std::sin(a), 0.8, kWhite);
    }
    img = outlined(img);
    return img;
}

// A race goal: a hoop round the goal box with a sign on top for its number; the lap's last
// goal is chequered.
Image raceGoal(bool last, int frame) {
    Image img(34, 27);
    const Ramp& r = last ? kGrey : kCyan;
    ring(img, 16.5, 16.5, 7.6, 9.8, r[2]);
    if (last)
        for (int y = 6; y < 27; ++y)
            for (int x = 5; x < 29; ++x)
                if (img.get(x, y) == r[2] && ((x / 2 + y / 2) % 2 == 0)) img.set(x, y, kBlack);
    shadeShape(img, r[2], r[1], r[3]);
    // Lights round the hoop blink in turn.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        const bool lit = (i + frame) % 2 == 0;
        img.set(static_cast<int>(16.5 + 8.7 * std::cos(a)), static_cast<int>(16.5 + 8.7 * std::sin(a)),
                lit ? kYellow[3] : kYellow[1]);
    }
    // The number sign (the digit is drawn over it by the game).
    img.fillRect(12, 0, 10, 8, last ? kWhite : kGrey[3]);
    img.fillRect(16, 8, 2, 1, kGrey[1]);
    img = outlined(img);
    return img;
}

Image flagBase(const Ramp& team) {
    Image img(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const int edge = std::min(std::min(x, y), std::min(23 - x, 23 - y));
            if (edge <= 3) img.set(x, y, edge == 0 ? kInk : (edge == 3 ? team[1] : team[2]));
        }
    for (auto [x, y] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}})
        img.set(x, y, kMagenta);
    for (int i = 4; i < 20; i += 3) { // studs along the rim
        img.set(i, 1, team[3]);
        img.set(i, 22, team[3]);
        img.set(1, i, team[3]);
        img.set(22, i, team[3]);
    }
    return img;
}

Image ownedTag(const Ramp& team) {
    Image img(24, 24);
    ring(img, 11.5, 12.5, 8.6, 10.8, team[2]);
    ring(img, 11.5, 12.5, 10.8, 11.6, team[3]);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        disc(img, 11.5 + 9.7 * std::cos(a), 12.5 + 9.7 * std::sin(a), 1.0, kWhite);
    }
    return img;
}

} // namespace

void generateModeSprites(Output& out) {
    writePackSheet(out, "modeobjects/egg.png", 96, 32, [](Image& s) {
        const int order[3] = {1, 2, 0}; // x 64, the held look, stands upright
        for (int f = 0; f < 3; ++f)
            placeDoubled(s, egg(order[f]), 32 * f, 0);
    });
    writePackSheet(out, "modeobjects/kobin.png", 64, 32,
                   [](Image& s) { placeFramesDoubled(s, 2, 32, kobin); });
    writePackSheet(out, "modeobjects/star.png", 256, 64, [](Image& s) {
        for (int look = 0; look < 2; ++look)
            for (int f = 0; f < 8; ++f)
                placeDoubled(s, modeStar(look, f), 32 * f, 32 * look);
    });
    writePackSheet(out, "modeobjects/flags.png", 128, 256, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            for (int f = 0; f < 4; ++f) {
                Image right = flag(kPlayer[c], f);
                placeDoubled(s, right.mirrored(), 32 * f, 64 * c);
                placeDoubled(s, right, 32 * f, 64 * c + 32);
            }
    });
    writePackSheet(out, "modeobjects/coin.png", 128, 32,
                   [](Image& s) { placeFramesDoubled(s, 4, 32, coin); });
    writePackSheet(out, "modeobjects/areas.png", 160, 32,
                   [](Image& s) { placeFramesDoubled(s, 5, 32, area); });
    writePackSheet(out, "modeobjects/kingofthehill.png", 480, 96,
                   [](Image& s) { placeFramesDoubled(s, 5, 96, hillBlock); });
    writePackSheet(out, "modeobjects/jail.png", 44, 44, [](Image& s) { placeDoubled(s, jail(), 0, 0); });
    writePackSheet(out, "modeobjects/chicken.png", 64, 64,
                   [](Image& s) { placeDoubled(s, chickenTarget(), 0, 0); });
    writePackSheet(out, "modeobjects/racegoal.png", 136, 108, [](Image& s) {
        for (int f = 0; f < 2; ++f) {
            placeDoubled(s, raceGoal(false, f), 68 * f, 0);
            placeDoubled(s, raceGoal(true, f), 68 * f, 54);
        }
    });
    writePackSheet(out, "modeobjects/flagbases.png", 192, 48, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            placeDoubled(s, flagBase(kPlayer[c]), 48 * c, 0);
    });
    writePackSheet(out, "modeobjects/ownedtags.png", 192, 48, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            placeDoubled(s, ownedTag(kPlayer[c]), 48 * c, 0);
    });
}

} // namespace art
