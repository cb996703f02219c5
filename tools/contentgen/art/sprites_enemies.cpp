// Enemies and hazards: Plodkins, Turviks and their shells, Finnips, Zoomrods, Lavlets,
// Drakmor fire, Slammos, the boss, and the enemy icons of the Survival and Stomp menus.
#include "art/sprites.h"

namespace art {
namespace {

// Shell colours by kind: plain, red, spiked, fireproof.
const Ramp kShellRamp[4] = {kCyan, kRed, kPurple, kStone};

// ---- Plodkin: a squat, grumpy walker with a sprout on its head ----

const Grid kPlodkin[2] = {
    {
        "................",
        "................",
        "................",
        "........KK......",
        ".......KGgK.....",
        "......KKgKK.....",
        "....KKPPPPKK....",
        "...KPPPPPPPPK...",
        "..KPKKPPPPKKPK..",
        "..KPPWKPPKWPPK..",
        ".KPPPWKPPKWPPPK.",
        ".KPPPPPPPPPPPpK.",
        ".KpPPPKKKKPPppK.",
        "..KppppppppppK..",
        "..KKnNNKKnNNKK..",
        "...KKKK..KKKK...",
    },
    {
        "................",
        "................",
        "................",
        ".......KK.......",
        "......KGgK......",
        "......KKgKK.....",
        "....KKPPPPKK....",
        "...KPPPPPPPPK...",
        "..KPKKPPPPKKPK..",
        "..KPPWKPPKWPPK..",
        ".KPPPWKPPKWPPPK.",
        ".KPPPPPPPPPPPpK.",
        ".KpPPPKKKKPPppK.",
        "..KppppppppppK..",
        "...KnNNKKKnNNK..",
        "..KKKK....KKKK..",
    },
};

Palette plodkinPalette() {
    return stdPalette();
}

// The squashed body fills the bottom six rows of a full 16x16 grid. The empty rows above it keep
// the feet on the same bottom line as in the walking frames, so no offset is needed when it is
// placed.
Image plodkinDead() {
    static const Grid g = {
        "................", "................", "................", "................",
        "................", "................", "................", "................",
        "................", "................", "......KKgK......", "..KKKKPPPPKKKK..",
        ".KPPKKPPPPKKPPK.", "KPPPKXPPPPXKPPpK", "KpppppppppppppK.", ".KKnNKKKKKKnNKK.",
    };
    return fromGrid(g, plodkinPalette());
}

// ---- Turvik: an upright walker carrying a domed shell ----

const Grid kTurvik[2] = {
    {
        "................", "................", "................", "................", "................",
        "................", "................", "...........KlK..", "..........KKKK..", ".........KYYYYK.",
        "........KYYWKYK.", "........KYYWKYYK", "........KYYYYYYK", "....KKKKKyYYKKK.", "...KCCCCKyYK....",
        "..KCCWCCCKYK....", "..KCWCCCCCKK....", ".KCCCCCCCCCK....", ".KCCcCCcCCCK....", ".KcCCcCCcCcKK...",
        ".KccCCcCCccKYK..", "..KccccccccKYK..", "..KWWWWWWWWKK...", "...KKYYKKYYK....", "....KYYK.KyYK...",
        "...KYYYK.KyYYK..", "...KKKKK.KKKKK..",
    },
    {
        "................", "................", "................", "................", "................",
        "................", "................", "................", "...........KlK..", "..........KKKK..",
        ".........KYYYYK.", "........KYYWKYK.", "........KYYWKYYK", "....KKKKKYYYYYYK", "...KCCCCKyYYKKK.",
        "..KCCWCCCKyK....", "..KCWCCCCCKK....", ".KCCCCCCCCCK....", ".KCCcCCcCCCK....", ".KcCCcCCcCcKK...",
        ".KccCCcCCccKYK..", "..KccccccccKYK..", "..KWWWWWWWWKK...", "...KKYYKKYYKK...", "..KYYK....KyYK..",
        ".KYYYK....KyYYK.", ".KKKKK....KKKKK.",
    },
};

// C and c take shades 2 and 1 of the given shell ramp, Y and y give the skin a fixed orange, and l
// becomes white. The grids have 27 rows rather than 16, so a doubled frame is 54 pixels tall, and
// generateEnemySprites relies on that height for its second row.
Image turvikFrame(int frame, const Ramp& shell) {
    return fromGrid(
        kTurvik[frame],
        withColours(stdPalette(),
                    {{'C', shell[2]}, {'c', shell[1]}, {'Y', kOrange[2]}, {'y', kOrange[1]}, {'l', kWhite}}));
}

// ---- Finnip: a leaping fish, three colours ----

const Ramp kFinnipRamp[3] = {kOrange, kGreen, kPink};

// O, o and r are replaced by finnipFrame with shades of the chosen ramp, while K, W and X keep
// their stdPalette colours. The fish faces left; callers mirror it for the other direction.
const Grid kFinnip[2] = {
    {
        "................",
        "................",
        "......KKK.......",
        ".....KrrrK......",
        "...KKKrrrKK.....",
        "..KOOOOOOOOK..KK",
        ".KOWKOOOOOOOKKrK",
        ".KOKKOOOoOOOOrrK",
        "KXOOOOOOoOOOKrrK",
        "KKOOOOOoOOOOKrrK",
        ".KWWOOOOOOOOKKrK",
        ".KWWWWWOOOOK..KK",
        "..KKWWWWWWK.....",
        "....KKKKKK......",
        "................",
        "................",
    },
    {
        "................",
        "................",
        "................",
        "......KKK.......",
        "....KKKrrrK.....",
        "..KKOOOOOOOKK...",
        ".KOWKOOOOOOOOK..",
        ".KOKKOOOoOOOOKKK",
        "KXOOOOOOoOOOOKrK",
        "KKOOOOOoOOOOKrrK",
        ".KWWOOOOOOOOKrrK",
        ".KWWWWWOOOOKKrrK",
        "..KKWWWWWWK..KKK",
        "....KKKKKK......",
        "................",
        "................",
    },
};

// Built from frame 0 turned upside down, so a change to kFinnip[0] changes this picture too. The
// variant indexes kFinnipRamp through finnipFrame and must be 0 to 2.
Image finnipDead(int variant) {
    Image img = flippedVertically(finnipFrame(variant, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (img.get(x, y) == kWhite && x < 6 && y > 4 && y < 11) img.set(x, y, kInk); // the eye goes out
    return img;
}

// ---- Zoomrod: a flying cannon shell in its owner's colour ----

// ---- Lavlet: a living lava ball; its trail shows which way it moves ----

// Flame tongues trailing from (x0, y) towards +x, with their lengths varying by frame.
void flameTongues(Image& img, double x0, double y, double spread, const double (&len)[3], const Ramp& fire) {
    // The outer tongues 0 and 2 are drawn first so that the middle one, in fire[2], lies on top
    // where they overlap. In plain 0, 1, 2 order the last outer tongue would cover part of it.
    for (int i : {0, 2, 1}) {
        const double dy = (i - 1) * spread;
        // The tip is offset by 1.2 times dy, a little further from the axis than the root, so the
        // outer tongues spread as they trail. With a spread of 3, the outer roots are centred 3
        // pixels from the axis and their tips lie 3.6 from it.
        polygon(img, {{x0, y + dy - 2.8}, {x0 + len[i], y + dy * 1.2}, {x0, y + dy + 2.8}},
                i == 1 ? fire[2] : fire[1]);
    }
    // The inner core ends at 60 percent of the middle tongue's length: for 9.5 that is 5.7 pixels,
    // which leaves the rest of the tongue uncovered.
    polygon(img, {{x0, y - 1.4}, {x0 + len[1] * 0.6, y}, {x0, y + 1.4}}, fire[3]);
}

Image lavletFrame(const Ramp& fire, bool falling, int frame) {
    // Drawn as if rising (tongues trailing below), flipped when falling; eyes face the way
    // it moves.
    static const double len[4][3] = {{7, 9.5, 6}, {8, 8, 7}, {6, 9.5, 8}, {8, 9, 5}};
    // flameTongues trails towards +x, so the flame is drawn sideways and then given a quarter
    // turn. A square canvas keeps its size through the turn. The longest tongue reaches 6 + 9.5 =
    // 15.5, which just fits the 16 columns.
    Image side(16, 16);
    flameTongues(side, 6.0, 7.5, 2.4, len[frame], fire);
    Image img = turnedClockwise(side, 1);
    disc(img, 7.5, 6.0, 4.8, fire[2]);
    shadeShape(img, fire[2], fire[1], fire[3]);
    disc(img, 7.5, 6.5, 2.4, kYellow[3]);
    img = outlined(img);
    if (falling) img = flippedVertically(img);
    // The eyes are set after the outline and the flip, so their rows must be chosen here. Rising
    // uses rows 5 and 6; falling uses 9 and 10, the same rows mirrored in a 16-row picture (15 - 5
    // = 10, 15 - 6 = 9).
    const int ey = falling ? 9 : 5;
    for (int x : {6, 9}) {
        img.set(x, ey, kInk);
        img.set(x, ey + 1, kInk);
    }
    return img;
}

// ---- Drakmor fire: a long breath of flame, facing left ----

Image drakmorFrame(const Ramp& fire, int frame) {
    // Lengths of the upper, middle and lower tongue for the three frames. The longest, 20, starts
    // at x = 7 and so ends at 27, the full width of the canvas; a longer one would lose its tip.
    static const double len[3][3] = {{14, 20, 12}, {17, 16, 15}, {12, 19, 17}};
    Image img(27, 16);
    flameTongues(img, 7, 8, 3.0, len[frame], fire);
    // Three discs form the head of the flame, each smaller than the last and centred further left
    // (7.0, 6.5, 6.0), which pushes the hottest part towards the front. Shading comes before the
    // two inner discs, so it works on the whole outer one.
    disc(img, 7.0, 8, 5.8, fire[2]);
    shadeShape(img, fire[2], fire[1], fire[3]);
    disc(img, 6.5, 8, 3.4, fire[3]);
    disc(img, 6.0, 8, 1.8, kWhite);
    img = outlined(img);
    return img;
}

// ---- Slammo: a stone crusher that drops from the sky ----

const Grid kSlammoFace = {
    "........................", "...KKKKKKKKKKKKKKKKKK...", "..KTTTTTTTTTTTTTTTTTTK..",
    ".KTlTTTTTTTTTTTTTTTTtTK.", ".KTTTTTTTTTTTTTTTTTTttK.", ".KTTTTtTTTTTTTTTTtTTttK.",
    ".KTTTTTtTTTTTTTTtTTTttK.", ".KTTTKKKKTTTTTKKKKTTttK.", ".KTTTKWWWKTTTKWWWKTTttK.",
    ".KTTTKWXXKTTTKXXWKTTttK.", ".KTTTTKKKTTTTTKKKTTTttK.", ".KTTTTTTTTTTTTTTTTTTttK.",
    ".KTTTTTKKKKKKKKTTTTTttK.", ".KTTTTKWKWKWKWKKTTTTttK.", ".KTTTTKKKKKKKKKKTTTTttK.",
    ".KTTTTTTTTTTTTTTTTTTttK.", ".KtTTTTTTTTTTTTTTTTtttK.", ".KttttttttttttttttttttK.",
    "..KKKKKKKKKKKKKKKKKKKK..",
};

// The teeth come first and the face goes over them: their roots at y = 18.5 meet the bottom edge
// of the face, whose grid ends at row 18, and their points reach down to 22.6. The face is added
// after the outline because its grid already has its own K edge.
Image slammo() {
    Image img(24, 24);
    for (int i = 0; i < 5; ++i)
        polygon(img, {{2.0 + 4 * i, 18.5}, {6.0 + 4 * i, 18.5}, {4.0 + 4 * i, 22.6}}, kStone[3]);
    shadeShape(img, kStone[3], kStone[2], kStone[3]);
    img = outlined(img);
    img.blit(fromGrid(kSlammoFace, withColours(stdPalette(), {{'l', kStone[3]}})), 0, 0);
    return img;
}

Image slammoIcon() {
    static const Grid g = {
        "................", "................", "..KKKKKKKKKKKK..", ".KTlTTTTTTTTTtK.",
        ".KTKKKTTTTKKKtK.", ".KTKWXKTTKXWKtK.", ".KTTKKTTTTKKTtK.", ".KTTTTTTTTTTTtK.",
        ".KTTKKKKKKKKTtK.", ".KTTKWKWKWKKTtK.", ".KTTKKKKKKKKTtK.", ".KttttttttttttK.",
        "..KKKKKKKKKKKK..", "..KlKKlKKlKKlK..", "...K..K..K..K...", "................",
    };
    return fromGrid(g, withColours(stdPalette(), {{'l', kStone[3]}}));
}

// Redrawn in 16 rows because a 27-row frame from turvikFrame would not fit a 32-pixel menu cell.
// The skin oranges are repeated from turvikFrame, so change both together.
Image turvikIcon() {
    static const Grid g = {
        "................", "................", "..........KKK...", ".........KYYYK..",
        "........KYYWKK..", ".........KYYYYK.", "....KKKKKyYKKK..", "...KCCCCCKyK....",
        "..KCWCCCCCKK....", ".KCCCCCCCCCK....", ".KCCcCCcCCcKK...", ".KccCCcCCccKYK..",
        "..KWWWWWWWWKK...", "...KYYKKYYK.....", "...KYYK.KYYK....", "..KKKKK.KKKKK...",
    };
    return fromGrid(
        g, withColours(
               stdPalette(),
               {{'C', kShellRamp[0][2]}, {'c', kShellRamp[0][1]}, {'Y', kOrange[2]}, {'y', kOrange[1]}}));
}

// ---- The boss: a hulking brute with a huge jaw, in three kinds ----

const Grid kBossBody = {
    "........................", "........KK.......KK.....", ".......KlK......KlK.....",
    ".......KlKKKKKKKKlK.....", "......KKAAAAAAAAAKK.....", ".....KAAAAAAAAAAAAAK....",
    "....KAAAAAAAAAAKKAAAK...", "....KAAAAAAAAAAWXKAAK...", "...KaAAAAAAAAAAWWKAAAK..",
    "...KaAAAAAAAAAAAAAAAAAK.", "..KaaAAAAAAAKKKKKKKKKKK.", "..KaaAAAAAAKWKWKWKWKWK..",
    "..KaaAAAAAAKrrrrrrrrrK..", "..KaaaAAAAAKWKWKWKWKWKK.", "..KaaaAAAAAAKKKKKKKKKAAK",
    "..KaaaAAAAAAAAAAAAAAAAaK", "..KaaaaAAAAAAAAAAAAAAaK.", "...KaaaaaAAAAlllllllK..",
    "...KaaaaaAAAllllllllK...", "....KaaaaAAAlllllllK....", "....KaaaaaAAAlllllK.....",
    ".....KKaaaaaaaaaaaK.....", "......KKKKKKKKKKKK......",
};

const Grid kBossLegs[2] = {
    {"......KaaaK..KaaAK......", "......KaaaK..KaaAK......", "......KaaaK..KaaAK......",
     ".....KaaaaK..KaaAAK.....", ".....KaaaK...KaaAAK.....", "....KnNNNK...KnNNNNK....",
     "....KnNNNNK..KnNNNNNK...", "....KKKKKKK..KKKKKKKK...", "........................"},
    {".......KaaaK.KaaAK......", "......KaaaK...KaaAK.....", ".....KaaaK.....KaaAK....",
     "....KaaaK.......KaaAK...", "...KaaaK.........KaAK...", "..KnNNNK.........KnNNK..",
     "..KnNNNNK.......KnNNNNK.", "..KKKKKKK.......KKKKKKK.", "........................"},
};

// The near arm, hanging or raised over the head.
const Grid kBossArm[2] = {
    {"........KAAK....", ".......KAAaaK...", ".......KAaaaK...", ".......KaaaaK...", "........KaaaK...",
     "........KaaaK...", "........KaaaaK..", ".......KlllllK..", ".......KllKllK..", "........KKKKK..."},
    {"...KKK..........", "..KlllK.........", "..KllllK........", "..KlllK.........", "...KAAK.........",
     "...KAAAK........", "....KAAAK.......", ".....KAAAK......", "......KAAAK.....", ".......KKK......"},
};

const Ramp kBossRamp[3] = {kGreen, kBlue, kRed};

// Body, legs and arm share one palette, in which A and a follow the boss kind (0 to 2). The arm is
// placed last so that it lies in front of the body.
Image bossPose(int kind, bool step, bool armUp) {
    const Palette p =
        withColours(stdPalette(), {{'A', kBossRamp[kind][2]}, {'a', kBossRamp[kind][1]}, {'l', kSkin[3]}});
    Image img(24, 32);
    img.blit(fromGrid(kBossBody, p), 0, 0);
    // Row 22 is the last row of the body, so the first row of the legs is laid over its lower edge
    // and joins the hips to the trunk. One row lower, the body's K line would run across the hips.
    img.blit(fromGrid(kBossLegs[step ? 1 : 0], p), 0, 22);
    if (armUp)
        img.blit(fromGrid(kBossArm[1], p), 2, 2);
    else
        img.blit(fromGrid(kBossArm[0], p), 1, 13);
    return img;
}

// Cuts a window out of a picture too large for a menu cell. For the 27-column Drakmor flame, a
// window at 0, 0 keeps columns 0 to 15, which hold the head.
Image menuIcon(const Image& half, int x, int y) {
    return half.crop(x, y, 16, 16);
}

} // namespace

// The frame, 0 to 2, changes nothing but the exhaust flame. The function stands outside the
// unnamed namespace because itemPicture also calls it, with a dark slate ramp in place of a
// player's.
Image zoomrodPicture(const Ramp& team, int frame) {
    Image img(16, 16);
    // Fins at the back, then the body: a capsule with a rounded nose on the left.
    polygon(img, {{7.5, 5.5}, {13, 1.5}, {13, 5.5}}, kGrey[2]);
    polygon(img, {{7.5, 10.5}, {13, 14.5}, {13, 10.5}}, kGrey[2]);
    img.fillRect(4, 5, 8, 6, team[2]);
    disc(img, 4.5, 7.5, 3.3, team[2]);
    // Body and fins have different base colours, so they are shaded in separate passes. The seam
    // and the eye follow afterwards, which keeps the shading from being worked out around them.
    shadeShape(img, team[2], team[1], team[3]);
    shadeShape(img, kGrey[2], kGrey[1], kGrey[3]);
    for (int y = 5; y < 11; ++y)
        img.set(8, y, kGrey[0]);
    img.fillRect(12, 6, 1, 4, kGrey[1]);
    // An angry eye near the nose.
    img.fillRect(3, 6, 3, 2, kWhite);
    img.set(3, 7, kBlack);
    img.set(4, 7, kBlack);
    img.set(2, 5, kInk);
    img.set(3, 5, kInk);
    img.set(4, 5, kInk);
    img.set(5, 5, team[1]);
    static const Grid flames[3] = {
        {"Y..", "OY.", "OOY", "OY.", "Y.."},
        {"...", "OYY", "OOO", "OYY", "..."},
        {"Y..", "YOY", "OOY", "YOY", "Y.."},
    };
    // The outline is made before the flame is added, so the exhaust gets no dark edge. The 3x5
    // flame fills columns 13 to 15, rows 5 to 9.
    img = outlined(img);
    img.blit(fromGrid(flames[frame], stdPalette()), 13, 5);
    return img; // facing left
}

Image plodkinFrame(int frame) {
    return fromGrid(kPlodkin[frame], plodkinPalette());
}

Image finnipFrame(int variant, int frame) {
    const Ramp& r = kFinnipRamp[variant];
    return fromGrid(kFinnip[frame], withColours(stdPalette(), {{'O', r[2]}, {'o', r[1]}, {'r', r[0]}}));
}

// Frames 0 to 3 move the seams one column to the left at a time. The seams are four columns apart,
// so the step after frame 3 leads back to frame 0: they lie at x = 4, 8 and 12 in frame 0 and at
// 3, 7 and 11 in frame 1. Kind indexes kShellRamp and must be 0 to 3.
Image shellPicture(int kind, int frame) {
    const Ramp& r = kShellRamp[kind];
    Image img(16, 16);
    ellipse(img, 7.5, 12.5, 7.0, 6.6, r[2]);
    // The ellipse is centred at y = 12.5, so about half of it hangs below the shell. Painting rows
    // 13 to 15 kMagenta cuts that part off, before shading, so that the shading follows the
    // finished dome.
    img.fillRect(0, 13, 16, 3, kMagenta);
    shadeShape(img, r[2], r[1], r[3]);
    // Seams that travel round the dome while it slides.
    for (int y = 7; y < 13; ++y)
        for (int x = 1; x < 15; ++x)
            if ((x + frame) % 4 == 0 && img.get(x, y) == r[2]) img.set(x, y, r[1]);
    img.fillRect(1, 12, 14, 2, kind == 3 ? kOrange[2] : kWhite);
    img.fillRect(2, 13, 12, 1, kind == 3 ? kOrange[1] : kGrey[3]);
    if (kind == 2)
        for (int s = 0; s < 3; ++s) {
            // The spikes stand at x = 4, 7.5 and 11, evenly about the middle. They are drawn
            // before the outline so that it follows their points.
            const double x = 4 + s * 3.5;
            polygon(img, {{x - 1.4, 7.5}, {x, 3.6}, {x + 1.4, 7.5}}, kWhite);
        }
    img.set(5, 8, kWhite);
    img = outlined(img);
    return img;
}

// Pictures are drawn at half size and doubled on placement, so a 16x16 picture fills a 32x32 cell.
// The cell offsets here are in doubled pixels. Sheet sizes are written out as numbers and must be
// changed along with the loop limits and picture sizes.
void generateEnemySprites(Output& out) {
    writePackSheet(out, "modeobjects/plodkin.png", 64, 32,
                   [](Image& s) { placeFramesDoubled(s, 2, 32, plodkinFrame); });
    writePackSheet(out, "eyecandy/plodkindead.png", 32, 32,
                   [](Image& s) { placeDoubled(s, plodkinDead(), 0, 0); });
    writePackSheet(out, "eyecandy/plodkindeadflying.png", 32, 32,
                   [](Image& s) { placeDoubled(s, flippedVertically(plodkinFrame(0)), 0, 0); });

    for (int red = 0; red < 2; ++red)
        writePackSheet(out, red ? "modeobjects/redturvik.png" : "modeobjects/turvik.png", 64, 108,
                       [&](Image& s) {
                           for (int f = 0; f < 2; ++f) {
                               Image frame = turvikFrame(f, kShellRamp[red]);
                               // A doubled frame is 2 * 27 = 54 pixels tall, so the mirrored row
                               // starts at y = 54 and the sheet is 108 high. The loop variable red
                               // also picks the shell ramp: 0 plain, 1 red.
                               placeDoubled(s, frame, 32 * f, 0);
                               placeDoubled(s, frame.mirrored(), 32 * f, 54);
                           }
                       });

    writePackSheet(out, "projectiles/shell.png", 128, 128, [](Image& s) {
        for (int kind = 0; kind < 4; ++kind)
            for (int f = 0; f < 4; ++f)
                placeDoubled(s, shellPicture(kind, f), 32 * f, 32 * kind);
    });
    writePackSheet(out, "eyecandy/shelldead.png", 128, 32, [](Image& s) {
        for (int kind = 0; kind < 4; ++kind)
            placeDoubled(s, flippedVertically(shellPicture(kind, 0)), 32 * kind, 0);
    });

    writePackSheet(out, "modeobjects/finnip.png", 64, 192, [](Image& s) {
        for (int v = 0; v < 3; ++v)
            for (int f = 0; f < 2; ++f) {
                placeDoubled(s, finnipFrame(v, f), 32 * f, 64 * v);
                placeDoubled(s, finnipFrame(v, f).mirrored(), 32 * f, 64 * v + 32);
            }
    });
    writePackSheet(out, "eyecandy/finnipdead.png", 32, 192, [](Image& s) {
        for (int v = 0; v < 3; ++v) {
            placeDoubled(s, finnipDead(v), 0, 64 * v);
            placeDoubled(s, finnipDead(v).mirrored(), 0, 64 * v + 32);
        }
    });

    writePackSheet(out, "projectiles/zoomrod.png", 96, 256, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c)
            for (int f = 0; f < 3; ++f) {
                // Each colour takes 64 pixels of height, left-facing row first and right-facing
                // row 32 below it. The sheet's 256 pixels therefore hold four colours.
                placeDoubled(s, zoomrodPicture(kPlayer[c], f), 32 * f, 64 * c);
                placeDoubled(s, zoomrodPicture(kPlayer[c], f).mirrored(), 32 * f, 64 * c + 32);
            }
    });
    writePackSheet(out, "eyecandy/zoomroddead.png", 64, 128, [](Image& s) {
        for (int c = 0; c < kPlayerColours; ++c) {
            // Unlike the flying sheet, this one puts the two directions side by side, with the
            // right-facing picture in the first column. Swapping the columns would make a falling
            // Zoomrod appear to turn round.
            Image left = flippedVertically(zoomrodPicture(kPlayer[c], 0));
            placeDoubled(s, left.mirrored(), 0, 32 * c); // was flying right
            placeDoubled(s, left, 32, 32 * c);
        }
    });

    // Lava-ball and flame rows: unowned first, then one block per player colour.
    auto fireOf = [](int row) { return row == 0 ? kOrange : kPlayer[row - 1]; };
    writePackSheet(out, "modeobjects/lavlet.png", 128, 320, [&](Image& s) {
        for (int row = 0; row < 5; ++row)
            for (int f = 0; f < 4; ++f) {
                // Each 64-pixel block holds the rising frames above the falling ones. Row 0 is
                // orange and rows 1 to 4 use kPlayer[0] to kPlayer[3], giving 5 * 64 = 320 pixels.
                placeDoubled(s, lavletFrame(fireOf(row), false, f), 32 * f, 64 * row);
                placeDoubled(s, lavletFrame(fireOf(row), true, f), 32 * f, 64 * row + 32);
            }
    });
    writePackSheet(out, "modeobjects/drakmorfire.png", 162, 320, [&](Image& s) {
        for (int row = 0; row < 5; ++row)
            for (int f = 0; f < 3; ++f) {
                placeDoubled(s, drakmorFrame(fireOf(row), f), 54 * f, 64 * row);
                placeDoubled(s, drakmorFrame(fireOf(row), f).mirrored(), 54 * f, 64 * row + 32);
            }
    });
    writePackSheet(out, "modeobjects/slammo.png", 48, 48, [](Image& s) { placeDoubled(s, slammo(), 0, 0); });

    writePackSheet(out, "modeobjects/sledgehulkmaws.png", 384, 192, [](Image& s) {
        for (int kind = 0; kind < 3; ++kind)
            for (int pose = 0; pose < 4; ++pose) {
                // The pose number is read as two bits: bit 0 is the stride, bit 1 the raised arm.
                // Pose 0 stands, 1 strides, 2 stands with the arm up and 3 does both. The mirrored
                // poses follow in the same order from x = 192.
                Image p = bossPose(kind, pose & 1, pose & 2);
                placeDoubled(s, p, 48 * pose, 64 * kind);
                placeDoubled(s, p.mirrored(), 192 + 48 * pose, 64 * kind);
            }
    });
    writePackSheet(out, "eyecandy/sledgehulkmawsdead.png", 48, 192, [](Image& s) {
        for (int kind = 0; kind < 3; ++kind)
            placeDoubled(s, flippedVertically(bossPose(kind, false, true)), 0, 64 * kind);
    });

    writePackSheet(out, "modeobjects/menu_survival.png", 96, 32, [&](Image& s) {
        placeDoubled(s, slammoIcon(), 0, 0);
        placeDoubled(s, lavletFrame(kOrange, false, 0), 32, 0);
        placeDoubled(s, menuIcon(drakmorFrame(kOrange, 0), 0, 0), 64, 0);
    });
    writePackSheet(out, "modeobjects/menu_stomp.png", 96, 32, [&](Image& s) {
        placeDoubled(s, plodkinFrame(0), 0, 0);
        placeDoubled(s, turvikIcon(), 32, 0);
        placeDoubled(s, finnipFrame(0, 0), 64, 0);
    });
}

} // namespace art
