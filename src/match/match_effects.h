#pragma once

// The effects that belong to the whole match rather than to one player or object: the
// POW/MOd screen shake and the kills it makes, the Zoomrod streams of the players' Zoomrod
// items, the clock slowdown's period and the skid and slowdown sounds. Players and objects
// only set the game values that start them; the game loop runs these steps in its frame
// order, and only while the match updates (not paused, faded or swapping).

#include <cstdint>

// One frame of the POW/MOd shake: the screen wobbles sideways and every ready, unprotected
// opponent on the ground (POW) or in the air (MOd) is knocked out, credited to the shake's
// owner while that player is in the match. `shakeleft` is the direction of the next wobble
// step, kept by the game loop for the whole run of the program.
void UpdateScreenShake(bool& shakeleft);

// One launch of a Zoomrod stream: the height it crosses the screen at and its signed speed
// (positive flies right).
struct ZoomrodLaunch {
    int16_t y;
    float velx;
};

// One frame of the slot's running Zoomrod item (gv::zoomrodtimer above 0): counts it down
// and answers true, with the launch drawn from rand(), on the frames a Zoomrod is due.
bool StepZoomrodItem(int16_t slot, ZoomrodLaunch& launch);
// Runs every slot's Zoomrod item and launches the Zoomrods that are due.
void UpdateZoomrodLaunches();

// Keeps the skid sound playing while some player skids (gv::playerskidding).
void UpdateSkidSound();

// Counts the clock slowdown (after the mode's think) and keeps its music going while it runs.
void UpdateClockSlowdown();
