/*
 * Links the generated maps into a scratch data tree and builds the filter and map lists on it. The
 * lists share two per-filter arrays with the rest of the program through game_values. The tree has
 * to stand before a catalogue is constructed.
 */
#include "map_tree.h"

#include "fuzz_support.h"

#include "core/game_values.h"
#include "map/maplist.h"
#include "platform/dirlist.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace fuzz {

void buildMapTree() {
    const fs::path maps = fs::path(buildDir()) / "data" / "maps";
    for (const auto& entry : fs::directory_iterator(maps))
        if (entry.path().extension() == ".map")
            linkInScratch("data/maps/" + entry.path().filename().string(), entry.path().string());
    fs::create_directories(scratchPath("data/maps/cache"));
    enterScratch();
}

MapCatalogue::MapCatalogue() : filters(new FiltersList()) {
    const int count = filterCount();
    switchedOn.reset(new bool[count]());
    icons.reset(new int16_t[count]());
    game_values.mapfilters = switchedOn.get();
    game_values.mapfiltericons = icons.get();
    mapList.reset(new MapList(*filters));
}

MapCatalogue::~MapCatalogue() {
    // The map list goes first, while the global filter pointers still lead to live arrays; the
    // members free the arrays afterwards.
    mapList.reset();
    game_values.mapfilters = nullptr;
    game_values.mapfiltericons = nullptr;
}

int MapCatalogue::filterCount() const {
    return NUM_AUTO_FILTERS + filters->GetCount();
}

} // namespace fuzz
