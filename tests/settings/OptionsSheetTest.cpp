// The sheet itself: its pages and tab icons, accessible names of every control, the context help
// of numbered controls, and that only pages that were shown take part in OK.
#include "SheetTesting.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QWhatsThis>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

TEST(OptionsSheetTest, PagesInOrderWithCaptionsAndIcons) {
    SheetHarness h;
    OptionsSheet& sheet = h.Open();
    EXPECT_EQ(sheet.windowTitle(), u"Optionen"_s);
    const QList<QPair<QString, QString>> pages{
        {u"dlg139"_s, u"Grafik"_s},  {u"dlg143"_s, u"Sound"_s},    {u"dlg140"_s, u"Tastatur"_s},
        {u"dlg142"_s, u"Gamepad"_s}, {u"dlg138"_s, u"Programm"_s}, {u"dlg141"_s, u"Modus"_s}};
    ASSERT_EQ(sheet.Tabs()->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(sheet.Tabs()->widget(i)->objectName(), pages[i].first);
        EXPECT_EQ(sheet.Tabs()->tabText(i), pages[i].second);
        EXPECT_FALSE(sheet.Tabs()->tabIcon(i).isNull()) << i;
    }
    EXPECT_TRUE(sheet.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

TEST(OptionsSheetTest, EveryControlIsNamedForAssistiveTechnology) {
    SheetHarness h;
    OptionsSheet& sheet = h.Open();
    for (int i = 0; i < sheet.Tabs()->count(); ++i) {
        sheet.Tabs()->setCurrentIndex(i);
        QWidget* page = sheet.Tabs()->widget(i);
        QList<QWidget*> controls;
        for (QWidget* control : page->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QListView*>(control))
                controls.append(control);
        ASSERT_FALSE(controls.isEmpty());
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << page->objectName().toStdString() << " " << control->objectName().toStdString();
            EXPECT_FALSE(accessible->text(QAccessible::Name).contains(u'&'));
        }
    }
}

TEST(OptionsSheetTest, NumberedControlsCarryTheirContextHelp) {
    SheetHarness h;
    SheetServices services = h.Services();
    services.contextHelp = [](int id) { return u"Hilfe zu %1"_s.arg(id); };
    OptionsSheet sheet(services, nullptr);
    EXPECT_EQ(sheet.findChild<QWidget*>(u"1254"_s)->whatsThis(), u"Hilfe zu 1254"_s);
    EXPECT_EQ(sheet.findChild<QWidget*>(u"1253"_s)->whatsThis(), u"Hilfe zu 1253"_s);
    // OK and Cancel too: the help files explain them as well.
    EXPECT_EQ(sheet.findChild<QWidget*>(u"1"_s)->whatsThis(), u"Hilfe zu 1"_s);
    EXPECT_EQ(sheet.findChild<QWidget*>(u"2"_s)->whatsThis(), u"Hilfe zu 2"_s);
}

// The pop-up that shows a "What's This?" text, when one is up.
QWidget* ShownHelpPopup() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("QWhatsThat"))
            return window;
    return nullptr;
}

// Shift+F1 and a click, the keyboard's way to the caption's help button: the control clicked
// shows its help and does not change.
TEST(OptionsSheetTest, ShiftF1ThenAClickShowsTheHelpOfTheControl) {
    SheetHarness h;
    SheetServices services = h.Services();
    services.contextHelp = [](int id) { return u"Hilfe zu %1"_s.arg(id); };
    h.sheet = std::make_unique<OptionsSheet>(services, nullptr);
    h.sheet->show();
    QApplication::setActiveWindow(h.sheet.get());
    auto* box = h.Find<QAbstractButton>(1275);
    const bool checked = box->isChecked();

    QTest::keyClick(h.sheet.get(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    h.Click(1275);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(box->isChecked(), checked);
    QWidget* popup = ShownHelpPopup();
    ASSERT_NE(popup, nullptr);
    QWhatsThis::hideText();
}

TEST(OptionsSheetTest, OnlyPagesThatWereShownWriteOnOk) {
    SheetHarness h;
    h.Open(); // the first page, "Grafik", is shown
    h.Ok();
    const QStringList keys = h.StoredKeys();
    EXPECT_FALSE(keys.isEmpty());
    for (const QString& key : keys)
        EXPECT_TRUE(key.startsWith(u"Graphics/"_s)) << key.toStdString();
}

TEST(OptionsSheetTest, SheetIsWorkedByKeyboardAlone) {
    SheetHarness h;
    OptionsSheet& sheet = h.Open();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Ctrl+Tab leads from page to page; the mnemonic of "Profi" picks it; Enter is OK.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(sheet.Tabs(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(sheet.Tabs()->currentWidget(), sheet.Page(141));
    QTest::keyClick(&sheet, Qt::Key_P, Qt::AltModifier);
    // A mnemonic clicks the button the way a mouse does, after showing it pressed.
    EXPECT_TRUE(RunUntil([&] { return h.Find<QAbstractButton>(1241)->isChecked(); }));
    QTest::keyClick(h.Find<QWidget>(1241), Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(h.Stored(u"General/UserMode"_s).toInt(), 2);
}

} // namespace
} // namespace brixo::test
