#pragma once

// The menu's look: one panel style (rim, dark, body, light, glint) shared by every field,
// dialog and frame, and the pictures of the title and splash screens. Sizes in the names of
// the functions are full-resolution sizes; everything is authored at half size and doubled.

#include "art/font.h"
#include "art/image.h"
#include "art/palette.h"

namespace art {

struct UiStyle {
    Rgb rim, dark, body, light, glint;
};

// The styles of fields: normal, focused, greyed out, the plainer look with its focus, and
// a plain bar lifted a little (the tour header), which is not a focus.
const UiStyle& uiNormal();
const UiStyle& uiFocused();
const UiStyle& uiDisabled();
const UiStyle& uiPlain();
const UiStyle& uiPlainFocused();
const UiStyle& uiPlainRaised();

// Lettering styles shared by the menu pictures.
TextStyle titleText();
TextStyle labelText();

// A rounded, bevelled bar of w x h half-resolution pixels.
Image uiBar(int w, int h, const UiStyle& s);
// A framed panel of w x h half-resolution pixels with a border `border` wide.
Image uiPanel(int w, int h, int border, const UiStyle& frame, Rgb inside);

// Title and splash pictures (full resolution).
Image titleLogo();       // 372x140
Image versionBadge();    // 58x32
Image splashLogo();      // 250x108, opaque
Image splashCredits();   // 186x120
Image menuBackdrop();    // 640x480, opaque
Image scoreboardTitle(); // 386x59

// Icon sheets (full resolution).
Image modeIconsSmall();          // 272x16
Image modeIconsLarge();          // 608x32
Image mapFlagIcons();            // 160x128
Image tourMarkers();             // 128x128
Image boxedNumbers();            // 64x64
Image platformArrows();          // 48x8
Image warpMarks(int size);       // 16: 160x64, 8: 80x32
Image mapFilterSheet();          // 96x64
Image playerSlotIcon(int kind);  // 34x32: 0 off, 1 human, 2 bot
Image randomSkinIcon(int frame); // 42x32
Image readyMark(int kind);       // 34x32: 0 not ready, 1 ready human, 2 ready bot
Image selectorRing(int frame);   // 78x78
Image bonusMarker(int frame);    // 38x31

} // namespace art
