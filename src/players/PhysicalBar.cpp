// The value bar of the crew member properties, and how it presents itself to assistive
// technology: a progress bar with its value.
#include "PhysicalBar.h"

#include "AccessibleValue.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace brixo {
namespace {

constexpr int kMinimumRight = 6; // a small positive value still shows a 5-pixel stub
constexpr int kKeySteps = 100;   // arrow keys move by a hundredth of the range

} // namespace

PhysicalBar::PhysicalBar(QWidget* parent)
    : QWidget(parent), fill_(palette().color(QPalette::Button)),
      focusFill_(palette().color(QPalette::Highlight)) {
    InstallAccessibleValueControl<PhysicalBar, QAccessible::ProgressBar>();
    setFocusPolicy(Qt::StrongFocus);
}

int PhysicalBar::AccessibleValue() const {
    // A greyed bar shows nothing, and says so: its value reads as the minimum.
    return greyed_ ? minimum_ : std::max(value_, minimum_);
}

QString PhysicalBar::AccessibleValueText() const {
    return QString::number(AccessibleValue());
}

void PhysicalBar::SetValue(int value) {
    const bool changed = value != value_;
    value_ = value;
    update();
    if (changed) {
        QAccessibleValueChangeEvent event(this, value_);
        QAccessible::updateAccessibility(&event);
        emit ValueChanged(value_);
    }
}

void PhysicalBar::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(maximum, minimum + 1);
    update();
}

void PhysicalBar::SetColours(const QColor& fill, const QColor& focusFill) {
    fill_ = fill;
    focusFill_ = focusFill;
    update();
}

void PhysicalBar::SetGreyed(bool greyed) {
    greyed_ = greyed;
    update();
}

int PhysicalBar::FillWidth() const {
    // Taken from the current size, so a resized bar fills anew.
    const qint64 span = static_cast<qint64>(value_) - minimum_;
    return static_cast<int>(span * width() / (maximum_ - minimum_));
}

QRect PhysicalBar::FillRect() const {
    if (greyed_ || value_ < 1)
        return {};
    // The right edge (exclusive) of the fill, as the trough allows.
    const int right = std::max(std::min(FillWidth() + 1, width() - 1), kMinimumRight);
    return QRect(QPoint(1, 1), QPoint(right - 1, height() - 2));
}

QSize PhysicalBar::sizeHint() const {
    return {120, 12};
}

void PhysicalBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect fill = FillRect();
    if (fill.isEmpty())
        return;
    const QBrush brush(hasFocus() ? focusFill_ : fill_);
    qDrawWinButton(&painter, fill, palette(), false, &brush);
}

void PhysicalBar::SetValueFromPosition(int x) {
    const int place = std::clamp(x, 0, std::max(width(), 1));
    SetValue(minimum_ + static_cast<int>(static_cast<qint64>(place) * (maximum_ - minimum_) /
                                         std::max(width(), 1)));
}

void PhysicalBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        SetValueFromPosition(event->position().toPoint().x());
}

void PhysicalBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        SetValueFromPosition(event->position().toPoint().x());
}

void PhysicalBar::keyPressEvent(QKeyEvent* event) {
    const int step = std::max((maximum_ - minimum_) / kKeySteps, 1);
    const int current = std::max(value_, minimum_);
    switch (event->key()) {
    case Qt::Key_Left:
        SetValue(std::max(current - step, minimum_));
        break;
    case Qt::Key_Right:
        SetValue(std::min(current + step, maximum_));
        break;
    case Qt::Key_Home:
        SetValue(minimum_);
        break;
    case Qt::Key_End:
        SetValue(maximum_);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace brixo
