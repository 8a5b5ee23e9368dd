// Tests of keeping the values an editor only showed: a value goes back to the record's own where
// the editor stores what it showed before, one integer, id or whole text at a time.
#include "UntouchedValues.h"

#include "Q7Scenario.h"
#include "RecordIo.h"

#include <gtest/gtest.h>

namespace brixo {
namespace {

TEST(UntouchedValuesTest, OnlyChangedValuesReplaceTheRecordsOwn) {
    Q7Scenario record;
    record.Default();
    record.MaxPlayer = -3;
    record.Climate = {50, 2147483647, 0, 100};
    record.Meteorite = {INT32_MIN, 7, 0, 100};
    SetFieldText(record.Title, "Verbogen");

    // What the editor showed: the values clamped into their ranges.
    Q7Scenario shown = record;
    shown.MaxPlayer = 1;
    shown.Climate.Rnd = 100;
    shown.Meteorite.Std = 0;

    // The user changed the climate's standard value, the meteorite's spread and the title.
    Q7Scenario stored = shown;
    stored.Climate.Std = 60;
    stored.Meteorite.Rnd = 3;
    SetFieldText(stored.Title, "Gerade");

    KeepUntouchedValues(ScenarioNameTable(), shown, record, stored);
    EXPECT_EQ(stored.MaxPlayer, -3);
    EXPECT_EQ(stored.Climate.Std, 60);
    EXPECT_EQ(stored.Climate.Rnd, 2147483647);
    EXPECT_EQ(stored.Meteorite.Std, INT32_MIN);
    EXPECT_EQ(stored.Meteorite.Rnd, 3);
    EXPECT_EQ(FieldText(stored.Title), "Gerade");
}

TEST(UntouchedValuesTest, AListIsTakenWholeWhenAnyOfItChanged) {
    Q7Scenario record;
    record.Default();
    record.Animal.SetCount(IdFromText("BIRD"), 2147483647);
    Q7Scenario shown = record;
    shown.Animal.SetCount(IdFromText("BIRD"), 10);
    Q7Scenario unchanged = shown;
    KeepUntouchedValues(ScenarioNameTable(), shown, record, unchanged);
    EXPECT_EQ(unchanged.Animal.CountOf(IdFromText("BIRD")), 2147483647);

    Q7Scenario added = shown;
    added.Animal.SetCount(IdFromText("WOLF"), 1);
    KeepUntouchedValues(ScenarioNameTable(), shown, record, added);
    EXPECT_EQ(added.Animal.CountOf(IdFromText("BIRD")), 10);
    EXPECT_EQ(added.Animal.CountOf(IdFromText("WOLF")), 1);
}

} // namespace
} // namespace brixo
