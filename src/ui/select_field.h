#pragma once

// The value field of the menus: a titled row showing the current item of a list. Every
// change of the selection writes the current item's values into the bound settings, so
// the screens need no separate apply step.

#include "ui/ui_control.h"

#include <cstdint>
#include <string>
#include <vector>

class gfxSprite;
class MI_Image;

// One item of a select field; `value` is also the key SetKey and HideItem look for.
class SF_ListItem {
  public:
    SF_ListItem(std::string name, int16_t value, std::string stringvalue, bool boolvalue, bool hidden);

    std::string name;
    int16_t value;
    std::string stringvalue;
    bool boolvalue;
    bool hidden; // passed over by Left, Right and Random
};

class MI_SelectField : public UI_Control {
  public:
    // Copies the title (cut at 63 characters) and makes the two hidden arrows from the
    // same sprite.
    MI_SelectField(gfxSprite* sprite, int16_t x, int16_t y, const char* title, int16_t width, int16_t indent);
    ~MI_SelectField() override;

    // Appends an item and makes the first item current again; writes no setting.
    void Add(std::string name, int16_t value, std::string stringvalue, bool boolvalue, bool hidden);
    // Binds the settings (any may be null); writes nothing.
    void SetData(int16_t* shortdata, std::string* stringdata, bool* booldata);
    // The first item with that value becomes current; false (nothing changes) when none
    // has it. Writes no setting.
    bool SetKey(int16_t key);
    // Item n becomes current; false when n is past the end. Writes no setting.
    bool SetIndex(uint16_t n);
    int16_t GetShortValue();

    // Each writes the bound settings when it moves; false when it does not.
    bool MoveNext();
    bool MovePrev();
    bool MoveRandom();
    // Writes the current item's values to the bound settings.
    void SetValues();

    bool HideItem(int16_t value, bool hide);
    void HideAllItems(bool hide);
    void Clear();

    void SetTitle(const char* title);
    void SetAutoAdvance(bool autoAdvance) { autoadvance = autoAdvance; }
    void SetNoWrap(bool noWrap) { nowrap = noWrap; }
    void Disable(bool disable) { disabled = disable; }
    void SetItemChangedCode(MenuCodeEnum code) { itemchangedcode = code; }

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    gfxSprite* sprite; // field skin and arrows, borrowed
    char title[64];
    int16_t* shortdata; // bound settings, borrowed; null = not bound
    std::string* stringdata;
    bool* booldata;
    std::vector<SF_ListItem*> items; // owned
    std::vector<SF_ListItem*>::iterator current;
    int16_t index; // position of `current`, hidden items counted
    int16_t width;
    int16_t indent;
    MI_Image* leftarrow; // owned; in no screen's list
    MI_Image* rightarrow;
    MenuCodeEnum itemchangedcode;
    bool autoadvance;
    bool nowrap;
    bool disabled;
    int16_t rowoffset; // 128 for the narrow skin rows (width 256 or less), else 0
};
