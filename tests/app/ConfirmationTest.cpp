// The confirmation dialog through the real dialogs: switched-off questions, the check box with
// either button, the centred OK of a hint, and the captions of the first dialog on the first
// day of a month.
#include "AskConfirmation.h"
#include "Clock.h"
#include "QtConfigStore.h"
#include "QtTestApplication.h"
#include "QtUserQuestions.h"
#include "Skin.h"
#include "TempDir.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// What the scripted click saw in the modal dialog. If AskConfirmation returns without opening a
// modal loop, the local timer never gets an event loop to fire in, so `shown` stays false.
struct Seen {
    bool shown = false;
    QString ok, cancel;
    bool cancelVisible = false;
    QRect okPlace;
    int width = 0;
};

// Members are built in declaration order, so `dir` must come before `config`, which takes its
// path, and `clock` and `skin` must come before `questions`, which holds both.
class ConfirmationTest : public ::testing::Test {
protected:
    ConfirmationTest() { skin.LoadArtwork(); }

    // Asks `messageId`; if the dialog opens, records what it shows, optionally ticks the box and
    // presses button `press` (1 OK, 2 Cancel).
    bool Ask(int messageId, bool withCancel, bool tick, int press, Seen* seen = nullptr) {
        // The timer ends with this call, so it never fires into a later test.
        QTimer timer;
        // A zero-delay single shot fires only once an event loop runs, which here is the modal
        // loop inside AskConfirmation, so the dialog is already open by then.
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            // The buttons are found by their object names "1" and "2", which is the same numbering
            // that `press` uses.
            auto* ok = dialog->findChild<QPushButton*>(u"1"_s);
            auto* cancel = dialog->findChild<QPushButton*>(u"2"_s);
            // The snapshot is taken before any click, while the dialog still stands as it was
            // shown.
            if (seen)
                *seen = {true,           ok->text(),     cancel->text(), cancel->isVisible(),
                         ok->geometry(), dialog->width()};
            if (tick)
                dialog->findChild<QCheckBox*>(u"1315"_s)->setChecked(true);
            // A `press` of 1 clicks OK and any other value clicks Cancel. The click closes the
            // dialog, which ends the modal loop and lets AskConfirmation return.
            QTest::mouseClick(press == 1 ? ok : cancel, Qt::LeftButton);
        });
        timer.start(0);
        return AskConfirmation(config, questions, messageId, withCancel, nullptr);
    }

    TempDir dir;
    QtConfigStore config{QString::fromStdString(dir.path("settings.ini"))};
    FixedClock clock{QDate(2026, 12, 12)};
    Skin skin;
    QtUserQuestions questions{clock, skin};
};

TEST_F(ConfirmationTest, SwitchedOffQuestionIsAnsweredOkWithoutWindow) {
    // The script would press Cancel, so a true result proves that no dialog was asked.
    config.WriteInt("ShowDlgs", "57406", 0);
    Seen seen;
    EXPECT_TRUE(Ask(57406, true, false, 2, &seen));
    EXPECT_FALSE(seen.shown);
}

TEST_F(ConfirmationTest, TickedCancelCancelsAndSwitchesTheQuestionOff) {
    Seen seen;
    EXPECT_FALSE(Ask(57406, true, true, 2, &seen));
    EXPECT_TRUE(seen.shown);
    // Ticking the box writes 0 even with Cancel, so the second ask below returns true without any
    // window.
    EXPECT_EQ(config.ReadInt("ShowDlgs", "57406", 1), 0);
    Seen again;
    EXPECT_TRUE(Ask(57406, true, false, 2, &again));
    EXPECT_FALSE(again.shown);
}

TEST_F(ConfirmationTest, UntickedAnswersKeepTheQuestion) {
    EXPECT_TRUE(Ask(57407, true, false, 1));
    // The default of -1 tells an entry actually written as 1 apart from a missing one, and it is 1
    // after both answers.
    EXPECT_EQ(config.ReadInt("ShowDlgs", "57407", -1), 1);
    EXPECT_FALSE(Ask(57407, true, false, 2));
    EXPECT_EQ(config.ReadInt("ShowDlgs", "57407", -1), 1);
}

TEST_F(ConfirmationTest, HintShowsOneCentredOkButton) {
    Seen seen;
    EXPECT_TRUE(Ask(57523, false, false, 1, &seen));
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.cancelVisible);
    // The centre is checked with integer division: for example, a dialog 300 wide with an OK
    // button 80 wide must place the button's left edge at 110.
    EXPECT_EQ(seen.okPlace.left(), (seen.width - seen.okPlace.width()) / 2);
}

TEST_F(ConfirmationTest, FirstDialogOnTheFirstOfAMonthHasOtherCaptions) {
    FixedClock firstOfMonth{QDate(2027, 3, 1)};
    // This question object has its own clock, set on the first of a month. The second dialog it
    // shows has the ordinary captions again, so only the first dialog differs.
    QtUserQuestions festive{firstOfMonth, skin};
    const auto askFestive = [&](Seen* seen) {
        // Posted before ShowConfirmation, so it runs inside that call's modal loop and closes the
        // dialog with OK.
        QTimer::singleShot(0, [seen] {
            QWidget* dialog = QApplication::activeModalWidget();
            seen->ok = dialog->findChild<QPushButton*>(u"1"_s)->text();
            seen->cancel = dialog->findChild<QPushButton*>(u"2"_s)->text();
            dialog->findChild<QPushButton*>(u"1"_s)->click();
        });
        festive.ShowConfirmation(nullptr, 57406, true);
    };
    Seen first, second;
    askFestive(&first);
    askFestive(&second);
    EXPECT_EQ(first.ok, u"Jein"_s);
    EXPECT_EQ(first.cancel, u"Vielleicht"_s);
    EXPECT_EQ(second.ok, u"&OK"_s);
    EXPECT_EQ(second.cancel, u"&Abbrechen"_s);

    Seen ordinary;
    // The fixture's questions run on a date that is not the first of a month, so they show the
    // ordinary captions.
    EXPECT_TRUE(Ask(57406, true, false, 1, &ordinary));
    EXPECT_EQ(ordinary.ok, u"&OK"_s);
}

TEST(FileDialogFilter, TableFormBecomesQtForm) {
    // Label and pattern pairs, separated by '|' and ended by "||", become "label (patterns)". The
    // pattern is appended even when the label already shows it.
    EXPECT_EQ(FileDialogFilter(u"Brixo 3 Spieldaten (Brixo.dat)|Brixo.dat||"_s),
              u"Brixo 3 Spieldaten (Brixo.dat) (Brixo.dat)"_s);
    // The ';' between patterns becomes a blank, and the pairs are joined by ";;". An empty table
    // gives an empty filter.
    EXPECT_EQ(FileDialogFilter(u"Bilder|*.bmp;*.q7b|Alle|*.*||"_s),
              u"Bilder (*.bmp *.q7b);;Alle (*.*)"_s);
    EXPECT_EQ(FileDialogFilter({}), QString());
}

} // namespace
} // namespace brixo::test
