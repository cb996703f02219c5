// How dangerous the bots are at each level, for tuning and for the record; a report, not a
// test. Slot 0 is a human who presses nothing, slots 1 to 3 are bots, every slot its own
// team, in a Classic match with unlimited lives (nobody is ever out, so every match runs
// its full length). For each bot level, 20 matches from fixed seeds, the maps of the
// catalogue taken in turn. Each match runs until the idle player has died once and at
// least kMinFrames have passed, or kMaxFrames. Printed per level: the median number of
// frames of play until the idle player's first death (a match in which it never dies
// counts as kMaxFrames and is counted in the "never" column) with how many of those first
// deaths had a killer, and the kills per minute of play (every kill with a killer, at 16 ms
// a frame).
//
// Run from the build directory: bench/hopbrawl_bot_report. It takes no options but --help (or
// -h), which prints the usage at once; anything else is refused by name with the usage, status
// 2, nothing played; both from any folder, while a run started outside the build folder says so
// and ends with status 1 (the game's global objects need the folder). A line of the table (or
// of the usage) that cannot be written to stdout ends it at once with status 1 and the reason
// on stderr.

#include "core/gamemode.h"
#include "match/modes/kill_modes.h"
#include "player/player.h"
#include "support/headless_match.h"

#include "program_output.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kProgram[] = "hopbrawl_bot_report";
constexpr int kMatchesPerLevel = 20;
constexpr int kMinFrames = 7500;  // two minutes of play
constexpr int kMaxFrames = 20000; // 5 1/3 minutes
constexpr int kIdleSlot = 0;
constexpr double kFramesPerMinute = 60000.0 / 16.0;

int g_frame = 0;

// Classic as it is, counting the kills and noting the idle player's first death.
class CountingClassic : public CGM_Classic {
  public:
    bool playerkilledplayer(CPlayer& killer, CPlayer& victim) override {
        ++kills;
        if (victim.globalid == kIdleSlot && firstDeath < 0) firstDeathByBot = true;
        noteDeath(victim);
        return CGM_Classic::playerkilledplayer(killer, victim);
    }
    bool playerkilledself(CPlayer& player) override {
        noteDeath(player);
        return CGM_Classic::playerkilledself(player);
    }
    void reset() {
        kills = 0;
        firstDeath = -1;
        firstDeathByBot = false;
    }

    int kills = 0;
    int firstDeath = -1; // frame of play of the idle player's first death
    bool firstDeathByBot = false;

  private:
    void noteDeath(const CPlayer& p) {
        if (p.globalid == kIdleSlot && firstDeath < 0) firstDeath = g_frame;
    }
};

struct LevelResult {
    std::vector<int> firstDeaths;
    int never = 0;
    int byBot = 0; // first deaths with a killer
    long kills = 0;
    long frames = 0;
};

double median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0) return 0.0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Each line is shown as soon as it is printed. One that cannot be written ends the report at
// once, closing `out` (which says why): minutes of matches for a table nobody gets are wasted.
bool flushed(FILE* out) {
    if (fflush(out) == 0) return true;
    program_output::closeResult(out);
    return false;
}

void usage(FILE* out) {
    fprintf(out,
            "usage: %s [--help]\n"
            "Run from the build directory. For each bot level, 0 (very easy) to 4 (very hard), %d Classic\n"
            "matches with unlimited lives of an idle player in slot 1 among three bots: the median frames\n"
            "until the idle player's first death, how often it never died, how many first deaths were by\n"
            "a bot, and the kills a minute.\n"
            "  -h, --help     this text\n",
            kProgram, kMatchesPerLevel);
}

// The command line, read before the game's global objects are built: the status to end with
// (--help answered, a word it does not take said), or -1 for a run.
int readCommandLine(int argc, char** argv) {
    if (argc == 1) return -1;
    const bool help = strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0;
    // The first word it does not take is named.
    if (!help || argc > 2) {
        const char* const word = help ? argv[2] : argv[1];
        fprintf(stderr, "%s: %s \"%s\"\n", kProgram,
                word[0] == '-' ? "unknown option" : "unexpected argument", word);
        usage(stderr);
        return 2;
    }
    FILE* out = program_output::openResult(kProgram, false);
    if (!out) return 1;
    usage(out);
    return program_output::closeResult(out) ? 0 : 1;
}

// Before the game's global objects are built, which need the build folder for a run
// (program_output.h).
__attribute__((constructor(101))) void beforeTheGlobals(int argc, char** argv) {
    program_output::holdStandardOutput();
    program_output::endUnlessRunInBuildFolder(kProgram, readCommandLine(argc, argv));
}

} // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The log of every file loaded goes to /dev/null; the table to the terminal.
    FILE* out = program_output::openResult(kProgram, true);
    if (!out) return 1;

    HeadlessClock clock;
    HeadlessProgram program;
    if (!program.loaded()) {
        fprintf(out, "the data could not be loaded: run from the build directory\n");
        program_output::closeResult(out);
        return 1;
    }
    const std::vector<std::string> maps = ShippedMaps();
    if (maps.empty()) {
        program_output::closeResult(out);
        return 1;
    }

    fprintf(out, "%d matches per level, slot 1 idle, slots 2-4 bots, Classic with unlimited lives\n",
            kMatchesPerLevel);
    fprintf(out, "%-6s %28s %6s %8s %14s\n", "level", "median frames to 1st death", "never", "by a bot",
            "kills/minute");
    if (!flushed(out)) return 1;

    CountingClassic counting;
    counting.goal = -1;
    CGameMode* const classic = gamemodes[0];
    gamemodes[0] = &counting;

    bool written = true;
    for (int16_t level = 0; level <= 4 && written; level++) {
        LevelResult result;
        for (int m = 0; m < kMatchesPerLevel; m++) {
            MatchSetup setup;
            setup.map = maps[static_cast<size_t>(m) % maps.size()];
            setup.mode = 0;
            setup.goal = -1;
            setup.controls[kIdleSlot] = CONTROL_HUMAN;
            setup.botlevel = level;
            setup.seed = static_cast<unsigned>(1000 * level + m + 1);
            setup.sound = false;
            counting.reset();
            HeadlessMatch match;
            if (!match.startPlaying(setup)) continue;
            for (g_frame = 0; g_frame < kMaxFrames; g_frame++) {
                if (counting.firstDeath >= 0 && g_frame >= kMinFrames) break;
                if (!match.frame()) break;
            }
            CleanUp();
            if (counting.firstDeath >= 0) {
                result.firstDeaths.push_back(counting.firstDeath);
                if (counting.firstDeathByBot) result.byBot++;
            } else {
                result.firstDeaths.push_back(kMaxFrames);
                result.never++;
            }
            result.kills += counting.kills;
            result.frames += g_frame;
        }
        const double minutes = result.frames / kFramesPerMinute;
        fprintf(out, "%-6d %28.1f %6d %8d %14.2f\n", level, median(result.firstDeaths), result.never,
                result.byBot, minutes > 0 ? result.kills / minutes : 0.0);
        written = flushed(out);
    }

    gamemodes[0] = classic;
    return written && program_output::closeResult(out) ? 0 : 1;
}
