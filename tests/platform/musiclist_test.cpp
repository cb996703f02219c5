/*
 * Builds music packs as small directory trees, constructs a MusicList over them, and checks which
 * tracks it takes, in what order, and which one it picks next. The constructor does the reading,
 * so a test writes its packs before it creates the list. A MusicEntry holds one array of paths,
 * files; categories and overrides are lists of positions in it. The expected numbers therefore
 * follow from the order of taking: the lines of Music.txt first, then the category directories.
 * Next and random picks share one cursor per pack.
 */
#include "platform/musiclist.h"

#include "catalog_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

namespace {

// Tracks only need to exist: the catalogue never opens them.
class MusicCatalog : public DataTree {
  protected:
    // Writes music/<pack>/Music.txt and every listed track file.
    void pack(const std::string& name, const std::string& categoryFile,
              std::vector<std::string> tracks = {}) {
        // Written even when categoryFile is empty: a pack with an empty Music.txt can still load
        // from its directories, while one without the file is dropped.
        write("music/" + name + "/Music.txt", categoryFile);
        for (const std::string& t : tracks)
            write("music/" + name + "/" + t);
    }

    // A pack whose four main categories each have one track from their directories.
    void minimalPack(const std::string& name) {
        // The same four tracks also fill the four special slots, so files ends up with exactly
        // four entries. Tests that need a pack without a track 4 rely on that.
        pack(name, "", {"Land/l.ogg", "Underground/u.ogg", "Underwater/w.ogg", "Castle/c.ogg"});
    }

    // Plain joining, with no clean-up of "..": the list stores paths as the pack spelled them, so
    // in("Pack", "../Other/Land/l.ogg") has to keep its dots to compare equal.
    static std::string in(const std::string& packName, const std::string& track) {
        return "data/music/" + packName + "/" + track;
    }

    // Two steps: category_tracks[k] holds positions in files, and its first category_count[k]
    // entries are in use. Returning paths lets a test compare categories without knowing where
    // their tracks landed.
    static std::vector<std::string> category(const MusicEntry& e, int k) {
        std::vector<std::string> tracks;
        for (int i = 0; i < e.category_count[k]; i++)
            tracks.push_back(e.files[e.category_tracks[k][i]]);
        return tracks;
    }
};

// Exactly four lines, because the first four tracks taken become the special ones. With these in
// front, the lines under a section header reach their section.
const char* kSpecials = "special/results.ogg\n"
                        "special/menu.ogg\n"
                        "special/tmenu.ogg\n"
                        "special/tend.ogg\n";
// The same four names as kSpecials, in the same order. They have to be created on disk as well,
// since a listed track that is missing takes no slot.
const std::vector<std::string> kSpecialFiles = {"special/results.ogg", "special/menu.ogg",
                                                "special/tmenu.ogg", "special/tend.ogg"};

// Takes a by value, so the shared kSpecialFiles stays as it is.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// One file that mixes the accepted and the ignored forms. A fifth track before any header belongs
// to no section and is dropped although it exists; "[LAND]" matches despite its case and the
// carriage return; "[unknown]" leaves the section unchanged, so land/three.ogg is still a Land
// track.
TEST_F(MusicCatalog, ReadsSectionsOverridesAndCategoryDirectories) {
    pack("Main",
         "# comment\n"
         "\n"
         " indented line is a comment too\n" +
             std::string(kSpecials) +
             "ignored/after_four.ogg\n"
             "[LAND]\r\n"
             "land/one.ogg\n"
             "land/missing.ogg\n"
             "[land] \n" // a trailing blank matches no header: still Land
             "land/two.ogg\n"
             "[unknown]\n"
             "land/three.ogg\n"
             "[Castle]\n"
             "castle/one.ogg\n"
             "[maps]\n"
             "Flat,extra/flat_a.ogg,,extra/missing.ogg\n"
             "Flat,extra/flat_b.ogg\n"
             "Silent,extra/missing.ogg\n"
             "[backgrounds]\n"
             "Castle_Dungeon.png,extra/dungeon.ogg\n",
         with(kSpecialFiles, {"ignored/after_four.ogg", "land/one.ogg", "land/two.ogg", "land/three.ogg",
                              "castle/one.ogg", "extra/flat_a.ogg", "extra/flat_b.ogg", "extra/dungeon.ogg",
                              "Underground/u.ogg", "Underwater/w.ogg", "Underwater/notogg.mp3"}));

    MusicList list;
    ASSERT_EQ(list.packs.size(), 1u);
    const MusicEntry& e = *list.packs[0];
    EXPECT_EQ(e.name, "Main");
    // The whole array is compared, so the order and the omissions are both checked: specials at 0
    // to 3, section tracks at 4 to 10 in file order, then the directory tracks at 11 and 12. The
    // missing files, after_four.ogg and notogg.mp3 take no position.
    std::vector<std::string> files;
    for (const std::string& t :
         with(kSpecialFiles,
              {"land/one.ogg", "land/two.ogg", "land/three.ogg", "castle/one.ogg", "extra/flat_a.ogg",
               "extra/flat_b.ogg", "extra/dungeon.ogg", "Underground/u.ogg", "Underwater/w.ogg"}))
        files.push_back(in("Main", t));
    EXPECT_EQ(e.files, files);

    EXPECT_EQ(category(e, MUSICCAT_LAND), (std::vector<std::string>{files[4], files[5], files[6]}));
    EXPECT_EQ(category(e, MUSICCAT_CASTLE), (std::vector<std::string>{files[7]}));
    EXPECT_EQ(category(e, MUSICCAT_UNDERGROUND), (std::vector<std::string>{files[11]}));
    EXPECT_EQ(category(e, MUSICCAT_UNDERWATER), (std::vector<std::string>{files[12]}));
    // Empty categories borrow their default's tracks.
    EXPECT_EQ(category(e, MUSICCAT_GHOST), category(e, MUSICCAT_UNDERGROUND));
    EXPECT_EQ(category(e, MUSICCAT_BATTLE), category(e, MUSICCAT_CASTLE));
    EXPECT_EQ(category(e, MUSICCAT_SNOW), category(e, MUSICCAT_LAND));

    ASSERT_EQ(e.map_overrides.count("Flat"), 1u);
    // Both "Flat" lines add to one list. Four specials, three Land tracks and one Castle track
    // take 0 to 7, so flat_a is 8 and flat_b is 9; the empty field and the missing file between
    // them leave no gap.
    EXPECT_EQ(e.map_overrides.at("Flat").tracks, (std::vector<int>{8, 9}));
    // A name whose tracks are all missing still gets an entry, with an empty list. Code that picks
    // a track must therefore test the list for being empty, not just look the name up.
    EXPECT_TRUE(e.map_overrides.at("Silent").tracks.empty());
    EXPECT_EQ(e.background_overrides.at("Castle_Dungeon.png").tracks, (std::vector<int>{10}));
    EXPECT_TRUE(e.has_map_overrides);
    EXPECT_TRUE(e.has_background_overrides);
}

// The special slots are filled by order of taking, whatever the source of a track. "Dirs" gets two
// from its lines and two from a directory; "Early" gets four from lines under a header.
TEST_F(MusicCatalog, FirstFourTracksTakenAnywhereAreTheSpecialTracks) {
    // Two tracks from the file; the first two Land files fill the special slots and are
    // still Land tracks.
    pack("Dirs", "one.ogg\ntwo.ogg\n",
         {"one.ogg", "two.ogg", "Land/a.ogg", "Land/b.ogg", "Land/c.ogg", "Underground/u.ogg",
          "Underwater/w.ogg", "Castle/c.ogg"});
    // A header before four tracks: its first lines become special tracks, not Castle's.
    pack(
        "Early", "[castle]\na.ogg\nb.ogg\nc.ogg\nd.ogg\ne.ogg\n",
        {"a.ogg", "b.ogg", "c.ogg", "d.ogg", "e.ogg", "Land/l.ogg", "Underground/u.ogg", "Underwater/w.ogg"});

    MusicList list;
    ASSERT_EQ(list.packs.size(), 2u);
    // The packs are told apart by name, because their order in the list is not fixed by the order
    // in which they were written.
    for (const auto& p : list.packs) {
        const MusicEntry& e = *p;
        if (e.name == "Dirs") {
            std::vector<std::string> land = directoryOrder("data/music/Dirs/Land");
            // Two listed tracks, three from Land and one from each of the other three directories
            // make 8. The Land tracks in slots 2 and 3 are stored once and serve both uses; a
            // second copy would make this 10.
            ASSERT_EQ(e.files.size(), 8u);
            EXPECT_EQ(e.files[0], in("Dirs", "one.ogg"));
            EXPECT_EQ(e.files[1], in("Dirs", "two.ogg"));
            for (int i = 0; i < 3; i++)
                EXPECT_EQ(e.files[2 + i], in("Dirs", "Land/" + land[i]));
            EXPECT_EQ(category(e, MUSICCAT_LAND),
                      (std::vector<std::string>{e.files[2], e.files[3], e.files[4]}));
        } else {
            // a to d fill slots 0 to 3, which leaves e.ogg as the one Castle track. The pack has
            // no Castle directory, so nothing else could supply that category.
            EXPECT_EQ(e.files[3], in("Early", "d.ogg"));
            EXPECT_EQ(category(e, MUSICCAT_CASTLE), (std::vector<std::string>{in("Early", "e.ogg")}));
        }
    }
}

// Offers Land 70 tracks, 60 from lines and 10 from its directory. The cap of 64 keeps the 60 lines
// and the first 4 directory entries.
TEST_F(MusicCatalog, CategoryKeepsItsFirst64TracksLinesFirst) {
    std::string file = kSpecials + std::string("[land]\n");
    std::vector<std::string> tracks = kSpecialFiles;
    for (int i = 0; i < 60; i++) {
        file += "t" + std::to_string(i) + ".ogg\n";
        tracks.push_back("t" + std::to_string(i) + ".ogg");
    }
    for (int i = 0; i < 10; i++)
        tracks.push_back("Land/d" + std::to_string(i) + ".ogg");
    for (const char* t : {"Underground/u.ogg", "Underwater/w.ogg", "Castle/c.ogg"})
        tracks.push_back(t);
    pack("Big", file, tracks);

    MusicList list;
    const MusicEntry& e = *list.packs[0];
    std::vector<std::string> land = category(e, MUSICCAT_LAND);
    ASSERT_EQ(land.size(), 64u);
    EXPECT_EQ(land[59], in("Big", "t59.ogg"));
    // Which four directory tracks survive depends on the order in which the directory is read, so
    // the expected names come from directoryOrder rather than from the numbers in them.
    std::vector<std::string> dir = directoryOrder("data/music/Big/Land");
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(land[60 + i], in("Big", "Land/" + dir[i]));
    // Four specials, 64 Land tracks and one for each of the other three directories. The six Land
    // tracks over the cap are left out of files too, not just out of the category.
    EXPECT_EQ(e.files.size(), 4u + 64u + 3u);
}

TEST_F(MusicCatalog, UnusablePacksAreDroppedWithTheirMessage) {
    minimalPack("Good");
    // Each bad pack fails at a different step: NoFile has no Music.txt, NoSongs lists just a
    // missing track, and NoCastle has four tracks but none for Castle. Its Battle track does not
    // help, as borrowing goes from Castle to Battle and not back.
    mkdir("music/NoFile");
    pack("NoSongs", "[land]\nmissing.ogg\n");
    pack("NoCastle", "", {"Land/l.ogg", "Underground/u.ogg", "Underwater/w.ogg", "Battle/b.ogg"});
    write("music/plainfile");

    // Capturing has to start before the list is made, because the messages are printed while the
    // constructor reads the packs.
    testing::internal::CaptureStdout();
    MusicList list;
    std::string out = testing::internal::GetCapturedStdout();

    ASSERT_EQ(list.packs.size(), 1u);
    EXPECT_EQ(list.current_name(), "Good");
    EXPECT_NE(out.find("Error: Could not open: data/music/NoFile/Music.txt\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Error: No songs found in: data/music/NoSongs\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Error: Missing track definition for music category: Castle\n"), std::string::npos)
        << out;
}

// Third-party packs must not read files outside the data directory.
TEST_F(MusicCatalog, PathsLeavingTheDataDirectoryCountAsMissing) {
    // This file does exist, so a path that leads to it can count as missing just because it leaves
    // the data directory.
    std::string outside = tmp.write("outside.ogg", "x");
    ASSERT_EQ(outside[0], '/');
    minimalPack("Other");
    write("shared/common.ogg");
    // From data/music/Pack, two steps up still end inside data/, so "../Other" and "../../shared"
    // are accepted, while three steps leave it. The path through sub/ climbs four levels after
    // going down one, which comes to the same three; sub/keep exists so that sub is a real
    // directory on the way.
    pack("Pack",
         "../../../outside.ogg\n" + outside +
             "\nspecial/a.ogg\n../Other/Land/l.ogg\n../../shared/common.ogg\n" +
             "sub/../../../../outside.ogg\n../../..\nspecial/b.ogg\n"
             "[maps]\n"
             "Flat,../../../outside.ogg,/" +
             outside + ",special/a.ogg\n",
         {"special/a.ogg", "special/b.ogg", "sub/keep", "Land/l.ogg", "Underground/u.ogg", "Underwater/w.ogg",
          "Castle/c.ogg"});

    MusicList list;
    const MusicEntry* e = nullptr;
    for (const auto& p : list.packs)
        if (p->name == "Pack") e = p.get();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->files[0], in("Pack", "special/a.ogg"));
    EXPECT_EQ(e->files[1], in("Pack", "../Other/Land/l.ogg"));
    EXPECT_EQ(e->files[2], in("Pack", "../../shared/common.ogg"));
    EXPECT_EQ(e->files[3], in("Pack", "special/b.ogg"));
    // special/a.ogg is already files[0], yet it gets a new position here: a track listed again is
    // stored again. It follows the four specials, hence 4, and the two outside paths before it
    // used up no number.
    EXPECT_EQ(e->map_overrides.at("Flat").tracks, (std::vector<int>{4}));
    for (const std::string& f : e->files)
        EXPECT_EQ(f.find("outside"), std::string::npos) << f;
}

TEST_F(MusicCatalog, EmptyOrMissingMusicDirectoryEndsTheProgramWithFailure) {
    // The message goes to standard output; the child sends it to standard error so that
    // the death test can see it.
    EXPECT_EXIT((dup2(2, 1), MusicList()), testing::ExitedWithCode(1), "ERROR: Empty Music directory!");
    // A subdirectory without Music.txt is not a usable pack, so the list is still empty and the
    // program ends as it does with nothing there.
    mkdir("music/Empty");
    EXPECT_EXIT((dup2(2, 1), MusicList()), testing::ExitedWithCode(1), "ERROR: Empty Music directory!");
}

TEST_F(MusicCatalog, PackSelectionAndNames) {
    for (const char* name : {"My.Pack", ".hidden", "Plain"})
        minimalPack(name);
    MusicList list;
    ASSERT_EQ(list.packs.size(), 3u);

    std::set<std::string> names;
    for (const auto& p : list.packs)
        names.insert(p->name);
    // A pack's name ends at the dot in its directory name, so ".hidden" is loaded with an empty
    // name. The names go into a set because the order of the packs is not fixed.
    EXPECT_EQ(names, (std::set<std::string>{"My", "", "Plain"}));

    // Three packs have the indexes 0 to 2. Stepping wraps at both ends, from 2 to 0 and back from
    // 0 to 2, while SetCurrent with an index out of range falls back to 0 instead of wrapping 5 to
    // 2.
    list.SetCurrent(2);
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    list.next();
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    list.prev();
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    list.SetCurrent(5);
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    EXPECT_EQ(list.current_name(), list.packs[0]->name);

    // The seed makes a failing run repeatable; the loop checks the range of the index, not which
    // packs come up.
    srand(3);
    for (int i = 0; i < 20; i++) {
        list.random();
        ASSERT_GE(list.GetCurrentIndex(), 0);
        ASSERT_LT(list.GetCurrentIndex(), 3);
    }

    // A four-track pack: a number past the end gives the last track.
    list.SetCurrent(0);
    EXPECT_EQ(list.GetMusic(9), list.packs[0]->files[3]);
    EXPECT_EQ(list.GetMusic(1), list.packs[0]->files[1]);
}

TEST_F(MusicCatalog, NextTrackFollowsOverridesThenBackgroundThenCategory) {
    pack("P",
         std::string(kSpecials) + "[land]\nland/a.ogg\nland/b.ogg\nland/c.ogg\n"
                                  "[maps]\nFlat,maps/f1.ogg,maps/f2.ogg\nQuiet,maps/missing.ogg\n"
                                  "[backgrounds]\nSky.png,bg/s.ogg\n",
         with(kSpecialFiles, {"land/a.ogg", "land/b.ogg", "land/c.ogg", "maps/f1.ogg", "maps/f2.ogg",
                              "bg/s.ogg", "Underground/u.ogg", "Underwater/w.ogg", "Castle/c.ogg"}));
    MusicList list;
    MusicEntry& e = *list.packs[0];
    auto at = [&](const char* t) { return in("P", t); };

    // The cursor advances before it is used: a fresh pack starts on the list's second track.
    EXPECT_EQ(e.GetNextMusic(MUSICCAT_LAND, "", ""), at("land/b.ogg"));
    EXPECT_EQ(e.GetNextMusic(MUSICCAT_LAND, "", ""), at("land/c.ogg"));
    EXPECT_EQ(e.GetNextMusic(MUSICCAT_LAND, "", ""), at("land/a.ogg"));

    // The cases depend on their order, since all of them move the same cursor whichever list is
    // used. After Flat reaches 1 and wraps to 0, Sky.png has a single track, so its step from 0 to
    // 1 wraps to 0 again, and the next Land step gives position 1, land/b.ogg. The last case also
    // shows that both names may be null.
    struct Case {
        int category;
        const char* map;
        const char* background;
        const char* track;
    } cases[] = {
        {MUSICCAT_LAND, "Flat", "Sky.png", "maps/f2.ogg"}, // the cursor (0) moves on to 1
        {42, "Flat", "", "maps/f1.ogg"},                   // a map list wins over any category; wraps
        {MUSICCAT_LAND, "Quiet", "Sky.png", "bg/s.ogg"},   // an empty map list is passed over
        {MUSICCAT_LAND, "flat", "", "land/b.ogg"},         // names match exactly
        {-1, "", "", "land/a.ogg"},                        // outside 0..10: track 4
        {MAX_MUSIC_CATEGORY, nullptr, nullptr, "land/a.ogg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.GetNextMusic(c.category, c.map, c.background), at(c.track)) << c.category << " " << c.map;

    // The list passes the call to its current pack, the same entry as e, so the cursor carries on.
    // The step runs past the end of Flat's two tracks and wraps to f1.
    list.SetNextMusic(MUSICCAT_LAND, "Flat", "");
    EXPECT_EQ(list.GetCurrentMusic(), at("maps/f1.ogg"));
}

TEST_F(MusicCatalog, RandomTrackSetsTheCursorThatNextContinuesFrom) {
    pack("P", std::string(kSpecials) + "[land]\nl0.ogg\nl1.ogg\nl2.ogg\nl3.ogg\nl4.ogg\n",
         with(kSpecialFiles, {"l0.ogg", "l1.ogg", "l2.ogg", "l3.ogg", "l4.ogg", "Underground/u.ogg",
                              "Underwater/w.ogg", "Castle/c.ogg"}));
    MusicList list;
    MusicEntry& e = *list.packs[0];

    for (unsigned seed = 1; seed < 6; seed++) {
        srand(seed);
        // Predicts the pick by making the same draw first. Seeding again below restarts the
        // sequence, so this holds as long as the choice uses one rand() taken modulo the number of
        // tracks.
        int expected = rand() % 5;
        srand(seed);
        list.SetRandomMusic(MUSICCAT_LAND, "", "");
        EXPECT_EQ(list.GetCurrentMusic(), in("P", "l" + std::to_string(expected) + ".ogg"));
        // If the random pick was l4, position 5 is past the end and the next track is l0.
        EXPECT_EQ(e.GetNextMusic(MUSICCAT_LAND, "", ""),
                  in("P", "l" + std::to_string((expected + 1) % 5) + ".ogg"));
    }
}

TEST_F(MusicCatalog, UnknownCategoryInAFourTrackPackGivesTheLastTrack) {
    minimalPack("P");
    MusicList list;
    MusicEntry& e = *list.packs[0];
    ASSERT_EQ(e.files.size(), 4u);
    // An unknown category normally means track 4, but files ends at 3 here, so the pick falls back
    // to the last entry. -3 and 11 lie on either side of the valid range 0 to 10.
    EXPECT_EQ(e.GetNextMusic(-3, "", ""), e.files[3]);
    EXPECT_EQ(e.GetRandomMusic(11, "", ""), e.files[3]);
}

// A pack may give one name more tracks than a 16-bit position counts: the choice still
// walks the whole list and wraps, and a random one stays inside it.
TEST_F(MusicCatalog, LongOverrideListsAreWalkedToTheirEnd) {
    // More than 32767, the largest signed 16-bit value. One small file is enough, because repeated
    // lines add repeated entries.
    const int kTracks = 33000;
    std::string lines = std::string(kSpecials) + "[maps]\n";
    for (int i = 0; i < kTracks; i++)
        lines += "Long,same.ogg\n";
    pack("P", lines,
         with(kSpecialFiles,
              {"same.ogg", "Land/l.ogg", "Underground/u.ogg", "Underwater/w.ogg", "Castle/c.ogg"}));
    MusicList list;
    MusicEntry& e = *list.packs[0];
    ASSERT_EQ(e.map_overrides["Long"].tracks.size(), (size_t)kTracks);

    // A fresh pack starts at cursor 0 and steps before use, so call 32999 reaches the last
    // position, 32999, and call 33000 wraps to 0. The paths are identical, so it is the cursor
    // check after the loop that shows where the walk ended.
    for (int i = 1; i <= kTracks; i++)
        ASSERT_EQ(e.GetNextMusic(MUSICCAT_LAND, "Long", ""), in("P", "same.ogg")) << i;
    EXPECT_EQ(e.cursor, 0) << "wrapped after the last track";

    for (unsigned seed = 1; seed < 200; seed++) {
        srand(seed);
        ASSERT_EQ(e.GetRandomMusic(MUSICCAT_LAND, "Long", ""), in("P", "same.ogg"));
        // A position above 32767 squeezed into a signed 16-bit value would turn negative, which
        // the returned path alone might not reveal.
        ASSERT_GE(e.cursor, 0);
        ASSERT_LT(e.cursor, kTracks);
    }
}
