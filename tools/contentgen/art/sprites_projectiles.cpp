// Projectiles in their owners' colours, bombs, and the statue form.
#include "art/sprites.h"

namespace art {
namespace {

// The flame colours of a player colour: its own ramp with a white-hot core.
Ramp flameOf(const Ramp& team) {
    return Ramp{{team[0], team[1], team[2], kWhite}};
}
const Ramp kBossFlame = kOrange;

// A 9x9 fireball moving right; its tongues turn a quarter per frame.
Image fireball(const Ramp& fire, int frame) {
    Image img(9, 9);
    for (int i = 0; i < 3; ++i) {
        const double a = M_PI + (i - 1) * 0.6 + (frame % 2 ? 0.25 : -0.25) * (i - 1);
        const double len = (i == 1 ? 4.2 : 3.4) + (frame == i ? 0.6 : 0);
        const double ex = 4.5 + len * std::cos(a), ey = 4.5 + len * std::sin(a);
        polygon(img,
                {{4.5 - 1.6 * std::sin(a), 4.5 + 1.6 * std::cos(a)},
                 {ex, ey},
                 {4.5 + 1.6 * std::sin(a), 4.5 - 1.6 * std::cos(a)}},
                fire[1]);
    }
    disc(img, 5.0, 4.5, 2.6, fire[2]);
    disc(img, 5.4, 4.0, 1.2, fire[3]);
    img = outlined(img);
    return img;
}

// A 16x16 big fireball moving left.
Image superfire(const Ramp& fire, int frame) {
    static const double len[4][3] = {{7, 8.5, 6}, {8, 7.5, 8}, {6, 8.5, 7}, {8, 8, 5.5}};
    Image img(16, 16);
    for (int i : {0, 2, 1}) {
        const double dy = (i - 1) * 3.0;
        polygon(img, {{7, 7.5 + dy - 3.0}, {7 + len[frame][i], 7.5 + dy * 1.3}, {7, 7.5 + dy + 3.0}},
                i == 1 ? fire[2] : fire[1]);
    }
    disc(img, 6.5, 7.5, 5.3, fire[2]);
    shadeShape(img, fire[2], fire[1], fire[3]);
    disc(img, 6.0, 7.0, 3.0, fire[3]);
    disc(img, 5.5, 6.5, 1.4, kWhite);
    img = outlined(img);
    return img;
}

// A rectangle given in a frame turned by `angle` about (cx, cy): its centre (ox, oy) and
// half sizes in that frame, y pointing down.
void turnedRect(Image& img, double cx, double cy, double angle, double ox, double oy, double hw, double hh,
                Rgb c) {
    const double co = std::cos(angle), si = std::sin(angle);
    auto at = [&](double x, double y) { return std::make_pair(cx + x * co - y * si, cy + x * si + y * co); };
    polygon(img, {at(ox - hw, oy - hh), at(ox + hw, oy - hh), at(ox + hw, oy + hh), at(ox - hw, oy + hh)}, c);
}

// A hammer (head up at angle 0, turning clockwise) with its handle in the thrower's colour.
Image hammer(const Ramp& team, double angle) {
    Image img(14, 14);
    turnedRect(img, 7, 7, angle, 0, 2.2, 1.0, 3.6, team[2]);
    turnedRect(img, 7, 7, angle, 0, -2.6, 4.2, 2.0, kGrey[2]);
    shadeShape(img, kGrey[2], kGrey[1], kGrey[3]);
    shadeShape(img, team[2], team[1], team[2]);
    img = outlined(img);
    return img;
}

// A sledge hammer in eight turns of 45 degrees.
Image sledge(const Ramp& team, int frame) {
    const double angle = frame * M_PI / 4;
    Image img(16, 16);
    turnedRect(img, 8, 8, angle, 0, 2.6, 1.0, 4.0, team[2]);
    turnedRect(img, 8, 8, angle, 0, -2.8, 5.0, 2.6, kStone[1]);
    turnedRect(img, 8, 8, angle, -3.2, -2.8, 0.6, 2.6, kGold[2]);
    turnedRect(img, 8, 8, angle, 3.2, -2.8, 0.6, 2.6, kGold[2]);
    shadeShape(img, kStone[1], kStone[0], kStone[2]);
    shadeShape(img, team[2], team[1], team[2]);
    img = outlined(img);
    return img;
}

// A 16x16 boomerang in the thrower's colour, spinning clockwise a quarter per frame.
Image boomerang(const Ramp& team, int frame) {
    static const Grid g = {
        "................", "................", "................", "....KKK.........",
        "...K444K........", "...K4333K.......", "....K4333K......", ".....K4333K.....",
        "......K4333KKKK.", ".......K43333WWK", "......K43222223K", ".....K433333332K",
        "....K4332KKKKKK.", "...K4332K.......", "...KKKKK........", "................",
    };
    return turnedClockwise(fromGrid(g, stdPalette(team)), frame);
}

// A 14x19 bomb: its body in the lower 12 rows, a band in the owner's colour and a fuse
// burning down over five frames.
Image bomb(const Ramp& band, int frame) {
    Image img(14, 19);
    disc(img, 7.0, 12.5, 5.8, kGrey[0]);
    shadeShape(img, kGrey[0], kBlack, kGrey[1]);
    for (int x = 1; x < 14; ++x)
        for (int y = 11; y <= 12; ++y)
            if (img.get(x, y) != kMagenta) img.set(x, y, band[2]);
    img.set(4, 9, kGrey[3]);
    img.set(5, 8, kGrey[3]);
    img.fillRect(6, 6, 3, 1, kGrey[1]); // the cap
    const int fuseTop = 1 + frame;      // the fuse burns down
    for (int y = fuseTop; y < 6; ++y)
        img.set(8 + (y % 2), y, kBrown[2]);
    img = outlined(img);
    // The spark.
    const int sx = 8 + (fuseTop % 2), sy = fuseTop - 1;
    img.set(sx, sy, kWhite);
    img.set(sx - 1, sy, frame % 2 ? kYellow[2] : kOrange[2]);
    img.set(sx + 1, sy, frame % 2 ? kOrange[2] : kYellow[2]);
    img.set(sx, sy - 1, kYellow[2]);
    return img;
}

// The statue form: a stone figure on a plinth. The plinth ends on the last row but one, so
// that the sheet's bottom row lies on the floor.
Image statue() {
    static const Grid g = {
        "................",  "................", "...KK......KK...", "..KlTK....KlTK..", "..KlTTKKKKTlTK..",
        "..KTTTTTTTTTTK..",  ".KTTTTTTTTTTTtK.", ".KTTKKTTTTKKTtK.", ".KTTTtTTTTtTTtK.", ".KTTTTTKKTTTTtK.",
        "..KTTTTTTTTTtK..",  "...KKTTTTTtKK...", "...KTTTTTTTttK..", "..KTTKTTTTKTttKK", "..KTTKTTTTKTtKtK",
        "..KTTKTTTTKTtKtK",  "..KTTTTTTTTTtKtK", "..KTTTTTTTTttKtK", "...KTTTTTTttKtK.", "...KTTKKKKTtKK..",
        "...KTTK..KTtK...",  "..KKKKKKKKKKKK..", ".KlllllllllllltK", ".KTTTTTTTTTTTTtK", ".KTTTTTTTTTTTTtK",
        ".KttttttttttttttK", "KllllllllllllllK", "KKKKKKKKKKKKKKKK", "................",
    };
    return fromGrid(g, withColours(stdPalette(), {{'l', kStone[3]}}));
}

} // namespace

void generateProjectileSprites(Output& out) {
    writePackSheet(out, "projectiles/fireball.png", 72, 144, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            for (int f = 0; f < 4; ++f) {
                Image right = fireball(flameOf(kPlayer[c]), f);
                placeDoubled(s, right, 18 * f, 36 * c);
                placeDoubled(s, right.mirrored(), 18 * f, 36 * c + 18);
            }
    });
    writePackSheet(out, "projectiles/superfire.png", 128, 320, [](Image& s) {
        for (int row = 0; row < 5; ++row)
            for (int f = 0; f < 4; ++f) {
                Image left = superfire(row == 0 ? kBossFlame : flameOf(kPlayer[row - 1]), f);
                placeDoubled(s, left, 32 * f, 64 * row);
                placeDoubled(s, left.mirrored(), 32 * f, 64 * row + 32);
            }
    });
    writePackSheet(out, "projectiles/hammer.png", 168, 112, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            for (int f = 0; f < 6; ++f)
                placeDoubled(s, hammer(kPlayer[c], f * M_PI / 3), 28 * f, 28 * c);
    });
    writePackSheet(out, "projectiles/sledgehammer.png", 256, 160, [](Image& s) {
        for (int row = 0; row < 5; ++row)
            for (int f = 0; f < 8; ++f)
                placeDoubled(s, sledge(row == 0 ? kBrown : kPlayer[row - 1], f), 32 * f, 32 * row);
    });
    writePackSheet(out, "projectiles/boomerang.png", 128, 256, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            for (int f = 0; f < 4; ++f) {
                placeDoubled(s, boomerang(kPlayer[c], f), 32 * f, 64 * c);
                placeDoubled(s, boomerang(kPlayer[c], f).mirrored(), 32 * f, 64 * c + 32);
            }
    });
    writePackSheet(out, "projectiles/bomb.png", 140, 190, [](Image& s) {
        for (int row = 0; row < 5; ++row)
            for (int f = 0; f < 5; ++f)
                placeDoubled(s, bomb(row == 0 ? kGrey : kPlayer[row - 1], f), 28 * f, 38 * row);
    });
    writePackSheet(out, "projectiles/statue.png", 32, 58, [](Image& s) { placeDoubled(s, statue(), 0, 0); });
}

} // namespace art
