#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the generator writes: the data/ directory it was given.
class Output {
  public:
    explicit Output(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    // Creates a directory (and parents) below the root.
    void mkdir(const std::string& relative) const;
    // Writes a file below the root, creating its directories; aborts the generator on failure.
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    void write(const std::string& relative, const std::string& text) const;

  private:
    std::string root_;
};

// Each area of the data set, written in full.
void generateGraphics(const Output& out); // gfx/: packs, skins, palette, fonts, tiles, backgrounds
void generateMaps(const Output& out);     // maps/: tileset.tls, maps, boss maps, cache/
void generateAudio(const Output& out);    // sfx/ and music/
void generateText(const Output& out);     // tours/, filters/

// The graphics, by area (art/graphics.cpp calls them in this order).
void generateSprites(const Output& out);     // game sprites of the game pack, map animations
void generateSkins(const Output& out);       // player skins, mode skins, palette
void generateTiles(const Output& out);       // tileset.png at 32, 16 and 8 pixels
void generateBackgrounds(const Output& out); // the 640x480 backgrounds
void generateMenuArt(const Output& out);     // menu and start graphics, splash pictures
void generateFonts(const Output& out);       // the four bitmap fonts

// Writes one contact sheet of every sprite and tile on a grey checkerboard.
bool writeContactSheet(const std::string& pngPath);
