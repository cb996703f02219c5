#pragma once

// The map browser (a 3x3 page of map thumbnails, to choose a map or to edit a filter's
// map set) and the map filter box of the game setup screen.

#include "map/maplist.h"
#include "ui/ui_control.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

class gfxSprite;

class MI_MapBrowser : public UI_Control {
  public:
    MI_MapBrowser();
    ~MI_MapBrowser() override;

    // mode 1 chooses a map, 0 edits the map set of gv::mapfilteredit.
    void Reset(int16_t mode);
    void LoadPage(int16_t page, bool filtered);

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    int16_t page;
    int16_t column;
    int16_t row;
    int16_t selectedindex;
    SDL_Surface* thumbnails[9]; // owned, by cell 3 row + column; null when none
    MapListNode* nodes[9];      // borrowed
    const char* names[9];       // borrowed
    MapIterator iterators[9];
    int16_t markertimer;
    int16_t markerframe;
    int16_t mode;
    int16_t mapcount;
};

// One line of the filter box.
class MFS_ListItem {
  public:
    MFS_ListItem(std::string name, int16_t icon, bool on);

    std::string name;
    int16_t icon;
    bool on;
};

class MI_MapFilterScroll : public UI_Control {
  public:
    MI_MapFilterScroll(gfxSprite* sprite, int16_t x, int16_t y, int16_t width, int16_t lines);
    ~MI_MapFilterScroll() override;

    void Add(std::string name, int16_t icon);
    bool MovePrev();
    bool MoveNext();

    void Update() override;
    void Draw() override;
    MenuCodeEnum SendInput(CPlayerInput* playerInput) override;
    MenuCodeEnum Modify(bool modify) override;

    std::vector<MFS_ListItem*> items; // owned
    gfxSprite* sprite;                // borrowed
    int16_t editbutton;
    int16_t lines;
    int16_t cursorline;
    uint16_t index;
    int16_t width;
    int16_t scroll;
    int16_t halfwindow;
    int16_t scrolllimit;
};
