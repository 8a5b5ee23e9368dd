// The pages "Programm" and "Modus": language list and the written language, fonts and the
// restart hint, the shown dialogs, the user mode and its warning, and the sheet's OK and Cancel.
#include "ProgramPage.h"

#include "LanguageBundle.h"
#include "SheetTesting.h"
#include "ShownDialogsModel.h"
#include "StringTable.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Dialog ids of the "Programm" and "Modus" pages, used with Open and Page.
constexpr int kProgram = 138, kMode = 141;
// String ids. The scripted questions record the restart hint by its id as text. The same id is
// also the ShowDlgs key that switches the hint off.
constexpr int kRestartHint = 57439, kProfessionalWarning = 57498;

class ProgramPageTest : public ::testing::Test {
protected:
    // 1237 is the language combo box. Its entries read "CODE: Name".
    QComboBox* Languages() const { return h.Find<QComboBox>(1237); }
    QStringList LanguageTexts() const {
        QStringList texts;
        for (int i = 0; i < Languages()->count(); ++i)
            texts.append(Languages()->itemText(i));
        return texts;
    }
    // Counts the questions whose text is the restart hint's id written as a number.
    int RestartHints() const {
        return static_cast<int>(std::count_if(
            h.questions.AskedQuestions().begin(), h.questions.AskedQuestions().end(),
            [](const auto& asked) { return asked.text == QString::number(kRestartHint); }));
    }

    SheetHarness h;
};

// Rebuilds the sheet from a language list enumerated in an empty folder. German is listed even so,
// and OK writes its code, DE.
TEST_F(ProgramPageTest, WithoutBundlesTheLanguageListHoldsOnlyGerman) {
    TempDir empty;
    h.Open(kProgram);
    h.sheet.reset();
    // The application lists the bundles present in its start folder; there are none here.
    SheetServices services = h.Services();
    services.languages = LanguageBundle::Enumerate(QString::fromStdString(empty.root()));
    h.sheet = std::make_unique<OptionsSheet>(services, nullptr);
    h.sheet->Tabs()->setCurrentWidget(h.sheet->Page(kProgram));
    EXPECT_EQ(LanguageTexts(), QStringList{u"DE: Deutsch"_s});
    h.Ok();
    EXPECT_EQ(h.Stored(u"General/Language"_s).toString(), u"DE"_s);
}

// The entries are sorted by code and the stored EN is preselected. After sorting, index 2 is FR.
// OK writes FR and asks for a restart exactly once.
TEST_F(ProgramPageTest, ChosenLanguageIsWrittenAsItsCodeAndAsksForARestart) {
    SheetServices services = h.Services();
    services.languages = {
        {u"DE"_s, u"Deutsch"_s}, {u"FR"_s, u"Français"_s}, {u"EN"_s, u"English"_s}};
    h.config->WriteText("General", "Language", "EN");
    h.sheet = std::make_unique<OptionsSheet>(services, nullptr);
    h.sheet->Tabs()->setCurrentWidget(h.sheet->Page(kProgram));
    // Sorted, and the language in use is selected.
    EXPECT_EQ(LanguageTexts(),
              (QStringList{u"DE: Deutsch"_s, u"EN: English"_s, u"FR: Français"_s}));
    EXPECT_EQ(Languages()->currentText(), u"EN: English"_s);
    Languages()->setCurrentIndex(2);
    h.Ok();
    EXPECT_EQ(h.Stored(u"General/Language"_s).toString(), u"FR"_s);
    EXPECT_EQ(RestartHints(), 1);
}

// A stored language that has no bundle gets its own entry marked "(nicht installiert)" and is
// selected. OK then writes it back unchanged. With no stored value, DE is selected. The language
// never changes in these cases, so no question is asked.
TEST_F(ProgramPageTest, TheStoredLanguageIsSelectedAndKeptByOkEvenWithoutItsBundle) {
    struct Case {
        const char* stored; // nullptr: none in the file
        QStringList entries;
        QString selected;
        QString written;
    };
    const Case cases[] = {
        {nullptr, {u"DE: Deutsch"_s, u"EN: English"_s}, u"DE: Deutsch"_s, u"DE"_s},
        {"EN", {u"DE: Deutsch"_s, u"EN: English"_s}, u"EN: English"_s, u"EN"_s},
        {"FR",
         {u"DE: Deutsch"_s, u"EN: English"_s, u"FR: (nicht installiert)"_s},
         u"FR: (nicht installiert)"_s,
         u"FR"_s},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh harness, with its own settings file and questions, so cases
        // cannot affect one another.
        SheetHarness fresh;
        fresh.languages = {{u"DE"_s, u"Deutsch"_s}, {u"EN"_s, u"English"_s}};
        if (c.stored)
            fresh.config->WriteText("General", "Language", c.stored);
        fresh.Open(kProgram);
        auto* languages = fresh.Find<QComboBox>(1237);
        QStringList entries;
        for (int i = 0; i < languages->count(); ++i)
            entries.append(languages->itemText(i));
        EXPECT_EQ(entries, c.entries) << c.stored;
        EXPECT_EQ(languages->currentText(), c.selected) << c.stored;
        fresh.Ok();
        EXPECT_EQ(fresh.Stored(u"General/Language"_s).toString(), c.written) << c.stored;
        EXPECT_TRUE(fresh.questions.AskedQuestions().isEmpty()) << c.stored;
    }
}

// Shows every page so that all of them take part in Cancel. Even after a language change, Cancel
// writes no key and asks nothing.
TEST_F(ProgramPageTest, CancelAfterChangingTheLanguageWritesNothingAndShowsNoHint) {
    SheetServices services = h.Services();
    services.languages = {{u"DE"_s, u"Deutsch"_s}, {u"EN"_s, u"English"_s}};
    h.sheet = std::make_unique<OptionsSheet>(services, nullptr);
    h.sheet->show();
    for (TabPage* page : h.sheet->findChildren<TabPage*>())
        h.sheet->Tabs()->setCurrentWidget(page);
    Languages()->setCurrentIndex(1);
    h.Cancel();
    EXPECT_TRUE(h.StoredKeys().isEmpty()) << h.StoredKeys().join(u", "_s).toStdString();
    EXPECT_TRUE(h.questions.AskedQuestions().isEmpty());
}

// Only the game font chosen in the dialog leaves out the hint. A game font reset, a menu font
// chosen or reset, and a language change each ask once. A cancelled dialog or no change asks
// nothing, and a hint switched off in ShowDlgs is not asked.
TEST_F(ProgramPageTest, RestartHintFollowsLanguageAndMenuFontWhileResetsAlwaysAskForIt) {
    struct Case {
        const char* name;
        std::function<void(SheetHarness&)> act;
        int hints;
    };
    const Case cases[] = {
        {"game font chosen",
         [](SheetHarness& h) {
             h.questions.Queue(QFont(u"DejaVu Sans"_s, 12));
             h.Click(1260);
         },
         0},
        {"game font reset", [](SheetHarness& h) { h.Click(1259); }, 1},
        {"menu font chosen",
         [](SheetHarness& h) {
             h.questions.Queue(QFont(u"DejaVu Sans"_s, 9));
             // No font is queued in the "font dialog cancelled" case, so that click counts as
             // cancelled and changes nothing.
             h.Click(1210);
         },
         1},
        {"menu font reset", [](SheetHarness& h) { h.Click(1209); }, 1},
        {"font dialog cancelled", [](SheetHarness& h) { h.Click(1210); }, 0},
        {"language changed", [](SheetHarness& h) { h.Find<QComboBox>(1237)->setCurrentIndex(1); },
         1},
        {"language changed, hint switched off",
         [](SheetHarness& h) {
             // Writing 0 under the hint's id in ShowDlgs turns the restart hint off.
             h.config->WriteInt("ShowDlgs", "57439", 0);
             h.Find<QComboBox>(1237)->setCurrentIndex(1);
         },
         0},
        {"nothing changed", [](SheetHarness&) {}, 0},
    };
    for (const Case& c : cases) {
        SheetHarness fresh;
        fresh.languages = {{u"DE"_s, u"Deutsch"_s}, {u"EN"_s, u"English"_s}};
        fresh.Open(kProgram);
        c.act(fresh);
        fresh.Ok();
        const auto& asked = fresh.questions.AskedQuestions();
        // Only questions of kind "confirmation" count as hints. The font dialogs are recorded as
        // questions too, so they must not be counted.
        EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                                [](const auto& a) { return a.kind == u"confirmation"_s; }),
                  c.hints)
            << c.name;
    }
}

// Each field shows "face, size pt". The game field's default is MS Sans Serif at 10. The font
// dialog's recorded text is the current face followed by the allowed range: 8..10 for the menus
// and 6..16 for the game.
TEST_F(ProgramPageTest, FontDialogOffersTheSizeRangeAndTheFieldsShowFaceAndSize) {
    h.config->WriteText("General", "FEFontName", "Alt");
    h.config->WriteInt("General", "FEFontSize", 9);
    h.Open(kProgram);
    EXPECT_EQ(h.Find<QLineEdit>(1208)->text(), u"Alt, 9 pt"_s);
    EXPECT_EQ(h.Find<QLineEdit>(1258)->text(), u"MS Sans Serif, 10 pt"_s);
    h.questions.Queue(QFont(u"DejaVu Sans"_s, 10));
    h.Click(1210);
    h.questions.Queue(QFont(u"DejaVu Serif"_s, 6));
    h.Click(1260);
    QStringList asked;
    for (const auto& question : h.questions.AskedQuestions())
        asked.append(question.text);
    EXPECT_EQ(asked, (QStringList{u"Alt 8..10"_s, u"MS Sans Serif 6..16"_s}));
    EXPECT_EQ(h.Find<QLineEdit>(1208)->text(), u"DejaVu Sans, 10 pt"_s);
    EXPECT_EQ(h.Find<QLineEdit>(1258)->text(), u"DejaVu Serif, 6 pt"_s);
    h.Ok();
    EXPECT_EQ(h.Stored(u"General/FEFontSize"_s).toInt(), 10);
    EXPECT_EQ(h.Stored(u"General/RXFontSize"_s).toInt(), 6);
}

// An answered size is clamped into the page's range. 14 becomes 10 for the menus, 30 becomes 16
// for the game, and the face is kept as given.
TEST_F(ProgramPageTest, FontAnsweredOutsideTheRangeIsKeptInIt) {
    h.Open(kProgram);
    h.questions.Queue(QFont(u"DejaVu Sans"_s, 14)); // the menus take 8 to 10 points
    h.Click(1210);
    h.questions.Queue(QFont(u"DejaVu Serif"_s, 30)); // the game takes 6 to 16 points
    h.Click(1260);
    EXPECT_EQ(h.Find<QLineEdit>(1208)->text(), u"DejaVu Sans, 10 pt"_s);
    EXPECT_EQ(h.Find<QLineEdit>(1258)->text(), u"DejaVu Serif, 16 pt"_s);
    h.Ok();
    EXPECT_EQ(h.Stored(u"General/FEFontName"_s).toString(), u"DejaVu Sans"_s);
    EXPECT_EQ(h.Stored(u"General/FEFontSize"_s).toInt(), 10);
    EXPECT_EQ(h.Stored(u"General/RXFontName"_s).toString(), u"DejaVu Serif"_s);
    EXPECT_EQ(h.Stored(u"General/RXFontSize"_s).toInt(), 16);
}

// Reset gives MS Sans Serif at 8 points for the menus and MS Sans Serif at 10 points for the game,
// whatever was stored before.
TEST_F(ProgramPageTest, FontResetsGiveTheDefaultFaceAndSize) {
    h.config->WriteText("General", "FEFontName", "Alt");
    h.config->WriteInt("General", "FEFontSize", 9);
    h.config->WriteText("General", "RXFontName", "Alt");
    h.config->WriteInt("General", "RXFontSize", 14);
    h.Open(kProgram);
    h.Click(1209);
    h.Click(1259);
    h.Ok();
    EXPECT_EQ(h.Stored(u"General/FEFontName"_s).toString(), u"MS Sans Serif"_s);
    EXPECT_EQ(h.Stored(u"General/FEFontSize"_s).toInt(), 8);
    EXPECT_EQ(h.Stored(u"General/RXFontName"_s).toString(), u"MS Sans Serif"_s);
    EXPECT_EQ(h.Stored(u"General/RXFontSize"_s).toInt(), 10);
}

// The model is checked with QAbstractItemModelTester in fatal mode. Row 0 is IntroDlg and row 5 is
// key 57404, the two written as 0, so those rows start unchecked.
TEST_F(ProgramPageTest, ShownDialogsListTheStartUpFlagsAndTheConfirmations) {
    h.config->WriteInt("ShowDlgs", "57404", 0);
    h.config->WriteInt("ShowDlgs", "IntroDlg", 0);
    h.sheet = std::make_unique<OptionsSheet>(h.Services(), nullptr);
    h.sheet->Tabs()->setCurrentWidget(h.sheet->Page(kProgram));
    QAbstractItemModel* model = h.Find<QListView>(1263)->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList texts{u"Introdialog"_s,
                            u"Splashscreen"_s,
                            u"Nachfrage beim Löschen eines Spielers"_s,
                            u"Nachfrage beim Entlassen eines Brixos"_s,
                            u"Nachfrage beim Löschen einer Runde"_s,
                            u"Nachfrage beim Löschen eines Rundenordners"_s,
                            u"Nachfrage beim Übertragen der Ausrüstung auf alle Spieler"_s,
                            u"Meldung bei niedriger Farbtiefe"_s};
    ASSERT_EQ(model->rowCount(), texts.size());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        EXPECT_EQ(index.data().toString(), texts[row]);
        EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString(), texts[row]);
        // Rows 0 and 5 are the two zeros written above. Every other row is shown as checked.
        const bool shown = row != 0 && row != 5;
        EXPECT_EQ(index.data(Qt::CheckStateRole).value<Qt::CheckState>(),
                  shown ? Qt::Checked : Qt::Unchecked)
            << row;
    }
    // Unchecking the round deletion and checking the folder deletion again.
    model->setData(model->index(4, 0), Qt::Unchecked, Qt::CheckStateRole);
    model->setData(model->index(5, 0), Qt::Checked, Qt::CheckStateRole);
    h.Ok();
    // The check on key 57407 confirms that row 4 maps to it. Keys never written in the file are
    // still written by OK, with 1.
    EXPECT_EQ(h.Stored(u"ShowDlgs/57407"_s).toInt(), 0);
    EXPECT_EQ(h.Stored(u"ShowDlgs/57404"_s).toInt(), 1);
    EXPECT_EQ(h.Stored(u"ShowDlgs/IntroDlg"_s).toInt(), 0);
    EXPECT_EQ(h.Stored(u"ShowDlgs/SplashDlg"_s).toInt(), 1);
    for (const char* id : {"57406", "57403", "57409", "57421"})
        EXPECT_EQ(h.Stored(u"ShowDlgs/"_s + QString::fromLatin1(id)).toInt(), 1) << id;
}

// Space toggles the current row. Row 2, key 57406, goes from checked to unchecked. Return on the
// sheet acts as OK.
TEST_F(ProgramPageTest, CheckListIsWorkedByKeyboard) {
    h.Open(kProgram);
    auto* list = h.Find<QListView>(1263);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->model()->index(2, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
              Qt::Unchecked);
    QTest::keyClick(h.sheet.get(), Qt::Key_Return);
    EXPECT_FALSE(h.sheet->isVisible());
    EXPECT_EQ(h.Stored(u"ShowDlgs/57406"_s).toInt(), 0);
}

// The warning appears only when the mode becomes 2 from another mode. Staying at 2, leaving 2, or
// changing between 0 and 1 gives none.
TEST_F(ProgramPageTest, ProfessionalModeWarnsOnlyWhenItIsNew) {
    struct Case {
        int from, to;
        int warnings;
    };
    for (const Case& c :
         {Case{1, 2, 1}, Case{0, 2, 1}, Case{2, 2, 0}, Case{2, 0, 0}, Case{0, 1, 0}}) {
        SheetHarness fresh;
        // userMode is the program's current mode, passed to the sheet through Services, not read
        // from the file.
        fresh.userMode = c.from;
        fresh.Open(kMode);
        // The buttons for modes 0, 1 and 2 are 1242, 1240 and 1241, in that order.
        fresh.Click(std::array{1242, 1240, 1241}[static_cast<size_t>(c.to)]);
        fresh.Ok();
        EXPECT_EQ(fresh.questions.Count(u"message"_s), c.warnings) << c.from << "->" << c.to;
        if (c.warnings > 0) {
            EXPECT_EQ(fresh.questions.AskedQuestions().first().text, Str(kProfessionalWarning));
        }
        EXPECT_EQ(fresh.Stored(u"General/UserMode"_s).toInt(), c.to);
        EXPECT_EQ(fresh.sheet->Outcome().userMode, c.to);
    }
}

// The file holds 0 but the program runs in mode 1. The page shows the program's mode. Cancel keeps
// 1 in the outcome and leaves the file at 0.
TEST_F(ProgramPageTest, ModeShowsTheProgramsModeAndCancelKeepsIt) {
    h.config->WriteInt("General", "UserMode", 0);
    h.userMode = 1;
    h.Open(kMode);
    EXPECT_TRUE(h.Find<QAbstractButton>(1240)->isChecked());
    h.Click(1241);
    h.Cancel();
    EXPECT_EQ(h.sheet->Outcome().userMode, 1);
    EXPECT_EQ(h.Stored(u"General/UserMode"_s).toInt(), 0);
}

} // namespace
} // namespace brixo::test
