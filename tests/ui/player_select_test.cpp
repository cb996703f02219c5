#include "ui/player_select.h"

#include "cell_probe.h"
#include "platform/manifests.h"
#include "platform/skinlist.h"
#include "platform/skins.h"
#include "support/restore.h"
#include "support/temp_dir.h"
#include "ui/basic_widgets.h"
#include "ui/menu_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Teams = std::vector<std::vector<int16_t>>; // members of teams 0 to 3

class TeamSelectTest : public MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        keep.reset(new Kept());
        game_values.teamcolors = false;
        for (int s = 0; s < 4; s++) {
            game_values.inputconfigs[s][0].device = DEVICE_KEYBOARD;
            game_values.skinids[s] = 0;
            game_values.randomskins[s] = 0;
        }
    }
    void TearDown() override {
        keep.reset();
        MenuWorld::TearDown();
    }

    // The controls of the four slots, and the saved teams the widget is built from.
    static void controls(int16_t a, int16_t b, int16_t c, int16_t d) {
        const int16_t all[4] = {a, b, c, d};
        for (int s = 0; s < 4; s++)
            game_values.playercontrol[s] = all[s];
    }
    static void savedTeams(const Teams& teams) {
        for (int t = 0; t < 4; t++) {
            game_values.teamcounts[t] = int16_t(teams[t].size());
            for (size_t m = 0; m < teams[t].size(); m++)
                game_values.teamids[t][m] = teams[t][m];
        }
    }
    static Teams teamsOf(const MI_TeamSelect& w) {
        Teams teams(4);
        for (int t = 0; t < 4; t++)
            for (int m = 0; m < w.teamcounts[t]; m++)
                teams[t].push_back(w.teamids[t][m]);
        return teams;
    }
    static std::unique_ptr<MI_TeamSelect> widget() {
        return std::unique_ptr<MI_TeamSelect>(new MI_TeamSelect(&spr_player_select_background, 112, 96));
    }
    // A slot plays on a joystick (any device but the keyboard).
    static void joystick(int slot) {
        game_values.inputconfigs[slot][1].device = 0;
        game_values.playerinput.inputcontrols[slot] = &game_values.inputconfigs[slot][1];
    }

    // The fields the tests change, put back afterwards.
    struct Kept {
        ScopedRestore<int16_t[4]> c{game_values.playercontrol};
        ScopedRestore<int16_t[4][3]> ids{game_values.teamids};
        ScopedRestore<int16_t[4]> counts{game_values.teamcounts};
        ScopedRestore<int16_t[4]> skins{game_values.skinids};
        ScopedRestore<int16_t[4]> colours{game_values.colorids};
        ScopedRestore<uint8_t[4]> random{game_values.randomskins};
        ScopedRestore<bool> teamcolors{game_values.teamcolors};
        ScopedRestore<CInputControl[4][2]> configs{game_values.inputconfigs};
        ScopedRestore<CInputControl* [4]> chosen { game_values.playerinput.inputcontrols };
    };
    std::unique_ptr<Kept> keep;
};

} // namespace

TEST_F(TeamSelectTest, TheSavedLayoutComesBackAndStaysInTheWidgetsOwnOrder) {
    controls(CONTROL_HUMAN, CONTROL_BOT, CONTROL_BOT, CONTROL_OFF);
    savedTeams({{}, {0, 1}, {}, {2}});
    auto w = widget();
    EXPECT_EQ(teamsOf(*w), (Teams{{}, {0, 1}, {}, {2}}));
    w->Reset();
    EXPECT_EQ(teamsOf(*w), (Teams{{}, {0, 1}, {}, {2}}));

    // The match gets teams 0 and 1; the widget (which the options file stores) keeps 1 and 3.
    EXPECT_EQ(w->OrganizeTeams(), 2);
    EXPECT_EQ(w->numteams, 2);
    EXPECT_EQ(game_values.teamcounts[0], 2);
    EXPECT_EQ(game_values.teamcounts[1], 1);
    EXPECT_EQ(game_values.teamids[0][0], 0);
    EXPECT_EQ(game_values.teamids[0][1], 1);
    EXPECT_EQ(game_values.teamids[1][0], 2);
    EXPECT_EQ(teamsOf(*w), (Teams{{}, {0, 1}, {}, {2}}));

    // A widget built from what the options file keeps shows the same layout again.
    savedTeams(teamsOf(*w));
    auto again = widget();
    again->Reset();
    EXPECT_EQ(teamsOf(*again), teamsOf(*w));
}

TEST_F(TeamSelectTest, OpeningBringsTheTeamsInLineWithThePlayers) {
    const struct {
        const char* what;
        int16_t controls[4];
        Teams before;
        Teams after;
    } cases[] = {
        {"a new bot joins its own team", {1, 2, 0, 2}, {{0}, {1}, {}, {}}, {{0}, {1}, {}, {3}}},
        {"... or the next team with room", {1, 2, 2, 2}, {{}, {}, {}, {0, 1, 2}}, {{3}, {}, {}, {0, 1, 2}}},
        {"a player switched off leaves its team",
         {1, 0, 2, 2},
         {{0, 1, 2}, {3}, {}, {}},
         {{0, 2}, {3}, {}, {}}},
        {"all in one team: the last one moves on",
         {1, 2, 2, 0},
         {{}, {}, {0, 1, 2}, {}},
         {{}, {}, {0, 1}, {2}}},
        {"the last team wraps to the first", {2, 1, 0, 0}, {{}, {}, {}, {1, 0}}, {{0}, {}, {}, {1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        controls(c.controls[0], c.controls[1], c.controls[2], c.controls[3]);
        savedTeams(c.before);
        auto w = widget();
        w->Reset();
        EXPECT_EQ(teamsOf(*w), c.after);
    }
}

TEST_F(TeamSelectTest, WithTeamColoursEachPlayerTakesItsTeamsColour) {
    game_values.teamcolors = true;
    controls(CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_BOT, CONTROL_OFF);
    savedTeams({{1}, {}, {0, 2}, {}});
    auto w = widget();
    w->Reset();
    EXPECT_EQ(game_values.colorids[0], 2);
    EXPECT_EQ(game_values.colorids[1], 0);
    EXPECT_EQ(game_values.colorids[2], 2);

    w->SendInput(press(1, MENUKEY_RIGHT)); // slot 1 from team 0 to team 1
    EXPECT_EQ(w->GetTeam(1), 1);
    EXPECT_EQ(game_values.colorids[1], 1);
    EXPECT_EQ(w->GetTeam(3), -1);
}

TEST_F(TeamSelectTest, AMoveNeverGathersEveryoneInOneTeam) {
    const struct {
        const char* what;
        int16_t controls[4];
        Teams before;
        int slot;
        Teams after;
    } cases[] = {
        {"two loners: the other's team is skipped", {1, 1, 0, 0}, {{0}, {1}, {}, {}}, 0, {{}, {1}, {0}, {}}},
        {"a pair and a loner: joining the loner is fine",
         {1, 1, 1, 0},
         {{0, 1}, {2}, {}, {}},
         0,
         {{1}, {2, 0}, {}, {}}},
        {"one player alone stays where it is", {1, 0, 0, 0}, {{}, {0}, {}, {}}, 0, {{}, {}, {0}, {}}},
    };
    // The same on a widget that has handed its teams to a match once.
    for (bool organized : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (organized ? ", teams handed over before" : ""));
            controls(c.controls[0], c.controls[1], c.controls[2], c.controls[3]);
            savedTeams(c.before);
            auto w = widget();
            w->Reset();
            if (organized) w->OrganizeTeams();
            w->SendInput(press(c.slot, MENUKEY_RIGHT));
            EXPECT_EQ(teamsOf(*w), c.after);
        }
}

// The panel lies on its background, the 416x256 picture at the sheet's top left, and each
// player stands in it as the 32x32 picture of their pose, nothing of the sheet beside it.
TEST_F(TeamSelectTest, ThePanelIsDrawnOnItsBackgroundWithEachPlayersPose) {
    controls(CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_OFF, CONTROL_OFF);
    savedTeams({{0}, {1}, {}, {}});
    gfxSprite poses[10];
    gfxSprite* pose[10];
    for (int i = 0; i < 10; i++)
        pose[i] = &poses[i];
    ScopedRestore keepPoses(spr_player[0], pose);
    constexpr uint32_t kBase = 0x1000, kPoseBase = 0x8000;
    gfxSprite sheet;
    sheet.setSurface(MakeCellSheet(416 + 64, 256 + 16, kBase));
    MI_TeamSelect w(&sheet, 112, 96);
    w.Reset();
    poses[0].setSurface(MakeCellSheet(64, 32, kPoseBase)); // wider than a pose, as a skin's are
    CellTarget target;
    w.Draw();
    // Its corners, where no player stands.
    EXPECT_EQ(target.at(112, 96), kBase);
    EXPECT_EQ(target.at(112 + 415, 96), kBase + 415);
    EXPECT_EQ(target.at(112 + 415, 96 + 255), kBase + 415 + 512 * 31);
    EXPECT_EQ(target.at(112 + 416, 96), CellTarget::kBlank);
    // Player 1, alone in the first team, stands at (48, 52) of the panel.
    EXPECT_EQ(target.at(160, 148), kPoseBase);
    EXPECT_EQ(target.at(160 + 31, 148 + 31), kPoseBase + 31 + 512 * 3);
    EXPECT_EQ(target.at(160 + 32, 148), kBase + 48 + 32 + 512 * (52 / 8));
}

// Below the panel each playing slot's box shows its mark, from column 128 of the sheet: row 0
// while choosing, row 32 for a human who is ready, row 64 for a bot (always ready).
TEST_F(TeamSelectTest, EachSlotsBoxMarksAReadyHumanApartFromABot) {
    controls(CONTROL_HUMAN, CONTROL_BOT, CONTROL_HUMAN, CONTROL_OFF);
    savedTeams({{0}, {1}, {2}, {}});
    constexpr uint32_t kBase = 0x1000;
    LentSheet marks(spr_player_select_ready, MakeCellSheet(192, 96, kBase));
    auto w = widget();
    w->Reset();
    w->SendInput(press(2, MENUKEY_SELECT));
    CellTarget target;
    w->Draw();
    // The box of slot s at x 160 s + 16, y 368; its mark at x 160 s + 64, y 408.
    const int rows[4] = {0, 64, 32, -1};
    for (int s = 0; s < 4; s++) {
        SCOPED_TRACE(s);
        const int x = 160 * s + 64;
        if (rows[s] < 0) {
            EXPECT_EQ(target.at(x, 408), CellTarget::kBlank) << "no box for a slot that is off";
            continue;
        }
        EXPECT_EQ(target.at(x, 408), kBase + 128 + 512 * (rows[s] / 8));
        EXPECT_EQ(target.at(x - 48, 368), kBase);
    }
}

TEST_F(TeamSelectTest, EveryoneReadyThenPlayerOneOrAJoystickConfirms) {
    controls(CONTROL_HUMAN, CONTROL_BOT, CONTROL_BOT, CONTROL_OFF);
    savedTeams({{0}, {1}, {2}, {}});
    auto w = widget();
    w->Reset();
    EXPECT_FALSE(w->allready);
    EXPECT_TRUE(w->ready[1] && w->ready[2] && w->ready[3]);

    EXPECT_EQ(w->SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_NONE);
    EXPECT_TRUE(w->allready); // "Continue" shows
    w->Draw();

    EXPECT_EQ(w->SendInput(press(2, MENUKEY_SELECT)), MENU_CODE_NONE); // a keyboard player 3
    joystick(2);
    EXPECT_EQ(w->SendInput(press(2, MENUKEY_SELECT)), MENU_CODE_TEAMS_READY);
    EXPECT_EQ(w->SendInput(press(0, MENUKEY_SELECT)), MENU_CODE_TEAMS_READY);

    // Cancel by a ready player takes the readiness back; the next Cancel of player 1 leaves.
    EXPECT_EQ(w->SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_NONE);
    EXPECT_FALSE(w->ready[0]);
    EXPECT_FALSE(w->allready);
    EXPECT_EQ(w->SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_MODIFY_DONE);
}

TEST_F(TeamSelectTest, OnlyQualifiedPlayersLeaveAndUnreadyPlayersChange) {
    controls(CONTROL_HUMAN, CONTROL_OFF, CONTROL_OFF, CONTROL_HUMAN);
    savedTeams({{0}, {}, {}, {3}});
    auto w = widget();
    w->Reset();
    EXPECT_EQ(w->SendInput(press(3, MENUKEY_CANCEL)), MENU_CODE_NONE); // keyboard player 4
    EXPECT_EQ(w->SendInput(press(1, MENUKEY_CANCEL)), MENU_CODE_NONE); // nobody's keys

    // A ready player is frozen.
    w->SendInput(press(3, MENUKEY_SELECT));
    w->SendInput(press(3, MENUKEY_LEFT));
    EXPECT_EQ(w->GetTeam(3), 3);
}

TEST_F(TeamSelectTest, SkinsStepWrapAndTheRandomSkinFreezesThem) {
    const int skins = skinlist.GetCount();
    ASSERT_GE(skins, 2);
    controls(CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_OFF, CONTROL_OFF);
    savedTeams({{0}, {1}, {}, {}});
    auto w = widget();
    w->Reset();

    w->SendInput(press(0, MENUKEY_UP));
    EXPECT_EQ(game_values.skinids[0], skins - 1);
    w->SendInput(press(0, MENUKEY_DOWN));
    EXPECT_EQ(game_values.skinids[0], 0);
    w->SendInput(press(0, MENUKEY_DOWN));
    EXPECT_EQ(game_values.skinids[0], 1);

    press(1, MENUKEY_RANDOM);
    andHold(1, MENUKEY_FASTMAP);
    w->SendInput(&game_values.playerinput);
    EXPECT_TRUE(game_values.randomskins[1]);
    const int16_t skin = game_values.skinids[1];
    for (int key : {MENUKEY_UP, MENUKEY_DOWN, MENUKEY_RANDOM})
        w->SendInput(press(1, key));
    EXPECT_EQ(game_values.skinids[1], skin);
    w->Draw(); // the panel reads "Random"

    // Left with Right held toggles it back.
    press(1, MENUKEY_LEFT);
    andHold(1, MENUKEY_RIGHT);
    w->SendInput(&game_values.playerinput);
    EXPECT_FALSE(game_values.randomskins[1]);
    EXPECT_EQ(w->GetTeam(1), 1);

    // The idle animation: running frames swap every eight frames.
    for (int f = 0; f < 8; f++)
        w->Update();
    EXPECT_EQ(w->animationframe, 2);
    EXPECT_EQ(w->randomframe, 32);
    for (int f = 0; f < 8; f++)
        w->Update();
    EXPECT_EQ(w->animationframe, 0);
}

// ---- Player select ----------------------------------------------------------------------

TEST_F(TeamSelectTest, ThePlayerSelectNeverLeavesFewerThanTwoPlayers) {
    MI_PlayerSelect select(&menu_player_select, 120, 220, "Players", 400, 140);
    EXPECT_EQ(select.playerx[0], 164);
    EXPECT_EQ(select.playerx[1], 222);
    EXPECT_EQ(select.playerx[2], 280);
    EXPECT_EQ(select.playerx[3], 338);
    ASSERT_EQ(select.Modify(true), MENU_CODE_MODIFY_ACCEPTED);
    EXPECT_TRUE(select.selector->IsVisible());

    controls(CONTROL_HUMAN, CONTROL_BOT, CONTROL_OFF, CONTROL_OFF);
    select.SendInput(press(0, MENUKEY_UP)); // human -> would be off: bot
    EXPECT_EQ(game_values.playercontrol[0], CONTROL_BOT);
    select.SendInput(press(0, MENUKEY_RIGHT));
    EXPECT_EQ(select.selectedplayer, 1);
    select.SendInput(press(0, MENUKEY_DOWN)); // bot -> would be off: human
    EXPECT_EQ(game_values.playercontrol[1], CONTROL_HUMAN);

    controls(CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_BOT, CONTROL_OFF);
    select.SendInput(press(0, MENUKEY_UP)); // three players: off is allowed
    EXPECT_EQ(game_values.playercontrol[1], CONTROL_OFF);
    select.SendInput(press(0, MENUKEY_LEFT));
    select.SendInput(press(0, MENUKEY_LEFT));
    EXPECT_EQ(select.selectedplayer, 3);      // wraps
    select.SendInput(press(3, MENUKEY_DOWN)); // any slot's keys act
    EXPECT_EQ(game_values.playercontrol[3], CONTROL_HUMAN);
    select.Draw();

    EXPECT_EQ(select.SendInput(press(0, MENUKEY_CANCEL)), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(select.selector->IsVisible());
    EXPECT_FALSE(select.modifying);
}

TEST_F(TeamSelectTest, PlayersAddedOnTheMainMenuJoinTeamSelection) {
    controls(CONTROL_HUMAN, CONTROL_BOT, CONTROL_OFF, CONTROL_OFF);
    savedTeams({{0}, {1}, {}, {}});
    auto w = widget();
    w->Reset();

    MI_PlayerSelect select(&menu_player_select, 120, 220, "Players", 400, 140);
    select.Modify(true);
    select.SendInput(press(0, MENUKEY_LEFT)); // slot 3
    select.SendInput(press(0, MENUKEY_UP));   // off -> bot
    w->Reset();
    EXPECT_EQ(teamsOf(*w), (Teams{{0}, {1}, {}, {3}}));
    EXPECT_TRUE(w->ready[3]);

    select.SendInput(press(0, MENUKEY_DOWN)); // bot -> off
    w->Reset();
    EXPECT_EQ(teamsOf(*w), (Teams{{0}, {1}, {}, {}}));
}

TEST_F(TeamSelectTest, WhenNoSkinLoadsTheSearchEndsAndTheSlotKeepsItsSkin) {
    ASSERT_GE(skinlist.GetCount(), 2);
    TempDir empty;
    ScopedCwd nowhere(empty.path()); // no data below: every skin file of the catalogue is missing
    controls(CONTROL_HUMAN, CONTROL_BOT, CONTROL_OFF, CONTROL_OFF);
    savedTeams({{0}, {1}, {}, {}});
    game_values.skinids[0] = 1;
    auto w = widget();
    testing::internal::CaptureStdout();
    w->Reset();
    for (int key : {MENUKEY_UP, MENUKEY_DOWN, MENUKEY_RANDOM})
        EXPECT_EQ(w->SendInput(press(0, key)), MENU_CODE_NONE);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(game_values.skinids[0], 1);
    EXPECT_EQ(game_values.skinids[1], 0);
    w->Draw();
}
