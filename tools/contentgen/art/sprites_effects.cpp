// Eye candy: clouds and ghosts, puffs, smoke and explosions, sparkles, the spawn swirl and
// door, the cape and the crown.
#include "art/sprites.h"

namespace art {
namespace {

// ---- Clouds and ghosts ----

struct Puff {
    // Centre and radius in picture pixels, before doubling.
    double x, y, r;
};

Image cloud(int w, int h, const std::vector<Puff>& puffs) {
    Image img(w, h);
    for (const auto& p : puffs)
        disc(img, p.x, p.y, p.r, kWhite);
    // A flat base joins the discs along the bottom. It covers rows h - 6 to h - 3, leaving two
    // rows below it and three columns on either side for the outline.
    img.fillRect(3, h - 6, w - 6, 4, kWhite);
    shadeShape(img, kWhite, kIce[2], kWhite, 2);
    img = outlined(img, kSteel[3]);
    return img;
}

// Indexed by design, then frame. The letters h, g and i get their colours in ghost(), not from the
// standard palette. Rows are 16 letters wide.
const Grid kGhosts[3][2] = {
    {
        {"................", ".....KKKKK......", "....KWWWWWK.....", "...KWWWWWWWK....", "..KWWWWKWWKWK...",
         "..KWWWWKWWKWK...", "..KWWWWWWWWWK...", "..KWWWWWiiWWK...", "..KWWWWWWWWWK...", "..KWWWWWWWWWK...",
         "..KWWWWWWWWWK...", "..KhWWhWWhWWK...", "..KhKWhKWhKhK...", "...K.KK.KK.K....", "................",
         "................"},
        {"................", ".....KKKKK......", "....KWWWWWK.....", "...KWWWWWWWK....", "..KWWWWKWWKWK...",
         "..KWWWWKWWKWK...", "..KWWWWWWWWWK...", "..KWWWWWiiWWK...", "..KWWWWWWWWWK...", "..KWWWWWWWWWK...",
         "..KWWWWWWWWWK...", "..KWhWWhWWhWK...", "..KKhKWhKWhKK...", "....K.KK.KK.....", "................",
         "................"},
    },
    {
        {"................", "......KKK.......", ".....KhhhK......", "....KhhhhhK.....", "...KhhhhhhhK....",
         "...KhhKhhKhK....", "...KhhKhhKhK....", "...KhhhhhhhK....", "...KhhhKKhhK....", "....KhhhhhhK....",
         ".....KhhhhhK....", "......KhhhhK....", ".......KhhhK....", "........KhhK....", ".........KK.....",
         "................"},
        {"................", "......KKK.......", ".....KhhhK......", "....KhhhhhK.....", "...KhhhhhhhK....",
         "...KhhKhhKhK....", "...KhhKhhKhK....", "...KhhhhhhhK....", "...KhhhKKhhK....", "...KhhhhhhK.....",
         "...KhhhhhK......", "...KhhhhK.......", "...KhhhK........", "...KhhK.........", "....KK..........",
         "................"},
    },
    {
        {"................", "................", "................", "................", "......KKKK......",
         ".....KggggK.....", "....KggggggK....", "...KggKggKgK....", "...KggKggKgK....", "...KgggggggK....",
         "...KggKKKggK....", "...KggKiKggK....", "...KgggggggK....", "...KgKggKggK....", "....K.KK.KK.....",
         "................"},
        {"................", "................", "................", "................", "......KKKK......",
         ".....KggggK.....", "....KggggggK....", "...KggKggKgK....", "...KggKggKgK....", "...KgggggggK....",
         "...KggKKKggK....", "...KggKiKggK....", "...KgggggggK....", "...KggKggKgK....", "....KK.KK.K.....",
         "................"},
    },
};

Image ghost(int design, int frame) {
    const Palette p = withColours(stdPalette(), {{'h', kIce[2]}, {'g', kGreen[3]}, {'i', kPink[2]}});
    return fromGrid(kGhosts[design][frame], p);
}

// ---- Puffs, smoke and fire ----

// A puff of round clouds, its size given by `grow` (0..1); as `fade` rises (0..1) it breaks
// into smaller clouds drifting apart. Outlined in the ramp's darkest shade.
Image puff(int size, double grow, double fade, const Ramp& r, uint32_t seed) {
    Image img(size, size);
    Rng rng(seed);
    // The centre lies between pixels for an even size: 7.5 for 16, 3.5 for 8. All distances below
    // scale with it, so one set of grow and fade values works at either size.
    const double c = (size - 1) / 2.0;
    const int blobs = 5;
    for (int i = 0; i < blobs; ++i) {
        // The clouds are spread evenly round the circle and then nudged at random, so the seed
        // alone decides the arrangement. Calls with the same seed keep it while grow and fade
        // change.
        const double a = i * 2 * M_PI / blobs + rng.unit();
        const double d = c * (0.3 * grow + 0.4 * fade);
        // Fading moves the clouds outwards while shrinking them. For size 16, grow 1.1 and fade
        // 0.7 the distance is 4.6 and the radius 2.1, which together still stay within the 7.5
        // from centre to edge.
        const double rad = c * 0.42 * grow * (1.0 - fade * 0.55);
        if (rad >= 0.6) disc(img, c + d * std::cos(a), c + d * std::sin(a), rad, r[2]);
    }
    // The bright core shrinks faster than the clouds and turns negative once fade passes 0.83. The
    // test against 0.6 catches that too: grow 1.1 with fade 0.7 gives 0.594 at size 16, so the
    // core is left out.
    const double core = c * 0.45 * grow * (1.0 - fade * 1.2);
    if (core >= 0.6) disc(img, c, c, core, r[3]);
    // The ramp's middle shade is passed for the light side as well, so only the shadow shows.
    shadeShape(img, r[2], r[1], r[2]);
    img = outlined(img, r[0]);
    return img;
}

Image fireballExplosion(int frame) {
    static const double grow[3] = {0.55, 0.95, 1.1};
    static const double fade[3] = {0.0, 0.15, 0.7};
    const Ramp smoke{{kGrey[1], kGrey[2], kGrey[3], kWhite}};
    // One seed for all three frames, so the same clouds are seen flaring up in yellow and then
    // drifting apart as smoke.
    return puff(16, grow[frame], fade[frame], frame == 0 ? kYellow : smoke, 11);
}

Image explosionFrame(int frame) {
    Image img(96, 64);
    // Each frame has its own seed and so a fire of its own shape. All loops below draw from this
    // one sequence: changing a count or adding a draw moves everything that comes after it.
    Rng rng(frame ? 977 : 313);
    // Rays first, then the billowing fire, hot in the middle.
    for (int i = 0; i < 14; ++i) {
        // Rays are evenly spaced with a little jitter, and the second frame turns them all by 0.2
        // radians.
        const double a = i * 2 * M_PI / 14 + rng.unit() * 0.2 + frame * 0.2;
        const double len = 26 + rng.below(8);
        // A thin triangle: two base points 3 pixels to either side of the centre, at right angles
        // to the ray, and the tip stretched sideways by 1.4 to suit the wide frame.
        polygon(img,
                {{48 + 3 * std::sin(a), 32 - 3 * std::cos(a)},
                 {48 + len * 1.4 * std::cos(a), 32 + len * std::sin(a)},
                 {48 - 3 * std::sin(a), 32 + 3 * std::cos(a)}},
                kOrange[2]);
    }
    for (int i = 0; i < 16; ++i) {
        // Red, orange and yellow discs follow in layers, each group closer to the centre and
        // smaller than the last, so the cooler colours remain visible only around the outside.
        const double a = rng.unit() * 2 * M_PI, d = rng.unit() * 16;
        disc(img, 48 + d * 1.5 * std::cos(a), 32 + d * std::sin(a), 8 + rng.below(6), kRed[2]);
    }
    for (int i = 0; i < 10; ++i) {
        const double a = rng.unit() * 2 * M_PI, d = rng.unit() * 10;
        disc(img, 48 + d * 1.5 * std::cos(a), 32 + d * std::sin(a), 6 + rng.below(5), kOrange[2]);
    }
    for (int i = 0; i < 6; ++i) {
        const double a = rng.unit() * 2 * M_PI, d = rng.unit() * 6;
        disc(img, 48 + d * 1.5 * std::cos(a), 32 + d * std::sin(a), 4 + rng.below(4), kYellow[2]);
    }
    disc(img, 48, 32, 4 + frame, kYellow[3]);
    // Shading is keyed to the red alone and done after all layers, so it works on the red that is
    // still showing.
    shadeShape(img, kRed[2], kRed[1], kRed[2], 2);
    img = outlined(img);
    return img;
}

Image frictionSmoke(int frame) {
    static const double grow[4] = {0.7, 1.0, 1.0, 0.9};
    static const double fade[4] = {0.0, 0.2, 0.5, 0.8};
    const Ramp dust{{kGrey[1], kGrey[3], kWhite, kWhite}};
    // The seed changes with the frame, so the clouds are rearranged each time, unlike in
    // fireballExplosion().
    return puff(8, grow[frame], fade[frame], dust, 21 + frame);
}

Image fusebudSmoke(int frame) {
    static const double grow[4] = {0.5, 0.8, 1.0, 1.0};
    static const double fade[4] = {0.0, 0.2, 0.45, 0.75};
    const Ramp soot{{kBlack, kGrey[0], kGrey[1], kGrey[2]}};
    Image img = puff(8, grow[frame], fade[frame], soot, 41 + frame);
    if (frame == 0) { // a last spark of the fuse
        // Set after puff() has shaded and outlined the smoke, so the two sparks stay bright on top
        // of it.
        img.set(3, 3, kYellow[2]);
        img.set(4, 4, kOrange[2]);
    }
    return img;
}

Image burnup(int frame) {
    Image img(16, 16);
    if (frame < 2) { // flames licking up
        const Ramp& f = frame == 0 ? kYellow : kOrange;
        for (int i = 0; i < 3; ++i) {
            // Tall and short flames swap places between the frames: heights are 7, 10, 7 in frame
            // 0 and 10, 7, 10 in frame 1. The tips lean left first, then right.
            const double x = 4.5 + i * 3.5, h = 7 + ((i + frame) % 2) * 3;
            polygon(img, {{x - 2.4, 14}, {x + (frame ? 0.8 : -0.8), 14 - h}, {x + 2.4, 14}}, f[2]);
        }
        // A red bed joins the feet of the three flames, so that the outline runs round a single
        // shape.
        img.fillRect(2, 12, 12, 3, kRed[2]);
        shadeShape(img, f[2], kRed[2], f[3]);
        img = outlined(img);
        return img;
    }
    const Ramp soot{{kBlack, kGrey[0], kGrey[1], kGrey[2]}};
    static const double fade[3] = {0.0, 0.35, 0.7};
    // Frames 2 to 4 are the smoke, hence the index frame - 2; the table has no entry for a sixth
    // frame.
    return puff(16, 0.9 + 0.1 * (frame - 2), fade[frame - 2], soot, 51 + frame);
}

// The spawn swirl: puffs in the player's colour circling inwards.
Image spawnSmoke(const Ramp& team, int frame) {
    Image img(16, 16);
    // The ring shrinks from 5.0 to 1.7 over four frames while turning 0.7 radians per frame, which
    // gives the inward swirl.
    const double radius = 5.0 - frame * 1.1;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + frame * 0.7;
        // Odd puffs ride at the full radius and even ones at 0.6 of it, in a lighter shade, so two
        // rings seem to turn together.
        const double r = radius * (0.6 + 0.4 * (i % 2));
        disc(img, 7.5 + r * std::cos(a), 7.5 + r * std::sin(a), 2.2 - frame * 0.3, i % 2 ? team[2] : team[3]);
    }
    // The white centre grows from 1.0 to 2.8 as the ring closes in on it.
    disc(img, 7.5, 7.5, 1.0 + frame * 0.6, kWhite);
    img = outlined(img);
    return img;
}

// The spawn door: frame 0 the doorway, 1 closed, 2-9 swinging open.
Image spawnDoor(const Ramp& team, int frame) {
    Image img(16, 16);
    auto arch = [&](Rgb c) {
        img.fillRect(1, 3, 14, 13, c);
        disc(img, 7.5, 5.5, 6.5, c);
    };
    arch(kStone[2]);
    shadeShape(img, kStone[2], kStone[1], kStone[3]);
    // The opening.
    Image inner(16, 16);
    // `inner` is both picture and mask: frame 0 copies its black on to the arch, while the other
    // frames only ask which of its pixels are set.
    inner.fillRect(3, 5, 10, 11, kBlack);
    disc(inner, 7.5, 6.5, 4.6, kBlack);
    if (frame == 0) {
        img.blit(inner, 0, 0);
        img = outlined(img);
        return img;
    }
    // Other frames keep the arch in front and leave the opening clear but for the door leaf.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (inner.get(x, y) != kMagenta) img.set(x, y, kMagenta);
    // The leaf is hinged at x = 3 and narrows as it opens. Frames 1 to 9 give widths of 10, 9, 8,
    // 7, 5, 4, 3, 2 and 1; the last would come out as 0 without the lower limit.
    const int leafWidth = frame == 1 ? 10 : std::max(1, 10 - (frame - 1) * 10 / 8);
    for (int y = 0; y < 16; ++y)
        for (int x = 3; x < 3 + leafWidth; ++x)
            if (inner.get(x, y) != kMagenta)
                img.set(x, y, (x - 3) * 10 / std::max(1, leafWidth) % 5 == 4 ? team[1] : team[2]);
    if (leafWidth >= 3) { // the knob
        // One pixel in from the free edge: x = 11 when closed. At the smallest width allowed here,
        // 3, it is x = 4, still clear of the hinge column.
        img.set(3 + leafWidth - 2, 10, kGold[2]);
        for (int y = 5; y < 16; ++y)
            if (img.get(3, y) == team[2]) img.set(3, y, team[3]);
    }
    img = outlined(img);
    return img;
}

// ---- Sparkles ----

// A twinkle of size s (0 none, 1 dot, 2 plus, 3 star) at (x, y).
void twinkle(Image& img, int x, int y, int s, Rgb core, Rgb rays) {
    // Size 0 draws nothing, so callers can pass it for a twinkle that isn't there.
    if (s <= 0) return;
    img.set(x, y, core);
    if (s >= 2)
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            img.set(x + dx, y + dy, rays);
    if (s >= 3)
        for (auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
            img.set(x + dx, y + dy, rays);
}

Image coinSparkle(int frame) {
    Image img(16, 16);
    static const int size[7] = {1, 2, 3, 3, 2, 1, 1};
    static const double spread[7] = {0, 1, 2.5, 4, 5.5, 6.5, 7};
    // The first four frames have a twinkle at the centre; from frame 2 a ring of eight spreads
    // outwards, so the two overlap in frames 2 and 3.
    twinkle(img, 7, 7, frame < 4 ? size[frame] : 0, kWhite, kYellow[2]);
    if (frame >= 2)
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            const int x = static_cast<int>(std::lround(7 + spread[frame] * std::cos(a)));
            const int y = static_cast<int>(std::lround(7 + spread[frame] * std::sin(a)));
            // Plus shapes until frame 4, then dots. A dot shows only its core, so the alternating
            // ray colours vanish and the ring ends all white.
            twinkle(img, x, y, frame < 5 ? 2 : 1, kWhite, i % 2 ? kYellow[2] : kWhite);
        }
    return img;
}

// Fifteen frames of twinkles round a 32x32 object; each twinkle lives four frames.
Image shineSparkle(int row, int frame) {
    static const int px[5] = {2, 13, 12, 1, 8}, py[5] = {3, 2, 12, 11, 0};
    static const int life[4] = {1, 2, 3, 1};
    const Rgb rays = row == 0 ? kYellow[2] : kCyan[2];
    Image img(16, 16);
    for (int k = 0; k < 5; ++k) {
        // Twinkle k starts at frame 3k, and adding 15 keeps the value from going negative. The
        // last one starts at frame 12 and reaches age 3 in frame 0, just as the first begins, so
        // the loop has no gap.
        const int age = (frame - k * 3 + 15) % 15;
        if (age < 4) twinkle(img, px[k], py[k], life[age], kWhite, rays);
    }
    return img;
}

Image shellBounce(int frame) {
    Image img(21, 20);
    static const double outer[4] = {6, 9, 10, 10};
    static const double inner[4] = {3, 4, 6, 8};
    // The star is gone in the last frame, which leaves only short grey dashes between radius 9 and
    // 10.
    if (frame < 3)
        star(img, 10, 10, outer[frame], inner[frame] * 0.5, frame == 2 ? kYellow[2] : kWhite, frame * 0.3);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.4;
        // The dashes start one pixel beyond the inner radius, and both ends move outwards: 4 to 6,
        // 5 to 9, 7 to 10 and 9 to 10.
        const double r0 = inner[frame] + 1, r1 = outer[frame];
        thickLine(img, 10 + r0 * std::cos(a), 10 + r0 * std::sin(a), 10 + r1 * std::cos(a),
                  10 + r1 * std::sin(a), 0.4, frame < 3 ? kYellow[3] : kGrey[3]);
    }
    img = outlined(img);
    return img;
}

// The souls portal: frames 0-3 swirl open, 4-6 close.
Image soulPortal(int frame) {
    Image img(16, 16);
    static const double size[7] = {6.5, 6.5, 6.5, 6.5, 5.0, 3.2, 1.6};
    const double r = size[frame];
    ellipse(img, 7.5, 7.5, r, r * 0.8, kPurple[1]);
    ellipse(img, 7.5, 7.5, r * 0.7, r * 0.55, kPurple[2]);
    ellipse(img, 7.5, 7.5, r * 0.35, r * 0.3, kPink[3]);
    for (int i = 0; i < 3; ++i) { // the arms of the swirl
        // Three arms stand 120 degrees apart and turn 30 degrees per frame. After four frames each
        // arm is where its neighbour was, so frames 0 to 3 repeat without a jump.
        const double a0 = i * 2 * M_PI / 3 + frame * M_PI / 6;
        for (double t = 0; t < 1.0; t += 0.1) {
            // Each arm winds outwards from a quarter of the radius to nearly its edge. The factor
            // 0.8 on the vertical part below matches the flattened ellipse.
            const double a = a0 + t * 2.2, d = r * (0.25 + 0.7 * t);
            img.set(static_cast<int>(7.5 + d * std::cos(a)), static_cast<int>(7.5 + d * 0.8 * std::sin(a)),
                    kWhite);
        }
    }
    img = outlined(img);
    return img;
}

Image bonusSpark(const Ramp& team, int frame) {
    Image img(8, 8);
    switch (frame) {
    case 0:
        star(img, 3.5, 3.8, 3.9, 1.7, team[2]);
        shadeShape(img, team[2], team[1], team[3]);
        // The glint is set after shading so that it stays pure white.
        img.set(3, 3, kWhite);
        img = outlined(img);
        break;
    case 1:
        // From here the star becomes a twinkle that loses one size per frame and slips from white
        // to the team's plain shade.
        twinkle(img, 3, 3, 3, kWhite, team[3]);
        break;
    case 2:
        twinkle(img, 3, 3, 2, team[3], team[2]);
        break;
    default:
        twinkle(img, 3, 3, 1, team[2], team[2]);
        break;
    }
    return img;
}

// ---- Worn by the player ----

// The cape facing right: it hangs from the neck at the frame's right edge.
Image capeFrame(int row, int frame) {
    Image img(16, 16);
    auto column = [&](int x, double top, double bottom) {
        // Both ends are included. The first pixel is the light edge and the last two are shade.
        const int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(bottom));
        for (int y = y0; y <= y1; ++y)
            img.set(x, y, y == y0 ? kPurple[3] : (y >= y1 - 1 ? kPurple[1] : kPurple[2]));
    };
    if (row == 0) { // streaming behind: the wave travels along it
        for (int x = 1; x <= 15; ++x) {
            // t is 0 at the neck and 1 at the far tip. It scales the wave, so the neck end stays
            // still while the tip swings, and the cape widens from 2.5 to 7.5 along the way. A
            // quarter turn per frame closes the loop after four frames.
            const double t = (15 - x) / 14.0;
            const double wave = 1.8 * t * std::sin(frame * M_PI / 2 + x * 0.6);
            const double top = 3.5 + t * 2 + wave;
            column(x, top, top + 2.5 + t * 5);
        }
    } else if (row == 2) { // falling: the cape billows up from the neck near the bottom
        for (int x = 2; x <= 15; ++x) {
            const double t = (15 - x) / 13.0;
            // A third of a turn per frame, since this row has three frames.
            const double wave = 1.4 * t * std::sin(frame * 2 * M_PI / 3 + x * 0.8);
            // The lower edge climbs from y = 14 at the neck to about y = 5 at the tip.
            const double bottom = 14 - t * 9 + wave;
            column(x, bottom - 2.5 - t * 3.5, bottom);
        }
    } else { // settling (frame 0) and standing (frame 1): hanging down the back
        // The lean is how far the back edge moves out per row. At y = 14 it reaches x = 5 in frame
        // 0 and x = 8 in frame 1, so the cape hangs closer when standing.
        const double lean = frame == 0 ? 0.8 : 0.45;
        for (int y = 4; y <= 14; ++y) {
            const double left = 13 - (y - 4) * lean;
            for (int x = static_cast<int>(left); x <= 15; ++x)
                img.set(x, y, y >= 13 ? kPurple[1] : (x == static_cast<int>(left) ? kPurple[3] : kPurple[2]));
        }
    }
    img = outlined(img);
    return img;
}

Image crown() {
    static const Grid g = {
        "W..W..W", "Y.YYY.Y", "YYYYYYY", "YrYcYrY", "uuuuuuu", "KKKKKKK",
    };
    // Y and u are rebound to gold; the jewels r and c keep their standard colours.
    return fromGrid(g, withColours(stdPalette(), {{'Y', kGold[2]}, {'u', kGold[1]}}));
}

} // namespace

void generateEffectSprites(Output& out) {
    writePackSheet(out, "eyecandy/cloud1.png", 96, 48, [](Image& s) {
        placeDoubled(s, cloud(48, 24, {{10, 15, 6.5}, {20, 10.5, 8.5}, {31, 12, 7.5}, {39, 16, 5.5}}), 0, 0);
    });
    writePackSheet(out, "eyecandy/cloud2.png", 64, 32, [](Image& s) {
        placeDoubled(s, cloud(32, 16, {{8, 10, 4.5}, {16, 7, 5.5}, {24, 10, 4.5}}), 0, 0);
    });
    const char* ghosts[3] = {"eyecandy/ghost1.png", "eyecandy/ghost2.png", "eyecandy/ghost3.png"};
    // The width of 65 is two doubled frames of 32 plus the gutter. The lower row holds the mirror
    // images of the upper.
    for (int g = 0; g < 3; ++g)
        writePackSheet(out, ghosts[g], 65, 64, [&](Image& s) {
            // Frames step by 33: column 32 is a gutter.
            for (int f = 0; f < 2; ++f) {
                placeDoubled(s, ghost(g, f), 33 * f, 0);
                placeDoubled(s, ghost(g, f).mirrored(), 33 * f, 32);
            }
        });

    writePackSheet(out, "eyecandy/fireballexplosion.png", 96, 32,
                   [](Image& s) { placeFramesDoubled(s, 3, 32, fireballExplosion); });
    writePackSheet(out, "eyecandy/frictionsmoke.png", 64, 16,
                   [](Image& s) { placeFramesDoubled(s, 4, 16, frictionSmoke); });
    writePackSheet(out, "eyecandy/fusebudsmoke.png", 64, 16,
                   [](Image& s) { placeFramesDoubled(s, 4, 16, fusebudSmoke); });
    // Frames here are 96x64 before doubling, hence the step of 192.
    writePackSheet(out, "eyecandy/explosion.png", 384, 128,
                   [](Image& s) { placeFramesDoubled(s, 2, 192, explosionFrame); });
    writePackSheet(out, "eyecandy/burnup.png", 160, 32,
                   [](Image& s) { placeFramesDoubled(s, 5, 32, burnup); });
    for (int c = 0; c < kPlayerColours; ++c) {
        // File names count colours from 1, while kPlayer is indexed from 0.
        const std::string n = std::to_string(c + 1);
        // The joined name is a temporary that lives until this call returns, so its pointer must
        // not be kept beyond that.
        writePackSheet(out, ("eyecandy/spawnsmoke" + n + ".png").c_str(), 128, 32, [&](Image& s) {
            for (int f = 0; f < 4; ++f)
                placeDoubled(s, spawnSmoke(kPlayer[c], f), 32 * f, 0);
        });
        writePackSheet(out, ("eyecandy/spawndoor" + n + ".png").c_str(), 320, 32, [&](Image& s) {
            for (int f = 0; f < 10; ++f)
                placeDoubled(s, spawnDoor(kPlayer[c], f), 32 * f, 0);
        });
    }

    writePackSheet(out, "eyecandy/coinsparks.png", 224, 32,
                   [](Image& s) { placeFramesDoubled(s, 7, 32, coinSparkle); });
    writePackSheet(out, "eyecandy/shinesparks.png", 480, 64, [](Image& s) {
        for (int row = 0; row < 2; ++row)
            for (int f = 0; f < 15; ++f)
                placeDoubled(s, shineSparkle(row, f), 32 * f, 32 * row);
    });
    // The picture is 21 pixels wide, so the doubled frames step by 42 and not by the usual 32.
    writePackSheet(out, "eyecandy/shellbounce.png", 168, 40,
                   [](Image& s) { placeFramesDoubled(s, 4, 42, shellBounce); });
    writePackSheet(out, "awards/soulspawn.png", 224, 32,
                   [](Image& s) { placeFramesDoubled(s, 7, 32, soulPortal); });
    writePackSheet(out, "eyecandy/bonus.png", 64, 64, [](Image& s) {
        // One row of 16 per player colour: the height of 64 has room for four.
        for (int c = 0; c < kPlayerColours; ++c)
            for (int f = 0; f < 4; ++f)
                placeDoubled(s, bonusSpark(kPlayer[c], f), 16 * f, 16 * c);
    });

    writePackSheet(out, "eyecandy/cape.png", 256, 128, [](Image& s) {
        // Facing right at x 128, the mirror image facing left at x 0; row y32 is unused.
        auto put = [&](const Image& right, int x, int y) {
            placeDoubled(s, right, 128 + x, y);
            // The mirror image goes into the same column of the left half, so a frame number means
            // the same pose in both directions.
            placeDoubled(s, right.mirrored(), x, y);
        };
        for (int f = 0; f < 4; ++f)
            put(capeFrame(0, f), 32 * f, 0);
        for (int f = 0; f < 3; ++f)
            put(capeFrame(2, f), 32 * f, 64);
        // The first argument of capeFrame() matches the sheet row, y / 32; these two share the
        // last row.
        put(capeFrame(3, 0), 0, 96);
        put(capeFrame(3, 1), 32, 96);
    });
    writePackSheet(out, "eyecandy/crown.png", 14, 12, [](Image& s) { placeDoubled(s, crown(), 0, 0); });
}

} // namespace art
