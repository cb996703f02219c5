#pragma once

// The program's version. Its one source is the project version in CMakeLists.txt, which the
// build hands to every unit as HOPBRAWL_VERSION_MAJOR, _MINOR, _PATCH and _TWEAK.

#include <cstdint>

#ifndef HOPBRAWL_VERSION_MAJOR
#error "the version comes from the build: project(... VERSION a.b.c.d) in CMakeLists.txt"
#endif

#define HOPBRAWL_STRINGIFY_(x) #x
#define HOPBRAWL_STRINGIFY(x) HOPBRAWL_STRINGIFY_(x)

extern const int16_t g_iVersion[4]; // heads the options and filter files

// "1.7": major and minor, as the banner and the window caption show the version.
constexpr char g_szVersion[] =
    HOPBRAWL_STRINGIFY(HOPBRAWL_VERSION_MAJOR) "." HOPBRAWL_STRINGIFY(HOPBRAWL_VERSION_MINOR);
