// The skin palette "gfx/packs/palette.bmp" of a game graphics pack, then a generated skin
// painted with it, which is what the palette is read for.

#include "fuzz_support.h"

#include "platform/gfx.h"
#include "platform/palette.h"
#include "platform/skins.h"

#include <filesystem>

namespace {

std::string g_skin; // a generated skin

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietStdout();
    fuzz::initVideo();
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::buildDir() + "/data/gfx/skins"))
        if (entry.path().extension() == ".bmp") g_skin = entry.path().string();
    if (g_skin.empty()) __builtin_trap();
    fuzz::enterScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("data/gfx/packs/Fuzz/palette.bmp", data, size);
    if (gfx_loadpalette("data/gfx/packs/Fuzz")) {
        gfxSprite frames[SKIN_FRAMES];
        gfxSprite* sprites[SKIN_FRAMES];
        for (int i = 0; i < SKIN_FRAMES; i++)
            sprites[i] = &frames[i];
        gfx_createfullskin(sprites, g_skin, 255, 0, 255, static_cast<int16_t>(size % NUM_COLOR_SCHEMES));
    }
    gfx_freepalette();
    return 0;
}
