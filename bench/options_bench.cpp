// The options file: one write (through its temporary file) and one read with every check,
// in a scratch directory that PWD names.

#include "core/game_values.h"
#include "match/mode_goals.h"
#include "match/options_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Points PWD at a fresh directory for its lifetime, so both benchmarks declare it before anything
// that writes or reads the options file.
class ScratchPwd {
  public:
    ScratchPwd() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "hopbrawl_bench_XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so it needs a writable string; dir stays empty on
        // failure, which ok() reports.
        if (!ec && mkdtemp(pattern.data())) dir = pattern;
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = getenv("PWD")) previous = old;
        setenv("PWD", dir.c_str(), 1);
    }
    ~ScratchPwd() {
        setenv("PWD", previous.c_str(), 1);
        // rmdir takes only an empty directory, so the options file goes first.
        remove((dir + "/.rvk.options.bin").c_str());
        rmdir(dir.c_str());
    }
    bool ok() const { return !dir.empty(); }

  private:
    std::string dir;
    std::string previous;
};

struct Defaults {
    std::unique_ptr<gv> values = std::make_unique<gv>();
    int16_t goals[NUM_GAMEMODES];
    Defaults() {
        SetGameValuesDefaults(*values);
        SetModeSettingsDefaults(values->modesettings);
        memcpy(goals, g_iDefaultModeGoals, sizeof(goals));
    }
};

void BM_OptionsWrite(benchmark::State& state) {
    ScratchPwd pwd;
    Defaults settings;
    // An error set before the loop makes it run no iterations, so no return is needed.
    if (!pwd.ok()) state.SkipWithError("no scratch directory");
    for (auto _ : state)
        if (!WriteOptionsFile(*settings.values, settings.goals)) state.SkipWithError("write failed");
}
BENCHMARK(BM_OptionsWrite)->Unit(benchmark::kMicrosecond);

void BM_OptionsRead(benchmark::State& state) {
    ScratchPwd pwd;
    Defaults settings;
    // The write gives the loop its file to read, and is not tried without a scratch directory.
    if (!pwd.ok() || !WriteOptionsFile(*settings.values, settings.goals))
        state.SkipWithError("no options file");
    for (auto _ : state)
        if (!ReadOptionsFile(*settings.values, settings.goals)) state.SkipWithError("read failed");
}
BENCHMARK(BM_OptionsRead)->Unit(benchmark::kMicrosecond);

} // namespace
