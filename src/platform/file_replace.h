#pragma once

// Replacing a whole file so that a failed or interrupted write loses nothing: the bytes go
// to a temporary file in the same directory, which is renamed over the old file only
// once it is complete on disk. Used for every file the game saves (options, map filters,
// the map summary cache).

#include <cstddef>
#include <string>

// False, with errno telling why, the old file untouched and no temporary file left
// behind, when anything fails. A plain file that is replaced keeps its permissions;
// anything else at the name (nothing, a link, a pipe, a device) is replaced by a file with
// a plain create's permissions and no write bit for group or others. Either way the owner
// may read and write it. A link is replaced itself, never what it points to. The
// temporaries that an earlier save of the same file left when it was killed before its
// rename are removed first.
bool ReplaceFileContents(const std::string& path, const void* data, size_t size);

// The same for a save the player should hear about: a failure prints
// "Could not save PATH: REASON".
bool SaveFileContents(const std::string& path, const void* data, size_t size);
