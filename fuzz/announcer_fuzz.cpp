// An announcer list of "sfx/announcer/", whose lines name sounds below data/.
// NOTE: the mixer stays closed, so a named sound is opened but not decoded: decoding is the
// mixer's, and it would make each run a hundred times slower.

#include "fuzz_support.h"

#include "menu/menu.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratch();
    fuzz::quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput("announcer.txt", data, size);
    ReadAnnouncerPack(path.c_str());
    ReadAnnouncerPack(nullptr); // frees the sounds: nothing carries over
    return 0;
}
