// The options screen and its gameplay, team, graphics and sound pages: each field shows
// the stored setting it was built with and writes the setting as it changes, the sliders
// stop at both ends and turn their sound off at "Off", the sound page is closed without
// sound output, and the refresh dialog waits hidden.

#include "core/game_values.h"
#include "core/input_types.h"
#include "menu/menu.h"
#include "platform/dirlist.h"
#include "platform/manifests.h"
#include "platform/musiclist.h"
#include "platform/sfx.h"
#include "support/headless_match.h"
#include "support/manual_clock.h"
#include "support/restore.h"
#include "ui/basic_widgets.h"
#include "ui/catalogue_fields.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program is loaded once per test and gives back every game value it finds changed;
// the option screens are built on their own, after the test has set the stored values.
class OptionScreens : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.loaded());
        for (int s = 0; s < 4; s++)
            game_values.playerinput.inputcontrols[s] = &game_values.inputconfigs[s][0];
    }

    Menu& build() {
        menu = std::make_unique<Menu>();
        menu->CreateOptionScreens();
        return *menu;
    }

    // One frame with player 1's menu key pressed; the screen's answer.
    MenuCodeEnum key(UI_Menu& screen, int menukey) {
        game_values.playerinput.ResetKeys();
        KeyState& state = game_values.playerinput.outputcontrols[0].keys[menukey];
        state.down = state.pressed = true;
        return screen.SendInput(&game_values.playerinput);
    }

    // Walks the ring down until `control` has the focus.
    void focus(UI_Menu& screen, UI_Control* control) {
        for (int n = 0; n < 12 && screen.current != control; n++)
            key(screen, MENUKEY_DOWN);
        ASSERT_EQ(screen.current, control);
    }

    static std::string shown(MI_SelectField* field) { return (*field->current)->name; }

    HeadlessProgram program;
    ManualClock clock;
    std::unique_ptr<Menu> menu;
};

using FieldOf = MI_SelectField* (*)(Menu&);
#define FIELD(member) [](Menu& m) -> MI_SelectField* { return m.member; }

// Each field shows the item of the stored value; a value no item has (frame limit 17,
// volume 100) leaves the first item shown and the setting as it was.
TEST_F(OptionScreens, FieldsShowTheStoredSetting) {
    gv& g = game_values;
    struct Case {
        std::function<void()> store;
        FieldOf field;
        const char* shown;
    };
    const Case cases[] = {
        {[&] { g.respawntime = 0; }, FIELD(gameplay_respawn), "Instant"},
        {[&] { g.respawntime = 3; }, FIELD(gameplay_respawn), "1.5 Seconds"},
        {[&] { g.respawntime = 20; }, FIELD(gameplay_respawn), "10.0 Seconds"},
        {[&] { g.shieldtime = 155; }, FIELD(gameplay_shield), "2.5 Seconds"},
        {[&] { g.shieldtime = 310; }, FIELD(gameplay_shield), "5.0 Seconds"},
        {[&] { g.boundstime = 1; }, FIELD(gameplay_boundstime), "1 Second"},
        {[&] { g.boundstime = 10; }, FIELD(gameplay_boundstime), "10 Seconds"},
        {[&] { g.warplocktime = 0; }, FIELD(gameplay_warplocks), "Off"},
        {[&] { g.warplocktime = 620; }, FIELD(gameplay_warplocks), "10 Seconds"},
        {[&] { g.botlevel = BOTLEVEL_VERY_HARD; }, FIELD(gameplay_bots), "Very Hard"},
        {[&] { g.framelimit = 16; }, FIELD(gameplay_framelimit), "62 FPS (Normal)"},
        {[&] { g.framelimit = 0; }, FIELD(gameplay_framelimit), "No Limit"},
        {[&] { g.framelimit = 17; }, FIELD(gameplay_framelimit), "10 FPS"},
        {[&] { g.pointspeed = 5; }, FIELD(gameplay_pointspeed), "Very Fast"},
        {[&] { g.secrets = true; }, FIELD(gameplay_secrets), "On"},
        {[&] { g.friendlyfire = true; }, FIELD(team_kills), "On"},
        {[&] { g.teamcolors = false; }, FIELD(team_colors), "Off"},
        {[&] { g.spawnstyle = 2; }, FIELD(graphics_spawn), "Swirl"},
        {[&] { g.awardstyle = 5; }, FIELD(graphics_awards), "Text"},
        {[&] { g.scoreposition = 2; }, FIELD(graphics_scores), "Corners"},
        {[&] { g.screencrunch = true; }, FIELD(graphics_crunch), "On"},
        {[&] { g.toplayer = true; }, FIELD(graphics_toplayer), "Foreground"},
        {[&] { g.toplayer = false; }, FIELD(graphics_toplayer), "Background"},
        {[&] { g.showcrown = true; }, FIELD(graphics_crown), "On"},
        {[&] { g.fullscreen = false; }, FIELD(graphics_screen), "Windowed"},
        {[&] { g.fullscreen = true; }, FIELD(graphics_screen), "Fullscreen"},
        {[&] { g.soundvolume = 16; }, FIELD(sound_soundvolume), "1"},
        {[&] { g.soundvolume = 100; }, FIELD(sound_soundvolume), "Off"},
        {[&] { g.musicvolume = 128; }, FIELD(sound_musicvolume), "Max"},
        {[&] { g.playnextmusic = true; }, FIELD(sound_nextmusic), "On"},
    };
    for (const Case& c : cases) {
        c.store();
        MI_SelectField* field = c.field(build());
        EXPECT_EQ(shown(field), c.shown) << field->title;
    }
    // The unmatched values were not written over by the first item's.
    EXPECT_EQ(g.framelimit, 17);
    EXPECT_EQ(g.soundvolume, 100);
}

// The item lists made by counting run their whole length.
TEST_F(OptionScreens, CountedListsHaveEveryItem) {
    Menu& m = build();
    const std::pair<MI_SelectField*, size_t> counts[] = {
        {m.gameplay_respawn, 21},   {m.gameplay_shield, 11},  {m.gameplay_boundstime, 11},
        {m.gameplay_warplocks, 11}, {m.gameplay_bots, 5},     {m.gameplay_framelimit, 26},
        {m.gameplay_pointspeed, 5}, {m.graphics_spawn, 3},    {m.graphics_awards, 6},
        {m.graphics_scores, 3},     {m.sound_soundvolume, 9}, {m.sound_musicvolume, 9},
    };
    for (const auto& [field, count] : counts)
        EXPECT_EQ(field->items.size(), count) << field->title;
}

// Keys on a focused field write its setting: numeric fields step in modify mode, bool
// fields toggle on Select, and the fields with an item-changed code answer it.
TEST_F(OptionScreens, KeysWriteTheSetting) {
    gv& g = game_values;
    struct Case {
        UI_Menu Menu::*screen;
        FieldOf field;
        std::vector<int> keys;
        std::function<int()> setting;
        int written;
        MenuCodeEnum answer; // to the last key
    };
    g.respawntime = 0;
    g.framelimit = 0;
    g.shieldtime = 31;
    g.secrets = false;
    g.toplayer = true;
    g.fullscreen = false;
    g.friendlyfire = false;
    g.soundvolume = 64;
    g.musicvolume = 16;
    const Case cases[] = {
        {&Menu::gameplaymenu,
         FIELD(gameplay_respawn),
         {MENUKEY_SELECT, MENUKEY_RIGHT},
         [&] { return g.respawntime; },
         1,
         MENU_CODE_NONE},
        {&Menu::gameplaymenu,
         FIELD(gameplay_shield),
         {MENUKEY_SELECT, MENUKEY_LEFT},
         [&] { return g.shieldtime; },
         0,
         MENU_CODE_NONE},
        // "No Limit" is last: Right wraps to the first item.
        {&Menu::gameplaymenu,
         FIELD(gameplay_framelimit),
         {MENUKEY_SELECT, MENUKEY_RIGHT},
         [&] { return g.framelimit; },
         100,
         MENU_CODE_NONE},
        {&Menu::gameplaymenu,
         FIELD(gameplay_secrets),
         {MENUKEY_SELECT},
         [&] { return g.secrets; },
         1,
         MENU_CODE_NONE},
        {&Menu::graphicsmenu,
         FIELD(graphics_toplayer),
         {MENUKEY_SELECT},
         [&] { return g.toplayer; },
         0,
         MENU_CODE_NONE},
        {&Menu::graphicsmenu,
         FIELD(graphics_screen),
         {MENUKEY_SELECT},
         [&] { return g.fullscreen; },
         1,
         MENU_CODE_SCREEN_MODE_CHANGED},
        {&Menu::teammenu,
         FIELD(team_kills),
         {MENUKEY_SELECT},
         [&] { return g.friendlyfire; },
         1,
         MENU_CODE_NONE},
        {&Menu::soundmenu,
         FIELD(sound_soundvolume),
         {MENUKEY_SELECT, MENUKEY_RIGHT},
         [&] { return g.soundvolume; },
         80,
         MENU_CODE_SOUND_VOLUME_CHANGED},
        {&Menu::soundmenu,
         FIELD(sound_musicvolume),
         {MENUKEY_SELECT, MENUKEY_LEFT},
         [&] { return g.musicvolume; },
         0,
         MENU_CODE_MUSIC_VOLUME_CHANGED},
    };
    Menu& m = build();
    for (const Case& c : cases) {
        UI_Menu& screen = m.*c.screen;
        MI_SelectField* field = c.field(m);
        SCOPED_TRACE(field->title);
        screen.ResetMenu();
        focus(screen, field);
        MenuCodeEnum answer = MENU_CODE_NONE;
        for (int k : c.keys)
            answer = key(screen, k);
        EXPECT_EQ(c.setting(), c.written);
        EXPECT_EQ(answer, c.answer);
        if (screen.modifyingitem) key(screen, MENUKEY_CANCEL);
    }
}

// Both volume sliders stop at "Off" and "Max": the key past the end moves nothing and
// answers nothing.
TEST_F(OptionScreens, VolumeSlidersStopAtBothEnds) {
    gv& g = game_values;
    struct Case {
        int16_t* setting;
        int16_t stored;
        int key;
    };
    const Case cases[] = {{&g.soundvolume, 0, MENUKEY_LEFT},
                          {&g.soundvolume, 128, MENUKEY_RIGHT},
                          {&g.musicvolume, 0, MENUKEY_LEFT},
                          {&g.musicvolume, 128, MENUKEY_RIGHT}};
    for (const Case& c : cases) {
        *c.setting = c.stored;
        Menu& m = build();
        MI_SliderField* slider = c.setting == &g.soundvolume ? m.sound_soundvolume : m.sound_musicvolume;
        SCOPED_TRACE(slider->title + std::string(" at ") + std::to_string(c.stored));
        EXPECT_TRUE(slider->nowrap);
        EXPECT_EQ(slider->barsprite, &menu_slider_bar);
        EXPECT_EQ(slider->textx, 384);
        focus(m.soundmenu, slider);
        ASSERT_EQ(key(m.soundmenu, MENUKEY_SELECT), MENU_CODE_NONE);
        ASSERT_TRUE(m.soundmenu.modifyingitem);
        EXPECT_EQ(key(m.soundmenu, c.key), MENU_CODE_NONE);
        EXPECT_EQ(*c.setting, c.stored);
    }
}

// A volume slider brought to "Off" turns its sound off, both for the running game and for
// the options file, and one step back up turns it on again; the music slider also stops the
// menu music and starts it again. Only the menu music's slot is loaded, so whatever plays is
// that track.
TEST_F(OptionScreens, VolumeSlidersAtOffTurnTheirSoundOffAndAStepUpTurnsItBackOn) {
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy mixer did not open";
    gv& g = game_values;
    struct Case {
        MI_SliderField* Menu::*slider;
        int16_t* volume;
        bool* on;
        bool* kept;
        int16_t* keptvolume;
        MenuCodeEnum code;
    };
    const Case cases[] = {
        {&Menu::sound_soundvolume, &g.soundvolume, &g.sound, &g.keptsound.sound, &g.keptsound.soundvolume,
         MENU_CODE_SOUND_VOLUME_CHANGED},
        {&Menu::sound_musicvolume, &g.musicvolume, &g.music, &g.keptsound.music, &g.keptsound.musicvolume,
         MENU_CODE_MUSIC_VOLUME_CHANGED},
    };
    for (const Case& c : cases) {
        const bool music = c.code == MENU_CODE_MUSIC_VOLUME_CHANGED;
        g.sound = g.music = true;
        g.keptsound.sound = g.keptsound.music = true;
        *c.volume = 16;
        Menu& m = build();
        MI_SliderField* slider = m.*c.slider;
        SCOPED_TRACE(slider->title);
        if (music) {
            for (sfxMusic& slot : backgroundmusic)
                slot.reset();
            ASSERT_TRUE(backgroundmusic[2].load(musiclist.GetMusic(1)));
            backgroundmusic[2].play(false, false);
            ASSERT_NE(Mix_PlayingMusic(), 0);
        }
        focus(m.soundmenu, slider);
        key(m.soundmenu, MENUKEY_SELECT);
        bool refresh = false;

        // Down to "Off", then one step back up.
        const struct {
            int key;
            int16_t volume;
            bool on;
        } steps[] = {{MENUKEY_LEFT, 0, false}, {MENUKEY_RIGHT, 16, true}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.on ? "back on" : "off");
            ASSERT_EQ(key(m.soundmenu, step.key), c.code);
            ASSERT_EQ(*c.volume, step.volume);
            m.DispatchMenuCode(c.code, refresh);
            EXPECT_EQ(*c.on, step.on);
            EXPECT_EQ(*c.kept, step.on) << "the options file keeps it so";
            EXPECT_EQ(*c.keptvolume, step.volume);
            if (music) {
                EXPECT_EQ(Mix_PlayingMusic() != 0, step.on) << "the menu music plays only while on";
            }
        }
        Mix_HaltMusic();
        fMusicFinished = false; // the halts are no end of the track for later tests
    }
}

// Without sound output "Sound" wears the disabled skin and answers nothing, yet Up and Down
// still reach it; with sound output it opens the sound page.
TEST_F(OptionScreens, SoundButtonFollowsSoundOutput) {
    for (bool capable : {false, true}) {
        SCOPED_TRACE(capable ? "sound output" : "no sound output");
        ScopedRestore output(game_values.soundcapable, capable);
        Menu& m = build();
        EXPECT_EQ(m.options_sound->sprite, capable ? &spr_selectfield : &spr_selectfielddisabled);
        // Up from the head walks the ring backwards: Back, "Refresh Maps", "Sound".
        for (int n = 0; n < 3; n++)
            key(m.optionsmenu, MENUKEY_UP);
        ASSERT_EQ(m.optionsmenu.current, m.options_sound);
        EXPECT_EQ(key(m.optionsmenu, MENUKEY_SELECT), capable ? MENU_CODE_TO_SOUND_OPTIONS : MENU_CODE_NONE);
        EXPECT_EQ(m.optionsmenu.current, m.options_sound);
    }
}

// The options screen lists its buttons, Back, the header, the hidden dialog's decoration and
// then its two buttons, which only know each other.
TEST_F(OptionScreens, OptionsScreenHoldsTheHiddenRefreshDialog) {
    Menu& m = build();
    const std::vector<UI_Control*> order = {
        m.options_gameplay,    m.options_team,        m.options_itemselection, m.options_itemsettings,
        m.options_weapons,     m.options_graphics,    m.options_sound,         m.options_refreshmaps,
        m.options_back,        m.options_headerleft,  m.options_headerright,   m.options_title,
        m.options_dialogimage, m.options_dialogtext1, m.options_dialogtext2,   m.options_dialogyes,
        m.options_dialogno};
    EXPECT_EQ(std::vector<UI_Control*>(m.optionsmenu.controls.begin(), m.optionsmenu.controls.end()), order);
    EXPECT_EQ(m.optionsmenu.headcontrol, m.options_gameplay);
    EXPECT_EQ(m.optionsmenu.cancelcode, MENU_CODE_BACK_TO_MAIN);

    EXPECT_EQ(m.options_refreshmaps->x, 120);
    EXPECT_EQ(m.options_refreshmaps->y, 360);
    EXPECT_STREQ(m.options_refreshmaps->name, "Refresh Maps");
    EXPECT_EQ(m.options_refreshmaps->code, MENU_CODE_REFRESH_MAPS);

    const UI_Control* const dialog[] = {m.options_dialogimage, m.options_dialogtext1, m.options_dialogtext2,
                                        m.options_dialogyes, m.options_dialogno};
    for (const UI_Control* widget : dialog)
        EXPECT_FALSE(widget->IsVisible());
    EXPECT_EQ(m.options_dialogyes->code, MENU_CODE_REFRESH_MAPS_YES);
    EXPECT_EQ(m.options_dialogno->code, MENU_CODE_REFRESH_MAPS_NO);
    const UI_Control* const yes[4] = {nullptr, nullptr, nullptr, m.options_dialogno};
    const UI_Control* const no[4] = {nullptr, nullptr, m.options_dialogyes, nullptr};
    for (int d = 0; d < 4; d++) {
        EXPECT_EQ(m.options_dialogyes->GetNeighbor(static_cast<int16_t>(d)), yes[d]);
        EXPECT_EQ(m.options_dialogno->GetNeighbor(static_cast<int16_t>(d)), no[d]);
    }
    // Nothing on the screen leads into the dialog.
    for (UI_Control* control : m.optionsmenu.controls)
        for (int d = 0; d < 4; d++)
            if (control != m.options_dialogyes && control != m.options_dialogno) {
                EXPECT_NE(control->GetNeighbor(static_cast<int16_t>(d)), m.options_dialogyes);
                EXPECT_NE(control->GetNeighbor(static_cast<int16_t>(d)), m.options_dialogno);
            }
}

// The sound page's ring: Up and Down walk the six controls and Back round, every control's
// Right goes to Back, Back's Left to the last control.
TEST_F(OptionScreens, SoundPageRing) {
    Menu& m = build();
    const std::vector<UI_Control*> ring = {m.sound_soundvolume, m.sound_musicvolume, m.sound_nextmusic,
                                           m.sound_announcer,   m.sound_playlist,    m.sound_sfxpack};
    UI_Control* back = m.sound_back;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ring[i]->GetNeighbor(NEIGHBOR_UP), i == 0 ? back : ring[i - 1]);
        EXPECT_EQ(ring[i]->GetNeighbor(NEIGHBOR_DOWN), i == n - 1 ? back : ring[i + 1]);
        EXPECT_EQ(ring[i]->GetNeighbor(NEIGHBOR_LEFT), nullptr);
        EXPECT_EQ(ring[i]->GetNeighbor(NEIGHBOR_RIGHT), back);
    }
    EXPECT_EQ(back->GetNeighbor(NEIGHBOR_UP), ring[n - 1]);
    EXPECT_EQ(back->GetNeighbor(NEIGHBOR_DOWN), ring[0]);
    EXPECT_EQ(back->GetNeighbor(NEIGHBOR_LEFT), ring[n - 1]);
    EXPECT_EQ(back->GetNeighbor(NEIGHBOR_RIGHT), nullptr);
}

// Every page: its head, its cancel code (also Back's code) and its title.
TEST_F(OptionScreens, PagesStartOnTheirFirstFieldAndGoBackToTheOptions) {
    Menu& m = build();
    struct Page {
        UI_Menu& screen;
        UI_Control* head;
        MI_Button* back;
        MI_Text* title;
        const char* text;
    };
    const Page pages[] = {
        {m.gameplaymenu, m.gameplay_respawn, m.gameplay_back, m.gameplay_title, "Gameplay Options Menu"},
        {m.teammenu, m.team_kills, m.team_back, m.team_title, "Team Options Menu"},
        {m.graphicsmenu, m.graphics_spawn, m.graphics_back, m.graphics_title, "Graphics Options Menu"},
        {m.soundmenu, m.sound_soundvolume, m.sound_back, m.sound_title, "Sound Options Menu"},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.text);
        EXPECT_EQ(page.screen.headcontrol, page.head);
        EXPECT_EQ(page.screen.current, page.head);
        EXPECT_EQ(page.screen.cancelcode, MENU_CODE_BACK_TO_OPTIONS);
        EXPECT_EQ(page.back->code, MENU_CODE_BACK_TO_OPTIONS);
        EXPECT_EQ(std::string(page.title->text), page.text);
    }
}

// The catalogue choosers stand in the field rows over their own catalogues.
TEST_F(OptionScreens, CatalogueChoosersSitOverTheirCatalogues) {
    Menu& m = build();
    struct Chooser {
        MI_AnnouncerField* field;
        int16_t y;
        const char* title;
        SimpleFileList* list;
    };
    const Chooser choosers[] = {
        {m.graphics_menugfx, 340, "Menu Gfx", &menugraphicspacklist},
        {m.graphics_gamegfx, 380, "Game Gfx", &gamegraphicspacklist},
        {m.sound_announcer, 240, "Announcer", &announcerlist},
        {m.sound_sfxpack, 320, "Sfx Pack", &soundpacklist},
    };
    for (const Chooser& c : choosers) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.field->x, 120);
        EXPECT_EQ(c.field->y, c.y);
        EXPECT_STREQ(c.field->title, c.title);
        EXPECT_EQ(c.field->width, 400);
        EXPECT_EQ(c.field->indent, 150);
        EXPECT_EQ(c.field->list, c.list);
    }
    EXPECT_EQ(m.graphics_menugfx->code, MENU_CODE_MENU_GRAPHICS_PACK_CHANGED);
    EXPECT_EQ(m.graphics_gamegfx->code, MENU_CODE_GAME_GRAPHICS_PACK_CHANGED);
    EXPECT_EQ(m.sound_sfxpack->code, MENU_CODE_SOUND_PACK_CHANGED);
    EXPECT_EQ(m.sound_playlist->y, 280);
    EXPECT_STREQ(m.sound_playlist->title, "Playlist");
}

} // namespace
