/*
 * Creates the two output folders, then runs the art generators on one shared Output.
 */
#include "contentgen.h"

void generateGraphics(Output& out) {
    out.mkdir("gfx/packs/Classic");
    out.mkdir("gfx/skins");
    generateSprites(out);
    generateSkins(out);
    generateTiles(out);
    generateBackgrounds(out);
    generateMenuArt(out);
    generateFonts(out);
}
