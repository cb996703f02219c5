// Map blocks and their debris, the animated map tiles and the warp lock.
#include "art/sprites.h"

namespace art {
namespace {

// A bevelled 16x16 block: ink rim, light upper-left edge, two-pixel shade lower right.
Image blockBase(const Ramp& r) {
    // The face is filled with r[2] first and the bevel, rim and corners are painted over it in
    // that order, so each later step wins where they cross. What stays plain is x and y from 2 to
    // 12.
    Image img(16, 16, r[2]);
    for (int i = 0; i < 16; ++i) {
        img.set(i, 1, r[3]);
        img.set(1, i, r[3]);
        img.set(i, 14, r[1]);
        img.set(14, i, r[1]);
        img.set(i, 13, r[1]);
        img.set(13, i, i >= 2 ? r[1] : r[3]);
    }
    img.set(13, 1, r[3]);
    // Pass i = 1 shades this pixel, but pass i = 13 then paints column 1 light over it. This puts
    // the shade back, so row 13 is dark from end to end.
    img.set(1, 13, r[1]);
    for (int i = 0; i < 16; ++i) {
        img.set(i, 0, kInk);
        img.set(i, 15, kInk);
        img.set(0, i, kInk);
        img.set(15, i, kInk);
    }
    // Rounded corners.
    img.set(0, 0, kMagenta);
    // kMagenta stands for a clear pixel, so the block's four outermost corners show what lies
    // behind.
    img.set(15, 0, kMagenta);
    img.set(0, 15, kMagenta);
    img.set(15, 15, kMagenta);
    // With the outer corners clear, the rim would break at each of them. Inking the next pixel
    // inwards on the diagonal closes it again.
    img.set(1, 1, kInk);
    img.set(14, 1, kInk);
    img.set(1, 14, kInk);
    img.set(14, 14, kInk);
    return img;
}

void rivets(Image& img, Rgb c) {
    // The plain face runs from 2 to 12 because the shade takes up 13 and 14. Offsets 3 and 11
    // therefore sit one pixel in from each side of the face, though they look uneven against the
    // whole 16.
    img.set(3, 3, c);
    img.set(11, 3, c);
    img.set(3, 11, c);
    img.set(11, 11, c);
}

Image noteBlock(int frame) {
    static const Grid note = {
        ".....KK...", ".....KWK..", ".....KWWK.", ".....KWKWK", ".....KWK.K",
        ".....KWK..", "..KKKKWK..", ".KWWWWWK..", ".KWWWWK...", "..KKKK....",
    };
    // The offsets go up, back, down and back, so frame 3 leads into frame 0 with a step of one
    // pixel.
    static const int bob[4] = {0, -1, 0, 1};
    Image img = blockBase(kGrey);
    img.blit(fromGrid(note, stdPalette()), 3, 3 + bob[frame]);
    return img;
}

Image breakableBlock(int frame) {
    Image img = blockBase(kYellow);
    // Brick courses with staggered joints.
    for (int y = 5; y <= 10; y += 5)
        for (int x = 2; x < 14; ++x)
            img.set(x, y, kYellow[1]);
    for (int y = 2; y < 14; ++y) {
        // The mortar rows at y = 5 and y = 10 split the face into three courses. The middle one
        // has its joints at x = 5 and 11, the other two at x = 3 and 8.
        const int course = y < 5 ? 0 : (y < 10 ? 1 : 2);
        for (int x : {course % 2 ? 5 : 8, course % 2 ? 11 : 3})
            if (y % 5 != 0) img.set(x, y, kYellow[1]);
    }
    // A shine sweeping across.
    const int band = 4 + 9 * frame;
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
            if ((x + y == band || x + y == band + 1) && img.get(x, y) == kYellow[2])
                img.set(x, y, kYellow[3]);
    return img;
}

Image powerupBlock(int frame, bool used) {
    // A used block doesn't animate: `frame` is ignored here, so any value may be passed.
    if (used) {
        Image img = blockBase(kBrown);
        rivets(img, kBrown[0]);
        return img;
    }
    Image img = blockBase(kGold);
    rivets(img, kGold[1]);
    // A four-pointed gem that pulses.
    static const double size[4] = {3.0, 3.6, 4.2, 3.6};
    // The gem is built on a clear image of its own so that shading and outline follow its edge and
    // not the block's.
    Image gem(16, 16);
    // Only the four tips move with s; the inner corners stay at 6.4 and 8.6. The top tip, for
    // example, goes from y = 3.7 at s = 3.0 to y = 2.5 at s = 4.2.
    const double s = size[frame];
    polygon(gem,
            {{7.5, 7.5 - s - 0.8},
             {8.6, 6.4},
             {8.0 + s + 0.8, 7.5},
             {8.6, 8.6},
             {7.5, 8.6 + s + 0.4},
             {6.4, 8.6},
             {7.0 - s - 0.6, 7.5},
             {6.4, 6.4}},
            kWhite);
    shadeShape(gem, kWhite, kCyan[3], kWhite);
    gem = outlined(gem);
    img.blit(gem, 0, 0);
    return img;
}

Image donutBlock() {
    Image img = blockBase(kOrange);
    disc(img, 7.5, 7.5, 5.5, kPink[2]);
    disc(img, 7.5, 7.5, 2.0, kOrange[0]);
    shadeShape(img, kPink[2], kPink[1], kPink[3]);
    // The sprinkles go on after the shading so that they keep their flat colours. All five lie
    // between 3.5 and 5.2 from the centre, so on the ring: outside the hole of 2.0 and inside the
    // edge of 5.5.
    const int sx[5] = {5, 9, 4, 11, 8}, sy[5] = {3, 4, 9, 8, 11};
    const Rgb sc[5] = {kWhite, kYellow[2], kCyan[2], kWhite, kGreen[2]};
    for (int i = 0; i < 5; ++i)
        img.set(sx[i], sy[i], sc[i]);
    return img;
}

// The flip block turns about its horizontal axis: frame 0 face on, 1-3 turning.
Image flipBlock(int frame) {
    Image face = blockBase(kCyan);
    Image gem(16, 16);
    polygon(gem, {{7.5, 2.5}, {12.5, 7.5}, {7.5, 12.5}, {2.5, 7.5}}, kCyan[3]);
    polygon(gem, {{7.5, 4.5}, {10.5, 7.5}, {7.5, 10.5}, {4.5, 7.5}}, kWhite);
    face.blit(gem, 0, 0);
    // Frames 1 and 3 have the same height, so only the darker colours of frame 3 tell the back
    // from the front.
    static const int height[4] = {16, 10, 4, 10};
    const int h = height[frame];
    if (h == 16) return face;
    if (frame == 3) // the back shows darker: each shade one step down the ramp
        face = recolored(
            face, {{kWhite, kCyan[3]}, {kCyan[3], kCyan[2]}, {kCyan[2], kCyan[1]}, {kCyan[1], kCyan[0]}});
    Image img(16, 16);
    // The squashed face is centred: height 10 starts at row 3, height 4 at row 6. The rows above
    // and below stay clear.
    const int top = (16 - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 16; ++x)
            img.set(x, top + y, face.get(x, y * 16 / h));
    // Sampling with y * 16 / h ends at source row 14 for height 10 and row 12 for height 4, so the
    // bottom rim in row 15 is never copied. Both edges are inked again here; x = 0 and 15 are left
    // as sampled.
    for (int x = 1; x < 15; ++x) {
        img.set(x, top, kInk);
        img.set(x, top + h - 1, kInk);
    }
    return img;
}

Image bounceBlock() {
    static const Grid arrows = {
        "....KK....", "...KWWK...", "..KWKKWK..", ".KWK..KWK.", ".KK.KK.KK.",
        "...KWWK...", "..KWKKWK..", ".KWK..KWK.", ".KK....KK.",
    };
    Image img = blockBase(kGreen);
    // The 10x9 picture of two stacked arrows covers columns 3 to 12 and rows 3 to 11, which keeps
    // it off the shaded edge.
    img.blit(fromGrid(arrows, stdPalette()), 3, 3);
    return img;
}

// A throw block: a crate with a grip and a glint that moves round its rim.
Image throwBlock(const Ramp& r, int frame) {
    Image img = blockBase(r);
    // The smaller square leaves a one-pixel frame of r[1] around it, and the two white bars cross
    // over both.
    img.fillRect(4, 4, 8, 8, r[1]);
    img.fillRect(5, 5, 6, 6, r[2]);
    img.fillRect(4, 7, 8, 2, kWhite);
    img.fillRect(7, 4, 2, 8, kWhite);
    static const int gx[4] = {3, 12, 12, 3}, gy[4] = {2, 2, 12, 12};
    img.set(gx[frame], gy[frame], kWhite);
    // The glint is two pixels wide and its second pixel points towards the middle: right for
    // frames 0 and 3 on the left side, left for frames 1 and 2. The frames visit the corners
    // clockwise from the upper left.
    img.set(gx[frame] + (frame % 3 ? -1 : 1), gy[frame], kWhite);
    return img;
}

Image switchPicture(const Ramp& r, int kind) {
    switch (kind) {
    case 0:
    case 1: { // the switch: lit in state 0, dark in state 1
        Image img = blockBase(kGrey);
        const bool lit = kind == 0;
        // The ink disc is drawn first and a little larger, so what shows of it around the coloured
        // one is the button's outline.
        disc(img, 7.5, 7.5, 4.6, kInk);
        disc(img, 7.5, 7.5, 3.7, lit ? r[2] : r[0]);
        if (lit) {
            // The highlight is shifted up and left to agree with the light edge of blockBase.
            disc(img, 6.8, 6.8, 1.6, r[3]);
            img.set(6, 6, kWhite);
        }
        return img;
    }
    case 2: { // the solid switch block
        Image img = blockBase(r);
        // Halving the coordinates makes squares of two pixels: (4, 4) gives 2 + 2 and is shaded,
        // (6, 4) gives 3 + 2 and is not.
        for (int y = 4; y < 12; ++y)
            for (int x = 4; x < 12; ++x)
                if ((x / 2 + y / 2) % 2 == 0) img.set(x, y, r[1]);
        return img;
    }
    default: { // the passable outline
        Image img(16, 16);
        // Dashes of two pixels alternate with gaps of two, on all four sides at once: i = 0 and 1
        // are drawn, 2 and 3 stay clear.
        for (int i = 0; i < 16; ++i)
            if ((i / 2) % 2 == 0)
                for (auto [x, y] : {std::pair{i, 0}, {i, 15}, {0, i}, {15, i}})
                    img.set(x, y, r[2]);
        return img;
    }
    }
}

Image viewBlock(bool used) {
    if (used) return powerupBlock(0, true);
    // A frame around a window that shows the item beneath.
    Image img = blockBase(kGrey);
    // The window is cut out to clear pixels after the base is filled; the ink frame then runs just
    // outside it, at 2 and 13.
    img.fillRect(3, 3, 10, 10, kMagenta);
    for (int i = 3; i < 13; ++i) {
        img.set(i, 2, kInk);
        img.set(i, 13, kInk);
        img.set(2, i, kInk);
        img.set(13, i, kInk);
    }
    img.set(3, 3, kWhite);
    img.set(4, 3, kWhite);
    img.set(3, 4, kWhite);
    return img;
}

// An 8x8 piece of debris, turned a quarter per frame.
Image debris(const Ramp& r, int frame) {
    static const Grid piece = {
        "KKKKK...", "KAAABKK.", "KABBBBK.", "KABBBCK.", ".KBBCCK.", ".KBCCK..", "..KKK...", "........",
    };
    // `frame` is the number of quarter turns. The letters A, B and C take their colours from the
    // ramp, so one grid serves every block colour.
    return turnedClockwise(
        fromGrid(piece, withColours(stdPalette(), {{'A', r[3]}, {'B', r[2]}, {'C', r[1]}})), frame);
}

// Lava: a molten body under a wavy crest. The crest is pinned at both tile edges so that
// neighbouring tiles in any frame join.
Image lavaFrame(int frame) {
    Image img(16, 16, kRed[1]);
    // The fixed seed puts the blobs in the same places in every frame; only dx moves them. Blob 0,
    // for instance, shifts by -1, 1 and 0 over the three frames and is then back at its start.
    Rng rng(7);
    for (int i = 0; i < 14; ++i) {
        int x = rng.below(16), y = 5 + rng.below(10);
        int dx = (frame * 2 + i) % 3 - 1;
        ellipse(img, x + dx, y, 1.6, 0.9, i % 3 ? kOrange[1] : kOrange[2]);
    }
    for (int x = 0; x < 16; ++x) {
        // The sine is zero at x = 0 and would be again at x = 16, so the crest there is 2.5
        // whatever the frame. The body is drawn before this loop because the loop clears
        // everything above the crest, blobs included.
        const double crest = 2.5 + 1.5 * std::sin(M_PI * x / 16.0 * 2) * std::cos(2 * M_PI * frame / 3.0);
        const int top = static_cast<int>(std::lround(crest));
        for (int y = 0; y < top; ++y)
            img.set(x, y, kMagenta);
        img.set(x, top, kYellow[2]);
        img.set(x, top + 1, kOrange[2]);
    }
    const int bubble = 3 + 5 * frame;
    img.set(bubble, 7, kYellow[3]);
    img.set(bubble + 1, 6, kYellow[2]);
    return img;
}

Image waterFrame(int frame) {
    Image img(16, 16, kBlue[2]);
    for (int x = 0; x < 16; ++x) {
        // A standing wave: the cosine is 1, 0, -1, 0, so the crest swells, lies flat at 2, swells
        // the other way and lies flat again.
        const double crest = 2.0 + 1.2 * std::sin(M_PI * x / 8.0) * std::cos(M_PI * frame / 2.0);
        const int top = static_cast<int>(std::lround(crest));
        for (int y = 0; y < top; ++y)
            img.set(x, y, kMagenta);
        img.set(x, top, kWhite);
        img.set(x, top + 1, kCyan[3]);
        for (int y = 10; y < 16; ++y)
            img.set(x, y, kBlue[1]);
    }
    // Ripples drifting to the right.
    for (int i = 0; i < 3; ++i) {
        // Four pixels per frame over four frames make 16, one whole tile, so the loop closes. The
        // remainder also wraps each ripple: i = 1 in frame 2 starts at 14 and covers 14, 15 and 0.
        const int y = 5 + i * 3, x0 = (i * 6 + frame * 4) % 16;
        for (int dx = 0; dx < 3; ++dx)
            img.set((x0 + dx) % 16, y, kCyan[2]);
    }
    return img;
}

// Falling water: streaks scroll down one quarter of the tile per frame; the pattern repeats
// every tile, so the upper and lower tiles join.
Image waterfallFrame(bool upper, int frame) {
    Image img(16, 16, kBlue[2]);
    static const int streakX[5] = {1, 4, 7, 10, 13};
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 2; ++k) {
            // Each streak has a twin half a tile lower and one pixel to the right. With s = 2, k =
            // 0 and frame 1 the start is 14, so the streak covers rows 14, 15 and 0, its white end
            // wrapping to the top.
            const int y0 = (s * 5 + k * 8 + frame * 4) % 16;
            for (int dy = 0; dy < 3; ++dy)
                img.set(streakX[s] + (k ? 1 : 0), (y0 + dy) % 16, dy == 2 ? kWhite : kCyan[3]);
        }
    if (upper) { // the lip where the water pours over
        for (int x = 0; x < 16; ++x) {
            img.set(x, 0, kCyan[3]);
            // The lip is painted last to cover the streaks in the top two rows. Its white flecks
            // move one pixel left per frame and repeat after four.
            img.set(x, 1, (x + frame) % 4 == 0 ? kWhite : kCyan[2]);
        }
    }
    return img;
}

Image lampFrame(int frame) {
    static const Grid lamp = {
        ".......KK.......", ".......Kl.......", ".......KK.......", ".......Kl.......",
        "......KKKK......", ".....KeeeeK.....", "....KeKKKKeK....", "....KK....KK....",
        "....KK....KK....", "....KK....KK....", "....KK....KK....", "....KeKKKKeK....",
        ".....KeeeeK.....", "......KKKK......", "................", "................",
    };
    static const Grid flames[4] = {
        {"..Y..", ".YOY.", ".OWO.", "..O.."},
        {".Y...", ".YOY.", ".OWO.", "..O.."},
        {"..Y..", "..YO.", ".OWO.", "..O.."},
        {"...Y.", ".YOY.", ".OWO.", "..O.."},
    };
    Image img = fromGrid(lamp, stdPalette());
    img.fillRect(6, 7, 4, 4, frame % 2 ? kYellow[3] : kYellow[2]); // the glowing glass
    // The flame grids are five wide and would touch the lamp's frame at x = 10, but their last
    // column is clear throughout. Keep it so when changing a flame.
    img.blit(fromGrid(flames[frame], stdPalette()), 6, 7);
    return img;
}

Image warpLock() {
    static const Grid lock = {
        "................", ".....KKKKKK.....", "....KllllllK....", "...KlKKKKKKlK...",
        "...KlK....KlK...", "...KlK....KlK...", "..KKKKKKKKKKKK..", "..KUUUUUUUUUuK..",
        "..KUWUUKKUUUuK..", "..KUUUKXXKUUuK..", "..KUUUKXXKUUuK..", "..KUUUUKKUUUuK..",
        "..KUUUUKKUUUuK..", "..KuuuuuuuuuuK..", "..KKKKKKKKKKKK..", "................",
    };
    return fromGrid(lock, stdPalette());
}

// The sheets of this family: where each is written and how it is drawn.
struct Sheet {
    // The path is also the key that blockSheet() looks up, so it must be unique in the table.
    const char* path;
    // Size of the finished sheet, after doubling: four 16-pixel frames need a width of 128.
    int w, h;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*draw)(Image&);
};

const Sheet kSheets[] = {
    {"blocks/noteblock.png", 128, 32, [](Image& s) { placeFramesDoubled(s, 4, 32, noteBlock); }},
    {"blocks/breakableblock.png", 128, 32, [](Image& s) { placeFramesDoubled(s, 4, 32, breakableBlock); }},
    {"blocks/powerupblock.png", 128, 64,
     [](Image& s) {
         for (int f = 0; f < 4; ++f) {
             placeDoubled(s, powerupBlock(f, false), 32 * f, 0);
             // The used picture is the same in all four columns, so the lower row can be read with
             // the same frame number as the upper.
             placeDoubled(s, powerupBlock(f, true), 32 * f, 32);
         }
     }},
    {"blocks/donutblock.png", 32, 32, [](Image& s) { placeDoubled(s, donutBlock(), 0, 0); }},
    {"blocks/flipblock.png", 128, 32, [](Image& s) { placeFramesDoubled(s, 4, 32, flipBlock); }},
    {"blocks/bounceblock.png", 32, 32, [](Image& s) { placeDoubled(s, bounceBlock(), 0, 0); }},
    {"blocks/throwblock.png", 128, 64,
     [](Image& s) {
         for (int f = 0; f < 4; ++f) {
             placeDoubled(s, throwBlock(kBlue, f), 32 * f, 0);
             placeDoubled(s, throwBlock(kRed, f), 32 * f, 32);
         }
     }},
    {"projectiles/throwblock.png", 128, 64,
     [](Image& s) {
         for (int f = 0; f < 4; ++f) {
             placeDoubled(s, throwBlock(kBlue, f), 32 * f, 0);
             placeDoubled(s, throwBlock(kRed, f), 32 * f, 32);
         }
     }},
    {"blocks/switchblock.png", 128, 128,
     [](Image& s) {
         // Colours run across, kinds run down in the order of switchPicture().
         for (int c = 0; c < 4; ++c)
             for (int kind = 0; kind < 4; ++kind)
                 placeDoubled(s, switchPicture(kSwitch[c], kind), 32 * c, 32 * kind);
     }},
    {"blocks/viewblock.png", 32, 64,
     [](Image& s) {
         placeDoubled(s, viewBlock(false), 0, 0);
         placeDoubled(s, viewBlock(true), 0, 32);
     }},

    {"eyecandy/brokenyellowblock.png", 64, 16,
     [](Image& s) {
         for (int f = 0; f < 4; ++f)
             placeDoubled(s, debris(kYellow, f), 16 * f, 0);
     }},
    {"eyecandy/brokenflipblock.png", 64, 16,
     [](Image& s) {
         for (int f = 0; f < 4; ++f)
             placeDoubled(s, debris(kCyan, f), 16 * f, 0);
     }},
    {"eyecandy/brokenblueblock.png", 96, 32,
     [](Image& s) {
         for (int f = 0; f < 6; ++f) {
             // Six frames turn the piece through one and a half turns.
             placeDoubled(s, debris(kBlue, f), 16 * f, 0);
             placeDoubled(s, debris(kRed, f), 16 * f, 16);
         }
     }},

    {"map/lava.png", 96, 64,
     [](Image& s) {
         // The upper row holds a single still cell; the animation is in the lower row.
         placeDoubled(s, lavaFrame(0), 0, 0);
         for (int f = 0; f < 3; ++f)
             placeDoubled(s, lavaFrame(f), 32 * f, 32);
     }},
    {"map/water.png", 128, 32, [](Image& s) { placeFramesDoubled(s, 4, 32, waterFrame); }},
    {"map/waterfall.png", 128, 64,
     [](Image& s) {
         for (int f = 0; f < 4; ++f) {
             placeDoubled(s, waterfallFrame(true, f), 32 * f, 0);
             placeDoubled(s, waterfallFrame(false, f), 32 * f, 32);
         }
     }},
    {"map/lamp.png", 128, 32, [](Image& s) { placeFramesDoubled(s, 4, 32, lampFrame); }},
    {"eyecandy/warplock.png", 32, 32, [](Image& s) { placeDoubled(s, warpLock(), 0, 0); }},
};

Image drawn(const Sheet& sheet) {
    Image img(sheet.w, sheet.h);
    sheet.draw(img);
    return img;
}

} // namespace

Image blockSheet(const std::string& relative) {
    // The path must match a table entry exactly. An unknown one yields a default-made Image, which
    // the caller has to be ready for.
    for (const auto& sheet : kSheets)
        if (relative == sheet.path) return drawn(sheet);
    return Image();
}

void generateBlockSprites(Output& out) {
    // Uses the same drawn() as blockSheet(), so the written sheets and those fetched by name hold
    // the same pixels.
    for (const auto& sheet : kSheets)
        writePackImage(out, sheet.path, drawn(sheet));
}

} // namespace art
