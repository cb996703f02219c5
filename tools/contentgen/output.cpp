/*
 * Puts generated files under a root directory while leaving alone those edited since the last run.
 * The constructor loads what the previous run recorded, each write compares the file on disk with
 * both the new bytes and that record, and finish stores the new record and then lists the kept
 * files. An output made by inMemory only collects bytes in a map, so mkdir and write return early
 * there.
 */
#include "output.h"

#include "generation_record.h"

#include "platform/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

const char* const Output::kRecordName = kGenerationRecordName;

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& why) {
    std::fprintf(stderr, "%s: cannot %s %s: %s\n", kGeneratorName, what.c_str(), path.c_str(), why.c_str());
    std::exit(1);
}

// The whole file, or false when it cannot be read as a plain file.
bool readWhole(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only a stream marked bad counts as a failed read, so an empty file gives true and no bytes.
    return !in.bad();
}

} // namespace

Output::Stamp Output::stampOf(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 14695981039346656037ull; // 64-bit FNV-1a
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    // The size is compared along with the hash, so two contents must agree in both to count as
    // equal.
    return {hash, bytes.size()};
}

Output::Output(std::string root) : root_(std::move(root)) {
    readRecord();
}

Output Output::inMemory() {
    Output out;
    out.inMemory_ = true;
    return out;
}

void Output::readRecord() {
    std::error_code ec;
    const std::string record = path(kRecordName);
    if (!fs::is_regular_file(record, ec)) return;

    std::ifstream in(record);
    if (!ReadRecordHeader(in)) {
        // The empty mark a build used to leave: only its time says when the tree was made.
        last_ = Last::Stamp;
        stampTime_ = fs::last_write_time(record, ec);
        if (ec) last_ = Last::None;
        return;
    }
    last_ = Last::Record;
    RecordedFile file;
    // A line that does not parse is skipped, so its file later counts as one the last run did not
    // write.
    for (std::string line; std::getline(in, line);)
        if (ParseRecordLine(line, file)) previous_[file.path] = {file.hash, file.size};
}

bool Output::generatedFileMissing() const {
    for (const auto& entry : previous_) {
        std::error_code ec;
        // previous_ stays empty unless a full record was read, and the result is then false. A
        // lookup that fails for another reason, such as a denied directory, does not count as
        // missing.
        if (fs::status(path(entry.first), ec).type() == fs::file_type::not_found) return true;
    }
    return false;
}

void Output::mkdir(const std::string& relative) const {
    if (inMemory_) return;
    std::error_code ec;
    fs::create_directories(path(relative), ec);
    if (ec) fail("create", path(relative), ec.message());
}

bool Output::changedSinceGenerated(const std::string& relative, const std::string& full,
                                   const std::vector<uint8_t>& current) const {
    switch (last_) {
    case Last::Record: {
        // A file the last generation did not write is somebody else's.
        auto it = previous_.find(relative);
        return it == previous_.end() || !(it->second == stampOf(current));
    }
    case Last::Stamp: {
        std::error_code ec;
        const fs::file_time_type changed = fs::last_write_time(full, ec);
        // The comparison is strict, so a file with the same time as the mark counts as unchanged,
        // and so does one whose time cannot be read.
        return !ec && changed > stampTime_;
    }
    case Last::None:
        // No generation ended here: what stands is what one that was cut short wrote.
        return false;
    }
    return false;
}

void Output::write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    if (inMemory_) {
        files_[relative] = bytes;
        return;
    }
    const std::string full = path(relative);
    const Stamp stamp = stampOf(bytes);
    // Noted before the checks below, so a kept file is recorded with the generator's bytes rather
    // than the edited ones; the next run then still sees a difference and keeps it again.
    written_[relative] = stamp;

    std::error_code ec;
    if (fs::exists(full, ec)) {
        std::vector<uint8_t> current;
        if (!fs::is_regular_file(full, ec) || !readWhole(full, current))
            fail("write", full, "something other than a readable file stands there");
        // Equal bytes leave the file and its time untouched, and an edit that matches the new
        // version is not reported as kept.
        if (current == bytes) return;
        if (changedSinceGenerated(relative, full, current)) {
            kept_.push_back(relative);
            return;
        }
    }
    // For a file directly in the root the parent is empty, and this creates the root itself.
    mkdir(fs::path(relative).parent_path().string());
    replace(full, bytes);
}

void Output::write(const std::string& relative, const std::string& text) {
    write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

// The new file is written beside the old one and renamed over it, as the game saves its own.
void Output::replace(const std::string& full, const std::vector<uint8_t>& bytes) const {
    if (!ReplaceFileContents(full, bytes.data(), bytes.size())) fail("write", full, std::strerror(errno));
}

void Output::finish(std::FILE* said) {
    std::ostringstream record;
    record << kGenerationRecordHeader << "\n";
    for (const auto& [relative, stamp] : written_)
        record << RecordLine(stamp.hash, stamp.size, relative);
    const std::string text = record.str();
    // The record goes straight through replace, so it is neither listed in itself nor checked for
    // edits. A failed write ends the program before this point and leaves the previous record in
    // place.
    replace(path(kRecordName), std::vector<uint8_t>(text.begin(), text.end()));

    if (kept_.empty() || !said) return;
    std::fprintf(said,
                 "%s: these files of %s were changed since they were generated and are kept "
                 "as they are (remove one to get this version's):\n",
                 kGeneratorName, root_.c_str());
    for (const std::string& relative : kept_)
        std::fprintf(said, "  %s\n", relative.c_str());
}
