// The options screen and its gameplay, team, graphics and sound pages.

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"
#include "platform/dirlist.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"
#include "ui/catalogue_fields.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using FillItems = void (*)(MI_SelectField& field, int index);

// Used where the stored value is not the position in the list, as with frame times and point
// speeds.
struct Item {
    const char* label;
    int16_t value;
};

void addItems(MI_SelectField& field, std::initializer_list<Item> items) {
    for (const Item& item : items)
        field.Add(item.label, item.value, "", false, false);
}

// Items counted from 0 in list order.
void addCounted(MI_SelectField& field, std::initializer_list<const char*> labels) {
    // The position is what gets stored, so inserting or moving a label changes the meaning of
    // values already set. In the scores list "Top" is 0, "Bottom" 1 and "Corners" 2.
    int16_t value = 0;
    for (const char* label : labels)
        field.Add(label, value++, "", false, false);
}

// Two items for a bool setting: the second one carries the flag.
void addBool(MI_SelectField& field, const char* off, const char* on) {
    // makeWidget selects key 1 for a true setting and 0 for a false one, so these two values must
    // stay as they are whatever the labels say.
    field.Add(off, 0, "", false, false);
    field.Add(on, 1, "", true, false);
}

std::string seconds(int n) {
    return std::to_string(n) + (n == 1 ? " Second" : " Seconds");
}

// n half-seconds with one decimal: 3 reads "1.5 Seconds".
std::string halfSeconds(int n) {
    // The division drops the half, which the remainder then puts back: 1 reads "0.5 Seconds", 2
    // reads "1.0 Seconds" and 20 reads "10.0 Seconds". The plural is used throughout.
    return std::to_string(n / 2) + (n % 2 ? ".5" : ".0") + " Seconds";
}

// The unnamed int is the row's index. It is there to match FillItems, and none of the fill
// functions in this file use it.
void fillOnOff(MI_SelectField& field, int) {
    addBool(field, "Off", "On");
}

void fillRespawn(MI_SelectField& field, int) {
    field.Add("Instant", 0, "", false, false);
    // The setting counts half-seconds, not frames as the shield time does: 3 is stored for "1.5
    // Seconds", and the longest choice, 20, is ten seconds.
    for (int16_t n = 1; n <= 20; n++)
        field.Add(halfSeconds(n), n, "", false, false);
}

// Shield times are frames: 31 to the half second.
void fillShield(MI_SelectField& field, int) {
    field.Add("None", 0, "", false, false);
    // "0.5 Seconds" stores 31 and "5.0 Seconds" stores 310, so the scale matches the 62 frames per
    // second used for the warp locks.
    for (int16_t n = 1; n <= 10; n++)
        field.Add(halfSeconds(n), static_cast<int16_t>(31 * n), "", false, false);
}

void fillBoundsTime(MI_SelectField& field, int) {
    // Zero means no limit here, while in the neighbouring lists it means no delay or no effect.
    // The other values are whole seconds, stored without conversion.
    field.Add("Infinite", 0, "", false, false);
    for (int16_t n = 1; n <= 10; n++)
        field.Add(seconds(n), n, "", false, false);
}

// Warp locks are frames: 62 to the second.
void fillWarpLocks(MI_SelectField& field, int) {
    field.Add("Off", 0, "", false, false);
    // Runs from 62 for "1 Second" to 620 for "10 Seconds".
    for (int16_t n = 1; n <= 10; n++)
        field.Add(seconds(n), static_cast<int16_t>(62 * n), "", false, false);
}

void fillBots(MI_SelectField& field, int) {
    addCounted(field, {"Very Easy", "Easy", "Moderate", "Hard", "Very Hard"});
}

// Milliseconds per game frame. NOTE: the rates shown are rounded by hand, not computed
// from the values, and "No Limit" (0) comes last.
void fillFrameLimit(MI_SelectField& field, int) {
    // The value is a duration, so smaller is faster: 16 ms gives 62.5 frames a second and is
    // labelled 62, 67 ms gives just under 15. Adding an entry means choosing both numbers, since
    // neither is derived from the other.
    addItems(field, {{"10 FPS", 100},         {"15 FPS", 67},  {"20 FPS", 50}, {"25 FPS", 40}, {"30 FPS", 33},
                     {"35 FPS", 28},          {"40 FPS", 25},  {"45 FPS", 22}, {"50 FPS", 20}, {"55 FPS", 18},
                     {"62 FPS (Normal)", 16}, {"66 FPS", 15},  {"71 FPS", 14}, {"77 FPS", 13}, {"83 FPS", 12},
                     {"90 FPS", 11},          {"100 FPS", 10}, {"111 FPS", 9}, {"125 FPS", 8}, {"142 FPS", 7},
                     {"166 FPS", 6},          {"200 FPS", 5},  {"250 FPS", 4}, {"333 FPS", 3}, {"500 FPS", 2},
                     {"No Limit", 0}});
}

// Frames per point.
void fillPointSpeed(MI_SelectField& field, int) {
    // Like the frame limit, a smaller value is faster: "Very Slow" waits 60 frames for each point,
    // "Very Fast" 5.
    addItems(field, {{"Very Slow", 60}, {"Slow", 40}, {"Moderate", 20}, {"Fast", 10}, {"Very Fast", 5}});
}

void fillSpawn(MI_SelectField& field, int) {
    addCounted(field, {"Instant", "Door", "Swirl"});
}

void fillAwards(MI_SelectField& field, int) {
    addCounted(field, {"None", "Fireworks", "Spiral", "Ring", "Souls", "Text"});
}

void fillScores(MI_SelectField& field, int) {
    addCounted(field, {"Top", "Bottom", "Corners"});
}

void fillTopLayer(MI_SelectField& field, int) {
    // A true setting means "Foreground". The pair replaces the default "Off" and "On" through the
    // fill parameter of boolRow.
    addBool(field, "Background", "Foreground");
}

void fillScreen(MI_SelectField& field, int) {
    addBool(field, "Windowed", "Fullscreen");
}

// The mixer's scale 0 to 128 in eight steps: "Off", "1" to "7", "Max".
void fillVolume(MI_SelectField& field, int) {
    field.Add("Off", 0, "", false, false);
    // Each step is worth 16, so "1" is 16 and "7" is 112. The eighth step, 128, is added apart
    // because it has its own label.
    for (int16_t n = 1; n <= 7; n++)
        field.Add(std::to_string(n), static_cast<int16_t>(16 * n), "", false, false);
    field.Add("Max", 128, "", false, false);
}

ScreenRow numberRow(ControlRef keep, int16_t y, const char* title, int16_t indent, FillItems fill,
                    int16_t* setting) {
    // Column 120 and width 400 are shared with boolRow and customRow, which keeps the fields of a
    // page aligned; callers choose only the height and the indent, 150 or 180 depending on the
    // page.
    ScreenRow row(RowKind::SelectField, keep, 120, y, title, 400, indent);
    row.fill = fill;
    // The address is kept, not the value: makeWidget reads the current setting through it and
    // binds the field to it, so the setting must outlive the screen.
    row.shortdata = setting;
    return row;
}

// A field over a bool setting that Select toggles at once.
ScreenRow boolRow(ControlRef keep, int16_t y, const char* title, int16_t indent, bool* setting,
                  FillItems fill = fillOnOff, MenuCodeEnum changed = MENU_CODE_NONE) {
    // `changed` travels as the row's code. makeWidget hands it to the field only when it is not
    // MENU_CODE_NONE, so plain switches raise no code when their item changes.
    ScreenRow row(RowKind::SelectField, keep, 120, y, title, 400, indent, changed);
    // Any fill function used here must offer items with the values 0 and 1, as addBool does.
    row.fill = fill;
    row.booldata = setting;
    row.flags = ROW_AUTOADVANCE;
    return row;
}

// A row whose widget `make` builds; the field row's geometry.
ScreenRow customRow(ControlRef keep, int16_t y, const char* title, int16_t indent,
                    UI_Control* (*make)(const ScreenRow&), MenuCodeEnum code = MENU_CODE_NONE) {
    // makeWidget does nothing for a Custom row beyond calling `make`, so the code, and any setting
    // added to the row, take effect only if the maker passes them on. The announcer and playlist
    // makers do not use the code, and their rows carry none.
    ScreenRow row(RowKind::Custom, keep, 120, y, title, 400, indent, code);
    row.make = make;
    return row;
}

// Without sound output the button wears the disabled skin and keeps no code: it can be
// focused, but the sound page cannot be reached.
UI_Control* makeSoundButton(const ScreenRow& row) {
    // Read once, when the screen is built. A change of soundcapable afterwards does not alter the
    // skin or the code of an existing button.
    const bool capable = game_values.soundcapable;
    auto* button = new MI_Button(capable ? &spr_selectfield : &spr_selectfielddisabled, row.x, row.y,
                                 row.title, row.width, row.indent);
    if (capable) button->SetCode(MENU_CODE_TO_SOUND_OPTIONS);
    return button;
}

UI_Control* makeVolumeSlider(const ScreenRow& row) {
    auto* slider = new MI_SliderField(&spr_selectfield, &menu_slider_bar, row.x, row.y, row.title, row.width,
                                      row.indent, 384);
    // A custom widget skips the select-field branch of makeWidget, so its items, binding, current
    // item and change code are all set here.
    fillVolume(*slider, 0);
    slider->SetData(row.shortdata, nullptr, nullptr);
    // shortdata is read without a test, so this maker needs a row from sliderRow, which sets it.
    slider->SetKey(*row.shortdata);
    slider->SetNoWrap(true);
    // Set without comparing it to MENU_CODE_NONE, unlike in makeWidget; both slider rows of the
    // sound page have a code.
    slider->SetItemChangedCode(row.code);
    return slider;
}

// ScreenRow::make is a plain function pointer and cannot carry a list along. With the list as a
// template argument, each pack list gets its own function with the same signature. The list must
// be a global object for its address to be usable this way.
template <auto* List> UI_Control* makePacksField(const ScreenRow& row) {
    return new MI_PacksField(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent, List,
                             row.code);
}

UI_Control* makeAnnouncerField(const ScreenRow& row) {
    return new MI_AnnouncerField(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent,
                                 &announcerlist);
}

UI_Control* makePlaylistField(const ScreenRow& row) {
    return new MI_PlaylistField(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent);
}

// A volume slider over the mixer's scale, stopping at both ends.
ScreenRow sliderRow(ControlRef keep, int16_t y, const char* title, int16_t* setting, MenuCodeEnum changed) {
    // customRow has no parameter for a setting, so the address is added here for makeVolumeSlider
    // to bind.
    ScreenRow row = customRow(keep, y, title, 150, makeVolumeSlider, changed);
    row.shortdata = setting;
    return row;
}

// An option page: its controls, then Back with the vertical ring over them all and the
// header bar; the first control is the head, and Back and Cancel return to the options
// screen.
void BuildOptionPage(UI_Menu& screen, const char* title, std::vector<ScreenRow> rows, ControlRef back,
                     ControlRef headerLeft, ControlRef headerRight, ControlRef titleText) {
    // `rows` is this function's own copy, so adding Back and the header does not touch the
    // caller's table.
    rows.push_back(BackRow(back, MENU_CODE_BACK_TO_OPTIONS));
    // Back was just added and is the last row, so its number is size - 1. On the team page the
    // controls are rows 0 and 1 and Back is row 2.
    LinkRing(rows, 0, static_cast<int>(rows.size()) - 1);
    // Has to follow LinkRing: with the header rows already in place, size - 1 would name the title
    // text instead of Back.
    AddHeaderRows(rows, title, headerLeft, headerRight, titleText);
    BuildScreen(screen, rows, 0, MENU_CODE_BACK_TO_OPTIONS);
}

} // namespace

void Menu::CreateOptionScreens() {
    // Row numbers, which must match the order in which rows are added below. The nine controls
    // take 0 to 8, AddHeaderRows adds three at 9 to 11, and the dialog's frame and two texts take
    // 12 to 14, which puts YES at 15 and NO at 16. A row added to the list shifts everything after
    // it.
    enum { GAMEPLAY, SOUND = 6, REFRESH, BACK, HEADER, DIALOG = HEADER + 3, YES = DIALOG + 3, NO };
    std::vector<ScreenRow> rows = {
        {RowKind::Button, Keep(options_gameplay), 120, 80, "Gameplay", 400, 1, MENU_CODE_TO_GAMEPLAY_OPTIONS},
        {RowKind::Button, Keep(options_team), 120, 120, "Team", 400, 1, MENU_CODE_TO_TEAM_OPTIONS},
        {RowKind::Button, Keep(options_itemselection), 120, 160, "Item Selection", 400, 1,
         MENU_CODE_TO_ITEM_SELECTION},
        {RowKind::Button, Keep(options_itemsettings), 120, 200, "Item Settings", 400, 1,
         MENU_CODE_TO_ITEM_SETTINGS},
        {RowKind::Button, Keep(options_weapons), 120, 240, "Weapons & Projectiles", 400, 1,
         MENU_CODE_TO_WEAPON_OPTIONS},
        {RowKind::Button, Keep(options_graphics), 120, 280, "Graphics", 400, 1,
         MENU_CODE_TO_GRAPHICS_OPTIONS},
        {RowKind::Custom, Keep(options_sound), 120, 320, "Sound", 400, 1},
        {RowKind::Button, Keep(options_refreshmaps), 120, 360, "Refresh Maps", 400, 1,
         MENU_CODE_REFRESH_MAPS},
        BackRow(Keep(options_back), MENU_CODE_BACK_TO_MAIN),
    };
    // The row has no code in the table because makeSoundButton decides whether the button gets
    // one.
    rows[SOUND].make = makeSoundButton;
    // The ring covers rows 0 to 8 only. The hidden dialog buttons stay out of it, so Up and Down
    // on the page never land on them.
    LinkRing(rows, GAMEPLAY, BACK);
    AddHeaderRows(rows, "Options Menu", Keep(options_headerleft), Keep(options_headerright),
                  Keep(options_title));
    // The dialog rows start hidden. They are added last, behind the page's own rows, and in the
    // order frame, texts, Yes, No that DIALOG, YES and NO assume.
    AddDialogFrameRows(rows, Keep(options_dialogimage));
    rows.push_back(DialogTextRow(Keep(options_dialogtext1), "Are You", 195));
    rows.push_back(DialogTextRow(Keep(options_dialogtext2), "Sure?", 220));
    rows.push_back(DialogButtonRow(Keep(options_dialogyes), "Yes", 235, MENU_CODE_REFRESH_MAPS_YES));
    rows.push_back(DialogButtonRow(Keep(options_dialogno), "No", 325, MENU_CODE_REFRESH_MAPS_NO));
    // Yes and No are linked to each other by hand, since LinkRing would also tie them to a Back
    // button.
    rows[YES].links[NEIGHBOR_RIGHT] = NO;
    rows[NO].links[NEIGHBOR_LEFT] = YES;
    BuildScreen(optionsmenu, rows, GAMEPLAY, MENU_CODE_BACK_TO_MAIN);

    // The rows below take addresses of members through this reference, so the fields edit the
    // global settings in place.
    gv& g = game_values;
    // Nine controls at steps of 40 from y 60 to y 380 end just above Back at 432. Their order in
    // the table is the order of the ring, so a new control belongs where it appears on the screen.
    BuildOptionPage(
        graphicsmenu, "Graphics Options Menu",
        {
            numberRow(Keep(graphics_spawn), 60, "Spawn", 150, fillSpawn, &g.spawnstyle),
            numberRow(Keep(graphics_awards), 100, "Awards", 150, fillAwards, &g.awardstyle),
            numberRow(Keep(graphics_scores), 140, "Scores", 150, fillScores, &g.scoreposition),
            boolRow(Keep(graphics_crunch), 180, "Crunch", 150, &g.screencrunch),
            boolRow(Keep(graphics_toplayer), 220, "Top Layer", 150, &g.toplayer, fillTopLayer),
            boolRow(Keep(graphics_crown), 260, "Crown", 150, &g.showcrown),
            boolRow(Keep(graphics_screen), 300, "Screen", 150, &g.fullscreen, fillScreen,
                    MENU_CODE_SCREEN_MODE_CHANGED),
            customRow(Keep(graphics_menugfx), 340, "Menu Gfx", 150, makePacksField<&menugraphicspacklist>,
                      MENU_CODE_MENU_GRAPHICS_PACK_CHANGED),
            customRow(Keep(graphics_gamegfx), 380, "Game Gfx", 150, makePacksField<&gamegraphicspacklist>,
                      MENU_CODE_GAME_GRAPHICS_PACK_CHANGED),
        },
        Keep(graphics_back), Keep(graphics_headerleft), Keep(graphics_headerright), Keep(graphics_title));

    BuildOptionPage(teammenu, "Team Options Menu",
                    {
                        boolRow(Keep(team_kills), 200, "Kills", 150, &g.friendlyfire),
                        boolRow(Keep(team_colors), 240, "Colors", 150, &g.teamcolors),
                    },
                    Keep(team_back), Keep(team_headerleft), Keep(team_headerright), Keep(team_title));

    // The times on this page use different units: respawntime is in half-seconds, shieldtime and
    // warplocktime in frames, boundstime in whole seconds and framelimit in milliseconds. Each
    // fill function must match the unit of the setting beside it.
    BuildOptionPage(
        gameplaymenu, "Gameplay Options Menu",
        {
            numberRow(Keep(gameplay_respawn), 80, "Respawn", 180, fillRespawn, &g.respawntime),
            numberRow(Keep(gameplay_shield), 120, "Shield", 180, fillShield, &g.shieldtime),
            numberRow(Keep(gameplay_boundstime), 160, "Bounds Time", 180, fillBoundsTime, &g.boundstime),
            numberRow(Keep(gameplay_warplocks), 200, "Warp Locks", 180, fillWarpLocks, &g.warplocktime),
            numberRow(Keep(gameplay_bots), 240, "Bots", 180, fillBots, &g.botlevel),
            numberRow(Keep(gameplay_framelimit), 280, "Frame Limit", 180, fillFrameLimit, &g.framelimit),
            numberRow(Keep(gameplay_pointspeed), 320, "Point Speed", 180, fillPointSpeed, &g.pointspeed),
            boolRow(Keep(gameplay_secrets), 360, "Secrets", 180, &g.secrets),
        },
        Keep(gameplay_back), Keep(gameplay_headerleft), Keep(gameplay_headerright), Keep(gameplay_title));

    // Built whether or not sound output exists; the only thing that depends on it is whether the
    // button on the options screen carries the code that leads here.
    BuildOptionPage(
        soundmenu, "Sound Options Menu",
        {
            sliderRow(Keep(sound_soundvolume), 120, "Sound", &g.soundvolume, MENU_CODE_SOUND_VOLUME_CHANGED),
            sliderRow(Keep(sound_musicvolume), 160, "Music", &g.musicvolume, MENU_CODE_MUSIC_VOLUME_CHANGED),
            boolRow(Keep(sound_nextmusic), 200, "Next Music", 150, &g.playnextmusic),
            customRow(Keep(sound_announcer), 240, "Announcer", 150, makeAnnouncerField),
            customRow(Keep(sound_playlist), 280, "Playlist", 150, makePlaylistField),
            customRow(Keep(sound_sfxpack), 320, "Sfx Pack", 150, makePacksField<&soundpacklist>,
                      MENU_CODE_SOUND_PACK_CHANGED),
        },
        Keep(sound_back), Keep(sound_headerleft), Keep(sound_headerright), Keep(sound_title));
}
