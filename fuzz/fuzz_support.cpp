/*
 * Gives a fuzz process its own directory, places input files and links in it, and opens a headless
 * display. Both directory names are computed once, on first use, and the starting directory must
 * be captured before the process moves. The path helpers go through the scratch accessor, so the
 * directory appears on demand.
 */
#include "fuzz_support.h"

#include "platform/gfx.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace fuzz {

namespace {

void removeScratch() {
    std::error_code ignored;
    fs::remove_all(scratch(), ignored);
}

} // namespace

const std::string& buildDir() {
    static const std::string dir = fs::current_path().string();
    return dir;
}

const std::string& scratch() {
    static const std::string dir = [] {
        buildDir(); // remembered before any target moves into the scratch directory
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/hopbrawl-fuzz-XXXXXX";
        if (!mkdtemp(&pattern[0])) {
            perror("mkdtemp");
            abort();
        }
        return pattern;
    }();
    // Registered after dir is constructed: exit handlers and static destructors run in reverse
    // order, so removeScratch still finds the string alive. An abort skips the handler and leaves
    // the directory behind.
    static const bool registered = atexit(removeScratch) == 0;
    (void)registered;
    return dir;
}

std::string scratchPath(const std::string& relative) {
    return scratch() + "/" + relative;
}

std::string writeInput(const std::string& relative, const uint8_t* data, size_t size) {
    const std::string path = scratchPath(relative);
    fs::create_directories(fs::path(path).parent_path());
    FILE* out = fopen(path.c_str(), "wb");
    // An empty input skips fwrite and leaves an empty file. fclose is checked too, since buffered
    // bytes may fail only when flushed.
    if (!out || (size > 0 && fwrite(data, 1, size, out) != size) || fclose(out) != 0) {
        perror(path.c_str());
        abort();
    }
    return path;
}

void quietStdout() {
    const char* verbose = getenv("FUZZ_VERBOSE");
    if (verbose && *verbose == '1') return;
    fflush(stdout);
    if (!freopen("/dev/null", "w", stdout)) abort();
}

void initVideo() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!gfx_init(640, 480, false)) {
        fprintf(stderr, "fuzz: no dummy display: %s\n", SDL_GetError());
        abort();
    }
}

void enterScratch() {
    buildDir();
    if (chdir(scratch().c_str()) != 0) {
        perror("chdir");
        abort();
    }
}

void linkInScratch(const std::string& relative, const std::string& target) {
    const fs::path link = scratchPath(relative);
    fs::create_directories(link.parent_path());
    std::error_code ignored;
    // Removes the link itself, not what it points to; create_symlink would fail on an existing
    // name.
    fs::remove(link, ignored);
    fs::create_symlink(target, link);
}

} // namespace fuzz
