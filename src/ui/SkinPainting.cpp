// The embossed caption and the focus rectangle of the skinned controls.
#include "SkinPainting.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

namespace brixo {

void DrawEmbossedCaption(QPainter& painter, const QRect& rect, const QString& text, bool enabled) {
    constexpr int kFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // save and restore keep the caller's pen, so the shadow and text colours do not carry into
    // later drawing.
    painter.save();
    painter.setPen(kCaptionShadow);
    // The white copy, one pixel down and right, shows along the lower right edges of the dark
    // text, which gives the embossed look.
    painter.drawText(rect.translated(1, 1), kFlags, text);
    painter.setPen(enabled ? kCaptionText : kCaptionDisabled);
    painter.drawText(rect, kFlags, text);
    painter.restore();
}

void DrawFocusFrame(QPainter& painter, const QRect& rect) {
    painter.save();
    QPen pen(kCaptionText, 0); // one device pixel
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A rectangle drawn with a one-pixel pen covers one pixel more in each direction, so shrinking
    // it by one keeps the frame inside `rect`.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace brixo
