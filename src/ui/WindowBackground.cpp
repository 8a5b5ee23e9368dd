// Painting the background picture of a window from its paint events.
#include "WindowBackground.h"

#include "Dib.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace brixo {

WindowBackground::WindowBackground(QWidget* window, const Dib* picture)
    : QObject(window), window_(window), picture_(picture) {
    window_->installEventFilter(this);
    window_->update();
}

void WindowBackground::SetPicture(const Dib* picture) {
    picture_ = picture;
    window_->update();
}

bool WindowBackground::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the paint event while the window is being painted, before its own
    // paintEvent draws over the picture.
    if (watched == window_ && event->type() == QEvent::Paint && picture_) {
        QPainter painter(window_);
        picture_->DrawStretched(painter, window_->rect());
    }
    return false;
}

} // namespace brixo
