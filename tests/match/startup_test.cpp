#include "core/game_values.h"
#include "match/startup.h"
#include "platform/gfx.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// The dummy video driver grants every mode; these stand in for displays that refuse full
// screen, or grant it.
bool refuseFullScreen(int width, int height, bool fullscreen) {
    gfx_setresolution(width, height, false);
    return !fullscreen;
}
bool grantFullScreen(int width, int height, bool) {
    return gfx_setresolution(width, height, false);
}

TEST(StartupFullScreen, ARefusedFullScreenKeepsAWindowAndTurnsTheChoiceOff) {
    ASSERT_TRUE(gfx_init(640, 480, false));
    blitdest = nullptr;

    struct Case {
        bool (*setresolution)(int, int, bool);
        bool expected;
    };
    for (const Case& c : {Case{refuseFullScreen, false}, Case{grantFullScreen, true}}) {
        game_values.fullscreen = true;
        EnterFullScreen(c.setresolution);
        EXPECT_EQ(game_values.fullscreen, c.expected);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(blitdest, screen) << "drawing goes to the new buffer";
        EXPECT_EQ(screen->w, 640);
    }
    gfx_close();
}

} // namespace
