#pragma once

// Reading a text file that another program may have written. Many editors put a UTF-8
// byte-order mark (EF BB BF) before the first line; it is no text of the file, so every text
// reader, of the game and of the tools alike, passes it by right after opening the file, and
// the first line then reads, comment or data, as it would without the mark. Built from the
// standard library alone, so that the content generator builds it in without the game.

#include <cstdio>
#include <iosfwd>

// Moves past a byte-order mark at the start of `file`, a plain file just opened; answers
// whether there was one. Without one the file reads on from its start, as if untouched.
bool SkipByteOrderMark(FILE* file);

// The same for a stream opened on a plain file; a stream that failed to open is left as it is.
bool SkipByteOrderMark(std::istream& in);
