// The tour file reader: a version line, then up to ten stops of map, mode and goal.

#include "menu/tour_file.h"

#include "core/game_values.h"
#include "core/gamemode.h"
#include "map/maplist.h"
#include "platform/outside_file.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Lines are taken in pieces of this size with their terminating NUL: a longer line goes on
// as the next piece.
constexpr int kPieceSize = 256;
constexpr int kRandomGoalChoices = 20;

struct Version {
    long part[4]{};

    bool atLeast(long major, long minor, long micro, long build) const {
        const long wanted[4] = {major, minor, micro, build};
        for (int i = 0; i < 4; i++)
            if (part[i] != wanted[i]) return part[i] > wanted[i];
        return true;
    }
};

bool skipped(const char* line) {
    return line[0] == '#' || line[0] == '\n' || line[0] == ' ' || line[0] == '\t';
}

// The usual decimal conversion (leading spaces allowed, no number reads 0); a huge number
// stops at the range of a long instead of overflowing.
long number(const char* text) {
    return std::strtol(text, nullptr, 10);
}

// The same conversion, answering whether the text starts with a number at all.
bool parsedNumber(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text;
}

int16_t clampedShort(long value) {
    if (value > INT16_MAX) return INT16_MAX;
    if (value < INT16_MIN) return INT16_MIN;
    return (int16_t)value;
}

// Splits at the separators; runs of separators count as one, so no field is empty.
std::vector<std::string> fields(const char* line, const char* separators) {
    std::vector<std::string> out;
    const char* p = line;
    while (*p) {
        p += std::strspn(p, separators);
        if (!*p) break;
        const size_t length = std::strcspn(p, separators);
        out.emplace_back(p, length);
        p += length;
    }
    return out;
}

Version readVersion(const char* line) {
    Version version;
    const std::vector<std::string> parts = fields(line, ".\n");
    for (size_t i = 0; i < parts.size() && i < 4; i++)
        version.part[i] = number(parts[i].c_str());
    return version;
}

std::shared_ptr<TourStop> readStop(const char* line, bool longForm, int stopNumber, MapList& maps) {
    auto stop = std::make_shared<TourStop>();
    const std::vector<std::string> field = fields(line, ",\n");

    // NOTE: a line of commas only names no map and becomes a random stop, like a blank
    // line of a CR LF file.
    maps.SaveCurrent();
    if (field.empty() || !maps.findexact(field[0].c_str())) maps.random(false);
    stop->map = maps.currentShortmapname();
    maps.ResumeCurrent();

    long mode = field.size() > 1 ? number(field[1].c_str()) : -1;
    if (mode < 0 || mode >= NUM_GAMEMODES) mode = rand() % NUM_GAMEMODES;
    stop->mode = (int16_t)mode;

    const long goal = field.size() > 2 ? number(field[2].c_str()) : 0;
    if (goal < 1)
        stop->goal = gamemodes[stop->mode]->GetOptions()[rand() % kRandomGoalChoices].value;
    else
        stop->goal = clampedShort(goal);

    // Any number is the stop's weight, 0 and negative ones included; only a missing field or
    // one that holds no number weighs 1.
    stop->points = 1;
    long points = 0;
    if (longForm && field.size() > 3 && parsedNumber(field[3].c_str(), points))
        stop->points = (int16_t)std::clamp(points, -kMaxStopPoints, kMaxStopPoints);
    stop->bonuswheel = longForm && field.size() > 4 && number(field[4].c_str()) == 1;
    if (longForm && field.size() > 5)
        std::snprintf(stop->name, sizeof stop->name, "%s", field[5].c_str());
    else
        std::snprintf(stop->name, sizeof stop->name, "Tour Stop %d", stopNumber);
    return stop;
}

} // namespace

TourFileContents ReadTourStops(const std::string& path, MapList& maps) {
    TourFileContents tour;
    FILE* file = OpenOutsideFile(path);
    if (!file) return tour;
    SkipByteOrderMark(file);

    bool haveVersion = false;
    Version version;
    char line[kPieceSize];
    while ((int)tour.stops.size() < kMaxTourStops && std::fgets(line, sizeof line, file)) {
        if (skipped(line)) continue;
        if (!haveVersion) {
            version = readVersion(line);
            haveVersion = true;
            continue;
        }
        // Every version from 1.7.0.2 on is read in the long form, the program's own
        // version and later ones included.
        const bool longForm = version.atLeast(1, 7, 0, 2);
        tour.stops.push_back(readStop(line, longForm, (int)tour.stops.size() + 1, maps));
    }
    std::fclose(file);

    tour.bonusOnLastStop = !tour.stops.empty() && version.atLeast(1, 7, 0, 0) && !version.atLeast(1, 7, 0, 2);
    return tour;
}
