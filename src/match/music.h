#pragma once

// Music during play, on the main thread. The mixer's music-finished handler only raises
// fMusicFinished (platform/sfx); what follows the end of a track is decided here, once per
// frame, by the game loop during a match and by the menu loop everywhere else.

// Takes and clears fMusicFinished. During a running match it does nothing more (the game
// loop's background music step restarts the game track); elsewhere a pending resume starts
// the tournament menu music, looping, once the tournament end music has ended.
void HandleMusicFinished();

// The Tab key during a match: the map's next track in slot 0, played once with "Next
// Music" on, else looping. Nothing while music is off, the match is over, a player is
// invincible or the time warning plays.
void PlayNextMusicTrack();

// The game loop's music step, once per drawn frame: the invincibility music upkeep,
// HandleMusicFinished, then the background music upkeep, in that order.
void UpdateMatchMusic();
