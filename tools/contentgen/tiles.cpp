/*
 * Defines a generation step that leaves the Output it receives untouched.
 */
#include "contentgen.h"

void generateTiles(const Output&) {}
