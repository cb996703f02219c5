/*
 * Checks how a menu screen turns one frame of player input into a focus move, a call to the
 * focused control or a code for its caller. Probe controls log the calls they get, so the tests
 * compare exact call sequences along with the focus and the modify flags. SlotDevices settles
 * which player slots are joysticks and is set up before any input is sent. Menus take ownership of
 * the controls and effects given to them, so the logs and counters those write to must live at
 * least as long as they do.
 */
#include "ui/basic_widgets.h"
#include "ui/ui_control.h"

#include "widget_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen of probes linked in one column, top to bottom, with the first as head.
struct Column {
    // The count must be at least 1, because the first probe becomes the head. Probes are named by
    // position, so index 2 logs as "C".
    explicit Column(int count) {
        for (int i = 0; i < count; i++)
            probes.push_back(new ProbeControl(std::string(1, static_cast<char>('A' + i)), &log, &deletions));
        // Linking needs a second loop, because a probe's down link must already exist. In a column
        // of four, B gets A above and C below, A has no up link and D has no down link.
        for (int i = 0; i < count; i++)
            menu.AddControl(probes[i], i > 0 ? probes[i - 1] : nullptr,
                            i + 1 < count ? probes[i + 1] : nullptr, nullptr, nullptr);
        menu.SetHeadControl(probes[0]);
        // Drops whatever the set-up logged, so that a test's log begins with its own input.
        log.clear();
    }

    // One call is one frame: all the presses in the list reach the menu together. Steps that must
    // follow each other need separate calls.
    MenuCodeEnum Send(std::initializer_list<MenuPress> presses) {
        CPlayerInput input = Frame(presses);
        return menu.SendInput(&input);
    }

    // The menu is declared last and therefore destroyed first. It deletes the probes, which still
    // write through their pointers to the log and the counter, so both must stay above it.
    std::vector<std::string> log;
    int deletions = 0;
    std::vector<ProbeControl*> probes;
    UI_Menu menu;
};

// An effect that dies in its first update and logs its draws.
struct DyingEffect : CEyecandy {
    explicit DyingEffect(std::vector<std::string>* log) : log(log) {}
    ~DyingEffect() override { log->push_back("deleted"); }
    // Marks the effect dead without removing it, which lets a test tell the frame of its death
    // from the moment of its deletion.
    void update() override { dead = true; }
    void draw() override { log->push_back("drawn"); }
    std::vector<std::string>* log;
};

// A hidden control is passed by going on along the links in the same direction. With B and C
// hidden, Down from A ends on D. With C and D hidden, Down from B meets D's null link before any
// visible control, so the focus stays on B.
TEST(MenuFocus, TheWalkPassesOverHiddenControlsAndStopsAtTheEndOfALink) {
    SlotDevices devices;
    struct Case {
        const char* what;
        std::vector<bool> visible; // of A, B, C, D
        int from;
        MenuKey key;
        int to;
    };
    const Case cases[] = {
        {"down to the next", {true, true, true, true}, 0, MENUKEY_DOWN, 1},
        {"down skips one hidden", {true, false, true, true}, 0, MENUKEY_DOWN, 2},
        {"down skips two hidden", {true, false, false, true}, 0, MENUKEY_DOWN, 3},
        {"hidden up to the end: the focus stays", {true, true, false, false}, 1, MENUKEY_DOWN, 1},
        {"a null link: the focus stays", {true, true, true, true}, 3, MENUKEY_DOWN, 3},
        {"up skips hidden", {true, false, true, true}, 2, MENUKEY_UP, 0},
        {"no side links", {true, true, true, true}, 1, MENUKEY_RIGHT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Column screen(4);
        for (int i = 0; i < 4; i++)
            screen.probes[i]->Show(c.visible[i]);
        // The column starts with A focused. Moving the focus by hand means changing both the
        // menu's pointer and the controls' flags; if A kept its flag, the check of all four flags
        // below would fail for cases that start elsewhere.
        screen.menu.current->Select(false);
        screen.menu.current = screen.probes[c.from];
        screen.probes[c.from]->Select(true);

        EXPECT_EQ(screen.Send({{0, c.key}}), MENU_CODE_NONE);
        EXPECT_EQ(screen.menu.current, screen.probes[c.to]);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(screen.probes[i]->selected, i == c.to) << "control " << i;
    }
}

TEST(MenuFocus, OnlyPlayerOneAndJoystickPlayersMoveTheFocus) {
    {
        SlotDevices devices(/*joystick1=*/true);
        Column screen(4);
        // The moves of player 1 and a joystick player 2 add up.
        screen.Send({{0, MENUKEY_DOWN}, {1, MENUKEY_DOWN}});
        EXPECT_EQ(screen.menu.current, screen.probes[2]);
    }
    {
        // The Select of player 4 must not even reach the focused probe, hence the check that the
        // log is empty.
        SlotDevices devices; // players 2 to 4 on the keyboard
        Column screen(4);
        screen.Send({{1, MENUKEY_DOWN}, {2, MENUKEY_DOWN}, {3, MENUKEY_SELECT}});
        EXPECT_EQ(screen.menu.current, screen.probes[0]);
        EXPECT_TRUE(screen.log.empty());
        EXPECT_EQ(screen.Send({{3, MENUKEY_CANCEL}}), MENU_CODE_NONE);
    }
    {
        // The number in the parameter name is the slot index counted from 0, so joystick3 belongs
        // to player 4, whose Cancel now counts.
        SlotDevices devices(false, false, /*joystick3=*/true);
        Column screen(4);
        screen.menu.SetCancelCode(MENU_CODE_BACK_TO_MAIN);
        EXPECT_EQ(screen.Send({{3, MENUKEY_CANCEL}}), MENU_CODE_BACK_TO_MAIN);
    }
}

// All three keys arrive in one frame. Down moves the focus from A to B first, so Select opens B
// and not A, and the cancel code is not answered although Cancel is down.
TEST(MenuFocus, OneFrameMovesFirstThenSelectsAndSelectBeatsCancel) {
    SlotDevices devices;
    Column screen(3);
    screen.menu.SetCancelCode(MENU_CODE_BACK_TO_MAIN);

    EXPECT_EQ(screen.Send({{0, MENUKEY_DOWN}, {0, MENUKEY_SELECT}, {0, MENUKEY_CANCEL}}), MENU_CODE_NONE);
    EXPECT_EQ(screen.menu.current, screen.probes[1]);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"B modify on"}));
    EXPECT_TRUE(screen.menu.modifyingitem);
}

TEST(MenuModify, TheFocusedControlTakesTheInputUntilItIsDone) {
    SlotDevices devices;
    Column screen(2);
    screen.menu.SetCancelCode(MENU_CODE_BACK_TO_MAIN);
    ProbeControl& a = *screen.probes[0];

    EXPECT_EQ(screen.Send({{0, MENUKEY_SELECT}}), MENU_CODE_NONE);
    ASSERT_TRUE(screen.menu.modifyingitem);

    // In modify mode every key belongs to the control: no focus move, no cancel code, and
    // its answers go up unchanged.
    a.inputanswer = MENU_CODE_MODE_CHANGED;
    EXPECT_EQ(screen.Send({{0, MENUKEY_DOWN}, {0, MENUKEY_CANCEL}}), MENU_CODE_MODE_CHANGED);
    EXPECT_EQ(screen.menu.current, &a);

    // The control's "done" ends modify mode but is not passed on; the caller sees MENU_CODE_NONE.
    // The log has no "A modify off", because a control that finishes by itself is not told to
    // stop.
    a.inputanswer = MENU_CODE_MODIFY_DONE;
    EXPECT_EQ(screen.Send({}), MENU_CODE_NONE);
    EXPECT_FALSE(screen.menu.modifyingitem);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"A modify on", "A input", "A input"}));

    // Navigating again: Cancel answers the screen's cancel code.
    EXPECT_EQ(screen.Send({{0, MENUKEY_CANCEL}}), MENU_CODE_BACK_TO_MAIN);
    screen.menu.SetCancelCode(MENU_CODE_NONE);
    EXPECT_EQ(screen.Send({{0, MENUKEY_CANCEL}}), MENU_CODE_NONE);
}

// Modify mode starts only if the control accepts. MODIFY_DONE as the answer to Select means a
// refusal and becomes MENU_CODE_NONE, while a code such as START_GAME is returned to the caller.
// The screen goes on navigating in both cases.
TEST(MenuModify, ARefusalIsSwallowedAndAnyOtherAnswerGoesUp) {
    SlotDevices devices;
    Column screen(2);
    ProbeControl& a = *screen.probes[0];

    a.modifyanswer = MENU_CODE_MODIFY_DONE; // a disabled field
    EXPECT_EQ(screen.Send({{0, MENUKEY_SELECT}}), MENU_CODE_NONE);
    EXPECT_FALSE(screen.menu.modifyingitem);

    a.modifyanswer = MENU_CODE_START_GAME; // a button
    EXPECT_EQ(screen.Send({{0, MENUKEY_SELECT}}), MENU_CODE_START_GAME);
    EXPECT_FALSE(screen.menu.modifyingitem);
}

TEST(MenuModify, AnAutoModifyHeadIsInModifyModeAndItsFinishLeavesTheScreen) {
    SlotDevices devices;
    std::vector<std::string> log;
    UI_Menu menu;
    auto* panel = new ProbeControl("P", &log);
    // Set before the panel becomes the head, as the checks below expect modify mode without any
    // input having been sent.
    panel->SetAutoModify(true);
    menu.AddControl(panel, nullptr, nullptr, nullptr, nullptr);
    menu.SetCancelCode(MENU_CODE_BACK_TO_CONTROLS);
    menu.SetHeadControl(panel);

    EXPECT_TRUE(menu.modifyingitem);
    EXPECT_TRUE(panel->modifying);
    CPlayerInput idle = Frame({});
    EXPECT_EQ(menu.SendInput(&idle), MENU_CODE_NONE);
    panel->inputanswer = MENU_CODE_MODIFY_DONE;
    // An ordinary control's finish answers MENU_CODE_NONE, but here there is nothing to navigate
    // back to, so the screen answers its cancel code.
    EXPECT_EQ(menu.SendInput(&idle), MENU_CODE_BACK_TO_CONTROLS);
    EXPECT_FALSE(menu.modifyingitem);
    EXPECT_EQ(log, (std::vector<std::string>{"P modify on", "P input", "P input"}));
}

// Down alone is enough; no Select is sent.
TEST(MenuModify, MovingOntoAnAutoModifyControlEntersModifyMode) {
    SlotDevices devices;
    Column screen(2);
    screen.probes[1]->SetAutoModify(true);
    screen.Send({{0, MENUKEY_DOWN}});
    EXPECT_TRUE(screen.menu.modifyingitem);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"B modify on"}));
}

TEST(MenuReset, ResetAndRestoreEndModifyModeMoveTheFocusAndDeleteTheEffects) {
    SlotDevices devices;
    Column screen(3);
    // Declared after the screen, so it is destroyed before it. ResetMenu below deletes the effect
    // while this vector still exists.
    std::vector<std::string> effects;
    screen.Send({{0, MENUKEY_DOWN}, {0, MENUKEY_SELECT}});
    ASSERT_TRUE(screen.menu.modifyingitem);
    screen.menu.RememberCurrent();
    screen.menu.AddEyeCandy(new DyingEffect(&effects));

    screen.menu.ResetMenu();
    EXPECT_EQ(screen.menu.current, screen.probes[0]);
    EXPECT_FALSE(screen.probes[1]->selected);
    EXPECT_FALSE(screen.probes[1]->modifying);
    EXPECT_FALSE(screen.menu.modifyingitem);
    EXPECT_EQ(effects, (std::vector<std::string>{"deleted"}));

    screen.menu.RestoreCurrent();
    EXPECT_EQ(screen.menu.current, screen.probes[1]);
    EXPECT_TRUE(screen.probes[1]->selected);
    // A gets a "modify off" too, although it never entered modify mode: leaving a control's focus
    // this way turns modify off without asking for its state.
    EXPECT_EQ(screen.log, (std::vector<std::string>{"B modify on", "B modify off", "A modify off"}));

    // Without a head control the screen is left without focus.
    UI_Menu empty;
    empty.ResetMenu();
    EXPECT_EQ(empty.current, nullptr);
    CPlayerInput select = Frame({{0, MENUKEY_SELECT}, {0, MENUKEY_DOWN}});
    EXPECT_EQ(empty.SendInput(&select), MENU_CODE_NONE);
}

// Update marks the effect dead and the Draw after it still shows it; the second Update removes it.
// An effect thus gets at least one drawn frame even if it dies at once.
TEST(MenuEffects, ADeadEffectIsDrawnInItsLastFrameAndDeletedAtTheNextUpdate) {
    std::vector<std::string> log;
    UI_Menu menu;
    EXPECT_EQ(menu.AddEyeCandy(new DyingEffect(&log)), 0);
    menu.Update();
    menu.Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"drawn"}));
    menu.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"drawn", "deleted"}));
    EXPECT_EQ(menu.eyecandy.count, 0);
}

// Controls and non-controls are both deleted with the menu. The counter and the log sit outside
// the inner block so that they can be read after the menu is gone.
TEST(MenuLifetime, TheScreenDeletesEveryControlItOwns) {
    int deletions = 0;
    std::vector<std::string> log;
    {
        UI_Menu menu;
        auto* a = new ProbeControl("A", &log, &deletions);
        menu.AddControl(a, nullptr, nullptr, nullptr, nullptr);
        menu.AddNonControl(new ProbeControl("T", &log, &deletions));
        EXPECT_EQ(a->menuparent, &menu);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(MenuButtons, SelectOnAButtonAnswersItsCodeAndAResetIgnoresIt) {
    SlotDevices devices;
    UI_Menu menu;
    auto* start = new MI_Button(nullptr, 0, 0, "Start", 400, 0);
    auto* back = new MI_Button(nullptr, 0, 40, "Back", 80, 0);
    start->SetCode(MENU_CODE_TO_TEAM_SELECT);
    back->SetCode(MENU_CODE_BACK_TO_MAIN);
    // The two buttons form a ring, each being the other's up and down neighbour. Down from "Start"
    // therefore lands on "Back", and Select in the same frame answers the code of "Back".
    menu.AddControl(start, back, back, nullptr, nullptr);
    menu.AddControl(back, start, start, nullptr, nullptr);
    menu.SetHeadControl(start);

    CPlayerInput down = Frame({{0, MENUKEY_DOWN}, {0, MENUKEY_SELECT}});
    EXPECT_EQ(menu.SendInput(&down), MENU_CODE_BACK_TO_MAIN);
    EXPECT_FALSE(menu.modifyingitem);
    menu.ResetMenu();
    EXPECT_EQ(menu.current, start);
    EXPECT_FALSE(menu.modifyingitem);
    EXPECT_FALSE(back->selected);
}

} // namespace
