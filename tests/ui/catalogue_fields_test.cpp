/*
 * Tests the option fields that step through a catalogue (announcer, packs and playlist) and the
 * field that edits the host address. Key presses are built with Frame from pairs of player slot
 * and key, handed to SendInput, and judged by the answered menu code, the list's current entry and
 * the shown name. Announcer and packs fields work on a small list made in memory, while the
 * playlist field works on the global musiclist and the menu music slot, so its fixture extends and
 * then restores both. The drawing test identifies skin cells by pixels that carry their own
 * position.
 */
#include "core/game_values.h"
#include "core/input_types.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/musiclist.h"
#include "platform/path.h"
#include "platform/sfx.h"
#include "support/game_values_guard.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/catalogue_fields.h"

#include "widget_input.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A catalogue of the given paths, the first one current (none when empty).
class FixedList : public SimpleFileList {
  public:
    explicit FixedList(std::vector<std::string> paths) {
        // Fills the base class's members directly, so no directory is read and the paths need not
        // exist. An empty list has index -1, since 0 would name an entry that is not there.
        files = std::move(paths);
        current = files.empty() ? -1 : 0;
    }
};

// A packs field in modify mode over a list of `count` packs "data/gfx/packs/P0" ...
struct PacksField {
    explicit PacksField(int count)
        : list(Paths(count)), field(nullptr, 120, 340, "Menu Gfx", 400, 150, &list, Code) {
        // SendInput is tested as it works while the user edits the field, so modify mode is
        // switched on from the start.
        field.Modify(true);
    }
    static std::vector<std::string> Paths(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; i++)
            paths.push_back("data/gfx/packs/P" + std::to_string(i));
        return paths;
    }
    MenuCodeEnum Send(std::initializer_list<MenuPress> presses) {
        CPlayerInput input = Frame(presses);
        return field.SendInput(&input);
    }

    static constexpr MenuCodeEnum Code = MENU_CODE_MENU_GRAPHICS_PACK_CHANGED;
    // The list must stay declared before the field: members are built in this order, and the
    // field's constructor is given the list's address.
    FixedList list;
    MI_PacksField field;
};

TEST(AnnouncerField, ShowsTheEntrysNameWithoutDirectoryAndExtension) {
    struct Case {
        std::string path;
        std::string shown;
    };
    // The cases fix how a path is cut down: the directory goes first, so the dot in "packs.old"
    // does not shorten "Plain", while "Neon.v2" loses what follows its dot. A name of 300 letters
    // is shown with its first 255.
    const Case cases[] = {
        {"data/sfx/announcer/Brass.txt", "Brass"},
        {"data/gfx/packs/Classic", "Classic"},
        {"data/gfx/packs/Neon.v2", "Neon"},
        {"data/sfx/packs.old/Plain", "Plain"},
        {"data/sfx/announcer/" + std::string(300, 'a') + ".txt", std::string(255, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FixedList list({"data/first/First.txt", c.path});
        MI_AnnouncerField field(nullptr, 120, 240, "Announcer", 400, 150, &list);
        EXPECT_STREQ(field.name, "First");
        list.next();
        // The list was moved from outside the field, which therefore still holds "First" until it
        // is told to read the name again.
        field.UpdateName();
        EXPECT_EQ(field.name, c.shown);
    }
}

TEST(AnnouncerField, AnEmptyCatalogueShowsNoNameAndIgnoresTheSteps) {
    FixedList empty({});
    MI_AnnouncerField field(nullptr, 120, 240, "Announcer", 400, 150, &empty);
    EXPECT_STREQ(field.name, "");
    EXPECT_EQ(field.Modify(true), MENU_CODE_MODIFY_ACCEPTED);
    // With no entries there is nothing to wrap to and no range to draw a random pick from, so the
    // index must stay -1.
    for (MenuKey key : {MENUKEY_RIGHT, MENUKEY_LEFT, MENUKEY_RANDOM}) {
        CPlayerInput input = Frame({{0, key}});
        EXPECT_EQ(field.SendInput(&input), MENU_CODE_NONE);
        EXPECT_STREQ(field.name, "");
        EXPECT_EQ(empty.GetCurrentIndex(), -1);
    }
    // Select still has to work on an empty catalogue, or the user could not leave the field.
    CPlayerInput select = Frame({{0, MENUKEY_SELECT}});
    EXPECT_EQ(field.SendInput(&select), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(field.modifying);

    MI_PacksField packs(nullptr, 120, 340, "Menu Gfx", 400, 150, &empty,
                        MENU_CODE_MENU_GRAPHICS_PACK_CHANGED);
    packs.Modify(true);
    CPlayerInput right = Frame({{0, MENUKEY_RIGHT}});
    EXPECT_EQ(packs.SendInput(&right), MENU_CODE_NONE);
}

TEST(PacksField, AnswersItsCodeOnlyWhenTheCurrentPackReallyChanged) {
    struct Case {
        const char* what;
        int count;
        int from;
        std::initializer_list<MenuPress> presses;
        int to;
        MenuCodeEnum answer;
    };
    // Each row gives the pack count, the starting index, the keys of one frame, the index
    // afterwards and the answer. Steps wrap, so with a single pack Right leads from 0 back to 0,
    // and that counts as no change.
    const Case cases[] = {
        {"one pack: Right stays", 1, 0, {{0, MENUKEY_RIGHT}}, 0, MENU_CODE_NONE},
        {"one pack: Left stays", 1, 0, {{2, MENUKEY_LEFT}}, 0, MENU_CODE_NONE},
        {"Right", 3, 0, {{0, MENUKEY_RIGHT}}, 1, PacksField::Code},
        {"Down from the last wraps to the first", 3, 2, {{1, MENUKEY_DOWN}}, 0, PacksField::Code},
        {"Up from the first wraps to the last", 3, 0, {{3, MENUKEY_UP}}, 2, PacksField::Code},
        {"no key", 3, 1, {}, 1, MENU_CODE_NONE},
        {"a key the field does not use", 3, 1, {{0, MENUKEY_FASTMAP}}, 1, MENU_CODE_NONE},
        // Slot 0's step decides the frame; slot 1's Select is not seen.
        {"Right and another slot's Select",
         3,
         0,
         {{0, MENUKEY_RIGHT}, {1, MENUKEY_SELECT}},
         1,
         PacksField::Code},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PacksField packs(c.count);
        // Moves the list directly to the starting entry; the name has to be refreshed by hand, as
        // the field took no part in the move.
        packs.list.SetCurrent(static_cast<unsigned int>(c.from));
        packs.field.UpdateName();
        EXPECT_EQ(packs.Send(c.presses), c.answer);
        EXPECT_EQ(packs.list.GetCurrentIndex(), c.to);
        EXPECT_EQ(packs.field.name, "P" + std::to_string(c.to));
        // A step does not end modify mode, not even one that changed the pack, so the user can go
        // on stepping.
        EXPECT_TRUE(packs.field.modifying);
        EXPECT_TRUE(packs.field.leftarrow->IsVisible());
    }
}

TEST(PacksField, ARandomPickOfTheSamePackAnswersNothing) {
    const unsigned int seed = 1234;
    srand(seed);
    // Predicts the field's random pick by making the same draw from the same seed.
    const int pick = rand() % 3;
    for (bool same : {true, false}) {
        SCOPED_TRACE(same ? "same pack" : "another pack");
        PacksField packs(3);
        packs.list.SetCurrent(static_cast<unsigned int>(same ? pick : (pick + 1) % 3));
        // Seeded again right before the key is sent, because the prediction used up the first
        // number. The field starts either on the predicted pack or on the one after it, so the
        // same pick is once no change and once a real one.
        srand(seed);
        EXPECT_EQ(packs.Send({{2, MENUKEY_RANDOM}}), same ? MENU_CODE_NONE : PacksField::Code);
        EXPECT_EQ(packs.list.GetCurrentIndex(), pick);
    }
}

TEST(CatalogueFields, SelectOrCancelEndsModifyModeAndHidesTheArrows) {
    FixedList list({"data/sfx/announcer/A.txt", "data/sfx/announcer/B.txt"});
    for (MenuKey key : {MENUKEY_SELECT, MENUKEY_CANCEL}) {
        SCOPED_TRACE(key);
        MI_AnnouncerField announcer(nullptr, 120, 240, "Announcer", 400, 150, &list);
        MI_PacksField packs(nullptr, 120, 320, "Sfx Pack", 400, 150, &list, MENU_CODE_SOUND_PACK_CHANGED);
        MI_PlaylistField playlist(nullptr, 120, 280, "Playlist", 400, 150);
        const int musicPack = musiclist.GetCurrentIndex();

        // The arrows are members of the field classes and not of UI_Control, so they are carried
        // along for the shared checks.
        struct Field {
            UI_Control* control;
            MI_Image* left;
            MI_Image* right;
        };
        for (Field f : {Field{&announcer, announcer.leftarrow, announcer.rightarrow},
                        Field{&packs, packs.leftarrow, packs.rightarrow},
                        Field{&playlist, playlist.leftarrow, playlist.rightarrow}}) {
            EXPECT_FALSE(f.left->IsVisible());
            EXPECT_EQ(f.control->Modify(true), MENU_CODE_MODIFY_ACCEPTED);
            EXPECT_TRUE(f.control->modifying);
            EXPECT_TRUE(f.left->IsVisible() && f.right->IsVisible());

            // The key comes from slot 1, so ending modify mode is not reserved for the first
            // player.
            CPlayerInput input = Frame({{1, key}});
            EXPECT_EQ(f.control->SendInput(&input), MENU_CODE_MODIFY_DONE);
            EXPECT_FALSE(f.control->modifying);
            EXPECT_FALSE(f.left->IsVisible() || f.right->IsVisible());
        }
        // Neither key may move a list: the announcer and packs fields share this one, and the
        // playlist field uses the global musiclist.
        EXPECT_EQ(list.GetCurrentIndex(), 0);
        EXPECT_EQ(musiclist.GetCurrentIndex(), musicPack);
    }
}

// The music packs of the data directory and a second copy of the first, so that a step
// changes the pack; the menu music slot starts each test with the first pack's menu
// track playing.
class PlaylistField : public testing::Test {
  protected:
    static void SetUpTestSuite() { sfx_init(); }
    static void TearDownTestSuite() { sfx_close(); }

    void SetUp() override {
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy mixer did not open";
        musiclist.SetCurrent(0);
        const std::string path = convertPath("music/" + musiclist.current_name());
        // The copy goes to the end, at size - 1, and the current pack becomes the one before it.
        // Right then lands on the copy, and there are at least two packs even if the data
        // directory holds only one.
        musiclist.packs.push_back(std::make_unique<MusicEntry>(path));
        ASSERT_FALSE(musiclist.packs.back()->error) << path;
        musiclist.SetCurrent(static_cast<unsigned int>(musiclist.packs.size() - 2));

        testing::internal::CaptureStdout();
        // The result is checked only after the capture has ended: an ASSERT returns from the
        // function at once and would leave stdout captured.
        bool loaded = menuMusic().load(musiclist.GetMusic(1));
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded);
        menuMusic().play(false, false);
        ASSERT_TRUE(menuMusic().isplaying());
        field.Modify(true);
    }
    void TearDown() override {
        Mix_HaltMusic();
        // The slot lets go of its music here, before TearDownTestSuite closes the sound. The copy
        // is taken off the list next, and only then is the old index set again.
        menuMusic().reset();
        musiclist.packs.pop_back();
        musiclist.SetCurrent(static_cast<unsigned int>(previousPack));
    }

    static sfxMusic& menuMusic() { return backgroundmusic[2]; }

    ScopedGameValues keepValues;
    // Freeing a playing stream reports the end of the music.
    struct KeepFinished {
        // Members are destroyed after TearDown has run, so the flag is put back after the music
        // was halted, not before.
        bool saved = fMusicFinished;
        ~KeepFinished() { fMusicFinished = saved; }
    } keepFinished;
    ScopedRestore<bool> keepResume{fResumeMusic};
    // Read while the fixture is constructed, before SetUp appends the copy, so the index is valid
    // again once the copy is gone.
    const int previousPack = musiclist.GetCurrentIndex();
    MI_PlaylistField field{nullptr, 120, 280, "Playlist", 400, 150};
};

TEST_F(PlaylistField, AStepLoadsTheNewPacksMenuTrackAndPlaysItOnlyWithMusicOn) {
    // Off comes first, while the track started in SetUp is still playing, so that pass also shows
    // that a step silences it. The field stays in modify mode, which lets the second pass step
    // again.
    for (bool music : {false, true}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        game_values.music = music;
        const int before = musiclist.GetCurrentIndex();

        CPlayerInput input = Frame({{0, MENUKEY_RIGHT}, {1, MENUKEY_SELECT}});
        testing::internal::CaptureStdout();
        EXPECT_EQ(field.SendInput(&input), MENU_CODE_NONE);
        testing::internal::GetCapturedStdout();

        EXPECT_NE(musiclist.GetCurrentIndex(), before);
        EXPECT_TRUE(menuMusic().isloaded());
        EXPECT_EQ(menuMusic().isplaying(), music);
        EXPECT_TRUE(field.modifying) << "slot 0's step takes the frame";
    }
}

TEST_F(PlaylistField, LeftAndRandomStepToo) {
    game_values.music = false;
    const int packs = static_cast<int>(musiclist.packs.size());
    const int start = musiclist.GetCurrentIndex();

    CPlayerInput left = Frame({{3, MENUKEY_LEFT}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(field.SendInput(&left), MENU_CODE_NONE);
    // Adding packs before the remainder keeps the index from going negative: with 2 packs, Left
    // from 0 gives (0 + 2 - 1) % 2 = 1.
    EXPECT_EQ(musiclist.GetCurrentIndex(), (start + packs - 1) % packs);
    EXPECT_FALSE(menuMusic().isplaying()) << "the menu music stopped";

    srand(7);
    const int pick = rand() % packs;
    // The draw above used the first number of this seed, so the seed is set again for the field to
    // draw the same one. Only the index is checked, as the pick may be the pack already current.
    srand(7);
    CPlayerInput random = Frame({{0, MENUKEY_RANDOM}});
    EXPECT_EQ(field.SendInput(&random), MENU_CODE_NONE);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(musiclist.GetCurrentIndex(), pick);
}

// A skin whose every pixel holds its own source position (x + 512 * (y / 8)), drawn into
// a blank picture, so each pixel of the picture tells which skin cell was drawn there.
class CatalogueCells : public testing::Test {
  protected:
    static constexpr uint32_t kBlank = 0xFFFF;

    void SetUp() override {
        SDL_Surface* sheet = makeSurface(512, 192);
        for (int y = 0; y < 192; y++)
            for (int x = 0; x < 512; x++)
                putPixel(sheet, x, y, x + 512 * (y / 8));
        skin.setSurface(sheet);
        target = makeSurface(640, 480);
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                putPixel(target, x, y, kBlank);
        blitdest = target;
    }
    void TearDown() override { SDL_FreeSurface(target); }

    // The skin cell (x, y rounded down to 8) at (px, py); (-1, -1) for nothing.
    std::pair<int, int> SkinAt(int px, int py) {
        uint32_t v = getPixel(target, px, py);
        if (v == kBlank) return {-1, -1};
        // Undoes the coding of the sheet: (32, 88) is stored as 32 + 512 * 11 = 5664, and 5664 %
        // 512 gives 32 again, 5664 / 512 * 8 gives 88.
        return {static_cast<int>(v % 512), static_cast<int>(v / 512 * 8)};
    }

    ScopedRestore<SDL_Surface*> keepDest{blitdest};
    ScopedRestore<int16_t> keepXShake{x_shake, 0};
    ScopedRestore<int16_t> keepYShake{y_shake, 0};
    gfxSprite skin;
    SDL_Surface* target = nullptr;
};

TEST_F(CatalogueCells, TheFieldsDrawTheSelectFieldsFrameAndBothArrowsAtEveryEntry) {
    FixedList list({"data/sfx/announcer/A.txt", "data/sfx/announcer/B.txt"});
    list.SetCurrent(1); // the last entry: the catalogues wrap, so no arrow is left out
    MI_AnnouncerField announcer(&skin, 120, 40, "Announcer", 400, 150, &list);
    MI_PacksField packs(&skin, 120, 80, "Sfx Pack", 400, 150, &list, MENU_CODE_SOUND_PACK_CHANGED);
    MI_PlaylistField playlist(&skin, 120, 120, "Playlist", 400, 150);
    playlist.Select(true);
    for (UI_Control* field : std::initializer_list<UI_Control*>{&announcer, &packs, &playlist}) {
        field->Modify(true);
        field->Draw();
    }
    for (int y : {40, 80, 120}) {
        SCOPED_TRACE(y);
        const int row = y == 120 ? 32 : 0; // the playlist field has the focus
        // Left part 134 wide, separator at x + indent - 16, right part from skin x 278.
        EXPECT_EQ(SkinAt(120, y), std::make_pair(0, row));
        EXPECT_EQ(SkinAt(253, y), std::make_pair(133, row));
        // The parts meet without a gap: the left one covers 120 to 253, the separator starts at
        // 120 + 150 - 16 = 254, and the right one runs from 286 to 519, the last of the 400
        // columns. These are read on the field's top row, because the arrows start 4 rows lower
        // and cover parts of the frame.
        EXPECT_EQ(SkinAt(254, y), std::make_pair(0, row == 32 ? 96 : 64));
        EXPECT_EQ(SkinAt(286, y), std::make_pair(278, row));
        EXPECT_EQ(SkinAt(519, y), std::make_pair(511, row));
        EXPECT_EQ(SkinAt(520, y), std::make_pair(-1, -1));
        // The arrows at (x + indent - 26, y + 4) and (x + width - 16, y + 4).
        EXPECT_EQ(SkinAt(244, y + 4), std::make_pair(32, 64));
        EXPECT_EQ(SkinAt(504, y + 4), std::make_pair(32, 88));
    }

    announcer.Show(false);
    announcer.Modify(false);
    // The fields drawn above are still in the picture, so it is blanked before checking that a
    // hidden field adds nothing.
    SDL_FillRect(target, nullptr, kBlank);
    announcer.Draw();
    EXPECT_EQ(SkinAt(120, 40), std::make_pair(-1, -1));
}

TEST(IPField, UpAndDownWrapEachDigitWithinItsRange) {
    ScopedGameValues keepValues;
    struct Case {
        int digit;
        int16_t from;
        MenuKey key;
        int16_t to;
    };
    // The twelve digits form four groups of three. The first digit of a group (0, 3 and 9 here)
    // runs from 0 to 2 and the others from 0 to 9, so Up turns a 2 into 0 in the first kind and a
    // 9 into 0 in the second.
    const Case cases[] = {
        {0, 2, MENUKEY_UP, 0},   {0, 0, MENUKEY_DOWN, 2}, {0, 1, MENUKEY_UP, 2},
        {3, 2, MENUKEY_UP, 0},   {9, 0, MENUKEY_DOWN, 2}, {1, 9, MENUKEY_UP, 0},
        {1, 0, MENUKEY_DOWN, 9}, {11, 4, MENUKEY_UP, 5},  {5, 5, MENUKEY_DOWN, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "digit " << c.digit << " from " << c.from);
        MI_IPField field(nullptr, 0, 0);
        field.Modify(true);
        field.selectedDigit = static_cast<int16_t>(c.digit);
        field.values[c.digit] = c.from;
        CPlayerInput input = Frame({{0, c.key}});
        EXPECT_EQ(field.SendInput(&input), MENU_CODE_NONE);
        EXPECT_EQ(field.values[c.digit], c.to);
        // Compares pointers, not text: the game's host address points into the field's own buffer
        // and is only good while the field exists.
        EXPECT_EQ(game_values.hostaddress, field.address);
    }
}

TEST(IPField, TheCursorWrapsAndEveryChangeFormatsTheWholeAddress) {
    ScopedGameValues keepValues;
    MI_IPField field(nullptr, 0, 0);
    field.Modify(true);
    auto press = [&](int slot, MenuKey key) {
        CPlayerInput input = Frame({{slot, key}});
        return field.SendInput(&input);
    };

    EXPECT_EQ(press(0, MENUKEY_LEFT), MENU_CODE_NONE);
    EXPECT_EQ(field.selectedDigit, 11);
    // The address must not have been set yet, so the pointer is still null after the cursor went
    // from digit 0 round to 11.
    EXPECT_EQ(game_values.hostaddress, nullptr) << "a cursor move is no digit change";
    press(2, MENUKEY_RIGHT);
    EXPECT_EQ(field.selectedDigit, 0);

    // 192.168.001.010
    const int16_t digits[12] = {1, 9, 2, 1, 6, 8, 0, 0, 1, 0, 1, 0};
    for (int i = 0; i < 12; i++)
        field.values[i] = digits[i];
    field.selectedDigit = 11;
    // Writing to values formats nothing, so this one key press must bring all twelve digits into
    // the text: the last goes from 0 to 1 and 010 becomes 011.
    press(0, MENUKEY_UP);
    ASSERT_EQ(game_values.hostaddress, field.address);
    EXPECT_STREQ(game_values.hostaddress, "192.168.001.011");

    EXPECT_EQ(press(1, MENUKEY_CANCEL), MENU_CODE_MODIFY_DONE);
    EXPECT_FALSE(field.modifying);
}

} // namespace
