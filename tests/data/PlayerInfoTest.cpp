// Tests of the player record and the crew member record: loading and saving in a player file,
// defaults, ranks and promotion, training, new crew members and their names.
#include "ByteFields.h"
#include "ConfigStore.h"
#include "GroupBytes.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "Q7PlayerInfo.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "TempDir.h"

#include <cstring>
#include <gtest/gtest.h>

namespace brixo {
namespace {

using test::Bytes;
using test::GroupBytes;

// GOLDEN_DIR comes from the build; the player files sit in its "player" subfolder.
const std::string kPlayerDir = std::string(GOLDEN_DIR) + "/player/";

Bytes Golden(const std::string& name) {
    // A missing golden file gives empty bytes. The check names the file, and the test goes on so
    // later comparisons fail as well.
    Bytes bytes = test::readFile(kPlayerDir + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// A RandomSource that always yields `value`, so random picks such as crew names become fixed
// cases.
RandomSource Fixed(int value) {
    return [value] { return value; };
}

// Every test gets a fresh temp folder, one group object and one in-memory store shared by both
// rank lists, which keep their names in different sections.
class PlayerInfoTest : public ::testing::Test {
protected:
    // The store starts empty, so Init writes these defaults: 14 player ranks (0 to 13) and 11 crew
    // ranks (0 to 10). Tests rely on exactly these counts and names.
    void SetUp() override {
        players.Init(kPlayerRanksSection,
                     "Neuling|Anf\xe4nger|Tunichtgut|Geselle|Meister|Haudegen|Held|Junker|"
                     "Ritter|Baron|Graf|Herzog|K\xf6nig|Kaiser",
                     kPlayerRankFactor);
        crew.Init(kCrewRanksSection,
                  "Brixo|F\xe4hnrich|Leutnant|Hauptmann|Major|Oberst|Brigadegeneral|"
                  "Generalmajor|Generalleutlant|General|Feldmarschall",
                  kCrewRankFactor);
    }

    // Writes the entries to a file in the temp folder and opens it in the fixture's single group.
    // Each call reopens that same object, and a distinct `name` keeps earlier files intact.
    Q7Group& Open(const GroupBytes& bytes, const std::string& name = "Player.q7p") {
        const std::string path = dir.path(name);
        test::writeGroupFile(path, bytes);
        EXPECT_TRUE(group.Open(path)) << group.GetError();
        return group;
    }

    // Saves through `save` into a new player file and returns the file's entries as the layout
    // decoder reads them.
    template <typename Save> test::DecodedGroup SavedGroup(const GroupBytes& start, Save save) {
        Q7Group& g = Open(start, "Saved.q7p");
        EXPECT_TRUE(save(g));
        // Decoding starts only after Close succeeds, so the checks cover what the group left in
        // the file, read by an independent decoder.
        EXPECT_TRUE(g.Close()) << g.GetError();
        return test::decodeGroupFile(dir.path("Saved.q7p"));
    }

    test::TempDir dir;
    Q7Group group;
    MemoryConfigStore store;
    RankNameList players{store};
    RankNameList crew{store};
};

// ---------------------------------------------------------------------------------------------
// Player record

TEST_F(PlayerInfoTest, PlayerRecordLoadsFromTheLayout) {
    // The portrait entry comes first, so Load has to find the player record behind another entry.
    Q7PlayerInfo player;
    ASSERT_TRUE(player.Load(
        Open(GroupBytes{}.add("Portrait.bmp", "BM").add("Q7Player.q7b", Golden("Q7Player.q7b")))));
    EXPECT_EQ(FieldText(player.Name), "Zavize");
    EXPECT_EQ(FieldText(player.Comment), "Gewinnt gern");
    EXPECT_EQ(player.Rank, 2);
    EXPECT_EQ(FieldText(player.RankName), "Tunichtgut");
    EXPECT_EQ(player.Points, 1039);
    EXPECT_EQ(player.RoundsPlayed, 5);
    EXPECT_EQ(player.RoundsWon, 3);
    EXPECT_EQ(player.RoundsLost, 2);
    EXPECT_EQ(player.TotalPlayTime, 3725);
    EXPECT_EQ(FieldText(player.LastRoundTitle), "Lava");
    EXPECT_EQ(player.LastRoundDuration, 600);
    EXPECT_EQ(player.LastRoundValue, 120);
    EXPECT_EQ(player.LastRoundPoints, 80);
    EXPECT_EQ(player.LastRoundBonus, 15);
    EXPECT_EQ(player.LastRoundLevel, 75);
    EXPECT_EQ(player.Color, 3);
    EXPECT_EQ(player.Control, 1);
    EXPECT_EQ(player.Side, 2);
}

// Only two version pairs load, (0, 9) and (1, -1), and only at exactly 996 bytes; one byte more or
// less fails.
TEST_F(PlayerInfoTest, PlayerRecordNeedsExactSizeAndVersionNine) {
    struct Case {
        int32_t ver1;
        int32_t ver2;
        size_t size;
        bool loads;
    };
    for (const Case c : {Case{0, 9, 996, true}, Case{1, -1, 996, true}, Case{0, 8, 996, false},
                         Case{1, 9, 996, false}, Case{0, 9, 995, false}, Case{0, 9, 997, false}}) {
        Bytes bytes = Golden("Q7Player.q7b");
        // Overwrites the two 32-bit version fields at offsets 0 and 4 with the case's values in
        // host byte order.
        std::memcpy(&bytes[0], &c.ver1, 4);
        std::memcpy(&bytes[4], &c.ver2, 4);
        // Pads with zero bytes or truncates, so the rest of the golden record stays in place.
        bytes.resize(c.size, 0);
        Q7PlayerInfo player;
        // Default runs first so the check after a failed load has a known name to compare against.
        player.Default(players);
        const std::string name = std::to_string(c.ver1) + "_" + std::to_string(c.ver2) + "_" +
                                 std::to_string(c.size) + ".q7p";
        EXPECT_EQ(player.Load(Open(GroupBytes{}.add("Q7Player.q7b", bytes), name)), c.loads)
            << c.ver1 << "/" << c.ver2 << ", " << c.size << " bytes";
        // A failed load leaves the record as it was.
        EXPECT_EQ(FieldText(player.Name), c.loads ? "Zavize" : "Neuling");
    }
    // A file with only a crew member entry has no player record to load.
    Q7PlayerInfo player;
    EXPECT_FALSE(player.Load(Open(GroupBytes{}.add("Kurt.q7o", Golden("Kurt.q7o")), "x.q7p")));
}

TEST_F(PlayerInfoTest, DefaultAndSaveWriteTheLayout) {
    Q7PlayerInfo player;
    player.Default(players);
    // The default record must match the golden file byte for byte.
    EXPECT_EQ(RecordBytes(player), Golden("default.q7b"));

    // Saving replaces the entry and leaves the others.
    ASSERT_TRUE(player.Load(Open(GroupBytes{}.add("Q7Player.q7b", Golden("Q7Player.q7b")))));
    // Starts from a file holding the default player record and a crew member. Exactly 2 entries
    // afterwards shows Save replaced the player entry rather than adding one, and a loaded record
    // saved again equals its golden file byte for byte.
    const test::DecodedGroup saved = SavedGroup(
        GroupBytes{}.add("Q7Player.q7b", Golden("default.q7b")).add("Kurt.q7o", Golden("Kurt.q7o")),
        [&player](Q7Group& g) { return player.Save(g); });
    ASSERT_EQ(saved.error, "");
    ASSERT_EQ(saved.entries.size(), 2u);
    ASSERT_NE(saved.find("Q7Player.q7b"), nullptr);
    EXPECT_EQ(saved.find("Q7Player.q7b")->content, Golden("Q7Player.q7b"));
    EXPECT_EQ(saved.find("Kurt.q7o")->content, Golden("Kurt.q7o"));
}

// Promotion needs the requirement of the next rank: rank 4 needs 1600 points, rank 1 needs 200,
// and one point less refuses. Rank 14 has no name in the 14-name list, so the rank name becomes
// empty. At INT32_MAX there is no rank above, so nothing happens however many points there are.
TEST_F(PlayerInfoTest, PromoteNeedsThePointsOfTheNextRank) {
    struct Case {
        int rank;
        int32_t points;
        bool promoted;
        const char* rankName;
    };
    for (const Case c :
         {Case{3, 1600, true, "Meister"}, Case{3, 1599, false, "Geselle"},
          Case{0, 200, true, "Anf\xe4nger"}, Case{0, 199, false, "Neuling"},
          Case{13, 1000000, true, ""},
          // Ranks read from a file at the top of the 32-bit range.
          Case{INT32_MAX - 1, INT32_MAX, true, ""}, Case{INT32_MAX, INT32_MAX, false, ""}}) {
        Q7PlayerInfo player;
        player.Default(players);
        // SetRank also sets the rank name, which is why the refused cases still expect the name of
        // their own rank.
        player.SetRank(c.rank, players);
        player.Points = c.points;
        EXPECT_EQ(player.Promote(players), c.promoted) << c.rank << " " << c.points;
        EXPECT_EQ(player.Rank, c.promoted ? c.rank + 1 : c.rank);
        EXPECT_EQ(FieldText(player.RankName), c.rankName) << c.rank << " " << c.points;
    }
}

// ---------------------------------------------------------------------------------------------
// Crew member record

TEST_F(PlayerInfoTest, CrewMembersLoadInGroupOrderAndBadOnesAreSkipped) {
    // Changes the byte at offset 4, which the check below expects to read as version 6, so this
    // record is refused.
    Bytes oldVersion = Golden("Kurt.q7o");
    oldVersion[4] = 6;
    // Entry order drives Load: the player record and portrait are passed over without a false,
    // while a 467-byte record and the old version each return false. Each false still moves the
    // search on, so the next call reaches "Carl".
    Q7Group& g = Open(GroupBytes{}
                          .add("Q7Player.q7b", Golden("Q7Player.q7b"))
                          .add("Kurt.q7o", Golden("Kurt.q7o"))
                          .add("Short.q7o", Bytes(467))
                          .add("Old.q7o", oldVersion)
                          .add("Portrait.bmp", "BM")
                          .add("Carl.q7o", Golden("new.q7o")));
    // Restarts the entry search so the first Load begins at the first entry.
    g.ResetSearch();
    Q7ObjectInfo member;
    ASSERT_TRUE(member.Load(g));
    EXPECT_EQ(FieldText(member.Name), "Kurt");
    EXPECT_EQ(IdToText(member.id), "BRXO");
    EXPECT_EQ(member.Participation, 1);
    EXPECT_EQ(member.Rank, 3);
    EXPECT_EQ(FieldText(member.RankName), "Hauptmann");
    EXPECT_EQ(member.Experience, 5200);
    EXPECT_EQ(member.Rounds, 7);
    EXPECT_EQ(member.Deaths, 1);
    EXPECT_EQ(member.Physical.Energy, 60000);
    EXPECT_EQ(member.Physical.Fight, 70);
    EXPECT_EQ(member.Physical.CanChop, 1);
    EXPECT_FALSE(member.Load(g)); // 467 bytes
    EXPECT_FALSE(member.Load(g)); // version 6
    // The two failed loads left the previous member's data untouched.
    EXPECT_EQ(FieldText(member.Name), "Kurt");
    ASSERT_TRUE(member.Load(g));
    EXPECT_EQ(FieldText(member.Name), "Carl");
    // False once no crew member entries remain.
    EXPECT_FALSE(member.Load(g));
}

TEST_F(PlayerInfoTest, CrewMemberIsSavedUnderItsName) {
    Q7ObjectInfo member;
    member.Default();
    // Default sets the second version field to 7, the version a saved member record carries.
    EXPECT_EQ(member.Ver2, 7);
    SetFieldText(member.Name, "J\xfcrgen");
    // A copy taken before saving, so the comparison is against the record as it was handed to
    // Save.
    const Q7ObjectInfo saved = member;
    const test::DecodedGroup decoded =
        SavedGroup(GroupBytes{}.add("Q7Player.q7b", Golden("Q7Player.q7b")),
                   [&member](Q7Group& g) { return member.Save(g); });
    ASSERT_EQ(decoded.error, "");
    // The entry is named after the member's name plus ".q7o".
    const test::DecodedEntry* entry = decoded.find("J\xfcrgen.q7o");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->content, RecordBytes(saved));
}

// Dig, construct and chop come with any rank of 0 or more, scale from rank 4 and hangle from rank
// 6. Energy is 50000 plus 5000 per rank, capped at 100000 (rank 3 gives 65000, rank 15 stays at
// 100000). The water abilities never change.
TEST_F(PlayerInfoTest, TrainPhysicalOnlySwitchesAbilitiesOnAndRaisesEnergy) {
    struct Case {
        int rank;
        bool scale;
        bool hangle;
        int32_t energy;
    };
    for (const Case c :
         {Case{0, false, false, 50000}, Case{3, false, false, 65000}, Case{4, true, false, 70000},
          Case{6, true, true, 80000}, Case{7, true, true, 85000}, Case{10, true, true, 100000},
          Case{15, true, true, 100000}}) {
        Q7ObjectInfo member;
        member.Default();
        member.TrainPhysical(c.rank);
        const Q7Physical& p = member.Physical;
        EXPECT_EQ(p.CanDig + p.CanConstruct + p.CanChop, 3) << c.rank;
        EXPECT_EQ(p.CanScale, c.scale ? 1 : 0) << c.rank;
        EXPECT_EQ(p.CanHangle, c.hangle ? 1 : 0) << c.rank;
        EXPECT_EQ(p.Energy, c.energy) << c.rank;
        EXPECT_EQ(p.CanSwimDig + p.CorrosionResist + p.BreatheWater + p.Float, 0);
    }
    // A negative rank trains nothing: no ability switched on, and energy stays at 50000.
    Q7ObjectInfo negative;
    negative.Default();
    negative.TrainPhysical(-1);
    EXPECT_EQ(negative.Physical.CanDig, 0);
    EXPECT_EQ(negative.Physical.Energy, 50000);

    // Training only raises values: energy already above the rank-0 value and an ability already on
    // are kept.
    Q7ObjectInfo strong;
    strong.Default();
    strong.Physical.Energy = 120000;
    strong.Physical.CanHangle = 1;
    strong.TrainPhysical(0);
    EXPECT_EQ(strong.Physical.Energy, 120000);
    EXPECT_EQ(strong.Physical.CanHangle, 1);
}

TEST_F(PlayerInfoTest, CrewSetRankTrainsAndNamesTheRank) {
    Q7ObjectInfo member;
    member.Default();
    // Rank 4 gets both the crew rank name and the rank-4 training (scale on, energy 70000).
    member.SetRank(4, crew);
    EXPECT_EQ(member.Rank, 4);
    EXPECT_EQ(FieldText(member.RankName), "Major");
    EXPECT_EQ(member.Physical.CanScale, 1);
    EXPECT_EQ(member.Physical.Energy, 70000);
    // The crew list names ranks 0 to 10 only, so rank 11 gets an empty name but still trains to
    // the 100000 cap.
    member.SetRank(11, crew); // no name yet
    EXPECT_EQ(FieldText(member.RankName), "");
    EXPECT_EQ(member.Physical.Energy, 100000);
}

TEST_F(PlayerInfoTest, NewCrewMemberTakesTheCreaturesPhysicalValues) {
    Q7DefList definitions;
    // Four creature definitions load from the golden folder for language "DE".
    ASSERT_EQ(definitions.LoadFile(std::string(GOLDEN_DIR) + "/defs/Objects", 0, "DE"), 4);
    const std::string names = dir.path("Names.txt");
    test::writeFile(names, "# Namen\r\nAnna\r\nBert\r\nCarl\r\n");

    Q7ObjectInfo member;
    member.New(IdFromText("BRXO"), definitions, names, Fixed(3));
    EXPECT_EQ(RecordBytes(member), Golden("new.q7o"));

    // An unknown creature gets only the training of rank 0.
    Q7ObjectInfo stranger;
    // An empty names path falls back to "Brixo". With no definition the creature's own values such
    // as Walk stay 0, yet the rank-0 training still applies.
    stranger.New(IdFromText("ZZZZ"), definitions, "", Fixed(0));
    EXPECT_EQ(FieldText(stranger.Name), "Brixo");
    EXPECT_EQ(IdToText(stranger.id), "ZZZZ");
    EXPECT_EQ(stranger.Physical.Energy, 50000);
    EXPECT_EQ(stranger.Physical.Walk, 0);
    EXPECT_EQ(stranger.Physical.CanChop, 1);
}

TEST_F(PlayerInfoTest, RandomCrewNamesSkipUnusableLines) {
    const std::string names = dir.path("Names.txt");
    // Lines: 0 Anna, 1 Bert, 2 "#x", 3 " Dora", 4 "", 5 Emil, 6 a name of 35 characters.
    test::writeFile(names, "Anna\nBert\r\n#x\n Dora\n\nEmil\n" + std::string(35, 'Z') + "\n");
    struct Case {
        int r;
        std::string name;
    };
    for (const Case& c : {Case{0, "Anna"}, Case{1, "Bert"}, Case{2, "Emil"}, Case{4, "Emil"},
                          Case{6, std::string(30, 'Z')}, Case{7, "Anna"}, Case{1001, "Bert"},
                          Case{1007, "Anna"}, Case{32767, "Emil"}}) // 767 mod 7 = 4
        EXPECT_EQ(RandomCrewName(names, Fixed(c.r)), c.name) << c.r;

    // Reaching the end continues at the start.
    test::writeFile(names, "#a\nAnna\n#b\n \n");
    EXPECT_EQ(RandomCrewName(names, Fixed(2)), "Anna");

    // Files with no usable line, like a missing file or an empty path, always give the fallback
    // "Brixo", whatever the number.
    for (const std::string content : {"#eins\n#zwei\n#drei\n", "", "\n\n\n", "# nur\r\n  \r\n"}) {
        test::writeFile(names, content);
        for (int r : {0, 1, 2, 999})
            EXPECT_EQ(RandomCrewName(names, Fixed(r)), "Brixo") << content << " " << r;
    }
    EXPECT_EQ(RandomCrewName(dir.path("Missing.txt"), Fixed(0)), "Brixo");
    EXPECT_EQ(RandomCrewName("", Fixed(0)), "Brixo");
}

} // namespace
} // namespace brixo
