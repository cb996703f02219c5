#pragma once

// The scenery colours: tiles, backgrounds, menus and fonts. One fixed set of strong colours,
// each ramp two or three steps deep (dark outline, shade, base, light), so every picture
// made from them shares one look. No colour here comes near the transparent key.

#include "image.h"

namespace art2 {

constexpr Rgb rgb(uint32_t hex) {
    return Rgb{static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex)};
}

// Neutrals.
constexpr Rgb kBlack = rgb(0x000000);
constexpr Rgb kInk = rgb(0x1a1424);     // the common outline
constexpr Rgb kInkSoft = rgb(0x2e2640); // outline inside dark scenes
constexpr Rgb kGrey1 = rgb(0x3c3a4a);
constexpr Rgb kGrey2 = rgb(0x5c5a6e);
constexpr Rgb kGrey3 = rgb(0x8a8aa0);
constexpr Rgb kGrey4 = rgb(0xbcbccc);
constexpr Rgb kGrey5 = rgb(0xe2e2ea);
constexpr Rgb kWhite = rgb(0xf8f8f0);

// Greens.
constexpr Rgb kGreen0 = rgb(0x0f3a24);
constexpr Rgb kGreen1 = rgb(0x1e6a30);
constexpr Rgb kGreen2 = rgb(0x34a040);
constexpr Rgb kGreen3 = rgb(0x6cd24a);
constexpr Rgb kGreen4 = rgb(0xb4f070);

// Earth and wood.
constexpr Rgb kBrown0 = rgb(0x2e1a14);
constexpr Rgb kBrown1 = rgb(0x5a3420);
constexpr Rgb kBrown2 = rgb(0x8a5630);
constexpr Rgb kBrown3 = rgb(0xbe8248);
constexpr Rgb kBrown4 = rgb(0xe0b070);

// Sand.
constexpr Rgb kSand1 = rgb(0xb07838);
constexpr Rgb kSand2 = rgb(0xd8a050);
constexpr Rgb kSand3 = rgb(0xf0c878);
constexpr Rgb kSand4 = rgb(0xf8e4a8);

// Blues and sky.
constexpr Rgb kBlue0 = rgb(0x141c50);
constexpr Rgb kBlue1 = rgb(0x22348c);
constexpr Rgb kBlue2 = rgb(0x3058c8);
constexpr Rgb kBlue3 = rgb(0x4c8cf0);
constexpr Rgb kBlue4 = rgb(0x8cc4f8);
constexpr Rgb kSky1 = rgb(0x5ca8f0);
constexpr Rgb kSky2 = rgb(0x80c0f8);
constexpr Rgb kSky3 = rgb(0xa8d8f8);
constexpr Rgb kSky4 = rgb(0xd0ecf8);

// Cyan and ice.
constexpr Rgb kCyan1 = rgb(0x1c7a90);
constexpr Rgb kCyan2 = rgb(0x30b0c8);
constexpr Rgb kCyan3 = rgb(0x70e0f0);
constexpr Rgb kIce1 = rgb(0x6ab0e0);
constexpr Rgb kIce2 = rgb(0xa8dcf8);
constexpr Rgb kIce3 = rgb(0xe0f6fc);

// Reds, oranges, yellows.
constexpr Rgb kRed0 = rgb(0x4a0c18);
constexpr Rgb kRed1 = rgb(0x8c1c24);
constexpr Rgb kRed2 = rgb(0xd03030);
constexpr Rgb kRed3 = rgb(0xf06a50);
constexpr Rgb kOrange1 = rgb(0xc85a10);
constexpr Rgb kOrange2 = rgb(0xf08c20);
constexpr Rgb kOrange3 = rgb(0xf8b848);
constexpr Rgb kYellow1 = rgb(0xd0a010);
constexpr Rgb kYellow2 = rgb(0xf8d830);
constexpr Rgb kYellow3 = rgb(0xf8f090);

// Purples and pinks.
constexpr Rgb kPurple0 = rgb(0x1c1030);
constexpr Rgb kPurple1 = rgb(0x3a2058);
constexpr Rgb kPurple2 = rgb(0x5e3688);
constexpr Rgb kPurple3 = rgb(0x8c5cc0);
constexpr Rgb kPurple4 = rgb(0xc09ce8);
constexpr Rgb kPink1 = rgb(0xa83068);
constexpr Rgb kPink2 = rgb(0xe05890);
constexpr Rgb kPink3 = rgb(0xf8a0c0);

// Ghostly green.
constexpr Rgb kGhost1 = rgb(0x3c8c78);
constexpr Rgb kGhost2 = rgb(0x78d8b0);
constexpr Rgb kGhost3 = rgb(0xc0f8e0);

// The four player colours, in colour-scheme order 0..3 (red, blue, yellow, green).
constexpr Rgb kPlayerDark[4] = {rgb(0x8c1c24), rgb(0x22348c), rgb(0xa07800), rgb(0x1e6a30)};
constexpr Rgb kPlayer[4] = {rgb(0xe03838), rgb(0x3c6cf0), rgb(0xf8c818), rgb(0x38b838)};
constexpr Rgb kPlayerLight[4] = {rgb(0xf89888), rgb(0x98c0f8), rgb(0xf8f090), rgb(0xa8f088)};

// The four switch colours of on/off blocks (not player colours): red, green, yellow, blue.
constexpr Rgb kSwitchDark[4] = {rgb(0x7a1020), rgb(0x106030), rgb(0x9a7000), rgb(0x14307a)};
constexpr Rgb kSwitch[4] = {rgb(0xe83848), rgb(0x30c058), rgb(0xf0c020), rgb(0x3070e8)};
constexpr Rgb kSwitchLight[4] = {rgb(0xf8a0a8), rgb(0x98f0a8), rgb(0xf8f0a0), rgb(0xa0c8f8)};

// Colours of the ten warp connections (warp marks of previews and thumbnails).
constexpr Rgb kWarpColour[10] = {rgb(0xe03838), rgb(0x3c6cf0), rgb(0xf8c818), rgb(0x38b838), rgb(0xf08c20),
                                 rgb(0x8c5cc0), rgb(0x30b0c8), rgb(0xe05890), rgb(0xbcbccc), rgb(0x8a5630)};

// Far scenery: muted tones that sit behind the play without competing with it.
constexpr Rgb kFarHill1 = rgb(0x4c9a8c); // distant hills, rim
constexpr Rgb kFarHill2 = rgb(0x78c4a8);
constexpr Rgb kFarHill3 = rgb(0x9cdcbc);
constexpr Rgb kNearHill1 = rgb(0x1c6c3c);
constexpr Rgb kNearHill2 = rgb(0x40a850);
constexpr Rgb kNearHill3 = rgb(0x74cc60);
constexpr Rgb kDusk1 = rgb(0x2a1a48);
constexpr Rgb kDusk2 = rgb(0x5a2a68);
constexpr Rgb kDusk3 = rgb(0xa84878);
constexpr Rgb kDusk4 = rgb(0xe87868);
constexpr Rgb kDusk5 = rgb(0xf8b070);
constexpr Rgb kNight0 = rgb(0x080c24);
constexpr Rgb kNight1 = rgb(0x101840);
constexpr Rgb kNight2 = rgb(0x1c2a5c);
constexpr Rgb kNight3 = rgb(0x2c407c);
constexpr Rgb kDungeon0 = rgb(0x120e18);
constexpr Rgb kDungeon1 = rgb(0x221c2c);
constexpr Rgb kDungeon2 = rgb(0x322a3e);
constexpr Rgb kDungeon3 = rgb(0x443a52);
constexpr Rgb kRock0 = rgb(0x1c120e);
constexpr Rgb kRock1 = rgb(0x3a2618);
constexpr Rgb kRock2 = rgb(0x5a3c26);
constexpr Rgb kRock3 = rgb(0x7a5636);
constexpr Rgb kRock4 = rgb(0x9a7248);

} // namespace art2
