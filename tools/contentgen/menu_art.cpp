/*
 * The body is empty, so a call writes no art files.
 */
#include "contentgen.h"

void generateMenuArt(const Output&) {}
