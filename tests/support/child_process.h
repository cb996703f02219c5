#pragma once

// Running a check in a child process, for code that may block for good when it is wrong
// (a read of a named pipe waits for a writer that never comes).

#include "support/temp_dir.h"

#include <functional>
#include <string>

// Runs `body` in a child process and answers whether it ended normally with true. A child
// still busy when its alarm of `seconds` goes off is stopped by it, together with any
// program it started, and counts as false. A passing body never comes near the alarm, so
// nothing waits on the clock when all is well; the default leaves room for a loaded
// machine running a sanitizer build, where one second is not always enough.
bool inChild(const std::function<bool()>& body, unsigned seconds = 10);

// In a child: when the tests run as root, becomes an ordinary user, so that file permissions
// and resource limits bind as they do for a player. True when the child now runs as one.
bool dropRoot();

// A TempDir for a test that hands it to an ordinary user (becomeOrdinaryUser), who must be
// able to enter the folders above it: made in the system's temporary directory where that
// user can enter it, so that what a cut run leaves goes with the test command's own TMPDIR,
// and in /tmp where not (root's TMPDIR is often one only root may enter, such as a login's
// own of mode 0700).
class OrdinaryUserTempDir : public TempDir {
  public:
    OrdinaryUserTempDir();
};

// In a child: when the tests run as root, hands `dir` to an ordinary user and becomes that
// user, so that file permissions bind as they do for a player (root reads and writes any
// file). True when the child now runs as an ordinary user.
bool becomeOrdinaryUser(const OrdinaryUserTempDir& dir);
