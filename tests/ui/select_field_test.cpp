/*
 * Exercises a select field, a list of items with one current, at three levels: direct calls such
 * as MoveNext and HideItem, frames of key presses sent to the field, and a menu that passes input
 * on to it. BoundField ties a field to three settings whose start values reveal whether a write
 * took place. Selecting by key or index leaves those settings alone, while a successful move or
 * the end of modify mode copies the current item into them. The slider, title and clearing are
 * covered as well.
 */
#include "ui/basic_widgets.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include "widget_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A field bound to three settings, with items "0".."n-1" of values 10, 11, ... and string
// values "s0", "s1", ...; odd items carry the flag.
struct BoundField {
    // Makes one item per entry of hidden: {false, true, false} gives values 10, 11 and 12 with the
    // middle one hidden and flagged.
    explicit BoundField(std::vector<bool> hidden, bool nowrap = false)
        : field(nullptr, 120, 100, "Title", 400, 180) {
        for (size_t i = 0; i < hidden.size(); i++)
            field.Add(std::to_string(i), static_cast<int16_t>(10 + i), "s" + std::to_string(i), i % 2 == 1,
                      hidden[i]);
        // The field writes through these pointers into this same object, so a BoundField must stay
        // where it was built; a copy's field could still write to the original's settings.
        field.SetData(&number, &text, &flag);
        field.SetNoWrap(nowrap);
        // The answer expected from SendInput, and from Modify on a switch, whenever the item
        // changes.
        field.SetItemChangedCode(MENU_CODE_MODE_CHANGED);
    }
    // Puts the presses, pairs of player slot and key, into a single frame, so several keys can
    // compete within one call.
    MenuCodeEnum Send(std::initializer_list<MenuPress> presses) {
        CPlayerInput input = Frame(presses);
        return field.SendInput(&input);
    }

    // Item values start at 10, so -1 can only mean that nothing was written. The settings are
    // declared before the field and therefore outlive it.
    int16_t number = -1;
    std::string text = "unset";
    bool flag = false;
    MI_SelectField field;
};

TEST(SelectFieldMoves, NextAndPreviousPassOverHiddenItemsAndStopUnderNoWrap) {
    enum Op { Next, Prev };
    struct Case {
        const char* what;
        std::vector<bool> hidden;
        bool nowrap;
        int from;
        Op op;
        bool moved;
        int to;
    };
    // A move looks for the next visible item in its direction. From index 2 with item 0 hidden,
    // Next wraps, passes 0 and stops at 1, writing 11, "s1" and true. When the search finds no
    // other visible item, the move reports false and the selection stays.
    const Case cases[] = {
        {"next", {false, false, false}, false, 0, Next, true, 1},
        {"next wraps to the first", {false, false, false}, false, 2, Next, true, 0},
        {"next stops at the last under no-wrap", {false, false, false}, true, 2, Next, false, 2},
        {"previous wraps to the last", {false, false, false}, false, 0, Prev, true, 2},
        {"previous stops at the first under no-wrap", {false, false, false}, true, 0, Prev, false, 0},
        {"next skips a hidden item", {false, true, false}, false, 0, Next, true, 2},
        {"next wraps past a hidden first item", {true, false, false}, false, 2, Next, true, 1},
        {"previous skips a hidden item", {false, true, false}, false, 2, Prev, true, 0},
        {"only hidden items ahead under no-wrap", {false, true, true}, true, 0, Next, false, 0},
        {"every other item hidden: next", {true, false, true}, false, 1, Next, false, 1},
        {"every other item hidden: previous", {true, false, true}, false, 1, Prev, false, 1},
        {"a single item", {false}, false, 0, Next, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoundField f(c.hidden, c.nowrap);
        ASSERT_TRUE(f.field.SetIndex(static_cast<uint16_t>(c.from)));
        EXPECT_EQ(c.op == Next ? f.field.MoveNext() : f.field.MovePrev(), c.moved);
        EXPECT_EQ(f.field.index, c.to);
        // The position is kept twice, as index and as current, and both have to point at the same
        // item after a move as well as after a refused one.
        EXPECT_EQ(*f.field.current, f.field.items[c.to]);
        // A move writes all three settings; no move writes none.
        EXPECT_EQ(f.number, c.moved ? 10 + c.to : -1);
        EXPECT_EQ(f.text, c.moved ? "s" + std::to_string(c.to) : "unset");
        EXPECT_EQ(f.flag, c.moved && c.to % 2 == 1);
    }
    // With no items there is nothing to step to, so each move has to report false instead of
    // searching.
    MI_SelectField empty(nullptr, 0, 0, "", 400, 180);
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_FALSE(empty.MovePrev());
    EXPECT_FALSE(empty.MoveRandom());
}

TEST(SelectFieldMoves, RandomNeverPicksTheCurrentOrAHiddenItem) {
    for (unsigned seed = 0; seed < 200; seed++) {
        srand(seed);
        BoundField f({false, true, false, false, true});
        // Items 0, 2 and 3 are visible. Starting on 0 or 3 leaves two valid targets, so the move
        // must succeed for each seed, and both ends of the visible range serve as a start.
        f.field.SetIndex(static_cast<uint16_t>(seed % 2 == 0 ? 0 : 3));
        int16_t before = f.field.index;
        ASSERT_TRUE(f.field.MoveRandom());
        EXPECT_NE(f.field.index, before);
        EXPECT_FALSE(f.field.items[f.field.index]->hidden);
        EXPECT_EQ(*f.field.current, f.field.items[f.field.index]);
        EXPECT_EQ(f.number, 10 + f.field.index);
    }
    // The one visible item is already current, so no target remains: the call must return false
    // and leave the setting unwritten.
    BoundField oneShown({true, false, true});
    EXPECT_FALSE(oneShown.field.MoveRandom());
    EXPECT_EQ(oneShown.number, -1);
}

TEST(SelectFieldSettings, OnlyMovesAndTheEndOfModifyModeWriteTheBoundSettings) {
    BoundField f({false, false, false});
    // SetKey looks an item up by its value, not its position: 12 is the third item, index 2.
    EXPECT_TRUE(f.field.SetKey(12));
    EXPECT_EQ(f.field.index, 2);
    EXPECT_TRUE(f.field.SetIndex(1));
    f.field.HideAllItems(true);
    f.field.HideAllItems(false);
    EXPECT_EQ(f.number, -1);

    // An unknown key changes nothing.
    EXPECT_FALSE(f.field.SetKey(99));
    // Three items end at index 2, so 3 is refused and the selection stays on 1.
    EXPECT_FALSE(f.field.SetIndex(3));
    EXPECT_EQ(f.field.index, 1);
    EXPECT_EQ(f.field.GetShortValue(), 11);

    // Add selects the first item again, without writing.
    f.field.Add("3", 13, "s3", true, false);
    EXPECT_EQ(f.field.index, 0);
    EXPECT_EQ(f.field.GetShortValue(), 10);
    EXPECT_EQ(f.number, -1);

    // Leaving modify mode writes the item reached.
    f.field.SetKey(13);
    ASSERT_EQ(f.field.Modify(true), MENU_CODE_MODIFY_ACCEPTED);
    EXPECT_EQ(f.Send({{0, MENUKEY_SELECT}}), MENU_CODE_MODIFY_DONE);
    EXPECT_EQ(f.number, 13);
    EXPECT_EQ(f.text, "s3");
    EXPECT_TRUE(f.flag);
}

TEST(SelectFieldKeys, OneFrameChangesTheItemAtMostOnceAndReadsEverySlot) {
    SlotDevices keyboards; // the field reads every slot whatever its device
    struct Case {
        const char* what;
        bool nowrap;
        int from;
        // An initializer_list only refers to its elements. They live as long as the cases array
        // because it is initialised in place; a Case built elsewhere and returned would be left
        // with a dangling list.
        std::initializer_list<MenuPress> presses;
        MenuCodeEnum answer;
        int to;
    };
    // Right is tried before left, and one successful move ends the frame. At the no-wrap end right
    // fails, so left still gets its turn and 2 becomes 1. From the middle, player 1's right takes
    // 1 to 2 and player 2's left is dropped.
    const Case cases[] = {
        {"right", false, 0, {{0, MENUKEY_RIGHT}}, MENU_CODE_MODE_CHANGED, 1},
        {"down is right", false, 0, {{0, MENUKEY_DOWN}}, MENU_CODE_MODE_CHANGED, 1},
        {"up is left", false, 1, {{0, MENUKEY_UP}}, MENU_CODE_MODE_CHANGED, 0},
        {"keyboard player 3 steers", false, 0, {{2, MENUKEY_RIGHT}}, MENU_CODE_MODE_CHANGED, 1},
        {"right at the no-wrap end", true, 2, {{0, MENUKEY_RIGHT}}, MENU_CODE_NONE, 2},
        {"right and left at the no-wrap end",
         true,
         2,
         {{0, MENUKEY_RIGHT}, {0, MENUKEY_LEFT}},
         MENU_CODE_MODE_CHANGED,
         1},
        {"player 1 right beats player 2 left",
         false,
         1,
         {{0, MENUKEY_RIGHT}, {1, MENUKEY_LEFT}},
         MENU_CODE_MODE_CHANGED,
         2},
        {"fast map is not the field's key", false, 0, {{0, MENUKEY_FASTMAP}}, MENU_CODE_NONE, 0},
        {"a move wins over select",
         false,
         0,
         {{0, MENUKEY_RIGHT}, {0, MENUKEY_SELECT}},
         MENU_CODE_MODE_CHANGED,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoundField f({false, false, false}, c.nowrap);
        f.field.SetIndex(static_cast<uint16_t>(c.from));
        f.field.Modify(true);
        EXPECT_EQ(f.Send(c.presses), c.answer);
        EXPECT_EQ(f.field.index, c.to);
        // Holds for the Select case too: the move uses up the frame, so the Select does not end
        // modify mode.
        EXPECT_TRUE(f.field.modifying);
    }
}

TEST(SelectFieldKeys, CancelEndsModifyModeKeepingTheItemReached) {
    BoundField f({false, false, false, false});
    ASSERT_EQ(f.field.Modify(true), MENU_CODE_MODIFY_ACCEPTED);
    EXPECT_TRUE(f.field.leftarrow->IsVisible());
    EXPECT_TRUE(f.field.rightarrow->IsVisible());
    f.Send({{0, MENUKEY_RIGHT}});
    f.Send({{0, MENUKEY_RIGHT}});
    // Slot 3 ends what slot 0 steered, as modify mode is not tied to the player who moved. Cancel
    // does not go back to item 0: two steps right reached index 2, and its value 12 stays.
    EXPECT_EQ(f.Send({{3, MENUKEY_CANCEL}}), MENU_CODE_MODIFY_DONE);
    EXPECT_EQ(f.field.index, 2);
    EXPECT_EQ(f.number, 12);
    EXPECT_FALSE(f.field.modifying);
    EXPECT_FALSE(f.field.leftarrow->IsVisible());
    EXPECT_FALSE(f.field.rightarrow->IsVisible());
}

TEST(SelectFieldModify, DisabledFieldsRefuseAndSwitchesStepOnWithoutModifyMode) {
    BoundField disabled({false, false});
    disabled.field.Disable(true);
    // A refusal answers DONE instead of ACCEPTED, which tells the caller that there is no modify
    // mode to stay in.
    EXPECT_EQ(disabled.field.Modify(true), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(disabled.field.modifying);
    EXPECT_FALSE(disabled.field.leftarrow->IsVisible());

    // An Off/On switch toggles on each Select; hidden items and no-wrap do not stop it.
    BoundField toggle({false, true}, /*nowrap=*/true);
    toggle.field.SetAutoAdvance(true);
    // With auto-advance, Modify itself makes the step and answers with the changed code. The
    // second call has to go from the last item back to the first despite no-wrap.
    EXPECT_EQ(toggle.field.Modify(true), MENU_CODE_MODE_CHANGED);
    EXPECT_EQ(toggle.field.index, 1);
    EXPECT_TRUE(toggle.flag);
    EXPECT_EQ(toggle.field.Modify(true), MENU_CODE_MODE_CHANGED);
    EXPECT_EQ(toggle.field.index, 0);
    EXPECT_FALSE(toggle.flag);
    EXPECT_FALSE(toggle.field.modifying);
    // A screen reset still ends its (never begun) modify mode.
    EXPECT_EQ(toggle.field.Modify(false), MENU_CODE_MODIFY_ACCEPTED);
}

TEST(SelectFieldModify, OnAScreenSelectEntersModifyModeAndADisabledFieldStaysNavigating) {
    SlotDevices devices;
    UI_Menu menu;
    auto* field = new MI_SelectField(nullptr, 120, 100, "Mode", 400, 180);
    auto* locked = new MI_SelectField(nullptr, 120, 140, "Goal", 400, 180);
    for (MI_SelectField* f : {field, locked}) {
        f->Add("A", 0, "", false, false);
        f->Add("B", 1, "", false, false);
        f->SetItemChangedCode(MENU_CODE_MODE_CHANGED);
    }
    locked->Disable(true);
    // Each control is the other's neighbour in both vertical directions, so Down from the first
    // field lands on the locked one.
    menu.AddControl(field, locked, locked, nullptr, nullptr);
    menu.AddControl(locked, field, field, nullptr, nullptr);
    menu.SetHeadControl(field);

    auto send = [&](std::initializer_list<MenuPress> presses) {
        CPlayerInput input = Frame(presses);
        return menu.SendInput(&input);
    };
    // The field's ACCEPTED and DONE answers stay inside the menu, which turns them into NONE and
    // records the state in modifyingitem. The item-changed code is passed through to the caller.
    EXPECT_EQ(send({{0, MENUKEY_SELECT}}), MENU_CODE_NONE);
    EXPECT_TRUE(menu.modifyingitem);
    EXPECT_EQ(send({{0, MENUKEY_RIGHT}}), MENU_CODE_MODE_CHANGED);
    EXPECT_EQ(send({{0, MENUKEY_CANCEL}}), MENU_CODE_NONE);
    EXPECT_FALSE(menu.modifyingitem);
    EXPECT_EQ(field->index, 1);

    // Both keys come in one frame: Down reaches the locked field, and the Select must not put
    // either field into modify mode.
    EXPECT_EQ(send({{0, MENUKEY_DOWN}, {0, MENUKEY_SELECT}}), MENU_CODE_NONE);
    EXPECT_EQ(menu.current, locked);
    EXPECT_FALSE(menu.modifyingitem);
}

TEST(SelectFieldModify, ASliderStepsAndLeavesModifyModeLikeTheField) {
    MI_SliderField volume(nullptr, nullptr, 120, 100, "Sound", 400, 150, 384);
    int16_t setting = 0;
    // Nine steps from 0 to 128. Adding selects the first, so a single Right moves the setting from
    // 0 to 16.
    for (int16_t v = 0; v <= 128; v += 16)
        volume.Add(std::to_string(v), v, "", false, false);
    // Only the number is bound, so a write has to cope with null pointers for the text and the
    // flag.
    volume.SetData(&setting, nullptr, nullptr);
    volume.SetNoWrap(true);
    volume.SetItemChangedCode(MENU_CODE_SOUND_VOLUME_CHANGED);
    ASSERT_EQ(volume.Modify(true), MENU_CODE_MODIFY_ACCEPTED);
    CPlayerInput right = Frame({{0, MENUKEY_RIGHT}});
    EXPECT_EQ(volume.SendInput(&right), MENU_CODE_SOUND_VOLUME_CHANGED);
    EXPECT_EQ(setting, 16);
    CPlayerInput select = Frame({{0, MENUKEY_SELECT}});
    EXPECT_EQ(volume.SendInput(&select), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(volume.modifying);
}

TEST(SelectFieldHide, HidingOrShowingTheCurrentItemMovesTheSelectionWhenItCan) {
    BoundField f({false, false, false});
    f.field.SetIndex(1);
    // HideItem takes the item's value, so 11 is index 1. As that item is current, the selection
    // moves on to index 2, and being a real move it also writes 12.
    EXPECT_TRUE(f.field.HideItem(11, true));
    EXPECT_EQ(f.field.index, 2);
    EXPECT_EQ(f.number, 12);
    EXPECT_TRUE(f.field.items[1]->hidden);

    // Showing the item again moves the selection off it too, when it is current.
    f.field.SetIndex(1);
    // Cleared so that the second write of 12 can be told apart from the first.
    f.number = -1;
    EXPECT_TRUE(f.field.HideItem(11, false));
    EXPECT_EQ(f.field.index, 2);
    EXPECT_EQ(f.number, 12);
    EXPECT_FALSE(f.field.items[1]->hidden);

    // At the no-wrap end the selection steps back instead.
    BoundField end({false, false, false}, /*nowrap=*/true);
    end.field.SetIndex(2);
    EXPECT_TRUE(end.field.HideItem(12, true));
    // Index 2 is the last item and wrapping is off, so moving on fails and the field falls back to
    // index 1.
    EXPECT_EQ(end.field.index, 1);

    // The only visible item stays current, hidden.
    BoundField only({true, false, true});
    only.field.SetIndex(1);
    EXPECT_TRUE(only.field.HideItem(11, true));
    EXPECT_EQ(only.field.index, 1);
    EXPECT_TRUE(only.field.items[1]->hidden);
    // SetIndex does not write and the selection had nowhere to go, so the setting is still at its
    // start value.
    EXPECT_EQ(only.number, -1);

    // An unknown value, and an empty field, change nothing.
    EXPECT_FALSE(f.field.HideItem(99, true));
    MI_SelectField empty(nullptr, 0, 0, "", 400, 180);
    EXPECT_FALSE(empty.HideItem(0, true));

    // Hiding every item never moves the selection.
    f.field.HideAllItems(true);
    // Unlike HideItem, hiding the whole list skips the step away from the current item, which
    // would find no visible target anyway.
    EXPECT_EQ(f.field.index, 2);
}

TEST(SelectFieldTitle, ALongTitleIsCutAt63Characters) {
    const std::string longTitle(100, 'x');
    MI_SelectField field(nullptr, 0, 0, longTitle.c_str(), 400, 180);
    // Reading the title back as a C string also checks that the cut text is still terminated after
    // its 63rd character.
    EXPECT_EQ(std::string(field.title), longTitle.substr(0, 63));
    field.SetTitle("Goal");
    EXPECT_STREQ(field.title, "Goal");
}

TEST(SelectFieldClear, ClearEmptiesTheListAndTheNextAddSelectsTheFirstItem) {
    BoundField f({false, false});
    f.field.SetIndex(1);
    // The selection is on index 1 before clearing, so the 0 expected after the next Add shows that
    // the old position is not kept.
    f.field.Clear();
    EXPECT_TRUE(f.field.items.empty());
    f.field.Add("x", 7, "", false, false);
    EXPECT_EQ(f.field.GetShortValue(), 7);
    EXPECT_EQ(f.field.index, 0);
}

} // namespace
