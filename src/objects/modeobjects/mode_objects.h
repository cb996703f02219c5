#pragma once

// The game-mode objects, one header per family.

#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/zones.h"
