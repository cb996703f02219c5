#pragma once

// How the tree's programs write what they are asked for: hopbrawl-contentgen, the map report
// (hopbrawl_map_report), the bots report (hopbrawl_bot_report), the benchmarks (hopbrawl_bench)
// and the fuzz seed maker (hopbrawl-fuzz-seeds). Each takes its --help, its result on standard
// output and the files a user names from here, so that they all keep the same two promises:
//
// A result that cannot all be written (a full disk, /dev/full, a closed standard output) is
// never an answer: the program says "PROGRAM: cannot write WHAT: REASON" on stderr and ends
// with status 1.
//
// An output is written only where it was checked. A name the user gives for a file is looked
// at before the long work starts and again when it is written, with every link followed to
// what it names (the link itself is never replaced):
//   - nothing there: a plain file is made, when its folder is there (a link to nothing makes
//     the file it names, as a shell's ">" does);
//   - a plain file: it is replaced whole, through a temporary file beside it renamed over it;
//   - a character device or a FIFO (/dev/null, a terminal, a pipe): it is written into as a
//     stream, and stays what it is;
//   - a descriptor of the program itself (/dev/stdout, /dev/fd/N, /proc/self/fd/N): written
//     into as the open file it is, at its own offset, whatever file it is open on; the link
//     the name passes through is never replaced, nor the file behind it;
//   - a folder, a socket or a block device: refused by name with status 2, nothing written.
// A name that cannot be written at all (its folder missing or not writable, a read-only
// file) ends the program with status 1 and the reason before the work starts.

#include <cstddef>
#include <cstdio>
#include <streambuf>
#include <string>

namespace program_output {

// Called first in main. Descriptors 0, 1 and 2 are open from the start, each one that was
// closed on /dev/null, before the static initialisers (platform/standard_descriptors, built in
// here), so that no file the program opens takes one of their numbers and a log printed on
// stdout or stderr lands in no file. A standard output that was closed (">&-") stays closed to
// the program all the same: a result stream opened later fails as a closed output does.
void holdStandardOutput();

// The start of a program built with the game, whose global objects (built before main) need
// its build folder: the map catalogue among them ends a program started in any other folder
// with "ERROR: Empty map directory!". So such a program holds its standard output, reads its
// command line and calls this in a constructor function that runs before them
// (__attribute__((constructor(101))), to which GCC and glibc pass the program's arguments):
// `status`, what the reading came to, ends the program at once when it is 0 or more (--help
// answered, a mistake said), from any folder; -1, a run, goes on to main only in a build folder,
// one whose data/maps/ holds a map as the catalogue lists them (a name ending in ".map").
// Anywhere else it says so on stderr, naming the folder it was started in and the build folder,
// and ends the program with status 1.
void endUnlessRunInBuildFolder(const char* program, int status);

// The line on stderr for an output that could not be written; `error` is an errno value.
void sayCannotWrite(const char* program, const std::string& what, int error);

// The program's result stream: what is its standard output. It keeps the reason of the first
// write that failed (stdio keeps only that one failed). With `quietStdout`, stdout itself goes
// to /dev/null from then on, as the game's code prints its log there; a file named for
// standard output (/dev/stdout, /dev/fd/1) still leads to what it was. Null, the reason said,
// when either cannot be had (a closed standard output above all).
std::FILE* openResult(const char* program, bool quietStdout);
// Flushes and closes the result stream: false, the reason said on stderr, when any write of it
// or its close failed.
bool closeResult(std::FILE* out);

// A C++ stream buffer over a result stream, for a library that writes to an std::ostream.
class ResultBuffer : public std::streambuf {
  public:
    explicit ResultBuffer(std::FILE* out) : out_(out) {}

  protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

  private:
    std::FILE* out_;
};

// What a name leads to, its links followed.
struct Destination {
    enum class Kind {
        Nothing,    // nothing there: `path` is where a file would be made
        PlainFile,  // `path` is the plain file
        Folder,     // `path` is the folder
        Stream,     // a character device or a FIFO at `path`, or this program's `descriptor`
        Other,      // a socket, a block device or anything else: never written
        Unreadable, // it cannot be looked at: `error` tells why
    };
    Kind kind = Kind::Unreadable;
    std::string path;
    std::string what;    // "a folder", "a socket", ... for a message
    int descriptor = -1; // this program's own descriptor that the name leads to, or -1
    int error = 0;
    bool throughLink = false;
};
Destination lookAt(const std::string& name);

// The refusal of a name that leads to `what` (say, "a folder") where `wanted` is asked for
// (say, "a file to write"): "PROGRAM: "NAME" is WHAT, not WANTED", or "... leads to WHAT
// (PATH) ..." through a link.
void sayRefused(const char* program, const std::string& name, const Destination& at, const char* wanted);

// Exit statuses.
constexpr int kWritten = 0;
constexpr int kCannotWrite = 1;
constexpr int kRefused = 2;

// Whether a file can be written at `name` by the rule above: kWritten, or kCannotWrite or
// kRefused with the reason said. Nothing is written.
int checkOutputFile(const char* program, const std::string& name);
// Writes `size` bytes at `name` by the rule above (looked at again): kWritten, or
// kCannotWrite or kRefused with the reason said. A plain file is then as it was or whole.
int writeOutputFile(const char* program, const std::string& name, const void* data, std::size_t size);

} // namespace program_output
