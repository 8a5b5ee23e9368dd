// The key fields on a real X server: keys pressed through the server take the code of the key as
// it is labelled on the layout set with setxkbmap, and the middle button pastes nothing.
#include "KeyField.h"
#include "QtTestApplication.h"
#include "SheetTesting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// X keycodes of the keys by their place on the keyboard, as the evdev keycodes that Xvfb and
// setxkbmap use name them.
enum Keycode : uint8_t {
    DigitRow1 = 10,   // AE01
    DigitRow7 = 16,   // AE07
    DigitRow11 = 20,  // AE11, right of 0
    TopRowLeft = 24,  // AD01, Q on US, A on French
    HomeRowLeft = 38, // AC01, A on US, Q on French
    HomeRow10 = 47,   // AC10, right of L
    LeftShift = 50,
    BottomRowLeft = 52, // AB01, Z on US, Y on German
    Keypad7 = 79,
    LessThan = 94, // LSGT, left of the bottom row
};

class KeyFieldX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
        window_.resize(200, 40);
        field_ = new KeyField(&window_);
        window_.show();
        window_.activateWindow();
        field_->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    static void SetLayout(const QString& layout) {
        ASSERT_EQ(QProcess::execute(u"setxkbmap"_s, {layout}), 0) << layout.toStdString();
    }

    // Presses and releases the key through the X server, with the left Shift held when asked,
    // and returns the code the field took.
    int Press(uint8_t keycode, bool shift) {
        field_->SetCode(0);
        auto* connection =
            qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto send = [&](uint8_t type, uint8_t key) {
            xcb_test_fake_input(connection, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        };
        if (shift)
            send(XCB_KEY_PRESS, LeftShift);
        send(XCB_KEY_PRESS, keycode);
        send(XCB_KEY_RELEASE, keycode);
        if (shift)
            send(XCB_KEY_RELEASE, LeftShift);
        xcb_flush(connection);
        RunUntil([&] { return field_->Code() != 0; }, 5000);
        return field_->Code();
    }

    QWidget window_;
    KeyField* field_ = nullptr;
};

TEST_F(KeyFieldX11Test, KeysGiveTheCodeOfTheirLabelOnEachLayout) {
    struct Case {
        const char* layout;
        uint8_t keycode;
        bool shift;
        const char* typed; // what the key types there
        int code;
    };
    const Case cases[] = {
        {"us", DigitRow7, false, "7", 55},     {"us", DigitRow7, true, "&", 55},
        {"us", TopRowLeft, false, "q", 81},    {"us", HomeRowLeft, true, "A", 65},
        {"us", Keypad7, false, "Home", 103},   {"de", DigitRow7, true, "/", 55},
        {"de", BottomRowLeft, false, "y", 89}, {"de", HomeRow10, false, "ö", 192},
        {"de", LessThan, false, "<", 226},     {"de", DigitRow11, false, "ß", 219},
        {"fr", DigitRow1, false, "&", 49},     {"fr", DigitRow1, true, "1", 49},
        {"fr", DigitRow7, false, "è", 55},     {"fr", TopRowLeft, false, "a", 65},
        {"fr", HomeRowLeft, false, "q", 81},   {"fr", Keypad7, false, "Home", 103},
    };
    for (const Case& c : cases) {
        SetLayout(QString::fromLatin1(c.layout));
        EXPECT_EQ(Press(c.keycode, c.shift), c.code) << c.layout << " " << c.typed;
    }
}

TEST_F(KeyFieldX11Test, MiddleButtonPastesNothing) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());
    clipboard->setText(u"Q"_s, QClipboard::Selection);
    field_->SetCode(65);
    QTest::mouseClick(field_, Qt::MiddleButton);
    EXPECT_EQ(field_->text(), u"A"_s);
    EXPECT_EQ(field_->Code(), 65);
}

} // namespace
} // namespace brixo::test
