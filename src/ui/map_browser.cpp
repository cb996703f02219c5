#include "ui/map_browser.h"

#include <utility>

MI_MapBrowser::MI_MapBrowser()
    : UI_Control(0, 0), page(0), column(0), row(0),
      selectedindex(0), thumbnails{}, nodes{}, names{}, iterators{}, markertimer(0), markerframe(0), mode(0),
      mapcount(0) {}

MI_MapBrowser::~MI_MapBrowser() {
    for (SDL_Surface* thumbnail : thumbnails)
        if (thumbnail) SDL_FreeSurface(thumbnail);
}

void MI_MapBrowser::Reset(int16_t) {}

void MI_MapBrowser::LoadPage(int16_t, bool) {}

void MI_MapBrowser::Update() {}

void MI_MapBrowser::Draw() {}

MenuCodeEnum MI_MapBrowser::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_MapBrowser::Modify(bool) {
    return MENU_CODE_NONE;
}

MFS_ListItem::MFS_ListItem(std::string name, int16_t icon, bool on)
    : name(std::move(name)), icon(icon), on(on) {}

MI_MapFilterScroll::MI_MapFilterScroll(gfxSprite* sprite, int16_t x, int16_t y, int16_t width, int16_t lines)
    : UI_Control(x, y), sprite(sprite), editbutton(0), lines(lines), cursorline(0), index(0), width(width),
      scroll(0), halfwindow(static_cast<int16_t>((lines - 1) >> 1)), scrolllimit(0) {}

MI_MapFilterScroll::~MI_MapFilterScroll() {
    for (MFS_ListItem* item : items)
        delete item;
}

void MI_MapFilterScroll::Add(std::string, int16_t) {}

bool MI_MapFilterScroll::MovePrev() {
    return false;
}

bool MI_MapFilterScroll::MoveNext() {
    return false;
}

void MI_MapFilterScroll::Update() {}

void MI_MapFilterScroll::Draw() {}

MenuCodeEnum MI_MapFilterScroll::SendInput(CPlayerInput*) {
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_MapFilterScroll::Modify(bool) {
    return MENU_CODE_NONE;
}
