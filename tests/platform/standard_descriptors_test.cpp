// Descriptors 0, 1 and 2 open from the start: each one that was closed is opened on /dev/null,
// before the program's static initialisers, and each one that was open is left as it was.
// (Every program started with one closed is in e2e/ for the game and in
// tools/output/check_program_outputs.sh for the others.)

#include "platform/standard_descriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Names the descriptor to report on in this program run again by the test below.
const char kReportVariable[] = "HOPBRAWL_TEST_DESCRIPTORS_REPORT";

// What descriptor `fd` is open on, as the checks name it: "/dev/null for reading", "a pipe for
// writing", ..., or "closed".
std::string whatIsOpen(int fd) {
    struct stat info, null;
    if (fstat(fd, &info) != 0) return "closed";
    const int mode = fcntl(fd, F_GETFL) & O_ACCMODE;
    const std::string how = mode == O_RDONLY ? " for reading" : mode == O_WRONLY ? " for writing" : "";
    if (S_ISFIFO(info.st_mode)) return "a pipe" + how;
    if (stat("/dev/null", &null) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == null.st_rdev)
        return "/dev/null" + how;
    return "something else";
}

std::string describeAll() {
    std::string line;
    for (int fd = 0; fd <= 2; ++fd)
        line += (fd ? "; " : "") + std::to_string(fd) + ": " + whatIsOpen(fd);
    return line;
}

// What a child reports on its pipe, which it is given above the three: it runs `body` with
// the descriptors of `closed` (a bit each) closed and the others open on a pipe of their own.
std::string childReport(unsigned closed, const std::function<std::string(int out)>& body) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        const int out = fcntl(report[1], F_DUPFD_CLOEXEC, 10);
        int kept[2];
        if (out < 0 || pipe(kept) != 0) _exit(1);
        for (int fd = 0; fd <= 2; ++fd) {
            if (closed & (1u << fd))
                close(fd);
            else
                dup2(fd == 0 ? kept[0] : kept[1], fd);
        }
        const std::string line = body(out);
        const bool wrote = write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        _exit(wrote ? 0 : 1);
    }
    close(report[1]);
    std::string line;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        line += " (the child failed)";
    return line;
}

// What the descriptors are open on after `closed` were closed and reopened.
std::string expectedAfter(unsigned closed) {
    std::string line;
    for (int fd = 0; fd <= 2; ++fd)
        line += (fd ? "; " : "") + std::to_string(fd) + ": " +
                ((closed & (1u << fd)) ? "/dev/null" : "a pipe") +
                (fd == 0 ? " for reading" : " for writing");
    return line;
}

TEST(StandardDescriptors, EachClosedOneIsOpenedOnDevNullAndAnOpenOneLeftAsItWas) {
    for (unsigned closed = 0; closed < 8; ++closed) {
        const std::string report = childReport(closed, [](int) {
            const unsigned answer = openStandardDescriptors();
            return "answered " + std::to_string(answer) + "; " + describeAll();
        });
        EXPECT_EQ(report, "answered " + std::to_string(closed) + "; " + expectedAfter(closed));
    }
}

// This file's static initialiser, of the default priority like every other, in this program
// run again with some descriptors closed: it reports what the three are open on by then and
// which the opening remembers as closed, and ends the run there.
[[maybe_unused]] const bool g_reportedBeforeMain = [] {
    const char* to = std::getenv(kReportVariable);
    if (!to) return false;
    std::string line = describeAll() + "; closed at start:";
    for (int fd = 0; fd <= 2; ++fd)
        if (standardDescriptorWasClosed(fd)) line += " " + std::to_string(fd);
    const bool wrote = write(std::atoi(to), line.data(), line.size()) == static_cast<ssize_t>(line.size());
    _exit(wrote ? 0 : 1);
}();

// A program linking the opening starts with the three open before its static initialisers run
// (the game's catalogues open their folders while constructed), and remembers which were closed.
TEST(StandardDescriptors, TheyAreOpenBeforeTheStaticInitialisers) {
    for (unsigned closed = 1; closed < 8; ++closed) {
        const std::string report = childReport(closed, [](int out) {
            const int reportTo = fcntl(out, F_DUPFD, 10); // kept open through exec
            setenv(kReportVariable, std::to_string(reportTo).c_str(), 1);
            execl("/proc/self/exe", "standard_descriptors_test", static_cast<char*>(nullptr));
            return std::string("no exec");
        });
        std::string expected = expectedAfter(closed) + "; closed at start:";
        for (int fd = 0; fd <= 2; ++fd)
            if (closed & (1u << fd)) expected += " " + std::to_string(fd);
        EXPECT_EQ(report, expected);
    }
}

} // namespace
