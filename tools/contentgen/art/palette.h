#pragma once

// The master palette: every picture the generator draws (sprites, skins, tiles, backgrounds,
// menus, fonts) takes its colours from here. Strong, readable colours in ramps of
// dark-to-light shades, one ink for outlines, the four player colours that every per-colour
// sprite, menu graphic and the skin palette share, and the four switch colours.

#include "art/image.h"

namespace art {

// Ramps run from the darkest shade [0] to the lightest [3].
struct Ramp {
    Rgb c[4];
    constexpr const Rgb& operator[](int i) const { return c[i]; }
};

constexpr Rgb kInk{24, 18, 34}; // outlines
constexpr Rgb kWhite{244, 244, 236};
constexpr Rgb kBlack{8, 8, 16};
constexpr Rgb kPureBlack{0, 0, 0}; // the screen itself: the fade shade and the splash logo's ground

constexpr Ramp kGrey{{{60, 60, 76}, {104, 104, 120}, {156, 156, 172}, {208, 208, 220}}};
constexpr Ramp kRed{{{112, 20, 36}, {188, 40, 48}, {236, 84, 68}, {252, 160, 136}}};
constexpr Ramp kOrange{{{144, 60, 16}, {220, 108, 24}, {248, 164, 48}, {252, 216, 120}}};
constexpr Ramp kYellow{{{156, 108, 12}, {224, 176, 24}, {248, 224, 72}, {252, 248, 176}}};
constexpr Ramp kGreen{{{24, 88, 44}, {36, 148, 60}, {104, 204, 72}, {184, 240, 128}}};
constexpr Ramp kCyan{{{16, 84, 108}, {28, 148, 176}, {84, 208, 224}, {176, 244, 244}}};
constexpr Ramp kBlue{{{32, 44, 128}, {48, 92, 208}, {96, 152, 244}, {176, 212, 252}}};
constexpr Ramp kPurple{{{64, 28, 108}, {120, 56, 172}, {172, 108, 224}, {224, 180, 248}}};
constexpr Ramp kPink{{{128, 28, 88}, {200, 60, 136}, {244, 120, 180}, {252, 196, 224}}};
constexpr Ramp kBrown{{{72, 40, 24}, {124, 76, 40}, {176, 120, 68}, {224, 176, 116}}};
constexpr Ramp kSkin{{{132, 72, 52}, {192, 120, 84}, {240, 176, 128}, {252, 216, 180}}};
constexpr Ramp kStone{{{56, 60, 56}, {100, 108, 96}, {148, 156, 140}, {200, 204, 188}}};
constexpr Ramp kIce{{{72, 124, 184}, {128, 184, 232}, {188, 228, 252}, {236, 250, 252}}};
constexpr Ramp kGold{{{140, 92, 8}, {216, 156, 16}, {252, 212, 48}, {252, 244, 168}}};

// Deeper and paler steps of the hues, for large areas of scenery.
constexpr Rgb kGreyPale{226, 226, 234};
constexpr Rgb kRedDeep{74, 12, 24};
constexpr Rgb kGreenDeep{15, 58, 36};
constexpr Rgb kBlueDeep{20, 28, 80};
constexpr Rgb kBrownDeep{46, 26, 20};

// Scenery ramps: skies, hills, rock and walls behind the play, and the menu panels. They
// reuse the hue ramps' shades where a step would only repeat one.
constexpr Ramp kSky{{kBlue[2], {128, 192, 248}, kBlue[3], {208, 236, 248}}};
constexpr Ramp kSand{{kBrown[2], {216, 160, 80}, {240, 200, 120}, {248, 228, 168}}};
constexpr Ramp kClay{{{106, 48, 24}, {176, 90, 48}, {208, 122, 72}, kSkin[2]}};            // mesas
constexpr Ramp kMeadow{{{40, 112, 76}, {84, 168, 104}, {128, 204, 128}, kGreen[3]}};       // near hills
constexpr Ramp kMint{{{76, 154, 140}, {120, 196, 168}, {156, 220, 188}, {192, 248, 224}}}; // far hills, haze
constexpr Ramp kMoss{{{30, 74, 58}, {58, 122, 86}, {90, 140, 106}, {114, 164, 126}}};      // muted greens
constexpr Ramp kDusk{{{42, 26, 72}, {90, 42, 104}, {168, 72, 120}, {232, 120, 104}}};
constexpr Ramp kNight{{{8, 12, 36}, {16, 24, 64}, {28, 42, 92}, {44, 64, 124}}};
constexpr Ramp kViolet{{{42, 32, 56}, {60, 46, 80}, {74, 58, 96}, {106, 88, 136}}}; // caves, dusk hills
constexpr Rgb kVioletPale{122, 104, 154};
constexpr Rgb kVioletMist{156, 140, 188};
constexpr Ramp kCinder{{{32, 20, 22}, {58, 42, 46}, {92, 70, 72}, {122, 98, 102}}}; // cooled lava rock
constexpr Ramp kCoral{{{122, 36, 64}, {154, 58, 80}, {184, 76, 92}, {216, 106, 106}}};
constexpr Ramp kSteel{{{58, 70, 112}, {74, 90, 132}, {90, 108, 152}, {138, 160, 200}}}; // snowy rock
constexpr Ramp kDungeon{{kInk, {34, 28, 44}, {50, 42, 62}, kGrey[0]}};
constexpr Ramp kRock{{{28, 18, 14}, kBrown[0], {90, 60, 38}, kBrown[1]}};
constexpr Ramp kNavy{{kBlueDeep, kBlue[0], {52, 72, 168}, {108, 132, 216}}};        // menu panels
constexpr Ramp kSlate{{{42, 42, 52}, {68, 68, 78}, {86, 86, 94}, {118, 118, 126}}}; // greyed panels

// The four player colours, in the order of the colour schemes 0-3.
constexpr int kPlayerColours = 4;
constexpr Ramp kPlayer[kPlayerColours] = {kRed, kBlue, kGreen, kYellow};

// The four switch colours of the on/off switches and switch blocks (not player colours).
constexpr Ramp kSwitch[4] = {kOrange, kPurple, kCyan, kPink};

// Colours of the ten warp connections (warp marks of previews and thumbnails).
constexpr Rgb kWarpColour[10] = {kRed[2],    kBlue[2], kYellow[2], kGreen[2], kOrange[2],
                                 kPurple[2], kCyan[1], kPink[2],   kGrey[3],  kBrown[1]};

// Source colours of the skin palette, row 0 of palette.bmp: skins paint with these and the
// game repaints them per player colour scheme and look. They are neutral on their own, so a
// skin still reads when no palette is loaded.
namespace skin {
constexpr Rgb kTeam0{64, 64, 72};    // player colour, darkest
constexpr Rgb kTeam1{100, 100, 110}; // player colour, shade
constexpr Rgb kTeam2{146, 146, 156}; // player colour, main
constexpr Rgb kTeam3{196, 196, 204}; // player colour, highlight
constexpr Rgb kOutline{22, 20, 30};  // the outline, tinted in some looks
constexpr Rgb kBody0{176, 150, 126}; // a tintable neutral for bellies, gloves, faces: shade
constexpr Rgb kBody1{226, 204, 178}; // the same, light
constexpr Rgb kShine{250, 250, 250}; // eye whites and glints
constexpr int kCount = 8;
// The plain look of the tintable neutral (kBody0, kBody1) in every colour scheme.
constexpr Rgb kBodyShade{196, 164, 132};
constexpr Rgb kBodyLight{240, 216, 184};
constexpr Rgb kSources[kCount] = {kTeam0, kTeam1, kTeam2, kTeam3, kOutline, kBody0, kBody1, kShine};
} // namespace skin

// The same hue one step lighter: the ramp's upper three shades and white.
constexpr Ramp paler(const Ramp& r) {
    return Ramp{{r[1], r[2], r[3], kWhite}};
}

// Blends of two colours: only the skin palette's looks use them (tints of a whole scheme).
inline Rgb mix(Rgb a, Rgb b, int percentB) {
    auto m = [&](int x, int y) { return static_cast<uint8_t>((x * (100 - percentB) + y * percentB) / 100); };
    return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

inline Ramp mix(const Ramp& a, Rgb b, int percentB) {
    return Ramp{
        {mix(a[0], b, percentB), mix(a[1], b, percentB), mix(a[2], b, percentB), mix(a[3], b, percentB)}};
}

} // namespace art
