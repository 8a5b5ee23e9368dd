// Pictures of an image list that a page draws where empty placeholder controls stand: the layout
// moves a placeholder like the controls beside it, and a hidden placeholder shows no picture.
#pragma once

#include <QList>
#include <QSize>

class QPainter;
class QWidget;

namespace brixo {

class ImageList;

class PlaceholderPictures {
public:
    static constexpr QSize kPictureSize{32, 32};

    explicit PlaceholderPictures(const ImageList& images) : images_(images) {}

    // An empty control of the picture's size on `page`, named by `placeholderId`, that stands
    // for image `imageIndex`.
    QWidget* Add(QWidget* page, int placeholderId, int imageIndex);
    // Draws the pictures of the placeholders shown; `painter` paints on the page.
    void Paint(QPainter& painter) const;

private:
    struct Place {
        QWidget* placeholder;
        int imageIndex;
    };
    const ImageList& images_;
    QList<Place> places_;
};

} // namespace brixo
