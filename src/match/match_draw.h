#pragma once

// The picture of a match: the layer order of a frame, the leading team, the winner text,
// the score boxes and the fade; then, on every frame, the frame-rate overlay, the present
// and the pacing by the frame limit.

#include <cstdint>

// x offset of member m's picture inside its team's score box.
extern const int16_t scoreoffsets[3];
// x offset of a member's stored-item icon inside its box, [team size - 1][member].
extern const int16_t scorepowerupoffsets[3][3];

// The rates the overlay shows, measured on earlier frames; both 0 when a match starts.
struct FrameRates {
    float actual = 0.0f;
    float flip = 0.0f;
};

// The whole picture of an unpaused frame, back to front, with the fade step.
void DrawMatchFrame();

// The teams' score boxes (placed by PlaceScoreBoxes): members, crowns, items and digits.
void DrawScoreBoxes();
// Advances the fade by its step and draws the shade.
void FadeStep();

// Every frame, paused or not: the overlay when it is on, the present, and the wait out the
// frame limit, measured from the frame's start tick.
void FinishFrame(uint32_t framestart, FrameRates& rates);
