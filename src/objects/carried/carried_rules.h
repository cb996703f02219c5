#pragma once

// Rules the carried kinds share: how a player's contact is read, how a player rebounds off
// an object's top, and the effects of bouncing, smoking and expiring.

#include <cstdint>

class CObject;
class CPlayer;
class IO_MovingObject;
class sfxSound;

namespace carried {

// Plays the sound only while sound is on.
void playSound(sfxSound& sound);

// The player's feet were above the object's top at the frame's start and have reached it.
bool landedOn(const CPlayer& player, const CObject& object);

// The player's x moved into the object's half of the screen when the two stand on either
// side of the wrap: +640, -640 or 0.
int16_t wrapShift(const CPlayer& player, const CObject& object);

// Whether the object moves toward a player who is left of it (or right of it).
bool movesToward(const CObject& object, bool playerleft);

// The stomp rebound (BounceStomper) with the player on top of the object.
void bounceOffTop(CPlayer& player, const CObject& object);

// The shell's wall-bounce puff beside the object, on the side it came from.
void addBouncePuff(const IO_MovingObject& object);

// The smoke left behind by a super-kicked object, in the back layer.
void addSmoke(const CObject& object);

// The small explosion of an object whose life ran out, at its position.
void addExpiryPuff(const CObject& object);

} // namespace carried
