#include "ui/tour_stop.h"

#include "ui/basic_widgets.h"
#include "ui/map_field.h"
#include "ui/value_fields.h"

MI_TourStop::MI_TourStop(int16_t x, int16_t y)
    : UI_Control(x, y), modefield(nullptr), goalfield(nullptr), pointsfield(nullptr), mapfield(nullptr),
      startbutton(nullptr), headerleft(nullptr), headerright(nullptr), title(nullptr) {}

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

void MI_TourStop::Refresh(int16_t) {}

void MI_TourStop::Update() {}

void MI_TourStop::Draw() {}

MenuCodeEnum MI_TourStop::Modify(bool) {
    return MENU_CODE_NONE;
}
