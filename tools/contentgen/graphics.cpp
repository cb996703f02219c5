/*
 * Requests the gfx/packs/Classic directory; the contact sheet reports failure for every path.
 */
#include "contentgen.h"

void generateGraphics(const Output& out) { out.mkdir("gfx/packs/Classic"); }

bool writeContactSheet(const std::string&) { return false; }
