/*
 * Builds the mirror level by level: each call links the siblings of the changed path's first
 * component and recurses into that component alone, so only directories along that path are real.
 */
#include "support/data_mirror.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

void mirrorData(const fs::path& from, const fs::path& to, const fs::path& changed, StandIn standIn) {
    fs::create_directories(to);
    const fs::path first = changed.empty() ? fs::path() : *changed.begin();
    const fs::path rest = changed.empty() ? fs::path() : changed.lexically_relative(first);
    if (fs::is_directory(from)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != first)
                fs::create_symlink(fs::absolute(entry.path()), to / entry.path().filename());
        }
    }
    if (changed.empty()) return;
    // The rest becomes "." at the last component: "maps/cache" leaves "cache", whose own call
    // leaves ".".
    if (rest != ".") {
        mirrorData(from / first, to / first, rest, standIn);
    } else if (standIn == StandIn::EmptyDirectory) {
        fs::create_directories(to / first);
    } else {
        mkfifo((to / first).c_str(), 0644);
    }
}
