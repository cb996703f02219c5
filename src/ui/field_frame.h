#pragma once

// The pieces every titled value field of the menus shares, whatever it steps through: the
// frame cut from the field skin with the title in it, and the two animated arrows that show
// in modify mode.

#include <cstdint>

class gfxSprite;
class MI_Image;

// Left part, separator and right part of a field `width` wide with a title column `indent`
// wide, from skin row `row`, and the title cut to the title column.
void DrawFieldFrame(gfxSprite* sprite, int16_t x, int16_t y, int16_t width, int16_t indent, int16_t row,
                    bool focused, const char* title);

// The two hidden arrows of a field, at the ends of its value column; the caller owns both.
void MakeFieldArrows(gfxSprite* sprite, int16_t x, int16_t y, int16_t width, int16_t indent,
                     MI_Image*& leftarrow, MI_Image*& rightarrow);
