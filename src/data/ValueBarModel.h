// What a value bar holds and how it turns pixels into a value and a spread and back, without the
// widget: a thumb for the standard value and a band around it for the random spread.
#pragma once

#include "ValueTypes.h"

#include <cstdint>

namespace brixo {

// Rounds as the bar does: the integer part plus one when the fraction is at least one half, so
// a negative number rounds toward zero.
int32_t RoundBarValue(double x);

// A horizontal stretch of the bar: the left and right edges of a rectangle to fill. It is empty
// (left not below right) when the bar is too narrow for it.
struct PixelSpan {
    int left = 0;
    int right = 0;
    bool operator==(const PixelSpan&) const = default;
};

enum class BarKey { Left, Right, Up, Down };

// The bar stores the thumb position and the band width in pixels, as a user moves them with the
// mouse. A value and a spread that are set are clamped into their ranges and then keep their
// exact numbers until the user changes them, so that a bar that is only looked at gives back what
// it was given whatever its width; a width change keeps the values and moves the pixels. The
// arrow keys step the numbers themselves, one unit at a time, so that a key does the same on a
// narrow and on a wide bar. A range without length (minimum not below maximum) or a track without
// length (a bar narrower than two thumb halves plus one pixel) reads back its minimum.
class ValueBarModel {
public:
    static constexpr int kThumbHalfWidth = 5;
    // What one arrow key adds to or takes from the value or the spread.
    static constexpr int kKeyStep = 1;
    // The band is drawn inside the bar's sunken edge.
    static constexpr int kBandInset = 3;

    void SetWidth(int width);
    int Width() const { return width_; }
    // The range of the value (default 0..100) and of the spread (default 0..100).
    void SetRange(int32_t minimum, int32_t maximum);
    void SetSpreadRange(int32_t minimum, int32_t maximum);
    int32_t Minimum() const { return min_; }
    int32_t Maximum() const { return max_; }
    int32_t SpreadMaximum() const { return spreadMax_; }

    // The value clamped into the range; Value() gives it back unchanged until the user moves the
    // thumb. The same holds for the spread and the band.
    void SetValue(int32_t value);
    void SetSpread(int32_t spread);
    int32_t Value() const { return value_; }
    int32_t Spread() const { return spread_; }

    // Range, value and spread from a record's value; Store writes back value and spread only.
    void Load(const ScenarioValue& source);
    void Store(ScenarioValue& target) const;

    // Whether the user may change the band (right button, Up and Down): the widget decides it
    // from the user mode and whether the field has a spread at all.
    void SetSpreadEditable(bool editable) { spreadEditable_ = editable; }

    int ThumbPosition() const { return thumb_; }
    int SpreadPixels() const { return band_; }
    PixelSpan Thumb() const;
    // The thumb widened by the band on both sides, kept inside the bar's edge.
    PixelSpan Band() const;

    // Left button pressed or dragged at `x`: the thumb goes there and the spread to 0.
    bool PressThumbAt(int x);
    // Right button pressed or dragged at `x`: the band reaches from the thumb to `x`. Only when
    // the spread is editable; returns whether the bar took the press.
    bool PressBandAt(int x);
    // Left and Right take a step off the value or add one and clear the spread; Up and Down widen
    // and narrow the spread by a step (only when the spread is editable). The numbers stay within
    // their ranges. Returns whether the bar took the key.
    bool PressKey(BarKey key);

private:
    int TrackLength() const { return width_ - 2 * kThumbHalfWidth; }
    int LastThumbPosition() const;
    int PositionFromValue(int32_t value) const;
    int32_t ValueFromPosition(int position) const;
    int PixelsFromSpread(int32_t spread) const;
    int32_t SpreadFromPixels(int pixels) const;
    void MoveThumb(int position);
    void SizeBand(int pixels);

    int width_ = 0;
    int32_t min_ = 0;
    int32_t max_ = 100;
    int32_t spreadMin_ = 0;
    int32_t spreadMax_ = 100;
    int32_t value_ = 0;
    int32_t spread_ = 0;
    int thumb_ = kThumbHalfWidth;
    int band_ = 0;
    bool spreadEditable_ = true;
};

} // namespace brixo
