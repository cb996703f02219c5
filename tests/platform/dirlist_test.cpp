/*
 * Checks the raw directory listing and the file and pack lists against real directories. The tests
 * that need entries create them under data/ in a temporary working directory first and build the
 * list afterwards. Raw listings are compared as sets, because the file system promises no order;
 * the test of the order itself reads the directory a second time and expects the same sequence.
 * The remaining tests cover stepping, selection and empty lists.
 */
#include "platform/dirlist.h"

#include "catalog_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

using Names = std::set<std::string>;

namespace {

// Calls the listing until it returns false. The set drops the order, and it would also hide a name
// yielded twice.
Names listWithSuffix(const std::string& path, const std::string& suffix) {
    DirectoryListing listing(path, suffix);
    Names names;
    std::string name;
    while (listing(name))
        names.insert(name);
    return names;
}

// The suffix plays no part in NextDirectory: names such as "Classic" come back although they do
// not end in "ignored".
Names listDirectories(const std::string& path) {
    DirectoryListing listing(path, "ignored");
    Names names;
    std::string name;
    while (listing.NextDirectory(name))
        names.insert(name);
    return names;
}

} // namespace

using DirList = DataTree;

// A suffix as long as the text matches when both are equal, a longer one never does ("txt" has
// three characters, ".txt" four), and the empty suffix matches any text. Case counts.
TEST(EndsWith, ComparesTheTailByteForByte) {
    struct Case {
        const char* text;
        const char* suffix;
        bool expected;
    } cases[] = {
        {"a.txt", ".txt", true},   {".txt", ".txt", true}, {"a.TXT", ".txt", false}, {"txt", ".txt", false},
        {"a.txtx", ".txt", false}, {"", "", true},         {"anything", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(endsWith(c.text, c.suffix), c.expected) << c.text << " / " << c.suffix;
}

TEST_F(DirList, SuffixListingTakesAnyEntryWhoseNameEndsWithTheSuffix) {
    write("tours/a.txt");
    write("tours/.txt");
    write("tours/b.TXT");
    write("tours/c.txtx");
    mkdir("tours/sub.txt"); // a directory is yielded like a file

    EXPECT_EQ(listWithSuffix("data/tours/", ".txt"), (Names{".txt", "a.txt", "sub.txt"}));
    // Each name ends with the empty suffix, so nothing is filtered here, not even "." and "..".
    EXPECT_EQ(listWithSuffix("data/tours/", ""),
              (Names{".", "..", ".txt", "a.txt", "b.TXT", "c.txtx", "sub.txt"}));
}

TEST_F(DirList, DirectoryListingSkipsFilesAndVersionControlDirectories) {
    // "Other/inner" makes two levels, of which only "Other" may be listed. The names left out are
    // matched by exact case: "CVS" is skipped, "cvs" is kept.
    for (const char* dir : {"Classic", "CVS", ".svn", "cvs", ".hidden", "Other/inner"})
        mkdir(std::string("gfx/packs/") + dir);
    write("gfx/packs/file");
    // A relative link target is resolved from the link's own directory, so "link" leads to the
    // Classic pack and counts as a directory. "dangling" leads nowhere and must be left out.
    ASSERT_EQ(symlink("Classic", tmp.file("data/gfx/packs/link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", tmp.file("data/gfx/packs/dangling").c_str()), 0);

    EXPECT_EQ(listDirectories("data/gfx/packs/"), (Names{"Classic", "cvs", ".hidden", "Other", "link"}));
}

// A listing that could not open still has to be usable: both ways of stepping report the end at
// once, and fullName joins path and name without looking at the disk.
TEST_F(DirList, MissingDirectoryListsNothing) {
    DirectoryListing listing("data/none/", "");
    std::string name = "unchanged";
    EXPECT_FALSE(listing.is_open);
    EXPECT_FALSE(listing(name));
    EXPECT_FALSE(listing.NextDirectory(name));
    EXPECT_EQ(listing.fullName("x"), "data/none/x");
}

TEST_F(DirList, FileListKeepsFullPathsInDirectoryOrder) {
    for (const char* f : {"b.txt", "a.txt", "c.txt", "d.txt", "e.txt", "skip.bmp"})
        write(std::string("filters/") + f);

    FiltersList list;
    std::vector<std::string> expected;
    for (const std::string& name : directoryOrder("data/filters"))
        if (endsWith(name, ".txt")) expected.push_back("data/filters/" + name);

    // Has to stop the test on failure, because the loop below uses the count to index expected.
    // Six files are written and "skip.bmp" is filtered out, leaving indexes 0 to 4, so index 5
    // gives null.
    ASSERT_EQ(list.GetCount(), 5);
    for (int i = 0; i < list.GetCount(); i++)
        EXPECT_EQ(list.GetIndex(i), expected[i]);
    EXPECT_EQ(list.GetIndex(5), nullptr);
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    EXPECT_STREQ(list.current_name(), expected[0].c_str());
}

TEST_F(DirList, SteppingWrapsAndOutOfRangeSelectsTheFirstEntry) {
    for (const char* f : {"a.txt", "b.txt", "c.txt"})
        write(std::string("tours/") + f);
    TourList list;
    ASSERT_EQ(list.GetCount(), 3);

    // From entry 0 of three, one step back wraps to 2, and one step forward from there wraps to 0.
    list.prev();
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    list.next();
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    list.SetCurrent(2);
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    list.SetCurrent(3);
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    // Moves off entry 0 first, so that the fall back to it can be seen. The -1 becomes the largest
    // unsigned value and is out of range just like 3.
    list.SetCurrent(1);
    list.SetCurrent((unsigned int)-1);
    EXPECT_EQ(list.GetCurrentIndex(), 0);

    // A fixed seed makes the draws repeatable, and 50 of them are ample to reach all three
    // entries.
    srand(7);
    std::set<int> seen;
    for (int i = 0; i < 50; i++) {
        list.random();
        seen.insert(list.GetCurrentIndex());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(DirList, OneEntryListStaysOnItsEntry) {
    write("sfx/announcer/only.txt");
    AnnouncerList list;
    for (int i = 0; i < 3; i++) {
        list.next();
        list.prev();
        list.random();
        EXPECT_EQ(list.GetCurrentIndex(), 0);
    }
}

TEST_F(DirList, EmptyFileListIsQuietAndEveryOperationIsHarmless) {
    mkdir("filters");
    testing::internal::CaptureStdout();
    FiltersList present;
    TourList missing; // no "tours/" at all
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // The casts give both lists one pointer type, so that one loop covers an empty directory and a
    // missing one. Without entries the index is -1, and even SetCurrent(0) must leave it there
    // instead of selecting a first entry.
    for (SimpleFileList* list : {(SimpleFileList*)&present, (SimpleFileList*)&missing}) {
        list->next();
        list->prev();
        list->random();
        list->SetCurrent(0);
        EXPECT_EQ(list->GetCount(), 0);
        EXPECT_EQ(list->GetCurrentIndex(), -1);
        EXPECT_EQ(list->current_name(), nullptr);
        EXPECT_EQ(list->GetIndex(0), nullptr);
    }
}

TEST_F(DirList, PackListsHoldDirectoryPathsWithoutTrailingSeparator) {
    mkdir("gfx/packs/Classic/menu");
    mkdir("gfx/packs/Night");
    mkdir("sfx/packs/Classic");

    GraphicsList gfx;
    SoundsList sfx;
    // Collected in a set because the order of the packs is up to the file system. The nested
    // "menu" directory must not appear.
    std::set<std::string> names;
    for (int i = 0; i < gfx.GetCount(); i++)
        names.insert(gfx.GetIndex(i));
    EXPECT_EQ(names, (std::set<std::string>{"data/gfx/packs/Classic", "data/gfx/packs/Night"}));
    ASSERT_EQ(sfx.GetCount(), 1);
    EXPECT_STREQ(sfx.current_name(), "data/sfx/packs/Classic");
}

TEST_F(DirList, EmptyPackDirectoryReportsAndWaitsForOneCharacterEach) {
    mkdir("gfx/packs");
    // One character for each of the two lists below. If one of them did not wait, its character
    // would still be there for the final getchar.
    ScopedStdin input(tmp, "xy");
    testing::internal::CaptureStdout();
    {
        GraphicsList menuPacks;
        GraphicsList gamePacks;
        EXPECT_EQ(menuPacks.GetCount(), 0);
        EXPECT_EQ(gamePacks.GetCurrentIndex(), -1);
        EXPECT_EQ(gamePacks.current_name(), nullptr);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Empty directory.  data/gfx/packs/\nERROR: Empty directory.  data/gfx/packs/\n");
    EXPECT_EQ(getchar(), EOF) << "each list reads exactly one character";
}
