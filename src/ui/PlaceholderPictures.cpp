// Pictures drawn at the placeholders of a page.
#include "PlaceholderPictures.h"

#include "ImageList.h"

#include <QWidget>

namespace brixo {

QWidget* PlaceholderPictures::Add(QWidget* page, int placeholderId, int imageIndex) {
    auto* placeholder = new QWidget(page);
    placeholder->setObjectName(QString::number(placeholderId));
    // The fixed size makes the layout keep the placeholder exactly as large as the picture drawn
    // over it.
    placeholder->setFixedSize(kPictureSize);
    // Paint draws the recorded places in the order they were added.
    places_.append({placeholder, imageIndex});
    return placeholder;
}

void PlaceholderPictures::Paint(QPainter& painter) const {
    for (const Place& place : places_)
        DrawImageOverControl(images_, place.imageIndex, painter, place.placeholder);
}

} // namespace brixo
