#pragma once

// A data tree of the tests' own that reads as the generated one, with one entry
// changed: the rest are symbolic links into the generated tree, so nothing is copied and
// nothing of that tree is ever written.

#include <filesystem>

// What stands in the mirror at the changed entry.
enum class StandIn { EmptyDirectory, NamedPipe };

// A data tree at `to` that mirrors the one at `from` through symbolic links, except that
// the entry `changed` (relative to both; none when empty) is there as `standIn`, whether
// or not `from` has it.
void mirrorData(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::filesystem::path& changed, StandIn standIn = StandIn::EmptyDirectory);
