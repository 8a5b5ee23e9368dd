// Every write of the program, broken at each of its changing file-system calls, with a full disk
// and with the writer killed there: the files it touches hold their old or their new content,
// nothing else changed, what the user was told matches, the next start leaves no temporary file
// of ours and the next run succeeds. Q7_SWEEP_KINDS=all (scripts/faultsweep) sweeps every error
// kind of the shim instead of ENOSPC and crash.
#include "FaultSweep.h"

#include "PathUtil.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace brixo::test {
namespace {

namespace fs = std::filesystem;

constexpr char kMemoryFolder[] = "/dev/shm";
constexpr char kWorkingCopy[] = "temp/~EditRound.tmp";

void CopyFromGame(const std::string& name, const std::string& target) {
    fs::copy_file(std::string(GAME_DIR) + name, target);
}

// A group with three text entries and `maker`, written through the group library.
void WriteGroup(const std::string& path, const std::string& maker) {
    Q7Group group;
    const bool written = group.Create(path) &&
                         group.AddFromMemory("Scenario.txt", toBytes("[Head]\r\n"), false) &&
                         group.AddFromMemory("Script.c", toBytes("main"), false) &&
                         group.AddFromMemory("Title.txt", toBytes("DE:Runde\r\n"), false) &&
                         group.SetMaker(maker) && group.Close();
    if (!written)
        throw std::runtime_error("cannot write the fixture group " + path);
}

// What the group tool works on: a round group, a folder to pack and a file to add.
void PrepareGroupTool(const std::string& sandbox) {
    WriteGroup(JoinPath(sandbox, "Runde.q7s"), "Alt");
    WriteGroup(JoinPath(sandbox, "Packed.q7g"), "Vorher");
    fs::create_directories(JoinPath(sandbox, "input/Sub"));
    writeFile(JoinPath(sandbox, "input/Eins.txt"), "eins");
    writeFile(JoinPath(sandbox, "input/Zwei.txt"), "zwei zwei");
    writeFile(JoinPath(sandbox, "input/Sub/Drei.txt"), "drei");
    writeFile(JoinPath(sandbox, "Neu.txt"), "neu");
    for (const char* item : {"input/Eins.txt", "input/Zwei.txt", "input/Sub/Drei.txt", "input/Sub",
                             "input", "Neu.txt"})
        SetFileTime(JoinPath(sandbox, item), 1'700'000'000);
}

// What the program's windows work on: the demo game's definitions, graphics, names and two
// rounds, three players, the working copy of `editedRound`, the settings with one participant
// and an empty data home for the trash.
void PrepareProgram(const std::string& sandbox, const std::string& editedRound) {
    for (const char* folder : {"game", "players", "temp", "data"})
        fs::create_directories(JoinPath(sandbox, folder));
    for (const char* name :
         {"Objects.q7g", "Graphics.q7g", "Names.txt", "Duell im Tal.q7s", "Goldrausch.q7s"})
        CopyFromGame(name, JoinPath(sandbox, std::string("game/") + name));
    for (const char* name : {"Kunibert.q7p", "Mathilda.q7p", "Zavize.q7p"})
        CopyFromGame(name, JoinPath(sandbox, std::string("players/") + name));
    CopyFromGame(editedRound, JoinPath(sandbox, kWorkingCopy));
    writeFile(JoinPath(sandbox, "settings.ini"), "[PlayerPage]\nParticipant0=Zavize\n");
}

SweepOperation GroupTool(const std::string& name, std::vector<std::string> arguments) {
    std::vector<std::string> command{Q7GROUP_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return {name, PrepareGroupTool, command, {}, {}, {"."}, {}, {}, false};
}

// An operation of the runner. The round chosen for editing is "Duell im Tal"; the working copy
// holds `workingCopyOf` before.
SweepOperation Program(const std::string& name,
                       const std::string& workingCopyOf = "Duell im Tal.q7s") {
    return {name,
            [workingCopyOf](const std::string& sandbox) { PrepareProgram(sandbox, workingCopyOf); },
            {RUNNER_PATH, name, "@"},
            {"XDG_DATA_HOME=@/data", "XDG_RUNTIME_DIR=@/../runtime", "QT_QPA_PLATFORM=offscreen"},
            {"temp"},
            {"game", "players"},
            {"settings.ini.lock"},
            {},
            true};
}

// Saving a round writes the edits into the working copy first, then copies it to the new file.
SweepOperation RoundSave() {
    SweepOperation operation = Program("round-save");
    operation.scratchItems = {kWorkingCopy};
    return operation;
}

std::vector<SweepOperation> Operations() {
    return {
        GroupTool("q7group pack", {"@/Packed.q7g", "pack", "@/input"}),
        GroupTool("q7group add", {"@/Runde.q7s", "add", "@/Neu.txt"}),
        GroupTool("q7group add new group", {"@/Frisch.q7g", "add", "@/Neu.txt"}),
        GroupTool("q7group delete", {"@/Runde.q7s", "delete", "Script.c"}),
        Program("player-new"),
        Program("player-save"),
        Program("crew-dismiss"),
        Program("crew-rename"),
        Program("round-edit", "Goldrausch.q7s"),
        Program("round-write"),
        RoundSave(),
    };
}

// Writes where the sweep still finds faults: giving a player file a new name takes two steps (the
// new file, then the old one goes); the trash takes an item in two steps (its record, then the
// move), which the desktop's trash does not make one; the toolkit's settings file leaves its lock
// file behind and takes some failed writes of the file for success. scripts/faultsweep sweeps
// them (Q7_SWEEP_OPEN=1).
std::vector<SweepOperation> OperationsWithOpenFindings() {
    return {Program("player-rename"), Program("player-delete"), Program("participants")};
}

class FaultSweepTest : public ::testing::TestWithParam<SweepOperation> {};
class OpenFindingsSweepTest : public FaultSweepTest {};

// Where the sandboxes live. Every save forces its file to disk, which takes a disk's time, and
// the sweep saves thousands of times: in memory, where the system has a memory file system,
// the forcing calls are still made and counted but cost nothing. The trash of a memory file
// system lies outside the sandbox, so deleting to the trash is swept on disk.
enum class Scratch { InMemory, OnDisk };

SweepReport SweepOf(const SweepOperation& operation, const std::vector<std::string>& kinds,
                    Scratch where = Scratch::InMemory) {
    if (where == Scratch::InMemory && IsWritableFolder(kMemoryFolder))
        ::setenv("TMPDIR", kMemoryFolder, 1);
    else
        ::unsetenv("TMPDIR");
    const TempDir scratch("q7sweep-");
    return Sweep(operation, kinds, SHIM_PATH, scratch.root());
}

// A writer that overwrites its file in place, as a save must not: the sweep has to see it.
TEST(FaultSweepSelfTest, FindsAWriterThatOverwritesInPlace) {
    const SweepOperation inPlace{
        "in place",
        [](const std::string& sandbox) { writeFile(JoinPath(sandbox, "Notes.txt"), "old text"); },
        {"/bin/sh", "-c", "printf 'new text' > Notes.txt"},
        {},
        {},
        {"."},
        {},
        {},
        false};
    const SweepReport report = SweepOf(inPlace, {"ENOSPC", kCrashKind});
    EXPECT_GT(report.faultPoints, 0);
    EXPECT_FALSE(report.found.empty());
}

void ExpectCleanSweep(const SweepOperation& operation, Scratch where = Scratch::InMemory) {
    const std::vector<std::string> kinds = SweptKinds();
    const SweepReport report = SweepOf(operation, kinds, where);
    std::printf("[sweep] %-24s fault points %3ld, runs %4d, faults found %zu\n",
                report.operation.c_str(), report.faultPoints, report.runs, report.found.size());
    EXPECT_GT(report.faultPoints, 0);
    EXPECT_EQ(report.runs, report.faultPoints * static_cast<long>(kinds.size()));
    for (const std::string& found : report.found)
        ADD_FAILURE() << report.operation << ": " << found;
}

TEST_P(FaultSweepTest, EveryFaultPointLeavesOldOrNewStateAndSaysSo) {
    ExpectCleanSweep(GetParam());
}

TEST_P(OpenFindingsSweepTest, EveryFaultPointLeavesOldOrNewStateAndSaysSo) {
    if (std::getenv("Q7_SWEEP_OPEN") == nullptr)
        GTEST_SKIP() << "swept by scripts/faultsweep";
    ExpectCleanSweep(GetParam(), Scratch::OnDisk);
}

std::string TestName(const ::testing::TestParamInfo<SweepOperation>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Writes, FaultSweepTest, ::testing::ValuesIn(Operations()), TestName);
INSTANTIATE_TEST_SUITE_P(Writes, OpenFindingsSweepTest,
                         ::testing::ValuesIn(OperationsWithOpenFindings()), TestName);

} // namespace
} // namespace brixo::test
