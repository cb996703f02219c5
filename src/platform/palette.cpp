#include "platform/palette.h"

// NOTE: empty until the skin builder brings its palette tables; nothing is loaded before.
void gfx_freepalette() {}
