// Runs the built q7group tool on group files made from the byte layout and on folder trees.
#include "DiskFixtures.h"
#include "GroupBytes.h"
#include "PathUtil.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace brixo::test {
namespace {

// Both times are whole seconds. list prints them in UTC with a trailing Z, and extract gives the
// written file kTime2 as its modification time.
constexpr int32_t kTime1 = 1000000000; // 2001-09-09T01:46:40Z
constexpr int32_t kTime2 = 1200000000; // 2008-01-10T21:20:00Z

// Objects.q7g: a maker, a text, a crew file with a Latin-1 name and a child group.
GroupBytes SampleGroup() {
    // The child holds one 9-byte entry. The list test adds one header and one entry record to
    // these 9 bytes to get the packed size of Brixo.q7d.
    GroupBytes child;
    child.maker = "Child";
    child.add("Core.txt", "core data", kTime2);
    GroupBytes group;
    group.maker = "Tester";
    group.add("Title.txt", "Hello", kTime1);
    // The name is stored as Latin-1 bytes. The tool must print and match it as the UTF-8 name
    // Jürgen, which list, extract and delete all check.
    group.add("J\xFCrgen.q7o", "crew", kTime2);
    group.addChild("Brixo.q7d", child, kTime1);
    return group;
}

// gtest builds a new fixture for each test, so each test gets its own TempDir and a freshly
// written Objects.q7g. Tests that rewrite or delete the group do not affect one another.
class Q7GroupToolTest : public ::testing::Test {
protected:
    void SetUp() override { writeGroupFile(dir.path("Objects.q7g"), SampleGroup()); }

    // The tool runs with dir.root() handed to RunTool. The tests rely on relative paths such as
    // Objects.q7g resolving inside that folder, and the returned ToolRun holds the exit code and
    // both output streams.
    ToolRun Run(const std::vector<std::string>& args) {
        return RunTool(Q7GROUP_PATH, dir.root(), args);
    }
    // Reads the group from its bytes instead of through the tool's own list command, so a rewrite
    // is checked independently of the code under test.
    std::vector<std::string> NamesIn(const std::string& groupFile) {
        return decodeGroupFile(dir.path(groupFile)).names();
    }

    TempDir dir;
};

// Both help flags must exit 0 and mention every command, the nested path form and the exit-code
// section.
TEST_F(Q7GroupToolTest, HelpDocumentsCommandsPathsAndExitCodes) {
    for (const char* flag : {"--help", "-h"}) {
        const ToolRun run = Run({flag});
        EXPECT_EQ(run.exitCode, 0);
        for (const char* word : {"list", "extract", "add", "delete", "sort", "maker", "pack",
                                 "unpack", "verify", "Objects.q7g/Brixo.q7d", "Exit codes"})
            EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

// Each case lacks an argument, has one too many or names an unknown command. All must exit 2 with
// the usage text on stderr, which keeps usage errors apart from the exit code 1 of operations that
// fail.
TEST_F(Q7GroupToolTest, WrongUsagePrintsHelpAndExitsWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"Objects.q7g"},
        {"Objects.q7g", "bogus"},
        {"Objects.q7g", "list", "extra"},
        {"Objects.q7g", "extract"},
        {"Objects.q7g", "maker", "a", "b"},
        {"Objects.q7g", "pack"},
    };
    for (const auto& args : cases) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.err.find("Usage: q7group PATH COMMAND"), std::string::npos);
    }
}

TEST_F(Q7GroupToolTest, ListPrintsMakerAndEntriesInUtf8) {
    const ToolRun run = Run({"Objects.q7g", "list"});
    EXPECT_EQ(run.exitCode, 0);
    // For Brixo.q7d the listed size is the whole child group file: one header, one entry record
    // and the 9 bytes of core data.
    const std::string childSize = std::to_string(kHeaderBytes + kRecordBytes + 9);
    EXPECT_EQ(run.out, "Maker: Tester\n"
                       "Title.txt\t5\t-\t2001-09-09T01:46:40Z\n"
                       "Jürgen.q7o\t4\t-\t2008-01-10T21:20:00Z\n"
                       "Brixo.q7d\t" +
                           childSize + "\tpacked\t2001-09-09T01:46:40Z\n");
}

TEST_F(Q7GroupToolTest, ReadingCommandsWorkThroughGroups) {
    // Slash and backslash both lead from a group into one of its entries. A path that ends in a
    // child group lists that child's own maker and entries.
    for (const char* path : {"Objects.q7g/Brixo.q7d", "Objects.q7g\\Brixo.q7d"}) {
        const ToolRun list = Run({path, "list"});
        EXPECT_EQ(list.exitCode, 0) << list.err;
        EXPECT_EQ(list.out, "Maker: Child\nCore.txt\t9\t-\t2008-01-10T21:20:00Z\n");
    }
    EXPECT_EQ(Run({"Objects.q7g/Brixo.q7d", "maker"}).out, "Child\n");
    EXPECT_EQ(Run({"Objects.q7g/Brixo.q7d", "verify"}).exitCode, 0);
    // With no target given, extract writes into the working directory, which is where readFile
    // looks for Core.txt.
    EXPECT_EQ(Run({"Objects.q7g/Brixo.q7d", "extract", "Core.txt"}).exitCode, 0);
    EXPECT_EQ(readFile(dir.path("Core.txt")), toBytes("core data"));
}

TEST_F(Q7GroupToolTest, GroupsThatDoNotOpenFailWithTheirErrorText) {
    GroupBytes badVersion;
    // Version 2 in the header makes the file unreadable as a group, and opening it fails with
    // Invalid header.
    badVersion.ver1 = 2;
    writeGroupFile(dir.path("Bad.q7g"), badVersion);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"Missing.q7g", "list"}, "Open: File not found"},
        {{"Bad.q7g", "list"}, "OpenRealGrpFile: Invalid header"},
        {{"Objects.q7g/Nothing.q7d", "list"}, "OpenAsChild: Entry not in mother group"},
        {{"Missing.q7g", "delete", "*.*"}, "Open: File not found"},
        {{"Missing.q7g", "sort", "*.txt"}, "Open: File not found"},
        {{"Missing.q7g", "maker", "Me"}, "Open: File not found"},
    };
    // Reading and writing commands alike must exit 1 and show the name of the step that failed,
    // followed by its error text.
    for (const auto& [args, text] : cases) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 1) << ::testing::PrintToString(args);
        EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
    }
    // A writing command on a missing group must not create it. Only add creates a group, as the
    // add tests show.
    EXPECT_FALSE(FileExists(dir.path("Missing.q7g")));
}

TEST_F(Q7GroupToolTest, ExtractWritesMatchesWithUtf8Names) {
    std::filesystem::create_directory(dir.path("out"));
    // The pattern is lower case and UTF-8, yet it matches the stored Latin-1 name. The file is
    // written under its UTF-8 name and carries the entry's time.
    EXPECT_EQ(Run({"Objects.q7g", "extract", "jürgen.*", "out"}).exitCode, 0);
    EXPECT_EQ(readFile(dir.path("out/Jürgen.q7o")), toBytes("crew"));
    EXPECT_EQ(FileTime(dir.path("out/Jürgen.q7o")), kTime2);

    // With a file name as the second argument, the single matching entry is written under that
    // name. The copied child is a group file that decodes on its own.
    EXPECT_EQ(Run({"Objects.q7g", "extract", "Brixo.q7d", "Copy.q7d"}).exitCode, 0);
    EXPECT_EQ(decodeGroupFile(dir.path("Copy.q7d")).names(), std::vector<std::string>{"Core.txt"});

    // A pattern that matches nothing is an error with exit 1, not an empty success.
    const ToolRun none = Run({"Objects.q7g", "extract", "*.bmp"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("No entry matches *.bmp"), std::string::npos);
}

TEST_F(Q7GroupToolTest, AddCreatesTheGroupAndConvertsNames) {
    writeFile(dir.path("Müller.q7p"), "player");
    writeFile(dir.path("notes.txt"), "notes");
    // New.q7g does not exist yet, so this first add creates it.
    EXPECT_EQ(Run({"New.q7g", "add", "Müller.q7p"}).exitCode, 0);
    // The optional last argument gives the entry a different name. Both UTF-8 names end up stored
    // as Latin-1.
    EXPECT_EQ(Run({"New.q7g", "add", "notes.txt", "Übersicht.txt"}).exitCode, 0);
    const DecodedGroup group = decodeGroupFile(dir.path("New.q7g"));
    ASSERT_EQ(group.error, "");
    // The literal is split after \xDC because a hex escape takes in every following hex digit, so
    // "\xDCb" would be read as one escape.
    EXPECT_EQ(group.names(), (std::vector<std::string>{"M\xFCller.q7p", "\xDC"
                                                                        "bersicht.txt"}));
    EXPECT_EQ(group.entries[0].content, toBytes("player"));

    // A group file is stored as a child group.
    EXPECT_EQ(Run({"New.q7g", "add", "Objects.q7g"}).exitCode, 0);
    // packed is 1 for an entry added from a group file, the same state that list shows as packed
    // for child groups.
    EXPECT_EQ(decodeGroupFile(dir.path("New.q7g")).find("Objects.q7g")->packed, 1);
}

// Each case fails on a group that does not yet exist. The refusals are a missing source file, an
// entry name containing a slash, and a folder.
TEST_F(Q7GroupToolTest, FailedAddLeavesNoGroupBehind) {
    writeFile(dir.path("notes.txt"), "notes");
    std::filesystem::create_directory(dir.path("Folder"));
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"add", "missing.txt"}, "missing.txt: Add: File not found"},
        {{"add", "notes.txt", "a/b.txt"}, "notes.txt: Add: Invalid entry name"},
        {{"add", "Folder"}, "New.q7g: AE2S: Cannot add directory to group file"},
    };
    for (const auto& [command, text] : cases) {
        // The group path is put in front of each command, so the cases only list the command
        // words.
        std::vector<std::string> args{"New.q7g"};
        args.insert(args.end(), command.begin(), command.end());
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
        // No New.q7g may remain after the failed add.
        EXPECT_FALSE(FileExists(dir.path("New.q7g"))) << text;
    }
}

TEST_F(Q7GroupToolTest, DeleteSortAndMakerRewriteTheGroup) {
    // | separates alternatives. Entries matching them come first, in pattern order, and the rest
    // follow, so Title.txt moves from first to last.
    EXPECT_EQ(Run({"Objects.q7g", "sort", "Brixo.*|*.q7o"}).exitCode, 0);
    EXPECT_EQ(NamesIn("Objects.q7g"),
              (std::vector<std::string>{"Brixo.q7d", "J\xFCrgen.q7o", "Title.txt"}));

    // ; also separates patterns. Case is ignored for the Latin-1 Ü as well as for ASCII letters.
    EXPECT_EQ(Run({"Objects.q7g", "delete", "title.txt;JÜRGEN.Q7O"}).exitCode, 0);
    EXPECT_EQ(NamesIn("Objects.q7g"), std::vector<std::string>{"Brixo.q7d"});

    EXPECT_EQ(Run({"Objects.q7g", "maker", "Zavizé"}).exitCode, 0);
    // The maker is stored as Latin-1 and printed back as UTF-8 by the reading form of maker.
    EXPECT_EQ(decodeGroupFile(dir.path("Objects.q7g")).maker, "Zaviz\xE9");
    EXPECT_EQ(Run({"Objects.q7g", "maker"}).out, "Zavizé\n");

    // A 31-character maker is refused with exit 1, and the stored maker stays as it was.
    const ToolRun tooLong = Run({"Objects.q7g", "maker", std::string(31, 'x')});
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_EQ(decodeGroupFile(dir.path("Objects.q7g")).maker, "Zaviz\xE9");
}

// A path into a child group can be read but not changed. Each writing command exits 1, and the
// outer file must stay byte for byte the same.
TEST_F(Q7GroupToolTest, ChangesInsideAChildGroupAreRefused) {
    writeFile(dir.path("extra.txt"), "extra");
    const Bytes before = readFile(dir.path("Objects.q7g"));
    const std::vector<std::vector<std::string>> cases = {
        {"add", "extra.txt"}, {"delete", "Core.txt"}, {"sort", "*.txt"}, {"maker", "Me"}};
    for (const auto& command : cases) {
        std::vector<std::string> args{"Objects.q7g/Brixo.q7d"};
        args.insert(args.end(), command.begin(), command.end());
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 1) << command[0];
        EXPECT_NE(run.err.find("inside another group"), std::string::npos) << run.err;
    }
    EXPECT_EQ(readFile(dir.path("Objects.q7g")), before);
}

TEST_F(Q7GroupToolTest, AFolderTakesEntryChangesButHasNoHeaderToChange) {
    WriteTree(dir.path("Round"), {{"Title.txt", "t", kTime1}, {"Map.bin", "m", kTime1}});
    // A plain folder can stand where a group is expected. list shows a fixed maker text instead of
    // a stored one.
    EXPECT_EQ(Run({"Round", "list"}).out, "Maker: Open directory\n"
                                          "Map.bin\t1\t-\t2001-09-09T01:46:40Z\n"
                                          "Title.txt\t1\t-\t2001-09-09T01:46:40Z\n");
    // maker and sort need a group header, so both fail on a folder. delete removes the matching
    // file from disk.
    for (const char* command : {"maker", "sort"}) {
        const ToolRun run = Run({"Round", command, "Title.txt"});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_NE(run.err.find("A folder has no maker or entry order"), std::string::npos);
    }
    EXPECT_EQ(Run({"Round", "delete", "map.*"}).exitCode, 0);
    EXPECT_FALSE(FileExists(dir.path("Round/Map.bin")));
}

TEST_F(Q7GroupToolTest, PackAndUnpackKeepANestedTree) {
    // Entries ending in / stand for folders. ReadTree must return this exact list, so the times,
    // the content with NUL bytes and the empty folder all have to survive a pack and an unpack.
    const std::vector<TreeItem> tree = {
        {"Crew/", "", kTime1},
        {"Crew/Deep/", "", kTime2},
        {"Crew/Deep/Map.bin", std::string("\0\1\2\3", 4), kTime1},
        {"Crew/Jürgen.q7o", "Jürgen's record", kTime2},
        {"Empty/", "", kTime2},
        {"Title.txt", "A round", kTime1},
    };
    WriteTree(dir.path("Round"), tree);
    ASSERT_EQ(Run({"Round.q7g", "pack", "Round"}).exitCode, 0);
    // Only the top level becomes entries of Round.q7g. Crew and Empty are child groups, which is
    // what lets Round.q7g/Crew be unpacked on its own below.
    EXPECT_EQ(NamesIn("Round.q7g"), (std::vector<std::string>{"Crew", "Empty", "Title.txt"}));

    // Unpacking without a folder uses the group's name: move the source away first.
    std::filesystem::rename(dir.path("Round"), dir.path("Source"));
    const ToolRun unpack = Run({"Round.q7g", "unpack"});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    EXPECT_EQ(ReadTree(dir.path("Round")), tree);

    ASSERT_EQ(Run({"Round.q7g/Crew", "unpack", "CrewOnly"}).exitCode, 0);
    // Crew holds Deep, Deep/Map.bin and Jürgen.q7o, so unpacking that child alone gives three
    // items.
    EXPECT_EQ(ReadTree(dir.path("CrewOnly")).size(), 3u);
}

// A save killed halfway leaves its temporary file; the clean-up of the next start leaves it alone
// while its writer lives and removes it once the writer is gone.
TEST_F(Q7GroupToolTest, TemporaryFileOfAKilledSaveIsRemovedOnceItsWriterIsGone) {
    std::filesystem::create_directories(dir.path("Big"));
    // Incompressible bytes, so that packing them takes a while.
    writeFile(dir.path("Big/Noise.bin"), incompressible(48 << 20));

    // StartTool returns without waiting for the tool, so the pack is still running while the test
    // watches for its temporary file.
    const pid_t saver = StartTool(Q7GROUP_PATH, dir.root(), {"Big.q7g", "pack", "Big"});
    const std::string temp = dir.path("Big.~q7000");
    // The writer locks its file right after creating it and writes only then: once bytes are
    // there, the lock is held.
    const auto writing = [&] { return FileExists(temp) && std::filesystem::file_size(temp) > 0; };
    // Polls once a millisecond for up to 20000 tries, roughly 20 seconds, until the first bytes
    // appear.
    for (int wait = 0; wait < 20000 && !writing(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(writing()) << "the save never started";
    // A time one hour ahead, in nanoseconds, is passed to the sweep. By age alone the file would
    // count as stale, so the only thing that can keep it is the live writer.
    const int64_t later = (int64_t{std::time(nullptr)} + 3600) * 1'000'000'000;
    EXPECT_EQ(RemoveStaleTempSiblings(dir.root(), later, TempSweep::GroupFilesOnly), 0)
        << "the file is still being written";
    // SIGKILL gives the tool no chance to clean up. waitpid confirms the process has ended before
    // the second sweep runs.
    ASSERT_EQ(kill(saver, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    // If the pack had finished before the kill, the status would show a normal exit and the checks
    // below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before it was killed";

    ASSERT_TRUE(FileExists(temp));
    EXPECT_FALSE(FileExists(dir.path("Big.q7g")));
    // The same sweep now removes exactly one file, the orphan, and leaves the finished group
    // Objects.q7g in place.
    EXPECT_EQ(RemoveStaleTempSiblings(dir.root(), later, TempSweep::GroupFilesOnly), 1);
    EXPECT_FALSE(FileExists(temp));
    EXPECT_TRUE(FileExists(dir.path("Objects.q7g")));
}

TEST_F(Q7GroupToolTest, VerifyReportsDamageThatListingDoesNotSee) {
    const ToolRun good = Run({"Objects.q7g", "verify"});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.out, "OK\n");

    // The flipped byte lies well behind the header and the table, so the group still opens.
    GroupBytes big;
    // One large entry of varied text. The byte three quarters of the way into the file is XOR-ed
    // with 0x5A, which always changes it.
    big.add("Big.txt", VariedText(1000000), kTime1);
    Bytes file = big.file();
    file[file.size() * 3 / 4] ^= 0x5A;
    writeFile(dir.path("Damaged.q7g"), file);
    // list still succeeds on the damaged file. Only verify reads the content and reports the
    // damage, with exit 1, an error on stderr and nothing on stdout.
    EXPECT_EQ(Run({"Damaged.q7g", "list"}).exitCode, 0);
    const ToolRun damaged = Run({"Damaged.q7g", "verify"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find("q7group: "), std::string::npos);
    EXPECT_EQ(damaged.out, "");
}

TEST_F(Q7GroupToolTest, VerifyNamesTheNestedGroupThatIsCutShort) {
    GroupBytes child;
    child.add("Core.txt", "0123456789");
    GroupBytes group;
    group.addChild("Brixo.q7d", child);
    // Five bytes are cut off the stored child group. rfind with position 0 checks that the error
    // starts with the tool prefix and then the child's entry name.
    group.entries[0].content.resize(group.entries[0].content.size() - 5);
    writeGroupFile(dir.path("Cut.q7g"), group);
    const ToolRun run = Run({"Cut.q7g", "verify"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("q7group: Brixo.q7d: ", 0), 0u) << run.err;
}

} // namespace
} // namespace brixo::test
