// Where the terminal keeps a stack of titles, read before SDL starts: standard output is a
// terminal whose terminfo entry saves the title in its smcup and restores it in its rmcup.
// (The game drawn on a terminal giving it back its title is in e2e/terminal_test.cpp.)

#include "platform/terminal_title.h"
#include "support/child_process.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Standard output on `fd` and TERM as given (unset for none) for the lifetime of the object.
class OutputAndTerm {
  public:
    OutputAndTerm(int fd, const char* term) : savedOutput(dup(STDOUT_FILENO)) {
        if (const char* was = std::getenv("TERM")) savedTerm = was;
        if (term)
            setenv("TERM", term, 1);
        else
            unsetenv("TERM");
        std::fflush(stdout);
        dup2(fd, STDOUT_FILENO);
    }
    ~OutputAndTerm() {
        std::fflush(stdout);
        dup2(savedOutput, STDOUT_FILENO);
        close(savedOutput);
        if (savedTerm)
            setenv("TERM", savedTerm->c_str(), 1);
        else
            unsetenv("TERM");
    }
    OutputAndTerm(const OutputAndTerm&) = delete;
    OutputAndTerm& operator=(const OutputAndTerm&) = delete;

  private:
    int savedOutput;
    std::optional<std::string> savedTerm;
};

TEST(TerminalTitle, OnlyATerminalWhoseEntrySavesAndRestoresTheTitleKeepsAStack) {
    int master = -1, terminal = -1;
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    const int null = open("/dev/null", O_WRONLY);
    ASSERT_GE(null, 0);
    // Entries of our own, each with one half of the title stack or both, compiled by the
    // terminfo compiler into a folder of their own.
    TempDir dir;
    const std::string source = dir.write("entries", "title-both|saves and restores the title,\n"
                                                    "\tsmcup=\\E[?1049h\\E[22;0;0t, rmcup=\\E[?1049l\\E[23;0;0t,\n"
                                                    "title-save-only|saves the title and never restores it,\n"
                                                    "\tsmcup=\\E[?1049h\\E[22;0;0t, rmcup=\\E[?1049l,\n"
                                                    "title-restore-only|restores a title it never saved,\n"
                                                    "\tsmcup=\\E[?1049h, rmcup=\\E[?1049l\\E[23;0;0t,\n");
    const std::string entries = dir.file("terminfo");
    ASSERT_TRUE(inChild([&] {
        execlp("tic", "tic", "-o", entries.c_str(), source.c_str(), static_cast<char*>(nullptr));
        return false;
    })) << "tic did not compile the entries";
    struct Case {
        const char* name;
        int output;
        const char* term;
        bool stack;
        bool ownEntry = false;
    };
    const Case cases[] = {
        {"both halves", terminal, "title-both", true, true},
        {"a save never restored", terminal, "title-save-only", false, true},
        {"a restore never saved", terminal, "title-restore-only", false, true},
        {"xterm", terminal, "xterm", true},
        {"an entry built on xterm's", terminal, "xterm-256color", true},
        {"an alternate screen without the title", terminal, "screen", false},
        {"no alternate screen", terminal, "vt100", false},
        {"a terminal unknown to terminfo", terminal, "no-such-terminal", false},
        {"no TERM", terminal, nullptr, false},
        {"standard output no terminal", null, "xterm", false},
    };
    for (const Case& c : cases) {
        bool stack;
        {
            // The test's own messages go to its output, so it is lent only for the look.
            std::optional<ScopedEnv> ownEntries;
            if (c.ownEntry) ownEntries.emplace("TERMINFO", entries.c_str());
            OutputAndTerm on(c.output, c.term);
            stack = terminal_titleBeforeVideo();
        }
        EXPECT_EQ(stack, c.stack) << c.name;
    }
    // Nothing is written to the terminal while it is only looked at.
    char byte;
    const int flags = fcntl(master, F_GETFL);
    fcntl(master, F_SETFL, flags | O_NONBLOCK);
    EXPECT_LT(read(master, &byte, 1), 1);
    close(null);
    close(master);
    close(terminal);
}

} // namespace
