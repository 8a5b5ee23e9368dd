// Tests of the rank name lists in the settings store and of the memory settings store.
#include "RankNameList.h"

#include "ConfigStore.h"

#include <gtest/gtest.h>
#include <string>

namespace brixo {
namespace {

// The German default lists as the string table holds them, in Latin-1 like the records.
constexpr std::string_view kPlayerDefaults =
    "Neuling|Anf\xe4nger|Tunichtgut|Geselle|Meister|Haudegen|Held|Junker|Ritter|Baron|Graf|"
    "Herzog|K\xf6nig|Kaiser";
// Eleven names, so crew ranks run from 0 to 10.
constexpr std::string_view kCrewDefaults =
    "Brixo|F\xe4hnrich|Leutnant|Hauptmann|Major|Oberst|Brigadegeneral|Generalmajor|"
    "Generalleutlant|General|Feldmarschall";

// Both lists share one store and stay apart only through their section names.
class RankNameListTest : public ::testing::Test {
protected:
    MemoryConfigStore store;
    RankNameList players{store};
    RankNameList crew{store};

    // Reads the raw stored text, bypassing the list, so tests can see the UTF-8 form actually
    // written.
    std::optional<std::string> Stored(std::string_view section, std::string_view name) const {
        return store.FindText(section, name);
    }
};

// Rank r is stored under "Rank" plus the three digits of r + 1 (rank 0 as Rank001, rank 13 as
// Rank014), so no Rank000 exists. Init returns the count of named ranks.
TEST_F(RankNameListTest, InitOnAFreshStoreWritesTheDefaultsAsUtf8) {
    EXPECT_EQ(players.Init(kPlayerRanksSection, kPlayerDefaults, kPlayerRankFactor), 14);
    EXPECT_EQ(Stored("PlayerRanks", "Rank001"), "Neuling");
    EXPECT_EQ(Stored("PlayerRanks", "Rank002"), "Anf\xc3\xa4nger");
    EXPECT_EQ(Stored("PlayerRanks", "Rank013"), "K\xc3\xb6nig");
    EXPECT_EQ(Stored("PlayerRanks", "Rank014"), "Kaiser");
    EXPECT_EQ(Stored("PlayerRanks", "Rank015"), std::nullopt);
    EXPECT_EQ(Stored("PlayerRanks", "Rank000"), std::nullopt);
    // The names come back in Latin-1.
    EXPECT_EQ(players.GetRankName(1), "Anf\xe4nger");
    EXPECT_EQ(players.GetRankName(13), "Kaiser");
    // Ranks outside 0 to count - 1 have no name, both above the list and below zero.
    EXPECT_EQ(players.GetRankName(14), std::nullopt);

    EXPECT_EQ(crew.Init(kCrewRanksSection, kCrewDefaults, kCrewRankFactor), 11);
    EXPECT_EQ(Stored("BrixoRanks", "Rank011"), "Feldmarschall");
    EXPECT_EQ(crew.GetRankName(0), "Brixo");
    EXPECT_EQ(crew.GetRankName(-1), std::nullopt);
    EXPECT_EQ(crew.GetRankName(11), std::nullopt);
}

// A stored name wins over the default for its rank, and a stored Rank015 right after the defaults
// extends the count to 15 and stays as stored.
TEST_F(RankNameListTest, InitKeepsStoredNamesAndCountsNamesBeyondTheDefaults) {
    store.WriteText("PlayerRanks", "Rank002", "Lehrling");
    store.WriteText("PlayerRanks", "Rank015", "Drachent\xc3\xb6ter");
    EXPECT_EQ(players.Init(kPlayerRanksSection, kPlayerDefaults, kPlayerRankFactor), 15);
    EXPECT_EQ(players.GetRankName(1), "Lehrling");
    EXPECT_EQ(players.GetRankName(14), "Drachent\xf6ter");
    EXPECT_EQ(Stored("PlayerRanks", "Rank015"), "Drachent\xc3\xb6ter");
    // A second start finds everything in place.
    EXPECT_EQ(players.Init(kPlayerRanksSection, kPlayerDefaults, kPlayerRankFactor), 15);
}

TEST_F(RankNameListTest, InitStopsAtTheFirstRankWithoutName) {
    // Rank015 is empty, so counting stops at 14 and the name stored after that gap is never
    // reached.
    store.WriteText("PlayerRanks", "Rank016", "Ohne Vorg\xc3\xa4nger");
    EXPECT_EQ(players.Init(kPlayerRanksSection, kPlayerDefaults, kPlayerRankFactor), 14);
    // Defaults longer than 30 characters are cut; an empty list names nothing.
    RankNameList other(store);
    // The default list is split at '|' and each name cut to 30 characters; an empty list gives no
    // ranks at all, not one empty name.
    EXPECT_EQ(other.Init("Other", "A|" + std::string(35, 'x'), 1), 2);
    EXPECT_EQ(other.GetRankName(1), std::string(30, 'x'));
    RankNameList empty(store);
    EXPECT_EQ(empty.Init("Empty", "", 1), 0);
    EXPECT_EQ(empty.GetRankName(0), std::nullopt);
}

TEST_F(RankNameListTest, AStoreThatCannotBeWrittenLeavesRanksUnnamed) {
    // With the store read-only, Init cannot write the defaults and so names nothing, and
    // SetRankName fails too.
    store.SetReadOnly(true);
    EXPECT_EQ(players.Init(kPlayerRanksSection, kPlayerDefaults, kPlayerRankFactor), 0);
    EXPECT_EQ(players.GetRankName(0), std::nullopt);
    EXPECT_FALSE(players.SetRankName(0, "Neuling"));
}

// Only ranks still without a name accept one. Init cuts long defaults, but here 31 characters are
// refused, as are empty names and negative ranks. Thirty Latin-1 characters are accepted even
// though their stored UTF-8 form is 31 bytes.
TEST_F(RankNameListTest, SetRankNameStoresOnlyNewNamesOfAtMostThirtyCharacters) {
    players.Init(kPlayerRanksSection, kPlayerDefaults, kPlayerRankFactor);
    EXPECT_FALSE(players.SetRankName(3, "Schmied"));
    EXPECT_EQ(players.GetRankName(3), "Geselle");

    EXPECT_FALSE(players.SetRankName(14, std::string(31, 'a')));
    EXPECT_EQ(players.GetRankName(14), std::nullopt);
    EXPECT_FALSE(players.SetRankName(14, ""));
    EXPECT_FALSE(players.SetRankName(-1, "Niemand"));

    const std::string thirty = "Gro\xdf" + std::string(26, 'e');
    EXPECT_TRUE(players.SetRankName(14, thirty));
    EXPECT_EQ(players.GetRankName(14), thirty);
    EXPECT_EQ(Stored("PlayerRanks", "Rank015"), "Gro\xc3\x9f" + std::string(26, 'e'));
    EXPECT_FALSE(players.SetRankName(14, "Zweiter Versuch"));
    EXPECT_EQ(players.GetRankName(14), thirty);
}

// Rank 1 shows the factors: 200 for players and 1000 for crew. Rank 2 gives 200 × 2^1.5 = 565.7,
// truncated to 565, and rank 10 gives 6324.6, truncated to 6324. Ranks of zero or less need
// nothing.
TEST_F(RankNameListTest, RequiredForRankFollowsThePowerOneAndAHalf) {
    players.Init(kPlayerRanksSection, kPlayerDefaults, kPlayerRankFactor);
    crew.Init(kCrewRanksSection, kCrewDefaults, kCrewRankFactor);
    struct Row {
        int rank;
        int32_t points;
        int32_t experience;
    };
    for (const Row row :
         {Row{-1, 0, 0}, Row{0, 0, 0}, Row{1, 200, 1000}, Row{2, 565, 2828}, Row{3, 1039, 5196},
          Row{4, 1600, 8000}, Row{5, 2236, 11180}, Row{10, 6324, 31622}}) {
        EXPECT_EQ(players.RequiredForRank(row.rank), row.points) << "rank " << row.rank;
        EXPECT_EQ(crew.RequiredForRank(row.rank), row.experience) << "rank " << row.rank;
    }
    // 1000 × 2000000^1.5 is far beyond 32 bits, so the result is held at INT32_MAX.
    EXPECT_EQ(crew.RequiredForRank(2000000), INT32_MAX);
}

// RankAbove gives rank + 1 for every rank except INT32_MAX, where adding one would overflow, so it
// gives no rank.
TEST(RankAboveTest, EndsAtTheTopOfThe32BitRange) {
    const struct {
        int32_t rank;
        std::optional<int32_t> above;
    } cases[] = {
        {INT32_MIN, INT32_MIN + 1}, {-1, 0}, {0, 1}, {13, 14}, {INT32_MAX - 1, INT32_MAX},
        {INT32_MAX, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankAbove(c.rank), c.above) << c.rank;
}

// A missing key yields the given default. Integers are written as text and read back either way,
// and text that parses as a number reads as an integer.
TEST(MemoryConfigStoreTest, KeepsValuesAsTextLikeTheSettingsFile) {
    MemoryConfigStore store;
    EXPECT_EQ(store.ReadInt("Config", "FEMusic", 1), 1);
    EXPECT_EQ(store.ReadText("Config", "Language", "DE"), "DE");
    EXPECT_TRUE(store.WriteInt("Config", "FEMusic", -7));
    EXPECT_EQ(store.ReadInt("Config", "FEMusic", 1), -7);
    EXPECT_EQ(store.ReadText("Config", "FEMusic", ""), "-7");
    EXPECT_TRUE(store.WriteText("Config", "Width", "640"));
    EXPECT_EQ(store.FindInt("Config", "Width"), 640);
    // Texts that are no 32-bit number read as missing integers; sections are separate.
    for (const char* text : {"", "12a", "0x10", "4294967296", " 5"}) {
        store.WriteText("Config", "Odd", text);
        EXPECT_EQ(store.FindInt("Config", "Odd"), std::nullopt) << text;
    }
    EXPECT_EQ(store.FindText("Other", "Width"), std::nullopt);
}

} // namespace
} // namespace brixo
