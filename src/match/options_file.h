#pragma once

// The options file ".rvk.options.bin": every setting that outlives a run, as 565 bytes of
// little-endian 8-bit and 16-bit fields behind the version 1.7.1.0. The menu writes it
// at every game start and when the program is left; start-up reads it once, over the
// defaults, before the menu is built.
//
// The file is outside input: the reader takes it only when it is whole (565 bytes of
// the current version; bytes after them are not looked at) and then field by field,
// each value checked against the choices its menu field offers; a value outside them
// leaves that setting at its default. The writer replaces the file in one step (a
// temporary file renamed into place), so an interrupted write never leaves half a file
// behind.
//
// NOTE: the file is the menu's, but start-up reads it and the menu stands above the match,
// so the codec sits here where both can reach it.

#include "core/game_values.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t OPTIONS_FILE_SIZE = 565;

// The catalogue choices the file stores: the current index of announcerlist, musiclist,
// menugraphicspacklist, soundpacklist and gamegraphicspacklist, each in one byte.
struct OptionsCatalogueIndexes {
    uint8_t announcer;
    uint8_t music;
    uint8_t menugraphics;
    uint8_t soundpack;
    uint8_t gamegraphics;
};

enum class OptionsDecodeResult {
    Read,         // the settings were taken, each checked
    WrongVersion, // another version: nothing taken
    WrongSize,    // cut short: nothing taken
};

// The file's bytes for the given settings: exactly OPTIONS_FILE_SIZE of them.
// `goals` are the seventeen mode goals in mode list order (see match/mode_goals.h); the
// teams are those of the game values' team tables.
std::vector<uint8_t> EncodeGameOptions(const gv& values, const int16_t goals[NUM_GAMEMODES],
                                       const OptionsCatalogueIndexes& indexes);

// Reads the file's bytes over `values` (which hold the defaults), `goals` and `indexes`.
// Only a whole file of the current version is taken (its first OPTIONS_FILE_SIZE bytes). Device selections of
// joysticks that are not attached (index not below joystickcount) fall back to the keyboard configuration; a
// skin index outside 0..skincount-1 becomes 0. Catalogue indexes are passed out unchecked: applying them is
// the caller's step.
OptionsDecodeResult DecodeGameOptions(const std::vector<uint8_t>& bytes, gv& values,
                                      int16_t goals[NUM_GAMEMODES], OptionsCatalogueIndexes& indexes,
                                      int joystickcount, int skincount);

// "<dir>/.rvk.options.bin" with dir the value of PWD, or the working directory when PWD
// is not set or empty; "" when neither is known (the file is then skipped both ways).
std::string GetOptionsFilePath();

// Reads the options file over the defaults in `values` and `goals`, applies the stored
// catalogue choices to the catalogue globals (an index past the end selects entry 0)
// and hands the volumes to the mixer. A missing file changes nothing silently; a file
// of another version prints "Old options.bin detected.  Skipped reading it.", a damaged
// one a line of its own, and both change nothing. True when the file was taken.
bool ReadOptionsFile(gv& values, int16_t goals[NUM_GAMEMODES]);

// Writes the settings, with the current entries of the catalogue globals, through a
// temporary file in the same directory that is renamed over the old file. False when
// the file could not be written; the old file is then left as it was.
bool WriteOptionsFile(const gv& values, const int16_t goals[NUM_GAMEMODES]);
