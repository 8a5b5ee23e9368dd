// Tests of the components of the round being edited without the page: the names a component may
// not have, and listing, adding and deleting entries of a real working copy, where a failure
// leaves the copy as it was and tells the group's reason.
#include "RoundComponents.h"

#include "OptionTesting.h"
#include "Q7Group.h"
#include "QtTestSupport.h"
#include "StringTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Each row pairs a file name with the string key of the refusal text it must draw from
// ComponentRefusal.
struct RefusalCase {
    QString fileName;
    const char* messageKey; // none: the name is taken
};

class ComponentRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(ComponentRefusalTest, RefusesTheFilesOfObjectDefinitionsAndNamesAGroupCannotStore) {
    const RefusalCase& row = GetParam();
    // The expected refusal is the key's text with the file name filled in; a null key expects an
    // empty string.
    const QString expected =
        row.messageKey ? FormatText(Str(row.messageKey), {row.fileName}) : QString();
    EXPECT_EQ(ComponentRefusal(row.fileName), expected);
}

// "Karte €.txt" is refused because € lies outside Latin-1, while "Märchen.txt" passes because ä
// lies inside it.
INSTANTIATE_TEST_SUITE_P(Names, ComponentRefusalTest,
                         testing::Values(RefusalCase{u"Graphics.bmp"_s, "X.ComponentRefused"},
                                         RefusalCase{u"q7defcore.Q7B"_s, "X.ComponentRefused"},
                                         RefusalCase{u"Karte \u20ac.txt"_s,
                                                     "X.ComponentNameNotLatin1"},
                                         RefusalCase{u"Grafik.bmp"_s, nullptr},
                                         RefusalCase{u"M\u00e4rchen.txt"_s, nullptr}));

class RoundComponentsTest : public testing::Test {
protected:
    // The working copy starts with Scenario.txt and then Landscape.bmp, the order that the first
    // listing expects.
    RoundComponentsTest() {
        world.WriteWorkingCopy(GroupBytes{}
                                   .add("Scenario.txt", "[Head]\r\nTitle=Testrunde\r\n")
                                   .add("Landscape.bmp", "BM"));
    }
    // Writes a real file into the scratch directory and returns its path, so AddComponent reads
    // from disk.
    QString File(const char* name, std::string_view content) const {
        writeFile(scratch.path(name), content);
        return Q(scratch.path(name));
    }
    // Reopens the working copy on each call; "(none)" stands for a copy that will not open or has
    // no such entry.
    QString Entry(const char* name) const {
        Q7Group group;
        std::string content;
        if (!group.Open(world.WorkingCopy().toStdString()) || !group.LoadEntryText(name, content))
            return u"(none)"_s;
        return QString::fromStdString(content);
    }

    OptionWorld world;
    TempDir scratch;
    // This initialiser reads world, so world must stay declared above copy.
    QString copy = world.WorkingCopy();
};

TEST_F(RoundComponentsTest, AddsUnderTheFilesNameReplacingAndDeletes) {
    EXPECT_EQ(ListComponents(copy), (QStringList{u"Scenario.txt"_s, u"Landscape.bmp"_s}));
    QString error;
    // The disk file is named in UTF-8 and added twice, so the second add must replace the first
    // entry.
    ASSERT_TRUE(AddComponent(copy, File("M\xc3\xa4rchen.txt", "Es war einmal"), error));
    ASSERT_TRUE(AddComponent(copy, File("M\xc3\xa4rchen.txt", "Und dann"), error));
    EXPECT_EQ(ListComponents(copy).count(u"M\u00e4rchen.txt"_s), 1);
    // The entry is read back under the Latin-1 byte for ä, the form the group stores.
    EXPECT_EQ(Entry("M\xe4rchen.txt"), u"Und dann"_s);

    ASSERT_TRUE(DeleteComponent(copy, u"landscape.BMP"_s, error)); // case ignored
    EXPECT_EQ(ListComponents(copy), (QStringList{u"Scenario.txt"_s, u"M\u00e4rchen.txt"_s}));
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(RoundComponentsTest, AFailureKeepsTheCopyAndTellsWhy) {
    // This byte snapshot proves that the failed add leaves the copy exactly as it was.
    const QByteArray before = ReadAll(copy);
    QString error;
    EXPECT_FALSE(AddComponent(copy, Q(scratch.path("Fehlt.txt")), error)); // no such file
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(copy), before);

    // A working copy that is no group any more.
    writeFile(copy.toStdString(), "kein Gruppenformat");
    // A copy that is no longer a group lists nothing, with no error.
    EXPECT_TRUE(ListComponents(copy).isEmpty());
    // The error is cleared before each pass, so each failing call must fill in its own reason.
    for (const bool adding : {true, false}) {
        error.clear();
        EXPECT_FALSE(adding ? AddComponent(copy, File("Notiz.txt", "Inhalt"), error)
                            : DeleteComponent(copy, u"Scenario.txt"_s, error));
        EXPECT_FALSE(error.isEmpty()) << adding;
    }
    // Neither failed call rewrote the broken file.
    EXPECT_EQ(ReadAll(copy), QByteArray("kein Gruppenformat"));
}

} // namespace
} // namespace brixo::test
