// NOTE: stand-in until the powerup classes are built; no item is made.

#include "objects/powerups/powerup.h"

CObject* CreatePowerup(int16_t, int16_t, int16_t, bool, bool) {
    return nullptr;
}
