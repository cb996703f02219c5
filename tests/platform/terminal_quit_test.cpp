// The terminal game's quit handling, below the game: what it reads of the terminal before SDL
// takes it, and that it takes nothing over from SDL under any other driver. (The game itself,
// ended on a terminal, is in e2e/terminal_test.cpp.)

#include "platform/terminal_quit.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

// Standard input on `fd` for the lifetime of the object.
class StandardInputOn {
  public:
    explicit StandardInputOn(int fd) : saved(dup(STDIN_FILENO)) { dup2(fd, STDIN_FILENO); }
    ~StandardInputOn() {
        dup2(saved, STDIN_FILENO);
        close(saved);
    }
    StandardInputOn(const StandardInputOn&) = delete;
    StandardInputOn& operator=(const StandardInputOn&) = delete;

  private:
    int saved;
};

// The interrupt key is the one the terminal turns into SIGINT: its own VINTR, while ISIG is on
// and the key is not disabled; none on a terminal that sends no SIGINT, or on no terminal.
TEST(TerminalQuit, TheInterruptKeyIsTheOneTheTerminalSendsSigintFor) {
    struct Case {
        const char* name;
        bool isig;
        cc_t vintr;
        int key;
    };
    const Case cases[] = {
        {"Ctrl+C", true, 0x03, 0x03},
        {"another key", true, 0x18, 0x18},
        {"no SIGINT from the terminal", false, 0x03, -1},
        {"the key disabled", true, _POSIX_VDISABLE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int master = -1, slave = -1;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        termios mode;
        ASSERT_EQ(tcgetattr(slave, &mode), 0);
        mode.c_cc[VINTR] = c.vintr;
        if (c.isig)
            mode.c_lflag |= ISIG;
        else
            mode.c_lflag &= ~static_cast<tcflag_t>(ISIG);
        ASSERT_EQ(tcsetattr(slave, TCSANOW, &mode), 0);
        {
            StandardInputOn input(slave);
            EXPECT_EQ(terminal_beforeVideo().interruptKey, c.key);
        }
        close(master);
        close(slave);
    }
    const int null = open("/dev/null", O_RDONLY);
    ASSERT_GE(null, 0);
    {
        StandardInputOn input(null);
        EXPECT_EQ(terminal_beforeVideo().interruptKey, -1) << "standard input no terminal";
    }
    close(null);
}

void noteSignal(int) {}

// Only a quit signal still at its default is taken over, as SDL does in a window: one the game
// was started with ignored (nohup, a background job of a script) or handled stays as it was.
TEST(TerminalQuit, OnlyAQuitSignalAtItsDefaultIsTakenOver) {
    struct Case {
        const char* name;
        void (*handler)(int);
        bool atDefault;
    };
    const Case cases[] = {
        {"at its default", SIG_DFL, true},
        {"ignored", SIG_IGN, false},
        {"handled", noteSignal, false},
    };
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction saved;
        ASSERT_EQ(sigaction(signal, nullptr, &saved), 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(strsignal(signal)) + ", " + c.name);
            struct sigaction action {};
            action.sa_handler = c.handler;
            sigemptyset(&action.sa_mask);
            ASSERT_EQ(sigaction(signal, &action, nullptr), 0);
            const TerminalBeforeVideo before = terminal_beforeVideo();
            EXPECT_EQ(signal == SIGINT ? before.sigintAtDefault : before.sigtermAtDefault, c.atDefault);
        }
        sigaction(signal, &saved, nullptr);
    }
}

// Under any driver but the terminal's, SDL keeps its own signal handlers and no key quits.
TEST(TerminalQuit, UnderAnotherDriverSdlKeepsItsSignalsAndNoKeyQuits) {
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    char driver[16];
    ASSERT_NE(SDL_VideoDriverName(driver, sizeof driver), nullptr);
    ASSERT_STRNE(driver, "caca");
    struct sigaction intBefore, termBefore, intAfter, termAfter;
    sigaction(SIGINT, nullptr, &intBefore);
    sigaction(SIGTERM, nullptr, &termBefore);

    TerminalBeforeVideo before;
    before.interruptKey = 0x03;
    before.sigintAtDefault = true;
    before.sigtermAtDefault = true;
    terminal_quitAsInAWindow(before);

    sigaction(SIGINT, nullptr, &intAfter);
    sigaction(SIGTERM, nullptr, &termAfter);
    EXPECT_EQ(intAfter.sa_handler, intBefore.sa_handler);
    EXPECT_EQ(termAfter.sa_handler, termBefore.sa_handler);
    EXPECT_EQ(SDL_GetEventFilter(), nullptr);
    sigaction(SIGINT, &intBefore, nullptr);
    sigaction(SIGTERM, &termBefore, nullptr);
    SDL_SetEventFilter(nullptr);
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
