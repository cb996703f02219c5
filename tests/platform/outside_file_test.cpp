#include "platform/outside_file.h"

#include "bmp_fixture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

class OutsideFileTest : public ::testing::Test {
  protected:
    TempDir dir;
};

} // namespace

// A plain file, also through a link, opens for reading from its first byte, and reads as
// an ordinary file: its descriptor waits as any other does.
TEST_F(OutsideFileTest, APlainFileOpensForOrdinaryReading) {
    const std::string path = dir.write("plain.txt", "first line\n");
    ASSERT_EQ(symlink(path.c_str(), dir.file("link.txt").c_str()), 0);
    for (const std::string& name : {path, dir.file("link.txt")}) {
        SCOPED_TRACE(name);
        OutsideFileRefusal refusal;
        refusal.opened = true;
        FILE* file = OpenOutsideFile(name, &refusal);
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(refusal.opened);
        char line[32] = {};
        ASSERT_NE(fgets(line, sizeof line, file), nullptr);
        EXPECT_STREQ(line, "first line\n");
        const int flags = fcntl(fileno(file), F_GETFL);
        EXPECT_EQ(flags & O_NONBLOCK, 0);
        EXPECT_NE(fcntl(fileno(file), F_GETFD) & FD_CLOEXEC, 0) << "a child program would inherit it";
        fclose(file);
    }
}

// Whatever is not a plain file is refused at once, and a pipe's open never waits for a
// writer. What could be opened is reported with its kind; a name that leads nowhere (no
// file, a dangling or looping link) is simply not there.
TEST_F(OutsideFileTest, WhatIsNotAPlainFileIsRefusedWithoutWaiting) {
    struct Case {
        const char* name;
        std::function<std::string()> make;
        bool opened;
        mode_t kind;
    };
    const Case cases[] = {
        {"named pipe",
         [&] {
             mkfifo(dir.file("pipe").c_str(), 0644);
             return dir.file("pipe");
         },
         true, S_IFIFO},
        {"directory", [&] { return dir.mkdir("directory"); }, true, S_IFDIR},
        {"device", [] { return std::string("/dev/null"); }, true, S_IFCHR},
        {"dangling link",
         [&] {
             symlink(dir.file("nothing").c_str(), dir.file("dangling").c_str());
             return dir.file("dangling");
         },
         false, 0},
        {"looping link",
         [&] {
             symlink(dir.file("loop-b").c_str(), dir.file("loop-a").c_str());
             symlink(dir.file("loop-a").c_str(), dir.file("loop-b").c_str());
             return dir.file("loop-a");
         },
         false, 0},
        {"missing file", [&] { return dir.file("missing"); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.make();
        EXPECT_TRUE(inChild([&] {
            OutsideFileRefusal refusal;
            FILE* file = OpenOutsideFile(path, &refusal);
            return file == nullptr && refusal.opened == c.opened &&
                   (!c.opened || (refusal.known && (refusal.mode & S_IFMT) == c.kind));
        })) << "the open blocked, took the file or told its kind wrongly";
    }
}

// Pictures come through the same open; a refused one leaves SDL's error as a load by name
// would, so the loaders' messages stay as they are.
TEST_F(OutsideFileTest, APictureLoadsFromThePlainFileAndARefusedOneSaysItCouldNotOpen) {
    const std::string picture = dir.file("picture.png"); // named as the game's are, BMP inside
    writeBmp(picture, 3, 2, 24, [](int x, int) { return Rgb{uint8_t(x * 100), 0, 0}; });
    SDL_Surface* loaded = LoadOutsideImage(picture);
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    EXPECT_EQ(loaded->w, 3);
    EXPECT_EQ(loaded->h, 2);
    SDL_FreeSurface(loaded);

    const std::string pipe = dir.file("pipe.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_TRUE(inChild([&] {
        SDL_RWops* stream = OpenOutsideFileRW(pipe);
        const bool streamRefused = stream == nullptr && SDL_GetError() == "Couldn't open " + pipe;
        SDL_ClearError();
        const bool pictureRefused =
            LoadOutsideImage(pipe) == nullptr && SDL_GetError() == "Couldn't open " + pipe;
        return streamRefused && pictureRefused;
    }));
}
