// Tests of the import of Brixo 3 players: data and faces files built from the documented layout,
// imported into a player folder and read back through the player file's own layout.
#include "LegacyImport.h"

#include "ByteFields.h"
#include "ConfigStore.h"
#include "GroupBytes.h"
#include "LegacyBytes.h"
#include "LegacyDataFile.h"
#include "LegacyText.h"
#include "PathUtil.h"
#include "PlayerNames.h"
#include "Q7Def.h"
#include "Q7PlayerInfo.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "TempDir.h"

#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace brixo {
namespace {

using test::Bytes;
using test::DecodedGroup;
using test::LegacyCrewBytes;
using test::LegacyDataBytes;
using test::LegacyPlayerBytes;

// Answers the overwrite question from a list and remembers what was asked.
class ScriptedAnswers : public LegacyImportQuestions {
public:
    // Records the question, then runs whileAsking, and only then takes the next scripted answer. A
    // test can therefore change the player folder while the import waits for a reply.
    bool AskYesNo(const std::string& question) override {
        asked.push_back(question);
        if (whileAsking)
            whileAsking();
        // Once the script runs out, every further question is answered No, so an unplanned
        // question keeps the existing file instead of replacing it.
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Answers are taken from the front, one for each question asked.
    std::deque<bool> answers;
    std::vector<std::string> asked;
    std::function<void()> whileAsking; // what else happens while the user thinks
};

// Player record and crew member record fields by offset (the 996- and 468-byte layouts).
struct PlayerFields {
    // Holds only a reference, so the Bytes must outlive this object; every use below reads a local
    // record that lives for the whole test.
    explicit PlayerFields(const Bytes& b) : bytes(b) {}
    // Reads text of at most capacity bytes that starts at offset, as the player and crew fields
    // store it.
    std::string Text(size_t offset, size_t capacity) const {
        return test::TextAt(bytes, offset, capacity);
    }
    int32_t Int(size_t offset) const { return test::IntAt(bytes, offset); }
    const Bytes& bytes;
};

// Each test gets a new temporary folder with empty "players" and "old" subfolders, both rank lists
// and a definition list that holds the single creature BRXO.
class LegacyImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rank names come as one string split at '|', in Latin-1. The player list gives index 4
        // "Meister", which a legacy rank beyond the file's own list falls back to.
        playerRanks.Init(kPlayerRanksSection,
                         "Neuling|Anf\xe4nger|Tunichtgut|Geselle|Meister|Haudegen|Held|Junker|"
                         "Ritter|Baron|Graf|Herzog|K\xf6nig|Kaiser",
                         kPlayerRankFactor);
        // Counting "Brixo" as 0, index 7 is "Generalmajor", the name that the rank-7 crew member
        // gets, and a rank-0 member is named "Brixo".
        crewRanks.Init(kCrewRanksSection,
                       "Brixo|F\xe4hnrich|Leutnant|Hauptmann|Major|Oberst|Brigadegeneral|"
                       "Generalmajor|Generalleutlant|General|Feldmarschall",
                       kCrewRankFactor);
        // Crew records take these values from the definition. A rank-0 member keeps energy 60000,
        // while the rank-7 member in the conversion test ends with 85000.
        auto brixo = std::make_unique<Q7Def>();
        brixo->Core.id = IdFromText("BRXO");
        brixo->Core.Physical.Energy = 60000;
        brixo->Core.Physical.Walk = 7;
        brixo->Core.Physical.CanSwimDig = 1;
        definitions.Add(std::move(brixo));
        // Both folders must exist before a test writes the data file into "old" or an existing
        // player file into "players".
        std::filesystem::create_directories(dir.path("players"));
        std::filesystem::create_directories(dir.path("old"));
    }

    // The trailing slash lets callers append a file name directly.
    std::string PlayerFolder() const { return dir.path("players/"); }
    // The name is used unchanged, so callers pass the capitalised UTF-8 title that the import
    // gives the file on disk.
    std::string PlayerFile(std::string_view utf8Name) const {
        return PlayerFolder() + std::string(utf8Name) + ".q7p";
    }

    // The data file goes into "old", and the tests put any faces file in that same folder. datName
    // lets one test import a file under another name.
    LegacyImportResult Import(const LegacyDataBytes& data, std::string_view datName = "Brixo.dat") {
        const std::string datFile = dir.path("old/") + std::string(datName);
        test::writeFile(datFile, data.file());
        return ImportFile(datFile);
    }
    LegacyImportResult ImportFile(const std::string& datFile) {
        // The question template has %s replaced by the player's file title, for example "Soll
        // Spieler Hans ..." at the overwrite test, and "Namenlos" is the title used when nothing
        // of a name is left.
        const LegacyImportTarget target{PlayerFolder(),
                                        "Soll Spieler %s \xfc"
                                        "berschrieben werden?",
                                        "Namenlos"};
        return ImportLegacyPlayers(datFile, target, answers,
                                   LegacyImportRules{playerRanks, crewRanks, definitions});
    }

    // Reports a decoding error but still returns the group, so the expectations after it fail one
    // by one instead of stopping the test.
    static DecodedGroup Decoded(const std::string& path) {
        DecodedGroup group = test::decodeGroupFile(path);
        EXPECT_EQ(group.error, "") << path;
        return group;
    }
    // A missing entry yields empty bytes, so the caller's size assertion fails instead of a null
    // pointer being followed.
    static Bytes Entry(const DecodedGroup& group, std::string_view name) {
        const test::DecodedEntry* entry = group.find(name);
        EXPECT_TRUE(entry) << name;
        return entry ? entry->content : Bytes{};
    }

    test::TempDir dir;
    MemoryConfigStore store;
    // Both lists take the store by reference, which works because store is declared, and so
    // constructed, before them. SetUp gives each list its own section.
    RankNameList playerRanks{store};
    RankNameList crewRanks{store};
    Q7DefList definitions;
    ScriptedAnswers answers;
};

// A legacy player named `name` (DOS bytes), changed by `edit`.
LegacyPlayerBytes Player(std::string name,
                         const std::function<void(LegacyPlayerBytes&)>& edit = {}) {
    // Every other field keeps the default that LegacyPlayerBytes gives it, and edit runs after the
    // name is set, so it can still change the name.
    LegacyPlayerBytes player;
    player.name = std::move(name);
    if (edit)
        edit(player);
    return player;
}

// A fully filled player whose values can be traced into the converted record: 12 played and 5 won
// give 7 lost, and colour 6 becomes 2.
LegacyPlayerBytes Kunibert() {
    LegacyPlayerBytes p;
    p.name = "kunibert von der au";
    p.comment = "Sch\x94n gr\x81n";
    p.rank = 2;
    p.points = 640;
    p.played = 12;
    p.won = 5;
    p.playTime = 3725;
    p.colour = 6;
    p.face = 9;
    p.control = 2;
    p.side = 3;
    // Each crew entry lists name, rank, experience and rounds, in the order that the parsing test
    // reads them back.
    p.crew = {{"h\x84nschen klein", 7, 26000, 21}, {"GRETE", 0, 120, 1}};
    return p;
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST(LegacyTextTest, DosUmlautsBecomeLatin1AndEverythingElseStays) {
    // Each of the seven DOS bytes maps to the Latin-1 byte at the same position.
    EXPECT_EQ(DosToLatin1("\x84\x8e\x94\x99\x81\x9a\xe1"), "\xe4\xc4\xf6\xd6\xfc\xdc\xdf");
    // Bytes outside the mapped set pass through unchanged, including ones that already lie in the
    // Latin-1 letter range.
    EXPECT_EQ(DosToLatin1("a\x80\xe4\xff z"), "a\x80\xe4\xff z");
}

TEST(LegacyTextTest, WordsAreCapitalisedAfterBlanksAndHyphens) {
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"m\xfcller-hans", "M\xfcller-Hans"},
        {"\xe4rger \xf6l \xfc"
         "ber",
         "\xc4rger \xd6l \xdc"
         "ber"},
        {"anna  maria", "Anna  Maria"},
        {"ALREADY Up", "ALREADY Up"},
        {"1st place", "1st Place"},
        {"\xdf-\xe9t\xe9", "\xdf-\xe9t\xe9"}, // only a-z and ä ö ü change
        {"", ""},
    };
    // Only a lowercase letter at a word start changes. Capitals and digits stay, so "1st" keeps
    // its digit while "place" still becomes "Place". Two blanks in a row survive, and an empty
    // string stays empty.
    for (const Case& c : cases)
        EXPECT_EQ(CapitaliseWords(c.in), c.out) << c.in;
}

TEST(PlayerNamesTest, FileTitlesLoseForbiddenCharactersAndBlanksAtTheEnds) {
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"  A:B*  ", "AB"},
        {"\\\"/:*?<>|", "Namenlos"},
        {"   ", "Namenlos"},
        {"", "Namenlos"},
        {"../../etc/passwd", "....etcpasswd"},
        {"Anna Maria", "Anna Maria"},
        {"M\xfcller", "M\xfcller"},
    };
    // Forbidden characters are removed and blanks are trimmed at both ends. Dots survive, so
    // "../../etc/passwd" keeps four dots, and a name with nothing left takes the fallback.
    for (const Case& c : cases)
        EXPECT_EQ(MakeFileTitle(c.in, "Namenlos"), c.out) << c.in;
}

// ---------------------------------------------------------------------------------------------
// The data file

TEST(LegacyDataFileTest, SignatureAcceptsVersionDigitsZeroToFive) {
    // The digit check is bounded on both sides: '/' lies just below '0' and '6' just above '5',
    // and both are refused. The text is matched case for case, and a signature one byte short is
    // refused as well.
    struct Case {
        std::string_view signature;
        bool accepted;
    } cases[] = {
        {"BRIXO 3.0 DAT-File", true},  {"BRIXO 3.5 DAT-File", true},  {"BRIXO 3.6 DAT-File", false},
        {"BRIXO 3.x DAT-File", false}, {"BRIXO 3./ DAT-File", false}, {"BRIXO 3.5 DAT-Filf", false},
        {"brixo 3.5 DAT-File", false}, {"BRIXO 3.5 DAT-Fil", false},
    };
    for (const Case& c : cases) {
        const Bytes bytes = test::toBytes(c.signature);
        EXPECT_EQ(HasLegacySignature(bytes), c.accepted) << c.signature;
    }
}

// Every version from 0 to 5 is written in its own layout and must read back the same values.
TEST(LegacyDataFileTest, EveryVersionReadsItsOwnLayout) {
    for (const char version : {'0', '1', '2', '3', '4', '5'}) {
        LegacyDataBytes data;
        data.version = version;
        data.players = {Kunibert(), Player("zweite", [](LegacyPlayerBytes& p) {
                            p.face = 1;
                            p.crew = {{"x", 1, 2, 3}};
                        })};
        data.rankNames = {"Neuling", "Lehrling", "K\x94nner"};
        const std::optional<LegacyData> read = ParseLegacyData(data.file());
        ASSERT_TRUE(read) << version;
        // The version is stored as a number, the character minus '0'.
        EXPECT_EQ(read->Version, version - '0');
        ASSERT_EQ(read->Players.size(), 2u);
        const LegacyPlayer& p = read->Players[0];
        EXPECT_EQ(p.Name, "kunibert von der au");
        EXPECT_EQ(p.Comment, "Sch\x94n gr\x81n");
        EXPECT_EQ(p.Rank, 2);
        EXPECT_EQ(p.Points, 640);
        EXPECT_EQ(p.RoundsPlayed, 12);
        EXPECT_EQ(p.RoundsWon, 5);
        EXPECT_EQ(p.PlayTime, 3725);
        EXPECT_EQ(p.Colour, 6);
        EXPECT_EQ(p.Face, 9);
        // Versions 0 and 1 have no control method and side.
        EXPECT_EQ(p.Control, version >= '2' ? 2 : 0) << version;
        EXPECT_EQ(p.Side, version >= '2' ? 3 : 0) << version;
        ASSERT_EQ(p.Crew.size(), 2u);
        EXPECT_EQ(p.Crew[0].Name, "h\x84nschen klein");
        EXPECT_EQ(p.Crew[0].Rank, 7);
        EXPECT_EQ(p.Crew[0].Experience, 26000);
        EXPECT_EQ(p.Crew[0].Rounds, 21);
        EXPECT_EQ(read->Players[1].Name, "zweite");
        // Reading the second player's crew right shows that the first player's variable-length
        // crew was stepped over exactly.
        EXPECT_EQ(read->Players[1].Crew.at(0).Rounds, 3);
        EXPECT_EQ(read->RankNames, (std::vector<std::string>{"Neuling", "Lehrling", "K\x94nner"}));
    }
}

TEST(LegacyDataFileTest, DamagedFilesAreRefusedWhole) {
    LegacyDataBytes good;
    good.players = {Kunibert()};
    good.rankNames = {"Neuling"};
    ASSERT_TRUE(ParseLegacyData(good.file()));

    // Every prefix that is shorter than the whole file, from empty to one byte short, must be
    // refused.
    const Bytes whole = good.file();
    // Cut anywhere, the file does not parse.
    for (const size_t cut : {size_t{0}, size_t{17}, size_t{18}, size_t{40}, size_t{58},
                             size_t{58 + 223}, size_t{58 + 224 + 43}, whole.size() - 1}) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(ParseLegacyData(part)) << "cut at " << cut;
    }
    // Trailing bytes after the rank names are ignored.
    Bytes longer = whole;
    // One extra byte after the rank names still parses, so only a shortage of bytes is an error.
    longer.push_back(0x1A);
    EXPECT_TRUE(ParseLegacyData(longer));

    // Each case changes a single count or the version of an otherwise good file.
    struct Case {
        const char* what;
        LegacyDataBytes data;
    };
    std::vector<Case> cases;
    cases.push_back({"players beyond the file", good});
    cases.back().data.playerCount = 0xFFFF;
    cases.push_back({"rank names beyond the file", good});
    cases.back().data.rankNameCount = 0xFFFF;
    cases.push_back({"negative crew count", good});
    // A negative crew count is refused instead of being read as zero or as a huge count.
    cases.back().data.players[0].crewCount = -1;
    cases.push_back({"crew beyond the file", good});
    // The largest possible crew count is refused like any other count that runs past the end.
    cases.back().data.players[0].crewCount = INT32_MAX;
    cases.push_back({"version 6", good});
    cases.back().data.version = '6';
    for (const Case& c : cases)
        EXPECT_FALSE(ParseLegacyData(c.data.file())) << c.what;
}

// ---------------------------------------------------------------------------------------------
// The import

TEST_F(LegacyImportTest, PlayerRecordCrewAndPortraitAreConverted) {
    // With a faces file beside the data file, the player also gets a portrait.
    test::writeFile(dir.path("old/Faces.dat"), test::legacyFacesFile());
    LegacyDataBytes data;
    data.players = {Kunibert()};
    data.rankNames = {"Neuling", "Lehrling", "K\x94nner"};
    const LegacyImportResult result = Import(data);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.imported, std::vector<std::string>{"Kunibert Von Der Au"});
    // No player file existed yet, so nothing was asked.
    EXPECT_TRUE(answers.asked.empty());

    const DecodedGroup group = Decoded(PlayerFile("Kunibert Von Der Au"));
    EXPECT_EQ(group.maker, "Kunibert Von Der Au");
    EXPECT_EQ(group.password, "3160529874");

    const Bytes record = Entry(group, "Q7Player.q7b");
    ASSERT_EQ(record.size(), 996u);
    const PlayerFields player(record);
    EXPECT_EQ(player.Int(0), 0);
    EXPECT_EQ(player.Int(4), 9);
    EXPECT_EQ(player.Text(8, 31), "Kunibert Von Der Au");
    // The comment is converted from DOS to Latin-1 but, unlike the name, not capitalised.
    EXPECT_EQ(player.Text(39, 101), "Sch\xf6n gr\xfcn");
    EXPECT_EQ(player.Int(140), 2);
    // Rank 2 takes its name from the data file's own list, the third of three, converted to
    // Latin-1.
    EXPECT_EQ(player.Text(144, 31), "K\xf6nner"); // the legacy rank name
    EXPECT_EQ(player.Int(176), 640);
    EXPECT_EQ(player.Int(180), 12);
    EXPECT_EQ(player.Int(184), 5);
    EXPECT_EQ(player.Int(188), 7); // lost = played - won
    EXPECT_EQ(player.Int(192), 3725);
    // Colour 6 modulo 4 gives 2, and offsets 988 and 992 hold control 2 and side 3 unchanged.
    EXPECT_EQ(player.Int(984), 2); // colour 6 modulo 4
    EXPECT_EQ(player.Int(988), 2);
    EXPECT_EQ(player.Int(992), 3);
    // Everything between the statistics and the colour, bytes 396 to 983, stays zero.
    EXPECT_TRUE(
        std::all_of(record.begin() + 396, record.begin() + 984, [](uint8_t b) { return b == 0; }));

    // Crew: the creature BRXO with its definition's values, trained for the rank.
    Q7ObjectInfo hans;
    // The crew entry is named after the capitalised, converted member name plus ".q7o".
    const Bytes hansBytes = Entry(group, "H\xe4nschen Klein.q7o");
    // The entry is the raw object struct, so it must match its size exactly before being copied
    // into one.
    ASSERT_EQ(hansBytes.size(), sizeof hans);
    std::memcpy(&hans, hansBytes.data(), sizeof hans);
    // The two version parts together read as 7.
    EXPECT_EQ(hans.Ver1 * 10 + hans.Ver2, 7);
    EXPECT_EQ(hans.id, IdFromText("BRXO"));
    EXPECT_EQ(FieldText(hans.Name), "H\xe4nschen Klein");
    EXPECT_EQ(hans.Participation, 1);
    EXPECT_EQ(hans.Rank, 7);
    EXPECT_EQ(FieldText(hans.RankName), "Generalmajor");
    EXPECT_EQ(hans.Experience, 26000);
    EXPECT_EQ(hans.Rounds, 21);
    EXPECT_EQ(hans.Physical.Walk, 7);
    EXPECT_EQ(hans.Physical.CanSwimDig, 1);
    // Energy is raised from the definition's 60000 for rank 7, while GRETE at rank 0 below keeps
    // 60000 and cannot scale.
    EXPECT_EQ(hans.Physical.Energy, 85000);
    for (const int32_t ability :
         {hans.Physical.CanDig, hans.Physical.CanConstruct, hans.Physical.CanChop,
          hans.Physical.CanScale, hans.Physical.CanHangle})
        EXPECT_EQ(ability, 1);
    Q7ObjectInfo grete;
    const Bytes greteBytes = Entry(group, "GRETE.q7o");
    ASSERT_EQ(greteBytes.size(), sizeof grete);
    std::memcpy(&grete, greteBytes.data(), sizeof grete);
    EXPECT_EQ(FieldText(grete.RankName), "Brixo");
    EXPECT_EQ(grete.Physical.Energy, 60000);
    EXPECT_EQ(grete.Physical.CanScale, 0);

    // Portrait: face 9 (second row, second column) as a 40 × 50 BMP with the scaled palette.
    const Bytes bmp = Entry(group, "Portrait.bmp");
    // 3078 = 1078 header bytes plus 40 × 50 one-byte pixels, where 1078 = 14 + 40 header bytes +
    // 256 palette entries of 4 bytes, and bmp[28] gives 8 bits per pixel.
    ASSERT_EQ(bmp.size(), 3078u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(test::IntAt(bmp, 2), 3078);
    EXPECT_EQ(test::IntAt(bmp, 10), 1078);
    EXPECT_EQ(test::IntAt(bmp, 14), 40);
    EXPECT_EQ(test::IntAt(bmp, 18), 40);
    EXPECT_EQ(test::IntAt(bmp, 22), 50);
    EXPECT_EQ(bmp[28], 8);
    for (int i = 0; i < 256; ++i) {
        const size_t at = 54 + 4 * static_cast<size_t>(i);
        // Palette entries are stored blue, green, red, each times four. The expectation caps only
        // blue at 255.
        EXPECT_EQ(bmp[at], std::min(test::legacyPaletteBlue(i) * 4, 255)) << i;
        EXPECT_EQ(bmp[at + 1], test::legacyPaletteGreen(i) * 4) << i;
        EXPECT_EQ(bmp[at + 2], test::legacyPaletteRed(i) * 4) << i;
    }
    // BMP rows are stored bottom-up, so picture row y lies at row 49 - y. Face 9 reads from source
    // pixels (40 + x, 50 + y), one face width and one face height into the sheet.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(bmp[1078 + static_cast<size_t>(49 - y) * 40 + static_cast<size_t>(x)],
                      test::legacyFacePixel(40 + x, 50 + y))
                << x << "," << y;
}

// Both the start and the letter after the hyphen are capitalised, and the DOS umlaut is converted.
TEST_F(LegacyImportTest, DosNameBecomesCapitalisedPlayerFile) {
    LegacyDataBytes data;
    data.players = {Player("m\x81ller-hans")};
    const LegacyImportResult result = Import(data);
    EXPECT_TRUE(result.Succeeded());
    // Latin-1 in the record, UTF-8 on disk.
    const DecodedGroup group = Decoded(PlayerFile("Müller-Hans"));
    EXPECT_EQ(test::TextAt(Entry(group, "Q7Player.q7b"), 8, 31), "M\xfcller-Hans");
    EXPECT_EQ(group.maker, "M\xfcller-Hans");
}

// Player a has rank 4, past the two legacy names, so it takes "Meister" from the fixture list.
// Control 4 is kept while 5 becomes 0. Player b's negative rank becomes 0 and its out-of-range
// control and side become 0.
TEST_F(LegacyImportTest, RanksOutsideTheLegacyListTakeTheirBrixo4Names) {
    LegacyDataBytes data;
    data.players = {Player("a",
                           [](LegacyPlayerBytes& p) {
                               p.rank = 4;
                               p.control = 4; // the gamepad, the last control method
                           }),
                    Player("c", [](LegacyPlayerBytes& p) { p.control = 5; }),
                    Player("b", [](LegacyPlayerBytes& p) {
                        p.rank = -3;
                        p.played = 2;
                        p.won = 5;
                        p.colour = -1;
                        p.control = -2;
                        p.side = 9;
                    })};
    data.rankNames = {"Neuling", "Lehrling"};
    ASSERT_TRUE(Import(data).Succeeded());
    const Bytes a = Entry(Decoded(PlayerFile("A")), "Q7Player.q7b");
    EXPECT_EQ(test::IntAt(a, 140), 4);
    EXPECT_EQ(test::TextAt(a, 144, 31), "Meister");
    EXPECT_EQ(test::IntAt(a, 988), 4);
    EXPECT_EQ(test::IntAt(Entry(Decoded(PlayerFile("C")), "Q7Player.q7b"), 988), 0);
    const Bytes b = Entry(Decoded(PlayerFile("B")), "Q7Player.q7b");
    EXPECT_EQ(test::IntAt(b, 140), 0);
    EXPECT_EQ(test::TextAt(b, 144, 31), "Neuling");
    EXPECT_EQ(test::IntAt(b, 188), 0); // more won than played loses nothing
    // Colour -1 becomes 3, so the colour wraps into 0 to 3 instead of keeping the negative
    // remainder of %.
    EXPECT_EQ(test::IntAt(b, 984), 3);
    EXPECT_EQ(test::IntAt(b, 988), 0);
    EXPECT_EQ(test::IntAt(b, 992), 0);
}

// Only Hans has an existing file, so there is one question, whose No keeps that file while Otto is
// still written.
TEST_F(LegacyImportTest, NoAtTheOverwriteQuestionKeepsTheFileAndGoesOn) {
    test::writeFile(PlayerFile("Hans"), "the old file");
    LegacyDataBytes data;
    data.players = {Player("hans"), Player("otto")};
    answers.answers = {false};
    const LegacyImportResult result = Import(data);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(answers.asked, std::vector<std::string>{"Soll Spieler Hans \xfc"
                                                      "berschrieben werden?"});
    EXPECT_EQ(test::readFile(PlayerFile("Hans")), test::toBytes("the old file"));
    EXPECT_EQ(result.imported, std::vector<std::string>{"Otto"});
    Decoded(PlayerFile("Otto"));
}

// A file that came under a player's name while the import ran (here while the user answered
// the question about another player) was not asked about: it is not replaced, and the player
// is named as not written.
TEST_F(LegacyImportTest, AFileThatCameMeanwhileIsNeverReplacedUnasked) {
    test::writeFile(PlayerFile("Hans"), "the old file");
    LegacyDataBytes data;
    data.players = {Player("hans"), Player("otto")};
    answers.answers = {false};
    // Otto's file appears during the question about Hans, after Otto was found free and so was
    // never asked about.
    answers.whileAsking = [this] { test::writeFile(PlayerFile("Otto"), "came meanwhile"); };
    const LegacyImportResult result = Import(data);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.failed, std::vector<std::string>{"Otto"});
    // Otto was not asked about, so the only question is the one about Hans.
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(test::readFile(PlayerFile("Otto")), test::toBytes("came meanwhile"));
    // The folder holds just the two files, so the failed attempt leaves nothing else behind.
    EXPECT_EQ(test::listFolder(PlayerFolder()), (std::vector<std::string>{"Hans.q7p", "Otto.q7p"}));
}

TEST_F(LegacyImportTest, YesReplacesTheFileWhateverTheCaseOfItsName) {
    // The existing file differs from "Hans.q7p" only in case, and it is still matched and asked
    // about.
    test::writeFile(PlayerFolder() + "HANS.Q7P", "the old file");
    LegacyDataBytes data;
    data.players = {Player("hans", [](LegacyPlayerBytes& p) { p.points = 77; })};
    answers.answers = {true};
    EXPECT_TRUE(Import(data).Succeeded());
    EXPECT_EQ(answers.asked.size(), 1u);
    // Yes replaces the content but keeps the existing file's spelling, so no second file appears.
    EXPECT_EQ(test::listFolder(PlayerFolder()), std::vector<std::string>{"HANS.Q7P"});
    EXPECT_EQ(test::IntAt(Entry(Decoded(PlayerFolder() + "HANS.Q7P"), "Q7Player.q7b"), 176), 77);
}

// fileRead stays true although Succeeded is false, so fileRead speaks only of the data file. Anna
// is written after Otto fails, and the folder's content is untouched.
TEST_F(LegacyImportTest, PlayerWhoseFileCannotBeWrittenIsReportedAndTheOthersGoOn) {
    // A folder stands where Otto's player file would go; Yes cannot replace it.
    std::filesystem::create_directories(PlayerFile("Otto"));
    test::writeFile(PlayerFile("Otto") + "/keep.txt", "kept");
    LegacyDataBytes data;
    data.players = {Player("otto"), Player("anna")};
    answers.answers = {true};
    const LegacyImportResult result = Import(data);
    EXPECT_TRUE(result.fileRead);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.failed, std::vector<std::string>{"Otto"});
    EXPECT_EQ(result.imported, std::vector<std::string>{"Anna"});
    EXPECT_EQ(test::readFile(PlayerFile("Otto") + "/keep.txt"), test::toBytes("kept"));
    EXPECT_EQ(test::listFolder(PlayerFolder()), (std::vector<std::string>{"Anna.q7p", "Otto.q7p"}));
}

// A portrait needs a faces file with the AGC signature that is complete, plus a face index in
// range. Faces 16 and -1 get none, and the file is found as "FACES.DAT" too.
TEST_F(LegacyImportTest, FacesAreOptionalAndFoundInAnyCase) {
    LegacyDataBytes data;
    data.players = {Player("a"), Player("b", [](LegacyPlayerBytes& p) { p.face = 16; }),
                    Player("c", [](LegacyPlayerBytes& p) { p.face = -1; })};

    ASSERT_TRUE(Import(data).Succeeded());
    EXPECT_FALSE(Decoded(PlayerFile("A")).find("Portrait.bmp")); // no faces file

    test::writeFile(dir.path("old/FACES.DAT"), test::legacyFacesFile("AGX"));
    // A, B and C exist from the previous import, so each asks once, and three Yes answers let them
    // be replaced.
    answers.answers = {true, true, true};
    ASSERT_TRUE(Import(data).Succeeded());
    EXPECT_FALSE(Decoded(PlayerFile("A")).find("Portrait.bmp")); // not an AGC file

    test::writeFile(dir.path("old/FACES.DAT"), test::legacyFacesFile());
    answers.answers = {true, true, true};
    ASSERT_TRUE(Import(data).Succeeded());
    const Bytes face0 = Entry(Decoded(PlayerFile("A")), "Portrait.bmp");
    ASSERT_EQ(face0.size(), 3078u);
    // Face 0's top row, y = 0, is stored as the last BMP row.
    EXPECT_EQ(face0[1078 + 49 * 40 + 5], test::legacyFacePixel(5, 0)); // top row, stored last
    EXPECT_FALSE(Decoded(PlayerFile("B")).find("Portrait.bmp"));
    EXPECT_FALSE(Decoded(PlayerFile("C")).find("Portrait.bmp"));

    Bytes shortFaces = test::legacyFacesFile();
    shortFaces.pop_back();
    test::writeFile(dir.path("old/FACES.DAT"), shortFaces);
    answers.answers = {true, true, true};
    ASSERT_TRUE(Import(data).Succeeded());
    EXPECT_FALSE(Decoded(PlayerFile("A")).find("Portrait.bmp"));
}

// A missing path and a folder both count as an unreadable data file.
TEST_F(LegacyImportTest, UnreadableDataFilesFailTheWholeImportAndWriteNothing) {
    EXPECT_FALSE(ImportFile(dir.path("old/missing.dat")).fileRead);
    EXPECT_FALSE(ImportFile(dir.path("old")).fileRead);

    LegacyDataBytes data;
    data.players = {Player("a")};
    data.version = '6';
    EXPECT_FALSE(Import(data).fileRead);
    data.version = '5';
    data.signature = "BRIXO 4.x DAT-File";
    EXPECT_FALSE(Import(data).fileRead);

    // Players that fit, then a crew that does not: nothing of the file is taken.
    LegacyDataBytes truncated;
    truncated.players = {Player("first"),
                         Player("second", [](LegacyPlayerBytes& p) { p.crewCount = 5; })};
    EXPECT_FALSE(Import(truncated).fileRead);

    // An otherwise valid file padded past kMaxLegacyFileSize is refused. Trailing bytes alone are
    // ignored, so the size is what rules it out.
    Bytes huge = LegacyDataBytes{}.file();
    huge.resize(kMaxLegacyFileSize + 1, 0);
    test::writeFile(dir.path("old/Huge.dat"), huge);
    EXPECT_FALSE(ImportFile(dir.path("old/Huge.dat")).fileRead);

    EXPECT_TRUE(test::listFolder(PlayerFolder()).empty());
}

// No name reaches outside the player folder. Capitalising comes before removal, so "escape" after
// "/" stays lowercase, and "  ..  " trims to ".." and gives "...q7p".
TEST_F(LegacyImportTest, HostileNamesStayInsideThePlayerFolder) {
    LegacyDataBytes data;
    data.players = {
        Player("../../escape",
               [](LegacyPlayerBytes& p) {
                   p.crew = {{"../crew", 0, 0, 0}, {"a\\b/c", 0, 0, 0}};
               }),
        Player("/etc/passwd"),
        Player("\\/:*?\"<>|"),
        Player("  ..  "),
        Player(std::string(32, 'x')), // fills the field without a NUL
        Player("dup",
               [](LegacyPlayerBytes& p) {
                   p.crew = {{"hans", 0, 0, 0},     {"HANS", 0, 0, 0}, {"hans", 0, 0, 0},
                             {"Hans (2)", 0, 0, 0}, {"", 0, 0, 0},     {"***", 0, 0, 0}};
               }),
    };
    const LegacyImportResult result = Import(data);
    EXPECT_TRUE(result.Succeeded());
    // Nothing was written into the temporary root or into "old" beyond the data file.
    EXPECT_EQ(test::listFolder(dir.root()), (std::vector<std::string>{"old", "players"}));
    EXPECT_EQ(test::listFolder(dir.path("old")), std::vector<std::string>{"Brixo.dat"});
    // Names are capitalised before the characters that a file title cannot hold are removed.
    EXPECT_EQ(test::listFolder(PlayerFolder()),
              (std::vector<std::string>{"....escape.q7p", "...q7p", "Dup.q7p", "Namenlos.q7p",
                                        "X" + std::string(29, 'x') + ".q7p", "etcpasswd.q7p"}));
    EXPECT_EQ(Decoded(PlayerFile("....escape")).names(),
              (std::vector<std::string>{"Q7Player.q7b", "..crew.q7o", "Abc.q7o"}));
    // Crew names that a group would take for one entry are told apart.
    EXPECT_EQ(Decoded(PlayerFile("Dup")).names(),
              (std::vector<std::string>{"Q7Player.q7b", "Hans.q7o", "HANS (2).q7o", "Hans (3).q7o",
                                        "Hans (2) (2).q7o", "Brixo.q7o", "Brixo (2).q7o"}));
}

} // namespace
} // namespace brixo
