// The Tab order of a window, page by page.
#include "FocusChain.h"

#include <QList>
#include <QWidget>

namespace brixo {
namespace {

// The Tab stops inside `container`, in the window's Tab order.
QList<QWidget*> TabStopsIn(QWidget* container) {
    QList<QWidget*> stops;
    QWidget* start = container->window();
    for (QWidget* widget = start->nextInFocusChain(); widget != start;
         widget = widget->nextInFocusChain())
        if (container->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    return stops;
}

} // namespace

void ChainBehind(QWidget* anchor, QWidget* container) {
    QWidget* previous = anchor;
    for (QWidget* stop : TabStopsIn(container)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

void FocusFirstControl(QWidget* page) {
    for (QWidget* stop : TabStopsIn(page)) {
        if (stop->isVisible() && stop->isEnabled()) {
            stop->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace brixo
