#pragma once

// Replacing a whole file so that a failed or interrupted write loses nothing: the bytes go
// to a temporary file in the same directory, which is renamed over the old file only
// once it is complete on disk. Used for every file the game saves (options, map filters,
// the map summary cache).

#include <cstddef>
#include <string>

// False, with errno telling why, the old file untouched and no temporary file left
// behind, when anything fails. A plain file its owner may not write is read-only by the
// owner's choice: it is left as it is and the save fails (EACCES). Another plain file that
// is replaced keeps its permissions; anything else at the name (nothing, a link, a pipe, a
// device) is replaced by a file with a plain create's permissions and no write bit for
// group or others. Either way the owner may read and write it. A link is replaced itself,
// never what it points to. The temporaries that earlier saves of the same file left when
// they were killed before their rename are removed first; nothing else beside the file is
// touched, and saves of one file from several processes at once each end whole.
bool ReplaceFileContents(const std::string& path, const void* data, size_t size);

// The same for a save the player should hear about: a failure prints
// "Could not save PATH: REASON", the reason of a read-only file being
// "the file is read-only".
bool SaveFileContents(const std::string& path, const void* data, size_t size);
