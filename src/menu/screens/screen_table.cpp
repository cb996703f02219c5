// Screens built from tables: one row per widget, added to the screen in row order with
// their neighbours given by row numbers.

#include "menu/screens/screen_table.h"

#include "platform/gfx.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"
#include "ui/select_field.h"

namespace {

UI_Control* makeWidget(const ScreenRow& row) {
    switch (row.kind) {
    case RowKind::Button: {
        auto* button = new MI_Button(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent);
        button->SetCode(row.code);
        return button;
    }
    case RowKind::SelectField: {
        auto* field = new MI_SelectField(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent);
        // Items are added before SetKey picks the current one. `index` has no meaning here; it is
        // passed through for the fill function to interpret.
        if (row.fill) row.fill(*field, row.index);
        // A row normally sets one of the two pointers and leaves the other null. If both were set,
        // the current item would be chosen from shortdata.
        field->SetData(row.shortdata, nullptr, row.booldata);
        if (row.shortdata)
            field->SetKey(*row.shortdata);
        else if (row.booldata)
            field->SetKey(*row.booldata ? 1 : 0);
        if (row.flags & ROW_AUTOADVANCE) field->SetAutoAdvance(true);
        if (row.code != MENU_CODE_NONE) field->SetItemChangedCode(row.code);
        return field;
    }
    case RowKind::Image:
        return new MI_Image(row.sprite, row.x, row.y, row.srcx, row.srcy, row.srcw, row.srch, 1, 1, 0);
    case RowKind::Text:
        return new MI_Text(row.title, row.x, row.y, row.width, 1, row.indent);
    case RowKind::Custom:
        // The maker must be set, as it is called without a test. Of the remaining row data,
        // BuildScreen still applies the hidden, auto-modify and decoration flags, the keep
        // reference and the links; fill, code and auto-advance are left to the maker.
        return row.make(row);
    }
    return nullptr;
}

} // namespace

std::vector<UI_Control*> BuildScreen(UI_Menu& screen, const std::vector<ScreenRow>& rows, int head,
                                     MenuCodeEnum cancel) {
    std::vector<UI_Control*> widgets;
    widgets.reserve(rows.size());
    // Every widget is made before any is linked, because links also point forwards: in a ring, Up
    // on the first row names Back, which comes later in the table.
    for (const ScreenRow& row : rows) {
        UI_Control* widget = makeWidget(row);
        if (row.flags & ROW_HIDDEN) widget->Show(false);
        if (row.flags & ROW_AUTOMODIFY) widget->SetAutoModify(true);
        // Hands the new widget to the place named by the row, so that the menu can reach it later.
        // Rows without an assign function are simply not kept.
        if (row.keep.assign) row.keep.assign(row.keep.target, widget);
        widgets.push_back(widget);
    }
    // Links are int8_t row numbers, so a linked row must be number 127 or lower. Anything but
    // NO_ROW is used as an index unchecked.
    auto link = [&](int8_t n) { return n == NO_ROW ? nullptr : widgets[n]; };
    for (size_t i = 0; i < rows.size(); i++) {
        const ScreenRow& row = rows[i];
        // The links of a decoration row are ignored, so header and caption rows need none.
        if (row.flags & ROW_DECORATION)
            screen.AddNonControl(widgets[i]);
        else
            screen.AddControl(widgets[i], link(row.links[0]), link(row.links[1]), link(row.links[2]),
                              link(row.links[3]));
    }
    screen.SetHeadControl(head == NO_ROW ? nullptr : widgets[head]);
    screen.SetCancelCode(cancel);
    return widgets;
}

void LinkRing(std::vector<ScreenRow>& rows, int first, int back) {
    // The ring spans first to back - 1 and closes through Back. With first 0 and back 2, row 0
    // gets Up 2 and Down 1, row 1 gets Up 0 and Down 2, and Back gets Up 1 and Down 0.
    const int last = back - 1;
    for (int i = first; i <= last; i++) {
        int8_t* links = rows[i].links;
        links[NEIGHBOR_UP] = static_cast<int8_t>(i == first ? back : i - 1);
        links[NEIGHBOR_DOWN] = static_cast<int8_t>(i == last ? back : i + 1);
        links[NEIGHBOR_LEFT] = NO_ROW;
        // Right jumps straight to Back from any row; Left on Back returns to the last row, not to
        // the one it was left from.
        links[NEIGHBOR_RIGHT] = static_cast<int8_t>(back);
    }
    // With no rows before Back, last is less than first and all its links become NO_ROW, so Back
    // never points at a row outside the ring.
    int8_t* links = rows[back].links;
    links[NEIGHBOR_UP] = static_cast<int8_t>(last >= first ? last : NO_ROW);
    links[NEIGHBOR_DOWN] = static_cast<int8_t>(last >= first ? first : NO_ROW);
    links[NEIGHBOR_LEFT] = static_cast<int8_t>(last >= first ? last : NO_ROW);
    links[NEIGHBOR_RIGHT] = NO_ROW;
}

void AddHeaderRows(std::vector<ScreenRow>& rows, const char* title, ControlRef left, ControlRef right,
                   ControlRef titleText) {
    // The bar is drawn in two halves of 320 from one image: the left from source column 0, the
    // right from column 192, which together span x 0 to 639.
    ScreenRow row(RowKind::Image, left, 0, 0);
    row.flags = ROW_DECORATION;
    row.sprite = &menu_plain_field;
    row.srcw = 320;
    row.srch = 32;
    rows.push_back(row);
    // The same row is reused for the right half, so size, sprite and flags carry over and only the
    // differences are set.
    row.keep = right;
    row.x = 320;
    row.srcx = 192;
    rows.push_back(row);
    ScreenRow text(RowKind::Text, titleText, 320, 5, title);
    text.indent = 1;
    text.flags = ROW_DECORATION;
    rows.push_back(text);
}

ScreenRow BackRow(ControlRef keep, MenuCodeEnum code) {
    return ScreenRow(RowKind::Button, keep, 544, 432, "Back", 80, 1, code);
}

void AddDialogFrameRows(std::vector<ScreenRow>& rows, ControlRef frame) {
    // The frame covers x 224 to 416 and y 176 to 304, centred on x 320, the column DialogTextRow
    // uses. It starts hidden, and nothing here shows it.
    ScreenRow row(RowKind::Image, frame, 224, 176);
    row.flags = ROW_DECORATION | ROW_HIDDEN;
    row.sprite = &spr_dialog;
    row.srcw = 192;
    row.srch = 128;
    rows.push_back(row);
}

ScreenRow DialogTextRow(ControlRef keep, const char* text, int16_t y) {
    ScreenRow row(RowKind::Text, keep, 320, y, text, 0, 1);
    row.flags = ROW_DECORATION | ROW_HIDDEN;
    return row;
}

ScreenRow DialogButtonRow(ControlRef keep, const char* name, int16_t x, MenuCodeEnum code) {
    // Not marked as decoration, so the button is added as a control even while hidden. At 80 wide,
    // the x values 235 and 325 place two buttons side by side within the frame.
    ScreenRow row(RowKind::Button, keep, x, 250, name, 80, 1, code);
    row.flags = ROW_HIDDEN;
    return row;
}
