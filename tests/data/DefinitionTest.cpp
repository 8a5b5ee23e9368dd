// Tests of object definitions: the definition core and its name table, the action map, loading
// a definition with its graphics and texts, and the definition list.
#include "ActionMap.h"
#include "ByteFields.h"
#include "GroupBytes.h"
#include "Q7Def.h"
#include "Q7DefCore.h"
#include "Q7Group.h"
#include "RecordIo.h"
#include "TempDir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace brixo {
namespace {

using test::Bytes;
using test::GroupBytes;

// GOLDEN_DIR comes from the build; all golden definition files lie under its defs/ folder.
const std::string kDefsDir = std::string(GOLDEN_DIR) + "/defs/";
const std::string kObjectsDir = kDefsDir + "Objects";

// An empty read is reported with the file name. The empty bytes are still returned, so the
// caller's comparison fails as well.
Bytes Golden(const std::string& name) {
    Bytes bytes = test::readFile(kDefsDir + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

template <typename Record> Record RecordOf(const Bytes& bytes) {
    Record record;
    EXPECT_EQ(bytes.size(), sizeof record);
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}

// A definition group with every file of a golden definition folder.
GroupBytes GoldenDefinition(const std::string& folder) {
    GroupBytes group;
    const std::string dir = kObjectsDir + "/" + folder;
    // Every file of the folder becomes one entry of the group, under its own name, in the order
    // listFolder returns.
    for (const std::string& name : test::listFolder(dir))
        group.add(name, test::readFile(dir + "/" + name));
    return group;
}

// An object library of the golden definitions, packed, by a maker of its own.
GroupBytes GoldenLibrary() {
    GroupBytes library;
    library.maker = "Testlabor";
    // Each golden folder becomes a child group of the same name. The maker set above is expected
    // back as the Maker of a definition loaded from it.
    for (const std::string& folder : test::listFolder(kObjectsDir))
        library.addChild(folder, GoldenDefinition(folder));
    return library;
}

// A definition made of a DefCore.txt alone, for small definitions written inline.
GroupBytes TextDefinition(std::string_view defCore) {
    return GroupBytes{}.add("DefCore.txt", defCore);
}

class DefinitionTest : public ::testing::Test {
protected:
    // Fresh temporary folder per test; the group files written by Open go there.
    test::TempDir dir;
    // One group is shared by every Open call, so each Open replaces what an earlier call returned.
    // Tests that open several groups give each a different file name.
    Q7Group group;

    // Writes the bytes as a group file and opens it into the shared member. A failed open is
    // reported with the group's error text, but the reference is still returned.
    Q7Group& Open(const GroupBytes& bytes, const std::string& name = "Test.q7g") {
        const std::string path = dir.path(name);
        test::writeGroupFile(path, bytes);
        EXPECT_TRUE(group.Open(path)) << group.GetError();
        return group;
    }
};

// ---------------------------------------------------------------------------------------------
// Definition core

TEST_F(DefinitionTest, DefaultCoreMatchesTheLayout) {
    // Default() must give exactly the golden default record. TableFits checks that every entry of
    // the name table lies inside the record's size.
    Q7DefCore core;
    core.Default();
    EXPECT_EQ(RecordBytes(core), Golden("default/Q7DefCore.q7b"));
    EXPECT_TRUE(TableFits(DefCoreNameTable(), sizeof(Q7DefCore)));
}

TEST_F(DefinitionTest, EveryCoreKeyLandsAtItsOffset) {
    Q7DefCore core;
    // The golden text sets every key, so comparing the loaded record with the golden binary checks
    // the offset of each key.
    ASSERT_TRUE(core.Load(Open(GroupBytes{}.add("DefCore.txt", Golden("allkeys/DefCore.txt")))));
    EXPECT_EQ(RecordBytes(core), Golden("allkeys/Q7DefCore.q7b"));
    // TimerCall must keep all 29 characters of its value.
    EXPECT_EQ(FieldText(core.TimerCall), std::string(29, 'T'));
    EXPECT_EQ(FieldText(core.ColorByMaterial), "Granite");

    // Its text form compiles back into the same record.
    Q7DefCore defaults;
    // again starts as a copy of the defaults, so any key the text leaves out keeps its default.
    // The compiled record must then equal core byte for byte.
    defaults.Default();
    Q7DefCore again = defaults;
    CompileText(DefCoreNameTable(), RecordToText(DefCoreNameTable(), core, defaults), again);
    EXPECT_EQ(RecordBytes(again), RecordBytes(core));
}

TEST_F(DefinitionTest, BinaryCoreIsReadByteForByte) {
    // A definition with only the binary entry loads it unchanged.
    Q7DefCore core;
    ASSERT_TRUE(
        core.Load(Open(GroupBytes{}.add("Q7DefCore.q7b", Golden("allkeys/Q7DefCore.q7b")))));
    EXPECT_EQ(RecordBytes(core), Golden("allkeys/Q7DefCore.q7b"));
}

TEST_F(DefinitionTest, TextCoreIsPreferredOverTheBinary) {
    // Both entry orders are tried, each under its own file name. The same values are expected
    // either way, so the result does not depend on which entry comes first.
    for (const bool textFirst : {true, false}) {
        GroupBytes hut;
        const Bytes text = Golden("Objects/Hut.q7d/DefCore.txt");
        const Bytes binary = Golden("Objects/Hut.q7d/Q7DefCore.q7b");
        if (textFirst)
            hut.add("DefCore.txt", text).add("Q7DefCore.q7b", binary);
        else
            hut.add("Q7DefCore.q7b", binary).add("DefCore.txt", text);
        Q7DefCore core;
        ASSERT_TRUE(core.Load(Open(hut, textFirst ? "a.q7d" : "b.q7d")));
        EXPECT_EQ(IdToText(core.id), "HUT1");
        EXPECT_EQ(FieldText(core.Name), "H\xfctte");
        EXPECT_EQ(core.Reserved760, -1);
        EXPECT_EQ(core.Picture, (std::array<int32_t, 4>{8, 4, 16, 8}));
    }
}

TEST_F(DefinitionTest, BinaryCoreNeedsExactSizeAndOneVersionNumberRight) {
    struct Case {
        int32_t ver1;
        int32_t ver2;
        size_t size;
        bool loads;
    };
    // ver1 and ver2 overwrite the first two 32-bit words, and resize cuts or zero-pads to the
    // given size. A record loads only at exactly 1908 bytes and with ver1 equal to 1 or ver2 equal
    // to 6. So (1,5) and (0,6) load, while (0,5), (2,7), 1907 and 1909 are refused.
    for (const Case c : {Case{1, 6, 1908, true}, Case{1, 5, 1908, true}, Case{0, 6, 1908, true},
                         Case{0, 5, 1908, false}, Case{2, 7, 1908, false}, Case{1, 6, 1907, false},
                         Case{1, 6, 1909, false}}) {
        Bytes bytes = Golden("allkeys/Q7DefCore.q7b");
        std::memcpy(&bytes[0], &c.ver1, 4);
        std::memcpy(&bytes[4], &c.ver2, 4);
        bytes.resize(c.size, 0);
        Q7DefCore core;
        // The core starts from defaults and each case gets its own file name, so one case cannot
        // see an earlier case's file.
        core.Default();
        const std::string name = std::to_string(c.ver1) + "_" + std::to_string(c.ver2) + "_" +
                                 std::to_string(c.size) + ".q7d";
        EXPECT_EQ(core.Load(Open(GroupBytes{}.add("Q7DefCore.q7b", bytes), name)), c.loads)
            << c.ver1 << "/" << c.ver2 << ", " << c.size << " bytes";
        if (c.loads) {
            // Only the version words were changed, so a record that loads keeps the golden id.
            EXPECT_EQ(IdToText(core.id), "ALLK");
        }
    }
    Q7DefCore core;
    // A definition with neither DefCore.txt nor Q7DefCore.q7b has no core, and loading fails.
    EXPECT_FALSE(core.Load(Open(GroupBytes{}.add("Names.txt", "DE:x"), "none.q7d")));
}

TEST_F(DefinitionTest, CoreTextEndsAtItsFirstNul) {
    Q7DefCore core;
    // The length is given explicitly so the string keeps its embedded NUL. Loading stops there, so
    // Name is never read and keeps its default "Undefined".
    const std::string text("[DefCore]\r\nid=AAAA\r\n\0Name=Hidden\r\n", 33);
    ASSERT_TRUE(core.Load(Open(GroupBytes{}.add("DefCore.txt", text))));
    EXPECT_EQ(IdToText(core.id), "AAAA");
    EXPECT_EQ(FieldText(core.Name), "Undefined");
}

// ---------------------------------------------------------------------------------------------
// Action map

TEST_F(DefinitionTest, EveryActionKeyLandsAtItsOffset) {
    ActionMap map;
    // The golden text defines a single action, with every key set. Its record must equal the
    // golden binary, and the action name table must fit inside Q7Action.
    ASSERT_TRUE(map.Load(Open(GroupBytes{}.add("ActMap.txt", Golden("allkeys/ActMap.txt")))));
    ASSERT_EQ(map.Actions.size(), 1u);
    EXPECT_EQ(RecordBytes(map.Actions[0]), Golden("allkeys/ActMap.q7b"));
    EXPECT_TRUE(TableFits(ActionNameTable(), sizeof(Q7Action)));
}

TEST_F(DefinitionTest, TextActionMapResolvesProceduresAndNextActions) {
    ActionMap map;
    ASSERT_TRUE(
        map.Load(Open(GroupBytes{}.add("ActMap.txt", Golden("Objects/Hut.q7d/ActMap.txt")))));
    ASSERT_EQ(map.Actions.size(), 4u);
    // The first Hut action checks the plain numeric keys and the special words. Delay 10000 here
    // matches the default seen for an action without keys.
    const Q7Action& idle = map.Actions[0];
    EXPECT_EQ(FieldText(idle.Name), "Idle");
    EXPECT_EQ(idle.ProcedureIndex, 2); // KNEEL
    EXPECT_EQ(idle.Length, 4);
    EXPECT_EQ(idle.Directions, 1);
    EXPECT_EQ(idle.Delay, 10000);
    EXPECT_EQ(idle.NextActionIndex, kHoldAction); // "HOLD" in any case
    EXPECT_EQ(FieldText(idle.StartCall), "");     // "NONE" in any case
    const Q7Action& open = map.Actions[1];
    EXPECT_EQ(open.ProcedureIndex, -1); // "Walk": procedure names are case-sensitive
    EXPECT_EQ(open.NextActionIndex, 3); // the last action named "Idle"
    EXPECT_EQ(FieldText(open.StartCall), "OnOpen");
    const Q7Action& close = map.Actions[2];
    EXPECT_EQ(close.ProcedureIndex, 9);   // BUILD
    EXPECT_EQ(close.NextActionIndex, -1); // names no action
    EXPECT_EQ(close.Delay, 5);
    EXPECT_EQ(map.Actions[3].ProcedureIndex, 16); // CONNECT
    EXPECT_EQ(map.Actions[3].NextActionIndex, -1);
}

TEST_F(DefinitionTest, AnyBracketStartsANewAction) {
    ActionMap map;
    // The "[" inside the Name value ends that value at "A" and opens a second action. The second
    // action has no keys, so it keeps an empty name and the 10000 delay.
    ASSERT_TRUE(map.Load(Open(GroupBytes{}.add("ActMap.txt", "[Action]\r\nName=A[b]\r\n"))));
    ASSERT_EQ(map.Actions.size(), 2u);
    EXPECT_EQ(FieldText(map.Actions[0].Name), "A");
    EXPECT_EQ(FieldText(map.Actions[1].Name), "");
    EXPECT_EQ(map.Actions[1].Delay, 10000);
}

TEST_F(DefinitionTest, BinaryActionMapIsAMultipleOfTheRecordSize) {
    ActionMap map;
    ASSERT_TRUE(
        map.Load(Open(GroupBytes{}.add("ActMap.q7b", Golden("Objects/Brixo.q7d/ActMap.q7b")))));
    // The golden binary holds two records.
    ASSERT_EQ(map.Actions.size(), 2u);
    // The stored indices are recomputed.
    EXPECT_EQ(map.Actions[0].ProcedureIndex, 0);
    EXPECT_EQ(map.Actions[0].NextActionIndex, 0);
    EXPECT_EQ(map.Actions[0].Delay, 15);
    EXPECT_EQ(map.Actions[0].Facet, (std::array<int32_t, 6>{0, 0, 16, 20, 0, 0}));
    EXPECT_EQ(FieldText(map.Actions[0].Sound), "Step");
    EXPECT_EQ(map.Actions[1].ProcedureIndex, 1);
    EXPECT_EQ(map.Actions[1].NextActionIndex, 0);
    EXPECT_EQ(FieldText(map.Actions[1].StartCall), "");

    // 700 bytes is 364 plus 336, which is not a whole number of records. The load fails and leaves
    // the list empty. Zero bytes are zero records and load, and a definition with no action map at
    // all also loads with no actions.
    EXPECT_FALSE(map.Load(Open(GroupBytes{}.add("ActMap.q7b", Bytes(700)), "700.q7d")));
    EXPECT_TRUE(map.Actions.empty());
    EXPECT_TRUE(map.Load(Open(GroupBytes{}.add("ActMap.q7b", Bytes{}), "0.q7d")));
    EXPECT_TRUE(map.Actions.empty());
    EXPECT_TRUE(map.Load(Open(GroupBytes{}.add("DefCore.txt", "[DefCore]"), "none.q7d")));
    EXPECT_TRUE(map.Actions.empty());
}

// The binary form has the same limit on the number of actions as the text form.
TEST_F(DefinitionTest, AnActionMapOfMoreThanTheLimitIsRefused) {
    ActionMap map;
    // kMaxActions zero-filled records of 364 bytes load to exactly that many actions. One record
    // more is refused and leaves the list empty, and the text form with one header more than the
    // limit fails too.
    const size_t limit = ActionMap::kMaxActions;
    EXPECT_TRUE(map.Load(Open(GroupBytes{}.add("ActMap.q7b", Bytes(limit * 364)), "max.q7d")));
    EXPECT_EQ(map.Actions.size(), limit);
    EXPECT_FALSE(
        map.Load(Open(GroupBytes{}.add("ActMap.q7b", Bytes((limit + 1) * 364)), "over.q7d")));
    EXPECT_TRUE(map.Actions.empty());
    std::string text;
    for (size_t i = 0; i <= limit; ++i)
        text += "[Action]\r\n";
    EXPECT_FALSE(map.Load(Open(GroupBytes{}.add("ActMap.txt", text), "overtext.q7d")));
}

// Each action names the one after it, and the last names the first; a later action of the same
// name wins.
TEST_F(DefinitionTest, NextActionsResolveInLongMaps) {
    std::string text;
    // Names cycle through A0 to A1499, so the 2000 actions name A0 to A499 twice, at i and i +
    // 1500. A next action resolves to the later one: action 0's A1 is found at 1501. Action 1999
    // is A499, and its A500 exists only at index 500.
    const int count = 2000;
    for (int i = 0; i < count; ++i)
        text += "[Action]\r\nName=A" + std::to_string(i % 1500) + "\r\nNextAction=A" +
                std::to_string((i + 1) % 1500) + "\r\n";
    ActionMap map;
    ASSERT_TRUE(map.Load(Open(GroupBytes{}.add("ActMap.txt", text))));
    ASSERT_EQ(map.Actions.size(), size_t(count));
    EXPECT_EQ(map.Actions[0].NextActionIndex, 1501) << "A1 is also the 1502nd action";
    EXPECT_EQ(map.Actions[600].NextActionIndex, 601);
    EXPECT_EQ(map.Actions[1499].NextActionIndex, 1500) << "A0 is also the 1501st action";
    EXPECT_EQ(map.Actions[1999].NextActionIndex, 500) << "A500 comes once only";
}

TEST(ActionMapTest, ProcedureIndexMatchesExactly) {
    // The 17 procedure names; each name's index is its position in this list.
    const char* names[] = {"WALK", "FLIGHT", "KNEEL",  "SCALE", "HANGLE", "DIG",
                           "SWIM", "THROW",  "BRIDGE", "BUILD", "PUSH",   "CHOP",
                           "LIFT", "FLOAT",  "ATTACH", "FIGHT", "CONNECT"};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(ActionMap::ProcedureIndex(names[i]), i);
    // Lower case, empty, longer or padded names all give -1, so only an exact, case-sensitive
    // match counts.
    for (const char* other : {"walk", "", "WALKING", "FLOAT "})
        EXPECT_EQ(ActionMap::ProcedureIndex(other), -1) << other;
}

// ---------------------------------------------------------------------------------------------
// Loading a definition

constexpr int kAllFlags =
    DefBitmap | DefScript | DefDescription | DefActionMap | DefIcon | DefRemoveLater;

TEST_F(DefinitionTest, LoadsEverythingTheFlagsAskFor) {
    // The library carries the maker Testlabor, and every load flag is asked for.
    Q7Group& library = Open(GoldenLibrary());
    Q7Def def;
    ASSERT_TRUE(def.Load(library, "Brixo.q7d", kAllFlags, "DE"));
    EXPECT_EQ(IdToText(def.Core.id), "BRXO");
    EXPECT_EQ(FieldText(def.Core.Name), "Brixo");
    EXPECT_EQ(def.Maker, "Testlabor");
    EXPECT_TRUE(def.RemoveLater);
    EXPECT_EQ(def.Script, "#strict\r\nfunc Initialize() { return(1); }\r\n");
    EXPECT_EQ(def.Description, "Ein kleiner Held.  ");
    EXPECT_EQ(def.Actions.Actions.size(), 2u);

    // Graphics.bmp: 64 × 32, rows numbered from the top, odd columns marked with 64.
    ASSERT_TRUE(def.Bitmap);
    ASSERT_EQ(def.Bitmap->width, 64);
    ASSERT_EQ(def.Bitmap->height, 32);
    // A pixel's value is its row number from 1, plus 64 on odd columns: (1,0) gives 1 + 64 = 65,
    // and (0,31) gives 32.
    EXPECT_EQ(def.Bitmap->At(0, 0), 1);
    EXPECT_EQ(def.Bitmap->At(1, 0), 65);
    EXPECT_EQ(def.Bitmap->At(0, 31), 32);
    EXPECT_EQ(def.Bitmap->palette[0], (PaletteColour{0, 255, 0}));
    // The icon: 32 × 16 in the middle of 32 × 32, colour 0 as the magenta key.
    ASSERT_TRUE(def.Icon);
    ASSERT_EQ(def.Icon->width, 32);
    ASSERT_EQ(def.Icon->height, 32);
    EXPECT_EQ(def.Icon->palette[0], kTransparentKey);
    // Rows 0 to 7 and 24 to 31 of the icon lie outside the 16 rows of the picture and hold the key
    // colour 0.
    EXPECT_EQ(def.Icon->At(5, 7), 0);
    EXPECT_EQ(def.Icon->At(5, 8), 2);
    EXPECT_EQ(def.Icon->At(5, 23), 32);
    EXPECT_EQ(def.Icon->At(5, 24), 0);

    Q7Def bare;
    // With no flags, only the core is loaded and every optional part stays empty.
    ASSERT_TRUE(bare.Load(library, "Brixo.q7d", 0, "DE"));
    EXPECT_FALSE(bare.Bitmap || bare.Icon || bare.Script || bare.Description || bare.RemoveLater);
    EXPECT_TRUE(bare.Actions.Actions.empty());
}

TEST_F(DefinitionTest, TakesTheNameOfTheLanguage) {
    Q7Group& library = Open(GoldenLibrary());
    struct Case {
        const char* entry;
        const char* language;
        std::string name;
    };
    // "USA" gives the same name as "US". For Flint, "D" gives the US name and "XX" the
    // 30-character name. Broken keeps its core name in German.
    for (const Case& c :
         {Case{"Brixo.q7d", "DE", "Brixo"}, Case{"Brixo.q7d", "US", "Brick"},
          Case{"Brixo.q7d", "USA", "Brick"}, Case{"Flint.q7d", "DE", "Feuerstein"},
          Case{"Flint.q7d", "US", "Flintstone"}, Case{"Flint.q7d", "XX", std::string(30, 'N')},
          Case{"Flint.q7d", "D", "Flintstone"}, Case{"Broken.q7d", "DE", "Broken"}}) {
        Q7Def def;
        ASSERT_TRUE(def.Load(library, c.entry, 0, c.language)) << c.entry;
        EXPECT_EQ(FieldText(def.Core.Name), c.name) << c.entry << " " << c.language;
    }
}

TEST_F(DefinitionTest, OptionalPartsMayBeMissing) {
    Q7Group& library = Open(GoldenLibrary());
    Q7Def flint;
    ASSERT_TRUE(flint.Load(library, "Flint.q7d", kAllFlags, "US"));
    EXPECT_EQ(flint.Script, "func Hit() {}\r\n"); // only Script.c
    EXPECT_EQ(flint.Description, std::nullopt);   // no DescUS.txt
    EXPECT_TRUE(flint.Actions.Actions.empty());
    ASSERT_TRUE(flint.Bitmap); // no Picture: the top-left Width × Height, here all of it
    EXPECT_EQ(flint.Bitmap->width, 40);
    EXPECT_EQ(flint.Bitmap->height, 20);
    // The same object is loaded again with only the description flag, and the German description
    // replaces the earlier empty one.
    ASSERT_TRUE(flint.Load(library, "Flint.q7d", DefDescription, "DE"));
    EXPECT_EQ(flint.Description, "Ein harter  Stein. ");

    // Without Graphics.bmp the icon is missing, the bitmap fails the load.
    Q7Def broken;
    ASSERT_TRUE(broken.Load(library, "Broken.q7d", DefIcon, "DE"));
    EXPECT_FALSE(broken.Icon);
    EXPECT_FALSE(broken.Load(library, "Broken.q7d", DefBitmap, "DE"));
    // Its ActMap.q7b of 700 bytes fails the load only when the action map is asked for.
    EXPECT_FALSE(broken.Load(library, "Broken.q7d", DefActionMap, "DE"));
}

TEST_F(DefinitionTest, PictureSelectsThePartOfTheGraphics) {
    Q7Def hut;
    ASSERT_TRUE(hut.Load(Open(GoldenLibrary()), "Hut.q7d", DefBitmap | DefIcon, "DE"));
    // sheet gives the golden pixel value of a 40-pixel-wide sheet. With Picture {8,4,16,8} the
    // bitmap's (0,0) is sheet(8,4), that is (4·40+8) % 250 + 1 = 169, and (15,7) is sheet(23,11).
    const auto sheet = [](int x, int y) { return uint8_t((y * 40 + x) % 250 + 1); };
    ASSERT_TRUE(hut.Bitmap);
    ASSERT_EQ(hut.Bitmap->width, 16);
    ASSERT_EQ(hut.Bitmap->height, 8);
    EXPECT_EQ(hut.Bitmap->At(0, 0), sheet(8, 4));
    EXPECT_EQ(hut.Bitmap->At(15, 7), sheet(23, 11));
    ASSERT_TRUE(hut.Icon);
    // The icon doubles the 16 × 8 picture to 32 × 16 and centres it vertically in 32 rows. So icon
    // row 8 is picture row 0, and (31,23) is the picture's last pixel.
    EXPECT_EQ(hut.Icon->At(0, 7), 0);
    EXPECT_EQ(hut.Icon->At(0, 8), sheet(8, 4));
    EXPECT_EQ(hut.Icon->At(31, 23), sheet(23, 11));
}

TEST_F(DefinitionTest, AnEntryThatIsNoDefinitionFails) {
    // A plain file entry named like a definition fails, and so does an entry that is not there.
    Q7Group& library = Open(GoldenLibrary().add("Plain.q7d", "just text"));
    Q7Def def;
    EXPECT_FALSE(def.Load(library, "Plain.q7d", 0, "DE"));
    EXPECT_FALSE(def.Load(library, "Missing.q7d", 0, "DE"));
}

// ---------------------------------------------------------------------------------------------
// The definition list

// Golden folders in name order: Brixo, Broken, Flint, Hut; loaded in that order, newest first.
void ExpectLibraryOrder(const Q7DefList& list) {
    // Index 0 is the newest definition, and the order is the reverse of the load order.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetIndex(IdFromText("HUT1")), 0);
    EXPECT_EQ(list.GetIndex(IdFromText("FLNT")), 1);
    EXPECT_EQ(list.GetIndex(IdFromText("BRKN")), 2);
    EXPECT_EQ(list.GetIndex(IdFromText("BRXO")), 3);
}

TEST_F(DefinitionTest, ListLoadsFolderAndPackedLibrariesNewestFirst) {
    Q7DefList folder;
    // LoadFile takes a folder as well as a packed group file and returns the number of definitions
    // loaded.
    EXPECT_EQ(folder.LoadFile(kObjectsDir, DefIcon | DefDescription, "DE"), 4);
    ExpectLibraryOrder(folder);
    EXPECT_EQ(folder.GetDef(IdFromText("FLNT"))->Description, "Ein harter  Stein. ");

    const std::string path = dir.path("Objects.q7g");
    test::writeGroupFile(path, GoldenLibrary());
    Q7DefList packed;
    EXPECT_EQ(packed.LoadFile(path, DefIcon | DefDescription, "DE"), 4);
    ExpectLibraryOrder(packed);
    EXPECT_EQ(packed.GetDef(IdFromText("BRXO"))->Maker, "Testlabor");

    // With the action map, the broken definition is dropped and the rest load.
    Q7DefList withActions;
    // Broken's 700-byte ActMap.q7b fails only its own load, so 3 of 4 load and BRKN is absent.
    EXPECT_EQ(withActions.LoadFile(path, DefActionMap, "DE"), 3);
    EXPECT_EQ(withActions.GetIndex(IdFromText("BRKN")), -1);
    EXPECT_EQ(withActions.GetDef(IdFromText("HUT1"))->Actions.Actions.size(), 4u);

    Q7DefList none;
    // A missing file loads nothing and leaves the list empty.
    EXPECT_EQ(none.LoadFile(dir.path("Missing.q7g"), 0, "DE"), 0);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(DefinitionTest, ALaterDefinitionReplacesOneWithTheSameId) {
    GroupBytes library;
    library.addChild("A.q7d", TextDefinition("[DefCore]\r\nid=DUPL\r\nName=First\r\n"));
    library.addChild("B.q7d", TextDefinition("[DefCore]\r\nid=OTHR\r\n"));
    library.addChild("C.q7d", TextDefinition("[DefCore]\r\nid=DUPL\r\nName=Second\r\n"));
    Q7DefList list;
    // Load counts three loaded definitions, but C replaces A, so only two remain. The replacement
    // takes the newest place, index 0.
    EXPECT_EQ(list.Load(Open(library), 0, "DE"), 3);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(FieldText(list.GetDef(IdFromText("DUPL"))->Core.Name), "Second");
    EXPECT_EQ(list.GetIndex(IdFromText("DUPL")), 0);

    auto third = std::make_unique<Q7Def>();
    third->Core.Default();
    third->Core.id = IdFromText("OTHR");
    // Adding OTHR replaces B's definition and moves it to the front, so the count stays 2. The new
    // definition keeps the default name.
    list.Add(std::move(third));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetIndex(IdFromText("OTHR")), 0);
    EXPECT_EQ(FieldText(list.GetDef(IdFromText("OTHR"))->Core.Name), "Undefined");
    EXPECT_EQ(list.GetDef(0), nullptr);
    // Id 0 never matches a definition.
    EXPECT_EQ(list.GetIndex(0), -1);
    EXPECT_EQ(list.GetIndex(IdFromText("NONE")), -1);
    EXPECT_EQ(list.GetDef(IdFromText("ZZZZ")), nullptr);
}

// Definitions added again and again, in every order: the list stays newest first and each id
// is found at its place.
TEST_F(DefinitionTest, ManyReplacedDefinitionsKeepTheNewestFirstOrder) {
    Q7DefList list;
    std::vector<std::string> expected; // newest first
    // The id is "D" with the number zero-padded to three digits, so 7 becomes "D007". expected
    // mirrors the list: the id is removed and then put in front.
    const auto add = [&](int number, bool removeLater) {
        auto def = std::make_unique<Q7Def>();
        def->Core.Default();
        const std::string id =
            "D" + std::string(3 - std::to_string(number).size(), '0') + std::to_string(number);
        def->Core.id = IdFromText(id);
        def->RemoveLater = removeLater;
        list.Add(std::move(def));
        std::erase(expected, id);
        expected.insert(expected.begin(), id);
    };
    // Round 0 steps by 7 modulo 300, which reaches each number once since 7 and 300 share no
    // factor. Round 1 runs from 299 down to 0. Round 2 repeats round 0 and marks the 150 even
    // steps for removal.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 300; ++i)
            add(round == 1 ? 299 - i : (i * 7) % 300, round == 2 && i % 2 == 0);
    ASSERT_EQ(list.Count(), 300);
    for (int index = 0; index < 300; ++index) {
        const std::string& id = expected[size_t(index)];
        ASSERT_EQ(IdToText(list.At(index)->Core.id), id) << index;
        ASSERT_EQ(list.GetIndex(IdFromText(id)), index) << id;
        ASSERT_EQ(list.GetDef(IdFromText(id)), list.At(index)) << id;
    }
    EXPECT_EQ(list.RemoveMarked(), 150);
    EXPECT_EQ(list.Count(), 150);
    // expected is pruned of the removed ids, keeping its order, so the remaining ids must sit at
    // consecutive indices from 0.
    std::erase_if(expected,
                  [&](const std::string& id) { return list.GetDef(IdFromText(id)) == nullptr; });
    ASSERT_EQ(expected.size(), 150u);
    for (int index = 0; index < 150; ++index)
        EXPECT_EQ(list.GetIndex(IdFromText(expected[size_t(index)])), index);
}

TEST_F(DefinitionTest, GetDefByIndexCountsOnlyMatchingCategories) {
    Q7DefList list;
    ASSERT_EQ(list.LoadFile(kObjectsDir, 0, "DE"), 4);
    // In list order: Hut 1, Flint 16, Broken 1, Brixo 8.
    struct Case {
        int index;
        int32_t mask;
        const char* id;
    };
    // The index counts only definitions whose category shares a bit with the mask. Mask 1 gives
    // Hut at 0, Broken at 1 and nothing at 2. Mask 8|16 gives Flint and then Brixo. Mask -1
    // matches all four, so index 4 is past the end. Masks 0 and 2 match nothing.
    for (const Case c :
         {Case{0, 1, "HUT1"}, Case{1, 1, "BRKN"}, Case{2, 1, nullptr}, Case{0, 8 | 16, "FLNT"},
          Case{1, 8 | 16, "BRXO"}, Case{3, -1, "BRXO"}, Case{4, -1, nullptr}, Case{-1, -1, nullptr},
          Case{0, 0, nullptr}, Case{0, 2, nullptr}}) {
        const Q7Def* def = list.GetDef(c.index, c.mask);
        if (c.id == nullptr)
            EXPECT_EQ(def, nullptr) << c.index << " " << c.mask;
        else
            EXPECT_EQ(def ? IdToText(def->Core.id) : "none", c.id) << c.index << " " << c.mask;
    }
}

TEST_F(DefinitionTest, RemoveMarkedDropsTheDefinitionsOfARound) {
    Q7DefList list;
    ASSERT_EQ(list.LoadFile(kObjectsDir, DefIcon, "DE"), 4);
    GroupBytes round;
    round.addChild("Own.q7d", TextDefinition("[DefCore]\r\nid=OWN1\r\n"));
    round.addChild("Flint.q7d", TextDefinition("[DefCore]\r\nid=FLNT\r\nName=Round flint\r\n"));
    // Both round definitions load marked for removal. FLNT replaces the folder's Flint, so the
    // count grows only by one, to 5.
    EXPECT_EQ(list.Load(Open(round, "Round.q7s"), DefRemoveLater | DefIcon, "DE"), 2);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(FieldText(list.GetDef(IdFromText("FLNT"))->Core.Name), "Round flint");

    // Removal drops both marked definitions, the replacing FLNT as well, and the folder's Flint
    // does not come back. A second call finds nothing to remove.
    EXPECT_EQ(list.RemoveMarked(), 2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetDef(IdFromText("OWN1")), nullptr);
    EXPECT_EQ(list.GetDef(IdFromText("FLNT")), nullptr);
    EXPECT_EQ(list.GetIndex(IdFromText("HUT1")), 0);
    EXPECT_EQ(list.RemoveMarked(), 0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace brixo
