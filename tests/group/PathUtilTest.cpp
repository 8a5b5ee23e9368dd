// Tests of the path texts, name matching, encodings and file-system helpers.
#include "PathUtil.h"

#include "StdFile.h"
#include "TempDir.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixo {
namespace {

using test::listFolder;
using test::readFile;
using test::TempDir;
using test::toBytes;
using test::writeFile;

TEST(PathTextTest, SplitsNamesAndExtensions) {
    EXPECT_EQ(GetFilename("/games/Brixo/Zavize.q7p"), "Zavize.q7p");
    EXPECT_EQ(GetFilename("Objects.q7g\\Brixo.q7d"), "Brixo.q7d");
    EXPECT_EQ(GetFilename("plain"), "plain");
    EXPECT_EQ(GetFilename("folder/"), "");

    EXPECT_EQ(GetExtension("/games/Zavize.q7p"), "q7p");
    EXPECT_EQ(GetExtension("/games/archive.tar.gz"), "gz");
    EXPECT_EQ(GetExtension("/games/Round.q7s/Title"), "");
    EXPECT_EQ(GetExtension("noext"), "");
    EXPECT_EQ(GetExtension("dot."), "");
}

// TruncateBackslash cuts the path at its last separator of either kind and returns true. A path
// with no separator stays unchanged and gives false.
TEST(PathTextTest, TruncatesAndAppendsSeparators) {
    std::string path = "/games/Brixo/Zavize.q7p";
    // The cut removes the separator as well, so "/games/Brixo/Zavize.q7p" becomes "/games/Brixo"
    // rather than "/games/Brixo/".
    EXPECT_TRUE(TruncateBackslash(path));
    EXPECT_EQ(path, "/games/Brixo");
    path = "Objects.q7g\\Brixo.q7d";
    EXPECT_TRUE(TruncateBackslash(path));
    EXPECT_EQ(path, "Objects.q7g");
    path = "plain";
    EXPECT_FALSE(TruncateBackslash(path));
    EXPECT_EQ(path, "plain");

    // AppendBackslash adds '/' only when the text does not already end in a separator of either
    // kind. The empty text stays empty instead of turning into the root path.
    for (const auto& [input, expected] : std::vector<std::pair<std::string, std::string>>{
             {"/games", "/games/"}, {"/games/", "/games/"}, {"a\\", "a\\"}, {"", ""}}) {
        std::string text = input;
        AppendBackslash(text);
        EXPECT_EQ(text, expected) << input;
    }
}

// A second DefaultExtension call leaves the extension from the first call alone. The dot in
// "/ga.mes" belongs to a folder, so "/ga.mes/Zavize" still counts as having no extension and gets
// the default.
TEST(PathTextTest, DefaultExtensionOnlyWhenThereIsNone) {
    std::string path = "/games/Zavize";
    DefaultExtension(path, "q7p");
    EXPECT_EQ(path, "/games/Zavize.q7p");
    DefaultExtension(path, "tmp");
    EXPECT_EQ(path, "/games/Zavize.q7p");
    path = "/ga.mes/Zavize";
    DefaultExtension(path, "q7p");
    EXPECT_EQ(path, "/ga.mes/Zavize.q7p");
}

// MakeTempFilename replaces only the last extension with ".~q7" plus a three-digit counter that
// starts at 000, so "Sicherung.tar.gz" keeps ".tar". Numbers already taken by any item, file or
// folder, are skipped. With 000 held by a file the result is 001, and with 001 also held by a
// folder it is 002.
TEST(PathTextTest, MakeTempFilenameCountsUpFromZero) {
    TempDir dir;
    EXPECT_EQ(MakeTempFilename(dir.path("Zavize.q7p")), dir.path("Zavize.~q7000"));
    EXPECT_EQ(MakeTempFilename(dir.path("Zavize")), dir.path("Zavize.~q7000"));
    EXPECT_EQ(MakeTempFilename(dir.path("Sicherung.tar.gz")), dir.path("Sicherung.tar.~q7000"));
    writeFile(dir.path("Zavize.~q7000"), "taken");
    EXPECT_EQ(MakeTempFilename(dir.path("Zavize.q7p")), dir.path("Zavize.~q7001"));
    std::filesystem::create_directory(dir.path("Zavize.~q7001"));
    EXPECT_EQ(MakeTempFilename(dir.path("Zavize.q7p")), dir.path("Zavize.~q7002"));
}

// An item named like a temporary file never gets its own name as its temporary name, whether
// it exists or not.
TEST(PathTextTest, TempNamesNeverEqualTheItemsOwnName) {
    TempDir dir;
    // A name that already ends in a temporary extension keeps that extension, and the counter is
    // appended after the whole name, so "New.~q7000" yields "New.~q7000.~q7000".
    EXPECT_EQ(MakeTempFilename(dir.path("New.~q7000")), dir.path("New.~q7000.~q7000"));
    writeFile(dir.path("Old.~q7001"), "the item");
    writeFile(dir.path("Old.~q7000"), "taken");
    // Both the item and "Old.~q7000" exist here. The expected result keeps the item's whole name
    // in front of the counter, so it can never coincide with the item itself.
    EXPECT_EQ(MakeTempFilename(dir.path("Old.~q7001")), dir.path("Old.~q7001.~q7001"));
    std::vector<std::string> tried;
    // The callback is asked to create each candidate name, and CreateTempSibling returns the first
    // candidate the callback accepts.
    const std::string made =
        CreateTempSibling(dir.path("Old.~q7001"), [&](const std::string& name) {
            tried.push_back(name);
            return true;
        });
    EXPECT_EQ(made, dir.path("Old.~q7001.~q7001"));
    // Because the callback accepts at once, exactly one name is tried, and it equals what
    // MakeTempFilename gave above.
    EXPECT_EQ(tried, std::vector<std::string>{made});
}

// One WildcardMatch case: the two names and whether they are expected to match.
struct MatchCase {
    std::string a;
    std::string b;
    bool matches;
};

TEST(NameMatchTest, FollowsTheGroupRules) {
    // Only the part after the last separator of either kind is compared. Letters match without
    // regard to case, and a '*' may stand in either argument. "*.*" also accepts a name without an
    // extension, but a missing, shorter or longer extension fails otherwise. Case folding covers
    // ASCII and the umlauts, not é and É.
    const std::vector<MatchCase> cases = {
        {"*.*", "Title", true},
        {"*.*", "Q7Player.q7b", true},
        {"*.q7o", "Q7Player.q7b", false},
        {"*.q7o", "Jupp.Q7O", true},
        {"*.q7o", "Jupp", false},
        {"Q7Script*.c", "Q7SCRIPT12.C", true},
        {"Q7Script*.c", "Script1.c", false},
        {"Q7Script*.c", "Q7Script1.cpp", false},
        {"Title.txt", "title.TXT", true},
        {"Title.txt", "Title.tx", false},
        {"Title.txt", "Title.txt2", false},
        {"Title", "Title.txt", false},
        {"Jupp.q7o", "*.q7o", true}, // the star works from either side
        {"A*", "ax", true},
        {"A*", "B1", false},
        {"folder/Title.txt", "Title.txt", true}, // only the name part counts
        {"group\\Title.txt", "Title.txt", true},
        {"a.b.c", "A.B.C", true},
        {"a.b.c", "a.x.c", false},
        {"\xE4\xF6\xFC.txt", "\xC4\xD6\xDC.TXT", true}, // ä ö ü / Ä Ö Ü
        {"\xE9.txt", "\xC9.txt", false},                // é / É stay apart
        {"", "", true},
    };
    // The message prints both names so that a failing case can be found in the list.
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(c.a, c.b), c.matches) << '"' << c.a << "\" vs \"" << c.b << '"';
}

// EqualNoCase folds ASCII letters and the umlaut pairs only. It treats '*' as a plain character
// rather than a wildcard, and it fails when the lengths differ.
TEST(NameMatchTest, EqualNoCaseFoldsOnlyTheGameLetters) {
    EXPECT_TRUE(EqualNoCase("M\xFCller", "M\xDCLLER"));
    EXPECT_TRUE(EqualNoCase("abc", "ABC"));
    EXPECT_FALSE(EqualNoCase("\xE9", "\xC9"));
    EXPECT_FALSE(EqualNoCase("abc", "abcd"));
    EXPECT_FALSE(EqualNoCase("*", "abc"));
}

// Each Latin-1 byte above 0x7F becomes a two-byte UTF-8 sequence and converts back again. Input to
// Utf8ToLatin1 that is not valid UTF-8, or that holds a character beyond Latin-1, is returned
// whole and unchanged rather than partly converted.
TEST(EncodingTest, ConvertsBetweenLatin1AndUtf8) {
    EXPECT_EQ(Latin1ToUtf8("J\xFCrgen.q7o"), "J\xC3\xBCrgen.q7o");
    EXPECT_EQ(Utf8ToLatin1("J\xC3\xBCrgen.q7o"), "J\xFCrgen.q7o");
    EXPECT_EQ(Latin1ToUtf8("plain"), "plain");
    // The round trip over 0x80, 0xA0 and 0xFF covers the lowest and highest bytes of the upper
    // half.
    EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8("\x80\xA0\xFF")), "\x80\xA0\xFF");
    // Text that does not fit into Latin-1 is taken as it stands.
    EXPECT_EQ(Utf8ToLatin1("\xE2\x82\xAC"), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8ToLatin1("bad \xFC"), "bad \xFC");
}

// SetFileTime takes seconds, and FileTime reads the same value back. For a missing file, FileSize
// and FileTime both give 0 instead of an error.
TEST(FileSystemTest, ReportsExistenceSizeAndTime) {
    TempDir dir;
    writeFile(dir.path("a.txt"), "12345");
    // This is an ASSERT because the time check below means nothing if setting the time failed.
    ASSERT_TRUE(SetFileTime(dir.path("a.txt"), 1000000000));
    EXPECT_TRUE(FileExists(dir.path("a.txt")));
    EXPECT_FALSE(FileExists(dir.path("b.txt")));
    EXPECT_EQ(FileSize(dir.path("a.txt")), 5);
    EXPECT_EQ(FileTime(dir.path("a.txt")), 1000000000);
    EXPECT_EQ(FileSize(dir.path("b.txt")), 0);
    EXPECT_EQ(FileTime(dir.path("b.txt")), 0);
    EXPECT_TRUE(IsFolder(dir.root()));
    EXPECT_FALSE(IsFolder(dir.path("a.txt")));
}

// FindNameNoCase returns the spelling of a name as it is stored in one folder. An exact match wins
// over case-insensitive ones, which is why two spellings of Brixo4fr.html exist side by side here.
// Non-ASCII letters written in UTF-8 fold as well.
TEST(FileSystemTest, FindNameNoCasePrefersTheExactName) {
    TempDir dir;
    writeFile(dir.path("Q7LngEN.rcc"), "en");
    writeFile(dir.path("Brixo4FR.html"), "fr");
    writeFile(dir.path("Brixo4fr.html"), "fr");
    writeFile(dir.path("Sch\xc3\xb6n.txt"), "umlaut");
    EXPECT_EQ(FindNameNoCase(dir.root(), "Q7LngEN.rcc"), "Q7LngEN.rcc");
    EXPECT_EQ(FindNameNoCase(dir.root(), "q7lngen.RCC"), "Q7LngEN.rcc");
    EXPECT_EQ(FindNameNoCase(dir.root(), "Brixo4fr.html"), "Brixo4fr.html");
    // With no exact match among the two candidates, "BRIXO4Fr.html" is expected to resolve to
    // "Brixo4FR.html".
    EXPECT_EQ(FindNameNoCase(dir.root(), "BRIXO4Fr.html"), "Brixo4FR.html");
    EXPECT_EQ(FindNameNoCase(dir.root(), "SCH\xc3\x96N.TXT"), "Sch\xc3\xb6n.txt");
    // An empty name and any name with a folder part, ".." included, never resolve, so a lookup
    // stays inside the given folder. A folder that does not exist gives an empty result too.
    for (const char* missing : {"", "Q7LngDE.rcc", "../Q7LngEN.rcc", "sub/Q7LngEN.rcc"})
        EXPECT_EQ(FindNameNoCase(dir.root(), missing), "") << missing;
    EXPECT_EQ(FindNameNoCase(dir.path("none"), "Q7LngEN.rcc"), "");
}

// Erasing the process's current directory is expected to leave the working directory at the parent
// folder. The test restores the old working directory before any check, so a failure cannot strand
// later tests in a deleted folder.
TEST(FileSystemTest, EraseFolderOfTheCurrentDirectoryMovesUp) {
    TempDir dir;
    const std::string folder = dir.path("work");
    std::filesystem::create_directories(folder + "/sub");
    writeFile(folder + "/sub/x.txt", "x");
    const auto before = std::filesystem::current_path();
    ASSERT_EQ(chdir(folder.c_str()), 0);
    const bool erased = EraseFolder(folder);
    const auto after = std::filesystem::current_path();
    std::filesystem::current_path(before);
    EXPECT_TRUE(erased);
    EXPECT_FALSE(FileExists(folder));
    // canonical resolves links in the temporary root so that it compares equal to what
    // current_path reports.
    EXPECT_EQ(after, std::filesystem::canonical(dir.root()));
}

// "." and ".." count as success while nothing is deleted, so keep.txt in the surrounding folder
// survives.
TEST(FileSystemTest, EraseFolderRefusesDotNamesWithoutAction) {
    TempDir dir;
    writeFile(dir.path("keep.txt"), "k");
    EXPECT_TRUE(EraseFolder(dir.path(".")));
    EXPECT_TRUE(EraseFolder(dir.path("..")));
    EXPECT_TRUE(FileExists(dir.path("keep.txt")));
}

// The link points back at the temporary root. EraseItem removes the link itself and not what it
// leads to, so outside.txt keeps its content.
TEST(FileSystemTest, EraseFolderDoesNotFollowLinks) {
    TempDir dir;
    writeFile(dir.path("outside.txt"), "keep");
    std::filesystem::create_directories(dir.path("outer/inner"));
    std::filesystem::create_symlink(dir.root(), dir.path("outer/inner/up"));
    EXPECT_TRUE(EraseItem(dir.path("outer")));
    EXPECT_FALSE(FileExists(dir.path("outer")));
    EXPECT_EQ(readFile(dir.path("outside.txt")), toBytes("keep"));
}

// Copying a folder onto a folder removes stale.txt rather than merging the two, and the source
// stays as it was.
TEST(FileSystemTest, CopyItemOntoAFolderReplacesItWithoutMerging) {
    TempDir dir;
    std::filesystem::create_directories(dir.path("source/sub"));
    writeFile(dir.path("source/a.txt"), "new a");
    writeFile(dir.path("source/sub/b.txt"), "new b");
    std::filesystem::create_directories(dir.path("target"));
    writeFile(dir.path("target/a.txt"), "old a");
    writeFile(dir.path("target/stale.txt"), "stale");

    ASSERT_TRUE(CopyItem(dir.path("source"), dir.path("target")));
    EXPECT_EQ(readFile(dir.path("target/a.txt")), toBytes("new a"));
    EXPECT_EQ(readFile(dir.path("target/sub/b.txt")), toBytes("new b"));
    EXPECT_FALSE(FileExists(dir.path("target/stale.txt")));
    EXPECT_EQ(readFile(dir.path("source/a.txt")), toBytes("new a"));
}

// The shorter new content must not leave the tail of the longer old content behind.
TEST(FileSystemTest, CopyItemOntoAFileReplacesIt) {
    TempDir dir;
    writeFile(dir.path("source.txt"), "short");
    writeFile(dir.path("target.txt"), "a much longer old content");
    ASSERT_TRUE(CopyItem(dir.path("source.txt"), dir.path("target.txt")));
    EXPECT_EQ(readFile(dir.path("target.txt")), toBytes("short"));

    // A folder in the way of a file copy is replaced as well.
    std::filesystem::create_directories(dir.path("folder/sub"));
    // Copying a file onto a folder that holds a subfolder turns "folder" into a plain file.
    ASSERT_TRUE(CopyItem(dir.path("source.txt"), dir.path("folder")));
    EXPECT_EQ(readFile(dir.path("folder")), toBytes("short"));
}

// A copy whose source is missing fails and leaves the old target intact.
TEST(FileSystemTest, CopyItemOfAMissingSourceKeepsTheTarget) {
    TempDir dir;
    writeFile(dir.path("target.txt"), "old");
    EXPECT_FALSE(CopyItem(dir.path("missing.txt"), dir.path("target.txt")));
    EXPECT_EQ(readFile(dir.path("target.txt")), toBytes("old"));
}

// The temporary item and the target before PutInPlace: no text for none, "/" for a folder
// holding a.txt, else a file with that text. Afterwards the target holds the expected text (in
// a.txt when it is a folder) and the folder the expected names.
TEST(FileSystemTest, PutInPlaceMovesTheCompleteItemOrLeavesTheOldOne) {
    // Each case gives a label, what temp and target hold beforehand, the placing mode, the step
    // PutInPlace must return, the text expected at the target and the names left in the folder.
    struct Case {
        const char* label;
        std::string temp, target;
        Placing placing;
        PlaceStep step;
        std::string expected;
        std::vector<std::string> names;
    };
    const std::vector<std::string> targetOnly{"target"};
    const std::vector<std::string> both{"target", "temp"};
    // Replace puts the temporary item over a file or a folder. NoReplace on an existing target
    // returns Taken and keeps both items. A missing temporary item returns Flush and keeps the old
    // target.
    const Case cases[] = {
        {"new file", "new", "", Placing::Replace, PlaceStep::Done, "new", targetOnly},
        {"file over file", "new", "old", Placing::Replace, PlaceStep::Done, "new", targetOnly},
        {"folder over folder", "/", "/", Placing::Replace, PlaceStep::Done, "new", targetOnly},
        {"file over folder", "new", "/", Placing::Replace, PlaceStep::Done, "new", targetOnly},
        {"new file, no replacing", "new", "", Placing::NoReplace, PlaceStep::Done, "new",
         targetOnly},
        {"taken name", "new", "old", Placing::NoReplace, PlaceStep::Taken, "old", both},
        {"missing temporary file", "", "old", Placing::Replace, PlaceStep::Flush, "old",
         targetOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        // make creates a folder with a subfolder and an a.txt holding `text` for "/", a file
        // holding the content otherwise, and nothing for empty content. The "new" and "old" texts
        // therefore show which item ended up at the target.
        const auto make = [&](const std::string& name, const std::string& content,
                              const std::string& text) {
            if (content == "/") {
                std::filesystem::create_directories(dir.path(name + "/sub"));
                writeFile(dir.path(name + "/a.txt"), text);
            } else if (!content.empty()) {
                writeFile(dir.path(name), content);
            }
        };
        make("temp", c.temp, "new");
        make("target", c.target, "old");
        EXPECT_EQ(PutInPlace(dir.path("temp"), dir.path("target"), c.placing), c.step);
        // When the target ended up as a folder it is read through a.txt, so one expected text
        // serves both files and folders.
        const bool folder = std::filesystem::is_directory(dir.path("target"));
        EXPECT_EQ(readFile(dir.path(folder ? "target/a.txt" : "target")), toBytes(c.expected));
        // The name list shows that after success the temporary item is gone and no extra names are
        // left.
        EXPECT_EQ(listFolder(dir.root()), c.names);
    }
}

TEST(FileSystemTest, RenameItemMovesFiles) {
    TempDir dir;
    writeFile(dir.path("a.txt"), "a");
    EXPECT_TRUE(RenameItem(dir.path("a.txt"), dir.path("b.txt")));
    EXPECT_EQ(readFile(dir.path("b.txt")), toBytes("a"));
    // Renaming the now-missing source a second time fails.
    EXPECT_FALSE(RenameItem(dir.path("a.txt"), dir.path("c.txt")));
}

// MoveItemNoReplace refuses every target name that exists, even a link to nothing, which an
// existence check that follows links would see as missing. Each time the source stays where it
// was.
TEST(FileSystemTest, MoveItemNoReplaceNeverReplacesAnExistingItem) {
    TempDir dir;
    writeFile(dir.path("a.txt"), "a");
    writeFile(dir.path("taken.txt"), "taken");
    std::filesystem::create_directory(dir.path("folder"));
    std::filesystem::create_symlink("nowhere", dir.path("dangling"));
    for (const char* target : {"taken.txt", "folder", "dangling"}) {
        EXPECT_FALSE(MoveItemNoReplace(dir.path("a.txt"), dir.path(target))) << target;
        EXPECT_EQ(readFile(dir.path("a.txt")), toBytes("a")) << target;
    }
    EXPECT_EQ(readFile(dir.path("taken.txt")), toBytes("taken"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("folder")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("dangling")));

    // After a successful move the source is gone, so moving it again fails and creates nothing.
    EXPECT_TRUE(MoveItemNoReplace(dir.path("a.txt"), dir.path("b.txt")));
    EXPECT_EQ(readFile(dir.path("b.txt")), toBytes("a"));
    EXPECT_FALSE(FileExists(dir.path("a.txt")));
    EXPECT_FALSE(MoveItemNoReplace(dir.path("a.txt"), dir.path("c.txt")));
    EXPECT_FALSE(FileExists(dir.path("c.txt")));
}

// A file named kWriteTestFileName does not remain after the probe, even when one was already
// there. A path ending in a separator works too, and a missing folder is not writable.
TEST(FileSystemTest, IsWritableFolderLeavesNothingBehind) {
    TempDir dir;
    writeFile(dir.path(kWriteTestFileName), "left over from before");
    EXPECT_TRUE(IsWritableFolder(dir.root()));
    EXPECT_TRUE(IsWritableFolder(dir.path("")));
    EXPECT_FALSE(FileExists(dir.path(kWriteTestFileName)));
    EXPECT_FALSE(IsWritableFolder(dir.path("missing")));
}

TEST(FileSystemTest, IsWritableFolderIsFalseOnAReadOnlyFolder) {
    // Mode bits do not stop root, so the read-only case could not fail as expected.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from writing";
    TempDir dir;
    const std::string folder = dir.path("readonly");
    std::filesystem::create_directory(folder);
    // 0555 lets the owner read and enter the folder but not create entries in it.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    EXPECT_FALSE(IsWritableFolder(folder));
    // A refused probe must not leave its file behind either.
    EXPECT_FALSE(FileExists(folder + "/" + std::string(kWriteTestFileName)));
}

// A temporary sibling name is a nonempty name part, a dot, "~q7" in lower case and exactly three
// digits at the very end. The name part may itself end in such an extension. Bare numbered
// extensions, backup suffixes, other digit counts, upper case, non-digits and trailing extensions
// do not qualify.
TEST(TempNameTest, OnlyANamePartADotOurMarkAndThreeDigitsAreOurs) {
    for (const char* ours : {"Zavize.~q7000", "~EditRound.~q7017", "a.b.~q7999", "x.~q7001.~q7001"})
        EXPECT_TRUE(IsTempSiblingName(ours)) << ours;
    for (const char* other :
         {"Zavize.q7p", "Zavize.000", "Notes.001", "Sicherung.tar.gz.001", "Brief.txt.~1~",
          ".~q7000", "~q7000", "Zavize.~q700", "Zavize.~q70000", "Zavize.~Q7000", "Zavize.~q70a1",
          "Zavize.q7000", "Zavize.~q7000.tmp"})
        EXPECT_FALSE(IsTempSiblingName(other)) << other;
}

// Leftovers of cut-off saves go; the user's files, numbered ones among them, files of other
// naming, files changed after the cut-off and files whose writer still holds them stay.
TEST(TempNameTest, RemoveStaleTempSiblingsTakesOnlyOurStaleLeftovers) {
    // These are the first four bytes of a gzip stream, so that content can begin like a compressed
    // file.
    const std::string gzip("\x1f\x8b\x08\x00", 4);
    // goesInOurFolder and goesInSharedFolder say whether the Everything sweep or the
    // GroupFilesOnly sweep is expected to remove the item.
    struct Item {
        const char* name;
        std::string content; // "/" makes a folder
        bool goesInOurFolder, goesInSharedFolder;
    } items[] = {
        {"Zavize.~q7000", gzip + "cut off", true, true},
        {"Zavize.~q7001", "", true, true},
        {"Runde.q7s", gzip, false, false},
        {"Notiz.~q7001", "a text of the user's, named like ours", true, false},
        {"~EditRound.~q7000", "/", true, false},
        {"Zavize.~q70001", gzip, false, false},
        {"Fresh.~q7000", gzip, false, false},
        {"Writing.~q7000", "", false, false},
        // The user's numbered files: the first part of a split archive, an empty list, a text,
        // an old-style numbered group.
        {"Sicherung.tar.gz.001", gzip + "first part", false, false},
        {"Liste.002", "", false, false},
        {"Notes.001", "the user's own text", false, false},
        {"Zavize.000", gzip, false, false},
        {"Teile.003", "/", false, false},
    };
    // Everything removes each stale item with a temporary sibling name, folders included.
    // GroupFilesOnly removes only such files that are empty or begin with the gzip bytes, so the
    // user's text and the folder stay.
    for (const TempSweep sweep : {TempSweep::Everything, TempSweep::GroupFilesOnly}) {
        TempDir dir;
        for (const Item& item : items) {
            // Writing.~q7000 is left out here because it is created below through StdFile and
            // stays open during the sweep.
            if (item.content == "/")
                std::filesystem::create_directories(dir.path(item.name) + "/Inhalt");
            else if (std::string(item.name) != "Writing.~q7000")
                writeFile(dir.path(item.name), item.content);
        }
        StdFile writing;
        // The file is created exclusively in gzip mode and kept open, and it is expected to
        // survive the sweep while its writer still holds it.
        ASSERT_TRUE(writing.Create(dir.path("Writing.~q7000"), true, true));
        const int64_t now = std::time(nullptr);
        // Every item gets a time one minute before the cut-off. Fresh alone is then set one minute
        // after it, so it counts as changed after the cut-off.
        for (const Item& item : items)
            ASSERT_TRUE(SetFileTime(dir.path(item.name), now - 60)) << item.name;
        ASSERT_TRUE(SetFileTime(dir.path("Fresh.~q7000"), now + 60));

        const bool everything = sweep == TempSweep::Everything;
        const int expected = static_cast<int>(
            std::count_if(std::begin(items), std::end(items), [everything](const Item& item) {
                return everything ? item.goesInOurFolder : item.goesInSharedFolder;
            }));
        // The cut-off is passed in nanoseconds while SetFileTime takes seconds, hence the factor
        // of 1'000'000'000. The return value is the number of removed items.
        EXPECT_EQ(RemoveStaleTempSiblings(dir.root(), now * 1'000'000'000, sweep), expected);
        for (const Item& item : items)
            EXPECT_EQ(FileExists(dir.path(item.name)),
                      !(everything ? item.goesInOurFolder : item.goesInSharedFolder))
                << item.name << (everything ? " in our folder" : " in a shared folder");
        // Closing only after the checks keeps the file held for the whole sweep.
        writing.Close();
    }
}

// What the name of a private folder may already hold, and whether the folder is then usable.
struct PrivateFolderCase {
    // The name also forms the suffix of the generated test name.
    const char* name;
    // prepare sets up what lies at the path before the call and returns false when that cannot be
    // done, which skips the case.
    std::function<bool(const std::string& path, const std::string& root)> prepare;
    bool usable;
};

class PrivateFolderTest : public ::testing::TestWithParam<PrivateFolderCase> {};

TEST_P(PrivateFolderTest, IsOwnerOnlyOrRefused) {
    const PrivateFolderCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.path("private");
    if (!c.prepare(path, dir.root()))
        GTEST_SKIP() << "this account cannot give a folder to another account";
    // MakePrivateFolder gets the path with a trailing separator. It succeeds for a new folder or
    // for the account's own folder, even one open to all, and fails for another account's folder,
    // a link or a file.
    ASSERT_EQ(MakePrivateFolder(path + "/"), c.usable);
    struct stat info {};
    // lstat inspects a link itself rather than its target. Every case, refused ones included, must
    // leave the name in place.
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    if (c.usable) {
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // Only the owner's read, write and search bits may remain.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(info.st_uid, geteuid());
    }
}

INSTANTIATE_TEST_SUITE_P(
    FileSystemTest, PrivateFolderTest,
    ::testing::Values(PrivateFolderCase{"New",
                                        [](const std::string& path, const std::string&) {
                                            // The case skips when the name already exists.
                                            return !FileExists(path);
                                        },
                                        true},
                      PrivateFolderCase{"OwnFolderOpenToAll",
                                        [](const std::string& path, const std::string&) {
                                            // The chmod follows mkdir because the process umask
                                            // may clear bits that mkdir was asked to set.
                                            return mkdir(path.c_str(), 0777) == 0 &&
                                                   chmod(path.c_str(), 0777) == 0;
                                        },
                                        true},
                      PrivateFolderCase{"AnotherAccountsFolder",
                                        [](const std::string& path, const std::string&) {
                                            // Handing the folder to a different uid usually needs
                                            // privilege, and the case skips when chown fails.
                                            return mkdir(path.c_str(), 0700) == 0 &&
                                                   chown(path.c_str(), 65534, 65534) == 0;
                                        },
                                        false},
                      PrivateFolderCase{"LinkToOwnFolder",
                                        [](const std::string& path, const std::string& root) {
                                            // The link leads to a folder owned by this account, so
                                            // only the link itself makes the name unusable.
                                            const std::string target = root + "elsewhere";
                                            return mkdir(target.c_str(), 0700) == 0 &&
                                                   symlink(target.c_str(), path.c_str()) == 0;
                                        },
                                        false},
                      PrivateFolderCase{"File",
                                        [](const std::string& path, const std::string&) {
                                            writeFile(path, "not a folder");
                                            return true;
                                        },
                                        false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brixo
