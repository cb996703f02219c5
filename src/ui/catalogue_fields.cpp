// Choosers that look like a select field but step through a catalogue of the data
// directory.

#include "ui/catalogue_fields.h"

#include "core/game_values.h"
#include "core/input_types.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "ui/basic_widgets.h"
#include "ui/field_frame.h"

#include <cstdio>

namespace {

// The catalogue fields always draw from the wide skin rows.
int16_t CatalogueRow(bool focused) {
    return focused ? 32 : 0;
}

// The catalogue fields' keys of one slot.
bool StepsNext(const KeyState* keys) {
    return keys[MENUKEY_RIGHT].pressed || keys[MENUKEY_DOWN].pressed;
}
bool StepsPrev(const KeyState* keys) {
    return keys[MENUKEY_LEFT].pressed || keys[MENUKEY_UP].pressed;
}
bool EndsModify(const KeyState* keys) {
    return keys[MENUKEY_SELECT].pressed || keys[MENUKEY_CANCEL].pressed;
}

} // namespace

// ---- MI_AnnouncerField ----------------------------------------------------------------

MI_AnnouncerField::MI_AnnouncerField(gfxSprite* sprite, int16_t x, int16_t y, const char* title,
                                     int16_t width, int16_t indent, SimpleFileList* list)
    : UI_Control(x, y), sprite(sprite), title(title), width(width), indent(indent), name{},
      leftarrow(nullptr), rightarrow(nullptr), list(list) {
    UpdateName();
    MakeFieldArrows(sprite, x, y, width, indent, leftarrow, rightarrow);
}

MI_AnnouncerField::~MI_AnnouncerField() {
    delete leftarrow;
    delete rightarrow;
}

void MI_AnnouncerField::UpdateName() {
    // NOTE: an empty catalogue has no current entry: the field shows an empty name.
    const char* path = list->current_name();
    if (path)
        GetNameFromFileName(name, path, sizeof(name));
    else
        name[0] = '\0';
}

void MI_AnnouncerField::Update() {
    rightarrow->Update();
    leftarrow->Update();
}

void MI_AnnouncerField::Draw() {
    if (!visible) return;

    DrawFieldFrame(sprite, x, y, width, indent, CatalogueRow(selected), selected, title);
    menu_font_large.drawChopRight(x + indent + 8, y + 5, width - indent - 24, name);
    // The catalogues wrap, so both arrows show in modify mode at every entry.
    leftarrow->Draw();
    rightarrow->Draw();
}

MenuCodeEnum MI_AnnouncerField::SendInput(CPlayerInput* playerInput) {
    // The first slot that pressed one of the keys decides; steps on an empty catalogue do
    // nothing.
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        const KeyState* keys = playerInput->outputcontrols[slot].keys;

        if (StepsNext(keys)) {
            list->next();
            UpdateName();
            return MENU_CODE_NONE;
        }
        if (StepsPrev(keys)) {
            list->prev();
            UpdateName();
            return MENU_CODE_NONE;
        }
        if (keys[MENUKEY_RANDOM].pressed) {
            list->random();
            UpdateName();
            return MENU_CODE_NONE;
        }
        if (EndsModify(keys)) {
            leftarrow->Show(false);
            rightarrow->Show(false);
            modifying = false;
            return MENU_CODE_MODIFY_DONE;
        }
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_AnnouncerField::Modify(bool modify) {
    leftarrow->Show(modify);
    rightarrow->Show(modify);
    modifying = modify;
    return MENU_CODE_MODIFY_ACCEPTED;
}

// ---- MI_PacksField --------------------------------------------------------------------

MI_PacksField::MI_PacksField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                             int16_t indent, SimpleFileList* list, MenuCodeEnum code)
    : MI_AnnouncerField(sprite, x, y, title, width, indent, list), code(code) {}

MI_PacksField::~MI_PacksField() = default;

MenuCodeEnum MI_PacksField::SendInput(CPlayerInput* playerInput) {
    int before = list->GetCurrentIndex();
    MenuCodeEnum answer = MI_AnnouncerField::SendInput(playerInput);
    if (answer == MENU_CODE_MODIFY_DONE) return answer;

    // The menu loop reloads the pack on the code, so it comes only for a real change: not
    // for a one-entry list, nor for a random pick of the same pack.
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        const KeyState* keys = playerInput->outputcontrols[slot].keys;
        if (StepsNext(keys) || StepsPrev(keys) || keys[MENUKEY_RANDOM].pressed)
            return list->GetCurrentIndex() != before ? code : MENU_CODE_NONE;
    }
    return MENU_CODE_NONE;
}

// ---- MI_PlaylistField -----------------------------------------------------------------

MI_PlaylistField::MI_PlaylistField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                                   int16_t indent)
    : UI_Control(x, y), sprite(sprite), title(title), width(width), indent(indent), leftarrow(nullptr),
      rightarrow(nullptr) {
    MakeFieldArrows(sprite, x, y, width, indent, leftarrow, rightarrow);
}

MI_PlaylistField::~MI_PlaylistField() {
    delete leftarrow;
    delete rightarrow;
}

void MI_PlaylistField::Update() {
    rightarrow->Update();
    leftarrow->Update();
}

void MI_PlaylistField::Draw() {
    if (!visible) return;

    DrawFieldFrame(sprite, x, y, width, indent, CatalogueRow(selected), selected, title);
    menu_font_large.drawChopRight(x + indent + 8, y + 5, width - indent - 24,
                                  musiclist.current_name().c_str());
    leftarrow->Draw();
    rightarrow->Draw();
}

MenuCodeEnum MI_PlaylistField::SendInput(CPlayerInput* playerInput) {
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        const KeyState* keys = playerInput->outputcontrols[slot].keys;

        bool stepped = true;
        if (StepsNext(keys))
            musiclist.next();
        else if (StepsPrev(keys))
            musiclist.prev();
        else if (keys[MENUKEY_RANDOM].pressed)
            musiclist.random();
        else
            stepped = false;

        if (stepped) {
            // The menu music comes from the new pack at once. A track that does not load is
            // reported by the slot; the field still shows the new pack.
            sfxMusic& menumusic = backgroundmusic[2];
            menumusic.stop();
            menumusic.load(musiclist.GetMusic(1));
            if (game_values.music) menumusic.play(false, false);
            return MENU_CODE_NONE;
        }
        if (EndsModify(keys)) {
            leftarrow->Show(false);
            rightarrow->Show(false);
            modifying = false;
            return MENU_CODE_MODIFY_DONE;
        }
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_PlaylistField::Modify(bool modify) {
    leftarrow->Show(modify);
    rightarrow->Show(modify);
    modifying = modify;
    return MENU_CODE_MODIFY_ACCEPTED;
}

// ---- MI_IPField -----------------------------------------------------------------------

namespace {

constexpr int kAddressDigits = 12;
constexpr int kGroupDigits = 3;

// The first digit of each group runs 0 to 2, the others 0 to 9.
int16_t DigitLimit(int digit) {
    return digit % kGroupDigits == 0 ? 2 : 9;
}

} // namespace

MI_IPField::MI_IPField(gfxSprite* sprite, int16_t x, int16_t y)
    : UI_Control(x, y), sprite(sprite), values{}, selectedDigit(0), address{} {
    FormatAddress();
}

MI_IPField::~MI_IPField() = default;

void MI_IPField::FormatAddress() {
    // Every digit is 0 to 9, so the text always fills the buffer exactly; the modulo only
    // tells the compiler so.
    int v[kAddressDigits];
    for (int i = 0; i < kAddressDigits; i++)
        v[i] = static_cast<uint16_t>(values[i]) % 10;
    snprintf(address, sizeof(address), "%d%d%d.%d%d%d.%d%d%d.%d%d%d", v[0], v[1], v[2], v[3], v[4], v[5],
             v[6], v[7], v[8], v[9], v[10], v[11]);
}

std::string MI_IPField::ShownAddress() const {
    std::string shown;
    for (int group = 0; group < kAddressDigits / kGroupDigits; group++) {
        const int16_t* digits = values + group * kGroupDigits;
        if (group > 0) shown += '.';
        shown += std::to_string(digits[0] * 100 + digits[1] * 10 + digits[2]);
    }
    return shown;
}

void MI_IPField::Draw() {
    if (!visible) return;

    // A 256-pixel field of the narrow skin rows with the address in it.
    int16_t row = static_cast<int16_t>((selected ? 32 : 0) + 128);
    sprite->draw(x, y, 0, row, 128, 32);
    sprite->draw(x + 128, y, 384, row, 128, 32);
    if (!modifying) {
        menu_font_large.drawChopRight(x + 16, y + 5, 224, ShownAddress().c_str());
        return;
    }
    // While editing every digit shows, so that the cursor has a place under each of them.
    menu_font_large.drawChopRight(x + 16, y + 5, 224, address);
    char before[sizeof(address)] = {};
    int characters = selectedDigit + selectedDigit / kGroupDigits;
    for (int i = 0; i < characters; i++)
        before[i] = address[i];
    menu_font_large.draw(x + 16 + menu_font_large.getWidth(before), y + 9, "_");
}

MenuCodeEnum MI_IPField::SendInput(CPlayerInput* playerInput) {
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        const KeyState* keys = playerInput->outputcontrols[slot].keys;

        if (keys[MENUKEY_RIGHT].pressed) {
            selectedDigit = static_cast<int16_t>((selectedDigit + 1) % kAddressDigits);
            return MENU_CODE_NONE;
        }
        if (keys[MENUKEY_LEFT].pressed) {
            selectedDigit = static_cast<int16_t>((selectedDigit + kAddressDigits - 1) % kAddressDigits);
            return MENU_CODE_NONE;
        }
        if (keys[MENUKEY_UP].pressed || keys[MENUKEY_DOWN].pressed) {
            int16_t limit = DigitLimit(selectedDigit);
            int16_t& digit = values[selectedDigit];
            if (keys[MENUKEY_UP].pressed)
                digit = static_cast<int16_t>(digit >= limit ? 0 : digit + 1);
            else
                digit = static_cast<int16_t>(digit <= 0 ? limit : digit - 1);
            FormatAddress();
            game_values.hostaddress = address;
            return MENU_CODE_NONE;
        }
        if (keys[MENUKEY_SELECT].pressed || keys[MENUKEY_CANCEL].pressed) {
            modifying = false;
            return MENU_CODE_MODIFY_DONE;
        }
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_IPField::Modify(bool modify) {
    modifying = modify;
    return MENU_CODE_MODIFY_ACCEPTED;
}
