#pragma once

// A small RGB image for authoring the game's art in code.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

constexpr Rgb kMagenta{255, 0, 255}; // the transparent colour of every keyed image

class Image {
  public:
    Image() = default;
    Image(int w, int h, Rgb fill = kMagenta);

    int width() const { return w_; }
    int height() const { return h_; }
    Rgb get(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    // Out-of-range writes are ignored, so shapes may be drawn across the edges.
    void set(int x, int y, Rgb c);
    void fill(Rgb c);
    void fillRect(int x, int y, int w, int h, Rgb c);
    // Copies src with its magenta pixels left out.
    void blit(const Image& src, int x, int y);
    // Copies src whole, magenta included.
    void paste(const Image& src, int x, int y);
    Image crop(int x, int y, int w, int h) const;
    Image scaledUp(int factor) const;   // nearest neighbour
    Image scaledDown(int factor) const; // keeps the top-left pixel of each block
    Image mirrored() const;             // left-right

    // The bytes of the image as a file (every file is written through Output).
    std::vector<uint8_t> pngBytes() const; // 24-bit RGB, no alpha channel
    std::vector<uint8_t> bmp24Bytes() const;

  private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

// Pixel art authored as text: one character per pixel, one string per row, looked up
// in a palette ('.' and ' ' are transparent unless the palette names them).
using Palette = std::map<char, Rgb>;
Image fromGrid(const std::vector<std::string>& rows, const Palette& palette);
// The same, each authored pixel drawn as a scale x scale block (the display shows every
// second pixel of every second row, so art authored at half size and doubled is exact).
Image fromGrid(const std::vector<std::string>& rows, const Palette& palette, int scale);
