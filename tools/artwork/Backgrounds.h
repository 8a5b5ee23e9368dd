// The background pictures of buttons, tabs, pages, windows and dialogs.
#pragma once

#include "FileFormats.h"

namespace brixo::art {

Bytes ButtonBackground();    // bitmap 100
Bytes TabBackground();       // bitmap 101
Bytes PageBackground();      // bitmap 102
Bytes MainBackground();      // bitmap 103
Bytes WelcomeBackground();   // bitmap 123
Bytes AboutBackground();     // bitmap 159
Bytes PromotionBackground(); // bitmap 163

} // namespace brixo::art
