// Drawing shared by the skinned controls: the embossed caption and the focus rectangle.
#pragma once

#include <QColor>

class QPainter;
class QRect;
class QString;

namespace brixo {

inline const QColor kCaptionShadow{255, 255, 255};
inline const QColor kCaptionText{0, 0, 0};
inline const QColor kCaptionDisabled{0x88, 0x88, 0x88};

// The caption centred on one line in `rect`: first in white moved by (1, 1), then in black, or
// grey when disabled, on `rect` itself. An '&' underlines the next character.
void DrawEmbossedCaption(QPainter& painter, const QRect& rect, const QString& text, bool enabled);

// A dotted rectangle along the inside of `rect`.
void DrawFocusFrame(QPainter& painter, const QRect& rect);

} // namespace brixo
