#pragma once

// Helpers for driving widgets directly: one frame of menu-key presses, the joystick choice
// of a player slot, and a control that records what its screen asks of it.

#include "core/game_values.h"
#include "core/input_types.h"
#include "support/restore.h"
#include "ui/ui_control.h"

#include <string>
#include <vector>

// One frame's presses: each (slot, key) went down this frame.
struct MenuPress {
    int slot;
    MenuKey key;
};

inline CPlayerInput Frame(std::initializer_list<MenuPress> presses) {
    CPlayerInput input;
    for (const MenuPress& press : presses) {
        input.outputcontrols[press.slot].keys[press.key].down = true;
        input.outputcontrols[press.slot].keys[press.key].pressed = true;
    }
    return input;
}

// Gives every slot of game_values' player input a configuration: slot 0 the keyboard, the
// others the keyboard or a joystick as asked. The screen reads the devices there.
class SlotDevices {
  public:
    explicit SlotDevices(bool joystick1 = false, bool joystick2 = false, bool joystick3 = false)
        : keep(game_values.playerinput.inputcontrols) {
        const bool joystick[4] = {false, joystick1, joystick2, joystick3};
        for (int slot = 0; slot < 4; slot++) {
            configs[slot].device = joystick[slot] ? static_cast<int16_t>(slot - 1) : DEVICE_KEYBOARD;
            game_values.playerinput.inputcontrols[slot] = &configs[slot];
        }
    }

  private:
    ScopedRestore<CInputControl* [4]> keep;
    CInputControl configs[4]{};
};

// A control that logs the calls its screen makes ("A modify on", "A modify off", "A input")
// and answers Modify and SendInput as set.
class ProbeControl : public UI_Control {
  public:
    ProbeControl(std::string name, std::vector<std::string>* log, int* deletions = nullptr)
        : UI_Control(0, 0), name(std::move(name)), log(log), deletions(deletions) {}
    ~ProbeControl() override {
        if (deletions) ++*deletions;
    }

    MenuCodeEnum Modify(bool on) override {
        log->push_back(name + (on ? " modify on" : " modify off"));
        if (modifyanswer == MENU_CODE_MODIFY_ACCEPTED) modifying = on;
        return modifyanswer;
    }
    MenuCodeEnum SendInput(CPlayerInput*) override {
        log->push_back(name + " input");
        return inputanswer;
    }

    std::string name;
    std::vector<std::string>* log;
    int* deletions;
    MenuCodeEnum modifyanswer = MENU_CODE_MODIFY_ACCEPTED;
    MenuCodeEnum inputanswer = MENU_CODE_NONE;
};
