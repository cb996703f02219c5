#pragma once

// The scenery's names for the master palette's colours (art_palette.h): tiles, backgrounds,
// menus and fonts draw with these flat names, sprites with the ramps themselves, and both
// end up on the same set of colours. Lower numbers are darker.

#include "art/palette.h"
#include "art/image.h"

namespace art2 {

// Neutrals.
constexpr Rgb kBlack = art::kBlack;
constexpr Rgb kInk = art::kInk; // the common outline
constexpr Rgb kGrey1 = art::kGrey[0];
constexpr Rgb kGrey2 = art::kGrey[1];
constexpr Rgb kGrey3 = art::kGrey[2];
constexpr Rgb kGrey4 = art::kGrey[3];
constexpr Rgb kGrey5 = art::kGreyPale;
constexpr Rgb kWhite = art::kWhite;

// Greens.
constexpr Rgb kGreen0 = art::kGreenDeep;
constexpr Rgb kGreen1 = art::kGreen[0];
constexpr Rgb kGreen2 = art::kGreen[1];
constexpr Rgb kGreen3 = art::kGreen[2];
constexpr Rgb kGreen4 = art::kGreen[3];

// Earth and wood.
constexpr Rgb kBrown0 = art::kBrownDeep;
constexpr Rgb kBrown1 = art::kBrown[0];
constexpr Rgb kBrown2 = art::kBrown[1];
constexpr Rgb kBrown3 = art::kBrown[2];
constexpr Rgb kBrown4 = art::kBrown[3];

// Sand.
constexpr Rgb kSand1 = art::kSand[0];
constexpr Rgb kSand2 = art::kSand[1];
constexpr Rgb kSand3 = art::kSand[2];
constexpr Rgb kSand4 = art::kSand[3];

// Blues and sky.
constexpr Rgb kBlue0 = art::kBlueDeep;
constexpr Rgb kBlue1 = art::kBlue[0];
constexpr Rgb kBlue2 = art::kBlue[1];
constexpr Rgb kBlue3 = art::kBlue[2];
constexpr Rgb kBlue4 = art::kSky[1];
constexpr Rgb kSky1 = art::kSky[0];
constexpr Rgb kSky2 = art::kSky[1];
constexpr Rgb kSky3 = art::kSky[2];
constexpr Rgb kSky4 = art::kSky[3];

// Cyan and ice.
constexpr Rgb kCyan1 = art::kCyan[0];
constexpr Rgb kCyan2 = art::kCyan[1];
constexpr Rgb kCyan3 = art::kCyan[2];
constexpr Rgb kIce1 = art::kIce[1];
constexpr Rgb kIce2 = art::kIce[2];
constexpr Rgb kIce3 = art::kIce[3];

// Reds, oranges, yellows.
constexpr Rgb kRed0 = art::kRedDeep;
constexpr Rgb kRed1 = art::kRed[0];
constexpr Rgb kRed2 = art::kRed[1];
constexpr Rgb kRed3 = art::kRed[2];
constexpr Rgb kOrange1 = art::kOrange[1];
constexpr Rgb kOrange2 = art::kOrange[2];
constexpr Rgb kOrange3 = art::kOrange[3];
constexpr Rgb kYellow1 = art::kGold[1];
constexpr Rgb kYellow2 = art::kGold[2];
constexpr Rgb kYellow3 = art::kGold[3];

// Purples and pinks.
constexpr Rgb kPurple0 = art::kInk;
constexpr Rgb kPurple1 = art::kPurple[0];
constexpr Rgb kPurple2 = art::kPurple[1];
constexpr Rgb kPurple3 = art::kPurple[2];
constexpr Rgb kPurple4 = art::kPurple[3];
constexpr Rgb kPink1 = art::kPink[0];
constexpr Rgb kPink2 = art::kPink[1];
constexpr Rgb kPink3 = art::kPink[2];

// Ghostly green.
constexpr Rgb kGhost1 = art::kMint[0];
constexpr Rgb kGhost2 = art::kMint[1];
constexpr Rgb kGhost3 = art::kMint[3];

// The four player colours, in colour-scheme order 0..3: the ramps of the skin palette.
constexpr Rgb kPlayerDark[4] = {art::kPlayer[0][0], art::kPlayer[1][0], art::kPlayer[2][0],
                                art::kPlayer[3][0]};
constexpr Rgb kPlayer[4] = {art::kPlayer[0][2], art::kPlayer[1][2], art::kPlayer[2][2], art::kPlayer[3][2]};
constexpr Rgb kPlayerLight[4] = {art::kPlayer[0][3], art::kPlayer[1][3], art::kPlayer[2][3],
                                 art::kPlayer[3][3]};

// Colours of the ten warp connections (warp marks of previews and thumbnails).
constexpr Rgb kWarpColour[10] = {art::kRed[2],    art::kBlue[2],   art::kYellow[2], art::kGreen[2],
                                 art::kOrange[2], art::kPurple[2], art::kCyan[1],   art::kPink[2],
                                 art::kGrey[3],   art::kBrown[1]};

// Far scenery: muted tones that sit behind the play without competing with it.
constexpr Rgb kFarHill1 = art::kMint[0]; // distant hills, rim
constexpr Rgb kFarHill2 = art::kMint[1];
constexpr Rgb kFarHill3 = art::kMint[2];
constexpr Rgb kNearHill1 = art::kMeadow[0];
constexpr Rgb kNearHill2 = art::kMeadow[1];
constexpr Rgb kNearHill3 = art::kMeadow[2];
constexpr Rgb kDusk1 = art::kDusk[0];
constexpr Rgb kDusk2 = art::kDusk[1];
constexpr Rgb kDusk3 = art::kDusk[2];
constexpr Rgb kDusk4 = art::kDusk[3];
constexpr Rgb kDusk5 = art::kSkin[2];
constexpr Rgb kNight0 = art::kNight[0];
constexpr Rgb kNight1 = art::kNight[1];
constexpr Rgb kNight2 = art::kNight[2];
constexpr Rgb kNight3 = art::kNight[3];
constexpr Rgb kDungeon0 = art::kDungeon[0];
constexpr Rgb kDungeon1 = art::kDungeon[1];
constexpr Rgb kDungeon2 = art::kDungeon[2];
constexpr Rgb kDungeon3 = art::kDungeon[3];
constexpr Rgb kRock0 = art::kRock[0];
constexpr Rgb kRock1 = art::kRock[1];
constexpr Rgb kRock2 = art::kRock[2];
constexpr Rgb kRock3 = art::kRock[3];
constexpr Rgb kRock4 = art::kBrown[2];

} // namespace art2
