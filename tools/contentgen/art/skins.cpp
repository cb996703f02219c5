// Player skins, the two mode skins and the skin palette.
//
// A skin is 192x32: six 32x32 poses (stand, run, jump, skid, death, squished). The parts
// that take a player's colour are painted in the palette's source colours; the palette
// gives, per colour scheme, nine looks of those sources (plain, three star-power flashes,
// shielded, tagged, two star-holder looks, frozen). The player's colour covers most of every
// pose (body, clothes or armour; at least a third of the opaque pixels, the flattened pose
// included), so four players of one skin are told apart at a glance; the outline and the
// fixed details (eyes, face, beak, steel) stay what makes the character.
#include "art/characters.h"
#include "art/draw.h"
#include "contentgen.h"

namespace art {
namespace {

// ---- The palette ----

struct Look {
    Ramp team;
    Rgb outline, body0, body1, shine;
};

Look lookOf(int scheme, int variant) {
    const Ramp& t = kPlayer[scheme];
    const Rgb body0 = skin::kBodyShade, body1 = skin::kBodyLight;
    Look l{t, kInk, body0, body1, kWhite};
    switch (variant) {
    case 1: // star power: a pale flash
        l.team = mix(t, kWhite, 55);
        l.body0 = mix(body0, kWhite, 40);
        l.body1 = mix(body1, kWhite, 40);
        break;
    case 2: // star power: deep
        l.team = mix(t, kBlack, 35);
        break;
    case 3: // star power: gold
        l.team = kGold;
        l.body0 = mix(body0, kGold[2], 30);
        l.body1 = mix(body1, kGold[3], 30);
        break;
    case 4: // shielded: paler, with a glowing outline
        l.team = mix(t, kWhite, 35);
        l.outline = mix(t[3], kWhite, 50);
        l.body0 = mix(body0, kWhite, 25);
        l.body1 = mix(body1, kWhite, 25);
        break;
    case 5: // tagged: darkened
        l.team = mix(t, kBlack, 55);
        l.outline = kBlack;
        l.body0 = mix(body0, kBlack, 40);
        l.body1 = mix(body1, kBlack, 40);
        l.shine = kGrey[3];
        break;
    case 6: // star holder, one style: a gold outline
        l.outline = kGold[2];
        break;
    case 7: // star holder, the other style: bright, with a pale outline
        l.team = mix(t, kWhite, 20);
        l.outline = kYellow[3];
        break;
    case 8: // frozen
        l.team = kIce;
        l.outline = kSteel[0];
        l.body0 = mix(body0, kIce[1], 60);
        l.body1 = mix(body1, kIce[2], 60);
        l.shine = kIce[3];
        break;
    default:
        break;
    }
    return l;
}

Image palette() {
    Image img(skin::kCount, 37);
    for (int k = 0; k < skin::kCount; ++k)
        img.set(k, 0, skin::kSources[k]);
    for (int s = 0; s < kPlayerColours; ++s)
        for (int v = 0; v < 9; ++v) {
            const Look l = lookOf(s, v);
            const Rgb row[skin::kCount] = {l.team[0], l.team[1], l.team[2], l.team[3],
                                           l.outline, l.body0,   l.body1,   l.shine};
            for (int k = 0; k < skin::kCount; ++k)
                img.set(k, 1 + 9 * s + v, row[k]);
        }
    return img;
}

// ---- Poses ----

Palette skinPalette(const Character& c) {
    Palette p{{'K', skin::kOutline}, {'1', skin::kTeam0}, {'2', skin::kTeam1},
              {'3', skin::kTeam2},   {'4', skin::kTeam3}, {'b', skin::kBody0},
              {'B', skin::kBody1},   {'w', skin::kShine}, {'X', kBlack}};
    for (const auto& [ch, rgb] : c.colours)
        p[ch] = rgb;
    return p;
}

enum Legs { STAND, RUN, JUMP, SKID };

// The legs, rows 12-14 of a pose; f and F stand for the character's shoe colours.
const Grid kLegs[4] = {
    {"....KFfK.KFfK...", "...KFffK.KFffK..", "...KKKKK.KKKKK.."},
    {"...KFfK...KFfK..", "..KFffK...KFffK.", "..KKKKK....KKKKK"},
    {"...KFfK..KFfK...", "..KFfK....KFfK..", "..KKK......KKK.."},
    {".....KFfK..KFfK.", "....KFffK..KFffK", "....KKKKK..KKKKK"},
};

Image legs(const Character& c, Legs l) {
    Grid g = kLegs[l];
    for (auto& row : g)
        for (auto& ch : row)
            ch = ch == 'f' ? c.foot : (ch == 'F' ? c.footLight : ch);
    return fromGrid(g, skinPalette(c));
}

// The body; with shut eyes the eye is painted over in the colour beside it and crossed by a
// short line.
Image body(const Character& c, bool eyesShut = false) {
    Grid g = c.body;
    if (eyesShut) {
        int top = -1, bottom = -1;
        for (int y = 0; y < static_cast<int>(g.size()); ++y)
            for (auto& ch : g[y])
                if (ch == 'w' || ch == 'X') {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
        for (int y = 0; y < static_cast<int>(g.size()); ++y) {
            std::string& row = g[y];
            const size_t first = row.find_first_of("wX");
            if (first == std::string::npos) continue;
            const char skin = first > 0 ? row[first - 1] : 'K';
            for (auto& ch : row)
                if (ch == 'w' || ch == 'X') ch = y == (top + bottom) / 2 ? 'K' : skin;
        }
    }
    return fromGrid(g, skinPalette(c));
}

// Pose 5: the standing pose pressed flat onto the floor (the frame's bottom rows). Its
// outline is left out and five rows of what it held (body, clothes, shoes) are spread over a
// flat, wide pancake that takes one outline of its own, so the corpse shows the same colours
// as the living body instead of a heap of outline.
Image squashed(const Image& stand) {
    std::vector<std::vector<Rgb>> rows;
    for (int y = 0; y < stand.height(); ++y) {
        std::vector<Rgb> row;
        for (int x = 0; x < stand.width(); ++x)
            if (const Rgb c = stand.get(x, y); c != kMagenta && c != skin::kOutline) row.push_back(c);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    Image img(16, 16);
    if (rows.empty()) return img;
    constexpr int kRows = 5;
    constexpr int kWidth[kRows] = {9, 12, 14, 14, 14}; // from the top; the bottom lies on the floor
    const int n0 = static_cast<int>(rows.size());
    for (int y = 0; y < kRows; ++y) {
        const std::vector<Rgb>& row = rows[((2 * y + 1) * n0) / (2 * kRows)];
        const int n = static_cast<int>(row.size()), w = kWidth[y], x0 = (16 - w) / 2;
        for (int x = 0; x < w; ++x)
            img.set(x0 + x, 15 - kRows + y, row[std::min(n - 1, (2 * x + 1) * n / (2 * w))]);
    }
    return outlined(img, skin::kOutline);
}

Image pose(const Character& c, int p) {
    Image img(16, 16);
    switch (p) {
    case 0:
        img.blit(body(c), 0, 0);
        img.blit(legs(c, STAND), 0, 12);
        break;
    case 1: // running: a lower stride and a lean forward
        img.blit(body(c), 1, 1);
        img.blit(legs(c, RUN), 0, 12);
        break;
    case 2: // jumping: stretched up, legs spread
        img.blit(legs(c, JUMP), 0, 12);
        img.blit(body(c), 0, 0);
        break;
    case 3: { // skidding right while turned to face left, leaning back
        Image left = body(c).mirrored();
        img.blit(left, 1, 1);
        img.blit(legs(c, SKID), 0, 12);
        break;
    }
    case 4: { // knocked out, tumbling upside down
        Image up(16, 16);
        up.blit(body(c, true), 0, 1);
        up.blit(legs(c, JUMP), 0, 13);
        img = flippedVertically(up);
        break;
    }
    default:
        return squashed(pose(c, 0));
    }
    return img;
}

Image skinSheet(const Character& c) {
    Image sheet(192, 32);
    for (int p = 0; p < 6; ++p)
        placeDoubled(sheet, pose(c, p), 32 * p, 0);
    return sheet;
}

} // namespace
} // namespace art

void generateSkins(Output& out) {
    using namespace art;
    out.write("gfx/packs/Classic/palette.bmp", palette().bmp24Bytes());
    for (const Character& c : playerCharacters())
        out.write(std::string("gfx/skins/") + c.file + ".bmp", skinSheet(c).bmp24Bytes());
    for (const Character* c : {&chickenCharacter(), &fusebudCharacter()})
        out.write(std::string("gfx/packs/Classic/") + c->file + ".bmp", skinSheet(*c).bmp24Bytes());
}
