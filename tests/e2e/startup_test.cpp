// The whole program, headless: in this process through hopbrawl_main() with pushed events,
// and as the real executable in a child process where the program must end before
// hopbrawl_main() (static construction) or where it must fail.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/version.h"
#include "match/mode_goals.h"
#include "match/modes/modes.h"
#include "match/options_file.h"
#include "match/startup.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/skins.h"
#include "support/child_process.h"
#include "support/data_mirror.h"
#include "support/frame_clock.h"
#include "support/game_values_guard.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The position of each wanted line, in order, after the previous one; fails at the first
// one missing.
void expectLinesInOrder(const std::string& output, const std::vector<std::string>& wanted) {
    const std::vector<std::string> got = lines(output);
    size_t at = 0;
    for (const std::string& line : wanted) {
        while (at < got.size() && got[at] != line)
            at++;
        ASSERT_LT(at, got.size()) << "missing, or out of order: \"" << line << "\"\n" << output;
        at++;
    }
}

const std::string kDashes(79, '-');
// The banner's title line: the program's version as the build sets it, major and minor.
const std::string kBanner = std::string(" Hopbrawl ") + g_szVersion;

// The time limit of a child that starts the program whole, in this process or as the
// executable, where a start-up that hangs is stopped. One that works takes well under a
// second alone, but over 30 s in a sanitizer build whose core it shares with 60 busy
// processes; the limit leaves room for that and still names a hang long before CTest's.
constexpr unsigned kStartupSeconds = 60;

// ---- In this process -------------------------------------------------------------------

// Start-up alone: a menu that leaves the program at once, as its Exit does. The menu's own
// road is tested with the menu.
const MenuEntry kQuittingMenu = {[] {}, [] { game_values.runstate = RUN_QUIT; }};

class StartupRun : public testing::Test {
  protected:
    void SetUp() override {
        // By default player 1 presses Select on every frame: the first press skips the
        // logo, the next one after loading ends the splash.
        clock.onFrame = [](int) { pushKey(SDLK_RETURN); };
    }

    int run(std::string& output) {
        CaptureStdout();
        const int status = hopbrawl_main(kQuittingMenu);
        output = GetCapturedStdout();
        return status;
    }

    TempDir home; // where PWD points: the options file
    ScopedEnv pwd{"PWD", home.path().c_str()};
    // What a run leaves behind in the globals it sets.
    ScopedGameValues keepValues;
    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    FrameClock clock;
};

TEST_F(StartupRun, StartsLoadsAndShutsDownInOrder) {
    std::string output;
    EXPECT_EQ(run(output), 0);

    expectLinesInOrder(output, {kDashes, kBanner, kDashes, "", "---------------- startup ----------------",
                                "init SDL", " running @ 640x480 16bpp (done)", "",
                                "---------------- loading ----------------", "",
                                "---------------- ready, steady, go! ----------------", "",
                                "---------------- shutdown ----------------"});
    // Every file of the generated set loads: no error line, no wait for a key.
    for (const std::string& line : lines(output)) {
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("Couldn't"), std::string::npos) << line;
    }
    EXPECT_EQ(clock.keyWaits, 0);
    EXPECT_LT(clock.frames, 10) << "the splash ends on the keys, not on the quit that gives up";
    EXPECT_NE(output.find("load data/sfx/packs/Classic/stun.wav..."), std::string::npos) << "the last sound";
    EXPECT_TRUE(game_values.soundcapable);
    EXPECT_EQ(output.find("Old options.bin"), std::string::npos) << "no options file, no message";

    // Shut down: the map-filter tables are freed, and the defaults without an options file.
    EXPECT_EQ(game_values.mapfilters, nullptr);
    EXPECT_EQ(game_values.mapfiltericons, nullptr);
    EXPECT_TRUE(game_values.fullscreen);
    EXPECT_EQ(game_values.playercontrol[0], CONTROL_HUMAN);
    EXPECT_EQ(game_values.playercontrol[1], CONTROL_HUMAN);
    EXPECT_EQ(game_values.playerinput.inputcontrols[0], &game_values.inputconfigs[0][0]);
}

// Closing the window during the splash ends the program at once, with status 0.
TEST_F(StartupRun, QuitDuringLoadingEndsWithoutShutdown) {
    clock.onFrame = [](int) { pushQuit(); };
    std::string output;
    EXPECT_EQ(run(output), 0);
    EXPECT_NE(output.find("\n\n---------------- EXIT DURING LOADING ----------------\n\n"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("ready, steady, go!"), std::string::npos) << output;
    EXPECT_EQ(output.find("shutdown"), std::string::npos) << output;
    EXPECT_EQ(game_values.mapfilters, nullptr);
    EXPECT_EQ(spr_player[0], nullptr);
}

// A menu picture missing: its manifest fails in the splash's loading frame and waits for a
// key. Closing the window then ends that wait, the loading goes on without another wait, and
// the splash's next frame ends the program as a quit during loading does. The run is in a
// child process whose alarm ends it should the wait miss the quit.
TEST_F(StartupRun, QuitDuringTheWaitAfterAMissingMenuPictureEndsTheProgram) {
    // Every wait for a key gets a quit request where the frame clock would give a key.
    class QuitAtKeyWaits : public FrameClock {
      public:
        void delay(uint32_t ms) override {
            if (ms != 10) return FrameClock::delay(ms);
            ++quitWaits;
            pushQuit();
            now += ms;
        }
        int quitWaits = 0;
    };
    const std::string missing = "gfx/packs/Classic/menu/menu_shade.png";
    ASSERT_TRUE(fs::is_regular_file(fs::path("data") / missing)) << "no such file in the data";
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), missing);
    fs::remove(dir.file("data/" + missing)); // the empty directory standing in for it

    EXPECT_TRUE(inChild(
        [&] {
            ScopedCwd cwd(dir.path());
            QuitAtKeyWaits quitClock;
            quitClock.onFrame = [](int) { pushKey(SDLK_RETURN); }; // skips the logo to the loading
            std::string output;
            const int status = run(output);
            const bool ended = status == 0 && quitClock.quitWaits == 1 &&
                               output.find("data/" + missing) != std::string::npos &&
                               output.find("EXIT DURING LOADING") != std::string::npos &&
                               output.find("ready, steady, go!") == std::string::npos;
            if (!ended)
                fprintf(stderr, "status %d, waits %d, output:\n%s\n", status, quitClock.quitWaits,
                        output.c_str());
            return ended;
        },
        kStartupSeconds))
        << "the wait did not end at the quit, or the program did not end";
}

// What the last run saved is what the next start-up begins with.
TEST_F(StartupRun, StartsWithTheSavedOptions) {
    auto saved = std::make_unique<gv>();
    SetGameValuesDefaults(*saved);
    SetModeSettingsDefaults(saved->modesettings);
    saved->fullscreen = false;
    saved->botlevel = BOTLEVEL_VERY_EASY;
    saved->modesettings.kingofthehill.areasize = 5;
    int16_t goals[NUM_GAMEMODES];
    memcpy(goals, g_iDefaultModeGoals, sizeof(goals));
    goals[10] = 17;
    ASSERT_TRUE(WriteOptionsFile(*saved, goals));

    std::string output;
    EXPECT_EQ(run(output), 0);
    EXPECT_FALSE(game_values.fullscreen);
    EXPECT_EQ(game_values.botlevel, BOTLEVEL_VERY_EASY);
    EXPECT_EQ(game_values.modesettings.kingofthehill.areasize, 5);

    // The goals go to the modes, which live only while the program runs: read again as
    // start-up does.
    CreateModesAndScores();
    ReadGameOptions();
    EXPECT_EQ(gamemodes[10]->goal, 17);
    EXPECT_EQ(gamemodes[0]->goal, g_iDefaultModeGoals[0]);
    DeleteModesAndScores();
}

// A named pipe in place of a file that start-up reads on the splash is passed over as a
// missing file: the program reaches the menu and ends with status 0. Each run is a child
// process whose alarm ends it should the read block.
TEST_F(StartupRun, ANamedPipeInPlaceOfAFileReadOnTheSplashIsPassedOver) {
    for (const char* piped : {"maps/cache/mapsummary.txt", "filters/Gentle.txt"}) {
        SCOPED_TRACE(piped);
        TempDir dir;
        ASSERT_TRUE(fs::is_directory((fs::path("data") / piped).parent_path()))
            << "no such place in the data";
        mirrorData(fs::current_path() / "data", dir.file("data"), piped, StandIn::NamedPipe);
        EXPECT_TRUE(inChild(
            [&] {
                ScopedCwd cwd(dir.path());
                std::string output;
                const int status = run(output);
                return status == 0 && output.find("ready, steady, go!") != std::string::npos &&
                       output.find("---------------- shutdown ----------------") != std::string::npos;
            },
            kStartupSeconds))
            << "start-up blocked, failed or did not reach the menu";
    }
}

// ---- The executable in a child process --------------------------------------------------

struct ProgramRun {
    int status;
    std::string output; // standard output
};

ProgramRun runProgram(const TempDir& dir, const std::string& videoDriver = "dummy") {
    const std::string out = dir.file("stdout.txt");
    // A program that hangs is killed by the time limit instead of holding the test run. It
    // stays in the caller's process group, so that an inChild alarm stops it too.
    const std::string command =
        "cd '" + dir.path() + "' && PWD='" + dir.path() + "' SDL_VIDEODRIVER=" + videoDriver +
        " SDL_AUDIODRIVER=dummy timeout --foreground -s KILL " + std::to_string(kStartupSeconds) + " '" +
        HOPBRAWL_EXECUTABLE + "' < /dev/null > '" + out + "' 2>/dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out)};
}

// Content the game cannot run without ends it with a failure status before the banner.
TEST(StartupProgram, MissingContentEndsWithAFailureStatus) {
    struct Case {
        const char* emptied;
        std::string output;
    };
    const Case cases[] = {
        {"maps", "ERROR: Empty map directory!\n"},
        {"music", "ERROR: Empty Music directory!\n"},
        // Two catalogues list the graphics packs, one for the menu and one for the game.
        {"gfx/packs", "ERROR: Empty directory.  data/gfx/packs/\nERROR: Empty directory.  data/gfx/packs/\n"},
        {"sfx/packs", "ERROR: Empty directory.  data/sfx/packs/\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        mirrorData(fs::current_path() / "data", dir.file("data"), c.emptied);
        const ProgramRun run = runProgram(dir);
        EXPECT_EQ(run.status, 1) << c.emptied;
        EXPECT_EQ(run.output, c.output) << c.emptied;
    }
}

// A named pipe in place of the music pack's category file is passed over as a missing file
// at once (static construction reads it, before any window): the pack is dropped with its
// message, and with no pack left the program ends as without music. The run is in a child
// process whose alarm ends it should the read block.
TEST(StartupProgram, ANamedPipeInPlaceOfTheMusicPacksFileDropsThePack) {
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), "music/Hopbrawl/Music.txt", StandIn::NamedPipe);
    EXPECT_TRUE(inChild(
        [&] {
            const ProgramRun run = runProgram(dir);
            if (run.status == 1 &&
                run.output ==
                    "Error: Could not open: data/music/Hopbrawl/Music.txt\nERROR: Empty Music directory!\n")
                return true;
            fprintf(stderr, "status %d, output:\n%s\n", run.status, run.output.c_str());
            return false;
        },
        kStartupSeconds))
        << "the program blocked, or did not drop the pack and end";
}

// A display that does not open ends start-up after the message, with a failure status.
TEST(StartupProgram, DisplayThatDoesNotOpenEndsWithAFailureStatus) {
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), {});
    const ProgramRun run = runProgram(dir, "nosuchdriver");
    EXPECT_EQ(run.status, 1);
    expectLinesInOrder(run.output, {kBanner, "---------------- startup ----------------", "init SDL"});
    EXPECT_NE(run.output.find("Couldn't initialize SDL: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("loading"), std::string::npos) << run.output;
}

// The game started in the background on a data tree, its output in a file (or with the
// descriptor `closed`, 0 to 2, closed); a child still running when the object goes away is
// killed, so that no failing check leaves it behind.
class RunningProgram {
  public:
    explicit RunningProgram(const TempDir& dir, int closed = -1) : out(dir.file("stdout.txt")) {
        fflush(stdout);
        fflush(stderr);
        pid = fork();
        if (pid != 0) return;
        // Ends with the test program should that die first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int in = open("/dev/null", O_RDONLY);
        const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = open("/dev/null", O_WRONLY);
        if (in < 0 || output < 0 || errors < 0 || dup2(in, 0) < 0 || dup2(output, 1) < 0 ||
            dup2(errors, 2) < 0 || chdir(dir.path().c_str()) != 0)
            _exit(127);
        if (closed >= 0) close(closed);
        // Only the three standard descriptors reach the game, as from a shell: the files this
        // test program holds open (the music of an earlier test among them) are not the game's.
        close_range(3, ~0U, 0);
        setenv("PWD", dir.path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(HOPBRAWL_EXECUTABLE, HOPBRAWL_EXECUTABLE, static_cast<char*>(nullptr));
        _exit(127);
    }
    ~RunningProgram() {
        if (pid > 0 && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Polls until `done` answers true, the program ends or `seconds` pass; answers `done`'s
    // last answer.
    bool pollFor(unsigned seconds, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (true) {
            if (done()) return true;
            if (reaped() || std::chrono::steady_clock::now() > deadline) return done();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // Whether the program has ended (and is reaped); its wait status is in `status`.
    bool reaped() {
        if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
        return ended;
    }
    std::string output() const { return readFile(out); }

    pid_t pid = -1;
    int status = -1;

  private:
    std::string out;
    bool ended = false;
};

// A shipped picture missing from the data: the game names it on its output and waits for a
// key, and a quit request (the window closed, Ctrl+C, SIGTERM) ends that wait and the
// program, as a quit during loading does.
TEST(StartupProgram, AQuitEndsTheWaitForAKeyAfterAMissingPicture) {
    const std::string missing = "gfx/packs/Classic/menu/menu_background.png";
    ASSERT_TRUE(fs::is_regular_file(fs::path("data") / missing)) << "no such file in the data";
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), missing);
    fs::remove(dir.file("data/" + missing)); // the empty directory standing in for it

    RunningProgram game(dir);
    ASSERT_GT(game.pid, 0);
    ASSERT_TRUE(
        game.pollFor(kStartupSeconds, [&] { return game.output().find(missing) != std::string::npos; }))
        << "the output never named the missing file:\n"
        << game.output();
    ASSERT_FALSE(game.reaped()) << "the program ended before the wait:\n" << game.output();

    kill(game.pid, SIGTERM);
    ASSERT_TRUE(game.pollFor(10, [&] { return game.reaped(); })) << "SIGTERM did not end the wait";
    EXPECT_TRUE(WIFEXITED(game.status) && WEXITSTATUS(game.status) == 0) << "wait status " << game.status;
    const std::string output = game.output();
    EXPECT_NE(output.find(" ERROR: Couldn't load data/" + missing + ": "), std::string::npos) << output;
    EXPECT_NE(output.find("---------------- EXIT DURING LOADING ----------------"), std::string::npos)
        << output;
}

// A menu tune cut short, as a download stopped on a disk that reserved the whole file leaves it
// (here the generated tune with a hole past 2 GiB after it), is passed over with its message
// instead of holding the loading for minutes: the game loads the rest and waits at its splash,
// and SIGTERM ends it there with status 0.
TEST(StartupProgram, AMenuTuneCutShortIsPassedOverAndSIGTERMEndsTheGame) {
    const std::string tune = "data/music/Hopbrawl/special/menu.ogg";
    ASSERT_TRUE(fs::is_regular_file(tune)) << "no such file in the data";
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), fs::path(tune).lexically_relative("data"));
    fs::remove(dir.file(tune)); // the empty directory standing in for it
    const std::string cutShort = dir.write(tune, readFile(tune));
    fs::resize_file(cutShort, fs::file_size(cutShort) + (uintmax_t(2) << 30) + 1); // a hole: no disk

    RunningProgram game(dir);
    ASSERT_GT(game.pid, 0);
    const std::string lastSound = "load data/sfx/packs/Classic/stun.wav...";
    ASSERT_TRUE(
        game.pollFor(kStartupSeconds, [&] { return game.output().find(lastSound) != std::string::npos; }))
        << "the game did not load past its menu tune:\n"
        << game.output();
    ASSERT_FALSE(game.reaped()) << "the program ended at its splash:\n" << game.output();

    kill(game.pid, SIGTERM);
    ASSERT_TRUE(game.pollFor(10, [&] { return game.reaped(); })) << "SIGTERM did not end the game";
    EXPECT_TRUE(WIFEXITED(game.status) && WEXITSTATUS(game.status) == 0) << "wait status " << game.status;
    const std::string output = game.output();
    expectLinesInOrder(output, {"load " + tune + "...",
                                "Error Loading Music: the file holds no whole Ogg stream: it ends without "
                                "its last page",
                                lastSound, "---------------- EXIT DURING LOADING ----------------"});
}

// The output sent to a file is written line by line, not held until the program ends: the
// line naming a damaged map is there while the game still waits on its splash screen.
TEST(StartupProgram, ItsOutputReachesAFileLineByLine) {
    const std::string damaged = "maps/Mine_Cut.map";
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), damaged);
    fs::remove(dir.file("data/" + damaged));
    dir.write("data/" + damaged, "cut!!!");

    RunningProgram game(dir);
    ASSERT_GT(game.pid, 0);
    const std::string line = " ERROR: Map file ended early: " + damaged;
    EXPECT_TRUE(game.pollFor(kStartupSeconds, [&] { return game.output().find(line) != std::string::npos; }))
        << "the line did not reach the file while the program ran:\n"
        << game.output();
    EXPECT_FALSE(game.reaped()) << "the program ended on its own:\n" << game.output();
}

// Started with its standard output closed (as a launcher or a cron job may start it), the
// game logs into no file it opens: its descriptor 1 is /dev/null while it runs, here once it
// waits at the splash with its music open.
TEST(StartupProgram, StartedWithItsOutputClosedItWritesItsLogToDevNull) {
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), {});
    RunningProgram game(dir, STDOUT_FILENO);
    ASSERT_GT(game.pid, 0);
    const fs::path process = "/proc/" + std::to_string(game.pid);
    const fs::path descriptors = process / "fd";
    // Asked of the game itself: until the child has become the game, it holds this test
    // program's descriptors.
    const fs::path executable = fs::canonical(HOPBRAWL_EXECUTABLE);
    const auto musicOpen = [&] {
        std::error_code error;
        if (fs::read_symlink(process / "exe", error) != executable) return false;
        for (const auto& entry : fs::directory_iterator(descriptors, error))
            if (fs::read_symlink(entry.path(), error).extension() == ".ogg") return true;
        return false;
    };
    ASSERT_TRUE(game.pollFor(kStartupSeconds, musicOpen)) << "the game never opened its music";
    std::error_code error;
    EXPECT_EQ(fs::read_symlink(descriptors / "1", error).string(), "/dev/null") << error.message();
    EXPECT_FALSE(game.reaped()) << "the game ended, wait status " << game.status;
}

} // namespace
