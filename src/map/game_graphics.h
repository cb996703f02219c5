#pragma once

// The game graphics of a pack: the game manifest (platform/manifests.h) and, last, the
// map's tile set, which is why this loader sits with the map.

#include <string>

// The game fonts, the mode skins of the four slots, the 122 game sprites and the tile set.
// The per-slot skin arrays must exist (the splash creates them). Answers the game
// manifest's answer; the tile set is loaded only after a whole manifest and never changes it.
bool LoadGameGraphics(const std::string& pack);
// The same from the current pack of gamegraphicspacklist.
bool LoadGameGraphics();
