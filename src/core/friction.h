#pragma once

// Friction on a sideways speed, shared by players and carried objects.

// The friction of a frame, px per frame per frame: on the ground, and the lesser one on ice or
// in the air.
constexpr float kGroundFriction = 0.2f;
constexpr float kSlipperyFriction = 0.06f;

inline float frictionOf(bool slippery) {
    return slippery ? kSlipperyFriction : kGroundFriction;
}

// The speed after one frame of friction: brought toward rest by `friction`, never past it.
inline float slowedToRest(float vel, float friction) {
    if (vel > 0.0f) {
        vel -= friction;
        if (vel < 0.0f) vel = 0.0f;
    } else if (vel < 0.0f) {
        vel += friction;
        if (vel > 0.0f) vel = 0.0f;
    }
    return vel;
}
