// The pictures with the game's title: the welcome dialog, the about box, and the festive
// background of the promotion dialog.
#pragma once

#include "Canvas.h"

namespace brixo::art {

// 550 x 413: a landscape with the title; calm ground where the four buttons sit.
Canvas PaintWelcomeScene();
// 400 x 250: the title, the version line and calm room for the OK button at top 190.
Canvas PaintAboutScene();
// 360 x 260: a calm parchment with a golden frame.
Canvas PaintPromotionScene();

} // namespace brixo::art
