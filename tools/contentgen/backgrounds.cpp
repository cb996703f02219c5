/*
 * Adds nothing to the output: the body is empty.
 */
#include "contentgen.h"

void generateBackgrounds(const Output&) {}
