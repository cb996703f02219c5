#pragma once

// The one record of settings and shared state of the whole program. Every subsystem
// reads and writes its fields directly; the single instance is game_values.

#include "core/input_types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CGameMode;
struct TourStop;

enum RunState : int32_t { RUN_AT_MENU = 0, RUN_START_FADE = 1, RUN_IN_GAME = 2, RUN_QUIT = 3 };

enum PlayerControl : int16_t { CONTROL_OFF = 0, CONTROL_HUMAN = 1, CONTROL_BOT = 2 };

enum SpawnStyle : int16_t { SPAWNSTYLE_INSTANT = 0, SPAWNSTYLE_DOOR = 1, SPAWNSTYLE_SWIRL = 2 };

enum AwardStyle : int16_t {
    AWARDSTYLE_NONE = 0,
    AWARDSTYLE_FIREWORKS = 1,
    AWARDSTYLE_SPIRAL = 2,
    AWARDSTYLE_RING = 3,
    AWARDSTYLE_SOULS = 4,
    AWARDSTYLE_TEXT = 5,
};

enum ScorePosition : int16_t { SCOREPOS_TOP = 0, SCOREPOS_BOTTOM = 1, SCOREPOS_CORNERS = 2 };

enum BoomerangStyle : int16_t {
    BOOMERANGSTYLE_FLAT = 0,
    BOOMERANGSTYLE_QARN = 1,
    BOOMERANGSTYLE_TOLVO = 2,
    BOOMERANGSTYLE_RANDOM = 3, // one of the other three per throw
};

enum SwapStyle : int16_t { SWAPSTYLE_WALK = 0, SWAPSTYLE_BLINK = 1, SWAPSTYLE_INSTANT = 2 };

enum BonusWheelSetting : int16_t {
    BONUSWHEEL_OFF = 0,
    BONUSWHEEL_TOURNAMENT_WIN = 1,
    BONUSWHEEL_EVERY_GAME = 2,
};

// NOTE: the value is used as a number by the stored-item ring, so it starts at 2.
enum StoredUseSpeed : int16_t {
    STOREDUSE_VERY_SLOW = 2,
    STOREDUSE_SLOW = 3,
    STOREDUSE_MODERATE = 4,
    STOREDUSE_FAST = 5,
    STOREDUSE_VERY_FAST = 6,
};

// Held in a bool (StarSettings::startype).
constexpr bool STARTYPE_ZTAR = false; // the holder loses when a star period ends
constexpr bool STARTYPE_SHINE = true; // the holder's opponents lose

enum RacePenalty : int16_t { RACEPENALTY_NONE = 0, RACEPENALTY_ONE_GOAL = 1, RACEPENALTY_ALL_GOALS = 2 };

enum BotLevel : int16_t {
    BOTLEVEL_VERY_EASY = 0,
    BOTLEVEL_EASY = 1,
    BOTLEVEL_MODERATE = 2,
    BOTLEVEL_HARD = 3,
    BOTLEVEL_VERY_HARD = 4,
};

// 2 to 10 are tournaments won at that many game wins; 11 + i is tour i of tourlist.
enum MatchType : int16_t { MATCHTYPE_SINGLE_GAME = 1, MATCHTYPE_TOUR_FIRST = 11 };

enum SuperBoomerangState : int16_t {
    SUPERBOOMERANG_NONE = 0,
    SUPERBOOMERANG_THROWN = 1,
    SUPERBOOMERANG_DETONATE = 2, // Turbo pressed: explodes at its next update
};

constexpr int NUM_POWERUP_WEIGHTS = 20;
constexpr int NUM_GAMEMODES = 17;
constexpr int NUM_TEAMS = 4;
constexpr int MAX_TEAM_MEMBERS = 3;
constexpr int MAX_TOUR_STOPS = 10;
constexpr int NUM_AUTOMATIC_MAP_FILTERS = 8;

// Default chance weight of each powerup type 0 to 19.
extern const int16_t g_iDefaultPowerupWeights[NUM_POWERUP_WEIGHTS];

// The options of the game modes. The options file stores this block as 90 raw bytes, so
// the layout (natural alignment, a spare byte before every 16-bit field or record end
// that would fall on an odd byte) is fixed; see the static_asserts below.
struct JailSettings {
    bool tagfree;       // a team-mate's touch frees a jailed player
    int16_t timetofree; // frames in jail; 1 = no release by time
};
struct CoinsSettings {
    bool penalty; // every death costs the victim's team a point
    int16_t quantity;
};
struct StompSettings {
    int16_t rate;            // frames between enemy arrivals, plus a random part up to the same
    int16_t enemyweights[3]; // Plodkin, Turvik, Finnip
};
struct CaptureTheFlagSettings {
    int16_t speed; // bases drift at speed / 4 pixels per frame
    bool touchreturn;
    bool pointmove;
    int16_t autoreturn; // frames a loose flag waits before going home; 0 never
    bool needhome;
};
struct ChickenSettings {
    bool showtarget;
};
struct TagSettings {
    bool touchtag;
};
struct StarSettings {
    int16_t time;  // seconds per star period
    bool startype; // STARTYPE_ZTAR or STARTYPE_SHINE
};
struct DominationSettings {
    bool loseondeath;
    bool stealondeath;
    bool relocateondeath;
    int16_t relocatetime; // frames between base moves; 0 never
    int16_t quantity;     // 1-10 bases; 11-18 players -1..+6; 19-24 twice the players -3..+2
};
struct KingOfTheHillSettings {
    int16_t areasize; // tiles, 2 to 5
    int16_t relocatetime;
};
struct RaceSettings {
    int16_t quantity; // goals per lap
    int16_t speed;    // quarter pixels per frame
    int16_t penalty;  // RacePenalty
};
struct FrenzySettings {
    int16_t limit; // 0 one card, 1-5 that many, 6-10 players -1..+3
    int16_t rate;  // frames between new cards; 0 instant
    bool storeshells;
    int16_t cardweights[12]; // by FrenzyCardType
};
struct SurvivalSettings {
    int16_t hazardweights[3]; // Slammo, Lavlet, Drakmor fire
    int16_t density;          // smallest gap in frames between hazards
    int16_t speed;
    bool shield;
};
struct GameModeSettings {
    JailSettings jail;
    CoinsSettings coins;
    StompSettings stomp;
    CaptureTheFlagSettings capturetheflag;
    ChickenSettings chicken;
    TagSettings tag;
    StarSettings star;
    DominationSettings domination;
    KingOfTheHillSettings kingofthehill;
    RaceSettings race;
    FrenzySettings frenzy;
    SurvivalSettings survival;
};
static_assert(sizeof(GameModeSettings) == 90, "the options file stores 90 bytes of mode settings");
static_assert(offsetof(GameModeSettings, capturetheflag) == 16 && offsetof(GameModeSettings, star) == 26 &&
                  offsetof(GameModeSettings, domination) == 30 && offsetof(GameModeSettings, frenzy) == 48 &&
                  offsetof(GameModeSettings, survival) == 78,
              "mode settings block layout");

// The sound settings the options file keeps while sound is unusable (no mixer, or a sound
// pack that does not load): the running game is then silent, yet the player's settings must
// not be lost to a passing condition.
struct KeptSoundSettings {
    bool held;  // sound went unusable this run: the file stores these, not the running values
    bool sound; // the settings as they were before, or the player's later choice on the Sound page
    bool music;
    int16_t soundvolume;
    int16_t musicvolume;
};

// A team's tournament or tour standing.
struct TeamStanding {
    int16_t wins;        // tournament: games won; tour: this team's place (0 first)
    int16_t results[10]; // tournament: mode list index per game won (18 boss); tour: place per stop
    int16_t points;      // tour points
};

class gv {
  public:
    // Builds only the tour-stop list and the player input object; every other field stays
    // zero until start-up sets the defaults (SetGameValuesDefaults).
    gv() = default;
    ~gv() = default;
    gv(const gv&) = delete;
    gv& operator=(const gv&) = delete;

    int16_t playercontrol[4]{}; // PlayerControl per slot
    bool showfps{};
    int16_t framelimit{}; // ms per game-loop frame; 0 unpaced
    bool sound{};
    bool music{};
    int16_t soundvolume{}; // 0 to 128
    int16_t musicvolume{}; // 0 to 128
    bool fullscreen{};
    int32_t runstate{};    // RunState
    CGameMode* gamemode{}; // entry of gamemodes or bossgamemode, not owned
    int16_t spawnstyle{};  // SpawnStyle
    int16_t awardstyle{};  // AwardStyle
    int16_t shieldtime{};  // frames; 0 none
    bool paused{};
    bool exitdialog{};
    bool exityes{};
    bool scoreboardshown{};
    float scoreboardprogress{};
    int16_t matchtype{}; // MatchType
    bool tournament{};
    int16_t tournamentwinner{}; // -1 none yet, -2 a tie at the end of a tour
    bool tour{};
    int16_t tourstopcurrent{};
    int16_t tourstoptotal{};
    // The stops of the loaded tour in file order. The list owns its stops: clearing it or
    // destroying the record deletes them. Shared pointers carry their deleter, so this
    // header needs no definition of TourStop.
    std::vector<std::shared_ptr<TourStop>> tourstops;
    int16_t slowdownteam{}; // -1 none
    int16_t slowdowncounter{};
    bool slowdownfreeze{};
    int16_t superboomerang[4]{}; // SuperBoomerangState per slot
    int16_t bonusitems[4]{};     // PowerupType per slot, -1 none
    int16_t storeditems[4]{};    // PowerupType per slot, -1 none
    int16_t powerupweights[NUM_POWERUP_WEIGHTS]{};
    int16_t teamids[NUM_TEAMS][MAX_TEAM_MEMBERS]{}; // slot of member m of team t
    int16_t teamcounts[NUM_TEAMS]{};
    int16_t skinids[4]{};
    int16_t colorids[4]{};
    uint8_t randomskins[4]{};
    bool screencrunch{};
    int16_t shaketimer{};
    int16_t shakeplayer{}; // global id, -1 none
    int16_t shaketeam{};   // -1 none
    bool shakeairborne{};
    int16_t shakekills{};
    int16_t zoomrodtimer[4]{};
    int16_t zoomrodcountdown[4]{};
    uint8_t zoomrodhoming[4]{};
    bool friendlyfire{};
    bool toplayer{};
    int16_t scoreposition{}; // ScorePosition
    bool teamcolors{};
    int16_t loadedannouncer{}; // -1 none
    int16_t loadedmusic{};     // -1 none
    int16_t teamsremoved{};
    int16_t respawntime{};   // respawn steps; 0 instant
    int16_t itemspawntime{}; // frames
    int16_t boundstime{};    // periods above the screen top; 0 unlimited
    int16_t warplocktime{};  // frames; 0 no lock
    int16_t botturn{};
    int16_t botlevel{};                 // BotLevel
    CInputControl inputconfigs[4][2]{}; // per slot [0] keyboard, [1] joystick
    CPlayerInput playerinput;
    TeamStanding standings[NUM_TEAMS]{};
    GameModeSettings modesettings{};
    int16_t fireball_life{};
    int16_t fireball_limit{}; // 0 unlimited
    int16_t hammer_delay{};
    int16_t hammer_life{};
    bool hammer_onekill{};
    int16_t hammer_limit{};    // 0 unlimited
    int16_t boomerang_style{}; // BoomerangStyle
    int16_t boomerang_life{};
    int16_t boomerang_limit{}; // 0 unlimited
    int16_t feather_jumps{};
    int16_t feather_limit{};  // 0 unlimited
    int16_t shell_life{};     // 0 unlimited
    int16_t blueblock_life{}; // 0 unlimited
    bool playerskidding{};
    bool playerinvincible{};
    int16_t swapstyle{}; // SwapStyle
    bool swapping{};
    float swapprogress{};
    bool swapblink{};
    int16_t swapblinkcounter{};
    int16_t fadealpha{}; // 0 to 255
    int16_t fadestep{};
    int16_t storedusespeed{}; // StoredUseSpeed
    int16_t bonuswheel{};     // BonusWheelSetting
    bool keepbonusitem{};
    bool showcrown{};
    bool playnextmusic{};
    bool soundcapable{};
    KeptSoundSettings keptsound{};
    bool* mapfilters{};        // owned: 8 automatic filters, then one per filter file
    int16_t* mapfiltericons{}; // owned, same length
    int16_t mapfilteredit{};
    bool mapfilterschanged{};
    bool mapfiltersactive{};
    int16_t pointspeed{}; // frames per point in the holding modes
    bool redturviks{};
    bool redthrowblocks{};
    bool viewblocks{};
    bool secrets{};
    int16_t bosspeeker{}; // BossType, -1 none
    bool bossrewardpending{};
    int16_t hammerkills{};
    char* hostaddress{}; // address text of the address field; not owned, read by nothing else
};

// Start-up defaults of every field that has one, except gamemode (start-up points it at
// entry 0 of gamemodes once the modes exist) and modesettings (SetModeSettingsDefaults).
// Every slot gets its keyboard and joystick configuration from controlkeys and uses the
// keyboard one. The map-filter arrays are left to start-up, which knows the filter count.
void SetGameValuesDefaults(gv& values);

// Brings team tables in line with the player controls, as team selection does each time it
// opens: an off slot leaves its team (the members behind it move up); an active slot in no
// team joins the first team from its own number on (wrapping) that holds at most two; and
// when every player then stands in one team, its last member moves to the next team. The
// tables must be possible ones: counts 0 to 3, members 0 to 3, no slot twice.
void ReconcileTeams(int16_t counts[NUM_TEAMS], int16_t ids[NUM_TEAMS][MAX_TEAM_MEMBERS],
                    const int16_t controls[4]);

// Defaults of the per-mode settings; the spare bytes are cleared.
void SetModeSettingsDefaults(GameModeSettings& settings);

extern gv game_values; // settings and shared state, the last global object constructed
