#pragma once

// The numbers of movement that players, moving objects, platforms, blocks and effects all
// move by. Each is defined here alone; the steps that use them say what they do with them.

#include <cstdint>

// Added to a falling body's downward speed every frame (pixels per frame, per frame).
constexpr float kGravity = 0.4f;

// The downward speed of a body standing on a floor: one frame of gravity, so that it presses
// on the floor under it every frame and notices at once when that floor is gone.
constexpr float kRestingSpeed = kGravity;

// How far off a surface a body is put when it is stopped against it, so that the next
// frame's cell tests do not find it inside the surface.
constexpr float kRestGap = 0.2f;

// A speed no further from zero than this is no movement for the choice of which side to test.
constexpr float kSpeedDeadZone = 0.01f;

// The player's collision box, (ix, iy) its top-left corner.
constexpr int16_t kPlayerWidth = 22;
constexpr int16_t kPlayerHeight = 25;
