#pragma once

// Which look of the skin a player shows this frame.

#include <cstdint>

class CPlayer;

// The source x of the colour variant a player shows this frame (each skin frame holds nine
// 32-pixel variants side by side): the star flash, tagged, the star holder by star type, frozen
// by another team's clock, shielded, else the plain one. The move step stores it in
// variantoffsetx every frame before its state step.
int16_t ChooseVariantOffset(const CPlayer& player);
