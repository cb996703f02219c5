// The settings screens of the twelve modes that have settings of their own. Every field
// edits one member of game_values.modesettings; the screens differ only in their tables.

#include "core/game_values.h"
#include "menu/menu.h"
#include "menu/screens/screen_table.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "ui/select_field.h"
#include "ui/value_fields.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Times made with this factor are stored in int16_t, so they must stay at or below 528 seconds:
// 528 * 62 = 32736 still fits, 529 * 62 does not.
constexpr int16_t FRAMES_PER_SECOND = 62;
constexpr int16_t FIELD_X = 120, FIELD_WIDTH = 400, FIELD_INDENT = 180;

using ItemList = std::vector<std::pair<std::string, int16_t>>;

// The item lists of the value fields, by the `index` of their rows.
enum ItemListId {
    // The ids double as positions in the vector built by itemList, so they must run from 0 without
    // gaps. A new id goes before NUM_ITEM_LISTS and needs its own case in makeItemList, or its
    // field gets no items.
    LIST_FREE_TIMER,
    LIST_COINS_QUANTITY,
    LIST_CTF_SPEED,
    LIST_AUTO_RETURN,
    LIST_STAR_TIME,
    LIST_DOMINATION_QUANTITY,
    LIST_RELOCATE,
    LIST_HILL_SIZE,
    LIST_RACE_QUANTITY,
    LIST_SPEED,
    LIST_RACE_PENALTY,
    LIST_STOMP_RATE,
    LIST_FRENZY_LIMIT,
    LIST_FRENZY_RATE,
    LIST_DENSITY,
    LIST_WEIGHT,
    NUM_ITEM_LISTS
};

// Only 1 takes the singular: 1 gives "1 Second", 5 gives "5 Seconds".
std::string secondsLabel(int seconds) {
    return std::to_string(seconds) + (seconds == 1 ? " Second" : " Seconds");
}

// "5 Seconds" .. "60 Seconds", each worth `unit` per second, after an optional first item.
ItemList everyFiveSeconds(const char* none, int16_t noneValue, int16_t unit) {
    ItemList items;
    // A null `none` leaves the first item out, and noneValue is then ignored, as for the star time
    // list.
    if (none) items.emplace_back(none, noneValue);
    // Twelve items result. With a unit of 62 they run from 5 * 62 = 310 to 60 * 62 = 3720; with a
    // unit of 1 the value is the number of seconds itself.
    for (int seconds = 5; seconds <= 60; seconds += 5)
        items.emplace_back(secondsLabel(seconds), static_cast<int16_t>(seconds * unit));
    return items;
}

// The numbers from..to, each labelled with itself.
ItemList numbers(int from, int to) {
    ItemList items;
    for (int n = from; n <= to; n++)
        items.emplace_back(std::to_string(n), static_cast<int16_t>(n));
    return items;
}

// `base` and an offset, "# Players - 1" style, for the offsets first..last, valued from
// `value` upwards.
void addOffsets(ItemList& items, const char* base, int first, int last, int16_t value) {
    // Offset and value rise together, so the value is only a running code and not the offset. For
    // "# Players" from -1 with value 11, "# Players - 1" stores 11, "# Players" stores 12 and "#
    // Players + 1" stores 13.
    for (int offset = first; offset <= last; offset++, value++) {
        std::string label = base;
        // Offset 0 keeps the bare base. A negative offset is negated for the label because its
        // sign is already written as " - ".
        if (offset != 0)
            label += (offset < 0 ? " - " : " + ") + std::to_string(offset < 0 ? -offset : offset);
        items.emplace_back(label, value);
    }
}

// first..last of a thing ("1 Base", "2 Bases"), each worth its count.
void addCounts(ItemList& items, int first, int last, const char* one, const char* many) {
    for (int n = first; n <= last; n++)
        items.emplace_back(std::to_string(n) + (n == 1 ? one : many), static_cast<int16_t>(n));
}

ItemList makeItemList(int id) {
    ItemList items;
    switch (id) {
    case LIST_FREE_TIMER:
        // NOTE: "None" stores 1, not 0: the jail treats 1 as "never freed by time".
        return everyFiveSeconds("None", 1, FRAMES_PER_SECOND);
    case LIST_COINS_QUANTITY:
        return numbers(1, 5);
    case LIST_CTF_SPEED:
        return numbers(0, 8);
    case LIST_AUTO_RETURN:
        return everyFiveSeconds("None", 0, FRAMES_PER_SECOND);
    case LIST_STAR_TIME:
        // NOTE: the star period is kept in seconds, unlike every other time here.
        return everyFiveSeconds(nullptr, 0, 1);
    case LIST_DOMINATION_QUANTITY:
        // The three groups share one setting, so their values must not overlap. Plain counts take
        // 1 to 10, the eight "# Players" offsets take 11 to 18 and the six "2x Players" offsets
        // take 19 to 24. Lengthening a group means moving the start value of the groups after it,
        // which changes what stored values mean.
        addCounts(items, 1, 10, " Base", " Bases");
        addOffsets(items, "# Players", -1, 6, 11);
        addOffsets(items, "2x Players", -3, 2, 19);
        return items;
    case LIST_RELOCATE:
        items.emplace_back("Never", 0);
        for (int seconds : {5, 10, 15, 20, 30, 45})
            items.emplace_back(secondsLabel(seconds), static_cast<int16_t>(seconds * FRAMES_PER_SECOND));
        // The minute values are written out in frames at 62 per second: 1.5 minutes is 90 * 62 =
        // 5580 and 3 minutes is 180 * 62 = 11160. They do not follow FRAMES_PER_SECOND if that
        // constant changes.
        items.insert(items.end(), {{"1 Minute", 3720},
                                   {"1.5 Minutes", 5580},
                                   {"2 Minutes", 7440},
                                   {"2.5 Minutes", 9300},
                                   {"3 Minutes", 11160}});
        return items;
    case LIST_HILL_SIZE:
        for (int16_t size = 2; size <= 5; size++)
            items.emplace_back(std::to_string(size) + " x " + std::to_string(size), size);
        return items;
    case LIST_RACE_QUANTITY:
        return numbers(2, 8);
    case LIST_SPEED:
        return {{"Very Slow", 2}, {"Slow", 3}, {"Moderate", 4}, {"Fast", 6}, {"Very Fast", 8}};
    case LIST_RACE_PENALTY:
        return {{"None", 0}, {"One Goal", 1}, {"All Goals", 2}};
    case LIST_STOMP_RATE:
        // The values fall as the labels get faster, the opposite of LIST_SPEED, where a faster
        // label has a larger value. LIST_DENSITY falls in the same way towards "Very High".
        return {{"Very Slow", 150}, {"Slow", 120}, {"Moderate", 90}, {"Fast", 60}, {"Very Fast", 30}};
    case LIST_FRENZY_LIMIT:
        // Value 0 is a choice of its own, apart from "1 Powerup", which stores 1. Counts fill 1 to
        // 5 and the five player offsets fill 6 to 10, so the start value 6 depends on the last
        // count being 5.
        items.emplace_back("Single Powerup", 0);
        addCounts(items, 1, 5, " Powerup", " Powerups");
        addOffsets(items, "# Players", -1, 3, 6);
        return items;
    case LIST_FRENZY_RATE:
        // "Instant" stores 0; the rest are frames, from 62 for one second to 30 * 62 = 1860.
        items.emplace_back("Instant", 0);
        for (int seconds : {1, 2, 3, 5, 10, 15, 20, 25, 30})
            items.emplace_back(secondsLabel(seconds), static_cast<int16_t>(seconds * FRAMES_PER_SECOND));
        return items;
    case LIST_DENSITY:
        return {{"Very Low", 40}, {"Low", 30}, {"Medium", 20}, {"High", 15}, {"Very High", 10}};
    case LIST_WEIGHT:
        // Weight sliders show no item text.
        for (int16_t weight = 0; weight <= 10; weight++)
            items.emplace_back("", weight);
        return items;
    }
    // Reached only by an id that has no case above; the result is then an empty list.
    return items;
}

const ItemList& itemList(int id) {
    // The lists are built once, on the first call, and live until the program ends, so the
    // returned reference stays valid and every later call costs just an index.
    static const std::vector<ItemList> lists = [] {
        std::vector<ItemList> made;
        // Building in id order is what makes each list's position equal to its id.
        for (int id = 0; id < NUM_ITEM_LISTS; id++)
            made.push_back(makeItemList(id));
        return made;
    }();
    // There is no range check: id must be from 0 to NUM_ITEM_LISTS - 1.
    return lists[static_cast<size_t>(id)];
}

// Has the signature of ScreenRow::fill, so makeWidget can call it with the row's index as the list
// id. bindSlider calls it directly for sliders.
void fillList(MI_SelectField& field, int id) {
    for (const auto& [label, value] : itemList(id))
        field.Add(label, value, "", false, false);
}

// The two labels of the on/off fields, by the `index` of their rows.
enum SwitchLabels { LABELS_OFF_ON, LABELS_STAR_TYPE };

void fillSwitch(MI_SelectField& field, int labels) {
    static const char* const names[][2] = {{"Off", "On"}, {"Ztar", "Shine"}};
    // The values must be 0 and 1 in this order, because makeWidget selects key 1 for a true
    // setting and 0 for a false one. With LABELS_STAR_TYPE a false setting therefore shows "Ztar"
    // and a true one "Shine".
    field.Add(names[labels][0], 0, "", false, false);
    field.Add(names[labels][1], 1, "", true, false);
}

// What a custom row's slider needs of the select-field part of its row.
MI_SelectField* bindSlider(MI_SliderField* slider, const ScreenRow& row) {
    // makeWidget returns a custom widget as its maker built it, so the filling, the binding to the
    // setting and the choice of the current item are done here, in the same order as for plain
    // select fields.
    fillList(*slider, row.index);
    slider->SetNoWrap(true);
    slider->SetData(row.shortdata, nullptr, nullptr);
    // The setting is read through the pointer without a test, so a slider row must have shortdata
    // set.
    slider->SetKey(*row.shortdata);
    return slider;
}

UI_Control* makeSpeedSlider(const ScreenRow& row) {
    auto* slider = new MI_SliderField(&spr_selectfield, &menu_slider_bar, row.x, row.y, row.title, row.width,
                                      row.indent, 380);
    return bindSlider(slider, row);
}

// Weight rows carry their icon strip in `sprite` and the icon's column in `srcx`.
UI_Control* makeWeightSlider(const ScreenRow& row) {
    // Title and indent are not passed on: weight rows are made with a null title and are told
    // apart by their icon.
    auto* slider = new MI_PowerupSlider(&spr_selectfield, &menu_slider_bar, row.sprite, row.x, row.y,
                                        row.width, row.srcx);
    return bindSlider(slider, row);
}

// The row keeps the address of the setting, and the widget is later bound to that address, so the
// setting has to outlive the screen. Members of the global game_values do.
ScreenRow valueRow(ControlRef keep, int16_t y, const char* title, int16_t& setting, ItemListId list) {
    ScreenRow row(RowKind::SelectField, keep, FIELD_X, y, title, FIELD_WIDTH, FIELD_INDENT);
    row.fill = fillList;
    // `index` is only a number handed to the fill function: here it names an item list, in
    // switchRow a pair of labels.
    row.index = list;
    row.shortdata = &setting;
    return row;
}

// The bool counterpart of valueRow. It sets booldata and leaves shortdata alone, since makeWidget
// looks at shortdata first when it picks the current item.
ScreenRow switchRow(ControlRef keep, int16_t y, const char* title, bool& setting,
                    SwitchLabels labels = LABELS_OFF_ON) {
    ScreenRow row(RowKind::SelectField, keep, FIELD_X, y, title, FIELD_WIDTH, FIELD_INDENT);
    row.fill = fillSwitch;
    row.index = labels;
    row.booldata = &setting;
    // Only the SelectField branch of makeWidget reads this flag; on a Custom row it would have no
    // effect.
    row.flags = ROW_AUTOADVANCE;
    return row;
}

ScreenRow speedSliderRow(ControlRef keep, int16_t y, const char* title, int16_t& setting) {
    // Starts from a value row for its geometry, list id and setting, then turns it into a Custom
    // row. The fill pointer stays set but goes unused, because makeSpeedSlider fills its slider
    // through bindSlider.
    ScreenRow row = valueRow(keep, y, title, setting, LIST_CTF_SPEED);
    row.kind = RowKind::Custom;
    row.make = makeSpeedSlider;
    return row;
}

ScreenRow weightRow(ControlRef keep, int16_t x, int16_t y, int16_t width, int16_t& weight, gfxSprite& icons,
                    int16_t icon) {
    // Position and width are parameters here, unlike in the other row helpers, because the Frenzy
    // cards stand in two narrow columns while the Stomp and Survival weights use the full field
    // width.
    ScreenRow row(RowKind::Custom, keep, x, y, nullptr, width);
    row.make = makeWeightSlider;
    row.index = LIST_WEIGHT;
    row.shortdata = &weight;
    row.sprite = &icons;
    // srcx does not reach an image here; makeWeightSlider passes it to the slider as the icon
    // column.
    row.srcx = icon;
    return row;
}

// One settings screen: its fields in ring order, the Back button, the header bar, then any
// further decoration; `relink` changes the ring where the screen's layout needs it.
struct ModePage {
    int mode; // list index of the mode, which is the screen's entry in modesettingsmenu
    const char* title;
    std::vector<ScreenRow> fields;
    ControlRef back;
    std::vector<ScreenRow> captions = {};
    void (*relink)(std::vector<ScreenRow>& rows) = nullptr;
};

void buildModePage(UI_Menu& screen, const ModePage& page) {
    std::vector<ScreenRow> rows = page.fields;
    // Back takes the number after the last field: a page with two fields has them in rows 0 and 1
    // and Back in row 2.
    const int back = static_cast<int>(rows.size());
    rows.push_back(BackRow(page.back, MENU_CODE_BACK_TO_GAME_SETUP));
    // The ring must be laid before relink, which overwrites single links of it; the other way
    // round LinkRing would wipe those changes.
    LinkRing(rows, 0, back);
    if (page.relink) page.relink(rows);
    // The header and captions come after the linked rows so that the row numbers held in the
    // links, and head 0, stay right. They are decoration and need no links.
    AddHeaderRows(rows, page.title, {}, {}, {});
    rows.insert(rows.end(), page.captions.begin(), page.captions.end());
    // Row 0 is the head, so a page needs at least one field if it is to open on a setting and not
    // on Back. Cancel sends the same code as the Back button.
    BuildScreen(screen, rows, 0, MENU_CODE_BACK_TO_GAME_SETUP);
}

// The first card is row 3 because Limit, Rate and Store Shells come before it. Adding or removing
// a row ahead of the cards means changing this number, or linkFrenzyColumns links the wrong rows.
constexpr int FRENZY_FIRST_CARD = 3, FRENZY_CARDS = 12, FRENZY_COLUMN = 6;

// Left and Right move between the two columns of cards on the same row; Up and Down keep
// the ring, which runs down the left column and on down the right one.
void linkFrenzyColumns(std::vector<ScreenRow>& rows) {
    // For k = 0 this pairs rows 3 and 9, for k = 5 rows 8 and 14. Right in the left column no
    // longer jumps to Back as LinkRing set it; in the right column it still does, while Left in
    // the left column still leads nowhere.
    for (int k = 0; k < FRENZY_COLUMN; k++) {
        const int left = FRENZY_FIRST_CARD + k, right = left + FRENZY_COLUMN;
        rows[left].links[NEIGHBOR_RIGHT] = static_cast<int8_t>(right);
        rows[right].links[NEIGHBOR_LEFT] = static_cast<int8_t>(left);
    }
}

} // namespace

void Menu::CreateModeSettingsMenus() {
    // The rows below take addresses of members through this reference, so the screens edit the
    // global settings directly.
    GameModeSettings& s = game_values.modesettings;

    // Passed as a caption of the Domination page. At y 210 it sits in the gap between Relocate at
    // 160 and Lose Bases at 240, as a heading for the three switches below it.
    ScreenRow onDeath(RowKind::Text, Keep(domination_ondeathtext), 120, 210, "On Death");
    onDeath.flags = ROW_DECORATION;

    std::vector<ScreenRow> stomp = {valueRow(Keep(stomp_rate), 160, "Rate", s.stomp.rate, LIST_STOMP_RATE)};
    std::vector<ScreenRow> survival;
    // One loop serves two pages. The Stomp weights stand at y 200, 240 and 280 under Rate; the
    // Survival weights at 120, 160 and 200, so that Density continues at 240. k is both the array
    // index and the icon column.
    for (int16_t k = 0; k < 3; k++) {
        stomp.push_back(weightRow(Keep(stomp_enemy[k]), FIELD_X, static_cast<int16_t>(200 + 40 * k),
                                  FIELD_WIDTH, s.stomp.enemyweights[k], menu_stomp, k));
        survival.push_back(weightRow(Keep(survival_hazard[k]), FIELD_X, static_cast<int16_t>(120 + 40 * k),
                                     FIELD_WIDTH, s.survival.hazardweights[k], menu_survival, k));
    }
    // Added after the loop because row order is also the order of the ring, which then runs down
    // the screen.
    survival.push_back(valueRow(Keep(survival_density), 240, "Density", s.survival.density, LIST_DENSITY));
    survival.push_back(valueRow(Keep(survival_speed), 280, "Speed", s.survival.speed, LIST_SPEED));
    survival.push_back(switchRow(Keep(survival_shield), 320, "Shield", s.survival.shield));

    // These three rows are the ones FRENZY_FIRST_CARD counts.
    std::vector<ScreenRow> frenzy = {
        valueRow(Keep(frenzy_limit), 60, "Limit", s.frenzy.limit, LIST_FRENZY_LIMIT),
        valueRow(Keep(frenzy_rate), 100, "Rate", s.frenzy.rate, LIST_FRENZY_RATE),
        switchRow(Keep(frenzy_storeshells), 140, "Store Shells", s.frenzy.storeshells),
    };
    // The stored-item icon of the item each card gives.
    static const int16_t cardIcons[FRENZY_CARDS] = {8, 5, 11, 17, 19, 9, 16, 10, 12, 13, 14, 15};
    // Cards 0 to 5 fill the left column and 6 to 11 the right one. Card 7 gets x 330 and y 180 +
    // 40 * 1 = 220, level with card 1, its partner in linkFrenzyColumns. Its row number is 3 + 7 =
    // 10.
    for (int k = 0; k < FRENZY_CARDS; k++) {
        const int16_t x = k < FRENZY_COLUMN ? 65 : 330;
        const int16_t y = static_cast<int16_t>(180 + 40 * (k % FRENZY_COLUMN));
        frenzy.push_back(weightRow(Keep(frenzy_card[k]), x, y, 245, s.frenzy.cardweights[k],
                                   spr_storedpoweruplarge, cardIcons[k]));
    }

    // In the order the screens are built.
    const ModePage pages[] = {
        {3,
         "Jail Mode Menu",
         {valueRow(Keep(jail_freetimer), 200, "Free Timer", s.jail.timetofree, LIST_FREE_TIMER),
          switchRow(Keep(jail_tagfree), 240, "Tag Free", s.jail.tagfree)},
         Keep(jail_back)},
        {4,
         "Coin Collection Mode Menu",
         {switchRow(Keep(coins_penalty), 200, "Penalty", s.coins.penalty),
          valueRow(Keep(coins_quantity), 240, "Quantity", s.coins.quantity, LIST_COINS_QUANTITY)},
         Keep(coins_back)},
        {7,
         "Capture The Flag Mode Menu",
         {speedSliderRow(Keep(ctf_speed), 140, "Speed", s.capturetheflag.speed),
          switchRow(Keep(ctf_touchreturn), 180, "Touch Return", s.capturetheflag.touchreturn),
          switchRow(Keep(ctf_pointmove), 220, "Point Move", s.capturetheflag.pointmove),
          valueRow(Keep(ctf_autoreturn), 260, "Auto Return", s.capturetheflag.autoreturn, LIST_AUTO_RETURN),
          switchRow(Keep(ctf_needhome), 300, "Need Home", s.capturetheflag.needhome)},
         Keep(ctf_back)},
        {8,
         "Chicken Mode Menu",
         {switchRow(Keep(chicken_showtarget), 220, "Show Target", s.chicken.showtarget)},
         Keep(chicken_back)},
        {9,
         "Tag Mode Menu",
         {switchRow(Keep(tag_touchtag), 220, "Touch Tag", s.tag.touchtag)},
         Keep(tag_back)},
        {10,
         "Star Mode Menu",
         {valueRow(Keep(star_time), 200, "Time", s.star.time, LIST_STAR_TIME),
          switchRow(Keep(star_startype), 240, "Star Type", s.star.startype, LABELS_STAR_TYPE)},
         Keep(star_back)},
        {11,
         "Domination Mode Menu",
         {valueRow(Keep(domination_quantity), 120, "Quantity", s.domination.quantity,
                   LIST_DOMINATION_QUANTITY),
          valueRow(Keep(domination_relocate), 160, "Relocate", s.domination.relocatetime, LIST_RELOCATE),
          switchRow(Keep(domination_losebases), 240, "Lose Bases", s.domination.loseondeath),
          switchRow(Keep(domination_movebases), 280, "Move Bases", s.domination.relocateondeath),
          switchRow(Keep(domination_stealbases), 320, "Steal Bases", s.domination.stealondeath)},
         Keep(domination_back),
         {onDeath}},
        {12,
         "King of the Hill Mode Menu",
         {valueRow(Keep(koth_size), 200, "Size", s.kingofthehill.areasize, LIST_HILL_SIZE),
          valueRow(Keep(koth_relocate), 240, "Relocate", s.kingofthehill.relocatetime, LIST_RELOCATE)},
         Keep(koth_back)},
        {13,
         "Race Mode Menu",
         {valueRow(Keep(race_quantity), 180, "Quantity", s.race.quantity, LIST_RACE_QUANTITY),
          valueRow(Keep(race_speed), 220, "Speed", s.race.speed, LIST_SPEED),
          valueRow(Keep(race_penalty), 260, "Penalty", s.race.penalty, LIST_RACE_PENALTY)},
         Keep(race_back)},
        {5, "Stomp Mode Menu", stomp, Keep(stomp_back)},
        {15, "Frenzy Mode Menu", frenzy, Keep(frenzy_back), {}, linkFrenzyColumns},
        {16, "Survival Mode Menu", survival, Keep(survival_back)},
    };
    // The position in `pages` sets only the order of building; the screen a page fills is chosen
    // by its mode number, so that number must be a valid index of modesettingsmenu and no two
    // pages may share one.
    for (const ModePage& page : pages)
        buildModePage(modesettingsmenu[page.mode], page);
}
