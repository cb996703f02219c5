// The catalogue of playable maps, its current map and its filters.

#include "map/maplist.h"

#include "core/game_values.h"
#include "core/version.h"
#include "map/map.h"
#include "platform/dirlist.h"
#include "platform/file_replace.h"
#include "platform/outside_file.h"
#include "platform/path.h"
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* const g_szAutoFilterNames[NUM_AUTO_FILTERS] = {
    "Hazards",          "Warps",         "Ice",      "Item Boxes", "Breakable Blocks",
    "Throwable Blocks", "On/Off Blocks", "Platforms"};
const int16_t g_iAutoFilterIcons[NUM_AUTO_FILTERS] = {37, 29, 33, 1, 0, 6, 40, 73};

namespace {

const char* const kSummaryCache = "maps/cache/mapsummary.txt";
const int kMaxMaps = 32767; // the count, like every position, is a signed 16-bit number

std::string lowered(const std::string& text) {
    std::string copy = text;
    strlwr(&copy[0]);
    return copy;
}

} // namespace

// ---- Nodes ---------------------------------------------------------------------------

MapListNode::MapListNode(const std::string& fullPath, int filterCount)
    : filters(new bool[filterCount]()), in_filtered_set(true), path(fullPath), index(0), filtered_index(0),
      from_cache(false), unreadable(false) {}

MapListNode::~MapListNode() {
    delete[] filters;
}

// ---- Construction --------------------------------------------------------------------

MapList::MapList(const SimpleFileList& filterFiles)
    : filterlines(filterFiles.GetCount()), filtered_count(0), filterfiles(filterFiles) {
    DirectoryListing listing(convertPath("maps/"), ".map");
    std::string file;
    bool tooMany = false;
    while (listing(file)) {
        const std::string name = stripCreatorAndDotMap(file);
        // NOTE: positions in the catalogue are 16-bit; display names past the last one that
        // fits are left out rather than wrapping to negative positions.
        if (maps.size() >= (size_t)kMaxMaps && maps.find(name) == maps.end()) {
            tooMany = true;
            continue;
        }
        MapListNode* node = new MapListNode(listing.fullName(file), filterCount());
        // One entry per display name: a later file with the same name replaces the earlier.
        MapListNode*& entry = maps[name];
        delete entry;
        entry = node;
    }
    if (tooMany) printf("Too many maps: only the first %d are listed.\n", kMaxMaps);

    if (maps.empty()) {
        // A fatal content error, not a normal end: scripts must see the failure.
        printf("ERROR: Empty map directory!\n");
        fflush(stdout);
        exit(1);
    }

    int16_t index = 0;
    for (auto& map : maps)
        map.second->index = index++;

    current = saved = maps.begin();
    filtered_count = (int16_t)maps.size();
    filtered.assign(maps.size(), maps.end());
    sorted.assign(maps.size(), maps.end());
}

MapList::~MapList() {
    for (auto& map : maps)
        delete map.second;
}

int MapList::filterCount() const {
    return NUM_AUTO_FILTERS + filterfiles.GetCount();
}

// ---- Stepping and searching ----------------------------------------------------------

void MapList::step(bool filtered, bool forwards) {
    MapIterator start = current;
    do {
        if (forwards) {
            if (++current == maps.end()) current = maps.begin();
        } else {
            if (current == maps.begin()) current = maps.end();
            --current;
        }
    } while (filtered && !current->second->in_filtered_set && current != start);
}

void MapList::next(bool filtered) {
    step(filtered, true);
}

void MapList::prev(bool filtered) {
    step(filtered, false);
}

void MapList::random(bool filtered) {
    int count = filtered ? filtered_count : GetCount();
    if (count < 2) return;
    int steps = rand() % (count - 1) + 1;
    for (int i = 0; i < steps; i++)
        next(filtered);
}

bool MapList::startswith(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = (char)(letter - 'a' + 'A');

    // NOTE: bounded by the number of maps: when the start map lies outside the filtered
    // set, stepping within the set never comes back to it.
    MapIterator start = current;
    for (int i = 0; i < GetCount(); i++) {
        next(true);
        if (current->first[0] == letter) return true;
        if (current == start) break;
    }
    current = start;
    return false;
}

bool MapList::findexact(const char* name) {
    std::string wanted = lowered(name);
    MapIterator start = current;
    do {
        next(false);
        if (lowered(current->first) == wanted) return true;
    } while (current != start);
    return false;
}

MapIterator MapList::GetIteratorAt(unsigned short k, bool inFilteredSet) {
    if (inFilteredSet) return k < filtered_count ? filtered[k] : maps.end();
    return k < sorted.size() ? sorted[k] : maps.end();
}

// ---- Filters -------------------------------------------------------------------------

bool MapList::ApplyFilters(const bool* switchedOn) {
    int count = filterCount();
    filtered_count = 0;
    size_t slot = 0;
    for (MapIterator it = maps.begin(); it != maps.end(); ++it, ++slot) {
        MapListNode* node = it->second;
        node->in_filtered_set = true;
        for (int p = 0; p < count; p++) {
            if (switchedOn[p] && !node->filters[p]) {
                node->in_filtered_set = false;
                break;
            }
        }
        if (node->in_filtered_set) {
            node->filtered_index = filtered_count;
            filtered[filtered_count++] = it;
        }
        sorted[slot] = it;
    }

    game_values.mapfiltersactive = false;
    for (int p = 0; p < count; p++)
        game_values.mapfiltersactive = game_values.mapfiltersactive || switchedOn[p];

    return FindFilteredMap();
}

bool MapList::FindFilteredMap() {
    if (current->second->in_filtered_set) return false;
    next(true);
    return true;
}

// ---- Reading -------------------------------------------------------------------------

void MapList::ReadFilters() {
    current = maps.begin();

    readSummaryCache();
    for (auto& map : maps) {
        if (!map.second->from_cache) readAutoFilters(map.second);
    }

    current = maps.begin();
    filterlines.assign(filterfiles.GetCount(), FilterFileLines());
    for (int i = 0; i < filterfiles.GetCount(); i++)
        readFilterFile(i);
    current = maps.begin();
}

void MapList::readSummaryCache() {
    FILE* in = OpenOutsideFile(convertPath(kSummaryCache));
    if (!in) return;
    SkipByteOrderMark(in);

    char line[256];
    while (fgets(line, sizeof(line), in)) {
        char* rest = nullptr;
        const char* token = strtok_r(line, ",\n", &rest);
        if (!token) continue;
        auto it = maps.find(token);
        if (it == maps.end()) continue;

        // A short line keeps the flags it gave; the map is then read from its file.
        MapListNode* node = it->second;
        int k = 0;
        for (; k < NUM_AUTO_FILTERS; k++) {
            token = strtok_r(nullptr, ",\n", &rest);
            if (!token) break;
            node->filters[k] = strcmp(token, "0") != 0;
        }
        if (k == NUM_AUTO_FILTERS) node->from_cache = true;
    }
    fclose(in);
}

void MapList::readAutoFilters(MapListNode* node) {
    // The summary read leaves g_map as it was when the file cannot be read; its flags
    // belong to another map then, so an unreadable map carries none.
    bool read = g_map.loadMap(node->path, READ_SUMMARY);
    for (int k = 0; k < NUM_AUTO_FILTERS; k++)
        node->filters[k] = read && g_map.auto_filters[k];
    node->unreadable = !read;
}

void MapList::readFilterFile(int file) {
    const std::string path = filterfiles.GetIndex(file);
    FilterFileLines& lines = filterlines[file];
    // A file the game cannot read is the player's to mend: a save would empty it.
    auto leaveUnread = [&](const std::string& why) {
        lines.unread = true;
        printf("Filter file %s %s.  It is left as it is.\n", path.c_str(), why.c_str());
    };
    OutsideFileRefusal refusal;
    FILE* in = OpenOutsideFile(path, &refusal);
    if (!in) {
        // A file that vanished since the catalogue was made is simply written anew.
        const std::string why = DescribeRefusal(refusal);
        if (!why.empty()) leaveUnread(why);
        return;
    }
    SkipByteOrderMark(in);

    // Lines count by their position among those that are neither comments nor blank:
    // the version (unused), the icon number, then one display name per line.
    char* line = nullptr;
    size_t room = 0;
    int position = 0;
    while (getline(&line, &room, in) >= 0) {
        char first = line[0];
        if (first == '#' || first == '\n' || first == '\r' || first == ' ' || first == '\t') continue;

        if (position == 1) {
            game_values.mapfiltericons[NUM_AUTO_FILTERS + file] = (int16_t)strtol(line, nullptr, 10);
        } else if (position > 1) {
            line[strcspn(line, "\r\n")] = '\0';
            if (findexact(line))
                current->second->filters[NUM_AUTO_FILTERS + file] = true;
            else
                lines.unknown.push_back(line); // a map removed for now, or of a pack not copied yet
        }
        position++;
    }
    if (ferror(in)) leaveUnread(std::string("could not be read: ") + strerror(errno));
    free(line);
    fclose(in);
}

void MapList::ReloadMapAutoFilters() {
    for (auto& map : maps)
        readAutoFilters(map.second);
}

// ---- Writing -------------------------------------------------------------------------

void MapList::WriteFilters() {
    if (!game_values.mapfilterschanged) return;

    bool allWritten = true;
    for (int i = 0; i < filterfiles.GetCount(); i++) {
        const FilterFileLines& lines = filterlines[i];
        if (lines.unread) continue; // what the game holds of it is not what the file holds
        int flag = NUM_AUTO_FILTERS + i;
        char head[128];
        snprintf(head, sizeof(head), "#Version\n%d.%d.%d.%d\n\n#Icon\n%d\n\n#Maps\n", g_iVersion[0],
                 g_iVersion[1], g_iVersion[2], g_iVersion[3], game_values.mapfiltericons[flag]);
        std::string text = head;
        for (auto& map : maps) {
            if (map.second->filters[flag]) text += map.first + "\n";
        }
        for (const std::string& unknown : lines.unknown)
            text += unknown + "\n";
        allWritten = SaveFileContents(filterfiles.GetIndex(i), text.data(), text.size()) && allWritten;
    }

    // Only a complete save clears the mark, so a failed one is tried again next time.
    if (allWritten) game_values.mapfilterschanged = false;
}

void MapList::WriteMapSummaryCache() {
    std::string text;
    for (auto& map : maps) {
        if (map.second->unreadable) continue;
        text += map.first;
        for (int k = 0; k < NUM_AUTO_FILTERS; k++)
            text += map.second->filters[k] ? ",1" : ",0";
        text += "\n";
    }
    SaveFileContents(convertPath(kSummaryCache), text.data(), text.size());
}
