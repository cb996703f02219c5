#pragma once

// The catalogue of player skins: the ".bmp" files of "gfx/skins/", ordered by display
// name. A player's skin is a position in this catalogue.

#include <string>
#include <vector>

struct SkinListNode {
    std::string name; // display name
    std::string path; // the skin file's full path
};

class SkinList {
  public:
    // A missing or unreadable "gfx/skins/" gives an empty catalogue, silently.
    SkinList();
    ~SkinList();
    SkinList(const SkinList&) = delete;
    SkinList& operator=(const SkinList&) = delete;

    int GetCount() const { return (int)skins.size(); }
    // Display name / full path of skin i, owned by the catalogue; null when i is not
    // below the count.
    const char* GetSkinName(unsigned int i) const;
    const char* GetIndex(unsigned int i) const;

  private:
    // Ascending display names; equal names keep the order the directory yielded them.
    std::vector<SkinListNode*> skins;
};

extern SkinList skinlist; // the player skins of "gfx/skins/"
