// What the tests of painted pictures share: finding colours in them.
#pragma once

#include "QtTestApplication.h"

#include <QImage>
#include <QRect>
#include <functional>

namespace brixo::test {

// The smallest rectangle within `area` holding every pixel for which `match` holds; null when
// there is none.
inline QRect BoundingBox(const QImage& image, const QRect& area,
                         const std::function<bool(QRgb)>& match) {
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (match(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline std::function<bool(QRgb)> Is(QRgb colour) {
    return [colour](QRgb pixel) { return (pixel & RGB_MASK) == (colour & RGB_MASK); };
}

} // namespace brixo::test
