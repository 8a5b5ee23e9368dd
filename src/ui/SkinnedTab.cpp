// Painting of the skinned tab headers.
#include "SkinnedTab.h"

#include "Dib.h"
#include "SkinPainting.h"

#include <QIcon>
#include <QPainter>
#include <qdrawutil.h>

namespace brixo {
namespace {

constexpr int kEdge = 2;           // width of the raised edge
constexpr int kUnselectedDrop = 2; // how much lower the other tabs sit
constexpr int kIconGap = 4;        // between the tab's edge and its image
constexpr int kFocusInset = 1;     // the focus frame inside the tab's picture

} // namespace

SkinnedTab::SkinnedTab(const Dib* background, QWidget* parent)
    : QTabBar(parent), background_(background) {
    setDrawBase(false);
}

void SkinnedTab::SetBackground(const Dib* background) {
    background_ = background;
    update();
}

QRect SkinnedTab::FrameRect(int index) const {
    QRect frame = tabRect(index);
    if (index != currentIndex())
        frame.setTop(frame.top() + kUnselectedDrop);
    return frame;
}

QRect SkinnedTab::ItemRect(int index) const {
    QRect item = FrameRect(index).adjusted(kEdge, kEdge, -kEdge, 0);
    if (index != currentIndex())
        item.setBottom(item.bottom() + kUnselectedDrop);
    return item;
}

void SkinnedTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int index = 0; index < count(); ++index) {
        const QRect frame = FrameRect(index);
        // The edge runs along the left, top and right; its bottom lies outside the clip.
        painter.save();
        painter.setClipRect(frame);
        qDrawWinButton(&painter, frame.adjusted(0, 0, 0, kEdge), palette());
        painter.restore();

        const QRect item = ItemRect(index);
        if (background_) // from the picture's top-left corner, unscaled
            background_->Draw(painter, item.x(), item.y(), item.width(), item.height(), false);
        QRect captionPlace = item;
        const QIcon icon = tabIcon(index);
        if (!icon.isNull()) {
            // The tab's image stands left of its caption.
            const QSize size = iconSize();
            const QPoint at(item.left() + kIconGap, item.center().y() - size.height() / 2);
            icon.paint(&painter, QRect(at, size));
            captionPlace.setLeft(at.x() + size.width());
        }
        DrawEmbossedCaption(painter, captionPlace, tabText(index),
                            isEnabled() && isTabEnabled(index));
        // The arrow keys move between the tabs while the bar has the focus: the current tab shows
        // it.
        if (hasFocus() && index == currentIndex())
            DrawFocusFrame(painter,
                           item.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
    }
}

SkinnedTabWidget::SkinnedTabWidget(const Dib* tabBackground, QWidget* parent)
    : QTabWidget(parent), tabs_(new SkinnedTab(tabBackground, this)) {
    setTabBar(tabs_);
}

} // namespace brixo
