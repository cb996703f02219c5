#pragma once

// Screens built from tables: a row per widget (kind, position, title, width, the setting it
// is bound to, its code and flags), the widgets added to the screen in row order, their
// neighbours given by row numbers. The builders of screens/*.cpp only write tables.

#include "ui/ui_control.h"

#include <cstdint>
#include <vector>

class gfxSprite;
class MI_SelectField;

// Where the menu keeps a pointer to the widget of a row.
struct ControlRef {
    void* target = nullptr;
    void (*assign)(void* target, UI_Control* control) = nullptr;
};

template <class T> ControlRef Keep(T*& member) {
    return {&member,
            [](void* target, UI_Control* control) { *static_cast<T**>(target) = static_cast<T*>(control); }};
}

enum class RowKind {
    Button,      // MI_Button on spr_selectfield: title, width, justification, code
    SelectField, // MI_SelectField on spr_selectfield: title, width, indent, items, binding
    Image,       // MI_Image still picture: sprite, source cell
    Text,        // MI_Text: title, large font, justification
    Custom,      // any other widget: made by the row's `make`
};

constexpr uint8_t ROW_DECORATION = 1 << 0;  // added with AddNonControl
constexpr uint8_t ROW_HIDDEN = 1 << 1;      // shown false after creation
constexpr uint8_t ROW_AUTOMODIFY = 1 << 2;  // takes the input as soon as it has the focus
constexpr uint8_t ROW_AUTOADVANCE = 1 << 3; // select field: Select steps the value at once

constexpr int8_t NO_ROW = -1;

struct ScreenRow {
    ScreenRow(RowKind kind_, ControlRef keep_, int16_t x_, int16_t y_, const char* title_ = nullptr,
              int16_t width_ = 0, int16_t indent_ = 0, MenuCodeEnum code_ = MENU_CODE_NONE)
        : kind(kind_), keep(keep_), x(x_), y(y_), title(title_), width(width_), indent(indent_), code(code_) {
    }

    RowKind kind;
    ControlRef keep;
    int16_t x, y;
    const char* title;
    int16_t width;     // button or field width; text chop width
    int16_t indent;    // select field indent; button and text justification (0 left, 1 centred, 2 right)
    MenuCodeEnum code; // button code or item-changed code
    uint8_t flags = 0;
    // Neighbours by row number: up, down, left, right.
    int8_t links[4] = {NO_ROW, NO_ROW, NO_ROW, NO_ROW};
    // Image rows: the picture and its cell.
    gfxSprite* sprite = nullptr;
    int16_t srcx = 0, srcy = 0, srcw = 0, srch = 0;
    // Select fields: the bound settings (either may be null), the items, and the index
    // that `fill` and `make` are given.
    int16_t* shortdata = nullptr;
    bool* booldata = nullptr;
    void (*fill)(MI_SelectField& field, int index) = nullptr;
    // Custom rows: makes the widget.
    UI_Control* (*make)(const ScreenRow& row) = nullptr;
    int index = 0;
};

// Makes the widget of every row, keeps it where the row says, adds it to the screen in row
// order with its neighbours, then makes `head` (a row number) head control and sets the
// cancel code. Answers the widgets in row order.
std::vector<UI_Control*> BuildScreen(UI_Menu& screen, const std::vector<ScreenRow>& rows, int head,
                                     MenuCodeEnum cancel);

// The vertical ring of the option pages over rows first..last (controls, the Back button
// last): Up and Down walk the ring, each control's Right goes to Back, Back's Left to the
// last control.
void LinkRing(std::vector<ScreenRow>& rows, int first, int back);

// The header bar: left and right halves of menu_plain_field and the centred title.
void AddHeaderRows(std::vector<ScreenRow>& rows, const char* title, ControlRef left, ControlRef right,
                   ControlRef titleText);

// The Back button at (544, 432) with the screen's cancel code.
ScreenRow BackRow(ControlRef keep, MenuCodeEnum code);

// The confirm dialog: frame and text lines as hidden decoration rows; the Yes and No rows
// are appended by the caller (they are controls, added last).
void AddDialogFrameRows(std::vector<ScreenRow>& rows, ControlRef frame);
ScreenRow DialogTextRow(ControlRef keep, const char* text, int16_t y);
ScreenRow DialogButtonRow(ControlRef keep, const char* name, int16_t x, MenuCodeEnum code);
