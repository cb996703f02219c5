// The goal choices and default goals of the seventeen game modes.

#include "match/mode_goals.h"

const int16_t g_iModeGoalSteps[NUM_GAMEMODES] = {5, 5, 30, 5, 5, 10, 5, 5, 50, 50, 1, 50, 50, 5, 50, 5, 5};

// NOTE: the Stomp mode has no goal of its own before the options file or the menu gives
// it one; it starts at 20 kills, like the other kill modes.
const int16_t g_iDefaultModeGoals[NUM_GAMEMODES] = {10,  20, 60,  20,  20, 20,  20, 20, 200,
                                                    200, 5,  200, 200, 10, 200, 20, 20};

bool IsModeGoalChoice(int mode, int goal) {
    if (mode < 0 || mode >= NUM_GAMEMODES) return false;
    const int step = g_iModeGoalSteps[mode];
    return goal == -1 || (goal >= step && goal <= 20 * step && goal % step == 0);
}
