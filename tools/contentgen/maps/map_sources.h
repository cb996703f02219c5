#pragma once

// Sources of the generated maps, in the authoring form of mapwriter/map_source.h.
#include <vector>

std::vector<const char*> landMapSources(); // playable maps, first half
std::vector<const char*> skyMapSources();  // playable maps, second half
std::vector<const char*> bossMapSources(); // maps/special/: dungeon, hills, volcano

// Display names of the playable maps (for tours and filters).
#include <string>
std::vector<std::string> generatedMapNames();
