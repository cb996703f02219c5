#include "core/game_values.h"
#include "match/mode_goals.h"
#include "match/options_file.h"
#include "platform/dirlist.h"
#include "platform/input.h"
#include "platform/musiclist.h"
#include "support/child_process.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

constexpr int kSkins = 5;
constexpr int kJoysticks = 2;

// Settings as the defaults leave them, in a record of their own.
struct Settings {
    std::unique_ptr<gv> values = std::make_unique<gv>();
    int16_t goals[NUM_GAMEMODES];

    Settings() {
        SetGameValuesDefaults(*values);
        SetModeSettingsDefaults(values->modesettings);
        for (int mode = 0; mode < NUM_GAMEMODES; mode++)
            goals[mode] = g_iDefaultModeGoals[mode];
    }
    std::vector<uint8_t> encode(OptionsCatalogueIndexes indexes = {}) const {
        return EncodeGameOptions(*values, goals, indexes);
    }
};

// Every stored setting on a choice of its menu field other than its default.
void customize(Settings& s) {
    gv& v = *s.values;
    v.spawnstyle = SPAWNSTYLE_INSTANT;
    v.awardstyle = AWARDSTYLE_TEXT;
    v.friendlyfire = true;
    v.screencrunch = false;
    v.toplayer = false;
    v.scoreposition = SCOREPOS_CORNERS;
    v.teamcolors = false;
    v.sound = false;
    v.music = false;
    v.musicvolume = 48;
    v.soundvolume = 96;
    v.respawntime = 7;
    v.boundstime = 0;
    v.botlevel = BOTLEVEL_VERY_HARD;
    v.framelimit = 0;
    v.bonuswheel = BONUSWHEEL_EVERY_GAME;
    v.keepbonusitem = true;
    v.showcrown = true;
    v.playnextmusic = true;
    v.pointspeed = 5;
    v.swapstyle = SWAPSTYLE_WALK;
    v.secrets = false;

    v.shieldtime = 310;
    v.itemspawntime = 3720;
    v.fireball_life = 620;
    v.fireball_limit = 50;
    v.hammer_delay = 0;
    v.hammer_life = 74;
    v.hammer_onekill = false;
    v.hammer_limit = 2;
    v.boomerang_style = BOOMERANGSTYLE_RANDOM;
    v.boomerang_life = 62;
    v.boomerang_limit = 40;
    v.feather_jumps = 5;
    v.feather_limit = 8;
    v.shell_life = 0;
    v.blueblock_life = 1860;
    v.storedusespeed = STOREDUSE_VERY_FAST;
    v.warplocktime = 0;

    v.inputconfigs[0][0].keys[KEYSET_GAME][GAMEKEY_LEFT] = 97;
    v.inputconfigs[1][1].device = 1;
    v.inputconfigs[1][1].keys[KEYSET_GAME][GAMEKEY_TURBO] = 29;
    v.inputconfigs[3][0].keys[KEYSET_MENU][MENUKEY_FASTMAP] = 339;
    v.playerinput.inputcontrols[1] = &v.inputconfigs[1][1];

    v.fullscreen = false;
    for (int mode = 0; mode < NUM_GAMEMODES; mode++)
        s.goals[mode] = static_cast<int16_t>(mode % 2 ? -1 : 20 * g_iModeGoalSteps[mode]);
    for (int i = 0; i < NUM_POWERUP_WEIGHTS; i++)
        v.powerupweights[i] = static_cast<int16_t>(i % 11);

    GameModeSettings& m = v.modesettings;
    m.jail = {false, 1};
    m.coins = {true, 5};
    m.stomp = {30, {10, 0, 3}};
    m.capturetheflag.speed = 8;
    m.capturetheflag.touchreturn = true;
    m.capturetheflag.pointmove = false;
    m.capturetheflag.autoreturn = 0;
    m.capturetheflag.needhome = true;
    m.chicken.showtarget = false;
    m.tag.touchtag = false;
    m.star.time = 60;
    m.star.startype = STARTYPE_SHINE;
    m.domination.loseondeath = false;
    m.domination.stealondeath = true;
    m.domination.relocateondeath = true;
    m.domination.relocatetime = 11160;
    m.domination.quantity = 24;
    m.kingofthehill.areasize = 5;
    m.kingofthehill.relocatetime = 0;
    m.race.quantity = 8;
    m.race.speed = 8;
    m.race.penalty = RACEPENALTY_NONE;
    m.frenzy.limit = 10;
    m.frenzy.rate = 0;
    m.frenzy.storeshells = false;
    for (int k = 0; k < 12; k++)
        m.frenzy.cardweights[k] = static_cast<int16_t>(10 - k % 11);
    m.survival.hazardweights[0] = 0;
    m.survival.hazardweights[1] = 10;
    m.survival.hazardweights[2] = 5;
    m.survival.density = 10;
    m.survival.speed = 2;
    m.survival.shield = false;

    // Slots 0 and 2 play as one team against slot 1.
    const int16_t controls[4] = {CONTROL_HUMAN, CONTROL_BOT, CONTROL_BOT, CONTROL_OFF};
    const int16_t counts[NUM_TEAMS] = {2, 1, 0, 0};
    for (int i = 0; i < 4; i++) {
        v.playercontrol[i] = controls[i];
        v.teamcounts[i] = counts[i];
        for (int m = 0; m < MAX_TEAM_MEMBERS; m++)
            v.teamids[i][m] = 0;
    }
    v.teamids[0][1] = 2;
    v.teamids[1][0] = 1;
    const int16_t skins[4] = {3, 1, 4, 1};
    for (int slot = 0; slot < 4; slot++) {
        v.skinids[slot] = skins[slot];
        v.randomskins[slot] = slot % 2 ? 0 : 1;
    }
}

void put16(std::vector<uint8_t>& bytes, size_t offset, int16_t value) {
    bytes[offset] = static_cast<uint8_t>(value & 0xff);
    bytes[offset + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
}
int get16(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}
// Heads the file with version 1.7.0.2 in place of the program's own: a file an older
// version left.
void putOlderVersion(std::vector<uint8_t>& bytes) {
    const int16_t older[4] = {1, 7, 0, 2};
    for (size_t i = 0; i < 4; i++)
        put16(bytes, 2 * i, older[i]);
}

OptionsDecodeResult decode(const std::vector<uint8_t>& bytes, Settings& into,
                           OptionsCatalogueIndexes& indexes, int joysticks = kJoysticks) {
    return DecodeGameOptions(bytes, *into.values, into.goals, indexes, joysticks, kSkins);
}

// ---- Layout and round trip ---------------------------------------------------------------

TEST(OptionsFileEncoding, FieldsStandAtTheirOffsets) {
    Settings s;
    customize(s);
    const std::vector<uint8_t> bytes = s.encode({3, 4, 5, 6, 7});
    ASSERT_EQ(bytes.size(), OPTIONS_FILE_SIZE);

    struct Field {
        const char* what;
        size_t offset;
        int width;
        int expected;
    };
    const Field fields[] = {
        {"version", 0, 2, HOPBRAWL_VERSION_MAJOR},
        {"version", 2, 2, HOPBRAWL_VERSION_MINOR},
        {"version", 4, 2, HOPBRAWL_VERSION_PATCH},
        {"version", 6, 2, HOPBRAWL_VERSION_TWEAK},
        {"award style", 9, 1, AWARDSTYLE_TEXT},
        {"announcer", 10, 1, 3},
        {"friendly fire", 11, 1, 1},
        {"music volume", 18, 1, 48},
        {"sound volume", 19, 1, 96},
        {"music pack", 21, 1, 4},
        {"menu graphics", 24, 1, 5},
        {"sound pack", 25, 1, 6},
        {"game graphics", 33, 1, 7},
        {"secrets", 34, 1, 0},
        {"shield", 35, 2, 310},
        {"hammer one kill", 47, 1, 0},
        {"hammer limit", 48, 2, 2},
        {"warp locks", 66, 2, 0},
        {"slot 0 keyboard device", 68, 2, DEVICE_KEYBOARD},
        {"slot 0 keyboard Left", 70, 2, 97},
        {"slot 1 joystick device", 68 + 34 * 3, 2, 1},
        {"slot 3 keyboard Fast Map", 68 + 34 * 6 + 32, 2, 339},
        {"slot 0 device", 340, 2, DEVICE_KEYBOARD},
        {"slot 1 device", 342, 2, 1},
        {"full screen", 348, 1, 0},
        {"Classic goal", 349, 2, 100},
        {"Frag Limit goal", 351, 2, -1},
        {"Survival goal", 381, 2, 100},
        {"weight 19", 421, 2, 8},
        {"jail tag free", 423, 1, 0},
        {"jail spare", 424, 1, 0},
        {"jail timer", 425, 2, 1},
        {"star type", 451, 1, 1},
        {"frenzy spare", 476, 1, 0},
        {"survival shield", 511, 1, 0},
        {"last spare", 512, 1, 0},
        {"team 0 members", 513, 2, 2},
        {"team 0 member 1", 523, 2, 2},
        {"team 1 member 0", 527, 2, 1},
        {"skin of slot 2", 549, 2, 4},
        {"random skin of slot 0", 553, 1, 1},
        {"control of slot 1", 559, 2, CONTROL_BOT},
        {"control of slot 3", 563, 2, CONTROL_OFF},
    };
    for (const Field& f : fields) {
        const int actual = f.width == 2 ? get16(bytes, f.offset) : bytes[f.offset];
        EXPECT_EQ(actual, f.expected) << f.what << " at " << f.offset;
    }
}

// Spare bytes carry no meaning: they are written as 0 whatever memory holds.
TEST(OptionsFileEncoding, SpareBytesOfTheModeSettingsAreZero) {
    Settings s;
    const size_t spares[] = {1, 5, 23, 29, 33, 53, 89};
    auto* block = reinterpret_cast<unsigned char*>(&s.values->modesettings);
    for (size_t spare : spares)
        block[spare] = 0x5a;
    const std::vector<uint8_t> bytes = s.encode();
    for (size_t spare : spares)
        EXPECT_EQ(bytes[423 + spare], 0) << spare;
}

TEST(OptionsFileEncoding, ReadsBackEverySetting) {
    Settings written;
    customize(written);
    const OptionsCatalogueIndexes stored{3, 4, 5, 6, 7};
    const std::vector<uint8_t> bytes = written.encode(stored);

    // Bytes past the layout are not looked at.
    std::vector<uint8_t> longer = bytes;
    longer.insert(longer.end(), {0xff, 0xff, 0xff});
    const std::vector<uint8_t>* files[] = {&bytes, &longer};
    for (const std::vector<uint8_t>* file : files) {
        Settings read;
        OptionsCatalogueIndexes indexes{};
        ASSERT_EQ(decode(*file, read, indexes), OptionsDecodeResult::Read) << file->size();

        // Encoding is total over the stored settings, so equal bytes mean equal settings.
        EXPECT_EQ(read.encode(indexes), bytes);
        EXPECT_EQ(read.values->playerinput.inputcontrols[0], &read.values->inputconfigs[0][0]);
        EXPECT_EQ(read.values->playerinput.inputcontrols[1], &read.values->inputconfigs[1][1]);
    }
}

// The first offset where two files differ, -1 where they are equal.
long firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return at == a.end() && a.size() == b.size() ? -1 : at - a.begin();
}

// Whatever one byte of a field is changed to, the reader either takes the new value back
// into the setting the writer took it from, or leaves the setting alone: writing what was
// read gives the changed file (a flag: with the byte as 0 or 1) or the original one. The
// values that come into force only together (the configuration each slot uses, teams, skins
// and controls) have tests of their own; the device each slot uses is written from its
// configuration, so those bytes are left out of the comparison.
TEST(OptionsFileEncoding, EachByteIsReadBackFromWhereItWasWritten) {
    const auto withoutChosenDevices = [](std::vector<uint8_t> bytes) {
        std::fill(bytes.begin() + 340, bytes.begin() + 348, 0);
        return bytes;
    };
    Settings written;
    customize(written);
    const OptionsCatalogueIndexes stored{3, 4, 5, 6, 7};
    const std::vector<uint8_t> good = withoutChosenDevices(written.encode(stored));

    int taken = 0, kept = 0;
    for (size_t at = 8; at < 513; at++) {
        if (at >= 340 && at < 348) continue;
        for (int value : {0, 1, 2, 3, 4, 5, 8, 10, 16, 20, 31, 62, 100, 128, 255}) {
            if (value == good[at]) continue;
            std::vector<uint8_t> changed = good;
            changed[at] = static_cast<uint8_t>(value);
            std::vector<uint8_t> asFlag = good;
            asFlag[at] = value != 0;

            Settings read;
            customize(read);
            OptionsCatalogueIndexes indexes = stored;
            ASSERT_EQ(decode(changed, read, indexes), OptionsDecodeResult::Read);
            const std::vector<uint8_t> again = withoutChosenDevices(read.encode(indexes));
            if (again == changed || again == asFlag)
                taken++;
            else if (again == good)
                kept++;
            else
                ADD_FAILURE() << "byte " << at << " set to " << value << " comes back changed at "
                              << firstDifference(again, changed);
        }
    }
    // Most bytes take most values; values outside a setting's choices are left out.
    EXPECT_GT(taken, 2000);
    EXPECT_GT(kept, 1000);
}

// ---- Damaged fields ------------------------------------------------------------------------

struct DamagedField {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::function<void(const gv&, const int16_t* goals)> check;
};

void expectDefaultTeams(const gv& v) {
    for (int t = 0; t < NUM_TEAMS; t++) {
        EXPECT_EQ(v.teamcounts[t], 1) << t;
        EXPECT_EQ(v.teamids[t][0], t) << t;
    }
}

// The members of teams 0 to 3, in order.
void expectTeams(const gv& v, const std::vector<std::vector<int16_t>>& teams) {
    for (int t = 0; t < NUM_TEAMS; t++) {
        const std::vector<int16_t> expected = t < (int)teams.size() ? teams[t] : std::vector<int16_t>{};
        EXPECT_EQ(std::vector<int16_t>(v.teamids[t], v.teamids[t] + std::clamp<int>(v.teamcounts[t], 0, 3)),
                  expected)
            << "team " << t;
    }
}

TEST(OptionsFileDecoding, ValuesOutsideTheirChoicesKeepTheirDefaults) {
    const DamagedField cases[] = {
        {"frame limit 17", [](auto& b) { b[26] = 17; },
         [](const gv& v, auto) { EXPECT_EQ(v.framelimit, 16); }},
        {"sound volume 100", [](auto& b) { b[19] = 100; },
         [](const gv& v, auto) { EXPECT_EQ(v.soundvolume, 128); }},
        {"point speed 0", [](auto& b) { b[31] = 0; }, [](const gv& v, auto) { EXPECT_EQ(v.pointspeed, 20); }},
        {"award style 6", [](auto& b) { b[9] = 6; },
         [](const gv& v, auto) { EXPECT_EQ(v.awardstyle, AWARDSTYLE_FIREWORKS); }},
        {"flag byte 2 counts as set", [](auto& b) { b[11] = 2; },
         [](const gv& v, auto) { EXPECT_TRUE(v.friendlyfire); }},
        {"hammer life 50", [](auto& b) { put16(b, 45, 50); },
         [](const gv& v, auto) { EXPECT_EQ(v.hammer_life, 49); }},
        {"stored use speed 1", [](auto& b) { put16(b, 64, 1); },
         [](const gv& v, auto) { EXPECT_EQ(v.storedusespeed, STOREDUSE_MODERATE); }},
        {"keyboard configuration naming a joystick", [](auto& b) { put16(b, 68, 3); },
         [](const gv& v, auto) { EXPECT_EQ(v.inputconfigs[0][0].device, DEVICE_KEYBOARD); }},
        {"key code 999", [](auto& b) { put16(b, 70, 999); },
         [](const gv& v, auto) { EXPECT_EQ(v.inputconfigs[0][0].keys[0][0], controlkeys[0][0][0][0]); }},
        {"joystick code 30", [](auto& b) { put16(b, 68 + 34 * 3 + 2 + 8, 30); },
         [](const gv& v, auto) { EXPECT_EQ(v.inputconfigs[1][1].keys[0][4], controlkeys[1][0][1][4]); }},
        {"goal 7 of a step-5 mode", [](auto& b) { put16(b, 349, 7); },
         [](const gv&, const int16_t* goals) { EXPECT_EQ(goals[0], g_iDefaultModeGoals[0]); }},
        {"goal 1050 of a step-50 mode", [](auto& b) { put16(b, 349 + 2 * 8, 1050); },
         [](const gv&, const int16_t* goals) { EXPECT_EQ(goals[8], g_iDefaultModeGoals[8]); }},
        {"weight -3", [](auto& b) { put16(b, 383 + 2 * 4, -3); },
         [](const gv& v, auto) { EXPECT_EQ(v.powerupweights[4], g_iDefaultPowerupWeights[4]); }},
        {"weight 11", [](auto& b) { put16(b, 383, 11); },
         [](const gv& v, auto) { EXPECT_EQ(v.powerupweights[0], g_iDefaultPowerupWeights[0]); }},
        {"area size 21", [](auto& b) { put16(b, 461, 21); },
         [](const gv& v, auto) { EXPECT_EQ(v.modesettings.kingofthehill.areasize, 3); }},
        {"star time 0", [](auto& b) { put16(b, 449, 0); },
         [](const gv& v, auto) { EXPECT_EQ(v.modesettings.star.time, 30); }},
        {"jail timer 0", [](auto& b) { put16(b, 425, 0); },
         [](const gv& v, auto) { EXPECT_EQ(v.modesettings.jail.timetofree, 1240); }},
        {"frenzy card weight 12", [](auto& b) { put16(b, 477, 12); },
         [](const gv& v, auto) { EXPECT_EQ(v.modesettings.frenzy.cardweights[0], 0); }},
        // Teams that could not have been chosen take the default teams; teams that only
        // disagree with the controls (written as [0 2] [1] for human, bot, bot, off) are
        // brought in line with them as team selection does.
        {"team count 7", [](auto& b) { put16(b, 513, 7); }, [](const gv& v, auto) { expectDefaultTeams(v); }},
        {"team count -1", [](auto& b) { put16(b, 515, -1); },
         [](const gv& v, auto) { expectDefaultTeams(v); }},
        {"team member 9", [](auto& b) { put16(b, 523, 9); },
         [](const gv& v, auto) { expectDefaultTeams(v); }},
        {"slot in two teams", [](auto& b) { put16(b, 527, 0); },
         [](const gv& v, auto) { expectDefaultTeams(v); }},
        {"active slot in no team", [](auto& b) { put16(b, 515, 0); },
         [](const gv& v, auto) {
             expectTeams(v, {{0, 2}, {1}});
         }},
        {"slot 3 switched on after the teams were chosen", [](auto& b) { put16(b, 563, CONTROL_BOT); },
         [](const gv& v, auto) {
             expectTeams(v, {{0, 2}, {1}, {}, {3}});
         }},
        {"slot 3 switched on joins its own team of two",
         [](auto& b) {
             put16(b, 513, 0); // the pair of slots 0 and 2 is team 3 instead of team 0
             put16(b, 519, 2);
             put16(b, 521 + 2 * 9, 0);
             put16(b, 521 + 2 * 10, 2);
             put16(b, 563, CONTROL_BOT);
         },
         [](const gv& v, auto) {
             expectTeams(v, {{}, {1}, {}, {0, 2, 3}});
         }},
        {"slot 2 switched off after the teams were chosen", [](auto& b) { put16(b, 561, CONTROL_OFF); },
         [](const gv& v, auto) {
             expectTeams(v, {{0}, {1}});
         }},
        {"everyone in one team",
         [](auto& b) {
             put16(b, 513, 3);
             put16(b, 515, 0);
             put16(b, 521 + 2 * 2, 1);
         },
         [](const gv& v, auto) {
             expectTeams(v, {{0, 2}, {1}});
         }},
        {"control 5", [](auto& b) { put16(b, 561, 5); },
         [](const gv& v, auto) {
             EXPECT_EQ(v.playercontrol[2], CONTROL_OFF);
             EXPECT_EQ(v.playercontrol[1], CONTROL_BOT);
             expectTeams(v, {{0}, {1}}); // slot 2, now off, leaves team 0
         }},
        {"a single active slot",
         [](auto& b) {
             put16(b, 559, CONTROL_OFF);
             put16(b, 561, CONTROL_OFF);
         },
         [](const gv& v, auto) {
             const int16_t defaults[4] = {CONTROL_HUMAN, CONTROL_HUMAN, CONTROL_OFF, CONTROL_OFF};
             for (int slot = 0; slot < 4; slot++)
                 EXPECT_EQ(v.playercontrol[slot], defaults[slot]) << slot;
         }},
        {"skin 7 of five", [](auto& b) { put16(b, 545, 7); },
         [](const gv& v, auto) { EXPECT_EQ(v.skinids[0], 0); }},
        {"skin -1", [](auto& b) { put16(b, 547, -1); },
         [](const gv& v, auto) { EXPECT_EQ(v.skinids[1], 0); }},
        {"random skin byte 9 counts as set", [](auto& b) { b[554] = 9; },
         [](const gv& v, auto) { EXPECT_EQ(v.randomskins[1], 1); }},
    };

    for (const DamagedField& c : cases) {
        SCOPED_TRACE(c.name);
        Settings written;
        customize(written);
        std::vector<uint8_t> bytes = written.encode();
        c.damage(bytes);

        Settings read;
        OptionsCatalogueIndexes indexes{};
        ASSERT_EQ(decode(bytes, read, indexes), OptionsDecodeResult::Read);
        c.check(*read.values, read.goals);
        EXPECT_EQ(read.values->botlevel, BOTLEVEL_VERY_HARD) << "the rest of the file is read";
    }
}

// Which configuration each stored device selects, by the number of joysticks attached.
TEST(OptionsFileDecoding, DeviceSelection) {
    struct Case {
        int16_t device;
        int joysticks;
        int expectedConfig; // 0 keyboard, 1 joystick
    };
    const Case cases[] = {
        {-1, 2, 0}, {0, 0, 0}, {1, 1, 0}, {1, 2, 1}, {-2, 0, 1},
    };
    for (const Case& c : cases) {
        Settings written;
        std::vector<uint8_t> bytes = written.encode();
        put16(bytes, 340, c.device);

        Settings read;
        OptionsCatalogueIndexes indexes{};
        ASSERT_EQ(decode(bytes, read, indexes, c.joysticks), OptionsDecodeResult::Read);
        EXPECT_EQ(read.values->playerinput.inputcontrols[0], &read.values->inputconfigs[0][c.expectedConfig])
            << "device " << c.device << " with " << c.joysticks << " joysticks";
    }
}

TEST(OptionsFileDecoding, FileIsRefusedWhenForeignOrTooShortForItsVersion) {
    Settings written;
    customize(written);
    const std::vector<uint8_t> good = written.encode();

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        OptionsDecodeResult expected;
    };
    std::vector<uint8_t> oldVersion = good;
    putOlderVersion(oldVersion);
    std::vector<uint8_t> oldAndShort(oldVersion.begin(), oldVersion.begin() + 300);
    const Case cases[] = {
        {"empty", {}, OptionsDecodeResult::WrongSize},
        {"one byte", {1}, OptionsDecodeResult::WrongSize},
        {"cut inside the version", {good.begin(), good.begin() + 7}, OptionsDecodeResult::WrongSize},
        {"version 1.7.0.2", oldVersion, OptionsDecodeResult::WrongVersion},
        {"version 1.7.0.2, short", oldAndShort, OptionsDecodeResult::WrongVersion},
    };

    const std::vector<uint8_t> defaults = Settings().encode();
    for (const Case& c : cases) {
        Settings read;
        OptionsCatalogueIndexes indexes{9, 9, 9, 9, 9};
        EXPECT_EQ(decode(c.bytes, read, indexes), c.expected) << c.name;
        EXPECT_EQ(read.encode(), defaults) << c.name << ": every default stays";
        EXPECT_EQ(indexes.announcer, 9) << c.name;
    }
}

// A file of the current version cut short is read as far as it goes: what it reaches is
// taken, the rest keeps its defaults. Each cut here lies between two values.
TEST(OptionsFileDecoding, FileCutShortIsReadAsFarAsItGoes) {
    Settings written;
    customize(written);
    const OptionsCatalogueIndexes stored{3, 4, 5, 6, 7};
    const std::vector<uint8_t> good = written.encode(stored);
    const std::vector<uint8_t> defaults = Settings().encode({9, 9, 9, 9, 9});

    // 8: the version alone; 20: up to both volumes; 300: inside the key records;
    // 564: all but the last byte of the last control (which the file holds as off anyway).
    for (size_t cut : {8, 20, 300, 564}) {
        SCOPED_TRACE(cut);
        Settings read;
        OptionsCatalogueIndexes indexes{9, 9, 9, 9, 9};
        ASSERT_EQ(decode({good.begin(), good.begin() + cut}, read, indexes), OptionsDecodeResult::CutShort);

        std::vector<uint8_t> expected(good.begin(), good.begin() + cut);
        expected.insert(expected.end(), defaults.begin() + cut, defaults.end());
        const std::vector<uint8_t> again = read.encode(indexes);
        EXPECT_EQ(firstDifference(again, expected), -1);
    }
}

// ---- The file ----------------------------------------------------------------------------

// The names in a directory, sorted.
std::vector<std::string> filesIn(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class OptionsFileTest : public testing::Test {
  protected:
    std::string optionsPath() const { return dir.file(".rvk.options.bin"); }

    OrdinaryUserTempDir dir;
    ScopedEnv pwd{"PWD", dir.path().c_str()};
};

TEST_F(OptionsFileTest, WrittenFileIsReadBackAtTheNextStart) {
    Settings written;
    customize(written);
    // Skins and joysticks as this machine has them.
    for (int16_t& skin : written.values->skinids)
        skin = 0;
    written.values->playerinput.inputcontrols[1] = &written.values->inputconfigs[1][0];
    ASSERT_EQ(joystickcount, 0);
    ASSERT_TRUE(WriteOptionsFile(*written.values, written.goals));

    EXPECT_EQ(std::filesystem::file_size(optionsPath()), OPTIONS_FILE_SIZE);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{".rvk.options.bin"})
        << "a temporary file was left behind";

    Settings read;
    CaptureStdout();
    EXPECT_TRUE(ReadOptionsFile(*read.values, read.goals));
    EXPECT_EQ(GetCapturedStdout(), "");
    // The catalogues hold what the build generated; their choices go through unchanged.
    EXPECT_EQ(read.encode(), written.encode());
}

TEST_F(OptionsFileTest, StoredCatalogueIndexPastTheEndSelectsTheFirstEntry) {
    Settings s;
    std::vector<uint8_t> bytes = s.encode({200, 9, 9, 9, 9});
    std::ofstream(optionsPath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    ASSERT_TRUE(ReadOptionsFile(*s.values, s.goals));
    EXPECT_EQ(announcerlist.GetCurrentIndex(), 0);
    EXPECT_EQ(musiclist.GetCurrentIndex(), 0);
    EXPECT_EQ(menugraphicspacklist.GetCurrentIndex(), 0);
    EXPECT_EQ(gamegraphicspacklist.GetCurrentIndex(), 0);
    EXPECT_EQ(soundpacklist.GetCurrentIndex(), 0);
}

TEST_F(OptionsFileTest, MissingFileKeepsTheDefaultsSilently) {
    Settings s;
    CaptureStdout();
    EXPECT_FALSE(ReadOptionsFile(*s.values, s.goals));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(s.encode(), Settings().encode());
}

TEST_F(OptionsFileTest, DamagedOrForeignFilesAreReportedAndSkipped) {
    Settings written;
    customize(written);
    const std::vector<uint8_t> good = written.encode();
    std::vector<uint8_t> old = good;
    putOlderVersion(old);

    const std::vector<uint8_t> defaults = Settings().encode();
    std::vector<uint8_t> cut(good.begin(), good.begin() + 300);
    std::vector<uint8_t> cutExpected = cut;
    cutExpected.insert(cutExpected.end(), defaults.begin() + 300, defaults.end());

    struct Case {
        std::vector<uint8_t> bytes;
        std::string message;
        bool taken;
        std::vector<uint8_t> settings; // as the settings read would be written again
    };
    const Case cases[] = {
        {old, "Old options.bin detected.  Skipped reading it.\n", false, defaults},
        {{good.begin(), good.begin() + 4},
         "Damaged options file " + optionsPath() + " (shorter than its version).  Skipped reading it.\n",
         false,
         defaults},
        {cut,
         "Damaged options file " + optionsPath() +
             " (300 of 565 bytes).  The settings past its end keep their defaults.\n",
         true, cutExpected},
    };
    for (const Case& c : cases) {
        std::ofstream(optionsPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
        Settings read;
        CaptureStdout();
        EXPECT_EQ(ReadOptionsFile(*read.values, read.goals), c.taken);
        EXPECT_EQ(GetCapturedStdout(), c.message);
        EXPECT_EQ(read.encode(), c.settings);
    }
}

// Anything but a plain file where the options file should be is reported for what it is and
// skipped, and start-up never waits on it (a named pipe blocks an ordinary open until
// something writes to it).
TEST_F(OptionsFileTest, WhatIsNotAPlainFileIsReportedAndSkipped) {
    struct Case {
        const char* kind;
        std::function<int(const std::string&)> make;
    };
    const Case cases[] = {
        {"a directory", [](const std::string& path) { return ::mkdir(path.c_str(), 0755); }},
        {"a named pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0644); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(c.make(optionsPath()), 0);
        const std::string message =
            "Options file " + optionsPath() + " is " + c.kind + ".  Skipped reading it.\n";
        EXPECT_TRUE(inChild([&] {
            Settings read;
            CaptureStdout();
            const bool taken = ReadOptionsFile(*read.values, read.goals);
            return !taken && GetCapturedStdout() == message && read.encode() == Settings().encode();
        })) << "the read blocked, took something or said something else";
        std::filesystem::remove(optionsPath());
    }
}

// A file that its owner cannot read (mode 000) is replaced by one its owner can read and
// write, or the settings would never come back. Root reads any file, so the save and the
// read back run as an ordinary user where the tests run as root.
TEST_F(OptionsFileTest, AnUnreadableFileIsReplacedByOneItsOwnerCanRead) {
    Settings written;
    written.values->botlevel = BOTLEVEL_VERY_HARD;
    EXPECT_TRUE(inChild([&] {
        if (!becomeOrdinaryUser(dir)) return false;
        Settings first;
        if (!WriteOptionsFile(*first.values, first.goals) || chmod(optionsPath().c_str(), 0200) != 0)
            return false;
        if (!WriteOptionsFile(*written.values, written.goals)) return false;
        return readFile(optionsPath()).size() == OPTIONS_FILE_SIZE;
    })) << "the file saved over the unreadable one cannot be read back by its owner";

    struct stat info;
    ASSERT_EQ(stat(optionsPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & (S_IRUSR | S_IWUSR), S_IRUSR | S_IWUSR);
    Settings read;
    EXPECT_TRUE(ReadOptionsFile(*read.values, read.goals));
    EXPECT_EQ(read.values->botlevel, BOTLEVEL_VERY_HARD);
}

// What stands at the options file's name when the game starts and quits, as a careless or
// hostile user may leave it: start-up names what it could not read and why, the quit's save
// names what it could not write and why, and a file it writes never lets other users write
// it, whatever the name pointed to. Run as an ordinary user (root reads any file) under an
// umask that takes nothing away.
TEST_F(OptionsFileTest, StartAndQuitSayWhatTheyCouldNotDoAndNeverWidenPermissions) {
    const std::string path = optionsPath();
    struct Case {
        const char* what;
        std::function<int()> make;
        std::string atStart, atQuit;
        mode_t saved; // the saved file's mode; 0: nothing can be saved
    };
    const Case cases[] = {
        {"a link to /dev/null", [&] { return symlink("/dev/null", path.c_str()); },
         "Options file " + path + " is a device.  Skipped reading it.\n", "", 0644},
        {"a file its owner may write but not read",
         [&] { return WriteOptionsFile(*Settings().values, Settings().goals) ? chmod(path.c_str(), 0200) : -1; },
         "Options file " + path + " could not be read: Permission denied.  The defaults are used.\n", "",
         0600},
        {"a file its owner may neither read nor write",
         [&] { return WriteOptionsFile(*Settings().values, Settings().goals) ? chmod(path.c_str(), 0) : -1; },
         "Options file " + path + " could not be read: Permission denied.  The defaults are used.\n",
         "Could not save " + path + ": the file is read-only\n", 0},
        {"a directory", [&] { return ::mkdir(path.c_str(), 0755); },
         "Options file " + path + " is a directory.  Skipped reading it.\n",
         "Could not save " + path + ": Is a directory\n", 0},
        {"a folder its owner cannot write", [&] { return chmod(dir.path().c_str(), 0555); }, "",
         "Could not save " + path + ": Permission denied\n", 0},
    };
    // In a child as an ordinary user: start-up's read, the quit's save, and what they left.
    auto startAndQuit = [&](const Case& c) {
        return [&] {
            umask(0);
            if (!becomeOrdinaryUser(dir) || c.make() != 0) return false;
            Settings read, written;
            customize(written);
            CaptureStdout();
            const bool taken = ReadOptionsFile(*read.values, read.goals);
            const std::string atStart = GetCapturedStdout();
            CaptureStdout();
            const bool saved = WriteOptionsFile(*written.values, written.goals);
            const std::string atQuit = GetCapturedStdout();
            struct stat info = {};
            const bool plain = lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
            const mode_t mode = info.st_mode & 07777;
            chmod(dir.path().c_str(), 0755);
            if (taken || atStart != c.atStart || atQuit != c.atQuit || saved != (c.saved != 0) ||
                (c.saved && (!plain || mode != c.saved))) {
                fprintf(stderr, "taken %d, at the start \"%s\", at the quit \"%s\", saved %d, mode %o\n",
                        taken, atStart.c_str(), atQuit.c_str(), saved, plain ? mode : 0);
                return false;
            }
            return true;
        };
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(inChild(startAndQuit(c)));
        std::filesystem::remove(path);
    }
}

// A file its owner made read-only is read, and the quit's save leaves it as it is and says so.
TEST_F(OptionsFileTest, AReadOnlyFileIsReadAndLeftAsItIs) {
    Settings first;
    first.values->botlevel = BOTLEVEL_HARD;
    ASSERT_TRUE(WriteOptionsFile(*first.values, first.goals));
    ASSERT_EQ(chmod(optionsPath().c_str(), 0444), 0);
    const std::string before = readFile(optionsPath());

    Settings read;
    EXPECT_TRUE(ReadOptionsFile(*read.values, read.goals));
    EXPECT_EQ(read.values->botlevel, BOTLEVEL_HARD);
    read.values->botlevel = BOTLEVEL_EASY;
    CaptureStdout();
    EXPECT_FALSE(WriteOptionsFile(*read.values, read.goals));
    EXPECT_EQ(GetCapturedStdout(), "Could not save " + optionsPath() + ": the file is read-only\n");

    EXPECT_EQ(readFile(optionsPath()), before);
    struct stat info;
    ASSERT_EQ(stat(optionsPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{".rvk.options.bin"});
}

// A save killed between writing its temporary file and the rename leaves the temporary; the
// next save of the same file clears it, and touches nothing else in the directory, not even
// names that look like it.
TEST_F(OptionsFileTest, ASaveClearsTheTemporariesOfKilledSaves) {
    const std::vector<std::string> others = {
        ".rvk.options.bin.bak",    ".rvk.options.bin.AbC1234", ".rvk.options.bin.AbC12",
        ".rvk.options.bin.a-c123", "x.rvk.options.bin.AbC123", "settings.bin.AbC123",
        ".rvk.options.bin.backup", ".rvk.options.bin.AbC123",
    };
    for (const std::string& name : others)
        dir.write(name, "keep");
    dir.mkdir(".rvk.options.bin.Dir123");

    // Three saves, each killed by the file-size limit in the middle of its write.
    for (int kill = 0; kill < 3; kill++) {
        fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            const rlimit noCore = {0, 0}, limit = {100, 100};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &limit);
            Settings killed;
            WriteOptionsFile(*killed.values, killed.goals);
            _exit(0);
        }
        int status = -1;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    }
    std::vector<std::string> expected = others;
    expected.push_back(".rvk.options.bin.Dir123");
    std::sort(expected.begin(), expected.end());
    // Each save clears what the one before it left, so they never pile up.
    ASSERT_EQ(filesIn(dir).size(), expected.size() + 1) << "the last killed save leaves one temporary";

    Settings saved;
    saved.values->botlevel = BOTLEVEL_EASY;
    ASSERT_TRUE(WriteOptionsFile(*saved.values, saved.goals));
    expected.push_back(".rvk.options.bin");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dir), expected);
    for (const std::string& name : others)
        EXPECT_EQ(readFile(dir.file(name)), "keep") << name;
    Settings read;
    EXPECT_TRUE(ReadOptionsFile(*read.values, read.goals));
    EXPECT_EQ(read.values->botlevel, BOTLEVEL_EASY);
}

// Without PWD, or with PWD empty, the file lives in the working directory.
TEST_F(OptionsFileTest, WithoutPwdTheWorkingDirectoryHoldsTheFile) {
    ScopedCwd cwd(dir.path());
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(value ? "PWD empty" : "PWD unset");
        ScopedEnv env("PWD", value);
        // The path is checked before anything is written, so a wrong one (the root
        // directory, which root may write) is never written to.
        const std::filesystem::path path = GetOptionsFilePath();
        std::error_code error;
        ASSERT_TRUE(std::filesystem::equivalent(path.parent_path(), dir.path(), error)) << path;
        ASSERT_EQ(path.filename(), ".rvk.options.bin");

        Settings written;
        written.values->botlevel = BOTLEVEL_HARD;
        ASSERT_TRUE(WriteOptionsFile(*written.values, written.goals));
        EXPECT_TRUE(std::filesystem::exists(optionsPath()));

        Settings read;
        EXPECT_TRUE(ReadOptionsFile(*read.values, read.goals));
        EXPECT_EQ(read.values->botlevel, BOTLEVEL_HARD);
        std::filesystem::remove(optionsPath());
    }
}

// A write that cannot finish leaves the old file whole and no temporary file behind.
TEST_F(OptionsFileTest, FailedWriteLeavesTheOldFile) {
    Settings first;
    ASSERT_TRUE(WriteOptionsFile(*first.values, first.goals));
    const std::string before = readFile(optionsPath());

    // In a child whose files may not grow past 100 bytes, so the write is cut short.
    fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        Settings second;
        customize(second);
        _exit(WriteOptionsFile(*second.values, second.goals) ? 1 : 0);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write reported success";

    EXPECT_EQ(readFile(optionsPath()), before);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{".rvk.options.bin"})
        << "a temporary file was left behind";
}

} // namespace
