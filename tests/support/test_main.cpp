#include <gtest/gtest.h>

#include <cstdlib>

// Every test runs headless: SDL's dummy video and audio drivers, whatever the caller's
// environment says.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
