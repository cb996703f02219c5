// The game drawn on a terminal: the real executable in a pseudo-terminal without an X
// display, where SDL draws it as coloured letters (its "caca" driver) and the terminal
// library sets the terminal raw. Its interrupt key, SIGINT and SIGTERM end it as in a
// window: the options saved, the terminal given back as it was with its title, status 0.
// Started with its standard input closed, it reads no file as its keys.

#include "platform/sound_manifest.h"
#include "support/data_mirror.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Start-up to the menu takes well under a second alone, but far longer in a sanitizer build
// on a machine whose every core is busy; the limits only name a hang.
constexpr unsigned kStartupSeconds = 60;
constexpr unsigned kEndSeconds = 30;

// The terminal's latest output is kept for the checks and the failure messages (the game
// redraws the whole terminal every frame): twice what one turn of reading takes in, so
// that text that came in the last turn is always there whole.
constexpr size_t kReadBytes = 64 * 1024;
constexpr int kReadsATurn = 8;
constexpr size_t kKeptOutput = 2 * kReadsATurn * kReadBytes;

const char kControlX = 0x18;

// The escape sequences the checks look for, each noted by where it starts in the whole output
// as that streams by (the harness keeps only the latest part of it): the terminal's title set
// ("ESC ]0;"), the title saved on and restored from the terminal's stack ("ESC [22;...t",
// "ESC [23;...t"), and the cursor sent home, which the drawing does once a frame ("ESC [H").
class SequenceMarks {
  public:
    void feed(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i, ++offset) {
            const char c = data[i];
            if (c == '\033') {
                pending.assign(1, c);
                start = offset;
            } else if (!pending.empty()) {
                pending += c;
                note();
            }
        }
    }
    // How many frames were drawn after the place `from` of the output.
    size_t framesAfter(size_t from) const {
        return static_cast<size_t>(
            std::count_if(homes.begin(), homes.end(), [&](size_t at) { return at > from; }));
    }

    std::vector<size_t> titles, saves, restores, homes;

  private:
    // The sequence gathered so far: noted once whole, dropped once it can be none of those.
    void note() {
        const bool control = pending[1] == '[';
        if (pending == "\033]0;") {
            titles.push_back(start);
        } else if (control && pending.size() > 2 && pending.back() >= 0x40 && pending.back() <= 0x7e) {
            if (pending == "\033[H") homes.push_back(start);
            if (pending.back() == 't' && pending.compare(0, 5, "\033[22;") == 0) saves.push_back(start);
            if (pending.back() == 't' && pending.compare(0, 5, "\033[23;") == 0) restores.push_back(start);
        } else if ((control || std::string("\033]0;").compare(0, pending.size(), pending) == 0) &&
                   pending.size() < kLongest) {
            return; // not whole yet
        }
        pending.clear();
    }

    static constexpr size_t kLongest = 16;
    std::string pending; // the sequence being read, empty outside one
    size_t start = 0;    // where it started
    size_t offset = 0;   // the place in the whole output of the byte being read
};

// The game started on the slave side of a pseudo-terminal of 80x24, as from a shell with no
// X display (with its standard input closed when `inputClosed`), on a terminal of type
// `term`; the drawing library's own choice of output, unless `cacaDriver` names one. The test
// keeps the slave open too, so that the terminal's mode can still be read once the game has
// ended. A game still running when the object goes away is killed.
class TerminalGame {
  public:
    TerminalGame(const TempDir& dir, char interruptKey, bool inputClosed = false, const char* term = "xterm",
                 const char* cacaDriver = nullptr) {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 80;
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
        termios mode;
        if (tcgetattr(slave, &mode) != 0) return;
        mode.c_cc[VINTR] = static_cast<cc_t>(interruptKey);
        if (tcsetattr(slave, TCSANOW, &mode) != 0 || tcgetattr(slave, &before) != 0) return;

        fflush(stdout);
        fflush(stderr);
        pid = fork();
        if (pid != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(master);
        // As a shell starts it: a terminal of its own, the quit signals at their default.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (login_tty(slave) != 0 || chdir(dir.path().c_str()) != 0) _exit(127);
        if (inputClosed) close(STDIN_FILENO);
        setenv("PWD", dir.path().c_str(), 1);
        unsetenv("DISPLAY");
        if (cacaDriver)
            setenv("CACA_DRIVER", cacaDriver, 1);
        else
            unsetenv("CACA_DRIVER");
        setenv("TERM", term, 1);
        // Without a display SDL takes the first of its drivers that opens: a text console
        // with a frame buffer would open that one first. The terminal driver is named.
        setenv("SDL_VIDEODRIVER", "caca", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(HOPBRAWL_EXECUTABLE, HOPBRAWL_EXECUTABLE, static_cast<char*>(nullptr));
        _exit(127);
    }
    ~TerminalGame() {
        if (pid > 0 && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
    TerminalGame(const TerminalGame&) = delete;
    TerminalGame& operator=(const TerminalGame&) = delete;

    bool started() const { return pid > 0; }

    // Reads the terminal until `text` comes after what the last wait found, the game ends
    // or `seconds` pass; answers whether it came. `foundAt` is then its place in the whole
    // output.
    bool waitFor(const std::string& text, unsigned seconds) {
        return readUntil(seconds, [&] {
            const size_t at = output.find(text, searchFrom);
            if (at == std::string::npos) return false;
            searchFrom = at + text.size();
            foundAt = cut + at;
            return true;
        });
    }

    // Reads the terminal until `frames` frames were drawn after the place `from` of the whole
    // output, `text` comes after what the last wait found, the game ends or `seconds` pass;
    // answers whether the frames were drawn and the text did not come.
    bool waitForFramesWithout(size_t from, size_t frames, const std::string& text, unsigned seconds) {
        bool came = false;
        const bool drawn = readUntil(seconds, [&] {
            came = output.find(text, searchFrom) != std::string::npos;
            return came || marks.framesAfter(from) >= frames;
        });
        return drawn && !came;
    }

    // Reads the terminal until the game ends or `seconds` pass; answers whether it ended.
    bool waitForEnd(unsigned seconds) {
        readUntil(seconds, [] { return false; });
        return ended;
    }

    // Whether the game still runs; once it has ended, its wait status is in `status`.
    bool running() {
        if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
        return !ended;
    }

    void type(char key) { (void)!write(master, &key, 1); }

    // The terminal's latest output, its control characters shown as '.'.
    std::string shownOutput() const {
        std::string shown = output.substr(output.size() > 2000 ? output.size() - 2000 : 0);
        for (char& c : shown)
            if ((c < ' ' || c > '~') && c != '\n') c = '.';
        return shown;
    }

    pid_t pid = -1;
    int status = -1;
    termios before{};
    std::string output; // the latest kKeptOutput bytes
    size_t cut = 0;     // the bytes of the whole output before them
    size_t foundAt = 0;
    SequenceMarks marks;
    int master = -1;
    int slave = -1;

  private:
    bool readUntil(unsigned seconds, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (true) {
            // Drained also while nothing is awaited: a game whose terminal is full stops.
            drain();
            if (done()) return true;
            if (ended || std::chrono::steady_clock::now() > deadline) return false;
            if (waitpid(pid, &status, WNOHANG) == pid) ended = true; // its last output next turn
        }
    }

    // Reads what has come, waiting up to 50 ms for some while the game runs; a bounded
    // number of reads, so that a game drawing without pause still lets the caller look.
    void drain() {
        pollfd ready{master, POLLIN, 0};
        char buffer[kReadBytes];
        for (int reads = 0; reads < kReadsATurn; ++reads) {
            const int waitMs = ended || reads > 0 ? 0 : 50;
            if (poll(&ready, 1, waitMs) <= 0 || !(ready.revents & POLLIN)) return;
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got <= 0) return;
            output.append(buffer, static_cast<size_t>(got));
            marks.feed(buffer, static_cast<size_t>(got));
            if (output.size() > kKeptOutput) {
                const size_t erased = output.size() - kKeptOutput;
                output.erase(0, erased);
                cut += erased;
                searchFrom = searchFrom > erased ? searchFrom - erased : 0;
            }
        }
    }

    size_t searchFrom = 0;
    bool ended = false;
};

bool sameMode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

struct EndCase {
    const char* name;
    char interruptKey; // the terminal's, set before the game starts
    std::function<void(TerminalGame&)> end;
};

// The game started in a scratch folder (where PWD points: the options file) and taken to
// its main menu, then ended by the case's way.
void endAtTheMenu(const EndCase& c) {
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), {});
    TerminalGame game(dir, c.interruptKey);
    ASSERT_TRUE(game.started()) << "no pseudo-terminal or no fork";

    // The splash reads its first keys once the loading section has begun: Space there skips
    // the logo. It waits for a key once the last sound is loaded: Return there ends it. (The
    // terminal driver takes a key typed again as the key still held, so the two differ.)
    ASSERT_TRUE(game.waitFor("---------------- loading ----------------", kStartupSeconds))
        << "the game did not start:\n"
        << game.shownOutput();
    game.type(' ');
    const std::string lastSound =
        fs::path(std::end(g_GameSoundManifest)[-1].path).filename().string() + "...";
    ASSERT_TRUE(game.waitFor(lastSound, kStartupSeconds)) << "loading did not end:\n" << game.shownOutput();
    game.type('\r');
    ASSERT_TRUE(game.waitFor("---------------- ready, steady, go! ----------------", kStartupSeconds))
        << "the splash did not end at Return:\n"
        << game.shownOutput();

    c.end(game);
    ASSERT_TRUE(game.waitForEnd(kEndSeconds)) << "the game did not end:\n" << game.shownOutput();
    EXPECT_TRUE(WIFEXITED(game.status) && WEXITSTATUS(game.status) == 0)
        << "wait status " << game.status << "\n"
        << game.shownOutput();
    EXPECT_NE(game.output.find("---------------- shutdown ----------------"), std::string::npos)
        << game.shownOutput();
    EXPECT_TRUE(fs::is_regular_file(dir.file(".rvk.options.bin"))) << "the options were not saved";
    termios after;
    ASSERT_EQ(tcgetattr(game.slave, &after), 0);
    EXPECT_TRUE(sameMode(game.before, after)) << "the terminal was not given back as it was";

    // Its title too: saved on the terminal's stack before the drawing library's first title,
    // and every save restored, the last restore after the last title.
    const SequenceMarks& marks = game.marks;
    ASSERT_FALSE(marks.titles.empty()) << "no title was set";
    ASSERT_FALSE(marks.saves.empty()) << "the title was never saved";
    EXPECT_LT(marks.saves.front(), marks.titles.front()) << "the first title came before the first save";
    EXPECT_EQ(marks.restores.size(), marks.saves.size());
    ASSERT_FALSE(marks.restores.empty()) << "the title was never restored";
    EXPECT_GT(marks.restores.back(), marks.titles.back()) << "the last title came after the last restore";
}

// The game at its main menu is ended by its terminal's interrupt key typed (whichever key
// that is) or by a signal, as in a window: the options file written, the shutdown done, the
// terminal's mode as before the game, status 0.
TEST(TerminalGame, InterruptKeyAndQuitSignalsEndItAsInAWindow) {
    const EndCase cases[] = {
        {"Ctrl+C typed", '\003', [](TerminalGame& game) { game.type('\003'); }},
        {"another interrupt key typed", kControlX, [](TerminalGame& game) { game.type(kControlX); }},
        {"SIGINT", '\003', [](TerminalGame& game) { kill(game.pid, SIGINT); }},
        {"SIGTERM", '\003', [](TerminalGame& game) { kill(game.pid, SIGTERM); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        endAtTheMenu(c);
    }
}

// Started with its standard input closed (as a launcher or a cron job may start it), the game
// takes no file it opens as its keys: its descriptor 0 is /dev/null, and with no key typed it
// stays at the splash frame after frame, each frame reading the keys. (A music file that took
// descriptor 0 ended the splash within the first frames of the wait.)
TEST(TerminalGame, StartedWithItsInputClosedItWaitsAtTheSplash) {
    TempDir dir;
    mirrorData(fs::current_path() / "data", dir.file("data"), {});
    TerminalGame game(dir, '\003', true);
    ASSERT_TRUE(game.started()) << "no pseudo-terminal or no fork";

    // Once the last sound is loaded, the splash waits for a key.
    const std::string lastSound =
        fs::path(std::end(g_GameSoundManifest)[-1].path).filename().string() + "...";
    ASSERT_TRUE(game.waitFor(lastSound, kStartupSeconds)) << "loading did not end:\n" << game.shownOutput();
    const std::string input = "/proc/" + std::to_string(game.pid) + "/fd/0";
    std::error_code error;
    EXPECT_EQ(fs::read_symlink(input, error).string(), "/dev/null") << error.message();

    const size_t frames = 60;
    EXPECT_TRUE(game.waitForFramesWithout(game.foundAt, frames, "ready, steady, go!", kStartupSeconds))
        << "the splash was not drawn " << frames << " times before it ended:\n"
        << game.shownOutput();
    EXPECT_TRUE(game.running()) << "the game ended:\n" << game.shownOutput();
}

// Where the drawing library does not start (here it is told to draw through an output it does
// not have), the game ends with the message and a failure status, and the terminal keeps its
// mode and its title: saved and restored once where it keeps a stack of titles, left alone where
// it keeps none.
TEST(TerminalGame, WhereTheDrawingLibraryDoesNotStartTheTitleIsLeftAsItWas) {
    struct Case {
        const char* term;
        size_t saves;
    };
    for (const Case& c : {Case{"xterm", 1}, Case{"vt100", 0}}) {
        SCOPED_TRACE(c.term);
        TempDir dir;
        mirrorData(fs::current_path() / "data", dir.file("data"), {});
        TerminalGame game(dir, '\003', false, c.term, "no-such-output");
        ASSERT_TRUE(game.started()) << "no pseudo-terminal or no fork";
        ASSERT_TRUE(game.waitForEnd(kEndSeconds)) << "the game did not end:\n" << game.shownOutput();
        EXPECT_TRUE(WIFEXITED(game.status) && WEXITSTATUS(game.status) == 1)
            << "wait status " << game.status << "\n"
            << game.shownOutput();
        EXPECT_NE(game.output.find("Couldn't initialize SDL: "), std::string::npos) << game.shownOutput();
        termios after;
        ASSERT_EQ(tcgetattr(game.slave, &after), 0);
        EXPECT_TRUE(sameMode(game.before, after)) << "the terminal was not given back as it was";
        EXPECT_TRUE(game.marks.titles.empty()) << game.shownOutput();
        EXPECT_EQ(game.marks.saves.size(), c.saves);
        EXPECT_EQ(game.marks.restores.size(), c.saves);
        if (c.saves > 0 && !game.marks.restores.empty()) {
            EXPECT_GT(game.marks.restores.front(), game.marks.saves.front()) << "restored before it was saved";
        }
    }
}

} // namespace
