/*
 * Makes two folders through the Output it is given, without adding files.
 */
#include "contentgen.h"

void generateText(const Output& out) {
    out.mkdir("tours");
    out.mkdir("filters");
}
