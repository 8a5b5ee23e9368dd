// Conversions of indexed pictures to images, with the magenta key colour.
#include "IndexedImage.h"

#include "Palette.h"

#include <cstring>

namespace brixo {
namespace {

// This is the key as an opaque QRgb, built from the palette's key colour.
const QRgb kKey = qRgb(kTransparentKey.red, kTransparentKey.green, kTransparentKey.blue);
constexpr QRgb kClear = 0; // transparent black

bool IsKey(QRgb colour) {
    // Only a fully opaque pixel whose RGB equals the key counts, so pixels that are already partly
    // transparent keep their alpha.
    return qAlpha(colour) == 255 && (colour & RGB_MASK) == (kKey & RGB_MASK);
}

} // namespace

QImage WithTransparentKey(QImage image) {
    // An indexed image changes only its colour table, so every pixel that uses a key entry turns
    // transparent at once, without touching the pixel data.
    if (image.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours = image.colorTable();
        for (QRgb& colour : colours) {
            if (IsKey(colour))
                colour = kClear;
        }
        image.setColorTable(colours);
        return image;
    }
    // Other formats become ARGB32, so that each pixel can be read and written as one QRgb.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (IsKey(line[x]))
                line[x] = kClear;
        }
    }
    return image;
}

QImage ToImage(const IndexedBitmap& bitmap, KeyColour key) {
    // The product is taken in 64 bits so that large sizes cannot overflow int; for example, 50000
    // x 50000 is 2.5e9.
    const qint64 pixels = qint64{bitmap.width} * bitmap.height;
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        static_cast<qint64>(bitmap.pixels.size()) < pixels)
        return {};
    QImage image(bitmap.width, bitmap.height, QImage::Format_Indexed8);
    // The image is null when QImage cannot allocate this size.
    if (image.isNull())
        return image;
    image.setColorTable(ToColourTable(bitmap.palette));
    // Rows are copied one by one because QImage pads each scan line to 4 bytes: with width 10, the
    // rows start at 0, 10 and 20 in the bitmap but at 0, 12 and 24 in the image.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(image.scanLine(y), bitmap.pixels.data() + qint64{y} * bitmap.width,
                    static_cast<size_t>(bitmap.width));
    return key == KeyColour::Transparent ? WithTransparentKey(std::move(image)) : image;
}

QPixmap ToPixmap(const IndexedBitmap& bitmap, KeyColour key) {
    return QPixmap::fromImage(ToImage(bitmap, key));
}

} // namespace brixo
