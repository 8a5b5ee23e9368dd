// A picture place of a window: draws a bitmap stretched over its whole area, or nothing.
#include "PictureView.h"

#include "Dib.h"

#include <QPainter>

namespace brixo {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureView::SetPicture(const Dib* picture) {
    picture_ = picture;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    if (picture_ == nullptr || !picture_->IsValid())
        return;
    QPainter painter(this);
    picture_->DrawToWidget(painter, this);
}

} // namespace brixo
