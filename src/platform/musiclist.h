#pragma once

// The music catalogue: one entry per usable pack directory of "music/". A pack names its
// tracks in "Music.txt" and in category directories; the game asks the current pack for
// the next or a random track of a map by map name, background name and music category.
// Nothing here plays music: callers load the chosen path into a music slot.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum MusicCategory {
    MUSICCAT_LAND = 0,
    MUSICCAT_UNDERGROUND = 1,
    MUSICCAT_UNDERWATER = 2,
    MUSICCAT_CASTLE = 3,
    MUSICCAT_PLATFORMS = 4,
    MUSICCAT_GHOST = 5,
    MUSICCAT_BONUS = 6,
    MUSICCAT_BATTLE = 7,
    MUSICCAT_DESERT = 8,
    MUSICCAT_CLOUDS = 9,
    MUSICCAT_SNOW = 10,
    MAX_MUSIC_CATEGORY = 11
};

const int MAX_CATEGORY_TRACKS = 64;
// Tracks 0-3 of a pack: results jingle, menu, tournament menu, tournament end.
const int SPECIAL_TRACK_COUNT = 4;

// Category names; also the names of a pack's category directories.
extern const char* const g_szMusicCategoryNames[MAX_MUSIC_CATEGORY];
// The category whose tracks an empty category borrows (entries 0-3 are never used).
extern const int16_t g_iDefaultMusicCategory[MAX_MUSIC_CATEGORY];

// The tracks that one map name or background name plays instead of its category.
struct MusicOverride {
    std::vector<int> tracks; // indexes into MusicEntry::files
};

// One music pack, read from its directory when constructed.
class MusicEntry {
  public:
    // packPath: the data root, "music/" and the pack directory's name (no trailing "/").
    explicit MusicEntry(const std::string& packPath);

    // The next track of the map's override list, else the background's, else the
    // category's; an unknown or empty category gives track 4 (or the last one).
    std::string GetNextMusic(int category, const char* mapname, const char* background);
    // The same choice with a random position instead of the next one.
    std::string GetRandomMusic(int category, const char* mapname, const char* background);
    // Track `track`, or the last track when the number is past the end.
    std::string GetMusic(unsigned int track) const;

    int category_count[MAX_MUSIC_CATEGORY];
    int category_tracks[MAX_MUSIC_CATEGORY][MAX_CATEGORY_TRACKS];
    std::vector<std::string> files; // 0-3 the special tracks
    std::map<std::string, MusicOverride> map_overrides;
    std::map<std::string, MusicOverride> background_overrides;
    std::string name;
    // Last position chosen, shared by every list of the pack.
    // NOTE: a full int: an override list has no length limit, and a 16-bit position would
    // wrap negative past 32767 tracks.
    int cursor;
    bool error; // unusable: the catalogue drops the pack
    bool has_map_overrides;
    bool has_background_overrides;

  private:
    void readCategoryFile(const std::string& packPath);
    // Appends the track when it exists and stays inside the data directory; returns its
    // index, or -1 when it is skipped.
    int addTrack(const std::string& packPath, const std::string& relative);
    void addOverrideLine(const std::string& packPath, const std::string& line,
                         std::map<std::string, MusicOverride>& overrides, bool& flag);
    std::string stepList(const std::vector<int>& list);
    std::string randomInList(const std::vector<int>& list);
    std::string fallbackTrack() const;
};

class MusicList {
  public:
    // Reads every subdirectory of "music/" and keeps the usable packs. With none usable
    // it prints "ERROR: Empty Music directory!" and ends the program with status 1.
    MusicList();

    void next();
    void prev();
    void random();
    // An index not below the pack count selects pack 0.
    void SetCurrent(unsigned int index);
    int GetCurrentIndex() const { return current; }
    std::string current_name() const { return packs[current]->name; }
    std::string GetMusic(int track) const { return packs[current]->GetMusic((unsigned int)track); }
    void SetNextMusic(int category, const char* mapname, const char* background);
    void SetRandomMusic(int category, const char* mapname, const char* background);
    std::string GetCurrentMusic() const { return current_music; }

    std::string current_music;
    std::vector<std::unique_ptr<MusicEntry>> packs;
    int current;
};

extern MusicList musiclist; // the music packs of "music/"
