#pragma once

// The modes played around objects.

#include "match/modes/gamemode.h"

#include <cstdint>

class CGM_Race : public CGameMode {
  public:
    // The index of the next race goal this team must touch.
    int16_t getNextGoal(int16_t teamID);
};
