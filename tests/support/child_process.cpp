#include "support/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace {

constexpr uid_t kNobody = 65534;

// Written by the alarm's handler, where only async-signal-safe calls may run.
char alarmMessage[96];
size_t alarmMessageLength = 0;

// Where an ordinary user's temporary directory goes: the system's temporary directory, or,
// run by root, /tmp where that user cannot enter it.
std::string ordinaryUserTempParent() {
    const std::string system = std::filesystem::temp_directory_path().string();
    if (geteuid() != 0) return system; // the tests stay this user: any folder it made will do
    const bool enters = inChild([&] { return dropRoot() && access(system.c_str(), X_OK) == 0; });
    return enters ? system : "/tmp";
}

} // namespace

bool inChild(const std::function<bool()>& body, unsigned seconds) {
    // Output buffered before the fork would otherwise be written by both processes.
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        // A group of its own, so that the alarm also stops a program the body runs (which
        // would otherwise go on blocking after the child is gone).
        setpgid(0, 0);
        const int length = snprintf(alarmMessage, sizeof alarmMessage,
                                    "inChild: still busy after %u s, stopped by its alarm\n", seconds);
        alarmMessageLength = length > 0 ? size_t(length) : 0;
        // SDL's video start-up ignores the alarm signal unless it has a handler already, so
        // the child gives it one that ends it.
        signal(SIGALRM, [](int) {
            const ssize_t written = write(STDERR_FILENO, alarmMessage, alarmMessageLength);
            (void)written; // the stop below is what matters
            kill(0, SIGKILL);
        });
        alarm(seconds);
        _exit(body() ? 0 : 1);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool dropRoot() {
    if (geteuid() != 0) return true;
    // Root's supplementary groups go too: group root could still read what the user may not.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

OrdinaryUserTempDir::OrdinaryUserTempDir() : TempDir(ordinaryUserTempParent()) {}

bool becomeOrdinaryUser(const OrdinaryUserTempDir& dir) {
    if (geteuid() != 0) return true;
    return chown(dir.path().c_str(), kNobody, kNobody) == 0 && dropRoot();
}
