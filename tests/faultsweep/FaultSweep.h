// Tries every point at which one write of the program can break: runs the operation once
// without a fault to learn its new state and the number of its changing calls, then again on a
// fresh sandbox for each call and each kind of fault (an error of that call, or the process
// killed there), and checks what is left on disk and what the program said about it.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace brixo::test {

// The exit code of a process that the fault shim ended at a call, as kill -9 would.
inline constexpr int kCrashExitCode = 113;
inline constexpr char kCrashKind[] = "crash";

// One write of the program that is swept.
struct SweepOperation {
    std::string name;
    // Fills the empty sandbox folder with the operation's fixture.
    std::function<void(const std::string& sandbox)> prepare;
    // The program and its arguments; an argument "@" stands for the sandbox folder, "@/x" for a
    // path in it. The program ends with 0 when it reports success, 1 when it reports failure,
    // and tells the user through its standard output or error.
    std::vector<std::string> command;
    // Extra environment of the program (NAME=value), "@" replaced as in the command.
    std::vector<std::string> environment;
    // The program's start-up clean-up: its own temporary folder (everything of our naming
    // goes) and the folders it shares with the user (only group files of our naming go),
    // relative to the sandbox.
    std::vector<std::string> privateFolders;
    std::vector<std::string> sharedFolders;
    // Items a killed writer may leave that are not ours and that the next run takes over (the
    // toolkit's lock file of the settings); relative to the sandbox.
    std::vector<std::string> crashLeftovers;
    // Items the program keeps for itself (the working copy of the round being edited): each
    // must hold its old or its new content, but what the user is told is about the others.
    std::vector<std::string> scratchItems;
    // Whether the program counts only what it marks as the operation (Q7_FAULT_ARM=manual).
    bool armsItself = false;

    friend void PrintTo(const SweepOperation& operation, std::ostream* out) {
        *out << operation.name;
    }
};

// What one sweep found.
struct SweepReport {
    std::string operation;
    long faultPoints = 0;           // changing calls of the run without fault
    int runs = 0;                   // runs with a fault
    std::vector<std::string> found; // one line per run that went wrong
};

// The snapshot of a folder tree: relative path to what the item holds. Group files are taken
// by their decoded content (maker, password, each entry's name and bytes; entry times left
// out, since every write stamps them anew), a trash record without its deletion time, every
// other file by its bytes, a folder as a mark.
using TreeState = std::map<std::string, std::string>;
TreeState SnapshotOf(const std::string& root);

// The kinds of fault swept by default (ENOSPC and crash), or those listed in the environment
// variable Q7_SWEEP_KINDS ("all" for every kind the shim knows).
std::vector<std::string> SweptKinds();

// Sweeps `operation` with every kind in `kinds` at every fault point, using the preloaded
// library `shim`, in scratch folders below `scratch`.
SweepReport Sweep(const SweepOperation& operation, const std::vector<std::string>& kinds,
                  const std::string& shim, const std::string& scratch);

} // namespace brixo::test
