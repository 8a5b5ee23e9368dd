// The real save dialog: it proposes the given name, and a file that exists is returned only after
// the user agreed to replace it, also when the name was typed without its extension.
#include "Clock.h"
#include "QtTestApplication.h"
#include "QtTestSupport.h"
#include "QtUserQuestions.h"
#include "Skin.h"
#include "TempDir.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

const QString kRoundFilter = u"Brixo 4 Szenario (.q7s)|*.q7s||"_s;

// What the user did and saw while the dialog was open.
struct Session {
    QString typed;                                         // the name typed, none when empty
    QMessageBox::StandardButton replace = QMessageBox::No; // the answer to "replace it?"
    QString shownName;                                     // the name in the dialog when it opened
    int questions = 0; // how often the dialog asked about replacing a file
};

class SaveDialogTest : public ::testing::Test {
protected:
    // Opens the save dialog on `proposal` and, from the event loop, types the session's name,
    // presses Save, answers the question about replacing a file, and closes a dialog that is
    // still open after that with Cancel.
    std::optional<QString> Save(const QString& proposal, Session& session) {
        bool pressed = false;
        // The timer ends with this call, so it never fires into a later test.
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++session.questions;
                box->button(session.replace)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
                if (pressed) {
                    dialog->reject();
                    return;
                }
                pressed = true;
                session.shownName = name->text();
                if (!session.typed.isEmpty())
                    name->setText(session.typed);
                // Enter is pressed from the event loop: the question it may ask runs its own.
                QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
            }
        });
        timer.start();
        return questions.SaveFile(nullptr, kRoundFilter, proposal);
    }
    QString Path(const char* name) const { return Q(dir.path(name)); }

    TempDir dir;
    FixedClock clock{QDate(2026, 12, 12)};
    Skin skin;
    QtUserQuestions questions{clock, skin};
};

TEST_F(SaveDialogTest, FreeNameIsSavedWithoutAQuestion) {
    Session session;
    EXPECT_EQ(Save(Path("Neu.q7s"), session), Path("Neu.q7s"));
    EXPECT_EQ(session.shownName, u"Neu.q7s"_s);
    EXPECT_EQ(session.questions, 0);
}

TEST_F(SaveDialogTest, ExistingFileIsReturnedOnlyWhenTheUserAgreesToReplaceIt) {
    writeFile(dir.path("Da.q7s"), "die alte Runde");
    struct Case {
        const char* typed;
        QMessageBox::StandardButton replace;
        bool returned;
    };
    for (const Case& c : {Case{"", QMessageBox::No, false}, Case{"", QMessageBox::Yes, true},
                          Case{"Da", QMessageBox::No, false}, Case{"Da", QMessageBox::Yes, true}}) {
        Session session;
        session.typed = QString::fromUtf8(c.typed);
        session.replace = c.replace;
        const std::optional<QString> chosen = Save(Path("Da.q7s"), session);
        EXPECT_EQ(session.questions, 1) << c.typed << " " << c.replace;
        EXPECT_EQ(chosen, c.returned ? std::optional(Path("Da.q7s")) : std::nullopt)
            << c.typed << " " << c.replace;
    }
    EXPECT_EQ(readFile(dir.path("Da.q7s")), toBytes("die alte Runde"));
}

// The question for a file that a name stands for only with its extension appended.
TEST_F(SaveDialogTest, ReplacingIsConfirmedWithTheDialogsQuestion) {
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString shown;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->button(answer)->click();
            }
        });
        timer.start();
        EXPECT_EQ(questions.ConfirmReplace(nullptr, Path("Da.alt.q7s")),
                  answer == QMessageBox::Yes);
        EXPECT_EQ(shown, u"Da.alt.q7s already exists.\nDo you want to replace it?"_s);
    }
}

TEST(FilterSuffix, IsTheFirstPatternsExtension) {
    EXPECT_EQ(FilterSuffix(kRoundFilter), u"q7s"_s);
    EXPECT_EQ(FilterSuffix(u"Bilder|*.bmp;*.q7b|Alle|*.*||"_s), u"bmp"_s);
    EXPECT_EQ(FilterSuffix(u"Alle|*.*||"_s), QString());
    EXPECT_EQ(FilterSuffix(u"Brixo 3 Spieldaten (Brixo.dat)|Brixo.dat||"_s), QString());
}

} // namespace
} // namespace brixo::test
