// Replacing a whole file so that a failed or interrupted write loses nothing.

#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A save writes into "NAME.hopbrawl-save-PID-XXXXXX" beside the file it replaces: the
// saving process's id, then the six letters or digits that mkstemp puts in place of the
// X's. No player names a file so, and the id tells whose save it is.
const char kTemporaryMark[] = ".hopbrawl-save-";
const char kTemporaryLetters[] = "XXXXXX";
constexpr size_t kLetterCount = sizeof(kTemporaryLetters) - 1;
// A long name is cut so that its temporaries still fit in a file name of 255 bytes (room
// for a process id of ten digits).
constexpr size_t kStemLength = 255 - (sizeof(kTemporaryMark) - 1) - 10 - 1 - kLetterCount;

std::string temporaryStem(const std::string& name) {
    return name.substr(0, kStemLength);
}

// The id of the process whose save `entry` is a temporary of, for a file called `name`;
// 0 when `entry` is named otherwise.
pid_t temporarySaver(const std::string& entry, const std::string& name) {
    const std::string start = temporaryStem(name) + kTemporaryMark;
    if (entry.size() <= start.size() + 1 + kLetterCount || entry.compare(0, start.size(), start) != 0)
        return 0;
    const size_t dash = entry.size() - kLetterCount - 1;
    if (entry[dash] != '-') return 0;
    for (size_t i = dash + 1; i < entry.size(); i++)
        if (!isalnum(static_cast<unsigned char>(entry[i]))) return 0;
    long pid = 0;
    for (size_t i = start.size(); i < dash; i++) {
        if (!isdigit(static_cast<unsigned char>(entry[i])) || pid > 99999999) return 0;
        pid = pid * 10 + (entry[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

// A temporary is left over from a killed save when the process that made it is gone and
// nothing holds it locked. A running save holds the lock on its temporary while it writes,
// which also guards a save whose id means nothing here (another machine sharing the
// folder). A leftover whose id a new process has taken stays until that process ends.
bool isLeftover(const std::string& path, pid_t saver) {
    if (saver == getpid() || kill(saver, 0) == 0 || errno != ESRCH) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info;
    const bool leftover = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return leftover;
}

// A path as its directory (with its slash, or empty) and the file's name.
struct PathParts {
    explicit PathParts(const std::string& path) {
        const size_t slash = path.rfind('/');
        dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        name = path.substr(dir.size());
    }
    std::string dir;
    std::string name;
};

// A save killed between making its temporary and the rename leaves the temporary behind;
// the next save of the same file removes it. Nothing else in the directory is touched:
// not a player's file of any name, not a temporary that a running save is still writing.
void removeLeftoverTemporaries(const PathParts& file) {
    if (file.name.empty()) return;
    DIR* listing = opendir(file.dir.empty() ? "." : file.dir.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        const pid_t saver = temporarySaver(entry->d_name, file.name);
        if (saver <= 0) continue;
        const std::string temporary = file.dir + entry->d_name;
        if (isLeftover(temporary, saver)) unlink(temporary.c_str());
    }
    closedir(listing);
}

// The permissions the new file gets, from what stands at the name now (`plain`: a plain
// file of mode `oldMode`). Only a plain file keeps its own: a link is replaced itself, so
// whatever it points to (a device anyone may write, another user's file) lends it nothing,
// and a new file, or one replacing a link, a pipe or a device, gets what a plain create
// would give a file nobody else writes. Either way its owner may read and write it: a file
// saved unreadable would never be read back.
mode_t modeForReplacement(bool plain, mode_t oldMode) {
    mode_t mode;
    if (plain) {
        mode = oldMode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0644 & ~mask;
    }
    return mode | S_IRUSR | S_IWUSR;
}

// Every byte written, or false with errno telling why.
bool writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += (size_t)n;
    }
    return true;
}

// ReplaceFileContents, with `readOnly` telling whether a read-only file refused the save.
bool replace(const std::string& path, const void* data, size_t size, bool& readOnly) {
    struct stat old;
    const bool plain = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A plain file whose owner took away their own write permission: the player wants it kept.
    readOnly = plain && !(old.st_mode & S_IWUSR);
    if (readOnly) {
        errno = EACCES;
        return false;
    }
    const PathParts file(path);
    removeLeftoverTemporaries(file);

    std::string temporary =
        file.dir + temporaryStem(file.name) + kTemporaryMark + std::to_string(getpid()) + "-" + kTemporaryLetters;
    const int fd = mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) return false;

    // The lock marks the temporary as being written until it is closed.
    flock(fd, LOCK_EX | LOCK_NB);
    bool ok = fchmod(fd, modeForReplacement(plain, old.st_mode)) == 0 && writeAll(fd, data, size) && fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        errno = failure;
    }
    return ok;
}

} // namespace

bool ReplaceFileContents(const std::string& path, const void* data, size_t size) {
    bool readOnly;
    return replace(path, data, size, readOnly);
}

bool SaveFileContents(const std::string& path, const void* data, size_t size) {
    bool readOnly;
    if (replace(path, data, size, readOnly)) return true;
    printf("Could not save %s: %s\n", path.c_str(), readOnly ? "the file is read-only" : strerror(errno));
    return false;
}
