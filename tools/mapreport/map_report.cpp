// How the shipped maps play, for revising them; a report, not a test. Four bots play seeded
// matches on every shipped map, in Classic and in the mode the map is made for (the boss maps
// in the boss mode of their kind), each capped at a number of frames. Printed as one markdown
// table, a row per map and mode, summed over the seeds:
//   ended      matches decided before the cap, of those played
//   frames     mean frames of play per match
//   kills/min  kills of one player by another, per minute of play (62 frames a second)
//   hazard     share of all deaths made by the map's deadly tiles (lava, spikes, saws ...)
//   other      share of deaths without a killer and away from the map's hazards (burn-up
//              above the top, enemies, the mode's own rules)
//   spawns     player spawn areas used, of those the map has, and the busiest area's share
//   air        share of the frames of play a player spends in the air, and the mean length
//              of one stay in the air in seconds
//   blocks     block cells a player touched (or broke with a thrown or kicked object), of
//              those the map has
//   warps      pipe openings a player went into, of those the map has
//   notes      what a revision should look at: kills per minute below half the median of
//              the Classic rows (LOW), most deaths by hazards (HAZARD), blocks or warps no
//              run on the map reached (BLOCKS, WARPS, with their cells: column,row), capped matches
//              with the players left, their cells, and the frames since the last death among
//              them: STALL when that is 5,000 frames or more, else CAP (the goal was not
//              reached in time)
// How each column is observed (the game keeps no such statistics itself): kills and deaths
// through the current mode's kill hooks, wrapped for the report; a death counts as a
// hazard's when the victim's box, grown by 2 pixels and by the step it was taking, overlaps
// a deadly tile (a hazard death credited to a swapping player counts there too); spawns are
// the spawn area holding the middle of the player's box on the frame it starts spawning;
// touches are a box grown by one pixel overlapping a block's cell, and the pipe a player's
// warp state names as it enters. Deadly tiles on moving platforms are not looked at.
//
// Run from the build directory: tools/mapreport/hopbrawl_map_report [--seeds N] [--cap F]
//   [--map NAME]... [--classic | --intended] [--areas] [--jobs N]
// --areas adds, per map, how often each player spawn area was used.
//
// --ending [--idle | --four] [--jobs N] [--seeds N] [--cap F] [--map NAME]...: whether Classic
// matches at the menu's default goal end, at every bot level (very easy to very hard), on
// every playable map. Two line-ups: an idle human in slot 1 (a player who never presses a key)
// with three bots, and four bots. One table per line-up, a row per map, summed over the levels
// and seeds: matches ended before the cap of those played, mean frames, and for each capped
// match its level, seed and the STALL or CAP note above (player 1 is the idle human).
//
// Either report plays its matches in worker processes, --jobs N of them (1 unless asked; the
// game keeps its state in globals, so a process plays one match at a time), each the matches
// whose number modulo N is its own; the report takes them back in their order, so its tables
// are the same whatever N is. While it plays, a line on stderr says how far it has come each
// time all matches of a map are in, such as "hopbrawl_map_report: 7 of 18 maps played"; the
// tables go to stdout alone.
//
// Both reports choose their maps alike. Without --map: every shipped map; other maps in
// data/maps (a player's, copied in) are passed over with a line on stderr saying so. --map NAME
// names a shipped map by its name in the game's map list or its file name, and a player's map
// by its file name without ".map" or, when no shipped map has that name, its name in the map
// list; in any case, as the game's filter files match map names. A player's map is played in
// Classic, as it has no mode of its own (with --intended: a line, nothing played); a boss map
// in its boss mode only (named with --classic or in the ending report: a line, nothing
// played). The report ends with status 1, its table still printed, when something asked for
// is not played: a NAME naming no map (a line for each) or a player's map that cannot be read
// (a line). A map of the content's last generation that the report's table lacks stops either
// report. --help prints the usage; a mistake on the command line (an option neither report
// takes, a --map naming nothing (""), both options of a pair, an option of the other report)
// names the argument and ends the report with status 2, nothing played: both from any folder,
// while a run started outside the build folder says so and ends with status 1, nothing played
// (the game's global objects need the folder). Ctrl+C or SIGTERM ends either report at once,
// its worker processes with it, as the signal ends a program (a shell's 130, 143). A table (or
// --help's usage) that cannot all be written to stdout ends either report with status 1 and
// the reason on stderr.

#include "core/gamemode.h"
#include "core/score.h"
#include "map/map.h"
#include "match/mode_goals.h"
#include "match/modes/collect_modes.h"
#include "match/modes/kill_modes.h"
#include "match/modes/spawn_modes.h"
#include "match/modes/tag_modes.h"
#include "match/modes/zone_modes.h"
#include "platform/dirlist.h"
#include "platform/path.h"
#include "player/player.h"
#include "support/headless_match.h"

#include "generation_record.h"
#include "program_output.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kFramesPerMinute = 62.0 * 60.0;
constexpr int kBossMode = -1;
constexpr unsigned kFirstSeed = 20240601; // the seed of the whole-match test's Classic runs
constexpr int kStallFrames = 5000;        // frames without a death before a capped match
                                          // counts as stalled

// The goal of each mode of the mode list, in the mode's units: low enough that a match of
// four bots ends within the cap.
const int16_t kGoals[NUM_GAMEMODES] = {
    5,  // Classic: lives
    10, // Frag Limit: kills
    60, // Time Limit: seconds
    10, // Jail
    10, // Coin Collection
    10, // Stomp
    5,  // Kobin's Eggs
    5,  // Capture The Flag
    50, // Chicken
    50, // Tag
    2,  // Star
    50, // Domination
    50, // King Of The Hill
    5,  // Race: laps
    50, // Owned
    10, // Frenzy
    5,  // Survival: lives
};

// The mode each shipped map is made for (mode list index), or the boss kind of a boss map.
struct MapIntent {
    const char* file; // below data/maps, without ".map"
    int mode;         // kBossMode for a boss map
    int16_t bosskind;
};
const MapIntent kIntents[] = {
    {"Hopbrawl_Caldera", 13, 0},
    {"Hopbrawl_Caverns", 1, 0},
    {"Hopbrawl_Crossing", 7, 0},
    {"Hopbrawl_Dunes", 6, 0},
    {"Hopbrawl_Foundry", 11, 0},
    {"Hopbrawl_Glacier", 4, 0},
    {"Hopbrawl_Haunt", 9, 0},
    {"Hopbrawl_Hillside", 13, 0},
    {"Hopbrawl_Keep", 7, 0},
    {"Hopbrawl_Lagoon", 5, 0},
    {"Hopbrawl_Meadow", 2, 0},
    {"Hopbrawl_Orchard", 8, 0},
    {"Hopbrawl_Pyramid", 12, 0},
    {"Hopbrawl_Rampart", 14, 0},
    {"Hopbrawl_Skyward", 10, 0},
    {"Hopbrawl_Starfall", 15, 0},
    {"Hopbrawl_Switchyard", 3, 0},
    {"Hopbrawl_Tundra", 16, 0},
    {"special/dungeon", kBossMode, BOSS_TYPE_SLEDGE},
    {"special/hills", kBossMode, BOSS_TYPE_BOMB},
    {"special/volcano", kBossMode, BOSS_TYPE_FLAME},
};

// ---- Deaths, as the mode hears of them -----------------------------------------------------

struct DeathCount {
    long kills = 0;  // by another player, away from hazards
    long hazard = 0; // on a deadly tile, credited or not
    long other = 0;  // no killer, away from hazards
    long all() const { return kills + hazard + other; }
};
DeathCount g_deaths;
int g_frame = 0;
int g_lastDeath[4] = {};

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The box grown by 2 pixels and by the step it was about to take: a fast fall is stopped by
// the deadly tile before the box reaches it.
bool touchesHazard(const CPlayer& p) {
    const int vx = static_cast<int>(p.velx), vy = static_cast<int>(p.vely);
    const int left = floorDiv(p.ix - 2 + std::min(vx, 0), TILESIZE);
    const int right = floorDiv(p.ix + 22 + 1 + std::max(vx, 0), TILESIZE);
    const int top = floorDiv(p.iy - 2 + std::min(vy, 0), TILESIZE);
    const int bottom = floorDiv(p.iy + 25 + 1 + std::max(vy, 0), TILESIZE);
    for (int x = left; x <= right; x++)
        for (int y = top; y <= bottom; y++) {
            const TileType t = g_map.map(x, y);
            if (t == TILE_DEATH || t == TILE_DEATH_ON_TOP || t == TILE_DEATH_ON_BOTTOM) return true;
        }
    return false;
}

void noteDeath(const CPlayer* killer, const CPlayer& victim) {
    if (touchesHazard(victim))
        g_deaths.hazard++;
    else if (killer)
        g_deaths.kills++;
    else
        g_deaths.other++;
    if (victim.globalid >= 0 && victim.globalid < 4) g_lastDeath[victim.globalid] = g_frame;
}

// A mode as it is, telling the report of every death first.
template <class Mode> class Observed : public Mode {
  public:
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override {
        noteDeath(&killer, victim);
        return Mode::playerkilledplayer(killer, victim);
    }
    bool playerkilledself(CPlayer& player) override {
        noteDeath(nullptr, player);
        return Mode::playerkilledself(player);
    }
};

CGameMode* observedMode(int mode) {
    switch (mode) {
    case 0:
        return new Observed<CGM_Classic>();
    case 1:
        return new Observed<CGM_Frag>();
    case 2:
        return new Observed<CGM_TimeLimit>();
    case 3:
        return new Observed<CGM_Jail>();
    case 4:
        return new Observed<CGM_Coins>();
    case 5:
        return new Observed<CGM_Stomp>();
    case 6:
        return new Observed<CGM_Eggs>();
    case 7:
        return new Observed<CGM_CaptureTheFlag>();
    case 8:
        return new Observed<CGM_Chicken>();
    case 9:
        return new Observed<CGM_Tag>();
    case 10:
        return new Observed<CGM_Star>();
    case 11:
        return new Observed<CGM_Domination>();
    case 12:
        return new Observed<CGM_KingOfTheHill>();
    case 13:
        return new Observed<CGM_Race>();
    case 14:
        return new Observed<CGM_Owned>();
    case 15:
        return new Observed<CGM_Frenzy>();
    case 16:
        return new Observed<CGM_Survival>();
    default:
        return new Observed<CGM_Boss>();
    }
}

// ---- What one map and mode gave over its seeds ---------------------------------------------

struct Tally {
    std::string map, mode;
    int runs = 0, ended = 0;
    long frames = 0;
    DeathCount deaths;
    std::vector<long> spawnUses; // per player spawn area; the last entry: outside every area
    std::vector<std::string> areaNames;
    long playFrames = 0, airFrames = 0, airStays = 0;
    std::set<int> blocks, blocksTouched; // x * 100 + y
    std::map<int, std::string> warps;    // exit id: its first cell
    std::set<int> warpsEntered;
    std::vector<std::string> stalls;
    bool classic = false;
};

int spawnAreaOf(const CPlayer& p) {
    const int cx = floorDiv(p.ix + 11, TILESIZE) % MAPWIDTH, cy = floorDiv(p.iy + 12, TILESIZE);
    for (int16_t i = 0; i < g_map.spawn_area_count[0]; i++) {
        const SpawnArea& a = g_map.spawn_areas[0][i];
        if (cx >= a.left && cx <= a.left + a.width && cy >= a.top && cy <= a.top + a.height) return i;
    }
    return g_map.spawn_area_count[0];
}

bool boxTouchesCell(int bx, int by, int cx, int cy) {
    // The box grown by a pixel, also as it shows across the side edge.
    for (int shift : {0, -640, 640}) {
        const int l = bx - 1 + shift, r = bx + 22 + shift, t = by - 1, b = by + 25;
        if (r >= cx * TILESIZE && l < (cx + 1) * TILESIZE && b >= cy * TILESIZE && t < (cy + 1) * TILESIZE)
            return true;
    }
    return false;
}

void noteMapContents(Tally& t) {
    if (t.spawnUses.empty()) {
        t.spawnUses.assign(static_cast<size_t>(g_map.spawn_area_count[0]) + 1, 0);
        for (int16_t i = 0; i < g_map.spawn_area_count[0]; i++) {
            const SpawnArea& a = g_map.spawn_areas[0][i];
            t.areaNames.push_back("(" + std::to_string(a.left) + "," + std::to_string(a.top) + " " +
                                  std::to_string(a.width + 1) + "x" + std::to_string(a.height + 1) + ")");
        }
        t.areaNames.push_back("outside");
    }
    for (int x = 0; x < MAPWIDTH; x++)
        for (int y = 0; y < MAPHEIGHT; y++)
            if (g_map.block_codes[x][y] >= 0 && g_map.block_codes[x][y] <= 14) t.blocks.insert(x * 100 + y);
    for (int16_t i = 0; i < g_map.warp_exit_count; i++)
        t.warps[g_map.warp_exits[i].id] =
            std::to_string(g_map.warp_exits[i].cell_x) + "," + std::to_string(g_map.warp_exits[i].cell_y);
}

// One match: started, played to its end or the cap, cleaned up.
void playOne(Tally& t, const std::string& path, int mode, int16_t goal, int16_t bosskind, unsigned seed,
             int cap) {
    MatchSetup setup;
    setup.map = path;
    setup.mode = static_cast<int16_t>(mode == kBossMode ? 0 : mode);
    setup.goal = goal;
    setup.seed = seed;
    setup.sound = false;
    HeadlessMatch match;
    if (!match.start(setup)) {
        t.stalls.push_back("seed " + std::to_string(seed) + ": the map did not start");
        return;
    }
    if (mode == kBossMode) {
        // As the boss-map switch starts it: the boss mode with its kind, then the set-up again.
        CleanUp();
        game_values.gamemode = bossgamemode;
        static_cast<CGM_Boss*>(bossgamemode)->SetBossType(bosskind);
        srand(seed);
        SetupMatch();
    }
    while (game_values.fadealpha > 0)
        if (!match.frame()) return;
    noteMapContents(t);

    CGameMode* const current = game_values.gamemode;
    const DeathCount before = g_deaths;
    int previous[4] = {-1, -1, -1, -1};
    bool airborne[4] = {};
    std::memset(g_lastDeath, 0, sizeof(g_lastDeath));
    for (g_frame = 0; g_frame < cap && !current->gameover; g_frame++) {
        if (!match.frame()) break;
        for (int16_t i = 0; i < list_players_cnt; i++) {
            const CPlayer& p = *list_players[i];
            const int slot = p.globalid;
            const int was = previous[slot];
            previous[slot] = p.state;
            if (p.state == PLAYER_SPAWNING ||
                (p.state == PLAYER_READY && (was == -1 || was == PLAYER_WAITING))) {
                if (was != PLAYER_SPAWNING) t.spawnUses[static_cast<size_t>(spawnAreaOf(p))]++;
            }
            if (p.state >= PLAYER_ENTERING_UP && p.state <= PLAYER_ENTERING_LEFT && was == PLAYER_READY)
                t.warpsEntered.insert(p.warpid);
            if (p.state != PLAYER_READY) {
                airborne[slot] = false;
                continue;
            }
            t.playFrames++;
            if (p.inair) {
                t.airFrames++;
                if (!airborne[slot]) t.airStays++;
            }
            airborne[slot] = p.inair;
            for (int cell : t.blocks)
                if (!t.blocksTouched.count(cell) && boxTouchesCell(p.ix, p.iy, cell / 100, cell % 100))
                    t.blocksTouched.insert(cell);
        }
        // A block broken by something a player threw or kicked was reached as well.
        for (int cell : t.blocks)
            if (!g_map.blocks[cell / 100][cell % 100]) t.blocksTouched.insert(cell);
    }
    t.runs++;
    t.frames += g_frame;
    if (current->gameover) {
        t.ended++;
    } else {
        std::string left;
        int lastDeath = 0;
        for (int16_t i = 0; i < list_players_cnt; i++) {
            const CPlayer& p = *list_players[i];
            left += (left.empty() ? "" : ", ") + std::to_string(p.globalid + 1) + " at cell " +
                    std::to_string(floorDiv(p.ix + 11, TILESIZE) % MAPWIDTH) + "," +
                    std::to_string(floorDiv(p.iy + 12, TILESIZE));
            lastDeath = std::max(lastDeath, g_lastDeath[list_players[i]->globalid]);
        }
        // Capped with deaths still coming is a long match; without them, a stall.
        const int quiet = g_frame - lastDeath;
        t.stalls.push_back(std::string(quiet >= kStallFrames ? "STALL" : "CAP") + " (seed " +
                           std::to_string(seed) + ": players " + left + " left, no death for " +
                           std::to_string(quiet) + " frames)");
    }
    t.deaths.kills += g_deaths.kills - before.kills;
    t.deaths.hazard += g_deaths.hazard - before.hazard;
    t.deaths.other += g_deaths.other - before.other;
    CleanUp();
}

double killsPerMinute(const Tally& t) {
    return t.frames > 0 ? t.deaths.kills / (t.frames / kFramesPerMinute) : 0.0;
}

std::string percent(long part, long whole) {
    if (whole <= 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%ld%%", (part * 100 + whole / 2) / whole);
    return text;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void printTable(FILE* out, const std::vector<Tally>& rows, int seeds, int cap, bool areas) {
    std::vector<double> classic;
    for (const Tally& t : rows)
        if (t.classic) classic.push_back(killsPerMinute(t));
    const double mid = median(classic);

    std::fprintf(out, "Four bots (moderate), %d seed%s from %u, at most %d frames a match", seeds,
                 seeds == 1 ? "" : "s", kFirstSeed, cap);
    // Without a Classic row there is no median to tell, and 0.00 would read as one.
    if (!classic.empty()) std::fprintf(out, "; Classic median %.2f kills/min", mid);
    std::fprintf(out, "\n\n");
    std::fprintf(out,
                 "| map | mode | ended | frames | kills/min | hazard | other | spawns | air | blocks | warps "
                 "| notes |\n");
    std::fprintf(out, "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Tally& t : rows) {
        std::string notes;
        auto note = [&notes](const std::string& n) { notes += (notes.empty() ? "" : " ") + n; };
        const double kpm = killsPerMinute(t);
        if (t.classic && !classic.empty() && kpm < mid / 2) note("LOW");
        if (t.deaths.all() > 0 && t.deaths.hazard * 2 > t.deaths.all()) note("HAZARD");
        // Reachability is the map's: what no run on the map reached, in either mode.
        std::set<int> blocksReached, warpsReached;
        for (const Tally& other : rows)
            if (other.map == t.map) {
                blocksReached.insert(other.blocksTouched.begin(), other.blocksTouched.end());
                warpsReached.insert(other.warpsEntered.begin(), other.warpsEntered.end());
            }
        std::string cells;
        for (int cell : t.blocks)
            if (!blocksReached.count(cell))
                cells += " " + std::to_string(cell / 100) + "," + std::to_string(cell % 100);
        if (!cells.empty()) note("BLOCKS (" + cells.substr(1) + ")");
        cells.clear();
        for (const auto& [id, cell] : t.warps)
            if (!warpsReached.count(id)) cells += " " + cell;
        if (!cells.empty()) note("WARPS (" + cells.substr(1) + ")");
        for (const std::string& s : t.stalls)
            note(s);

        long used = 0, busiest = 0, spawns = 0;
        for (size_t i = 0; i + 1 < t.spawnUses.size(); i++) {
            used += t.spawnUses[i] > 0;
            busiest = std::max(busiest, t.spawnUses[i]);
        }
        for (long u : t.spawnUses)
            spawns += u;
        char air[32];
        std::snprintf(air, sizeof air, "%s, %.2fs", percent(t.airFrames, t.playFrames).c_str(),
                      t.airStays > 0 ? t.airFrames / 62.0 / static_cast<double>(t.airStays) : 0.0);
        std::fprintf(
            out,
            "| %s | %s | %d/%d | %ld | %.2f | %s | %s | %ld/%zu, top %s | %s | %zu/%zu | %zu/%zu | %s |\n",
            t.map.c_str(), t.mode.c_str(), t.ended, t.runs, t.runs ? t.frames / t.runs : 0, kpm,
            percent(t.deaths.hazard, t.deaths.all()).c_str(), percent(t.deaths.other, t.deaths.all()).c_str(),
            used, t.spawnUses.empty() ? 0 : t.spawnUses.size() - 1, percent(busiest, spawns).c_str(), air,
            t.blocksTouched.size(), t.blocks.size(), t.warpsEntered.size(), t.warps.size(), notes.c_str());
    }
    if (!areas) return;
    std::fprintf(out, "\nPlayer spawn areas (left,top columns x rows): spawns there\n\n");
    for (const Tally& t : rows) {
        std::string line;
        for (size_t i = 0; i < t.spawnUses.size(); i++)
            if (i + 1 < t.spawnUses.size() || t.spawnUses[i] > 0)
                line += (line.empty() ? "" : ", ") + t.areaNames[i] + " " + std::to_string(t.spawnUses[i]);
        std::fprintf(out, "- %s, %s: %s\n", t.map.c_str(), t.mode.c_str(), line.c_str());
    }
}

void usage(FILE* out) {
    std::fprintf(
        out, "usage: hopbrawl_map_report [--seeds N] [--cap FRAMES] [--map NAME]... [--classic | --intended] "
             "[--areas] [--jobs N]\n"
             "       hopbrawl_map_report --ending [--idle | --four] [--jobs N] [--seeds N] [--cap FRAMES] "
             "[--map NAME]...\n"
             "Run from the build directory. Four bots play seeded matches on every shipped map; a table\n"
             "of how each map plays, or with --ending whether Classic matches end at every bot level.\n"
             "  --seeds N      matches per map and mode, a seed each (3)\n"
             "  --cap FRAMES   frames a match may last before it is stopped (20000)\n"
             "  --map NAME     only this map, by its name in the map list or its file name, in any\n"
             "                 case; again for more maps. A player's map is played in Classic\n"
             "  --classic      Classic only; --intended: only the mode each map is made for\n"
             "  --areas        also how often each player spawn area was used\n"
             "  --ending       the ending report; --idle: an idle human and three bots only,\n"
             "                 --four: four bots only\n"
             "  --jobs N       the matches in N processes at once, 1 to 64 (1); the same tables\n"
             "  -h, --help     this text\n"
             "Each report takes the options of its own line only, and one of a pair a | b at most.\n"
             "While it plays, a line on stderr says how many of the maps are played.\n"
             "Ctrl+C or SIGTERM ends either report, its worker processes too.\n");
}

std::string displayName(const std::string& file) {
    const size_t cut = file.find_first_of("_/");
    return cut == std::string::npos ? file : file.substr(cut + 1);
}

// ---- The maps in data/maps -----------------------------------------------------------------

std::string tablePath(const MapIntent& m) {
    return convertPath(std::string("maps/") + m.file + ".map");
}

bool inTable(const std::string& path) {
    for (const MapIntent& m : kIntents)
        if (path == tablePath(m)) return true;
    return false;
}

// Every map file in data/maps, in name order. The game's map list keeps one file per name
// shown, so a player's map named like a shipped one hides it there; this listing has both.
std::vector<std::string> mapFiles() {
    std::vector<std::string> files;
    DirectoryListing listing(convertPath("maps/"), ".map");
    std::string name;
    while (listing(name))
        files.push_back(listing.fullName(name));
    std::sort(files.begin(), files.end());
    return files;
}

// The maps the content's last generation wrote, as its record lists them. Empty without a
// record (or with the empty mark an older build left).
std::set<std::string> generatedMaps() {
    std::set<std::string> maps;
    std::ifstream in(convertPath(kGenerationRecordName));
    if (!ReadRecordHeader(in)) return maps;
    RecordedFile file;
    for (std::string line; std::getline(in, line);)
        if (ParseRecordLine(line, file) && file.path.compare(0, 5, "maps/") == 0 &&
            endsWith(file.path, ".map"))
            maps.insert(convertPath(file.path));
    return maps;
}

// Map names are matched in any case, as the game's filter files match them.
bool sameName(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool isShippedName(const std::string& name) {
    for (const MapIntent& m : kIntents)
        if (sameName(displayName(m.file), name)) return true;
    return false;
}

// A map a report plays: its file, the name its rows show, the modes to play it in (mode list
// indexes, or kBossMode) and a boss map's kind.
struct Chosen {
    std::string path, name;
    std::vector<int> modes;
    int16_t bosskind = 0;
};

// The maps a report plays, as the --map names choose them (every shipped map without one), in
// Classic when `classic` and in each map's own mode when `intended`; the ending report asks
// for Classic alone. Maps passed over get a line on stderr. `missed` is set when something
// asked for is not played: a name that matches no map, a player's map that cannot be read.
// False when the report must stop, its line printed on `out`.
struct Choice {
    std::vector<Chosen> maps;
    bool missed = false;
};

bool chooseMaps(FILE* out, const std::vector<std::string>& only, bool classic, bool intended,
                Choice& choice) {
    // Every map the content's generator writes must have its intended mode here, so a new
    // map cannot be missed. Any other map in data/maps is a player's.
    const std::vector<std::string> files = mapFiles();
    const std::set<std::string> generated = generatedMaps();
    std::vector<std::string> players;
    for (const std::string& path : files) {
        if (inTable(path)) continue;
        if (generated.count(path)) {
            std::fprintf(out, "%s has no intended mode in the report's table\n", path.c_str());
            return false;
        }
        players.push_back(path);
    }

    // Whether a name of the map is among the --map names, noting each name that matched.
    std::vector<bool> matched(only.size(), false);
    auto asked = [&](const std::string& name) {
        bool any = false;
        for (size_t i = 0; i < only.size(); i++)
            if (sameName(only[i], name)) matched[i] = any = true;
        return any;
    };

    for (const MapIntent& m : kIntents) {
        const std::string path = tablePath(m);
        const std::string name = displayName(m.file);
        const bool byName = asked(name), byFile = asked(m.file);
        if (!only.empty() && !byName && !byFile) continue;
        if (m.mode != kBossMode && std::find(files.begin(), files.end(), path) == files.end()) {
            std::fprintf(out, "%s is not in the map catalogue\n", path.c_str());
            return false;
        }
        Chosen c{path, name, {}, m.bosskind};
        if (m.mode == kBossMode) {
            if (intended)
                c.modes.push_back(kBossMode);
            else if (!only.empty())
                std::fprintf(stderr, "%s: a boss map, it is played in its boss mode only\n", path.c_str());
        } else {
            if (classic) c.modes.push_back(0);
            if (intended && m.mode != 0) c.modes.push_back(m.mode);
        }
        if (!c.modes.empty()) choice.maps.push_back(c);
    }

    // A player's map is played only when asked for, and in Classic: the report's table knows
    // no mode it was made for. Its name in the map list means a shipped map when one has it.
    const std::string folder = convertPath("maps/");
    for (const std::string& path : players) {
        const std::string file = path.substr(folder.size(), path.size() - folder.size() - 4);
        const std::string shown = stripCreatorAndDotMap(file + ".map");
        const bool byFile = asked(file), byShown = !isShippedName(shown) && asked(shown);
        if (!byFile && !byShown) {
            if (only.empty()) std::fprintf(stderr, "%s: not a shipped map, passed over\n", path.c_str());
            continue;
        }
        if (!classic) {
            std::fprintf(stderr, "%s: not a shipped map, it has no intended mode to play\n", path.c_str());
            continue;
        }
        if (!g_map.loadMap(path, READ_FULL)) {
            std::fprintf(stderr, "%s: not a readable map, passed over\n", path.c_str());
            choice.missed = true;
            continue;
        }
        choice.maps.push_back(Chosen{path, file, {0}, 0});
    }

    // A name that matched nothing is most likely mistyped: the run does not do what was asked.
    for (size_t i = 0; i < only.size(); i++)
        if (!matched[i]) {
            std::fprintf(stderr, "--map %s: no such map in data/maps\n", only[i].c_str());
            choice.missed = true;
        }
    return true;
}

// The report's observer in a mode's place (the boss mode's for kBossMode) while it lives.
class ObservedMode {
  public:
    explicit ObservedMode(int mode)
        : slot(mode == kBossMode ? bossgamemode : gamemodes[mode]), original(slot),
          observed(observedMode(mode)) {
        slot = observed.get();
    }
    ~ObservedMode() {
        slot = original;
        game_values.gamemode = gamemodes[0];
    }
    ObservedMode(const ObservedMode&) = delete;
    ObservedMode& operator=(const ObservedMode&) = delete;

  private:
    CGameMode*& slot;
    CGameMode* const original;
    std::unique_ptr<CGameMode> observed;
};

template <class Numbers> std::string listed(const Numbers& numbers) {
    std::string text;
    for (long n : numbers)
        text += " " + std::to_string(n);
    return text;
}

// A match's tally as the lines a worker process hands back.
std::vector<std::string> tallyLines(const Tally& t) {
    std::vector<std::string> lines = {
        "mode " + t.mode,
        "counts" + listed(std::vector<long>{t.runs, t.ended, t.frames, t.deaths.kills, t.deaths.hazard,
                                            t.deaths.other, t.playFrames, t.airFrames, t.airStays}),
        "spawns" + listed(t.spawnUses),
        "blocks" + listed(t.blocks),
        "touched" + listed(t.blocksTouched),
        "entered" + listed(t.warpsEntered)};
    for (const auto& [id, cell] : t.warps)
        lines.push_back("warp " + std::to_string(id) + " " + cell);
    for (const std::string& a : t.areaNames)
        lines.push_back("area " + a);
    for (const std::string& s : t.stalls)
        lines.push_back("stall " + s);
    return lines;
}

// Adds a match's handed-back lines to its row: the row then holds what it would, had one
// process played the row's matches one after another in the same order.
void addTallyLines(Tally& row, const std::vector<std::string>& lines) {
    const bool firstAreas = row.areaNames.empty();
    for (const std::string& line : lines) {
        const size_t cut = std::min(line.find(' '), line.size());
        const std::string key = line.substr(0, cut), rest = cut < line.size() ? line.substr(cut + 1) : "";
        std::vector<long> numbers;
        char* end = nullptr;
        for (const char* p = rest.c_str();; p = end) {
            const long n = std::strtol(p, &end, 10);
            if (end == p) break;
            numbers.push_back(n);
        }
        if (key == "mode") {
            row.mode = rest;
        } else if (key == "counts" && numbers.size() == 9) {
            row.runs += static_cast<int>(numbers[0]);
            row.ended += static_cast<int>(numbers[1]);
            row.frames += numbers[2];
            row.deaths.kills += numbers[3];
            row.deaths.hazard += numbers[4];
            row.deaths.other += numbers[5];
            row.playFrames += numbers[6];
            row.airFrames += numbers[7];
            row.airStays += numbers[8];
        } else if (key == "spawns" && !numbers.empty()) {
            if (row.spawnUses.empty()) row.spawnUses.assign(numbers.size(), 0);
            for (size_t i = 0; i < numbers.size() && i < row.spawnUses.size(); i++)
                row.spawnUses[i] += numbers[i];
        } else if (key == "blocks" || key == "touched" || key == "entered") {
            std::set<int>& into = key == "blocks"    ? row.blocks
                                  : key == "touched" ? row.blocksTouched
                                                     : row.warpsEntered;
            for (long n : numbers)
                into.insert(static_cast<int>(n));
        } else if (key == "warp" && !numbers.empty()) {
            row.warps[static_cast<int>(numbers[0])] = rest.substr(std::min(rest.find(' ') + 1, rest.size()));
        } else if (key == "area" && firstAreas) {
            row.areaNames.push_back(rest);
        } else if (key == "stall") {
            row.stalls.push_back(rest);
        }
    }
}

// One match of the main report, in a worker process: its tally as lines. Each match has an
// observed mode of its own, as the first match of a program run has: Chicken, Tag and Owned
// carry a counter from one match to the next, and a match must not depend on the matches its
// process happened to play before it.
std::vector<std::string> playRowMatch(const Chosen& c, int mode, unsigned seed, int cap) {
    Tally t;
    t.mode = mode == kBossMode ? bossgamemode->GetModeName() : gamemodes[mode]->GetModeName();
    const ObservedMode observed(mode);
    playOne(t, c.path, mode, mode == kBossMode ? 0 : kGoals[mode], c.bosskind, seed, cap);
    return tallyLines(t);
}

// ---- Ctrl+C and SIGTERM --------------------------------------------------------------------

// NOTE: unless the program has a handler of its own there first, SDL_Init turns SIGINT and
// SIGTERM into a quit request, which nothing in the report reads. This one ends the report as
// the default action does; set before SDL_Init, it holds while the data loads as well.
void endBySignal(int number) {
    std::signal(number, SIG_DFL);
    raise(number);
}

// A signal ignored from the start (SIGINT in a script's background job) stays ignored.
void endOnCtrlCAndSigterm() {
    struct sigaction action = {};
    action.sa_handler = endBySignal;
    sigemptyset(&action.sa_mask);
    for (int number : {SIGINT, SIGTERM}) {
        struct sigaction current = {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            sigaction(number, &action, nullptr);
    }
}

// fork() for a worker that dies with the report, however the report ends: `kill PID` reaches
// the report alone, not its process group. -1 when it failed.
pid_t forkWorker() {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0 && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)) _exit(1);
    return pid;
}

// ---- Worker processes ----------------------------------------------------------------------

// A report's matches, numbered from 0 in the order one process would play them, map by map.
struct Matches {
    size_t count = 0;
    std::function<size_t(size_t)> mapOf;                               // the map of a match
    std::function<std::vector<std::string>(size_t)> play;              // in a worker: its lines
    std::function<void(size_t, const std::vector<std::string>&)> take; // in the report
};

// In a worker process: plays every match whose index modulo `jobs` is `worker`, handing back
// each of its lines as "INDEX LINE", then "INDEX done"; "error WHY" when nothing can be played.
void workerPlays(FILE* to, const Matches& matches, int worker, int jobs) {
    HeadlessClock clock;
    HeadlessProgram program;
    if (!program.loaded()) {
        std::fprintf(to, "error the data could not be loaded: run from the build directory\n");
        return;
    }
    for (size_t i = static_cast<size_t>(worker); i < matches.count; i += static_cast<size_t>(jobs)) {
        for (const std::string& line : matches.play(i))
            std::fprintf(to, "%zu %s\n", i, line.c_str());
        std::fprintf(to, "%zu done\n", i);
        std::fflush(to);
    }
}

// Plays the matches in `jobs` worker processes (the game keeps its state in globals: a process
// plays one match at a time) and hands each match's lines to matches.take in index order, so
// that the report is the same whatever the number of workers. Says on stderr how many of the
// `maps` are played, as each map's last match is taken. False, the reason on `out`, when a
// worker failed.
bool playInWorkers(FILE* out, int jobs, size_t maps, const Matches& matches) {
    if (matches.count == 0) return true;
    jobs = static_cast<int>(std::min<size_t>(static_cast<size_t>(jobs), matches.count));
    std::vector<int> from; // each worker's pipe, -1 once it has ended
    std::vector<pid_t> workers;
    for (int w = 0; w < jobs; w++) {
        int ends[2];
        std::fflush(nullptr);
        const pid_t pid = pipe(ends) == 0 ? forkWorker() : -1;
        if (pid < 0) {
            std::fprintf(out, "a worker process could not be started\n");
            return false;
        }
        if (pid == 0) {
            close(ends[0]);
            for (int fd : from)
                close(fd);
            FILE* to = fdopen(ends[1], "w");
            if (to) {
                workerPlays(to, matches, w, jobs);
                std::fclose(to);
            }
            _exit(to ? 0 : 1);
        }
        close(ends[1]);
        from.push_back(ends[0]);
        workers.push_back(pid);
    }

    std::string error;
    std::vector<std::string> partial(from.size());
    std::map<size_t, std::vector<std::string>> playing, done; // by match index
    size_t next = 0, played = 0;
    auto handedBack = [&](const std::string& line) {
        if (line.compare(0, 6, "error ") == 0) {
            error = line.substr(6);
            return;
        }
        char* rest = nullptr;
        const size_t index = std::strtoull(line.c_str(), &rest, 10);
        if (rest == line.c_str() || *rest != ' ' || index >= matches.count) return;
        if (std::strcmp(rest + 1, "done") != 0) {
            playing[index].push_back(rest + 1);
            return;
        }
        done[index] = std::move(playing[index]);
        playing.erase(index);
        for (auto it = done.begin(); it != done.end() && it->first == next; it = done.erase(it), next++) {
            matches.take(next, it->second);
            if (next + 1 == matches.count || matches.mapOf(next + 1) != matches.mapOf(next))
                std::fprintf(stderr, "hopbrawl_map_report: %zu of %zu maps played\n", ++played, maps);
        }
    };
    for (size_t open = from.size(); open > 0;) {
        std::vector<pollfd> polled;
        for (int fd : from)
            polled.push_back(pollfd{fd, POLLIN, 0});
        if (poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) break;
        for (size_t w = 0; w < from.size(); w++) {
            if (from[w] < 0 || polled[w].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(from[w], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                close(from[w]);
                from[w] = -1;
                open--;
                continue;
            }
            partial[w].append(buffer, static_cast<size_t>(got));
            for (size_t end; (end = partial[w].find('\n')) != std::string::npos; partial[w].erase(0, end + 1))
                handedBack(partial[w].substr(0, end));
        }
    }

    bool failed = false;
    for (pid_t pid : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (!error.empty()) {
        std::fprintf(out, "%s\n", error.c_str());
        return false;
    }
    if (failed || next < matches.count) {
        std::fprintf(out, "a worker process failed\n");
        return false;
    }
    return true;
}

// ---- How the maps play ---------------------------------------------------------------------

// A row per map and mode, each played over the seeds; match index: row * seeds + seed.
int mainReport(FILE* out, const std::vector<Chosen>& maps, int seeds, int cap, int jobs, bool areas) {
    struct Row {
        size_t map;
        int mode;
    };
    std::vector<Row> plan;
    for (size_t m = 0; m < maps.size(); m++)
        for (int mode : maps[m].modes)
            plan.push_back(Row{m, mode});
    const size_t perRow = static_cast<size_t>(seeds);
    std::vector<Tally> rows(plan.size());
    for (size_t r = 0; r < plan.size(); r++) {
        rows[r].map = maps[plan[r].map].name;
        rows[r].classic = plan[r].mode == 0;
    }
    Matches matches;
    matches.count = plan.size() * perRow;
    matches.mapOf = [&](size_t i) { return plan[i / perRow].map; };
    matches.play = [&](size_t i) {
        const Row& r = plan[i / perRow];
        return playRowMatch(maps[r.map], r.mode, kFirstSeed + static_cast<unsigned>(i % perRow), cap);
    };
    matches.take = [&](size_t i, const std::vector<std::string>& lines) {
        addTallyLines(rows[i / perRow], lines);
    };
    if (!playInWorkers(out, jobs, maps.size(), matches)) return 1;
    printTable(out, rows, seeds, cap, areas);
    return 0;
}

// ---- Do the matches end? -------------------------------------------------------------------

enum LineUp { kIdleHuman = 0, kFourBots = 1 };
const char* const kLineUpTitles[] = {"An idle human and three bots", "Four bots"};
constexpr int kLevels = BOTLEVEL_VERY_HARD - BOTLEVEL_VERY_EASY + 1;

// How one Classic match of the ending report went.
struct Ending {
    int ended = 0, frames = 0;
    std::string note; // empty when ended
};

// The cells of the players left and the frames since the last death among them.
std::string capNote(int frames) {
    std::string left;
    int lastDeath = 0;
    for (int16_t i = 0; i < list_players_cnt; i++) {
        const CPlayer& p = *list_players[i];
        left += (left.empty() ? "" : ", ") + std::to_string(p.globalid + 1) + " at " +
                std::to_string(floorDiv(p.ix + 11, TILESIZE) % MAPWIDTH) + "," +
                std::to_string(floorDiv(p.iy + 12, TILESIZE));
        lastDeath = std::max(lastDeath, g_lastDeath[p.globalid]);
    }
    const int quiet = frames - lastDeath;
    return std::string(quiet >= kStallFrames ? "STALL" : "CAP") + " " + left + ", quiet " +
           std::to_string(quiet);
}

Ending playEnding(const std::string& path, int lineup, int level, unsigned seed, int cap) {
    Ending e;
    MatchSetup setup;
    setup.map = path;
    setup.mode = 0;
    setup.goal = g_iDefaultModeGoals[0];
    setup.botlevel = static_cast<int16_t>(level);
    setup.seed = seed;
    setup.sound = false;
    if (lineup == kIdleHuman) setup.controls[0] = CONTROL_HUMAN;
    const ObservedMode observed(0);
    HeadlessMatch match;
    if (!match.startPlaying(setup)) {
        e.note = "the map did not start";
        return e;
    }
    CGameMode* const current = game_values.gamemode;
    std::memset(g_lastDeath, 0, sizeof(g_lastDeath));
    for (g_frame = 0; g_frame < cap && !current->gameover; g_frame++)
        if (!match.frame()) break;
    e.frames = g_frame;
    e.ended = current->gameover ? 1 : 0;
    if (!e.ended) e.note = capNote(g_frame);
    CleanUp();
    return e;
}

// Per map, per line-up, per level, per seed; a table per line-up, a row per map.
int endingReport(FILE* out, const std::vector<Chosen>& maps, const std::vector<int>& lineups, int seeds,
                 int cap, int jobs) {
    struct Row {
        int runs = 0, ended = 0;
        long frames = 0;
        std::vector<std::string> notes;
    };
    std::map<std::pair<int, size_t>, Row> rows;
    const size_t perLevel = static_cast<size_t>(seeds), perLineUp = perLevel * kLevels,
                 perMap = perLineUp * lineups.size();
    auto lineupOf = [&](size_t i) { return lineups[i % perMap / perLineUp]; };
    auto levelOf = [&](size_t i) { return BOTLEVEL_VERY_EASY + static_cast<int>(i % perLineUp / perLevel); };
    auto seedOf = [&](size_t i) { return static_cast<unsigned>(i % perLevel); };
    Matches matches;
    matches.count = maps.size() * perMap;
    matches.mapOf = [&](size_t i) { return i / perMap; };
    // A capped match's note names the level and seed it was played at, as its worker played
    // it: a row then shows which matches it holds.
    matches.play = [&](size_t i) {
        const int level = levelOf(i);
        const unsigned seed = kFirstSeed + seedOf(i);
        const Ending e = playEnding(maps[i / perMap].path, lineupOf(i), level, seed, cap);
        const std::string note =
            e.ended ? ""
                    : "L" + std::to_string(level) + " s" + std::to_string(seed - kFirstSeed) + ": " + e.note;
        return std::vector<std::string>{std::to_string(e.ended) + " " + std::to_string(e.frames) + " " +
                                        note};
    };
    matches.take = [&](size_t i, const std::vector<std::string>& lines) {
        int ended = 0, frames = 0, used = 0;
        if (lines.size() != 1 || std::sscanf(lines[0].c_str(), "%d %d %n", &ended, &frames, &used) < 2)
            return;
        Row& r = rows[{lineupOf(i), i / perMap}];
        r.runs++;
        r.ended += ended;
        r.frames += frames;
        if (!ended) r.notes.push_back(lines[0].substr(static_cast<size_t>(used)));
    };
    if (!playInWorkers(out, jobs, maps.size(), matches)) return 1;

    for (int lineup : lineups) {
        int runs = 0, ended = 0, stalls = 0;
        for (size_t m = 0; m < maps.size(); m++) {
            const Row& r = rows[{lineup, m}];
            runs += r.runs;
            ended += r.ended;
            for (const std::string& n : r.notes)
                stalls += n.find("STALL") != std::string::npos;
        }
        std::fprintf(out,
                     "%s: Classic at %d lives, bot levels 0-4, %d seed%s from %u (s0..), at most %d frames a "
                     "match; %d/%d ended, %d capped (%d STALL)\n\n",
                     kLineUpTitles[lineup], g_iDefaultModeGoals[0], seeds, seeds == 1 ? "" : "s", kFirstSeed,
                     cap, ended, runs, runs - ended, stalls);
        std::fprintf(out, "| map | ended | mean frames | stall notes |\n|---|---|---|---|\n");
        for (size_t m = 0; m < maps.size(); m++) {
            const Row& r = rows[{lineup, m}];
            std::string notes;
            for (const std::string& n : r.notes)
                notes += (notes.empty() ? "" : "; ") + n;
            std::fprintf(out, "| %s | %d/%d | %ld | %s |\n", maps[m].name.c_str(), r.ended, r.runs,
                         r.runs ? r.frames / r.runs : 0, notes.c_str());
        }
        std::fprintf(out, "\n");
    }
    return 0;
}

// The value of a whole-number option: digits alone, from `low` to `high`.
bool wholeNumber(const char* text, long low, long high, int& value) {
    long n = 0;
    if (!*text) return false;
    for (const char* p = text; *p; p++) {
        if (*p < '0' || *p > '9') return false;
        n = n * 10 + (*p - '0');
        if (n > high) return false;
    }
    if (n < low) return false;
    value = static_cast<int>(n);
    return true;
}

bool isOption(const std::string& a) {
    for (const char* o : {"--seeds", "--cap", "--map", "--classic", "--intended", "--areas", "--ending",
                          "--idle", "--four", "--jobs", "--help", "-h"})
        if (a == o) return true;
    return false;
}

// A mistake on the command line: what was wrong, then the usage.
int mistake(const std::string& what) {
    std::fprintf(stderr, "hopbrawl_map_report: %s\n", what.c_str());
    usage(stderr);
    return 2;
}

// What the command line asks for.
struct Request {
    int seeds = 3, cap = 20000, jobs = 1;
    bool classicRuns = true, intendedRuns = true, areas = false, ending = false, idleRuns = true,
         fourRuns = true;
    std::vector<std::string> only;
};
Request& request() {
    static Request asked;
    return asked;
}

// The command line, read before the game's global objects are built: the status to end with
// (--help answered, a mistake said), or -1 for a run of what request() then holds.
int readCommandLine(int argc, char** argv) {
    Request& r = request();
    std::set<std::string> given;
    bool help = false;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            help = true;
            break;
        }
        const bool takesValue = a == "--seeds" || a == "--cap" || a == "--map" || a == "--jobs";
        if (takesValue && (i + 1 == argc || isOption(argv[i + 1]))) return mistake(a + " needs a value");
        given.insert(a);
        if (a == "--seeds" || a == "--cap" || a == "--jobs") {
            const bool isJobs = a == "--jobs";
            int& value = isJobs ? r.jobs : a == "--seeds" ? r.seeds : r.cap;
            if (!wholeNumber(argv[++i], 1, isJobs ? 64 : INT_MAX, value))
                return mistake(a + " needs a whole number from 1" + (isJobs ? " to 64" : "") + ", not \"" +
                               argv[i] + "\"");
        } else if (a == "--map") {
            if (!*argv[i + 1]) return mistake("--map needs the name of a map, not \"\"");
            if (std::find(r.only.begin(), r.only.end(), argv[i + 1]) == r.only.end())
                r.only.push_back(argv[i + 1]);
            i++;
        } else if (a == "--classic")
            r.intendedRuns = false;
        else if (a == "--intended")
            r.classicRuns = false;
        else if (a == "--areas")
            r.areas = true;
        else if (a == "--ending")
            r.ending = true;
        else if (a == "--idle")
            r.fourRuns = false;
        else if (a == "--four")
            r.idleRuns = false;
        else
            return mistake("unknown option \"" + a + "\"");
    }
    // The usage that --help asks for goes to the terminal.
    if (help) {
        FILE* out = program_output::openResult("hopbrawl_map_report", true);
        if (!out) return 1;
        usage(out);
        return program_output::closeResult(out) ? 0 : 1;
    }
    // What one report's options ask cannot be done alongside the other's: no run does both.
    if (!r.classicRuns && !r.intendedRuns) return mistake("--classic and --intended are one or the other");
    if (!r.idleRuns && !r.fourRuns) return mistake("--idle and --four are one or the other");
    for (const char* o : {"--classic", "--intended", "--areas"})
        if (r.ending && given.count(o)) return mistake(std::string(o) + " is not an option of --ending");
    for (const char* o : {"--idle", "--four"})
        if (!r.ending && given.count(o)) return mistake(std::string(o) + " goes with --ending only");
    return -1;
}

// Before the game's global objects are built, which need the build folder for a run
// (program_output.h).
__attribute__((constructor(101))) void beforeTheGlobals(int argc, char** argv) {
    program_output::holdStandardOutput();
    program_output::endUnlessRunInBuildFolder("hopbrawl_map_report", readCommandLine(argc, argv));
}

} // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    endOnCtrlCAndSigterm();
    const Request& r = request();

    // The table goes to the terminal; the log of every file loaded to /dev/null.
    FILE* out = program_output::openResult("hopbrawl_map_report", true);
    if (!out) return 1;

    // The ending report plays the menu's default match: Classic alone.
    Choice choice;
    int result = 1;
    if (chooseMaps(out, r.only, r.ending || r.classicRuns, !r.ending && r.intendedRuns, choice)) {
        std::vector<int> lineups;
        if (r.idleRuns) lineups.push_back(kIdleHuman);
        if (r.fourRuns) lineups.push_back(kFourBots);
        result = r.ending ? endingReport(out, choice.maps, lineups, r.seeds, r.cap, r.jobs)
                          : mainReport(out, choice.maps, r.seeds, r.cap, r.jobs, r.areas);
    }
    // A table that did not all arrive is no report, whatever was played.
    if (!program_output::closeResult(out)) return 1;
    return result != 0 || choice.missed ? 1 : 0;
}
