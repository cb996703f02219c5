#include "ui/select_field.h"

#include "ui/basic_widgets.h"

#include <utility>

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
}

MI_SelectField::~MI_SelectField() {
    Clear();
}

void MI_SelectField::Add(std::string, int16_t, std::string, bool, bool) {}

void MI_SelectField::SetData(int16_t*, std::string*, bool*) {}

bool MI_SelectField::SetKey(int16_t) {
    return false;
}

bool MI_SelectField::SetIndex(uint16_t) {
    return false;
}

int16_t MI_SelectField::GetShortValue() {
    return 0;
}

bool MI_SelectField::MoveNext() {
    return false;
}

bool MI_SelectField::MovePrev() {
    return false;
}

bool MI_SelectField::MoveRandom() {
    return false;
}

void MI_SelectField::SetValues() {}

bool MI_SelectField::HideItem(int16_t, bool) {
    return false;
}

void MI_SelectField::HideAllItems(bool) {}

void MI_SelectField::Clear() {
    for (SF_ListItem* item : items)
        delete item;
    items.clear();
    current = items.end();
    index = 0;
}

void MI_SelectField::SetTitle(const char* newTitle) {
    size_t i = 0;
    for (; i + 1 < sizeof(title) && newTitle[i] != '\0'; i++)
        title[i] = newTitle[i];
    title[i] = '\0';
}

void MI_SelectField::Update() {}

void MI_SelectField::Draw() {}

MenuCodeEnum MI_SelectField::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_SelectField::Modify(bool) {
    return MENU_CODE_NONE;
}
