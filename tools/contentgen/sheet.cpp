/*
 * Returns false for any path and draws or writes nothing.
 */
#include "contentgen.h"

bool writeContactSheet(const std::string&) { return false; }
