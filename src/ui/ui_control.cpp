// The toolkit's two bases: the widget (UI_Control) and the screen (UI_Menu) that holds the
// focus and turns menu keys into menu codes.

#include "ui/ui_control.h"

#include "core/game_values.h"
#include "core/input_types.h"

UI_Control::UI_Control(int16_t x, int16_t y)
    : selected(false), modifying(false), automodify(false), x(x),
      y(y), neighbor{nullptr, nullptr, nullptr, nullptr}, visible(true), menuparent(nullptr) {}

UI_Control::~UI_Control() = default;

void UI_Control::Update() {}

void UI_Control::Draw() {}

MenuCodeEnum UI_Control::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum UI_Control::Modify(bool modify) {
    modifying = modify;
    return MENU_CODE_MODIFY_ACCEPTED;
}

bool UI_Control::Select(bool focus) {
    selected = focus;
    // NOTE: losing the focus does not end modify mode; the screen resets it when it must.
    if (focus && automodify) Modify(true);
    return modifying;
}

void UI_Control::SetPosition(int16_t newX, int16_t newY) {
    x = newX;
    y = newY;
}

void UI_Control::SetNeighbor(int16_t direction, UI_Control* control) {
    neighbor[direction] = control;
}

UI_Control* UI_Control::GetNeighbor(int16_t direction) {
    return neighbor[direction];
}

UI_Menu::UI_Menu()
    : current(nullptr), remembered(nullptr), cancelcode(MENU_CODE_NONE), modifyingitem(false),
      headcontrol(nullptr) {}

UI_Menu::~UI_Menu() {
    for (UI_Control* control : controls)
        delete control;
    controls.clear();
}

void UI_Menu::AddControl(UI_Control* control, UI_Control* up, UI_Control* down, UI_Control* left,
                         UI_Control* right) {
    AddNonControl(control);
    control->SetNeighbor(NEIGHBOR_UP, up);
    control->SetNeighbor(NEIGHBOR_DOWN, down);
    control->SetNeighbor(NEIGHBOR_LEFT, left);
    control->SetNeighbor(NEIGHBOR_RIGHT, right);
}

void UI_Menu::AddNonControl(UI_Control* control) {
    control->SetMenuParent(this);
    controls.push_back(control);
}

void UI_Menu::SetHeadControl(UI_Control* control) {
    headcontrol = control;
    ResetMenu();
}

// Focuses `target` after taking the focus (and modify mode) from the present control.
static void RefocusMenu(UI_Menu& menu, UI_Control* target) {
    if (menu.current) {
        menu.current->Modify(false);
        menu.current->Select(false);
    }
    menu.current = target;
    if (target) menu.modifyingitem = target->Select(true);
    menu.ClearEyeCandy();
}

void UI_Menu::ResetMenu() {
    RefocusMenu(*this, headcontrol);
}

void UI_Menu::RememberCurrent() {
    remembered = current;
}

void UI_Menu::RestoreCurrent() {
    RefocusMenu(*this, remembered);
}

void UI_Menu::MoveNextControl(int16_t direction) {
    // A ring made only of hidden controls would never end this walk; the screens build none.
    UI_Control* next = current->GetNeighbor(direction);
    while (next && !next->IsVisible())
        next = next->GetNeighbor(direction);
    if (!next) return;

    current->Select(false);
    current = next;
    modifyingitem = current->Select(true);
}

// Focus moves, Select and Cancel come only from player 1 and from the slots that play with a
// joystick; a keyboard player 2 to 4 shares the keyboard with player 1.
static bool ReadsMenuKeysOf(int slot) {
    if (slot == 0) return true;
    const CInputControl* config = game_values.playerinput.inputcontrols[slot];
    return config && config->device != DEVICE_KEYBOARD;
}

MenuCodeEnum UI_Menu::SendInput(CPlayerInput* playerInput) {
    // NOTE: a screen without a focused control has nothing to move from or to select; the
    // screens give every shown screen a head control, so this only guards a misuse.
    if (!current) return MENU_CODE_NONE;

    if (modifyingitem) {
        MenuCodeEnum code = current->SendInput(playerInput);
        if (code != MENU_CODE_MODIFY_DONE) return code;
        modifyingitem = false;
        // An auto-modify control fills its screen: its finishing leaves the screen.
        return current->IsAutoModify() ? cancelcode : MENU_CODE_NONE;
    }

    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        if (!ReadsMenuKeysOf(slot)) continue;
        const KeyState* keys = playerInput->outputcontrols[slot].keys;

        for (int16_t direction = NEIGHBOR_UP; direction <= NEIGHBOR_RIGHT; direction++)
            if (keys[MENUKEY_UP + direction].pressed) MoveNextControl(direction);

        if (keys[MENUKEY_SELECT].pressed) {
            MenuCodeEnum code = current->Modify(true);
            if (code == MENU_CODE_MODIFY_ACCEPTED) {
                modifyingitem = true;
                return MENU_CODE_NONE;
            }
            if (code == MENU_CODE_MODIFY_DONE) {
                modifyingitem = false;
                return MENU_CODE_NONE;
            }
            return code;
        }
        if (keys[MENUKEY_CANCEL].pressed) return cancelcode;
    }
    return MENU_CODE_NONE;
}

void UI_Menu::Update() {
    for (UI_Control* control : controls)
        control->Update();
    eyecandy.cleandeadobjects();
    eyecandy.update();
}

void UI_Menu::Draw() {
    for (UI_Control* control : controls)
        control->Draw();
    eyecandy.draw();
}

int16_t UI_Menu::AddEyeCandy(CEyecandy* ec) {
    return eyecandy.add(ec);
}

void UI_Menu::ClearEyeCandy() {
    eyecandy.clean();
}
