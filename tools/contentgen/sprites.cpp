/*
 * Defines a generation step that takes the Output and writes nothing to it.
 */
#include "contentgen.h"

void generateSprites(const Output&) {}
