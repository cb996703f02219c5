/*
 * Stores a picture as one row-major array of RGB pixels and offers drawing, copying, resizing and
 * file encoding on it. Transparency is a colour, not a channel: kMagenta pixels count as empty,
 * and a new image is filled with it unless another fill is given. Shapes and copies write through
 * set, which clips at the edges, while get does no range check, so a reader must stay inside the
 * image. Text grids become images in fromGrid, and pngBytes and bmp24Bytes return finished file
 * bytes without touching the disk.
 */
#include "art/image.h"

#include <algorithm>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

Image::Image(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

void Image::set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = c;
}

void Image::fill(Rgb c) {
    for (auto& p : px_)
        p = c;
}

void Image::fillRect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

void Image::blit(const Image& src, int x, int y) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) {
            Rgb c = src.get(i, j);
            if (c != kMagenta) set(x + i, y + j, c);
        }
}

void Image::paste(const Image& src, int x, int y) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i)
            set(x + i, y + j, src.get(i, j));
}

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    // Parts of the rectangle outside this image keep the magenta fill; the range test is also what
    // keeps get inside px_.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i < w_ && y + j < h_ && x + i >= 0 && y + j >= 0) out.set(i, j, get(x + i, y + j));
    return out;
}

Image Image::scaledUp(int f) const {
    Image out(w_ * f, h_ * f);
    // Integer division maps each block to one source pixel: with f = 2, columns 4 and 5 both read
    // column 2.
    for (int j = 0; j < out.h_; ++j)
        for (int i = 0; i < out.w_; ++i)
            out.set(i, j, get(i / f, j / f));
    return out;
}

Image Image::scaledDown(int f) const {
    // Sizes round down: a 5-wide image halves to 2 columns, and i * f then stops at 2, inside the
    // source.
    Image out(w_ / f, h_ / f);
    for (int j = 0; j < out.h_; ++j)
        for (int i = 0; i < out.w_; ++i)
            out.set(i, j, get(i * f, j * f));
    return out;
}

Image Image::mirrored() const {
    Image out(w_, h_);
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            out.set(w_ - 1 - i, j, get(i, j));
    return out;
}

namespace {

// Callback for stb_image_write: context is the output vector, and appending lets the data arrive
// in several pieces.
void appendBytes(void* context, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<uint8_t*>(data);
    v->insert(v->end(), p, p + size);
}

// BMP fields are little-endian, so 0x1234 is stored as 34 12.
void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xff);
    v.push_back((x >> 8) & 0xff);
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xffff);
    put16(v, x >> 16);
}

} // namespace

std::vector<uint8_t> Image::pngBytes() const {
    std::vector<uint8_t> raw;
    raw.reserve(px_.size() * 3);
    for (const auto& p : px_) {
        raw.push_back(p.r);
        raw.push_back(p.g);
        raw.push_back(p.b);
    }
    std::vector<uint8_t> out;
    stbi_write_png_to_func(appendBytes, &out, w_, h_, 3, raw.data(), w_ * 3);
    return out;
}

std::vector<uint8_t> Image::bmp24Bytes() const {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, (15 + 3) & ~3 gives
    // 16, and one zero byte ends each row.
    const uint32_t rowSize = (static_cast<uint32_t>(w_) * 3 + 3) & ~3u;
    const uint32_t dataSize = rowSize * h_;
    std::vector<uint8_t> v;
    v.reserve(54 + dataSize);
    v.push_back('B');
    v.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // first pixel row.
    put32(v, 54 + dataSize);
    put32(v, 0);
    put32(v, 54);
    put32(v, 40); // BITMAPINFOHEADER
    put32(v, w_);
    put32(v, h_);
    put16(v, 1);
    put16(v, 24);
    put32(v, 0); // no compression
    put32(v, dataSize);
    put32(v, 2835);
    put32(v, 2835);
    put32(v, 0);
    put32(v, 0);
    for (int y = h_ - 1; y >= 0; --y) { // bottom-up rows, BGR
        for (int x = 0; x < w_; ++x) {
            Rgb c = get(x, y);
            v.push_back(c.b);
            v.push_back(c.g);
            v.push_back(c.r);
        }
        for (uint32_t pad = static_cast<uint32_t>(w_) * 3; pad < rowSize; ++pad)
            v.push_back(0);
    }
    return v;
}

Image fromGrid(const std::vector<std::string>& rows, const Palette& palette) {
    return fromGrid(rows, palette, 1);
}

Image fromGrid(const std::vector<std::string>& rows, const Palette& palette, int scale) {
    int w = 0;
    // The longest row sets the width; shorter rows stay magenta on their right.
    for (const auto& r : rows)
        w = std::max<int>(w, static_cast<int>(r.size()));
    Image img(w * scale, static_cast<int>(rows.size()) * scale);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            auto it = palette.find(rows[y][x]);
            if (it == palette.end()) continue; // unknown characters ('.', ' ') stay transparent
            img.fillRect(static_cast<int>(x) * scale, static_cast<int>(y) * scale, scale, scale, it->second);
        }
    return img;
}
