#pragma once

// The colour palette of the player skins. The tables themselves belong to the skin
// builder; the display calls this when it opens (the palette starts empty) and when it
// closes (the tables are released).
void gfx_freepalette();
