#pragma once

// Shapes for the backgrounds: hills, clouds, trees, walls, pillars, rock. All of them draw
// flat colour regions with a darker rim and a lit edge, at half resolution (320x240 for a
// 640x480 background), so the pictures stay crisp and compress well.

#include "art/draw.h"

namespace art {

// The three tones of a flat scenery shape: rim (outline), body, lit edge.
struct ShapeTones {
    Rgb rim, body, lit;
};

// A range of hills whose top follows a wave, filled down to the bottom of the picture.
inline void hillRange(Image& img, const WaveProfile& wave, double base, double amp, const ShapeTones& c,
                      double xScale = 1.0) {
    for (int x = 0; x < img.width(); ++x) {
        int top = static_cast<int>(base + amp * wave.at(x * xScale));
        for (int y = std::max(0, top); y < img.height(); ++y)
            img.set(x, y, y == top ? c.rim : (y <= top + 1 ? c.lit : c.body));
    }
}

// A rounded hill: a column with a half-disc top, rimmed, lit along its left shoulder, with
// an optional scatter of round spots.
inline void roundHill(Image& img, int cx, int width, int top, const ShapeTones& c, Rgb spot = kMagenta,
                      uint32_t seed = 1) {
    const int r = width / 2;
    Image hill(img.width(), img.height());
    for (int y = top; y < img.height(); ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            int dy = y - (top + r);
            int dx = x - cx;
            if (dy < 0 && dx * dx + dy * dy > r * r) continue;
            hill.set(x, y, c.body);
        }
    if (spot != kMagenta) {
        Rng rng(seed);
        for (int i = 0; i < width * (img.height() - top) / 260; ++i) {
            int sx = cx - r + rng.below(width), sy = top + rng.below(img.height() - top);
            int sr = 1 + rng.below(3);
            for (int y = -sr; y <= sr; ++y)
                for (int x = -sr; x <= sr; ++x)
                    if (x * x + y * y <= sr * sr && opaque(hill, sx + x, sy + y))
                        hill.set(sx + x, sy + y, spot);
        }
    }
    // Lit shoulder: the first two body pixels from the left on each row of the upper part.
    for (int y = top; y < img.height(); ++y)
        for (int x = cx - r; x <= cx; ++x)
            if (opaque(hill, x, y)) {
                hill.set(x + 1, y, c.lit);
                if (y < top + r) hill.set(x + 2, y, c.lit);
                break;
            }
    img.blit(outlined(hill, c.rim), 0, 0);
}

// A cloud of overlapping puffs, flat white with a shaded underside.
inline void cloud(Image& img, int x, int y, int size, Rgb body, Rgb shade, Rgb rim) {
    Image c(img.width(), img.height());
    const int r = size;
    roundDisc(c, x, y, r, body);
    roundDisc(c, x - r, y + r / 3, r * 2 / 3, body);
    roundDisc(c, x + r, y + r / 4, r * 3 / 4, body);
    roundDisc(c, x + r * 2, y + r / 2, r / 2, body);
    roundDisc(c, x - r * 2 + r / 2, y + r / 2, r / 2, body);
    int bottom = y + r / 2 + r / 3;
    for (int yy = bottom - 1; yy <= y + r + 2; ++yy)
        for (int xx = x - 3 * r; xx <= x + 3 * r; ++xx)
            if (opaque(c, xx, yy)) c.set(xx, yy, shade);
    img.blit(rim == kMagenta ? c : outlined(c, rim), 0, 0);
}

// A pine tree standing on (x, base), optionally with snow along its boughs.
inline void pine(Image& img, int x, int base, int h, const ShapeTones& c, Rgb trunk, bool snow) {
    Image t(img.width(), img.height());
    t.fillRect(x - 1, base - h / 6, 3, h / 6 + 1, trunk);
    const int tiers = 3;
    for (int k = 0; k < tiers; ++k) {
        int top = base - h + k * h / 4, bottom = std::min(top + h / 2, base - h / 6);
        for (int y = top; y <= bottom; ++y) {
            int half = (y - top) * (h / 4 + 2 - k) / (h / 2) + 1;
            for (int i = -half; i <= half; ++i) {
                Rgb col = i < 0 ? c.lit : c.body;
                // Snow lies along the lower edge of each tier and caps the tip.
                if (snow && (y == bottom || (y == bottom - 1 && (i + y) % 3 != 0) || (k == 0 && y < top + 2)))
                    col = (i < 0 || y < top + 2) ? kWhite : kIce[3];
                t.set(x + i, y, col);
            }
        }
    }
    img.blit(outlined(t, c.rim), 0, 0);
}

// A round-topped tree: a trunk under a crown of puffs.
inline void roundTree(Image& img, int x, int base, int h, const ShapeTones& crown, Rgb trunk) {
    Image t(img.width(), img.height());
    t.fillRect(x - 1, base - h / 2, 3, h / 2 + 1, trunk);
    int r = h / 3;
    roundDisc(t, x, base - h + r, r, crown.body);
    roundDisc(t, x - r / 2, base - h + r + r / 2, r * 3 / 4, crown.body);
    roundDisc(t, x + r / 2, base - h + r + r / 2, r * 3 / 4, crown.body);
    roundDisc(t, x - r / 3, base - h + r - r / 3, r / 3, crown.lit);
    img.blit(outlined(t, crown.rim), 0, 0);
}

// Scattered stars: mostly single pixels, a few brighter crosses.
inline void stars(Image& img, uint32_t seed, int count, int yMax, Rgb dim, Rgb bright) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        int x = r.below(img.width()), y = r.below(yMax);
        if (i % 9 == 0) {
            img.set(x, y, bright);
            img.set(x - 1, y, dim);
            img.set(x + 1, y, dim);
            img.set(x, y - 1, dim);
            img.set(x, y + 1, dim);
        } else {
            img.set(x, y, i % 3 ? dim : bright);
        }
    }
}

// A full moon with a few craters.
inline void moon(Image& img, int x, int y, int r, Rgb body, Rgb crater, Rgb rim) {
    Image m(img.width(), img.height());
    roundDisc(m, x, y, r, body);
    roundDisc(m, x - r / 3, y - r / 4, r / 4, crater);
    roundDisc(m, x + r / 3, y + r / 3, r / 5, crater);
    roundDisc(m, x + r / 4, y - r / 2, r / 7, crater);
    img.blit(outlined(m, rim), 0, 0);
}

// A wall of bricks over a rectangle: bw x bh bricks with mortar, lit top-left rims.
inline void brickWall(Image& img, int x0, int y0, int w, int h, int bw, int bh, Rgb mortar, Rgb body, Rgb lit,
                      uint32_t seed = 3, Rgb worn = kMagenta) {
    Rng r(seed);
    for (int y = y0; y < y0 + h; ++y) {
        int course = (y - y0) / bh, row = (y - y0) % bh;
        int shift = (course % 2) * (bw / 2);
        for (int x = x0; x < x0 + w; ++x) {
            int col = (x - x0 + shift) % bw;
            Rgb c = body;
            if (row == bh - 1 || col == bw - 1)
                c = mortar;
            else if (row == 0 || col == 0)
                c = lit;
            img.set(x, y, c);
        }
    }
    if (worn != kMagenta)
        for (int i = 0; i < w * h / 300; ++i) {
            int x = x0 + r.below(w), y = y0 + r.below(h);
            img.set(x, y, worn);
            img.set(x + 1, y, worn);
        }
}

// A stone column from top to bottom with a capital and a base, lit on its left side.
inline void pillar(Image& img, int x, int w, int top, int bottom, const ShapeTones& c, Rgb shade) {
    for (int y = top; y <= bottom; ++y)
        for (int i = 0; i < w; ++i) {
            Rgb col = c.body;
            if (i < w / 5)
                col = c.lit;
            else if (i >= w - w / 4)
                col = shade;
            else if ((i - w / 5) % 4 == 3)
                col = shade; // fluting
            img.set(x + i, y, col);
        }
    for (int k = 0; k < 2; ++k) {
        int capTop = k == 0 ? top : bottom - 5;
        img.fillRect(x - 3, capTop, w + 6, 6, c.body);
        hline(img, x - 3, x + w + 2, capTop, c.lit);
        hline(img, x - 3, x + w + 2, capTop + 5, shade);
        frameRect(img, x - 4, capTop - 1, w + 8, 8, c.rim);
    }
    vline(img, x - 1, top + 7, bottom - 7, c.rim);
    vline(img, x + w, top + 7, bottom - 7, c.rim);
}

// A rock face of irregular stones filling a rectangle (Voronoi cells), darker cracks.
inline void rockFace(Image& img, int x0, int y0, int w, int h, int cell, uint32_t seed, Rgb crack, Rgb body,
                     Rgb lit, Rgb dark) {
    Rng r(seed);
    std::vector<std::pair<int, int>> sites;
    for (int gy = -cell; gy < h + cell; gy += cell)
        for (int gx = -cell; gx < w + cell; gx += cell)
            sites.push_back({gx + r.below(cell), gy + r.below(cell)});
    std::vector<int> owner(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int best = 0, bd = 1 << 30;
            for (size_t i = 0; i < sites.size(); ++i) {
                int dx = x - sites[i].first, dy = y - sites[i].second;
                if (std::abs(dx) > 2 * cell || std::abs(dy) > 2 * cell) continue;
                int d = dx * dx + dy * dy;
                if (d < bd) {
                    bd = d;
                    best = static_cast<int>(i);
                }
            }
            owner[static_cast<size_t>(y) * w + x] = best;
        }
    auto own = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return owner[static_cast<size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int o = own(x, y);
            Rgb c = body;
            if (own(x + 1, y) != o || own(x, y + 1) != o)
                c = crack;
            else if (own(x - 1, y) != o || own(x, y - 1) != o)
                c = lit;
            else if (own(x + 2, y) != o || own(x, y + 2) != o)
                c = dark;
            img.set(x0 + x, y0 + y, c);
        }
}

// A hanging spike of rock (stalactite) or a rising one (stalagmite) with a lit flank.
inline void rockSpike(Image& img, int x, int base, int len, int halfWidth, bool hanging,
                      const ShapeTones& c) {
    Image s(img.width(), img.height());
    for (int k = 0; k < len; ++k) {
        int half = halfWidth - (k * halfWidth) / len;
        int y = hanging ? base + k : base - k;
        for (int i = -half; i <= half; ++i)
            s.set(x + i, y, i < -half / 2 ? c.lit : c.body);
    }
    img.blit(outlined(s, c.rim), 0, 0);
}

// A soft vertical light: every other pixel of a column band lightened to one colour.
inline void ditherRect(Image& img, int x0, int y0, int w, int h, Rgb c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (((x + y) & 1) == 0) img.set(x, y, c);
}

} // namespace art
