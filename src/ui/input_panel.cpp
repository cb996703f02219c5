#include "ui/input_panel.h"

#include "core/input_types.h"

MI_InputControlField::MI_InputControlField(gfxSprite* sprite, int16_t x, int16_t y, const char* title,
                                           int16_t width, int16_t indent)
    : UI_Control(x, y), sprite(sprite), title(title), width(width), indent(indent), device(DEVICE_KEYBOARD),
      key(nullptr), keyset(KEYSET_GAME), keyindex(0), playerindex(0) {}

MI_InputControlField::~MI_InputControlField() = default;

void MI_InputControlField::SetKey(int16_t*, int16_t, int16_t) {}

void MI_InputControlField::Draw() {}

MenuCodeEnum MI_InputControlField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_InputControlField::Modify(bool) {
    return MENU_CODE_NONE;
}

MI_InputControlContainer::MI_InputControlContainer(gfxSprite*, int16_t x, int16_t y, int16_t playerindex)
    : UI_Control(x, y), playerindex(playerindex), device(DEVICE_KEYBOARD), keyset(KEYSET_GAME),
      innermenu(nullptr), headerleft(nullptr), headerright(nullptr), title(nullptr), devicefield(nullptr),
      keysetbutton(nullptr), keyfields{}, backbutton(nullptr) {}

MI_InputControlContainer::~MI_InputControlContainer() {
    delete innermenu;
}

void MI_InputControlContainer::SetPlayer(int16_t) {}

void MI_InputControlContainer::UpdateDeviceKeys(int16_t) {}

void MI_InputControlContainer::SetVisibleInputFields() {}

void MI_InputControlContainer::Update() {}

void MI_InputControlContainer::Draw() {}

MenuCodeEnum MI_InputControlContainer::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}
