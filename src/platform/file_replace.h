#pragma once

// Replacing a whole file so that a failed or interrupted write loses nothing: the bytes go
// to a temporary file in the same directory, which is renamed over the old file only
// once it is complete on disk. Used for every file the game saves (options, map filters,
// the map summary cache).

#include <cstddef>
#include <string>

// False, with the old file untouched and no temporary file left behind, when anything
// fails. A replaced file keeps its permissions, a new one gets those of a plain create,
// and either way its owner may read and write it. The temporaries that an earlier save of
// the same file left when it was killed before its rename are removed first.
bool ReplaceFileContents(const std::string& path, const void* data, size_t size);
