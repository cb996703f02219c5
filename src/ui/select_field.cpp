// The value field of the menus: a titled row showing the current item of a list and
// writing it into the bound settings.

#include "ui/select_field.h"

#include "core/input_types.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"
#include "ui/field_frame.h"

#include <cstdlib>
#include <utility>

// Keeps a list of owned items with one selected, and copies that item's number, string and flag
// into whichever settings were bound with SetData. current and index name the same item and have
// to change together. Modify opens the field for editing; SendInput then steps through the items
// with the Move methods until select or cancel closes it, and each successful move writes the
// settings at once through SetValues. SetKey and SetIndex change the selection without writing
// anything.
SF_ListItem::SF_ListItem(std::string name, int16_t value, std::string stringvalue, bool boolvalue,
                         bool hidden)
    : name(std::move(name)), value(value), stringvalue(std::move(stringvalue)), boolvalue(boolvalue),
      hidden(hidden) {}

MI_SelectField::MI_SelectField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width,
                               int16_t indent)
    : UI_Control(x, y), sprite(sprite), title{}, shortdata(nullptr), stringdata(nullptr), booldata(nullptr),
      current(items.end()), index(0), width(width), indent(indent), leftarrow(nullptr), rightarrow(nullptr),
      itemchangedcode(MENU_CODE_NONE), autoadvance(false), nowrap(false), disabled(false),
      rowoffset(width <= 256 ? 128 : 0) {
    SetTitle(title);
    MakeFieldArrows(sprite, x, y, width, indent, leftarrow, rightarrow);
}

MI_SelectField::~MI_SelectField() {
    delete leftarrow;
    delete rightarrow;
    Clear();
}

// Growing the list can invalidate current, so it returns to the first item, even a hidden one.
// Call SetKey or SetIndex after the last Add, or the choice is lost.
void MI_SelectField::Add(std::string name, int16_t value, std::string stringvalue, bool boolvalue,
                         bool hidden) {
    items.push_back(new SF_ListItem(std::move(name), value, std::move(stringvalue), boolvalue, hidden));
    current = items.begin();
    index = 0;
}

// Stores the addresses and writes nothing yet. Any of them may be null, but a bound variable must
// live as long as the field can write to it.
void MI_SelectField::SetData(int16_t* shortData, std::string* stringData, bool* boolData) {
    shortdata = shortData;
    stringdata = stringData;
    booldata = boolData;
}

// Takes the first item with that value, hidden or not; with no match the selection stays as it
// was.
bool MI_SelectField::SetKey(int16_t key) {
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i]->value == key) {
            current = items.begin() + i;
            index = static_cast<int16_t>(i);
            return true;
        }
    }
    return false;
}

bool MI_SelectField::SetIndex(uint16_t n) {
    if (n >= items.size()) return false;
    current = items.begin() + n;
    index = static_cast<int16_t>(n);
    return true;
}

int16_t MI_SelectField::GetShortValue() {
    // NOTE: an empty field answers 0; the screens fill every field before asking.
    return items.empty() ? 0 : (*current)->value;
}

// Searches with copies of the position, so a failed move leaves the selection unchanged. From the
// first of three items with the second hidden it lands on the third, index 2; with nowrap set, a
// further call returns false.
bool MI_SelectField::MoveNext() {
    if (items.empty()) return false;

    auto position = current;
    int16_t positionIndex = index;
    while (true) {
        if (position == items.end() - 1) {
            if (nowrap) return false;
            position = items.begin();
            positionIndex = 0;
        } else {
            ++position;
            ++positionIndex;
        }
        if (position == current) return false; // no other visible item
        if (!(*position)->hidden) break;
    }
    current = position;
    index = positionIndex;
    SetValues();
    return true;
}

bool MI_SelectField::MovePrev() {
    if (items.empty()) return false;

    auto position = current;
    int16_t positionIndex = index;
    while (true) {
        if (position == items.begin()) {
            if (nowrap) return false;
            position = items.end() - 1;
            positionIndex = static_cast<int16_t>(items.size() - 1);
        } else {
            --position;
            --positionIndex;
        }
        if (position == current) return false;
        if (!(*position)->hidden) break;
    }
    current = position;
    index = positionIndex;
    SetValues();
    return true;
}

// Takes a random number of steps round the ring and repeats from there until it lands on a shown
// item other than the current one. nowrap is ignored.
bool MI_SelectField::MoveRandom() {
    size_t shown = 0;
    for (const SF_ListItem* item : items)
        if (!item->hidden) shown++;
    if (items.size() < 2 || shown < 2) return false;

    // With two items shown, at least one of them is not the current one, so the walk ends.
    auto position = current;
    int16_t positionIndex = index;
    do {
        int steps = rand() % static_cast<int>(items.size());
        for (int i = 0; i < steps; i++) {
            if (position == items.end() - 1) {
                position = items.begin();
                positionIndex = 0;
            } else {
                ++position;
                ++positionIndex;
            }
        }
    } while (position == current || (*position)->hidden);

    current = position;
    index = positionIndex;
    SetValues();
    return true;
}

void MI_SelectField::SetValues() {
    if (items.empty()) return;
    if (shortdata) *shortdata = (*current)->value;
    if (stringdata) *stringdata = (*current)->stringvalue;
    if (booldata) *booldata = (*current)->boolvalue;
}

// Affects the first item with this value. The move comes before the flag changes and, like any
// successful move, writes the bound settings; MovePrev helps when nowrap blocks the way forward.
bool MI_SelectField::HideItem(int16_t value, bool hide) {
    if (items.empty()) return false;

    auto item = items.begin();
    while (item != items.end() && (*item)->value != value)
        ++item;
    if (item == items.end()) return false;

    // NOTE: the selection leaves the item also when it is being shown again; when it is the
    // only visible item it stays current, hidden or not.
    if (item == current && !MoveNext()) MovePrev();
    (*item)->hidden = hide;
    return true;
}

// Leaves the selection in place, so the current item may end up hidden, and writes no settings.
void MI_SelectField::HideAllItems(bool hide) {
    for (SF_ListItem* item : items)
        item->hidden = hide;
}

void MI_SelectField::Clear() {
    for (SF_ListItem* item : items)
        delete item;
    items.clear();
    current = items.end();
    index = 0;
}

// A longer title is cut to leave room for the terminator. newTitle must not be null, since it is
// read at once.
void MI_SelectField::SetTitle(const char* newTitle) {
    size_t i = 0;
    for (; i + 1 < sizeof(title) && newTitle[i] != '\0'; i++)
        title[i] = newTitle[i];
    title[i] = '\0';
}

void MI_SelectField::Update() {
    rightarrow->Update();
    leftarrow->Update();
}

void MI_SelectField::DrawFrameAndTitle() {
    DrawFieldFrame(sprite, x, y, width, indent, FrameRow(), selected, title);
}

void MI_SelectField::DrawArrows() {
    if (!(nowrap && current == items.begin())) leftarrow->Draw();
    // The empty test comes first because stepping back from end() of an empty list is undefined.
    // The ends are those of the full list, hidden items included.
    if (!(nowrap && !items.empty() && current == items.end() - 1)) rightarrow->Draw();
}

void MI_SelectField::Draw() {
    if (!visible) return;

    DrawFrameAndTitle();
    if (!items.empty())
        menu_font_large.drawChopRight(x + indent + 8, y + 5, width - indent - 24, (*current)->name.c_str());
    DrawArrows();
}

MenuCodeEnum MI_SelectField::SendInput(CPlayerInput* playerInput) {
    // Every slot steers a field in modify mode, whatever its device; slot 0 is read first and
    // one frame changes the item at most once.
    for (int slot = 0; slot < NUM_SLOTS; slot++) {
        const KeyState* keys = playerInput->outputcontrols[slot].keys;

        // A move that fails, for instance at the end of a nowrap list, falls through to the
        // remaining keys and slots.
        if ((keys[MENUKEY_RIGHT].pressed || keys[MENUKEY_DOWN].pressed) && MoveNext()) return itemchangedcode;
        if ((keys[MENUKEY_LEFT].pressed || keys[MENUKEY_UP].pressed) && MovePrev()) return itemchangedcode;
        if (keys[MENUKEY_RANDOM].pressed && MoveRandom()) return itemchangedcode;

        // Cancel keeps the item reached: its values were written at every move already.
        if (keys[MENUKEY_SELECT].pressed || keys[MENUKEY_CANCEL].pressed) {
            leftarrow->Show(false);
            rightarrow->Show(false);
            modifying = false;
            // Matters when no move was made: an item chosen with SetKey or SetIndex may not have
            // been written yet.
            SetValues();
            return MENU_CODE_MODIFY_DONE;
        }
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_SelectField::Modify(bool modify) {
    if (disabled) return MENU_CODE_MODIFY_DONE;

    // An on/off switch steps on at Select, hidden items and no-wrap notwithstanding.
    if (autoadvance && modify) {
        if (!items.empty()) {
            if (current == items.end() - 1) {
                current = items.begin();
                index = 0;
            } else {
                ++current;
                ++index;
            }
            SetValues();
        }
        // modifying is untouched and the arrows are not shown, so one press completes the change.
        // An empty list returns the code too.
        return itemchangedcode;
    }

    leftarrow->Show(modify);
    rightarrow->Show(modify);
    modifying = modify;
    return MENU_CODE_MODIFY_ACCEPTED;
}
