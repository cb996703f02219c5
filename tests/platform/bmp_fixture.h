#pragma once

// Small uncompressed BMP fixtures written byte by byte, so that a test controls the exact
// depth (SDL's own saver always writes 24 bits). SDL_image reads these whatever the file's
// extension says.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

constexpr Rgb kMagenta{255, 0, 255};

// Writes a w x h BMP of 24 or 32 bits per pixel; pixel(x, y) gives each colour (y = 0 is
// the top row).
inline void writeBmp(const std::string& path, int w, int h, int bpp,
                     const std::function<Rgb(int, int)>& pixel) {
    const int bytes = bpp / 8;
    const int stride = (w * bytes + 3) & ~3;
    const uint32_t imageSize = static_cast<uint32_t>(stride * h);
    std::vector<uint8_t> out;
    auto put16 = [&](uint16_t v) {
        out.push_back(v & 0xff);
        out.push_back(v >> 8);
    };
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back((v >> (8 * i)) & 0xff);
    };
    out.push_back('B');
    out.push_back('M');
    put32(54 + imageSize);
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<uint32_t>(w));
    put32(static_cast<uint32_t>(h));
    put16(1);
    put16(static_cast<uint16_t>(bpp));
    put32(0); // uncompressed
    put32(imageSize);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = h - 1; y >= 0; --y) { // rows are stored bottom-up
        size_t start = out.size();
        for (int x = 0; x < w; ++x) {
            Rgb c = pixel(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
            if (bytes == 4) out.push_back(0);
        }
        while (out.size() - start < static_cast<size_t>(stride))
            out.push_back(0);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}
