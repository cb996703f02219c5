#pragma once

// Reading side of a map file: little-endian 4-byte values and length-prefixed strings.
// Map files are outside input, so every read is bounded by what the file holds: the first
// read that would pass the end fails, and every read after a failure fails too.

#include <cstdint>
#include <cstdio>
#include <string>

struct MapFile {
    explicit MapFile(FILE* file);

    bool ReadInt(int32_t& value);
    bool ReadIntChunk(int32_t* values, int count);
    bool ReadFloat(float& value);
    // Keeps at most size - 1 characters of the text (up to its NUL) and skips the rest of its
    // bytes. A length below 1 or past the end of the file fails.
    bool ReadString(char* buffer, size_t size);
    // Fails, reading nothing, when fewer than `bytes` remain.
    bool Skip(int64_t bytes);
    bool HasBytes(int64_t bytes) const { return !failed && bytes >= 0 && bytes <= remaining; }
    void Rewind();

    // The first failure, as a line for the log ("" while none).
    void Fail(const std::string& message);

    FILE* fp;
    int64_t size;      // of the whole file
    int64_t remaining; // bytes not yet consumed
    bool failed;
    std::string error;

  private:
    bool readBytes(unsigned char* out, size_t n);

    unsigned char buffer[4096];
    size_t bufpos, buflen;
};
