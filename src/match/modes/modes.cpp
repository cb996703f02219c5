#include "match/modes/modes.h"

// NOTE: stubs until the modes exist.
void CreateModesAndScores() {}
void DeleteModesAndScores() {}
