// Leaving the menu: the game start (options saved, skins, announcer and music packs, the
// fade), the exit, and the announcer pack reader.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "match/options_file.h"
#include "match/startup.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "platform/dirlist.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "platform/skinlist.h"
#include "platform/skins.h"
#include "platform/sound_manifest.h"
#include "support/headless_match.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "support/temp_dir.h"
#include "ui/player_select.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <SDL_mixer.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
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
    ManualClock clock; // the map fields' loading pauses pass at once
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
    for (int slot : {1, 3, 4})
        backgroundmusic[slot].reset();

    menu->StartGame();
    EXPECT_EQ(game_values.runstate, RUN_START_FADE);
    EXPECT_EQ(game_values.fadealpha, 8);
    EXPECT_EQ(game_values.fadestep, 8);
    EXPECT_EQ(game_values.loadedannouncer, announcerlist.GetCurrentIndex());
    EXPECT_EQ(game_values.loadedmusic, musiclist.GetCurrentIndex());
    EXPECT_EQ(std::filesystem::file_size(home.file(".rvk.options.bin")), OPTIONS_FILE_SIZE);
    // The map summary cache is saved with the options, after them.
    const std::string cache = home.file("data/maps/cache/mapsummary.txt");
    ASSERT_TRUE(std::filesystem::exists(cache));
    EXPECT_GE(std::filesystem::last_write_time(cache),
              std::filesystem::last_write_time(home.file(".rvk.options.bin")));
    // The pack's results jingle, tournament menu music and tournament end music.
    for (int slot : {1, 3, 4})
        EXPECT_TRUE(backgroundmusic[slot].isloaded()) << "music slot " << slot;

    // The same choices again: nothing is read a second time (the slots stay as loaded).
    sfx_announcer[0].reset();
    menu->StartGame();
    EXPECT_FALSE(sfx_announcer[0].isready());

    menu->Exit();
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
}

// The quit saves the options, the filter files and the map summary cache, and nothing else:
// a player's copies beside them survive every quit, and a file its owner made read-only
// stays as it is, named on the output.
TEST_F(MenuStart, TheQuitSavesOnlyTheGamesOwnFiles) {
    namespace fs = std::filesystem;
    // Filter files of the test's own, so the generated ones stay as they are.
    const fs::path filters = home.file("data/filters");
    const fs::path built = fs::read_symlink(filters);
    fs::remove(filters);
    fs::copy(built, filters);
    ASSERT_GT(filterslist.GetCount(), 0);
    const std::vector<std::string> saved = {".rvk.options.bin", "data/maps/cache/mapsummary.txt",
                                            filterslist.GetIndex(0)};
    ScopedRestore keepChanged(game_values.mapfilterschanged, true);
    ScopedRestore keepLevel(game_values.botlevel);
    Menu menu;
    menu.Exit();

    std::map<std::string, std::string> copies; // the player's files: name, what they hold
    for (const std::string& file : saved) {
        ASSERT_TRUE(fs::is_regular_file(home.file(file))) << file;
        for (const char* suffix : {".backup", ".mine01", ".old"})
            copies[file + suffix] = "the player's copy of " + file;
    }
    for (const auto& [name, text] : copies)
        writeFile(name, text);
    const std::string options = home.file(".rvk.options.bin");
    ASSERT_EQ(chmod(options.c_str(), 0444), 0);
    const std::string before = readFile(options);

    game_values.botlevel = game_values.botlevel == BOTLEVEL_EASY ? BOTLEVEL_HARD : BOTLEVEL_EASY;
    game_values.mapfilterschanged = true;
    for (int quit = 0; quit < 2; quit++) {
        testing::internal::CaptureStdout();
        menu.Exit();
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find("Could not save " + options + ": the file is read-only\n"), std::string::npos)
            << output;
    }

    EXPECT_EQ(readFile(options), before);
    struct stat info;
    ASSERT_EQ(stat(options.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_FALSE(game_values.mapfilterschanged) << "the filter files were saved";
    for (const auto& [name, text] : copies)
        EXPECT_EQ(readFile(home.file(name)), text) << name;
    // Nothing else is left beside the saved files.
    for (const std::string& file : saved) {
        const fs::path folder = fs::path(home.file(file)).parent_path();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            const std::string start = fs::path(file).filename().string() + ".";
            if (name.compare(0, start.size(), start) == 0) {
                EXPECT_TRUE(copies.count((fs::path(file).parent_path() / name).string())) << name;
            }
        }
    }
}

// The goals the goal fields show are the goals the options file keeps, whatever a match did
// to its mode's goal (a match plays 1000 as 999); the next run's fields show them again.
TEST_F(MenuStart, TheGoalFieldsValuesRoundTripThroughTheOptionsFile) {
    const int16_t modes[] = {0, 8};
    const int16_t goals[] = {15, 1000};
    {
        Menu menu;
        menu.CreateMenu();
        for (int i = 0; i < 2; i++) {
            ASSERT_TRUE(menu.gamesetup_goal[modes[i]]->SetKey(goals[i]));
            menu.gamesetup_goal[modes[i]]->SetValues();
            EXPECT_EQ(gamemodes[modes[i]]->goal, goals[i]);
        }
        gamemodes[8]->goal = 999; // as a match of that mode leaves it
        menu.Exit();
    }
    for (int16_t mode : modes)
        gamemodes[mode]->goal = 10;

    ReadGameOptions();
    Menu next;
    next.CreateMenu();
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(gamemodes[modes[i]]->goal, goals[i]) << modes[i];
        EXPECT_EQ(next.gamesetup_goal[modes[i]]->GetShortValue(), goals[i]) << modes[i];
    }
}

// The file keeps the teams as team selection holds them, not as a match organised them.
TEST_F(MenuStart, TheSavedTeamsAreTheTeamSelectionsOwn) {
    const int16_t controls[4] = {CONTROL_HUMAN, CONTROL_BOT, CONTROL_BOT, CONTROL_BOT};
    memcpy(game_values.playercontrol, controls, sizeof(controls));
    Menu menu;
    menu.CreateMenu();
    MI_TeamSelect& teams = *menu.teamselect;
    const int16_t counts[4] = {0, 2, 1, 1};
    const int16_t ids[4][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    memcpy(teams.teamcounts, counts, sizeof(counts));
    memcpy(teams.teamids, ids, sizeof(ids));
    teams.OrganizeTeams(); // the match's teams: the empty team 0 dropped
    ASSERT_EQ(game_values.teamcounts[0], 2);
    menu.WriteGameOptions();
    EXPECT_EQ(game_values.teamcounts[0], 2) << "the match's teams stay as they are";

    auto read = std::make_unique<gv>();
    SetGameValuesDefaults(*read);
    int16_t goals[NUM_GAMEMODES] = {};
    ASSERT_TRUE(ReadOptionsFile(*read, goals));
    for (int t = 0; t < 4; t++) {
        EXPECT_EQ(read->teamcounts[t], counts[t]) << t;
        for (int m = 0; m < counts[t]; m++)
            EXPECT_EQ(read->teamids[t][m], ids[t][m]) << t << "," << m;
    }
}

// Sound that goes unusable while the menu runs (here the mixer is gone when the sound pack
// is loaded again) silences the game, but the options file keeps the player's sound settings:
// what they chose on the Sound page since, and what they left alone as it was before.
TEST_F(MenuStart, WhileSoundIsUnusableTheFileKeepsThePlayersOwnSoundChoice) {
    ScopedRestore capable(game_values.soundcapable);
    ScopedRestore kept(game_values.keptsound);
    game_values.sound = game_values.music = true;
    game_values.soundvolume = 80;
    game_values.musicvolume = 112;
    Menu menu;
    menu.CreateMenu();
    bool refresh = false;
    menu.DispatchMenuCode(MENU_CODE_TO_SOUND_OPTIONS, refresh);

    sfx_close();
    menu.DispatchMenuCode(MENU_CODE_SOUND_PACK_CHANGED, refresh);
    EXPECT_FALSE(game_values.sound);
    EXPECT_EQ(game_values.soundvolume, 0);

    // The Sound slider, still at "5", one step up.
    MI_SliderField& slider = *menu.sound_soundvolume;
    slider.Modify(true);
    CPlayerInput input;
    input.outputcontrols[0].keys[MENUKEY_RIGHT].pressed = true;
    ASSERT_EQ(slider.SendInput(&input), MENU_CODE_SOUND_VOLUME_CHANGED);
    menu.DispatchMenuCode(MENU_CODE_SOUND_VOLUME_CHANGED, refresh);
    menu.Exit();
    sfx_init();

    const std::string stored = readFile(home.file(".rvk.options.bin"));
    ASSERT_EQ(stored.size(), OPTIONS_FILE_SIZE);
    EXPECT_EQ(stored[16], 1) << "sound on";
    EXPECT_EQ(stored[17], 1) << "music on";
    EXPECT_EQ(static_cast<uint8_t>(stored[18]), 112) << "the music volume as it was";
    EXPECT_EQ(static_cast<uint8_t>(stored[19]), 96) << "the sound volume the player chose";
}

// The skin catalogue rebuilt from another data directory, for one test; the one of the
// generated data comes back afterwards.
class ScopedSkinCatalogue {
  public:
    explicit ScopedSkinCatalogue(const std::string& dir) {
        ScopedCwd cwd(dir);
        rebuild();
    }
    ~ScopedSkinCatalogue() { rebuild(); }
    ScopedSkinCatalogue(const ScopedSkinCatalogue&) = delete;
    ScopedSkinCatalogue& operator=(const ScopedSkinCatalogue&) = delete;

  private:
    static void rebuild() {
        skinlist.~SkinList();
        new (&skinlist) SkinList();
    }
};

// With no skin at all, random or fixed, and a music pack whose every track is an empty
// file, a game start still ends: the fade runs out and the match's map is loaded.
TEST_F(MenuStart, NoSkinsAndAnEmptyMusicPackNeverHangTheGameStart) {
    TempDir bare;
    std::filesystem::create_directories(bare.file("data/gfx/skins"));
    ScopedSkinCatalogue noSkins(bare.path());
    ASSERT_EQ(skinlist.GetCount(), 0);

    // The pack stands in the home's data directory: its tracks must lie inside it.
    const std::string pack = home.file("data/emptymusic/Empty");
    std::filesystem::create_directories(pack);
    std::ofstream(pack + "/x.ogg").flush();
    std::ofstream(pack + "/Music.txt")
        << "x.ogg\nx.ogg\nx.ogg\nx.ogg\n[land]\nx.ogg\n[underground]\nx.ogg\n[underwater]\nx.ogg\n"
           "[castle]\nx.ogg\n";
    musiclist.packs.push_back(std::make_unique<MusicEntry>("data/emptymusic/Empty"));
    ASSERT_FALSE(musiclist.packs.back()->error);
    const int previousPack = musiclist.GetCurrentIndex();
    musiclist.SetCurrent(static_cast<unsigned int>(musiclist.packs.size() - 1));
    struct PutBack {
        int pack;
        ~PutBack() {
            musiclist.packs.pop_back();
            musiclist.SetCurrent(static_cast<unsigned int>(pack));
        }
    } putBack{previousPack};

    game_values.music = true;
    game_values.loadedmusic = -1;
    game_values.playercontrol[0] = CONTROL_HUMAN;
    game_values.playercontrol[1] = CONTROL_BOT;
    game_values.randomskins[1] = 1;
    const int16_t skin = game_values.skinids[1];
    auto menu = std::make_unique<Menu>();
    menu->CreateMenu();
    testing::internal::CaptureStdout();
    menu->StartGame();
    menu->RunMenu(); // the fade, then the match's map
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(game_values.runstate, RUN_IN_GAME);
    EXPECT_NE(log.find("Error Loading Music"), std::string::npos) << log;
    EXPECT_EQ(game_values.skinids[1], skin) << "no skin drawn";
    Mix_HaltMusic();
}

} // namespace
