#include "platform/file_replace.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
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
        {"a plain file its owner cannot read", plain(0), 0600},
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
