// Tests of the id list rules: adding chosen objects, limits, category order, removing and
// counting entries, each as a table of lists before and after.
#include "IdListRules.h"

#include "Q7Def.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace brixo {
namespace {

// Every slot up to the last used one as "ID=count;", an empty slot as "-;", so that a gap left
// by a removal shows.
std::string SlotText(const IdList& list) {
    std::string text;
    std::string pendingGaps;
    for (int slot = 0; slot < IdList::kSlots; ++slot) {
        if (list.Ids[slot] == 0) {
            pendingGaps += "-;";
            continue;
        }
        text +=
            pendingGaps + IdToText(list.Ids[slot]) + "=" + std::to_string(list.Counts[slot]) + ";";
        pendingGaps.clear();
    }
    return text;
}

// Ids F001 to F0nn with count 1: filler that takes up `slots` slots.
std::string Filler(int slots) {
    std::string text;
    for (int i = 1; i <= slots; ++i)
        text += (i < 10 ? "F00" : "F0") + std::to_string(i) + "=1;";
    return text;
}

class IdListRulesTest : public testing::Test {
protected:
    IdListRulesTest() {
        // Category: a kind bit above 0x1F plus the sort value in the low five bits.
        Define("HUT1", 0x80 | 1, 5);
        Define("MAST", 0x80 | 0x20 | 1, 5); // 0x20 lies outside the sort value
        Define("TOWR", 0x80 | 3, 1);
        Define("CATA", 0x100 | 2, 10);
        Define("ROCK", 0x200 | 0, 20);
        for (int i = 1; i <= 30; ++i)
            Define((i < 10 ? "F00" : "F0") + std::to_string(i), 0x400, 10);
        // GHST, XXXX and YYYY have no loaded definition.
    }

    void Define(const std::string& id, int32_t category, int32_t maxUserSelect) {
        auto definition = std::make_unique<Q7Def>();
        definition->Core.Default();
        definition->Core.id = IdFromText(id);
        definition->Core.Category = category;
        definition->Core.MaxUserSelect = maxUserSelect;
        definitions.Add(std::move(definition));
    }

    Q7DefList definitions;
};

TEST_F(IdListRulesTest, RemovingAnEntryMovesTheLaterOnesForward) {
    struct Case {
        std::string list;
        int slot;
        std::string expected;
    };
    const Case cases[] = {
        {"HUT1=1;TOWR=2;CATA=3;", 0, "TOWR=2;CATA=3;"},
        {"HUT1=1;TOWR=2;CATA=3;", 1, "HUT1=1;CATA=3;"},
        {"HUT1=1;TOWR=2;CATA=3;", 2, "HUT1=1;TOWR=2;"},
        {"HUT1=1;", 5, "HUT1=1;"},
        {"HUT1=1;", -1, "HUT1=1;"},
        {"HUT1=1;", 30, "HUT1=1;"},
        {Filler(29) + "ROCK=7;", 0, Filler(29).substr(std::string("F001=1;").size()) + "ROCK=7;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " slot " + std::to_string(c.slot));
        IdList list = IdListFromText(c.list);
        RemoveEntryAt(list, c.slot);
        EXPECT_EQ(SlotText(list), c.expected);
    }
}

TEST_F(IdListRulesTest, EntriesWithoutALoadedDefinitionAreRemovedWithoutGaps) {
    IdList list = IdListFromText("GHST=1;HUT1=2;XXXX=1;YYYY=3;TOWR=1;");
    EXPECT_EQ(RemoveUnknownEntries(list, definitions), 3);
    EXPECT_EQ(SlotText(list), "HUT1=2;TOWR=1;");
    EXPECT_EQ(UsedSlots(list), (std::vector<int>{0, 1}));
}

// A list, the objects chosen for it, the list afterwards and how many chosen ids were dropped.
struct MergeCase {
    std::string list;
    std::string chosen;
    std::string expected;
    int dropped;
    bool countsShown = true;
};

TEST_F(IdListRulesTest, MergingPressesPlusPerCountAndStopsAtAFullList) {
    const MergeCase cases[] = {
        // A new id comes with count 1; each further count is one "+", up to the limit (TOWR 1).
        {"", "HUT1=1;TOWR=2;", "HUT1=1;TOWR=1;", 0},
        {"HUT1=2;", "CATA=1;HUT1=3;", "HUT1=5;CATA=1;", 0},
        {"HUT1=2;", "HUT1=9;", "HUT1=5;", 0},
        {"GHST=4;", "GHST=2;", "GHST=6;", 0},
        // Without a loaded definition the limit is 10; counts above a limit are not lowered.
        {"GHST=9;CATA=40;", "GHST=5;CATA=1;", "GHST=10;CATA=40;", 0},
        {"HUT1=2147483000;", "HUT1=1000;", "HUT1=2147483000;", 0},
        // A chosen slot without a count adds nothing, not even the id.
        {"HUT1=2;", "TOWR=0;CATA=1;", "HUT1=2;CATA=1;", 0},
        // A list without counts keeps 0 for an entry it holds; a new one comes with count 1.
        {"GOLD=0;", "GOLD=1;ROCK=1;", "GOLD=0;ROCK=1;", 0, false},
        // An id already held still counts up in a full list; the first new id ends the merge,
        // so it and the later CATA, although held, are dropped.
        {Filler(28) + "CATA=1;HUT1=1;", "HUT1=2;TOWR=1;CATA=1;", Filler(28) + "CATA=1;HUT1=3;", 2},
        {Filler(29), "TOWR=1;ROCK=2;XXXX=0;", Filler(29) + "TOWR=1;", 1},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.list + " + " + c.chosen);
        IdList list = IdListFromText(c.list);
        EXPECT_EQ(MergeChosen(list, IdListFromText(c.chosen), definitions, c.countsShown),
                  c.dropped);
        EXPECT_EQ(SlotText(list), c.expected);
    }
}

TEST_F(IdListRulesTest, SortingPutsHigherCategoriesFirstAndNeverMovesUnknownEntries) {
    struct Case {
        std::string list;
        std::string expected;
    };
    const Case cases[] = {
        {"HUT1=1;CATA=2;TOWR=3;", "TOWR=3;CATA=2;HUT1=1;"},
        {"ROCK=1;HUT1=2;", "HUT1=2;ROCK=1;"},
        // Only the low five bits order: MAST sorts as HUT1 and equal entries keep their order.
        {"MAST=2;HUT1=1;CATA=1;", "CATA=1;MAST=2;HUT1=1;"},
        {"HUT1=1;MAST=2;", "HUT1=1;MAST=2;"},
        // An entry without a definition stays where it is and parts the list in two.
        {"HUT1=1;GHST=1;TOWR=1;", "HUT1=1;GHST=1;TOWR=1;"},
        {"HUT1=1;TOWR=1;GHST=1;ROCK=1;CATA=1;", "TOWR=1;HUT1=1;GHST=1;CATA=1;ROCK=1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        IdList list = IdListFromText(c.list);
        SortByCategory(list, definitions);
        EXPECT_EQ(SlotText(list), c.expected);
    }
}

TEST_F(IdListRulesTest, AddingChosenObjectsMergesLimitsAndSorts) {
    const MergeCase cases[] = {
        // HUT1 is held to 5 and TOWR to 1; the unknown GHST keeps its count and its slot.
        {"HUT1=4;", "HUT1=3;TOWR=2;GHST=12;", "TOWR=1;HUT1=5;GHST=10;", 0},
        // Counts above the limit that were there before are lowered too.
        {"CATA=40;", "ROCK=1;", "CATA=10;ROCK=1;", 0},
        {Filler(29) + "ROCK=1;", "TOWR=1;ROCK=30;", Filler(29) + "ROCK=1;", 2},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.list + " + " + c.chosen);
        IdList list = IdListFromText(c.list);
        EXPECT_EQ(AddChosen(list, IdListFromText(c.chosen), definitions, c.countsShown), c.dropped);
        EXPECT_EQ(SlotText(list), c.expected);
    }
}

TEST_F(IdListRulesTest, IncreasingStopsAtTheObjectsLimit) {
    struct Case {
        std::string list;
        int slot;
        bool countsShown;
        std::string expected;
        bool taken;
    };
    const Case cases[] = {
        {"HUT1=4;", 0, true, "HUT1=5;", true},
        {"HUT1=5;", 0, true, "HUT1=5;", true},
        {"TOWR=1;", 0, true, "TOWR=1;", true},
        {"CATA=1;TOWR=1;", 0, true, "CATA=2;TOWR=1;", true},
        // Without a definition the limit is 10.
        {"GHST=9;", 0, true, "GHST=10;", true},
        {"GHST=10;", 0, true, "GHST=10;", true},
        // A list without counts keeps every count at 0.
        {"HUT1=3;", 0, false, "HUT1=0;", true},
        {"HUT1=3;", 1, true, "HUT1=3;", false},
        {"HUT1=3;", -1, true, "HUT1=3;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " slot " + std::to_string(c.slot));
        IdList list = IdListFromText(c.list);
        EXPECT_EQ(IncreaseAt(list, c.slot, definitions, c.countsShown), c.taken);
        EXPECT_EQ(SlotText(list), c.expected);
    }
}

TEST_F(IdListRulesTest, DecreasingBelowTheMinimumCountRemovesTheEntry) {
    struct Case {
        std::string list;
        int slot;
        int32_t minimumCount;
        std::string expected;
        DecreaseOutcome outcome;
    };
    const Case cases[] = {
        {"HUT1=3;TOWR=1;", 0, 1, "HUT1=2;TOWR=1;", DecreaseOutcome::Lowered},
        {"HUT1=1;TOWR=1;CATA=2;", 0, 1, "TOWR=1;CATA=2;", DecreaseOutcome::Removed},
        {"HUT1=1;TOWR=1;CATA=2;", 1, 1, "HUT1=1;CATA=2;", DecreaseOutcome::Removed},
        // With minimum count 0 an entry stays at 0, and the next step removes it.
        {"HUT1=1;TOWR=1;", 0, 0, "HUT1=0;TOWR=1;", DecreaseOutcome::Lowered},
        {"HUT1=0;TOWR=1;", 0, 0, "TOWR=1;", DecreaseOutcome::Removed},
        {"HUT1=0;TOWR=1;", 0, 1, "TOWR=1;", DecreaseOutcome::Removed},
        {"HUT1=1;", 1, 1, "HUT1=1;", DecreaseOutcome::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " slot " + std::to_string(c.slot) + " minimum " +
                     std::to_string(c.minimumCount));
        IdList list = IdListFromText(c.list);
        EXPECT_EQ(DecreaseAt(list, c.slot, c.minimumCount), c.outcome);
        EXPECT_EQ(SlotText(list), c.expected);
    }
}

} // namespace
} // namespace brixo
