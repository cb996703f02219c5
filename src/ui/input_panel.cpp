// The key set-up panel of one player slot: device, key set and the eight key fields.

#include "ui/input_panel.h"

#include "core/game_values.h"
#include "core/input_types.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"
#include "ui/select_field.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Mouse moves and buttons are stored in the same int16_t key slots as keyboard codes, so they need
// numbers of their own. The button base is added to SDL's button number, which starts at 1: the
// left button is stored as 328, and 327 itself is not produced.
constexpr int16_t MOUSE_CODE_UP = 323;
constexpr int16_t MOUSE_CODE_DOWN = 324;
constexpr int16_t MOUSE_CODE_LEFT = 325;
constexpr int16_t MOUSE_CODE_RIGHT = 326;
constexpr int16_t MOUSE_CODE_BUTTON_BASE = 327;
// Codes past the label tables would show an empty label, so the capture does not take them.
constexpr int MAX_MOUSE_BUTTON = 12;
// The highest button number accepted, not a count: joystick buttons start at 0, so 0 to 17 pass.
constexpr int MAX_JOYSTICK_BUTTON = 17;

// What a captured event means for a field.
enum class Capture { Ignore, Assign, Cancel };

// The configuration a player slot plays with now; null when the slot has none.
CInputControl* ConfigInUse(int16_t playerindex) {
    return game_values.playerinput.inputcontrols[playerindex];
}

// A slot without a configuration counts as a keyboard player, so callers need no null check of
// their own.
int16_t DeviceInUse(int16_t playerindex) {
    const CInputControl* config = ConfigInUse(playerindex);
    return config ? config->device : DEVICE_KEYBOARD;
}

// Turns one event into a code for a keyboard player's slot, which may also hold mouse input.
// `code` is written only when the answer is Assign. Cancel is never returned here: Escape is a key
// like the others and gets assigned.
Capture KeyboardCode(const SDL_Event& event, int16_t* code) {
    switch (event.type) {
    case SDL_KEYDOWN:
        *code = static_cast<int16_t>(event.key.keysym.sym);
        return Capture::Assign;
    case SDL_MOUSEMOTION: {
        const int dx = event.motion.xrel;
        const int dy = event.motion.yrel;
        // The larger movement decides. A motion of -3 across and 2 down gives MOUSE_CODE_LEFT,
        // while a tie such as 5 and 5 falls through to the vertical case and its threshold.
        if (std::abs(dx) > std::abs(dy)) {
            *code = dx < 0 ? MOUSE_CODE_LEFT : MOUSE_CODE_RIGHT;
            return Capture::Assign;
        }
        // NOTE: a vertical twitch below the play-time threshold is not meant as input (it is
        // also what a pointer warp reports), so it is skipped like any other event.
        if (std::abs(dy) < MOUSE_Y_DEAD_ZONE) return Capture::Ignore;
        *code = dy < 0 ? MOUSE_CODE_UP : MOUSE_CODE_DOWN;
        return Capture::Assign;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button > MAX_MOUSE_BUTTON) return Capture::Ignore;
        *code = static_cast<int16_t>(MOUSE_CODE_BUTTON_BASE + event.button.button);
        return Capture::Assign;
    default:
        return Capture::Ignore;
    }
}

// The joystick counterpart of KeyboardCode, with the same rule for `code`. Events are not matched
// against the number of the field's joystick.
Capture JoystickCode(const SDL_Event& event, int16_t* code) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // A joystick slot cannot hold a keyboard key, so Escape is free to end the capture and
        // leave the slot unchanged.
        return event.key.keysym.sym == SDLK_ESCAPE ? Capture::Cancel : Capture::Ignore;
    case SDL_JOYHATMOTION: {
        const Uint8 hat = event.jhat.value;
        // The hat value is a bit mask, so a diagonal sets two bits and the order of the tests
        // picks one: up and right together give JOY_HAT_UP. A hat returning to its centre has no
        // bit set and is ignored.
        if (hat & SDL_HAT_UP)
            *code = JOY_HAT_UP;
        else if (hat & SDL_HAT_DOWN)
            *code = JOY_HAT_DOWN;
        else if (hat & SDL_HAT_LEFT)
            *code = JOY_HAT_LEFT;
        else if (hat & SDL_HAT_RIGHT)
            *code = JOY_HAT_RIGHT;
        else
            return Capture::Ignore;
        return Capture::Assign;
    }
    case SDL_JOYAXISMOTION: {
        // Codes of the negative direction per axis 0 to 3; the positive one follows it.
        static const int16_t axisbase[4] = {2, 0, 6, 4};
        const int value = event.jaxis.value;
        // The axis check must stay ahead of the table lookup below, which has entries for axes 0
        // to 3 only. Past the dead zone the sign picks the direction: axis 0 pushed positive gives
        // 2 + 1 = 3, axis 1 pushed negative gives 0.
        if (event.jaxis.axis > 3 || (value >= -JOYSTICK_DEAD_ZONE && value <= JOYSTICK_DEAD_ZONE))
            return Capture::Ignore;
        *code = static_cast<int16_t>(axisbase[event.jaxis.axis] + (value > 0 ? 1 : 0));
        return Capture::Assign;
    }
    case SDL_JOYBUTTONDOWN:
        if (event.jbutton.state != SDL_PRESSED || event.jbutton.button > MAX_JOYSTICK_BUTTON)
            return Capture::Ignore;
        *code = static_cast<int16_t>(JOY_BUTTON_START + event.jbutton.button);
        return Capture::Assign;
    default:
        return Capture::Ignore;
    }
}

// The "Device" list's label of joystick i.
std::string JoystickLabel(int i) {
    const char* name = SDL_JoystickName(i);
    // SDL may have no name for a device; joystick 0 is then listed as "Joystick 1".
    if (name) return name;
    char fallback[32];
    snprintf(fallback, sizeof(fallback), "Joystick %d", i + 1);
    return fallback;
}

} // namespace

// A new field is bound to no slot. Until the container binds it, `key` is null, Draw shows
// "Unassigned" and a captured code is dropped.
MI_InputControlField::MI_InputControlField(gfxSprite* sprite, int16_t x, int16_t y, const char* title,
                                           int16_t width, int16_t indent)
    : UI_Control(x, y), sprite(sprite), title(title), width(width), indent(indent), device(DEVICE_KEYBOARD),
      key(nullptr), keyset(KEYSET_GAME), keyindex(0), playerindex(0) {}

MI_InputControlField::~MI_InputControlField() = default;

// Stores a code and keeps it unique by swapping. If this slot holds 97 and the new code 98 is
// already in another slot, that slot receives 97 and this one 98, so neither action is left
// without a key.
void MI_InputControlField::SetKey(int16_t* slot, int16_t keycode, int16_t keydevice) {
    if (!slot) return;

    // A clash: the first slot of the same key set, in a configuration in use on this device,
    // that already holds the code.
    int16_t* clash = nullptr;
    for (int16_t p = 0; p < NUM_SLOTS && !clash; p++) {
        CInputControl* config = ConfigInUse(p);
        // Codes mean something only per device, so configurations on another device cannot clash.
        // Players who share the keyboard are compared with each other.
        if (!config || config->device != keydevice) continue;
        for (int16_t k = 0; k < NUM_KEYS; k++) {
            // The field's own slot is not a clash. This relies on playerindex, keyset and keyindex
            // describing the same slot that `slot` points to.
            if (p == playerindex && k == keyindex) continue;
            if (config->keys[keyset][k] == keycode) {
                clash = &config->keys[keyset][k];
                break;
            }
        }
    }
    // The clashing slot takes over the old code.
    if (clash) *clash = *slot;
    *slot = keycode;
}

void MI_InputControlField::Draw() {
    if (!visible) return;

    const int16_t s = selected ? 32 : 0;
    sprite->draw(x, y, 0, s, indent - 16, 32);
    sprite->draw(x + indent - 16, y, 0, 64 + s, 32, 32);
    // With width 420 and indent 150 the source starts at 258 and is 254 wide, so it ends exactly
    // at 512, the right edge of the skin row.
    sprite->draw(x + indent + 16, y, indent - width + 528, s, width - indent - 16, 32);
    menu_font_large.drawChopRight(x + 16, y + 5, indent - 8, title);

    const char* value;
    // The null test comes first because the last branch reads the code through `key`.
    if (!key)
        value = "Unassigned";
    else if (modifying)
        value = "(Press Button)";
    else
        value = device == DEVICE_KEYBOARD ? GetKeyName(*key) : GetJoyName(*key);
    menu_font_large.drawChopRight(x + indent + 8, y + 5, width - indent - 16, value);
}

// Captures one input and returns only when it is assigned or cancelled, or when waiting fails. It
// works on the global player input and leaves its parameter unused.
MenuCodeEnum MI_InputControlField::SendInput(CPlayerInput*) {
    CPlayerInput& input = game_values.playerinput;

    for (;;) {
        SDL_Event event;
        // NOTE: the wait blocks the whole program (nothing is drawn meanwhile) and swallows
        // quit requests; a failing wait ends the capture rather than spinning on it.
        if (!SDL_WaitEvent(&event)) break;
        input.Update(event, KEYSET_MENU);

        int16_t code = 0;
        const Capture result =
            device == DEVICE_KEYBOARD ? KeyboardCode(event, &code) : JoystickCode(event, &code);
        if (result == Capture::Cancel) break;
        // An ignored event matches neither test, so the loop waits for the next one.
        if (result == Capture::Assign) {
            SetKey(key, code, device);
            break;
        }
    }

    // This follows SetKey because the assignment may have added or replaced a mouse code. The
    // events also went through input.Update as menu keys, so the key state is reset before the
    // menu runs again; otherwise the captured press could act as a menu command too.
    input.CheckIfMouseUsed();
    input.ResetKeys();
    modifying = false;
    return MENU_CODE_MODIFY_DONE;
}

// Only sets the flag that makes Draw show the prompt; the blocking wait is left to SendInput.
MenuCodeEnum MI_InputControlField::Modify(bool modify) {
    modifying = modify;
    return MENU_CODE_MODIFY_ACCEPTED;
}

MI_InputControlContainer::MI_InputControlContainer(gfxSprite* sprite, int16_t x, int16_t y,
                                                   int16_t playerindex)
    : UI_Control(x, y), playerindex(playerindex), device(DeviceInUse(playerindex)), keyset(KEYSET_GAME),
      innermenu(nullptr), headerleft(nullptr), headerright(nullptr), title(nullptr), devicefield(nullptr),
      keysetbutton(nullptr), keyfields{}, backbutton(nullptr) {
    char text[32];
    snprintf(text, sizeof(text), "Player %d Controls", playerindex + 1);
    title = new MI_Text(text, 320, 5, 0, 1, 1);

    headerleft = new MI_Image(sprite, 0, 0, 0, 0, 320, 32, 1, 1, 0);
    headerright = new MI_Image(sprite, 320, 0, 192, 0, 320, 32, 1, 1, 0);

    devicefield = new MI_SelectField(sprite, x + 16, y + 38, "Device", 420, 150);
    devicefield->SetItemChangedCode(MENU_CODE_INPUT_DEVICE_CHANGED);
    devicefield->Add("Keyboard", DEVICE_KEYBOARD, "", false, false);
    // The item's value is the joystick's index, which is also the device number kept in a
    // configuration.
    for (int16_t i = 0; i < joystickcount; i++)
        devicefield->Add(JoystickLabel(i), i, "", false, false);
    // If the configured joystick is not listed, only the panel's own `device` falls back to the
    // keyboard; the player's configuration is not written.
    if (!devicefield->SetKey(device)) {
        device = DEVICE_KEYBOARD;
        devicefield->SetKey(DEVICE_KEYBOARD);
    }

    keysetbutton = new MI_Button(sprite, x + 336, y + 84, "Game", 100, 1);
    keysetbutton->SetCode(MENU_CODE_TOGGLE_KEY_SET);

    // Both sets are built at the same positions, 34 pixels apart, and SetVisibleInputFields shows
    // one of them at a time.
    for (int16_t set = 0; set < NUM_KEYSETS; set++) {
        const char* const* names = set == KEYSET_GAME ? GameInputNames : MenuInputNames;
        for (int16_t k = 0; k < NUM_KEYS; k++)
            keyfields[set][k] =
                new MI_InputControlField(sprite, x + 16, y + 118 + 34 * k, names[k], 420, 150);
    }
    // Needs all the key fields to exist and `device` to be settled by the fallback above.
    BindKeyFields();

    backbutton = new MI_Button(&spr_selectfield, 544, 432, "Back", 80, 1);
    backbutton->SetCode(MENU_CODE_BACK_TO_CONTROLS);

    innermenu = new UI_Menu();
    innermenu->SetCancelCode(MENU_CODE_CONTROLS_PANEL_CANCEL);
    innermenu->AddNonControl(headerleft);
    innermenu->AddNonControl(headerright);
    innermenu->AddNonControl(title);

    MI_InputControlField* const* game = keyfields[KEYSET_GAME];
    MI_InputControlField* const* menu = keyfields[KEYSET_MENU];
    // The links form one ring: device, key set, the game keys, the menu keys, Back, and round to
    // device again. Both sets stay linked, so toggling the set changes visibility only.
    innermenu->AddControl(devicefield, backbutton, keysetbutton, nullptr, backbutton);
    innermenu->AddControl(keysetbutton, devicefield, game[0], nullptr, backbutton);
    for (int k = 0; k < NUM_KEYS; k++)
        innermenu->AddControl(game[k], k == 0 ? static_cast<UI_Control*>(keysetbutton) : game[k - 1],
                              k == NUM_KEYS - 1 ? menu[0] : game[k + 1], nullptr, backbutton);
    for (int k = 0; k < NUM_KEYS; k++)
        innermenu->AddControl(menu[k], k == 0 ? game[NUM_KEYS - 1] : menu[k - 1],
                              k == NUM_KEYS - 1 ? static_cast<UI_Control*>(backbutton) : menu[k + 1], nullptr,
                              backbutton);
    innermenu->AddControl(backbutton, menu[NUM_KEYS - 1], devicefield, devicefield, nullptr);
    innermenu->SetHeadControl(devicefield);

    SetVisibleInputFields();
}

// Only the menu is deleted here, to which every control was added. A new control kept out of
// innermenu would need its own delete.
MI_InputControlContainer::~MI_InputControlContainer() {
    delete innermenu;
}

// Points each field straight at its slot in the player's configuration, so a captured key takes
// effect there without a separate save step. It has to run again whenever the player changes, or
// the fields would edit the previous player's keys.
void MI_InputControlContainer::BindKeyFields() {
    CInputControl* config = ConfigInUse(playerindex);
    for (int16_t set = 0; set < NUM_KEYSETS; set++) {
        for (int16_t k = 0; k < NUM_KEYS; k++) {
            MI_InputControlField* field = keyfields[set][k];
            field->SetDevice(device);
            field->SetType(set);
            field->SetKeyIndex(k);
            field->SetPlayerIndex(playerindex);
            field->SetKey(config ? &config->keys[set][k] : nullptr);
        }
    }
}

void MI_InputControlContainer::SetPlayer(int16_t player) {
    // Clears what was hidden for the previous player before hiding anew. A joystick held by
    // another slot is taken off the list, while the test for 0 or more leaves the keyboard
    // available to everyone.
    devicefield->HideAllItems(false);
    for (int16_t p = 0; p < NUM_SLOTS; p++) {
        const int16_t other = DeviceInUse(p);
        if (p != player && other >= 0) devicefield->HideItem(other, true);
    }

    playerindex = player;
    device = DeviceInUse(player);
    // NOTE: a joystick missing from the list shows as "Keyboard", as it does when the panel
    // is built.
    if (!devicefield->SetKey(device)) {
        device = DEVICE_KEYBOARD;
        devicefield->SetKey(DEVICE_KEYBOARD);
    }

    // Both calls read playerindex, and the second reads the device list, so they come after those
    // are set.
    BindKeyFields();
    SetVisibleInputFields();

    char text[32];
    snprintf(text, sizeof(text), "Player %d Controls", player + 1);
    title->SetText(text);
    innermenu->ResetMenu();
}

void MI_InputControlContainer::UpdateDeviceKeys(int16_t newdevice) {
    // Each player has two configurations, 0 for the keyboard and 1 for joysticks. Changing from
    // joystick 0 to joystick 1 therefore keeps the same key codes, and going back to the keyboard
    // finds its keys as they were.
    CInputControl* config = &game_values.inputconfigs[playerindex][newdevice == DEVICE_KEYBOARD ? 0 : 1];
    config->device = newdevice;
    game_values.playerinput.inputcontrols[playerindex] = config;

    for (int16_t set = 0; set < NUM_KEYSETS; set++) {
        for (int16_t k = 0; k < NUM_KEYS; k++) {
            // Only device and slot change here; the player, set and index given by BindKeyFields
            // still hold.
            keyfields[set][k]->SetDevice(newdevice);
            keyfields[set][k]->SetKey(&config->keys[set][k]);
        }
    }
    SetVisibleInputFields();
}

void MI_InputControlContainer::SetVisibleInputFields() {
    // Reads the list rather than `device`, because UpdateDeviceKeys leaves that member alone when
    // the user picks another device.
    const int16_t d = devicefield->GetShortValue();
    for (int16_t set = 0; set < NUM_KEYSETS; set++) {
        for (int16_t k = 0; k < NUM_KEYS; k++) {
            // Players 2 to 4 share the keyboard with player 1, who alone has the last two keys.
            const bool applies = k < 6 || d != DEVICE_KEYBOARD || playerindex == 0;
            // For player 2 on the keyboard, fields 0 to 5 of the current set show; on a joystick
            // all eight do.
            keyfields[set][k]->Show(set == keyset && applies);
        }
    }
}

void MI_InputControlContainer::Update() {
    innermenu->Update();
}

void MI_InputControlContainer::Draw() {
    if (visible) innermenu->Draw();
}

// Lets the inner menu handle the input first, then acts on the codes that concern this panel.
MenuCodeEnum MI_InputControlContainer::SendInput(CPlayerInput* playerInput) {
    const MenuCodeEnum code = innermenu->SendInput(playerInput);
    switch (code) {
    case MENU_CODE_CONTROLS_PANEL_CANCEL:
        modifying = false;
        return MENU_CODE_MODIFY_DONE;
    case MENU_CODE_TOGGLE_KEY_SET:
        keyset = keyset == KEYSET_GAME ? KEYSET_MENU : KEYSET_GAME;
        keysetbutton->SetName(keyset == KEYSET_MENU ? "Menu" : "Game");
        SetVisibleInputFields();
        return MENU_CODE_NONE;
    case MENU_CODE_INPUT_DEVICE_CHANGED:
        // The list already holds the new choice when its code arrives. Resetting the keys
        // afterwards keeps presses made under the old configuration from carrying over.
        UpdateDeviceKeys(devicefield->GetShortValue());
        playerInput->ResetKeys();
        return MENU_CODE_NONE;
    default:
        // Other codes, such as the Back button's, go on to the caller.
        return code;
    }
}
