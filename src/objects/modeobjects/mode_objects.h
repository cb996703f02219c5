#pragma once

// The game-mode objects the bots read through plain getters. Their constructors and
// behaviour belong with the modes that place them.

#include "objects/carried/carried_object.h"
#include "objects/object.h"

#include <cstdint>

class CO_Flag : public MO_CarriedObject {
  public:
    using MO_CarriedObject::MO_CarriedObject;

    bool GetInBase() const { return inbase; }
    int16_t GetTeamID() const { return teamid; }

    int16_t teamid = 0;
    bool inbase = true;
};

class OMO_FlagBase : public IO_OverMapObject {
  public:
    using IO_OverMapObject::IO_OverMapObject;

    int16_t GetTeamID() const { return teamid; }

    int16_t teamid = 0;
};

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
