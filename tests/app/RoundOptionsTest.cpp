// The round options in the running program on the demo game: a round edited on every page is
// saved as a new round that holds exactly the edited values, an edited round is started from its
// options with the values of the pages, and an object the game does not know leaves the round's
// lists when the options are opened.
#include "AppTesting.h"
#include "MainWindow.h"
#include "OptionsView.h"
#include "Q7Group.h"
#include "QtTestSupport.h"
#include "RecordIo.h"
#include "RoundSelectionPage.h"
#include "StringTable.h"
#include "TabPage.h"
#include "ToolRun.h"
#include "ValueBar.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// The text form of a round's scenario as q7record prints it, as "Section/Key" -> value.
using ScenarioLines = std::map<std::string, std::string>;

ScenarioLines DecompiledScenario(const QString& roundFile, const TempDir& scratch) {
    Q7Group round;
    std::vector<uint8_t> text;
    if (!round.Open(roundFile.toStdString()) || !round.LoadEntry("Scenario.txt", text))
        return {};
    const std::string path = scratch.path("Scenario.txt");
    writeFile(path, text);
    const ToolRun result =
        RunTool(Q7RECORD_PATH, scratch.root(), {"decompile", "--type", "scenario", path});
    ScenarioLines lines;
    std::string section;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 2 && line.front() == '[')
            section = line.substr(1, line.size() - 2);
        else if (const size_t equals = line.find('='); equals != std::string::npos)
            lines[section + "/" + line.substr(0, equals)] = line.substr(equals + 1);
    }
    return lines;
}

// The keys whose values differ between two scenarios (present in one only counts too).
std::vector<std::string> ChangedKeys(const ScenarioLines& before, const ScenarioLines& after) {
    std::vector<std::string> changed;
    ScenarioLines all = before;
    all.insert(after.begin(), after.end());
    for (const auto& [key, value] : all) {
        const auto a = before.find(key);
        const auto b = after.find(key);
        if (a == before.end() || b == after.end() || a->second != b->second)
            changed.push_back(key);
    }
    return changed;
}

class RoundOptionsTest : public ::testing::Test {
protected:
    void Open(int userMode) {
        ASSERT_TRUE(harness.CopyDemoGame());
        qputenv("BRIXO_SETTINGS_FILE", harness.SettingsFile().toUtf8());
        qunsetenv("BRIXO_ENGINE_EXIT");
        harness.SkipWelcome();
        harness.config->WriteInt("General", "UserMode", userMode);
        ASSERT_TRUE(harness.Make().StartUp());
        window = &harness.app->CreateMainWindow();
        window->show();
    }
    QPushButton* Button(int id) const {
        return window->findChild<QPushButton*>(QString::number(id));
    }
    // Goes to the round page, selects `title` and opens its options.
    void OpenOptionsOf(const QString& title) {
        QTest::mouseClick(Button(1197), Qt::LeftButton);
        auto* tree = window->RoundPage().findChild<QTreeView*>(u"1330"_s);
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, title, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << title.toStdString();
        tree->setCurrentIndex(found.front());
        QTest::mouseClick(Button(1197), Qt::LeftButton);
        ASSERT_EQ(window->State(), MainWindow::PageState::RoundOptions);
    }
    // Shows the tab titled `title` and returns its page.
    QWidget* ShowTab(const QString& title) {
        auto* tabs = window->findChild<QTabBar*>(u"1201"_s);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == title)
                tabs->setCurrentIndex(i);
        QWidget* page = window->CurrentPage();
        EXPECT_TRUE(page && page->isVisible()) << title.toStdString();
        return page;
    }
    template <typename T = QWidget> T* Control(QWidget* page, int id) const {
        T* control = page->findChild<T*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    void Press(QWidget* page, int id, Qt::Key key, int times = 1) {
        QWidget* control = Control(page, id);
        control->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(control, key);
    }

    AppHarness harness;
    TempDir scratch;
    MainWindow* window = nullptr;
};

TEST_F(RoundOptionsTest, RoundEditedOnEveryPageIsSavedWithExactlyTheEditedFields) {
    Open(2);
    OpenOptionsOf(u"Goldrausch"_s);
    const QString original = harness.app->Paths().round + u"Goldrausch.q7s"_s;

    Control<QAbstractButton>(ShowTab(u"Spiel"_s), 1148)->click(); // "Flagge ist abnehmbar"
    Press(ShowTab(u"Landschaft"_s), 1192, Qt::Key_Right, 3);      // "Breite:"
    QWidget* equipment = ShowTab(u"Ausrüstung"_s);
    auto* crew = Control<QAbstractSpinBox>(equipment, 1083);
    crew->setFocus();
    crew->selectAll();
    QTest::keyClicks(crew, u"7"_s);
    QTest::keyClick(crew, Qt::Key_Return);
    Press(ShowTab(u"Umwelt"_s), 1071, Qt::Key_Right, 2);       // "Vegetation Menge:"
    Press(ShowTab(u"Wetter"_s), 1336, Qt::Key_Left, 2);        // "Durchschnittstemperatur:"
    Press(ShowTab(u"Katastrophen"_s), 1053, Qt::Key_Right, 2); // "Erdbeben:"
    const std::string note = scratch.path("Notiz.txt");
    writeFile(note, "Eine Notiz zur Runde");
    harness.questions.Queue(QString::fromStdString(note));
    QTest::mouseClick(Control<QPushButton>(ShowTab(u"Komponenten"_s), 1394), Qt::LeftButton);

    harness.questions.Queue(harness.app->Paths().round + u"Gold neu"_s);
    QTest::mouseClick(Button(1199), Qt::LeftButton);
    const QString saved = harness.app->Paths().round + u"Gold neu.q7s"_s;
    ASSERT_TRUE(QFile::exists(saved));

    const std::vector<std::string> changed =
        ChangedKeys(DecompiledScenario(original, scratch), DecompiledScenario(saved, scratch));
    // Saving names the round after its file and stamps it with the frontend's version; the crew
    // goes to all four players (they have the same equipment, so "Alle" is chosen).
    ScenarioLines savedLines = DecompiledScenario(saved, scratch);
    EXPECT_EQ(savedLines["Head/Title"], "Gold neu");
    EXPECT_EQ(savedLines["Player3/Brixos"], "7");
    const std::vector<std::string> expected{"Disasters/Earthquake",
                                            "Game/EnableRemoveFlag",
                                            "Head/Title",
                                            "Head/Version",
                                            "Head/VersionType",
                                            "Landscape/MapWidth",
                                            "Landscape/VegetationLevel",
                                            "Player1/Brixos",
                                            "Player2/Brixos",
                                            "Player3/Brixos",
                                            "Player4/Brixos",
                                            "Weather/Climate"};
    EXPECT_EQ(changed, expected);
    Q7Group round;
    std::vector<uint8_t> noteEntry;
    ASSERT_TRUE(round.Open(saved.toStdString()));
    EXPECT_TRUE(round.LoadEntry("Notiz.txt", noteEntry));
    EXPECT_EQ(noteEntry, toBytes("Eine Notiz zur Runde"));

    // Back on the round page the new round is listed.
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    auto* tree = window->RoundPage().findChild<QTreeView*>(u"1330"_s);
    EXPECT_EQ(tree->model()
                  ->match(tree->model()->index(0, 0), Qt::DisplayRole, u"Gold neu"_s, -1,
                          Qt::MatchExactly | Qt::MatchRecursive)
                  .size(),
              1);
}

TEST_F(RoundOptionsTest, StartFromTheOptionsPlaysTheValuesOfThePages) {
    Open(1);
    if (harness.app->Roster().ParticipantCount() == 0) {
        ASSERT_TRUE(harness.app->Roster().ToggleParticipation(0));
    }
    OpenOptionsOf(u"Goldrausch"_s);
    QWidget* weather = ShowTab(u"Wetter"_s);
    Press(weather, 1342, Qt::Key_Right, 5); // "Regen:"
    // The bar keeps its value until the round is written.
    const int32_t rain = Control<ValueBar>(weather, 1342)->Value();
    EXPECT_NE(rain, harness.app->RoundBeingEdited().round.scenario.Rain.Std);
    DialogAnswers answers({});
    QTest::mouseClick(Button(1200), Qt::LeftButton);
    EXPECT_TRUE(answers.seen.contains(u"dlg152"_s)) << answers.seen.join(u' ').toStdString();
    // The engine ran on the working copy, which holds the page's value.
    Q7Group copy;
    Q7Scenario stored;
    ASSERT_TRUE(copy.Open((harness.app->Paths().temp + u"~EditRound.tmp"_s).toStdString()));
    ASSERT_TRUE(stored.Load(copy));
    EXPECT_EQ(stored.Rain.Std, rain);
}

// Edits that are not saved are never thrown away without a word: Escape, the close box and Back
// ask to save, discard or stay; the caption marks an edited round; without edits nobody asks.
TEST_F(RoundOptionsTest, UnsavedEditsAreKeptUntilTheUserDecides) {
    Open(1);
    OpenOptionsOf(u"Goldrausch"_s);
    const QString question = FormatText(Str("X.RoundModified"), {u"Goldrausch"_s});
    const auto asked = [&] {
        return harness.questions.AskedQuestions().isEmpty()
                   ? QString()
                   : harness.questions.AskedQuestions().back().text;
    };
    EXPECT_EQ(ShownCaption(*window), u"Brixo 4 - Rundenoptionen - Goldrausch"_s);
    QWidget* landscape = ShowTab(u"Landschaft"_s);
    Press(landscape, 1192, Qt::Key_Right, 3);
    const int32_t width = Control<ValueBar>(landscape, 1192)->Value();
    EXPECT_EQ(ShownCaption(*window), u"Brixo 4 - Rundenoptionen - Goldrausch*"_s);

    // Cancel (the scripted default) keeps the program, the page and the edit. The question names
    // what was changed.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(asked().section(u'\n', 0, 0), question);
    EXPECT_TRUE(asked().contains(u"\nLandschaft: Breite "_s)) << asked().toStdString();
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    EXPECT_EQ(window->State(), MainWindow::PageState::RoundOptions);
    EXPECT_EQ(harness.questions.Count(u"message"_s), 3);
    EXPECT_EQ(Control<ValueBar>(landscape, 1192)->Value(), width);

    // Discard leaves; the round opens again as it is on disk, and leaving it asks nothing.
    harness.questions.Queue(Answer::Discard);
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    ASSERT_EQ(window->State(), MainWindow::PageState::Rounds);
    QTest::mouseClick(Button(1197), Qt::LeftButton);
    ASSERT_EQ(window->State(), MainWindow::PageState::RoundOptions);
    EXPECT_NE(Control<ValueBar>(ShowTab(u"Landschaft"_s), 1192)->Value(), width);
    EXPECT_FALSE(window->isWindowModified());
    // Looking around changes nothing: other tabs, the equipment of another player.
    ShowTab(u"Ausrüstung"_s);
    ShowTab(u"Wetter"_s);
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    EXPECT_EQ(window->State(), MainWindow::PageState::Rounds);
    EXPECT_EQ(harness.questions.Count(u"message"_s), 4);

    // Save saves under the chosen name, and the round page then shows the round just saved.
    QTest::mouseClick(Button(1197), Qt::LeftButton);
    Press(ShowTab(u"Wetter"_s), 1342, Qt::Key_Right, 5);
    harness.questions.Queue(Answer::Save);
    harness.questions.Queue(harness.app->Paths().round + u"Gold gesichert"_s);
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    ASSERT_EQ(window->State(), MainWindow::PageState::Rounds);
    EXPECT_TRUE(QFile::exists(harness.app->Paths().round + u"Gold gesichert.q7s"_s));
    auto* tree = window->RoundPage().findChild<QTreeView*>(u"1330"_s);
    EXPECT_EQ(tree->currentIndex().data().toString(), u"Gold gesichert"_s);
    EXPECT_EQ(window->SelectedRound(), window->RoundPage().SelectedRound());
}

// A crafted round whose values lie outside their ranges, opened on every page and saved without a
// touch, keeps every value as it was; only the title and the version change.
TEST_F(RoundOptionsTest, ValuesNobodyTouchedAreSavedExactly) {
    const std::string crafted = "[Head]\r\nTitle=Verbogen\r\nIcon=999\r\nMaxPlayer=-3\r\n"
                                "[Game]\r\nMode=7\r\nCooperativeGoal=42\r\n"
                                "[Player1]\r\nBrixos=-5\r\nWealth=2147483647\r\n"
                                "[Landscape]\r\nVegetationLevel=-100,-100\r\n"
                                "MapWidth=9999,-7\r\n"
                                "[Weather]\r\nClimate=50,2147483647\r\n"
                                "[Disasters]\r\nMeteorite=-2147483648,7\r\n";
    Q7Group round;
    ASSERT_TRUE(round.Create((harness.Path("game/") + u"Verbogen.q7s"_s).toStdString()) &&
                round.AddFromMemory("Scenario.txt", toBytes(crafted), false) && round.Close());
    Open(2);
    OpenOptionsOf(u"Verbogen"_s);
    for (const QString& tab : {u"Spiel"_s, u"Landschaft"_s, u"Ausrüstung"_s, u"Umwelt"_s,
                               u"Wetter"_s, u"Katastrophen"_s, u"Komponenten"_s})
        ShowTab(tab);
    EXPECT_FALSE(window->isWindowModified());
    harness.questions.Queue(harness.app->Paths().round + u"Verbogen 2"_s);
    QTest::mouseClick(Button(1199), Qt::LeftButton);
    const QString saved = harness.app->Paths().round + u"Verbogen 2.q7s"_s;
    ASSERT_TRUE(QFile::exists(saved));
    const std::vector<std::string> changed =
        ChangedKeys(DecompiledScenario(harness.app->Paths().round + u"Verbogen.q7s"_s, scratch),
                    DecompiledScenario(saved, scratch));
    EXPECT_EQ(changed,
              (std::vector<std::string>{"Head/Title", "Head/Version", "Head/VersionType"}));
}

// Every edit is a step that Ctrl+Z takes back and Ctrl+Y does again; a drag of a bar is one step;
// "Zurücksetzen" takes the page back to the round as loaded, as one more step; the change list
// names every edit by its page and caption.
TEST_F(RoundOptionsTest, UndoRedoResetAndTheListOfChanges) {
    Open(1);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    OpenOptionsOf(u"Goldrausch"_s);
    const Q7Scenario& round = harness.app->RoundBeingEdited().round.scenario;
    const ScenarioValue width = round.MapWidth;
    auto* options = window->findChild<OptionsView*>();
    ASSERT_NE(options, nullptr);
    const auto changes = [&] { return options->Changes().join(u'|'); };
    EXPECT_EQ(changes(), QString());

    QWidget* landscape = ShowTab(u"Landschaft"_s);
    Press(landscape, 1192, Qt::Key_Right, 2);
    const int32_t wider = round.MapWidth.Std;
    ASSERT_NE(wider, width.Std);
    QWidget* weather = ShowTab(u"Wetter"_s);
    auto* rain = Control<ValueBar>(weather, 1342);
    const int32_t rainBefore = rain->Value();
    const int y = rain->height() / 2;
    QTest::mousePress(rain, Qt::LeftButton, {}, QPoint(rain->width() / 4, y));
    for (int x = rain->width() / 4; x < rain->width() * 3 / 4; x += 7)
        QTest::mouseMove(rain, QPoint(x, y));
    QTest::mouseRelease(rain, Qt::LeftButton, {}, QPoint(rain->width() * 3 / 4, y));
    ASSERT_NE(rain->Value(), rainBefore);
    EXPECT_EQ(options->History().count(), 3);
    EXPECT_TRUE(changes().contains(u"Landschaft: Breite "_s)) << changes().toStdString();
    EXPECT_TRUE(changes().contains(u"Wetter: Regen "_s)) << changes().toStdString();

    // Ctrl+Z takes back the whole drag, then the two key steps; the round is as loaded.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Control<ValueBar>(ShowTab(u"Wetter"_s), 1342)->Value(), rainBefore);
    EXPECT_TRUE(changes().contains(u"Landschaft: Breite "_s));
    EXPECT_FALSE(changes().contains(u"Wetter"_s));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(round.MapWidth.Std, width.Std);
    EXPECT_EQ(changes(), QString());
    EXPECT_FALSE(window->isWindowModified());
    // Ctrl+Y and Ctrl+Shift+Z do them again.
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Control<ValueBar>(ShowTab(u"Landschaft"_s), 1192)->Value(), wider);
    EXPECT_TRUE(window->isWindowModified());

    // "Zurücksetzen" on the landscape page: the width as loaded; undo brings the edit back.
    QTest::mouseClick(window->findChild<QPushButton*>(u"ResetPage"_s), Qt::LeftButton);
    EXPECT_EQ(round.MapWidth.Std, width.Std);
    EXPECT_EQ(changes(), QString());
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(round.MapWidth.Std, wider);

    // What changes the round's files at once says that undo cannot take it back.
    EXPECT_TRUE(window->findChild<QWidget*>(u"1171"_s)->toolTip().contains(Str("X.NotUndoable")));

    // "Änderungen anzeigen" lists them too; the history ends with the visit.
    QTest::mouseClick(window->findChild<QPushButton*>(u"ShowChanges"_s), Qt::LeftButton);
    EXPECT_TRUE(harness.questions.AskedQuestions().back().text.contains(u"Landschaft: Breite "_s));
    harness.questions.Queue(Answer::Discard);
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    EXPECT_EQ(options->History().count(), 0);
}

// The window keeps its size while the tabs are shown for the first time, and in every state it
// fits a 1280 x 1024 screen at twice the scale (640 x 512 logical pixels): a page larger than
// that scrolls.
TEST_F(RoundOptionsTest, WindowKeepsItsSizeAndFitsASmallScreen) {
    Open(2);
    const QSize smallScreen(640, 512);
    const auto fits = [&] {
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        return least.width() <= smallScreen.width() && least.height() <= smallScreen.height();
    };
    EXPECT_TRUE(fits()) << "players";
    QTest::mouseClick(Button(1197), Qt::LeftButton);
    EXPECT_TRUE(fits()) << "rounds";
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    OpenOptionsOf(u"Goldrausch"_s);
    const QSize size = window->size();
    for (const QString& tab : {u"Spiel"_s, u"Landschaft"_s, u"Ausrüstung"_s, u"Umwelt"_s,
                               u"Wetter"_s, u"Katastrophen"_s, u"Komponenten"_s}) {
        ShowTab(tab);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), size) << tab.toStdString();
        EXPECT_TRUE(fits()) << tab.toStdString();
    }
}

// By keyboard alone: the options open in the first control of the first page, Shift+Tab leads to
// the tabs, the arrow keys choose a tab and Tab goes into its page, where a bar moves at once.
TEST_F(RoundOptionsTest, KeyboardLeadsFromTheTabsIntoThePages) {
    Open(1);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    OpenOptionsOf(u"Goldrausch"_s);
    auto* tabs = window->findChild<QTabBar*>(u"1201"_s);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"1137"_s); // "Kooperativ/Einzel"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), u"Landschaft"_s);
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    QTest::keyClick(tabs, Qt::Key_Tab);
    QWidget* width = QApplication::focusWidget();
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->objectName(), u"1192"_s); // "Breite:"
    const int32_t before = harness.app->RoundBeingEdited().round.scenario.MapWidth.Std;
    QTest::keyClick(width, Qt::Key_Right);
    EXPECT_GT(harness.app->RoundBeingEdited().round.scenario.MapWidth.Std, before);
    // After the page's last control come the view's and then the window's buttons.
    QStringList visited;
    for (int i = 0; i < 40 && QApplication::focusWidget()->objectName() != u"1196"_s; ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"1196"_s); // "<- Rundenwahl"
    EXPECT_EQ(visited.mid(visited.size() - 3),
              (QStringList{u"1187"_s, u"ResetPage"_s, u"ShowChanges"_s})); // "Bodenschätze"
}

TEST_F(RoundOptionsTest, ObjectsTheGameDoesNotKnowLeaveTheListsWhenTheOptionsOpen) {
    Open(1);
    // A round whose animals name one unknown object between two known ones.
    Q7Scenario scenario;
    scenario.Default();
    SetFieldText(scenario.Title, "Fremde Tiere");
    const ObjectId unknown = IdFromText("XXXX");
    scenario.Animal.SetCount(IdFromText("FINK"), 2);
    scenario.Animal.SetCount(unknown, 1);
    scenario.Animal.SetCount(IdFromText("KARP"), 3);
    Q7Group round;
    ASSERT_TRUE(round.Create((harness.app->Paths().round + u"Fremde Tiere.q7s"_s).toStdString()));
    ASSERT_TRUE(scenario.Save(round) && round.Close());
    harness.app->Catalogue().LoadRoundCatalogue();
    OpenOptionsOf(u"Fremde Tiere"_s);
    const IdList& animals = harness.app->RoundBeingEdited().round.scenario.Animal;
    EXPECT_EQ(animals.CountOf(unknown), 0);
    EXPECT_EQ(animals.IdAt(0), IdFromText("FINK"));
    EXPECT_EQ(animals.IdAt(1), IdFromText("KARP"));
    EXPECT_EQ(animals.CountAt(1), 3);
    EXPECT_EQ(animals.IdAt(2), 0);
}

} // namespace
} // namespace brixo::test
