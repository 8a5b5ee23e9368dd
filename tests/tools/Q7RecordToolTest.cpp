// Runs the built q7record tool on records made from the byte layout, inside and outside groups.
#include "ActionMap.h"
#include "ByteFields.h"
#include "GroupBytes.h"
#include "Material.h"
#include "Q7DefCore.h"
#include "Q7Scenario.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brixo::test {
namespace {

// Only the first four characters of id are written, so the longer strings used elsewhere become
// four-character ids such as BRXO.
void PutId(Bytes& bytes, size_t offset, std::string_view id) {
    PutText(bytes, offset, id.substr(0, 4));
}
// Zero-filled buffers test the size and version checks without building a valid record.
Bytes Zeros(size_t size) {
    return Bytes(size, 0);
}

// A record after its Default(): the values around the ones a test sets, which the text form
// leaves out.
template <typename Record> Bytes DefaultBytes() {
    Record record;
    record.Default();
    // The binary form is the record object copied byte for byte. Its length is sizeof record, and
    // every field the samples leave alone keeps its Default() value.
    Bytes bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// A scenario with values in every kind of field the text form can hold: texts (one Latin-1),
// integers, lists of integers, scenario values, id lists and a material list.
Bytes SampleScenario() {
    Bytes s = DefaultBytes<Q7Scenario>();
    PutText(s, 8, "K\xE4lte am Lavasee");
    PutInt(s, 592, 7);              // Icon
    PutInts(s, 612, {4, 1});        // Version, third value stays 0
    PutInt(s, 2248, 3);             // Player1 Brixos Std
    PutInts(s, 4128 + 16, {50, 9}); // Player2 Wealth Std, Rnd
    PutInts(s, 7888 + 32, {12, -1});
    PutId(s, 2248 + 40, "HUT1"); // Player1 Buildings: HUT1=2, CAT1=0
    PutId(s, 2248 + 44, "CAT1");
    PutInt(s, 2248 + 40 + 120, 2);
    PutText(s, 10300, "Cloudy");
    PutText(s, 10560, "Gold"); // Layers: Gold=20
    PutInt(s, 10560 + 312, 20);
    PutText(s, 10912, "Lava");
    PutInts(s, 12272, {-30, 40}); // Wind
    return s;
}

Bytes SampleDefCore() {
    Bytes d = DefaultBytes<Q7DefCore>();
    PutId(d, 8, "BRXO");
    PutText(d, 12, "Brixo");
    PutInts(d, 1536, {4, 1, 7});
    // Category: 0x20010 is 131088 in decimal, the form that the round-trip test looks for in the
    // text.
    PutInt(d, 1376, 0x20010);
    // This is the value shown in the fourth column of the defs listing, as the 40 of the hut
    // record shows.
    PutInt(d, 1368, 25);
    PutInts(d, 272, {1, -2, 3});
    PutId(d, 1100, "ROCK");
    PutInt(d, 1100 + 120, 4);
    PutId(d, 1340, "ASHS"); // BurnTo
    PutText(d, 1460, "Timer");
    PutInt(d, 76, 50000); // Physical Energy
    return d;
}

// Three actions: one with values, one all defaults, one pointing at the first.
Bytes SampleActMap() {
    // An action map is a run of Q7Action records laid end to end: walk first, then one all-default
    // action, then jump.
    Bytes walk = DefaultBytes<Q7Action>();
    PutText(walk, 0, "Walk");
    PutText(walk, 31, "WALK");
    PutInt(walk, 76, 20);
    PutInts(walk, 152, {0, 0, 16, 20});
    Bytes jump = DefaultBytes<Q7Action>();
    PutText(jump, 0, "Jump");
    PutText(jump, 80, "Walk");
    PutInt(jump, 260, 150);
    Bytes all = walk;
    for (const Bytes& action : {DefaultBytes<Q7Action>(), jump})
        all.insert(all.end(), action.begin(), action.end());
    return all;
}

Bytes SampleMaterial() {
    Bytes m = DefaultBytes<Q7Material>();
    PutText(m, 8, "Gold");
    PutInts(m, 24, {200, 180, 0});
    PutInt(m, 64, 50);
    PutId(m, 80, "GOLD");
    PutText(m, 144, "Rock");
    PutInt(m, 236, 3);
    return m;
}

class Q7RecordToolTest : public ::testing::Test {
protected:
    ToolRun Run(const std::vector<std::string>& args) {
        return RunTool(Q7RECORD_PATH, dir.root(), args);
    }

    TempDir dir;
};

// Help goes to stdout with nothing on stderr. It must name each command, record type and option,
// and give an example path into a group.
TEST_F(Q7RecordToolTest, HelpDocumentsCommandsOptionsAndExitCodes) {
    for (const char* flag : {"--help", "-h"}) {
        const ToolRun run = Run({flag});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        for (const char* word :
             {"decompile", "compile", "map", "defs", "--type", "scenario", "defcore", "actmap",
              "material", "player", "crew", "--material", "--players", "--ores", "--seed",
              "--language", "Round.q7s/Q7Scenario.q7b", "Exit codes"})
            EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST_F(Q7RecordToolTest, WrongUsagePrintsHelpAndExitsWithTwo) {
    // The cases cover: a missing or doubled --type, an unknown type, player as a compile type, no
    // output file, a player count of 5 or one that is not a number, a seed below 0 or at 2^32, and
    // an option that defs does not take.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"decompile", "x.q7b"},
        {"decompile", "--type"},
        {"decompile", "--type", "nothing", "x.q7b"},
        {"decompile", "--type", "scenario", "--type", "scenario", "x.q7b"},
        {"decompile", "--type", "scenario", "a", "b"},
        {"compile", "--type", "player", "in.txt", "out.q7b"},
        {"compile", "--type", "scenario", "in.txt"},
        {"map", "Round.q7s"},
        {"map", "--players", "5", "Round.q7s", "out.bmp"},
        {"map", "--players", "two", "Round.q7s", "out.bmp"},
        {"map", "--seed", "-1", "Round.q7s", "out.bmp"},
        {"map", "--seed", "4294967296", "Round.q7s", "out.bmp"},
        {"defs"},
        {"defs", "--ores", "Objects.q7g"},
    };
    for (const auto& args : cases) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.err.find("Usage: q7record COMMAND"), std::string::npos);
        // Usage errors write nothing to stdout, so a caller never mistakes the help text for a
        // result.
        EXPECT_EQ(run.out, "");
    }
}

// Decompiling a binary record and compiling the text gives back the same bytes.
TEST_F(Q7RecordToolTest, DecompileThenCompileGivesBackTheRecord) {
    struct Case {
        std::string type;
        Bytes record;
        std::string someLine; // the text must show the values, not just round-trip them
    };
    const std::vector<Case> cases = {
        {"scenario", SampleScenario(), "Title=Kälte am Lavasee\r\n"},
        {"defcore", SampleDefCore(), "Category=131088\r\n"},
        {"actmap", SampleActMap(), "\r\n[Action]\r\n\r\n[Action]\r\nName=Jump\r\n"},
        {"material", SampleMaterial(), "Color=200,180\r\n"},
    };
    for (const Case& c : cases) {
        writeFile(dir.path(c.type + ".q7b"), c.record);
        const ToolRun decompiled = Run({"decompile", "--type", c.type, c.type + ".q7b"});
        ASSERT_EQ(decompiled.exitCode, 0) << c.type << ": " << decompiled.err;
        EXPECT_NE(decompiled.out.find(c.someLine), std::string::npos) << decompiled.out;
        writeFile(dir.path(c.type + ".txt"), decompiled.out);
        const ToolRun compiled =
            Run({"compile", "--type", c.type, c.type + ".txt", c.type + "-out.q7b"});
        ASSERT_EQ(compiled.exitCode, 0) << c.type << ": " << compiled.err;
        EXPECT_EQ(compiled.out, "");
        EXPECT_EQ(readFile(dir.path(c.type + "-out.q7b")), c.record) << c.type;
    }
}

TEST_F(Q7RecordToolTest, DecompilePrintsOnlyValuesThatDifferFromTheDefaults) {
    Bytes scenario = DefaultBytes<Q7Scenario>();
    // Only the text up to the NUL counts as the title, so the bytes after it do not show up and
    // the output reads Title=Lava.
    PutText(scenario, 8, std::string("Lava") + '\0' + "Default Title"); // rest of the old title
    PutInt(scenario, 2248, 3);
    writeFile(dir.path("Lava.q7b"), scenario);
    EXPECT_EQ(Run({"decompile", "--type", "scenario", "Lava.q7b"}).out,
              "[Head]\r\nTitle=Lava\r\n\r\n[Player1]\r\nBrixos=3\r\n ");

    writeFile(dir.path("Default.q7b"), DefaultBytes<Q7Scenario>());
    EXPECT_EQ(Run({"decompile", "--type", "scenario", "Default.q7b"}).out, " ");
}

TEST_F(Q7RecordToolTest, DecompileCompilesTheTextFormFirst) {
    // LF line ends, an unknown key, a comment, sections out of order, Latin-1 and UTF-8 input.
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"Scenario.txt", "[Player1]\nBrixos=3,0\nUnknown=1\n; note\n[Head]\nTitle=K\xE4lte\n"},
        {"Utf8.txt", "[Player1]\nBrixos=3\n[Head]\nTitle=Kälte\n"},
    };
    for (const auto& [name, text] : inputs) {
        writeFile(dir.path(name), text);
        // A text input is compiled first and then printed in the normal form, with CRLF line ends,
        // sections in a fixed order, and the unknown key and the comment dropped.
        const ToolRun run = Run({"decompile", "--type", "scenario", name});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Latin-1 and UTF-8 input must give the same UTF-8 output.
        EXPECT_EQ(run.out, "[Head]\r\nTitle=Kälte\r\n\r\n[Player1]\r\nBrixos=3\r\n ") << name;
    }
    writeFile(dir.path("Earth.q7m"), "[Material]\nName=Earth\nDensity=50\n");
    EXPECT_EQ(Run({"decompile", "--type", "material", "Earth.q7m"}).out,
              "[Material]\r\nName=Earth\r\nDensity=50\r\n ");
    // Every '[' starts an action, so an empty map text gives none.
    writeFile(dir.path("ActMap.txt"), "[Action]\n[Action]\nDelay=5\n");
    // The first [Action] has no keys, so it decodes as an all-default action.
    EXPECT_EQ(Run({"decompile", "--type", "actmap", "ActMap.txt"}).out,
              "[Action]\r\n\r\n[Action]\r\nDelay=5\r\n ");
}

TEST_F(Q7RecordToolTest, BinaryRecordsAreCheckedLikeTheGameLoadsThem) {
    // Overwrites the first two ints with the version. bytes is taken by value, so the default
    // passed in is copied, not changed.
    const auto withVersion = [](Bytes bytes, int32_t ver1, int32_t ver2) {
        PutInts(bytes, 0, {ver1, ver2});
        return bytes;
    };
    struct Case {
        std::string type;
        Bytes bytes;
        int exitCode;
        std::string message;
    };
    // Each type has a fixed size, or a multiple of one action for action maps, and its own
    // accepted versions. For example, defcore accepts 0.6 and 1.5 but refuses 0.5.
    const std::vector<Case> cases = {
        {"scenario", Zeros(13567), 1, "13567 bytes; a scenario record has 13568"},
        {"scenario", withVersion(DefaultBytes<Q7Scenario>(), 1, 5), 1, "Version 1.5"},
        {"scenario", withVersion(DefaultBytes<Q7Scenario>(), 0, 16), 0, ""},
        {"defcore", withVersion(DefaultBytes<Q7DefCore>(), 0, 5), 1, "Version 0.5"},
        {"defcore", withVersion(DefaultBytes<Q7DefCore>(), 1, 5), 0, ""},
        {"defcore", withVersion(DefaultBytes<Q7DefCore>(), 0, 6), 0, ""},
        {"defcore", Zeros(1907), 1, "1907 bytes"},
        {"actmap", Zeros(700), 1, "700 bytes; an action map has a multiple of 364"},
        {"material", withVersion(DefaultBytes<Q7Material>(), 0, 4), 1, "Version 0.4"},
        {"player", withVersion(Zeros(997), 0, 9), 1, "997 bytes; a player record has 996"},
        {"player", withVersion(Zeros(996), 0, 8), 1, "Version 0.8"},
        {"crew", withVersion(Zeros(468), 1, 7), 1, "Version 1.7"},
        {"crew", withVersion(Zeros(467), 0, 7), 1, "467 bytes"},
    };
    for (const Case& c : cases) {
        writeFile(dir.path("Record.q7b"), c.bytes);
        const ToolRun run = Run({"decompile", "--type", c.type, "Record.q7b"});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.type << " " << c.message << ": " << run.err;
        // In the passing cases message is empty, and find of an empty string returns 0, so this
        // check only has an effect on failures.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.exitCode != 0) {
            EXPECT_EQ(run.out, "");
        }
    }
    // 728 bytes are two actions.
    writeFile(dir.path("ActMap.q7b"), Zeros(728));
    const ToolRun two = Run({"decompile", "--type", "actmap", "ActMap.q7b"});
    EXPECT_EQ(two.exitCode, 0);
    // Searches for a second [Action] after the first one, showing that 728 = 2 × 364 bytes decode
    // as two actions.
    EXPECT_NE(two.out.find("[Action]", two.out.find("[Action]") + 1), std::string::npos);
}

Bytes SamplePlayer() {
    Bytes p = Zeros(996);
    // Offset 4 holds the second version number, printed as Ver2=9, while Ver1 stays 0.
    PutInt(p, 4, 9);
    PutText(p, 8, "J\xFCrgen");
    PutText(p, 39, "Ein Kommentar");
    PutInt(p, 140, 3);
    PutText(p, 144, "Geselle");
    // Points, rounds played, won and lost, and total play time, in the order the expected text
    // lists them.
    PutInts(p, 176, {1234, 10, 6, 4, 3600});
    PutInt(p, 196, 77);                     // reserved: not printed
    PutText(p, 396, std::string(513, 'T')); // no NUL: the title is cut at 512 characters
    // Of these seven ints the expected text shows 600, 150, 12, 20 and 75. The 11 and the 5 lie in
    // fields that are not printed.
    PutInts(p, 916, {600, 11, 150, 12, 5, 20, 75});
    // Color, Control and Side.
    PutInts(p, 984, {2, 1, 3});
    return p;
}

Bytes SampleCrew() {
    Bytes c = Zeros(468);
    // Version 0.7, the one crew value the size and version checks accept here.
    PutInt(c, 4, 7);
    PutId(c, 8, "BRXO");
    PutText(c, 12, std::string(31, 'N')); // no NUL: the name is cut at 30 characters
    PutInts(c, 44, {1, 2});
    PutText(c, 52, "Leutnant");
    PutInts(c, 84, {5000, 8, 1});
    // Energy followed by the eleven abilities from Breath to Magic, printed in this order.
    PutInts(c, 296, {50000, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Starts 48 bytes, or twelve ints, after the block above. It holds eight flags and then
    // Float=9.
    PutInts(c, 296 + 48, {1, 0, 1, 1, 1, 0, 0, 1, 9});
    PutInt(c, 296 + 84, 99); // reserved physical value: not printed
    return c;
}

// Player and crew text uses LF line ends and no sections, unlike the CRLF forms above. Name shows
// the Latin-1 bytes as UTF-8.
const char* const kPlayerLines = "Ver1=0\nVer2=9\nName=Jürgen\nComment=Ein Kommentar\nRank=3\n"
                                 "RankName=Geselle\nPoints=1234\nRoundsPlayed=10\nRoundsWon=6\n"
                                 "RoundsLost=4\nTotalPlayTime=3600\n";
const char* const kPlayerLastRound =
    "\nLastRoundDuration=600\nLastRoundValue=150\nLastRoundPoints=12\nLastRoundBonus=20\n"
    "LastRoundLevel=75\nColor=2\nControl=1\nSide=3\n";
const char* const kCrewLines =
    "Ver1=0\nVer2=7\nid=BRXO\nName=NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN\nParticipation=1\nRank=2\n"
    "RankName=Leutnant\nExperience=5000\nRounds=8\nDeaths=1\nEnergy=50000\nBreath=2\nWalk=3\n"
    "Jump=4\nScale=5\nHangle=6\nDig=7\nSwim=8\nThrow=9\nPush=10\nFight=11\nMagic=12\n"
    "CanScale=1\nCanHangle=0\nCanDig=1\nCanConstruct=1\nCanChop=1\nCanSwimDig=0\n"
    "CorrosionResist=0\nBreatheWater=1\nFloat=9\n";

TEST_F(Q7RecordToolTest, PlayerAndCrewRecordsPrintEveryField) {
    writeFile(dir.path("Q7Player.q7b"), SamplePlayer());
    writeFile(dir.path("Crew.q7o"), SampleCrew());
    const ToolRun player = Run({"decompile", "--type", "player", "Q7Player.q7b"});
    EXPECT_EQ(player.exitCode, 0) << player.err;
    // Every field is printed, even the zero Ver1. The 513 T's come out as 512.
    EXPECT_EQ(player.out, std::string(kPlayerLines) + "LastRoundTitle=" + std::string(512, 'T') +
                              kPlayerLastRound);
    const ToolRun crew = Run({"decompile", "--type", "crew", "Crew.q7o"});
    EXPECT_EQ(crew.exitCode, 0) << crew.err;
    EXPECT_EQ(crew.out, kCrewLines);
}

TEST_F(Q7RecordToolTest, PathsLeadIntoGroups) {
    GroupBytes player;
    player.add("Q7Player.q7b", SamplePlayer());
    player.add("J\xFCrgen.q7o", SampleCrew());
    writeGroupFile(dir.path("Player.q7p"), player);

    GroupBytes brixo;
    brixo.add("DefCore.txt", "[DefCore]\r\nid=BRXO\r\nName=Brixo\r\n");
    GroupBytes objects;
    objects.addChild("Brixo.q7d", brixo);
    writeGroupFile(dir.path("Objects.q7g"), objects);

    std::filesystem::create_directory(dir.path("Round"));
    // A plain folder also works as a path prefix: the scenario is read from a file inside Round.
    writeFile(dir.path("Round/Q7Scenario.q7b"), SampleScenario());

    struct Case {
        std::vector<std::string> args;
        std::string start;
    };
    const std::vector<Case> cases = {
        {{"decompile", "--type", "player", "Player.q7p/Q7Player.q7b"}, "Ver1=0\nVer2=9\n"},
        {{"decompile", "--type", "crew", "Player.q7p/Jürgen.q7o"}, "Ver1=0\nVer2=7\nid=BRXO\n"},
        {{"decompile", "--type", "defcore", "Objects.q7g/Brixo.q7d/DefCore.txt"},
         "[DefCore]\r\nid=BRXO\r\nName=Brixo\r\n"},
        {{"decompile", "--type", "defcore", "Objects.q7g\\Brixo.q7d\\DefCore.txt"},
         "[DefCore]\r\nid=BRXO\r\n"},
        {{"decompile", "--type", "scenario", "Round/Q7Scenario.q7b"}, "[Head]\r\nIcon=7\r\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args.back() << ": " << run.err;
        EXPECT_EQ(run.out.rfind(c.start, 0), 0u) << c.args.back() << ": " << run.out;
    }

    const ToolRun compiled =
        Run({"compile", "--type", "defcore", "Objects.q7g/Brixo.q7d/DefCore.txt", "Core.q7b"});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    // compile takes its input from inside a group and writes a plain file of 1908 bytes, one more
    // than the defcore size that the checks refuse.
    EXPECT_EQ(readFile(dir.path("Core.q7b")).size(), 1908u);

    const std::vector<std::pair<std::string, std::string>> failures = {
        {"Player.q7p/Missing.q7o", "LoadEntry: Not found"},
        {"Nowhere.q7p/Q7Player.q7b", "Open: File not found"},
        {"Missing.q7b", "File not found"},
        {"Round", "Is a folder"},
    };
    // Each failure is a missing entry in a group, a missing group, a missing plain file, or a
    // folder given as a record. Every error is printed as q7record, the path and the message.
    for (const auto& [path, message] : failures) {
        const ToolRun run = Run({"decompile", "--type", "player", path});
        EXPECT_EQ(run.exitCode, 1) << path;
        EXPECT_NE(run.err.find("q7record: " + path + ": " + message), std::string::npos) << run.err;
    }
}

// Reads the fields of an 8-bit BMP file written by the map command.
struct BmpInfo {
    std::string signature;
    int32_t fileSize, pixelOffset, headerSize, width, height, imageSize;
    int32_t planesAndBits, compression;
};
// Reads the 14-byte file header and the 40-byte info header. A shorter file gives an all-empty
// BmpInfo, which then fails the signature check.
BmpInfo ReadBmp(const Bytes& bmp) {
    if (bmp.size() < 54)
        return {};
    // Values follow the order of the struct, not the file: imageSize at 34 comes before
    // planesAndBits at 26 and compression at 30.
    return {std::string(bmp.begin(), bmp.begin() + 2),
            IntAt(bmp, 2),
            IntAt(bmp, 10),
            IntAt(bmp, 14),
            IntAt(bmp, 18),
            IntAt(bmp, 22),
            IntAt(bmp, 34),
            IntAt(bmp, 26),
            IntAt(bmp, 30)};
}

class MapCommandTest : public Q7RecordToolTest {
protected:
    // Round.q7s and Material.q7g are put side by side in rounds/, so map finds the materials next
    // to the round without --material.
    void SetUp() override {
        GroupBytes round;
        // Width 81 and height 50 set the image size. With MapPlayerExtend=1 the width grows with
        // the player count, to 81 for one player and 162 for two.
        round.add("Scenario.txt", "[Landscape]\r\nMapWidth=81\r\nMapHeight=50\r\n"
                                  "Amplitude=30,10\r\nRandom=60\r\nLiquidLevel=30\r\n"
                                  "MapPlayerExtend=1\r\nLayers=Gold=40; \r\n");
        std::filesystem::create_directory(dir.path("rounds"));
        writeGroupFile(dir.path("rounds/Round.q7s"), round);
        GroupBytes material;
        // TexMap numbers the textures, and pixels use 128 plus that number. There is no Gold.q7m,
        // so only Earth and Water get colours.
        material.add("TexMap.txt", "# textures\n1=Earth-Smooth\n2=Water-Smooth\n3=Gold-Rough\n");
        material.add("Earth.q7m", "[Material]\r\nName=Earth\r\nColor=120,80,40\r\n");
        material.add("Water.q7m", "[Material]\r\nName=Water\r\nColor=0,0,200\r\n");
        writeGroupFile(dir.path("rounds/Material.q7g"), material);
    }

    // Options go between map and the round path. Each call must succeed with no output, and the
    // written BMP bytes are returned.
    Bytes Map(std::vector<std::string> options) {
        std::vector<std::string> args{"map", "rounds/Round.q7s", "out.bmp"};
        args.insert(args.begin() + 1, options.begin(), options.end());
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        return readFile(dir.path("out.bmp"));
    }
};

TEST_F(MapCommandTest, WritesAn8BitBmpOfTheMapSize) {
    for (const auto& [players, width] : {std::pair{"1", 81}, std::pair{"2", 162}}) {
        const Bytes bmp = Map({"--seed", "7", "--players", players});
        const BmpInfo info = ReadBmp(bmp);
        // BMP rows are padded to a multiple of 4 bytes, so 81 pixels take 84 bytes and 162 take
        // 164.
        const int32_t rowSize = (width + 3) / 4 * 4;
        EXPECT_EQ(info.signature, "BM");
        EXPECT_EQ(info.width, width);
        EXPECT_EQ(info.height, 50);
        EXPECT_EQ(info.headerSize, 40);
        EXPECT_EQ(info.planesAndBits, 1 | 8 << 16);
        EXPECT_EQ(info.compression, 0);
        // The pixels follow the 14-byte file header, the 40-byte info header and a palette of 256
        // four-byte entries.
        EXPECT_EQ(info.pixelOffset, 14 + 40 + 1024);
        EXPECT_EQ(info.imageSize, rowSize * 50);
        EXPECT_EQ(info.fileSize, info.pixelOffset + info.imageSize);
        ASSERT_EQ(bmp.size(), static_cast<size_t>(info.fileSize));

        // Texture 1 (earth) takes the colour of the Earth material, stored blue, green, red;
        // earth pixels are 128 + 1. The bottom row, stored first, is all earth; the top row,
        // stored last, starts in the sky (0) well above the surface.
        EXPECT_EQ(Bytes(bmp.begin() + 54 + 4, bmp.begin() + 54 + 7), (Bytes{40, 80, 120}));
        const auto pixels = bmp.begin() + info.pixelOffset;
        EXPECT_EQ(Bytes(pixels, pixels + width), Bytes(width, 129));
        // Row 49 is the top row and lies at 49 × rowSize from the first pixel.
        EXPECT_EQ(*(pixels + 49 * rowSize), 0);
    }
}

TEST_F(MapCommandTest, SeedRepeatsTheMapAndOresAddLayers) {
    // The same seed gives identical bytes and a different seed a different map. --ores keeps the
    // size but adds the Gold layer.
    const Bytes first = Map({"--seed", "7"});
    EXPECT_EQ(Map({"--seed", "7"}), first);
    EXPECT_NE(Map({"--seed", "8"}), first);
    const Bytes ores = Map({"--seed", "7", "--ores"});
    ASSERT_EQ(ores.size(), first.size());
    EXPECT_NE(ores, first);
    // Layers only paint over earth: every changed pixel was earth (129) and is now gold (131).
    for (size_t i = 14 + 40 + 1024; i < first.size(); ++i)
        if (ores[i] != first[i]) {
            // A changed pixel that was not 129 or is not 131 fails here, and the message names its
            // index.
            ASSERT_EQ(std::pair(int(first[i]), int(ores[i])), std::pair(129, 131)) << i;
        }
}

TEST_F(MapCommandTest, FindsTheMaterialGroupOrFails) {
    // --material names another group: without TexMap.txt earth gets the first free index, 1,
    // and without materials the palette is grey there.
    GroupBytes empty;
    empty.add("Readme.txt", "none");
    writeGroupFile(dir.path("Other.q7g"), empty);
    const Bytes grey = Map({"--seed", "7", "--material", "Other.q7g"});
    EXPECT_EQ(Bytes(grey.begin() + 54 + 4, grey.begin() + 54 + 7), (Bytes{1, 1, 1}));

    // With the material group gone from rounds/ and none yet in the working directory, map fails
    // with exit 1.
    std::filesystem::remove(dir.path("rounds/Material.q7g"));
    const ToolRun missing = Run({"map", "rounds/Round.q7s", "out.bmp"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("No Material.q7g"), std::string::npos);
    // The current directory is the second place to look.
    std::filesystem::rename(dir.path("Other.q7g"), dir.path("Material.q7g"));
    // After the rename the working directory holds Material.q7g, so the second place to look now
    // succeeds.
    EXPECT_EQ(Run({"map", "rounds/Round.q7s", "out.bmp"}).exitCode, 0);

    const ToolRun noRound = Run({"map", "Missing.q7s", "out.bmp"});
    EXPECT_EQ(noRound.exitCode, 1);
    EXPECT_NE(noRound.err.find("Missing.q7s: Open: File not found"), std::string::npos);
    // Material.q7g opens as a group but holds no scenario, which gives an error of its own.
    const ToolRun noScenario = Run({"map", "Material.q7g", "out.bmp"});
    EXPECT_EQ(noScenario.exitCode, 1);
    EXPECT_NE(noScenario.err.find("No scenario"), std::string::npos);
}

TEST_F(Q7RecordToolTest, DefsListsTheLibraryNewestFirst) {
    GroupBytes brixo;
    brixo.add("DefCore.txt", "[DefCore]\r\nid=BRXO\r\nName=Brixo\r\nCategory=0x10\r\n"
                             "Value=25\r\nMaxUserSelect=3\r\n");
    brixo.add("ActMap.txt", "[Action]\r\nName=Walk\r\n[Action]\r\nName=Jump\r\n");
    // Names.txt gives one name per language code. --language US picks Brixo man, while without the
    // option the name stays Brixo.
    brixo.add("Names.txt", "DE:Brixo\r\nUS:Brixo man\r\n");
    Bytes core = Zeros(1908);
    // A binary defcore of version 1.6 with id, Latin-1 name, category 1 and value 40.
    PutInts(core, 0, {1, 6});
    PutId(core, 8, "HUT1");
    PutText(core, 12, "H\xFCtte");
    PutInt(core, 1376, 1);
    PutInt(core, 1368, 40);
    GroupBytes hut;
    hut.add("Q7DefCore.q7b", core);
    GroupBytes broken;
    // One byte short of a defcore, so this child is left out of the listing.
    broken.add("Q7DefCore.q7b", Zeros(1907));
    GroupBytes rock; // category 0 shares no bit with any category mask
    rock.add("DefCore.txt", "[DefCore]\r\nid=ROCK\r\nName=Rock\r\n");
    GroupBytes objects;
    // Calls to addChild can be chained. Children go in as Brixo, Broken, Hut and Rock.
    objects.addChild("Brixo.q7d", brixo).addChild("Broken.q7d", broken);
    objects.addChild("Hut.q7d", hut).addChild("Rock.q7d", rock);
    objects.add("Readme.txt", "not a definition");
    writeGroupFile(dir.path("Objects.q7g"), objects);

    const ToolRun run = Run({"defs", "Objects.q7g"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each readable definition gives one line with id, name, category as eight hex digits, value
    // and two more numbers. Lines come in reverse entry order, and Readme.txt gives no line.
    EXPECT_EQ(run.out, "ROCK\tRock\t0x00000000\t0\t0\t0\n"
                       "HUT1\tHütte\t0x00000001\t40\t0\t0\n"
                       "BRXO\tBrixo\t0x00000010\t25\t3\t2\n");
    EXPECT_EQ(Run({"defs", "--language", "US", "Objects.q7g"}).out,
              "ROCK\tRock\t0x00000000\t0\t0\t0\n"
              "HUT1\tHütte\t0x00000001\t40\t0\t0\n"
              "BRXO\tBrixo man\t0x00000010\t25\t3\t2\n");

    // A missing library fails with exit 1 and the error from opening it.
    const ToolRun missing = Run({"defs", "Missing.q7g"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("Missing.q7g: Open: File not found"), std::string::npos);
}

} // namespace
} // namespace brixo::test
