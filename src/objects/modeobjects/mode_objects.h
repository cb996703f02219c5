#pragma once

// The game-mode objects, one header per family.

#include "objects/modeobjects/boss.h"
#include "objects/modeobjects/coins.h"
#include "objects/modeobjects/eggs.h"
#include "objects/modeobjects/flags.h"
#include "objects/modeobjects/frenzy_cards.h"
#include "objects/modeobjects/star.h"
#include "objects/modeobjects/zones.h"
