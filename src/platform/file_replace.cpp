// Replacing a whole file so that a failed or interrupted write loses nothing.

#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The temporary files are named after the file they replace: its name, a dot and the six
// letters or digits that mkstemp puts in place of the X's.
const char kTemporarySuffix[] = ".XXXXXX";
constexpr size_t kTemporaryLetters = sizeof(kTemporarySuffix) - 2;

bool isTemporaryOf(const std::string& entry, const std::string& name) {
    if (entry.size() != name.size() + 1 + kTemporaryLetters) return false;
    if (entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.') return false;
    for (size_t i = name.size() + 1; i < entry.size(); i++)
        if (!isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

// A save killed between making its temporary file and the rename leaves the temporary
// behind; the next save of the same file clears them. Only plain files named as this
// file's temporaries go, nothing else in the directory.
void removeStaleTemporaries(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return;
    DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        if (!isTemporaryOf(entry->d_name, name)) continue;
        const std::string stale = dir + entry->d_name;
        struct stat info;
        if (lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(stale.c_str());
    }
    closedir(listing);
}

// The permissions the new file gets. Only a plain file standing at the name keeps its own:
// a link is replaced itself, so whatever it points to (a device anyone may write, another
// user's file) lends it nothing, and a new file, or one replacing a link, a pipe or a
// device, gets what a plain create would give a file nobody else writes. Either way its
// owner may read and write it: a file saved unreadable would never be read back.
mode_t modeForReplacement(const std::string& path) {
    struct stat old;
    mode_t mode;
    if (lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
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

} // namespace

bool ReplaceFileContents(const std::string& path, const void* data, size_t size) {
    removeStaleTemporaries(path);

    std::string temporary = path + kTemporarySuffix;
    const int fd = mkstemp(&temporary[0]);
    if (fd < 0) return false;

    bool ok = fchmod(fd, modeForReplacement(path)) == 0 && writeAll(fd, data, size) && fsync(fd) == 0;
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

bool SaveFileContents(const std::string& path, const void* data, size_t size) {
    if (ReplaceFileContents(path, data, size)) return true;
    printf("Could not save %s: %s\n", path.c_str(), strerror(errno));
    return false;
}
