#include "platform/path.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A data tree below a temporary working directory: the root is "data/" relative to it.
class PackTree : public ::testing::Test {
  protected:
    PackTree() : cwd(tmp.path()) {
        tmp.write("data/gfx/packs/Classic/menu/shade.png", "c");
        tmp.write("data/gfx/packs/Mine/menu/shade.png", "m");
        tmp.write("data/gfx/packs/Mine/backgrounds/Land_Classic.png", "m");
        tmp.write("data/sfx/packs/Mine/jump.wav", "m");
    }

    TempDir tmp;
    ScopedCwd cwd;
};

TEST_F(PackTree, PackFormFallsBackFileByFileToClassic) {
    const std::string mine = "data/gfx/packs/Mine";
    const std::string classic = "data/gfx/packs/Classic";
    struct Case {
        const char* path;
        std::string pack;
        const char* expected;
    } cases[] = {
        // the chosen pack holds the file
        {"gfx/packs/menu/shade.png", mine, "data/gfx/packs/Mine/menu/shade.png"},
        {"gfx/packs/backgrounds/Land_Classic.png", mine, "data/gfx/packs/Mine/backgrounds/Land_Classic.png"},
        {"sfx/packs/jump.wav", "data/sfx/packs/Mine", "data/sfx/packs/Mine/jump.wav"},
        // it lacks the file: Classic, whether Classic holds it or not
        {"gfx/packs/menu/title.png", mine, "data/gfx/packs/Classic/menu/title.png"},
        {"sfx/packs/land.wav", "data/sfx/packs/Mine", "data/sfx/packs/Classic/land.wav"},
        // Classic itself
        {"gfx/packs/menu/shade.png", classic, "data/gfx/packs/Classic/menu/shade.png"},
        {"gfx/packs/menu/title.png", classic, "data/gfx/packs/Classic/menu/title.png"},
        // not a pack path: the pack is ignored, even when a prefix appears later on
        {"maps/tileset.tls", mine, "data/maps/tileset.tls"},
        {"maps/gfx/packs/menu/shade.png", mine, "data/maps/gfx/packs/menu/shade.png"},
        {"gfx/packsmenu/shade.png", mine, "data/gfx/packsmenu/shade.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + c.pack);
        EXPECT_EQ(convertPath(c.path, c.pack), c.expected);
    }
    EXPECT_STREQ(RVK_Root_Data_Dir, "data/");
    EXPECT_EQ(convertPath("maps/a.map"), "data/maps/a.map");
}

TEST_F(PackTree, FileExistsForFilesAndDirectories) {
    EXPECT_TRUE(File_Exists("data/gfx/packs/Mine/menu/shade.png"));
    EXPECT_TRUE(File_Exists("data/gfx/packs/Mine"));
    EXPECT_FALSE(File_Exists("data/gfx/packs/Nothing"));
    EXPECT_FALSE(File_Exists(""));
}

TEST(FileNames, StripCreatorAndDotMap) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"someone_castle.map", "Castle"},
        {"castle.map", "Castle"},
        {"a_b_cave.map", "B_cave"}, // only the first "_" ends the creator
        {"ab_x", "X"},              // fewer than four characters left: nothing cut
        {"me_abcd", ""},            // exactly four: nothing left
        {"me_1up.map", "1up"},
        {"Big.bmp", "Big"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripCreatorAndDotMap(c.name), c.expected) << c.name;
}

TEST(FileNames, GetNameFromFileName) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"data/tours/Grand Tour.txt", "Grand Tour"},
        {"data/tours/two.part.txt", "two.part"},
        {"data/v1.5/plain", "plain"}, // a dot in a directory never cuts the name
        {"alone.txt", "alone"},
        {"noext", "noext"},
        {"data/dir/", ""},
    };
    for (const Case& c : cases) {
        char name[64];
        std::memset(name, 'x', sizeof(name));
        GetNameFromFileName(name, c.path, sizeof(name));
        EXPECT_STREQ(name, c.expected) << c.path;
    }
}

TEST(FileNames, GetNameFromFileNameCutsToTheDestination) {
    const std::string longName = "maps/" + std::string(300, 'n') + ".map";
    char buffer[80];
    std::memset(buffer, 'x', sizeof(buffer));
    GetNameFromFileName(buffer, longName.c_str(), 64);
    EXPECT_EQ(std::string(buffer), std::string(63, 'n'));
    EXPECT_EQ(buffer[64], 'x'); // nothing written past the given size

    char one[1] = {'x'};
    GetNameFromFileName(one, "a/b.c", sizeof(one));
    EXPECT_EQ(one[0], '\0');
}

TEST(FileNames, StrlwrLowersInPlace) {
    char text[] = "MiXeD Case_1.MAP";
    EXPECT_EQ(strlwr(text), text);
    EXPECT_STREQ(text, "mixed case_1.map");
    char empty[] = "";
    EXPECT_STREQ(strlwr(empty), "");
}

} // namespace
