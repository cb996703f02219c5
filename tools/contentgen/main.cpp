// hopbrawl-contentgen OUTDIR            writes the whole data/ tree into OUTDIR, keeping the
//                                       files changed since its last generation there
// hopbrawl-contentgen --restore OUTDIR  the same, but only when a file that the last
//                                       generation's record lists is missing from OUTDIR
//                                       (a player removed it to get the shipped one back);
//                                       otherwise it reads the record and does nothing
// hopbrawl-contentgen --sheet FILE.png  writes a contact sheet of every sprite and tile
#include "contentgen.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--sheet") == 0) return writeContactSheet(argv[2]) ? 0 : 1;
    const bool restore = argc == 3 && std::strcmp(argv[1], "--restore") == 0;
    const char* const usage = "usage: hopbrawl-contentgen OUTDIR | --restore OUTDIR | --sheet FILE.png\n";
    if (restore ? argv[2][0] == '-' : argc != 2 || argv[1][0] == '-') {
        std::fputs(usage, stderr);
        return 2;
    }
    const char* const dir = argv[restore ? 2 : 1];
    // An empty name (a script's unset variable) would put every path below the root folder.
    if (dir[0] == '\0') {
        std::fprintf(stderr, "hopbrawl-contentgen: \"\" is no folder to write into\n");
        std::fputs(usage, stderr);
        return 2;
    }
    Output out(dir);
    if (restore && !out.generatedFileMissing()) return 0;
    out.mkdir("");
    generateGraphics(out);
    generateMaps(out);
    generateAudio(out);
    generateText(out);
    out.finish();
    return 0;
}
