#pragma once

// The families of game sprites (sprites_*.cpp) and the pictures they share.

#include "art/draw.h"
#include "contentgen.h"

#include <functional>
#include <string>

namespace art {

// Writes a sheet as a 24-bit PNG into the Classic graphics pack ("blocks/x.png").
inline void writePackImage(Output& out, const std::string& relative, const Image& img) {
    out.write("gfx/packs/Classic/" + relative, img.pngBytes());
}

// Draws a w x h sheet, transparent to start, with `draw` and writes it as writePackImage does.
inline void writePackSheet(Output& out, const std::string& relative, int w, int h,
                           const std::function<void(Image&)>& draw) {
    Image sheet(w, h);
    draw(sheet);
    writePackImage(out, relative, sheet);
}

// Each family writes its sheets into the Classic graphics pack.
void generateBlockSprites(Output& out);      // blocks, debris, map animations, warp lock
void generateItemSprites(Output& out);       // powerups, item icons, frenzy cards, selector
void generateEnemySprites(Output& out);      // enemies, hazards, shells, boss, menu icons
void generateProjectileSprites(Output& out); // projectiles, bombs, statue
void generateEffectSprites(Output& out);     // clouds, ghosts, puffs, sparkles, cape, crown
void generateAwardSprites(Output& out);      // award icons, digits, score shades, arrows
void generateModeSprites(Output& out);       // flags, eggs, stars, coins, zones, goals, tags

// A sheet of the block family (blocks, debris, map animations, warp lock) exactly as it is
// written, by its pack-relative path ("blocks/switchblock.png"); empty for any other path.
// The tile set's block icons and still animated tiles are cut from these.
Image blockSheet(const std::string& relative);

// Item numbering of the stored-item icons and the frenzy cards.
constexpr int kItemTypes = 24;

// The 32x32 picture of an item (half size, 16x16), as drawn on the large icon sheet.
Image itemPicture(int type);
// The 16x16 icon of an item (half size, 8x8).
Image itemIcon(int type);
// Frame `frame` (0-3) of a shell of kind 0-3 (half size, 16x16), sitting in the lower rows.
Image shellPicture(int kind, int frame);
// A 16x16 face of a Plodkin, Turvik or Finnip for the menu icons (half size).
Image plodkinFrame(int frame);
Image finnipFrame(int variant, int frame); // facing left
// Frame `frame` (0-2) of a Zoomrod with its body in `body`, facing left (half size, 16x16).
Image zoomrodPicture(const Ramp& body, int frame);

// Digit d (0-9) in the small number font: 3x5 pixels in colour `c` (half size).
Image tinyDigit(int d, Rgb c);

} // namespace art
