// Tests of the scenario record: its byte layout and defaults against golden files written from
// the layout, loading from the text or the binary form, and saving the text form into groups.
#include "ByteFields.h"
#include "DiskFixtures.h"
#include "GroupBytes.h"
#include "Q7Group.h"
#include "Q7Scenario.h"
#include "RecordIo.h"
#include "TempDir.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brixo {
namespace {

using test::Bytes;
using test::GroupBytes;
using test::readFile;
using test::TempDir;
using test::toBytes;

// Golden files sit in per-case folders below this directory; Golden and GoldenText read them by a
// path relative to it, such as default/Q7Scenario.q7b.
const std::string kGolden = std::string(GOLDEN_DIR) + "/scenario/";
constexpr size_t kRecordSize = 13568;
// Offsets into the binary record used by the tests that patch it: the title starts at 8 and the
// mission password at 521, so the 513 bytes cleared from 8 onward end just where the password
// begins.
constexpr size_t kTitleOffset = 8;
constexpr size_t kPasswordOffset = 521;

// Reads a golden file whole; an empty result is reported as a missing file but still returned, so
// the comparison that follows fails as well.
Bytes Golden(const std::string& name) {
    const Bytes bytes = readFile(kGolden + name);
    EXPECT_FALSE(bytes.empty()) << "missing golden file " << name;
    return bytes;
}

// The golden bytes as a string, for the text form; they are copied unchanged, line ends included.
std::string GoldenText(const std::string& name) {
    const Bytes bytes = Golden(name);
    return std::string(bytes.begin(), bytes.end());
}

// The byte ranges where the record differs from `expected` ("first..last, ..."); empty when
// they are equal.
std::string Differences(const Q7Scenario& scenario, const Bytes& expected) {
    const Bytes actual = RecordBytes(scenario);
    // A size mismatch gives a message that is never empty, so a comparison with the empty string
    // fails.
    if (actual.size() != expected.size())
        return "expected " + std::to_string(expected.size()) + " bytes";
    std::string ranges;
    for (size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i])
            continue;
        // Extends the run over every following differing byte; for example, differences at bytes
        // 3, 4, 5 and 9 give "3..5, 9..9".
        size_t last = i;
        while (last + 1 < actual.size() && actual[last + 1] != expected[last + 1])
            ++last;
        ranges += (ranges.empty() ? "" : ", ") + std::to_string(i) + ".." + std::to_string(last);
        // Jumping to the run's end lets the loop's increment move past it, so each run is reported
        // once.
        i = last;
    }
    return ranges;
}

void PutText(Bytes& record, size_t offset, const std::string& text) {
    // Copies the text with its terminating zero, size + 1 bytes, and leaves the bytes after it as
    // they were; the caller keeps offset + size + 1 within the record.
    std::memcpy(&record[offset], text.c_str(), text.size() + 1);
}

class ScenarioTest : public ::testing::Test {
protected:
    // Writes a packed group file with the given entries and opens it.
    void OpenPacked(const GroupBytes& content) {
        test::writeGroupFile(dir.path("Round.q7s"), content);
        // ASSERT_TRUE in a void helper returns only from this helper on failure; the test is
        // marked failed while the caller goes on.
        ASSERT_TRUE(group.Open(dir.path("Round.q7s"))) << group.GetError();
    }

    // Loads a fresh record from a packed group with the given entries.
    bool LoadFrom(const GroupBytes& content, Q7Scenario& scenario) {
        OpenPacked(content);
        return scenario.Load(group);
    }

    // Each test gets a fresh fixture, so the temporary folder and the group are new each time;
    // OpenPacked writes Round.q7s into that folder.
    TempDir dir;
    Q7Group group;
};

TEST_F(ScenarioTest, DefaultsFollowTheLayout) {
    Q7Scenario scenario;
    scenario.Default();
    EXPECT_EQ(Differences(scenario, Golden("default/Q7Scenario.q7b")), "");
}

TEST_F(ScenarioTest, DefaultClearsEverythingElse) {
    Q7Scenario scenario;
    // Every byte, padding included, starts as 0x5A, so matching the golden record shows that
    // Default writes each byte RecordBytes reads.
    std::memset(static_cast<void*>(&scenario), 0x5A, sizeof(scenario));
    scenario.Default();
    EXPECT_EQ(Differences(scenario, Golden("default/Q7Scenario.q7b")), "");
}

TEST_F(ScenarioTest, TextCompilesToTheGoldenRecord) {
    Q7Scenario scenario;
    // The group holds only the text form; compiling it must give every byte of the golden binary
    // record.
    ASSERT_TRUE(
        LoadFrom(GroupBytes{}.add("Scenario.txt", GoldenText("full/Scenario.txt")), scenario));
    EXPECT_EQ(Differences(scenario, Golden("full/Q7Scenario.q7b")), "");
}

TEST_F(ScenarioTest, BinaryRecordLoadsAndGivesTheGoldenText) {
    Q7Scenario scenario;
    ASSERT_TRUE(
        LoadFrom(GroupBytes{}.add("Q7Scenario.q7b", Golden("full/Q7Scenario.q7b")), scenario));
    EXPECT_EQ(Differences(scenario, Golden("full/Q7Scenario.q7b")), "");
    Q7Scenario defaults;
    defaults.Default();
    // RecordToText writes only the keys whose values differ from the defaults, so the golden text
    // holds exactly the values in which the full record differs.
    EXPECT_EQ(RecordToText(ScenarioNameTable(), scenario, defaults),
              GoldenText("full/Scenario.txt"));
}

TEST_F(ScenarioTest, DefaultRecordGivesASingleBlank) {
    Q7Scenario scenario;
    ASSERT_TRUE(
        LoadFrom(GroupBytes{}.add("Q7Scenario.q7b", Golden("default/Q7Scenario.q7b")), scenario));
    Q7Scenario defaults;
    defaults.Default();
    // A record equal to its defaults writes no section at all, only the single blank that every
    // text shown here ends with.
    EXPECT_EQ(RecordToText(ScenarioNameTable(), scenario, defaults), " ");
}

TEST_F(ScenarioTest, BinaryOfWrongSizeOrVersionFails) {
    const Bytes record = Golden("default/Q7Scenario.q7b");
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const std::vector<Case> cases = {
        {"one byte short", [](Bytes& b) { b.pop_back(); }},
        {"one byte long", [](Bytes& b) { b.push_back(0); }},
        {"empty", [](Bytes& b) { b.clear(); }},
        {"version 1.5", [](Bytes& b) { b[4] = 5; }},
        {"version 2.6", [](Bytes& b) { b[0] = 2; }},
    };
    // Each case damages a fresh copy of the default golden record and writes its own group file,
    // named after the case; the group still opens, and only Load must reject the record.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes damaged = record;
        c.damage(damaged);
        Q7Group round;
        test::writeGroupFile(dir.path(std::string(c.name) + ".q7s"),
                             GroupBytes{}.add("Q7Scenario.q7b", damaged));
        ASSERT_TRUE(round.Open(dir.path(std::string(c.name) + ".q7s")));
        Q7Scenario scenario;
        EXPECT_FALSE(scenario.Load(round));
    }
}

TEST_F(ScenarioTest, RoundWithoutScenarioFails) {
    Q7Scenario scenario;
    // A group with entries but neither Scenario.txt nor Q7Scenario.q7b gives Load nothing to read.
    EXPECT_FALSE(LoadFrom(GroupBytes{}.add("Title.txt", "Lava"), scenario));
}

TEST_F(ScenarioTest, TextIsPreferredOverBinary) {
    Bytes binary = Golden("full/Q7Scenario.q7b");
    // Patches a password into the binary, so that it can be seen whether the binary was read.
    PutText(binary, kPasswordOffset, "secret");
    Q7Scenario scenario;
    ASSERT_TRUE(LoadFrom(GroupBytes{}
                             .add("Q7Scenario.q7b", binary)
                             .add("Scenario.txt", "[Head]\r\nTitle=From text\r\n"),
                         scenario));
    // The title comes from the text; a MapWidth.Std of 100 rather than the golden binary's 300 and
    // an empty password show that no binary value was taken, the keys the text leaves out falling
    // back to the defaults.
    EXPECT_EQ(std::string(scenario.Title.data()), "From text");
    EXPECT_EQ(scenario.MapWidth.Std, 100);
    EXPECT_EQ(std::string(scenario.MissionPassword.data()), "");
}

TEST_F(ScenarioTest, BinaryKeepsTheMissionPassword) {
    Bytes binary = Golden("full/Q7Scenario.q7b");
    PutText(binary, kPasswordOffset, "secret");
    Q7Scenario scenario;
    ASSERT_TRUE(LoadFrom(GroupBytes{}.add("Q7Scenario.q7b", binary), scenario));
    // The binary form carries the password, unlike the text form, which has no key for it.
    EXPECT_EQ(std::string(scenario.MissionPassword.data()), "secret");
}

TEST_F(ScenarioTest, TextWithOnlyTitleGivesDefaults) {
    Bytes expected = Golden("default/Q7Scenario.q7b");
    // The default title is cleared over the 513 bytes up to the password offset before Lava is
    // written, so the expected record keeps no leftover bytes of the default title.
    std::memset(&expected[kTitleOffset], 0, 513);
    PutText(expected, kTitleOffset, "Lava");
    Q7Scenario scenario;
    // The 0x5A fill means Load must reset every byte to its default before applying the text; any
    // byte it left alone would differ.
    std::memset(static_cast<void*>(&scenario), 0x5A, sizeof(scenario));
    ASSERT_TRUE(LoadFrom(GroupBytes{}.add("Scenario.txt", "[Head]\r\nTitle=Lava\r\n"), scenario));
    EXPECT_EQ(Differences(scenario, expected), "");
}

TEST_F(ScenarioTest, MapWidthAboveMaximumIsStoredUnchanged) {
    Q7Scenario scenario;
    ASSERT_TRUE(
        LoadFrom(GroupBytes{}.add("Scenario.txt", "[Landscape]\r\nMapWidth=300\r\n"), scenario));
    // The text's 300 is kept although MapWidth.Max is 250; only Draw clamps, here to 250.
    EXPECT_EQ(scenario.MapWidth.Std, 300);
    EXPECT_EQ(scenario.MapWidth.Max, 250);
    EXPECT_EQ(scenario.MapWidth.Draw(12345), 250);
}

TEST_F(ScenarioTest, MapWidthGrowsWithPlayersUpToTheMaximum) {
    Q7Scenario scenario;
    scenario.Default();
    // With MapPlayerExtend as Default leaves it, the width stays at the given 80 for three
    // players.
    EXPECT_EQ(scenario.MapWidthForPlayers(80, 3), 80);
    scenario.MapPlayerExtend = 1;
    EXPECT_EQ(scenario.MapWidthForPlayers(80, 1), 80);
    // Once extended, the results match 80 times the player count, capped at the maximum: 80 × 3 =
    // 240, while 80 × 4 = 320 gives 250.
    EXPECT_EQ(scenario.MapWidthForPlayers(80, 3), 240);
    EXPECT_EQ(scenario.MapWidthForPlayers(80, 4), 250);
}

// A round saved after loading the binary form holds only the text form afterwards, whether it
// is a packed group or a folder; the mission password has no key and is dropped.
TEST_F(ScenarioTest, SavingABinaryRoundLeavesOnlyTheText) {
    Bytes binary = Golden("full/Q7Scenario.q7b");
    PutText(binary, kPasswordOffset, "secret");
    const std::string expectedText = GoldenText("full/Scenario.txt");

    // After saving and closing, the binary entry is gone and Scenario.txt follows Title.txt, which
    // the save leaves in place.
    OpenPacked(GroupBytes{}.add("Title.txt", "Lava").add("Q7Scenario.q7b", binary));
    Q7Scenario scenario;
    ASSERT_TRUE(scenario.Load(group));
    ASSERT_TRUE(scenario.Save(group));
    // Close writes the packed file; decoding it afterwards reads what actually reached the disk.
    ASSERT_TRUE(group.Close()) << group.GetError();
    const test::DecodedGroup written = test::decodeGroupFile(dir.path("Round.q7s"));
    ASSERT_EQ(written.error, "");
    EXPECT_EQ(written.names(), (std::vector<std::string>{"Title.txt", "Scenario.txt"}));
    const test::DecodedEntry* text = written.find("Scenario.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text->content.begin(), text->content.end()), expectedText);

    const std::string folder = dir.path("Round.q7f");
    // The same round as a folder: Save and Close must remove the binary file on disk, leaving
    // Scenario.txt beside Title.txt.
    test::WriteTree(folder, {{"Q7Scenario.q7b", std::string(binary.begin(), binary.end())},
                             {"Title.txt", "Lava"}});
    Q7Group round;
    ASSERT_TRUE(round.Open(folder));
    ASSERT_TRUE(scenario.Load(round));
    ASSERT_TRUE(scenario.Save(round));
    ASSERT_TRUE(round.Close());
    EXPECT_EQ(test::listFolder(folder), (std::vector<std::string>{"Scenario.txt", "Title.txt"}));
    EXPECT_EQ(readFile(folder + "/Scenario.txt"), toBytes(expectedText));

    Q7Group reopened;
    ASSERT_TRUE(reopened.Open(folder));
    Q7Scenario reloaded;
    // Reloading from the written text shows that the password was lost while the golden
    // MapWidth.Std of 300 was kept.
    ASSERT_TRUE(reloaded.Load(reopened));
    EXPECT_EQ(std::string(reloaded.MissionPassword.data()), "");
    EXPECT_EQ(reloaded.MapWidth.Std, 300);
}

TEST_F(ScenarioTest, SaveWritesOnlyWhatDiffersFromTheDefaults) {
    Q7Scenario scenario;
    scenario.Default();
    // Only the title and the first player's crew differ from the defaults, so the text holds just
    // these two keys, each in its own section, with Players[0] written as [Player1].
    std::strcpy(scenario.Title.data(), "Lava");
    scenario.Players[0].Brixos.Std = 3;
    Q7Group round;
    // An in-memory group needs no disk; CloseToMemory hands its packed stream to
    // decodeGroupStream.
    round.OpenInMemory();
    ASSERT_TRUE(scenario.Save(round));
    Bytes stream;
    ASSERT_TRUE(round.CloseToMemory(stream));
    const test::DecodedGroup written = test::decodeGroupStream(stream);
    ASSERT_EQ(written.error, "");
    ASSERT_EQ(written.names(), std::vector<std::string>{"Scenario.txt"});
    const Bytes& text = written.entries[0].content;
    EXPECT_EQ(std::string(text.begin(), text.end()),
              "[Head]\r\nTitle=Lava\r\n\r\n[Player1]\r\nBrixos=3\r\n ");
}

TEST_F(ScenarioTest, SaveFailsWithoutAnOpenGroup) {
    Q7Scenario scenario;
    scenario.Default();
    Q7Group closed;
    // A group that was never opened makes Save return false.
    EXPECT_FALSE(scenario.Save(closed));
}

TEST(PlayerEquipmentTest, PositionIsIgnoredEverythingElseCounts) {
    Q7Scenario scenario;
    scenario.Default();
    // Each case changes a copy of the default first player and compares it with the base in both
    // orders, so the comparison must be symmetric.
    const ScenarioPlayer base = scenario.Players[0];
    struct Case {
        const char* name;
        std::function<void(ScenarioPlayer&)> change;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](ScenarioPlayer&) {}, true},
        {"position",
         [](ScenarioPlayer& p) {
             // Only the position is left out of the comparison; every other change, down to the
             // last reserved byte, makes the players differ.
             p.Position = {10, 20};
         },
         true},
        {"crew", [](ScenarioPlayer& p) { p.Brixos.Std = 4; }, false},
        {"wealth maximum", [](ScenarioPlayer& p) { p.Wealth.Max = 251; }, false},
        {"home base production",
         [](ScenarioPlayer& p) { p.HomeBaseProduction.SetCount(IdFromText("BRIX"), 1); }, false},
        {"seventh list", [](ScenarioPlayer& p) { p.Unnamed.Counts[29] = 1; }, false},
        {"last reserved byte", [](ScenarioPlayer& p) { p.Reserved.back() = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioPlayer changed = base;
        c.change(changed);
        EXPECT_EQ(PlayerEquipmentEqual(base, changed), c.equal);
        EXPECT_EQ(PlayerEquipmentEqual(changed, base), c.equal);
    }
}

} // namespace
} // namespace brixo
