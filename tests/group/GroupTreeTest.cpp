// Tests of packing folder trees into groups, unpacking groups and verifying nested groups.
#include "GroupTree.h"

#include "DiskFixtures.h"
#include "GroupBytes.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace brixo::test {
namespace {
namespace fs = std::filesystem;

constexpr int32_t kTime1 = 1000000000;
constexpr int32_t kTime2 = 1200000000;

// Each test gets its own temporary folder. The helpers take paths relative to it and leave the
// library's error text in `error`, which is cleared first so that a stale text from an earlier
// call cannot pass for the new one.
class GroupTreeTest : public ::testing::Test {
protected:
    bool Pack(const std::string& folder, const std::string& group) {
        error.clear();
        return PackFolder(dir.path(folder), dir.path(group), error);
    }
    // Unpack and Verify open the group first. A failed Open reports the group's own error and
    // never reaches the tree function.
    bool Unpack(const std::string& group, const std::string& folder) {
        Q7Group opened;
        if (!opened.Open(dir.path(group))) {
            error = opened.GetError();
            return false;
        }
        error.clear();
        return UnpackGroup(opened, dir.path(folder), error);
    }
    bool Verify(const std::string& group) {
        Q7Group opened;
        if (!opened.Open(dir.path(group))) {
            error = opened.GetError();
            return false;
        }
        error.clear();
        return VerifyGroup(opened, error);
    }
    // Names in the folder, so that a test sees leftover temporary files.
    std::vector<std::string> Listing(const std::string& folder = "") {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(dir.path(folder)))
            names.push_back(item.path().filename().string());
        // Sorted because directory_iterator gives the names in no defined order, and the tests
        // compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    std::string error;
};

TEST_F(GroupTreeTest, PackWritesSortedLatin1EntriesAndChildGroups) {
    // Folders are given with a trailing '/'. An empty folder and a name with a non-ASCII letter
    // check that folders become child groups and that names are stored as Latin-1.
    WriteTree(dir.path("Round"), {{"b.txt", "bee", kTime1},
                                  {"Crew/", "", kTime2},
                                  {"Crew/Jürgen.q7o", "crew", kTime1},
                                  {"Crew/Empty/", "", kTime1},
                                  {"A.txt", "a", kTime2}});
    ASSERT_TRUE(Pack("Round", "Round.q7g")) << error;

    const DecodedGroup group = decodeGroupFile(dir.path("Round.q7g"));
    ASSERT_EQ(group.error, "");
    EXPECT_EQ(group.maker, "Unknown");
    // Entries are sorted by byte value, so uppercase 'A' and 'C' come before lowercase 'b'. The
    // folder is stored without its slash.
    EXPECT_EQ(group.names(), (std::vector<std::string>{"A.txt", "Crew", "b.txt"}));
    EXPECT_EQ(group.find("b.txt")->content, toBytes("bee"));
    EXPECT_EQ(group.find("b.txt")->time, kTime1);
    const DecodedEntry* crew = group.find("Crew");
    // packed 1 marks a child group, which carries the folder's own time, kTime2, not the time of
    // its contents.
    EXPECT_EQ(crew->packed, 1);
    EXPECT_EQ(crew->time, kTime2);

    const DecodedGroup child = decodeGroupStream(crew->content);
    ASSERT_EQ(child.error, "");
    // The UTF-8 'ü' is stored as the single Latin-1 byte 0xFC. The empty folder also becomes a
    // child group, one with no entries.
    EXPECT_EQ(child.names(), (std::vector<std::string>{"Empty", "J\xFCrgen.q7o"}));
    EXPECT_EQ(child.find("Empty")->packed, 1);
    EXPECT_EQ(decodeGroupStream(child.find("Empty")->content).entries.size(), 0u);
    // Only the source folder and the output remain, so packing left no temporary file.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Round", "Round.q7g"}));
}

// The target already holds Stale.txt; after packing only the folder's entry is in it.
TEST_F(GroupTreeTest, PackReplacesAnOldGroupWithoutMergingIt) {
    GroupBytes stale;
    stale.add("Stale.txt", "old");
    writeGroupFile(dir.path("Round.q7g"), stale);
    WriteTree(dir.path("Round"), {{"New.txt", "new", kTime1}});
    ASSERT_TRUE(Pack("Round", "Round.q7g")) << error;
    EXPECT_EQ(decodeGroupFile(dir.path("Round.q7g")).names(), std::vector<std::string>{"New.txt"});
}

// The output lies inside the folder being packed. Neither the stale old output nor the new one
// becomes an entry of itself.
TEST_F(GroupTreeTest, PackInsideTheFolderLeavesOutItsOwnOutput) {
    WriteTree(dir.path("Round"), {{"Title.txt", "t", kTime1}});
    GroupBytes stale;
    stale.add("Stale.txt", "old");
    writeGroupFile(dir.path("Round/Round.q7g"), stale);
    ASSERT_TRUE(Pack("Round", "Round/Round.q7g")) << error;
    EXPECT_EQ(decodeGroupFile(dir.path("Round/Round.q7g")).names(),
              std::vector<std::string>{"Title.txt"});
    EXPECT_EQ(Listing("Round"), (std::vector<std::string>{"Round.q7g", "Title.txt"}));
}

TEST_F(GroupTreeTest, PackLeavesOutLinkedFolders) {
    WriteTree(dir.path("Round"), {{"Sub/x.txt", "x", kTime1}});
    // Loop points back up to Round, so following it would recurse without end and it is left out.
    // y.txt links to a file and is packed as a normal entry.
    fs::create_directory_symlink("..", dir.path("Round/Sub/Loop"));
    fs::create_symlink("x.txt", dir.path("Round/Sub/y.txt"));
    ASSERT_TRUE(Pack("Round", "Round.q7g")) << error;
    const DecodedGroup sub =
        decodeGroupStream(decodeGroupFile(dir.path("Round.q7g")).find("Sub")->content);
    EXPECT_EQ(sub.names(), (std::vector<std::string>{"x.txt", "y.txt"}));
}

TEST_F(GroupTreeTest, PackRefusesNamesAGroupCannotHoldAndKeepsTheOldFile) {
    GroupBytes old;
    old.add("Old.txt", "old");
    writeGroupFile(dir.path("Round.q7g"), old);
    const Bytes before = readFile(dir.path("Round.q7g"));
    // Each case pairs a tree with the prefix its error must start with, the path of the offending
    // item: a name outside Latin-1, a backslash, a '*', and two names in one folder that differ
    // only in case.
    const std::vector<std::pair<std::vector<TreeItem>, std::string>> cases = {
        {{{"Sub/日本.txt", "x", 0}}, "Sub/日本.txt: "},
        {{{"a\\b.txt", "x", 0}}, "a\\b.txt: "},
        {{{"Star*.txt", "x", 0}}, "Star*.txt: "},
        {{{"Sub/A.txt", "x", 0}, {"Sub/a.TXT", "y", 0}}, "Sub/a.TXT: "},
    };
    for (const auto& [tree, where] : cases) {
        // The tree is rebuilt from scratch so that the names of one case do not linger into the
        // next.
        fs::remove_all(dir.path("Round"));
        WriteTree(dir.path("Round"), tree);
        EXPECT_FALSE(Pack("Round", "Round.q7g")) << where;
        // rfind with start 0 returns 0 only when the error begins with `where`.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
        // A refused pack leaves the old group byte for byte and no temporary file beside it.
        EXPECT_EQ(readFile(dir.path("Round.q7g")), before);
        EXPECT_EQ(Listing(), (std::vector<std::string>{"Round", "Round.q7g"}));
    }
}

TEST_F(GroupTreeTest, UnpackWritesNestedGroupsWithUtf8NamesAndTimes) {
    GroupBytes deep;
    // Three levels of nesting with Latin-1 names. The binary content includes a zero byte, so
    // content that was cut off as text would show.
    deep.add("Map.bin", std::string("\0\1", 2), kTime2);
    GroupBytes crew;
    crew.add("J\xFCrgen.q7o", "crew", kTime1);
    crew.addChild("Deep", deep, kTime1);
    GroupBytes round;
    round.add("Title.txt", "title", kTime2);
    round.addChild("Cr\xEAw", crew, kTime2);
    writeGroupFile(dir.path("Round.q7g"), round);

    ASSERT_TRUE(Unpack("Round.q7g", "Out/Round")) << error;
    // Latin-1 0xEA and 0xFC come out as UTF-8 'ê' and 'ü'. Child groups become folders with the
    // child entry's time, and ReadTree lists folders with a trailing '/'.
    EXPECT_EQ(ReadTree(dir.path("Out/Round")), (std::vector<TreeItem>{
                                                   {"Crêw/", "", kTime2},
                                                   {"Crêw/Deep/", "", kTime1},
                                                   {"Crêw/Deep/Map.bin", {"\0\1", 2}, kTime2},
                                                   {"Crêw/Jürgen.q7o", "crew", kTime1},
                                                   {"Title.txt", "title", kTime2},
                                               }));
}

TEST_F(GroupTreeTest, UnpackRefusesEntryNamesThatLeaveTheFolder) {
    // Parent steps, a bare '..', a backslash, an absolute path and a '*' are each refused.
    for (const std::string name : {"../evil.txt", "..", "a\\b.txt", "/tmp/evil.txt", "*.txt"}) {
        GroupBytes group;
        group.add(name, "evil");
        writeGroupFile(dir.path("Evil.q7g"), group);
        EXPECT_FALSE(Unpack("Evil.q7g", "Out/Inner")) << name;
        EXPECT_NE(error.find("Invalid entry name"), std::string::npos) << error;
        // The target folder exists afterwards but stays empty, and nothing is written beside it in
        // Out.
        EXPECT_EQ(Listing("Out"), std::vector<std::string>{"Inner"});
        EXPECT_TRUE(fs::is_empty(dir.path("Out/Inner")));
    }
}

TEST_F(GroupTreeTest, UnpackRefusesATargetInsideTheFolderGroup) {
    WriteTree(dir.path("Round"), {{"Title.txt", "t", kTime1}});
    // Round is a folder opened as a group. A target inside it, including the folder itself given
    // with a trailing slash, is refused, and nothing is written into it.
    EXPECT_FALSE(Unpack("Round", "Round/Sub"));
    EXPECT_FALSE(Unpack("Round", "Round/"));
    EXPECT_EQ(Listing("Round"), std::vector<std::string>{"Title.txt"});
    // A target outside the source folder still works.
    ASSERT_TRUE(Unpack("Round", "Copy")) << error;
    EXPECT_EQ(readFile(dir.path("Copy/Title.txt")), toBytes("t"));
}

// A sound group: a text, a child group with one entry, and a long text at the end, so that
// reading the header and the table does not reach the end of the compressed stream.
GroupBytes NestedGroup() {
    GroupBytes child;
    child.add("Core.txt", "0123456789");
    GroupBytes group;
    group.add("Title.txt", "title");
    group.addChild("Brixo.q7d", child);
    group.add("Long.txt", VariedText(1000000));
    return group;
}

TEST_F(GroupTreeTest, VerifyAcceptsASoundNestedGroup) {
    writeGroupFile(dir.path("Good.q7g"), NestedGroup());
    EXPECT_TRUE(Verify("Good.q7g")) << error;
}

TEST_F(GroupTreeTest, VerifyFindsDamageTheTableDoesNotShow) {
    const Bytes file = NestedGroup().file();
    Bytes cutTrailer(file.begin(), file.end() - 4); // the length field of the gzip trailer
    Bytes badCrc = file;
    // size()-8 is the first byte of the gzip trailer's CRC32. Flipping its low bit leaves the data
    // readable but makes the checksum wrong.
    badCrc[file.size() - 8] ^= 0x01;
    // Bytes behind the last entry: the damaged checksum shows only once they are read too.
    Bytes withTail = NestedGroup().stream();
    const std::string tail = VariedText(1000000);
    withTail.insert(withTail.end(), tail.begin(), tail.end());
    // No entry covers the tail, so this damage is reported against the group file path rather than
    // an entry name.
    Bytes badCrcBehindEntries = gzip(withTail);
    badCrcBehindEntries[badCrcBehindEntries.size() - 8] ^= 0x01;
    GroupBytes shortChild = NestedGroup();
    // entries[1] is Brixo.q7d. Cutting three bytes off its stream makes the child group short,
    // while the outer stream stays sound.
    shortChild.entries[1].content.resize(shortChild.entries[1].content.size() - 3);
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {cutTrailer, "Long.txt: "},
        {badCrc, "Long.txt: "},
        {badCrcBehindEntries, dir.path("Damaged.q7g") + ": "},
        {shortChild.file(), "Brixo.q7d: "},
    };
    // The first two cases blame Long.txt because it is the last entry, and reading it reaches the
    // damaged end of the stream.
    for (const auto& [bytes, where] : cases) {
        writeFile(dir.path("Damaged.q7g"), bytes);
        EXPECT_FALSE(Verify("Damaged.q7g")) << where;
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    }
}

} // namespace
} // namespace brixo::test
