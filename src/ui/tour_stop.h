#pragma once

// The tour stop panel: the read-only mode, goal, points and map of one stop of the tour,
// under a "Start" button that is always shown focused.

#include "ui/ui_control.h"

#include <cstdint>

class MI_Button;
class MI_Image;
class MI_ImageSelectField;
class MI_MapField;
class MI_SelectField;
class MI_Text;

class MI_TourStop : public UI_Control {
  public:
    // The position is kept in the base but places nothing: the parts stand at fixed places.
    MI_TourStop(int16_t x, int16_t y);
    ~MI_TourStop() override;

    // Shows stop n of the loaded tour; n is below gv::tourstoptotal.
    void Refresh(int16_t n);

    void Update() override;
    void Draw() override;
    // Answers the Start button's code; the panel never enters modify mode.
    MenuCodeEnum Modify(bool modify) override;

    // All owned.
    MI_ImageSelectField* modefield;
    MI_SelectField* goalfield;
    MI_SelectField* pointsfield;
    MI_MapField* mapfield;
    MI_Button* startbutton;
    MI_Image* headerleft;
    MI_Image* headerright;
    MI_Text* title;
};
