// How well two colours can be told apart, measured as the web content accessibility guidelines
// (WCAG 2) do, and marks chosen to stand out from what is around them.
#pragma once

#include <QColor>

namespace brixo {

// The least contrast that a mark which is not text (a frame, a state indicator) needs with the
// colours around it.
inline constexpr double kMarkContrast = 3.0;

// The contrast ratio of two colours: from 1 (the same lightness) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);

// `preferred` when it reaches kMarkContrast with both `first` and `second`; otherwise black or
// white, whichever contrasts more with the two.
QColor ContrastingMark(const QColor& preferred, const QColor& first, const QColor& second);

} // namespace brixo
