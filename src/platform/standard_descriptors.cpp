// Descriptors 0, 1 and 2 open from the start (see the header).

#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

unsigned g_closedAtStart = 0;

// Before every static initialiser of the program (those of the default priority), so that
// none of them takes one of the three numbers for a file or folder it opens.
__attribute__((constructor(101))) void openAtStart() {
    openStandardDescriptors();
}

} // namespace

unsigned openStandardDescriptors() {
    unsigned closed = 0;
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        closed |= 1u << descriptor;
        g_closedAtStart |= 1u << descriptor;
        // It takes the lowest free number, this one: the ones below it are open by now.
        open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
    return closed;
}

bool standardDescriptorWasClosed(int descriptor) {
    return descriptor >= STDIN_FILENO && descriptor <= STDERR_FILENO &&
           (g_closedAtStart & (1u << descriptor)) != 0;
}
