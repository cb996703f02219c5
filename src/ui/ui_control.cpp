#include "ui/ui_control.h"

UI_Control::UI_Control(int16_t x, int16_t y)
    : selected(false), modifying(false), automodify(false), x(x),
      y(y), neighbor{nullptr, nullptr, nullptr, nullptr}, visible(true), menuparent(nullptr) {}

UI_Control::~UI_Control() = default;

void UI_Control::Update() {}

void UI_Control::Draw() {}

MenuCodeEnum UI_Control::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum UI_Control::Modify(bool) {
    return MENU_CODE_NONE;
}

bool UI_Control::Select(bool) {
    return false;
}

void UI_Control::SetPosition(int16_t, int16_t) {}

void UI_Control::SetNeighbor(int16_t, UI_Control*) {}

UI_Control* UI_Control::GetNeighbor(int16_t) {
    return nullptr;
}

UI_Menu::UI_Menu()
    : current(nullptr), remembered(nullptr), cancelcode(MENU_CODE_NONE), modifyingitem(false),
      headcontrol(nullptr) {}

UI_Menu::~UI_Menu() {
    for (UI_Control* control : controls)
        delete control;
}

void UI_Menu::AddControl(UI_Control*, UI_Control*, UI_Control*, UI_Control*, UI_Control*) {}

void UI_Menu::AddNonControl(UI_Control*) {}

void UI_Menu::SetHeadControl(UI_Control*) {}

void UI_Menu::ResetMenu() {}

void UI_Menu::RememberCurrent() {}

void UI_Menu::RestoreCurrent() {}

void UI_Menu::MoveNextControl(int16_t) {}

MenuCodeEnum UI_Menu::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

void UI_Menu::Update() {}

void UI_Menu::Draw() {}

int16_t UI_Menu::AddEyeCandy(CEyecandy* ec) {
    return eyecandy.add(ec);
}

void UI_Menu::ClearEyeCandy() {}
