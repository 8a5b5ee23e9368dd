// A list of small images cut from a strip bitmap, magenta transparent.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>

class QPainter;
class QWidget;

namespace brixo {

class ImageList {
public:
    // Cuts bitmap resource `resourceId` into images and adds them (see AddStrip).
    bool AddMasked(int resourceId, int imageWidth, int imageHeight = 0);
    // Cuts `strip` from the left into as many whole images `imageWidth` wide as fit, each
    // `imageHeight` high from the top (0: the strip's height; rows below the strip are
    // transparent), and adds them with magenta
    // (255, 0, 255) transparent. False, adding nothing, when not even one image fits.
    bool AddStrip(const QImage& strip, int imageWidth, int imageHeight = 0);

    int Count() const { return static_cast<int>(images_.size()); }
    // Image `index`; a null pixmap or icon when there is none.
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;
    // Draws image `index` with its top-left corner at `position`; nothing when there is none.
    void Draw(QPainter& painter, int index, QPoint position) const;

private:
    QList<QPixmap> images_;
};

// Draws image `index` where `control` stands in its parent, when the control is shown there;
// `painter` paints on the parent.
void DrawImageOverControl(const ImageList& images, int index, QPainter& painter,
                          const QWidget* control);

} // namespace brixo
