// The tour stop panel: the mode, goal, points and map of one stop of the tour.

#include "ui/tour_stop.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "core/score.h"
#include "platform/manifests.h"
#include "ui/basic_widgets.h"
#include "ui/map_field.h"
#include "ui/value_fields.h"

#include <string>

MI_TourStop::MI_TourStop(int16_t x, int16_t y)
    : UI_Control(x, y), modefield(nullptr), goalfield(nullptr), pointsfield(nullptr), mapfield(nullptr),
      startbutton(nullptr), headerleft(nullptr), headerright(nullptr), title(nullptr) {
    // All parts are made here and registered with no screen, so the panel itself has to update,
    // draw and delete them.
    startbutton = new MI_Button(&spr_selectfield, 70, 45, "Start", 500, 0);
    startbutton->SetCode(MENU_CODE_START_TOUR_STOP);
    // The button keeps the focus look whichever control of the screen has the focus.
    startbutton->Select(true);

    modefield =
        new MI_ImageSelectField(&spr_selectfielddisabled, &menu_mode_small, 70, 85, "Mode", 500, 120, 16, 16);
    modefield->Disable(true);
    // Goal and Points share one row: 70 + 246 ends at 316, and after a gap of 8 Points runs from
    // 324 to 570, the right edge of the 500-wide fields.
    goalfield = new MI_SelectField(&spr_selectfielddisabled, 70, 125, "Goal", 246, 120);
    goalfield->Disable(true);
    pointsfield = new MI_SelectField(&spr_selectfielddisabled, 324, 125, "Points", 246, 120);
    pointsfield->Disable(true);
    mapfield = new MI_MapField(&spr_selectfielddisabled, 70, 165, "Map", 500, 120, false);
    mapfield->Disable(true);

    headerleft = new MI_Image(&menu_plain_field, 0, 0, 0, 0, 320, 32, 1, 1, 0);
    headerright = new MI_Image(&menu_plain_field, 320, 0, 192, 0, 320, 32, 1, 1, 0);
    title = new MI_Text("Tour Stop", 320, 5, 0, 2, 1);
}

MI_TourStop::~MI_TourStop() {
    delete modefield;
    delete goalfield;
    delete pointsfield;
    delete mapfield;
    delete startbutton;
    delete headerleft;
    delete headerright;
    delete title;
}

void MI_TourStop::Refresh(int16_t n) {
    // An index out of range or an empty slot leaves the panel showing the stop it had before.
    if (n < 0 || n >= (int16_t)game_values.tourstops.size() || !game_values.tourstops[n]) return;
    const TourStop& stop = *game_values.tourstops[n];
    const CGameMode* mode = stop.mode >= 0 && stop.mode < NUM_GAMEMODES ? gamemodes[stop.mode] : nullptr;

    // Add appends and makes the first item current, so without Clear the earlier stop's item would
    // stay on show.
    modefield->Clear();
    // The item's value also picks the picture column: mode 3 draws from x = 3 * 16 = 48.
    modefield->Add(mode ? mode->GetModeName() : "", stop.mode, "", false, false);

    goalfield->Clear();
    // No setting is bound to this field, so only the item's text matters and the value 0 is a
    // filler.
    goalfield->Add(std::to_string(stop.goal), 0, "", false, false);
    if (mode) goalfield->SetTitle(mode->GetGoalName());

    pointsfield->Clear();
    pointsfield->Add(std::to_string(stop.points), 0, "", false, false);

    mapfield->SetMap(stop.map ? stop.map : "");
    title->SetText(stop.name);
}

void MI_TourStop::Update() {
    startbutton->Update();
    modefield->Update();
    goalfield->Update();
    pointsfield->Update();
    mapfield->Update();
    headerleft->Update();
    headerright->Update();
    title->Update();
}

void MI_TourStop::Draw() {
    startbutton->Draw();
    modefield->Draw();
    goalfield->Draw();
    pointsfield->Draw();
    mapfield->Draw();
    // The header halves come before the title, which would otherwise be painted over.
    headerleft->Draw();
    headerright->Draw();
    title->Draw();
}

// On Select the screen calls this with true and passes any code other than accepted or done up to
// the menu loop.
MenuCodeEnum MI_TourStop::Modify(bool modify) {
    return startbutton->Modify(modify);
}
