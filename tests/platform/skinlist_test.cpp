/*
 * Checks how SkinList turns the .bmp files of a skin directory into a sorted catalogue of display
 * names and paths. The list reads the directory as it is constructed, so each test prepares the
 * files first. Positions past the end answer null.
 */
#include "platform/skinlist.h"

#include "catalog_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using SkinCatalog = DataTree;

TEST_F(SkinCatalog, OrdersByDisplayNameAndKeepsDirectoryOrderForEqualNames) {
    // The name shown is what follows the underscore, with a capital first letter: "cat_bee.bmp"
    // gives "Bee". LOUD_Skin.BMP and notes.txt stay out, so eight files give six entries.
    for (const char* f : {"anna_zed.bmp", "bob_alpha.bmp", "9lives.bmp", "joe_Alpha.bmp", "kim_Bird.bmp",
                          "cat_bee.bmp", "LOUD_Skin.BMP", "notes.txt"})
        write(std::string("gfx/skins/") + f);

    SkinList skins;
    ASSERT_EQ(skins.GetCount(), 6);
    const char* expected[] = {"9lives", "Alpha", "Alpha", "Bee", "Bird", "Zed"};
    for (int i = 0; i < 6; i++)
        EXPECT_STREQ(skins.GetSkinName(i), expected[i]) << i;

    // The two "Alpha" skins stand in the order the directory yielded their files.
    std::vector<std::string> order = directoryOrder("data/gfx/skins");
    // Directory order differs between file systems, so the expected order of the equal names is
    // read from the directory.
    bool bobFirst = std::find(order.begin(), order.end(), "bob_alpha.bmp") <
                    std::find(order.begin(), order.end(), "joe_Alpha.bmp");
    EXPECT_STREQ(skins.GetIndex(1),
                 bobFirst ? "data/gfx/skins/bob_alpha.bmp" : "data/gfx/skins/joe_Alpha.bmp");
    EXPECT_STREQ(skins.GetIndex(2),
                 bobFirst ? "data/gfx/skins/joe_Alpha.bmp" : "data/gfx/skins/bob_alpha.bmp");
    EXPECT_STREQ(skins.GetIndex(5), "data/gfx/skins/anna_zed.bmp");

    EXPECT_EQ(skins.GetSkinName(6), nullptr);
    EXPECT_EQ(skins.GetIndex(6), nullptr);
}

TEST_F(SkinCatalog, MissingDirectoryGivesAnEmptyCatalogue) {
    testing::internal::CaptureStdout();
    SkinList skins;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(skins.GetCount(), 0);
    EXPECT_EQ(skins.GetSkinName(0), nullptr);
    EXPECT_EQ(skins.GetIndex(0), nullptr);
}
