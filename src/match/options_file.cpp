#include "match/options_file.h"

#include "core/version.h"
#include "match/mode_goals.h"
#include "platform/dirlist.h"
#include "platform/file_replace.h"
#include "platform/input.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "platform/skinlist.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include <unistd.h>

namespace {

const char kOptionsFileName[] = ".rvk.options.bin";
constexpr size_t kModeSettingsSize = 90;

// ---- The choices the menu fields offer ---------------------------------------------------

// first, first + step, ... last
struct Steps {
    int16_t first;
    int16_t last;
    int16_t step;
};

bool isStep(int v, Steps s) {
    return v >= s.first && v <= s.last && (v - s.first) % s.step == 0;
}
bool isOneOf(int v, std::initializer_list<int16_t> choices) {
    for (int16_t choice : choices)
        if (v == choice) return true;
    return false;
}

constexpr Steps kVolumes{0, 128, 16};
constexpr Steps kWeights{0, 10, 1};
constexpr Steps kSecondsTo10{62, 620, 62};        // 1 to 10 seconds in frames
constexpr Steps kFiveSecondsTo60{310, 3720, 310}; // 5 to 60 seconds in frames
const std::initializer_list<int16_t> kFrameLimits = {100, 67, 50, 40, 33, 28, 25, 22, 20, 18, 16, 15, 14,
                                                     13,  12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  0};
const std::initializer_list<int16_t> kPointSpeeds = {60, 40, 20, 10, 5};
const std::initializer_list<int16_t> kWeaponLimits = {0, 2, 5, 8, 10, 12, 15, 20, 25, 30, 40, 50};
const std::initializer_list<int16_t> kHammerLives = {310, 31, 37, 43, 49, 55, 62, 68, 74};
const std::initializer_list<int16_t> kHammerDelays = {0, 6, 12, 19, 25, 31, 37, 43, 49, 55, 62};
const std::initializer_list<int16_t> kRelocateTimes = {0,    310,  620,  930,  1240, 1860,
                                                       2790, 3720, 5580, 7440, 9300, 11160};
const std::initializer_list<int16_t> kStompRates = {150, 120, 90, 60, 30};
const std::initializer_list<int16_t> kSpeeds = {2, 3, 4, 6, 8}; // race goals and survival hazards
const std::initializer_list<int16_t> kDensities = {40, 30, 20, 15, 10};
const std::initializer_list<int16_t> kFrenzyRates = {0, 62, 124, 186, 310, 620, 930, 1240, 1550, 1860};

// Unlimited, 1 to 10 seconds, then 15, 20, 25, 30 seconds (shells and blue blocks).
bool isObjectLife(int v) {
    return v == 0 || isStep(v, kSecondsTo10) || isOneOf(v, {930, 1240, 1550, 1860});
}

// A key code has a label: keyboard and mouse codes index Keynames, joystick codes Joynames.
bool isKeyCode(int v, bool joystick) {
    return v >= 0 && v < (joystick ? NUM_JOYNAMES : NUM_KEYNAMES);
}

// ---- Little-endian fields ----------------------------------------------------------------

class OptionsWriter {
  public:
    explicit OptionsWriter(std::vector<uint8_t>& out) : out(out) {}
    void u8(uint8_t v) { out.push_back(v); }
    void flag(bool v) { out.push_back(v ? 1 : 0); }
    void i16(int16_t v) {
        const uint16_t u = static_cast<uint16_t>(v);
        out.push_back(static_cast<uint8_t>(u & 0xff));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    // The low byte of a 16-bit setting (every menu choice of these fits in it).
    void low(int16_t v) { out.push_back(static_cast<uint8_t>(v & 0xff)); }
    void pad() { out.push_back(0); }

  private:
    std::vector<uint8_t>& out;
};

// Reads a buffer whose size the caller has checked.
class OptionsReader {
  public:
    explicit OptionsReader(const std::vector<uint8_t>& in) : in(in), pos(0) {}
    uint8_t u8() { return in[pos++]; }
    bool flag() { return u8() != 0; }
    int16_t i16() {
        const uint16_t lo = in[pos], hi = in[pos + 1];
        pos += 2;
        return static_cast<int16_t>(lo | (hi << 8));
    }
    void skip() { pos++; }
    size_t offset() const { return pos; }

  private:
    const std::vector<uint8_t>& in;
    size_t pos;
};

// Takes a value into a setting when its menu field offers it; otherwise the setting keeps
// the default it holds.
template <typename T> void take(T& setting, int v, bool offered) {
    if (offered) setting = static_cast<T>(v);
}

// ---- The mode settings block, 90 bytes with its spare bytes -------------------------------

void encodeModeSettings(OptionsWriter& w, const GameModeSettings& m) {
    w.flag(m.jail.tagfree);
    w.pad();
    w.i16(m.jail.timetofree);
    w.flag(m.coins.penalty);
    w.pad();
    w.i16(m.coins.quantity);
    w.i16(m.stomp.rate);
    for (int16_t weight : m.stomp.enemyweights)
        w.i16(weight);
    w.i16(m.capturetheflag.speed);
    w.flag(m.capturetheflag.touchreturn);
    w.flag(m.capturetheflag.pointmove);
    w.i16(m.capturetheflag.autoreturn);
    w.flag(m.capturetheflag.needhome);
    w.pad();
    w.flag(m.chicken.showtarget);
    w.flag(m.tag.touchtag);
    w.i16(m.star.time);
    w.flag(m.star.startype);
    w.pad();
    w.flag(m.domination.loseondeath);
    w.flag(m.domination.stealondeath);
    w.flag(m.domination.relocateondeath);
    w.pad();
    w.i16(m.domination.relocatetime);
    w.i16(m.domination.quantity);
    w.i16(m.kingofthehill.areasize);
    w.i16(m.kingofthehill.relocatetime);
    w.i16(m.race.quantity);
    w.i16(m.race.speed);
    w.i16(m.race.penalty);
    w.i16(m.frenzy.limit);
    w.i16(m.frenzy.rate);
    w.flag(m.frenzy.storeshells);
    w.pad();
    for (int16_t weight : m.frenzy.cardweights)
        w.i16(weight);
    for (int16_t weight : m.survival.hazardweights)
        w.i16(weight);
    w.i16(m.survival.density);
    w.i16(m.survival.speed);
    w.flag(m.survival.shield);
    w.pad();
}

void decodeModeSettings(OptionsReader& r, GameModeSettings& m) {
    int v;
    m.jail.tagfree = r.flag();
    r.skip();
    v = r.i16();
    take(m.jail.timetofree, v, v == 1 || isStep(v, kFiveSecondsTo60));
    m.coins.penalty = r.flag();
    r.skip();
    v = r.i16();
    take(m.coins.quantity, v, isStep(v, {1, 5, 1}));
    v = r.i16();
    take(m.stomp.rate, v, isOneOf(v, kStompRates));
    for (int16_t& weight : m.stomp.enemyweights) {
        v = r.i16();
        take(weight, v, isStep(v, kWeights));
    }
    v = r.i16();
    take(m.capturetheflag.speed, v, isStep(v, {0, 8, 1}));
    m.capturetheflag.touchreturn = r.flag();
    m.capturetheflag.pointmove = r.flag();
    v = r.i16();
    take(m.capturetheflag.autoreturn, v, v == 0 || isStep(v, kFiveSecondsTo60));
    m.capturetheflag.needhome = r.flag();
    r.skip();
    m.chicken.showtarget = r.flag();
    m.tag.touchtag = r.flag();
    v = r.i16();
    take(m.star.time, v, isStep(v, {5, 60, 5}));
    m.star.startype = r.flag();
    r.skip();
    m.domination.loseondeath = r.flag();
    m.domination.stealondeath = r.flag();
    m.domination.relocateondeath = r.flag();
    r.skip();
    v = r.i16();
    take(m.domination.relocatetime, v, isOneOf(v, kRelocateTimes));
    v = r.i16();
    take(m.domination.quantity, v, isStep(v, {1, 24, 1}));
    v = r.i16();
    take(m.kingofthehill.areasize, v, isStep(v, {2, 5, 1}));
    v = r.i16();
    take(m.kingofthehill.relocatetime, v, isOneOf(v, kRelocateTimes));
    v = r.i16();
    take(m.race.quantity, v, isStep(v, {2, 8, 1}));
    v = r.i16();
    take(m.race.speed, v, isOneOf(v, kSpeeds));
    v = r.i16();
    take(m.race.penalty, v, isStep(v, {RACEPENALTY_NONE, RACEPENALTY_ALL_GOALS, 1}));
    v = r.i16();
    take(m.frenzy.limit, v, isStep(v, {0, 10, 1}));
    v = r.i16();
    take(m.frenzy.rate, v, isOneOf(v, kFrenzyRates));
    m.frenzy.storeshells = r.flag();
    r.skip();
    for (int16_t& weight : m.frenzy.cardweights) {
        v = r.i16();
        take(weight, v, isStep(v, kWeights));
    }
    for (int16_t& weight : m.survival.hazardweights) {
        v = r.i16();
        take(weight, v, isStep(v, kWeights));
    }
    v = r.i16();
    take(m.survival.density, v, isOneOf(v, kDensities));
    v = r.i16();
    take(m.survival.speed, v, isOneOf(v, kSpeeds));
    m.survival.shield = r.flag();
    r.skip();
}

// ---- Teams and player controls ------------------------------------------------------------

// The teams as team selection leaves them: every active slot in exactly one team, no
// inactive slot in any, at most three to a team, and two teams at least when two or
// more slots play.
bool teamsAreWhole(const int16_t counts[NUM_TEAMS], const int16_t ids[NUM_TEAMS][MAX_TEAM_MEMBERS],
                   const int16_t controls[4]) {
    int seen[4] = {};
    int teams = 0, active = 0;
    for (int t = 0; t < NUM_TEAMS; t++) {
        if (counts[t] < 0 || counts[t] > MAX_TEAM_MEMBERS) return false;
        if (counts[t] > 0) teams++;
        for (int m = 0; m < counts[t]; m++) {
            const int slot = ids[t][m];
            if (slot < 0 || slot > 3 || controls[slot] == CONTROL_OFF || seen[slot]++) return false;
        }
    }
    for (int slot = 0; slot < 4; slot++) {
        if (controls[slot] == CONTROL_OFF) continue;
        active++;
        if (!seen[slot]) return false;
    }
    return active < 2 || teams >= 2;
}

} // namespace

std::vector<uint8_t> EncodeGameOptions(const gv& v, const int16_t goals[NUM_GAMEMODES],
                                       const OptionsCatalogueIndexes& indexes) {
    std::vector<uint8_t> bytes;
    bytes.reserve(OPTIONS_FILE_SIZE);
    OptionsWriter w(bytes);

    for (int16_t part : g_iVersion)
        w.i16(part);

    // The 27 header bytes. The music volume comes before the sound volume.
    w.low(v.spawnstyle);
    w.low(v.awardstyle);
    w.u8(indexes.announcer);
    w.flag(v.friendlyfire);
    w.flag(v.screencrunch);
    w.flag(v.toplayer);
    w.low(v.scoreposition);
    w.flag(v.teamcolors);
    w.flag(v.sound);
    w.flag(v.music);
    w.low(v.musicvolume);
    w.low(v.soundvolume);
    w.low(v.respawntime);
    w.u8(indexes.music);
    w.low(v.boundstime);
    w.low(v.botlevel);
    w.u8(indexes.menugraphics);
    w.u8(indexes.soundpack);
    w.low(v.framelimit);
    w.low(v.bonuswheel);
    w.flag(v.keepbonusitem);
    w.flag(v.showcrown);
    w.flag(v.playnextmusic);
    w.low(v.pointspeed);
    w.low(v.swapstyle);
    w.u8(indexes.gamegraphics);
    w.flag(v.secrets);

    w.i16(v.shieldtime);
    w.i16(v.itemspawntime);
    w.i16(v.fireball_life);
    w.i16(v.fireball_limit);
    w.i16(v.hammer_delay);
    w.i16(v.hammer_life);
    w.flag(v.hammer_onekill);
    w.i16(v.hammer_limit);
    w.i16(v.boomerang_style);
    w.i16(v.boomerang_life);
    w.i16(v.boomerang_limit);
    w.i16(v.feather_jumps);
    w.i16(v.feather_limit);
    w.i16(v.shell_life);
    w.i16(v.blueblock_life);
    w.i16(v.storedusespeed);
    w.i16(v.warplocktime);

    // Slot 0 keyboard, slot 0 joystick, slot 1 keyboard, ...
    for (int slot = 0; slot < 4; slot++) {
        for (const CInputControl& config : v.inputconfigs[slot]) {
            w.i16(config.device);
            for (int set = 0; set < NUM_KEYSETS; set++)
                for (int key = 0; key < NUM_KEYS; key++)
                    w.i16(config.keys[set][key]);
        }
    }
    for (int slot = 0; slot < 4; slot++) {
        const CInputControl* chosen = v.playerinput.inputcontrols[slot];
        w.i16(chosen ? chosen->device : DEVICE_KEYBOARD);
    }

    w.flag(v.fullscreen);
    for (int mode = 0; mode < NUM_GAMEMODES; mode++)
        w.i16(goals[mode]);
    for (int16_t weight : v.powerupweights)
        w.i16(weight);
    encodeModeSettings(w, v.modesettings);
    for (int16_t count : v.teamcounts)
        w.i16(count);
    for (const auto& team : v.teamids)
        for (int16_t slot : team)
            w.i16(slot);
    for (int16_t skin : v.skinids)
        w.i16(skin);
    for (uint8_t random : v.randomskins)
        w.flag(random != 0);
    for (int16_t control : v.playercontrol)
        w.i16(control);
    return bytes;
}

OptionsDecodeResult DecodeGameOptions(const std::vector<uint8_t>& bytes, gv& v, int16_t goals[NUM_GAMEMODES],
                                      OptionsCatalogueIndexes& indexes, int joystickcount, int skincount) {
    // The version is looked at first, so that a file of another version is reported as
    // such whatever its length.
    if (bytes.size() >= sizeof(g_iVersion)) {
        OptionsReader version(bytes);
        for (int16_t part : g_iVersion)
            if (version.i16() != part) return OptionsDecodeResult::WrongVersion;
    }
    // NOTE: bytes past the layout are not looked at, as a reader of the layout never would.
    if (bytes.size() < OPTIONS_FILE_SIZE) return OptionsDecodeResult::WrongSize;

    OptionsReader r(bytes);
    for (size_t i = 0; i < 4; i++)
        r.i16();

    int x;
    x = r.u8();
    take(v.spawnstyle, x, isStep(x, {SPAWNSTYLE_INSTANT, SPAWNSTYLE_SWIRL, 1}));
    x = r.u8();
    take(v.awardstyle, x, isStep(x, {AWARDSTYLE_NONE, AWARDSTYLE_TEXT, 1}));
    indexes.announcer = r.u8();
    v.friendlyfire = r.flag();
    v.screencrunch = r.flag();
    v.toplayer = r.flag();
    x = r.u8();
    take(v.scoreposition, x, isStep(x, {SCOREPOS_TOP, SCOREPOS_CORNERS, 1}));
    v.teamcolors = r.flag();
    v.sound = r.flag();
    v.music = r.flag();
    x = r.u8();
    take(v.musicvolume, x, isStep(x, kVolumes));
    x = r.u8();
    take(v.soundvolume, x, isStep(x, kVolumes));
    x = r.u8();
    take(v.respawntime, x, isStep(x, {0, 20, 1}));
    indexes.music = r.u8();
    x = r.u8();
    take(v.boundstime, x, isStep(x, {0, 10, 1}));
    x = r.u8();
    take(v.botlevel, x, isStep(x, {BOTLEVEL_VERY_EASY, BOTLEVEL_VERY_HARD, 1}));
    indexes.menugraphics = r.u8();
    indexes.soundpack = r.u8();
    x = r.u8();
    take(v.framelimit, x, isOneOf(x, kFrameLimits));
    x = r.u8();
    take(v.bonuswheel, x, isStep(x, {BONUSWHEEL_OFF, BONUSWHEEL_EVERY_GAME, 1}));
    v.keepbonusitem = r.flag();
    v.showcrown = r.flag();
    v.playnextmusic = r.flag();
    x = r.u8();
    take(v.pointspeed, x, isOneOf(x, kPointSpeeds));
    x = r.u8();
    take(v.swapstyle, x, isStep(x, {SWAPSTYLE_WALK, SWAPSTYLE_INSTANT, 1}));
    indexes.gamegraphics = r.u8();
    v.secrets = r.flag();

    x = r.i16();
    take(v.shieldtime, x, isStep(x, {0, 310, 31}));
    x = r.i16();
    take(v.itemspawntime, x, isStep(x, kFiveSecondsTo60));
    x = r.i16();
    take(v.fireball_life, x, isStep(x, kSecondsTo10));
    x = r.i16();
    take(v.fireball_limit, x, isOneOf(x, kWeaponLimits));
    x = r.i16();
    take(v.hammer_delay, x, isOneOf(x, kHammerDelays));
    x = r.i16();
    take(v.hammer_life, x, isOneOf(x, kHammerLives));
    v.hammer_onekill = r.flag();
    x = r.i16();
    take(v.hammer_limit, x, isOneOf(x, kWeaponLimits));
    x = r.i16();
    take(v.boomerang_style, x, isStep(x, {BOOMERANGSTYLE_FLAT, BOOMERANGSTYLE_RANDOM, 1}));
    x = r.i16();
    take(v.boomerang_life, x, isStep(x, kSecondsTo10));
    x = r.i16();
    take(v.boomerang_limit, x, isOneOf(x, kWeaponLimits));
    x = r.i16();
    take(v.feather_jumps, x, isStep(x, {1, 5, 1}));
    x = r.i16();
    take(v.feather_limit, x, isOneOf(x, kWeaponLimits));
    x = r.i16();
    take(v.shell_life, x, isObjectLife(x));
    x = r.i16();
    take(v.blueblock_life, x, isObjectLife(x));
    x = r.i16();
    take(v.storedusespeed, x, isStep(x, {STOREDUSE_VERY_SLOW, STOREDUSE_VERY_FAST, 1}));
    x = r.i16();
    take(v.warplocktime, x, x == 0 || isStep(x, kSecondsTo10));

    // The keyboard configuration of a slot drives the keyboard and mouse; the joystick
    // one names a joystick index.
    for (int slot = 0; slot < 4; slot++) {
        for (int k = 0; k < 2; k++) {
            const bool joystick = k == 1;
            CInputControl& config = v.inputconfigs[slot][k];
            x = r.i16();
            take(config.device, x, joystick ? x >= 0 : x == DEVICE_KEYBOARD);
            for (int set = 0; set < NUM_KEYSETS; set++) {
                for (int key = 0; key < NUM_KEYS; key++) {
                    x = r.i16();
                    take(config.keys[set][key], x, isKeyCode(x, joystick));
                }
            }
        }
    }
    // NOTE: -1 selects the keyboard configuration and any other value the joystick one,
    // a negative value included; a joystick that is not attached counts as -1.
    for (int slot = 0; slot < 4; slot++) {
        int device = r.i16();
        if (device >= joystickcount) device = DEVICE_KEYBOARD;
        v.playerinput.inputcontrols[slot] = &v.inputconfigs[slot][device == DEVICE_KEYBOARD ? 0 : 1];
    }

    v.fullscreen = r.flag();
    for (int mode = 0; mode < NUM_GAMEMODES; mode++) {
        x = r.i16();
        take(goals[mode], x, IsModeGoalChoice(mode, x));
    }
    for (int16_t& weight : v.powerupweights) {
        x = r.i16();
        take(weight, x, isStep(x, kWeights));
    }
    decodeModeSettings(r, v.modesettings);

    // The teams are checked against the player controls, which come last.
    int16_t counts[NUM_TEAMS];
    int16_t ids[NUM_TEAMS][MAX_TEAM_MEMBERS];
    for (int16_t& count : counts)
        count = r.i16();
    for (auto& team : ids)
        for (int16_t& slot : team)
            slot = r.i16();
    for (int16_t& skin : v.skinids) {
        x = r.i16();
        skin = static_cast<int16_t>(x >= 0 && x < skincount ? x : 0);
    }
    for (uint8_t& random : v.randomskins)
        random = r.flag() ? 1 : 0;

    int16_t controls[4];
    int active = 0;
    for (int slot = 0; slot < 4; slot++) {
        x = r.i16();
        controls[slot] =
            isStep(x, {CONTROL_OFF, CONTROL_BOT, 1}) ? static_cast<int16_t>(x) : v.playercontrol[slot];
        if (controls[slot] != CONTROL_OFF) active++;
    }
    // A match needs two players: fewer restore the default controls.
    if (active >= 2)
        for (int slot = 0; slot < 4; slot++)
            v.playercontrol[slot] = controls[slot];
    if (teamsAreWhole(counts, ids, v.playercontrol)) {
        for (int t = 0; t < NUM_TEAMS; t++) {
            v.teamcounts[t] = counts[t];
            for (int m = 0; m < MAX_TEAM_MEMBERS; m++)
                v.teamids[t][m] = ids[t][m];
        }
    }
    return OptionsDecodeResult::Read;
}

std::string GetOptionsFilePath() {
    const char* pwd = getenv("PWD");
    std::string dir;
    if (pwd && *pwd) {
        dir = pwd;
    } else {
        char* cwd = getcwd(nullptr, 0);
        if (!cwd) return "";
        dir = cwd;
        free(cwd);
    }
    if (dir.back() != '/') dir += '/';
    return dir + kOptionsFileName;
}

bool ReadOptionsFile(gv& values, int16_t goals[NUM_GAMEMODES]) {
    const std::string path = GetOptionsFilePath();
    if (path.empty()) return false;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return false;

    std::vector<uint8_t> bytes(OPTIONS_FILE_SIZE);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), file));
    fclose(file);

    OptionsCatalogueIndexes indexes{};
    switch (DecodeGameOptions(bytes, values, goals, indexes, joystickcount, skinlist.GetCount())) {
    case OptionsDecodeResult::WrongVersion:
        printf("Old options.bin detected.  Skipped reading it.\n");
        return false;
    case OptionsDecodeResult::WrongSize:
        printf("Damaged options file %s (shorter than %zu bytes).  Skipped reading it.\n", path.c_str(),
               OPTIONS_FILE_SIZE);
        return false;
    case OptionsDecodeResult::Read:
        break;
    }

    announcerlist.SetCurrent(indexes.announcer);
    musiclist.SetCurrent(indexes.music);
    menugraphicspacklist.SetCurrent(indexes.menugraphics);
    gamegraphicspacklist.SetCurrent(indexes.gamegraphics);
    soundpacklist.SetCurrent(indexes.soundpack);

    sfx_setmusicvolume(values.musicvolume);
    sfx_setsoundvolume(values.soundvolume);
    return true;
}

bool WriteOptionsFile(const gv& values, const int16_t goals[NUM_GAMEMODES]) {
    const std::string path = GetOptionsFilePath();
    if (path.empty()) return false;

    OptionsCatalogueIndexes indexes;
    indexes.announcer = static_cast<uint8_t>(announcerlist.GetCurrentIndex());
    indexes.music = static_cast<uint8_t>(musiclist.GetCurrentIndex());
    indexes.menugraphics = static_cast<uint8_t>(menugraphicspacklist.GetCurrentIndex());
    indexes.soundpack = static_cast<uint8_t>(soundpacklist.GetCurrentIndex());
    indexes.gamegraphics = static_cast<uint8_t>(gamegraphicspacklist.GetCurrentIndex());
    const std::vector<uint8_t> bytes = EncodeGameOptions(values, goals, indexes);

    return ReplaceFileContents(path, bytes.data(), bytes.size());
}
