// Writing the working copy of the round being edited and saving it as a new round: the places
// that are listed without a question, the question for the others, the record as text, the
// presentation of someone else's round dropped, and failures reported.
#include "DiskFixtures.h"
#include "FileSizeLimit.h"
#include "GroupBytes.h"
#include "ObjectId.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "QtTestApplication.h"
#include "QtTestSupport.h"
#include "RecordIo.h"
#include "RoundCatalogue.h"
#include "RoundFileChoice.h"
#include "RoundSaving.h"
#include "ScriptedUserQuestions.h"
#include "StringTable.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

constexpr char kUser[] = "Tester";

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"rounds", "temp", "elsewhere", "rounds/Mine.q7f"})
            QDir().mkpath(Path(folder));
        catalogue.Configure(Path("rounds/").toStdString(), "DE");
        MakeWorkingCopy("Tarnhill Works");
    }

    QString Path(const char* relative) const {
        return QString::fromStdString(dir.root()) + QString::fromUtf8(relative);
    }

    // The working copy of a round with every kind of entry, in a mixed order, made by `maker`.
    void MakeWorkingCopy(const std::string& maker) {
        Q7Scenario scenario;
        scenario.Default();
        SetFieldText(scenario.Title, "Alte Runde");
        scenario.MaxPlayer = 3;
        const std::string working = Path("temp/~EditRound.tmp").toStdString();
        EraseItem(working);
        Q7Group group;
        ASSERT_TRUE(group.Create(working));
        ASSERT_TRUE(group.AddFromMemory("Title.bmp", toBytes("BM"), false));
        ASSERT_TRUE(group.AddFromMemory("DescDE.rtf", toBytes("{\\rtf1 x}"), false));
        ASSERT_TRUE(AddRecordEntry(group, kScenarioBinaryEntry, &scenario, sizeof scenario));
        ASSERT_TRUE(group.AddFromMemory("Script.c", toBytes("main"), false));
        ASSERT_TRUE(
            group.AddFromMemory("Title.txt", toBytes("DE:Alte Runde\r\nUS:Old round\r\n"), false));
        ASSERT_TRUE(group.SetMaker(maker));
        ASSERT_TRUE(group.SetPassword("geheim"));
        ASSERT_TRUE(group.Close());
        edited.round.scenario = scenario;
        edited.round.maker = maker;
        edited.round.fileName = "Alte Runde.q7s";
    }

    SaveServices Services(bool readOnly = false) {
        return {{Path("temp/"), kUser, [this] { ++stores; }, "DE"},
                Path("rounds/"),
                catalogue,
                edited,
                questions,
                readOnly};
    }
    std::optional<QString> Save() { return SaveRound(Services(), nullptr); }

    static std::vector<std::string> Entries(const QString& path, std::string* maker = nullptr) {
        Q7Group group;
        std::vector<std::string> names;
        if (!group.Open(path.toStdString()))
            return names;
        group.ResetSearch();
        while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
            names.push_back(entry->FileName);
        if (maker)
            *maker = group.GetMaker();
        group.Close();
        return names;
    }
    int CatalogueIndex(const QString& path) const {
        for (int i = 0; i < catalogue.RoundCount(); ++i)
            if (QString::fromStdString(catalogue.Round(i)->fileName) == path)
                return i;
        return -1;
    }

    static QStringList ListNames(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    TempDir dir;
    ScriptedUserQuestions questions;
    RoundCatalogue catalogue{questions};
    EditedRound edited;
    int stores = 0;
};

TEST_F(SaveTest, SavedInTheRoundFolderWithoutAQuestion) {
    questions.Queue(Path("rounds/Test.q7s"));
    EXPECT_EQ(Save(), u"Test"_s);
    EXPECT_EQ(questions.Count(u"message"_s), 0);
    ASSERT_EQ(questions.Count(u"save"_s), 1);
    EXPECT_EQ(questions.AskedQuestions().front().text, Str(57386));
    EXPECT_EQ(stores, 1);
    const int index = CatalogueIndex(Path("rounds/Test.q7s"));
    ASSERT_GE(index, 0);
    EXPECT_EQ(FieldText(catalogue.Round(index)->scenario.Title), "Test");
    EXPECT_EQ(catalogue.Round(index)->scenario.MaxPlayer, 3);
    EXPECT_EQ(catalogue.Round(index)->scenario.VersionType, 2);
    EXPECT_EQ(catalogue.Round(index)->scenario.Version, (std::array<int32_t, 3>{4, 1, 0}));
    EXPECT_EQ(edited.round.fileName, Path("rounds/Test.q7s").toStdString());
    EXPECT_EQ(edited.round.folderIndex, -1);
    // The working copy stays for further edits.
    EXPECT_TRUE(QFile::exists(Path("temp/~EditRound.tmp")));
}

TEST_F(SaveTest, RoundOfSomeoneElseLosesItsPresentationAndIsTheUsersNow) {
    questions.Queue(Path("rounds/Test.q7s"));
    ASSERT_TRUE(Save());
    std::string maker;
    EXPECT_EQ(Entries(Path("rounds/Test.q7s"), &maker),
              (std::vector<std::string>{"Scenario.txt", "Script.c"}));
    EXPECT_EQ(maker, kUser);
    Q7Group group;
    ASSERT_TRUE(group.Open(Path("rounds/Test.q7s").toStdString()));
    EXPECT_EQ(group.GetPassword(), "");
}

TEST_F(SaveTest, OwnRoundKeepsItsPresentationInTheFixedOrder) {
    MakeWorkingCopy(kUser);
    questions.Queue(Path("rounds/Mine.q7f/Eigen"));
    ASSERT_TRUE(Save());
    EXPECT_EQ(questions.Count(u"message"_s), 0);
    EXPECT_EQ(Entries(Path("rounds/Mine.q7f/Eigen.q7s")),
              (std::vector<std::string>{"Scenario.txt", "Title.txt", "Script.c", "DescDE.rtf",
                                        "Title.bmp"}));
}

TEST_F(SaveTest, OtherPlaceIsAskedAboutAndCancelAsksAgain) {
    questions.Queue(Path("elsewhere/Weg.q7s"));
    questions.Queue(Answer::Cancel);
    questions.Queue(Path("elsewhere/Weg.q7s"));
    questions.Queue(Answer::Ok);
    EXPECT_EQ(Save(), u"Weg"_s);
    EXPECT_EQ(questions.Count(u"save"_s), 2);
    ASSERT_EQ(questions.Count(u"message"_s), 2);
    EXPECT_EQ(questions.AskedQuestions()[1].text, Str(57433));
    EXPECT_TRUE(QFile::exists(Path("elsewhere/Weg.q7s")));
    EXPECT_EQ(CatalogueIndex(Path("elsewhere/Weg.q7s")), -1);
}

TEST_F(SaveTest, FolderWithoutQ7fOrDeeperIsNotListed) {
    QDir().mkpath(Path("rounds/Mine.q7f/tief.q7f"));
    questions.Queue(Path("rounds/Mine.q7f/tief.q7f/X.q7s"));
    // Without an answer the question counts as cancelled: the dialog comes again, and is
    // cancelled.
    EXPECT_FALSE(Save());
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    EXPECT_EQ(questions.AskedQuestions()[1].text, Str(57433));
    EXPECT_EQ(questions.Count(u"save"_s), 2);
    EXPECT_FALSE(QFile::exists(Path("rounds/Mine.q7f/tief.q7f/X.q7s")));
}

TEST_F(SaveTest, NameWithoutExtensionGetsIt) {
    questions.Queue(Path("rounds/Ohne"));
    EXPECT_EQ(Save(), u"Ohne"_s);
    EXPECT_TRUE(QFile::exists(Path("rounds/Ohne.q7s")));
}

TEST_F(SaveTest, ExistingRoundIsReplacedWholeOnceTheUserAgreed) {
    ASSERT_TRUE(
        CopyItem(Path("temp/~EditRound.tmp").toStdString(), Path("rounds/Da.q7s").toStdString()));
    questions.Queue(Path("rounds/Da.q7s"));
    questions.Queue(Answer::Yes);
    ASSERT_TRUE(Save());
    EXPECT_EQ(questions.Count(u"replace"_s), 1);
    EXPECT_EQ(Entries(Path("rounds/Da.q7s")),
              (std::vector<std::string>{"Scenario.txt", "Script.c"}));
}

// The existing file is named as chosen, or only once ".q7s" is appended to the chosen name.
TEST_F(SaveTest, ExistingRoundStaysWhenTheUserDoesNotReplaceIt) {
    for (const char* chosen : {"rounds/Da.q7s", "rounds/Da.alt"}) {
        const QString existing = WithRoundExtension(Path(chosen));
        writeFile(existing.toStdString(), "die alte Runde");
        ScriptedUserQuestions asked;
        asked.Queue(Path(chosen));
        asked.Queue(Answer::No);
        const SaveServices services{
            {Path("temp/"), kUser, {}, "DE"}, Path("rounds/"), catalogue, edited, asked};
        EXPECT_FALSE(SaveRound(services, nullptr));
        ASSERT_GE(asked.AskedQuestions().size(), 2) << chosen;
        EXPECT_EQ(asked.AskedQuestions()[1].kind, u"replace"_s) << chosen;
        EXPECT_EQ(asked.AskedQuestions()[1].text, existing) << chosen;
        // Back in the dialog, which is cancelled then.
        EXPECT_EQ(asked.Count(u"save"_s), 2) << chosen;
        EXPECT_EQ(readFile(existing.toStdString()), toBytes("die alte Runde")) << chosen;
        EXPECT_EQ(FieldText(edited.round.scenario.Title), "Alte Runde") << chosen;
    }
}

// The proposal names nothing that exists: neither the round itself (packed or an unpacked
// folder), nor an earlier copy; it lies where the round may be listed.
TEST_F(SaveTest, ProposalIsAFreeNameBesideTheRound) {
    struct Case {
        std::vector<const char*> files, folders; // existing before the save dialog
        const char* folderPath;                  // the round folder the round came from
        const char* proposal;
    };
    const std::vector<Case> cases = {
        {{}, {}, "", "rounds/Alte Runde.q7s"},
        {{"rounds/Alte Runde.q7s"}, {}, "", "rounds/Alte Runde 2.q7s"},
        {{"rounds/Alte Runde.q7s", "rounds/Alte Runde 2.q7s"}, {}, "", "rounds/Alte Runde 3.q7s"},
        {{}, {"rounds/Alte Runde.q7s"}, "", "rounds/Alte Runde 2.q7s"},
        {{},
         {"rounds/Mine.q7f/Alte Runde.q7s"},
         "rounds/Mine.q7f",
         "rounds/Mine.q7f/Alte Runde 2.q7s"},
    };
    for (const Case& c : cases) {
        TempDir place;
        for (const char* folder : {"rounds", "rounds/Mine.q7f"})
            QDir().mkpath(Q(place.path(folder)));
        for (const char* file : c.files)
            writeFile(place.path(file), "da");
        for (const char* folder : c.folders)
            QDir().mkpath(Q(place.path(folder)));
        edited.folderPath = *c.folderPath ? place.path(c.folderPath) : std::string();
        ScriptedUserQuestions asked;
        const SaveServices services{
            {Path("temp/"), kUser, {}, "DE"}, Q(place.path("rounds/")), catalogue, edited, asked};
        EXPECT_FALSE(SaveRound(services, nullptr));
        ASSERT_EQ(asked.Count(u"save"_s), 1);
        EXPECT_EQ(asked.AskedQuestions().front().proposal, Q(place.path(c.proposal))) << c.proposal;
    }
}

// A round saved under a new title is listed under it; its title text keeps the other
// languages.
TEST_F(SaveTest, OwnRoundIsListedUnderTheTitleItWasSavedWith) {
    MakeWorkingCopy(kUser);
    questions.Queue(Path("rounds/Test.q7s"));
    ASSERT_EQ(Save(), u"Test"_s);
    const int index = CatalogueIndex(Path("rounds/Test.q7s"));
    ASSERT_GE(index, 0);
    EXPECT_EQ(FieldText(catalogue.Round(index)->scenario.Title), "Test");
    Q7Group group;
    ASSERT_TRUE(group.Open(Path("rounds/Test.q7s").toStdString()));
    std::string titles;
    ASSERT_TRUE(group.LoadEntryText("Title.txt", titles));
    EXPECT_EQ(titles, "DE:Test\r\nUS:Old round\r\n");
}

TEST_F(SaveTest, ReadOnlyMediumSavesNothing) {
    EXPECT_FALSE(SaveRound(Services(true), nullptr));
    EXPECT_EQ(questions.Count(u"save"_s), 0);
    EXPECT_EQ(questions.AskedQuestions().back().text, Str(57502));
}

TEST_F(SaveTest, CancelSavesNothing) {
    EXPECT_FALSE(Save());
    EXPECT_EQ(questions.Count(u"message"_s), 0);
    EXPECT_EQ(FieldText(edited.round.scenario.Title), "Alte Runde");
}

TEST_F(SaveTest, FailedCopyIsReportedAndTheRoundStaysWhereItWas) {
    // A place whose folder does not exist cannot be written.
    questions.Queue(Path("rounds/Mine.q7f/fehlt/X.q7s"));
    questions.Queue(Answer::Ok);
    EXPECT_FALSE(Save());
    EXPECT_EQ(questions.AskedQuestions().back().text,
              FormatText(Str("X.RoundNotSaved"), {Path("rounds/Mine.q7f/fehlt/X.q7s")}));
    EXPECT_EQ(edited.round.fileName, "Alte Runde.q7s");
    EXPECT_EQ(FieldText(edited.round.scenario.Title), "Alte Runde");
}

TEST_F(SaveTest, MissingWorkingCopyIsReported) {
    EraseItem(Path("temp/~EditRound.tmp").toStdString());
    questions.Queue(Path("rounds/Test.q7s"));
    EXPECT_FALSE(Save());
    EXPECT_FALSE(QFile::exists(Path("rounds/Test.q7s")));
    EXPECT_EQ(questions.AskedQuestions().back().text,
              FormatText(Str("X.RoundNotSavedBecause"),
                         {FormatText(Str("X.CauseCopyMissing"), {Path("temp/~EditRound.tmp")})}));
}

// A round whose entry claims more bytes than it holds opens, but cannot be written anew: the
// message names the damaged entry, not the place the user chose.
TEST_F(SaveTest, EntryThatCannotBeReadIsNamedAsTheCause) {
    const std::string working = Path("temp/~EditRound.tmp").toStdString();
    GroupBytes round;
    round.add("Scenario.txt", "[Head]\r\nTitle=Alte Runde\r\n");
    round.add("Landscape.bmp", std::string(2000, 'x'));
    round.entries.back().size = 60 * 1024 * 1024;
    writeGroupFile(working, round);
    questions.Queue(Path("rounds/Test.q7s"));
    EXPECT_FALSE(Save());
    EXPECT_FALSE(QFile::exists(Path("rounds/Test.q7s")));
    EXPECT_EQ(questions.AskedQuestions().back().text,
              FormatText(Str("X.RoundNotSavedBecause"),
                         {FormatText(Str("X.CauseEntryUnreadable"),
                                     {u"AE2S: Cannot read entry from group file"_s})}));
}

// Saving over an existing round on a full disk, with a packed or an unpacked working copy: the
// failure is reported, the round to be replaced stays as it was, the round keeps its title, and
// no half-written file is left in the round folder.
TEST_F(SaveTest, FullDiskKeepsTheReplacedRoundAndReportsTheFailure) {
    struct Case {
        const char* name;
        bool unpacked;
        std::string landscape;  // a file of the working copy
        rlim_t limit;           // the largest file the save may write
        bool inTemporaryFolder; // the full disk is met while writing the working copy
    };
    const std::vector<Case> cases = {
        // Rewriting the working copy fails.
        {"packed", false, VariedText(64 * 1024), 16 * 1024, true},
        // Copying the working copy to the round folder fails.
        {"unpacked, big file", true, VariedText(64 * 1024), 16 * 1024, false},
        // Writing the record into the working copy fails; every file of the copy is smaller.
        {"unpacked, record", true, "BM", 32, true},
    };
    for (const Case& c : cases) {
        const std::string working = Path("temp/~EditRound.tmp").toStdString();
        EraseItem(working);
        if (c.unpacked) {
            WriteTree(working, {{"Scenario.txt", "[Head]\r\n"}, {"Landscape.bmp", c.landscape}});
            edited.round.maker = "Open directory";
        } else {
            MakeWorkingCopy(kUser);
            Q7Group group;
            ASSERT_TRUE(group.Open(working));
            ASSERT_TRUE(group.AddFromMemory("Landscape.bmp", toBytes(c.landscape), false));
            ASSERT_TRUE(group.Close());
        }
        const Bytes workingBefore = c.unpacked ? Bytes() : readFile(working);
        writeFile(Path("rounds/Da.q7s").toStdString(), "die alte Runde");
        // The message names where the disk was full: the temporary folder or the target.
        const QString failure =
            c.inTemporaryFolder ? FormatText(Str("X.RoundNotSavedBecause"),
                                             {FormatText(Str("X.CauseTempFull"),
                                                         {QDir::toNativeSeparators(Path("temp"))})})
                                : FormatText(Str("X.RoundNotSaved"), {Path("rounds/Da.q7s")});
        // The report is short: it is written under the child's limit too.
        const std::string report = runWithFileSizeLimit(dir, c.limit, [&] {
            questions.Queue(Path("rounds/Da.q7s"));
            questions.Queue(Answer::Yes);
            const bool saved = Save().has_value();
            const bool reported = questions.AskedQuestions().back().text == failure;
            return std::string(saved ? "saved|" : "not saved|") +
                   (reported ? "reported|" : "silent|") + FieldText(edited.round.scenario.Title);
        });
        EXPECT_EQ(report, "not saved|reported|Alte Runde") << c.name;
        EXPECT_EQ(readFile(Path("rounds/Da.q7s").toStdString()), toBytes("die alte Runde"))
            << c.name;
        EXPECT_EQ(ListNames(Path("rounds")), (QStringList{u"Da.q7s"_s, u"Mine.q7f"_s})) << c.name;
        EXPECT_EQ(ListNames(Path("temp")), QStringList{u"~EditRound.tmp"_s}) << c.name;
        if (!c.unpacked) {
            EXPECT_EQ(readFile(working), workingBefore) << c.name;
        }
    }
}

TEST_F(SaveTest, GoalObjectsAreAddedWhenWritten) {
    edited.round.scenario.CooperativeGoal = 2;
    ASSERT_TRUE(WriteEditGroup({Path("temp/"), kUser, {}, "DE"}, edited).Written());
    Q7Group group;
    ASSERT_TRUE(group.Open(Path("temp/~EditRound.tmp").toStdString()));
    Q7Scenario written;
    ASSERT_TRUE(written.Load(group));
    EXPECT_EQ(written.Animal.CountOf(IdFromText("MONS")), 3);
}

} // namespace
} // namespace brixo::test
