#pragma once

// The catalogue of playable maps: every ".map" file of "maps/", known by its display name
// and kept in name order, with the current map, a saved position and the filtered set
// (the maps carrying every switched-on filter). Eight automatic filters describe what a
// map holds; each filter file of "filters/" adds one user filter listing its maps.

#include "map/map.h" // NUM_AUTO_FILTERS: the map header carries the automatic flags

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class SimpleFileList;

enum AutoFilter {
    AUTOFILTER_HAZARDS = 0,
    AUTOFILTER_WARPS = 1,
    AUTOFILTER_ICE = 2,
    AUTOFILTER_ITEM_BOXES = 3,
    AUTOFILTER_BREAKABLE_BLOCKS = 4,
    AUTOFILTER_THROWABLE_BLOCKS = 5,
    AUTOFILTER_ONOFF_BLOCKS = 6,
    AUTOFILTER_PLATFORMS = 7
};

extern const char* const g_szAutoFilterNames[NUM_AUTO_FILTERS];
extern const int16_t g_iAutoFilterIcons[NUM_AUTO_FILTERS];

struct MapListNode {
    // filterCount: 8 automatic flags plus one per filter file.
    MapListNode(const std::string& fullPath, int filterCount);
    ~MapListNode();
    MapListNode(const MapListNode&) = delete;
    MapListNode& operator=(const MapListNode&) = delete;

    bool* filters;          // owned: automatic flags 0-7, then 8 + i for filter file i
    bool in_filtered_set;   // carries every switched-on filter
    std::string path;       // the map file
    int16_t index;          // position among all maps in name order
    int16_t filtered_index; // position in the filtered set (only meaningful when in it)
    bool from_cache;        // automatic flags came from the summary cache
    // The map file's summary could not be read: its automatic flags are all false and the
    // summary cache leaves it out, so the next start tries the file again.
    bool unreadable;
};

using MapIterator = std::map<std::string, MapListNode*>::iterator;

class MapList {
  public:
    // Scans "maps/"; the nodes size their flags by the filter catalogue, which must outlive
    // the map catalogue. With no map it prints "ERROR: Empty map directory!" and ends the
    // program with status 1. Display names past the first 32767 are left out, with a line
    // that says so.
    explicit MapList(const SimpleFileList& filterFiles);
    ~MapList();
    MapList(const MapList&) = delete;
    MapList& operator=(const MapList&) = delete;

    int GetCount() const { return (int)maps.size(); }
    int16_t GetFilteredCount() const { return filtered_count; }
    MapIterator GetCurrent() const { return current; }
    void SetCurrent(MapIterator map) { current = map; }
    const char* currentShortmapname() const { return current->first.c_str(); }
    const char* currentFilename() const { return current->second->path.c_str(); }
    bool MapInFilteredSet() const { return current->second->in_filtered_set; }

    // One step among all maps (false) or within the filtered set (true), wrapping. Within
    // an empty set the current map stays.
    void next(bool filtered);
    void prev(bool filtered);
    // 1 to n-1 steps forwards; nothing with fewer than two maps to choose from.
    void random(bool filtered);
    // Next map of the filtered set whose display name starts with the letter (a-z taken
    // as capitals); false, with the current map unchanged, when there is none.
    bool startswith(char letter);
    // The map with that display name, letter case ignored, searched from the map after the
    // current one; false, with the current map unchanged, when there is none.
    bool findexact(const char* name);
    // Slot k of all maps or of the filtered set in name order; GetEnd() past them.
    MapIterator GetIteratorAt(unsigned short k, bool filtered);
    MapIterator GetEnd() { return maps.end(); }

    void SaveCurrent() { saved = current; }
    void ResumeCurrent() { current = saved; }

    // Rebuilds the filtered set from the switched-on flags (8 + filter-file count) and sets
    // game_values.mapfiltersactive; true when the current map had to move.
    bool ApplyFilters(const bool* switchedOn);
    bool FindFilteredMap();

    // Start-up: automatic flags from the summary cache or the map files, then the filter
    // files (icons into game_values.mapfiltericons, which must hold 8 + n entries). A filter
    // file that is there but cannot be read is named with the reason.
    void ReadFilters();
    // Rewrites the filter files when game_values.mapfilterschanged is set: each with the
    // maps that carry its flag, then the lines it held that name no map of the game, in
    // their order. A file that could not be read is left as it is. The flag is cleared only
    // once every other file was written. Either save names a file it could not write.
    void WriteFilters();
    void WriteMapSummaryCache();
    void ReloadMapAutoFilters();

  private:
    void step(bool filtered, bool forwards);
    void readSummaryCache();
    void readFilterFile(int file);
    // Reads the map's eight automatic flags from its file into the node.
    void readAutoFilters(MapListNode* node);
    int filterCount() const;

    // What a filter file held that the maps' flags cannot: whether it could be read at all,
    // and the lines naming maps the game does not have.
    struct FilterFileLines {
        bool unread = false;
        std::vector<std::string> unknown;
    };

    std::map<std::string, MapListNode*> maps;
    std::vector<FilterFileLines> filterlines; // one per filter file, filled by ReadFilters
    MapIterator current;
    MapIterator saved;
    int16_t filtered_count;
    std::vector<MapIterator> filtered;
    std::vector<MapIterator> sorted;

    const SimpleFileList& filterfiles;
};

// Built after filterslist: every map entry carries one flag per filter file.
extern MapList maplist; // the maps of "maps/", in name order
