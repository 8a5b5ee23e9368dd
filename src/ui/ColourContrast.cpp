// Contrast ratios and marks that stand out.
#include "ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace brixo {
namespace {

// The relative luminance of a colour: its sRGB channels made linear and weighted by how bright
// the eye sees them.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double LeastContrast(const QColor& mark, const QColor& first, const QColor& second) {
    return std::min(ContrastRatio(mark, first), ContrastRatio(mark, second));
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ContrastingMark(const QColor& preferred, const QColor& first, const QColor& second) {
    if (LeastContrast(preferred, first, second) >= kMarkContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return LeastContrast(black, first, second) >= LeastContrast(white, first, second) ? black
                                                                                      : white;
}

} // namespace brixo
