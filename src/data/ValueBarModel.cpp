// The value bar's conversions between pixels and values, and its reactions to mouse and keys.
#include "ValueBarModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brixo {

namespace {

// `value` inside minimum..maximum; a range whose maximum lies below its minimum holds only its
// minimum.
int32_t ClampedInto(int32_t value, int32_t minimum, int32_t maximum) {
    return maximum < minimum ? minimum : std::clamp(value, minimum, maximum);
}

// `value` moved by `step`, held within the integers the record can store.
int32_t Stepped(int32_t value, int step) {
    // Summing in 64 bits keeps INT32_MAX plus a step from overflowing before the clamp.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + step, INT32_MIN, INT32_MAX));
}

} // namespace

// Halves round up for positive x: 2.5 gives 3 and 2.4 gives 2. For negative x the fraction is
// never at least 0.5, so -2.7 gives -2.
int32_t RoundBarValue(double x) {
    const double whole = std::trunc(x);
    return static_cast<int32_t>(x - whole >= 0.5 ? whole + 1 : whole);
}

// Thumb and band are measured in pixels, so a new width recomputes both from the value and spread
// already held.
void ValueBarModel::SetWidth(int width) {
    width_ = width;
    thumb_ = PositionFromValue(value_);
    band_ = PixelsFromSpread(spread_);
}

// Setting the value again clamps it into the new range and moves the thumb to match.
void ValueBarModel::SetRange(int32_t minimum, int32_t maximum) {
    min_ = minimum;
    max_ = maximum;
    SetValue(value_);
}

void ValueBarModel::SetSpreadRange(int32_t minimum, int32_t maximum) {
    spreadMin_ = minimum;
    spreadMax_ = maximum;
    SetSpread(spread_);
}

void ValueBarModel::SetValue(int32_t value) {
    value_ = ClampedInto(value, min_, max_);
    thumb_ = PositionFromValue(value_);
}

void ValueBarModel::SetSpread(int32_t spread) {
    spread_ = ClampedInto(spread, spreadMin_, spreadMax_);
    band_ = PixelsFromSpread(spread_);
}

// The range is set first, so Std is clamped against the loaded Min and Max. The spread range is
// not loaded here, so Rnd is clamped to the one set earlier.
void ValueBarModel::Load(const ScenarioValue& source) {
    SetRange(source.Min, source.Max);
    SetValue(source.Std);
    SetSpread(source.Rnd);
}

// Only Std and Rnd are written back; Min and Max stay as the target has them.
void ValueBarModel::Store(ScenarioValue& target) const {
    target.Std = Value();
    target.Rnd = Spread();
}

PixelSpan ValueBarModel::Thumb() const {
    return {thumb_ - kThumbHalfWidth, thumb_ + kThumbHalfWidth};
}

// The band reaches band_ pixels past each edge of the thumb and stays kBandInset away from both
// ends of the bar.
PixelSpan ValueBarModel::Band() const {
    return {std::max(thumb_ - kThumbHalfWidth - band_, kBandInset),
            std::min(thumb_ + kThumbHalfWidth + band_, width_ - kBandInset)};
}

bool ValueBarModel::PressThumbAt(int x) {
    MoveThumb(x);
    return true;
}

// The band is sized by the distance from the nearer thumb edge, so a press 12 pixels past the
// right edge gives a band of 12 pixels. A press on the thumb shrinks the band to 0.
bool ValueBarModel::PressBandAt(int x) {
    if (!spreadEditable_)
        return false;
    if (x > thumb_ + kThumbHalfWidth)
        SizeBand(x - thumb_ - kThumbHalfWidth);
    else if (x < thumb_ - kThumbHalfWidth)
        SizeBand(thumb_ - kThumbHalfWidth - x);
    else
        SizeBand(0);
    return true;
}

bool ValueBarModel::PressKey(BarKey key) {
    switch (key) {
    case BarKey::Left:
    case BarKey::Right:
        // Stepping the value resets the spread to its minimum, as dragging the thumb does.
        SetValue(Stepped(value_, key == BarKey::Left ? -kKeyStep : kKeyStep));
        SetSpread(spreadMin_);
        return true;
    case BarKey::Up:
    case BarKey::Down:
        if (spreadEditable_)
            SetSpread(Stepped(spread_, key == BarKey::Down ? -kKeyStep : kKeyStep));
        // Up and Down count as handled only when the spread can be edited.
        return spreadEditable_;
    }
    return false;
}

int ValueBarModel::LastThumbPosition() const {
    // Never below kThumbHalfWidth, so a bar narrower than a thumb still has one valid position.
    return std::max(kThumbHalfWidth, width_ - kThumbHalfWidth);
}

// Maps min_..max_ linearly onto the track, shifted by half a thumb, and works in double so that
// max_ - min_ cannot overflow. An empty or inverted range, or a track with no length, puts the
// thumb at its first position.
int ValueBarModel::PositionFromValue(int32_t value) const {
    if (max_ <= min_ || TrackLength() <= 0)
        return kThumbHalfWidth;
    const double offset = static_cast<double>(std::clamp(value, min_, max_)) - min_;
    return RoundBarValue(offset * TrackLength() / (static_cast<double>(max_) - min_) +
                         kThumbHalfWidth);
}

// This inverts PositionFromValue; when the range holds more values than the track has pixels, the
// round trip can land on a neighbouring value.
int32_t ValueBarModel::ValueFromPosition(int position) const {
    if (max_ <= min_ || TrackLength() <= 0)
        return min_;
    return RoundBarValue(static_cast<double>(position - kThumbHalfWidth) *
                             (static_cast<double>(max_) - min_) / TrackLength() +
                         min_);
}

// The spread maps onto the whole width, not the track: a spread range of 0..100, width 200 and
// spread 25 give 50 pixels.
int ValueBarModel::PixelsFromSpread(int32_t spread) const {
    if (spreadMax_ <= spreadMin_ || width_ <= 0)
        return 0;
    const double offset =
        static_cast<double>(std::clamp(spread, spreadMin_, spreadMax_)) - spreadMin_;
    return RoundBarValue(offset * width_ / (static_cast<double>(spreadMax_) - spreadMin_));
}

// With the same numbers, 50 pixels give a spread of 25 again.
int32_t ValueBarModel::SpreadFromPixels(int pixels) const {
    if (spreadMax_ <= spreadMin_ || width_ <= 0)
        return spreadMin_;
    return RoundBarValue(static_cast<double>(pixels) *
                             (static_cast<double>(spreadMax_) - spreadMin_) / width_ +
                         spreadMin_);
}

// Dragging takes the value from the clamped pixel position and drops the band, which returns the
// spread to its minimum.
void ValueBarModel::MoveThumb(int position) {
    thumb_ = std::clamp(position, kThumbHalfWidth, LastThumbPosition());
    value_ = ValueFromPosition(thumb_);
    SizeBand(0);
}

void ValueBarModel::SizeBand(int pixels) {
    // band_ stays within 0..width, and a negative width allows only 0.
    band_ = std::clamp(pixels, 0, std::max(width_, 0));
    spread_ = SpreadFromPixels(band_);
}

} // namespace brixo
