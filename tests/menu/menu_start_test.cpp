// Leaving the menu: the game start (options saved, skins, announcer and music packs, the
// fade), the exit, and the announcer pack reader.

#include "core/game_values.h"
#include "match/options_file.h"
#include "menu/menu.h"
#include "menu/menu_home.h"
#include "platform/dirlist.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "platform/sound_manifest.h"
#include "support/headless_match.h"
#include "support/restore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

class MenuStart : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(program.loaded()); }

    std::string writeFile(const std::string& name, const std::string& text) {
        const std::string path = home.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    MenuHome home;
    HeadlessProgram program;
};

TEST_F(MenuStart, AnnouncerPackFillsOneSlotPerLine) {
    const std::string wav = "sfx/announcer/Default/streak2.wav";
    // Comments and blank lines take no slot; "[none]" and a path out of the data directory
    // leave their slot silent; a CR LF line names the file without them.
    const std::string path =
        writeFile("pack.txt", "# comment\n leading space\n\n\t tab\n" + wav + "\n[none]\n" +
                                  "../../../../etc/passwd\n/etc/passwd\n" + wav + "\r\n");
    EXPECT_EQ(ReadAnnouncerPack(path.c_str()), 5);
    EXPECT_TRUE(sfx_announcer[0].isready());
    EXPECT_FALSE(sfx_announcer[1].isready());
    EXPECT_FALSE(sfx_announcer[2].isready());
    EXPECT_FALSE(sfx_announcer[3].isready());
    EXPECT_TRUE(sfx_announcer[4].isready());
    EXPECT_FALSE(sfx_announcer[5].isready());

    // Fifteen path lines fill the twelve slots; the rest is not read.
    std::string fifteen;
    for (int i = 0; i < 15; i++)
        fifteen += wav + "\n";
    EXPECT_EQ(ReadAnnouncerPack(writeFile("long.txt", fifteen).c_str()), 12);
    for (int slot = 0; slot < 12; slot++)
        EXPECT_TRUE(sfx_announcer[slot].isready()) << slot;

    // A pack file that has gone: every slot silent, nothing read.
    EXPECT_EQ(ReadAnnouncerPack(home.file("gone.txt").c_str()), 0);
    for (int slot = 0; slot < 12; slot++)
        EXPECT_FALSE(sfx_announcer[slot].isready()) << slot;
}

// The random skin is drawn among the skins that load: each tried once, never for ever.
TEST(MenuSkinDraw, TriesEverySkinOnceAtMost) {
    struct Tries {
        std::multiset<int16_t> tried;
        int16_t loads = -1; // the one skin that loads, -1 none
    };
    auto load = [](int16_t skin, void* context) {
        auto* tries = static_cast<Tries*>(context);
        tries->tried.insert(skin);
        return skin == tries->loads;
    };
    struct Case {
        int count;
        int16_t loads;
        int16_t expected;
        size_t tries; // at most
    };
    const Case cases[] = {{0, -1, -1, 0}, {5, -1, -1, 5}, {5, 3, 3, 5}, {1, 0, 0, 1}};
    for (const Case& c : cases) {
        srand(7);
        Tries tries;
        tries.loads = c.loads;
        EXPECT_EQ(DrawLoadableSkin(c.count, load, &tries), c.expected) << c.count;
        EXPECT_LE(tries.tried.size(), c.tries) << c.count;
        for (int16_t skin : tries.tried)
            EXPECT_EQ(tries.tried.count(skin), 1u) << "skin " << skin << " tried twice";
        if (c.expected < 0) {
            EXPECT_EQ(tries.tried.size(), c.tries);
        }
    }
}

TEST_F(MenuStart, GameStartSavesLoadsOnceAndFades) {
    auto menu = std::make_unique<Menu>();
    game_values.playercontrol[0] = CONTROL_HUMAN;
    game_values.playercontrol[1] = CONTROL_BOT;
    game_values.randomskins[1] = 1;
    game_values.loadedannouncer = -1;
    game_values.loadedmusic = -1;

    menu->StartGame();
    EXPECT_EQ(game_values.runstate, RUN_START_FADE);
    EXPECT_EQ(game_values.fadealpha, 8);
    EXPECT_EQ(game_values.fadestep, 8);
    EXPECT_EQ(game_values.loadedannouncer, announcerlist.GetCurrentIndex());
    EXPECT_EQ(game_values.loadedmusic, musiclist.GetCurrentIndex());
    EXPECT_EQ(std::filesystem::file_size(home.file(".rvk.options.bin")), OPTIONS_FILE_SIZE);
    EXPECT_TRUE(backgroundmusic[1].isloaded());

    // The same choices again: nothing is read a second time (the slots stay as loaded).
    sfx_announcer[0].reset();
    menu->StartGame();
    EXPECT_FALSE(sfx_announcer[0].isready());

    menu->Exit();
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
}

} // namespace
