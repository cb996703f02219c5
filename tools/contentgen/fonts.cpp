/*
 * Produces no font files: the output passed in goes unused.
 */
#include "contentgen.h"

void generateFonts(const Output&) {}
