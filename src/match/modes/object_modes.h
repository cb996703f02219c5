#pragma once

// The modes played around objects. CGM_Race is declared with the mode base (core/gamemode.h),
// since the bots read it.

#include "core/gamemode.h"
