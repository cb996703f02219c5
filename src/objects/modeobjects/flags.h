#pragma once

// The capture-the-flag objects: the flags players carry and the bases they bring them to.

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
