// Runs the built demogame tool and reads everything it wrote back through the game's own
// readers: groups, rounds, definitions, players and crews, materials, names, music and help.
#include "DiskFixtures.h"
#include "GroupTree.h"
#include "IndexedBitmap.h"
#include "LegacyImport.h"
#include "Material.h"
#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "Q7PlayerInfo.h"
#include "Q7Scenario.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brixo::test {
namespace {

constexpr int64_t kDemoTime = 1767225600; // 2026-01-01T00:00:00Z
constexpr int kAllDefFlags = DefBitmap | DefScript | DefDescription | DefActionMap | DefIcon;

// A round as the catalogue finds it: its place and its scenario.
struct FoundRound {
    std::string place; // "Goldrausch.q7s" or "demos.q7f/melee.q7s"
    Q7Scenario scenario;
    std::string maker;
    std::vector<std::string> entries;
};

// Test fixture that runs the tool once for the whole suite into one temporary game folder; every
// test reads that shared output, so no test may change it.
class DemoGameTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, with the game folder path as the tool's only
    // argument. Both objects are heap-allocated statics so they outlive the single tests, and
    // TearDownTestSuite frees them.
    static void SetUpTestSuite() {
        game_ = new TempDir;
        run_ = new ToolRun(RunTool(DEMOGAME_PATH, game_->root(), {game_->path("game")}));
    }
    // Releases the shared run result and the temporary directory created in SetUpTestSuite.
    static void TearDownTestSuite() {
        delete run_;
        delete game_;
    }
    // Each test stops at once when the shared run did not exit with zero, printing the tool's
    // error output, so later checks never read a missing or partial game folder.
    void SetUp() override { ASSERT_EQ(run_->exitCode, 0) << run_->err; }

    // Path inside the generated game folder; an empty name gives the folder itself, as ReadTree
    // and ListFolder use it.
    static std::string Game(std::string_view name = {}) {
        return JoinPath(game_->path("game"), name);
    }
    // Lists only the top level of the game folder, so rounds inside .q7f folders never show up
    // here; the pattern uses WildcardMatch syntax.
    static std::vector<std::string> GameItems(std::string_view pattern) {
        std::vector<std::string> names, matching;
        ListFolder(Game(), names);
        for (const std::string& name : names)
            if (WildcardMatch(name, pattern))
                matching.push_back(name);
        return matching;
    }
    // ResetSearch comes first so FindNextEntry starts at the first entry even if the group was
    // searched before; the loop ends when FindNextEntry returns null.
    static std::vector<std::string> EntryNames(Q7Group& group, std::string_view pattern) {
        std::vector<std::string> names;
        group.ResetSearch();
        while (const Q7GroupEntry* entry = group.FindNextEntry(pattern))
            names.push_back(entry->FileName);
        return names;
    }
    // Maker and entry names are read from the group before scenario.Load runs. A failed Load is
    // reported as a non-fatal failure, but the round is still returned with its default scenario.
    static FoundRound LoadRound(Q7Group& group, const std::string& place) {
        FoundRound round{place, {}, group.GetMaker(), EntryNames(group, "*.*")};
        EXPECT_TRUE(round.scenario.Load(group)) << place;
        return round;
    }
    // Every round of the round folder, in folders as well, loaded as the catalogue loads them.
    static std::vector<FoundRound> AllRounds() {
        std::vector<FoundRound> rounds;
        for (const std::string& name : GameItems("*.q7s")) {
            Q7Group group;
            EXPECT_TRUE(group.Open(Game(name))) << name;
            rounds.push_back(LoadRound(group, name));
        }
        for (const std::string& folderName : GameItems("*.q7f")) {
            Q7Group folder;
            EXPECT_TRUE(folder.Open(Game(folderName))) << folderName;
            for (const std::string& name : EntryNames(folder, "*.q7s")) {
                Q7Group round;
                EXPECT_TRUE(round.OpenAsChild(&folder, name)) << folderName << "/" << name;
                rounds.push_back(LoadRound(round, folderName + "/" + name));
            }
        }
        return rounds;
    }
    // Linear search by place. On a miss it records a non-fatal failure and returns a static empty
    // round, so callers can read fields without a null check and see defaults such as an empty
    // entries list.
    static const FoundRound& Find(const std::vector<FoundRound>& rounds, std::string_view place) {
        for (const FoundRound& round : rounds)
            if (round.place == place)
                return round;
        ADD_FAILURE() << "no round " << place;
        static const FoundRound none;
        return none;
    }
    // Open and LoadEntryText are joined with &&, so a failed Open skips the load; the empty text
    // is then returned, and the message carries the group's error.
    static std::string EntryText(const std::string& groupPath, std::string_view entry) {
        Q7Group group;
        std::string text;
        EXPECT_TRUE(group.Open(groupPath) && group.LoadEntryText(entry, text))
            << groupPath << "/" << entry << ": " << group.GetError();
        return text;
    }

    // Shared by every test of the suite; set in SetUpTestSuite and deleted in TearDownTestSuite.
    static TempDir* game_;
    static ToolRun* run_;
};

TempDir* DemoGameTest::game_ = nullptr;
ToolRun* DemoGameTest::run_ = nullptr;

// No argument and two arguments are both usage errors with exit code 2, while --help exits with 0
// and must print the GAMEDIR argument.
TEST_F(DemoGameTest, UsageErrorsExitWithTwoAndHelpExitsWithZero) {
    EXPECT_EQ(RunTool(DEMOGAME_PATH, game_->root(), {}).exitCode, 2);
    EXPECT_EQ(RunTool(DEMOGAME_PATH, game_->root(), {"a", "b"}).exitCode, 2);
    const ToolRun help = RunTool(DEMOGAME_PATH, game_->root(), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("GAMEDIR"), std::string::npos);
}

// Runs the tool a second time into a fresh directory. Both trees must compare equal as TreeItem
// vectors, and each item must carry kDemoTime, so the output may not depend on the clock or on the
// run.
TEST_F(DemoGameTest, ASecondRunWritesTheSameBytesAndTimes) {
    TempDir second;
    ASSERT_EQ(RunTool(DEMOGAME_PATH, second.root(), {second.path("game")}).exitCode, 0);
    const std::vector<TreeItem> first = ReadTree(Game());
    EXPECT_EQ(first, ReadTree(second.path("game")));
    for (const TreeItem& item : first)
        EXPECT_EQ(item.time, kDemoTime) << item.path;
}

TEST_F(DemoGameTest, EveryGroupVerifies) {
    int groups = 0;
    // *.q7* matches every kind of group file at the top level; rounds inside folders are checked
    // only through their folder group.
    for (const std::string& name : GameItems("*.q7*")) {
        Q7Group group;
        std::string error;
        ASSERT_TRUE(group.Open(Game(name))) << name << ": " << group.GetError();
        EXPECT_TRUE(VerifyGroup(group, error)) << name << ": " << error;
        ++groups;
    }
    // Material, Objects, Graphics, Music, three players, twelve rounds, three folders.
    EXPECT_GE(groups, 21);
}

TEST_F(DemoGameTest, TheRoundFolderHoldsRoundsOfEveryKind) {
    const std::vector<FoundRound> rounds = AllRounds();
    // single counts the rounds whose place has no slash, that is, those lying directly in the game
    // folder.
    int single = 0;
    std::set<int32_t> modes, goals, icons;
    std::set<std::string> makers;
    bool closedOptions = false;
    for (const FoundRound& round : rounds) {
        // The comparison adds 1 for a top-level round and 0 for one inside a folder.
        single += round.place.find('/') == std::string::npos;
        modes.insert(round.scenario.Mode);
        goals.insert(round.scenario.CooperativeGoal);
        makers.insert(round.maker);
        // At least one round must have RoundOptions equal to zero.
        closedOptions |= round.scenario.RoundOptions == 0;
        // Every round's Icon must lie in the range 0 to 42 inclusive.
        EXPECT_GE(round.scenario.Icon, 0);
        EXPECT_LE(round.scenario.Icon, 42);
    }
    EXPECT_GE(single, 8);
    // Set equality requires exactly these values across all rounds, no more and no fewer: modes 0
    // to 2 and cooperative goals 0 to 4.
    EXPECT_EQ(modes, (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(goals, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_GE(makers.size(), 3u);
    EXPECT_TRUE(closedOptions);
    // These rounds must contain at least one entry. If a place is missing, Find reports it and
    // yields an empty list, which also fails here.
    for (const char* place :
         {"Feldzug.q7f/1 Ankunft.q7s", "Feldzug.q7f/3 Die Burg.q7s", "Inselwelt.q7f/Lagune.q7s",
          "Inselwelt.q7f/Vulkaninsel.q7s", "Werkstatt.q7s"})
        EXPECT_FALSE(Find(rounds, place).entries.empty()) << place;
    // The packed folder is one group file, the other one a directory with a round inside that
    // is a directory again.
    EXPECT_FALSE(IsFolder(Game("Feldzug.q7f")));
    EXPECT_TRUE(IsFolder(Game("Inselwelt.q7f")));
    EXPECT_TRUE(IsFolder(Game("Inselwelt.q7f/Vulkaninsel.q7s")));
    // Lagune stays a packed file, so the unpacked folder must mix both storage forms.
    EXPECT_FALSE(IsFolder(Game("Inselwelt.q7f/Lagune.q7s")));
}

TEST_F(DemoGameTest, TheDemoFolderHoldsTheTwoReplays) {
    const std::vector<FoundRound> rounds = AllRounds();
    const FoundRound& melee = Find(rounds, "demos.q7f/melee.q7s");
    const FoundRound& settle = Find(rounds, "demos.q7f/settle.q7s");
    EXPECT_EQ(melee.scenario.Replay, 1);
    EXPECT_EQ(melee.scenario.Mode, 1);
    EXPECT_EQ(settle.scenario.Replay, 1);
    EXPECT_EQ(settle.scenario.Mode, 0);
}

TEST_F(DemoGameTest, TheMissionAndTheOldRoundKeepOnlyTheBinaryRecord) {
    const std::vector<FoundRound> rounds = AllRounds();
    const FoundRound& mission = Find(rounds, "Geheime Mission.q7s");
    EXPECT_EQ(FieldText(mission.scenario.MissionPassword), "Kristallherz");
    // std::count counts exact name matches in the captured entry list, so the mission round may
    // not list Scenario.txt under that exact name.
    EXPECT_EQ(std::count(mission.entries.begin(), mission.entries.end(), "Scenario.txt"), 0);
    const FoundRound& old = Find(rounds, "Alte Mine.q7s");
    // The vector must hold exactly this one binary record, so any other entry, such as a title or
    // a description, fails the check.
    EXPECT_EQ(old.entries, std::vector<std::string>{"Q7Scenario.q7b"});
    EXPECT_EQ(FieldText(old.scenario.Title), "Alte Mine");
    // The loop compares addresses rather than contents to skip the mission itself. If Find missed
    // the mission, its static empty round matches no element, and every round is checked.
    for (const FoundRound& round : rounds) {
        if (&round != &mission) {
            EXPECT_EQ(FieldText(round.scenario.MissionPassword), "") << round.place;
        }
    }
}

TEST_F(DemoGameTest, TitlesDescriptionsAndPicturesFollowTheirFormats) {
    // Folders are included as places of their own, next to the rounds inside them.
    std::vector<std::pair<std::string, std::string>> groups; // place, path through groups
    for (const std::string& name : GameItems("*.q7s"))
        groups.push_back({name, Game(name)});
    for (const std::string& folder : GameItems("*.q7f")) {
        groups.push_back({folder, Game(folder)});
        Q7Group group;
        ASSERT_TRUE(group.Open(Game(folder)));
        for (const std::string& round : EntryNames(group, "*.q7s"))
            groups.push_back({folder + "/" + round, Game(folder) + "/" + round});
    }
    int pictures = 0, descriptions = 0;
    for (const auto& [place, path] : groups) {
        Q7Group group;
        ASSERT_TRUE(group.Open(path)) << place;
        std::string titles;
        // Title.txt is optional. Only when it loads must it start with the DE: line and contain a
        // US: line after a CR LF break.
        if (LoadOptionalText(group, "Title.txt", titles) == OptionalEntry::Loaded) {
            EXPECT_TRUE(titles.starts_with("DE:")) << place;
            EXPECT_NE(titles.find("\r\nUS:"), std::string::npos) << place;
        }
        // Every description entry, whatever its language suffix, must start as RTF, have as many
        // opening as closing braces and hold only 7-bit bytes, so non-ASCII letters must appear as
        // RTF escapes.
        for (const std::string& name : EntryNames(group, "Desc*.rtf")) {
            std::string rtf;
            ASSERT_TRUE(group.LoadEntryText(name, rtf)) << place;
            EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi")) << place << "/" << name;
            EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '{'),
                      std::count(rtf.begin(), rtf.end(), '}'))
                << place << "/" << name;
            for (unsigned char c : rtf)
                EXPECT_LT(c, 0x80) << place << "/" << name << ": unescaped character";
            ++descriptions;
        }
        // LoadBitmapFromGroup takes no entry name and reads the entry selected by the preceding
        // AccessEntry, so the access must come first.
        if (group.AccessEntry("Title.bmp")) {
            const std::optional<IndexedBitmap> picture = LoadBitmapFromGroup(group);
            ASSERT_TRUE(picture) << place;
            EXPECT_GT(picture->width, 0);
            ++pictures;
        }
    }
    // These minimum counts keep the loops from passing vacuously when the entries are missing.
    EXPECT_GE(pictures, 15);
    EXPECT_GE(descriptions, 25);
    // One German description with bold, italic and an escaped umlaut.
    const std::string rtf = EntryText(Game("Goldrausch.q7s"), "DescDE.rtf");
    // \b and \i with a trailing space are RTF bold and italic control words, \' starts a
    // two-hex-digit byte escape, and \par breaks a paragraph.
    for (const char* word : {"\\b ", "\\i ", "\\'fc", "\\par"})
        EXPECT_NE(rtf.find(word), std::string::npos) << word;
}

// The static map must have exactly the round's standard size, taken from MapWidth.Std and
// MapHeight.Std.
TEST_F(DemoGameTest, TheStaticMapIsAPictureOfTheRoundsSize) {
    Q7Group group;
    ASSERT_TRUE(group.Open(Game("Felsenkessel.q7s")));
    Q7Scenario scenario;
    ASSERT_TRUE(scenario.Load(group));
    ASSERT_TRUE(group.AccessEntry("Landscape.bmp"));
    const std::optional<IndexedBitmap> map = LoadBitmapFromGroup(group);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, scenario.MapWidth.Std);
    EXPECT_EQ(map->height, scenario.MapHeight.Std);
    // Sky above, earth textures (top bit set) at the bottom.
    EXPECT_EQ(map->At(0, 0), 0);
    EXPECT_GE(map->At(map->width - 1, map->height - 1), 128);
    // The sky pixel at (0,0) has index 0, so the sky colour is checked on palette entry 0 rather
    // than on the pixel.
    EXPECT_EQ(map->palette[0], (PaletteColour{100, 100, 255}));
}

TEST_F(DemoGameTest, EveryDefinitionLoadsAndCoversTheObjectsTheGameNames) {
    Q7Group objects;
    ASSERT_TRUE(objects.Open(Game("Objects.q7g")));
    // Counts the .q7d entries, then closes the group before LoadFile opens the same file by path.
    const int count = objects.EntryCount("*.q7d");
    objects.Close();
    Q7DefList definitions;
    // The value LoadFile returns must equal the counted entries while all five definition parts of
    // kAllDefFlags are requested.
    EXPECT_EQ(definitions.LoadFile(Game("Objects.q7g"), kAllDefFlags, "DE"), count);
    // This check follows the equality check, which would otherwise pass for an empty Objects group
    // as 0 == 0.
    EXPECT_GT(count, 0);
    for (const FoundRound& round : AllRounds()) {
        // Gathers the six scenario-wide lists and six more for each player, then checks every slot
        // of each list.
        std::vector<const IdList*> lists{
            &round.scenario.CreateObjects, &round.scenario.ClearObjects, &round.scenario.Vegetation,
            &round.scenario.InEarth,       &round.scenario.Animal,       &round.scenario.Nest};
        for (const ScenarioPlayer& player : round.scenario.Players)
            for (const IdList* list :
                 {&player.Buildings, &player.Vehicles, &player.Material, &player.Knowledge,
                  &player.HomeBaseMaterial, &player.HomeBaseProduction})
                lists.push_back(list);
        for (const IdList* list : lists)
            for (int slot = 0; slot < IdList::kSlots; ++slot)
                if (const ObjectId id = list->IdAt(slot)) {
                    EXPECT_TRUE(definitions.GetDef(id)) << round.place << ": " << IdToText(id);
                }
    }
}

TEST_F(DemoGameTest, EveryPlayerAndCrewMemberLoads) {
    MemoryConfigStore store;
    // Both lists share one in-memory config store and differ only in section and factor.
    RankNameList playerRanks(store), crewRanks(store);
    playerRanks.Init(kPlayerRanksSection, "", kPlayerRankFactor);
    crewRanks.Init(kCrewRanksSection, "", kCrewRankFactor);
    const std::vector<std::string> files = GameItems("*.q7p");
    EXPECT_GE(files.size(), 3u);
    EXPECT_EQ(std::count(files.begin(), files.end(), "Zavize.q7p"), 1);
    for (const std::string& file : files) {
        Q7Group group;
        ASSERT_TRUE(group.Open(Game(file))) << file;
        EXPECT_EQ(group.GetPassword(), "3160529874") << file;
        Q7PlayerInfo player;
        ASSERT_TRUE(player.Load(group)) << file;
        // The player's stored name plus .q7p must equal the file name converted from UTF-8 to
        // Latin-1, so non-ASCII names are compared in the stored field's encoding.
        EXPECT_EQ(FieldText(player.Name) + ".q7p", Utf8ToLatin1(file));
        // Points must lie in the half-open range from the threshold of the stored rank up to that
        // of the next rank, so rank and points must agree.
        EXPECT_GE(player.Points, playerRanks.RequiredForRank(player.Rank)) << file;
        EXPECT_LT(player.Points, playerRanks.RequiredForRank(player.Rank + 1)) << file;
        EXPECT_FALSE(FieldText(player.RankName).empty()) << file;
        ASSERT_TRUE(group.AccessEntry("Portrait.bmp")) << file;
        EXPECT_TRUE(LoadBitmapFromGroup(group)) << file;
        // The entry count is taken before the crew loop, and ResetSearch then restarts the search
        // so crew.Load walks the .q7o entries from the start.
        const int entries = group.EntryCount("*.q7o");
        EXPECT_GE(entries, 3) << file;
        group.ResetSearch();
        Q7ObjectInfo crew;
        int loaded = 0;
        // Loading goes on until Load fails. loaded must then equal the counted entries, so a crew
        // entry that fails early ends the loop short and is caught there.
        for (; crew.Load(group); ++loaded) {
            EXPECT_EQ(IdToText(crew.id), "BRXO");
            EXPECT_GE(crew.Experience, crewRanks.RequiredForRank(crew.Rank)) << file;
            EXPECT_LT(crew.Experience, crewRanks.RequiredForRank(crew.Rank + 1)) << file;
            // Energy must be at least (Rank + 10) * 5000, for example 60000 at rank 2 and 75000 at
            // rank 5.
            EXPECT_GE(crew.Physical.Energy, (crew.Rank + 10) * 5000) << file;
            EXPECT_EQ(crew.Physical.CanDig, 1) << file;
            // Scaling is required from rank 4 and hangling from rank 6; below those ranks the
            // flags are not checked.
            if (crew.Rank >= 4) {
                EXPECT_EQ(crew.Physical.CanScale, 1) << file;
            }
            if (crew.Rank >= 6) {
                EXPECT_EQ(crew.Physical.CanHangle, 1) << file;
            }
        }
        EXPECT_EQ(loaded, entries) << file;
    }
}

// Answers every overwrite question of the Brixo 3 import with Yes and remembers them.
class YesToAll : public LegacyImportQuestions {
public:
    // Records the question text and approves it, so the test can check exactly which overwrites
    // were asked.
    bool AskYesNo(const std::string& question) override {
        asked.push_back(question);
        return true;
    }
    // Questions in the order they were asked.
    std::vector<std::string> asked;
};

TEST_F(DemoGameTest, TheBrixo3PlayersImport) {
    MemoryConfigStore store;
    RankNameList playerRanks(store), crewRanks(store);
    playerRanks.Init(kPlayerRanksSection, "Neuling", kPlayerRankFactor);
    crewRanks.Init(kCrewRanksSection, "Brixo", kCrewRankFactor);
    Q7DefList definitions;
    definitions.LoadFile(Game("Objects.q7g"), 0, "DE");
    // The demo player Zavize meets the Brixo 3 player of that name.
    TempDir players;
    // Importing into a copy leaves the shared game folder untouched, and the existing copy is what
    // triggers the one overwrite question.
    ASSERT_TRUE(CopyItem(Game("Zavize.q7p"), players.path("Zavize.q7p")));
    YesToAll answers;
    // The question template receives the player name at %s. The literal is split after \xfc
    // because a hex escape would otherwise swallow the following b and e as further hex digits.
    const LegacyImportResult result =
        ImportLegacyPlayers(Game("Brixo3/Brixo.dat"),
                            {players.root(),
                             "Soll Spieler %s \xfc"
                             "berschrieben werden?",
                             "Namenlos"},
                            answers, {playerRanks, crewRanks, definitions});
    EXPECT_TRUE(result.Succeeded());
    // Imported names are Latin-1 byte strings listed in this order, with the already existing
    // player last.
    EXPECT_EQ(result.imported,
              (std::vector<std::string>{"M\xfcller-Hans", "Gertrud Von Der H\xf6he", "Zavize"}));
    // Only the player whose file already existed is asked about, once, with %s replaced by the
    // name.
    EXPECT_EQ(answers.asked, std::vector<std::string>{"Soll Spieler Zavize \xfc"
                                                      "berschrieben werden?"});
    for (const std::string& name : result.imported) {
        Q7Group group;
        // The file path uses the name converted to UTF-8, while GetMaker is compared with the
        // Latin-1 name itself.
        ASSERT_TRUE(group.Open(players.path(Latin1ToUtf8(name) + ".q7p"))) << name;
        EXPECT_EQ(group.GetMaker(), name);
        Q7PlayerInfo player;
        ASSERT_TRUE(player.Load(group)) << name;
        EXPECT_FALSE(FieldText(player.RankName).empty()) << name;
        ASSERT_TRUE(group.AccessEntry("Portrait.bmp")) << name;
        const std::optional<IndexedBitmap> portrait = LoadBitmapFromGroup(group);
        ASSERT_TRUE(portrait) << name;
        EXPECT_EQ(portrait->width, 40);
        EXPECT_EQ(portrait->height, 50);
        group.ResetSearch();
        Q7ObjectInfo crew;
        int loaded = 0;
        // Each imported player must bring at least two crew entries, every one with the id BRXO.
        for (; crew.Load(group); ++loaded)
            EXPECT_EQ(IdToText(crew.id), "BRXO");
        EXPECT_GE(loaded, 2) << name;
    }
}

TEST_F(DemoGameTest, MaterialsAndTextureMapLoad) {
    Q7Group group;
    ASSERT_TRUE(group.Open(Game("Material.q7g")));
    TextureMap textures;
    // The texture map and the material list both load from the same open group, and each Load must
    // report a positive count.
    EXPECT_GT(textures.Load(group, "TexMap.txt"), 0);
    MaterialList materials;
    EXPECT_GT(materials.Load(group), 0);
    EXPECT_GE(materials.GetIndex("Earth"), 0);
}

TEST_F(DemoGameTest, TheNamesFileGivesDistinctUsableNames) {
    const Bytes bytes = readFile(Game("Names.txt"));
    const std::string text(bytes.begin(), bytes.end());
    std::set<std::string> names;
    int comments = 0;
    size_t start = 0;
    // Splits the text on CR LF. A last line without CR LF stops the test at the ASSERT, so the
    // file must end with a line break.
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "lines end with CR LF";
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        // Lines starting with # count as comments and empty lines are skipped. Every other line
        // must be new to the set and at most 30 bytes long.
        if (line.starts_with('#')) {
            ++comments;
        } else if (!line.empty()) {
            EXPECT_TRUE(names.insert(line).second && line.size() <= 30) << line;
        }
    }
    EXPECT_GE(comments, 2);
    EXPECT_GE(names.size(), 200u);
    // The seed is fixed, and the check only requires that the picked name is one of the listed
    // names, not which one it is.
    const RandomSource random = SeededRandom(7);
    EXPECT_EQ(names.count(RandomCrewName(Game("Names.txt"), random)), 1u);
}

// Reads a MIDI variable-length quantity; false past the end.
bool ReadLength(const std::string& data, size_t& at, size_t end, uint32_t& value) {
    // Each byte adds its low seven bits, most significant group first, and a clear top bit ends
    // the number; for example, 0x81 0x00 gives 1 << 7 | 0 = 128. Four continuation bytes, or
    // reaching end first, return false.
    value = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        const auto byte = static_cast<uint8_t>(data[at++]);
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

uint32_t BigEndian(const std::string& data, size_t at, int bytes) {
    // Reads the given number of bytes, most significant first; for example, 0x00 0x06 gives 6. The
    // caller must make sure at + bytes lies inside data.
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<uint8_t>(data[at + static_cast<size_t>(i)]);
    return value;
}

TEST_F(DemoGameTest, TheMenuMusicIsAStandardMidiFile) {
    const std::string midi = EntryText(Game("Music.q7g"), "Frontend.mid");
    ASSERT_GE(midi.size(), 14u);
    // Header chunk: MThd followed by the length 6 in four big-endian bytes. The expected string
    // takes an explicit size because it contains zero bytes, which a plain char pointer would cut
    // off.
    ASSERT_EQ(midi.substr(0, 8), std::string("MThd\0\0\0\6", 8));
    // Format sits at offset 8 and the track count at offset 10, two bytes each; the first track
    // chunk starts at offset 14.
    const uint32_t format = BigEndian(midi, 8, 2);
    const uint32_t tracks = BigEndian(midi, 10, 2);
    EXPECT_LE(format, 1u);
    std::map<uint8_t, int> kinds; // status high nibble (0xF for meta) -> count
    bool tempo = false;
    size_t at = 14;
    uint32_t chunks = 0;
    // Each pass reads one MTrk chunk. Its end is the chunk start plus 8 header bytes plus the
    // four-byte length; for example, length 100 at offset 14 ends at 122.
    for (; at < midi.size(); ++chunks) {
        ASSERT_EQ(midi.substr(at, 4), "MTrk");
        const size_t end = at + 8 + BigEndian(midi, at + 4, 4);
        ASSERT_LE(end, midi.size());
        at += 8;
        // Running status is reset to zero at each chunk start, so a track whose first event lacks
        // a status byte fails.
        uint8_t status = 0;
        bool ended = false;
        while (at < end) {
            ASSERT_FALSE(ended) << "events after the end of track";
            uint32_t delta = 0;
            ASSERT_TRUE(ReadLength(midi, at, end, delta));
            // A byte with its top bit set is a new status. Otherwise the previous status repeats,
            // and this byte is already the first data byte.
            if (static_cast<uint8_t>(midi[at]) & 0x80)
                status = static_cast<uint8_t>(midi[at++]);
            ASSERT_NE(status, 0) << "running status without a status";
            // Meta event: a type byte and a variable length, and then the data is skipped. Type
            // 0x51 with three bytes is the tempo event, and 0x2F ends the track.
            if (status == 0xFF) {
                const auto type = static_cast<uint8_t>(midi[at++]);
                uint32_t length = 0;
                ASSERT_TRUE(ReadLength(midi, at, end, length));
                tempo |= type == 0x51 && length == 3;
                ended = type == 0x2F;
                at += length;
                ++kinds[0xF];
            } else {
                const uint8_t kind = status >> 4;
                // Program change (0xC) and channel pressure (0xD) carry one data byte; the other
                // channel messages counted here carry two.
                at += (kind == 0xC || kind == 0xD) ? 1 : 2;
                ++kinds[kind];
            }
        }
        // The events must end exactly at the chunk end and not run past it.
        EXPECT_EQ(at, end);
        EXPECT_TRUE(ended) << "track " << chunks << " has no end-of-track event";
    }
    EXPECT_EQ(chunks, tracks);
    EXPECT_TRUE(tempo);
    EXPECT_GT(kinds[0xC], 0); // program changes
    EXPECT_GT(kinds[0x9], 20);
    // Every 0x9 status event counts as a note start, whatever its velocity, and must be matched by
    // one 0x8 event.
    EXPECT_EQ(kinds[0x9], kinds[0x8]); // every note ends
}

// The numbers of the controls that have a context help paragraph in `html`.
std::set<int> ContextAnchors(const std::string& html) {
    // Finds each occurrence of the mark and parses the digits after it with stoi, which stops at
    // the first non-digit; for example, <a name="ctx1285"> gives 1285. The search restarts one
    // character past each hit, and a mark not followed by digits makes stoi throw.
    std::set<int> controls;
    const std::string mark = "<a name=\"ctx";
    for (size_t at = html.find(mark); at != std::string::npos; at = html.find(mark, at + 1))
        controls.insert(std::stoi(html.substr(at + mark.size())));
    return controls;
}

TEST_F(DemoGameTest, BothHelpFilesHaveTheWelcomeTopicAndTheSameContextTexts) {
    // Each case pairs a help file with the anchor name of its welcome topic.
    struct Case {
        const char* file;
        const char* welcome; // the keyword of the welcome dialog's "Willkommen" button
    };
    std::vector<std::set<int>> anchors;
    for (const Case& c : {Case{"Brixo4DE.html", "Willkommen"}, Case{"Brixo4EN.html", "Welcome"}}) {
        SCOPED_TRACE(c.file);
        const Bytes bytes = readFile(Game(c.file));
        const std::string html(bytes.begin(), bytes.end());
        EXPECT_NE(html.find("<a name=\"" + std::string(c.welcome) + "\">"), std::string::npos);
        // These control anchors must exist by exact name in each file.
        for (const char* control : {"1285", "1286", "1159", "1162", "1200"})
            EXPECT_NE(html.find("<a name=\"ctx" + std::string(control) + "\">"), std::string::npos)
                << control;
        // Every link of the contents leads to an anchor of the page.
        for (size_t at = html.find("href=\"#"); at != std::string::npos;
             at = html.find("href=\"#", at + 1)) {
            // 7 is the length of href="#, so the target is the text between the # and the closing
            // quote.
            const size_t end = html.find('"', at + 7);
            const std::string target = html.substr(at + 7, end - at - 7);
            EXPECT_NE(html.find("<a name=\"" + target + "\">"), std::string::npos) << target;
        }
        // The German file comes first in the case list, so anchors[0] and anchors[1] follow that
        // order.
        anchors.push_back(ContextAnchors(html));
    }
    // Both languages explain the same controls, also those of the round options pages.
    EXPECT_EQ(anchors[0], anchors[1]);
    // Besides being equal, both sets must contain these controls.
    for (int control : {1192, 1137, 1083, 1336, 1053, 1059, 1393})
        EXPECT_EQ(anchors[0].count(control), 1u) << control;
}

TEST(DemoGameBigLibrary, BigOptionWritesTheRoundLibraryBesideTheDemoGame) {
    TempDir dir;
    // Uses its own directory and no shared fixture; with --big the normal demo game is still
    // written, as the Objects.q7g check shows.
    const ToolRun run = RunTool(DEMOGAME_PATH, dir.root(), {"--big", dir.path("game")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(FileExists(dir.path("game/Objects.q7g")));
    const std::string library = dir.path("game/BigLibrary");
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolder(library, names));
    int folders = 0, unpacked = 0, rounds = 0;
    for (const std::string& name : names) {
        // Folders are opened as groups whether packed or unpacked. IsFolder tells the two apart,
        // and each folder must list exactly 50 rounds.
        if (WildcardMatch(name, "*.q7f")) {
            ++folders;
            unpacked += IsFolder(JoinPath(library, name)) ? 1 : 0;
            Q7Group folder;
            ASSERT_TRUE(folder.Open(JoinPath(library, name))) << name;
            EXPECT_EQ(folder.EntryCount("*.q7s"), 50) << name;
        } else if (WildcardMatch(name, "*.q7s")) {
            ++rounds;
        }
    }
    // The library must hold 20 folders of 50 rounds each, 5 of them directories, plus 200 loose
    // rounds.
    EXPECT_EQ(folders, 20);
    EXPECT_EQ(unpacked, 5);
    EXPECT_EQ(rounds, 200);
    Q7Group round;
    // A loose library round must carry the scenario text, the title, both descriptions and a
    // picture.
    ASSERT_TRUE(round.Open(JoinPath(library, "Big1001.q7s")));
    for (const char* entry : {"Scenario.txt", "Title.txt", "DescDE.rtf", "DescUS.rtf", "Title.bmp"})
        EXPECT_NE(round.FindEntry(entry), nullptr) << entry;
}

} // namespace
} // namespace brixo::test
