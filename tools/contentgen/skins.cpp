/*
 * The body is empty, so a call writes no skin files.
 */
#include "contentgen.h"

void generateSkins(const Output&) {}
