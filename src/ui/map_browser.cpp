// The map browser (a page of map thumbnails) and the map filter box of the game setup.

#include "ui/map_browser.h"

#include "core/game_values.h"
#include "core/input_types.h"
#include "map/map.h"
#include "map/maplist.h"
#include "platform/clock.h"
#include "platform/dirlist.h"
#include "platform/gfx.h"
#include "platform/manifests.h"
#include "platform/outside_file.h"
#include "platform/path.h"
#include "platform/sfont.h"

#include <vector>

namespace {

// Shows the map catalogue as pages of thumbnails and the map filters as a scrolling list, and
// turns menu keys into changes of both. Reset picks the numbering and count for its mode, places
// the selection and loads its page. SendInput then moves the selection and reloads only when the
// page changes, and Draw shows what LoadPage left in the cell arrays. The two widgets meet in
// game_values: the filter list stores mapfilteredit before it returns MENU_CODE_EDIT_USER_FILTER,
// and the browser in mode 0 flips that filter's flag on the selected map.
constexpr uint32_t kLoadPause = 10; // thumbnail making pauses between its steps
// Three rows of three. The literal 3s and 9s in the index arithmetic below describe the same grid
// and have to change with it.
constexpr int kCells = 9;

bool pressed(const COutputControl& keys, int key) {
    return keys.keys[key].pressed;
}

} // namespace

std::string MapThumbnailPath(const std::string& mapPath) {
    // The file name alone, without its extension: whatever directories the map path names,
    // the thumbnail stays in the cache directory.
    std::vector<char> name(mapPath.size() + 1);
    GetNameFromFileName(name.data(), mapPath.c_str(), name.size());
    return convertPath(std::string("maps/cache/") + name.data() + ".bmp");
}

// ---- MI_MapBrowser -----------------------------------------------------------------------

MI_MapBrowser::MI_MapBrowser()
    : UI_Control(0, 0), page(0), column(0), row(0), selectedindex(0), markertimer(0), markerframe(0), mode(1),
      mapcount(0) {
    // LoadPage and the destructor free every non-null thumbnail, so the cells must start out null.
    for (int i = 0; i < kCells; i++) {
        thumbnails[i] = nullptr;
        nodes[i] = nullptr;
        names[i] = nullptr;
    }
}

MI_MapBrowser::~MI_MapBrowser() {
    // Only the surfaces are owned; nodes and names point into the catalogue.
    for (int i = 0; i < kCells; i++)
        if (thumbnails[i]) SDL_FreeSurface(thumbnails[i]);
}

void MI_MapBrowser::Reset(int16_t nmode) {
    mode = nmode;
    MapListNode* current = maplist.GetCurrent()->second;
    // Editing a filter numbers the maps over the whole catalogue, so that maps outside the filter
    // can be added; choosing a map numbers only the filtered ones. selectedindex, mapcount and the
    // flag given to LoadPage must all use the same numbering.
    if (mode == 0) {
        selectedindex = current->index;
        markertimer = 0;
        markerframe = 72;
        mapcount = int16_t(maplist.GetCount());
    } else {
        selectedindex = current->filtered_index;
        mapcount = maplist.GetFilteredCount();
    }
    // LoadPage needs the page computed here and the mapcount set above, so it comes last.
    placeSelection();
    LoadPage(page, mode == 1);
}

// Splits selectedindex so that 9 * page + 3 * row + column gives it back: index 14 is page 1, row
// (14 / 3) % 3 = 1, column 2, and 9 + 3 + 2 = 14.
void MI_MapBrowser::placeSelection() {
    row = int16_t((selectedindex / 3) % 3);
    column = int16_t(selectedindex % 3);
    page = int16_t(selectedindex / 9);
}

void MI_MapBrowser::LoadPage(int16_t npage, bool filtered) {
    // All nine cells are emptied first, so on a short last page the cells past the final map stay
    // null, which drawCell and SendInput test for. Making a missing thumbnail below also replaces
    // the map held in g_map.
    for (int i = 0; i < kCells; i++) {
        if (thumbnails[i]) SDL_FreeSurface(thumbnails[i]);
        thumbnails[i] = nullptr;
        nodes[i] = nullptr;
        names[i] = nullptr;
    }

    const char* pack = gamegraphicspacklist.current_name();
    for (int i = 0; i < kCells && 9 * npage + i < mapcount; i++) {
        MapIterator it = maplist.GetIteratorAt((unsigned short)(9 * npage + i), filtered);
        if (it == maplist.GetEnd()) break;

        // A cached thumbnail that is missing, or that does not load as a picture (damaged,
        // empty, not a file), is made again from the map and written over the bad one.
        const std::string path = MapThumbnailPath(it->second->path);
        thumbnails[i] = LoadOutsideImage(path);
        if (!thumbnails[i]) {
            // NOTE: a map that cannot be read gets no thumbnail (the global map would still hold
            // the map read before, and its picture would be cached under this map's name); the
            // cell stays without a picture and the next visit tries again, as it does when
            // the picture cannot be written.
            if (g_map.loadMap(it->second->path, READ_PREVIEW)) {
                clockDelay(kLoadPause);
                const bool written = g_map.saveThumbnail(path, false, pack ? pack : "");
                clockDelay(kLoadPause);
                if (written) thumbnails[i] = LoadOutsideImage(path);
            }
        }
        // The node and name are set even when no picture could be made, so such a map can still be
        // selected. The name points into the catalogue entry's key and lives only as long as that
        // entry.
        nodes[i] = it->second;
        names[i] = it->first.c_str();
        // Kept so that Select can make this map current without another lookup.
        iterators[i] = it;
    }
}

// Callers clamp the index first. Moves within a page keep the loaded thumbnails.
void MI_MapBrowser::moveTo(int16_t index) {
    const int16_t oldpage = page;
    selectedindex = index;
    placeSelection();
    if (page != oldpage) LoadPage(page, mode == 1);
}

MenuCodeEnum MI_MapBrowser::SendInput(CPlayerInput* input) {
    // The first slot with a pressed menu key decides the call; later slots are not looked at.
    for (int slot = 0; slot < 4; slot++) {
        const COutputControl& keys = input->outputcontrols[slot];
        // Three rows are a whole page, so with the fast key held Up and Down turn pages. Left and
        // Right ignore it.
        const int16_t step = keys.keys[MENUKEY_FASTMAP].down ? 3 : 1;
        if (pressed(keys, MENUKEY_DOWN)) {
            // Rows may run past the page: from page 0, row 2, column 1 a step of 1 gives 3 * 3 + 0
            // + 1 = 10, which is page 1, row 0, column 1. Past the end it stops on the last map,
            // which can change the column.
            int index = (row + step) * 3 + 9 * page + column;
            if (index > mapcount - 1) index = mapcount - 1;
            moveTo(int16_t(index));
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_UP)) {
            int index = (row - step) * 3 + 9 * page + column;
            // Going above the first row lands on map 0, whatever the column was.
            if (index < 0) index = 0;
            moveTo(int16_t(index));
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_LEFT)) {
            if (selectedindex > 0) {
                selectedindex--;
                // Carries column into row and row into page by hand, giving the same place that
                // placeSelection would compute. There is no wrap from the first map to the last.
                if (--column < 0) {
                    column = 2;
                    if (--row < 0) {
                        row = 2;
                        page--;
                        LoadPage(page, mode == 1);
                    }
                }
            }
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_RIGHT)) {
            // Stops at the last map, so the carry below cannot open an empty page.
            if (selectedindex + 1 < mapcount) {
                selectedindex++;
                if (++column > 2) {
                    column = 0;
                    if (++row > 2) {
                        row = 0;
                        page++;
                        LoadPage(page, mode == 1);
                    }
                }
            }
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_SELECT)) {
            const int cell = 3 * row + column;
            // In mode 0 Select only toggles and the browser stays open for more maps; Cancel is
            // what closes it.
            if (mode == 0) {
                if (nodes[cell]) {
                    // A reference into the catalogue node, so the flip is seen there at once and
                    // drawCell shows the new marker on the next frame.
                    bool& flag = nodes[cell]->filters[game_values.mapfilteredit];
                    flag = !flag;
                    game_values.mapfilterschanged = true;
                }
                return MENU_CODE_NONE;
            }
            // The current map changes only here; Cancel closes the browser and leaves it alone.
            if (nodes[cell]) maplist.SetCurrent(iterators[cell]);
            return MENU_CODE_MAP_BROWSER_CLOSED;
        }
        if (pressed(keys, MENUKEY_CANCEL)) return MENU_CODE_MAP_BROWSER_CLOSED;
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_MapBrowser::Modify(bool on) {
    modifying = on;
    return MENU_CODE_MODIFY_ACCEPTED;
}

void MI_MapBrowser::Update() {
    // The marker advances on every ninth call and alternates between source offsets 0 and 24. The
    // 72 that Reset stores becomes 96 on the first advance and so wraps to 0.
    if (++markertimer > 8) {
        markertimer = 0;
        markerframe = int16_t(markerframe + 24);
        if (markerframe > 24) markerframe = 0;
    }
}

void MI_MapBrowser::drawCell(int cell, int16_t cx, int16_t cy) {
    if (thumbnails[cell]) {
        SDL_Rect src = {0, 0, 160, 120};
        SDL_Rect dst = {cx, cy, 160, 120};
        SDL_BlitSurface(thumbnails[cell], &src, blitdest, &dst);
    }
    // The marker goes over the picture, so it is drawn after it.
    if (mode == 0 && nodes[cell] && nodes[cell]->filters[game_values.mapfilteredit])
        menu_map_filter.draw(cx, cy, markerframe, 24, 24, 24, -1, -1);
    if (names[cell]) menu_font_large.drawChopRight(cx, cy + 120, 165, names[cell]);
}

void MI_MapBrowser::Draw() {
    if (!visible) return;
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++) {
            if (9 * page + 3 * r + c >= mapcount) break;
            // The selected cell waits until its frame has been drawn, or the frame would cover it.
            if (r == row && c == column) continue;
            drawCell(3 * r + c, int16_t(40 + 200 * c), int16_t(30 + 150 * r));
        }
    }

    const int16_t sx = int16_t(40 + 200 * column), sy = int16_t(30 + 150 * row);
    // Four pieces of the dialog picture form a 192 x 164 frame: 16 pixels around the 160 x 120
    // thumbnail, with the extra height below it for the name.
    menu_dialog.draw(int16_t(sx - 16), int16_t(sy - 16), 0, 0, 176, 148, -1, -1);
    menu_dialog.draw(int16_t(sx + 160), int16_t(sy - 16), 496, 0, 16, 148, -1, -1);
    menu_dialog.draw(int16_t(sx - 16), int16_t(sy + 132), 0, 464, 176, 16, -1, -1);
    menu_dialog.draw(int16_t(sx + 160), int16_t(sy + 132), 496, 464, 16, 16, -1, -1);
    drawCell(3 * row + column, sx, sy);
}

// ---- MFS_ListItem, MI_MapFilterScroll -------------------------------------------------------

MFS_ListItem::MFS_ListItem(std::string nname, int16_t nicon, bool non) : name(nname), icon(nicon), on(non) {}

MI_MapFilterScroll::MI_MapFilterScroll(gfxSprite* nsprite, int16_t x, int16_t y, int16_t nwidth,
                                       int16_t nlines)
    : UI_Control(x, y), sprite(nsprite), editbutton(0), lines(nlines), cursorline(0), index(0), width(nwidth),
      scroll(0), halfwindow(int16_t((nlines - 1) >> 1)), scrolllimit(0) {}

MI_MapFilterScroll::~MI_MapFilterScroll() {
    for (MFS_ListItem* item : items)
        delete item;
}

// Puts the index back on the first item but leaves cursorline and scroll as they are, so the list
// is filled before the cursor moves.
void MI_MapFilterScroll::Add(std::string name, int16_t icon) {
    items.push_back(new MFS_ListItem(name, icon, false));
    index = 0;
    // The last index at which the window still scrolls. With 12 items and 8 lines halfwindow is 3
    // and the limit is 12 - 8 + 3 = 7.
    scrolllimit = int16_t(int(items.size()) - lines + halfwindow);
}

bool MI_MapFilterScroll::MoveNext() {
    if (items.empty() || size_t(index) + 1 >= items.size()) return false;
    index++;
    if (halfwindow < index && index <= scrolllimit)
        scroll++;
    else
        cursorline++;
    return true;
}

bool MI_MapFilterScroll::MovePrev() {
    if (items.empty() || index == 0) return false;
    index--;
    // The mirror of MoveNext. The bounds are shifted by one because index has already been
    // lowered: the step from 4 to 3 undoes the scroll made from 3 to 4.
    if (halfwindow <= index && index < scrolllimit)
        scroll--;
    else
        cursorline--;
    // The first eight filters have no edit button, so the focus must return to the toggle.
    if (index <= 7) editbutton = 0;
    return true;
}

MenuCodeEnum MI_MapFilterScroll::SendInput(CPlayerInput* input) {
    for (int slot = 0; slot < 4; slot++) {
        const COutputControl& keys = input->outputcontrols[slot];
        if (pressed(keys, MENUKEY_DOWN)) {
            MoveNext();
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_UP)) {
            MovePrev();
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_LEFT)) {
            editbutton = 0;
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_RIGHT)) {
            if (index > 7) editbutton = 1;
            return MENU_CODE_NONE;
        }
        if (pressed(keys, MENUKEY_SELECT)) {
            if (items.empty()) return MENU_CODE_NONE;
            if (editbutton == 0) {
                items[index]->on = !items[index]->on;
                // The list position is also the filter's number in game_values, so items must be
                // added in that order. Both flags flip together to stay in step.
                game_values.mapfilters[index] = !game_values.mapfilters[index];
                return MENU_CODE_NONE;
            }
            // Stored before returning, because MI_MapBrowser in mode 0 reads it to know which
            // filter's flags to show and change.
            game_values.mapfilteredit = int16_t(index);
            return MENU_CODE_EDIT_USER_FILTER;
        }
        if (pressed(keys, MENUKEY_CANCEL)) return MENU_CODE_MAP_FILTERS_CLOSED;
    }
    return MENU_CODE_NONE;
}

MenuCodeEnum MI_MapFilterScroll::Modify(bool on) {
    modifying = on;
    return MENU_CODE_MODIFY_ACCEPTED;
}

void MI_MapFilterScroll::Update() {}

void MI_MapFilterScroll::Draw() {
    if (!visible) return;
    const int16_t w = width, n = lines;
    menu_dialog.draw(x, y, 0, 0, int16_t(w - 16), int16_t(32 * n + 32), -1, -1);
    menu_dialog.draw(int16_t(x + w - 16), y, 496, 0, 16, int16_t(32 * n + 32), -1, -1);
    menu_dialog.draw(x, int16_t(y + 32 * n + 32), 0, 464, int16_t(w - 16), 16, -1, -1);
    menu_dialog.draw(int16_t(x + w - 16), int16_t(y + 32 * n + 32), 496, 464, 16, 16, -1, -1);
    menu_font_large.drawCentered(x + (w >> 1), y + 5, "Map Filters");

    for (int L = 0; L < n && L < (int)items.size(); L++) {
        const size_t k = size_t(scroll + L);
        if (k >= items.size()) break;
        const MFS_ListItem* item = items[k];
        const int16_t t = int16_t(y + 32 * L + 32);
        // Only one part of the cursor line is highlighted, the toggle or the edit button.
        const int16_t h = (L == cursorline && editbutton == 0) ? 32 : 0;
        const bool user = k > 7;
        // A user filter's bar is 32 pixels shorter and ends at x + w - 48, exactly where its edit
        // button starts.
        const int16_t b = int16_t(user ? w - 64 : w - 32);
        const int16_t a = int16_t(b >> 1);
        sprite->draw(int16_t(x + 16), t, 0, h, a, 32, -1, -1);
        // The right half is cut so that its source ends at 512, which keeps the bar's end piece at
        // any width: w = 304 with an edit button gives b = 240, a = 120 and source 392 to 512.
        sprite->draw(int16_t(x + a + 16), t, int16_t(a - b + 512), h, int16_t(b - a), 32, -1, -1);
        if (user)
            menu_map_filter.draw(int16_t(x + w - 48), t, 48, (L == cursorline && editbutton == 1) ? 32 : 0,
                                 32, 32, -1, -1);
        if (item->on) menu_map_filter.draw(int16_t(x + 24), int16_t(t + 4), 24, 0, 24, 24, -1, -1);
        menu_font_large.drawChopRight(x + 52, t + 5, w - 104, item->name.c_str());
        // The icon sheet has ten 16-pixel icons to a row: icon 23 is at 48, 32.
        spr_map_filter_icons.draw(int16_t(x + 28), int16_t(t + 8), int16_t((item->icon % 10) * 16),
                                  int16_t((item->icon / 10) * 16), 16, 16, -1, -1);
    }
}
