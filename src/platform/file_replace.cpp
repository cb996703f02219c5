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

} // namespace

bool ReplaceFileContents(const std::string& path, const void* data, size_t size) {
    removeStaleTemporaries(path);

    std::string temporary = path + kTemporarySuffix;
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) return false;

    // Keep the permissions a plainly rewritten file would have, except that its owner can
    // always read and write it: a file saved unreadable would never be read back.
    struct stat old;
    mode_t mode;
    if (stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = fchmod(fd, mode | S_IRUSR | S_IWUSR) == 0;

    const char* bytes = static_cast<const char*>(data);
    for (size_t done = 0; ok && done < size;) {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += (size_t)n;
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) unlink(temporary.c_str());
    return ok;
}
