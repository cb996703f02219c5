// Entry point of the benchmarks: headless SDL (dummy video and audio drivers) with the
// 640x480 draw buffer open, as the game has it while it plays. The figures are the result:
// they go to standard output through the program's result stream, and a table that did not
// all arrive (a full disk, a closed output) ends it with status 1, saying why. The game's log
// (the display opening, every file it loads) goes to /dev/null, as the other reports send it,
// so the table is all there is on standard output. --help prints the usage; an option it does
// not take, or a value of the library's own options that the library does not take (such as a
// format other than console, json or csv), is refused with status 2, named, with the usage:
// both from any folder, as the command line is read before the game's global objects are
// built, and only a run needs the build folder. A filter that matches no benchmark ends it with
// status 1, the library saying why.
// The file of the figures that --benchmark_out=FILE or the BENCHMARK_OUT environment variable
// names is written by the rule of every program's outputs (program_output.h): checked before
// anything runs, written whole at the end, and left as it was when nothing was run.

#include "platform/gfx.h"
#include "program_output.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

// The name of the file the library writes its figures to, once Initialize has read the
// command line: --benchmark_out's value, or else the BENCHMARK_OUT environment variable, by
// the library's own precedence ("" for none). libbenchmark.so exports it, but its public
// header does not declare it.
namespace benchmark {
extern std::string FLAGS_benchmark_out;
} // namespace benchmark

namespace {

constexpr char kProgram[] = "hopbrawl_bench";

void usage(FILE* out) {
    std::fprintf(out,
                 "usage: %s [--benchmark_filter=REGEX] [--benchmark_list_tests=true] [--benchmark_out=FILE] "
                 "[OPTION]...\n"
                 "Run from the build directory. The options are Google Benchmark's:\n",
                 kProgram);
    // NOTE: the library prints its list of options on stdout alone; it goes to `out` for
    // the while, so that --help is written, and checked, as any result is.
    std::fflush(stdout);
    FILE* const saved = stdout;
    stdout = out;
    benchmark::PrintDefaultHelp();
    stdout = saved;
}

// The bytes the library wrote into `fd` from its start, or false with errno.
bool readBack(int fd, std::vector<char>& bytes) {
    if (lseek(fd, 0, SEEK_SET) != 0) return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

// The values the library checks once it has read its options, each from the last
// --NAME=VALUE of the command line or else the environment variable NAME in capitals: it turns
// away any other by printing its help on standard output and ending with status 0, as if asked
// for it, so they are checked here first. Plain arrays: they are read before any object with a
// constructor is built. A list without values takes any value but "".
struct CheckedValue {
    const char* name;
    const char* values[5]; // up to the first null
};
const CheckedValue kCheckedValues[] = {
    {"benchmark_format", {"console", "json", "csv"}},
    {"benchmark_out_format", {"console", "json", "csv"}},
    {"benchmark_time_unit", {"ns", "us", "ms", "s"}},
    {"benchmark_color", {}},
};

// A word it does not take: named, then the usage.
[[noreturn]] void refuse(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", kProgram, what.c_str());
    usage(stderr);
    std::exit(2);
}

void refuseValuesTheLibraryTurnsAway(int argc, char** argv) {
    for (const CheckedValue& checked : kCheckedValues) {
        const std::string option = std::string("--") + checked.name + "=";
        std::string word;
        for (int i = 1; i < argc; i++)
            if (std::strncmp(argv[i], option.c_str(), option.size()) == 0) word = argv[i];
        std::string value = word.substr(std::min(word.size(), option.size()));
        if (word.empty()) {
            std::string variable = checked.name;
            for (char& c : variable)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const char* const set = std::getenv(variable.c_str());
            if (!set) continue;
            value = set;
            word = variable + "=" + value + " in the environment";
        }
        std::string wanted;
        bool taken = !checked.values[0] && !value.empty();
        for (const char* const* v = checked.values; *v; v++) {
            taken = taken || value == *v;
            wanted += std::string(wanted.empty() ? "" : v[1] ? ", " : " or ") + *v;
        }
        if (!taken)
            refuse("Google Benchmark does not take " + word + ": " +
                   (wanted.empty() ? "it needs a value" : "its values are " + wanted));
    }
}

// Anything else the library turns away in its own reading.
void libraryTurnedAway() {
    refuse("Google Benchmark does not take one of its options given");
}

// The command line, read before the game's global objects are built: the status to end with
// (--help answered, a word it does not take said), or -1 for a run of what the library read.
int readCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            FILE* out = program_output::openResult(kProgram, false);
            if (!out) return 1;
            usage(out);
            return program_output::closeResult(out) ? 0 : 1;
        }
        // The library reads this one as --help too.
        if (std::strncmp(argv[i], "--help=", 7) == 0)
            refuse("unknown option \"" + std::string(argv[i]) + "\"");
    }
    refuseValuesTheLibraryTurnsAway(argc, argv);
    benchmark::Initialize(&argc, argv, libraryTurnedAway);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        usage(stderr);
        return 2;
    }
    return -1;
}

// Before the game's global objects are built, which need the build folder for a run
// (program_output.h).
__attribute__((constructor(101))) void beforeTheGlobals(int argc, char** argv) {
    program_output::holdStandardOutput();
    program_output::endUnlessRunInBuildFolder(kProgram, readCommandLine(argc, argv));
}

} // namespace

int main() {
    // The library would open the named file itself: it truncates it in place, whatever it is,
    // and never tells a write that failed. It writes into memory instead, and the file is
    // written at the end.
    const std::string outName = benchmark::FLAGS_benchmark_out;
    int memory = -1;
    if (!outName.empty()) {
        const int checked = program_output::checkOutputFile(kProgram, outName);
        if (checked == program_output::kRefused) usage(stderr);
        if (checked != program_output::kWritten) return checked;
        memory = memfd_create("hopbrawl_bench --benchmark_out", MFD_CLOEXEC);
        if (memory < 0) {
            program_output::sayCannotWrite(kProgram, outName, errno);
            return 1;
        }
        benchmark::FLAGS_benchmark_out = "/proc/self/fd/" + std::to_string(memory);
    }

    // The log of every file loaded goes to /dev/null; the table to the terminal.
    FILE* out = program_output::openResult(kProgram, true);
    if (!out) return 1;

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!gfx_init(640, 480, false)) {
        fprintf(stderr, "no display for the benchmarks\n");
        return 1;
    }
    blitdest = screen;
    program_output::ResultBuffer buffer(out);
    std::streambuf* const console = std::cout.rdbuf(&buffer);
    const size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout.flush();
    std::cout.rdbuf(console);
    int status = program_output::closeResult(out) ? 0 : 1;
    // A filter that matches no benchmark (or is no regular expression) ran nothing, and the
    // library has said why: no figures, and a file named for them is kept as it was.
    if (ran == 0) {
        std::fprintf(stderr, "%s: no benchmark was run\n", kProgram);
        return 1;
    }

    if (memory >= 0) {
        std::vector<char> bytes;
        if (!readBack(memory, bytes)) {
            program_output::sayCannotWrite(kProgram, outName, errno);
            return 1;
        }
        const int wrote = program_output::writeOutputFile(kProgram, outName, bytes.data(), bytes.size());
        if (wrote != program_output::kWritten) status = wrote;
    }
    return status;
}
