#pragma once

// A small data/ tree in the scratch directory for the map catalogue's readers: every
// generated map linked into data/maps/, so the catalogue lists the real display names.

#include <memory>
#include <string>

class FiltersList;
class MapList;

namespace fuzz {

// Builds scratch()/data/maps/ (with its cache/ directory) and makes the scratch directory
// the working directory.
void buildMapTree();

// The filter and map catalogues of the tree, with the game values' filter arrays sized
// for them, as start-up makes them; everything goes when the object goes.
class MapCatalogue {
  public:
    MapCatalogue();
    ~MapCatalogue();
    MapCatalogue(const MapCatalogue&) = delete;
    MapCatalogue& operator=(const MapCatalogue&) = delete;

    MapList& maps() { return *mapList; }
    int filterCount() const;

  private:
    std::unique_ptr<FiltersList> filters;
    std::unique_ptr<bool[]> switchedOn;
    std::unique_ptr<int16_t[]> icons;
    std::unique_ptr<MapList> mapList;
};

} // namespace fuzz
