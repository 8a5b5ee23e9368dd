// The button strip beside an id list box: three flat buttons cut from bitmap 124, plus, minus and
// add from top to bottom. They take no focus (the keys of the list do the same), but assistive
// technology sees and presses them as buttons.
#include "IdListButtons.h"

#include "Dib.h"
#include "IdListBox.h"
#include "PageControls.h"
#include "StringTable.h"

#include <QAbstractButton>
#include <QPainter>

namespace brixo {
namespace {

constexpr int kBitmapId = 124;
constexpr int kParts = 3;

// A part of the strip: its picture, drawn one pixel down and right while pressed.
class StripButton : public QAbstractButton {
public:
    StripButton(const QPixmap& picture, const QString& name, QWidget* parent)
        : QAbstractButton(parent), picture_(picture) {
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(name);
        setToolTip(name);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int shift = isDown() ? 1 : 0;
        painter.drawPixmap(QPoint(shift, shift), picture_);
    }

private:
    QPixmap picture_;
};

// The parts of bitmap 124, top to bottom; null pictures when it is missing.
QList<QPixmap> StripPictures() {
    Dib dib;
    const QImage strip = dib.LoadResource(kBitmapId) ? dib.ToImage() : QImage();
    QList<QPixmap> parts;
    const int partHeight = strip.height() / kParts;
    for (int part = 0; part < kParts; ++part)
        parts.append(strip.isNull() ? QPixmap()
                                    : QPixmap::fromImage(strip.copy(0, part * partHeight,
                                                                    strip.width(), partHeight)));
    return parts;
}

// A text of the list's context menu as a button's name: "&Hinzufügen..." reads "Hinzufügen".
QString ButtonName(int menuItem) {
    QString name = NameOfLabel(NumberedText("M154.UnitList.", menuItem));
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

} // namespace

IdListButtons::IdListButtons(IdListBox* list, QWidget* parent) : QWidget(parent), list_(list) {
    setFixedSize(kSize);
    const QList<QPixmap> pictures = StripPictures();
    const QString names[kParts] = {ButtonName(0), ButtonName(1), ButtonName(2)};
    void (IdListBox::*const commands[kParts])() = {&IdListBox::Increase, &IdListBox::Decrease,
                                                   &IdListBox::Add};
    // The strip is cut at a third and two thirds of its height.
    const int bounds[kParts + 1] = {0, kSize.height() / 3, 2 * kSize.height() / 3, kSize.height()};
    for (int part = 0; part < kParts; ++part) {
        auto* button = new StripButton(pictures[part], names[part], this);
        button->setGeometry(0, bounds[part], kSize.width(), bounds[part + 1] - bounds[part]);
        connect(button, &QAbstractButton::clicked, list_, commands[part]);
    }
}

} // namespace brixo
