#include "ui/map_field.h"

#include "ui/basic_widgets.h"

MI_MapField::MI_MapField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                         int16_t indent, bool alignleft)
    : UI_Control(x, y), sprite(sprite), previewback(nullptr),
      previewfront(nullptr), previewrect{static_cast<Sint16>(x + 16), static_cast<Sint16>(y + 44), 320, 240},
      title(title), mapname(nullptr), width(width), indent(indent), leftarrow(nullptr), rightarrow(nullptr),
      previewoffset(alignleft ? static_cast<int16_t>((width - 352) >> 1) : 0), disabled(false) {}

MI_MapField::~MI_MapField() {
    delete leftarrow;
    delete rightarrow;
    if (previewback) SDL_FreeSurface(previewback);
    if (previewfront) SDL_FreeSurface(previewfront);
}

void MI_MapField::LoadCurrentMap() {}

void MI_MapField::SetMap(const char*) {}

void MI_MapField::Update() {}

void MI_MapField::Draw() {}

MenuCodeEnum MI_MapField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_MapField::Modify(bool) {
    return MENU_CODE_NONE;
}
