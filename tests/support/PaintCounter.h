// Counts the paint events a widget receives: whether a change was drawn, and how often.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace brixo::test {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace brixo::test
