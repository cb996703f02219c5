// The 640x480 backgrounds, one composition per name. Each is painted at 320x240 from flat
// shapes and doubled; every pixel is opaque and none is the transparent colour.
#include "art/scenery.h"
#include "contentgen.h"

#include <cstdio>
#include <cstdlib>

namespace art2 {
namespace {

constexpr int W = 320, H = 240;

Image canvas(Rgb fill) {
    return Image(W, H, fill);
}

const Ramp kFarHills{kFarHill1, kFarHill2, kFarHill3};
const Ramp kNearHills{kNearHill1, kNearHill2, kNearHill3};
const Ramp kTreeGreen{kGreen0, kGreen1, kGreen2};
const Ramp kPineSnow{kBlue0, art::kMoss[0], art::kMoss[1]};

void daySky(Image& img) {
    bandedSky(img, 0, H, {kSky1, kSky2, kSky3, kSky4});
}

void nightSky(Image& img, uint32_t seed) {
    bandedSky(img, 0, H, {kNight0, kNight1, kNight2, kNight3});
    stars(img, seed, 140, 170, kGrey3, kWhite);
}

void dayClouds(Image& img, uint32_t seed, int count, int yMax) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        int x = (i * W) / count + r.range(W / count), y = 18 + r.range(yMax);
        cloud(img, x, y, 5 + r.range(5), kWhite, kSky4, kMagenta);
    }
}

// --- Land ---

Image landClassic() {
    Image img = canvas(kSky1);
    daySky(img);
    cloud(img, 52, 42, 9, kWhite, kSky4, kMagenta);
    cloud(img, 200, 28, 7, kWhite, kSky4, kMagenta);
    cloud(img, 280, 70, 6, kWhite, kSky4, kMagenta);
    hillRange(img, Wave(11, 0.025), 148, 22, kFarHills);
    for (int x : {30, 120, 250})
        roundHill(img, x, 70, 120 + (x % 40), kNearHills);
    hillRange(img, Wave(12, 0.03), 196, 10, kNearHills);
    for (int x : {70, 180, 300})
        roundTree(img, x, 200, 30, kTreeGreen, kBrown1);
    return img;
}

Image landCastleWall() {
    Image img = canvas(kSky1);
    daySky(img);
    dayClouds(img, 21, 4, 50);
    hillRange(img, Wave(22, 0.02), 150, 14, kFarHills);
    // The wall with its crenellations and round towers.
    const int wallTop = 130;
    brickWall(img, 0, wallTop, W, H - wallTop, 12, 6, kGrey1, kGrey3, kGrey4, 23, kGrey2);
    for (int x = 0; x < W; x += 16)
        brickWall(img, x, wallTop - 8, 9, 8, 9, 4, kGrey1, kGrey3, kGrey4);
    hline(img, 0, W - 1, wallTop, kInk);
    for (int tx : {60, 230}) {
        brickWall(img, tx, 80, 40, H - 80, 10, 6, kGrey1, kGrey4, kGrey5, 24, kGrey3);
        for (int x = tx - 4; x < tx + 44; x += 12)
            brickWall(img, x, 70, 8, 10, 8, 5, kGrey1, kGrey4, kGrey5);
        frameRect(img, tx, 80, 40, H - 80, kInk);
        img.fillRect(tx + 16, 100, 8, 14, kInk);
        img.fillRect(tx + 17, 102, 6, 12, kBlue0);
    }
    hillRange(img, Wave(25, 0.04), 214, 6, kNearHills);
    return img;
}

Image landGreenMountains() {
    Image img = canvas(kSky1);
    daySky(img);
    dayClouds(img, 31, 3, 30);
    const Ramp rock{art::kMoss[0], art::kMoss[1], art::kMoss[2]};
    const int peaks[4][3] = {{40, 70, 60}, {140, 40, 80}, {240, 60, 70}, {320, 90, 50}};
    for (const auto& p : peaks) {
        Image m(W, H);
        for (int y = p[1]; y < H; ++y) {
            int half = (y - p[1]) * p[2] / 70;
            for (int i = -half; i <= half; ++i) {
                bool snow = y < p[1] + 14 + (std::abs(i) % 5);
                m.set(p[0] + i, y, snow ? (i < 0 ? kWhite : kIce2) : (i < 0 ? rock.lit : rock.body));
            }
        }
        img.blit(outlined(m, rock.rim), 0, 0);
    }
    hillRange(img, Wave(32, 0.03), 176, 12, kFarHills);
    hillRange(img, Wave(33, 0.035), 204, 9, kNearHills);
    return img;
}

Image landInTheTrees() {
    Image img = canvas(art::kMint[1]);
    bandedSky(img, 0, H, {art::kMint[0], art::kMint[1], art::kMint[2], art::kMint[3]});
    Rng r(41);
    // Far trunks pale, near trunks dark and wide.
    for (int layer = 0; layer < 2; ++layer) {
        Rgb body = layer == 0 ? art::kMoss[2] : kBrown1, lit = layer == 0 ? art::kMoss[3] : kBrown2;
        for (int i = 0; i < 6; ++i) {
            int w = layer == 0 ? 8 + r.range(5) : 14 + r.range(8);
            int x = i * 56 + r.range(30) + layer * 24;
            img.fillRect(x, 0, w, H, body);
            img.fillRect(x, 0, 2, H, lit);
            vline(img, x - 1, 0, H - 1, layer == 0 ? art::kMoss[1] : kBrown0);
            vline(img, x + w, 0, H - 1, layer == 0 ? art::kMoss[1] : kBrown0);
        }
    }
    // Canopy along the top.
    for (int x = -10; x < W + 20; x += 18) {
        int y = 8 + (x * 7) % 13;
        fillCircle(img, x, y, 16, kGreen1);
        fillCircle(img, x - 4, y - 4, 10, kGreen2);
    }
    ditherRect(img, 90, 40, 20, 150, art::kMint[3]);
    ditherRect(img, 210, 50, 14, 140, art::kMint[3]);
    hillRange(img, Wave(42, 0.05), 214, 5, kNearHills);
    return img;
}

Image landGreenHillsAndClouds() {
    Image img = canvas(kSky1);
    daySky(img);
    cloud(img, 90, 54, 12, kWhite, kSky4, kSky3);
    cloud(img, 250, 36, 10, kWhite, kSky4, kSky3);
    cloud(img, 20, 110, 6, kWhite, kSky4, kMagenta);
    hillRange(img, Wave(51, 0.018), 160, 24, kFarHills);
    hillRange(img, Wave(52, 0.026), 190, 16, kNearHills);
    for (int x : {40, 150, 220, 290})
        roundTree(img, x, 196 + (x % 7), 26 + (x % 9), kTreeGreen, kBrown1);
    return img;
}

// --- Platforms ---

Image spottedHills(bool blue) {
    Image img = canvas(kSky1);
    if (blue)
        bandedSky(img, 0, H, {kDusk2, kDusk3, kDusk4, kDusk5});
    else
        daySky(img);
    dayClouds(img, blue ? 61 : 62, 3, 40);
    const Ramp green{kGreen0, kGreen2, kGreen3}, greenFar{kFarHill1, kFarHill2, kFarHill3};
    const Ramp blueR{kBlue0, kBlue2, kBlue3}, blueFar{kBlue1, art::kNavy[3], art::kSteel[3]};
    const Ramp& far = blue ? blueFar : greenFar;
    const Ramp& near = blue ? blueR : green;
    const int farX[5] = {20, 90, 170, 240, 310}, farTop[5] = {90, 60, 100, 70, 110};
    for (int i = 0; i < 5; ++i)
        roundHill(img, farX[i], 44, farTop[i], far, far.lit, 70 + i);
    const int nearX[4] = {50, 140, 220, 300}, nearTop[4] = {130, 150, 120, 160};
    for (int i = 0; i < 4; ++i)
        roundHill(img, nearX[i], 56, nearTop[i], near, near.lit, 80 + i);
    return img;
}

Image jaggedGreenStones() {
    Image img = canvas(kSky2);
    daySky(img);
    dayClouds(img, 71, 3, 50);
    const Ramp stone{kGreen0, kNearHill2, kNearHill3};
    Rng r(72);
    for (int i = 0; i < 9; ++i) {
        int x = i * 38 + r.range(16), top = 70 + r.range(70), w = 18 + r.range(16);
        Image s(W, H);
        for (int y = top; y < H; ++y) {
            double t = double(y - top) / (H - top);
            int half = static_cast<int>(w * (0.25 + 0.75 * std::min(1.0, t * 3)));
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
    Image img = canvas(kSky1);
    daySky(img);
    const Ramp cliff{kRock0, kRock3, kRock4};
    const int xs[3] = {20, 140, 250}, ws[3] = {60, 50, 70}, tops[3] = {80, 110, 60};
    for (int i = 0; i < 3; ++i) {
        Image c(W, H);
        c.fillRect(xs[i], tops[i], ws[i], H - tops[i], cliff.body);
        c.fillRect(xs[i], tops[i], 4, H - tops[i], cliff.lit);
        Rng cracks(300 + i);
        for (int y = tops[i] + 10; y < H; y += 8) {
            int x0 = xs[i] + 5 + cracks.range(ws[i] - 20), len = 4 + cracks.range(10);
            hline(c, x0, x0 + len, y, kRock2);
            c.set(x0 + len + 1, y + 1, kRock2);
        }
        c.fillRect(xs[i] - 2, tops[i] - 4, ws[i] + 4, 6, kNearHill2);
        hline(c, xs[i] - 2, xs[i] + ws[i] + 1, tops[i] - 4, kNearHill3);
        img.blit(outlined(c, cliff.rim), 0, 0);
        // The fall, pouring from a notch in the cliff top.
        int fx = xs[i] + ws[i] / 2 - 6;
        for (int y = tops[i] + 2; y < H; ++y)
            for (int k = 0; k < 12; ++k) {
                int band = (k + (k % 3 == 0 ? 1 : 0)) % 4;
                const Rgb streak[4] = {kSky4, kBlue3, kBlue4, kSky3};
                img.set(fx + k, y, (y + k * 5) % 13 == 0 ? kWhite : streak[band]);
            }
        vline(img, fx - 1, tops[i] + 2, H - 1, kBlue1);
        vline(img, fx + 12, tops[i] + 2, H - 1, kBlue1);
    }
    for (int x = -10; x < W + 20; x += 30)
        cloud(img, x, 222 + (x * 3) % 9, 9, kWhite, kSky4, kSky2);
    return img;
}

// --- Clouds ---

Image aboveTheClouds() {
    Image img = canvas(kBlue2);
    bandedSky(img, 0, H, {kBlue1, kBlue2, kBlue3, kSky1, kSky2});
    fillCircle(img, 250, 50, 18, kYellow3);
    fillCircle(img, 250, 50, 15, kWhite);
    dayClouds(img, 81, 3, 60);
    for (int row = 0; row < 3; ++row)
        for (int x = -20 + row * 13; x < W + 30; x += 34) {
            Rgb body = row == 0 ? kSky4 : kWhite, shade = row == 0 ? kSky3 : kSky4;
            cloud(img, x, 170 + row * 22, 11, body, shade, row == 2 ? kSky2 : kMagenta);
        }
    return img;
}

Image cloudsCloudsEverywhere() {
    Image img = canvas(kSky1);
    daySky(img);
    Rng r(91);
    for (int i = 0; i < 14; ++i) {
        int x = r.range(W + 40) - 20, y = 16 + i * 16;
        int size = 4 + r.range(8);
        cloud(img, x, y, size, kWhite, kSky4, i % 3 == 0 ? kSky3 : kMagenta);
    }
    return img;
}

// --- Snow ---

Image snowTrees() {
    Image img = canvas(kSky3);
    bandedSky(img, 0, H, {kSky2, kSky3, kSky4, kIce3});
    const Ramp snowHill{kIce1, kIce3, kWhite};
    hillRange(img, Wave(101, 0.02), 140, 18, {kIce1, kIce2, kIce3});
    for (int i = 0; i < 9; ++i)
        pine(img, 18 + i * 36, 150 + (i % 3) * 6, 34 + (i % 4) * 6, kPineSnow, kBrown1, true);
    hillRange(img, Wave(102, 0.03), 196, 10, snowHill);
    for (int i = 0; i < 6; ++i)
        pine(img, 30 + i * 54, 214, 44, kPineSnow, kBrown1, true);
    Rng r(103);
    for (int i = 0; i < 120; ++i) {
        int x = r.range(W), y = r.range(H);
        img.set(x, y, kWhite);
    }
    return img;
}

// --- Desert ---

void pyramid(Image& img, int cx, int base, int h) {
    for (int y = base - h; y <= base; ++y) {
        int half = y - (base - h);
        for (int i = -half; i <= half; ++i) {
            Rgb c = i < 0 ? kSand3 : kSand1;
            if ((y - (base - h)) % 6 == 5) c = i < 0 ? kSand2 : kBrown2;
            img.set(cx + i, y, c);
        }
        img.set(cx - half - 1, y, kBrown1);
        img.set(cx + half + 1, y, kBrown1);
    }
    vline(img, cx, base - h, base, kBrown2);
}

Image desertPyramids() {
    Image img = canvas(kDusk5);
    bandedSky(img, 0, H, {kDusk4, kDusk5, kOrange3, kSand4});
    fillCircle(img, 80, 70, 22, kYellow3);
    fillCircle(img, 80, 70, 18, kWhite);
    pyramid(img, 190, 190, 80);
    pyramid(img, 270, 195, 50);
    pyramid(img, 110, 200, 40);
    hillRange(img, Wave(111, 0.02), 196, 8, {kBrown2, kSand2, kSand3});
    hillRange(img, Wave(112, 0.03), 218, 6, {kBrown2, kSand1, kSand2});
    return img;
}

void cactus(Image& img, int x, int base, int h) {
    Image c(W, H);
    c.fillRect(x - 3, base - h, 7, h, kGreen2);
    c.fillRect(x - 3, base - h, 2, h, kGreen3);
    c.fillRect(x - 11, base - h * 2 / 3, 5, h / 3, kGreen2);
    c.fillRect(x - 11, base - h * 2 / 3 + h / 3 - 4, 9, 4, kGreen2);
    c.fillRect(x + 6, base - h / 2 - 6, 5, h / 4, kGreen2);
    c.fillRect(x + 3, base - h / 2 + h / 4 - 10, 8, 4, kGreen2);
    for (int y = base - h + 3; y < base; y += 4)
        c.set(x + 2, y, kGreen1);
    img.blit(outlined(c, kGreen0), 0, 0);
}

Image desertDesert() {
    Image img = canvas(kSky2);
    bandedSky(img, 0, H, {kSky1, kSky2, kSky3, kSand4});
    fillCircle(img, 260, 40, 14, kYellow3);
    // Flat-topped mesas on the horizon.
    const Ramp mesa{art::kClay[0], art::kClay[1], art::kClay[2]};
    for (int m = 0; m < 2; ++m) {
        Image s(W, H);
        int x0 = m == 0 ? 20 : 200, w = m == 0 ? 90 : 70, top = m == 0 ? 120 : 130;
        for (int y = top; y < H; ++y) {
            int grow = (y - top) / 3;
            for (int x = x0 - grow; x < x0 + w + grow; ++x)
                s.set(x, y, x < x0 - grow + 4 ? mesa.lit : ((y - top) % 9 == 8 ? mesa.rim : mesa.body));
        }
        img.blit(outlined(s, mesa.rim), 0, 0);
    }
    hillRange(img, Wave(121, 0.02), 176, 12, {kBrown2, kSand2, kSand3});
    cactus(img, 70, 190, 40);
    cactus(img, 250, 186, 30);
    hillRange(img, Wave(122, 0.025), 206, 10, {kBrown2, kSand3, kSand4});
    return img;
}

// --- Underground ---

Image undergroundCave() {
    Image img = canvas(kDungeon1);
    rockFace(img, 0, 0, W, H, 22, 131, kDungeon0, kDungeon2, kDungeon3, kDungeon1);
    const Ramp spike{kDungeon0, kDungeon3, kGrey2};
    Rng r(132);
    for (int i = 0; i < 11; ++i)
        rockSpike(img, 10 + i * 30 + r.range(12), 0, 20 + r.range(40), 5 + r.range(5), true, spike);
    for (int i = 0; i < 8; ++i)
        rockSpike(img, 20 + i * 40 + r.range(12), H - 1, 16 + r.range(30), 6 + r.range(5), false, spike);
    const Ramp crystal{kCyan1, kCyan2, kCyan3};
    for (int x : {60, 190, 280})
        rockSpike(img, x, H - 1, 26, 4, false, crystal);
    return img;
}

Image brownRockWall() {
    Image img = canvas(kRock2);
    Wave w1(141, 0.03), w2(142, 0.05);
    const Rgb layers[5] = {kRock1, kRock2, kRock3, kRock2, kRock1};
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            double v = y + 10 * w1.at(x) + 4 * w2.at(x * 1.7);
            int band = static_cast<int>(v / 28) % 5;
            if (band < 0) band += 5;
            double frac = v / 28 - std::floor(v / 28);
            Rgb c = layers[band];
            if (frac < 0.05)
                c = kRock0;
            else if (frac < 0.11)
                c = kRock4;
            img.set(x, y, c);
        }
    Rng r(143);
    for (int i = 0; i < 90; ++i) {
        int x = r.range(W), y = r.range(H);
        img.set(x, y, kRock4);
        img.set(x + 1, y, kRock0);
        img.set(x, y + 1, kRock0);
    }
    return img;
}

Image rockWallAndPlants() {
    Image img = canvas(kRock1);
    rockFace(img, 0, 0, W, H, 18, 151, kRock0, kRock1, kRock2, kBrown0);
    Rng r(152);
    // Vines from the top, ferns from the floor.
    for (int i = 0; i < 12; ++i) {
        int x = 8 + i * 27 + r.range(10), len = 30 + r.range(90);
        for (int y = 0; y < len; ++y) {
            int xx = x + static_cast<int>(2 * std::sin(y * 0.15 + i));
            img.set(xx, y, kGreen1);
            img.set(xx + 1, y, kGreen2);
            if (y % 7 == 3) {
                img.set(xx - 1, y, kGreen3);
                img.set(xx - 2, y + 1, kGreen2);
                img.set(xx + 2, y, kGreen3);
                img.set(xx + 3, y + 1, kGreen2);
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        int cx = 20 + i * 40 + r.range(10);
        for (int k = -3; k <= 3; ++k)
            line(img, cx, H - 1, cx + k * 5, H - 22 + std::abs(k) * 3, k % 2 ? kGreen2 : kGreen3);
    }
    return img;
}

Image darkPipes() {
    Image img = canvas(kDungeon0);
    bandedSky(img, 0, H, {kDungeon0, kDungeon1, kDungeon0});
    auto pipeV = [&](int x, int w, Rgb rim, Rgb body, Rgb lit) {
        img.fillRect(x, 0, w, H, body);
        img.fillRect(x + 2, 0, 3, H, lit);
        vline(img, x, 0, H - 1, rim);
        vline(img, x + w - 1, 0, H - 1, rim);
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
    pipeV(40, 20, kInk, art::kMoss[0], art::kMoss[1]);
    pipeV(250, 26, kInk, art::kMoss[0], art::kMoss[1]);
    pipeH(70, 18, kInk, art::kViolet[1], art::kViolet[3]);
    pipeV(150, 14, kInk, art::kViolet[1], art::kViolet[3]);
    pipeH(170, 24, kInk, art::kMoss[0], art::kMoss[1]);
    // Drips of light at the joints.
    for (int x : {46, 258})
        ditherRect(img, x, 72, 4, 14, art::kMoss[2]);
    return img;
}

// --- Castle ---

Image castleDungeon() {
    Image img = canvas(kDungeon1);
    brickWall(img, 0, 0, W, H, 20, 10, kDungeon0, kDungeon2, kDungeon3, 161, kDungeon1);
    for (int x : {50, 250}) {
        img.fillRect(x, 30, 24, 30, kInk);
        for (int k = 0; k < 4; ++k)
            vline(img, x + 3 + k * 6, 30, 59, kGrey2);
        hline(img, x, x + 23, 44, kGrey2);
        frameRect(img, x - 1, 29, 26, 32, kGrey1);
    }
    for (int x : {150, 170}) {
        for (int y = 0; y < 120; y += 4)
            frameRect(img, x, y, 3, 3, kGrey2);
    }
    for (int x : {105, 210}) {
        ditherRect(img, x - 14, 70, 30, 30, kRock2);
        img.fillRect(x - 1, 90, 3, 12, kBrown1);
        fillCircle(img, x, 86, 3, kOrange2);
        fillCircle(img, x, 85, 1, kYellow3);
    }
    bandedSky(img, 200, H, {kDungeon1, kDungeon0});
    return img;
}

Image plodkinHall() {
    Image img = canvas(kGrey2);
    brickWall(img, 0, 0, W, H, 24, 12, kGrey1, kGrey2, kGrey3, 171, kGrey1);
    const Ramp stone{kInk, kGrey3, kGrey4};
    // Bays between the pillars, each with a tall arched window onto the sky.
    for (int i = 0; i < 4; ++i) {
        int cx = 39 + i * 80;
        img.fillRect(cx - 13, 60, 26, 90, kInk);
        fillCircle(img, cx, 60, 13, kInk);
        img.fillRect(cx - 12, 60, 24, 89, kSky2);
        fillCircle(img, cx, 60, 12, kSky2);
        ditherRect(img, cx - 12, 110, 24, 39, kSky3);
        vline(img, cx, 48, 148, kGrey1);
        hline(img, cx - 12, cx + 11, 92, kGrey1);
        img.fillRect(cx - 16, 150, 32, 4, kGrey4);
        hline(img, cx - 16, cx + 15, 154, kInk);
    }
    for (int i = 0; i < 5; ++i)
        pillar(img, i * 80 - 10, 18, 10, 220, stone, kGrey2);
    // A banner hangs from every pillar.
    for (int i = 0; i < 5; ++i) {
        int bx = i * 80 - 8;
        img.fillRect(bx, 24, 14, 60, kRed2);
        img.fillRect(bx, 24, 3, 60, kRed3);
        for (int k = 0; k < 7; ++k) {
            vline(img, bx + k, 84, 84 + k / 2, kRed2);
            vline(img, bx + 13 - k, 84, 84 + k / 2, kRed2);
        }
        fillCircle(img, bx + 7, 48, 3, kYellow2);
        img.set(bx + 6, 47, kYellow3);
        vline(img, bx - 1, 24, 86, kRed0);
        vline(img, bx + 14, 24, 86, kRed0);
        hline(img, bx - 1, bx + 14, 23, kRed0);
    }
    img.fillRect(0, 220, W, 20, kGrey1);
    hline(img, 0, W - 1, 220, kInk);
    return img;
}

Image castlePillars() {
    Image img = canvas(kDungeon2);
    brickWall(img, 0, 0, W, H, 30, 14, kDungeon1, kDungeon2, kDungeon3, 181, kDungeon1);
    // Arches between the pillars, in shadow.
    for (int i = 0; i < 4; ++i) {
        int cx = 40 + i * 80;
        img.fillRect(cx - 22, 80, 44, 140, kDungeon0);
        fillCircle(img, cx, 80, 22, kDungeon0);
        ditherRect(img, cx - 22, 60, 44, 160, kDungeon1);
    }
    const Ramp stone{kInk, kGrey2, kGrey3};
    for (int i = 0; i < 5; ++i)
        pillar(img, i * 80 - 12, 24, 0, 225, stone, kGrey1);
    img.fillRect(0, 226, W, 14, kDungeon0);
    return img;
}

// --- Ghost ---

Image ghostHouse() {
    Image img = canvas(kPurple1);
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            img.set(x, y, (x / 10) % 2 ? kPurple1 : art::kViolet[1]);
    // Wainscot of dark planks.
    brickWall(img, 0, 160, W, 80, 16, 80, kPurple0, kDusk1, kPurple1);
    hline(img, 0, W - 1, 158, kPurple3);
    hline(img, 0, W - 1, 159, kPurple0);
    for (int x : {60, 220}) {
        img.fillRect(x, 40, 44, 80, kNight1);
        stars(img, static_cast<uint32_t>(x), 12, 0, kGrey3, kWhite);
        moon(img, x + 30, 60, 8, kYellow3, kYellow2, kNight1);
        img.fillRect(x + 20, 40, 4, 80, kBrown1);
        img.fillRect(x, 78, 44, 4, kBrown1);
        frameRect(img, x - 2, 38, 48, 84, kBrown0);
        frameRect(img, x - 3, 37, 50, 86, kBrown2);
        // Torn curtains.
        for (int k = 0; k < 10; ++k) {
            vline(img, x - 6 + k / 2, 36, 100 + (k * 7) % 20, kRed1);
            vline(img, x + 50 - k / 2, 36, 96 + (k * 5) % 24, kRed1);
        }
    }
    // Picture frame and cobwebs.
    img.fillRect(140, 60, 40, 50, kGhost1);
    fillCircle(img, 160, 82, 10, kGhost2);
    frameRect(img, 138, 58, 44, 54, kYellow1);
    for (int k = 0; k < 30; k += 6) {
        line(img, 0, k, k, 0, kGrey3);
        line(img, W - 1, k, W - 1 - k, 0, kGrey3);
    }
    line(img, 0, 0, 30, 30, kGrey3);
    line(img, W - 1, 0, W - 31, 30, kGrey3);
    return img;
}

// --- Battle ---

Image battleManor() {
    Image img = canvas(kDusk2);
    bandedSky(img, 0, H, {kDusk1, kDusk2, kDusk3, kDusk4});
    moon(img, 250, 50, 16, kYellow3, kYellow2, kDusk2);
    stars(img, 191, 40, 80, kDusk4, kWhite);
    // The manor: a dark mass with gables and lit windows.
    const Rgb mass = kInk, roof = kDusk1;
    img.fillRect(70, 110, 180, 130, mass);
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
            bool lit = (row * 5 + col) % 3 != 1;
            img.fillRect(x, y, 10, 14, lit ? kYellow2 : kNight2);
            vline(img, x + 4, y, y + 13, mass);
        }
    // Iron fence.
    for (int x = 0; x < W; x += 6) {
        vline(img, x, 206, H - 1, kInk);
        img.set(x, 205, kGrey2);
    }
    hline(img, 0, W - 1, 212, kInk);
    hline(img, 0, W - 1, 230, kInk);
    img.fillRect(0, 232, W, 8, kBlack);
    return img;
}

Image plodkinPillars() {
    Image img = canvas(kDusk3);
    bandedSky(img, 0, H, {kRed1, kDusk3, kDusk4, kDusk5, kOrange3});
    fillCircle(img, 160, 150, 40, kOrange3);
    fillCircle(img, 160, 150, 34, kYellow3);
    const Ramp stone{kInk, art::kCinder[2], art::kCinder[3]};
    const int xs[5] = {20, 90, 200, 250, 290}, tops[5] = {60, 90, 70, 110, 50};
    for (int i = 0; i < 5; ++i)
        pillar(img, xs[i], 20, tops[i], 230, stone, art::kCinder[1]);
    hillRange(img, Wave(201, 0.03), 218, 6, {kInk, art::kCinder[0], art::kCinder[1]});
    return img;
}

// --- Bonus ---

Image starryNight() {
    Image img = canvas(kNight1);
    nightSky(img, 211);
    // A ribbon of faint light across the sky.
    Wave band(212, 0.02);
    for (int x = 0; x < W; ++x) {
        int y = 60 + static_cast<int>(20 * band.at(x));
        for (int k = 0; k < 10; ++k)
            if (((x + k) & 1) == 0) img.set(x, y + k, k < 5 ? art::kNavy[2] : kNight3);
    }
    moon(img, 60, 40, 14, kYellow3, kYellow2, kNight1);
    hillRange(img, Wave(213, 0.02), 200, 14, {kNight0, kNight1, kNight2});
    return img;
}

Image hillsAtNight() {
    Image img = canvas(kNight1);
    nightSky(img, 221);
    moon(img, 240, 60, 22, kGrey5, kGrey4, kNight1);
    hillRange(img, Wave(222, 0.02), 140, 18, {kNight0, kNight2, kNight3});
    hillRange(img, Wave(223, 0.03), 176, 14, {kNight0, kNight1, kNight2});
    hillRange(img, Wave(224, 0.035), 206, 10, {kBlack, kNight0, kNight1});
    return img;
}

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

} // namespace art2

void generateBackgrounds(const Output& out) {
    using namespace art2;
    for (const auto& b : kBackgrounds) {
        Image img = b.make().scaledUp(2);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.get(x, y) == kMagenta) {
                    std::fprintf(stderr, "contentgen: background %s has a transparent pixel at %d,%d\n",
                                 b.name, x, y);
                    std::exit(1);
                }
        out.write(std::string("gfx/packs/Classic/backgrounds/") + b.name, img.pngBytes());
    }
}
