// Contrast ratios as the web content accessibility guidelines compute them, and marks that keep
// the ratio that marks other than text need.
#include "ColourContrast.h"

#include <gtest/gtest.h>

namespace brixo {
namespace {

TEST(ColourContrastTest, RatiosOfKnownPairs) {
    struct Case {
        QColor first, second;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, // the lightest grey for text on white
        {QColor(0x80, 0x80, 0x80), Qt::white, 3.95},
        {QColor(0xef, 0xef, 0xef), Qt::white, 1.15}, // a button face beside white
        {QColor(0x30, 0x8c, 0xc6), Qt::white, 3.69},
        {Qt::red, Qt::red, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01)
            << c.first.name().toStdString();
}

TEST(ColourContrastTest, MarkIsThePreferredColourWhereItStandsOutElseBlackOrWhite) {
    const QColor face(0xef, 0xef, 0xef);
    const QColor blue(0x30, 0x8c, 0xc6);
    EXPECT_EQ(ContrastingMark(blue, Qt::white, face), blue);
    const QColor pale(0xa0, 0xc0, 0xff);
    EXPECT_EQ(ContrastingMark(pale, Qt::white, face), QColor(Qt::black));
    const QColor navy(0, 0, 0x60);
    EXPECT_EQ(ContrastingMark(navy, Qt::black, QColor(0x20, 0x20, 0x20)), QColor(Qt::white));
}

} // namespace
} // namespace brixo
