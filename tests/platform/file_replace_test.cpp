#include "platform/file_replace.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

// Sets the process's umask for one scope.
class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : previous(umask(mask)) {}
    ~ScopedUmask() { umask(previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t previous;
};

// The names in a directory.
std::set<std::string> namesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename());
    return names;
}

// The id of a process that has ended and been reaped.
pid_t endedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A save of `size` bytes that the file size limit kills midway, in a child, as a crash or a
// kill would stop the game during a save; true when it died of it.
bool saveKilledMidway(const std::string& path, size_t size) {
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit = {512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string bytes(size, 'k');
        ReplaceFileContents(path, bytes.data(), bytes.size());
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

} // namespace

// Only a plain file at the name lends the new file its permissions. Whatever else stands
// there, a link above all (to a device anyone may write, or to somebody's file), is
// replaced by a file nobody but its owner may write, even under an umask that takes nothing
// away; what a link pointed to is left alone.
TEST(FileReplace, OnlyAPlainFileAtTheNameKeepsItsPermissions) {
    const ScopedUmask open(0);
    TempDir dir;
    const std::string path = dir.file("saved.txt");
    const std::string target = dir.file("target.txt");
    struct Case {
        const char* what;
        std::function<void()> make;
        mode_t mode;
    };
    // A plain file of the given mode at the name.
    auto plain = [&](mode_t mode) {
        return [&, mode] {
            dir.write("saved.txt", "old");
            chmod(path.c_str(), mode);
        };
    };
    const Case cases[] = {
        {"nothing", [] {}, 0644},
        {"a plain file of mode 0600", plain(0600), 0600},
        {"a plain file of mode 0664", plain(0664), 0664},
        {"a plain file its owner may write but not read", plain(0200), 0600},
        {"a link to /dev/null", [&] { symlink("/dev/null", path.c_str()); }, 0644},
        {"a link to a file anyone may write",
         [&] {
             dir.write("target.txt", "theirs");
             chmod(target.c_str(), 0666);
             symlink(target.c_str(), path.c_str());
         },
         0644},
        {"a named pipe", [&] { mkfifo(path.c_str(), 0666); }, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        ASSERT_TRUE(ReplaceFileContents(path, "new", 3));
        struct stat info;
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(readFile(path), "new");
        unlink(path.c_str());
    }
    EXPECT_EQ(readFile(target), "theirs");
    struct stat info;
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
}

// A save that cannot be made says why through errno, leaves what stood at the name as it
// was and no temporary file behind; the reporting save names the file and the reason.
TEST(FileReplace, AFailedSaveTellsWhy) {
    TempDir dir;
    const std::string folder = dir.mkdir("folder");
    const std::string path = folder + "/saved.txt";
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);

    errno = 0;
    EXPECT_FALSE(ReplaceFileContents(path, "new", 3));
    EXPECT_EQ(errno, EISDIR);
    struct stat info;
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));

    testing::internal::CaptureStdout();
    EXPECT_FALSE(SaveFileContents(path, "new", 3));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not save " + path + ": Is a directory\n");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(SaveFileContents(dir.file("missing/saved.txt"), "new", 3));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not save " + dir.file("missing/saved.txt") + ": No such file or directory\n");

    rmdir(path.c_str());
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a temporary file was left behind";
}

// A save replaces its own file and removes only what its own killed saves left: a player's
// copy beside the file survives, whatever its name, and so does the temporary of a save
// another process is still making.
TEST(FileReplace, APlayersFilesBesideTheSavedFileSurviveEverySave) {
    TempDir dir;
    const std::string path = dir.file("saved.txt");
    dir.write("saved.txt", "old");
    const std::string running = "saved.txt.hopbrawl-save-" + std::to_string(getppid()) + "-a1B2c3";
    const std::string own = "saved.txt.hopbrawl-save-" + std::to_string(getpid()) + "-d4E5f6";
    const std::set<std::string> theirs = {
        "saved.txt.backup", "saved.txt.mine01", "saved.txt.A1b2C3", "saved.txt.", "saved.txt~",
        ".saved.txt.swp",   "saved.txt.bak",    "saved.txt.hopbrawl-save-", running, own,
    };
    for (const std::string& name : theirs)
        dir.write(name, "theirs: " + name);

    for (int save = 0; save < 3; save++)
        ASSERT_TRUE(ReplaceFileContents(path, "new", 3));

    std::set<std::string> expected = theirs;
    expected.insert("saved.txt");
    EXPECT_EQ(namesIn(dir.path()), expected);
    for (const std::string& name : theirs)
        EXPECT_EQ(readFile(dir.file(name)), "theirs: " + name);
    EXPECT_EQ(readFile(path), "new");
}

// A save killed midway leaves its temporary and the old file whole; the next save removes
// that leftover, unless something still holds it locked (a save running where its process
// id means nothing, on another machine sharing the folder). A name near the 255-byte limit
// of a file name is saved and cleaned up alike: its temporaries must fit that limit too.
TEST(FileReplace, TheNextSaveRemovesWhatAKilledSaveLeft) {
    for (const std::string& name : {std::string("saved.txt"), std::string(246, 'n') + ".txt"}) {
        SCOPED_TRACE(testing::Message() << "a name of " << name.size() << " bytes");
        TempDir dir;
        const std::string path = dir.write(name, "old");
        ASSERT_TRUE(saveKilledMidway(path, 4096)) << "the save did not even start writing";
        ASSERT_EQ(readFile(path), "old");
        std::set<std::string> names = namesIn(dir.path());
        ASSERT_EQ(names.size(), 2u) << "the killed save left its temporary";
        names.erase(name);
        const std::string leftover = *names.begin();

        // Another save's temporary, named as the killed one's but by a process that has ended.
        const std::string mark = ".hopbrawl-save-";
        const size_t id = leftover.rfind(mark);
        ASSERT_NE(id, std::string::npos) << leftover;
        const std::string locked =
            dir.write(leftover.substr(0, id + mark.size()) + std::to_string(endedProcess()) + "-zZ9yY8", "");
        const int lock = open(locked.c_str(), O_RDONLY);
        ASSERT_EQ(flock(lock, LOCK_EX), 0);
        ASSERT_TRUE(ReplaceFileContents(path, "new", 3));
        EXPECT_EQ(namesIn(dir.path()),
                  (std::set<std::string>{name, std::filesystem::path(locked).filename()}));

        close(lock);
        ASSERT_TRUE(ReplaceFileContents(path, "newer", 5));
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{name});
        EXPECT_EQ(readFile(path), "newer");
    }
}

// Two processes saving one file at once never take each other's temporary: every save
// succeeds, and whoever reads the file meanwhile finds one whole save.
TEST(FileReplace, SavesFromTwoProcessesAtOnceEachEndWhole) {
    TempDir dir;
    const std::string path = dir.file("saved.txt");
    const std::string contents[2] = {std::string(3000, 'a'), std::string(5000, 'b')};
    ASSERT_TRUE(ReplaceFileContents(path, contents[0].data(), contents[0].size()));
    constexpr int kSaves = 3000;

    pid_t savers[2];
    for (int s = 0; s < 2; s++) {
        savers[s] = fork();
        if (savers[s] == 0) {
            int failed = 0;
            for (int i = 0; i < kSaves; i++) {
                if (!ReplaceFileContents(path, contents[s].data(), contents[s].size())) failed++;
            }
            _exit(std::min(failed, 255));
        }
    }
    // Read while either saver still runs (looked at without reaping it).
    auto running = [&] {
        for (pid_t saver : savers) {
            siginfo_t info = {};
            if (waitid(P_PID, saver, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0) return true;
        }
        return false;
    };
    int torn = 0;
    do {
        const std::string seen = readFile(path);
        if (seen != contents[0] && seen != contents[1]) torn++;
    } while (running());
    for (pid_t saver : savers) {
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed (255: 255 or more)";
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"saved.txt"});
}

// A file its owner made read-only is kept as it is: the save fails and says so.
TEST(FileReplace, AReadOnlyFileIsLeftAsItIs) {
    TempDir dir;
    const std::string path = dir.file("saved.txt");
    for (mode_t mode : {0444, 0400, 0555, 0000, 0066}) {
        SCOPED_TRACE(mode);
        dir.write("saved.txt", "kept");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);

        errno = 0;
        EXPECT_FALSE(ReplaceFileContents(path, "new", 3));
        EXPECT_EQ(errno, EACCES);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(SaveFileContents(path, "new", 3));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not save " + path + ": the file is read-only\n");

        struct stat info;
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"saved.txt"});
        chmod(path.c_str(), 0600);
        EXPECT_EQ(readFile(path), "kept");
        unlink(path.c_str());
    }
}
