#include "player/player.h"

// NOTE: stubs until the player's own code replaces them.
void CPlayer::collision_detection_map() {}
void CPlayer::flipsidesifneeded() {}
bool CPlayer::collision_detection_checktop() {
    return false;
}
bool CPlayer::collision_detection_checkleft() {
    return false;
}
bool CPlayer::collision_detection_checkright() {
    return false;
}
void CPlayer::collision_detection_checksides() {}
