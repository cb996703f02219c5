#include "core/game_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A record constructed before start-up reads zero everywhere.
TEST(GameValues, FreshRecordIsZero) {
    auto v = std::make_unique<gv>();
    EXPECT_EQ(v->runstate, RUN_AT_MENU);
    EXPECT_EQ(v->gamemode, nullptr);
    EXPECT_TRUE(v->tourstops.empty());
    EXPECT_EQ(v->mapfilters, nullptr);
    EXPECT_EQ(v->framelimit, 0);
    EXPECT_FALSE(v->sound);
    EXPECT_EQ(v->bosspeeker, 0);
    EXPECT_EQ(v->modesettings.jail.timetofree, 0);
    for (int slot = 0; slot < 4; slot++) {
        EXPECT_EQ(v->playerinput.inputcontrols[slot], nullptr);
        EXPECT_EQ(v->inputconfigs[slot][0].device, 0);
        for (const KeyState& key : v->playerinput.outputcontrols[slot].keys)
            EXPECT_FALSE(key.down || key.pressed);
    }
    EXPECT_EQ(v->playerinput.lastkey, 0);
    EXPECT_FALSE(v->playerinput.mouseused);
}

// Every start-up default, field by field as the record's table gives them.
TEST(GameValues, StartUpDefaults) {
    auto values = std::make_unique<gv>();
    gv& v = *values;
    // Garbage first, so that a field the defaults forget shows up.
    v.runstate = RUN_QUIT;
    std::memset(static_cast<void*>(&v.modesettings), 0x5a, sizeof(v.modesettings));
    std::memset(v.standings, 0x5a, sizeof(v.standings));
    SetGameValuesDefaults(v);
    SetModeSettingsDefaults(v.modesettings);

    struct Row {
        const char* field;
        double actual;
        double expected;
    };
    const GameModeSettings& m = v.modesettings;
#define ROW(field, expected)                                                                                 \
    { #field, static_cast < double>(field), static_cast < double>(expected) }
    const Row rows[] = {
        ROW(v.playercontrol[0], CONTROL_HUMAN),
        ROW(v.playercontrol[1], CONTROL_HUMAN),
        ROW(v.playercontrol[2], CONTROL_OFF),
        ROW(v.playercontrol[3], CONTROL_OFF),
        ROW(v.showfps, false),
        ROW(v.framelimit, 16),
        ROW(v.sound, true),
        ROW(v.music, true),
        ROW(v.soundvolume, 128),
        ROW(v.musicvolume, 128),
        ROW(v.fullscreen, true),
        ROW(v.runstate, RUN_AT_MENU),
        ROW(v.spawnstyle, 2),
        ROW(v.awardstyle, 1),
        ROW(v.shieldtime, 62),
        ROW(v.paused, false),
        ROW(v.exitdialog, false),
        ROW(v.exityes, false),
        ROW(v.scoreboardshown, false),
        ROW(v.scoreboardprogress, 0),
        ROW(v.matchtype, 1),
        ROW(v.tournament, false),
        ROW(v.tournamentwinner, -1),
        ROW(v.tour, false),
        ROW(v.tourstopcurrent, 0),
        ROW(v.tourstoptotal, 0),
        ROW(v.tourstops.size(), 0),
        ROW(v.slowdownteam, -1),
        ROW(v.slowdowncounter, 0),
        ROW(v.slowdownfreeze, false),
        ROW(v.screencrunch, true),
        ROW(v.shaketimer, 0),
        ROW(v.shakeplayer, -1),
        ROW(v.shaketeam, -1),
        ROW(v.shakeairborne, false),
        ROW(v.shakekills, 0),
        ROW(v.friendlyfire, false),
        ROW(v.toplayer, true),
        ROW(v.scoreposition, 0),
        ROW(v.teamcolors, true),
        ROW(v.loadedannouncer, -1),
        ROW(v.loadedmusic, -1),
        ROW(v.teamsremoved, 0),
        ROW(v.respawntime, 2),
        ROW(v.itemspawntime, 1860),
        ROW(v.boundstime, 5),
        ROW(v.warplocktime, 186),
        ROW(v.botturn, -1),
        ROW(v.botlevel, 2),
        ROW(v.fireball_life, 310),
        ROW(v.fireball_limit, 0),
        ROW(v.hammer_delay, 25),
        ROW(v.hammer_life, 49),
        ROW(v.hammer_onekill, true),
        ROW(v.hammer_limit, 0),
        ROW(v.boomerang_style, 1),
        ROW(v.boomerang_life, 248),
        ROW(v.boomerang_limit, 0),
        ROW(v.feather_jumps, 1),
        ROW(v.feather_limit, 0),
        ROW(v.shell_life, 496),
        ROW(v.blueblock_life, 310),
        ROW(v.playerskidding, false),
        ROW(v.playerinvincible, false),
        ROW(v.swapstyle, 1),
        ROW(v.swapping, false),
        ROW(v.swapprogress, 0),
        ROW(v.swapblink, false),
        ROW(v.swapblinkcounter, 0),
        ROW(v.fadealpha, 0),
        ROW(v.fadestep, 0),
        ROW(v.storedusespeed, 4),
        ROW(v.bonuswheel, 1),
        ROW(v.keepbonusitem, false),
        ROW(v.showcrown, false),
        ROW(v.playnextmusic, false),
        ROW(v.soundcapable, false),
        ROW(v.mapfilteredit, 0),
        ROW(v.mapfilterschanged, false),
        ROW(v.mapfiltersactive, false),
        ROW(v.pointspeed, 20),
        ROW(v.redturviks, false),
        ROW(v.redthrowblocks, false),
        ROW(v.viewblocks, false),
        ROW(v.secrets, true),
        ROW(v.bosspeeker, 0),
        ROW(v.bossrewardpending, false),
        ROW(v.hammerkills, 0),

        ROW(m.jail.tagfree, true),
        ROW(m.jail.timetofree, 1240),
        ROW(m.coins.penalty, false),
        ROW(m.coins.quantity, 1),
        ROW(m.stomp.rate, 90),
        ROW(m.stomp.enemyweights[0], 1),
        ROW(m.stomp.enemyweights[1], 1),
        ROW(m.stomp.enemyweights[2], 2),
        ROW(m.capturetheflag.speed, 0),
        ROW(m.capturetheflag.touchreturn, false),
        ROW(m.capturetheflag.pointmove, true),
        ROW(m.capturetheflag.autoreturn, 1240),
        ROW(m.capturetheflag.needhome, false),
        ROW(m.chicken.showtarget, true),
        ROW(m.tag.touchtag, true),
        ROW(m.star.time, 30),
        ROW(m.star.startype, false),
        ROW(m.domination.loseondeath, true),
        ROW(m.domination.stealondeath, false),
        ROW(m.domination.relocateondeath, false),
        ROW(m.domination.relocatetime, 1240),
        ROW(m.domination.quantity, 13),
        ROW(m.kingofthehill.areasize, 3),
        ROW(m.kingofthehill.relocatetime, 1240),
        ROW(m.race.quantity, 4),
        ROW(m.race.speed, 4),
        ROW(m.race.penalty, 2),
        ROW(m.frenzy.limit, 6),
        ROW(m.frenzy.rate, 186),
        ROW(m.frenzy.storeshells, true),
        ROW(m.survival.hazardweights[0], 1),
        ROW(m.survival.hazardweights[1], 0),
        ROW(m.survival.hazardweights[2], 0),
        ROW(m.survival.density, 20),
        ROW(m.survival.speed, 4),
        ROW(m.survival.shield, true),
    };
#undef ROW
    for (const Row& row : rows)
        EXPECT_EQ(row.actual, row.expected) << row.field;

    // Per-slot and per-team arrays.
    for (int slot = 0; slot < 4; slot++) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(v.superboomerang[slot], 0);
        EXPECT_EQ(v.bonusitems[slot], -1);
        EXPECT_EQ(v.storeditems[slot], -1);
        EXPECT_EQ(v.skinids[slot], 0);
        EXPECT_EQ(v.colorids[slot], slot);
        EXPECT_EQ(v.randomskins[slot], 0);
        EXPECT_EQ(v.zoomrodtimer[slot], 0);
        EXPECT_EQ(v.zoomrodcountdown[slot], 0);
        EXPECT_EQ(v.zoomrodhoming[slot], 0);
        EXPECT_EQ(v.teamcounts[slot], 1);
        EXPECT_EQ(v.teamids[slot][0], slot);
        EXPECT_EQ(v.teamids[slot][1], 0);
        EXPECT_EQ(v.teamids[slot][2], 0);
        EXPECT_EQ(v.standings[slot].wins, 0);
        EXPECT_EQ(v.standings[slot].points, 0);
        for (int16_t result : v.standings[slot].results)
            EXPECT_EQ(result, 0);
    }

    const int16_t weights[20] = {5, 10, 4, 2, 1, 10, 8, 4, 4, 2, 2, 4, 8, 4, 2, 4, 2, 4, 5, 6};
    for (int i = 0; i < 20; i++) {
        EXPECT_EQ(v.powerupweights[i], weights[i]) << "powerup " << i;
        EXPECT_EQ(g_iDefaultPowerupWeights[i], weights[i]) << "powerup " << i;
    }
    const int16_t cards[12] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(m.frenzy.cardweights[i], cards[i]) << "card " << i;

    // The spare bytes of the mode settings block are cleared.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&m);
    for (int spare : {1, 5, 23, 29, 33, 53, 89})
        EXPECT_EQ(bytes[spare], 0) << "spare byte " << spare;

    // Input: each slot's keyboard configuration (device -1) and joystick configuration
    // (device 0) with the default keys; every slot uses the keyboard one.
    const int16_t keyboard[2][4][8] = {
        {{276, 275, 273, 274, 305, 303, 13, 27},
         {97, 100, 119, 115, 101, 113, 0, 0},
         {103, 106, 121, 104, 117, 116, 0, 0},
         {108, 39, 112, 59, 91, 111, 0, 0}},
        {{273, 274, 276, 275, 13, 27, 32, 304},
         {119, 115, 97, 100, 101, 113, 0, 0},
         {121, 104, 103, 106, 117, 116, 0, 0},
         {112, 59, 108, 39, 91, 111, 0, 0}},
    };
    const int16_t joystick[2][8] = {{2, 3, 12, 1, 13, 14, 15, 16}, {0, 1, 2, 3, 12, 13, 14, 15}};
    for (int slot = 0; slot < 4; slot++) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(v.inputconfigs[slot][0].device, -1);
        EXPECT_EQ(v.inputconfigs[slot][1].device, 0);
        EXPECT_EQ(v.playerinput.inputcontrols[slot], &v.inputconfigs[slot][0]);
        for (int keyset = 0; keyset < 2; keyset++) {
            for (int key = 0; key < 8; key++) {
                EXPECT_EQ(v.inputconfigs[slot][0].keys[keyset][key], keyboard[keyset][slot][key]);
                EXPECT_EQ(v.inputconfigs[slot][1].keys[keyset][key], joystick[keyset][key]);
            }
        }
    }
}

} // namespace
