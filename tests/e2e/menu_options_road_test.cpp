// Settings changed on their pages by keys outlive the program: a field changed, the page
// left, the program closed (the options file written); a second run finds the setting and
// its field on the page showing it. One row per page (and a few mode settings screens).

#include "core/game_values.h"
#include "match/mode_goals.h"
#include "match/options_file.h"
#include "menu/menu.h"
#include "e2e/menu_road.h"
#include "support/key_events.h"
#include "support/temp_dir.h"
#include "ui/basic_widgets.h"
#include "ui/player_select.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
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

// ---- Settings a run must not lose ------------------------------------------------------------

// An options file of the defaults with `change` applied, as an earlier run would have left it.
void storeOptions(const std::string& path, const std::function<void(gv&)>& change) {
    auto values = std::make_unique<gv>();
    SetGameValuesDefaults(*values);
    SetModeSettingsDefaults(values->modesettings);
    change(*values);
    const std::vector<uint8_t> bytes = EncodeGameOptions(*values, g_iDefaultModeGoals, {});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class LostSettings : public RoadTest {
  protected:
    // One run: at the main menu, `keys`; then, once `atMenu` agrees, quit from there (the
    // options file is written on the way out).
    void go(const std::function<bool()>& atMenu, const Keys& keys = {}) {
        std::string output;
        bool looked = false;
        RoadClock clock({{"main menu", [] { return at(&Menu::mainmenu); }, keys},
                         {"quit",
                          [&] {
                              if (!at(&Menu::mainmenu) || !atMenu()) return false;
                              looked = true;
                              pushQuit();
                              return true;
                          },
                          {}}});
        ASSERT_EQ(run(output), 0) << output;
        ASSERT_TRUE(clock.finished()) << "stalled at " << clock.stalledAt();
        ASSERT_TRUE(looked);
        // What failed while the run's output was captured is in that output.
        if (HasFailure()) ADD_FAILURE() << output;
    }
};

constexpr int16_t kSound = 80, kMusic = 112; // "5" and "7" on the sliders

// A run on a machine without a usable sound device is silent, but it does not store that
// silence: the next run on a working machine plays at the volumes the player chose.
TEST_F(LostSettings, ARunWithoutSoundKeepsTheStoredSoundSettings) {
    storeOptions(optionsFile(), [](gv& v) {
        v.sound = v.music = true;
        v.soundvolume = kSound;
        v.musicvolume = kMusic;
    });

    {
        ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-audio-driver");
        go([] {
            EXPECT_FALSE(game_values.soundcapable);
            EXPECT_FALSE(game_values.sound) << "the run is silent";
            EXPECT_FALSE(game_values.music);
            EXPECT_EQ(game_values.soundvolume, 0);
            EXPECT_EQ(game_values.musicvolume, 0);
            EXPECT_EQ(runMenu->options_sound->code, MENU_CODE_NONE) << "the Sound page stays shut";
            return true;
        });
        // The media library keeps its failed audio start for the rest of the process; a new
        // program on a working machine starts without it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const std::string stored = readFile(optionsFile());
    ASSERT_EQ(stored.size(), OPTIONS_FILE_SIZE);
    EXPECT_EQ(stored[16], 1) << "sound on";
    EXPECT_EQ(stored[17], 1) << "music on";
    EXPECT_EQ(static_cast<uint8_t>(stored[18]), kMusic);
    EXPECT_EQ(static_cast<uint8_t>(stored[19]), kSound);

    // With sound: the stored settings are in force.
    go([] {
        EXPECT_TRUE(game_values.soundcapable);
        EXPECT_TRUE(game_values.sound);
        EXPECT_TRUE(game_values.music);
        EXPECT_EQ(game_values.soundvolume, kSound);
        EXPECT_EQ(game_values.musicvolume, kMusic);
        EXPECT_EQ(Mix_Volume(0, -1), kSound);
        EXPECT_EQ(Mix_VolumeMusic(-1), kMusic);
        return true;
    });
}

// Teams are chosen on team selection, players on the main menu: a player switched on there
// after the teams were chosen joins a team of their own at the next start, and the pairing
// the others chose stays.
TEST_F(LostSettings, APlayerSwitchedOnAfterTheTeamsWereChosenKeepsTheOthersPairing) {
    storeOptions(optionsFile(), [](gv& v) {
        const int16_t controls[4] = {CONTROL_HUMAN, CONTROL_BOT, CONTROL_BOT, CONTROL_OFF};
        const int16_t counts[NUM_TEAMS] = {2, 1, 0, 0};
        const int16_t ids[NUM_TEAMS][MAX_TEAM_MEMBERS] = {{0, 1, 0}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        memcpy(v.playercontrol, controls, sizeof(controls));
        memcpy(v.teamcounts, counts, sizeof(counts));
        memcpy(v.teamids, ids, sizeof(ids));
    });

    // Players: slot 4 from off to bot (Up goes off, bot, human, ...); the field left; quit.
    go(
        [] {
            EXPECT_EQ(game_values.playercontrol[3], CONTROL_BOT);
            return game_values.playercontrol[3] == CONTROL_BOT;
        },
        {SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_UP, SDLK_RETURN});

    // The next start: [0 1] [2] and [3] in team 3, in the game values and on team selection.
    const std::vector<std::vector<int16_t>> expected = {{0, 1}, {2}, {}, {3}};
    go([&] {
        const MI_TeamSelect& widget = *runMenu->teamselect;
        for (int t = 0; t < NUM_TEAMS; t++) {
            const std::vector<int16_t> held(game_values.teamids[t],
                                            game_values.teamids[t] + game_values.teamcounts[t]);
            EXPECT_EQ(held, expected[t]) << "team " << t;
            EXPECT_EQ(std::vector<int16_t>(widget.teamids[t], widget.teamids[t] + widget.teamcounts[t]),
                      expected[t])
                << "team " << t << " on team selection";
        }
        return true;
    });
}

} // namespace
