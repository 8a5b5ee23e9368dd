// The value bar of the round options, and how it presents itself to assistive technology: a
// slider whose value is the thumb's and whose text also tells the spread while the band shows.
#include "ValueBar.h"

#include "AccessibleValue.h"
#include "ColourContrast.h"
#include "ConfigKeys.h"
#include "ControlHints.h"
#include "StringTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <qdrawutil.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The gap between the track and the number beside it.
constexpr int kNumberGap = 4;
// Beside the number the track keeps at least this many pixels; a narrower bar shows the number
// below its track.
constexpr int kMinTrackBesideNumber = 60;
// The tooltip line that explains the band.
constexpr const char* kBandHintKey = "band";

// A span of the bar as a rectangle from `top` to `bottom` (exclusive); the span's right edge is
// exclusive too.
QRect SpanRect(PixelSpan span, int top, int bottom) {
    // The span's right edge is exclusive, so it is the width as it stands: a span from 10 to 20
    // gives a rectangle 10 pixels wide.
    return QRect(span.left, top, span.right - span.left, bottom - top);
}

// "40", or "40 ± 10" with the spread.
QString ValueText(int32_t value, int32_t spread, bool withSpread) {
    // Value 40 with spread 10 gives "40 ± 10"; without the spread, "40".
    if (!withSpread)
        return QString::number(value);
    return u"%1 \u00b1 %2"_s.arg(value).arg(spread);
}

} // namespace

// Both thumb colours come from the palette at construction; a later palette change does not reach
// them, only SetColours does.
ValueBar::ValueBar(QWidget* parent)
    : QWidget(parent), normal_(palette().color(QPalette::Button)),
      focused_(palette().color(QPalette::Highlight)) {
    InstallAccessibleValueControl<ValueBar, QAccessible::Slider>();
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // No number exists yet, so the model's width is the whole bar's width.
    SyncWidth();
    // Tells the model whether the spread may change, and sets the band's tooltip line to match the
    // starting user mode and spread flag.
    UpdateBand();
}

void ValueBar::SetRange(int minimum, int maximum) {
    // The state is taken before the model changes, so AnnounceChanges can emit only what really
    // differs.
    const State before = CurrentState();
    model_.SetRange(minimum, maximum);
    ShowValueText();
    // The number's room depends on the range's ends, so a new range may move or widen the number.
    FitNumber();
    update();
    AnnounceChanges(before);
}

// Unlike SetRange and Load, no FitNumber: the number's room depends only on the range and the
// spread's maximum.
void ValueBar::SetValue(int value) {
    const State before = CurrentState();
    model_.SetValue(value);
    ShowValueText();
    update();
    AnnounceChanges(before);
}

void ValueBar::SetSpread(int spread) {
    const State before = CurrentState();
    model_.SetSpread(spread);
    ShowValueText();
    update();
    AnnounceChanges(before);
}

void ValueBar::Load(const ScenarioValue& source) {
    const State before = CurrentState();
    model_.Load(source);
    ShowValueText();
    FitNumber();
    update();
    AnnounceChanges(before);
}

void ValueBar::Store(ScenarioValue& target) const {
    model_.Store(target);
}

void ValueBar::SetValueAsUser(int value) {
    SyncWidth();
    const State before = CurrentState();
    // The upper bound is never below the lower one, as std::clamp requires; with minimum 10 and
    // maximum 5, any value becomes 10.
    model_.SetValue(std::clamp(value, Minimum(), std::max(Minimum(), Maximum())));
    AfterUserChange(before);
}

QString ValueBar::AccessibleValueText() const {
    return ValueText(Value(), Spread(), BandShown());
}

void ValueBar::SetColours(const QColor& normal, const QColor& focused) {
    normal_ = normal;
    focused_ = focused;
    update();
}

void ValueBar::SetSpreadEnabled(bool enabled) {
    spreadEnabled_ = enabled;
    UpdateBand();
    update();
}

void ValueBar::SetUserMode(int userMode) {
    userMode_ = userMode;
    UpdateBand();
    update();
}

void ValueBar::ShowNumber() {
    // A second call changes nothing.
    if (number_)
        return;
    number_ = new QLabel(this);
    number_->setFocusPolicy(Qt::NoFocus);
    // Clicks on the number reach the bar, which leaves them alone.
    number_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bar is as tall as the track and the number need (see sizeHint).
    setMinimumHeight(0);
    // Undoes the fixed height set in the constructor.
    setMaximumHeight(QWIDGETSIZE_MAX);
    ShowValueText();
    FitNumber();
    number_->show();
}

QRect ValueBar::TrackRect() const {
    if (!number_)
        return rect();
    // Beside the number the track is centred vertically; a 200 px bar with a 50 px number leaves
    // 200 − 50 − 4 = 146 px of track.
    if (NumberBeside())
        return QRect(0, (height() - kHeight) / 2, width() - NumberSize().width() - kNumberGap,
                     kHeight);
    return QRect(0, 0, width(), kHeight);
}

QSize ValueBar::sizeHint() const {
    // A preferred track of 100 px plus whatever the number adds.
    return {100 + NumberRoom().width(), NumberRoom().height()};
}

QSize ValueBar::minimumSizeHint() const {
    // The smallest track still holds the whole thumb: twice its half width plus its centre pixel.
    return {2 * ValueBarModel::kThumbHalfWidth + 1 + NumberRoom().width(), NumberRoom().height()};
}

bool ValueBar::BandShown() const {
    return userMode_ >= config::general::kAdvancedMode && spreadEnabled_;
}

void ValueBar::SyncWidth() {
    const int track = TrackRect().width();
    // Skipped when equal, so the model is not reset by every paint or event.
    if (model_.Width() != track)
        model_.SetWidth(track);
}

void ValueBar::UpdateBand() {
    model_.SetSpreadEditable(BandShown());
    // A disabled bar gets no band hint; changeEvent runs this again when the enabled state
    // changes.
    SetHintLine(this, kBandHintKey, BandShown() && isEnabled() ? Str("X.BarBandHint") : QString());
    ShowValueText();
}

void ValueBar::PlaceNumber() {
    if (!number_)
        return;
    if (NumberBeside()) {
        const int numberWidth = NumberSize().width();
        number_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Beside the track the label takes the bar's full height at its right edge, so vertical
        // centring lines it up with the centred track.
        number_->setGeometry(width() - numberWidth, 0, numberWidth, height());
    } else {
        number_->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Below the track the label fills whatever height remains; zero when the bar is no taller
        // than the track.
        number_->setGeometry(0, kHeight, width(), std::max(0, height() - kHeight));
    }
}

void ValueBar::ShowValueText() {
    if (number_)
        number_->setText(AccessibleValueText());
}

void ValueBar::FitNumber() {
    if (!number_)
        return;
    updateGeometry();
    PlaceNumber();
}

QSize ValueBar::NumberSize() const {
    const QFontMetrics metrics = fontMetrics();
    // The text grows with the range and the spread's maximum, so both ends are measured with the
    // largest spread.
    int width = metrics.horizontalAdvance(u"000 \u00b1 000"_s);
    for (int32_t end : {Minimum(), Maximum()})
        width = std::max(width,
                         metrics.horizontalAdvance(ValueText(end, model_.SpreadMaximum(), true)));
    return {width, metrics.height()};
}

bool ValueBar::NumberBeside() const {
    // Judged by the maximum width, not the current one, so the number does not jump between places
    // while the bar is resized. With a maximum of 120 and a 50 px number, 120 − 50 − 4 = 66 ≥ 60,
    // so it sits beside.
    return maximumWidth() - NumberSize().width() - kNumberGap >= kMinTrackBesideNumber;
}

QSize ValueBar::NumberRoom() const {
    // Without a number the bar is just the track.
    if (!number_)
        return {0, kHeight};
    const QSize number = NumberSize();
    if (NumberBeside())
        return {kNumberGap + number.width(), std::max(kHeight, number.height())};
    return {0, kHeight + number.height()};
}

QRect ValueBar::ThumbAndBandRect() const {
    const QRect track = TrackRect();
    const int bottom = track.height();
    // One rectangle covers both, in widget coordinates, so a repaint of it clears the old thumb
    // and band alike.
    return (SpanRect(model_.Thumb(), 0, bottom) | SpanRect(model_.Band(), 0, bottom))
        .translated(track.topLeft());
}

ValueBar::State ValueBar::CurrentState() const {
    return {ThumbAndBandRect(), Value(), Spread()};
}

void ValueBar::AnnounceChanges(const State& before) {
    if (Value() != before.value)
        emit ValueChanged(Value());
    if (Spread() != before.spread)
        emit SpreadChanged(Spread());
}

// The old and new positions are repainted, and nothing else; the signals follow in the order the
// header promises: value, spread, then one Edited.
void ValueBar::AfterUserChange(const State& before) {
    update(before.drawn | ThumbAndBandRect());
    ShowValueText();
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
    AnnounceChanges(before);
    emit Edited();
}

void ValueBar::paintEvent(QPaintEvent*) {
    // A bar that was hidden during a resize still has the model draw at the track's present width.
    SyncWidth();
    QPainter painter(this);
    const QRect track = TrackRect();
    // The model's spans count from the track's left edge, so painting in the track's coordinates
    // uses them unchanged.
    painter.translate(track.topLeft());
    const QRect area(QPoint(0, 0), track.size());
    const QPalette& colours = palette();
    painter.fillRect(area, isEnabled() ? QColor(Qt::white) : colours.color(QPalette::Button));
    qDrawWinPanel(&painter, area, colours, true);
    // A disabled bar shows an empty panel: neither thumb nor band.
    if (!isEnabled())
        return;
    const QColor thumbColour = hasFocus() ? focused_ : normal_;
    if (BandShown()) {
        const int inset = ValueBarModel::kBandInset;
        // The band sits inside the track by the model's inset at top and bottom; a narrow track
        // can leave it empty, and then it is skipped.
        const QRect band = SpanRect(model_.Band(), inset, area.height() - inset);
        if (band.width() > 0 && band.height() > 0) {
            painter.fillRect(band, thumbColour);
            // A pale band (the button face of the default colours) gets an edge that can be
            // seen on the white track.
            const QColor edge = ContrastingMark(thumbColour, Qt::white, Qt::white);
            if (edge != thumbColour) {
                painter.setPen(edge);
                // The rectangle is shrunk by one, since a one-pixel pen draws its right and bottom
                // edges outside the given rectangle.
                painter.drawRect(band.adjusted(0, 0, -1, -1));
            }
        }
    }
    const QRect thumb = SpanRect(model_.Thumb(), 0, area.height());
    const QBrush fill(thumbColour);
    qDrawWinButton(&painter, thumb, colours, false, &fill);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame sits one pixel inside the thumb's bevel.
        focus.rect = thumb.adjusted(1, 1, -1, -1);
        focus.backgroundColor = thumbColour;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ValueBar::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The number lets mouse events through to the bar, which passes presses on it on unchanged.
    if (number_ && number_->geometry().contains(at)) {
        QWidget::mousePressEvent(event);
        return;
    }
    SyncWidth();
    const State before = CurrentState();
    // The model works in track coordinates.
    const int x = at.x() - TrackRect().left();
    // The left button moves the thumb, the right one the band; a press the model does not use is
    // passed on.
    if (event->button() == Qt::LeftButton && model_.PressThumbAt(x))
        AfterUserChange(before);
    else if (event->button() == Qt::RightButton && model_.PressBandAt(x))
        AfterUserChange(before);
    else
        QWidget::mousePressEvent(event);
}

void ValueBar::mouseMoveEvent(QMouseEvent* event) {
    SyncWidth();
    const State before = CurrentState();
    const int x = event->position().toPoint().x() - TrackRect().left();
    // Dragging follows the buttons held, not the one that caused the event.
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
    const State before = CurrentState();
    if (model_.PressKey(key))
        AfterUserChange(before);
}

void ValueBar::focusInEvent(QFocusEvent* event) {
    // Only the thumb's colour and focus frame depend on the focus, so only thumb and band are
    // repainted.
    update(ThumbAndBandRect());
    QWidget::focusInEvent(event);
}

void ValueBar::focusOutEvent(QFocusEvent* event) {
    update(ThumbAndBandRect());
    QWidget::focusOutEvent(event);
}

void ValueBar::resizeEvent(QResizeEvent* event) {
    SyncWidth();
    // The number's place depends on the bar's new width.
    PlaceNumber();
    QWidget::resizeEvent(event);
}

void ValueBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        UpdateBand();
    else if (event->type() == QEvent::FontChange)
        FitNumber();
    QWidget::changeEvent(event);
}

} // namespace brixo
