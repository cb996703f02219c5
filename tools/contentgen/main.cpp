// hopbrawl-contentgen OUTDIR            writes the whole data/ tree into OUTDIR, keeping the
//                                       files changed since its last generation there
// hopbrawl-contentgen --restore OUTDIR  the same, but only when a file that the last
//                                       generation's record lists is missing from OUTDIR
//                                       (a player removed it to get the shipped one back);
//                                       otherwise it reads the record and does nothing
// hopbrawl-contentgen --sheet FILE.png  writes a contact sheet of every sprite and tile
// hopbrawl-contentgen --help (or -h)    prints the usage
#include "contentgen.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const char* const usage =
        "usage: hopbrawl-contentgen OUTDIR | --restore OUTDIR | --sheet FILE.png | --help\n";
    // Asked for, the usage is an answer, not a complaint.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    const bool sheet = argc == 3 && std::strcmp(argv[1], "--sheet") == 0;
    const bool restore = argc == 3 && std::strcmp(argv[1], "--restore") == 0;
    if (!sheet && !restore && argc != 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The name is the last word. One that starts with "-" is an option word, never a name:
    // "--sheet --restore" would write a picture named "--restore".
    const char* const name = argv[argc - 1];
    if (name[0] == '-') {
        std::fprintf(stderr, "hopbrawl-contentgen: \"%s\" is an option, not a %s\n", name,
                     sheet ? "file name" : "folder");
        std::fputs(usage, stderr);
        return 2;
    }
    // An empty name (a script's unset variable) would put every path below the root folder,
    // and names no file for the sheet.
    if (name[0] == '\0') {
        std::fprintf(stderr, "hopbrawl-contentgen: \"\" is no %s\n",
                     sheet ? "file name for the sheet" : "folder to write into");
        std::fputs(usage, stderr);
        return 2;
    }
    if (sheet) return writeContactSheet(name) ? 0 : 1;
    if (restore) {
        // The build runs this form only after the generation that makes the folder and its
        // record, so a folder that is not there is somebody's mistake, not a first build.
        std::error_code ec;
        const fs::file_type type = fs::status(name, ec).type();
        if (type != fs::file_type::directory) {
            if (type == fs::file_type::not_found)
                std::fprintf(stderr, "hopbrawl-contentgen: \"%s\" does not exist, no folder to restore into\n", name);
            else if (ec)
                std::fprintf(stderr, "hopbrawl-contentgen: cannot look at \"%s\": %s\n", name, ec.message().c_str());
            else
                std::fprintf(stderr, "hopbrawl-contentgen: \"%s\" is no folder to restore into\n", name);
            std::fputs(usage, stderr);
            return 2;
        }
    }
    Output out(name);
    if (restore) {
        // Only a record tells what is missing. Without one the plain form, which the build
        // runs whenever the record is gone, writes the whole tree: nothing is done here, but
        // the reason is said.
        if (!out.hasRecord()) {
            std::fprintf(stderr, "hopbrawl-contentgen: %s holds no record of a generation (%s), nothing to restore\n",
                         name, Output::kRecordName);
            return 0;
        }
        if (!out.generatedFileMissing()) return 0;
    }
    out.mkdir("");
    generateGraphics(out);
    generateMaps(out);
    generateAudio(out);
    generateText(out);
    out.finish();
    return 0;
}
