/*
 * Turns the text of one map into a MapSource, stopping at the first error with its line number.
 * Parser::run reads line by line: legend entries say what a character means, and each grid records
 * which placement every cell holds on every layer. Tile numbers come only after the last line,
 * because edges and corners depend on neighbours that a later grid may still change. Platforms are
 * the exception: each resolves at once in a small grid of its own. The theme must come before
 * anything that builds the legend, and a character must have its meaning before a grid uses it.
 */
#include "mapwriter/map_source.h"

#include "tile_catalog.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace mapwriter {
namespace {

// The position of a name is cast straight to tiles::Theme, so the order must follow that enum.
const char* const kThemeNames[tiles::THEME_COUNT] = {"grass", "cave",  "castle", "desert", "snow",
                                                     "cloud", "metal", "ghost",  "reef",   "volcano"};
// The same holds for tiles::Role: a name's position is its role number, as parseTileName casts it.
const char* const kRoleNames[tiles::ROLE_COUNT] = {
    "top_left", "top",           "top_right",   "left",        "fill",         "right",       "bottom_left",
    "bottom",   "bottom_right",  "block",       "ledge_left",  "ledge",        "ledge_right", "column_top",
    "column",   "column_bottom", "back_deco_1", "back_deco_2", "front_deco_1", "front_deco_2"};
// The position is stored as the map's music category, so castle gives 3. A source may also write
// the number, 0 to 10.
const char* const kMusicNames[11] = {"land",  "underground", "underwater", "castle", "platforms", "ghost",
                                     "bonus", "battle",      "desert",     "clouds", "snow"};

struct NamedTile {
    const char* name;
    int tile;
};
// These tiles look the same in every theme. parseTileName searches them before the theme roles, so
// a name used in both lists would mean the one here.
const NamedTile kFixedTiles[] = {
    {"pipe_up_l", tiles::PIPE_UP_L},
    {"pipe_up_r", tiles::PIPE_UP_R},
    {"pipe_v_l", tiles::PIPE_V_L},
    {"pipe_v_r", tiles::PIPE_V_R},
    {"pipe_down_l", tiles::PIPE_DOWN_L},
    {"pipe_down_r", tiles::PIPE_DOWN_R},
    {"pipe_left_t", tiles::PIPE_LEFT_T},
    {"pipe_left_b", tiles::PIPE_LEFT_B},
    {"pipe_h_t", tiles::PIPE_H_T},
    {"pipe_h_b", tiles::PIPE_H_B},
    {"pipe_right_t", tiles::PIPE_RIGHT_T},
    {"pipe_right_b", tiles::PIPE_RIGHT_B},
    {"ice_left", tiles::ICE_LEFT},
    {"ice", tiles::ICE},
    {"ice_right", tiles::ICE_RIGHT},
    {"ice_block", tiles::ICE_BLOCK},
    {"spikes_up", tiles::SPIKES_UP},
    {"spikes_down", tiles::SPIKES_DOWN},
    {"saw", tiles::SAW},
    {"hot_rock", tiles::HOT_ROCK},
    {"lamp", tiles::LAMP},
};
// The position goes into Cell::block unchanged: powerup is 1, onoff0 is 7, switch0 is 11.
// Inserting a name in the middle would renumber every block after it.
const char* const kBlockNames[15] = {"breakable", "powerup", "donut",   "flip",    "bounce",
                                     "note",      "throw",   "onoff0",  "onoff1",  "onoff2",
                                     "onoff3",    "switch0", "switch1", "switch2", "switch3"};
// resolve compares these positions with WARP_UP, WARP_DOWN and WARP_LEFT, so the order must match
// those constants.
const char* const kDirectionNames[4] = {"up", "right", "down", "left"};

// AUTO placements choose their tile from all four neighbours and PIPE and WATERFALL from equal
// characters beside them. LAVA and WATER need only the column.
enum PlaceKind { FIXED, AUTO, LAVA, WATER, WATERFALL, PIPE };
enum AutoGroup { AUTO_GROUND, AUTO_LEDGE, AUTO_COLUMN, AUTO_ICE };

// A recipe for a tile rather than the tile itself; resolve turns it into a number once the
// surrounding cells are known. The theme matters only to AUTO.
struct TilePlace {
    PlaceKind kind = FIXED;
    int value = 0; // FIXED: tile; AUTO: group; PIPE: direction
    int theme = 0;
    int layer = -1; // -1: the grid's layer
};

// All that one legend character puts into a cell. The tokens of an entry add up, so one character
// can place tiles on several layers and also carry a block, a warp and spawn marks. A value of -1
// means the character has no say, and applyGrid then leaves the cell's earlier value.
struct CharSpec {
    std::vector<TilePlace> tiles;
    int block = -1;
    int warpDirection = -1, warpConnection = -1;
    // Index 0 is for players, index 1 for items.
    bool noSpawn[2] = {false, false};
};

// Written in the same syntax as a map's own entries and parsed by the same code. A map that
// defines one of these characters replaces its meaning entirely. The @0 and @2 fix the layer of
// the decorations, whatever grid they are drawn in.
const char* const kBuiltinLegend[] = {
    ". empty",
    "# ground",
    "= ledge",
    "~ ice",
    "| column",
    "^ tile:spikes_up",
    "v tile:spikes_down",
    "* tile:saw",
    "% tile:hot_rock",
    "L lava",
    "w water",
    "f waterfall",
    "i tile:lamp",
    "[ tile:pipe_v_l",
    "] tile:pipe_v_r",
    "{ tile:pipe_h_t",
    "} tile:pipe_h_b",
    "X block:breakable",
    "? block:powerup",
    "D block:donut",
    "F block:flip",
    "O block:bounce",
    "N block:note",
    "T block:throw",
    "b tile:back_deco_1@0",
    "d tile:back_deco_2@0",
    "p tile:front_deco_1@2",
    "q tile:front_deco_2@2",
};

// Callers treat -1 as an unknown name and report it themselves.
int indexOf(const char* const* names, int count, const std::string& s) {
    for (int i = 0; i < count; ++i)
        if (s == names[i]) return i;
    return -1;
}

// Accepts a string only if all of it is a number: 12 passes, 12x does not. The empty string needs
// its own test, since strtol would stop at its end and give 0. On failure the output keeps its old
// value.
bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

// Empty parts in the middle are kept, so blank lines still count when the whole text is split and
// line numbers stay right. A separator at the very end adds no part, and an empty string gives no
// parts at all.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    std::istringstream in(s);
    while (std::getline(in, cur, sep))
        parts.push_back(cur);
    return parts;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

// Stripping \r as well lets sources with CR LF line ends parse, and keeps grid rows at their 20
// characters.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b + 1 - a);
}

// Serves a single map: the flags, the legend and the recorded grids are never reset. It writes
// into the MapSource it was given, which must outlive it.
class Parser {
  public:
    explicit Parser(MapSource& out) : out_(out) {}

    bool run(const std::string& text);
    std::string error;

  private:
    // Returns false so that a caller can report and leave in one statement.
    bool fail(const std::string& why) {
        error = "line " + std::to_string(line_) + ": " + why;
        return false;
    }
    bool parseToken(const std::string& token, CharSpec& entry);
    bool parseTileName(const std::string& name, TilePlace& place);
    bool legendEntry(const std::vector<std::string>& w);
    bool keyword(const std::vector<std::string>& w, const std::vector<std::string>& lines, size_t& next);
    bool applyGrid(const std::vector<std::string>& rows, int layer, int firstLine);
    bool ensureLegend();
    int resolve(const TilePlace& p, int x, int y, int w, int h, bool wrap,
                const std::vector<const TilePlace*>& grid, const std::vector<char>& owner) const;

    MapSource& out_;
    // Counted from 1. applyGrid moves it along the rows so that an error names the row at fault.
    int line_ = 0;
    int theme_ = tiles::GRASS;
    // builtinLegend_ also freezes the theme: once it is set, keyword refuses a theme line.
    bool haveName_ = false, haveGrid_ = false, builtinLegend_ = false;
    std::map<char, CharSpec> legend_;
    // What each legend character placed, per layer and cell ([layer][x * 15 + y]).
    std::vector<const TilePlace*> placed_[kLayers];
    // The character itself is kept beside its placement because pipes and waterfalls find their
    // extent by comparing characters.
    std::vector<char> owner_[kLayers];
};

// Tries a number first, then a fixed tile name, then a role in a theme. A bare role uses the map's
// theme; a dot picks another, so snow.top is theme 4, role 1. The result is one set tile that
// ignores its neighbours.
bool Parser::parseTileName(const std::string& name, TilePlace& place) {
    place.kind = FIXED;
    int n;
    if (parseInt(name, n)) {
        if (n < 0 || n > kNoTile) return fail("tile number " + name + " is outside 0-960");
        place.value = n;
        return true;
    }
    for (const NamedTile& t : kFixedTiles)
        if (name == t.name) {
            place.value = t.tile;
            return true;
        }
    int theme = theme_;
    std::string role = name;
    size_t dot = name.find('.');
    if (dot != std::string::npos) {
        theme = indexOf(kThemeNames, tiles::THEME_COUNT, name.substr(0, dot));
        if (theme < 0) return fail("unknown theme in tile \"" + name + "\"");
        role = name.substr(dot + 1);
    }
    int r = indexOf(kRoleNames, tiles::ROLE_COUNT, role);
    if (r < 0) return fail("unknown tile \"" + name + "\"");
    place.value = tiles::themeTile(static_cast<tiles::Theme>(theme), static_cast<tiles::Role>(r));
    return true;
}

// Adds the meaning of one token to the entry. The layer suffix is cut off first, so
// tile:back_deco_1@0 becomes layer 0 and tile:back_deco_1.
bool Parser::parseToken(const std::string& tokenIn, CharSpec& entry) {
    std::string token = tokenIn;
    int layer = -1;
    size_t at = token.find('@');
    if (at != std::string::npos) {
        if (!parseInt(token.substr(at + 1), layer) || layer < 0 || layer >= kLayers)
            return fail("bad layer in \"" + tokenIn + "\"");
        token = token.substr(0, at);
    }
    std::vector<std::string> parts = split(token, ':');
    // A token such as @1 is empty once its suffix is gone and splits into no parts, so parts[0]
    // must not be read then.
    const std::string& head = parts.empty() ? token : parts[0];
    TilePlace place;
    place.layer = layer;
    place.theme = theme_;
    // Captures by reference, so it stores the kind, value and theme as they stand when it is
    // called.
    auto tileToken = [&]() {
        entry.tiles.push_back(place);
        return true;
    };
    // The character becomes known but places nothing, whereas a character without an entry is an
    // error in a grid.
    if (head == "empty" && parts.size() == 1) return true;
    if ((head == "ground" || head == "ledge" || head == "column") && parts.size() <= 2) {
        place.kind = AUTO;
        place.value = head == "ground" ? AUTO_GROUND : head == "ledge" ? AUTO_LEDGE : AUTO_COLUMN;
        if (parts.size() == 2) {
            place.theme = indexOf(kThemeNames, tiles::THEME_COUNT, parts[1]);
            if (place.theme < 0) return fail("unknown theme \"" + parts[1] + "\"");
        }
        return tileToken();
    }
    if (head == "ice" && parts.size() == 1) {
        place.kind = AUTO;
        place.value = AUTO_ICE;
        return tileToken();
    }
    if ((head == "lava" || head == "water" || head == "waterfall") && parts.size() == 1) {
        place.kind = head == "lava" ? LAVA : head == "water" ? WATER : WATERFALL;
        return tileToken();
    }
    if (head == "tile" && parts.size() == 2) {
        if (!parseTileName(parts[1], place)) return false;
        place.layer = layer;
        return tileToken();
    }
    if ((head == "pipe" || head == "warp") && parts.size() == 3) {
        int dir = indexOf(kDirectionNames, 4, parts[1]);
        int conn;
        if (dir < 0) return fail("unknown warp direction \"" + parts[1] + "\"");
        if (!parseInt(parts[2], conn) || conn < 0 || conn > 9)
            return fail("warp connection must be 0-9 in \"" + tokenIn + "\"");
        entry.warpDirection = dir;
        entry.warpConnection = conn;
        // warp marks the cell only, while pipe goes on to draw the mouth as well.
        if (head == "warp") return true;
        place.kind = PIPE;
        place.value = dir;
        return tileToken();
    }
    if (head == "block" && parts.size() == 2) {
        entry.block = indexOf(kBlockNames, 15, parts[1]);
        if (entry.block < 0) return fail("unknown block \"" + parts[1] + "\"");
        return true;
    }
    if (head == "nospawn" && parts.size() <= 2) {
        // A bare nospawn sets both marks, and separate players and items tokens add up.
        bool players = parts.size() == 1 || parts[1] == "players";
        bool items = parts.size() == 1 || parts[1] == "items";
        if (!players && !items) return fail("nospawn takes players or items, not \"" + parts[1] + "\"");
        entry.noSpawn[0] |= players;
        entry.noSpawn[1] |= items;
        return true;
    }
    return fail("unknown legend token \"" + tokenIn + "\"");
}

// Collects into a fresh entry and stores it only when all tokens parse, so a second definition
// replaces the first instead of adding to it.
bool Parser::legendEntry(const std::vector<std::string>& w) {
    char c = w[0][0];
    if (w.size() < 2) return fail(std::string("legend character '") + c + "' has no meaning");
    CharSpec entry;
    for (size_t i = 1; i < w.size(); ++i)
        if (!parseToken(w[i], entry)) return false;
    legend_[c] = entry;
    return true;
}

// Lays one grid over what earlier grids left. Tiles, blocks and warps change only where the
// character has one, and spawn marks are only ever added, so a dot in a later grid cannot clear
// anything.
bool Parser::applyGrid(const std::vector<std::string>& rows, int layer, int firstLine) {
    for (int y = 0; y < kHeight; ++y) {
        line_ = firstLine + y;
        const std::string& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < kWidth; ++x) {
            char c = row[static_cast<size_t>(x)];
            auto it = legend_.find(c);
            if (it == legend_.end()) return fail(std::string("unknown character '") + c + "' in the grid");
            const CharSpec& entry = it->second;
            Cell& cell = out_.map.at(x, y);
            for (const TilePlace& p : entry.tiles) {
                // A layer named in the legend wins over the layer of the grid.
                int l = p.layer >= 0 ? p.layer : layer;
                // Points into the tile list held by legend_. Adding other characters does not move
                // it, as std::map keeps its entries in place.
                placed_[l][static_cast<size_t>(x * kHeight + y)] = &p;
                owner_[l][static_cast<size_t>(x * kHeight + y)] = c;
            }
            if (entry.block >= 0) cell.block = entry.block;
            if (entry.warpConnection >= 0) {
                cell.warpDirection = entry.warpDirection;
                cell.warpConnection = entry.warpConnection;
            }
            cell.noSpawn[0] |= entry.noSpawn[0];
            cell.noSpawn[1] |= entry.noSpawn[1];
        }
    }
    return true;
}

// Picks the piece that fits which of the four neighbours belong to the same run. A ledge looks
// only left and right, a column only up and down, and ice has no theme.
int autoTile(int group, int theme, bool up, bool down, bool left, bool right) {
    using namespace tiles;
    auto t = [&](Role r) { return themeTile(static_cast<Theme>(theme), r); };
    switch (group) {
    case AUTO_LEDGE:
        // A ledge one cell wide gets the middle piece, as there is no separate tile for it.
        return t(left && !right ? LEDGE_RIGHT : !left && right ? LEDGE_LEFT : LEDGE);
    case AUTO_ICE:
        return !left && !right ? ICE_BLOCK : !left ? ICE_LEFT : !right ? ICE_RIGHT : ICE;
    case AUTO_COLUMN:
        return t(!up && !down ? BLOCK : !up ? COLUMN_TOP : !down ? COLUMN_BOTTOM : COLUMN);
    default:
        // Ground one cell wide borrows the column pieces. For wider ground the missing side
        // decides, with the top tested before the bottom: in the two-row block of the Pyramid map,
        // row 4, column 7 has nothing above and becomes top left, and column 8 has ground above
        // but none below and becomes bottom.
        if (!left && !right)
            return t(!up && !down ? BLOCK : !up ? COLUMN_TOP : down ? COLUMN : COLUMN_BOTTOM);
        if (!up) return t(!left ? TOP_LEFT : !right ? TOP_RIGHT : TOP);
        if (down) return t(!left ? LEFT : !right ? RIGHT : FILL);
        return t(!left ? BOTTOM_LEFT : !right ? BOTTOM_RIGHT : BOTTOM);
    }
}

// A tile for one placement, looking at its neighbours in a w x h grid. The map wraps left
// and right and its ground runs on below the bottom row; platforms do neither.
int Parser::resolve(const TilePlace& p, int x, int y, int w, int h, bool wrap,
                    const std::vector<const TilePlace*>& grid, const std::vector<char>& owner) const {
    auto at = [&](int cx, int cy) -> const TilePlace* {
        // Adding the width first keeps the left neighbour of column 0 from going negative: (-1 +
        // 20) % 20 is 19.
        if (wrap) cx = (cx + w) % w;
        if (cx < 0 || cx >= w || cy < 0 || cy >= h) return nullptr;
        return grid[static_cast<size_t>(cx * h + cy)];
    };
    auto sameOwner = [&](int cx, int cy) {
        return cx >= 0 && cy >= 0 && cx < w && cy < h &&
               owner[static_cast<size_t>(cx * h + cy)] == owner[static_cast<size_t>(x * h + y)];
    };
    switch (p.kind) {
    case FIXED:
        return p.value;
    case LAVA:
        // The three lava tiles repeat by column: columns 8 to 11 use offsets 2, 0, 1, 2.
        return tiles::LAVA_0 + x % 3;
    case WATER:
        return tiles::WATER_0 + x % 4;
    case WATERFALL:
        return sameOwner(x, y - 1) ? tiles::WATERFALL_LOWER[0] : tiles::WATERFALL_UPPER[0];
    case PIPE: {
        bool alongRow = p.value == WARP_UP || p.value == WARP_DOWN;
        // Counts equal characters before this cell, along the row for upright pipes and down the
        // column for sideways ones. An even count is the first half of a mouth and an odd one the
        // second, so aaaa draws two mouths side by side.
        int before = 0;
        while (alongRow ? sameOwner(x - before - 1, y) : sameOwner(x, y - before - 1))
            ++before;
        bool second = before % 2 == 1;
        switch (p.value) {
        case WARP_UP:
            return second ? tiles::PIPE_UP_R : tiles::PIPE_UP_L;
        case WARP_DOWN:
            return second ? tiles::PIPE_DOWN_R : tiles::PIPE_DOWN_L;
        case WARP_LEFT:
            return second ? tiles::PIPE_LEFT_B : tiles::PIPE_LEFT_T;
        default:
            return second ? tiles::PIPE_RIGHT_B : tiles::PIPE_RIGHT_T;
        }
    }
    case AUTO:
        break;
    }
    auto same = [&](int cx, int cy) {
        // Below the last row of a map, ground and columns count as going on, so they show no
        // bottom edge there. Above the first row there is no neighbour.
        if (wrap && cy >= h) return p.value == AUTO_GROUND || p.value == AUTO_COLUMN;
        const TilePlace* q = at(cx, cy);
        // The theme must match too, so ground of two themes side by side shows an edge between
        // them.
        return q && q->kind == AUTO && q->value == p.value && q->theme == p.theme;
    };
    return autoTile(p.value, p.theme, same(x, y - 1), same(x, y + 1), same(x - 1, y), same(x + 1, y));
}

// The built-in characters take the map's theme, so they are made once the theme is known.
bool Parser::ensureLegend() {
    if (builtinLegend_) return true;
    builtinLegend_ = true;
    for (const char* entry : kBuiltinLegend)
        if (!legendEntry(words(entry))) return false;
    return true;
}

// Handles a line whose first word is longer than one character. next is the first unread line; a
// grid moves it past its own rows.
bool Parser::keyword(const std::vector<std::string>& w, const std::vector<std::string>& lines, size_t& next) {
    const std::string& k = w[0];
    if (k == "name" && w.size() == 2) {
        out_.name = w[1];
        haveName_ = true;
    } else if (k == "background" && w.size() == 2) {
        out_.map.background = w[1];
    } else if (k == "music" && w.size() == 2) {
        int m = indexOf(kMusicNames, 11, w[1]);
        if (m < 0 && (!parseInt(w[1], m) || m < 0 || m > 10))
            return fail("unknown music category \"" + w[1] + "\"");
        out_.map.musicCategory = m;
    } else if (k == "eyecandy" && w.size() == 2) {
        const char* const names[3] = {"none", "clouds", "ghosts"};
        int e = indexOf(names, 3, w[1]);
        if (e < 0) return fail("eyecandy is none, clouds or ghosts, not \"" + w[1] + "\"");
        out_.map.eyecandy = e;
    } else if (k == "theme" && w.size() == 2) {
        // The built-in entries have taken their theme by now, so a later change would leave the
        // map in two themes.
        if (builtinLegend_) return fail("the theme must come before the legend, grids and platforms");
        theme_ = indexOf(kThemeNames, tiles::THEME_COUNT, w[1]);
        if (theme_ < 0) return fail("unknown theme \"" + w[1] + "\"");
    } else if (k == "switches" && w.size() == 5) {
        for (int i = 0; i < 4; ++i)
            if (!parseInt(w[static_cast<size_t>(i) + 1], out_.map.switchStates[i]) ||
                (out_.map.switchStates[i] != 0 && out_.map.switchStates[i] != 1))
                return fail("switch states are 0 or 1");
    } else if (k == "legend" && w.size() == 1) {
        return ensureLegend(); // entries follow as their own lines
    } else if (k == "grid" && w.size() <= 2) {
        if (!ensureLegend()) return false;
        // A grid without a layer name goes to layer 1, the position of main in the list below.
        int layer = 1;
        if (w.size() == 2) {
            const char* const names[4] = {"back", "main", "front", "top"};
            layer = indexOf(names, 4, w[1]);
            if (layer < 0) return fail("grid layer is back, main, front or top");
        }
        std::vector<std::string> rows;
        int start = line_;
        // The 15 lines after the grid line are taken as they come, so a blank or comment line
        // among them fails the length test.
        while (rows.size() < static_cast<size_t>(kHeight) && next < lines.size()) {
            rows.push_back(trim(lines[next++]));
            line_ = static_cast<int>(next);
            if (rows.back().size() != static_cast<size_t>(kWidth))
                return fail("grid rows need 20 characters, this one has " +
                            std::to_string(rows.back().size()));
        }
        if (rows.size() != static_cast<size_t>(kHeight)) {
            // Points the error back at the grid line, since the rows ran out at the end of the
            // text.
            line_ = start;
            return fail("grid needs 15 rows");
        }
        if (!applyGrid(rows, layer, start + 1)) return false;
        haveGrid_ = true;
    } else if (k == "platform") {
        if (!ensureLegend()) return false;
        int cx, cy, ex, ey;
        float speed = 0;
        // The coordinates are split only when the line has its eight words; otherwise the size
        // test below fails before any missing word is read.
        std::vector<std::string> from = w.size() == 8 ? split(w[1], ',') : std::vector<std::string>();
        std::vector<std::string> to = w.size() == 8 ? split(w[3], ',') : std::vector<std::string>();
        if (w.size() != 8 || w[2] != "->" || w[4] != "speed" || w[6] != "tiles" || from.size() != 2 ||
            to.size() != 2 || !parseInt(from[0], cx) || !parseInt(from[1], cy) || !parseInt(to[0], ex) ||
            !parseInt(to[1], ey))
            return fail("platform needs \"platform X,Y -> X,Y speed S tiles ROWS\"");
        char* end = nullptr;
        speed = std::strtof(w[5].c_str(), &end);
        // Written as a negated comparison so that NaN, which strtof accepts, is refused too.
        if (*end != '\0' || !(speed > 0)) return fail("platform speed must be a number above 0");
        std::vector<std::string> rows = split(w[7], '/');
        int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
        for (const std::string& r : rows)
            if (static_cast<int>(r.size()) != width || width == 0)
                return fail("platform tile rows must be of one length");
        Platform p = Platform::between(width, height, cx, cy, ex, ey, speed);
        std::vector<const TilePlace*> grid(static_cast<size_t>(width * height), nullptr);
        std::vector<char> owner(grid.size(), '.');
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                auto it = legend_.find(c);
                if (it == legend_.end())
                    return fail(std::string("unknown character '") + c + "' in platform");
                const CharSpec& entry = it->second;
                // A platform cell holds nothing but a tile, so blocks, warps, spawn marks and
                // stacked tiles are refused.
                if (entry.block >= 0 || entry.warpConnection >= 0 || entry.noSpawn[0] || entry.noSpawn[1] ||
                    entry.tiles.size() > 1)
                    return fail(std::string("platform character '") + c + "' must be a single tile");
                if (!entry.tiles.empty()) grid[static_cast<size_t>(x * height + y)] = &entry.tiles[0];
                owner[static_cast<size_t>(x * height + y)] = c;
            }
        // A second pass, because a tile's shape depends on cells to its right and below that the
        // first pass had not reached. Without wrap, === becomes left end, middle, right end.
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (const TilePlace* tp = grid[static_cast<size_t>(x * height + y)])
                    p.tile(x, y) = resolve(*tp, x, y, width, height, false, grid, owner);
        out_.map.platforms.push_back(p);
    } else {
        return fail("unknown line \"" + w[0] + "\"");
    }
    return true;
}

// Reads all lines first and then resolves the recorded cells layer by layer. A first word of one
// character is a legend entry, anywhere outside a grid; the rest go to keyword.
bool Parser::run(const std::string& text) {
    for (int l = 0; l < kLayers; ++l) {
        placed_[l].assign(kWidth * kHeight, nullptr);
        owner_[l].assign(kWidth * kHeight, '.');
    }
    std::vector<std::string> lines = split(text, '\n');
    size_t next = 0;
    while (next < lines.size()) {
        std::string t = trim(lines[next++]);
        line_ = static_cast<int>(next);
        if (t.empty() || t.rfind("//", 0) == 0) continue;
        std::vector<std::string> w = words(t);
        if (w[0].size() == 1) {
            // The built-in legend comes first so that the map's own entry overrides it and not the
            // reverse.
            if (!ensureLegend() || !legendEntry(w)) return false;
        } else if (!keyword(w, lines, next)) {
            return false;
        }
    }
    line_ = static_cast<int>(lines.size());
    if (!haveName_) return fail("the map has no name");
    if (!haveGrid_) return fail("the map has no grid");

    for (int l = 0; l < kLayers; ++l)
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y)
                if (const TilePlace* p = placed_[l][static_cast<size_t>(x * kHeight + y)])
                    out_.map.at(x, y).tiles[l] =
                        resolve(*p, x, y, kWidth, kHeight, true, placed_[l], owner_[l]);
    // Comes last, when the blocks, warps and tile numbers of the whole map are in place.
    deriveCellTypes(out_.map);
    return true;
}

} // namespace

// Parses into a local result and hands it over only on success, so a failed parse leaves the
// caller's map as it was. The error text is set only on failure.
bool parseMapSource(const std::string& text, MapSource& out, std::string& error) {
    MapSource result;
    Parser parser(result);
    if (!parser.run(text)) {
        error = parser.error;
        return false;
    }
    out = std::move(result);
    return true;
}

} // namespace mapwriter
