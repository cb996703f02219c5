#pragma once

// Small helpers shared by the block kinds' source files.

#include "core/game_values.h"
#include "platform/sfx.h"

#include <cstdint>

// Every block sound plays only while sound is on.
inline void PlayBlockSound(sfxSound& sound) {
    if (game_values.sound) sound.play();
}

// The frame step of the animated kinds: the timer counts up to the speed, then the frame
// advances by the frame width and wraps to 0 at the sheet's width.
inline void StepBlockAnimation(int16_t& timer, int16_t speed, int16_t& frame, int16_t framewidth,
                               int16_t sheetwidth) {
    if (++timer >= speed) {
        timer = 0;
        frame = static_cast<int16_t>(frame + framewidth);
        if (frame >= sheetwidth) frame = 0;
    }
}
