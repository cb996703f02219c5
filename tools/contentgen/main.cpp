// hopbrawl-contentgen OUTDIR            writes the whole data/ tree into OUTDIR, keeping the
//                                       files changed since its last generation there
// hopbrawl-contentgen --sheet FILE.png  writes a contact sheet of every sprite and tile
#include "contentgen.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--sheet") == 0) return writeContactSheet(argv[2]) ? 0 : 1;
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: hopbrawl-contentgen OUTDIR | --sheet FILE.png\n");
        return 2;
    }
    Output out(argv[1]);
    out.mkdir("");
    generateGraphics(out);
    generateMaps(out);
    generateAudio(out);
    generateText(out);
    out.finish();
    return 0;
}
