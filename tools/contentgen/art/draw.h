#pragma once

// The drawing helpers of every picture the generator makes. Art is drawn at half resolution
// (what the display shows: one authored pixel per displayed pixel) and doubled when it is
// placed or written, so every authored pixel is seen and shapes stay crisp. Randomness comes
// from a fixed-seed generator: the same bytes on every run.

#include "art/image.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace art {

// ---- Pixel grids and their palettes ----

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
inline Palette withColours(Palette p, std::initializer_list<std::pair<char, Rgb>> extra) {
    for (const auto& [ch, c] : extra)
        p[ch] = c;
    return p;
}

// ---- Placing half-size art on full-size sheets ----

// Draws a half-size picture doubled onto a sheet at full-size coordinates.
inline void placeDoubled(Image& sheet, const Image& half, int x, int y) {
    sheet.blit(half.scaledUp(2), x, y);
}

// Places frames 0..n-1 of an animation doubled, side by side from x 0, one every `step`
// full-size pixels.
template <class Frame> void placeFramesDoubled(Image& sheet, int n, int step, Frame frame) {
    for (int f = 0; f < n; ++f)
        placeDoubled(sheet, frame(f), step * f, 0);
}

// ---- Whole-picture transforms (each returns a new picture) ----

inline Image flippedVertically(const Image& img) {
    Image out(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.set(x, img.height() - 1 - y, img.get(x, y));
    return out;
}

// Quarter turns clockwise (square pictures keep their size).
inline Image turnedClockwise(const Image& img, int quarters) {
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

inline bool opaque(const Image& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.get(x, y) != kMagenta;
}

// The picture with a one-pixel line round its opaque pixels, drawn in the transparent pixels
// beside them (four-neighbour, or eight with corners) and inside the canvas.
inline Image outlined(const Image& src, Rgb ink = kInk, bool corners = false) {
    Image out = src;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            if (opaque(src, x, y)) continue;
            bool near = opaque(src, x - 1, y) || opaque(src, x + 1, y) || opaque(src, x, y - 1) ||
                        opaque(src, x, y + 1);
            if (corners)
                near = near || opaque(src, x - 1, y - 1) || opaque(src, x + 1, y - 1) ||
                       opaque(src, x - 1, y + 1) || opaque(src, x + 1, y + 1);
            if (near) out.set(x, y, ink);
        }
    return out;
}

// The opaque pixels of src, all in one colour.
inline Image silhouette(const Image& src, Rgb c) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (opaque(src, x, y)) out.set(x, y, c);
    return out;
}

// Half the size, each 2x2 block taking its most frequent colour; ties go to the darker colour
// so that outlines survive. A block turns transparent only when at least three of its pixels
// are, so thin and dithered shapes keep showing. (Image::scaledDown keeps the top-left pixel.)
inline Image halvedByMajority(const Image& src) {
    Image out(src.width() / 2, src.height() / 2);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Rgb c[4] = {src.get(2 * x, 2 * y), src.get(2 * x + 1, 2 * y), src.get(2 * x, 2 * y + 1),
                        src.get(2 * x + 1, 2 * y + 1)};
            int clear = 0;
            for (const auto& p : c)
                clear += p == kMagenta;
            if (clear >= 3) {
                out.set(x, y, kMagenta);
                continue;
            }
            Rgb best = kMagenta;
            int bestCount = 0, bestLum = 1 << 30;
            for (int i = 0; i < 4; ++i) {
                if (c[i] == kMagenta) continue;
                int n = 0;
                for (int j = 0; j < 4; ++j)
                    n += c[j] == c[i];
                int lum = c[i].r * 3 + c[i].g * 6 + c[i].b;
                if (n > bestCount || (n == bestCount && lum < bestLum)) {
                    best = c[i];
                    bestCount = n;
                    bestLum = lum;
                }
            }
            out.set(x, y, best);
        }
    return out;
}

// ---- Shapes ----

// A filled circle of radius r about any point: the pixels whose centres lie within r.
inline void disc(Image& img, double cx, double cy, double r, Rgb c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) img.set(x, y, c);
}

// A disc of whole-pixel radius about a pixel, a quarter pixel fuller than disc() so that
// its four tips are not single pixels: the round shapes of the scenery and menus.
inline void roundDisc(Image& img, int cx, int cy, int r, Rgb c) {
    if (r >= 0) disc(img, cx, cy, r + 0.25, c);
}

inline void ellipse(Image& img, double cx, double cy, double rx, double ry, Rgb c) {
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
            double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) img.set(x, y, c);
        }
}

// An ellipse about a pixel exactly 2 rx + 1 pixels wide and 2 ry + 1 tall (a radius below 1
// draws nothing).
inline void roundEllipse(Image& img, int cx, int cy, int rx, int ry, Rgb c) {
    if (rx > 0 && ry > 0) ellipse(img, cx, cy, rx + 0.5, ry + 0.5, c);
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

// From x0 to x1 (nothing when x1 < x0).
inline void hline(Image& img, int x0, int x1, int y, Rgb c) {
    for (int x = x0; x <= x1; ++x)
        img.set(x, y, c);
}

// From y0 to y1 (nothing when y1 < y0).
inline void vline(Image& img, int x, int y0, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
        img.set(x, y, c);
}

// A rectangle frame one pixel wide.
inline void frameRect(Image& img, int x, int y, int w, int h, Rgb c) {
    hline(img, x, x + w - 1, y, c);
    hline(img, x, x + w - 1, y + h - 1, c);
    vline(img, x, y, y + h - 1, c);
    vline(img, x + w - 1, y, y + h - 1, c);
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

// A vertical gradient of flat colour bands with a short checker dither between neighbours.
inline void bandedSky(Image& img, int y0, int y1, const std::vector<Rgb>& bands) {
    int n = static_cast<int>(bands.size());
    int h = y1 - y0;
    for (int y = y0; y < y1; ++y) {
        double t = double(y - y0) / h * n;
        int i = std::min(n - 1, static_cast<int>(t));
        double frac = t - i;
        for (int x = 0; x < img.width(); ++x) {
            Rgb c = bands[i];
            if (i + 1 < n && frac > 0.8 && ((x + y) & 1) == 0) c = bands[i + 1];
            img.set(x, y, c);
        }
    }
}

// ---- Randomness ----

// xorshift32: small, fast and the same on every platform.
class Rng {
  public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 .. n-1 (0 when n < 1).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    uint32_t state_;
};

// A smooth 1-D profile for skylines and bands: a sum of a few sines with seeded phases, in [-1, 1].
class WaveProfile {
  public:
    WaveProfile(uint32_t seed, double baseFrequency, int octaves = 3) {
        Rng r(seed);
        double f = baseFrequency, a = 1.0, total = 0;
        for (int i = 0; i < octaves; ++i) {
            parts_.push_back({f * (0.8 + 0.4 * r.unit()), a, r.unit() * 6.2831853});
            total += a;
            f *= 2.1;
            a *= 0.45;
        }
        for (auto& p : parts_)
            p.a /= total;
    }
    double at(double x) const {
        double v = 0;
        for (const auto& p : parts_)
            v += p.a * std::sin(x * p.f + p.phase);
        return v;
    }

  private:
    struct Part {
        double f, a, phase;
    };
    std::vector<Part> parts_;
};

} // namespace art
