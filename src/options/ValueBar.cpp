// The value bar of the round options, and how it presents itself to assistive technology: a
// slider whose value is the thumb's and whose text also tells the spread while the band shows.
#include "ValueBar.h"

#include "AccessibleValue.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <qdrawutil.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// A span of the bar as a rectangle from `top` to `bottom` (exclusive); the span's right edge is
// exclusive too.
QRect SpanRect(PixelSpan span, int top, int bottom) {
    return QRect(span.left, top, span.right - span.left, bottom - top);
}

} // namespace

ValueBar::ValueBar(QWidget* parent)
    : QWidget(parent), normal_(palette().color(QPalette::Button)),
      focused_(palette().color(QPalette::Highlight)) {
    InstallAccessibleValueControl<ValueBar, QAccessible::Slider>();
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SyncWidth();
    UpdateSpreadEditable();
}

void ValueBar::SetRange(int minimum, int maximum) {
    model_.SetRange(minimum, maximum);
    update();
}

void ValueBar::SetValue(int value) {
    model_.SetValue(value);
    update();
}

void ValueBar::SetSpread(int spread) {
    model_.SetSpread(spread);
    update();
}

void ValueBar::Load(const ScenarioValue& source) {
    model_.Load(source);
    update();
}

void ValueBar::Store(ScenarioValue& target) const {
    model_.Store(target);
}

void ValueBar::SetValueAsUser(int value) {
    SyncWidth();
    const QRect before = ThumbAndBandRect();
    model_.SetValue(std::clamp(value, Minimum(), std::max(Minimum(), Maximum())));
    AfterUserChange(before);
}

QString ValueBar::AccessibleValueText() const {
    if (!BandShown())
        return QString::number(Value());
    return u"%1 \u00b1 %2"_s.arg(Value()).arg(Spread());
}

void ValueBar::SetColours(const QColor& normal, const QColor& focused) {
    normal_ = normal;
    focused_ = focused;
    update();
}

void ValueBar::SetSpreadEnabled(bool enabled) {
    spreadEnabled_ = enabled;
    UpdateSpreadEditable();
    update();
}

void ValueBar::SetUserMode(int userMode) {
    userMode_ = userMode;
    UpdateSpreadEditable();
    update();
}

QSize ValueBar::sizeHint() const {
    return {100, kHeight};
}

QSize ValueBar::minimumSizeHint() const {
    return {2 * ValueBarModel::kThumbHalfWidth + 1, kHeight};
}

bool ValueBar::BandShown() const {
    return userMode_ >= 1 && spreadEnabled_;
}

void ValueBar::SyncWidth() {
    if (model_.Width() != width())
        model_.SetWidth(width());
}

void ValueBar::UpdateSpreadEditable() {
    model_.SetSpreadEditable(BandShown());
}

QRect ValueBar::ThumbAndBandRect() const {
    return SpanRect(model_.Thumb(), 0, height()) | SpanRect(model_.Band(), 0, height());
}

void ValueBar::AfterUserChange(const QRect& before) {
    update(before | ThumbAndBandRect());
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
    emit Changed();
}

void ValueBar::paintEvent(QPaintEvent*) {
    SyncWidth();
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), isEnabled() ? QColor(Qt::white) : colours.color(QPalette::Button));
    qDrawWinPanel(&painter, rect(), colours, true);
    if (!isEnabled())
        return;
    const QColor thumbColour = hasFocus() ? focused_ : normal_;
    if (BandShown()) {
        const int inset = ValueBarModel::kBandInset;
        const QRect band = SpanRect(model_.Band(), inset, height() - inset);
        if (band.width() > 0 && band.height() > 0)
            painter.fillRect(band, thumbColour);
    }
    const QRect thumb = SpanRect(model_.Thumb(), 0, height());
    const QBrush fill(thumbColour);
    qDrawWinButton(&painter, thumb, colours, false, &fill);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = thumb.adjusted(1, 1, -1, -1);
        focus.backgroundColor = thumbColour;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ValueBar::mousePressEvent(QMouseEvent* event) {
    SyncWidth();
    const QRect before = ThumbAndBandRect();
    const int x = event->position().toPoint().x();
    if (event->button() == Qt::LeftButton && model_.PressThumbAt(x))
        AfterUserChange(before);
    else if (event->button() == Qt::RightButton && model_.PressBandAt(x))
        AfterUserChange(before);
    else
        QWidget::mousePressEvent(event);
}

void ValueBar::mouseMoveEvent(QMouseEvent* event) {
    SyncWidth();
    const QRect before = ThumbAndBandRect();
    const int x = event->position().toPoint().x();
    if (event->buttons() & Qt::LeftButton) {
        if (model_.PressThumbAt(x))
            AfterUserChange(before);
    } else if (event->buttons() & Qt::RightButton) {
        if (model_.PressBandAt(x))
            AfterUserChange(before);
    }
}

void ValueBar::keyPressEvent(QKeyEvent* event) {
    BarKey key;
    switch (event->key()) {
    case Qt::Key_Left:
        key = BarKey::Left;
        break;
    case Qt::Key_Right:
        key = BarKey::Right;
        break;
    case Qt::Key_Up:
        key = BarKey::Up;
        break;
    case Qt::Key_Down:
        key = BarKey::Down;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The arrow keys belong to the bar even when they change nothing, so that they never move
    // the focus away from it.
    event->accept();
    SyncWidth();
    const QRect before = ThumbAndBandRect();
    if (model_.PressKey(key))
        AfterUserChange(before);
}

void ValueBar::focusInEvent(QFocusEvent* event) {
    update(ThumbAndBandRect());
    QWidget::focusInEvent(event);
}

void ValueBar::focusOutEvent(QFocusEvent* event) {
    update(ThumbAndBandRect());
    QWidget::focusOutEvent(event);
}

void ValueBar::resizeEvent(QResizeEvent* event) {
    SyncWidth();
    QWidget::resizeEvent(event);
}

} // namespace brixo
