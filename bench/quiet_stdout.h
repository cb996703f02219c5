#pragma once

#include <cstdio>

#include <unistd.h>

// Sends standard output to /dev/null for its lifetime: the game logs every file it loads,
// and the figures are about the work, not the terminal.
class QuietStdout {
  public:
    QuietStdout() {
        fflush(stdout);
        saved = dup(fileno(stdout));
        if (!freopen("/dev/null", "w", stdout)) saved = -1;
    }
    ~QuietStdout() {
        fflush(stdout);
        if (saved >= 0) {
            dup2(saved, fileno(stdout));
            close(saved);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

  private:
    int saved = -1;
};
