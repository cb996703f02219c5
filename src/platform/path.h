#pragma once

// Data paths: a data-relative path made real, with a pack's per-file fall-back to
// "Classic", and small file and text helpers.

#include <cstddef>
#include <string>

// The data root ("data/"), filled by the first convertPath call of either form.
extern char RVK_Root_Data_Dir[4098];

// Data-relative path -> file-system path below the data root.
std::string convertPath(const std::string& source);
// Pack form: paths starting "gfx/packs/" or "sfx/packs/" are looked up in the chosen
// pack (a pack catalogue entry), falling back to the "Classic" pack.
std::string convertPath(const std::string& source, const std::string& pack);

bool File_Exists(const std::string fileName);
std::string convertPartialPath(const std::string& source);
std::string getDirectorySeperator();

char* strlwr(char* text);
std::string stripCreatorAndDotMap(const std::string& filename);
// Bare file name (no directory, no extension), cut to fit destsize - 1 characters.
void GetNameFromFileName(char* dest, const char* path, size_t destsize);
int GetScreenBackgroundFade();
