// Image lists cut from strips, and drawing their images.
#include "ImageList.h"

#include "Dib.h"
#include "IndexedImage.h"

#include <QPainter>
#include <QWidget>

namespace brixo {

bool ImageList::AddMasked(int resourceId, int imageWidth, int imageHeight) {
    Dib strip;
    // False when the resource does not load or when AddStrip rejects the strip.
    return strip.LoadResource(resourceId) && AddStrip(strip.ToImage(), imageWidth, imageHeight);
}

bool ImageList::AddStrip(const QImage& strip, int imageWidth, int imageHeight) {
    // A height of 0 means the strip's full height; for example, a 64x16 strip with width 16 gives
    // four 16x16 images.
    if (imageHeight == 0)
        imageHeight = strip.height();
    // A width of zero or less, or a strip narrower than one image, is rejected before anything is
    // added.
    if (imageWidth <= 0 || imageHeight <= 0 || strip.width() < imageWidth)
        return false;
    // Parts of an image below the strip come out transparent.
    const QImage masked =
        WithTransparentKey(strip).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only whole images are cut: a 50 px strip with width 16 gives three images at x 0, 16 and 32,
    // and the last 2 px are dropped.
    for (int x = 0; x + imageWidth <= masked.width(); x += imageWidth)
        images_.append(QPixmap::fromImage(masked.copy(x, 0, imageWidth, imageHeight)));
    return true;
}

QPixmap ImageList::Pixmap(int index) const {
    // Indices out of range, including -1, give a null pixmap.
    return index >= 0 && index < Count() ? images_[index] : QPixmap();
}

QIcon ImageList::Icon(int index) const {
    const QPixmap image = Pixmap(index);
    // A null pixmap gives an empty icon rather than an icon of a null image.
    return image.isNull() ? QIcon() : QIcon(image);
}

void ImageList::Draw(QPainter& painter, int index, QPoint position) const {
    if (index >= 0 && index < Count())
        painter.drawPixmap(position, images_[index]);
}

void DrawImageOverControl(const ImageList& images, int index, QPainter& painter,
                          const QWidget* control) {
    // Visibility is checked against the parent, so a hidden control gets no image even while the
    // parent is not yet shown; pos is in parent coordinates, as the painter is.
    if (control->isVisibleTo(control->parentWidget()))
        images.Draw(painter, index, control->pos());
}

} // namespace brixo
