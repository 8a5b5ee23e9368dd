// Tests that a group file is never lost or damaged by an interrupted write, that extraction never
// writes outside its target, and that damaged or hostile files are refused cleanly.
#include "GroupBytes.h"
#include "GroupTestHelpers.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brixo {
namespace {

using test::Bytes;
using test::DecodedGroup;
using test::decodeGroupFile;
using test::entryText;
using test::GroupBytes;
using test::gzip;
using test::listFolder;
using test::readFile;
using test::TempDir;
using test::toBytes;
using test::writeFile;
using test::writeGroupFile;

using Names = std::vector<std::string>;

// Deterministic bytes that deflate cannot shrink.
Bytes noise(size_t size, uint32_t seed) {
    // Fills the buffer one byte at a time from a running seed, so the same size and seed always
    // give the same bytes and the test can compare a written entry against `big`.
    Bytes bytes(size);
    for (auto& byte : bytes) {
        // Advances the seed with a fixed multiply-and-add step, wrapping at 32 bits.
        seed = seed * 1664525u + 1013904223u;
        // Each byte is the top 8 bits of the new seed.
        byte = uint8_t(seed >> 24);
    }
    return bytes;
}

// Starts a process that adds a large entry to `path` and closes the group, and kills it with
// SIGKILL once the temporary file has grown to `killAt` bytes. Returns whether the kill came
// while the temporary file was still there.
bool killWriterDuringClose(const std::string& path, const std::string& temp, int64_t killAt,
                           const Bytes& big) {
    // The write runs in a forked child so it can be killed with SIGKILL while the test process
    // carries on and inspects the file.
    const pid_t pid = fork();
    if (pid == 0) {
        Q7Group group;
        const bool ok =
            group.Open(path) && group.AddFromMemory("big.bin", big, false) && group.Close();
        // _exit ends the child at once, without running the test framework's teardown a second
        // time.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // Polls until the child either exits by itself or has grown the temporary file to `killAt`
    // bytes.
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false; // the writer finished before it could be interrupted
        if (FileSize(temp) >= killAt)
            break;
        // Waits 500 microseconds between checks.
        usleep(500);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    // If the temporary file is gone, the writer had already passed the staging step, so the caller
    // is told the kill did not interrupt it.
    return FileExists(temp);
}

TEST(GroupSafetyTest, AWriterKilledDuringCloseLeavesTheOldOrTheNewGroup) {
    // 30 MiB of noise (31457280 bytes) keeps the temporary file large enough to reach every kill
    // point: 1 MiB, 5 MiB and 15 MiB.
    const Bytes big = noise(30 << 20, 99);
    for (const int64_t killAt : {int64_t(1) << 20, int64_t(5) << 20, int64_t(15) << 20}) {
        SCOPED_TRACE("kill at " + std::to_string(killAt));
        TempDir dir;
        GroupBytes old;
        old.add("a.txt", "alpha").add("b.txt", "beta");
        writeGroupFile(dir.path("g.q7g"), old);
        // Exact old bytes, so an interrupted write can be checked as leaving the file
        // byte-for-byte unchanged.
        const Bytes oldFile = readFile(dir.path("g.q7g"));

        const bool interrupted =
            killWriterDuringClose(dir.path("g.q7g"), dir.path("g.~q7000"), killAt, big);
        const DecodedGroup decoded = decodeGroupFile(dir.path("g.q7g"));
        // Whether or not the kill landed mid-write, the file at the real path must always decode
        // without error.
        ASSERT_EQ(decoded.error, "");
        // Interrupted means the old file must survive untouched; otherwise the new file must hold
        // all three entries, with big.bin equal to the noise.
        if (interrupted) {
            EXPECT_EQ(readFile(dir.path("g.q7g")), oldFile);
        } else {
            ASSERT_EQ(decoded.names(), (Names{"a.txt", "b.txt", "big.bin"}));
            EXPECT_TRUE(decoded.find("big.bin")->content == big);
        }
        // "alpha" must be present in both outcomes.
        EXPECT_EQ(std::string(decoded.find("a.txt")->content.begin(),
                              decoded.find("a.txt")->content.end()),
                  "alpha");

        // The group stays usable: it opens, reads, and takes the next write.
        Q7Group group;
        ASSERT_TRUE(group.Open(dir.path("g.q7g")));
        EXPECT_EQ(entryText(group, "b.txt"), "beta");
        // A further add and close must succeed even if the killed writer left its temporary file
        // behind.
        ASSERT_TRUE(group.AddFromMemory("c.txt", toBytes("gamma"), false));
        ASSERT_TRUE(group.Close()) << group.GetError();
        EXPECT_EQ(decodeGroupFile(dir.path("g.q7g")).find("c.txt")->content, toBytes("gamma"));
    }
}

struct HostileName {
    std::string name;
    // False only for names that could write outside any directory if extraction ran relative to
    // the working directory.
    bool alsoWithoutTarget; // safe to try against the current directory
};

TEST(GroupSafetyTest, ExtractRefusesNamesThatLeaveTheTarget) {
    // Covers parent steps, subfolders, an absolute path, backslash and drive-letter forms, ".",
    // ".." and the empty name; only "/abs" skips the run with no target.
    const std::vector<HostileName> names = {
        {"../x", true}, {"a/../../x", true}, {"sub/x", true}, {"/abs", false}, {"\\\\x", true},
        {"a\\b", true}, {"C:x", true},       {"..", true},    {".", true},     {"", true},
    };
    for (const auto& [name, alsoWithoutTarget] : names) {
        SCOPED_TRACE("entry name \"" + name + "\"");
        TempDir dir;
        // target/a and target/sub exist beforehand, so names such as "sub/x" or "a/../../x" would
        // reach real folders if they were not refused.
        std::filesystem::create_directories(dir.path("target/a"));
        std::filesystem::create_directories(dir.path("target/sub"));
        writeFile(dir.path("sentinel"), "keep");
        GroupBytes bytes;
        bytes.add(name, "evil");
        writeGroupFile(dir.path("g.q7g"), bytes);

        Q7Group group;
        ASSERT_TRUE(group.Open(dir.path("g.q7g"))) << group.GetError();
        // The whole extraction must fail with the fixed message, not just skip the bad entry.
        EXPECT_FALSE(group.Extract("*.*", dir.path("target")));
        EXPECT_EQ(group.GetError(), "Extract: Invalid entry name");
        if (alsoWithoutTarget) {
            const auto current = std::filesystem::current_path();
            // Moves into target/a so that an escape such as "../x" would land in target, which the
            // checks below require to hold only a and sub.
            std::filesystem::current_path(dir.path("target/a"));
            const bool extracted = group.Extract("*.*");
            // Restores the working directory before any expectation runs, so later cases start
            // from the same place.
            std::filesystem::current_path(current);
            EXPECT_FALSE(extracted);
            EXPECT_EQ(group.GetError(), "Extract: Invalid entry name");
        }
        EXPECT_EQ(readFile(dir.path("sentinel")), toBytes("keep"));
        // Nothing may appear beside the group, the sentinel and the target folder.
        EXPECT_EQ(listFolder(dir.root()), (Names{"g.q7g", "sentinel", "target"}));
        EXPECT_EQ(listFolder(dir.path("target")), (Names{"a", "sub"}));
        EXPECT_TRUE(listFolder(dir.path("target/a")).empty());
        EXPECT_TRUE(listFolder(dir.path("target/sub")).empty());
    }
}

TEST(GroupSafetyTest, ANameThatFillsItsWholeFieldIsRefusedAtOpen) {
    TempDir dir;
    GroupBytes bytes;
    // A name of exactly kNameFieldBytes bytes leaves no room for a terminator in its field, so
    // Open must refuse it.
    bytes.add(std::string(test::kNameFieldBytes, 'n'), "x");
    writeGroupFile(dir.path("g.q7g"), bytes);
    Q7Group group;
    EXPECT_FALSE(group.Open(dir.path("g.q7g")));
    EXPECT_EQ(group.GetError(), "OpenRealGrpFile: Error reading entries");
}

TEST(GroupSafetyTest, ExtractReplacesALinkInTheTargetInsteadOfFollowingIt) {
    TempDir dir;
    std::filesystem::create_directory(dir.path("target"));
    writeFile(dir.path("sentinel"), "keep");
    // target/evil.txt starts as a link to the sentinel outside the target.
    std::filesystem::create_symlink(dir.path("sentinel"), dir.path("target/evil.txt"));
    GroupBytes bytes;
    bytes.add("evil.txt", "new content");
    writeGroupFile(dir.path("g.q7g"), bytes);
    Q7Group group;
    ASSERT_TRUE(group.Open(dir.path("g.q7g")));
    ASSERT_TRUE(group.Extract("*.*", dir.path("target"))) << group.GetError();
    // Extraction must put a regular file where the link was and leave the sentinel's content
    // alone.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path("target/evil.txt")));
    EXPECT_EQ(readFile(dir.path("target/evil.txt")), toBytes("new content"));
    EXPECT_EQ(readFile(dir.path("sentinel")), toBytes("keep"));
}

// Whether the group file at `path` reads as complete: it opens, every entry loads, and the
// stream ends cleanly.
bool readsAsComplete(const std::string& path) {
    Q7Group group;
    if (!group.Open(path))
        return false;
    // Every entry name is gathered in one search pass before any entry is loaded.
    std::vector<std::string> names;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
        names.push_back(entry->FileName);
    for (const auto& name : names) {
        std::vector<uint8_t> data;
        // Any entry that fails to load makes the file count as incomplete.
        if (!group.LoadEntry(name, data))
            return false;
    }
    // The last check catches a file that loads every entry but is cut off after them.
    return group.CheckStreamEnd();
}

GroupBytes smallGroup() {
    GroupBytes bytes;
    bytes.add("Title.txt", "A round", 1).add("Scenario.txt", "[Head]\nIcon=3\n", 2);
    // A nested group entry, so truncation inside a child is covered too.
    bytes.addChild("Sub.q7g", GroupBytes{}.add("x.txt", "inner"), 3);
    return bytes;
}

TEST(GroupSafetyTest, NoPrefixOfAGroupFileReadsAsComplete) {
    TempDir dir;
    const std::string path = dir.path("g.q7g");
    const GroupBytes bytes = smallGroup();
    // Runs the same checks on both the file() and the stream() form of the group.
    for (const Bytes& whole : {bytes.file(), bytes.stream()}) {
        writeFile(path, whole);
        ASSERT_TRUE(readsAsComplete(path));
        // Tries every shorter length, from the empty file up to one byte short; for a 200-byte
        // file that is 200 truncations, none of which may pass.
        for (size_t length = 0; length < whole.size(); ++length) {
            writeFile(path, Bytes(whole.begin(), whole.begin() + ptrdiff_t(length)));
            EXPECT_FALSE(readsAsComplete(path))
                << "prefix of " << length << " of " << whole.size() << " bytes";
        }
    }
}

struct DamageCase {
    const char* label;
    Bytes file;
    bool readsFine;
};

TEST(GroupSafetyTest, DamagedGzipStreamsAreRefused) {
    const Bytes good = smallGroup().file();
    // Flips `mask` in the byte `fromEnd` bytes before the end; in the gzip trailer, 8 from the end
    // is the first CRC-32 byte and 4 from the end is the first length byte.
    const auto damaged = [&good](size_t fromEnd, uint8_t mask) {
        Bytes bytes = good;
        // With fromEnd 1 and mask 0x80, the highest bit of the stored length changes.
        bytes[bytes.size() - fromEnd] ^= mask;
        return bytes;
    };
    Bytes flipped = good;
    // Flips one bit in the middle byte of the file.
    flipped[good.size() / 2] ^= 0x10;
    Bytes junk = good;
    // Seven bytes after a complete gzip stream must not stop the group from reading.
    for (const uint8_t byte : Bytes{'j', 'u', 'n', 'k', 0, 1, 2})
        junk.push_back(byte);
    const std::vector<DamageCase> cases = {
        {"flipped bit in the deflate data", flipped, false},
        {"bad CRC", damaged(8, 0x01), false},
        {"bad length", damaged(4, 0x01), false},
        {"length off by a whole byte", damaged(1, 0x80), false},
        {"empty file", Bytes{}, false},
        {"junk after the stream", junk, true},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeFile(dir.path("g.q7g"), c.file);
        // Damaged cases only need to fail the full read; the junk case must still yield every
        // entry, the child's included.
        if (!c.readsFine) {
            EXPECT_FALSE(readsAsComplete(dir.path("g.q7g")));
            continue;
        }
        Q7Group group;
        ASSERT_TRUE(group.Open(dir.path("g.q7g"))) << group.GetError();
        EXPECT_EQ(entryText(group, "Scenario.txt"), "[Head]\nIcon=3\n");
        EXPECT_EQ(entryText(group, "Title.txt"), "A round");
        Q7Group child;
        ASSERT_TRUE(child.OpenAsChild(&group, "Sub.q7g"));
        EXPECT_EQ(entryText(child, "x.txt"), "inner");
    }
}

struct HostileTable {
    const char* label;
    GroupBytes group;
    // An empty openError means the group must open and `entry` must then be loaded.
    std::string openError; // empty: opens
    std::string entry;     // loaded after a successful open
    // Empty means the load must succeed and give "beta".
    std::string loadError;
};

// Takes the group by value, so each case changes only its own copy.
GroupBytes withEntrySize(GroupBytes group, size_t index, int32_t size) {
    group.entries.at(index).size = size;
    return group;
}

TEST(GroupSafetyTest, HostileTablesAreRefusedWithTheReadErrors) {
    GroupBytes two;
    two.add("a.txt", "alpha").add("b.txt", "beta");
    GroupBytes negativeCount = two;
    negativeCount.entryCount = -1;
    GroupBytes hugeCount = two;
    // The largest positive 32-bit count, far more entries than the file holds.
    hugeCount.entryCount = 0x7FFFFFFF;
    GroupBytes noNul = two;
    // 300 bytes with no terminator, longer than the name field can hold.
    noNul.entries[1].name = std::string(300, 'b');
    GroupBytes wrapping;
    wrapping.add("huge1", "1").add("huge2", "2").add("c.txt", "c");
    // Each size alone fits in 32 bits, but together they reach 0xFFFFFFE0, past 2^31, and Open
    // must refuse them.
    wrapping.entries[0].size = 0x7FFFFFF0;
    wrapping.entries[1].size = 0x7FFFFFF0;
    GroupBytes bogusOffsets = two;
    // The "offsets ignored" case expects b.txt to load as "beta" even with these offsets, so the
    // reader must find each entry's data from the sizes before it.
    bogusOffsets.entries[0].offset = 1000;
    bogusOffsets.entries[1].offset = -5;

    // The "2^31" pair brackets the limit: size 0x7FFFFFFA opens and fails only at load, while one
    // byte more, 0x7FFFFFFB, is refused at Open.
    const std::vector<HostileTable> cases = {
        {"negative Entries", negativeCount, "OpenRealGrpFile: Error reading entries", "", ""},
        {"huge Entries", hugeCount, "OpenRealGrpFile: Error reading entries", "", ""},
        {"negative Size", withEntrySize(two, 0, -3), "OpenRealGrpFile: Error reading entries", "",
         ""},
        {"name without NUL", noNul, "OpenRealGrpFile: Error reading entries", "", ""},
        {"sizes beyond 2^31 together", wrapping, "OpenRealGrpFile: Error reading entries", "", ""},
        {"Size larger than the data", withEntrySize(two, 1, 5000), "", "b.txt",
         "LoadEntry: Reading error"},
        {"Size larger than the data, later entry", withEntrySize(two, 0, 5000), "", "b.txt",
         "LoadEntry: Reading error"},
        {"huge Size, contents end just below 2^31", withEntrySize(two, 1, 0x7FFFFFFF - 5), "",
         "b.txt", "LoadEntry: Reading error"},
        {"contents end beyond 2^31", withEntrySize(two, 1, 0x7FFFFFFF - 4),
         "OpenRealGrpFile: Error reading entries", "", ""},
        {"offsets ignored", bogusOffsets, "", "b.txt", ""},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each table is tried in both forms, with the same expected errors.
        for (const bool packed : {true, false}) {
            writeFile(dir.path("g.q7g"), packed ? c.group.file() : c.group.stream());
            Q7Group group;
            const bool opened = group.Open(dir.path("g.q7g"));
            EXPECT_EQ(opened, c.openError.empty());
            if (!opened) {
                EXPECT_EQ(group.GetError(), c.openError);
                continue;
            }
            // Starts non-empty, so the test can see that a failed load empties the output and a
            // good load replaces it.
            std::vector<uint8_t> data{1, 2, 3};
            EXPECT_EQ(group.LoadEntry(c.entry, data), c.loadError.empty());
            if (c.loadError.empty()) {
                EXPECT_EQ(data, toBytes("beta"));
            } else {
                EXPECT_EQ(group.GetError(), c.loadError);
                EXPECT_TRUE(data.empty()) << "a failed load handed out data";
            }
        }
        // The same table inside a mother group is refused by OpenAsChild.
        GroupBytes mother;
        // after.txt sits after the hostile child, so a refused child must not stop the mother
        // reading later entries.
        mother.addChild("child.q7g", c.group).add("after.txt", "after");
        writeGroupFile(dir.path("m.q7g"), mother);
        Q7Group motherGroup;
        ASSERT_TRUE(motherGroup.Open(dir.path("m.q7g")));
        Q7Group child;
        // Only tables refused at Open are checked here; the load-error cases have tables that
        // open.
        if (!c.openError.empty()) {
            EXPECT_FALSE(child.OpenAsChild(&motherGroup, "child.q7g"));
            EXPECT_EQ(child.GetError(), "OpenAsChild: Entry reading error");
        }
        EXPECT_EQ(entryText(motherGroup, "after.txt"), "after");
    }
}

TEST(GroupSafetyTest, AHugeSizeDoesNotAllocateBeyondTheFile) {
    TempDir dir;
    GroupBytes bytes;
    bytes.add("big.bin", "only a few bytes");
    // The table claims about 2 GiB (0x7FFFFFF0 bytes) for an entry with 16 bytes of data.
    bytes.entries[0].size = 0x7FFFFFF0;
    writeGroupFile(dir.path("g.q7g"), bytes);
    // The child alone carries the address-space cap, and a crash there shows up as a signal
    // instead of ending the test run.
    const pid_t pid = fork();
    if (pid == 0) {
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer reserves far more address space than this for itself.
        const rlimit limit{512u << 20, 512u << 20};
        setrlimit(RLIMIT_AS, &limit);
#endif
        Q7Group group;
        std::vector<uint8_t> data;
        const bool refused = group.Open(dir.path("g.q7g")) && !group.LoadEntry("big.bin", data) &&
                             group.GetError() == "LoadEntry: Reading error";
        // Exits 0 only when Open succeeds and LoadEntry is refused with the read error.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal, for example by running out of memory, fails here.
    EXPECT_TRUE(WIFEXITED(status)) << "the reader crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A chain of `depth` groups, each holding the next as "c.q7g"; the innermost holds "end.txt".
GroupBytes chainOf(int depth) {
    GroupBytes group;
    group.add("end.txt", "bottom");
    // Each pass wraps the group so far as "c.q7g" inside a new outer group; chainOf(2) gives
    // outer, c.q7g, c.q7g, then end.txt.
    for (int level = 0; level < depth; ++level) {
        GroupBytes outer;
        outer.addChild("c.q7g", group);
        group = outer;
    }
    return group;
}

std::string chainPath(int levels) {
    std::string path;
    // chainPath(3) gives "c.q7g/c.q7g/c.q7g".
    for (int level = 0; level < levels; ++level)
        path += level == 0 ? "c.q7g" : "/c.q7g";
    return path;
}

TEST(GroupSafetyTest, NestingIsLimited) {
    TempDir dir;
    const int deepest = Q7Group::kMaxNesting;
    // Two extra levels mean the level just past the limit really exists in the file, so a refusal
    // there comes from the limit rather than a missing entry.
    writeGroupFile(dir.path("g.q7g"), chainOf(deepest + 2));

    Q7Group mother;
    ASSERT_TRUE(mother.Open(dir.path("g.q7g")));
    Q7Group deep;
    // Opening kMaxNesting levels below the mother must work, and that group must still list its
    // own c.q7g.
    ASSERT_TRUE(deep.OpenAsChild(&mother, chainPath(deepest))) << deep.GetError();
    ASSERT_NE(deep.FindEntry("c.q7g"), nullptr);
    Q7Group tooDeep;
    // One level more is refused both as a longer path from the mother and as a single step down
    // from `deep`.
    EXPECT_FALSE(tooDeep.OpenAsChild(&mother, chainPath(deepest + 1)));
    EXPECT_FALSE(tooDeep.OpenAsChild(&deep, "c.q7g"));
    // The message is checked after the single-step attempt.
    EXPECT_EQ(tooDeep.GetError(), "OpenAsChild: Groups nested too deeply");

    Q7Group throughPath;
    // Open with a path that runs through the group file obeys the same limit.
    EXPECT_TRUE(throughPath.Open(dir.path("g.q7g/") + chainPath(deepest)))
        << throughPath.GetError();
    EXPECT_FALSE(Q7Group().Open(dir.path("g.q7g/") + chainPath(deepest + 1)));
}

TEST(GroupSafetyTest, TheInnermostAllowedGroupReadsItsEntries) {
    TempDir dir;
    // Exactly kMaxNesting levels, with end.txt in the innermost group.
    writeGroupFile(dir.path("g.q7g"), chainOf(Q7Group::kMaxNesting));
    Q7Group group;
    ASSERT_TRUE(group.Open(dir.path("g.q7g/") + chainPath(Q7Group::kMaxNesting)))
        << group.GetError();
    EXPECT_EQ(entryText(group, "end.txt"), "bottom");
}

} // namespace
} // namespace brixo
