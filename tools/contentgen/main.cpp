// hopbrawl-contentgen OUTDIR            writes the whole data/ tree into OUTDIR, keeping the
//                                       files changed since its last generation there
// hopbrawl-contentgen --restore OUTDIR  the same, but only when a file that the last
//                                       generation's record lists is missing from OUTDIR
//                                       (a player removed it to get the shipped one back);
//                                       otherwise it reads the record and does nothing
// hopbrawl-contentgen --sheet FILE.png  writes a contact sheet of every sprite and tile
// hopbrawl-contentgen --help (or -h)    prints the usage
// What it prints on standard output (the usage, the files a generation kept) and the sheet
// are written by the rule of every program's outputs (program_output.h): one that cannot all
// be written ends it with status 1, saying why, and the sheet's name is checked before the
// pictures are made.
#include "contentgen.h"
#include "program_output.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void usage(std::FILE* out) {
    std::fprintf(out, "usage: %s OUTDIR | --restore OUTDIR | --sheet FILE.png | --help\n", kGeneratorName);
}

// The sheet at `name`: a name no file can be written at is refused before the few seconds the
// pictures take, and the sheet is written by the same rule at the end.
int contactSheet(const char* name) {
    const int checked = program_output::checkOutputFile(kGeneratorName, name);
    if (checked == program_output::kRefused) usage(stderr);
    if (checked != program_output::kWritten) return checked;
    std::vector<uint8_t> png;
    if (!makeContactSheet(png)) return 1;
    return program_output::writeOutputFile(kGeneratorName, name, png.data(), png.size());
}

} // namespace

int main(int argc, char** argv) {
    program_output::holdStandardOutput();
    // Asked for, the usage is an answer, not a complaint.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::FILE* out = program_output::openResult(kGeneratorName, false);
        if (!out) return 1;
        usage(out);
        return program_output::closeResult(out) ? 0 : 1;
    }
    const bool sheet = argc == 3 && std::strcmp(argv[1], "--sheet") == 0;
    const bool restore = argc == 3 && std::strcmp(argv[1], "--restore") == 0;
    if (!sheet && !restore && argc != 2) {
        usage(stderr);
        return 2;
    }
    // The name is the last word. One that starts with "-" is an option word, never a name:
    // "--sheet --restore" would write a picture named "--restore".
    const char* const name = argv[argc - 1];
    if (name[0] == '-') {
        std::fprintf(stderr, "%s: \"%s\" is an option, not a %s\n", kGeneratorName, name,
                     sheet ? "file name" : "folder");
        usage(stderr);
        return 2;
    }
    // An empty name (a script's unset variable) would put every path below the root folder,
    // and names no file for the sheet.
    if (name[0] == '\0') {
        std::fprintf(stderr, "%s: \"\" is no %s\n", kGeneratorName,
                     sheet ? "file name for the sheet" : "folder to write into");
        usage(stderr);
        return 2;
    }
    if (sheet) return contactSheet(name);
    if (restore) {
        // The build runs this form only after the generation that makes the folder and its
        // record, so a folder that is not there is somebody's mistake, not a first build.
        std::error_code ec;
        const fs::file_type type = fs::status(name, ec).type();
        if (type != fs::file_type::directory) {
            if (type == fs::file_type::not_found)
                std::fprintf(stderr, "%s: \"%s\" does not exist, no folder to restore into\n", kGeneratorName,
                             name);
            else if (ec)
                std::fprintf(stderr, "%s: cannot look at \"%s\": %s\n", kGeneratorName, name,
                             ec.message().c_str());
            else
                std::fprintf(stderr, "%s: \"%s\" is no folder to restore into\n", kGeneratorName, name);
            usage(stderr);
            return 2;
        }
    }
    Output out(name);
    if (restore) {
        // Only a record tells what is missing. Without one the plain form, which the build
        // runs whenever the record is gone, writes the whole tree: nothing is done here, but
        // the reason is said.
        if (!out.hasRecord()) {
            std::fprintf(stderr, "%s: %s holds no record of a generation (%s), nothing to restore\n",
                         kGeneratorName, name, Output::kRecordName);
            return 0;
        }
        if (!out.generatedFileMissing()) return 0;
    }
    out.mkdir("");
    generateGraphics(out);
    generateMaps(out);
    generateAudio(out);
    generateText(out);
    // The files kept are named on standard output, opened only when there are some; the record
    // is written either way, so that the next generation keeps them too.
    std::FILE* said = nullptr;
    int status = 0;
    if (!out.kept().empty() && !(said = program_output::openResult(kGeneratorName, false))) status = 1;
    out.finish(said);
    if (said && !program_output::closeResult(said)) status = 1;
    return status;
}
