// Tests of the text form of records: compiling text into records, writing records as text,
// object ids, id lists, material lists and scenario values.
#include "TextCompiler.h"

#include "GroupFormat.h"
#include "ObjectId.h"
#include "ValueTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brixo {
namespace {

// A small record with one value of every type; Numbers appears in two sections.
struct TestRecord {
    // Version has no table entry, so compiling leaves it at 0 and writing skips it.
    int32_t Version = 0;
    // Eleven chars with a table capacity of 10 leave room for the terminating zero.
    std::array<char, 11> Title{};
    // Reserved fills the one byte between Title (4..14) and Numbers at 16 and belongs to no key.
    std::array<uint8_t, 1> Reserved{};
    std::array<int32_t, 3> Numbers{};
    std::array<ObjectId, 2> Ids{};
    IdList Objects;
    MaterialAmountList Materials;
    std::array<int32_t, 3> OtherNumbers{};
};
// Pins the layout that kTable's offsets and the byte-for-byte memcmp in the round-trip test depend
// on; the sizes follow from the differences, for example Objects spans 276 − 36 = 240 bytes.
static_assert(offsetof(TestRecord, Title) == 4 && offsetof(TestRecord, Numbers) == 16 &&
              offsetof(TestRecord, Ids) == 28 && offsetof(TestRecord, Objects) == 36 &&
              offsetof(TestRecord, Materials) == 276 && offsetof(TestRecord, OtherNumbers) == 628);

// A Section entry opens a section, and the entries after it belong to it until the next one; the
// last number is the capacity for strings, the element count for integers and ids, and 0 for
// lists. Numbers appears twice and is told apart by its section.
constexpr NameTableEntry kTable[] = {
    {"Head", ValueType::Section, 0, 0},
    {"Title", ValueType::String, offsetof(TestRecord, Title), 10},
    {"Numbers", ValueType::Integers, offsetof(TestRecord, Numbers), 3},
    {"Ids", ValueType::Ids, offsetof(TestRecord, Ids), 2},
    {"Lists", ValueType::Section, 0, 0},
    {"Objects", ValueType::IdList, offsetof(TestRecord, Objects), 0},
    {"Materials", ValueType::MaterialAmountList, offsetof(TestRecord, Materials), 0},
    {"Other", ValueType::Section, 0, 0},
    {"Numbers", ValueType::Integers, offsetof(TestRecord, OtherNumbers), 3},
};

// Non-zero defaults let each test tell which values the text changed: a key the text leaves out
// keeps Default, 7,8,9 or 1,2,3.
TestRecord Defaults() {
    TestRecord record;
    WriteTextField(record.Title.data(), record.Title.size(), "Default");
    record.Numbers = {7, 8, 9};
    record.OtherNumbers = {1, 2, 3};
    return record;
}

// CompileText lays the text over a record that already holds the defaults, not over zeros.
TestRecord Compiled(std::string_view text) {
    TestRecord record = Defaults();
    CompileText(kTable, text, record);
    return record;
}

std::string TitleOf(const TestRecord& record) {
    return std::string(record.Title.data());
}

TEST(TextCompilerTest, TableFitsItsRecord) {
    // The last field ends at 628 + 12 = 640; the table must fit the full record but be rejected
    // for one byte less.
    EXPECT_TRUE(TableFits(kTable, sizeof(TestRecord)));
    EXPECT_FALSE(TableFits(kTable, sizeof(TestRecord) - 1));
}

TEST(TextCompilerTest, KeyLinesFollowTheLineRules) {
    struct Case {
        const char* label;
        std::string text;
        std::string title;
    };
    // Each case sets only the title: a line counts only inside the known section [Head],
    // unindented, not starting with ';', holding '=' and the exact key; blanks belong to key and
    // value, Volcano Island is cut to its first 10 characters, and a later line overrides an
    // earlier one.
    const std::vector<Case> cases = {
        {"plain", "[Head]\r\nTitle=Lava\r\n", "Lava"},
        {"line feeds alone", "[Head]\nTitle=Lava\n", "Lava"},
        {"no line end at all", "[Head]\r\nTitle=Lava", "Lava"},
        {"blanks around '=' are part of key and value", "[Head]\r\nTitle = Lava\r\n", "Default"},
        {"blanks kept in the value", "[Head]\r\nTitle= Lava \r\n", " Lava "},
        {"cut at the capacity", "[Head]\r\nTitle=Volcano Island\r\n", "Volcano Is"},
        {"keys are case-sensitive", "[Head]\r\ntitle=Lava\r\n", "Default"},
        {"sections are case-sensitive", "[head]\r\nTitle=Lava\r\n", "Default"},
        {"before the first section", "Title=Lava\r\n[Head]\r\n", "Default"},
        {"unknown section", "[Game]\r\nTitle=Lava\r\n", "Default"},
        {"indented line", "[Head]\r\n Title=Lava\r\n", "Default"},
        {"comment", "[Head]\r\n;Title=Lava\r\n", "Default"},
        {"no '='", "[Head]\r\nTitle Lava\r\n", "Default"},
        {"empty value", "[Head]\r\nTitle=\r\n", ""},
        {"later line wins", "[Head]\r\nTitle=A\r\nTitle=B\r\n", "B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleOf(Compiled(c.text)), c.title) << c.label;

    // A shorter text leaves no bytes of the old one behind its end.
    const TestRecord lava = Compiled("[Head]\r\nTitle=Lava\r\n");
    // The old title Default filled the first seven bytes; writing Lava must clear bytes 4 to 10,
    // not only write its terminator.
    EXPECT_TRUE(
        std::all_of(lava.Title.begin() + 4, lava.Title.end(), [](char c) { return c == 0; }));
}

TEST(TextCompilerTest, IntegersAndIdsReadTokenByToken) {
    struct Case {
        std::string value;
        std::array<int32_t, 3> numbers;
    };
    // Tokens take their base from the prefix as in C: 0x10 is 16, 010 is 8, a leading blank is
    // passed over, 12abc reads 12, and 0xFFFFFFFF wraps to −1. A token that does not parse, like
    // abc, and positions the text leaves out keep their defaults; a fourth number has no element
    // and is dropped.
    const std::vector<Case> integerCases = {
        {"1,2", {1, 2, 9}},   {"0x10", {16, 8, 9}},  {"010,-5", {8, -5, 9}},
        {"abc,4", {7, 4, 9}}, {"12abc", {12, 8, 9}}, {"1,2,3,4", {1, 2, 3}},
        {"", {7, 8, 9}},      {" 5", {5, 8, 9}},     {"0xFFFFFFFF", {-1, 8, 9}},
    };
    for (const Case& c : integerCases)
        EXPECT_EQ(Compiled("[Head]\r\nNumbers=" + c.value + "\r\n").Numbers, c.numbers) << c.value;

    // The same key in another section fills that section's field.
    const TestRecord other = Compiled("[Other]\r\nNumbers=4\r\n");
    EXPECT_EQ(other.OtherNumbers, (std::array<int32_t, 3>{4, 2, 3}));
    EXPECT_EQ(other.Numbers, (std::array<int32_t, 3>{7, 8, 9}));

    struct IdCase {
        std::string value;
        std::array<ObjectId, 2> ids;
    };
    const ObjectId brixo = IdFromText("BRXO");
    const ObjectId gold = IdFromText("GOLD");
    // An id needs exactly four characters: NONE reads as 0, AB and BRXOX give 0, and a missing
    // second token leaves the default 0.
    const std::vector<IdCase> idCases = {
        {"BRXO,GOLD", {brixo, gold}}, {"NONE,GOLD", {0, gold}},  {"AB,GOLD", {0, gold}},
        {"BRXO", {brixo, 0}},         {"BRXOX,GOLD", {0, gold}},
    };
    for (const IdCase& c : idCases)
        EXPECT_EQ(Compiled("[Head]\r\nIds=" + c.value + "\r\n").Ids, c.ids) << c.value;
}

TEST(TextCompilerTest, ListsTakeItemsWithAndWithoutCounts) {
    // Items are split at ';' and trimmed, unlike key lines; an item without '=' gets count 0, AB
    // is too short to name an id and takes no slot, and the empty items at the end add nothing.
    const TestRecord record = Compiled("[Lists]\r\nObjects=BRXO=2;GOLD; FLNT = 4 ;AB=3;;\r\n"
                                       "Materials=Earth=10; Rock; Granite=3\r\n");
    EXPECT_EQ(record.Objects.CountOf(IdFromText("BRXO")), 2);
    EXPECT_EQ(record.Objects.IdAt(1), IdFromText("GOLD"));
    EXPECT_EQ(record.Objects.CountAt(1), 0);
    EXPECT_EQ(record.Objects.CountOf(IdFromText("FLNT")), 4);
    EXPECT_EQ(record.Objects.IdAt(3), 0) << "items of fewer than four characters name nothing";
    EXPECT_EQ(record.Materials.NameAt(0), "Earth");
    EXPECT_EQ(record.Materials.CountAt(0), 10);
    EXPECT_EQ(record.Materials.NameAt(1), "Rock");
    EXPECT_EQ(record.Materials.CountOf("Granite"), 3);

    // A list value replaces the whole list; a full list keeps its first thirty ids.
    std::string many = "[Lists]\r\nObjects=";
    // Builds IDAA=1 through IDBE=1: i = 29 gives 'A' + 1 and 'A' + 3, IDBD, and i = 30 gives IDBE,
    // which finds no slot.
    for (int i = 0; i < 31; ++i)
        many += "ID" + std::string(1, char('A' + i / 26)) + char('A' + i % 26) + "=1;";
    const TestRecord full = Compiled(many + "\r\n");
    EXPECT_EQ(full.Objects.IdAt(29), IdFromText("IDBD"));
    EXPECT_EQ(full.Objects.CountOf(IdFromText("IDBE")), 0);
}

TEST(TextCompilerTest, WritesOnlyWhatDiffersFromTheDefaults) {
    // A record equal to its defaults writes no section, only the closing blank.
    EXPECT_EQ(RecordToText(kTable, Defaults(), Defaults()), " ");

    TestRecord record = Defaults();
    WriteTextField(record.Title.data(), record.Title.size(), "Lava");
    record.Numbers = {1, 8, 9};
    record.Ids = {IdFromText("BRXO"), 0};
    record.Objects.SetCount(IdFromText("GOLD"), 3);
    record.Objects.SetCount(IdFromText("BRXO"), 0);
    record.Materials.SetCount("Earth", 10);
    record.OtherNumbers = {1, 5, 3};
    // Integer lists are written up to their last differing element, so {1,8,9} gives 1 and {1,5,3}
    // gives 1,5; ids are written in full with 0 as NONE, a count set to 0 still writes BRXO=0,
    // sections are parted by an empty line, and the text ends with a blank.
    EXPECT_EQ(RecordToText(kTable, record, Defaults()),
              "[Head]\r\nTitle=Lava\r\nNumbers=1\r\nIds=BRXO,NONE\r\n"
              "\r\n[Lists]\r\nObjects=GOLD=3;BRXO=0;\r\nMaterials=Earth=10; \r\n"
              "\r\n[Other]\r\nNumbers=1,5\r\n ");

    // Only the Other section differs: the sections before it do not appear.
    TestRecord onlyOther = Defaults();
    onlyOther.OtherNumbers[0] = 4;
    EXPECT_EQ(RecordToText(kTable, onlyOther, Defaults()), "[Other]\r\nNumbers=4\r\n ");
}

TEST(TextCompilerTest, TextOfARecordCompilesBackToTheSameRecord) {
    // The three records cover a string, extreme integers, a non-ASCII id, and lists filled to
    // every slot with zero and negative counts.
    std::vector<TestRecord> records(3, Defaults());
    WriteTextField(records[0].Title.data(), records[0].Title.size(), "x");
    records[1].Numbers = {-1, 0x7FFFFFFF, 0};
    // The literal is split so that \xE4 stays one escape and C stays a separate character.
    records[1].Ids = {IdFromText("AB\xE4"
                                 "C"),
                      IdFromText("GOLD")};
    for (int i = 0; i < IdList::kSlots; ++i)
        records[2].Objects.SetCount(IdFromText("OB" + std::string(1, char('A' + i)) + "X"), i);
    for (int i = 0; i < MaterialAmountList::kSlots; ++i)
        records[2].Materials.SetCount("Material" + std::to_string(i), -i);
    for (const TestRecord& record : records) {
        const std::string text = RecordToText(kTable, record, Defaults());
        const TestRecord back = Compiled(text);
        // The whole record is compared byte for byte, so the text must carry every value the
        // compiler can read back.
        EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0) << text;
    }
}

TEST(TextCompilerTest, LongTextsAreNotCut) {
    struct Big {
        // 30001 chars keep a zero after the 30000 'x' the capacity allows.
        std::array<char, 30001> Text{};
    };
    constexpr NameTableEntry table[] = {{"Big", ValueType::Section, 0, 0},
                                        {"Text", ValueType::String, 0, 30000}};
    Big big, empty;
    std::memset(big.Text.data(), 'x', 30000);
    const std::string text = RecordToText(table, big, empty);
    // Only the section and key framing is added: all 30000 characters appear.
    EXPECT_EQ(text.size(), std::string("[Big]\r\nText=\r\n ").size() + 30000);
}

TEST(TextCompilerTest, SectionsGoIntoConsecutiveRecords) {
    struct Action {
        std::array<char, 31> Name{};
        int32_t Length = 0;
    };
    constexpr NameTableEntry table[] = {
        {"Action", ValueType::Section, 0, 0},
        {"Name", ValueType::String, offsetof(Action, Name), 30},
        {"Length", ValueType::Integers, offsetof(Action, Length), 1},
    };
    // The 1000 ';' push Length=9 past the cut at 1000 characters after the piece's '[', so it is
    // lost and Length keeps its reset value.
    std::string longPiece =
        "[Action]\r\nName=Long\r\n" + std::string(1000, ';') + "\r\nLength=9\r\n";
    // The text before the first section is ignored; each [Action] fills the next record.
    const std::string text = "ignored before\r\n[Action]\r\nName=Walk\r\nLength=3\r\n"
                             "[Action]\r\nName=Jump\r\n" +
                             longPiece + "[Action]\r\nName=Fourth\r\n";
    std::vector<Action> actions(3);
    // The callback resets each record before its section is compiled; with three records, only the
    // first three sections are checked.
    CompileSections(table, text, actions.data(), sizeof(Action), actions.size(),
                    [](void* record) { static_cast<Action*>(record)->Length = 1; });
    EXPECT_EQ(std::string(actions[0].Name.data()), "Walk");
    EXPECT_EQ(actions[0].Length, 3);
    EXPECT_EQ(std::string(actions[1].Name.data()), "Jump");
    EXPECT_EQ(actions[1].Length, 1) << "each record starts from its defaults";
    EXPECT_EQ(std::string(actions[2].Name.data()), "Long");
    EXPECT_EQ(actions[2].Length, 1) << "a piece is cut at 1000 characters";
}

// A piece is cut at 1000 characters after its '[', which it then gets back in front.
TEST(TextCompilerTest, APieceKeepsAThousandCharactersAfterItsBracket) {
    struct Action {
        int32_t Delay = 0;
    };
    constexpr NameTableEntry table[] = {
        {"Action", ValueType::Section, 0, 0},
        {"Delay", ValueType::Integers, offsetof(Action, Delay), 1},
    };
    const std::string head = "Action]\r\n";
    const std::string tail = "Delay=57";
    for (const size_t bodyLength : {1000u, 1001u}) {
        // head (9) + filler + \r\n (2) + tail (8) makes the body after '[' exactly bodyLength: at
        // 1000 all of Delay=57 fits, at 1001 its 7 is cut off, leaving 5.
        const std::string filler(bodyLength - head.size() - tail.size() - 2, ';');
        const std::string text =
            "[" + head + filler + "\r\n" + tail + "\r\n[Action]\r\nDelay=3\r\n";
        std::vector<Action> actions(2);
        CompileSections(table, text, actions.data(), sizeof(Action), actions.size(),
                        [](void* record) { static_cast<Action*>(record)->Delay = 10000; });
        EXPECT_EQ(actions[0].Delay, bodyLength == 1000 ? 57 : 5) << bodyLength;
        // The second piece is read whole whatever the first one's length.
        EXPECT_EQ(actions[1].Delay, 3);
    }
}

TEST(ObjectIdTest, PacksFourCharactersFirstInTheLowestByte) {
    // The first character is the lowest byte; fewer than four characters give 0, and 0 is written
    // as NONE.
    EXPECT_EQ(IdFromText("BRXO"), 'B' | 'R' << 8 | 'X' << 16 | 'O' << 24);
    EXPECT_EQ(IdFromText("BRX"), 0);
    EXPECT_EQ(IdToText(0), "NONE");
    // Bytes above 127 survive the round trip, so ids are not limited to ASCII.
    for (const std::string text : {"BRXO", "GOLD", "AB\xE4\xF6",
                                   "\xFC"
                                   "123",
                                   "a_b-"})
        EXPECT_EQ(IdToText(IdFromText(text)), text);
}

TEST(ListTextTest, IdListsReadAndWriteTheirItems) {
    // Blanks around items are trimmed, the later GOLD=5 overwrites slot 0 instead of taking a new
    // one, and ab takes no slot, so HUT1 lands in slot 2.
    const IdList list = IdListFromText(" GOLD = 3 ;FLNT;ab;HUT1=2;GOLD=5;");
    EXPECT_EQ(list.IdAt(0), IdFromText("GOLD"));
    EXPECT_EQ(list.CountAt(0), 5) << "a later item of the same id overwrites the count";
    EXPECT_EQ(list.IdAt(1), IdFromText("FLNT"));
    EXPECT_EQ(list.CountAt(1), 0);
    EXPECT_EQ(list.IdAt(2), IdFromText("HUT1")) << "an item shorter than an id is not stored";
    // With counts each item is written as id=count;, and false drops the counts.
    EXPECT_EQ(IdListToText(list), "GOLD=5;FLNT=0;HUT1=2;");
    EXPECT_EQ(IdListToText(list, false), "GOLD;FLNT;HUT1;");
    EXPECT_EQ(IdListFromText(IdListToText(list)), list);
    EXPECT_EQ(IdListToText(IdList{}), "");
    EXPECT_EQ(IdListFromText(""), IdList{});

    std::string many;
    // I100 through I130: slot 29 holds I129, and the 31st id, I130, is dropped.
    for (int i = 0; i < 31; ++i)
        many += "I" + std::to_string(100 + i) + "=1;";
    const IdList full = IdListFromText(many);
    EXPECT_EQ(full.IdAt(29), IdFromText("I129"));
    EXPECT_EQ(full.CountOf(IdFromText("I130")), 0) << "the 31st id finds no slot";
}

TEST(ListTextTest, MaterialListsReadAndWriteTheirItems) {
    // A name is trimmed and cut to 30 characters, the later Gold replaces the first one's count,
    // and the last item needs no ';'.
    const MaterialAmountList list =
        MaterialAmountListFromText("Gold=4; Earth ;" + std::string(40, 'N') + "=2; Gold=6");
    EXPECT_EQ(list.NameAt(0), "Gold");
    EXPECT_EQ(list.CountAt(0), 6);
    EXPECT_EQ(list.NameAt(1), "Earth");
    EXPECT_EQ(list.NameAt(2), std::string(30, 'N')) << "names are cut to 30 characters";
    EXPECT_EQ(list.CountAt(2), 2);
    // Material items are written as name=count followed by '; ', the separator the compiler trims
    // away again.
    EXPECT_EQ(MaterialAmountListToText(list), "Gold=6; Earth=0; " + std::string(30, 'N') + "=2; ");
    EXPECT_EQ(MaterialAmountListToText(list, false), "Gold; Earth; " + std::string(30, 'N') + "; ");
    EXPECT_EQ(MaterialAmountListFromText(MaterialAmountListToText(list)), list);
}

TEST(IdListTest, SlotsFollowTheListRules) {
    IdList list;
    const ObjectId a = IdFromText("AAAA"), b = IdFromText("BBBB");
    // SetCount takes the first free slot for a new id and overwrites the slot of an id already
    // held.
    EXPECT_TRUE(list.SetCount(a, 2));
    EXPECT_TRUE(list.SetCount(b, 5));
    EXPECT_TRUE(list.SetCount(a, 7)) << "overwrites the slot of the id";
    EXPECT_EQ(list.IdAt(0), a);
    EXPECT_EQ(list.CountAt(0), 7);
    // With false as third argument, an id the list does not hold is not added; id 0 is refused,
    // and indexes outside the slots read as 0.
    EXPECT_FALSE(list.SetCount(IdFromText("CCCC"), 1, false));
    EXPECT_FALSE(list.SetCount(0, 1));
    EXPECT_EQ(list.IdAt(30), 0);
    EXPECT_EQ(list.CountAt(-1), 0);

    // Increase adds 1, creating a slot with count 1 for an absent id; Decrease frees the slot when
    // it reaches 0 and fails for an absent id.
    EXPECT_TRUE(list.Increase(b));
    EXPECT_EQ(list.CountOf(b), 6);
    EXPECT_TRUE(list.Increase(IdFromText("DDDD")));
    EXPECT_EQ(list.CountAt(2), 1);
    EXPECT_TRUE(list.Decrease(IdFromText("DDDD")));
    EXPECT_EQ(list.IdAt(2), 0) << "cleared when it reaches 0";
    EXPECT_FALSE(list.Decrease(IdFromText("EEEE")));

    IdList other;
    other.SetCount(b, 4);
    other.SetCount(IdFromText("FFFF"), 1);
    // Add sums the counts per id: b holds 5 + 1 = 6 and 4 more make 10, while FFFF gets a new
    // slot.
    list.Add(other);
    EXPECT_EQ(list.CountOf(b), 10);
    EXPECT_EQ(list.CountOf(IdFromText("FFFF")), 1);

    IdList full;
    for (int i = 0; i < IdList::kSlots; ++i)
        EXPECT_TRUE(full.SetCount(1000 + i, i));
    // All kSlots slots hold ids, so a new id fails.
    EXPECT_FALSE(full.SetCount(5000, 1));
}

TEST(ScenarioValueTest, DrawSpreadsAroundTheStandardValueWithinTheLimits) {
    struct Case {
        ScenarioValue value;
        int r;
        int32_t drawn;
    };
    // The expectations match Std − Rnd + (r mod (2·Rnd + 1)), clamped to Min..Max: 50,10 with r =
    // 21 wraps to 40, 95 + 10 clips to 100, and Rnd 0 gives Std, clamped, so 300 gives 250.
    const std::vector<Case> cases = {
        {{10, 0, 0, 100}, 12345, 10},  {{50, 10, 0, 100}, 0, 40},   {{50, 10, 0, 100}, 20, 60},
        {{50, 10, 0, 100}, 21, 40},    {{95, 10, 0, 100}, 20, 100}, {{300, 0, 64, 250}, 7, 250},
        {{0, 70, -100, 100}, 140, 70}, {{1, 0, 1, 10}, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.Draw(c.r), c.drawn) << c.value.Std << "," << c.value.Rnd << " r " << c.r;
}

} // namespace
} // namespace brixo
