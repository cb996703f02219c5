// A music pack's "Music.txt", read into a pack whose tracks are the generated pack's file
// names (as empty files: the reader only asks whether they exist), then asked for tracks
// as a match and the menu ask.

#include "fuzz_support.h"

#include "platform/musiclist.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char kPack[] = "data/music/Fuzz";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietStdout();
    const fs::path music = fs::path(fuzz::buildDir()) / "data" / "music";
    for (const auto& pack : fs::directory_iterator(music)) {
        if (!pack.is_directory()) continue;
        for (const auto& file : fs::recursive_directory_iterator(pack.path())) {
            const fs::path relative = fs::relative(file.path(), pack.path());
            if (file.is_directory())
                fs::create_directories(fuzz::scratchPath(std::string(kPack) + "/" + relative.string()));
            else if (relative != "Music.txt")
                fuzz::writeInput(std::string(kPack) + "/" + relative.string(), nullptr, 0);
        }
    }
    fuzz::enterScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput(std::string(kPack) + "/Music.txt", data, size);
    srand(1);
    MusicEntry pack(kPack);
    if (pack.error) return 0;
    for (int category = -1; category <= MAX_MUSIC_CATEGORY; category++) {
        pack.GetNextMusic(category, "Meadow", "Land_Classic.png");
        pack.GetRandomMusic(category, "", "");
    }
    for (const auto& entry : pack.map_overrides)
        pack.GetNextMusic(0, entry.first.c_str(), nullptr);
    for (const auto& entry : pack.background_overrides)
        pack.GetRandomMusic(0, "", entry.first.c_str());
    for (unsigned track = 0; track <= SPECIAL_TRACK_COUNT; track++)
        pack.GetMusic(track);
    return 0;
}
