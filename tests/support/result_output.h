#pragma once

// How the report programs end what they write: the map report (tools/mapreport), the bots
// report (bench/bot_report) and the fuzz seed maker (fuzz/make_seeds.cpp). A result that did
// not all arrive (a full disk, /dev/full, a closed output) must not end with status 0 and no
// word: the program says on stderr "PROGRAM: cannot write WHAT: REASON" and ends with status 1.
// Header only: each program takes it from the tests' shared helpers, as it takes the headless
// match, without a library of its own.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

// The line on stderr for an output that could not be written; `error` is an errno value.
inline void sayCannotWrite(const char* program, const std::string& what, int error) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", program, what.c_str(), std::strerror(error));
}

namespace result_output {

// The end of a result stream. It keeps the reason of the first write that failed: stdio keeps
// only that one failed, and by the time the program closes the stream errno tells of whatever
// it did since (a table that failed while a report played on, a buffer that was already lost).
struct Sink {
    int fd;
    int error;
    const char* program;
};

inline ssize_t writeAll(void* cookie, const char* data, size_t size) {
    Sink& sink = *static_cast<Sink*>(cookie);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(sink.fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (sink.error == 0) sink.error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Fewer bytes than asked marks the stream as failed; a write is never tried twice.
    return static_cast<ssize_t>(done);
}

inline int closeSink(void* cookie) {
    Sink* sink = static_cast<Sink*>(cookie);
    if (close(sink->fd) != 0 && sink->error == 0) sink->error = errno;
    const int error = sink->error;
    if (error != 0) sayCannotWrite(sink->program, "standard output", error);
    delete sink;
    return error != 0 ? -1 : 0;
}

} // namespace result_output

// The program's result stream: what was its standard output, while stdout itself goes to
// /dev/null, as the game's code prints its log there. Null, the reason said, when either
// cannot be had.
inline FILE* openResult(const char* program) {
    const int fd = dup(fileno(stdout));
    if (fd < 0) {
        sayCannotWrite(program, "standard output", errno);
        return nullptr;
    }
    auto* sink = new result_output::Sink{fd, 0, program};
    FILE* out = fopencookie(sink, "w", {nullptr, result_output::writeAll, nullptr, result_output::closeSink});
    if (!out) {
        sayCannotWrite(program, "standard output", errno);
        result_output::closeSink(sink);
        return nullptr;
    }
    if (!std::freopen("/dev/null", "w", stdout)) {
        std::fprintf(stderr, "%s: cannot send the game's log to /dev/null: %s\n", program,
                     std::strerror(errno));
        std::fclose(out);
        return nullptr;
    }
    return out;
}

// Flushes and closes the result stream: false, the reason said on stderr, when any write of
// it or its close failed.
inline bool closeResult(FILE* out) {
    return std::fclose(out) == 0;
}
