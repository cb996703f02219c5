// Settings changed on their pages by keys outlive the program: a field changed, the page
// left, the program closed (the options file written); a second run finds the setting and
// its field on the page showing it. One row per page (and a few mode settings screens).

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/menu_road.h"
#include "support/key_events.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const Keys kSetup = chooseOneHumanThreeBots().keys + formTeams().keys;
// The same once the players are stored: one human and three bots already.
const Keys kSetupAgain = Keys{SDLK_RETURN} + formTeams().keys;
const Keys kOptions = {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN};
// A value field moved one item on: Select, Right, Select; an on/off field toggles on Select.
const Keys kNext = {SDLK_RETURN, SDLK_RIGHT, SDLK_RETURN};
const Keys kPrevious = {SDLK_RETURN, SDLK_LEFT, SDLK_RETURN};
const Keys kToggle = {SDLK_RETURN};

// Option page n (Gameplay 0, Team 1, Item Selection 2, Item Settings 3, Weapons 4,
// Graphics 5, Sound 6), then Down to its field `field`.
Keys optionPage(int n, int field) {
    return kOptions + times(SDLK_DOWN, n) + Keys{SDLK_RETURN} + times(SDLK_DOWN, field);
}

// The settings screen of mode m, then Down to its field `field`.
Keys modeSettings(int m, int field, const Keys& setup = kSetup) {
    return setup + Keys{SDLK_DOWN, SDLK_RETURN} + times(SDLK_RIGHT, m) +
           Keys{SDLK_RETURN, SDLK_DOWN, SDLK_RIGHT, SDLK_RETURN} + times(SDLK_DOWN, field);
}

struct Row {
    std::string name;
    Keys path;              // from the main menu to the field
    Keys again;             // the same in the second run, which starts with the stored players
    Keys change;            // on the field
    UI_Menu Menu::*leaveTo; // the screen Cancel leads to from the page
    MI_SelectField* (*field)(Menu&);
    int (*setting)(const gv&);
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

#define FIELD(member) [](Menu& m) -> MI_SelectField* { return m.member; }
#define SETTING(expr) [](const gv& g) -> int { return g.expr; }

std::vector<Row> optionRows() {
    return {
        {"Gameplay", optionPage(0, 4), optionPage(0, 4), kNext, &Menu::optionsmenu, FIELD(gameplay_bots),
         SETTING(botlevel)},
        {"Team", optionPage(1, 1), optionPage(1, 1), kToggle, &Menu::optionsmenu, FIELD(team_colors),
         SETTING(teamcolors)},
        {"ItemSelection", optionPage(2, 0), optionPage(2, 0), kPrevious, &Menu::optionsmenu,
         FIELD(itemselection_weight[1]), SETTING(powerupweights[1])},
        {"ItemSettings", optionPage(3, 3), optionPage(3, 3), kNext, &Menu::optionsmenu,
         FIELD(itemsettings_bonuswheel), SETTING(bonuswheel)},
        {"Weapons", optionPage(4, 0), optionPage(4, 0), kNext, &Menu::optionsmenu,
         FIELD(weapons_fireballlife), SETTING(fireball_life)},
        {"Graphics", optionPage(5, 0), optionPage(5, 0), kNext, &Menu::optionsmenu, FIELD(graphics_spawn),
         SETTING(spawnstyle)},
        {"Sound", optionPage(6, 2), optionPage(6, 2), kToggle, &Menu::optionsmenu, FIELD(sound_nextmusic),
         SETTING(playnextmusic)},
        {"Jail", modeSettings(3, 0), modeSettings(3, 0, kSetupAgain), kNext, &Menu::gamesetupmenu,
         FIELD(jail_freetimer), SETTING(modesettings.jail.timetofree)},
        {"Star", modeSettings(10, 0), modeSettings(10, 0, kSetupAgain), kNext, &Menu::gamesetupmenu,
         FIELD(star_time), SETTING(modesettings.star.time)},
        {"Race", modeSettings(13, 0), modeSettings(13, 0, kSetupAgain), kNext, &Menu::gamesetupmenu,
         FIELD(race_quantity), SETTING(modesettings.race.quantity)},
    };
}

class OptionsRoundTrip : public RoadTest, public testing::WithParamInterface<Row> {};

TEST_P(OptionsRoundTrip, AFieldChangedOnItsPageIsKeptAfterARestartAndShown) {
    const Row& row = GetParam();
    int before = 0, changed = 0;
    bool focused = false;
    std::string output;

    // First run: to the field, change it, leave the page, close the program.
    {
        RoadClock clock({{"the field",
                          [&] {
                              if (!at(&Menu::mainmenu)) return false;
                              before = row.setting(game_values);
                              return true;
                          },
                          row.path},
                         {"the change",
                          [&] {
                              if (!runMenu || game_values.runstate != RUN_AT_MENU) return false;
                              focused = runMenu->currentmenu->current == row.field(*runMenu);
                              return true;
                          },
                          row.change + Keys{SDLK_ESCAPE}},
                         {"page left",
                          [&] {
                              if (!at(row.leaveTo)) return false;
                              changed = row.setting(game_values);
                              pushQuit();
                              return true;
                          },
                          {}}});
        ASSERT_EQ(run(output), 0);
        ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt();
    }
    ASSERT_TRUE(focused) << "the path leads to the field";
    ASSERT_NE(changed, before) << "the keys change the setting";
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;

    // Second run: the setting as it was left, and the field on its page showing it.
    int kept = 0, shown = 0;
    bool onField = false;
    RoadClock clock({{"the field",
                      [&] {
                          if (!at(&Menu::mainmenu)) return false;
                          kept = row.setting(game_values);
                          return true;
                      },
                      row.again},
                     {"shown",
                      [&] {
                          if (!runMenu || game_values.runstate != RUN_AT_MENU) return false;
                          MI_SelectField* field = row.field(*runMenu);
                          if (runMenu->currentmenu->current != field) return false;
                          onField = true;
                          shown = field->GetShortValue();
                          pushQuit();
                          return true;
                      },
                      {}}});
    ASSERT_EQ(run(output), 0);
    ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt();
    EXPECT_TRUE(onField);
    EXPECT_EQ(kept, changed);
    EXPECT_EQ(shown, changed);
}

INSTANTIATE_TEST_SUITE_P(Pages, OptionsRoundTrip, testing::ValuesIn(optionRows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
