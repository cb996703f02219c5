#pragma once

// The zones players take over and the goals a race runs through.

#include "objects/object.h"

#include <cstdint>

class OMO_Area : public IO_OverMapObject {
  public:
    using IO_OverMapObject::IO_OverMapObject;

    int16_t getColorID() const { return colorid; }

    int16_t colorid = -1; // the owner's colour, -1 neutral
};

class OMO_RaceGoal : public IO_OverMapObject {
  public:
    using IO_OverMapObject::IO_OverMapObject;

    int16_t getGoalID() const { return goalid; }

    int16_t goalid = 0; // position in the lap order
};
