#pragma once

// Running a check in a child process, for code that may block for good when it is wrong
// (a read of a named pipe waits for a writer that never comes).

#include <functional>
#include <string>

// Runs `body` in a child process and answers whether it ended normally with true. A child
// still busy when its alarm of `seconds` goes off is stopped by it and counts as false; a
// passing body never comes near that, so nothing waits on the clock when all is well.
bool inChild(const std::function<bool()>& body, unsigned seconds = 5);

// In a child: when the tests run as root, hands `dir` to an ordinary user and becomes that
// user, so that file permissions bind as they do for a player (root reads and writes any
// file). True when the child now runs as an ordinary user.
bool becomeOrdinaryUser(const std::string& dir);
