// Opening a file the game reads without ever blocking on what is not a plain file.

#include "platform/outside_file.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string DescribeRefusal(const OutsideFileRefusal& refusal) {
    if (!refusal.opened)
        return refusal.error == ENOENT ? "" : std::string("could not be read: ") + strerror(refusal.error);
    if (!refusal.known) return "is of an unknown kind";
    const mode_t mode = refusal.mode;
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    return "is not a plain file";
}

FILE* OpenOutsideFile(const std::string& path, OutsideFileRefusal* refusal) {
    if (refusal) *refusal = OutsideFileRefusal();
    // O_NONBLOCK keeps the open of a named pipe from waiting for a writer; O_NOCTTY keeps a
    // terminal device from becoming the game's. A dangling or looping link fails here.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (refusal) refusal->error = errno;
        return nullptr;
    }
    struct stat info;
    const bool known = fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        if (refusal) {
            refusal->opened = true;
            refusal->known = known;
            refusal->mode = known ? info.st_mode : 0;
        }
        close(fd);
        return nullptr;
    }
    // A plain file reads the same either way; clearing the flag keeps stdio's reads ordinary.
    const int flags = fcntl(fd, F_GETFL);
    FILE* file = flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(fd, "rb") : nullptr;
    if (!file) close(fd);
    return file;
}

SDL_RWops* OpenOutsideFileRW(const std::string& path) {
    FILE* file = OpenOutsideFile(path);
    if (!file) {
        SDL_SetError("Couldn't open %s", path.c_str());
        return nullptr;
    }
    return OutsideFileRW(file);
}

SDL_RWops* OutsideFileRW(FILE* file) {
    SDL_RWops* rw = SDL_RWFromFP(file, 1);
    if (!rw) fclose(file);
    return rw;
}

SDL_Surface* LoadOutsideImage(const std::string& path) {
    SDL_RWops* rw = OpenOutsideFileRW(path);
    if (!rw) return nullptr;
    const char* extension = strrchr(path.c_str(), '.');
    return IMG_LoadTyped_RW(rw, 1, const_cast<char*>(extension ? extension + 1 : nullptr));
}
