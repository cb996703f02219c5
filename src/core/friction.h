#pragma once

// Friction on a sideways speed, shared by players and carried objects.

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
