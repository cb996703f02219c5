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
         'b',
         'B'},
        {"Hopbrawl_Bolt",
         {
             "........K.......",
             ".......K4K......",
             "........K.......",
             "...KKKKKKKKKK...",
             "..KEEEEEEEEEeK..",
             "..KEEEEKKKKKKK..",
             "..KEEEK444w4KK..",
             "..KEEEK33333KK..",
             "..KEEEEKKKKKKK..",
             "..KeeeeeeeeeeK..",
             "..KEKK3443KKeK..",
             "..KeKE3223EKeK..",
             "...KKeeeeeeKK...",
         },
         {{'E', kGrey[2]}, {'e', kGrey[1]}},
         'e',
         'E'},
        {"Hopbrawl_Fennik",
         {
             "....KK....KK....",
             "...KoK...KoOK...",
             "...KoOKKKKOOK...",
             "...KOOOOOOOOK...",
             "..KOOOOOOwXOOK..",
             "..KOOOOOOwXBBK..",
             "KKKOOOOOOOBBBXK.",
             "KoOKOOOOOBBBBK..",
             "KoOOK33333334K..",
             ".KoOK44333332K..",
             ".KoK2KOOOOOK2K..",
             "..KK.KOOOOBK....",
             ".....KOOOOOK....",
         },
         {{'O', kOrange[2]}, {'o', kOrange[1]}},
         '2',
         '3'},
        {"Hopbrawl_Tinkle",
         {
             "....KKK.........",
             "...K443K........",
             "...K3K43K.......",
             "....KKKKKKK.....",
             "...KlEEEEEeK....",
             "..KlEEEEEEEeK...",
             "..KEEEKKKKKeK...",
             "..KEEEKwXKKeK...",
             "..KEEEEEEEEeK...",
             "...KeeeeeeeK....",
             "..KK3343333KK...",
             "..KeK33433KeK...",
             "...KK33333KK....",
         },
         {{'E', kGrey[2]}, {'e', kGrey[1]}, {'l', kGrey[3]}},
         'e',
         'E'},
        {"Hopbrawl_Waddle",
         {
             "................",
             "......KKKK......",
             ".....K3344K.....",
             "....K333344K....",
             "....K33wX33K....",
             "....K33wXKKKK...",
             "...K3333KyyyyK..",
             "...K333BBKKKK...",
             "..K23BBBBBK.....",
             "..K2BBBBBBBK....",
             "..K2BBBBBBBK....",
             "...K2BBBBBK.....",
             "....KK222KK.....",
         },
         {{'y', kOrange[2]}, {'Y', kOrange[3]}},
         'y',
         'Y'},
        {"Hopbrawl_Nyx",
         {
             "................",
             ".....KKKKKK.....",
             "....KddddddK....",
             "...KddddddddK...",
             "KK.K444444444K..",
             "K4KK4ddsswXsK...",
             ".K44KddsswXsK...",
             "..KKKddddddddK..",
             "....KdddddddK...",
             "...KdddddddddK..",
             "...Kd3333333dK..",
             "...KddddddddK...",
             "....KddddddK....",
         },
         {{'d', kSlate[0]}, {'D', kSteel[0]}, {'s', kSkin[2]}},
         'd',
         'D'},
    };
    return all;
}

inline const Character& chickenCharacter() {
    static const Character c = {"modeskins/chicken",
                                {
                                    "................",
                                    ".......KK.......",
                                    "......K33K......",
                                    ".....KK34KK.....",
                                    "....KBBBBBBK....",
                                    "....KBBBwXBK....",
                                    "....KBBBwXBKK...",
                                    "....KBBBBBKyyK..",
                                    ".KK.KBBBBBK3KK..",
                                    "KbBKBBBBBBBK....",
                                    "KbbBBBBBBBBBK...",
                                    ".KbbbBBBBBBK....",
                                    "..KKKbbbbbKK....",
                                },
                                {{'y', kOrange[2]}, {'Y', kOrange[3]}},
                                'y',
                                'Y'};
    return c;
}

inline const Character& fusebudCharacter() {
    static const Character c = {
        "modeskins/fusebud",
        {
            ".........Y......",
            "........YWY.....",
            ".........Kn.....",
            "......KKKeKK....",
            "....KKxxxxxxKK..",
            "...KxeexxxxxxxK.",
            "..KxeWexxxwwxxK.",
            "..KxeexxxxwXxxzK",
            "..KxxxxxxxwXxxzK",
            "..K33333333333zK",
            "..K44444444444zK",
            "...KxxxxxxxxzzK.",
            "....KKzzzzzzKK..",
        },
        {{'x', kGrey[0]}, {'z', kInk}, {'e', kGrey[1]}, {'W', kWhite}, {'Y', kYellow[2]}, {'n', kBrown[2]}},
        '2',
        '3'};
    return c;
}

} // namespace art
