// Conversion tables for maps made before the current tile set and background names.

#include "map/map.h"

// The tile of the current set for each tile number of the 1.6 set (20 tiles per row).
const int16_t g_iTileConversion[300] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,
    10,  11,  12,  13,  14,  15,  575, 670, 702, 703, // 0-19
    32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
    42,  43,  44,  45,  46,  47,  332, 331, 330, 637, // 20-39
    64,  65,  66,  67,  68,  69,  70,  71,  72,  73,
    74,  75,  76,  77,  78,  79,  365, 299, 366, 853, // 40-59
    537, 595, 505, 658, 659, 656, 657, 774, 775, 776,
    540, 96,  97,  98,  643, 644, 645, 26,  27,  506, // 60-79
    122, 123, 124, 690, 691, 688, 689, 745, 746, 747,
    569, 128, 129, 130, 704, 677, 907, 90,  91,  572, // 80-99
    931, 602, 539, 885, 728, 729, 730, 731, 186, 187,
    188, 160, 161, 162, 736, 192, 194, 30,  31,  898, // 100-119
    737, 738, 739, 800, 760, 761, 762, 763, 218, 219,
    220, 864, 865, 509, 768, 224, 226, 62,  63,  930, // 120-139
    769, 770, 771, 508, 598, 599, 600, 507, 601, 510,
    603, 896, 897, 192, 193, 260, 259, 193, 194, 541, // 140-159
    627, 699, 697, 940, 941, 942, 860, 861, 862, 250,
    252, 543, 158, 498, 499, 500, 922, 924, 854, 886, // 160-179
    605, 125, 126, 127, 720, 721, 752, 754, 753, 722,
    723, 928, 929, 563, 531, 532, 923, 571, 882, 851, // 180-199
    309, 310, 311, 343, 278, 341, 99,  100, 101, 489,
    490, 491, 384, 385, 386, 147, 113, 148, 914, 664, // 200-219
    373, 374, 375, 376, 310, 377, 131, 132, 133, 553,
    554, 555, 416, 417, 418, 179, 145, 180, 946, 570, // 220-239
    867, 868, 869, 213, 214, 215, 163, 164, 165, 566,
    567, 568, 448, 449, 450, 863, 530, 504, 892, 883, // 240-259
    899, 900, 901, 245, 246, 247, 777, 778, 779, 250,
    251, 252, 856, 857, 858, 859, 562, 712, 893, 905, // 260-279
    908, 909, 910, 624, 625, 626, 592, 593, 594, 282,
    283, 284, 888, 889, 890, 891, 710, 711, 894, 937, // 280-299
};

// The index is the old background number, 0 to 25, and the same number also indexes
// g_iMusicCategoryConversion below, so the two tables must keep the same order and length. Number
// 3, for instance, gives "Ghost_GhostHouse.png" here and music category 5 there. Names with the
// same prefix before the underscore share one category: the four "Underground_" entries (4, 10, 17
// and 18) all map to 1, and the three "Castle_" entries (1, 6 and 23) all map to 3. The arrays
// check nothing themselves, so a number read from a map has to be in range before it is used as an
// index.
const char* const g_szBackgroundConversion[26] = {
    "Land_Classic.png",
    "Castle_Dungeon.png",
    "Desert_Pyramids.png",
    "Ghost_GhostHouse.png",
    "Underground_Cave.png",
    "Clouds_AboveTheClouds.png",
    "Castle_PlodkinHall.png",
    "Platforms_GreenSpottedHills.png",
    "Snow_SnowTrees.png",
    "Desert_Desert.png",
    "Underground_BrownRockWall.png",
    "Land_CastleWall.png",
    "Clouds_Clouds.png",
    "Land_GreenMountains.png",
    "Land_InTheTrees.png",
    "Battle_Manor.png",
    "Platforms_JaggedGreenStones.png",
    "Underground_RockWallAndPlants.png",
    "Underground_DarkPipes.png",
    "Bonus_StarryNight.png",
    "Platforms_CloudsAndWaterfalls.png",
    "Battle_PlodkinPillars.png",
    "Bonus_HillsAtNight.png",
    "Castle_CastlePillars.png",
    "Land_GreenHillsAndClouds.png",
    "Platforms_BlueSpottedHills.png",
};

// Music category of each old background number.
const int16_t g_iMusicCategoryConversion[26] = {0, 3, 8, 5, 1, 9, 3, 4, 10, 8, 1, 0, 9,
                                                0, 0, 7, 4, 1, 1, 6, 4, 7,  6, 3, 0, 4};
