// A picture stretched over a window as its background, for dialogs and pages drawn over the
// dialog background picture.
#pragma once

#include <QObject>

class QWidget;

namespace brixo {

class Dib;

// Paints `picture` stretched over `window` before the window paints itself. It belongs to the
// window (as its child object); the picture belongs to the caller and must outlive it.
class WindowBackground : public QObject {
    Q_OBJECT

public:
    WindowBackground(QWidget* window, const Dib* picture);

    void SetPicture(const Dib* picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    const Dib* picture_;
};

} // namespace brixo
