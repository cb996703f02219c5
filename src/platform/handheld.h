#pragma once

// The handheld's button and volume layer. Its buttons arrive as joystick buttons; on the
// handheld they also work as keyboard keys (so player 1's default keys and the menus
// answer to them), and two of them set the sound device's output volume.
//
// On the PC build (HOPBRAWL_HANDHELD undefined) the button layer pushes nothing and the
// device write only records its value: a PC gamepad keeps to its joystick configuration,
// and the machine's own mixer is left alone.

#include <SDL.h>

// Device output volume in percent, 0 to 100; 40 at start, not stored between runs.
extern int volume;
// 0 no change, 1 lower, 2 raise; set while a volume button is held.
extern int volume_direction;

enum VolumeDirection { VOLUME_KEEP = 0, VOLUME_DOWN = 1, VOLUME_UP = 2 };

// What one button event stands for: up to two key events (pushed in this order) and, for
// the volume buttons, the new volume_direction (-1 leaves it as it is).
struct TikoButtonAction {
    int keycount;
    SDL_Event keys[2];
    int volume_direction;
};

// The button table. state 1 is a press, any other value a release.
TikoButtonAction TIKO_ButtonAction(int button, int state);

// The volume after one step in a direction: 2 per step above 10, 1 at or below,
// kept within 0 to 100. VOLUME_KEEP and unknown directions leave it unchanged.
int TIKO_SteppedVolume(int current, int direction);

// Called with every joystick button event, from any joystick.
void TIKO_KeyboardEmulation(int button, int state);

// Steps the volume (printing "Volume Change: %i" unless the direction is VOLUME_KEEP) and
// writes it to the device, whatever the direction.
void TIKO_AdjustVolume(int direction);

#ifndef HOPBRAWL_HANDHELD
// PC stand-in for the device: the last mixer value written (left volume in the low byte,
// right in the next), -1 before the first write.
int TIKO_StandInMixerValue();
#endif
