// Tiles with a fixed meaning: pipes, ice, hazards, the still pictures of the animated tiles
// (lava, water, waterfall, lamp), and the block icons of the preview rows. The last two are
// cut from the game's own sprite sheets so that previews match what the game shows.
#include "art/draw.h"
#include "art/sprites.h"
#include "art/tiles.h"

namespace art {
namespace {

constexpr int N = kTileHalf;
using namespace tiles;

// --- pipes ---

// Colour across a pipe, lit from the low side: the lip spans the full width w, the body is
// inset by one pixel on each side.
Rgb pipeShade(int x, int w, bool lip) {
    const int a = lip ? 0 : 1, b = lip ? w - 1 : w - 2;
    if (x < a || x > b) return kMagenta;
    if (x == a || x == b) return kGreenDeep;
    double t = double(x - a) / (b - a);
    if (t < 0.08) return kGreen[1];
    if (t < 0.22) return kGreen[3];
    if (t < 0.55) return kGreen[2];
    if (t < 0.85) return kGreen[1];
    return kGreen[0];
}

// A vertical pipe piece two tiles wide: 'lipTop' rows of lip at the top (0 for a plain body).
Image verticalPipe(int lipRows) {
    Image img(2 * N, N);
    for (int y = 0; y < N; ++y) {
        bool lip = y < lipRows;
        for (int x = 0; x < 2 * N; ++x) {
            Rgb c = pipeShade(x, 2 * N, lip);
            if (lip && (y == 0 || y == lipRows - 1) && c != kMagenta) c = kGreenDeep;
            if (lip && y == 1 && c != kMagenta && c != kGreenDeep) c = kGreen[3];
            img.set(x, y, c);
        }
    }
    return img;
}

Image transposed(const Image& src) {
    Image out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.set(y, x, src.get(x, y));
    return out;
}

Image pipeTile(int tile) {
    const Image up = verticalPipe(7), body = verticalPipe(0), down = flippedVertically(up);
    const Image left = transposed(up), hbody = transposed(body), right = left.mirrored();
    switch (tile) {
    case PIPE_UP_L:
        return up.crop(0, 0, N, N);
    case PIPE_UP_R:
        return up.crop(N, 0, N, N);
    case PIPE_V_L:
        return body.crop(0, 0, N, N);
    case PIPE_V_R:
        return body.crop(N, 0, N, N);
    case PIPE_DOWN_L:
        return down.crop(0, 0, N, N);
    case PIPE_DOWN_R:
        return down.crop(N, 0, N, N);
    case PIPE_LEFT_T:
        return left.crop(0, 0, N, N);
    case PIPE_LEFT_B:
        return left.crop(0, N, N, N);
    case PIPE_H_T:
        return hbody.crop(0, 0, N, N);
    case PIPE_H_B:
        return hbody.crop(0, N, N, N);
    case PIPE_RIGHT_T:
        return right.crop(0, 0, N, N);
    case PIPE_RIGHT_B:
        return right.crop(0, N, N, N);
    }
    return Image();
}

// --- hazards ---

Image spikesUp() {
    Image img(N, N);
    // Two steel spikes per tile, lit on their left flank.
    for (int s = 0; s < 2; ++s) {
        const int x0 = s * 8;
        for (int y = 1; y < 11; ++y) {
            int half = 1 + (y * 3) / 10;
            for (int x = 4 - half; x < 4 + half; ++x)
                img.set(x0 + x, y, x < 4 ? kGreyPale : kGrey[2]);
        }
    }
    for (int y = 11; y < N; ++y)
        for (int x = 0; x < N; ++x)
            img.set(x, y, y == 11 ? kGrey[3] : (y == N - 1 ? kGrey[0] : kGrey[1]));
    for (int x = 3; x < N; x += 8)
        img.set(x, 13, kGrey[0]);
    Image out = outlined(img, kInk);
    for (int x = 0; x < N; ++x)
        out.set(x, N - 1, kInk);
    return out;
}

Image saw() {
    Image img(N, N);
    const double cx = 7.5, cy = 7.5;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            double dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy);
            double ang = std::atan2(dy, dx);
            double toothR = 6.2 + 1.4 * (std::fmod(ang + 3.14159, 0.7854) / 0.7854);
            if (r <= toothR) {
                Rgb c = r > 5.2 ? (dx + dy < 0 ? kGreyPale : kGrey[2]) : (r > 2.3 ? kGrey[1] : kRed[1]);
                if (r <= 1.2) c = kRed[0];
                img.set(x, y, c);
            }
        }
    img.set(5, 5, kGrey[3]);
    img.set(6, 5, kGrey[3]);
    return outlined(img, kInk);
}

Image hotRock() {
    Image img = groundTile(themeArt(VOLCANO), false, false, false, false);
    Rng r(12);
    for (int x = 0; x < N; ++x) {
        int h = 2 + ((x * 5 + 3) % 7 == 0 ? 2 : (x % 3 == 0 ? 1 : 0));
        for (int y = 0; y < h; ++y)
            img.set(x, y, y == 0 ? kGold[2] : (y == 1 ? kOrange[2] : kOrange[1]));
        if (r.chance(30)) img.set(x, h, kRed[1]);
    }
    return img;
}

// --- pictures cut from the game's sprite sheets ---

// Frame (x, y) of a 32x32-frame sheet of the block family, brought back to the authored
// 16-pixel size. The sheets are drawn doubled, so the reduction is exact: the tile set shows
// the very picture the game animates or draws as a block.
Image sheetFrame(const char* sheet, int x, int y) {
    return blockSheet(sheet).crop(x, y, 32, 32).scaledDown(2);
}

} // namespace

Image specialTile(int tile) {
    if (tile >= PIPE_UP_L && tile <= PIPE_RIGHT_B) return pipeTile(tile);
    const ThemeArt& ice = iceArt();
    switch (tile) {
    case ICE_LEFT:
        return groundTile(ice, true, true, false, true);
    case ICE:
        return groundTile(ice, true, false, false, true);
    case ICE_RIGHT:
        return groundTile(ice, true, false, true, true);
    case ICE_BLOCK:
        return groundTile(ice, true, true, true, true);
    case SPIKES_UP:
        return spikesUp();
    case SPIKES_DOWN:
        return flippedVertically(spikesUp());
    case SAW:
        return saw();
    case HOT_ROCK:
        return hotRock();
    // An animated tile's still picture is the frame its animation starts on.
    case LAVA_0:
    case LAVA_1:
    case LAVA_2:
        return sheetFrame("map/lava.png", 32 * (tile - LAVA_0), 32);
    case WATER_0:
    case WATER_1:
    case WATER_2:
    case WATER_3:
        return sheetFrame("map/water.png", 32 * (tile - WATER_0), 0);
    case LAMP:
        return sheetFrame("map/lamp.png", 0, 0);
    }
    for (int i = 0; i < 3; ++i) {
        if (tile == WATERFALL_UPPER[i]) return sheetFrame("map/waterfall.png", 0, 0);
        if (tile == WATERFALL_LOWER[i]) return sheetFrame("map/waterfall.png", 0, 32);
    }
    return Image();
}

Image blockIcon(int code, bool alternate) {
    // The block codes' sprites, frame 0 (the resting look); the throw block in its blue look.
    static const char* const kPlain[7] = {"blocks/breakableblock.png", "blocks/powerupblock.png",
                                          "blocks/donutblock.png",     "blocks/flipblock.png",
                                          "blocks/bounceblock.png",    "blocks/noteblock.png",
                                          "blocks/throwblock.png"};
    if (code >= 0 && code < 7) return sheetFrame(kPlain[code], 0, 0);
    // Switches and switch blocks: column = switch colour; the alternate look is the one shown
    // while the colour's switch state is 1 (switch off, block outlined).
    if (code >= 7 && code <= 10)
        return sheetFrame("blocks/switchblock.png", 32 * (code - 7), alternate ? 32 : 0);
    if (code >= 11 && code <= 14)
        return sheetFrame("blocks/switchblock.png", 32 * (code - 11), alternate ? 96 : 64);
    return Image(N, N);
}

Image blockIconSmall(int code, bool alternate) {
    return halvedByMajority(blockIcon(code, alternate));
}

} // namespace art
