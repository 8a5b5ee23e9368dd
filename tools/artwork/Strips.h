// The image strips: images side by side in one bitmap, magenta (255, 0, 255) where they are
// transparent.
#pragma once

#include "FileFormats.h"

namespace brixo::art {

Bytes RankImages();        // bitmap 104: 16 x 16 rank badges, one per crew rank
Bytes CrewStateImages();   // bitmap 105: 16 x 16 state images of the crew list
Bytes ControlPictures();   // bitmap 106: 80 x 36 pictures, keyboard blocks 1 to 4 and gamepad
Bytes LargeIcons();        // bitmap 107: nine 32 x 32 icons of the pages
Bytes CommandIcons();      // bitmap 108: ten 32 x 32 pictures of the crew commands
Bytes ColourPictures();    // bitmap 109: 48 x 36 pictures, one per player colour
Bytes PlayerStateImages(); // bitmap 110: 16 x 16 state images of the player list
Bytes RoundIcons();        // bitmap 111: 43 icons of 16 x 16, folders and rounds
Bytes TabIcons();          // bitmap 112: thirteen 16 x 16 tab icons
Bytes IdListButtons();     // bitmap 124: the buttons plus, minus and add, stacked

} // namespace brixo::art
