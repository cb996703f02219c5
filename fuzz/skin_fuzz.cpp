// A player skin picture, as the game start (ten frames) and team selection (menu frames)
// build it in a colour scheme of the generated palette.

#include "fuzz_support.h"

#include "platform/gfx.h"
#include "platform/palette.h"
#include "platform/skins.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch();
    fuzz::quietStdout();
    fuzz::initVideo();
    if (!gfx_loadpalette("Classic")) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput("skin.bmp", data, size);
    gfxSprite frames[SKIN_FRAMES];
    gfxSprite* sprites[SKIN_FRAMES];
    for (int i = 0; i < SKIN_FRAMES; i++)
        sprites[i] = &frames[i];
    const int16_t scheme = static_cast<int16_t>(size % NUM_COLOR_SCHEMES);
    LoadFullSkin(sprites, path, scheme);
    gfx_createmenuskin(sprites, path, 255, 0, 255, static_cast<int16_t>(3 - scheme));
    return 0;
}
