// Tests of changing and writing groups. Written files are checked with the independent decoder
// of the byte layout, not only by reading them back with the library.
#include "DiskFixtures.h"
#include "FileSizeLimit.h"
#include "GroupBytes.h"
#include "GroupTestHelpers.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixo {
namespace {

using test::Bytes;
using test::DecodedGroup;
using test::decodeGroupFile;
using test::entryNames;
using test::entryText;
using test::GroupBytes;
using test::incompressible;
using test::listFolder;
using test::readFile;
using test::runWithFileSizeLimit;
using test::TempDir;
using test::toBytes;
using test::writeFile;
using test::writeGroupFile;

using Names = std::vector<std::string>;

// put() stamps every prepared group file with this time, so a test can tell from the file time
// whether Close rewrote the file.
constexpr int64_t kOldTime = 1000000000;

// The fixture holds one temporary folder per test. put, decode and contentOf wrap the byte-layout
// helpers so that expectations compare against the independent decoder.
class GroupWriteTest : public ::testing::Test {
protected:
    // Writes a group file from the byte layout and gives it an old modification time.
    std::string put(const std::string& name, const GroupBytes& group) {
        writeGroupFile(dir.path(name), group);
        EXPECT_TRUE(SetFileTime(dir.path(name), kOldTime));
        return dir.path(name);
    }

    // Decodes a written group file; fails the test when it does not follow the layout.
    DecodedGroup decode(const std::string& name) {
        DecodedGroup group = decodeGroupFile(dir.path(name));
        EXPECT_EQ(group.error, "") << name;
        return group;
    }

    std::string contentOf(const DecodedGroup& group, const std::string& name) {
        const auto* entry = group.find(name);
        // A missing entry yields "<missing>", so the comparison fails with readable text instead
        // of touching a null pointer.
        return entry ? std::string(entry->content.begin(), entry->content.end()) : "<missing>";
    }

    TempDir dir;
};

// Five entries with times 100 to 104. The two *.q7o entries sit between the others, so deleting
// them leaves gaps in the middle of the table.
GroupBytes crewGroup() {
    GroupBytes bytes;
    bytes.add("Q7Player.q7b", "player record", 100)
        .add("Jupp.q7o", "crew one", 101)
        .add("Title.txt", "A title", 102)
        .add("Paul.q7o", "crew two", 103)
        .add("Title.bmp", "BM....", 104);
    return bytes;
}

TEST_F(GroupWriteTest, ClosingAGroupThatWasOnlyReadLeavesTheFileUntouched) {
    const std::string path = put("g.q7g", crewGroup());
    const Bytes before = readFile(path);
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    EXPECT_EQ(entryText(group, "Paul.q7o"), "crew two");
    EXPECT_EQ(entryText(group, "Jupp.q7o"), "crew one");
    EXPECT_EQ(group.EntryCount("*.q7o"), 2);
    EXPECT_TRUE(group.SetMaker("Unknown"));           // the same text is no change
    EXPECT_TRUE(group.Sort("Q7Player.q7b|Jupp.q7o")); // already in this order
    // Reading entries, counting, and setting values equal to the current ones all leave the group
    // unchanged. Close then writes nothing: the bytes, the old file time and the folder listing
    // stay as they were.
    EXPECT_FALSE(group.IsChanged());
    EXPECT_TRUE(group.Close());
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(FileTime(path), kOldTime);
    EXPECT_EQ(listFolder(dir.root()), Names{"g.q7g"});
}

TEST_F(GroupWriteTest, CreatingAndClosingWritesAnEmptyGroup) {
    const std::string path = dir.path("new.q7g");
    Q7Group group;
    // The second argument creates the group. A new group counts as changed from the start, so
    // Close writes it even with no entries.
    ASSERT_TRUE(group.Open(path, true));
    EXPECT_EQ(group.Status(), GroupPacked);
    EXPECT_EQ(group.EntryCount(), 0);
    EXPECT_TRUE(group.IsChanged());
    ASSERT_TRUE(group.Close()) << group.GetError();

    const Bytes file = readFile(path);
    ASSERT_GE(file.size(), 10u);
    EXPECT_EQ(file[0], 0x1F);
    EXPECT_EQ(file[1], 0x8B);
    EXPECT_EQ(file[8], 4) << "gzip header should say: fastest compression (level 1)";
    // The decompressed stream is exactly the header size, so nothing follows the header in an
    // empty group.
    EXPECT_EQ(test::gunzip(file).value_or(Bytes()).size(), test::kHeaderBytes);
    const DecodedGroup decoded = decode("new.q7g");
    EXPECT_EQ(decoded.ver1, 1);
    EXPECT_EQ(decoded.ver2, 2);
    EXPECT_EQ(decoded.entryCount, 0);
    EXPECT_EQ(decoded.maker, "Unknown");
    EXPECT_EQ(decoded.password, "");
    EXPECT_EQ(listFolder(dir.root()), Names{"new.q7g"});

    Q7Group again;
    // Reopening with the library shows that the written file is readable, not only laid out as the
    // decoder expects.
    ASSERT_TRUE(again.Open(path));
    EXPECT_EQ(again.EntryCount(), 0);
}

// A group file made new appears only complete, at Close: not while it is being filled, not when
// the disk is full, and never over a file that came under its name meanwhile.
TEST_F(GroupWriteTest, ANewGroupFileAppearsOnlyComplete) {
    const std::string path = dir.path("new.q7g");
    const Bytes big = incompressible(8 * 1024);
    {
        Q7Group group;
        ASSERT_TRUE(group.Open(path, true));
        // While the new group is open, nothing exists under its name yet.
        EXPECT_EQ(listFolder(dir.root()), Names{});
        ASSERT_TRUE(group.AddFromMemory("big.bin", big, false));
        // A file appears at the path before Close. Close refuses to replace it, and the intruder
        // keeps its content.
        writeFile(path, "came meanwhile");
        EXPECT_FALSE(group.Close());
        EXPECT_EQ(group.GetError(), "Close: Target exists");
        EXPECT_EQ(readFile(path), toBytes("came meanwhile"));
        EXPECT_EQ(listFolder(dir.root()), Names{"new.q7g"});
    }
    // Removed so that the second half starts without the intruder file.
    std::filesystem::remove(path);
    // The lambda runs under a 1024-byte file size limit, which the 8 KiB of incompressible data
    // cannot fit under. Close fails with an error starting "AE2S: " and leaves no partial file
    // behind.
    const std::string result = runWithFileSizeLimit(dir, 1024, [&] {
        Q7Group group;
        if (!group.Open(path, true) || !group.AddFromMemory("big.bin", big, false))
            return std::string("setup failed");
        return group.Close() ? std::string("closed") : group.GetError();
    });
    EXPECT_TRUE(result.starts_with("AE2S: ")) << result;
    EXPECT_EQ(listFolder(dir.root()), Names{});
}

// Writing an open group as a new file leaves its own file as it was and never replaces another.
TEST_F(GroupWriteTest, CloseAsNewFileKeepsTheOldFileAndReplacesNothing) {
    const std::string path = put("g.q7g", crewGroup());
    const Bytes before = readFile(path);
    writeFile(dir.path("taken.q7g"), "another file");
    // taken.q7g already exists and must be refused, while copy.q7g is free and must be written. In
    // both cases the source group file is left alone.
    for (const char* target : {"taken.q7g", "copy.q7g"}) {
        SCOPED_TRACE(target);
        Q7Group group;
        ASSERT_TRUE(group.Open(path));
        ASSERT_TRUE(group.DeleteEntry("Jupp.q7o"));
        const bool taken = std::string(target) == "taken.q7g";
        EXPECT_EQ(group.CloseAsNewFile(dir.path(target)), !taken);
        EXPECT_EQ(group.GetError(), taken ? "Close: Target exists" : "No Error");
        EXPECT_EQ(readFile(path), before);
    }
    EXPECT_EQ(readFile(dir.path("taken.q7g")), toBytes("another file"));
    EXPECT_EQ(listFolder(dir.root()), (Names{"copy.q7g", "g.q7g", "taken.q7g"}));
    // The copy holds the group without the deleted Jupp.q7o, with the rest in their original
    // order.
    EXPECT_EQ(decode("copy.q7g").names(),
              (Names{"Q7Player.q7b", "Title.txt", "Paul.q7o", "Title.bmp"}));
}

// An entry deleted by its name is that entry only, whatever characters the name holds.
TEST_F(GroupWriteTest, DeleteEntryTakesTheNameAsItStands) {
    // A name containing ';' next to names that are its parts checks that DeleteEntry does not
    // split on ';' the way Delete does.
    const std::string path = put("g.q7g", GroupBytes{}
                                              .add("A;B.q7o", "a;b", 100)
                                              .add("A.q7o", "a", 101)
                                              .add("B.q7o", "b", 102)
                                              .add("AB.q7o", "ab", 103));
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    // Matching ignores case, so this call removes only "A;B.q7o" and leaves A.q7o, B.q7o and
    // AB.q7o.
    ASSERT_TRUE(group.DeleteEntry("a;b.Q7O"));
    ASSERT_TRUE(group.Close());
    EXPECT_EQ(decode("g.q7g").names(), (Names{"A.q7o", "B.q7o", "AB.q7o"}));
}

TEST_F(GroupWriteTest, WrittenRecordsFollowTheLayout) {
    GroupBytes childBytes;
    childBytes.add("c.txt", "child text", 77);
    writeGroupFile(dir.path("child.q7g"), childBytes);
    writeFile(dir.path("disk.txt"), "from disk");
    ASSERT_TRUE(SetFileTime(dir.path("disk.txt"), 1234567890));
    ASSERT_TRUE(SetFileTime(dir.path("child.q7g"), 1100000000));
    GroupBytes old;
    old.add("stored.txt", "stored text", 555).addChild("stored.q7g", childBytes, 666);
    // The reserved header bytes get a pattern that is not one repeated value, so a rewrite that
    // moved or cleared any of them would not compare equal.
    old.reserved.fill(0x5A);
    old.reserved[0] = 0x01;
    const std::string path = put("g.q7g", old);

    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    // Added from disk without a name, the entry takes the file's name; with a second argument it
    // takes that name instead.
    ASSERT_TRUE(group.Add(dir.path("disk.txt")));
    ASSERT_TRUE(group.Add(dir.path("child.q7g"), "added.q7g"));
    const int64_t before = std::time(nullptr);
    // The last argument says whether the bytes are a group stream: false stores them as plain
    // content, true as a child group.
    ASSERT_TRUE(group.AddFromMemory("memory.bin", Bytes{0, 1, 2, 255}, false));
    ASSERT_TRUE(group.AddFromMemory("memory.q7g", childBytes.stream(), true));
    const int64_t after = std::time(nullptr);
    ASSERT_TRUE(group.Close()) << group.GetError();

    const DecodedGroup decoded = decode("g.q7g");
    // Old entries keep their order, and new ones follow in the order they were added.
    EXPECT_EQ(decoded.names(), (Names{"stored.txt", "stored.q7g", "disk.txt", "added.q7g",
                                      "memory.bin", "memory.q7g"}));
    EXPECT_EQ(decoded.entryCount, 6);
    EXPECT_EQ(decoded.reserved, old.reserved);
    struct Expected {
        std::string name;
        int32_t packed;
        Bytes content;
        int64_t time; // 0: between `before` and `after`
    };
    // A child group file added from disk is stored as its uncompressed stream with packed 1, like
    // one added from memory. Disk entries keep the file time, and memory entries get the current
    // time.
    const std::vector<Expected> expected = {
        {"stored.txt", 0, toBytes("stored text"), 555},
        {"stored.q7g", 1, childBytes.stream(), 666},
        {"disk.txt", 0, toBytes("from disk"), 1234567890},
        {"added.q7g", 1, childBytes.stream(), 1100000000},
        {"memory.bin", 0, Bytes{0, 1, 2, 255}, 0},
        {"memory.q7g", 1, childBytes.stream(), 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const auto* entry = decoded.find(e.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->packed, e.packed);
        EXPECT_EQ(entry->content, e.content);
        // The size field equals the stored content length, for child streams as well as plain
        // content.
        EXPECT_EQ(entry->size, int32_t(e.content.size()));
        if (e.time != 0) {
            EXPECT_EQ(entry->time, e.time);
        } else {
            EXPECT_TRUE(entry->time >= before && entry->time <= after) << entry->time;
        }
    }
    // Close leaves no temporary file beside the group.
    EXPECT_EQ(listFolder(dir.root()), (Names{"child.q7g", "disk.txt", "g.q7g"}));
}

TEST_F(GroupWriteTest, AddingTheSameNameTwiceKeepsTheSecondContent) {
    writeFile(dir.path("first.txt"), "first scenario");
    writeFile(dir.path("second.txt"), "second");
    const std::string path = put("round.q7s", GroupBytes{}.add("Scenario.txt", "stored"));
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    // Names match without regard to case, so the second Add replaces the first entry, and the
    // stored name takes the later spelling.
    ASSERT_TRUE(group.Add(dir.path("first.txt"), "Scenario.txt"));
    ASSERT_TRUE(group.Add(dir.path("second.txt"), "SCENARIO.TXT"));
    EXPECT_EQ(group.EntryCount(), 1);
    ASSERT_TRUE(group.Close()) << group.GetError();
    const DecodedGroup decoded = decode("round.q7s");
    EXPECT_EQ(decoded.names(), Names{"SCENARIO.TXT"});
    EXPECT_EQ(contentOf(decoded, "SCENARIO.TXT"), "second");
}

TEST_F(GroupWriteTest, DeletingAllCrewAndAddingNewOnesBeforeOneClose) {
    const std::string path = put("Zavize.q7p", crewGroup());
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    // Both *.q7o entries go, leaving three. The new crew entries are appended after the survivors,
    // so the decoded order ends with Jupp.q7o and Zoe.q7o, although Jupp.q7o was second before.
    ASSERT_TRUE(group.Delete("*.q7o"));
    EXPECT_EQ(group.EntryCount(), 3);
    ASSERT_TRUE(group.AddFromMemory("Jupp.q7o", toBytes("new crew one"), false));
    ASSERT_TRUE(group.AddFromMemory("Zoe.q7o", toBytes("new crew two"), false));
    EXPECT_EQ(group.EntryCount("*.q7o"), 2);
    ASSERT_TRUE(group.Close()) << group.GetError();
    const DecodedGroup decoded = decode("Zavize.q7p");
    EXPECT_EQ(decoded.entryCount, 5);
    EXPECT_EQ(decoded.names(),
              (Names{"Q7Player.q7b", "Title.txt", "Title.bmp", "Jupp.q7o", "Zoe.q7o"}));
    EXPECT_EQ(contentOf(decoded, "Jupp.q7o"), "new crew one");
    EXPECT_EQ(contentOf(decoded, "Title.bmp"), "BM....");
}

TEST_F(GroupWriteTest, DeleteTakesSeveralPatterns) {
    const std::string path = put("round.q7s", crewGroup());
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    // ';' separates patterns, so both titles are deleted in one call.
    ASSERT_TRUE(group.Delete("Title.txt;Title.bmp"));
    ASSERT_TRUE(group.Delete("nothing.here")) << "no match is no failure";
    ASSERT_TRUE(group.Close()) << group.GetError();
    EXPECT_EQ(decode("round.q7s").names(), (Names{"Q7Player.q7b", "Jupp.q7o", "Paul.q7o"}));
}

TEST_F(GroupWriteTest, SortOrdersByTheFirstMatchingPattern) {
    GroupBytes bytes;
    bytes.add("B2", "b2 content").add("X", "x").add("A1", "a1!").add("B1", "b1 content here");
    const std::string path = put("g.q7g", bytes);
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    // An empty pattern list is refused.
    EXPECT_FALSE(group.Sort(""));
    // Entries are placed by the first pattern they match, keeping their old order within each
    // pattern, and unmatched ones go last: A1, then B2 before B1 as they stood, then X.
    ASSERT_TRUE(group.Sort("A*|B*"));
    EXPECT_TRUE(group.IsChanged());
    EXPECT_EQ(entryNames(group), (Names{"A1", "B2", "B1", "X"}));
    ASSERT_TRUE(group.Close()) << group.GetError();

    const DecodedGroup decoded = decode("g.q7g");
    EXPECT_EQ(decoded.names(), (Names{"A1", "B2", "B1", "X"}));
    std::vector<int32_t> offsets;
    for (const auto& entry : decoded.entries)
        offsets.push_back(entry.offset);
    // Offsets follow the new order. A1 "a1!" is 3 bytes at 0, B2 "b2 content" is 10 bytes at 3,
    // and B1 is 15 bytes at 13, so X starts at 28.
    EXPECT_EQ(offsets, (std::vector<int32_t>{0, 3, 13, 28}));
    EXPECT_EQ(contentOf(decoded, "A1"), "a1!");
    EXPECT_EQ(contentOf(decoded, "B1"), "b1 content here");
    EXPECT_EQ(contentOf(decoded, "X"), "x");
}

TEST_F(GroupWriteTest, NamesAreFoundAfterEveryKindOfChange) {
    // Looking up a name must give what comparing it with every entry gives, also after sorting,
    // deleting and adding again, and when a damaged table holds a name with a '*'.
    for (const bool withStarName : {false, true}) {
        SCOPED_TRACE(withStarName ? "a name with '*' in the table" : "plain names");
        GroupBytes bytes;
        bytes.add("b.txt", "b").add("a.bmp", "a bitmap").add("Jupp.q7o", "jupp");
        // A '*' in a stored name must be matched literally by name lookups, not taken as a
        // wildcard.
        if (withStarName)
            bytes.add("x*.dat", "star");
        Q7Group group;
        ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
        ASSERT_TRUE(group.Sort("*.q7o|*.bmp"));
        // The direct lookup and AccessEntry must reach the same entry, whatever case the name is
        // given in.
        EXPECT_EQ(group.FindEntry("JUPP.Q7O"), group.AccessEntry("jupp.q7o"));
        EXPECT_EQ(entryText(group, "A.BMP"), "a bitmap");
        ASSERT_TRUE(group.Delete("b.txt"));
        EXPECT_EQ(group.FindEntry("b.txt"), nullptr);
        EXPECT_EQ(group.EntryCount("B.TXT"), 0);
        // Re-adding under another case replaces the entry. B.txt takes the place of the deleted
        // b.txt and jupp.Q7O replaces Jupp.q7o, so *.q7o counts 1.
        ASSERT_TRUE(group.AddFromMemory("B.txt", toBytes("new b"), false));
        ASSERT_TRUE(group.AddFromMemory("jupp.Q7O", toBytes("new jupp"), false));
        EXPECT_EQ(group.EntryCount("*.q7o"), 1);
        ASSERT_NE(group.FindEntry("b.TXT"), nullptr);
        EXPECT_EQ(group.FindEntry("b.TXT")->FileName, "B.txt");
        // A search for one name ends after its one match.
        group.ResetSearch();
        EXPECT_NE(group.FindNextEntry("jupp.q7o"), nullptr);
        EXPECT_EQ(group.FindNextEntry("jupp.q7o"), nullptr);
        ASSERT_TRUE(group.Close()) << group.GetError();
        // Sorting put Jupp.q7o first, a.bmp second and the unmatched names last. Jupp.q7o is then
        // replaced and both re-added names are appended, so a.bmp (and x*.dat) lead.
        const Names expected = withStarName ? Names{"a.bmp", "x*.dat", "B.txt", "jupp.Q7O"}
                                            : Names{"a.bmp", "B.txt", "jupp.Q7O"};
        EXPECT_EQ(decode("g.q7g").names(), expected);
    }
}

TEST_F(GroupWriteTest, CreateReplacesAnOldGroupOnlyWhenClosed) {
    const std::string path = put("round.q7s", crewGroup());
    const Bytes old = readFile(path);
    Q7Group group;
    // Create starts an empty group over an existing path. The old file stays untouched until Close
    // replaces it.
    ASSERT_TRUE(group.Create(path));
    EXPECT_EQ(group.EntryCount(), 0);
    ASSERT_TRUE(group.AddFromMemory("Scenario.txt", toBytes("[Head]"), false));
    EXPECT_EQ(readFile(path), old) << "nothing is written before Close";
    ASSERT_TRUE(group.Close()) << group.GetError();
    const DecodedGroup decoded = decode("round.q7s");
    EXPECT_EQ(decoded.names(), Names{"Scenario.txt"});
    EXPECT_EQ(listFolder(dir.root()), Names{"round.q7s"}) << "no temporary file is left";

    // A folder path cannot be created as a group file.
    EXPECT_FALSE(group.Create(dir.root()));
    EXPECT_EQ(group.GetError(), "Create: Is a folder");
}

TEST_F(GroupWriteTest, AGroupBuiltInMemoryGivesItsStream) {
    writeFile(dir.path("disk.txt"), "from disk");
    const std::string stored = put("stored.q7g", GroupBytes{}.add("old.txt", "stored text"));
    Q7Group inner;
    // The group has no file behind it. CloseToMemory hands back its uncompressed stream and leaves
    // the group closed.
    inner.OpenInMemory();
    // The last argument sets the entry time, here 4242, in place of the current time.
    ASSERT_TRUE(inner.AddFromMemory("a.txt", toBytes("alpha"), false, 4242));
    ASSERT_TRUE(inner.Add(dir.path("disk.txt")));
    std::vector<uint8_t> stream;
    ASSERT_TRUE(inner.CloseToMemory(stream)) << inner.GetError();
    EXPECT_EQ(inner.Status(), GroupClosed);
    const DecodedGroup decoded = test::decodeGroupStream(stream);
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.names(), (Names{"a.txt", "disk.txt"}));
    EXPECT_EQ(decoded.entries[0].time, 4242);
    EXPECT_EQ(contentOf(decoded, "disk.txt"), "from disk");

    // The stream goes into a group file as a child group and reads back through it.
    Q7Group outer;
    ASSERT_TRUE(outer.Open(stored));
    ASSERT_TRUE(outer.AddFromMemory("inner.q7g", stream, true));
    ASSERT_TRUE(outer.Close()) << outer.GetError();
    Q7Group child;
    // A path running through the outer file opens the child entry as a group of its own.
    ASSERT_TRUE(child.Open(stored + "/inner.q7g")) << child.GetError();
    EXPECT_EQ(entryText(child, "a.txt"), "alpha");
    EXPECT_EQ(entryText(child, "disk.txt"), "from disk");
}

// Items named like temporary files are written through temporary names other than their own:
// a group that is replaced, a new group, one closed under a new name and an extracted file.
TEST_F(GroupWriteTest, ItemsNamedLikeTemporaryFilesAreStillWrittenSafely) {
    // The group's own name has the form of a temporary name, ~q7 plus three digits, the form
    // CloseRefusesToOverwriteWhenEveryTemporaryNameIsTaken fills. Close must still replace the
    // file and leave no other file behind.
    const std::string path = put("Zavize.~q7000", crewGroup());
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    ASSERT_TRUE(group.AddFromMemory("new.txt", toBytes("new"), false));
    ASSERT_TRUE(group.Close()) << group.GetError();
    const DecodedGroup decoded = decode("Zavize.~q7000");
    EXPECT_EQ(decoded.entryCount, 6);
    EXPECT_EQ(contentOf(decoded, "new.txt"), "new");
    EXPECT_EQ(contentOf(decoded, "Paul.q7o"), "crew two");
    EXPECT_EQ(listFolder(dir.root()), Names{"Zavize.~q7000"});

    Q7Group created;
    // The same holds for a new group, a copy under a new name and an extracted file, each named
    // like a temporary name.
    ASSERT_TRUE(created.Create(dir.path("Neu.~q7000")));
    ASSERT_TRUE(created.AddFromMemory("a.txt", toBytes("a"), false));
    ASSERT_TRUE(created.Close()) << created.GetError();
    Q7Group renamed;
    ASSERT_TRUE(renamed.Open(path));
    ASSERT_TRUE(renamed.CloseAsNewFile(dir.path("Kopie.~q7001"))) << renamed.GetError();
    Q7Group source;
    ASSERT_TRUE(source.Open(path));
    ASSERT_TRUE(source.Extract("new.txt", dir.path("Aus.~q7002"))) << source.GetError();
    source.Close();
    EXPECT_EQ(contentOf(decode("Neu.~q7000"), "a.txt"), "a");
    EXPECT_EQ(decode("Kopie.~q7001").entryCount, 6);
    EXPECT_EQ(readFile(dir.path("Aus.~q7002")), toBytes("new"));
    // Only these four files exist, so no temporary file was left behind and none of the items was
    // taken for one.
    EXPECT_EQ(listFolder(dir.root()),
              (Names{"Aus.~q7002", "Kopie.~q7001", "Neu.~q7000", "Zavize.~q7000"}));
}

TEST_F(GroupWriteTest, HeaderTextsMarkTheGroupChangedOnlyWhenTheyDiffer) {
    struct Case {
        const char* label;
        std::function<bool(Q7Group&)> change;
        bool changed;
        std::string maker;
        std::string password;
    };
    // Each case starts from a group with maker Tarnhill and password pw. Only a real difference
    // marks the group changed, and a 40-character maker is cut to 30.
    const std::vector<Case> cases = {
        {"same maker", [](Q7Group& g) { return g.SetMaker("Tarnhill"); }, false, "Tarnhill", "pw"},
        {"same password", [](Q7Group& g) { return g.SetPassword("pw"); }, false, "Tarnhill", "pw"},
        {"new maker", [](Q7Group& g) { return g.SetMaker("Zavize"); }, true, "Zavize", "pw"},
        {"new password", [](Q7Group& g) { return g.SetPassword("secret"); }, true, "Tarnhill",
         "secret"},
        {"cleared password", [](Q7Group& g) { return g.SetPassword(""); }, true, "Tarnhill", ""},
        {"maker cut to 30", [](Q7Group& g) { return g.SetMaker(std::string(40, 'm')); }, true,
         std::string(30, 'm'), "pw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GroupBytes bytes;
        bytes.maker = "Tarnhill";
        bytes.password = "pw";
        bytes.reserved.fill(0xA5);
        bytes.add("x.txt", "x");
        const std::string path = put("g.q7g", bytes);
        Q7Group group;
        ASSERT_TRUE(group.Open(path));
        EXPECT_TRUE(c.change(group));
        EXPECT_EQ(group.IsChanged(), c.changed);
        EXPECT_EQ(group.GetMaker(), c.maker);
        ASSERT_TRUE(group.Close()) << group.GetError();
        // An unchanged group is not rewritten, so its file keeps kOldTime.
        EXPECT_EQ(FileTime(path) != kOldTime, c.changed);
        const DecodedGroup decoded = decode("g.q7g");
        EXPECT_EQ(decoded.maker, c.maker);
        EXPECT_EQ(decoded.password, c.password);
        // The reserved bytes and the entry survive every rewrite.
        EXPECT_EQ(decoded.reserved, bytes.reserved);
        EXPECT_EQ(contentOf(decoded, "x.txt"), "x");
    }
}

TEST_F(GroupWriteTest, ExtractWritesEntriesWithTheirTimes) {
    GroupBytes child;
    child.add("c.txt", "child text", 99);
    GroupBytes bytes;
    bytes.add("plain.txt", "plain text", 1111111111).addChild("child.q7g", child, 1222222222);
    const std::string path = put("g.q7g", bytes);
    std::filesystem::create_directory(dir.path("out"));
    // A longer file already at the target must be replaced wholly, leaving no tail of the old
    // text.
    writeFile(dir.path("out/plain.txt"), "an older, longer file that gets replaced");

    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    // With a folder as target, every matching entry is written into it under its own name and
    // given its stored time.
    ASSERT_TRUE(group.Extract("*.*", dir.path("out"))) << group.GetError();
    EXPECT_EQ(readFile(dir.path("out/plain.txt")), toBytes("plain text"));
    EXPECT_EQ(FileTime(dir.path("out/plain.txt")), 1111111111);
    EXPECT_EQ(FileTime(dir.path("out/child.q7g")), 1222222222);
    EXPECT_EQ(listFolder(dir.path("out")), (Names{"child.q7g", "plain.txt"}));

    // An extracted child group is a compressed group file of its own.
    const Bytes extracted = readFile(dir.path("out/child.q7g"));
    ASSERT_GE(extracted.size(), 2u);
    EXPECT_EQ(extracted[0], 0x1F);
    EXPECT_EQ(extracted[1], 0x8B);
    // The extracted child is gzip-compressed and decodes as a group file on its own.
    EXPECT_EQ(decodeGroupFile(dir.path("out/child.q7g")).error, "");
    Q7Group opened;
    ASSERT_TRUE(opened.Open(dir.path("out/child.q7g")));
    EXPECT_EQ(entryText(opened, "c.txt"), "child text");

    // A target that is not a folder is the destination itself.
    ASSERT_TRUE(group.Extract("plain.txt", dir.path("renamed.txt")));
    EXPECT_EQ(readFile(dir.path("renamed.txt")), toBytes("plain text"));
    // Without target, the entry goes into the current directory.
    const auto current = std::filesystem::current_path();
    // Extract with no target writes into the current directory. The working directory is restored
    // right after the call, so no later step runs inside the temporary folder.
    std::filesystem::current_path(dir.path("out"));
    std::filesystem::remove(dir.path("out/plain.txt"));
    // The entry name is matched without regard to case.
    const bool extracted2 = group.Extract("PLAIN.TXT");
    std::filesystem::current_path(current);
    EXPECT_TRUE(extracted2);
    EXPECT_EQ(readFile(dir.path("out/plain.txt")), toBytes("plain text"));
    // Extracting, even repeatedly, never marks the group changed.
    EXPECT_FALSE(group.IsChanged());
}

TEST_F(GroupWriteTest, ChangesToAChildGroupAreNotWritten) {
    GroupBytes bytes;
    bytes.addChild("child.q7g", GroupBytes{}.add("c.txt", "c"));
    const std::string path = put("g.q7g", bytes);
    const Bytes before = readFile(path);
    Q7Group child;
    // The child is opened through the parent's path. Its change is accepted and Close succeeds,
    // yet the parent file keeps its bytes and its time.
    ASSERT_TRUE(child.Open(path + "/child.q7g"));
    ASSERT_TRUE(child.AddFromMemory("new.txt", toBytes("new"), false));
    EXPECT_TRUE(child.Close());
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(FileTime(path), kOldTime);
}

TEST_F(GroupWriteTest, AFolderGroupChangesTheDiskAtOnce) {
    // Opening a folder gives a group whose changes reach the disk at each call, not at Close.
    const std::string folder = dir.path("round");
    std::filesystem::create_directories(folder + "/old.q7s");
    writeFile(folder + "/old.q7s/x.txt", "x");
    writeFile(folder + "/Title.txt", "title");
    writeFile(dir.path("disk.txt"), "from disk");
    Q7Group group;
    ASSERT_TRUE(group.Open(folder));
    // The Latin-1 name byte 0xFC is written to disk as the UTF-8 bytes C3 BC.
    ASSERT_TRUE(group.Add(dir.path("disk.txt"), "J\xFCrgen.txt"));
    EXPECT_EQ(readFile(folder + "/J\xC3\xBCrgen.txt"), toBytes("from disk"));
    ASSERT_TRUE(group.AddFromMemory("plain.bin", toBytes("plain"), false));
    EXPECT_EQ(readFile(folder + "/plain.bin"), toBytes("plain"));
    const GroupBytes child = GroupBytes{}.add("c.txt", "c");
    // A child stream added to a folder group becomes a gzip file holding that stream.
    ASSERT_TRUE(group.AddFromMemory("child.q7g", child.stream(), true));
    EXPECT_EQ(test::gunzip(readFile(folder + "/child.q7g")), child.stream());
    // Delete also removes the subfolder old.q7s together with its content.
    ASSERT_TRUE(group.Delete("Title.txt;old.q7s"));
    EXPECT_EQ(listFolder(folder), (Names{"J\xC3\xBCrgen.txt", "child.q7g", "plain.bin"}));
    std::filesystem::create_directory(dir.path("out"));
    ASSERT_TRUE(group.Extract("*.bin", dir.path("out")));
    EXPECT_EQ(readFile(dir.path("out/plain.bin")), toBytes("plain"));
    EXPECT_TRUE(group.Close());
}

// Each case makes Close fail in its own way. `prepare` changes the open group, and damagedEntry
// makes the old group claim more data for big.txt than it holds.
struct CloseFailure {
    const char* text;
    bool damagedEntry; // the old group holds an entry whose Size exceeds its data
    std::function<void(Q7Group&, const TempDir&)> prepare;
};

// A Close that fails while writing leaves the old file as it was and no temporary file.
TEST_F(GroupWriteTest, AFailedCloseKeepsTheOldGroup) {
    // Adds a 5000-byte disk file and then changes it with `after`, so the failure shows only when
    // Close reads the file.
    const auto addDisk = [](const char* name, std::function<void(const std::string&)> after) {
        return [name, after](Q7Group& group, const TempDir& dir) {
            writeFile(dir.path(name), std::string(5000, 'd'));
            ASSERT_TRUE(group.Add(dir.path(name)));
            after(dir.path(name));
        };
    };
    // Missing and shrunk files fail when Close opens or reads them, and a folder is accepted by
    // Add but refused at Close. With the damaged entry, copying the old entries fails, and
    // deleting big.txt fails at setting the file pointer.
    const std::vector<CloseFailure> cases = {
        {"AE2S: Cannot open on-disk file", false,
         addDisk("gone.txt", [](const std::string& p) { std::filesystem::remove(p); })},
        {"AE2S: Cannot read on-disk file", false,
         addDisk("shrunk.txt", [](const std::string& p) { writeFile(p, "short"); })},
        {"AE2S: Cannot add directory to group file", false,
         [](Q7Group& group, const TempDir& dir) {
             std::filesystem::create_directory(dir.path("folder"));
             ASSERT_TRUE(group.Add(dir.path("folder")));
         }},
        {"AE2S: Cannot read entry from group file", true,
         [](Q7Group& group, const TempDir&) {
             ASSERT_TRUE(group.AddFromMemory("m.txt", toBytes("m"), false));
         }},
        {"AE2S: Cannot set file pointer", true,
         [](Q7Group& group, const TempDir&) { ASSERT_TRUE(group.Delete("big.txt")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A separate temporary folder per case keeps the files of one case out of the listings of
        // the next.
        TempDir local;
        GroupBytes bytes;
        bytes.add("a.txt", "a").add("big.txt", "claims more than it has").add("z.txt", "z");
        if (c.damagedEntry)
            bytes.entries[1].size = 100000;
        writeGroupFile(local.path("g.q7g"), bytes);
        const Bytes before = readFile(local.path("g.q7g"));
        const auto itemsBefore = listFolder(local.root());
        Q7Group group;
        ASSERT_TRUE(group.Open(local.path("g.q7g")));
        c.prepare(group, local);
        // The listing after prepare is the reference, since prepare may add or remove disk files
        // of its own.
        const auto itemsPrepared = listFolder(local.root());
        EXPECT_FALSE(group.Close());
        EXPECT_EQ(group.GetError(), c.text);
        EXPECT_EQ(readFile(local.path("g.q7g")), before);
        EXPECT_EQ(listFolder(local.root()), itemsPrepared) << "a temporary file was left";
        // After the failed Close the group stays open and still reads its old file.
        EXPECT_EQ(entryText(group, "a.txt"), "a") << "the group stays open on its old file";
    }
}

TEST_F(GroupWriteTest, AFailingDiskWriteKeepsTheOldGroup) {
    const std::string path = put("g.q7g", crewGroup());
    const Bytes before = readFile(path);
    // 2 MiB of incompressible data cannot fit under the 256 KiB limit, so writing runs out of room
    // during Close.
    const Bytes noise = incompressible(2 << 20);
    writeFile(dir.path("noise.bin"), noise);
    struct Case {
        const char* text;
        std::function<bool(Q7Group&)> add;
    };
    // Disk entries and memory entries fail with different texts.
    const std::vector<Case> cases = {
        {"AE2S: Cannot write to target file",
         [&](Q7Group& g) { return g.Add(dir.path("noise.bin")); }},
        {"AE2S: writing error", [&](Q7Group& g) { return g.AddFromMemory("n.bin", noise, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string error = runWithFileSizeLimit(dir, 256 * 1024, [&] {
            Q7Group group;
            if (!group.Open(path) || !c.add(group))
                return std::string("setup failed");
            return group.Close() ? std::string("closed") : group.GetError();
        });
        EXPECT_EQ(error, c.text);
        EXPECT_EQ(readFile(path), before);
        // The old file is kept, and no temporary file is left beside it.
        EXPECT_EQ(listFolder(dir.root()), (Names{"g.q7g", "noise.bin"}));
    }
}

TEST_F(GroupWriteTest, CloseRefusesToOverwriteWhenEveryTemporaryNameIsTaken) {
    const std::string path = put("g.q7g", crewGroup());
    const Bytes before = readFile(path);
    // Fills every temporary name, g.~q7000 to g.~q7999 and g.q7g.~q7000 to g.q7g.~q7999. That
    // makes 2000 files, which with g.q7g gives the 2001 items checked at the end.
    for (int i = 0; i <= 999; ++i) {
        char ext[8];
        std::snprintf(ext, sizeof ext, "~q7%03d", i);
        writeFile(dir.path("g." + std::string(ext)), "unrelated");
        writeFile(dir.path("g.q7g." + std::string(ext)), "unrelated");
    }
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    ASSERT_TRUE(group.Delete("*.q7o"));
    // With no free temporary name, Close fails rather than overwriting one.
    EXPECT_FALSE(group.Close());
    EXPECT_EQ(group.GetError(), "Close: ...");
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(readFile(dir.path("g.~q7999")), toBytes("unrelated"));
    EXPECT_EQ(listFolder(dir.root()).size(), 2001u);
}

TEST_F(GroupWriteTest, CloseFailsInAReadOnlyFolder) {
    // Root is not stopped by the folder permissions, so Close would not fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from writing";
    std::filesystem::create_directory(dir.path("ro"));
    const std::string path = put("ro/g.q7g", crewGroup());
    const Bytes before = readFile(path);
    // 0555 removes write permission from the folder, so no file can be created in it.
    ASSERT_EQ(chmod(dir.path("ro").c_str(), 0555), 0);
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    ASSERT_TRUE(group.Delete("*.q7o"));
    EXPECT_FALSE(group.Close());
    EXPECT_EQ(group.GetError(), "Close: ...");
    EXPECT_EQ(readFile(path), before);
}

TEST_F(GroupWriteTest, AddAndExtractErrorsGiveTheirTexts) {
    const std::string path = put("g.q7g", crewGroup());
    std::filesystem::create_directories(dir.path("folder"));
    writeFile(dir.path("folder/f.txt"), "f");
    Q7Group group;
    ASSERT_TRUE(group.Open(path));
    Q7Group folder;
    ASSERT_TRUE(folder.Open(dir.path("folder")));
    struct Case {
        std::string text;
        Q7Group* group;
        std::function<bool(Q7Group&)> action;
    };
    // Each case pairs an expected error text with the group the action runs on. The last case uses
    // the folder group, whose Extract fails with its own text.
    const std::vector<Case> cases = {
        {"Add: File not found", &group, [&](Q7Group& g) { return g.Add(dir.path("missing.txt")); }},
        {"Add: Invalid entry name", &group,
         [](Q7Group& g) { return g.AddFromMemory("a/b.txt", toBytes("x"), false); }},
        {"Add: Invalid entry name", &group,
         [](Q7Group& g) { return g.AddFromMemory("..", Bytes{}, false); }},
        {"Extract: Cannot create target file", &group,
         [&](Q7Group& g) { return g.Extract("Title.txt", dir.path("missing/Title.txt")); }},
        {"Extract: Cannot copy item", &folder,
         [&](Q7Group& g) { return g.Extract("f.txt", dir.path("missing/f.txt")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(c.action(*c.group));
        EXPECT_EQ(c.group->GetError(), c.text);
    }
    // None of the failed actions marks the group changed, and none creates the missing folder.
    EXPECT_FALSE(group.IsChanged());
    EXPECT_FALSE(FileExists(dir.path("missing")));
}

} // namespace
} // namespace brixo
