#pragma once

// The record a generation of the content leaves in its data/ directory, ".generated": the
// header line, then a line for every file it wrote, its 64-bit FNV-1a hash in hexadecimal,
// its size and its path below data/. The generator reads it to tell the files changed since
// from its own; the map report reads it to tell the shipped maps from a player's.

#include "platform/text_file.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <string>

constexpr char kGenerationRecordName[] = ".generated";
constexpr char kGenerationRecordHeader[] =
    "# hopbrawl-contentgen: the files of its last generation (hash, size, path)";

struct RecordedFile {
    uint64_t hash = 0;
    uint64_t size = 0;
    std::string path;
};

// Reads the record's header line from `in`, past a byte-order mark an editor may have put
// before it; false when the file opened in `in` holds no record.
inline bool ReadRecordHeader(std::istream& in) {
    SkipByteOrderMark(in);
    std::string line;
    return std::getline(in, line) && line == kGenerationRecordHeader;
}

// One file's line of the record; false for a line that is none.
inline bool ParseRecordLine(const std::string& line, RecordedFile& file) {
    int used = 0;
    if (std::sscanf(line.c_str(), "%" SCNx64 " %" SCNu64 " %n", &file.hash, &file.size, &used) != 2 || used <= 0 ||
        static_cast<size_t>(used) >= line.size())
        return false;
    file.path = line.substr(static_cast<size_t>(used));
    return true;
}

// A file's line of the record, with its newline.
inline std::string RecordLine(uint64_t hash, uint64_t size, const std::string& path) {
    char fields[64];
    std::snprintf(fields, sizeof fields, "%016" PRIx64 " %" PRIu64 " ", hash, size);
    return fields + path + "\n";
}
