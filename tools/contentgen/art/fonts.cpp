// The four bitmap fonts and the two letter designs behind them.
//
// A font image: row 0 is the marker row (runs of magenta mark where glyphs begin and end),
// rows 1.. hold the glyphs of codes 33..126 in order, on a magenta background. Each glyph is
// authored at half resolution and doubled, with its letter spacing inside its body; the body
// of '!' sets the width of a space.
#include "art/draw.h"
#include "art/font.h"
#include "contentgen.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

namespace art {
namespace {

// A glyph as rows separated by spaces: '#' is ink, '.' is blank.
struct GlyphDef {
    // The key findGlyph matches on. Lookup is by code, not by position, so the order of table
    // entries does not matter; if a code appeared twice, the first entry would win.
    char code;
    // Rows run from top to bottom. Blank rows above or inside a shape must be spelled out in dots,
    // as in '_' and '!', but blank rows at the bottom may be left off because splitRows adds them.
    const char* rows;
};

// clang-format off
// Small face: capitals 5 rows tall, lower case as small capitals 4 rows tall, row 5 for the
// few descenders. Drawn with a drop shadow one pixel right and down.
const GlyphDef kSmall[] = {
    {'!', ".#. .#. .#. ... .#."},
    {'"', "#.# #.#"},
    {'#', ".#.#. ##### .#.#. ##### .#.#."},
    {'$', ".#. ### ##. .## ### .#."},
    {'%', "#..# ...# ..#. .#.. #..#"},
    {'&', ".#.. #.#. .#.. #.## .#.#"},
    {'\'', "# #"},
    {'(', ".# #. #. #. .#"},
    {')', "#. .# .# .# #."},
    {'*', "... #.# .#. #.#"},
    {'+', "... .#. ### .#."},
    {',', ".. .. .. .. .# #."},
    {'-', "... ... ### ... ..."},
    {'.', ". . . . #"},
    {'/', "..# ..# .#. #.. #.."},
    {'0', "### #.# #.# #.# ###"},
    {'1', ".#. ##. .#. .#. ###"},
    {'2', "##. ..# .#. #.. ###"},
    {'3', "##. ..# .#. ..# ##."},
    {'4', "#.# #.# ### ..# ..#"},
    {'5', "### #.. ##. ..# ##."},
    {'6', ".## #.. ### #.# ###"},
    {'7', "### ..# .#. .#. .#."},
    {'8', "### #.# ### #.# ###"},
    {'9', "### #.# ### ..# ##."},
    {':', ". # . # ."},
    {';', ".. .# .. .# #."},
    {'<', "..# .#. #.. .#. ..#"},
    {'=', "... ### ... ### ..."},
    {'>', "#.. .#. ..# .#. #.."},
    {'?', "##. ..# .#. ... .#."},
    {'@', ".##. #..# #.## #.## #... .###"},
    {'A', ".##. #..# #### #..# #..#"},
    {'B', "###. #..# ###. #..# ###."},
    {'C', ".### #... #... #... .###"},
    {'D', "###. #..# #..# #..# ###."},
    {'E', "#### #... ###. #... ####"},
    {'F', "#### #... ###. #... #..."},
    {'G', ".### #... #.## #..# .###"},
    {'H', "#..# #..# #### #..# #..#"},
    {'I', "### .#. .#. .#. ###"},
    {'J', "..## ...# ...# #..# .##."},
    {'K', "#..# #.#. ##.. #.#. #..#"},
    {'L', "#... #... #... #... ####"},
    {'M', "#...# ##.## #.#.# #...# #...#"},
    {'N', "#..# ##.# #.## #..# #..#"},
    {'O', ".##. #..# #..# #..# .##."},
    {'P', "###. #..# ###. #... #..."},
    {'Q', ".##. #..# #..# #.#. .#.#"},
    {'R', "###. #..# ###. #.#. #..#"},
    {'S', ".### #... .##. ...# ###."},
    {'T', "### .#. .#. .#. .#."},
    {'U', "#..# #..# #..# #..# .##."},
    {'V', "#...# #...# .#.#. .#.#. ..#.."},
    {'W', "#...# #...# #.#.# ##.## #...#"},
    {'X', "#..# #..# .##. #..# #..#"},
    {'Y', "#.# #.# .#. .#. .#."},
    {'Z', "#### ..#. .#.. #... ####"},
    {'[', "## #. #. #. ##"},
    {'\\', "#.. #.. .#. ..# ..#"},
    {']', "## .# .# .# ##"},
    {'^', ".#. #.#"},
    {'_', "... ... ... ... ... ###"},
    {'`', "#. .#"},
    {'a', "... .#. #.# ### #.#"},
    {'b', "... ##. ### #.# ##."},
    {'c', "... .## #.. #.. .##"},
    {'d', "... ##. #.# #.# ##."},
    {'e', "... ### ##. #.. ###"},
    {'f', "... ### ##. #.. #.."},
    {'g', "... .## #.. #.# .##"},
    {'h', "... #.# ### #.# #.#"},
    {'i', "... ### .#. .#. ###"},
    {'j', "... ..# ..# #.# .#."},
    {'k', "... #.# ##. ##. #.#"},
    {'l', "... #.. #.. #.. ###"},
    {'m', "..... #...# ##.## #.#.# #...#"},
    {'n', ".... #..# ##.# #.## #..#"},
    {'o', "... .#. #.# #.# .#."},
    {'p', "... ##. #.# ##. #.."},
    {'q', "... .#. #.# ##. .##"},
    {'r', "... ##. #.# ##. #.#"},
    {'s', "... .## #.. ..# ##."},
    {'t', "... ### .#. .#. .#."},
    {'u', "... #.# #.# #.# ###"},
    {'v', "... #.# #.# #.# .#."},
    {'w', "..... #...# #.#.# ##.## #...#"},
    {'x', "... #.# .#. .#. #.#"},
    {'y', "... #.# #.# .#. .#."},
    {'z', "... ### ..# .#. ###"},
    {'{', ".## .#. #.. .#. .##"},
    {'|', "# # # # # #"},
    {'}', "##. .#. ..# .#. ##."},
    {'~', ".... .#.# #.#."},
};

// Large face: capitals 6 rows tall, lower case 4 rows tall with 2-row ascenders and
// descenders (rows 6-7). Drawn with a dark outline all round.
const GlyphDef kLarge[] = {
    {'!', ".#. .#. .#. .#. ... .#."},
    {'"', "#.# #.#"},
    {'#', ".#.#. ##### .#.#. .#.#. ##### .#.#."},
    {'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {'%', "##..# ##.#. ..#.. ..#.. .#.## #..##"},
    {'&', ".##.. #..#. .##.. #..## #..#. .##.#"},
    {'\'', "# #"},
    {'(', ".# #. #. #. #. .#"},
    {')', "#. .# .# .# .# #."},
    {'*', "#.#.# .###. ##### .###. #.#.#"},
    {'+', "..... ..#.. ..#.. ##### ..#.. ..#.."},
    {',', ".. .. .. .. .. .# .# #."},
    {'-', ".... .... .... #### .... ...."},
    {'.', ". . . . . #"},
    {'/', "....# ...#. ..#.. ..#.. .#... #...."},
    {'0', ".###. #..## #.#.# ##..# #...# .###."},
    {'1', "..#.. .##.. ..#.. ..#.. ..#.. .###."},
    {'2', ".###. #...# ...#. ..#.. .#... #####"},
    {'3', "####. ....# ..##. ....# ....# ####."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#."},
    {'5', "##### #.... ####. ....# ....# ####."},
    {'6', ".###. #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. ..#.. ..#.."},
    {'8', ".###. #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# .###."},
    {':', ". . # . . #"},
    {';', ".. .. .# .. .. .# #."},
    {'<', "... ..# .#. #.. .#. ..#"},
    {'=', ".... .... #### .... #### ...."},
    {'>', "... #.. .#. ..# .#. #.."},
    {'?', ".###. #...# ...#. ..#.. ..... ..#.."},
    {'@', ".###. #...# #.### #.#.# #.### #.... .####"},
    {'A', ".###. #...# #...# ##### #...# #...#"},
    {'B', "####. #...# ####. #...# #...# ####."},
    {'C', ".#### #.... #.... #.... #.... .####"},
    {'D', "####. #...# #...# #...# #...# ####."},
    {'E', "##### #.... ####. #.... #.... #####"},
    {'F', "##### #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# .###."},
    {'H', "#...# #...# ##### #...# #...# #...#"},
    {'I', "### .#. .#. .#. .#. ###"},
    {'J', "..### ....# ....# ....# #...# .###."},
    {'K', "#...# #..#. ###.. #.#.. #..#. #...#"},
    {'L', "#.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #...# #...# #...#"},
    {'N', "#...# ##..# #.#.# #..## #...# #...#"},
    {'O', ".###. #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #...."},
    {'Q', ".###. #...# #...# #.#.# #..#. .##.#"},
    {'R', "####. #...# #...# ####. #..#. #...#"},
    {'S', ".#### #.... .###. ....# ....# ####."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# .###."},
    {'V', "#...# #...# #...# .#.#. .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# ##.## #...#"},
    {'X', "#...# .#.#. ..#.. ..#.. .#.#. #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.."},
    {'Z', "##### ...#. ..#.. .#... #.... #####"},
    {'[', "## #. #. #. #. ##"},
    {'\\', "#.... .#... ..#.. ..#.. ...#. ....#"},
    {']', "## .# .# .# .# ##"},
    {'^', ".#. #.#"},
    {'_', ".... .... .... .... .... .... ####"},
    {'`', "#. .#"},
    {'a', ".... .... .### #..# #..# .###"},
    {'b', "#... #... ###. #..# #..# ###."},
    {'c', ".... .... .### #... #... .###"},
    {'d', "...# ...# .### #..# #..# .###"},
    {'e', ".... .... .##. #### #... .###"},
    {'f', "..## .#.. ###. .#.. .#.. .#.."},
    {'g', ".... .... .### #..# #..# .### ...# .##."},
    {'h', "#... #... ###. #..# #..# #..#"},
    {'i', "# . # # # #"},
    {'j', "..# ... .## ..# ..# ..# ..# ##."},
    {'k', "#... #... #..# ###. #.#. #..#"},
    {'l', "#. #. #. #. #. .#"},
    {'m', "..... ..... ####. #.#.# #.#.# #.#.#"},
    {'n', ".... .... ###. #..# #..# #..#"},
    {'o', ".... .... .##. #..# #..# .##."},
    {'p', ".... .... ###. #..# #..# ###. #... #..."},
    {'q', ".... .... .### #..# #..# .### ...# ...#"},
    {'r', ".... .... #.## ##.. #... #..."},
    {'s', ".... .... .### ##.. ..## ###."},
    {'t', ".#.. .#.. ###. .#.. .#.. ..##"},
    {'u', ".... .... #..# #..# #..# .###"},
    {'v', "..... ..... #...# #...# .#.#. ..#.."},
    {'w', "..... ..... #...# #.#.# #.#.# .#.#."},
    {'x', ".... .... #..# .##. .##. #..#"},
    {'y', ".... .... #..# #..# #..# .### ...# .##."},
    {'z', ".... .... #### ..#. .#.. ####"},
    {'{', "..# .#. ##. .#. .#. ..#"},
    {'|', "# # # # # # # #"},
    {'}', "#.. .#. .## .#. .#. #.."},
    {'~', ".... .... .#.# #.#. .... ...."},
};
// clang-format on

constexpr int kSmallShapeRows = 6;
// Capitals fill rows 0-5 and descenders reach rows 6 and 7. The rows taken by the outline are not
// counted here; faceRows and glyphImage add them.
constexpr int kLargeShapeRows = 8;

// Turns a table string into a full rectangle of exactly `height` rows, all as wide as the widest
// one. Callers rely on this: they take the glyph width from rows[0] and index every cell without
// further checks.
std::vector<std::string> splitRows(const char* rows, int height) {
    std::vector<std::string> out;
    std::istringstream in(rows);
    std::string r;
    size_t w = 0;
    // Extraction skips whitespace of any length, so two spaces in a row do not make an empty row;
    // a blank row has to be written as dots.
    while (in >> r) {
        out.push_back(r);
        w = std::max(w, r.size());
    }
    // Too many rows is a mistake in the tables, so the whole run stops with an error instead of
    // cutting the glyph off. The limit is the face's shape height: 6 for small, 8 for large.
    if (static_cast<int>(out.size()) > height) {
        std::fprintf(stderr, "%s: glyph with %zu rows (at most %d)\n", kGeneratorName, out.size(), height);
        std::exit(1);
    }
    // Short rows are filled on the right, which keeps their ink aligned to the left edge.
    for (auto& row : out)
        row.resize(w, '.');
    // Missing rows are added below, so shapes hang from the top. The small '"' has two rows, "#.#"
    // twice, and gains four rows of "..." here.
    while (static_cast<int>(out.size()) < height)
        out.push_back(std::string(w, '.'));
    return out;
}

// Linear search in the table of the given face. A space has no entry in either table, which is why
// the text functions swap it for '!' before asking for a glyph.
const GlyphDef* findGlyph(Face face, char c) {
    const GlyphDef* table = face == Face::SMALL ? kSmall : kLarge;
    // The length is taken from the arrays themselves, since `table` is only a pointer and no
    // longer knows its size. Both choices must name the same array.
    size_t n = face == Face::SMALL ? std::size(kSmall) : std::size(kLarge);
    for (size_t i = 0; i < n; ++i)
        if (table[i].code == c) return &table[i];
    // Not an error: glyphImage answers this by falling back to '?'.
    return nullptr;
}

// The row at which the ink turns from the top tone to the bottom tone.
int toneSplit(Face face) {
    // Counted in shape rows, before any outline offset. A small capital has rows 0-1 in the top
    // tone and 2-4 in the bottom one; a large capital has 0-2 and 3-5.
    return face == Face::SMALL ? 2 : 3;
}

} // namespace

int faceRows(Face face) {
    // The large face gains one outline row above and one below, 8 + 2 = 10. The small face adds
    // none: its capitals end at row 4, so their shadow fits in row 5. The result must equal the
    // height of the pictures glyphImage returns, because textImage and fontImage size their
    // canvases by it.
    return face == Face::SMALL ? kSmallShapeRows : kLargeShapeRows + 2;
}

// Looks up the shape, colours its cells in two tones and then adds the edge, as a shadow or an
// outline depending on the face. The width varies by glyph: shape width plus 1 for small, plus 2
// for large.
Image glyphImage(Face face, char c, const TextStyle& style) {
    const GlyphDef* def = findGlyph(face, c);
    // Both tables contain '?', so def is never null after this line. Removing that entry from
    // either table would break every unknown code.
    if (!def) def = findGlyph(face, '?');
    if (face == Face::SMALL) {
        auto rows = splitRows(def->rows, kSmallShapeRows);
        int w = static_cast<int>(rows[0].size());
        // The extra column on the right has no ink, only shadow, and serves as the letter spacing.
        // Small 'A' is 4 columns wide and gives a 5-pixel picture.
        Image ink(w + 1, kSmallShapeRows);
        for (int y = 0; y < kSmallShapeRows; ++y)
            for (int x = 0; x < w; ++x)
                if (rows[y][x] == '#') ink.set(x, y, y < toneSplit(face) ? style.top : style.bottom);
        // The drop shadow goes under the ink, one pixel right and down.
        Image out(w + 1, kSmallShapeRows);
        for (int y = 0; y < kSmallShapeRows; ++y)
            for (int x = 0; x < w; ++x)
                if (rows[y][x] == '#') out.set(x + 1, y + 1, style.edge);
        // Drawn last so that the ink wins where the two overlap. In 'L' the shadow of stem pixel
        // (0, 3) lands on (1, 4), which is part of the foot.
        out.blit(ink, 0, 0);
        return out;
    }
    auto rows = splitRows(def->rows, kLargeShapeRows);
    int w = static_cast<int>(rows[0].size());
    // The shape sits one pixel in from every side, because outlined() draws only inside the canvas
    // and would lose the outline along any edge the ink touched.
    Image ink(w + 2, kLargeShapeRows + 2);
    // The tone is chosen by the shape row y, not by the shifted row y + 1, so the split stays in
    // the middle of the capitals.
    for (int y = 0; y < kLargeShapeRows; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[y][x] == '#') ink.set(x + 1, y + 1, y < toneSplit(face) ? style.top : style.bottom);
    // Corners are included, so diagonal strokes such as those of 'X' get a closed outline.
    // outlined() treats magenta as transparent, so ink in that colour would get no outline.
    return outlined(ink, style.edge, true);
}

// Adds up the widths of the rendered glyphs, spacing included. In the small face "A !" gives 5 + 4
// + 4 = 13, the space counting as a '!'. Empty text gives 0.
int textWidth(Face face, const std::string& text) {
    // Colours have no effect on a glyph's width, so these are arbitrary.
    TextStyle any{kWhite, kWhite, kInk};
    int w = 0;
    for (char c : text)
        w += glyphImage(face, c == ' ' ? '!' : c, any).width();
    return w;
}

Image textImage(Face face, const std::string& text, const TextStyle& style) {
    // Empty text still yields a picture, one pixel wide and of the face's full height.
    Image out(std::max(1, textWidth(face, text)), faceRows(face));
    int x = 0;
    for (char c : text) {
        // The space substitution and the advance by g.width() must match textWidth, which sized
        // the canvas; if they differed, the text would overrun it or leave a gap at the end.
        Image g = glyphImage(face, c == ' ' ? '!' : c, style);
        if (c != ' ') out.blit(g, x, 0);
        x += g.width();
    }
    return out;
}

namespace {

// A font image: 2-pixel marker runs around doubled glyph bodies, magenta elsewhere.
Image fontImage(Face face, const TextStyle& style) {
    // The glyphs are rendered first and kept, because the sheet's width is known only once all of
    // them have been measured.
    std::vector<Image> bodies;
    // Starts at 2 for the magenta run before the first glyph; each body then adds its own width
    // plus the run that follows it.
    int width = 2;
    for (int code = 33; code <= 126; ++code) {
        bodies.push_back(glyphImage(face, static_cast<char>(code), style).scaledUp(2));
        width += bodies.back().width() + 2;
    }
    const int textHeight = faceRows(face) * 2;
    // One row more than the doubled glyphs, for the marker row: 13 pixels high for the small face
    // and 21 for the large.
    Image img(width, textHeight + 1, kMagenta);
    // In the small face '!' is 4 pixels wide, so its doubled body covers x 2-9, the next run is
    // 10-11 and '"' starts at 12. After the last body two columns stay magenta and close its
    // marker.
    int x = 0;
    for (const auto& body : bodies) {
        x += 2; // the run before this glyph stays magenta
        // Non-marker pixels of row 0 above a body: a dark mark, never read as a run.
        for (int i = 0; i < body.width(); ++i)
            img.set(x + i, 0, kInk);
        // Placed from row 1 down, so magenta inside a glyph never reaches the marker row.
        img.blit(body, x, 1);
        x += body.width();
    }
    return img;
}

} // namespace
} // namespace art

// Writes each face twice, once for the menu and once for the game. The shapes and the layout are
// the same in both; only the colours differ.
void generateFonts(Output& out) {
    using namespace art;
    // Fields are top tone, bottom tone and edge. The same edge ink becomes a drop shadow in the
    // small styles and an outline in the large ones.
    const TextStyle menuSmall{kWhite, kGrey[3], kInk};
    const TextStyle menuLarge{kWhite, kSky[2], kInk};
    const TextStyle gameSmall{kGold[3], kGold[2], kInk};
    const TextStyle gameLarge{kGold[3], kOrange[3], kInk};
    out.write("gfx/packs/Classic/menu/menu_font_small.png", fontImage(Face::SMALL, menuSmall).pngBytes());
    out.write("gfx/packs/Classic/menu/menu_font_large.png", fontImage(Face::LARGE, menuLarge).pngBytes());
    out.write("gfx/packs/Classic/fonts/font_small.png", fontImage(Face::SMALL, gameSmall).pngBytes());
    out.write("gfx/packs/Classic/fonts/font_large.png", fontImage(Face::LARGE, gameLarge).pngBytes());
}
