#pragma once

#include <string>

// The program's own version as the files it writes spell it out, "1.7.1.0" for
// project(hopbrawl VERSION 1.7.1.0): built from the HOPBRAWL_VERSION_* values the build hands
// to every unit, so a test of what the game (or the content generator) writes as its version
// follows the version wherever it is set. A test of a stored layout, or of a file an older
// version left, keeps the version that file holds.
#ifndef HOPBRAWL_VERSION_MAJOR
#error "the version comes from the build: project(... VERSION a.b.c.d) in CMakeLists.txt"
#endif

inline std::string versionText() {
    return std::to_string(HOPBRAWL_VERSION_MAJOR) + "." + std::to_string(HOPBRAWL_VERSION_MINOR) + "." +
           std::to_string(HOPBRAWL_VERSION_PATCH) + "." + std::to_string(HOPBRAWL_VERSION_TWEAK);
}
