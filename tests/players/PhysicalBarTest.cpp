// The value bar of the crew member properties: the fill rule with its 5-pixel stub, greying,
// painting, the mouse and keys when enabled, and what assistive technology reads.
#include "PhysicalBar.h"

#include "QtTestApplication.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace brixo::test {
namespace {

constexpr QSize kBarSize{102, 12};

TEST(PhysicalBar, FillRule) {
    // Trough 102 pixels wide, range 0..1000: the fill reaches value × 102 / 1000 + 1 pixels,
    // at least to x = 6 (a stub of 5 pixels) and at most to the trough's last pixel but one.
    const struct {
        int value;
        bool greyed;
        int fillWidth;
        QRect filled;
    } cases[] = {
        {-1, false, 0, {}},
        {0, false, 0, {}},
        {1, false, 0, QRect(1, 1, 5, 10)},
        {40, false, 4, QRect(1, 1, 5, 10)},
        {49, false, 4, QRect(1, 1, 5, 10)},
        {50, false, 5, QRect(1, 1, 5, 10)},
        {60, false, 6, QRect(1, 1, 6, 10)},
        {500, false, 51, QRect(1, 1, 51, 10)},
        {990, false, 100, QRect(1, 1, 100, 10)},
        {1000, false, 102, QRect(1, 1, 100, 10)},
        {5000, false, 510, QRect(1, 1, 100, 10)},
        {500, true, 51, {}},
    };
    PhysicalBar bar;
    bar.resize(kBarSize);
    bar.SetRange(0, 1000);
    for (const auto& c : cases) {
        bar.SetGreyed(c.greyed);
        bar.SetValue(c.value);
        EXPECT_EQ(bar.FillWidth(), c.fillWidth) << c.value;
        EXPECT_EQ(bar.FillRect(), c.filled) << c.value << (c.greyed ? " greyed" : "");
    }
}

TEST(PhysicalBar, ResizingRecomputesTheFill) {
    PhysicalBar bar;
    bar.resize(kBarSize);
    bar.SetValue(50);
    EXPECT_EQ(bar.FillWidth(), 51);
    bar.resize(200, 12);
    EXPECT_EQ(bar.FillWidth(), 100);
}

TEST(PhysicalBar, PaintsWhiteTroughAndColouredFill) {
    PhysicalBar bar;
    bar.resize(kBarSize);
    bar.SetRange(0, 100);
    const QColor red(255, 0, 35);
    bar.SetColours(red, red);
    bar.SetValue(1);
    QImage image = bar.grab().toImage();
    // The stub: a raised edge of two pixels around the fill colour.
    EXPECT_EQ(QColor(image.pixel(3, 6)), red);
    EXPECT_EQ(QColor(image.pixel(20, 6)), QColor(Qt::white));
    bar.SetValue(50);
    image = bar.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(40, 6)), red);
    EXPECT_EQ(QColor(image.pixel(60, 6)), QColor(Qt::white));
    bar.SetGreyed(true);
    image = bar.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(40, 6)), QColor(Qt::white));
}

TEST(PhysicalBar, EnabledBarTakesMouseAndKeys) {
    PhysicalBar bar;
    bar.resize(100, 12);
    bar.SetRange(0, 1000);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(25, 6));
    EXPECT_EQ(bar.Value(), 250);
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.Value(), 260);
    QTest::keyClick(&bar, Qt::Key_End);
    EXPECT_EQ(bar.Value(), 1000);
    bar.setEnabled(false);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(10, 6));
    EXPECT_EQ(bar.Value(), 1000);
}

TEST(PhysicalBar, AssistiveTechnologyReadsNameAndValue) {
    PhysicalBar bar;
    bar.setAccessibleName(QStringLiteral("Energie"));
    bar.SetRange(0, 100000);
    bar.SetValue(75000);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Energie"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("75000"));
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 75000);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100000);
    value->setCurrentValue(1000);
    EXPECT_EQ(bar.Value(), 1000);
    bar.SetGreyed(true);
    EXPECT_EQ(value->currentValue().toInt(), 0);
}

} // namespace
} // namespace brixo::test
