// The options file: every setting that outlives a run, written by the menu and read once
// at start-up.

#include "match/options_file.h"

#include "core/version.h"
#include "match/mode_goals.h"
#include "platform/dirlist.h"
#include "platform/file_replace.h"
#include "platform/input.h"
#include "platform/musiclist.h"
#include "platform/outside_file.h"
#include "platform/sfx.h"
#include "platform/skinlist.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kOptionsFileName[] = ".rvk.options.bin";

// ---- The choices the menu fields offer ---------------------------------------------------

// Which values a setting takes from the file; any other value leaves its default.
struct Choices {
    enum Kind : uint8_t { Any, Range, List, Rule };
    Kind kind;
    int16_t first, last, step; // Range: first, first + step, ... last
    const int16_t* list;       // List
    uint8_t count;
    bool (*rule)(int value, int index); // Rule; index: the value's place in its row

    bool offers(int v, int index) const {
        switch (kind) {
        case Range:
            return v >= first && v <= last && (v - first) % step == 0;
        case List:
            for (int i = 0; i < count; i++)
                if (v == list[i]) return true;
            return false;
        case Rule:
            return rule(v, index);
        case Any:
            break;
        }
        return true;
    }
};

constexpr Choices any() {
    return {Choices::Any, 0, 0, 1, nullptr, 0, nullptr};
}
constexpr Choices range(int16_t first, int16_t last, int16_t step = 1) {
    return {Choices::Range, first, last, step, nullptr, 0, nullptr};
}
template <size_t N> constexpr Choices oneOf(const int16_t (&list)[N]) {
    return {Choices::List, 0, 0, 1, list, static_cast<uint8_t>(N), nullptr};
}
constexpr Choices rule(bool (*test)(int value, int index)) {
    return {Choices::Rule, 0, 0, 1, nullptr, 0, test};
}

constexpr Choices kVolumes = range(0, 128, 16);
constexpr Choices kWeights = range(0, 10);
constexpr Choices kSecondsTo10 = range(62, 620, 62);        // 1 to 10 seconds in frames
constexpr Choices kFiveSecondsTo60 = range(310, 3720, 310); // 5 to 60 seconds in frames
constexpr int16_t kFrameLimits[] = {100, 67, 50, 40, 33, 28, 25, 22, 20, 18, 16, 15, 14,
                                    13,  12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  0};
constexpr int16_t kPointSpeeds[] = {60, 40, 20, 10, 5};
constexpr int16_t kWeaponLimits[] = {0, 2, 5, 8, 10, 12, 15, 20, 25, 30, 40, 50};
constexpr int16_t kHammerLives[] = {310, 31, 37, 43, 49, 55, 62, 68, 74};
constexpr int16_t kHammerDelays[] = {0, 6, 12, 19, 25, 31, 37, 43, 49, 55, 62};
constexpr int16_t kRelocateTimes[] = {0, 310, 620, 930, 1240, 1860, 2790, 3720, 5580, 7440, 9300, 11160};
constexpr int16_t kStompRates[] = {150, 120, 90, 60, 30};
constexpr int16_t kSpeeds[] = {2, 3, 4, 6, 8}; // race goals and survival hazards
constexpr int16_t kDensities[] = {40, 30, 20, 15, 10};
constexpr int16_t kFrenzyRates[] = {0, 62, 124, 186, 310, 620, 930, 1240, 1550, 1860};

// Unlimited, 1 to 10 seconds, then 15, 20, 25, 30 seconds (shells and blue blocks).
bool isObjectLife(int v, int) {
    return v == 0 || kSecondsTo10.offers(v, 0) || v == 930 || v == 1240 || v == 1550 || v == 1860;
}
bool isWarpLock(int v, int) {
    return v == 0 || kSecondsTo10.offers(v, 0);
}
bool isJailTimer(int v, int) {
    return v == 1 || kFiveSecondsTo60.offers(v, 0);
}
bool isAutoReturn(int v, int) {
    return v == 0 || kFiveSecondsTo60.offers(v, 0);
}
bool isModeGoal(int v, int mode) {
    return IsModeGoalChoice(mode, v);
}

// The eight input configurations: slot 0 keyboard, slot 0 joystick, slot 1 keyboard, ...
// A keyboard configuration drives the keyboard and mouse (device -1); a joystick one names a
// joystick index. A key code has a label: keyboard and mouse codes index Keynames,
// joystick codes Joynames.
bool isConfigDevice(int v, int config) {
    return config % 2 ? v >= 0 : v == DEVICE_KEYBOARD;
}
bool isKeyCode(int v, int key) {
    const bool joystick = (key / (NUM_KEYSETS * NUM_KEYS)) % 2;
    return v >= 0 && v < (joystick ? NUM_JOYNAMES : NUM_KEYNAMES);
}

// ---- The layout ----------------------------------------------------------------------------

// What the file holds. The values that only come into force together (teams, controls,
// the configuration each slot uses, skins) stand apart until their rules have run.
struct Stored {
    gv& v;
    int16_t* goals;
    OptionsCatalogueIndexes& indexes;
    int16_t devices[4]; // the device of the configuration each slot uses
    int16_t teamcounts[NUM_TEAMS];
    int16_t teamids[NUM_TEAMS][MAX_TEAM_MEMBERS];
    int16_t skins[4];
    int16_t controls[4];
    // What the file holds of sound: the running settings, or those kept while sound is unusable.
    bool sound;
    bool music;
    int16_t soundvolume;
    int16_t musicvolume;
};

// Where one value of a field lives: exactly one of the three is set.
struct Ref {
    int16_t* word;
    bool* flag;
    uint8_t* byte;
};
Ref ref(int16_t& v) {
    return {&v, nullptr, nullptr};
}
Ref ref(bool& v) {
    return {nullptr, &v, nullptr};
}
Ref ref(uint8_t& v) {
    return {nullptr, nullptr, &v};
}
using Access = Ref (*)(Stored& s, int i);

// Accessors of the settings themselves: a member of the game values, its i-th element, a
// member of one mode's settings or its i-th element, a catalogue index.
template <auto Member> Ref member(Stored& s, int) {
    return ref(s.v.*Member);
}
template <auto Member> Ref element(Stored& s, int i) {
    return ref((s.v.*Member)[i]);
}
template <auto Mode, auto Member> Ref mode(Stored& s, int) {
    return ref(s.v.modesettings.*Mode.*Member);
}
template <auto Mode, auto Member> Ref modeElement(Stored& s, int i) {
    return ref((s.v.modesettings.*Mode.*Member)[i]);
}
template <auto Member> Ref catalogueIndex(Stored& s, int) {
    return ref(s.indexes.*Member);
}

enum class Kind : uint8_t {
    Version,   // the program's version, compared before anything else is read
    Setting,   // a 16-bit setting in one byte (its low byte, read back zero-extended) or two
    Flag,      // written as 0 or 1; any byte but 0 reads as set
    Catalogue, // a catalogue's current index, one byte, passed on unchecked
    Spare,     // written as 0 and never read
};

// One row: `count` values of `width` bytes from `offset`, `group` of them side by side
// and each further group `stride` bytes after the one before.
struct Field {
    uint16_t offset;
    uint8_t width;
    Kind kind;
    Access at;
    Choices choices;
    uint8_t count;
    uint8_t group;
    uint8_t stride;

    constexpr size_t offsetOf(int i) const {
        return offset + static_cast<size_t>(i / group) * stride + static_cast<size_t>(i % group) * width;
    }
};

constexpr Field setting8(uint16_t offset, Choices choices, Access at) {
    return {offset, 1, Kind::Setting, at, choices, 1, 1, 0};
}
constexpr Field setting16(uint16_t offset, Choices choices, Access at) {
    return {offset, 2, Kind::Setting, at, choices, 1, 1, 0};
}
constexpr Field settings16(uint16_t offset, uint8_t count, Choices choices, Access at) {
    return {offset, 2, Kind::Setting, at, choices, count, count, 0};
}
constexpr Field flag(uint16_t offset, Access at) {
    return {offset, 1, Kind::Flag, at, any(), 1, 1, 0};
}
constexpr Field flags(uint16_t offset, uint8_t count, Access at) {
    return {offset, 1, Kind::Flag, at, any(), count, count, 0};
}
constexpr Field catalogue(uint16_t offset, Access at) {
    return {offset, 1, Kind::Catalogue, at, any(), 1, 1, 0};
}
constexpr Field spare(uint16_t offset) {
    return {offset, 1, Kind::Spare, nullptr, any(), 1, 1, 0};
}

// The mode settings block starts at 423, and its offsets are given within the block.
constexpr uint16_t kModes = 423;
constexpr int kConfigKeys = NUM_KEYSETS * NUM_KEYS;        // keys of one input configuration
constexpr int kTeamMembers = NUM_TEAMS * MAX_TEAM_MEMBERS; // member places of all teams

// The file, field by field in file order: the writer and the reader both follow this table.
// NOTE: the music volume comes before the sound volume.
constexpr Field kLayout[] = {
    {0, 2, Kind::Version, nullptr, any(), 4, 4, 0},

    // The 27 header bytes.
    setting8(8, range(SPAWNSTYLE_INSTANT, SPAWNSTYLE_SWIRL), member<&gv::spawnstyle>),
    setting8(9, range(AWARDSTYLE_NONE, AWARDSTYLE_TEXT), member<&gv::awardstyle>),
    catalogue(10, catalogueIndex<&OptionsCatalogueIndexes::announcer>),
    flag(11, member<&gv::friendlyfire>),
    flag(12, member<&gv::screencrunch>),
    flag(13, member<&gv::toplayer>),
    setting8(14, range(SCOREPOS_TOP, SCOREPOS_CORNERS), member<&gv::scoreposition>),
    flag(15, member<&gv::teamcolors>),
    flag(16, [](Stored& s, int) { return ref(s.sound); }),
    flag(17, [](Stored& s, int) { return ref(s.music); }),
    setting8(18, kVolumes, [](Stored& s, int) { return ref(s.musicvolume); }),
    setting8(19, kVolumes, [](Stored& s, int) { return ref(s.soundvolume); }),
    setting8(20, range(0, 20), member<&gv::respawntime>),
    catalogue(21, catalogueIndex<&OptionsCatalogueIndexes::music>),
    setting8(22, range(0, 10), member<&gv::boundstime>),
    setting8(23, range(BOTLEVEL_VERY_EASY, BOTLEVEL_VERY_HARD), member<&gv::botlevel>),
    catalogue(24, catalogueIndex<&OptionsCatalogueIndexes::menugraphics>),
    catalogue(25, catalogueIndex<&OptionsCatalogueIndexes::soundpack>),
    setting8(26, oneOf(kFrameLimits), member<&gv::framelimit>),
    setting8(27, range(BONUSWHEEL_OFF, BONUSWHEEL_EVERY_GAME), member<&gv::bonuswheel>),
    flag(28, member<&gv::keepbonusitem>),
    flag(29, member<&gv::showcrown>),
    flag(30, member<&gv::playnextmusic>),
    setting8(31, oneOf(kPointSpeeds), member<&gv::pointspeed>),
    setting8(32, range(SWAPSTYLE_WALK, SWAPSTYLE_INSTANT), member<&gv::swapstyle>),
    catalogue(33, catalogueIndex<&OptionsCatalogueIndexes::gamegraphics>),
    flag(34, member<&gv::secrets>),

    setting16(35, range(0, 310, 31), member<&gv::shieldtime>),
    setting16(37, kFiveSecondsTo60, member<&gv::itemspawntime>),
    setting16(39, kSecondsTo10, member<&gv::fireball_life>),
    setting16(41, oneOf(kWeaponLimits), member<&gv::fireball_limit>),
    setting16(43, oneOf(kHammerDelays), member<&gv::hammer_delay>),
    setting16(45, oneOf(kHammerLives), member<&gv::hammer_life>),
    flag(47, member<&gv::hammer_onekill>),
    setting16(48, oneOf(kWeaponLimits), member<&gv::hammer_limit>),
    setting16(50, range(BOOMERANGSTYLE_FLAT, BOOMERANGSTYLE_RANDOM), member<&gv::boomerang_style>),
    setting16(52, kSecondsTo10, member<&gv::boomerang_life>),
    setting16(54, oneOf(kWeaponLimits), member<&gv::boomerang_limit>),
    setting16(56, range(1, 5), member<&gv::feather_jumps>),
    setting16(58, oneOf(kWeaponLimits), member<&gv::feather_limit>),
    setting16(60, rule(isObjectLife), member<&gv::shell_life>),
    setting16(62, rule(isObjectLife), member<&gv::blueblock_life>),
    setting16(64, range(STOREDUSE_VERY_SLOW, STOREDUSE_VERY_FAST), member<&gv::storedusespeed>),
    setting16(66, rule(isWarpLock), member<&gv::warplocktime>),

    // The eight input configurations of 34 bytes, slot 0 keyboard, slot 0 joystick, slot 1
    // keyboard, ...: the device, then the game keys and the menu keys.
    {68, 2, Kind::Setting, [](Stored& s, int i) { return ref(s.v.inputconfigs[i / 2][i % 2].device); },
     rule(isConfigDevice), 8, 1, 34},
    {70, 2, Kind::Setting,
     [](Stored& s, int i) {
         const int config = i / kConfigKeys, key = i % kConfigKeys;
         return ref(s.v.inputconfigs[config / 2][config % 2].keys[key / NUM_KEYS][key % NUM_KEYS]);
     },
     rule(isKeyCode), 8 * kConfigKeys, kConfigKeys, 34},
    settings16(340, 4, any(), [](Stored& s, int i) { return ref(s.devices[i]); }),

    flag(348, member<&gv::fullscreen>),
    settings16(349, NUM_GAMEMODES, rule(isModeGoal), [](Stored& s, int i) { return ref(s.goals[i]); }),
    settings16(383, NUM_POWERUP_WEIGHTS, kWeights, element<&gv::powerupweights>),

    // The mode settings, 90 bytes whose spare bytes stand where a 16-bit field or the end
    // of a mode's record must start on an even byte.
    flag(kModes + 0, mode<&GameModeSettings::jail, &JailSettings::tagfree>),
    spare(kModes + 1),
    setting16(kModes + 2, rule(isJailTimer), mode<&GameModeSettings::jail, &JailSettings::timetofree>),
    flag(kModes + 4, mode<&GameModeSettings::coins, &CoinsSettings::penalty>),
    spare(kModes + 5),
    setting16(kModes + 6, range(1, 5), mode<&GameModeSettings::coins, &CoinsSettings::quantity>),
    setting16(kModes + 8, oneOf(kStompRates), mode<&GameModeSettings::stomp, &StompSettings::rate>),
    settings16(kModes + 10, 3, kWeights, modeElement<&GameModeSettings::stomp, &StompSettings::enemyweights>),
    setting16(kModes + 16, range(0, 8),
              mode<&GameModeSettings::capturetheflag, &CaptureTheFlagSettings::speed>),
    flag(kModes + 18, mode<&GameModeSettings::capturetheflag, &CaptureTheFlagSettings::touchreturn>),
    flag(kModes + 19, mode<&GameModeSettings::capturetheflag, &CaptureTheFlagSettings::pointmove>),
    setting16(kModes + 20, rule(isAutoReturn),
              mode<&GameModeSettings::capturetheflag, &CaptureTheFlagSettings::autoreturn>),
    flag(kModes + 22, mode<&GameModeSettings::capturetheflag, &CaptureTheFlagSettings::needhome>),
    spare(kModes + 23),
    flag(kModes + 24, mode<&GameModeSettings::chicken, &ChickenSettings::showtarget>),
    flag(kModes + 25, mode<&GameModeSettings::tag, &TagSettings::touchtag>),
    setting16(kModes + 26, range(5, 60, 5), mode<&GameModeSettings::star, &StarSettings::time>),
    flag(kModes + 28, mode<&GameModeSettings::star, &StarSettings::startype>),
    spare(kModes + 29),
    flag(kModes + 30, mode<&GameModeSettings::domination, &DominationSettings::loseondeath>),
    flag(kModes + 31, mode<&GameModeSettings::domination, &DominationSettings::stealondeath>),
    flag(kModes + 32, mode<&GameModeSettings::domination, &DominationSettings::relocateondeath>),
    spare(kModes + 33),
    setting16(kModes + 34, oneOf(kRelocateTimes),
              mode<&GameModeSettings::domination, &DominationSettings::relocatetime>),
    setting16(kModes + 36, range(1, 24), mode<&GameModeSettings::domination, &DominationSettings::quantity>),
    setting16(kModes + 38, range(2, 5),
              mode<&GameModeSettings::kingofthehill, &KingOfTheHillSettings::areasize>),
    setting16(kModes + 40, oneOf(kRelocateTimes),
              mode<&GameModeSettings::kingofthehill, &KingOfTheHillSettings::relocatetime>),
    setting16(kModes + 42, range(2, 8), mode<&GameModeSettings::race, &RaceSettings::quantity>),
    setting16(kModes + 44, oneOf(kSpeeds), mode<&GameModeSettings::race, &RaceSettings::speed>),
    setting16(kModes + 46, range(RACEPENALTY_NONE, RACEPENALTY_ALL_GOALS),
              mode<&GameModeSettings::race, &RaceSettings::penalty>),
    setting16(kModes + 48, range(0, 10), mode<&GameModeSettings::frenzy, &FrenzySettings::limit>),
    setting16(kModes + 50, oneOf(kFrenzyRates), mode<&GameModeSettings::frenzy, &FrenzySettings::rate>),
    flag(kModes + 52, mode<&GameModeSettings::frenzy, &FrenzySettings::storeshells>),
    spare(kModes + 53),
    settings16(kModes + 54, 12, kWeights,
               modeElement<&GameModeSettings::frenzy, &FrenzySettings::cardweights>),
    settings16(kModes + 78, 3, kWeights,
               modeElement<&GameModeSettings::survival, &SurvivalSettings::hazardweights>),
    setting16(kModes + 84, oneOf(kDensities), mode<&GameModeSettings::survival, &SurvivalSettings::density>),
    setting16(kModes + 86, oneOf(kSpeeds), mode<&GameModeSettings::survival, &SurvivalSettings::speed>),
    flag(kModes + 88, mode<&GameModeSettings::survival, &SurvivalSettings::shield>),
    spare(kModes + 89),

    settings16(513, NUM_TEAMS, any(), [](Stored& s, int i) { return ref(s.teamcounts[i]); }),
    settings16(521, kTeamMembers, any(),
               [](Stored& s, int i) { return ref(s.teamids[i / MAX_TEAM_MEMBERS][i % MAX_TEAM_MEMBERS]); }),
    settings16(545, 4, any(), [](Stored& s, int i) { return ref(s.skins[i]); }),
    flags(553, 4, element<&gv::randomskins>),
    settings16(557, 4, range(CONTROL_OFF, CONTROL_BOT), [](Stored& s, int i) { return ref(s.controls[i]); }),
};

// Every byte of the file belongs to exactly one field.
constexpr bool coversEveryByteOnce() {
    int owners[OPTIONS_FILE_SIZE] = {};
    for (const Field& f : kLayout)
        for (int i = 0; i < f.count; i++)
            for (int b = 0; b < f.width; b++) {
                const size_t at = f.offsetOf(i) + b;
                if (at >= OPTIONS_FILE_SIZE) return false;
                owners[at]++;
            }
    for (int owner : owners)
        if (owner != 1) return false;
    return true;
}
static_assert(coversEveryByteOnce(), "the options layout covers its 565 bytes, each once");

// ---- Little-endian values ------------------------------------------------------------------

int16_t get16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}
void put16(std::vector<uint8_t>& bytes, size_t at, int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    bytes[at] = static_cast<uint8_t>(u & 0xff);
    bytes[at + 1] = static_cast<uint8_t>(u >> 8);
}

void encodeField(const Field& f, Stored& s, std::vector<uint8_t>& bytes) {
    for (int i = 0; i < f.count; i++) {
        const size_t at = f.offsetOf(i);
        const Ref r = f.at ? f.at(s, i) : Ref{};
        switch (f.kind) {
        case Kind::Version:
            put16(bytes, at, g_iVersion[i]);
            break;
        case Kind::Setting:
            // A one-byte setting is written as its low byte: every menu choice of these fits.
            if (f.width == 1)
                bytes[at] = static_cast<uint8_t>(*r.word & 0xff);
            else
                put16(bytes, at, *r.word);
            break;
        case Kind::Flag:
            bytes[at] = (r.flag ? *r.flag : *r.byte != 0) ? 1 : 0;
            break;
        case Kind::Catalogue:
            bytes[at] = *r.byte;
            break;
        case Kind::Spare:
            bytes[at] = 0;
            break;
        }
    }
}

// Takes a field's values when its menu field offers them; otherwise the setting keeps the
// default it holds. A value the file does not reach (a file cut short) keeps its default too.
void decodeField(const Field& f, Stored& s, const std::vector<uint8_t>& bytes) {
    for (int i = 0; i < f.count; i++) {
        const size_t at = f.offsetOf(i);
        if (at + f.width > bytes.size()) break;
        switch (f.kind) {
        case Kind::Setting: {
            const int v = f.width == 1 ? bytes[at] : get16(bytes, at);
            if (f.choices.offers(v, i)) *f.at(s, i).word = static_cast<int16_t>(v);
            break;
        }
        case Kind::Flag: {
            const Ref r = f.at(s, i);
            if (r.flag)
                *r.flag = bytes[at] != 0;
            else
                *r.byte = bytes[at] != 0 ? 1 : 0;
            break;
        }
        case Kind::Catalogue:
            *f.at(s, i).byte = bytes[at];
            break;
        case Kind::Version: // compared before
        case Kind::Spare:
            break;
        }
    }
}

// ---- Teams and player controls ------------------------------------------------------------

// Team tables that team selection could have left: at most three to a team, members 0 to 3,
// no slot in two teams. Whether they agree with the controls is another matter: the players
// may have been switched on the main menu after the teams were last chosen.
bool teamsArePossible(const int16_t counts[NUM_TEAMS], const int16_t ids[NUM_TEAMS][MAX_TEAM_MEMBERS]) {
    bool seen[4] = {};
    for (int t = 0; t < NUM_TEAMS; t++) {
        if (counts[t] < 0 || counts[t] > MAX_TEAM_MEMBERS) return false;
        for (int m = 0; m < counts[t]; m++) {
            const int slot = ids[t][m];
            if (slot < 0 || slot > 3 || seen[slot]) return false;
            seen[slot] = true;
        }
    }
    return true;
}

// The offset just past the team tables: a file cut before it keeps the default teams.
constexpr size_t kTeamsEnd = 521 + 2 * kTeamMembers;

} // namespace

std::vector<uint8_t> EncodeGameOptions(const gv& values, const int16_t goals[NUM_GAMEMODES],
                                       const OptionsCatalogueIndexes& indexes) {
    // The layout's accessors serve both directions; encoding only reads through them.
    gv& v = const_cast<gv&>(values);
    int16_t storedGoals[NUM_GAMEMODES];
    std::copy(goals, goals + NUM_GAMEMODES, storedGoals);
    OptionsCatalogueIndexes storedIndexes = indexes;

    // While sound is unusable the running game is silent; the file keeps what the player had.
    const KeptSoundSettings running{false, v.sound, v.music, v.soundvolume, v.musicvolume};
    const KeptSoundSettings& sound = v.keptsound.held ? v.keptsound : running;
    Stored s{v, storedGoals, storedIndexes, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    s.sound = sound.sound;
    s.music = sound.music;
    s.soundvolume = sound.soundvolume;
    s.musicvolume = sound.musicvolume;
    for (int slot = 0; slot < 4; slot++) {
        const CInputControl* chosen = v.playerinput.inputcontrols[slot];
        s.devices[slot] = chosen ? chosen->device : DEVICE_KEYBOARD;
        s.skins[slot] = v.skinids[slot];
        s.controls[slot] = v.playercontrol[slot];
    }
    std::copy(v.teamcounts, v.teamcounts + NUM_TEAMS, s.teamcounts);
    for (int t = 0; t < NUM_TEAMS; t++)
        std::copy(v.teamids[t], v.teamids[t] + MAX_TEAM_MEMBERS, s.teamids[t]);

    std::vector<uint8_t> bytes(OPTIONS_FILE_SIZE);
    for (const Field& f : kLayout)
        encodeField(f, s, bytes);
    return bytes;
}

OptionsDecodeResult DecodeGameOptions(const std::vector<uint8_t>& bytes, gv& v, int16_t goals[NUM_GAMEMODES],
                                      OptionsCatalogueIndexes& indexes, int joystickcount, int skincount) {
    // The version is looked at first, so that a file of another version is reported as
    // such whatever its length.
    if (bytes.size() >= sizeof(g_iVersion)) {
        for (size_t i = 0; i < 4; i++)
            if (get16(bytes, 2 * i) != g_iVersion[i]) return OptionsDecodeResult::WrongVersion;
    }
    // A file too short to hold its version cannot be told from any other.
    if (bytes.size() < sizeof(g_iVersion)) return OptionsDecodeResult::WrongSize;

    // The values that come into force together start from the defaults, so that whatever a
    // file cut short does not reach keeps them.
    Stored s{v, goals, indexes, {}, {}, {}, {}, {}, v.sound, v.music, v.soundvolume, v.musicvolume};
    for (int slot = 0; slot < 4; slot++) {
        const bool joystick = v.playerinput.inputcontrols[slot] == &v.inputconfigs[slot][1];
        s.devices[slot] = joystick ? v.inputconfigs[slot][1].device : DEVICE_KEYBOARD;
        s.skins[slot] = v.skinids[slot];
        s.controls[slot] = v.playercontrol[slot];
    }
    // NOTE: bytes past the layout are not looked at, as a reader of the layout never would.
    for (const Field& f : kLayout)
        decodeField(f, s, bytes);

    v.sound = s.sound;
    v.music = s.music;
    v.soundvolume = s.soundvolume;
    v.musicvolume = s.musicvolume;

    // NOTE: -1 selects the keyboard configuration and any other value the joystick one,
    // a negative value included; a joystick that is not attached counts as -1.
    for (int slot = 0; slot < 4; slot++) {
        const int device = s.devices[slot] >= joystickcount ? DEVICE_KEYBOARD : s.devices[slot];
        v.playerinput.inputcontrols[slot] = &v.inputconfigs[slot][device == DEVICE_KEYBOARD ? 0 : 1];
    }
    for (int slot = 0; slot < 4; slot++)
        v.skinids[slot] =
            static_cast<int16_t>(s.skins[slot] >= 0 && s.skins[slot] < skincount ? s.skins[slot] : 0);

    // A match needs two players: fewer restore the default controls.
    int active = 0;
    for (int16_t control : s.controls)
        active += control != CONTROL_OFF;
    if (active >= 2) std::copy(s.controls, s.controls + 4, v.playercontrol);

    // Teams that could not have been chosen take the default teams. Possible ones are
    // brought in line with the controls as team selection does it, so that a player switched
    // on or off on the main menu after the teams were chosen keeps everyone else's pairing.
    if (bytes.size() >= kTeamsEnd && teamsArePossible(s.teamcounts, s.teamids)) {
        std::copy(s.teamcounts, s.teamcounts + NUM_TEAMS, v.teamcounts);
        for (int t = 0; t < NUM_TEAMS; t++)
            std::copy(s.teamids[t], s.teamids[t] + MAX_TEAM_MEMBERS, v.teamids[t]);
        ReconcileTeams(v.teamcounts, v.teamids, v.playercontrol);
    }
    return bytes.size() < OPTIONS_FILE_SIZE ? OptionsDecodeResult::CutShort : OptionsDecodeResult::Read;
}

namespace {

// The first OPTIONS_FILE_SIZE bytes of the options file. Only a plain file is read: the open
// does not wait (a named pipe would block start-up until something wrote to it), and anything
// else in the file's place is reported and skipped. A missing file is passed over silently;
// one that is there but cannot be opened (no read permission) is named with the reason, as
// the next save replaces it with the defaults (unless its owner made it read-only). False
// when nothing was read.
bool readOptionsBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    OutsideFileRefusal refusal;
    FILE* file = OpenOutsideFile(path, &refusal);
    if (!file) {
        if (refusal.opened)
            printf("Options file %s %s.  Skipped reading it.\n", path.c_str(), DescribeRefusal(refusal).c_str());
        else if (refusal.error != ENOENT)
            printf("Options file %s %s.  The defaults are used.\n", path.c_str(), DescribeRefusal(refusal).c_str());
        return false;
    }
    bytes.resize(OPTIONS_FILE_SIZE);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), file));
    fclose(file);
    return true;
}

} // namespace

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
    std::vector<uint8_t> bytes;
    if (!readOptionsBytes(path, bytes)) return false;

    OptionsCatalogueIndexes indexes{};
    switch (DecodeGameOptions(bytes, values, goals, indexes, joystickcount, skinlist.GetCount())) {
    case OptionsDecodeResult::WrongVersion:
        printf("Old options.bin detected.  Skipped reading it.\n");
        return false;
    case OptionsDecodeResult::WrongSize:
        printf("Damaged options file %s (shorter than its version).  Skipped reading it.\n", path.c_str());
        return false;
    case OptionsDecodeResult::CutShort:
        printf(
            "Damaged options file %s (%zu of %zu bytes).  The settings past its end keep their defaults.\n",
            path.c_str(), bytes.size(), OPTIONS_FILE_SIZE);
        break;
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

    return SaveFileContents(path, bytes.data(), bytes.size());
}
