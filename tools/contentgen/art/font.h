#pragma once

// The game's two letter designs (small and large), shared by the four font images and by
// every picture that carries lettering (title logo, badges, headings, digits).

#include "art/image.h"

#include <string>

namespace art {

enum class Face { SMALL, LARGE };

// How lettering is coloured: ink from top to bottom (two tones, split at the middle of the
// capitals), and an outline (large face) or a drop shadow (small face).
struct TextStyle {
    Rgb top;
    Rgb bottom;
    Rgb edge;
};

// Rows of one glyph at half resolution: 6 for the small face, 10 for the large face.
int faceRows(Face face);

// One glyph (codes 33..126) rendered at half resolution with its spacing column(s) on the
// right; an unknown code gives the '?' glyph.
Image glyphImage(Face face, char c, const TextStyle& style);

// A line of text at half resolution (spaces advance by the width of '!').
Image textImage(Face face, const std::string& text, const TextStyle& style);
int textWidth(Face face, const std::string& text);

} // namespace art
