#pragma once

// Drawing helpers for the sprites and skins. Art is drawn on a half-size canvas (what the
// display shows) and doubled when it is placed on its sheet, so every authored pixel is seen.

#include "art/palette.h"
#include "contentgen.h"
#include "art/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace art {

using Grid = std::vector<std::string>;

// The standard characters of a grid ('.' is transparent): K ink, W white, X black; two shades
// of each hue, lower case the shade and upper case the main tone: r red, o orange, y yellow,
// g green, c cyan, b blue, p purple, i pink, n brown, s skin, e grey, t stone, h ice, u gold;
// x and l are the darkest and lightest grey; 1-4 the player colour from dark to light.
inline Palette stdPalette(const Ramp& team = kPlayer[0]) {
    Palette p{{'K', kInk}, {'W', kWhite}, {'X', kBlack}, {'x', kGrey[0]}, {'l', kGrey[3]}};
    const std::pair<char, Ramp> hues[] = {{'r', kRed},   {'o', kOrange}, {'y', kYellow}, {'g', kGreen},
                                          {'c', kCyan},  {'b', kBlue},   {'p', kPurple}, {'i', kPink},
                                          {'n', kBrown}, {'s', kSkin},   {'e', kGrey},   {'t', kStone},
                                          {'h', kIce},   {'u', kGold}};
    for (const auto& [ch, ramp] : hues) {
        p[ch] = ramp[1];
        p[static_cast<char>(ch - 'a' + 'A')] = ramp[2];
    }
    for (int i = 0; i < 4; ++i)
        p[static_cast<char>('1' + i)] = team[i];
    return p;
}

// A palette with some characters changed or added.
inline Palette with(Palette p, std::initializer_list<std::pair<char, Rgb>> extra) {
    for (const auto& [ch, c] : extra)
        p[ch] = c;
    return p;
}

// Maps the four characters of `chars` to the shades of a ramp (a space skips a shade).
inline Palette withRamp(Palette p, const char* chars, const Ramp& ramp) {
    for (int i = 0; i < 4 && chars[i]; ++i)
        if (chars[i] != ' ') p[chars[i]] = ramp[i];
    return p;
}

inline Image grid(const Grid& rows, const Palette& p) {
    return fromGrid(rows, p);
}
inline Image x2(const Image& half) {
    return half.scaledUp(2);
}

// Draws a half-size picture doubled onto a sheet at full-size coordinates.
inline void place(Image& sheet, const Image& half, int x, int y) {
    sheet.blit(x2(half), x, y);
}

// Places frames 0..n-1 of an animation side by side from x 0, one every `step` pixels.
template <class Frame> void placeFrames(Image& sheet, int n, int step, Frame frame) {
    for (int f = 0; f < n; ++f)
        place(sheet, frame(f), step * f, 0);
}

inline Image flippedV(const Image& img) {
    Image out(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.set(x, img.height() - 1 - y, img.get(x, y));
    return out;
}

// Quarter turns clockwise (square pictures keep their size).
inline Image turned(const Image& img, int quarters) {
    Image out = img;
    for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
        Image r(out.height(), out.width());
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                r.set(out.height() - 1 - y, x, out.get(x, y));
        out = r;
    }
    return out;
}

// A nearest-pixel rotation about the picture's centre, into a canvas of the same size.
inline Image rotated(const Image& img, double radians) {
    Image out(img.width(), img.height());
    const double cx = (img.width() - 1) / 2.0, cy = (img.height() - 1) / 2.0;
    const double c = std::cos(radians), s = std::sin(radians);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            double dx = x - cx, dy = y - cy;
            int sx = static_cast<int>(std::lround(cx + dx * c + dy * s));
            int sy = static_cast<int>(std::lround(cy - dx * s + dy * c));
            if (sx >= 0 && sy >= 0 && sx < img.width() && sy < img.height()) out.set(x, y, img.get(sx, sy));
        }
    return out;
}

// Every pixel of colour `from[i]` becomes `to[i]`.
inline Image recolored(const Image& img, const std::vector<std::pair<Rgb, Rgb>>& swaps) {
    Image out = img;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgb c = img.get(x, y);
            for (const auto& [from, to] : swaps)
                if (c == from) {
                    out.set(x, y, to);
                    break;
                }
        }
    return out;
}

inline Image recolored(const Image& img, const Ramp& from, const Ramp& to) {
    return recolored(img, {{from[0], to[0]}, {from[1], to[1]}, {from[2], to[2]}, {from[3], to[3]}});
}

// Surrounds the opaque pixels with a one-pixel ink line (four-neighbour, or eight with
// corners), inside the canvas.
inline void outline(Image& img, Rgb ink = kInk, bool corners = false) {
    Image src = img;
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src.width() && y < src.height() && src.get(x, y) != kMagenta;
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (solid(x, y)) continue;
            bool near = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            if (corners)
                near = near || solid(x - 1, y - 1) || solid(x + 1, y - 1) || solid(x - 1, y + 1) ||
                       solid(x + 1, y + 1);
            if (near) img.set(x, y, ink);
        }
}

inline void disc(Image& img, double cx, double cy, double r, Rgb c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) img.set(x, y, c);
}

inline void ellipse(Image& img, double cx, double cy, double rx, double ry, Rgb c) {
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
            double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) img.set(x, y, c);
        }
}

inline void ring(Image& img, double cx, double cy, double r0, double r1, Rgb c) {
    for (int y = static_cast<int>(cy - r1 - 1); y <= static_cast<int>(cy + r1 + 1); ++y)
        for (int x = static_cast<int>(cx - r1 - 1); x <= static_cast<int>(cx + r1 + 1); ++x) {
            double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 <= r1 * r1 && d2 >= r0 * r0) img.set(x, y, c);
        }
}

inline void line(Image& img, int x0, int y0, int x1, int y1, Rgb c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        img.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// A line drawn with a round pen of radius r.
inline void thickLine(Image& img, double x0, double y0, double x1, double y1, double r, Rgb c) {
    double len = std::hypot(x1 - x0, y1 - y0);
    int steps = std::max(1, static_cast<int>(len * 2));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        disc(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c);
    }
}

// Fills a polygon, testing pixel centres.
inline void polygon(Image& img, const std::vector<std::pair<double, double>>& pts, Rgb c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool in = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                auto [xi, yi] = pts[i];
                auto [xj, yj] = pts[j];
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
            }
            if (in) img.set(x, y, c);
        }
}

// A five-pointed star centred on (cx, cy), one point up.
inline void star(Image& img, double cx, double cy, double outer, double inner, Rgb c, double turn = 0) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + turn + i * M_PI / 5;
        double r = (i % 2) ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygon(img, pts, c);
}

// Two-tone shading of a flat shape lit from the upper left: pixels of colour `main` next to
// the shape's lower or right edge become `shade`, those next to its upper or left edge
// `light` (either may be the main colour to skip it). `depth` is the width of the shade.
inline void shadeShape(Image& img, Rgb main, Rgb shade, Rgb light, int depth = 1) {
    Image src = img;
    auto outside = [&](int x, int y) {
        return x < 0 || y < 0 || x >= src.width() || y >= src.height() || src.get(x, y) == kMagenta ||
               src.get(x, y) == kInk;
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (src.get(x, y) != main) continue;
            bool dark = false;
            for (int d = 1; d <= depth; ++d)
                dark = dark || outside(x + d, y) || outside(x, y + d);
            if (dark)
                img.set(x, y, shade);
            else if (outside(x - 1, y) || outside(x, y - 1))
                img.set(x, y, light);
        }
}

// A small fixed-seed generator, so every run draws the same pictures.
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed ? seed : 1u) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
};

// Writes a sheet as a 24-bit PNG of the Classic graphics pack.
inline void savePack(const Output& out, const std::string& relative, const Image& img) {
    out.write("gfx/packs/Classic/" + relative, img.pngBytes());
}

} // namespace art
