// The mode settings screens: every field writes its own member of the mode settings with
// the value its item stands for, the sliders stop at their ends, and the focus moves as the
// screens lay their fields out.

#include "core/game_values.h"
#include "core/input_types.h"
#include "menu/menu.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"
#include "ui/widget_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class ModeSettingsScreens : public testing::Test {
  protected:
    // The screens keyed with the block as `prepare` leaves it, all zero before that.
    template <class F> void build(F prepare) {
        std::memset(static_cast<void*>(&s), 0, sizeof(s));
        prepare(s);
        menu = std::make_unique<Menu>();
        menu->CreateModeSettingsMenus();
    }
    void build() {
        build([](GameModeSettings&) {});
    }

    static MenuCodeEnum press(UI_Menu& screen, MenuKey key) {
        CPlayerInput input = Frame({{0, key}});
        return screen.SendInput(&input);
    }
    static MenuCodeEnum press(UI_Control& control, MenuKey key) {
        CPlayerInput input = Frame({{0, key}});
        return control.SendInput(&input);
    }
    static std::string label(MI_SelectField* field) { return (*field->current)->name; }

    ScopedRestore<GameModeSettings> keep{game_values.modesettings};
    GameModeSettings& s = game_values.modesettings;
    std::unique_ptr<Menu> menu;
};

// Where a field writes: an int16 setting or a bool one.
struct Stored {
    Stored(int16_t& number) : number(&number) {}
    Stored(bool& flag) : flag(&flag) {}
    int read() const { return number ? *number : *flag; }
    int16_t* number = nullptr;
    bool* flag = nullptr;
};

// Reached from its screen's head with Down, Select, then (a value field) Right until the
// label shows and Select: the field stores the item's value in its own member. The block
// starts all zero, so the on/off fields start "Off" and each int16 member is set to -9
// before its field is driven: what is read afterwards the field wrote.
TEST_F(ModeSettingsScreens, EveryFieldStoresTheValueOfItsItem) {
    build();
    struct Case {
        int mode;
        MI_SelectField* field;
        const char* label;
        Stored stored;
        int expected;
    };
    Menu& m = *menu;
    std::vector<Case> cases = {
        {3, m.jail_freetimer, "None", s.jail.timetofree, 1},
        {3, m.jail_freetimer, "60 Seconds", s.jail.timetofree, 3720},
        {3, m.jail_tagfree, "On", s.jail.tagfree, 1},
        {4, m.coins_penalty, "On", s.coins.penalty, 1},
        {4, m.coins_quantity, "5", s.coins.quantity, 5},
        {7, m.ctf_speed, "8", s.capturetheflag.speed, 8},
        {7, m.ctf_touchreturn, "On", s.capturetheflag.touchreturn, 1},
        {7, m.ctf_pointmove, "On", s.capturetheflag.pointmove, 1},
        {7, m.ctf_autoreturn, "None", s.capturetheflag.autoreturn, 0},
        {7, m.ctf_autoreturn, "5 Seconds", s.capturetheflag.autoreturn, 310},
        {7, m.ctf_needhome, "On", s.capturetheflag.needhome, 1},
        {8, m.chicken_showtarget, "On", s.chicken.showtarget, 1},
        {9, m.tag_touchtag, "On", s.tag.touchtag, 1},
        {10, m.star_time, "5 Seconds", s.star.time, 5},
        {10, m.star_time, "60 Seconds", s.star.time, 60},
        {10, m.star_startype, "Shine", s.star.startype, 1},
        {11, m.domination_quantity, "1 Base", s.domination.quantity, 1},
        {11, m.domination_quantity, "10 Bases", s.domination.quantity, 10},
        {11, m.domination_quantity, "# Players - 1", s.domination.quantity, 11},
        {11, m.domination_quantity, "# Players + 6", s.domination.quantity, 18},
        {11, m.domination_quantity, "2x Players - 3", s.domination.quantity, 19},
        {11, m.domination_quantity, "2x Players + 2", s.domination.quantity, 24},
        {11, m.domination_relocate, "Never", s.domination.relocatetime, 0},
        {11, m.domination_relocate, "45 Seconds", s.domination.relocatetime, 2790},
        {11, m.domination_relocate, "1.5 Minutes", s.domination.relocatetime, 5580},
        {11, m.domination_losebases, "On", s.domination.loseondeath, 1},
        {11, m.domination_movebases, "On", s.domination.relocateondeath, 1},
        {11, m.domination_stealbases, "On", s.domination.stealondeath, 1},
        {12, m.koth_size, "5 x 5", s.kingofthehill.areasize, 5},
        {12, m.koth_relocate, "Never", s.kingofthehill.relocatetime, 0},
        {12, m.koth_relocate, "3 Minutes", s.kingofthehill.relocatetime, 11160},
        {13, m.race_quantity, "8", s.race.quantity, 8},
        {13, m.race_speed, "Fast", s.race.speed, 6},
        {13, m.race_penalty, "One Goal", s.race.penalty, 1},
        {5, m.stomp_rate, "Very Fast", s.stomp.rate, 30},
        {15, m.frenzy_limit, "Single Powerup", s.frenzy.limit, 0},
        {15, m.frenzy_limit, "# Players + 3", s.frenzy.limit, 10},
        {15, m.frenzy_rate, "Instant", s.frenzy.rate, 0},
        {15, m.frenzy_rate, "1 Second", s.frenzy.rate, 62},
        {15, m.frenzy_rate, "30 Seconds", s.frenzy.rate, 1860},
        {15, m.frenzy_storeshells, "On", s.frenzy.storeshells, 1},
        {16, m.survival_density, "Very High", s.survival.density, 10},
        {16, m.survival_speed, "Very Slow", s.survival.speed, 2},
        {16, m.survival_shield, "On", s.survival.shield, 1},
    };
    // Weight sliders show no label: one step up from 0 stores 1.
    for (int k = 0; k < 3; k++) {
        cases.push_back({5, m.stomp_enemy[k], "", s.stomp.enemyweights[k], 1});
        cases.push_back({16, m.survival_hazard[k], "", s.survival.hazardweights[k], 1});
    }
    for (int k = 0; k < 12; k++)
        cases.push_back({15, m.frenzy_card[k], "", s.frenzy.cardweights[k], 1});

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field ? c.field->title : "?") + " -> " + c.label);
        ASSERT_NE(c.field, nullptr);
        UI_Menu& screen = m.modesettingsmenu[c.mode];
        ASSERT_EQ(c.field->menuparent, &screen);
        if (c.stored.number) *c.stored.number = -9;

        screen.ResetMenu();
        for (int n = 0; n < 20 && screen.current != c.field; n++)
            press(screen, MENUKEY_DOWN);
        ASSERT_EQ(screen.current, c.field);
        press(screen, MENUKEY_SELECT);
        // An on/off field switched at Select; a value field steps until the label shows.
        ASSERT_EQ(screen.modifyingitem, c.stored.number != nullptr);
        if (screen.modifyingitem) {
            int steps = 0;
            do
                press(screen, MENUKEY_RIGHT);
            while (label(c.field) != c.label && ++steps < 30);
            press(screen, MENUKEY_SELECT);
        }
        EXPECT_FALSE(screen.modifyingitem);
        EXPECT_EQ(label(c.field), c.label);
        EXPECT_EQ(c.stored.read(), c.expected);
    }
}

TEST_F(ModeSettingsScreens, EachScreenStartsAtItsFirstFieldAndCancelsBackToGameSetup) {
    build();
    Menu& m = *menu;
    const struct {
        int mode;
        UI_Control* head;
        UI_Control* back;
    } screens[] = {
        {3, m.jail_freetimer, m.jail_back},
        {4, m.coins_penalty, m.coins_back},
        {5, m.stomp_rate, m.stomp_back},
        {7, m.ctf_speed, m.ctf_back},
        {8, m.chicken_showtarget, m.chicken_back},
        {9, m.tag_touchtag, m.tag_back},
        {10, m.star_time, m.star_back},
        {11, m.domination_quantity, m.domination_back},
        {12, m.koth_size, m.koth_back},
        {13, m.race_quantity, m.race_back},
        {15, m.frenzy_limit, m.frenzy_back},
        {16, m.survival_hazard[0], m.survival_back},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.mode);
        UI_Menu& page = m.modesettingsmenu[screen.mode];
        EXPECT_EQ(page.current, screen.head);
        EXPECT_EQ(page.cancelcode, MENU_CODE_BACK_TO_GAME_SETUP);
        // Title bar: the Back button is followed by the two halves and the title.
        auto after = std::find(page.controls.begin(), page.controls.end(), screen.back);
        ASSERT_NE(after, page.controls.end());
        EXPECT_GE(std::distance(after, page.controls.end()), 4);

        // The Back button answers the screen's cancel code.
        page.current = screen.back;
        EXPECT_EQ(press(page, MENUKEY_SELECT), MENU_CODE_BACK_TO_GAME_SETUP);
        page.current = screen.head;
        EXPECT_EQ(press(page, MENUKEY_CANCEL), MENU_CODE_BACK_TO_GAME_SETUP);
    }
    for (int mode : {0, 1, 2, 6, 14})
        EXPECT_TRUE(m.modesettingsmenu[mode].controls.empty()) << mode;
    // The caption over the three on-death fields comes after the title bar.
    EXPECT_EQ(m.modesettingsmenu[11].controls.back(), m.domination_ondeathtext);
}

// Sliders hold at their ends; value fields wrap.
TEST_F(ModeSettingsScreens, SlidersStopAtTheirEndsWhileValueFieldsWrap) {
    build([](GameModeSettings& s) {
        s.stomp.enemyweights[0] = 10;
        s.survival.hazardweights[2] = 0;
        s.frenzy.cardweights[11] = 10;
        s.capturetheflag.speed = 8;
        s.race.penalty = 2;
        s.survival.density = 40;
    });
    Menu& m = *menu;
    const struct {
        MI_SelectField* field;
        MenuKey key;
        int16_t& stored;
        int expected;
    } cases[] = {
        {m.stomp_enemy[0], MENUKEY_RIGHT, s.stomp.enemyweights[0], 10},
        {m.survival_hazard[2], MENUKEY_LEFT, s.survival.hazardweights[2], 0},
        {m.frenzy_card[11], MENUKEY_RIGHT, s.frenzy.cardweights[11], 10},
        {m.ctf_speed, MENUKEY_RIGHT, s.capturetheflag.speed, 8},
        {m.race_penalty, MENUKEY_RIGHT, s.race.penalty, 0},
        {m.survival_density, MENUKEY_LEFT, s.survival.density, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->title);
        ASSERT_EQ(c.field->Modify(true), MENU_CODE_MODIFY_ACCEPTED);
        press(*c.field, c.key);
        EXPECT_EQ(c.stored, c.expected);
        EXPECT_EQ(c.field->GetShortValue(), c.expected);
    }
    // Speed at 0 holds going down as well.
    s.capturetheflag.speed = 0;
    m.ctf_speed->SetKey(0);
    press(*m.ctf_speed, MENUKEY_LEFT);
    EXPECT_EQ(m.ctf_speed->GetShortValue(), 0);
    EXPECT_EQ(s.capturetheflag.speed, 0);
}

// Up and Down run down the left column of cards and on down the right one; Left and Right
// cross between the columns; a screen of one field rings with Back alone.
TEST_F(ModeSettingsScreens, FocusFollowsTheLayout) {
    build();
    Menu& m = *menu;
    const struct {
        UI_Control* from;
        NeighborDirection direction;
        UI_Control* to;
    } cases[] = {
        {m.frenzy_card[5], NEIGHBOR_DOWN, m.frenzy_card[6]},
        {m.frenzy_card[6], NEIGHBOR_UP, m.frenzy_card[5]},
        {m.frenzy_storeshells, NEIGHBOR_DOWN, m.frenzy_card[0]},
        {m.frenzy_card[3], NEIGHBOR_RIGHT, m.frenzy_card[9]},
        {m.frenzy_card[9], NEIGHBOR_LEFT, m.frenzy_card[3]},
        {m.frenzy_card[0], NEIGHBOR_LEFT, nullptr},
        {m.frenzy_card[9], NEIGHBOR_RIGHT, m.frenzy_back},
        {m.frenzy_card[11], NEIGHBOR_DOWN, m.frenzy_back},
        {m.frenzy_limit, NEIGHBOR_UP, m.frenzy_back},
        {m.frenzy_limit, NEIGHBOR_RIGHT, m.frenzy_back},
        {m.frenzy_back, NEIGHBOR_LEFT, m.frenzy_card[11]},
        {m.frenzy_back, NEIGHBOR_DOWN, m.frenzy_limit},
        {m.chicken_showtarget, NEIGHBOR_UP, m.chicken_back},
        {m.chicken_showtarget, NEIGHBOR_DOWN, m.chicken_back},
        {m.chicken_back, NEIGHBOR_LEFT, m.chicken_showtarget},
        {m.chicken_back, NEIGHBOR_RIGHT, nullptr},
        {m.domination_relocate, NEIGHBOR_DOWN, m.domination_losebases},
        {m.survival_hazard[2], NEIGHBOR_DOWN, m.survival_density},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        EXPECT_EQ(c.from->GetNeighbor(c.direction), c.to);
    }
}

// Select switches an on/off field at once, both ways, without taking the input.
TEST_F(ModeSettingsScreens, SelectSwitchesAnOnOffFieldAtOnce) {
    build([](GameModeSettings& s) { s.star.startype = true; });
    UI_Menu& screen = menu->modesettingsmenu[10];
    EXPECT_EQ(label(menu->star_startype), "Shine");
    press(screen, MENUKEY_DOWN);
    ASSERT_EQ(screen.current, menu->star_startype);
    press(screen, MENUKEY_SELECT);
    EXPECT_FALSE(screen.modifyingitem);
    EXPECT_FALSE(s.star.startype);
    EXPECT_EQ(label(menu->star_startype), "Ztar");
    press(screen, MENUKEY_SELECT);
    EXPECT_TRUE(s.star.startype);
}

// A value no item has (an options file written with other choices) stays stored until
// its field is moved; the field shows its first item meanwhile.
TEST_F(ModeSettingsScreens, AStoredValueNoItemHasIsKeptUntilTheFieldMoves) {
    build([](GameModeSettings& s) {
        s.jail.timetofree = 100;
        s.race.speed = 5;
    });
    EXPECT_EQ(s.jail.timetofree, 100);
    EXPECT_EQ(s.race.speed, 5);
    EXPECT_EQ(label(menu->jail_freetimer), "None");
    EXPECT_EQ(label(menu->race_speed), "Very Slow");

    ASSERT_EQ(menu->jail_freetimer->Modify(true), MENU_CODE_MODIFY_ACCEPTED);
    press(*menu->jail_freetimer, MENUKEY_RIGHT);
    EXPECT_EQ(s.jail.timetofree, 310);
    EXPECT_EQ(s.race.speed, 5);
}

} // namespace
