#pragma once

// Opening a file the game reads from data/ or beside it: maps, tile sets, pictures, sounds
// and tunes, catalogues, caches, filters, tours and the options file. Only a plain file is
// opened, and never in a way that waits: a named pipe in a file's place would block an
// ordinary open until something wrote to it, and a device or a directory holds nothing the
// game could read. Whatever is not a plain file, a link that leads nowhere or round in a
// circle included, is answered as a file that is missing or cannot be opened, so every
// reader keeps its own message and fall-back for it.

#include <SDL.h>

#include <sys/types.h>

#include <cstdio>
#include <string>

// What stood at a path that OpenOutsideFile refused, for the reader that names it.
struct OutsideFileRefusal {
    bool opened = false; // something was there and could be opened, but it is no plain file
    bool known = false;  // its kind could be read, and is `mode`
    mode_t mode = 0;
    int error = 0; // when nothing could be opened: why, as errno tells it (ENOENT: nothing there)
};

// Why a file could not be opened, in words that follow its name in a message: "is a
// directory", "is a named pipe", ..., or "could not be read: REASON"; empty when nothing
// stood at the path.
std::string DescribeRefusal(const OutsideFileRefusal& refusal);

// The plain file at `path` opened for reading, or nullptr. `refusal`, when given, tells
// whether something that is not a plain file stood there.
FILE* OpenOutsideFile(const std::string& path, OutsideFileRefusal* refusal = nullptr);

// The same as an SDL stream that closes the file with it; nullptr with SDL's error set as
// SDL_RWFromFile sets it ("Couldn't open PATH").
SDL_RWops* OpenOutsideFileRW(const std::string& path);

// A file that OpenOutsideFile opened, as an SDL stream that closes it with it; nullptr, the
// file closed, when SDL makes none. For a reader that looks at the file before it streams it.
SDL_RWops* OutsideFileRW(FILE* file);

// A picture read as IMG_Load reads one (its name's extension as the first guess of its
// type), from what OpenOutsideFile opened; nullptr with SDL's error set as IMG_Load does.
SDL_Surface* LoadOutsideImage(const std::string& path);
