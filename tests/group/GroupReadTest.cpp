// Tests of opening and reading groups: packed files built from the byte layout, child groups,
// paths through groups, folders, and the error texts of reading.
#include "GroupBytes.h"
#include "GroupTestHelpers.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixo {
namespace {

using test::Bytes;
using test::entryNames;
using test::entryText;
using test::GroupBytes;
using test::TempDir;
using test::toBytes;
using test::writeFile;
using test::writeGroupFile;

using Names = std::vector<std::string>;

class GroupReadTest : public ::testing::Test {
protected:
    // Writes the group that `group` describes under `name` in this test's folder and returns its
    // full path. The header test writes g.q7g again for each of its cases, so each case opens the
    // bytes built for its own header.
    std::string put(const std::string& name, const GroupBytes& group) {
        writeGroupFile(dir.path(name), group);
        return dir.path(name);
    }

    // A fresh TempDir for every test, because gtest builds a new fixture per test.
    TempDir dir;
};

// Three levels: outer.q7g holds mid.q7g, which holds inner.q7g.
GroupBytes nestedGroups() {
    // The time stamps given here are what the entries carry when read back: the child-opening test
    // checks 777 on data.txt and 444 on mid.q7g.
    GroupBytes inner;
    inner.add("first.txt", "inner first").add("data.txt", "deep data", 777);
    GroupBytes mid;
    // Each child group lies between two plain entries. The backwards-reading test reads the first
    // and last entry of every level, so a child's reads have to start inside its mother's
    // contents, not at either end.
    mid.add("m.txt", "mid text").addChild("inner.q7g", inner, 555).add("after.txt", "mid after");
    GroupBytes outer;
    outer.add("a.txt", "outer a").addChild("mid.q7g", mid, 444).add("z.txt", "outer z");
    return outer;
}

// One header variant. `label` names the case in the trace, `id` is written as the header id, and
// `opens` is what both Open and OpenAsChild must return for it.
struct HeaderCase {
    const char* label;
    std::string id;
    int32_t ver1;
    int32_t ver2;
    bool opens;
};

// From these cases: only ver1 1 is accepted, and then any ver2 up to 2 opens, negative ones too,
// while 3 is refused. The id counts only up to its NUL, so bytes after it do not matter. An id
// with no NUL, or one cut short, is refused. The NUL case builds its string with an explicit
// length of 28, since a plain literal would end at the NUL.
const std::vector<HeaderCase> kHeaderCases = {
    {"Ver2 0", "Tarnhill Works GrpFolder", 1, 0, true},
    {"Ver2 1", "Tarnhill Works GrpFolder", 1, 1, true},
    {"Ver2 2", "Tarnhill Works GrpFolder", 1, 2, true},
    {"Ver2 negative", "Tarnhill Works GrpFolder", 1, -7, true},
    {"Ver2 3", "Tarnhill Works GrpFolder", 1, 3, false},
    {"Ver1 2", "Tarnhill Works GrpFolder", 2, 2, false},
    {"Ver1 0", "Tarnhill Works GrpFolder", 0, 2, false},
    {"junk after the id's NUL", std::string("Tarnhill Works GrpFolder\0XYZ", 28), 1, 2, true},
    {"wrong id", "Tarnhill Works GrpFoldex", 1, 2, false},
    {"id without NUL", "Tarnhill Works GrpFolderXXXX", 1, 2, false},
    {"id cut short", "Tarnhill Works", 1, 2, false},
};

// Gives every header the single entry x.txt, so a case that opens can be checked by reading
// "content".
GroupBytes withHeader(const HeaderCase& c) {
    GroupBytes group;
    group.id = c.id;
    group.ver1 = c.ver1;
    group.ver2 = c.ver2;
    group.add("x.txt", "content");
    return group;
}

// Each header is tried twice: as a file of its own and as a child entry inside a mother. The two
// ways report the same fault with different texts, "Invalid header" and "Invalid Header", and each
// is checked exactly.
TEST_F(GroupReadTest, HeaderIdAndVersionsDecideWhetherAGroupOpens) {
    for (const auto& c : kHeaderCases) {
        SCOPED_TRACE(c.label);
        Q7Group group;
        EXPECT_EQ(group.Open(put("g.q7g", withHeader(c))), c.opens);
        if (c.opens) {
            EXPECT_EQ(entryText(group, "x.txt"), "content");
        } else {
            EXPECT_EQ(group.GetError(), "OpenRealGrpFile: Invalid header");
        }

        GroupBytes mother;
        // before.txt comes first, so the child does not start at the mother's first byte of
        // contents.
        mother.add("before.txt", "b").addChild("child.q7g", withHeader(c));
        Q7Group motherGroup;
        ASSERT_TRUE(motherGroup.Open(put("mother.q7g", mother)));
        Q7Group child;
        EXPECT_EQ(child.OpenAsChild(&motherGroup, "child.q7g"), c.opens);
        if (c.opens) {
            EXPECT_EQ(entryText(child, "x.txt"), "content");
        } else {
            EXPECT_EQ(child.GetError(), "OpenAsChild: Invalid Header");
        }
    }
}

// Shows that the header's maker and password texts are read. The look-up with "X.TXT" finds the
// entry stored as "x.txt": name matching ignores case, while FileName keeps the stored spelling. A
// plain entry is not Packed; compare mid.q7g further down, which is.
TEST_F(GroupReadTest, HeaderFieldsAreRead) {
    GroupBytes bytes;
    bytes.maker = "Tarnhill";
    bytes.password = "secret";
    bytes.add("x.txt", "12345", 1234567890);
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    EXPECT_EQ(group.Status(), GroupPacked);
    EXPECT_EQ(group.GetMaker(), "Tarnhill");
    EXPECT_EQ(group.GetPassword(), "secret");
    const Q7GroupEntry* entry = group.FindEntry("X.TXT");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->FileName, "x.txt");
    EXPECT_EQ(entry->Size, 5);
    EXPECT_EQ(entry->Time, 1234567890);
    EXPECT_FALSE(entry->Packed);
    // Opening alone counts as no change.
    EXPECT_FALSE(group.IsChanged());
}

// A maker or password of 31 characters with no NUL is read as its first 30.
TEST_F(GroupReadTest, HeaderTextsWithoutNulAreCutToThirtyCharacters) {
    GroupBytes bytes;
    bytes.maker = std::string(31, 'M');
    bytes.password = std::string(31, 'P');
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    EXPECT_EQ(group.GetMaker(), std::string(30, 'M'));
    EXPECT_EQ(group.GetPassword(), std::string(30, 'P'));
    // Setting the text read back is no change.
    ASSERT_TRUE(group.SetMaker(group.GetMaker()));
    // SetMaker succeeds and IsChanged stays false, because the value set equals the one read.
    EXPECT_FALSE(group.IsChanged());
}

// With no entries, both counts are 0, look-ups with "*.*" give null, and the read position is
// already at the end of the stream.
TEST_F(GroupReadTest, AGroupWithoutEntriesOpensEmpty) {
    Q7Group group;
    ASSERT_TRUE(group.Open(put("empty.q7g", GroupBytes{})));
    EXPECT_EQ(group.EntryCount(), 0);
    EXPECT_EQ(group.AccumulatedSize(), 0);
    EXPECT_EQ(group.FindEntry("*.*"), nullptr);
    EXPECT_EQ(group.AccessEntry("*.*"), nullptr);
    EXPECT_TRUE(group.CheckStreamEnd());
}

// Names that differ only in case are the same entry. Two entries remain, the replacing one at the
// place of its own record, after other.txt. The size sum is 5 ("other") plus 6 ("second"); the 5
// bytes of "first" no longer count.
TEST_F(GroupReadTest, ALaterRecordOfTheSameNameReplacesTheEarlierOne) {
    GroupBytes bytes;
    bytes.add("Title.txt", "first").add("other.txt", "other").add("TITLE.TXT", "second");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    EXPECT_EQ(group.EntryCount(), 2);
    EXPECT_EQ(entryNames(group), (Names{"other.txt", "TITLE.TXT"}));
    EXPECT_EQ(entryText(group, "Title.txt"), "second");
    EXPECT_EQ(entryText(group, "other.txt"), "other");
    EXPECT_EQ(group.AccumulatedSize(), 5 + 6);
}

// Only a damaged file has names with '*'. Such a name replaces every earlier entry it matches
// and is found by every name it matches, like any other; the names after it stay apart.
TEST_F(GroupReadTest, NamesWithAStarInTheTableMatchLikeAnyName) {
    // The count comes to 55 records: 2, then 50 fillers, then 3. "*" replaces Title and Crew1.q7o
    // replaces Crew*.q7o, which leaves 53. crew2.Q7O replaces nothing, because the Crew*.q7o
    // record was already gone when it was read.
    GroupBytes bytes;
    bytes.add("Title", "title").add("Crew*.q7o", "crew star");
    for (int i = 0; i < 50; ++i)
        bytes.add("E" + std::to_string(i) + ".txt", "e" + std::to_string(i));
    // "*" matches every name without extension: it replaces "Title". "Crew1.q7o" replaces
    // "Crew*.q7o".
    bytes.add("*", "star").add("Crew1.q7o", "one").add("crew2.Q7O", "two");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    EXPECT_EQ(group.EntryCount(), 53);
    EXPECT_EQ(entryNames(group, "*.q7o"), (Names{"Crew1.q7o", "crew2.Q7O"}));
    // The stored name "*" is what the pattern "Title" now finds.
    EXPECT_EQ(entryNames(group, "Title"), Names{"*"});
    EXPECT_EQ(entryText(group, "Anything"), "star");
    // "e7.TXT" has an extension, so "*", which matches only names without one, does not catch it.
    // The filler answers.
    EXPECT_EQ(entryText(group, "e7.TXT"), "e7");
    EXPECT_EQ(entryText(group, "E49.txt"), "e49");
    EXPECT_EQ(entryText(group, "CREW1.q7o"), "one");
}

// With "*" first, none of the 2000 names with an extension replaces it: 1 + 2000 = 2001 entries. A
// look-up for "*" itself, or for a name without extension, still gives the star entry.
TEST_F(GroupReadTest, AStarNameFirstLeavesTheOtherNamesFindable) {
    GroupBytes bytes;
    bytes.add("*", "star");
    for (int i = 0; i < 2000; ++i)
        bytes.add("E" + std::to_string(i) + ".txt", std::to_string(i));
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    EXPECT_EQ(group.EntryCount(), 2001);
    EXPECT_EQ(entryText(group, "*"), "star");
    EXPECT_EQ(entryText(group, "e1999.txt"), "1999");
    EXPECT_EQ(entryText(group, "E0.TXT"), "0");
    EXPECT_EQ(group.FindEntry("anything")->FileName, "*");
}

// A table that repeats one record many times keeps the last one only, and the group still counts
// as changed (rewriting it drops the repeats), as when the repeats are few.
TEST_F(GroupReadTest, ATableRepeatingOneNameKeepsOnlyTheLastRecord) {
    // The last same.txt record is i = 4999, and 4999 % 10 = 9. The stored table holds duplicates,
    // so the opened group counts as changed.
    GroupBytes bytes;
    bytes.add("first.txt", "first");
    for (int i = 0; i < 5000; ++i)
        bytes.add("same.txt", std::to_string(i % 10));
    bytes.add("last.txt", "last");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    EXPECT_EQ(entryNames(group), (Names{"first.txt", "same.txt", "last.txt"}));
    EXPECT_EQ(entryText(group, "SAME.TXT"), "9");
    EXPECT_EQ(entryText(group, "last.txt"), "last");
    EXPECT_EQ(entryText(group, "first.txt"), "first");
    EXPECT_TRUE(group.IsChanged());
}

TEST_F(GroupReadTest, EntryNamesLongerThan256CharactersAreRefused) {
    // Each length gets its own file name. Only 256 opens, and its entry is found with lower-case
    // letters, because matching ignores case.
    for (const size_t length : {256u, 257u, 259u}) {
        GroupBytes bytes;
        bytes.add("a.txt", "a").add(std::string(length, 'N'), "long");
        Q7Group group;
        const bool opened = group.Open(put("g" + std::to_string(length) + ".q7g", bytes));
        EXPECT_EQ(opened, length <= 256) << length;
        if (opened)
            EXPECT_EQ(entryText(group, std::string(length, 'n')), "long");
        else
            EXPECT_EQ(group.GetError(), "OpenRealGrpFile: Error reading entries") << length;
    }
}

// Sizes: the three .q7o entries hold 3 + 4 + 5 = 12 bytes, and all six hold 1 + 2 + 3 + 4 + 5 + 1
// = 16. The pattern "*.q7o" also takes "Paul.Q7O" and the name beginning with byte \xE4, which
// "\xC4RGER.Q7O" finds as well, so case folding covers those bytes too.
TEST_F(GroupReadTest, PatternsSelectEntriesByNameAndExtension) {
    GroupBytes bytes;
    bytes.add("Title", "t")
        .add("Q7Player.q7b", "pp")
        .add("Jupp.q7o", "aaa")
        .add("Paul.Q7O", "bbbb")
        .add("\xE4rger.q7o", "ccccc")
        .add("Q7Script1.c", "s");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    EXPECT_EQ(entryNames(group).size(), 6u);
    EXPECT_EQ(entryNames(group, "*.q7o"), (Names{"Jupp.q7o", "Paul.Q7O", "\xE4rger.q7o"}));
    EXPECT_EQ(entryNames(group, "q7script*.C"), (Names{"Q7Script1.c"}));
    EXPECT_EQ(entryNames(group, "*.q7b"), (Names{"Q7Player.q7b"}));
    EXPECT_EQ(group.EntryCount("*.q7o"), 3);
    EXPECT_EQ(group.AccumulatedSize("*.q7o"), 12);
    EXPECT_EQ(group.EntryCount(), 6);
    EXPECT_EQ(group.AccumulatedSize(), 16);
    ASSERT_NE(group.FindEntry("\xC4RGER.Q7O"), nullptr);
    EXPECT_EQ(group.FindEntry("\xC4RGER.Q7O")->FileName, "\xE4rger.q7o");
    EXPECT_EQ(group.FindEntry("title.*"), nullptr) << "a name without dot has no extension";
    // A star at the end of the name part matches a name that has no dot.
    ASSERT_NE(group.FindEntry("tit*"), nullptr);
    EXPECT_EQ(group.FindEntry("tit*")->FileName, "Title");
}

TEST_F(GroupReadTest, OpenFollowsAPathThroughTwoGroupFiles) {
    const std::string outer = put("outer.q7g", nestedGroups());
    // The path into nested group files is accepted with '/' as well as with '\\' between its
    // parts.
    for (const std::string& path : {outer + "/mid.q7g/inner.q7g", outer + "\\mid.q7g\\inner.q7g"}) {
        SCOPED_TRACE(path);
        Q7Group group;
        ASSERT_TRUE(group.Open(path)) << group.GetError();
        EXPECT_EQ(group.Status(), GroupPacked);
        // A group reached through a path is read through its mother group.
        EXPECT_TRUE(group.HasMother());
        EXPECT_EQ(entryText(group, "data.txt"), "deep data");
        EXPECT_EQ(entryText(group, "first.txt"), "inner first");
        EXPECT_TRUE(group.Close());
    }
}

TEST_F(GroupReadTest, OpenAsChildOpensTwoLevelsInOneCall) {
    Q7Group mother;
    ASSERT_TRUE(mother.Open(put("outer.q7g", nestedGroups())));
    // A name of two levels, with either separator and in any case, opens the inner group in one
    // call. The intermediate mother it needs is handled inside the call.
    for (const std::string_view name : {"mid.q7g/inner.q7g", "MID.Q7G\\inner.q7g"}) {
        SCOPED_TRACE(name);
        Q7Group child;
        ASSERT_TRUE(child.OpenAsChild(&mother, name)) << child.GetError();
        EXPECT_EQ(entryText(child, "data.txt"), "deep data");
        EXPECT_EQ(child.FindEntry("data.txt")->Time, 777);
        EXPECT_TRUE(child.Close());
    }
    // The mother is still open and readable through its single position.
    EXPECT_EQ(entryText(mother, "z.txt"), "outer z");
    EXPECT_EQ(entryText(mother, "a.txt"), "outer a");
    // The child entry is stored Packed, and keeps the time 444 given in nestedGroups.
    const Q7GroupEntry* mid = mother.FindEntry("mid.q7g");
    ASSERT_NE(mid, nullptr);
    EXPECT_TRUE(mid->Packed);
    EXPECT_EQ(mid->Time, 444);
}

// This overload takes ownership of the mother through the unique_ptr, so the child alone is left
// holding it. After Close the child is GroupClosed.
TEST_F(GroupReadTest, AChildOwningItsMotherClosesItToo) {
    auto mother = std::make_unique<Q7Group>();
    ASSERT_TRUE(mother->Open(put("outer.q7g", nestedGroups())));
    Q7Group child;
    ASSERT_TRUE(child.OpenAsChild(std::move(mother), "mid.q7g"));
    EXPECT_EQ(entryText(child, "after.txt"), "mid after");
    EXPECT_EQ(entryText(child, "m.txt"), "mid text");
    EXPECT_TRUE(child.Close());
    EXPECT_EQ(child.Status(), GroupClosed);
}

// inner reads through mid, which reads through mother. mid reads 3 bytes of "mid after", then the
// others read, then mid reads 6 more. 3 + 6 = 9 bytes must give the whole text unbroken.
TEST_F(GroupReadTest, ReadersSharingAMotherEachGetTheirOwnBytes) {
    // Two children and the mother read in turns through the mother's single position: each
    // read must find its own place again instead of taking whatever lies there.
    Q7Group mother;
    ASSERT_TRUE(mother.Open(put("outer.q7g", nestedGroups())));
    Q7Group mid, inner;
    ASSERT_TRUE(mid.OpenAsChild(&mother, "mid.q7g"));
    ASSERT_TRUE(inner.OpenAsChild(&mid, "inner.q7g"));
    ASSERT_NE(mid.AccessEntry("after.txt"), nullptr);
    char start[3];
    ASSERT_TRUE(mid.Read(start, 3));
    EXPECT_EQ(entryText(mother, "z.txt"), "outer z");
    EXPECT_EQ(entryText(inner, "data.txt"), "deep data");
    std::string rest(6, '\0');
    ASSERT_TRUE(mid.Read(rest.data(), rest.size()));
    EXPECT_EQ(std::string(start, 3) + rest, "mid after");
    EXPECT_EQ(entryText(inner, "first.txt"), "inner first");
    EXPECT_EQ(entryText(mother, "a.txt"), "outer a");
}

// `path` is opened directly; the strings name the first and last entry of that level and their
// texts.
struct BackwardsCase {
    std::string path; // the group to read, directly or through its mother
    std::string first, firstText, last, lastText;
};

// Reading the last entry before the first makes each level go back in its stream. At the inner
// level that means going back through two packed mothers.
TEST_F(GroupReadTest, ReadingBackwardsRewindsAndStillGivesTheRightBytes) {
    const std::string outer = put("outer.q7g", nestedGroups());
    const std::vector<BackwardsCase> cases = {
        {outer, "a.txt", "outer a", "z.txt", "outer z"},
        {outer + "/mid.q7g", "m.txt", "mid text", "after.txt", "mid after"},
        {outer + "/mid.q7g/inner.q7g", "first.txt", "inner first", "data.txt", "deep data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Q7Group group;
        ASSERT_TRUE(group.Open(c.path));
        EXPECT_EQ(entryText(group, c.last), c.lastText);
        EXPECT_EQ(entryText(group, c.first), c.firstText);
        EXPECT_EQ(entryText(group, c.last), c.lastText);
        // Part of an entry, then back to its start.
        ASSERT_NE(group.AccessEntry(c.last), nullptr);
        char two[2];
        ASSERT_TRUE(group.Read(two, 2));
        ASSERT_NE(group.AccessEntry(c.last), nullptr);
        std::string text(c.lastText.size(), '\0');
        ASSERT_TRUE(group.Read(text.data(), text.size()));
        EXPECT_EQ(text, c.lastText);
        // Rewind goes back to the start of the contents, so the next bytes are the first entry's
        // text.
        ASSERT_TRUE(group.Rewind());
        text.resize(c.firstText.size());
        ASSERT_TRUE(group.Read(text.data(), text.size()));
        EXPECT_EQ(text, c.firstText);
    }
}

// Advance counts bytes across entry borders. From the start of a.txt, 12 skips all 10 bytes of
// a.txt and 2 of b.txt, so the next byte is index 2 of "abcdef", 'c'.
TEST_F(GroupReadTest, AdvanceSkipsWithinTheContents) {
    GroupBytes bytes;
    bytes.add("a.txt", "0123456789").add("b.txt", "abcdef");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    ASSERT_NE(group.AccessEntry("a.txt"), nullptr);
    ASSERT_TRUE(group.Advance(12));
    char c = 0;
    ASSERT_TRUE(group.Read(&c, 1));
    EXPECT_EQ(c, 'c');
}

// An added entry is counted in the table, here Title.txt and new.txt, so 2, but it has no stored
// bytes to read. The replaced Title.txt no longer gives its old stored content either.
TEST_F(GroupReadTest, AnEntryAddedButNotWrittenCannotBeReadBack) {
    GroupBytes bytes;
    bytes.add("Title.txt", "stored");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    ASSERT_TRUE(group.AddFromMemory("new.txt", toBytes("fresh"), false));
    ASSERT_TRUE(group.AddFromMemory("Title.txt", toBytes("replacement"), false));
    std::vector<uint8_t> data;
    EXPECT_FALSE(group.LoadEntry("new.txt", data));
    EXPECT_FALSE(group.LoadEntry("Title.txt", data)) << "the replaced stored content was read";
    EXPECT_EQ(group.AccessEntry("new.txt"), nullptr);
    EXPECT_EQ(group.EntryCount(), 2);
}

// LoadEntry replaces what the vector held, here {9, 9, 9}, and adds as many zero bytes as asked.
// "abc" with 2 gives 5 bytes; with no count, none are added. Bytes above 0x7F and "\r\n" come back
// unchanged.
TEST_F(GroupReadTest, LoadEntryAppendsTheRequestedZeros) {
    GroupBytes bytes;
    bytes.add("empty.txt", "").add("abc.txt", "abc").add("latin.txt", "M\xFCller\r\n");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    std::vector<uint8_t> data{9, 9, 9};
    ASSERT_TRUE(group.LoadEntry("empty.txt", data, 1));
    EXPECT_EQ(data, Bytes{0});
    ASSERT_TRUE(group.LoadEntry("abc.txt", data, 2));
    EXPECT_EQ(data, (Bytes{'a', 'b', 'c', 0, 0}));
    ASSERT_TRUE(group.LoadEntry("abc.txt", data));
    EXPECT_EQ(data, toBytes("abc"));
    EXPECT_EQ(entryText(group, "latin.txt"), "M\xFCller\r\n");
    EXPECT_EQ(entryText(group, "empty.txt"), "");
}

TEST_F(GroupReadTest, AccessNextEntryWalksAllMatches) {
    GroupBytes bytes;
    bytes.add("Q7Player.q7b", "player")
        .add("Jupp.q7o", "crew one")
        .add("x.txt", "x")
        .add("Paul.q7o", "crew two")
        .add("Zoe.q7o", "crew three");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    std::vector<std::string> seen;
    // AccessEntry positions at the first match and AccessNextEntry at the next one in table order.
    // Each is read for exactly its Size. x.txt and the .q7b entry are skipped.
    for (const Q7GroupEntry* entry = group.AccessEntry("*.q7o"); entry != nullptr;
         entry = group.AccessNextEntry("*.q7o")) {
        std::string content(size_t(entry->Size), '\0');
        ASSERT_TRUE(group.Read(content.data(), content.size()));
        seen.push_back(entry->FileName + "=" + content);
    }
    EXPECT_EQ(seen, (Names{"Jupp.q7o=crew one", "Paul.q7o=crew two", "Zoe.q7o=crew three"}));
}

// A folder opened as a group. It holds a plain file, a file whose name is UTF-8 on disk, a
// subfolder sub.q7s, and a packed group pack.q7g that holds a child.
class GroupFolderTest : public GroupReadTest {
protected:
    void SetUp() override {
        folder = dir.path("round");
        std::filesystem::create_directories(folder + "/sub.q7s");
        writeFile(folder + "/a.txt", "aaa");
        // On disk this name is UTF-8; the folder's entry list gives it as "J\xFCrgen.q7o", and the
        // case-insensitive look-up on 1047 finds it too.
        writeFile(folder + "/J\xC3\xBCrgen.q7o", "crew");
        writeFile(folder + "/sub.q7s/inner.txt", "inside");
        GroupBytes pack;
        pack.add("p.txt", "packed text").addChild("c.q7g", GroupBytes{}.add("c.txt", "child"));
        writeGroupFile(folder + "/pack.q7g", pack);
    }

    std::string folder;
};

TEST_F(GroupFolderTest, ListsAndReadsTheFilesOfAFolder) {
    Q7Group group;
    ASSERT_TRUE(group.Open(folder));
    EXPECT_EQ(group.Status(), GroupFolder);
    // A folder reports this fixed maker text rather than one read from a header.
    EXPECT_EQ(group.GetMaker(), "Open directory");
    const Names names = entryNames(group);
    for (const char* name : {"a.txt", "pack.q7g", "J\xFCrgen.q7o"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(entryNames(group, "*.q7o"), Names{"J\xFCrgen.q7o"});
    EXPECT_EQ(group.EntryCount("*.txt"), 1);
    EXPECT_EQ(group.AccumulatedSize("*.txt"), 3);
    EXPECT_EQ(entryText(group, "a.txt"), "aaa");
    EXPECT_EQ(entryText(group, "j\xDCRGEN.Q7O"), "crew");
    // A group file in a folder is read through gzip: its entry starts with the group header.
    ASSERT_NE(group.AccessEntry("pack.q7g"), nullptr);
    // The entry's bytes are the group file itself: its header is unscrambled here with the test
    // helper and its id compared, NUL included.
    std::array<uint8_t, test::kHeaderBytes> header{};
    ASSERT_TRUE(group.Read(header.data(), header.size()));
    test::scrambleHeader(header.data(), header.size());
    EXPECT_EQ(std::string(header.begin(), header.begin() + 25),
              std::string("Tarnhill Works GrpFolder\0", 25));
    // FindEntry gives null for a folder's file, even though AccessEntry just found other files of
    // that folder.
    EXPECT_EQ(group.FindEntry("a.txt"), nullptr);
}

TEST_F(GroupFolderTest, OpensGroupFilesAndSubFoldersInsideAsChildren) {
    Q7Group group;
    ASSERT_TRUE(group.Open(folder));
    Q7Group packed;
    ASSERT_TRUE(packed.OpenAsChild(&group, "pack.q7g")) << packed.GetError();
    EXPECT_EQ(packed.Status(), GroupPacked);
    EXPECT_EQ(entryText(packed, "p.txt"), "packed text");
    Q7Group sub;
    ASSERT_TRUE(sub.OpenAsChild(&group, "sub.q7s")) << sub.GetError();
    EXPECT_EQ(sub.Status(), GroupFolder);
    EXPECT_EQ(entryText(sub, "inner.txt"), "inside");

    Q7Group deep;
    // A path can pass from a folder into a packed group and then into that group's child.
    ASSERT_TRUE(deep.Open(folder + "/pack.q7g/c.q7g")) << deep.GetError();
    EXPECT_EQ(entryText(deep, "c.txt"), "child");

    // The folder reads another file in between; the child still reads its own.
    EXPECT_EQ(entryText(group, "a.txt"), "aaa");
    EXPECT_EQ(entryText(packed, "p.txt"), "packed text");
}

// Folder names match in any case. FileName then gives the spelling found on disk, "Sub", not the
// one asked for.
TEST_F(GroupFolderTest, SubFoldersAreFoundWhateverTheCaseOfTheName) {
    std::filesystem::create_directories(folder + "/Sub/Deeper");
    writeFile(folder + "/Sub/Deeper/x.txt", "deep");
    Q7Group group;
    ASSERT_TRUE(group.Open(folder));
    Q7Group sub;
    ASSERT_TRUE(sub.OpenAsChild(&group, "sub")) << sub.GetError();
    EXPECT_EQ(sub.Status(), GroupFolder);
    EXPECT_EQ(sub.FileName(), folder + "/Sub");
    Q7Group deep;
    ASSERT_TRUE(deep.OpenAsChild(&group, "SUB/deeper")) << deep.GetError();
    EXPECT_EQ(entryText(deep, "X.TXT"), "deep");
    Q7Group byPath;
    ASSERT_TRUE(byPath.Open(folder + "/sub/DEEPER")) << byPath.GetError();
    EXPECT_EQ(entryText(byPath, "x.txt"), "deep");
    Q7Group packed;
    ASSERT_TRUE(packed.OpenAsChild(&group, "PACK.Q7G")) << packed.GetError();
    EXPECT_EQ(packed.Status(), GroupPacked);
    Q7Group file;
    // OpenAsChild refuses a plain file of a folder, whatever the case of its name.
    EXPECT_FALSE(file.OpenAsChild(&group, "A.TXT")) << "a plain file is no folder";
}

// A packed group file, a folder, and a group file's path ending in '/' all count as groups. A text
// file and a missing path do not.
TEST_F(GroupReadTest, IsGroupFileAcceptsGroupsAndFolders) {
    writeFile(dir.path("text.txt"), "just text");
    EXPECT_TRUE(Q7Group::IsGroupFile(put("g.q7g", GroupBytes{})));
    EXPECT_TRUE(Q7Group::IsGroupFile(dir.root()));
    EXPECT_TRUE(Q7Group::IsGroupFile(dir.path("g.q7g") + "/"));
    EXPECT_FALSE(Q7Group::IsGroupFile(dir.path("text.txt")));
    EXPECT_FALSE(Q7Group::IsGroupFile(dir.path("missing.q7g")));
}

// `action` returns the result of the call under test; `text` is the error that call must leave.
struct ErrorCase {
    const char* text;
    std::function<bool(Q7Group&, const std::string& root)> action;
};

// Every error of reading that a file or a call can bring about.
TEST_F(GroupReadTest, EveryReadErrorGivesItsText) {
    // big.txt's record claims 5000 bytes while the file holds far fewer, so reading it all runs
    // past the end of the contents.
    GroupBytes good;
    good.add("short.txt", "tiny").add("big.txt", "claims more");
    good.entries.back().size = 5000;
    put("good.q7g", good);
    GroupBytes missingRecords;
    // The header claims 3 records while only 2 follow.
    missingRecords.entryCount = 3;
    missingRecords.add("a.txt", "a").add("b.txt", "b");
    put("records.q7g", missingRecords);
    GroupBytes badId;
    badId.id = "Tarnhill Works GrpFoldex";
    put("bad.q7g", badId);
    writeFile(dir.path("empty.q7g"), Bytes{});
    // A gzip stream of zero bytes that still fails when the header is read.
    writeFile(dir.path("short.q7g"), test::gzip(Bytes(203, 0)));
    std::filesystem::create_directories(dir.path("folder"));
    writeFile(dir.path("folder/f.txt"), "folder text");

    // Opens good.q7g first and checks that it opened, so the error looked at comes from the later
    // call.
    const auto openGood = [](Q7Group& group, const std::string& root) {
        EXPECT_TRUE(group.Open(root + "good.q7g"));
    };

    const std::vector<ErrorCase> cases = {
        {"Open: Null Parameter", [](Q7Group& g, auto&) { return g.Open(""); }},
        {"Open: File not found",
         [](Q7Group& g, auto&) { return g.Open("no-such-folder-q7/x/y.q7g"); }},
        {"OpenRealGrpFile: Error reading header",
         [](Q7Group& g, auto& root) { return g.Open(root + "empty.q7g"); }},
        {"OpenRealGrpFile: Error reading header",
         [](Q7Group& g, auto& root) { return g.Open(root + "short.q7g"); }},
        {"OpenRealGrpFile: Invalid header",
         [](Q7Group& g, auto& root) { return g.Open(root + "bad.q7g"); }},
        {"OpenRealGrpFile: Error reading entries",
         [](Q7Group& g, auto& root) { return g.Open(root + "records.q7g"); }},
        {"Open: Cannot open mother",
         [](Q7Group& g, auto& root) { return g.Open(root + "bad.q7g/inner.q7g"); }},
        {"OpenAsChild: Entry not in mother group",
         [](Q7Group& g, auto& root) { return g.Open(root + "good.q7g/missing.q7g"); }},
        {"OpenAsChild: No mother specified",
         [](Q7Group& g, auto&) { return g.OpenAsChild(static_cast<Q7Group*>(nullptr), "x"); }},
        {"LoadEntry: Not found",
         [openGood](Q7Group& g, auto& root) {
             openGood(g, root);
             std::vector<uint8_t> data;
             return g.LoadEntry("missing.txt", data);
         }},
        {"LoadEntry: Reading error",
         [openGood](Q7Group& g, auto& root) {
             openGood(g, root);
             std::vector<uint8_t> data;
             return g.LoadEntry("big.txt", data);
         }},
        {"Read:",
         [openGood](Q7Group& g, auto& root) {
             openGood(g, root);
             EXPECT_NE(g.AccessEntry("big.txt"), nullptr);
             std::vector<char> data(5000);
             return g.Read(data.data(), data.size());
         }},
        {"Read: Error reading from folder contents",
         [](Q7Group& g, auto& root) {
             EXPECT_TRUE(g.Open(root + "folder"));
             EXPECT_NE(g.AccessEntry("f.txt"), nullptr);
             char data[100];
             return g.Read(data, sizeof data);
         }},
        {"Function not implemented for Folders",
         [](Q7Group& g, auto& root) {
             EXPECT_TRUE(g.Open(root + "folder"));
             return g.Rewind();
         }},
        {"Function not implemented for Folders",
         [](Q7Group& g, auto& root) {
             EXPECT_TRUE(g.Open(root + "folder"));
             return g.Advance(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Q7Group group;
        // Every case uses a fresh group. After the failure, Close leaves it GroupClosed, even for
        // a group that never opened.
        EXPECT_FALSE(c.action(group, dir.root()));
        EXPECT_EQ(group.GetError(), c.text);
        group.Close();
        EXPECT_EQ(group.Status(), GroupClosed);
    }
}

// Errors of OpenAsChild, reported by the child.
TEST_F(GroupReadTest, EveryChildOpenErrorGivesItsText) {
    // This child's header claims 2 entries but holds 1, so opening it fails while its entries are
    // read.
    GroupBytes shortChild;
    shortChild.entryCount = 2;
    shortChild.add("only.txt", "one");
    GroupBytes bytes;
    bytes.add("short.txt", "tiny")
        .add("long.txt", std::string(300, 'x'))
        .addChild("records.q7g", shortChild)
        .add("last.txt", "last");
    Q7Group mother;
    ASSERT_TRUE(mother.Open(put("g.q7g", bytes)));
    // Expected results: a pattern is refused as a child name. short.txt is too short to read a
    // header from. long.txt's 300 bytes are enough to read one, but it is invalid. records.q7g
    // fails while its entries are read, and reports the same reading error text as short.txt.
    const std::vector<std::pair<std::string_view, std::string>> cases = {
        {"*.q7g", "OpenAsChild: No wildcards allowed"},
        {"missing.q7g", "OpenAsChild: Entry not in mother group"},
        {"missing.q7g/x.q7g", "OpenAsChild: Cannot open mother"},
        {"short.txt", "OpenAsChild: Entry reading error"},
        {"long.txt", "OpenAsChild: Invalid Header"},
        {"records.q7g", "OpenAsChild: Entry reading error"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(std::string(name));
        Q7Group child;
        EXPECT_FALSE(child.OpenAsChild(&mother, name));
        EXPECT_EQ(child.GetError(), text);
    }
    // A failed read leaves the mother usable.
    EXPECT_EQ(entryText(mother, "last.txt"), "last");
    EXPECT_EQ(entryText(mother, "short.txt"), "tiny");
}

// The failed Read reports "Read:" and leaves the position at the start of the contents, so the
// next 5 bytes are "alpha", the first entry, not b.txt.
TEST_F(GroupReadTest, AFailedReadRewindsTheGroup) {
    GroupBytes bytes;
    bytes.add("a.txt", "alpha").add("b.txt", "beta");
    Q7Group group;
    ASSERT_TRUE(group.Open(put("g.q7g", bytes)));
    ASSERT_NE(group.AccessEntry("b.txt"), nullptr);
    char data[100];
    EXPECT_FALSE(group.Read(data, sizeof data));
    EXPECT_EQ(group.GetError(), "Read:");
    ASSERT_TRUE(group.Read(data, 5));
    EXPECT_EQ(std::string(data, 5), "alpha");
    EXPECT_EQ(entryText(group, "b.txt"), "beta");
}

TEST_F(GroupReadTest, AnUnreadableFileCannotBeOpened) {
    // The file is made unreadable with mode 0, which does not stop root, so the test is skipped
    // there.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from reading";
    const std::string path = put("g.q7g", GroupBytes{});
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    Q7Group group;
    EXPECT_FALSE(group.Open(path));
    EXPECT_EQ(group.GetError(), "OpenRealGrpFile: Cannot open standard file");
}

} // namespace
} // namespace brixo
