#pragma once

// The key set-up panel: the "Device" chooser, the "Game"/"Menu" toggle and the eight key
// fields of one player slot's configuration, on a screen of its own.

#include "ui/ui_control.h"

#include <cstdint>

class gfxSprite;
class MI_Button;
class MI_Image;
class MI_SelectField;
class MI_Text;

// One key slot of a configuration: its title and the label of the bound input code;
// Select captures a new code.
class MI_InputControlField : public UI_Control {
  public:
    MI_InputControlField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                         int16_t indent);
    ~MI_InputControlField() override;

    void SetDevice(int16_t device) { this->device = device; }
    // Binds the configuration slot the field edits.
    void SetKey(int16_t* key) { this->key = key; }
    void SetType(int16_t keyset) { this->keyset = keyset; }
    void SetKeyIndex(int16_t keyindex) { this->keyindex = keyindex; }
    void SetPlayerIndex(int16_t playerindex) { this->playerindex = playerindex; }
    // Assigns a code to the slot, swapping with a slot that already holds it.
    void SetKey(int16_t* key, int16_t keycode, int16_t device);

    void Draw() override;
    // The capture; answers MENU_CODE_MODIFY_DONE.
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* sprite; // borrowed
    const char* title; // a table entry, borrowed
    int16_t width;
    int16_t indent;
    int16_t device;   // DEVICE_KEYBOARD or a joystick index
    int16_t* key;     // the configuration slot edited, borrowed
    int16_t keyset;   // KeySet
    int16_t keyindex; // key slot 0 to 7
    int16_t playerindex;
};

class MI_InputControlContainer : public UI_Control {
  public:
    MI_InputControlContainer(gfxSprite* sprite, int16_t x, int16_t y, int16_t playerindex);
    ~MI_InputControlContainer() override;

    void SetPlayer(int16_t playerindex);
    void UpdateDeviceKeys(int16_t device);
    void SetVisibleInputFields();

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;

    int16_t playerindex;
    int16_t device;
    int16_t keyset;
    UI_Menu* innermenu; // owned; owns every widget below
    MI_Image* headerleft;
    MI_Image* headerright;
    MI_Text* title;
    MI_SelectField* devicefield;
    MI_Button* keysetbutton;
    MI_InputControlField* keyfields[2][8]; // [KeySet][key slot]
    MI_Button* backbutton;

  private:
    // Points every key field at its slot of the player's configuration in use.
    void BindKeyFields();
};
