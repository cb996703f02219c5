// The menu loop: its ways out (quit, Alt+F4, the start fade into a match), the message bar
// and the dispatch's own state.

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/maplist.h"
#include "menu/menu.h"
#include "support/menu_home.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "support/headless_match.h"
#include "support/key_events.h"
#include "support/pixels.h"
#include "support/restore.h"
#include "support/temp_dir.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the menu's paced frames; time moves only when the loop waits.
class CountingClock : public Clock {
  public:
    CountingClock() : previous(&currentClock()) { setClock(this); }
    ~CountingClock() override { setClock(previous); }
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override {
        now += ms ? ms : 1;
        // The map previews' loading steps pause 10 ms; the loop's frames wait longer.
        if (ms > 10) frames++;
        if (frames >= quitAfter) pushQuit();
    }
    uint32_t now = 1000;
    int frames = 0;
    int quitAfter = 5000; // a loop that does not end by itself

  private:
    Clock* previous;
};

class MenuLoop : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        menu = std::make_unique<Menu>();
        menu->CreateMenu();
        game_values.runstate = RUN_AT_MENU;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }

    bool optionsWritten() const { return std::filesystem::exists(home.file(".rvk.options.bin")); }

    MenuHome home;
    HeadlessProgram program;
    CountingClock clock;
    std::unique_ptr<Menu> menu;
};

TEST_F(MenuLoop, QuitAndAltF4LeaveAtOnceAndSave) {
    pushQuit();
    menu->RunMenu();
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_EQ(clock.frames, 0) << "the frame of the quit is not drawn";
    EXPECT_TRUE(optionsWritten());

    std::filesystem::remove(home.file(".rvk.options.bin"));
    game_values.runstate = RUN_AT_MENU;
    pushKey(SDLK_F4, KMOD_LALT);
    menu->RunMenu();
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_TRUE(optionsWritten());
}

// After the game start the loop only fades: the 31st frame of the fade reaches black,
// is not presented, and the chosen map is loaded for play.
TEST_F(MenuLoop, StartFadeLeavesForTheGameAfterThirtyOneFrames) {
    game_values.music = false;
    game_values.runstate = RUN_START_FADE;
    game_values.fadealpha = 8;
    game_values.fadestep = 8;
    menu->RunMenu();
    EXPECT_EQ(game_values.runstate, RUN_IN_GAME);
    EXPECT_EQ(game_values.fadealpha, 255);
    EXPECT_EQ(clock.frames, 30);
}

// A chosen map that cannot be read starts no match: the fade ends in the menu, which goes on
// and says in its message bar which map it could not read.
TEST_F(MenuLoop, AChosenMapThatCannotBeReadLeavesTheMenuRunningAndNamesIt) {
    game_values.music = false;
    // The home's own entry for the map, not the generated file it links to.
    const std::string chosen = home.file(maplist.currentFilename());
    ASSERT_TRUE(std::filesystem::remove(chosen));
    std::ofstream(chosen) << "not a map at all";

    game_values.runstate = RUN_START_FADE;
    game_values.fadealpha = 8;
    game_values.fadestep = 8;
    clock.quitAfter = 40;
    menu->RunMenu();
    EXPECT_EQ(game_values.runstate, RUN_QUIT) << "no match started; the menu ran until the quit";
    EXPECT_EQ(clock.frames, 40);
    EXPECT_EQ(game_values.fadealpha, 0);
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_MAP_UNREADABLE);
    EXPECT_EQ(menu->MessageText(),
              std::string("Error Reading Map \"") + maplist.currentShortmapname() + "\"!");
}

// After a decided tournament the loop starts no menu music at its entry; when the end music,
// which was started with the resume flag, has ended, the loop starts the tournament menu
// music, looping. Only slot 3 is loaded, so whatever plays is that track.
TEST_F(MenuLoop, TheTournamentMenuMusicFollowsTheEndMusic) {
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy mixer did not open";
    for (sfxMusic& slot : backgroundmusic)
        slot.reset();
    ASSERT_TRUE(backgroundmusic[3].load(musiclist.GetMusic(2)));
    game_values.music = true;
    game_values.tournament = true;
    game_values.tournamentwinner = 0;
    fResumeMusic = true;
    fMusicFinished = true;

    clock.quitAfter = 1;
    menu->RunMenu();
    EXPECT_NE(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(fResumeMusic) << "started without the resume flag";
    EXPECT_FALSE(fMusicFinished);
    Mix_HaltMusic();
    fMusicFinished = false;

    // An end of the music with nothing to resume is followed by silence.
    game_values.runstate = RUN_AT_MENU;
    fMusicFinished = true;
    clock.frames = 0;
    menu->RunMenu();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    fMusicFinished = false;
}

TEST_F(MenuLoop, MessageBarShowsForOneHundredTwentyFrames) {
    menu->SetMessage(MENU_MESSAGE_NO_MAPS);
    for (int frame = 1; frame < MENU_MESSAGE_FRAMES; frame++)
        menu->UpdateAndDrawScreen();
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NO_MAPS);
    menu->UpdateAndDrawScreen();
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NONE);

    // Back to the main menu clears a message at once.
    bool refresh = false;
    menu->SetMessage(MENU_MESSAGE_TOUR_FILE);
    menu->currentmenu = &menu->controlsmenu;
    EXPECT_FALSE(menu->DispatchMenuCode(MENU_CODE_BACK_TO_MAIN, refresh));
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_NONE);
    EXPECT_EQ(menu->messagetimer, 0);
    EXPECT_EQ(menu->currentmenu, &menu->mainmenu);
}

// The columns and rows that a text's glyphs cover: left and right ink columns, top and bottom
// rows, and how many pixels they change.
struct Ink {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, pixels = 0;
    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        pixels++;
    }
};

std::vector<uint32_t> screenPixels() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < screen->h; y++)
        for (int x = 0; x < screen->w; x++)
            pixels.push_back(getPixel(screen, x, y));
    return pixels;
}

// The ink of the message bar's text in one menu frame: the frame is drawn once as it is and
// once with the large font made invisible, and the text is what differs.
Ink messageInk(Menu& menu) {
    menu.UpdateAndDrawScreen();
    const std::vector<uint32_t> withText = screenPixels();
    menu_font_large.setalpha(0);
    menu.UpdateAndDrawScreen();
    menu_font_large.setalpha(255);
    const std::vector<uint32_t> withoutText = screenPixels();
    Ink ink;
    for (int y = 0; y < screen->h; y++)
        for (int x = 0; x < screen->w; x++)
            if (withText[y * screen->w + x] != withoutText[y * screen->w + x]) ink.add(x, y);
    return ink;
}

// Where the ink of a text written by the large font starts and ends, relative to the pen.
// Written on two backgrounds, the glyphs are what both share.
Ink penInk(const std::string& text) {
    constexpr int kPen = 32; // room for a first glyph that starts left of the pen
    const int width = menu_font_large.getWidth(text.c_str()) + 2 * kPen;
    SDL_Surface* on[2] = {makeSurface(width, 40), makeSurface(width, 40)};
    {
        ScopedRestore target(blitdest);
        fillRGB(on[0], 0, 0, 0);
        fillRGB(on[1], 255, 255, 255);
        for (SDL_Surface* s : on) {
            blitdest = s;
            menu_font_large.draw(kPen, 0, text);
        }
    }
    Ink ink;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < width; x++)
            if (getPixel(on[0], x, y) == getPixel(on[1], x, y)) ink.add(x - kPen, y);
    SDL_FreeSurface(on[0]);
    SDL_FreeSurface(on[1]);
    return ink;
}

// The message bar spans x 70-569 and y 400-431, its text centred on x 320. A text wider than
// the bar's room of 480 pixels (80-559) starts at the room's left end and is cut at its
// right end; no text is drawn outside the bar.
TEST_F(MenuLoop, TheMessageBarCentresItsTextAndCutsALongMapNameAtItsRightEnd) {
    constexpr int kBarLeft = 70, kBarRight = 569, kBarTop = 400, kBarBottom = 431;
    constexpr int kRoomLeft = 80, kCentre = 320;
    const auto expectInsideTheBar = [&](const Ink& ink) {
        EXPECT_GT(ink.pixels, 0) << "text drawn";
        EXPECT_GE(ink.left, kBarLeft);
        EXPECT_LE(ink.right, kBarRight);
        EXPECT_GE(ink.top, kBarTop);
        EXPECT_LE(ink.bottom, kBarBottom);
    };

    // A screen without controls, so that the bar's text is the only text drawn.
    UI_Menu blank;
    ScopedRestore shown(menu->currentmenu, &blank);

    // A short message: whole, and centred within a pixel or two.
    menu->SetMessage(MENU_MESSAGE_NO_MAPS);
    {
        SCOPED_TRACE(menu->MessageText());
        const Ink drawn = messageInk(*menu);
        const Ink whole = penInk(menu->MessageText());
        const int width = menu_font_large.getWidth(menu->MessageText().c_str());
        ASSERT_LT(width, kBarRight - kBarLeft - 40) << "short enough to be centred";
        expectInsideTheBar(drawn);
        const int pen = drawn.left - whole.left;
        EXPECT_NEAR(drawn.right - whole.right, pen, 2) << "the whole text";
        EXPECT_NEAR(pen + width / 2, kCentre, 2);
    }

    // A map name that takes the message far past both ends of the bar.
    menu->ShowUnreadableMap("a_map_whose_name_is_far_too_long_for_the_message_bar_of_the_menu");
    {
        SCOPED_TRACE(menu->MessageText());
        const Ink drawn = messageInk(*menu);
        const Ink whole = penInk(menu->MessageText());
        ASSERT_GT(menu_font_large.getWidth(menu->MessageText().c_str()), kBarRight - kBarLeft + 80);
        expectInsideTheBar(drawn);
        const int pen = drawn.left - whole.left;
        EXPECT_NEAR(pen, kRoomLeft, 2) << "the text's start is shown";
        EXPECT_LT(drawn.right - pen, whole.right) << "the text is cut";
    }
}

// A tour whose file yields no stop: the message, no tour, team selection stays.
TEST_F(MenuLoop, TourWithoutStopsStaysOnTeamSelection) {
    // The first tour file, in this test's data tree, holds only its version line.
    const std::filesystem::path tours = home.file("data/tours");
    std::filesystem::remove(tours);
    std::filesystem::create_directories(tours);
    std::ofstream(tourlist.GetIndex(0)) << "1.7.0.2\n";
    bool refresh = false;
    game_values.matchtype = MATCHTYPE_TOUR_FIRST;
    game_values.tournament = true;
    menu->currentmenu = &menu->teamselectmenu;
    EXPECT_FALSE(menu->DispatchMenuCode(MENU_CODE_TEAMS_READY, refresh));
    EXPECT_FALSE(game_values.tour);
    EXPECT_EQ(menu->messagetype, MENU_MESSAGE_TOUR_FILE);
    EXPECT_EQ(menu->messagetimer, MENU_MESSAGE_FRAMES);
    EXPECT_EQ(menu->currentmenu, &menu->teamselectmenu);
}

TEST_F(MenuLoop, ExitCodeEndsTheLoop) {
    bool refresh = false;
    EXPECT_TRUE(menu->DispatchMenuCode(MENU_CODE_EXIT, refresh));
    EXPECT_EQ(game_values.runstate, RUN_QUIT);
    EXPECT_TRUE(optionsWritten());
}

// A menu pack change to a pack without the backdrop (neither the pack nor the Classic pack
// it falls back on has one): the loader reports the missing picture, the rest of the menu
// graphics load, and the dimming step, which has no backdrop to dim, is skipped instead of
// blitting onto nothing.
TEST_F(MenuLoop, AMenuPackChangeWithoutABackdropSkipsTheDimming) {
    const std::string pack = std::filesystem::path(menugraphicspacklist.current_name()).filename().string();
    TempDir tmp;
    for (const std::string& name : {pack, std::string("Classic")}) {
        const std::filesystem::path menuDir = std::filesystem::path("data/gfx/packs") / name / "menu";
        std::filesystem::create_directories(tmp.file(menuDir.string()));
        std::filesystem::copy(menuDir, tmp.file(menuDir.string()),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(tmp.file((menuDir / "menu_background.png").string()));
    }
    ScopedCwd cwd(tmp.path());
    pushKey(SDLK_RETURN); // the failed load waits for a key

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool refresh = false;
    EXPECT_FALSE(menu->DispatchMenuCode(MENU_CODE_MENU_GRAPHICS_PACK_CHANGED, refresh));
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_NE(log.find("menu_background.png"), std::string::npos) << log;
    EXPECT_EQ(menu_backdrop.getSurface(), nullptr);
    EXPECT_NE(menu_shade.getSurface(), nullptr) << "the menu graphics after it loaded";
    EXPECT_EQ(errors, "") << "no blit onto a missing backdrop";
    EXPECT_EQ(blitdest, screen);
}

} // namespace
