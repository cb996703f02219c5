#include "core/game_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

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

gv& defaulted(gv& v) {
    SetGameValuesDefaults(v);
    SetModeSettingsDefaults(v.modesettings);
    return v;
}

template <typename T> bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The defaults may run over a record that already holds settings: whatever its tables and
// mode settings held, they end as in a record defaulted from zero. Garbage first, so that
// a field the defaults forget shows up.
TEST(GameValues, DefaultsOverwriteWhatTheRecordHeld) {
    auto clean = std::make_unique<gv>();
    auto dirty = std::make_unique<gv>();
    gv& d = *dirty;
    d.runstate = RUN_QUIT;
    const auto garble = [](auto& field) { std::memset(static_cast<void*>(&field), 0x5a, sizeof(field)); };
    garble(d.playercontrol);
    garble(d.superboomerang);
    garble(d.bonusitems);
    garble(d.storeditems);
    garble(d.powerupweights);
    garble(d.teamids);
    garble(d.teamcounts);
    garble(d.skinids);
    garble(d.colorids);
    garble(d.randomskins);
    garble(d.zoomrodtimer);
    garble(d.zoomrodcountdown);
    garble(d.zoomrodhoming);
    garble(d.inputconfigs);
    garble(d.playerinput.inputcontrols);
    garble(d.standings);
    garble(d.modesettings);

    const gv& c = defaulted(*clean);
    defaulted(d);
    EXPECT_EQ(d.runstate, c.runstate);
    EXPECT_TRUE(sameBytes(d.playercontrol, c.playercontrol));
    EXPECT_TRUE(sameBytes(d.superboomerang, c.superboomerang));
    EXPECT_TRUE(sameBytes(d.bonusitems, c.bonusitems));
    EXPECT_TRUE(sameBytes(d.storeditems, c.storeditems));
    EXPECT_TRUE(sameBytes(d.powerupweights, c.powerupweights));
    EXPECT_TRUE(sameBytes(d.teamids, c.teamids));
    EXPECT_TRUE(sameBytes(d.teamcounts, c.teamcounts));
    EXPECT_TRUE(sameBytes(d.skinids, c.skinids));
    EXPECT_TRUE(sameBytes(d.colorids, c.colorids));
    EXPECT_TRUE(sameBytes(d.randomskins, c.randomskins));
    EXPECT_TRUE(sameBytes(d.zoomrodtimer, c.zoomrodtimer));
    EXPECT_TRUE(sameBytes(d.zoomrodcountdown, c.zoomrodcountdown));
    EXPECT_TRUE(sameBytes(d.zoomrodhoming, c.zoomrodhoming));
    EXPECT_TRUE(sameBytes(d.inputconfigs, c.inputconfigs));
    EXPECT_TRUE(sameBytes(d.standings, c.standings));
    // Spare bytes included: they are cleared.
    EXPECT_TRUE(sameBytes(d.modesettings, c.modesettings));
    for (int slot = 0; slot < 4; slot++)
        EXPECT_EQ(d.playerinput.inputcontrols[slot], &d.inputconfigs[slot][0]) << slot;
}

// What the first start shows, and the defaults that are not what a reader would guess.
TEST(GameValues, StartUpDefaults) {
    auto values = std::make_unique<gv>();
    const gv& v = defaulted(*values);

    // Two humans, each in a team of one, on their keyboard configuration; sound and music
    // at full volume; full screen; 16 ms frames; secrets on.
    const int16_t controls[4] = {CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_OFF, CONTROL_OFF};
    for (int slot = 0; slot < 4; slot++) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(v.playercontrol[slot], controls[slot]);
        EXPECT_EQ(v.teamcounts[slot], 1);
        EXPECT_EQ(v.teamids[slot][0], slot);
        // NOTE: unused team members hold 0, a valid slot; only the count tells who plays.
        EXPECT_EQ(v.teamids[slot][1], 0);
        EXPECT_EQ(v.teamids[slot][2], 0);
        EXPECT_EQ(v.colorids[slot], slot);
        EXPECT_EQ(v.playerinput.inputcontrols[slot], &v.inputconfigs[slot][0]);
        // NOTE: the keyboard configuration is device -1; the joystick one names joystick 0.
        EXPECT_EQ(v.inputconfigs[slot][0].device, DEVICE_KEYBOARD);
        EXPECT_EQ(v.inputconfigs[slot][1].device, 0);
        for (int kind = 0; kind < 2; kind++)
            for (int keyset = 0; keyset < NUM_KEYSETS; keyset++)
                for (int key = 0; key < NUM_KEYS; key++)
                    EXPECT_EQ(v.inputconfigs[slot][kind].keys[keyset][key], controlkeys[kind][keyset][slot][key])
                        << "kind " << kind << " keyset " << keyset << " key " << key;
    }
    EXPECT_TRUE(v.sound);
    EXPECT_TRUE(v.music);
    EXPECT_EQ(v.soundvolume, 128);
    EXPECT_EQ(v.musicvolume, 128);
    EXPECT_TRUE(v.fullscreen);
    EXPECT_EQ(v.framelimit, 16);
    EXPECT_EQ(v.spawnstyle, SPAWNSTYLE_SWIRL);
    EXPECT_EQ(v.awardstyle, AWARDSTYLE_FIREWORKS);
    EXPECT_EQ(v.botlevel, BOTLEVEL_MODERATE);
    EXPECT_EQ(v.bonuswheel, BONUSWHEEL_TOURNAMENT_WIN);
    EXPECT_FALSE(v.playnextmusic);
    EXPECT_TRUE(v.secrets);
    // The weights the item selection page first shows and its restore brings back, by
    // powerup number (poison, 1-up, 2-up, ..., mystery mushroom, boomerang).
    const std::vector<int16_t> weights = {5, 10, 4, 2, 1, 10, 8, 4, 4, 2, 2, 4, 8, 4, 2, 4, 2, 4, 5, 6};
    EXPECT_EQ(std::vector<int16_t>(g_iDefaultPowerupWeights, g_iDefaultPowerupWeights + NUM_POWERUP_WEIGHTS),
              weights);
    EXPECT_TRUE(sameBytes(v.powerupweights, g_iDefaultPowerupWeights));

    // The weapons page as the first start shows it: lives in frames, and no weapon's uses
    // limited (0).
    const struct {
        const char* name;
        int16_t value, expected;
    } weapons[] = {
        {"fireball life", v.fireball_life, 310},    {"fireball limit", v.fireball_limit, 0},
        {"hammer delay", v.hammer_delay, 25},       {"hammer life", v.hammer_life, 49},
        {"hammer limit", v.hammer_limit, 0},        {"boomerang life", v.boomerang_life, 248},
        {"boomerang limit", v.boomerang_limit, 0},  {"feather jumps", v.feather_jumps, 1},
        {"feather limit", v.feather_limit, 0},      {"shell life", v.shell_life, 496},
        {"blue block life", v.blueblock_life, 310},
    };
    for (const auto& w : weapons)
        EXPECT_EQ(w.value, w.expected) << w.name;
    EXPECT_TRUE(v.hammer_onekill);
    EXPECT_EQ(v.boomerang_style, BOOMERANGSTYLE_QARN);

    // "None" is -1 wherever a team, player, slot, pack or item may be missing.
    for (int16_t none : {v.tournamentwinner, v.slowdownteam, v.shakeplayer, v.shaketeam, v.loadedannouncer,
                         v.loadedmusic, v.botturn, v.bonusitems[0], v.bonusitems[3], v.storeditems[0],
                         v.storeditems[3]})
        EXPECT_EQ(none, -1);
    // NOTE: the boss peeker reads 0, a valid boss type, until the first match start sets -1.
    EXPECT_EQ(v.bosspeeker, 0);
    // Enumerations that do not start at 0: a single game is 1, a moderate item ring 4.
    EXPECT_EQ(v.matchtype, 1);
    EXPECT_EQ(v.storedusespeed, 4);

    const GameModeSettings& m = v.modesettings;
    EXPECT_EQ(m.star.startype, STARTYPE_ZTAR); // a bool holding the star type
    // Codes, not counts: 13 bases is "players + 1", a frenzy limit of 6 "players - 1".
    EXPECT_EQ(m.domination.quantity, 13);
    EXPECT_EQ(m.frenzy.limit, 6);
    const int16_t cards[12] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(sameBytes(m.frenzy.cardweights, cards));
    const int16_t hazards[3] = {1, 0, 0};
    EXPECT_TRUE(sameBytes(m.survival.hazardweights, hazards));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&m);
    for (int spare : {1, 5, 23, 29, 33, 53, 89})
        EXPECT_EQ(bytes[spare], 0) << "spare byte " << spare;
}

} // namespace
