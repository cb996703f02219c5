#pragma once

// Drawing helpers for the scenery art. Everything is drawn at half resolution (one authored
// pixel per displayed pixel) and doubled at the end, so shapes stay crisp after the display's
// halving. Randomness comes from a fixed-seed generator: the same bytes on every run.

#include "art/draw.h"
#include "art/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace art2 {

// xorshift32: small, fast and the same on every platform.
class Rng {
  public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    int range(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
    int between(int lo, int hi) { return lo + range(hi - lo + 1); }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
    bool chance(int percent) { return range(100) < percent; }

  private:
    uint32_t s_;
};

// A deterministic hash of a cell, for textures that must be the same wherever they are drawn.
inline uint32_t hash2(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A smooth 1-D profile: a sum of a few sines with seeded phases, in [-1, 1].
class Wave {
  public:
    Wave(uint32_t seed, double baseFrequency, int octaves = 3) {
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

inline void fillCircle(Image& img, int cx, int cy, int r, Rgb c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r / 2) img.set(cx + x, cy + y, c);
}

inline void fillEllipse(Image& img, int cx, int cy, int rx, int ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x) {
            double dx = double(x) / (rx + 0.5), dy = double(y) / (ry + 0.5);
            if (dx * dx + dy * dy <= 1.0) img.set(cx + x, cy + y, c);
        }
}

using art::line;

inline void hline(Image& img, int x0, int x1, int y, Rgb c) {
    for (int x = x0; x <= x1; ++x)
        img.set(x, y, c);
}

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

inline bool opaque(const Image& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.get(x, y) != kMagenta;
}

// Rings every opaque shape with an outline in the transparent pixels beside it.
inline Image outlined(const Image& src, Rgb c, bool diagonals = false) {
    Image out = src;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            if (opaque(src, x, y)) continue;
            bool touch = opaque(src, x - 1, y) || opaque(src, x + 1, y) || opaque(src, x, y - 1) ||
                         opaque(src, x, y + 1);
            if (diagonals)
                touch = touch || opaque(src, x - 1, y - 1) || opaque(src, x + 1, y - 1) ||
                        opaque(src, x - 1, y + 1) || opaque(src, x + 1, y + 1);
            if (touch) out.set(x, y, c);
        }
    return out;
}

// Replaces every pixel of one colour by another.
inline void recolour(Image& img, Rgb from, Rgb to) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.get(x, y) == from) img.set(x, y, to);
}

// The pixels of src that are opaque, drawn in one colour.
inline Image silhouette(const Image& src, Rgb c) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (opaque(src, x, y)) out.set(x, y, c);
    return out;
}

// Reduces by two, choosing for each 2x2 block its most frequent colour; ties go to the darker
// colour so that outlines survive. A block turns transparent only when at least three of its
// pixels are, so thin and dithered shapes keep showing.
inline Image reduceHalf(const Image& src) {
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

using art::grid;

} // namespace art2
