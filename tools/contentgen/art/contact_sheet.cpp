// The contact sheet: every generated picture on one page, for reviewing the art at a glance.
// The graphics are generated into an output in memory, read back from the bytes each file
// would hold (so the sheet shows exactly what a generation writes, and nothing is left on
// disk however the program ends), and laid out in rows on a grey checkerboard with the
// transparent colour left out. Each picture is labelled with its path. A last row shows
// every skin standing in the four colour schemes side by side, as four players of one skin
// meet in a match.
#include "art/font.h"
#include "art/palette.h"
#include "contentgen.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kPad = 12;
constexpr int kChecker = 8;

struct Loaded {
    std::string name;
    Image img;
    bool newRow = false; // starts a shelf of its own
};

bool loadImage(const std::vector<uint8_t>& file, Image& out) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &n, 3);
    if (!data) return false;
    out = Image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 3;
            out.set(x, y, Rgb{p[0], p[1], p[2]});
        }
    stbi_image_free(data);
    return true;
}

// The standing pose of a skin in the plain look of each colour scheme, left to right, as the
// game paints it: pixels of a palette source colour (row 0) take that column's colour of
// row 1 + 9s; the rest stay.
Image inFourSchemes(const Image& skin, const Image& palette) {
    constexpr int kGap = 4;
    Image out(4 * 32 + 3 * kGap, 32);
    for (int s = 0; s < 4; ++s)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                Rgb c = skin.get(x, y);
                for (int k = 0; k < palette.width(); ++k)
                    if (palette.get(k, 0) == c) {
                        c = palette.get(k, 1 + 9 * s);
                        break;
                    }
                out.set(s * (32 + kGap) + x, y, c);
            }
    return out;
}

// Appends the row of skins in the four schemes (player skins, then mode skins), on a shelf of
// its own; false when the palette is missing.
bool addSchemeRow(std::vector<Loaded>& images) {
    const auto palette = std::find_if(images.begin(), images.end(), [](const Loaded& l) {
        return l.name == "gfx/packs/Classic/palette.bmp";
    });
    if (palette == images.end() || palette->img.height() < 37) return false;
    const Image paletteImg = palette->img;
    std::vector<Loaded> row;
    for (const char* prefix : {"gfx/skins/", "gfx/packs/Classic/modeskins/"})
        for (const auto& l : images)
            if (l.name.rfind(prefix, 0) == 0 && l.img.width() >= 32 && l.img.height() >= 32)
                row.push_back({fs::path(l.name).stem().string() + " x4", inFourSchemes(l.img, paletteImg),
                               row.empty()});
    images.insert(images.end(), row.begin(), row.end());
    return true;
}

} // namespace

bool makeContactSheet(std::vector<uint8_t>& png) {
    Output out = Output::inMemory();
    generateGraphics(out);

    // In the order of their paths, folder by folder.
    std::vector<fs::path> files;
    for (const auto& [relative, bytes] : out.files()) {
        const std::string ext = fs::path(relative).extension().string();
        if (ext == ".png" || ext == ".bmp") files.push_back(relative);
    }
    std::sort(files.begin(), files.end());

    std::vector<Loaded> images;
    for (const auto& f : files) {
        Loaded l;
        l.name = f.string();
        if (!loadImage(out.files().at(l.name), l.img)) {
            std::fprintf(stderr, "%s: cannot read %s for the sheet\n", kGeneratorName, l.name.c_str());
            return false;
        }
        images.push_back(std::move(l));
    }

    if (!addSchemeRow(images)) {
        std::fprintf(stderr, "%s: no palette for the sheet's colour schemes\n", kGeneratorName);
        return false;
    }

    // Shelf layout: pictures left to right, a new shelf when the next one does not fit.
    const art::TextStyle labelStyle{art::kWhite, art::kGrey[3], art::kInk};
    const int labelHeight = art::faceRows(art::Face::SMALL) * 2 + 4;
    int width = kSheetWidth;
    for (const auto& l : images)
        width = std::max(
            {width, l.img.width() + 2 * kPad, art::textWidth(art::Face::SMALL, l.name) * 2 + 2 * kPad});
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = kPad, y = kPad, shelf = 0;
    for (const auto& l : images) {
        int w = std::max(l.img.width(), art::textWidth(art::Face::SMALL, l.name) * 2);
        int h = l.img.height() + labelHeight;
        if ((l.newRow || x + w + kPad > width) && x > kPad) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        places.push_back({x, y});
        x += w + kPad;
        shelf = std::max(shelf, h);
    }
    const int height = y + shelf + kPad;

    Image sheet(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            sheet.set(i, j, ((i / kChecker + j / kChecker) & 1) ? Rgb{104, 104, 112} : Rgb{136, 136, 144});
    for (size_t k = 0; k < images.size(); ++k) {
        sheet.blit(images[k].img, places[k].x, places[k].y);
        Image label = art::textImage(art::Face::SMALL, images[k].name, labelStyle).scaledUp(2);
        sheet.blit(label, places[k].x, places[k].y + images[k].img.height() + 2);
    }
    png = sheet.pngBytes();
    return true;
}
