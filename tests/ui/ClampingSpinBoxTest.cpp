// The number field that clamps on leaving: what the user types, what the field shows after it
// was left, and what it reports.
#include "ClampingSpinBox.h"

#include "QtTestApplication.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace brixo::test {
namespace {

struct TypedCase {
    int minimum;
    int maximum;
    const char* typed; // after the field was emptied
    const char* shown;
};

class ClampingSpinBoxTyping : public testing::TestWithParam<TypedCase> {};

// The field in a window with a second control that takes the focus when the field is left.
TEST_P(ClampingSpinBoxTyping, ShowsTheClampedNumberWhenLeft) {
    const TypedCase& row = GetParam();
    QWidget window;
    auto* field = new ClampingSpinBox(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    field->setRange(row.minimum, row.maximum);
    field->setValue(row.minimum);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy committed(field, &ClampingSpinBox::Committed);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromLatin1(row.typed));
    other->setFocus();
    EXPECT_EQ(field->text(), QString::fromLatin1(row.shown));
    EXPECT_EQ(field->value(), QString::fromLatin1(row.shown).toInt());
    ASSERT_FALSE(committed.isEmpty());
    EXPECT_EQ(committed.last().at(0).toInt(), field->value());
}

INSTANTIATE_TEST_SUITE_P(Typed, ClampingSpinBoxTyping,
                         testing::Values(TypedCase{1, 10, "99999", "10"},
                                         TypedCase{5, 250, "", "5"}, TypedCase{5, 250, "17", "17"},
                                         TypedCase{-1, 1000, "-5", "-1"},
                                         TypedCase{-1, 1000, "2000", "1000"},
                                         TypedCase{-1, 1000, "-", "0"},
                                         // Letters and a minus where no number may be negative
                                         // are not taken.
                                         TypedCase{0, 100, "4x-2", "42"}));

TEST(ClampingSpinBox, EveryStepIsCommitted) {
    ClampingSpinBox field;
    field.setRange(1, 4);
    field.setValue(3);
    QSignalSpy committed(&field, &ClampingSpinBox::Committed);
    field.stepBy(1);
    field.stepBy(1); // at the end of the range: the value stays and is still reported
    ASSERT_EQ(committed.size(), 2);
    EXPECT_EQ(committed.at(0).at(0).toInt(), 4);
    EXPECT_EQ(committed.at(1).at(0).toInt(), 4);
}

// Storing while the field still has the focus takes what was typed; a field shown unchanged
// commits nothing.
TEST(ClampingSpinBox, TypedTextIsCommittedOnRequest) {
    ClampingSpinBox field;
    field.setRange(100, 30000);
    field.setValue(500);
    QSignalSpy committed(&field, &ClampingSpinBox::Committed);
    field.CommitTypedText();
    EXPECT_TRUE(committed.isEmpty());
    field.findChild<QLineEdit*>()->setText(QStringLiteral("50"));
    field.CommitTypedText();
    EXPECT_EQ(field.value(), 100);
    EXPECT_EQ(field.text(), QStringLiteral("100"));
    ASSERT_EQ(committed.size(), 1);
}

} // namespace
} // namespace brixo::test
