// Pictures of the data layer as Qt images, and the magenta key colour made transparent.
#pragma once

#include "IndexedBitmap.h"

#include <QImage>
#include <QPixmap>

namespace brixo {

// Whether pixels of the key colour magenta (255, 0, 255) stay as they are or become transparent.
enum class KeyColour { Opaque, Transparent };

// The image with every magenta pixel fully transparent; an indexed image keeps its format and
// gets transparent colour table entries instead.
QImage WithTransparentKey(QImage image);

// The picture as an Indexed8 image with its palette; null when its pixels do not fill its size.
QImage ToImage(const IndexedBitmap& bitmap, KeyColour key = KeyColour::Opaque);
QPixmap ToPixmap(const IndexedBitmap& bitmap, KeyColour key = KeyColour::Opaque);

} // namespace brixo
