/*
 * Asks the output for the sfx/packs/Classic directory and writes no sounds.
 */
#include "contentgen.h"

void generateAudio(const Output& out) { out.mkdir("sfx/packs/Classic"); }
