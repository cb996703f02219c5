// The weapon page, the item selection page with its weight sliders, and the item settings
// page.

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <string>
#include <vector>

// Screen slot (left column top to bottom, then the right column) to powerup number.
const int16_t iPowerupPositionMap[20] = {1, 2, 3, 4,  0, 18, 5,  11, 19, 17,
                                         6, 8, 7, 10, 9, 16, 12, 13, 14, 15};
// Powerup number to screen slot.
const int16_t iPowerupDisplayMap[20] = {4, 0, 1, 2, 3, 6, 10, 12, 11, 14, 13, 7, 16, 17, 18, 19, 15, 9, 5, 8};

namespace {

// Converts whole seconds to frames in addSeconds. The fractional lists below hold literal frame
// counts for the same rate, such as 31 for 0.5 seconds, so a change to this constant must be
// carried into them by hand.
constexpr int16_t FRAMES_PER_SECOND = 62;

// One choice of a field. The flag matters for rows bound to a bool setting, which are hammer power
// and bonus item; the lists for short settings leave it false.
struct ListItem {
    const char* label;
    int16_t value;
    bool flag;
};

// The lists that follow no rule, picked by a row's index.
enum ItemList {
    // These numbers are plain indexes into itemLists, so the order here and the order of the lists
    // there must stay the same.
    LIST_BOOMERANG_STYLE,
    LIST_HAMMER_LIFE,
    LIST_HAMMER_DELAY,
    LIST_HAMMER_POWER,
    LIST_STORED_USE,
    LIST_SWAP_STYLE,
    LIST_BONUS_WHEEL,
    LIST_BONUS_ITEM,
};

// One inner list per ItemList value, in enum order. Nothing checks that the two match: a new enum
// entry without a list here would make fillListed read past the end of the array.
const std::vector<ListItem> itemLists[] = {
    {{"Flat", 0, false}, {"Qarn", 1, false}, {"Tolvo", 2, false}, {"Random", 3, false}},
    // NOTE: "No Limit" comes first although its 310 frames are the longest life.
    {{"No Limit", 310, false},
     {"0.5 Seconds", 31, false},
     {"0.6 Seconds", 37, false},
     {"0.7 Seconds", 43, false},
     {"0.8 Seconds", 49, false},
     {"0.9 Seconds", 55, false},
     {"1.0 Seconds", 62, false},
     {"1.1 Seconds", 68, false},
     {"1.2 Seconds", 74, false}},
    {{"None", 0, false},
     {"0.1 Seconds", 6, false},
     {"0.2 Seconds", 12, false},
     {"0.3 Seconds", 19, false},
     {"0.4 Seconds", 25, false},
     {"0.5 Seconds", 31, false},
     {"0.6 Seconds", 37, false},
     {"0.7 Seconds", 43, false},
     {"0.8 Seconds", 49, false},
     {"0.9 Seconds", 55, false},
     {"1.0 Seconds", 62, false}},
    // NOTE: the value and the flag run opposite: value 0 is the one-kill hammer.
    {{"One Kill", 0, true}, {"Multiple Kills", 1, false}},
    {{"Very Slow", 2, false},
     {"Slow", 3, false},
     {"Moderate", 4, false},
     {"Fast", 5, false},
     {"Very Fast", 6, false}},
    {{"Walk", 0, false}, {"Blink", 1, false}, {"Instant", 2, false}},
    {{"Off", 0, false}, {"Tournament Win", 1, false}, {"Every Game", 2, false}},
    {{"Until Next Spin", 0, false}, {"Keep Always", 1, true}},
};

// The list argument is the row's index, which fieldRow stores. No range check is made, so it has
// to be an ItemList value.
void fillListed(MI_SelectField& field, int list) {
    for (const ListItem& item : itemLists[list])
        field.Add(item.label, item.value, "", item.flag, false);
}

// The value is in frames: 5 seconds gives "5 Seconds" with 310. The cast to int16_t holds up to
// 528 seconds (32736 frames); the longest time used on these pages is 60 seconds, or 3720.
void addSeconds(MI_SelectField& field, int seconds) {
    const std::string label = std::to_string(seconds) + (seconds == 1 ? " Second" : " Seconds");
    field.Add(label, static_cast<int16_t>(seconds * FRAMES_PER_SECOND), "", false, false);
}

// Uses of a weapon per powerup; 0 is no limit.
void fillLimit(MI_SelectField& field, int) {
    // The value 0 has to match what the setting itself means by no limit; the other entries store
    // the count unchanged.
    field.Add("Unlimited", 0, "", false, false);
    for (int16_t uses : {2, 5, 8, 10, 12, 15, 20, 25, 30, 40, 50})
        field.Add(std::to_string(uses), uses, "", false, false);
}

// Yields 62 to 620 frames. The unnamed int is there so the function fits the fill pointer of a
// row; fillLongLife also calls it directly.
void fillOneToTenSeconds(MI_SelectField& field, int) {
    for (int s = 1; s <= 10; s++)
        addSeconds(field, s);
}

// Shell and blue block life: 0 keeps them until they are destroyed.
void fillLongLife(MI_SelectField& field, int) {
    // Builds fifteen entries in all: 0, then 1 to 10 seconds, then 15, 20, 25 and 30 seconds, the
    // last being 1860 frames.
    field.Add("Unlimited", 0, "", false, false);
    fillOneToTenSeconds(field, 0);
    for (int s = 15; s <= 30; s += 5)
        addSeconds(field, s);
}

// The stored value is the jump count itself, not a time, so no frame conversion is applied.
void fillJumps(MI_SelectField& field, int) {
    for (int16_t n = 1; n <= 5; n++)
        field.Add(std::to_string(n), n, "", false, false);
}

// Twelve entries from 5 to 60 seconds, stored as 310 to 3720 frames. There is no 0 entry, so this
// field offers no way to turn spawning off.
void fillItemSpawn(MI_SelectField& field, int) {
    for (int s = 5; s <= 60; s += 5)
        addSeconds(field, s);
}

// "Power" holds the one-kill setting under the opposite key, so the row's own keying (1 for
// true) does not fit it.
UI_Control* makeHammerPower(const ScreenRow& row) {
    // Reads row.booldata without a null check, so the page must set that pointer before
    // BuildScreen runs this maker.
    auto* field = new MI_SelectField(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent);
    fillListed(*field, LIST_HAMMER_POWER);
    // Only the bool is bound; the keys 0 and 1 merely tell the two entries apart, and the setting
    // takes the entry's flag.
    field->SetData(nullptr, nullptr, row.booldata);
    // With hammer_onekill true the key is 0, the "One Kill" entry whose flag is true; with false
    // it is 1, "Multiple Kills".
    field->SetKey(*row.booldata ? 0 : 1);
    field->SetAutoAdvance(true);
    return field;
}

// One chance weight, 0 to 10; row.index is the powerup.
UI_Control* makeWeightSlider(const ScreenRow& row) {
    // The powerup number goes to the slider as well as its position, since the screen slot alone
    // does not tell which powerup it stands for.
    auto* slider = new MI_PowerupSlider(&spr_selectfield, &menu_slider_bar, &spr_storedpoweruplarge, row.x,
                                        row.y, row.width, static_cast<int16_t>(row.index));
    // Eleven entries with empty labels: the weight is the value of the entry, and there is no text
    // to show for it.
    for (int16_t weight = 0; weight <= 10; weight++)
        slider->Add("", weight, "", false, false);
    // The list is a scale with two ends, so a step beyond 10 must not land on 0, nor one below 0
    // on 10.
    slider->SetNoWrap(true);
    slider->SetData(row.shortdata, nullptr, nullptr);
    // Starts the slider at the weight now in the game values; row.shortdata must therefore point
    // at the setting before the slider is made.
    slider->SetKey(*row.shortdata);
    return slider;
}

UI_Control* makeStoredResetButton(const ScreenRow& row) {
    auto* button =
        new MI_StoredPowerupResetButton(&spr_selectfield, row.x, row.y, row.title, row.width, row.indent);
    // This button is made by hand, so the code from the row is passed on explicitly.
    button->SetCode(row.code);
    return button;
}

// Leaves the setting pointer unset; each page fills in shortdata or booldata afterwards. The list
// number matters to fillListed alone, and the other fillers ignore it, hence the default of 0.
ScreenRow fieldRow(ControlRef keep, int16_t x, int16_t y, const char* label, int16_t width, int16_t indent,
                   void (*fill)(MI_SelectField&, int), int list = 0) {
    ScreenRow row(RowKind::SelectField, keep, x, y, label, width, indent);
    row.fill = fill;
    row.index = list;
    return row;
}

// Headings are added behind the controls in the row list, so that the control numbers used for
// links and settings stay equal to their positions.
ScreenRow headingRow(ControlRef keep, int16_t x, int16_t y, const char* text) {
    ScreenRow row(RowKind::Text, keep, x, y, text);
    row.flags = ROW_DECORATION;
    return row;
}

// Links are row numbers narrowed to int8_t, so a linked row must have a number of at most 127.
// NO_ROW marks a direction without a neighbour.
void setLinks(ScreenRow& row, int up, int down, int left, int right) {
    row.links[NEIGHBOR_UP] = static_cast<int8_t>(up);
    row.links[NEIGHBOR_DOWN] = static_cast<int8_t>(down);
    row.links[NEIGHBOR_LEFT] = static_cast<int8_t>(left);
    row.links[NEIGHBOR_RIGHT] = static_cast<int8_t>(right);
}

// Weapons page, in list order: the left column, the right column, Back.
enum WeaponRow {
    // The values serve as positions in rows, settings and weaponLinks. Adding or moving a control
    // means changing all three in step with this enum.
    FIREBALL_LIFE,
    FIREBALL_LIMIT,
    FEATHER_JUMPS,
    FEATHER_LIMIT,
    BOOMERANG_STYLE,
    BOOMERANG_LIFE,
    BOOMERANG_LIMIT,
    HAMMER_LIFE,
    HAMMER_DELAY,
    HAMMER_POWER,
    HAMMER_LIMIT,
    SHELL_LIFE,
    BLUEBLOCK_LIFE,
    // Also the number of rows that carry a setting, since Back follows directly after them; it
    // sizes the settings array.
    WEAPONS_BACK,
    WEAPON_CONTROLS
};

// Each column steps down through all its groups; Left and Right cross to the field beside.
constexpr int weaponLinks[WEAPON_CONTROLS][4] = {
    // up, down, left, right
    {WEAPONS_BACK, FIREBALL_LIMIT, NO_ROW, HAMMER_LIFE},
    {FIREBALL_LIFE, FEATHER_JUMPS, NO_ROW, HAMMER_DELAY},
    {FIREBALL_LIMIT, FEATHER_LIMIT, NO_ROW, HAMMER_LIMIT},
    {FEATHER_JUMPS, BOOMERANG_STYLE, NO_ROW, SHELL_LIFE},
    {FEATHER_LIMIT, BOOMERANG_LIFE, NO_ROW, BLUEBLOCK_LIFE},
    {BOOMERANG_STYLE, BOOMERANG_LIMIT, NO_ROW, BLUEBLOCK_LIFE},
    {BOOMERANG_LIFE, HAMMER_LIFE, NO_ROW, BLUEBLOCK_LIFE},
    {BOOMERANG_LIMIT, HAMMER_DELAY, FIREBALL_LIFE, NO_ROW},
    {HAMMER_LIFE, HAMMER_POWER, FIREBALL_LIMIT, NO_ROW},
    {HAMMER_DELAY, HAMMER_LIMIT, FIREBALL_LIMIT, NO_ROW},
    {HAMMER_POWER, SHELL_LIFE, FEATHER_JUMPS, NO_ROW},
    {HAMMER_LIMIT, BLUEBLOCK_LIFE, FEATHER_LIMIT, NO_ROW},
    {SHELL_LIFE, WEAPONS_BACK, BOOMERANG_LIFE, NO_ROW},
    {BLUEBLOCK_LIFE, FIREBALL_LIFE, BLUEBLOCK_LIFE, NO_ROW},
};

// The initial rows hold the controls in WeaponRow order; settings and links are then attached by
// position, and the headings follow last.
void buildWeaponsPage(Menu& m) {
    constexpr int16_t LEFT = 10, RIGHT = 325, W = 305, IN = 105;
    gv& g = game_values;
    std::vector<ScreenRow> rows = {
        fieldRow(Keep(m.weapons_fireballlife), LEFT, 80, "Life", W, IN, fillOneToTenSeconds),
        fieldRow(Keep(m.weapons_fireballlimit), LEFT, 120, "Limit", W, IN, fillLimit),
        fieldRow(Keep(m.weapons_featherjumps), LEFT, 200, "Jumps", W, IN, fillJumps),
        fieldRow(Keep(m.weapons_featherlimit), LEFT, 240, "Limit", W, IN, fillLimit),
        fieldRow(Keep(m.weapons_boomerangstyle), LEFT, 320, "Style", W, IN, fillListed, LIST_BOOMERANG_STYLE),
        fieldRow(Keep(m.weapons_boomeranglife), LEFT, 360, "Life", W, IN, fillOneToTenSeconds),
        fieldRow(Keep(m.weapons_boomeranglimit), LEFT, 400, "Limit", W, IN, fillLimit),
        fieldRow(Keep(m.weapons_hammerlife), RIGHT, 80, "Life", W, IN, fillListed, LIST_HAMMER_LIFE),
        fieldRow(Keep(m.weapons_hammerdelay), RIGHT, 120, "Delay", W, IN, fillListed, LIST_HAMMER_DELAY),
        {RowKind::Custom, Keep(m.weapons_hammerpower), RIGHT, 160, "Power", W, IN},
        fieldRow(Keep(m.weapons_hammerlimit), RIGHT, 200, "Limit", W, IN, fillLimit),
        fieldRow(Keep(m.weapons_shelllife), RIGHT, 280, "Life", W, IN, fillLongLife),
        fieldRow(Keep(m.weapons_blueblocklife), RIGHT, 360, "Life", W, IN, fillLongLife),
        BackRow(Keep(m.weapons_back), MENU_CODE_BACK_TO_OPTIONS),
    };
    // Same order as WeaponRow. The null entry belongs to HAMMER_POWER, whose setting is a bool and
    // is bound separately below.
    int16_t* const settings[WEAPONS_BACK] = {
        &g.fireball_life,  &g.fireball_limit,  &g.feather_jumps, &g.feather_limit, &g.boomerang_style,
        &g.boomerang_life, &g.boomerang_limit, &g.hammer_life,   &g.hammer_delay,  nullptr,
        &g.hammer_limit,   &g.shell_life,      &g.blueblock_life};
    for (int i = 0; i < WEAPON_CONTROLS; i++) {
        // Back has links but no setting, and its number is one past the end of settings.
        if (i < WEAPONS_BACK) rows[i].shortdata = settings[i];
        setLinks(rows[i], weaponLinks[i][0], weaponLinks[i][1], weaponLinks[i][2], weaponLinks[i][3]);
    }
    // A custom row needs its own maker. Both this and the bool pointer must be in place before
    // BuildScreen, because makeHammerPower reads through the pointer.
    rows[HAMMER_POWER].make = makeHammerPower;
    rows[HAMMER_POWER].booldata = &g.hammer_onekill;

    rows.push_back(headingRow(Keep(m.weapons_fireballtext), LEFT, 50, "Fireball"));
    rows.push_back(headingRow(Keep(m.weapons_feathertext), LEFT, 170, "Feather"));
    rows.push_back(headingRow(Keep(m.weapons_boomerangtext), LEFT, 290, "Boomerang"));
    rows.push_back(headingRow(Keep(m.weapons_hammertext), RIGHT, 50, "Hammer"));
    rows.push_back(headingRow(Keep(m.weapons_shelltext), RIGHT, 250, "Shell"));
    rows.push_back(headingRow(Keep(m.weapons_blueblocktext), RIGHT, 330, "Blue Block"));
    AddHeaderRows(rows, "Projectile & Weapon Options Menu", Keep(m.weapons_headerleft),
                  Keep(m.weapons_headerright), Keep(m.weapons_title));
    // The page starts on the fireball life field and is given the same code as its Back row.
    BuildScreen(m.weaponsmenu, rows, FIREBALL_LIFE, MENU_CODE_BACK_TO_OPTIONS);
}

void buildItemSelectionPage(Menu& m) {
    // Rows 0 to 19 are the sliders by screen slot.
    constexpr int SLOTS = 20, COLUMN = 10, RESTORE = SLOTS, BACK = RESTORE + 1, YES = BACK + 7, NO = YES + 1;
    std::vector<ScreenRow> rows;
    for (int s = 0; s < SLOTS; s++) {
        // From here the slot decides place and links, while the powerup decides the kept slider,
        // the index and the weight. Slot 5, for example, shows powerup 18 and edits
        // powerupweights[18].
        const int p = iPowerupPositionMap[s];
        ScreenRow slider(RowKind::Custom, Keep(m.itemselection_weight[p]), s < COLUMN ? 50 : 345,
                         static_cast<int16_t>(44 + 38 * (s % COLUMN)), nullptr, 245);
        slider.make = makeWeightSlider;
        slider.index = p;
        slider.shortdata = &game_values.powerupweights[p];
        if (s < COLUMN)
            setLinks(slider, s == 0 ? BACK : s - 1, s == COLUMN - 1 ? RESTORE : s + 1, NO_ROW, s + COLUMN);
        else
            setLinks(slider, s == COLUMN ? RESTORE : s - 1, s == SLOTS - 1 ? BACK : s + 1, s - COLUMN,
                     NO_ROW);
        // The links form one long loop: slots 0 to 9, Restore Defaults, slots 10 to 19, Back, and
        // round to slot 0. Left and Right move ten slots, so slot 3 sits beside slot 13.
        rows.push_back(slider);
    }
    rows.emplace_back(RowKind::Button, Keep(m.itemselection_restoredefaults), 220, 432, "Restore Defaults",
                      245, 1, MENU_CODE_RESTORE_DEFAULTS);
    // Up leads to slot 9 and Down to slot 10, which joins the foot of the left column to the top
    // of the right one.
    setLinks(rows[RESTORE], COLUMN - 1, COLUMN, NO_ROW, BACK);
    rows.push_back(BackRow(Keep(m.itemselection_back), MENU_CODE_BACK_TO_OPTIONS));
    setLinks(rows[BACK], SLOTS - 1, 0, RESTORE, NO_ROW);

    AddHeaderRows(rows, "Item Selection Menu", Keep(m.itemselection_headerleft),
                  Keep(m.itemselection_headerright), Keep(m.itemselection_title));
    AddDialogFrameRows(rows, Keep(m.itemselection_dialogimage));
    // NOTE: the second line goes into the list before the first.
    rows.push_back(DialogTextRow(Keep(m.itemselection_dialogtext2), "Sure?", 220));
    rows.push_back(DialogTextRow(Keep(m.itemselection_dialogtext1), "Are You", 195));
    rows.push_back(
        DialogButtonRow(Keep(m.itemselection_dialogyes), "Yes", 235, MENU_CODE_RESTORE_DEFAULTS_YES));
    rows.push_back(DialogButtonRow(Keep(m.itemselection_dialogno), "No", 325, MENU_CODE_RESTORE_DEFAULTS_NO));
    // YES is 28 and NO is 29: Back is row 21, and rows 22 to 27 hold the header, the dialog frame
    // and the two text lines. A row added or removed in between shifts both numbers, so the
    // constants must follow.
    rows[YES].links[NEIGHBOR_RIGHT] = NO;
    rows[NO].links[NEIGHBOR_LEFT] = YES;
    BuildScreen(m.itemselectionmenu, rows, 0, MENU_CODE_BACK_TO_OPTIONS);
}

void buildItemSettingsPage(Menu& m) {
    constexpr int16_t X = 120, W = 400, IN = 180;
    // Positions in the list below; they must be updated if a row is inserted before them.
    constexpr int BONUS_ITEM = 4, RESET = 5, BACK = 6;
    gv& g = game_values;
    std::vector<ScreenRow> rows = {
        fieldRow(Keep(m.itemsettings_storeduse), X, 120, "Stored Use", W, IN, fillListed, LIST_STORED_USE),
        fieldRow(Keep(m.itemsettings_itemspawn), X, 160, "Item Spawn", W, IN, fillItemSpawn),
        fieldRow(Keep(m.itemsettings_swapstyle), X, 200, "Swap Style", W, IN, fillListed, LIST_SWAP_STYLE),
        fieldRow(Keep(m.itemsettings_bonuswheel), X, 240, "Bonus Wheel", W, IN, fillListed, LIST_BONUS_WHEEL),
        fieldRow(Keep(m.itemsettings_bonusitem), X, 280, "Bonus Item", W, IN, fillListed, LIST_BONUS_ITEM),
        {RowKind::Custom, Keep(m.itemsettings_resetstored), X, 320, "Reset Stored Items", W, 0,
         MENU_CODE_RESET_STORED_ITEMS},
        BackRow(Keep(m.itemsettings_back), MENU_CODE_BACK_TO_OPTIONS),
    };
    // Rows 0 to 3 bind shorts by position, so reordering the list above without these lines would
    // tie a field to the wrong setting.
    rows[0].shortdata = &g.storedusespeed;
    rows[1].shortdata = &g.itemspawntime;
    rows[2].shortdata = &g.swapstyle;
    rows[3].shortdata = &g.bonuswheel;
    // Bound as a bool, so the flags in the list count: "Keep Always" carries true and "Until Next
    // Spin" false.
    rows[BONUS_ITEM].booldata = &g.keepbonusitem;
    rows[BONUS_ITEM].flags = ROW_AUTOADVANCE;
    rows[RESET].make = makeStoredResetButton;
    // Covers rows 0 to 6, the controls up to and including Back. The header rows are added
    // afterwards and stay out of the ring.
    LinkRing(rows, 0, BACK);
    AddHeaderRows(rows, "Item Settings Menu", Keep(m.itemsettings_headerleft),
                  Keep(m.itemsettings_headerright), Keep(m.itemsettings_title));
    BuildScreen(m.itemsettingsmenu, rows, 0, MENU_CODE_BACK_TO_OPTIONS);
}

} // namespace

// The builders are free functions in this file, so they get the menu by reference and store the
// controls they create in its members.
void Menu::CreateWeaponAndItemScreens() {
    buildWeaponsPage(*this);
    buildItemSelectionPage(*this);
    buildItemSettingsPage(*this);
}
