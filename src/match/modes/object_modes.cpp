#include "match/modes/object_modes.h"

int16_t CGM_Race::getNextGoal(int16_t) {
    return 0;
}
