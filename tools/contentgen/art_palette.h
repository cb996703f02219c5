#pragma once

// The master palette of the game's sprites and skins: strong, readable colours in ramps of
// dark-to-light shades, one ink for outlines, and the four player colours that every
// per-colour sprite and the skin palette share.

#include "image.h"

namespace art {

// Ramps run from the darkest shade [0] to the lightest [3].
struct Ramp {
    Rgb c[4];
    const Rgb& operator[](int i) const { return c[i]; }
};

constexpr Rgb kInk{24, 18, 34}; // outlines
constexpr Rgb kWhite{244, 244, 236};
constexpr Rgb kBlack{8, 8, 16};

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

// The four player colours, in the order of the colour schemes 0-3.
constexpr int kPlayerColours = 4;
constexpr Ramp kPlayer[kPlayerColours] = {kRed, kBlue, kGreen, kYellow};

// The four switch colours of the on/off switches and switch blocks (not player colours).
constexpr Ramp kSwitch[4] = {kOrange, kPurple, kCyan, kPink};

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
constexpr Rgb kSources[kCount] = {kTeam0, kTeam1, kTeam2, kTeam3, kOutline, kBody0, kBody1, kShine};
} // namespace skin

inline Rgb mix(Rgb a, Rgb b, int percentB) {
    auto m = [&](int x, int y) { return static_cast<uint8_t>((x * (100 - percentB) + y * percentB) / 100); };
    return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

inline Ramp mix(const Ramp& a, Rgb b, int percentB) {
    return Ramp{
        {mix(a[0], b, percentB), mix(a[1], b, percentB), mix(a[2], b, percentB), mix(a[3], b, percentB)}};
}

} // namespace art
