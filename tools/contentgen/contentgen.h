#pragma once

#include "output.h"

#include <cstdint>
#include <string>
#include <vector>

// Each area of the data set, written in full.
void generateGraphics(Output& out); // gfx/: packs, skins, palette, fonts, tiles, backgrounds
void generateMaps(Output& out);     // maps/: tileset.tls, maps, boss maps, cache/
void generateAudio(Output& out);    // sfx/ and music/
void generateText(Output& out);     // tours/, filters/

// The graphics, by area (art/graphics.cpp calls them in this order).
void generateSprites(Output& out);     // game sprites of the game pack, map animations
void generateSkins(Output& out);       // player skins, mode skins, palette
void generateTiles(Output& out);       // tileset.png at 32, 16 and 8 pixels
void generateBackgrounds(Output& out); // the 640x480 backgrounds
void generateMenuArt(Output& out);     // menu and start graphics, splash pictures
void generateFonts(Output& out);       // the four bitmap fonts

// One contact sheet of every sprite and tile on a grey checkerboard, as the bytes of a PNG
// file; false, the reason said on stderr, when a picture cannot be read back.
bool makeContactSheet(std::vector<uint8_t>& png);
