// tours/ and filters/: two tours over the generated maps and two map filters. Every map
// they name must be one of the generated maps, so a renamed map stops the generator.
#include "contentgen.h"
#include "maps/map_sources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A stop: map display name, mode list index, goal, points, bonus wheel, title.
struct Stop {
    const char* map;
    int mode, goal, points, bonus;
    const char* title;
};

struct Tour {
    const char* file;
    const char* about;
    std::vector<Stop> stops;
};

// Modes: 0 Classic, 1 Frag Limit, 4 Coin Collection, 6 Kobin's Eggs, 7 Capture The Flag,
// 9 Tag, 10 Star, 11 Domination, 12 King Of The Hill, 13 Race; goals are choices the
// mode offers (multiples of its step).
const Tour kTours[] = {
    {"tours/Grand.txt",
     "Grand tour: six stops across the land, the later ones worth more",
     {{"Meadow", 0, 5, 1, 0, "Opening Round"},
      {"Caverns", 1, 10, 1, 0, "Down The Pipes"},
      {"Glacier", 4, 20, 1, 1, "Slippery Fortune"},
      {"Keep", 7, 5, 2, 0, "Banners Over Lava"},
      {"Skyward", 10, 3, 2, 0, "Star Chase"},
      {"Rampart", 0, 10, 3, 1, "Grand Final"}}},
    {"tours/Frontier.txt",
     "Frontier tour: five stops in the far corners, each with another mode",
     {{"Dunes", 6, 10, 1, 0, "Egg Hunt In The Sand"},
      {"Haunt", 9, 200, 1, 0, "Ghost Tag"},
      {"Foundry", 11, 200, 2, 1, "Switch Control"},
      {"Caldera", 13, 5, 2, 0, "Lava Laps"},
      {"Pyramid", 12, 200, 3, 1, "Top Of The Pyramid"}}},
};

struct Filter {
    const char* file;
    int icon; // cell of the menu's filter icon sheet, 0-79
    std::vector<const char*> maps;
};

const Filter kFilters[] = {
    {"filters/Gentle.txt", 12, {"Meadow", "Orchard", "Hillside", "Lagoon", "Starfall"}},
    {"filters/Gauntlet.txt", 41, {"Keep", "Caldera", "Pyramid", "Tundra", "Dunes", "Switchyard"}},
};

void requireMap(const std::vector<std::string>& maps, const std::string& name, const char* file) {
    if (std::find(maps.begin(), maps.end(), name) == maps.end()) {
        std::fprintf(stderr, "%s: %s names the unknown map \"%s\"\n", kGeneratorName, file, name.c_str());
        std::exit(1);
    }
}

} // namespace

void generateText(Output& out) {
    const std::vector<std::string> maps = generatedMapNames();

    // Version 1.7.0.2 selects the long form (points, bonus wheel, title). LF line ends:
    // a CR would make an empty line read as a stop.
    for (const Tour& t : kTours) {
        std::string text = std::string("# ") + t.about + "\n1.7.0.2\n";
        for (const Stop& s : t.stops) {
            requireMap(maps, s.map, t.file);
            char line[256];
            std::snprintf(line, sizeof line, "%s,%d,%d,%d,%d,%s\n", s.map, s.mode, s.goal, s.points, s.bonus,
                          s.title);
            text += line;
        }
        out.write(t.file, text);
    }

    // The layout the game writes back when a filter is edited; members in name order.
    for (const Filter& f : kFilters) {
        std::vector<std::string> members(f.maps.begin(), f.maps.end());
        std::sort(members.begin(), members.end());
        std::string text = "#Version\n" HOPBRAWL_VERSION_FULL "\n\n#Icon\n" + std::to_string(f.icon) + "\n\n#Maps\n";
        for (const std::string& m : members) {
            requireMap(maps, m, f.file);
            text += m + "\n";
        }
        out.write(f.file, text);
    }
}
