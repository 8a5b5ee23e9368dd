// Tests of the page "Komponenten": it lists the entries of the round's working copy in
// professional mode, adds and deletes entries there at once, refuses the files of object
// definitions, and reports what it could not do while its list keeps showing the group.
#include "FilesPage.h"

#include "OptionTesting.h"
#include "QtTestSupport.h"
#include "StringTable.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class FilesPageTest : public testing::Test {
protected:
    FilesPageTest() {
        world.WriteWorkingCopy(GroupBytes{}
                                   .add("Scenario.txt", "[Head]\r\nTitle=Testrunde\r\n")
                                   .add("Landscape.bmp", "BM")
                                   .add("alpha.txt", "a"));
    }
    FilesPage& Open(int userMode) {
        world.userMode = userMode;
        tester.reset();
        page = std::make_unique<FilesPage>(world.KeptServices());
        tester = std::make_unique<QAbstractItemModelTester>(
            List()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        page->show();
        page->Load(userMode);
        return *page;
    }
    // The entry names of the working copy as the group lists them.
    QStringList GroupEntries() const {
        Q7Group group;
        QStringList names;
        if (!group.Open(world.WorkingCopy().toStdString()))
            return {u"(cannot be opened)"_s};
        while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
            names.append(QString::fromLatin1(entry->FileName));
        names.sort(Qt::CaseInsensitive);
        return names;
    }
    QString File(const char* name, std::string_view content = "Inhalt") const {
        writeFile(scratch.path(name), content);
        return Q(scratch.path(name));
    }
    QListView* List() const { return page->findChild<QListView*>(u"1393"_s); }
    void Select(const QString& name) {
        const QModelIndexList found =
            List()->model()->match(List()->model()->index(0, 0), Qt::DisplayRole, name);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        List()->setCurrentIndex(found.first());
    }

    OptionWorld world;
    TempDir scratch;
    std::unique_ptr<FilesPage> page;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(FilesPageTest, ListsTheEntriesOnlyInProfessionalMode) {
    for (int userMode : {0, 1})
        EXPECT_TRUE(Open(userMode).ShownEntries().isEmpty()) << userMode;
    EXPECT_EQ(Open(2).ShownEntries(),
              (QStringList{u"alpha.txt"_s, u"Landscape.bmp"_s, u"Scenario.txt"_s}));
    EXPECT_EQ(List()->accessibleName(), u"Dateien"_s);
}

TEST_F(FilesPageTest, AddsAndDeletesInTheWorkingCopyAtOnce) {
    Open(2);
    world.questions.Queue(File("Notiz.txt"));
    page->findChild<QPushButton*>(u"1394"_s)->click();
    EXPECT_EQ(page->ShownEntries(), GroupEntries());
    EXPECT_TRUE(page->ShownEntries().contains(u"Notiz.txt"_s));
    EXPECT_EQ(world.questions.AskedQuestions().back().text, Str(57383));

    // The same name again replaces the entry and adds no second line.
    world.questions.Queue(File("Notiz.txt", "Neuer Inhalt"));
    page->AddFile();
    EXPECT_EQ(page->ShownEntries().count(u"Notiz.txt"_s), 1);
    Q7Group group;
    std::string content;
    ASSERT_TRUE(group.Open(world.WorkingCopy().toStdString()));
    ASSERT_TRUE(group.LoadEntryText("Notiz.txt", content));
    EXPECT_EQ(content, "Neuer Inhalt");
    group.Close();

    // "Löschen" and the Delete key remove the selected entry.
    Select(u"Notiz.txt"_s);
    page->findChild<QPushButton*>(u"1395"_s)->click();
    Select(u"Landscape.bmp"_s);
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(GroupEntries(), (QStringList{u"alpha.txt"_s, u"Scenario.txt"_s}));
    EXPECT_EQ(page->ShownEntries(), GroupEntries());
    EXPECT_EQ(world.questions.Count(u"message"_s), 0);
}

// The list has a current row from the start (the keyboard's place), but only a selected entry is
// deleted: clicking "Löschen" over and over with none selected deletes nothing.
TEST_F(FilesPageTest, DeleteWithoutASelectedEntryDeletesNothing) {
    Open(2);
    QSignalSpy changed(page.get(), &FilesPage::WorkingCopyChanged);
    List()->setCurrentIndex(List()->model()->index(0, 0));
    List()->selectionModel()->clearSelection();
    for (int click = 0; click < 3; ++click)
        page->findChild<QPushButton*>(u"1395"_s)->click();
    EXPECT_EQ(GroupEntries(), (QStringList{u"alpha.txt"_s, u"Landscape.bmp"_s, u"Scenario.txt"_s}));
    EXPECT_EQ(changed.count(), 0);
    Select(u"alpha.txt"_s);
    page->DeleteSelected();
    EXPECT_EQ(GroupEntries(), (QStringList{u"Landscape.bmp"_s, u"Scenario.txt"_s}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FilesPageTest, FilesOfObjectDefinitionsAreRefusedInAnyCase) {
    Open(2);
    const QByteArray before = ReadAll(world.WorkingCopy());
    for (const char* name : {"Graphics.bmp", "GRAPHICS.BMP", "q7defcore.Q7B"}) {
        world.questions.Queue(File(name));
        page->AddFile();
        EXPECT_EQ(world.questions.AskedQuestions().back().text,
                  FormatText(Str("X.ComponentRefused"), {QString::fromLatin1(name)}));
    }
    EXPECT_EQ(ReadAll(world.WorkingCopy()), before);
}

TEST_F(FilesPageTest, WhatCannotBeDoneIsReportedAndTheListShowsTheGroup) {
    Open(2);
    // Nothing chosen, nothing selected: nothing happens.
    page->AddFile();
    List()->setCurrentIndex({});
    page->DeleteSelected();
    EXPECT_EQ(world.questions.Count(u"message"_s), 0);

    // A file whose name a round cannot store.
    world.questions.Queue(File("Karte \xe2\x82\xac.txt"));
    page->AddFile();
    EXPECT_EQ(world.questions.AskedQuestions().back().text,
              FormatText(Str("X.ComponentNameNotLatin1"), {u"Karte \u20ac.txt"_s}));

    // The working copy was spoiled meanwhile: neither deleting nor adding can change it, and the
    // list shows that the group holds nothing readable.
    Select(u"alpha.txt"_s);
    writeFile(world.WorkingCopy().toStdString(), "kein Gruppenformat");
    page->DeleteSelected();
    EXPECT_TRUE(world.questions.AskedQuestions().back().text.startsWith(
        FormatText(Str("X.ComponentNotDeleted"), {u"alpha.txt"_s})));
    EXPECT_TRUE(page->ShownEntries().isEmpty());
    world.questions.Queue(File("Notiz.txt"));
    page->AddFile();
    EXPECT_TRUE(world.questions.AskedQuestions().back().text.startsWith(
        FormatText(Str("X.ComponentNotAdded"), {u"Notiz.txt"_s})));
    EXPECT_TRUE(page->ShownEntries().isEmpty());
    EXPECT_EQ(ReadAll(world.WorkingCopy()), QByteArray("kein Gruppenformat"));
}

} // namespace
} // namespace brixo::test
