#include "ui/catalogue_fields.h"

#include "ui/basic_widgets.h"

MI_AnnouncerField::MI_AnnouncerField(gfxSprite* sprite, int16_t x, int16_t y, const char* title,
                                     int16_t width, int16_t indent, SimpleFileList* list)
    : UI_Control(x, y), sprite(sprite), title(title), width(width), indent(indent), name{},
      leftarrow(nullptr), rightarrow(nullptr), list(list) {}

MI_AnnouncerField::~MI_AnnouncerField() {
    delete leftarrow;
    delete rightarrow;
}

void MI_AnnouncerField::Update() {}
void MI_AnnouncerField::Draw() {}
MenuCodeEnum MI_AnnouncerField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}
MenuCodeEnum MI_AnnouncerField::Modify(bool) {
    return MENU_CODE_MODIFY_ACCEPTED;
}
void MI_AnnouncerField::UpdateName() {}

MI_PacksField::MI_PacksField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                             int16_t indent, SimpleFileList* list, MenuCodeEnum code)
    : MI_AnnouncerField(sprite, x, y, title, width, indent, list), code(code) {}

MI_PacksField::~MI_PacksField() = default;
MenuCodeEnum MI_PacksField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MI_PlaylistField::MI_PlaylistField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                                   int16_t indent)
    : UI_Control(x, y), sprite(sprite), title(title), width(width), indent(indent), leftarrow(nullptr),
      rightarrow(nullptr) {}

MI_PlaylistField::~MI_PlaylistField() {
    delete leftarrow;
    delete rightarrow;
}

void MI_PlaylistField::Update() {}
void MI_PlaylistField::Draw() {}
MenuCodeEnum MI_PlaylistField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}
MenuCodeEnum MI_PlaylistField::Modify(bool) {
    return MENU_CODE_MODIFY_ACCEPTED;
}

MI_IPField::MI_IPField(gfxSprite* sprite, int16_t x, int16_t y)
    : UI_Control(x, y), sprite(sprite), values{}, selectedDigit(0), address{} {}

MI_IPField::~MI_IPField() = default;
void MI_IPField::Draw() {}
MenuCodeEnum MI_IPField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}
MenuCodeEnum MI_IPField::Modify(bool) {
    return MENU_CODE_MODIFY_ACCEPTED;
}
