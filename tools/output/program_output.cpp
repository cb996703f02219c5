#include "program_output.h"

#include "platform/file_replace.h"
#include "platform/standard_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace program_output {

namespace {

// Whether standard output was closed when the program started (holdStandardOutput).
bool g_stdoutClosed = false;
// The descriptor of what standard output was open on: 1, or a copy of it once openResult sent
// stdout to /dev/null for the game's log, so that a file named for standard output
// (/dev/stdout, /dev/fd/1) is still written there.
int g_standardOutput = STDOUT_FILENO;

// Every byte written to `fd`, or the errno of the write that failed (ENOSPC for one that
// wrote nothing); `done` tells how many went.
int writeAll(int fd, const char* data, size_t size, size_t& done) {
    done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// The end of a result stream. It keeps the reason of the first write that failed: stdio keeps
// only that one failed, and by the time the program closes the stream errno tells of whatever
// it did since (a table that failed while a report played on, a buffer that was already lost).
struct Sink {
    int fd;
    int error;
    const char* program;
};

ssize_t writeSink(void* cookie, const char* data, size_t size) {
    Sink& sink = *static_cast<Sink*>(cookie);
    size_t done = 0;
    const int error = writeAll(sink.fd, data, size, done);
    if (error != 0 && sink.error == 0) sink.error = error;
    // Fewer bytes than asked marks the stream as failed; a write is never tried twice.
    return static_cast<ssize_t>(done);
}

int closeSink(void* cookie) {
    Sink* sink = static_cast<Sink*>(cookie);
    if (close(sink->fd) != 0 && sink->error == 0) sink->error = errno;
    const int error = sink->error;
    if (error != 0) sayCannotWrite(sink->program, "standard output", error);
    delete sink;
    return error != 0 ? -1 : 0;
}

// The folder part of a path, with its slash ("" for a bare name).
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// What a link holds, or false with errno.
bool readLink(const std::string& path, std::string& target) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Digits alone, as a number of at most nine digits; -1 otherwise.
long digits(const std::string& text) {
    if (text.empty() || text.size() > 9) return -1;
    long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Whether `path` names an open descriptor by the kernel's folders of them (/proc/PID/fd/N,
// /proc/PID/task/TID/fd/N, and what leads there: /proc/self/fd, /dev/fd): the process's id
// and the descriptor's number. Such a name is a link that names no place to write a file:
// for a pipe it reads "pipe:[...]", for a plain file the file, which the shell opened.
bool descriptorName(const std::string& path, long& owner, int& descriptor) {
    const std::string folder = folderOf(path);
    const long number = digits(path.substr(folder.size()));
    if (number < 0 || folder.empty()) return false;
    char real[PATH_MAX];
    if (!realpath(folder.c_str(), real)) return false;
    const std::string where = real;
    const std::string proc = "/proc/";
    if (where.size() <= proc.size() + 3 || where.compare(0, proc.size(), proc) != 0 ||
        where.compare(where.size() - 3, 3, "/fd") != 0)
        return false;
    const std::string middle = where.substr(proc.size(), where.size() - proc.size() - 3);
    const size_t task = middle.find("/task/");
    owner = digits(middle.substr(0, task));
    if (owner < 0 || (task != std::string::npos && digits(middle.substr(task + 6)) < 0)) return false;
    descriptor = static_cast<int>(number);
    return true;
}

// The kind of a file by its mode.
void classify(mode_t mode, Destination& at) {
    using Kind = Destination::Kind;
    if (S_ISREG(mode)) {
        at.kind = Kind::PlainFile;
        at.what = "a plain file";
    } else if (S_ISDIR(mode)) {
        at.kind = Kind::Folder;
        at.what = "a folder";
    } else if (S_ISCHR(mode) || S_ISFIFO(mode)) {
        at.kind = Kind::Stream;
        at.what = S_ISCHR(mode) ? "a character device" : "a FIFO";
    } else {
        at.kind = Kind::Other;
        at.what = S_ISSOCK(mode)  ? "a socket"
                  : S_ISBLK(mode) ? "a block device"
                                  : "neither a file nor a folder";
    }
}

Destination unreadable(const std::string& path, int error) {
    Destination at;
    at.kind = Destination::Kind::Unreadable;
    at.path = path;
    at.error = error;
    return at;
}

// A descriptor of this program is written into as the file it is open on, at its own offset
// (what a shell's ">>" or ">" set up), so only what it is open on is looked at.
Destination ownDescriptor(const std::string& path, int descriptor) {
    if (descriptor == STDOUT_FILENO && !g_stdoutClosed) descriptor = g_standardOutput;
    struct stat info;
    if ((descriptor == STDOUT_FILENO && g_stdoutClosed) || fstat(descriptor, &info) != 0)
        return unreadable(path, EBADF);
    Destination at;
    at.path = path;
    classify(info.st_mode, at);
    if (at.kind == Destination::Kind::PlainFile || at.kind == Destination::Kind::Stream) {
        at.kind = Destination::Kind::Stream;
        at.descriptor = descriptor;
    }
    return at;
}

// Another program's descriptor: a device or a FIFO is opened as any is; what it holds open
// besides is not this program's to write.
Destination othersDescriptor(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return unreadable(path, errno);
    Destination at;
    at.path = path;
    classify(info.st_mode, at);
    if (at.kind != Destination::Kind::Stream) {
        at.kind = Destination::Kind::Other;
        at.what = "a descriptor of another program";
    }
    return at;
}

// The reason a destination that `checkOutputFile` takes cannot be written: 0 when it can.
int unwritableBecause(const Destination& at) {
    using Kind = Destination::Kind;
    if (at.kind == Kind::Stream && at.descriptor >= 0) {
        const int flags = fcntl(at.descriptor, F_GETFL);
        return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY ? 0 : EBADF;
    }
    if (at.kind == Kind::Stream) return access(at.path.c_str(), W_OK) == 0 ? 0 : errno;
    // A file is made or replaced through a temporary beside it.
    const std::string folder = folderOf(at.path);
    if (at.path.size() == folder.size()) return EISDIR; // a name ending in "/"
    struct stat info;
    if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    if (access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) return errno;
    // NOTE: a plain file its owner made read-only is kept, as the game keeps its saves.
    if (at.kind == Kind::PlainFile && (stat(at.path.c_str(), &info) != 0 || !(info.st_mode & S_IWUSR)))
        return EACCES;
    return 0;
}

// What is at a destination that no file is written to, said: kRefused, kCannotWrite, or
// kWritten when a file may be written there.
int refusal(const char* program, const std::string& name, const Destination& at) {
    using Kind = Destination::Kind;
    if (at.kind == Kind::Unreadable) {
        sayCannotWrite(program, name, at.error);
        return kCannotWrite;
    }
    if (at.kind == Kind::Folder || at.kind == Kind::Other) {
        sayRefused(program, name, at, "a file to write");
        return kRefused;
    }
    return kWritten;
}

} // namespace

void holdStandardOutput() {
    // The tools call this from constructors of the same early priority as the opening's own,
    // which may come after them: opened here too, it is done before anything else either way.
    openStandardDescriptors();
    g_stdoutClosed = standardDescriptorWasClosed(STDOUT_FILENO);
}

void endUnlessRunInBuildFolder(const char* program, int status) {
    if (status >= 0) std::exit(status);
    constexpr char kMaps[] = "data/maps/";
    const std::string suffix = ".map";
    bool found = false;
    if (DIR* const folder = opendir(kMaps)) {
        while (const dirent* entry = found ? nullptr : readdir(folder)) {
            const std::string name = entry->d_name;
            found = name.size() >= suffix.size() &&
                    name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        }
        closedir(folder);
    }
    if (found) return;
    char here[PATH_MAX];
    const std::string where = getcwd(here, sizeof here) ? std::string(here) + "/" + kMaps : kMaps;
    std::fprintf(
        stderr,
        "%s: no maps in \"%s\": run it from the build folder (build/), which holds the generated data/\n",
        program, where.c_str());
    std::exit(1);
}

void sayCannotWrite(const char* program, const std::string& what, int error) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", program, what.c_str(), std::strerror(error));
}

std::FILE* openResult(const char* program, bool quietStdout) {
    const int fd = g_stdoutClosed ? -1 : fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (fd < 0) {
        sayCannotWrite(program, "standard output", g_stdoutClosed ? EBADF : errno);
        return nullptr;
    }
    auto* sink = new Sink{fd, 0, program};
    std::FILE* out = fopencookie(sink, "w", {nullptr, writeSink, nullptr, closeSink});
    if (!out) {
        sayCannotWrite(program, "standard output", errno);
        closeSink(sink);
        return nullptr;
    }
    if (quietStdout && g_standardOutput == STDOUT_FILENO) {
        const int kept = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
        if (kept < 0 || !std::freopen("/dev/null", "w", stdout)) {
            std::fprintf(stderr, "%s: cannot send the game's log to /dev/null: %s\n", program,
                         std::strerror(errno));
            if (kept >= 0) close(kept);
            std::fclose(out);
            return nullptr;
        }
        g_standardOutput = kept;
    }
    return out;
}

bool closeResult(std::FILE* out) {
    return std::fclose(out) == 0;
}

int ResultBuffer::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    return std::fputc(c, out_) == EOF ? traits_type::eof() : c;
}

std::streamsize ResultBuffer::xsputn(const char* data, std::streamsize size) {
    return static_cast<std::streamsize>(std::fwrite(data, 1, static_cast<size_t>(size), out_));
}

int ResultBuffer::sync() {
    return std::fflush(out_) == 0 ? 0 : -1;
}

Destination lookAt(const std::string& name) {
    // As many links in a row as the system follows.
    constexpr int kMostLinks = 40;
    std::string path = name;
    bool throughLink = false;
    for (int links = 0;; links++) {
        if (links > kMostLinks) return unreadable(path, ELOOP);
        long owner = 0;
        int descriptor = -1;
        Destination at;
        struct stat info;
        if (descriptorName(path, owner, descriptor)) {
            at = owner == getpid() ? ownDescriptor(path, descriptor) : othersDescriptor(path);
        } else if (lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) return unreadable(path, errno);
            at.kind = Destination::Kind::Nothing;
            at.what = "nothing";
            at.path = path;
        } else if (S_ISLNK(info.st_mode)) {
            std::string target;
            if (!readLink(path, target)) return unreadable(path, errno);
            path = !target.empty() && target[0] == '/' ? target : folderOf(path) + target;
            throughLink = true;
            continue;
        } else {
            at.path = path;
            classify(info.st_mode, at);
        }
        at.throughLink = throughLink || at.descriptor >= 0;
        return at;
    }
}

void sayRefused(const char* program, const std::string& name, const Destination& at, const char* wanted) {
    if (at.throughLink)
        std::fprintf(stderr, "%s: \"%s\" leads to %s (%s), not %s\n", program, name.c_str(), at.what.c_str(),
                     at.path.c_str(), wanted);
    else
        std::fprintf(stderr, "%s: \"%s\" is %s, not %s\n", program, name.c_str(), at.what.c_str(), wanted);
}

int checkOutputFile(const char* program, const std::string& name) {
    const Destination at = lookAt(name);
    const int refused = refusal(program, name, at);
    if (refused != kWritten) return refused;
    if (const int error = unwritableBecause(at)) {
        sayCannotWrite(program, name, error);
        return kCannotWrite;
    }
    return kWritten;
}

int writeOutputFile(const char* program, const std::string& name, const void* data, std::size_t size) {
    const Destination at = lookAt(name);
    const int refused = refusal(program, name, at);
    if (refused != kWritten) return refused;
    int error = 0;
    if (at.kind == Destination::Kind::Stream) {
        const int fd = at.descriptor >= 0 ? fcntl(at.descriptor, F_DUPFD_CLOEXEC, 0)
                                          : open(at.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            error = errno;
        } else {
            size_t done = 0;
            error = writeAll(fd, static_cast<const char*>(data), size, done);
            if (close(fd) != 0 && error == 0) error = errno;
        }
    } else if (!ReplaceFileContents(at.path, data, size)) {
        error = errno;
    }
    if (error == 0) return kWritten;
    sayCannotWrite(program, name, error);
    return kCannotWrite;
}

} // namespace program_output
