#pragma once

// The player characters and the two mode characters, authored facing right at half size.
// Each is a body (rows 0-12 of a 16x16 pose: head and trunk) and the legs it stands on;
// poses are put together from these in skins.cpp.
//
// Grid characters: K outline, 1-4 the player colour from dark to light, b/B the tintable
// neutral (shade, light), w eye white or glint, X pupil; other letters are each character's
// own colours, given in `colours`.

#include "art/palette.h"

#include <string>
#include <utility>
#include <vector>

namespace art {

struct Character {
    const char* file;                          // gfx/skins/<file>.bmp, or the mode skin's path
    std::vector<std::string> body;             // 13 rows
    std::vector<std::pair<char, Rgb>> colours; // the character's own colours
    char foot, footLight;                      // the colours of the shoes
};

const std::vector<Character>& playerCharacters();
const Character& chickenCharacter();
const Character& fusebudCharacter();

inline const std::vector<Character>& playerCharacters() {
    static const std::vector<Character> all = {
        // A round hopper: all body.
        {"Hopbrawl_Pip",
         {
             "................",
             "........KK......",
             ".......K4K......",
             ".....KKKKKKK....",
             "....K4433333K...",
             "...K443333wwwK..",
             "..K4333333wXXK..",
             "..K3333333wXXK..",
             "..K33333333333K.",
             "..K3333333333K..",
             "..K2333333332K..",
             "...K22333322K...",
             "....KK2222KK....",
         },
         {},
         '1',
         '2'},
        // A box-headed robot in painted armour: steel antenna, neck and rivets, a dark visor.
        {"Hopbrawl_Bolt",
         {
             "........K.......",
             ".......KEK......",
             "........K.......",
             "...KKKKKKKKKK...",
             "..K4444444443K..",
             "..K4333333332K..",
             "..K333vvvvwvK...",
             "..K3E3vvvvvvK...",
             "..K2333333332K..",
             "...KeeeeeeeeK...",
             "..K3K4E44E4K3K..",
             "..K2K333333K2K..",
             "...KK222222KK...",
         },
         {{'E', kGrey[2]}, {'e', kGrey[1]}, {'v', kBlack}},
         '2',
         '3'},
        // A big-eared desert fox, tail up, with a pale muzzle and ear linings.
        {"Hopbrawl_Fennik",
         {
             "....KK....KK....",
             "...K3K...K3bK...",
             "...K3bKKKK4bK...",
             "...K44433333K...",
             "..K443333wX33K..",
             "..K333333wXBBK..",
             "KKK3333333BBBXK.",
             "KBBK33333BBBBK..",
             "K23K333333332K..",
             ".K23K3333332K...",
             ".K2K2K33333K2K..",
             "..KK.K33332K....",
             ".....K22222K....",
         },
         {},
         '1',
         '2'},
        // A little knight: plumed helmet with a visor slit, steel gorget and gauntlets.
        {"Hopbrawl_Tinkle",
         {
             "....KKK.........",
             "...K443K........",
             "...K3K43K.......",
             "....KKKKKKK.....",
             "...K4433332K....",
             "..K443333332K...",
             "..K333KKKKK2K...",
             "..K333KwXKK2K...",
             "..K233333332K...",
             "...KEEEEEEeK....",
             "..KK3343333KK...",
             "..KeK33433KeK...",
             "...KK32222KK....",
         },
         {{'E', kGrey[2]}, {'e', kGrey[1]}},
         '1',
         '2'},
        // A penguin: coloured back and flipper, white front, orange beak and feet.
        {"Hopbrawl_Waddle",
         {
             "................",
             "......KKKK......",
             ".....K4433K.....",
             "....K443333K....",
             "....K333wX3K....",
             "....K333wXKKKK..",
             "...K33333KyyyyK.",
             "...K33333BKKKK..",
             "..K333223BBBK...",
             "..K33223BBBBK...",
             "..K23223BBBBK...",
             "...K2223BBBK....",
             "....KK2222K.....",
         },
         {{'y', kOrange[2]}, {'Y', kOrange[3]}},
         'y',
         'Y'},
        // A masked fighter in a coloured suit, the headband's tails flying behind.
        {"Hopbrawl_Nyx",
         {
             "................",
             ".....KKKKKK.....",
             "....K322222K....",
             "...K32222222K...",
             "KK.K444444444K..",
             "K4KK422sswXsK...",
             ".K44K22sswXsK...",
             "..KKK22222222K..",
             "....K3222222K...",
             "...K322222221K..",
             "...K2ddddddd1K..",
             "...K22222221K...",
             "....K222211K....",
         },
         {{'d', kSlate[0]}, {'s', kSkin[2]}},
         '1',
         '2'},
    };
    return all;
}

// The chicken of the chicken mode: coloured plumage, a red comb, orange beak and feet.
inline const Character& chickenCharacter() {
    static const Character c = {"modeskins/chicken",
                                {
                                    "................",
                                    ".......KK.......",
                                    "......KrrK......",
                                    ".....KKrRKK.....",
                                    "....K443333K....",
                                    "....K433wX3K....",
                                    "....K433wX3KK...",
                                    "....K43333KyyK..",
                                    ".KK.K33333KrKK..",
                                    "K43K3332333K....",
                                    "K3323322333BK...",
                                    ".K222333333K....",
                                    "..KKK22222KK....",
                                },
                                {{'y', kOrange[2]}, {'Y', kOrange[3]}, {'r', kRed[1]}, {'R', kRed[2]}},
                                'y',
                                'Y'};
    return c;
}

// The walking bomb: a dark shell in the player's colour with a light band, a steel cap and
// a lit fuse.
inline const Character& fusebudCharacter() {
    static const Character c = {
        "modeskins/fusebud",
        {
            ".........Y......",
            "........YWY.....",
            ".........Kn.....",
            "......KKKEKK....",
            "....KK111111KK..",
            "...K1221111111K.",
            "..K12W2111ww11K.",
            "..K1221111wX11zK",
            "..K1111111wX11zK",
            "..K33333333333zK",
            "..K44444444444zK",
            "...K11111111zzK.",
            "....KKzzzzzzKK..",
        },
        {{'E', kGrey[2]}, {'z', kInk}, {'W', kWhite}, {'Y', kYellow[2]}, {'n', kBrown[2]}},
        '2',
        '3'};
    return c;
}

} // namespace art
