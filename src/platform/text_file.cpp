// Passing by the byte-order mark an editor put before a text file's first line.

#include "platform/text_file.h"

#include <cstring>
#include <istream>

namespace {

// U+FEFF as UTF-8 writes it.
constexpr char kByteOrderMark[] = {'\xEF', '\xBB', '\xBF'};
constexpr size_t kMarkSize = sizeof kByteOrderMark;

bool isByteOrderMark(const char* head, size_t size) {
    return size == kMarkSize && std::memcmp(head, kByteOrderMark, kMarkSize) == 0;
}

} // namespace

bool SkipByteOrderMark(FILE* file) {
    const long start = std::ftell(file);
    char head[kMarkSize];
    if (isByteOrderMark(head, std::fread(head, 1, kMarkSize, file))) return true;
    // The bytes read are text: back to where they start. The seek also clears the end-of-file
    // mark a file shorter than the mark has set; a read error stays for the reader to see.
    std::fseek(file, start, SEEK_SET);
    return false;
}

bool SkipByteOrderMark(std::istream& in) {
    if (!in) return false;
    const std::istream::pos_type start = in.tellg();
    char head[kMarkSize];
    in.read(head, kMarkSize);
    if (isByteOrderMark(head, static_cast<size_t>(in.gcount()))) return true;
    if (!in.bad()) in.clear(); // a file shorter than the mark reads on as well
    in.seekg(start);
    return false;
}
