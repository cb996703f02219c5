#include "core/game_values.h"
#include "match/startup.h"
#include "platform/gfx.h"
#include "support/restore.h"
#include "support/video_mode.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

namespace {

// The options ask for full screen: a display that refuses it keeps a window and the choice
// turns off; one that grants it (the dummy driver grants every mode) keeps both.
TEST(StartupFullScreen, ARefusedFullScreenKeepsAWindowAndTurnsTheChoiceOff) {
    ASSERT_TRUE(gfx_init(640, 480, false));
    ScopedRestore keepDest(blitdest, nullptr);
    ScopedRestore keepChoice(game_values.fullscreen);

    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "granted");
        std::optional<WindowOnlyDisplay> display;
        if (refused) display.emplace();
        ASSERT_TRUE(gfx_setresolution(640, 480, false));
        blitdest = nullptr;
        game_values.fullscreen = true;

        EnterFullScreen();
        EXPECT_EQ(game_values.fullscreen, !refused);
        ASSERT_NE(real_screen, nullptr);
        EXPECT_EQ((real_screen->flags & SDL_FULLSCREEN) != 0, !refused);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(blitdest, screen) << "drawing goes to the new buffer";
        EXPECT_EQ(screen->w, 640);
    }
    gfx_close();
}

} // namespace
