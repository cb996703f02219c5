/*
 * Defines the start-up picture paths; the header's extern declarations give these const pointers
 * external linkage.
 */
#include "platform/splash.h"

const char* const g_szSplashLogoPath = "gfx/packs/menu/splash_logo.png";
const char* const g_szSplashCreditsPath = "gfx/packs/menu/splash_credits.png";
const char* const g_szDefaultBackgroundPath = "gfx/packs/backgrounds/Land_Classic.png";
