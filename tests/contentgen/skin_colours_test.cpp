// Four players of one skin must be told apart at a glance: every pose of every generated skin
// (the player skins and the two mode skins) shows mostly colours that the palette paints
// differently in each of the four colour schemes. Read back from the tests' generated data/ tree
// through SDL_image, as the game reads them.
#include "art_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using artfiles::isKey;
using artfiles::same;
using artfiles::Surface;

constexpr double kMinShare = 0.35;
constexpr int kPoses = 6;
const char* const kPoseNames[kPoses] = {"standing", "running",      "jumping",
                                        "skidding", "falling dead", "flattened"};

// The palette's source colours whose plain look (variant 0, row 1 + 9s) differs in every pair
// of schemes. Columns painted alike in the plain look of some two schemes (the outline, the
// neutral body shades, the glints) tell no players apart and do not count.
std::vector<SDL_Color> perSchemeSources(SDL_Surface* palette) {
    std::vector<SDL_Color> out;
    for (int k = 0; k < palette->w; ++k) {
        bool distinct = true;
        for (int s = 0; s < 4 && distinct; ++s)
            for (int t = s + 1; t < 4 && distinct; ++t)
                distinct = !same(getRGB(palette, k, 1 + 9 * s), getRGB(palette, k, 1 + 9 * t));
        if (distinct) out.push_back(getRGB(palette, k, 0));
    }
    return out;
}

struct Share {
    int opaque = 0, perScheme = 0;
    double value() const { return opaque ? static_cast<double>(perScheme) / opaque : 0.0; }
};

Share shareOfPose(SDL_Surface* skin, int pose, const std::vector<SDL_Color>& sources) {
    Share share;
    for (int y = 0; y < 32; ++y)
        for (int x = 32 * pose; x < 32 * pose + 32; ++x) {
            const SDL_Color c = getRGB(skin, x, y);
            if (isKey(c)) continue;
            ++share.opaque;
            if (std::any_of(sources.begin(), sources.end(), [&](SDL_Color s) { return same(s, c); }))
                ++share.perScheme;
        }
    return share;
}

TEST(SkinColours, EveryPoseOfEverySkinIsMostlyInThePlayersColour) {
    Surface palette(IMG_Load("data/gfx/packs/Classic/palette.bmp"));
    ASSERT_TRUE(palette) << "palette.bmp";
    ASSERT_GE(palette->h, 37);
    const std::vector<SDL_Color> sources = perSchemeSources(palette.get());
    ASSERT_FALSE(sources.empty()) << "no palette colour differs between the four schemes";

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("data/gfx/skins"))
        if (entry.path().extension() == ".bmp") files.push_back(entry.path().string());
    ASSERT_FALSE(files.empty()) << "no player skin in data/gfx/skins/";
    std::sort(files.begin(), files.end());
    files.push_back(artfiles::kPack + "modeskins/chicken.bmp");
    files.push_back(artfiles::kPack + "modeskins/fusebud.bmp");

    for (const std::string& file : files) {
        Surface skin(IMG_Load(file.c_str()));
        ASSERT_TRUE(skin) << file;
        ASSERT_EQ(skin->w, 32 * kPoses) << file;
        for (int pose = 0; pose < kPoses; ++pose) {
            const Share share = shareOfPose(skin.get(), pose, sources);
            EXPECT_GT(share.opaque, 0) << file << ", " << kPoseNames[pose] << " pose is empty";
            EXPECT_GE(share.value(), kMinShare)
                << file << ", " << kPoseNames[pose] << " pose: " << share.perScheme << " of " << share.opaque
                << " pixels (" << static_cast<int>(100 * share.value()) << "%) in the per-scheme colours";
        }
    }
}

} // namespace
