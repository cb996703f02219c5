// The 640x480 backgrounds, one composition per name. Each is painted at 320x240 from flat
// shapes and doubled; every pixel is opaque and none is the transparent colour.
#include "art/scenery.h"
#include "contentgen.h"

#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

// Half the output size. Coordinates in the scenes are on this canvas, so a shape at x 60 lands at
// 120 in the written picture.
constexpr int W = 320, H = 240;

// Gives a scene a fully painted ground to start from. The layers made with plain Image(W, H) are
// left unfilled instead, so that blit adds just the shape and its outline.
Image canvas(Rgb fill) {
    return Image(W, H, fill);
}

const ShapeTones kFarHills{kMint[0], kMint[1], kMint[2]};
const ShapeTones kNearHills{kMeadow[0], kMeadow[1], kMeadow[2]};
const ShapeTones kTreeGreen{kGreenDeep, kGreen[0], kGreen[1]};
const ShapeTones kPineSnow{kBlueDeep, kMoss[0], kMoss[1]};

void daySky(Image& img) {
    bandedSky(img, 0, H, {kSky[0], kSky[1], kSky[2], kSky[3]});
}

// The bands cover the whole height, so they must come before the stars. Callers add moon and hills
// afterwards.
void nightSky(Image& img, uint32_t seed) {
    bandedSky(img, 0, H, {kNight[0], kNight[1], kNight[2], kNight[3]});
    stars(img, seed, 140, 170, kGrey[2], kWhite);
}

// Spreads the clouds by giving each a slot W / count wide and a random place in it: with count 4
// the slots start at 0, 80, 160 and 240. yMax is a span below row 18, not a lowest row: 50 allows
// rows 18 to 67. A count of 0 draws nothing.
void dayClouds(Image& img, uint32_t seed, int count, int yMax) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        // The draws come in a fixed order, x, y, then size. Adding or reordering one changes the
        // clouds that follow for the same seed.
        int x = (i * W) / count + r.below(W / count), y = 18 + r.below(yMax);
        // kMagenta is the colour generateBackgrounds rejects, so cloud must not leave it in the
        // picture; other calls pass a real colour here.
        cloud(img, x, y, 5 + r.below(5), kWhite, kSky[3], kMagenta);
    }
}

// --- Land ---

Image landClassic() {
    Image img = canvas(kSky[0]);
    daySky(img);
    cloud(img, 52, 42, 9, kWhite, kSky[3], kMagenta);
    cloud(img, 200, 28, 7, kWhite, kSky[3], kMagenta);
    cloud(img, 280, 70, 6, kWhite, kSky[3], kMagenta);
    hillRange(img, WaveProfile(11, 0.025), 148, 22, kFarHills);
    // The remainder varies the hilltops without random numbers: x 30, 120 and 250 give tops at
    // 150, 120 and 130.
    for (int x : {30, 120, 250})
        roundHill(img, x, 70, 120 + (x % 40), kNearHills);
    // Drawn after the round hills so that the range buries their feet; the trees then stand in
    // front of both.
    hillRange(img, WaveProfile(12, 0.03), 196, 10, kNearHills);
    for (int x : {70, 180, 300})
        roundTree(img, x, 200, 30, kTreeGreen, kBrown[0]);
    return img;
}

Image landCastleWall() {
    Image img = canvas(kSky[0]);
    daySky(img);
    dayClouds(img, 21, 4, 50);
    hillRange(img, WaveProfile(22, 0.02), 150, 14, kFarHills);
    // The wall with its crenellations and round towers.
    const int wallTop = 130;
    brickWall(img, 0, wallTop, W, H - wallTop, 12, 6, kGrey[0], kGrey[2], kGrey[3], 23, kGrey[1]);
    // Merlons 9 wide at a pitch of 16 leave gaps of 7, where the sky and far hills painted earlier
    // show through.
    for (int x = 0; x < W; x += 16)
        brickWall(img, x, wallTop - 8, 9, 8, 9, 4, kGrey[0], kGrey[2], kGrey[3]);
    // Separates the merlons from the wall. It runs the full width, and the towers painted next
    // cover it where they stand.
    hline(img, 0, W - 1, wallTop, kInk);
    for (int tx : {60, 230}) {
        brickWall(img, tx, 80, 40, H - 80, 10, 6, kGrey[0], kGrey[3], kGreyPale, 24, kGrey[2]);
        // Gives four merlons per tower, at tx - 4, tx + 8, tx + 20 and tx + 32. The last ends at
        // tx + 39, flush with the tower's right side, while the first juts out by 4.
        for (int x = tx - 4; x < tx + 44; x += 12)
            brickWall(img, x, 70, 8, 10, 8, 5, kGrey[0], kGrey[3], kGreyPale);
        frameRect(img, tx, 80, 40, H - 80, kInk);
        img.fillRect(tx + 16, 100, 8, 14, kInk);
        // Inset by 1 at the sides and 2 at the top, so the ink rectangle beneath remains as the
        // window's edge.
        img.fillRect(tx + 17, 102, 6, 12, kBlueDeep);
    }
    hillRange(img, WaveProfile(25, 0.04), 214, 6, kNearHills);
    return img;
}

Image landGreenMountains() {
    Image img = canvas(kSky[0]);
    daySky(img);
    dayClouds(img, 31, 3, 30);
    const ShapeTones rock{kMoss[0], kMoss[1], kMoss[2]};
    // Each row holds the peak's x, its top row and the half width it reaches 70 rows further down.
    const int peaks[4][3] = {{40, 70, 60}, {140, 40, 80}, {240, 60, 70}, {320, 90, 50}};
    for (const auto& p : peaks) {
        // A layer per mountain lets outlined trace that mountain alone, so a later one overlaps
        // its neighbour with its own rim.
        Image m(W, H);
        for (int y = p[1]; y < H; ++y) {
            // Multiplied before dividing to keep the slope in whole numbers: the second peak, top
            // 40 and spread 80, is 80 wide to each side at row 110.
            int half = (y - p[1]) * p[2] / 70;
            for (int i = -half; i <= half; ++i) {
                // The snow reaches 14 to 18 rows down depending on the column, which gives it a
                // ragged lower edge.
                bool snow = y < p[1] + 14 + (std::abs(i) % 5);
                // Columns left of the peak take the light tones. The last peak is centred on x
                // 320, just past the right edge, so set has to ignore positions outside the image.
                m.set(p[0] + i, y, snow ? (i < 0 ? kWhite : kIce[2]) : (i < 0 ? rock.lit : rock.body));
            }
        }
        img.blit(outlined(m, rock.rim), 0, 0);
    }
    hillRange(img, WaveProfile(32, 0.03), 176, 12, kFarHills);
    hillRange(img, WaveProfile(33, 0.035), 204, 9, kNearHills);
    return img;
}

Image landInTheTrees() {
    Image img = canvas(kMint[1]);
    bandedSky(img, 0, H, {kMint[0], kMint[1], kMint[2], kMint[3]});
    // One generator serves both layers, so changing the number of draws for the far trunks also
    // moves the near ones.
    Rng r(41);
    // Far trunks pale, near trunks dark and wide.
    for (int layer = 0; layer < 2; ++layer) {
        Rgb body = layer == 0 ? kMoss[2] : kBrown[0], lit = layer == 0 ? kMoss[3] : kBrown[1];
        for (int i = 0; i < 6; ++i) {
            int w = layer == 0 ? 8 + r.below(5) : 14 + r.below(8);
            // Trunks are spaced 56 apart with up to 29 of jitter. The near layer is shifted by 24
            // so that it does not simply cover the far one.
            int x = i * 56 + r.below(30) + layer * 24;
            img.fillRect(x, 0, w, H, body);
            img.fillRect(x, 0, 2, H, lit);
            vline(img, x - 1, 0, H - 1, layer == 0 ? kMoss[1] : kBrownDeep);
            vline(img, x + w, 0, H - 1, layer == 0 ? kMoss[1] : kBrownDeep);
        }
    }
    // Canopy along the top.
    for (int x = -10; x < W + 20; x += 18) {
        // The remainder keeps its sign for a negative x: at -10 it is -5, giving row 3, and at 8
        // it is 4, giving row 12.
        int y = 8 + (x * 7) % 13;
        roundDisc(img, x, y, 16, kGreen[0]);
        roundDisc(img, x - 4, y - 4, 10, kGreen[1]);
    }
    // The two pale shafts are dithered over trunks and leaves, so they must follow both.
    ditherRect(img, 90, 40, 20, 150, kMint[3]);
    ditherRect(img, 210, 50, 14, 140, kMint[3]);
    hillRange(img, WaveProfile(42, 0.05), 214, 5, kNearHills);
    return img;
}

Image landGreenHillsAndClouds() {
    Image img = canvas(kSky[0]);
    daySky(img);
    cloud(img, 90, 54, 12, kWhite, kSky[3], kSky[2]);
    cloud(img, 250, 36, 10, kWhite, kSky[3], kSky[2]);
    cloud(img, 20, 110, 6, kWhite, kSky[3], kMagenta);
    hillRange(img, WaveProfile(51, 0.018), 160, 24, kFarHills);
    hillRange(img, WaveProfile(52, 0.026), 190, 16, kNearHills);
    // Position alone varies the trees: x 40 gives 201 and 30, x 150 gives 199 and 32.
    for (int x : {40, 150, 220, 290})
        roundTree(img, x, 196 + (x % 7), 26 + (x % 9), kTreeGreen, kBrown[0]);
    return img;
}

// --- Platforms ---

Image spottedHills(bool blue) {
    Image img = canvas(kSky[0]);
    // The flag changes the sky, the cloud seed and both hill tones; the hill positions are shared
    // by the two versions.
    if (blue)
        bandedSky(img, 0, H, {kDusk[1], kDusk[2], kDusk[3], kSkin[2]});
    else
        daySky(img);
    dayClouds(img, blue ? 61 : 62, 3, 40);
    const ShapeTones green{kGreenDeep, kGreen[1], kGreen[2]}, greenFar{kMint[0], kMint[1], kMint[2]};
    const ShapeTones blueR{kBlueDeep, kBlue[1], kBlue[2]}, blueFar{kBlue[0], kNavy[3], kSteel[3]};
    const ShapeTones& far = blue ? blueFar : greenFar;
    const ShapeTones& near = blue ? blueR : green;
    // Positions and tops are matched by index: the third far hill stands at x 170 with its top at
    // row 100. The far set is drawn first, so the near set overlaps it.
    const int farX[5] = {20, 90, 170, 240, 310}, farTop[5] = {90, 60, 100, 70, 110};
    for (int i = 0; i < 5; ++i)
        roundHill(img, farX[i], 44, farTop[i], far, far.lit, 70 + i);
    const int nearX[4] = {50, 140, 220, 300}, nearTop[4] = {130, 150, 120, 160};
    for (int i = 0; i < 4; ++i)
        roundHill(img, nearX[i], 56, nearTop[i], near, near.lit, 80 + i);
    return img;
}

Image jaggedGreenStones() {
    Image img = canvas(kSky[1]);
    daySky(img);
    dayClouds(img, 71, 3, 50);
    const ShapeTones stone{kGreenDeep, kMeadow[1], kMeadow[2]};
    Rng r(72);
    for (int i = 0; i < 9; ++i) {
        int x = i * 38 + r.below(16), top = 70 + r.below(70), w = 18 + r.below(16);
        Image s(W, H);
        for (int y = top; y < H; ++y) {
            // Runs from 0 at the stone's top to just under 1 at the picture's bottom. top is at
            // most 139, so the divisor cannot be zero.
            double t = double(y - top) / (H - top);
            // The stone widens over its first third, then stays constant: with w 24 this is 6 at
            // the top and 24 from t = 1/3 down. Despite the name it is about the full width, since
            // the loop below halves it.
            int half = static_cast<int>(w * (0.25 + 0.75 * std::min(1.0, t * 3)));
            // Tilts the top 6 pixels left or right by turns and fades to 0 at the bottom, so the
            // foot stays in place.
            int lean = static_cast<int>((1 - t) * ((i % 2) ? 6 : -6));
            for (int k = -half / 2; k <= half / 2; ++k)
                s.set(x + k + lean, y, k < -half / 6 ? stone.lit : stone.body);
        }
        line(s, x - 2, top + 30, x + 4, top + 50, stone.rim);
        img.blit(outlined(s, stone.rim), 0, 0);
    }
    return img;
}

Image cloudsAndWaterfalls() {
    Image img = canvas(kSky[0]);
    daySky(img);
    const ShapeTones cliff{kRock[0], kRock[3], kBrown[2]};
    const int xs[3] = {20, 140, 250}, ws[3] = {60, 50, 70}, tops[3] = {80, 110, 60};
    for (int i = 0; i < 3; ++i) {
        Image c(W, H);
        c.fillRect(xs[i], tops[i], ws[i], H - tops[i], cliff.body);
        c.fillRect(xs[i], tops[i], 4, H - tops[i], cliff.lit);
        Rng cracks(300 + i);
        for (int y = tops[i] + 10; y < H; y += 8) {
            // The bounds keep cracks on the cliff. For the one at x 140, width 50, x0 is at most
            // 174, the crack ends by 187 and its last dot is at 188, inside the edge at 189. A
            // cliff must be wider than 20.
            int x0 = xs[i] + 5 + cracks.below(ws[i] - 20), len = 4 + cracks.below(10);
            hline(c, x0, x0 + len, y, kRock[2]);
            c.set(x0 + len + 1, y + 1, kRock[2]);
        }
        // The grass overhangs the cliff by 2 on both sides and is part of the layer, so one
        // outline encloses both.
        c.fillRect(xs[i] - 2, tops[i] - 4, ws[i] + 4, 6, kMeadow[1]);
        hline(c, xs[i] - 2, xs[i] + ws[i] + 1, tops[i] - 4, kMeadow[2]);
        img.blit(outlined(c, cliff.rim), 0, 0);
        // The fall, pouring from a notch in the cliff top.
        int fx = xs[i] + ws[i] / 2 - 6;
        // Starts right under the grass, which fills the rows down to tops[i] + 1. The water goes
        // straight onto the picture after the blit, so the cliff's outline does not run round it.
        for (int y = tops[i] + 2; y < H; ++y)
            for (int k = 0; k < 12; ++k) {
                // Moves every third column one band on, which breaks up the regular stripes:
                // columns 0 to 5 take bands 1, 1, 2, 0, 0, 1.
                int band = (k + (k % 3 == 0 ? 1 : 0)) % 4;
                const Rgb streak[4] = {kSky[3], kBlue[2], kSky[1], kSky[2]};
                // Places one white fleck per 13 rows in a column, 5 rows higher in the next:
                // column 0 has one at row 104, column 1 at row 99. That gives the water a slant.
                img.set(fx + k, y, (y + k * 5) % 13 == 0 ? kWhite : streak[band]);
            }
        vline(img, fx - 1, tops[i] + 2, H - 1, kBlue[0]);
        vline(img, fx + 12, tops[i] + 2, H - 1, kBlue[0]);
    }
    // The bank comes last to hide the feet of cliffs and falls.
    for (int x = -10; x < W + 20; x += 30)
        cloud(img, x, 222 + (x * 3) % 9, 9, kWhite, kSky[3], kSky[1]);
    return img;
}

// --- Clouds ---

Image aboveTheClouds() {
    Image img = canvas(kBlue[1]);
    bandedSky(img, 0, H, {kBlue[0], kBlue[1], kBlue[2], kSky[0], kSky[1]});
    roundDisc(img, 250, 50, 18, kGold[3]);
    // A radius 3 smaller than the gold disc leaves a gold ring round the white.
    roundDisc(img, 250, 50, 15, kWhite);
    dayClouds(img, 81, 3, 60);
    // The rows start at x -20, -7 and 6, so the clouds are staggered, and lie 22 rows apart. The
    // back row uses darker tones, and later rows cover the ones behind.
    for (int row = 0; row < 3; ++row)
        for (int x = -20 + row * 13; x < W + 30; x += 34) {
            Rgb body = row == 0 ? kSky[3] : kWhite, shade = row == 0 ? kSky[2] : kSky[3];
            cloud(img, x, 170 + row * 22, 11, body, shade, row == 2 ? kSky[1] : kMagenta);
        }
    return img;
}

Image cloudsCloudsEverywhere() {
    Image img = canvas(kSky[0]);
    daySky(img);
    Rng r(91);
    for (int i = 0; i < 14; ++i) {
        // The row is fixed by i, from 16 to 224, and x alone is random, from -20 to 339. Clouds
        // therefore fill the whole height and may be cut off at the sides.
        int x = r.below(W + 40) - 20, y = 16 + i * 16;
        int size = 4 + r.below(8);
        cloud(img, x, y, size, kWhite, kSky[3], i % 3 == 0 ? kSky[2] : kMagenta);
    }
    return img;
}

// --- Snow ---

Image snowTrees() {
    Image img = canvas(kSky[2]);
    bandedSky(img, 0, H, {kSky[1], kSky[2], kSky[3], kIce[3]});
    const ShapeTones snowHill{kIce[1], kIce[3], kWhite};
    hillRange(img, WaveProfile(101, 0.02), 140, 18, {kIce[1], kIce[2], kIce[3]});
    // One value cycles with period 3 and the other with period 4, so a pair would repeat only
    // after 12 trees; these nine all differ.
    for (int i = 0; i < 9; ++i)
        pine(img, 18 + i * 36, 150 + (i % 3) * 6, 34 + (i % 4) * 6, kPineSnow, kBrown[0], true);
    hillRange(img, WaveProfile(102, 0.03), 196, 10, snowHill);
    for (int i = 0; i < 6; ++i)
        pine(img, 30 + i * 54, 214, 44, kPineSnow, kBrown[0], true);
    Rng r(103);
    // The flakes are scattered last so that they also fall in front of trees and hills. Doubling
    // turns each pixel into a 2x2 block.
    for (int i = 0; i < 120; ++i) {
        int x = r.below(W), y = r.below(H);
        img.set(x, y, kWhite);
    }
    return img;
}

// --- Desert ---

void pyramid(Image& img, int cx, int base, int h) {
    // Widens by one column per side and row, so a pyramid of height 80 is 161 wide at its base.
    // The left face takes the lighter sand tones.
    for (int y = base - h; y <= base; ++y) {
        int half = y - (base - h);
        for (int i = -half; i <= half; ++i) {
            Rgb c = i < 0 ? kSand[2] : kSand[0];
            // Every sixth row from the tip, rows 5, 11, 17 and so on, is drawn as a joint between
            // courses.
            if ((y - (base - h)) % 6 == 5) c = i < 0 ? kSand[1] : kBrown[1];
            img.set(cx + i, y, c);
        }
        img.set(cx - half - 1, y, kBrown[0]);
        img.set(cx + half + 1, y, kBrown[0]);
    }
    vline(img, cx, base - h, base, kBrown[1]);
}

Image desertPyramids() {
    Image img = canvas(kSkin[2]);
    bandedSky(img, 0, H, {kDusk[3], kSkin[2], kOrange[3], kSand[3]});
    roundDisc(img, 80, 70, 22, kGold[3]);
    roundDisc(img, 80, 70, 18, kWhite);
    // The largest goes first so that the two smaller ones, which reach into its sides, stand in
    // front. The dunes then cover the bases.
    pyramid(img, 190, 190, 80);
    pyramid(img, 270, 195, 50);
    pyramid(img, 110, 200, 40);
    hillRange(img, WaveProfile(111, 0.02), 196, 8, {kBrown[1], kSand[1], kSand[2]});
    hillRange(img, WaveProfile(112, 0.03), 218, 6, {kBrown[1], kSand[0], kSand[1]});
    return img;
}

void cactus(Image& img, int x, int base, int h) {
    Image c(W, H);
    c.fillRect(x - 3, base - h, 7, h, kGreen[1]);
    c.fillRect(x - 3, base - h, 2, h, kGreen[2]);
    // The arms scale with h in whole numbers. For h 40 and base 190 the left arm covers rows 164
    // to 176.
    c.fillRect(x - 11, base - h * 2 / 3, 5, h / 3, kGreen[1]);
    // Joins arm and trunk: it ends on the arm's last row, 176 in that example, and reaches column
    // x - 3, the trunk's left edge. The right arm is joined the same way, with its last row at
    // 173.
    c.fillRect(x - 11, base - h * 2 / 3 + h / 3 - 4, 9, 4, kGreen[1]);
    c.fillRect(x + 6, base - h / 2 - 6, 5, h / 4, kGreen[1]);
    c.fillRect(x + 3, base - h / 2 + h / 4 - 10, 8, 4, kGreen[1]);
    for (int y = base - h + 3; y < base; y += 4)
        c.set(x + 2, y, kGreen[0]);
    // Trunk and arms are outlined as one layer, so no rim is drawn where they meet.
    img.blit(outlined(c, kGreenDeep), 0, 0);
}

Image desertDesert() {
    Image img = canvas(kSky[1]);
    bandedSky(img, 0, H, {kSky[0], kSky[1], kSky[2], kSand[3]});
    roundDisc(img, 260, 40, 14, kGold[3]);
    // Flat-topped mesas on the horizon.
    const ShapeTones mesa{kClay[0], kClay[1], kClay[2]};
    for (int m = 0; m < 2; ++m) {
        Image s(W, H);
        int x0 = m == 0 ? 20 : 200, w = m == 0 ? 90 : 70, top = m == 0 ? 120 : 130;
        for (int y = top; y < H; ++y) {
            // The sides slope out by one column per 3 rows, while the top keeps its full width w.
            // The first mesa spans x 20 to 109 at row 120 and 10 to 119 at row 150.
            int grow = (y - top) / 3;
            for (int x = x0 - grow; x < x0 + w + grow; ++x)
                s.set(x, y, x < x0 - grow + 4 ? mesa.lit : ((y - top) % 9 == 8 ? mesa.rim : mesa.body));
        }
        img.blit(outlined(s, mesa.rim), 0, 0);
    }
    hillRange(img, WaveProfile(121, 0.02), 176, 12, {kBrown[1], kSand[1], kSand[2]});
    cactus(img, 70, 190, 40);
    cactus(img, 250, 186, 30);
    hillRange(img, WaveProfile(122, 0.025), 206, 10, {kBrown[1], kSand[2], kSand[3]});
    return img;
}

// --- Underground ---

Image undergroundCave() {
    Image img = canvas(kDungeon[1]);
    rockFace(img, 0, 0, W, H, 22, 131, kDungeon[0], kDungeon[2], kDungeon[3], kDungeon[1]);
    const ShapeTones spike{kDungeon[0], kDungeon[3], kGrey[1]};
    Rng r(132);
    // Ceiling spikes are at most 59 long and floor spikes at most 45, so together they cannot
    // close the 240-row cave.
    for (int i = 0; i < 11; ++i)
        rockSpike(img, 10 + i * 30 + r.below(12), 0, 20 + r.below(40), 5 + r.below(5), true, spike);
    for (int i = 0; i < 8; ++i)
        rockSpike(img, 20 + i * 40 + r.below(12), H - 1, 16 + r.below(30), 6 + r.below(5), false, spike);
    const ShapeTones crystal{kCyan[0], kCyan[1], kCyan[2]};
    // The crystals have fixed places and come last, in front of the floor spikes.
    for (int x : {60, 190, 280})
        rockSpike(img, x, H - 1, 26, 4, false, crystal);
    return img;
}

Image brownRockWall() {
    Image img = canvas(kRock[2]);
    WaveProfile w1(141, 0.03), w2(142, 0.05);
    const Rgb layers[5] = {kRock[1], kRock[2], kRock[3], kRock[2], kRock[1]};
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            // Bends the layers by adding two waves to the row. The second is sampled 1.7 times as
            // fast, so the two do not move together.
            double v = y + 10 * w1.at(x) + 4 * w2.at(x * 1.7);
            // A layer is 28 units thick and the five colours repeat after 140. A v of 60 gives
            // 2.14, so layer 2, kRock[3].
            int band = static_cast<int>(v / 28) % 5;
            // The remainder of a negative number is negative; this keeps the index within 0 to 4.
            if (band < 0) band += 5;
            // Uses floor, not a cast, so the fraction stays within 0 to 1 for a negative v too.
            // Below 0.05 is the dark seam, about 1.4 rows, and up to 0.11 the light edge beneath
            // it: v 57 gives 0.036, a seam.
            double frac = v / 28 - std::floor(v / 28);
            Rgb c = layers[band];
            if (frac < 0.05)
                c = kRock[0];
            else if (frac < 0.11)
                c = kBrown[2];
            img.set(x, y, c);
        }
    Rng r(143);
    for (int i = 0; i < 90; ++i) {
        int x = r.below(W), y = r.below(H);
        // A pebble is one light pixel with dark ones to its right and below, as if lit from the
        // upper left.
        img.set(x, y, kBrown[2]);
        img.set(x + 1, y, kRock[0]);
        img.set(x, y + 1, kRock[0]);
    }
    return img;
}

Image rockWallAndPlants() {
    Image img = canvas(kRock[1]);
    rockFace(img, 0, 0, W, H, 18, 151, kRock[0], kRock[1], kRock[2], kBrownDeep);
    Rng r(152);
    // Vines from the top, ferns from the floor.
    for (int i = 0; i < 12; ++i) {
        int x = 8 + i * 27 + r.below(10), len = 30 + r.below(90);
        for (int y = 0; y < len; ++y) {
            // Adding i shifts the sway, so neighbouring vines do not bend in step. The cast cuts
            // towards zero, which leaves mostly -1, 0 or 1.
            int xx = x + static_cast<int>(2 * std::sin(y * 0.15 + i));
            img.set(xx, y, kGreen[0]);
            img.set(xx + 1, y, kGreen[1]);
            // Puts a pair of leaves at rows 3, 10, 17 and so on, placed from the swayed xx so that
            // they stay on the stem.
            if (y % 7 == 3) {
                img.set(xx - 1, y, kGreen[2]);
                img.set(xx - 2, y + 1, kGreen[1]);
                img.set(xx + 2, y, kGreen[2]);
                img.set(xx + 3, y + 1, kGreen[1]);
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        int cx = 20 + i * 40 + r.below(10);
        // Seven fronds fan out from one root: the middle tip is at row 218, the outermost at 227,
        // 15 columns away. For a negative odd k the remainder is -1, which still counts as true,
        // so the colours match on both sides.
        for (int k = -3; k <= 3; ++k)
            line(img, cx, H - 1, cx + k * 5, H - 22 + std::abs(k) * 3, k % 2 ? kGreen[1] : kGreen[2]);
    }
    return img;
}

Image darkPipes() {
    Image img = canvas(kDungeon[0]);
    bandedSky(img, 0, H, {kDungeon[0], kDungeon[1], kDungeon[0]});
    auto pipeV = [&](int x, int w, Rgb rim, Rgb body, Rgb lit) {
        img.fillRect(x, 0, w, H, body);
        img.fillRect(x + 2, 0, 3, H, lit);
        vline(img, x, 0, H - 1, rim);
        vline(img, x + w - 1, 0, H - 1, rim);
        // Collars sit at rows 20, 80, 140 and 200, 2 pixels wider than the pipe on either side.
        // They come after the rims so that they cover them.
        for (int y = 20; y < H; y += 60) {
            img.fillRect(x - 2, y, w + 4, 6, body);
            frameRect(img, x - 3, y - 1, w + 6, 8, rim);
        }
    };
    auto pipeH = [&](int y, int h, Rgb rim, Rgb body, Rgb lit) {
        img.fillRect(0, y, W, h, body);
        img.fillRect(0, y + 2, W, 3, lit);
        hline(img, 0, W - 1, y, rim);
        hline(img, 0, W - 1, y + h - 1, rim);
        for (int x = 30; x < W; x += 80) {
            img.fillRect(x, y - 2, 6, h + 4, body);
            frameRect(img, x - 1, y - 3, 8, h + 6, rim);
        }
    };
    // The order of these calls decides which pipe passes in front: the violet upright crosses over
    // the pipe at 70 but runs behind the one at 170.
    pipeV(40, 20, kInk, kMoss[0], kMoss[1]);
    pipeV(250, 26, kInk, kMoss[0], kMoss[1]);
    pipeH(70, 18, kInk, kViolet[1], kViolet[3]);
    pipeV(150, 14, kInk, kViolet[1], kViolet[3]);
    pipeH(170, 24, kInk, kMoss[0], kMoss[1]);
    // Drips of light at the joints.
    for (int x : {46, 258})
        ditherRect(img, x, 72, 4, 14, kMoss[2]);
    return img;
}

// --- Castle ---

Image castleDungeon() {
    Image img = canvas(kDungeon[1]);
    brickWall(img, 0, 0, W, H, 20, 10, kDungeon[0], kDungeon[2], kDungeon[3], 161, kDungeon[1]);
    for (int x : {50, 250}) {
        img.fillRect(x, 30, 24, 30, kInk);
        // Bars at x + 3, 9, 15 and 21 fall evenly within the 24-wide opening; the frame goes on
        // last, one pixel outside it.
        for (int k = 0; k < 4; ++k)
            vline(img, x + 3 + k * 6, 30, 59, kGrey[1]);
        hline(img, x, x + 23, 44, kGrey[1]);
        frameRect(img, x - 1, 29, 26, 32, kGrey[0]);
    }
    // Square 3x3 rings repeated every 4 rows form two chains hanging from the top edge.
    for (int x : {150, 170}) {
        for (int y = 0; y < 120; y += 4)
            frameRect(img, x, y, 3, 3, kGrey[1]);
    }
    for (int x : {105, 210}) {
        // The glow is laid down first, so that handle and flame stay solid on top of it.
        ditherRect(img, x - 14, 70, 30, 30, kRock[2]);
        img.fillRect(x - 1, 90, 3, 12, kBrown[0]);
        roundDisc(img, x, 86, 3, kOrange[2]);
        roundDisc(img, x, 85, 1, kGold[3]);
    }
    // The band painter serves for the floor here. It starts at row 200 and covers the wall's lower
    // bricks.
    bandedSky(img, 200, H, {kDungeon[1], kDungeon[0]});
    return img;
}

Image plodkinHall() {
    Image img = canvas(kGrey[1]);
    brickWall(img, 0, 0, W, H, 24, 12, kGrey[0], kGrey[1], kGrey[2], 171, kGrey[0]);
    const ShapeTones stone{kInk, kGrey[2], kGrey[3]};
    // Bays between the pillars, each with a tall arched window onto the sky.
    for (int i = 0; i < 4; ++i) {
        // Centres the bay: the first two pillars, placed below at i * 80 - 10 and 18 wide, end at
        // 7 and begin at 70.
        int cx = 39 + i * 80;
        img.fillRect(cx - 13, 60, 26, 90, kInk);
        roundDisc(img, cx, 60, 13, kInk);
        // The sky is inset by one pixel in both the rectangle and the disc, which leaves the ink
        // beneath as an arched outline.
        img.fillRect(cx - 12, 60, 24, 89, kSky[1]);
        roundDisc(img, cx, 60, 12, kSky[1]);
        ditherRect(img, cx - 12, 110, 24, 39, kSky[2]);
        vline(img, cx, 48, 148, kGrey[0]);
        hline(img, cx - 12, cx + 11, 92, kGrey[0]);
        img.fillRect(cx - 16, 150, 32, 4, kGrey[3]);
        hline(img, cx - 16, cx + 15, 154, kInk);
    }
    for (int i = 0; i < 5; ++i)
        pillar(img, i * 80 - 10, 18, 10, 220, stone, kGrey[1]);
    // A banner hangs from every pillar.
    for (int i = 0; i < 5; ++i) {
        // A banner 14 wide at this x leaves 2 pixels of the 18-wide pillar showing on either side.
        // It must follow the pillars.
        int bx = i * 80 - 8;
        img.fillRect(bx, 24, 14, 60, kRed[1]);
        img.fillRect(bx, 24, 3, 60, kRed[2]);
        // Works inwards from both edges and lengthens the columns by k / 2, so the hem comes to a
        // point at row 87 in the middle.
        for (int k = 0; k < 7; ++k) {
            vline(img, bx + k, 84, 84 + k / 2, kRed[1]);
            vline(img, bx + 13 - k, 84, 84 + k / 2, kRed[1]);
        }
        roundDisc(img, bx + 7, 48, 3, kGold[2]);
        img.set(bx + 6, 47, kGold[3]);
        vline(img, bx - 1, 24, 86, kRedDeep);
        vline(img, bx + 14, 24, 86, kRedDeep);
        hline(img, bx - 1, bx + 14, 23, kRedDeep);
    }
    img.fillRect(0, 220, W, 20, kGrey[0]);
    hline(img, 0, W - 1, 220, kInk);
    return img;
}

Image castlePillars() {
    Image img = canvas(kDungeon[2]);
    brickWall(img, 0, 0, W, H, 30, 14, kDungeon[1], kDungeon[2], kDungeon[3], 181, kDungeon[1]);
    // Arches between the pillars, in shadow.
    for (int i = 0; i < 4; ++i) {
        // The 44-wide arches are centred between the 24-wide pillars: the first covers 18 to 61,
        // which leaves 6 pixels of brick beside the pillars at -12 to 11 and 68 to 91.
        int cx = 40 + i * 80;
        img.fillRect(cx - 22, 80, 44, 140, kDungeon[0]);
        roundDisc(img, cx, 80, 22, kDungeon[0]);
        ditherRect(img, cx - 22, 60, 44, 160, kDungeon[1]);
    }
    const ShapeTones stone{kInk, kGrey[1], kGrey[2]};
    for (int i = 0; i < 5; ++i)
        pillar(img, i * 80 - 12, 24, 0, 225, stone, kGrey[0]);
    // The floor starts right below row 225, to which the pillars are drawn.
    img.fillRect(0, 226, W, 14, kDungeon[0]);
    return img;
}

// --- Ghost ---

Image ghostHouse() {
    Image img = canvas(kPurple[0]);
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            img.set(x, y, (x / 10) % 2 ? kPurple[0] : kViolet[1]);
    // Wainscot of dark planks.
    brickWall(img, 0, 160, W, 80, 16, 80, kInk, kDusk[0], kPurple[0]);
    // Rail and shadow fill rows 158 and 159, directly above the planks, which begin at 160.
    hline(img, 0, W - 1, 158, kPurple[2]);
    hline(img, 0, W - 1, 159, kInk);
    for (int x : {60, 220}) {
        img.fillRect(x, 40, 44, 80, kNight[1]);
        stars(img, static_cast<uint32_t>(x), 12, 0, kGrey[2], kWhite);
        moon(img, x + 30, 60, 8, kGold[3], kGold[2], kNight[1]);
        // The glazing bars follow the stars and the moon, so they cross in front of them; the two
        // frames then close the window.
        img.fillRect(x + 20, 40, 4, 80, kBrown[0]);
        img.fillRect(x, 78, 44, 4, kBrown[0]);
        frameRect(img, x - 2, 38, 48, 84, kBrownDeep);
        frameRect(img, x - 3, 37, 50, 86, kBrown[1]);
        // Torn curtains.
        for (int k = 0; k < 10; ++k) {
            // k / 2 puts two strips in one column, where the longer one shows. The lengths jump
            // about through the remainder, so the hem looks torn: the first columns end at 107,
            // 114 and 115.
            vline(img, x - 6 + k / 2, 36, 100 + (k * 7) % 20, kRed[0]);
            vline(img, x + 50 - k / 2, 36, 96 + (k * 5) % 24, kRed[0]);
        }
    }
    // Picture frame and cobwebs.
    img.fillRect(140, 60, 40, 50, kMint[0]);
    roundDisc(img, 160, 82, 10, kMint[1]);
    frameRect(img, 138, 58, 44, 54, kGold[1]);
    // Joins (0, k) to (k, 0), five threads of growing length across the corner, mirrored on the
    // right. The long diagonals drawn afterwards hold them together.
    for (int k = 0; k < 30; k += 6) {
        line(img, 0, k, k, 0, kGrey[2]);
        line(img, W - 1, k, W - 1 - k, 0, kGrey[2]);
    }
    line(img, 0, 0, 30, 30, kGrey[2]);
    line(img, W - 1, 0, W - 31, 30, kGrey[2]);
    return img;
}

// --- Battle ---

Image battleManor() {
    Image img = canvas(kDusk[1]);
    bandedSky(img, 0, H, {kDusk[0], kDusk[1], kDusk[2], kDusk[3]});
    moon(img, 250, 50, 16, kGold[3], kGold[2], kDusk[1]);
    stars(img, 191, 40, 80, kDusk[3], kWhite);
    // The manor: a dark mass with gables and lit windows.
    const Rgb mass = kInk, roof = kDusk[0];
    img.fillRect(70, 110, 180, 130, mass);
    // Each row up is one column shorter at both ends, from 70 to 250 at row 110 to 109 to 211 at
    // row 71, so the roof has a flat ridge.
    for (int k = 0; k < 40; ++k) {
        hline(img, 70 + k, 250 - k, 110 - k, roof);
    }
    img.fillRect(40, 140, 40, 100, mass);
    img.fillRect(240, 130, 50, 110, mass);
    for (int k = 0; k < 25; ++k) {
        hline(img, 40 + k, 80 - k, 140 - k, roof);
        hline(img, 240 + k, 290 - k, 130 - k, roof);
    }
    img.fillRect(200, 50, 10, 40, mass);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            int x = 86 + col * 32, y = 126 + row * 30;
            // Numbers the windows 0 to 14 and darkens 1, 4, 7, 10 and 13. A row has five windows,
            // so the dark ones shift from row to row and do not line up.
            bool lit = (row * 5 + col) % 3 != 1;
            img.fillRect(x, y, 10, 14, lit ? kGold[2] : kNight[2]);
            vline(img, x + 4, y, y + 13, mass);
        }
    // Iron fence.
    for (int x = 0; x < W; x += 6) {
        // The fence is drawn after the house and stands in front of it: posts every 6 columns from
        // row 206 down, with a grey tip one pixel above.
        vline(img, x, 206, H - 1, kInk);
        img.set(x, 205, kGrey[1]);
    }
    hline(img, 0, W - 1, 212, kInk);
    hline(img, 0, W - 1, 230, kInk);
    img.fillRect(0, 232, W, 8, kBlack);
    return img;
}

Image plodkinPillars() {
    Image img = canvas(kDusk[2]);
    bandedSky(img, 0, H, {kRed[0], kDusk[2], kDusk[3], kSkin[2], kOrange[3]});
    roundDisc(img, 160, 150, 40, kOrange[3]);
    roundDisc(img, 160, 150, 34, kGold[3]);
    const ShapeTones stone{kInk, kCinder[2], kCinder[3]};
    // Left edges and tops are matched by index. The pillars follow the sun and stand before it;
    // the hills at the end cover their feet.
    const int xs[5] = {20, 90, 200, 250, 290}, tops[5] = {60, 90, 70, 110, 50};
    for (int i = 0; i < 5; ++i)
        pillar(img, xs[i], 20, tops[i], 230, stone, kCinder[1]);
    hillRange(img, WaveProfile(201, 0.03), 218, 6, {kInk, kCinder[0], kCinder[1]});
    return img;
}

// --- Bonus ---

Image starryNight() {
    Image img = canvas(kNight[1]);
    nightSky(img, 211);
    // A ribbon of faint light across the sky.
    WaveProfile band(212, 0.02);
    for (int x = 0; x < W; ++x) {
        int y = 60 + static_cast<int>(20 * band.at(x));
        // A checkerboard of pixels lets the sky show through, so the ribbon looks faint. The upper
        // five rows are navy, the lower five a night tone.
        for (int k = 0; k < 10; ++k)
            if (((x + k) & 1) == 0) img.set(x, y + k, k < 5 ? kNavy[2] : kNight[3]);
    }
    moon(img, 60, 40, 14, kGold[3], kGold[2], kNight[1]);
    hillRange(img, WaveProfile(213, 0.02), 200, 14, {kNight[0], kNight[1], kNight[2]});
    return img;
}

Image hillsAtNight() {
    Image img = canvas(kNight[1]);
    nightSky(img, 221);
    moon(img, 240, 60, 22, kGreyPale, kGrey[3], kNight[1]);
    // The three ranges go from far to near, each lower down and in darker tones than the one
    // before, and each covers the foot of the last.
    hillRange(img, WaveProfile(222, 0.02), 140, 18, {kNight[0], kNight[2], kNight[3]});
    hillRange(img, WaveProfile(223, 0.03), 176, 14, {kNight[0], kNight[1], kNight[2]});
    hillRange(img, WaveProfile(224, 0.035), 206, 10, {kBlack, kNight[0], kNight[1]});
    return img;
}

// Pairs an output file name with its painter. make takes no arguments, so spottedHills, which
// needs a flag, is reached through two small wrappers.
struct Background {
    const char* name;
    Image (*make)();
};

Image greenSpottedHills() {
    return spottedHills(false);
}
Image blueSpottedHills() {
    return spottedHills(true);
}

// The names become part of the output paths, and the table's order is the order of writing. A new
// scene appears in the output once it has a row here.
const Background kBackgrounds[] = {
    {"Land_Classic.png", landClassic},
    {"Castle_Dungeon.png", castleDungeon},
    {"Desert_Pyramids.png", desertPyramids},
    {"Ghost_GhostHouse.png", ghostHouse},
    {"Underground_Cave.png", undergroundCave},
    {"Clouds_AboveTheClouds.png", aboveTheClouds},
    {"Castle_PlodkinHall.png", plodkinHall},
    {"Platforms_GreenSpottedHills.png", greenSpottedHills},
    {"Snow_SnowTrees.png", snowTrees},
    {"Desert_Desert.png", desertDesert},
    {"Underground_BrownRockWall.png", brownRockWall},
    {"Land_CastleWall.png", landCastleWall},
    {"Clouds_Clouds.png", cloudsCloudsEverywhere},
    {"Land_GreenMountains.png", landGreenMountains},
    {"Land_InTheTrees.png", landInTheTrees},
    {"Battle_Manor.png", battleManor},
    {"Platforms_JaggedGreenStones.png", jaggedGreenStones},
    {"Underground_RockWallAndPlants.png", rockWallAndPlants},
    {"Underground_DarkPipes.png", darkPipes},
    {"Bonus_StarryNight.png", starryNight},
    {"Platforms_CloudsAndWaterfalls.png", cloudsAndWaterfalls},
    {"Battle_PlodkinPillars.png", plodkinPillars},
    {"Bonus_HillsAtNight.png", hillsAtNight},
    {"Castle_CastlePillars.png", castlePillars},
    {"Land_GreenHillsAndClouds.png", landGreenHillsAndClouds},
    {"Platforms_BlueSpottedHills.png", blueSpottedHills},
};

} // namespace

} // namespace art

void generateBackgrounds(Output& out) {
    using namespace art;
    for (const auto& b : kBackgrounds) {
        Image img = b.make().scaledUp(2);
        // The check runs on the doubled picture before it is written, so a rejected one is not
        // output, though those earlier in the table already are.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.get(x, y) == kMagenta) {
                    // The position is in the doubled picture: halve it to find the painted pixel,
                    // so 100,60 points to 50,30 in the scene.
                    std::fprintf(stderr, "%s: background %s has a transparent pixel at %d,%d\n",
                                 kGeneratorName, b.name, x, y);
                    // Stops the whole generator with a failure status at the first bad pixel.
                    std::exit(1);
                }
        out.write(std::string("gfx/packs/Classic/backgrounds/") + b.name, img.pngBytes());
    }
}
