#include "platform/handheld.h"

#include "support/restore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<int> Keys(const TikoButtonAction& action) {
    std::vector<int> keys;
    // Reads just the first keycount entries, so an action without keys gives an empty list and one
    // vector comparison checks both count and order.
    for (int i = 0; i < action.keycount; i++)
        keys.push_back(action.keys[i].key.keysym.sym);
    return keys;
}

TEST(HandheldButtons, ButtonTable) {
    struct Case {
        int button;
        std::vector<int> keys;
        int volumeWhenPressed; // -1: the button leaves the volume direction alone
    };
    // Buttons 15 to 18 are diagonals whose two keys must come vertical first. The last rows, 21,
    // 255 and -1, yield an action with no keys and no volume change.
    const std::vector<Case> cases = {
        {0, {SDLK_RCTRL}, -1},
        {1, {SDLK_UP}, -1},
        {2, {SDLK_RSHIFT}, -1},
        {3, {SDLK_DOWN}, -1},
        {4, {SDLK_l}, -1},
        {5, {SDLK_r}, -1},
        {6, {}, -1},
        {7, {}, -1},
        {8, {SDLK_ESCAPE}, -1},
        {9, {SDLK_RETURN}, -1},
        {10, {}, -1},
        {11, {SDLK_UP}, -1},
        {12, {SDLK_DOWN}, -1},
        {13, {SDLK_LEFT}, -1},
        {14, {SDLK_RIGHT}, -1},
        {15, {SDLK_UP, SDLK_LEFT}, -1},
        {16, {SDLK_UP, SDLK_RIGHT}, -1},
        {17, {SDLK_DOWN, SDLK_LEFT}, -1},
        {18, {SDLK_DOWN, SDLK_RIGHT}, -1},
        {19, {}, VOLUME_UP},
        {20, {}, VOLUME_DOWN},
        {21, {}, -1},
        {255, {}, -1},
        {-1, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const TikoButtonAction press = TIKO_ButtonAction(c.button, 1);
        const TikoButtonAction release = TIKO_ButtonAction(c.button, 0);
        EXPECT_EQ(Keys(press), c.keys);
        EXPECT_EQ(Keys(release), c.keys);
        for (int i = 0; i < press.keycount; i++) {
            EXPECT_EQ(press.keys[i].type, SDL_KEYDOWN);
            EXPECT_EQ(press.keys[i].key.state, SDL_PRESSED);
            EXPECT_EQ(press.keys[i].key.keysym.mod, KMOD_NONE);
            EXPECT_EQ(release.keys[i].type, SDL_KEYUP);
            EXPECT_EQ(release.keys[i].key.state, SDL_RELEASED);
        }
        EXPECT_EQ(press.volume_direction, c.volumeWhenPressed);
        // Releasing a volume button returns VOLUME_KEEP, so 19 gives VOLUME_UP and then
        // VOLUME_KEEP; for the other buttons both calls give -1.
        EXPECT_EQ(release.volume_direction, c.volumeWhenPressed < 0 ? -1 : VOLUME_KEEP);
    }
    // Any state other than 1 is a release.
    EXPECT_EQ(TIKO_ButtonAction(16, 2).keys[0].type, SDL_KEYUP);
}

TEST(HandheldVolume, StepTable) {
    struct Case {
        int from;
        int direction;
        int to;
    };
    // From 10 a step is 1 either way, while the rows above 10 step by 2: 11 goes up to 13, 12 down
    // to 10. From 99 that would make 101, which is held at 100.
    const Case cases[] = {
        {10, VOLUME_UP, 11},   {11, VOLUME_UP, 13},   {12, VOLUME_DOWN, 10}, {10, VOLUME_DOWN, 9},
        {99, VOLUME_UP, 100},  {100, VOLUME_UP, 100}, {1, VOLUME_DOWN, 0},   {0, VOLUME_DOWN, 0},
        {40, VOLUME_KEEP, 40}, {40, 3, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TIKO_SteppedVolume(c.from, c.direction), c.to) << c.from << " dir " << c.direction;
}

#ifndef HOPBRAWL_HANDHELD

class HandheldStandIn : public ::testing::Test {
  protected:
    ScopedRestore<int> keepVolume{volume};
    ScopedRestore<int> keepDirection{volume_direction};
    const int savedDirection = volume_direction;
};

// The volume operation keeps its arithmetic and log line; the write lands in the stand-in.
TEST_F(HandheldStandIn, AdjustVolumeLogsAndRecordsTheDeviceValue) {
    struct Case {
        int from;
        int direction;
        int to;
        const char* log;
    };
    const Case cases[] = {
        {11, VOLUME_UP, 13, "Volume Change: 13\n"},
        {10, VOLUME_DOWN, 9, "Volume Change: 9\n"},
        {99, VOLUME_UP, 100, "Volume Change: 100\n"},
        {40, 7, 40, "Volume Change: 40\n"},
        {40, VOLUME_KEEP, 40, ""}, // re-applies without a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        volume = c.from;
        testing::internal::CaptureStdout();
        TIKO_AdjustVolume(c.direction);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
        EXPECT_EQ(volume, c.to);
        // The level is expected twice, in the low byte and in the next one: 13 gives 13 + 256 * 13
        // = 3341.
        EXPECT_EQ(TIKO_StandInMixerValue(), c.to + 256 * c.to);
    }
}

// On the PC a gamepad's buttons are only its joystick configuration: no keys, no volume.
TEST_F(HandheldStandIn, ButtonEventsPushNothingOnThePc) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    volume = 40;
    TIKO_AdjustVolume(VOLUME_KEEP);
    testing::internal::CaptureStdout();
    for (int button : {9, 16, 19})
        TIKO_KeyboardEmulation(button, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(SDL_PollEvent(&e), 0);
    EXPECT_EQ(volume, 40);
    EXPECT_EQ(volume_direction, savedDirection);
    EXPECT_EQ(TIKO_StandInMixerValue(), 40 + 256 * 40);
    SDL_Quit();
}

#else

// The handheld build pushes the table's events; a diagonal presses the vertical key first.
TEST(HandheldButtons, DiagonalPushesTwoKeyEvents) {
    ScopedRestore keepVolume(volume);
    ScopedRestore keepDirection(volume_direction);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    volume_direction = VOLUME_KEEP;
    TIKO_KeyboardEmulation(16, 1);
    TIKO_KeyboardEmulation(16, 0);
    // The release follows the same order as the press, not the reverse. Collecting the whole queue
    // before comparing makes an extra event fail as well as a missing one.
    const std::vector<std::pair<int, int>> expected = {
        {SDL_KEYDOWN, SDLK_UP}, {SDL_KEYDOWN, SDLK_RIGHT}, {SDL_KEYUP, SDLK_UP}, {SDL_KEYUP, SDLK_RIGHT}};
    std::vector<std::pair<int, int>> seen;
    while (SDL_PollEvent(&e))
        seen.emplace_back(e.type, e.key.keysym.sym);
    EXPECT_EQ(seen, expected);
    SDL_Quit();
}

#endif

} // namespace
