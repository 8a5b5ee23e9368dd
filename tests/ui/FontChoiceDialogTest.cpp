// The font choice of the settings: installed faces only, sizes within the range given, named
// controls, and OK and Cancel by keyboard.
#include "FontChoiceDialog.h"

#include "UiTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// The controls are looked up by their object names "Face" and "Size", so renaming them in the
// dialog breaks every lookup here.
QFontComboBox* Face(FontChoiceDialog& dialog) {
    return dialog.findChild<QFontComboBox*>(u"Face"_s);
}
QSpinBox* Size(FontChoiceDialog& dialog) {
    return dialog.findChild<QSpinBox*>(u"Size"_s);
}

// Keyboard clicks only reach the focus widget of an active window, so the dialog is activated and
// awaited; a false result lets callers stop with ASSERT.
bool ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

// Worked cases: 14 above the maximum 10 shows as 10, 4 below the minimum 6 shows as 6, and 12
// inside the range stays 12.
TEST(FontChoiceDialog, OffersInstalledFacesOnlyAndSizesWithinTheRange) {
    struct Case {
        int initialSize, minSize, maxSize, shownSize;
    };
    for (const Case& c : {Case{14, 8, 10, 10}, Case{4, 6, 16, 6}, Case{12, 6, 16, 12}}) {
        // The requested face need not be installed; the test only requires the non-editable combo
        // to show some installed family.
        FontChoiceDialog dialog(QFont(u"MS Sans Serif"_s, c.initialSize), c.minSize, c.maxSize);
        EXPECT_FALSE(Face(dialog)->isEditable());
        EXPECT_TRUE(QFontDatabase::families().contains(Face(dialog)->currentFont().family()));
        EXPECT_EQ(Size(dialog)->minimum(), c.minSize);
        EXPECT_EQ(Size(dialog)->maximum(), c.maxSize);
        EXPECT_EQ(Size(dialog)->value(), c.shownSize) << c.initialSize;
    }
}

TEST(FontChoiceDialog, ChosenByKeyboardAndTakenWithEnter) {
    FontChoiceDialog dialog(QFont(u"DejaVu Sans"_s, 9), 8, 10);
    ASSERT_TRUE(ShowActive(dialog));
    EXPECT_EQ(Face(dialog)->currentFont().family(), u"DejaVu Sans"_s);
    // The face is the dialog's first control.
    ASSERT_EQ(dialog.focusWidget(), Face(dialog));
    Face(dialog)->setFocus();
    // Tab from the face lands on the size, so the tab order runs face then size.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(Size(dialog)->hasFocus());
    // Starting from 9 with a maximum of 10, the first Up gives 10 and the second leaves it at 10.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // 10 is the largest
    // Return inside the spin box accepts the whole dialog, and ChosenFont then combines the face
    // with the size.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenFont().family(), u"DejaVu Sans"_s);
    EXPECT_EQ(dialog.ChosenFont().pointSize(), 10);

    FontChoiceDialog cancelled(QFont(u"DejaVu Sans"_s, 9), 8, 10);
    ASSERT_TRUE(ShowActive(cancelled));
    // Escape both hides the dialog and sets its result to Rejected.
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    EXPECT_FALSE(cancelled.isVisible());
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(FontChoiceDialog, ControlsAreNamedAndLabelled) {
    FontChoiceDialog dialog(QFont(u"DejaVu Sans"_s, 9), 8, 10);
    // The window title and labels are German.
    EXPECT_EQ(dialog.windowTitle(), u"Schriftart wählen"_s);
    const QList<QPair<QWidget*, QString>> named{{Face(dialog), u"Schriftart:"_s},
                                                {Size(dialog), u"Größe:"_s}};
    for (const auto& [control, name] : named) {
        EXPECT_EQ(control->accessibleName(), name);
        // Assistive technology reads the label with the control.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        // Each control must have exactly one label relation, and that label's name must equal the
        // control's accessible name.
        const auto labels = accessible->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.first().first->text(QAccessible::Name), name);
    }
}

} // namespace
} // namespace brixo::test
