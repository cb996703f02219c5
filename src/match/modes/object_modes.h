#pragma once

// The race, played around numbered goals: CGM_Race is declared with the mode base
// (core/gamemode.h), since the bots below the match read which goal a team needs next.

#include "core/gamemode.h"
