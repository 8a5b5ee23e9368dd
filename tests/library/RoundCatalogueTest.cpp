// The round catalogue: loading rounds and folders with titles, descriptions and pictures, the
// message about invalid entries, deleted rounds, the working copy for editing, mission access
// and goal objects.
#include "RoundCatalogue.h"

#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "QtTestApplication.h"
#include "RecordIo.h"
#include "RoundFixtures.h"
#include "ScriptedUserQuestions.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// This turns the stored bytes into a string so they compare directly with text.
std::string Bytes2Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Load points the catalogue at the temporary root in the given language and loads it. Find looks
// through every round, folder rounds included, by the file name without its folder. Title returns
// "<missing>" when no round matches.
class RoundCatalogueTest : public ::testing::Test {
protected:
    RoundCatalogue& Load(const std::string& language = "DE") {
        catalogue.Configure(dir.root(), language);
        catalogue.LoadRoundCatalogue();
        return catalogue;
    }
    const RoundEntry* Find(const std::string& fileName) const {
        for (const RoundEntry& round : catalogue.Rounds())
            if (GetFilename(round.fileName) == fileName)
                return &round;
        return nullptr;
    }
    std::string Title(const std::string& fileName) const {
        const RoundEntry* round = Find(fileName);
        return round ? FieldText(round->scenario.Title) : "<missing>";
    }

    TempDir dir;
    ScriptedUserQuestions questions;
    // questions is declared before catalogue, so it is already constructed when the catalogue is
    // given it. Tests count its messages.
    RoundCatalogue catalogue{questions};
};

struct TitleCase {
    std::string language;
    std::string scenarioTitle;
    std::string expected;
};

class RoundTitleTest : public RoundCatalogueTest,
                       public ::testing::WithParamInterface<TitleCase> {};

// Title.txt holds one "language:title" line per language. The line for the catalogue's language
// wins. Without one, the scenario's own title is shown, and "Rundentitel" is shown when that is
// empty too.
TEST_P(RoundTitleTest, TitleFollowsTheLanguage) {
    const TitleCase& test = GetParam();
    WriteRound(dir.root(), {.fileName = "Anfang.q7s",
                            .title = test.scenarioTitle,
                            .titleText = "DE:Der Anfang\r\nUS:The start\r\n"});
    Load(test.language);
    EXPECT_EQ(Title("Anfang.q7s"), test.expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, RoundTitleTest,
                         ::testing::Values(TitleCase{"DE", "Eigener", "Der Anfang"},
                                           TitleCase{"US", "Eigener", "The start"},
                                           TitleCase{"FR", "Eigener", "Eigener"},
                                           TitleCase{"FR", "", "Rundentitel"}));

TEST_F(RoundCatalogueTest, RoundTitleLinesMaySeparateByLineFeedAloneAndTheLastOneWins) {
    // A bare line feed also separates the lines, and when a language appears twice the later line
    // is kept, in the titles map as well.
    WriteRound(dir.root(), {.fileName = "A.q7s", .title = "X", .titleText = "DE:Eins\nDE:Zwei"});
    Load();
    EXPECT_EQ(Title("A.q7s"), "Zwei");
    EXPECT_EQ(Find("A.q7s")->titles.at("DE"), "Zwei");
}

TEST_F(RoundCatalogueTest, FoldersReadTitlesDescriptionPictureAndTheirRounds) {
    // The packed folder holds two rounds (only the second with a picture), DE titles given twice,
    // a single US description, and a folder picture.
    writeGroupFile(dir.path("Feldzug.q7f"),
                   FolderGroup({{.fileName = "1 Ankunft.q7s", .title = "Ankunft"},
                                {.fileName = "2 Pass.q7s", .title = "Pass", .picture = true}},
                               "DE:Der Feldzug\r\nUS:The Campaign\r\nDE:Der lange Feldzug\r\n",
                               {{"DescUS.rtf", "{\\rtf1 english}"}}, true));
    WriteRound(dir.root(), {.fileName = "Lose.q7s", .title = "Lose"});
    Load();
    ASSERT_EQ(catalogue.FolderCount(), 1);
    const RoundFolderEntry& folder = catalogue.Folders()[0];
    EXPECT_EQ(folder.path, dir.path("Feldzug.q7f"));
    // The later DE line, "Der lange Feldzug", wins, as it does for rounds.
    EXPECT_EQ(catalogue.FolderTitle(0), "Der lange Feldzug");
    EXPECT_EQ(folder.titles.at("US"), "The Campaign");
    // The only description is the English one: it is shown for German as well.
    EXPECT_EQ(Bytes2Text(folder.presentation.description), "{\\rtf1 english}");
    EXPECT_FALSE(folder.presentation.titlePicture.isNull());
    ASSERT_EQ(folder.rounds.size(), 2u);
    // folder.rounds holds indices into Rounds(), not the entries themselves.
    const RoundEntry& second = catalogue.Rounds()[static_cast<size_t>(folder.rounds[1])];
    // A round inside a folder keeps its bare file name, while the loose round below carries its
    // full path.
    EXPECT_EQ(second.fileName, "2 Pass.q7s");
    EXPECT_EQ(second.folderIndex, 0);
    EXPECT_FALSE(second.presentation.titlePicture.isNull());
    EXPECT_EQ(second.presentation.titlePicture.width(), 16);
    const RoundEntry* loose = Find("Lose.q7s");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->fileName, dir.path("Lose.q7s"));
    EXPECT_EQ(loose->folderIndex, -1);
    EXPECT_TRUE(loose->presentation.titlePicture.isNull());
    // Nothing invalid was written, so no message was shown.
    EXPECT_EQ(questions.Count(u"message"_s), 0);
}

// A has a DE description, so it is taken. B has none for DE, so the first description, DescAA.rtf,
// is taken.
TEST_F(RoundCatalogueTest, DescriptionOfTheLanguageIsPreferred) {
    WriteRound(dir.root(), {.fileName = "A.q7s",
                            .title = "A",
                            .descriptions = {{"DescAA.rtf", "first"}, {"DescDE.rtf", "german"}}});
    WriteRound(dir.root(), {.fileName = "B.q7s",
                            .title = "B",
                            .descriptions = {{"DescAA.rtf", "first"}, {"DescUS.rtf", "english"}}});
    Load();
    EXPECT_EQ(Bytes2Text(Find("A.q7s")->presentation.description), "german");
    EXPECT_EQ(Bytes2Text(Find("B.q7s")->presentation.description), "first");
}

// A description longer than the cap keeps its beginning up to the cap; shorter ones stay whole.
TEST_F(RoundCatalogueTest, LongDescriptionsAreCutAtTheCap) {
    // Descriptions of exactly the cap, one byte over and 1 MiB are each cut to at most kCap bytes.
    constexpr size_t kCap = RoundPresentation::kMaxDescriptionBytes;
    const struct {
        const char* fileName;
        size_t size;
    } cases[] = {{"AtCap.q7s", kCap}, {"Over.q7s", kCap + 1}, {"Huge.q7s", 1 << 20}};
    std::string text;
    // The repeating alphabet makes a cut at the wrong offset show up as different text.
    for (size_t i = 0; i < (1u << 20); ++i)
        text += static_cast<char>('a' + i % 26);
    for (const auto& round : cases)
        WriteRound(dir.root(), {.fileName = round.fileName,
                                .title = round.fileName,
                                .descriptions = {{"DescDE.rtf", text.substr(0, round.size)}}});
    Load();
    for (const auto& round : cases) {
        ASSERT_NE(Find(round.fileName), nullptr) << round.fileName;
        EXPECT_EQ(Bytes2Text(Find(round.fileName)->presentation.description),
                  text.substr(0, std::min(round.size, kCap)))
            << round.fileName;
    }
}

// The folder is a directory on disk and has only a US title. In DE its file name without the
// extension is shown.
TEST_F(RoundCatalogueTest, FolderWithoutTitleShowsItsFileTitle) {
    WriteUnpackedFolder(dir.path("Inselwelt.q7f"), {{.fileName = "Lagune.q7s", .title = "L"}},
                        "US:Island World\r\n");
    Load();
    ASSERT_EQ(catalogue.FolderCount(), 1);
    EXPECT_EQ(catalogue.FolderTitle(0), "Inselwelt");
    EXPECT_EQ(catalogue.Folders()[0].rounds.size(), 1u);
}

// Names starting with "~" are skipped, so a broken working copy is neither listed nor named in the
// message.
TEST_F(RoundCatalogueTest, WorkingCopiesOfTheEditorAreNeitherListedNorReported) {
    WriteRound(dir.root(), {.fileName = "~EditRound.q7s", .title = "Temp"});
    writeFile(dir.path("~Kaputt.q7s"), "no group");
    WriteRound(dir.root(), {.fileName = "Echt.q7s", .title = "Echt"});
    Load();
    ASSERT_EQ(catalogue.RoundCount(), 1);
    EXPECT_EQ(Title("Echt.q7s"), "Echt");
    EXPECT_EQ(questions.Count(u"message"_s), 0);
}

// The packed folder holds one good round and one child with no scenario. Beside it are a folder
// file that is no group, a round file that is no group, and a round group with no scenario. The
// good folder and its round still load.
TEST_F(RoundCatalogueTest, InvalidRoundsAndFoldersAreNamedInOneMessage) {
    GroupBytes folder = FolderGroup({{.fileName = "Gut.q7s", .title = "Gut"}});
    GroupBytes broken; // a child group without a scenario
    broken.add("Title.txt", "DE:Kaputt\r\n");
    folder.addChild("Kaputt.q7s", broken);
    writeGroupFile(dir.path("Feldzug.q7f"), folder);
    writeFile(dir.path("Leer.q7f"), "not a group at all");
    writeFile(dir.path("Defekt.q7s"), "not a group either");
    GroupBytes noScenario;
    noScenario.add("Title.txt", "DE:Ohne\r\n");
    writeGroupFile(dir.path("Ohne.q7s"), noScenario);
    Load();
    EXPECT_EQ(catalogue.FolderCount(), 1);
    EXPECT_EQ(catalogue.RoundCount(), 1);
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    // A bad round inside a folder is named as folder\round, and all four bad names share one
    // message.
    EXPECT_EQ(questions.AskedQuestions().front().text,
              u"Folgende ungültige Runden und Rundenordner wurden nicht geladen:\n"
              u"\"Feldzug.q7f\\Kaputt.q7s\", \"Leer.q7f\", \"Defekt.q7s\", \"Ohne.q7s\". "_s);
}

TEST_F(RoundCatalogueTest, ReloadStartsAfresh) {
    WriteRound(dir.root(), {.fileName = "A.q7s", .title = "A"});
    Load();
    WriteRound(dir.root(), {.fileName = "B.q7s", .title = "B"});
    // The deleted flag set here must not survive the next load.
    catalogue.MarkRoundDeleted(0);
    Load();
    // Loading again picks up B and rebuilds every entry, so the old deleted flag is gone.
    ASSERT_EQ(catalogue.RoundCount(), 2);
    EXPECT_FALSE(catalogue.Rounds()[0].deleted);
}

TEST_F(RoundCatalogueTest, DeletedRoundsStayInPlaceFlaggedAndEmptied) {
    WriteRound(dir.root(), {.fileName = "A.q7s",
                            .title = "A",
                            .descriptions = {{"DescDE.rtf", "text"}},
                            .picture = true});
    WriteRound(dir.root(), {.fileName = "B.q7s", .title = "B"});
    Load();
    // MarkRoundDeleted keeps the entry at its index, so the other rounds' indices do not shift. It
    // sets the flag, replaces the title with a fixed marker, and empties the description and
    // picture.
    catalogue.MarkRoundDeleted(0);
    ASSERT_EQ(catalogue.RoundCount(), 2);
    const RoundEntry& round = catalogue.Rounds()[0];
    EXPECT_TRUE(round.deleted);
    EXPECT_EQ(FieldText(round.scenario.Title), "!!! Objekt ist eigentlich gel\xf6scht  !!!");
    EXPECT_TRUE(round.presentation.description.empty());
    EXPECT_TRUE(round.presentation.titlePicture.isNull());
    EXPECT_EQ(Title("B.q7s"), "B");
}

// Selecting for editing: a loose round, one in a packed folder, one in an unpacked folder
// (as a group file and as an unpacked round).
class EditingTest : public RoundCatalogueTest {
protected:
    // Four rounds are set up: a loose one with a maker and its own definition, one in a packed
    // folder, a round group file in an unpacked folder, and a round that is itself a directory
    // holding only Scenario.txt. The working copy goes into temp, and the definitions list is
    // shared through context.
    void SetUp() override {
        std::filesystem::create_directories(dir.path("rounds"));
        std::filesystem::create_directories(dir.path("temp"));
        rounds = dir.path("rounds/");
        context.tempPath = dir.path("temp/");
        context.languageCode = "DE";
        context.definitions = &definitions;
        WriteRound(rounds,
                   {.fileName = "Lose.q7s",
                    .title = "Lose",
                    .maker = "Kunibert",
                    .definitions = {{"Own.q7d", "[DefCore]\r\nid=OWN1\r\nName=Eigen\r\n"}}});
        writeGroupFile(rounds + "Gepackt.q7f",
                       FolderGroup({{.fileName = "Innen.q7s", .title = "Innen"}}));
        WriteUnpackedFolder(rounds + "Offen.q7f", {{.fileName = "Datei.q7s", .title = "Datei"}});
        // A round kept unpacked inside the unpacked folder.
        std::filesystem::create_directories(rounds + "Offen.q7f/Ordner.q7s");
        writeFile(rounds + "Offen.q7f/Ordner.q7s/Scenario.txt", "[Head]\r\nTitle=Ordner\r\n");
        catalogue.Configure(rounds, "DE");
        catalogue.LoadRoundCatalogue();
    }
    int IndexOf(const std::string& title) const {
        for (int i = 0; i < catalogue.RoundCount(); ++i)
            if (FieldText(catalogue.Rounds()[static_cast<size_t>(i)].scenario.Title) == title)
                return i;
        return -1;
    }
    // The title of the scenario in the working copy.
    std::string WorkingTitle() const {
        Q7Group group;
        Q7Scenario scenario;
        // Either failure, opening the group or loading its scenario, yields "<unreadable>", so a
        // missing working copy fails the comparison rather than the test run.
        if (!group.Open(RoundCatalogue::WorkingCopyPath(context.tempPath)) || !scenario.Load(group))
            return "<unreadable>";
        return FieldText(scenario.Title);
    }

    std::string rounds;
    EditingContext context;
    Q7DefList definitions;
    EditedRound edited;
};

// A loose round is copied whole. The edited round keeps its full path, its maker and folder index
// -1, and gets no folder path.
TEST_F(EditingTest, LooseRoundIsCopied) {
    ASSERT_EQ(catalogue.RoundCount(), 4);
    ASSERT_TRUE(catalogue.SelectRoundForEditing(IndexOf("Lose"), context, edited));
    EXPECT_EQ(WorkingTitle(), "Lose");
    EXPECT_EQ(FieldText(edited.round.scenario.Title), "Lose");
    EXPECT_EQ(edited.round.fileName, rounds + "Lose.q7s");
    EXPECT_EQ(edited.round.maker, "Kunibert");
    EXPECT_EQ(edited.round.folderIndex, -1);
    EXPECT_EQ(edited.folderPath, "");
}

// A round inside a folder is extracted into the working copy, whether the folder is packed or
// unpacked and whether the round is a group file or a directory. folderPath names its folder.
TEST_F(EditingTest, RoundsOfFoldersAreExtracted) {
    for (const char* title : {"Innen", "Datei", "Ordner"}) {
        SCOPED_TRACE(title);
        const int index = IndexOf(title);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(catalogue.SelectRoundForEditing(index, context, edited));
        EXPECT_EQ(WorkingTitle(), title);
        const RoundEntry& round = catalogue.Rounds()[static_cast<size_t>(index)];
        EXPECT_EQ(edited.folderPath,
                  catalogue.Folders()[static_cast<size_t>(round.folderIndex)].path);
        EXPECT_EQ(edited.round.folderIndex, round.folderIndex);
    }
}

// The two round files differ only in case, and each selection must extract its own round rather
// than the other.
TEST_F(EditingTest, RoundWhoseNameDiffersOnlyInCaseFromAnotherIsExtractedItself) {
    // Only a folder on disk can hold such names: a packed group holds one entry per name.
    WriteUnpackedFolder(rounds + "Paar.q7f", {{.fileName = "Weg.q7s", .title = "Klein"},
                                              {.fileName = "WEG.q7s", .title = "Gross"}});
    catalogue.LoadRoundCatalogue();
    for (const auto& [fileName, title] : {std::pair{"Weg.q7s", "Klein"}, {"WEG.q7s", "Gross"}}) {
        SCOPED_TRACE(fileName);
        // The search compares the exact fileName, so "Weg.q7s" and "WEG.q7s" are found separately.
        const auto round =
            std::ranges::find(catalogue.Rounds(), std::string(fileName), &RoundEntry::fileName);
        ASSERT_NE(round, catalogue.Rounds().end());
        ASSERT_TRUE(catalogue.SelectRoundForEditing(
            static_cast<int>(round - catalogue.Rounds().begin()), context, edited));
        EXPECT_EQ(WorkingTitle(), title);
    }
}

// Once Lose is selected, a failed selection returns false, leaving the edited round and its
// working copy as they were. A packed folder that is gone, a removed round file in an unpacked
// folder and index -1 all fail.
TEST_F(EditingTest, AWorkingCopyThatCannotBeMadeLeavesTheEditedRoundAlone) {
    ASSERT_TRUE(catalogue.SelectRoundForEditing(IndexOf("Lose"), context, edited));
    std::filesystem::remove(rounds + "Gepackt.q7f");
    EXPECT_FALSE(catalogue.SelectRoundForEditing(IndexOf("Innen"), context, edited));
    EXPECT_EQ(FieldText(edited.round.scenario.Title), "Lose");
    EXPECT_EQ(WorkingTitle(), "Lose"); // its working copy stays with it

    std::filesystem::remove_all(rounds + "Offen.q7f/Datei.q7s");
    EXPECT_FALSE(catalogue.SelectRoundForEditing(IndexOf("Datei"), context, edited));
    EXPECT_FALSE(catalogue.SelectRoundForEditing(-1, context, edited));
}

TEST_F(EditingTest, ExpertsGetTheRoundsOwnObjectsUntilTheNextRound) {
    GroupBytes objects;
    // The standard object file holds one definition, STD1, so LoadFile reports 1.
    objects.addChild("Std.q7d", GroupBytes{}.add("DefCore.txt", "[DefCore]\r\nid=STD1\r\n"));
    writeGroupFile(dir.path("Objects.q7g"), objects);
    ASSERT_EQ(definitions.LoadFile(dir.path("Objects.q7g"), 0, "DE"), 1);
    const ObjectId own = IdFromText("OWN1");
    // Only user mode 2 gets the round's own definition OWN1, marked RemoveLater and named from its
    // definition text. Modes 0 and 1 do not get it. Selecting the next round removes it again,
    // while STD1 stays.
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        context.userMode = mode;
        ASSERT_TRUE(catalogue.SelectRoundForEditing(IndexOf("Lose"), context, edited));
        const Q7Def* def = definitions.GetDef(own);
        EXPECT_EQ(def != nullptr, mode == 2);
        if (def) {
            EXPECT_TRUE(def->RemoveLater);
            EXPECT_EQ(FieldText(def->Core.Name), "Eigen");
        }
        ASSERT_TRUE(catalogue.SelectRoundForEditing(IndexOf("Innen"), context, edited));
        EXPECT_EQ(definitions.GetDef(own), nullptr);
        // The standard definitions stay.
        EXPECT_NE(definitions.GetDef(IdFromText("STD1")), nullptr);
    }
}

struct PasswordCase {
    std::string password;
    std::string list;
    bool locked;
};

class MissionTest : public ::testing::TestWithParam<PasswordCase> {};

// An empty mission password is never locked. Otherwise the list is split at ";", each entry is
// trimmed, and only an entry equal to the password, case included, unlocks: "kristallherz" and
// "Kristallherzen" do not. A single entry without a separator works too.
TEST_P(MissionTest, PasswordListDecidesAccess) {
    Q7Scenario scenario;
    scenario.Default();
    SetFieldText(scenario.MissionPassword, GetParam().password);
    EXPECT_EQ(RoundCatalogue::IsMissionLocked(scenario, GetParam().list), GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, MissionTest,
    ::testing::Values(PasswordCase{"", "", false}, PasswordCase{"", "irgendwas", false},
                      PasswordCase{"Kristallherz", "Eins; Kristallherz ;Drei", false},
                      PasswordCase{"Kristallherz", "", true},
                      PasswordCase{"Kristallherz", "Eins;kristallherz;Drei", true},
                      PasswordCase{"Kristallherz", "Eins;Kristallherzen", true},
                      PasswordCase{"Kristallherz", "Kristallherz", false}));

// Goal 1 adds GOLD with count 1 to the earth when it is missing. The existing Gold layer entry is
// set to 5 rather than added again, so no third layer name appears.
TEST(GoalObjectsTest, GoldMiningAddsGoldToEarthAndLayers) {
    Q7Scenario scenario;
    scenario.Default();
    scenario.CooperativeGoal = 1;
    scenario.Layers.SetCount("Rock", 2);
    scenario.Layers.SetCount("Gold", 1);
    RoundCatalogue::AddGoalObjects(scenario);
    EXPECT_EQ(scenario.InEarth.CountOf(IdFromText("GOLD")), 1);
    EXPECT_EQ(scenario.Layers.CountOf("Gold"), 5);
    EXPECT_EQ(scenario.Layers.NameAt(2), "");

    // Gold already in the earth keeps its count.
    scenario.InEarth.SetCount(IdFromText("GOLD"), 4);
    RoundCatalogue::AddGoalObjects(scenario);
    EXPECT_EQ(scenario.InEarth.CountOf(IdFromText("GOLD")), 4);
}

// With every earth slot taken there is no room for GOLD, so the list stays as it was, while the
// Gold layer is still set to 5.
TEST(GoalObjectsTest, FullEarthListStaysUnchangedButTheLayerIsSet) {
    Q7Scenario scenario;
    scenario.Default();
    scenario.CooperativeGoal = 1;
    for (int slot = 0; slot < IdList::kSlots; ++slot)
        scenario.InEarth.SetCount(IdFromText("A" + std::to_string(100 + slot)), 1);
    const IdList before = scenario.InEarth;
    RoundCatalogue::AddGoalObjects(scenario);
    EXPECT_EQ(scenario.InEarth, before);
    EXPECT_EQ(scenario.Layers.CountOf("Gold"), 5);
}

// Goal 2 adds 3 MONS animals with the default mode. With Mode 1, it adds none.
TEST(GoalObjectsTest, MonsterHuntAddsMonstersOnlyInCooperativeMode) {
    Q7Scenario scenario;
    scenario.Default();
    scenario.CooperativeGoal = 2;
    RoundCatalogue::AddGoalObjects(scenario);
    EXPECT_EQ(scenario.Animal.CountOf(IdFromText("MONS")), 3);

    Q7Scenario melee;
    melee.Default();
    melee.Mode = 1;
    melee.CooperativeGoal = 2;
    RoundCatalogue::AddGoalObjects(melee);
    EXPECT_EQ(melee.Animal.CountOf(IdFromText("MONS")), 0);

    Q7Scenario other;
    other.Default();
    other.CooperativeGoal = 3;
    const Q7Scenario copy = other;
    RoundCatalogue::AddGoalObjects(other);
    // Goal 3 changes no byte of the scenario.
    EXPECT_EQ(std::memcmp(&copy, &other, sizeof(Q7Scenario)), 0);
}

} // namespace
} // namespace brixo::test
