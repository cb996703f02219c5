// The catalogue of player skins, ordered by display name.

#include "platform/skinlist.h"

#include "platform/dirlist.h"
#include "platform/path.h"

SkinList::SkinList() {
    DirectoryListing listing(convertPath("gfx/skins/"), ".bmp");
    std::string file;
    while (listing(file)) {
        SkinListNode* node = new SkinListNode{stripCreatorAndDotMap(file), listing.fullName(file)};

        // Before the first greater name, so a new node follows every equal one.
        auto at = skins.begin();
        while (at != skins.end() && !(node->name < (*at)->name))
            ++at;
        skins.insert(at, node);
    }
}

SkinList::~SkinList() {
    for (SkinListNode* node : skins)
        delete node;
}

const char* SkinList::GetSkinName(unsigned int i) const {
    return i < skins.size() ? skins[i]->name.c_str() : nullptr;
}

const char* SkinList::GetIndex(unsigned int i) const {
    return i < skins.size() ? skins[i]->path.c_str() : nullptr;
}
