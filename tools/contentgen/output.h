#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The generator's name, which begins every line it prints about itself ("hopbrawl-contentgen:
// cannot write ...").
inline constexpr char kGeneratorName[] = "hopbrawl-contentgen";

// Where the generator writes: the data/ directory it was given, which a player's game
// shares. Each generation leaves a record, ".generated" in that directory, of every file it
// wrote and its contents' hash. The next generation (after an update of the game) writes a
// file only where nobody changed it since: a file that differs from what the last generation
// wrote, such as a filter edited in the game or by hand, is kept as it is and named at the
// end. A file that is missing is written, and files the generator never wrote are not
// touched. Without a record (a tree from before records were kept) the record's own time
// tells: a file changed after the last generation is kept.
//
// An output in memory writes nothing at all: it keeps the bytes each write would have put in
// its file (the contact sheet is made from them, so it shows exactly what a generation writes,
// and leaves nothing behind however the program ends).
class Output {
  public:
    // Reads the record that the last generation into ROOT left, if any.
    explicit Output(std::string root);
    static Output inMemory();
    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    // Creates a directory (and parents) below the root.
    void mkdir(const std::string& relative) const;
    // Writes a file below the root, creating its directories, unless it is kept (see above).
    // The file is replaced in one step: its bytes go to a temporary file beside it, every
    // write, the flush to disk and the close checked, which is renamed over it, so it is whole
    // or as it was (a plain file its owner made read-only is not replaced). Ends the generator
    // on failure, naming the file and why, with status 1.
    void write(const std::string& relative, const std::vector<uint8_t>& bytes);
    void write(const std::string& relative, const std::string& text);
    // Writes this generation's record and names the files that were kept on `said` (nowhere
    // when null).
    void finish(std::FILE* said = stdout);
    // The files an output in memory holds, by their path below the root.
    const std::map<std::string, std::vector<uint8_t>>& files() const { return files_; }
    // The files kept so far, below the root.
    const std::vector<std::string>& kept() const { return kept_; }
    // Whether a file that the last generation's record lists is missing from the tree, as
    // after a player removed a kept file to get the shipped one back. Only a full record
    // tells (without one, false); only the record is read and its files looked up.
    bool generatedFileMissing() const;
    // Whether ROOT holds a full record of a generation (not the empty mark of an older build).
    bool hasRecord() const { return last_ == Last::Record; }

    // The name of the record below the root.
    static const char* const kRecordName;

  private:
    Output() = default; // in memory, with no root and no record
    // A file's contents as the record holds them.
    struct Stamp {
        uint64_t hash = 0;
        uint64_t size = 0;
        bool operator==(const Stamp& o) const { return hash == o.hash && size == o.size; }
    };
    static Stamp stampOf(const std::vector<uint8_t>& bytes);
    void readRecord();
    // Whether the file at `full`, which holds `current`, was changed since the last
    // generation wrote `relative`.
    bool changedSinceGenerated(const std::string& relative, const std::string& full,
                               const std::vector<uint8_t>& current) const;
    void replace(const std::string& full, const std::vector<uint8_t>& bytes) const;

    std::string root_;
    bool inMemory_ = false;
    std::map<std::string, std::vector<uint8_t>> files_; // an output in memory's files
    enum class Last { None, Stamp, Record } last_ = Last::None;
    std::map<std::string, Stamp> previous_;     // the last generation's files (Last::Record)
    std::filesystem::file_time_type stampTime_; // when the last generation ended (Last::Stamp)
    std::map<std::string, Stamp> written_;      // this generation's files
    std::vector<std::string> kept_;
};
