#pragma once

// The tour file reader: a version line, then up to ten stop lines of comma-separated
// fields (map, mode, goal and, in the long form, points, bonus wheel and title).

#include "core/score.h"

#include <memory>
#include <string>
#include <vector>

class MapList;

constexpr int kMaxTourStops = 10;
// A stop's points are kept within -999 to 999 (beyond, the nearest end), so that the totals of
// ten stops, three times the points each, stay within a team's standing.
constexpr long kMaxStopPoints = 999;

struct TourFileContents {
    std::vector<std::shared_ptr<TourStop>> stops; // in file order, at most kMaxTourStops
    // Short-form files of the 1.7.0 series give the bonus wheel to their last stop; the
    // caller applies it once the stops are shown.
    bool bonusOnLastStop = false;
};

// Reads the tour file at path. Map names are looked up in maps without regard to case; a
// name no map has, a mode or a goal out of range is replaced at random (rand()). The maps'
// current entry is left as it was. A file that cannot be opened reads as one without
// stops. Needs the game modes (gamemodes) for the random goals.
TourFileContents ReadTourStops(const std::string& path, MapList& maps);
