#pragma once

// The program's version.

#include <cstdint>

extern const int16_t g_iVersion[4]; // heads the options and filter files
