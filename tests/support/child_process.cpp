#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kAlarmStatus = 124; // as timeout(1) ends a command it stops
constexpr uid_t kNobody = 65534;

} // namespace

bool inChild(const std::function<bool()>& body, unsigned seconds) {
    // Output buffered before the fork would otherwise be written by both processes.
    fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        // SDL's video start-up ignores the alarm signal unless it has a handler already, so
        // the child gives it one that ends it.
        signal(SIGALRM, [](int) { _exit(kAlarmStatus); });
        alarm(seconds);
        _exit(body() ? 0 : 1);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool becomeOrdinaryUser(const std::string& dir) {
    if (geteuid() != 0) return true;
    return chown(dir.c_str(), kNobody, kNobody) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}
