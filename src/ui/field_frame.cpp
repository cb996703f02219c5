// The frame and the arrows that every titled value field of the menus shares.

#include "ui/field_frame.h"

#include "platform/gfx.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"

void DrawFieldFrame(gfxSprite* sprite, int16_t x, int16_t y, int16_t width, int16_t indent, int16_t row,
                    bool focused, const char* title) {
    sprite->draw(x, y, 0, row, indent - 16, 32);
    sprite->draw(x + indent - 16, y, 0, focused ? 96 : 64, 32, 32);
    // The right part is the last width - indent - 16 pixels of the 512-pixel skin row.
    sprite->draw(x + indent + 16, y, 528 + indent - width, row, width - indent - 16, 32);
    menu_font_large.drawChopRight(x + 16, y + 5, indent - 8, title);
}

void MakeFieldArrows(gfxSprite* sprite, int16_t x, int16_t y, int16_t width, int16_t indent,
                     MI_Image*& leftarrow, MI_Image*& rightarrow) {
    leftarrow = new MI_Image(sprite, x + indent - 26, y + 4, 32, 64, 26, 24, 4, 1, 8);
    leftarrow->Show(false);
    rightarrow = new MI_Image(sprite, x + width - 16, y + 4, 32, 88, 26, 24, 4, 1, 8);
    rightarrow->Show(false);
}
