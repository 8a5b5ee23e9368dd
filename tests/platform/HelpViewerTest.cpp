// The help window on the demo game's German help file: contents, topics by keyword, context
// texts of controls, and the choice of the help file.
#include "HelpViewer.h"

#include "QtTestApplication.h"
#include "QtTestSupport.h"
#include "TempDir.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using test::Q;
using test::ReadAll;
using test::TempDir;

const QString kGermanHelp = QStringLiteral(GAME_DIR "Brixo4DE.html");

class HelpViewerTest : public ::testing::Test {
protected:
    // The first line of text at the top of the browser's visible area.
    static QString TopLine(HelpViewer& viewer) {
        auto* browser = viewer.findChild<QTextBrowser*>();
        return browser->cursorForPosition(QPoint(4, 4)).block().text();
    }
    static int ScrollPosition(HelpViewer& viewer) {
        return viewer.findChild<QTextBrowser*>()->verticalScrollBar()->value();
    }
};

TEST_F(HelpViewerTest, KeywordScrollsItsTopicToTheTop) {
    HelpViewer viewer(kGermanHelp);
    ASSERT_TRUE(viewer.ShowKeyword(u"Einstellungen"_s));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_GT(ScrollPosition(viewer), 0);
    EXPECT_EQ(TopLine(viewer), u"Einstellungen"_s);

    ASSERT_TRUE(viewer.ShowKeyword(u"willkommen"_s)); // keywords ignore case
    EXPECT_EQ(TopLine(viewer), u"Willkommen bei Brixo 4"_s);

    ASSERT_TRUE(viewer.ShowKeyword(u"Landschaft"_s));
    ASSERT_TRUE(viewer.ShowContents());
    EXPECT_EQ(ScrollPosition(viewer), 0);
    EXPECT_EQ(TopLine(viewer), u"Brixo 4 - Hilfe"_s);
    EXPECT_EQ(viewer.windowTitle(), u"Brixo 4 - Hilfe"_s);
}

TEST_F(HelpViewerTest, UnknownKeywordShowsTheContents) {
    HelpViewer viewer(kGermanHelp);
    ASSERT_TRUE(viewer.ShowKeyword(u"Einstellungen"_s));
    EXPECT_FALSE(viewer.ShowKeyword(u"Gibtsnicht"_s));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(ScrollPosition(viewer), 0);
}

TEST_F(HelpViewerTest, ContextTextIsThePlainParagraphOfItsAnchor) {
    const HelpViewer viewer(kGermanHelp);
    EXPECT_EQ(viewer.ContextText(1159),
              u"Melee-Demo: Spielt die aufgezeichnete Melee-Vorführung ab."_s);
    EXPECT_EQ(viewer.ContextText(1196),
              u"<- Zurück: Geht eine Seite zurück. Auf der Spielerauswahl beendet es das "
              u"Programm."_s);
    EXPECT_EQ(viewer.ContextText(3), QString());   // no control has that number
    EXPECT_EQ(viewer.ContextText(115), QString()); // a prefix of 1159 is no match
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerTest, ContextTextAlsoFromElementIds) {
    TempDir dir;
    const std::string path = dir.path("help.html");
    test::writeFile(path, "<html><body><h1 id=\"ctx7\">Titel</h1>"
                          "<p>Davor</p><p id=\"ctx8\">Ein <i>kurzer</i>\n  Text</p>"
                          "<table><tr><td><a name=\"ctx9\"></a>In der Zelle</td></tr></table>"
                          "</body></html>");
    const HelpViewer viewer(Q(path));
    EXPECT_EQ(viewer.ContextText(7), u"Titel"_s);
    EXPECT_EQ(viewer.ContextText(8), u"Ein kurzer Text"_s);
    EXPECT_EQ(viewer.ContextText(9), u"In der Zelle"_s);
}

TEST_F(HelpViewerTest, MissingHelpFileShowsNothing) {
    TempDir dir;
    HelpViewer viewer(Q(dir.path("Brixo4DE.html")));
    EXPECT_FALSE(viewer.ShowContents());
    EXPECT_FALSE(viewer.ShowKeyword(u"Willkommen"_s));
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(viewer.ContextText(1159), QString());
}

TEST(ChooseHelpFile, LanguageFileWhenItExistsElseTheProgramsOwn) {
    TempDir dir;
    const QString game = Q(dir.root());
    test::writeFile(dir.path("Brixo4DE.html"), "<html></html>");
    QDir(game).mkdir(u"Brixo4FR.html"_s); // a folder is no help file

    EXPECT_EQ(ChooseHelpFile(game, u"DE"_s), game + u"Brixo4DE.html"_s);
    EXPECT_EQ(ChooseHelpFile(game, u"EN"_s), game + u"brixo4.html"_s);
    EXPECT_EQ(ChooseHelpFile(game, u"FR"_s), game + u"brixo4.html"_s);
    // A hand-written code in other case finds the file as the language bundles are found.
    EXPECT_EQ(ChooseHelpFile(game, u"de"_s), game + u"Brixo4DE.html"_s);
}

} // namespace
} // namespace brixo
