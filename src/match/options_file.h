#pragma once

// The options file ".rvk.options.bin": every setting that outlives a run, as 565 bytes of
// little-endian 8-bit and 16-bit fields behind the program's own version (g_iVersion, the
// build's version in four 16-bit fields). The menu writes it at every game start and when
// the program is left; start-up reads it once, over the defaults, before the menu is built.
//
// The file is outside input: the reader takes a plain file of the current version field
// by field (bytes after the 565 are not looked at), each value checked against the choices
// its menu field offers; a value outside them, or one that a file cut short does not reach,
// leaves that setting at its default. The writer replaces the file in one step (a
// temporary file renamed into place), so an interrupted write never leaves half a file
// behind, and a later save clears the temporaries of one that was killed.
//
// While sound is unusable (start-up found no mixer, or a sound pack did not load) the
// running game is silent, but the file keeps the sound settings of gv::keptsound: those
// it held when read, or the player's later choice on the Sound page.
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
    CutShort,     // the current version, cut short: what it reaches was taken, the rest kept
    WrongVersion, // another version: nothing taken
    WrongSize,    // too short to hold a version: nothing taken
};

// The file's bytes for the given settings: exactly OPTIONS_FILE_SIZE of them.
// `goals` are the seventeen mode goals in mode list order (see match/mode_goals.h); the
// teams are those of the game values' team tables.
std::vector<uint8_t> EncodeGameOptions(const gv& values, const int16_t goals[NUM_GAMEMODES],
                                       const OptionsCatalogueIndexes& indexes);

// Reads the file's bytes over `values` (which hold the defaults), `goals` and `indexes`.
// Only a file of the current version is taken, and of it only its first OPTIONS_FILE_SIZE
// bytes; what a file cut short does not reach keeps its default. Team tables that could not
// have been chosen (a count above 3, a member outside 0-3, a slot in two teams) leave the
// default teams; others are brought in line with the controls (ReconcileTeams). Device selections of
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
// and hands the volumes to the mixer. A missing file changes nothing silently; one that
// cannot be opened (no read permission) is named with the reason and changes nothing; a
// file of another version prints "Old options.bin detected.  Skipped reading it." and
// changes nothing; anything but a plain file in its place (a directory, a named pipe) is
// reported and skipped; a file cut short is reported and read as far as it goes.
// True when the file was taken.
bool ReadOptionsFile(gv& values, int16_t goals[NUM_GAMEMODES]);

// Writes the settings, with the current entries of the catalogue globals, through a
// temporary file in the same directory that is renamed over the old file. False, with
// "Could not save PATH: REASON" printed, when the file could not be written; the old file
// is then left as it was.
bool WriteOptionsFile(const gv& values, const int16_t goals[NUM_GAMEMODES]);
