// The sweep over the fault points of one write: the runs, the snapshots and the checks.
#include "FaultSweep.h"

#include "PathUtil.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace brixo::test {
namespace {

namespace fs = std::filesystem;

// A folder is snapshotted as this mark only, so two folders compare equal whatever they hold;
// their items are compared through their own paths.
constexpr char kFolderMark[] = "<folder>";
// Files ending with this extension are compared without their DeletionDate lines; all other lines
// stay.
constexpr char kTrashRecordExtension[] = ".trashinfo";

std::string FileText(const std::string& path) {
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Any file whose first two bytes are 0x1F 0x8B is read as a group. If such a file does not open as
// one, it is kept as its raw bytes after a "damaged group" line.
bool StartsAsGzip(const std::string& bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

// A group file as its content: maker, password and the entries in their order with name, kind
// and bytes. A file that cannot be read whole as a group is taken by its bytes, marked damaged,
// so that it never equals a sound state.
std::string GroupContent(const std::string& path, const std::string& bytes) {
    Q7Group group;
    std::ostringstream text;
    bool sound = group.Open(path);
    if (sound) {
        text << "group maker=" << group.GetMaker() << " password=" << group.GetPassword() << '\n';
        // Collects every entry name and packed flag first, then loads them in a second loop, so
        // the search and the loads are kept apart.
        std::vector<std::pair<std::string, bool>> entries;
        group.ResetSearch();
        while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
            entries.emplace_back(entry->FileName, entry->Packed);
        for (const auto& [name, packed] : entries) {
            std::vector<uint8_t> data;
            // After the first failed load, the && skips the later loads. The text is still
            // written, but it is thrown away at the end because sound is false.
            sound = sound && group.LoadEntry(name, data);
            text << name << (packed ? " packed " : " ") << data.size() << '\n'
                 << std::string(data.begin(), data.end()) << '\n';
        }
        // A failing end check also marks the group damaged, even when every entry loaded.
        sound = sound && group.CheckStreamEnd();
        group.Close();
    }
    // A sound group's text starts with "group maker=" and a damaged one with "damaged group", so a
    // broken file never equals a sound state.
    return sound ? text.str() : "damaged group\n" + bytes;
}

// A trash record names the time of the deletion, which differs from run to run.
std::string WithoutDeletionTime(const std::string& text) {
    // Every kept line gets a '\n', including a last line that had none, so records are compared in
    // this normalised form.
    std::istringstream lines(text);
    std::string line, kept;
    while (std::getline(lines, line))
        if (!line.starts_with("DeletionDate="))
            kept += line + '\n';
    return kept;
}

std::string ItemContent(const fs::directory_entry& item) {
    const std::string path = item.path().string();
    // Only a folder that is not a symlink becomes the mark.
    if (item.is_directory() && !item.is_symlink())
        return kFolderMark;
    const std::string bytes = FileText(path);
    if (path.ends_with(kTrashRecordExtension))
        return WithoutDeletionTime(bytes);
    // Checks run in this order: trash record by extension, then group by gzip bytes, else plain
    // bytes.
    return StartsAsGzip(bytes) ? GroupContent(path, bytes) : bytes;
}

// Examples: "@" gives the sandbox, and "@/x" gives JoinPath(sandbox, "x"). For
// "XDG_DATA_HOME=@/data", the text up to and including '=' is kept and "@/data" is replaced by the
// recursive call. Only the first "=@" is looked at.
std::string Replaced(const std::string& text, const std::string& sandbox) {
    if (text == "@")
        return sandbox;
    if (text.starts_with("@/"))
        return JoinPath(sandbox, text.substr(2));
    std::string result = text;
    const size_t mark = result.find("=@");
    if (mark != std::string::npos)
        result = result.substr(0, mark + 1) + Replaced(result.substr(mark + 1), sandbox);
    return result;
}

// What one run of the operation came to.
struct RunResult {
    // -1 also stays when the fork or the wait fails.
    int exitCode = -1; // -1: ended by a signal
    std::string said;  // standard output and error
};

RunResult RunOperation(const SweepOperation& operation, const std::string& sandbox,
                       const std::vector<std::string>& faultEnvironment,
                       const std::string& outputPath) {
    std::vector<std::string> arguments;
    for (const std::string& argument : operation.command)
        arguments.push_back(Replaced(argument, sandbox));
    std::vector<std::string> environment;
    for (const std::string& setting : operation.environment)
        environment.push_back(Replaced(setting, sandbox));
    // The fault settings come after the operation's own settings, so the putenv calls for the same
    // name apply them last.
    environment.insert(environment.end(), faultEnvironment.begin(), faultEnvironment.end());

    const pid_t child = ::fork();
    if (child == 0) {
        // Output and error both go to one file, truncated on each run, so `said` holds this run's
        // words only.
        const int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0 || ::chdir(sandbox.c_str()) != 0)
            ::_exit(127);
        for (const std::string& setting : environment)
            ::putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    RunResult result;
    int status = 0;
    // exitCode is set only on a normal exit; a death by signal leaves -1.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    // The file is read after the wait, so everything the child wrote is in it.
    result.said = FileText(outputPath);
    return result;
}

// How the files of a faulted run compare with the old and the new state.
struct Comparison {
    bool allOld = true;
    bool allNew = true;
    std::vector<std::string> torn;      // neither old nor new, and no leftover of ours
    std::vector<std::string> leftovers; // items of our temporary naming, or allowed leftovers
};

bool Listed(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

Comparison Compare(const SweepOperation& operation, const TreeState& before, const TreeState& after,
                   const TreeState& now) {
    // The union of the paths of all three states is used, so an item missing from a state reads as
    // "<absent>". A file deleted or newly created is therefore compared too.
    std::set<std::string> paths;
    for (const TreeState* state : {&before, &after, &now})
        for (const auto& item : *state)
            paths.insert(item.first);
    const auto valueIn = [](const TreeState& state, const std::string& path) {
        const auto found = state.find(path);
        return found == state.end() ? std::string("<absent>") : found->second;
    };
    Comparison comparison;
    for (const std::string& path : paths) {
        const std::string value = valueIn(now, path);
        const bool old = value == valueIn(before, path);
        const bool fresh = value == valueIn(after, path);
        // A temporary-named or allowed leftover counts as a leftover only if it is absent both
        // before and after. If the fault-free run also keeps it, it is compared like any other
        // item.
        if (!old && !fresh && !before.contains(path) && !after.contains(path) &&
            (IsTempSiblingName(GetFilename(path)) || Listed(operation.crashLeftovers, path))) {
            comparison.leftovers.push_back(path);
            // Leftovers never affect allOld or allNew.
            continue;
        }
        if (!old && !fresh)
            comparison.torn.push_back(path);
        // A scratch item that is neither old nor new is still reported as torn. Otherwise it does
        // not count toward whether the files are all old or all new.
        if (Listed(operation.scratchItems, path))
            continue;
        // Example: A keeps its old content and B holds its new content. That makes allOld false
        // through B and allNew false through A, which is reported as "some files old, others new".
        // A file equal before and after keeps both flags true.
        comparison.allOld = comparison.allOld && old;
        comparison.allNew = comparison.allNew && fresh;
    }
    return comparison;
}

void RemoveStaleTemporaries(const SweepOperation& operation, const std::string& sandbox) {
    // Passes the current time as nanoseconds since the epoch, then clears private folders of
    // everything with temporary naming and shared folders of group files only.
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    for (const std::string& folder : operation.privateFolders)
        RemoveStaleTempSiblings(JoinPath(sandbox, folder), now, TempSweep::Everything);
    for (const std::string& folder : operation.sharedFolders)
        RemoveStaleTempSiblings(JoinPath(sandbox, folder), now, TempSweep::GroupFilesOnly);
}

// Finds temporary-named items at any depth, because the snapshot keys are relative paths.
std::vector<std::string> TempItemsLeft(const TreeState& state) {
    std::vector<std::string> left;
    for (const auto& item : state)
        if (IsTempSiblingName(GetFilename(item.first)))
            left.push_back(item.first);
    return left;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Line breaks become '|' so each finding stays on one line. Text longer than 300 characters is cut
// to 300 and followed by "...".
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = '|';
    return text.size() > 300 ? text.substr(0, 300) + "..." : text;
}

// The sandbox, the shim's settings and the states one operation is swept with.
class OperationSweep {
public:
    // Three items live under `scratch`: the sandbox folder, which is rebuilt for each run, the
    // count file and the output file.
    OperationSweep(const SweepOperation& operation, const std::string& shim,
                   const std::string& scratch)
        : operation_(operation), shim_(shim), sandbox_(JoinPath(scratch, "sandbox")),
          countFile_(JoinPath(scratch, "count")), outputFile_(JoinPath(scratch, "said")) {}

    // The run without fault: the old and new states and the number of fault points. False
    // (with the reason in `report`) when the operation does not run through, or does not give
    // the same new state twice.
    bool Learn(SweepReport& report) {
        Fresh();
        before_ = SnapshotOf(sandbox_);
        const RunResult first = Run({});
        after_ = SnapshotOf(sandbox_);
        // The count is read before the exit code is checked, so a failing report still shows it.
        // strtol gives 0 for text without digits, and then Sweep runs no faults.
        report.faultPoints = std::strtol(FileText(countFile_).c_str(), nullptr, 10);
        if (first.exitCode != 0) {
            report.found.push_back("the run without fault failed (" +
                                   std::to_string(first.exitCode) + "): " + OneLine(first.said));
            return false;
        }
        if (after_ == before_) {
            report.found.push_back("the run without fault changed nothing");
            return false;
        }
        // A second fresh run must reproduce after_. Otherwise differences no fault caused would be
        // reported in every Try.
        Fresh();
        Run({});
        if (SnapshotOf(sandbox_) != after_) {
            report.found.push_back("two runs without fault left different states");
            return false;
        }
        return true;
    }

    // One run with the fault `kind` at call `at`; what went wrong is added to `report`.
    void Try(long at, const std::string& kind, SweepReport& report) {
        Fresh();
        const RunResult result =
            Run({"Q7_FAULT_AT=" + std::to_string(at), "Q7_FAULT_KIND=" + kind});
        ++report.runs;
        const std::string where = kind + " at " + std::to_string(at) + ": ";
        const auto found = [&](const std::string& what) { report.found.push_back(where + what); };
        // A crash run that ends in any other way is judged like a reported end.
        const bool crashed = kind == kCrashKind && result.exitCode == kCrashExitCode;
        const Comparison comparison = Compare(operation_, before_, after_, SnapshotOf(sandbox_));
        // Torn items take precedence; the mixed old/new check is made only when nothing is torn.
        if (!comparison.torn.empty())
            found("neither old nor new: " + Joined(comparison.torn));
        else if (!comparison.allOld && !comparison.allNew)
            found("some files old, others new");
        // Leftovers are tolerated only after a kill, since the next start is expected to clear
        // them.
        if (!crashed && !comparison.leftovers.empty())
            found("left behind after a reported end: " + Joined(comparison.leftovers));
        if (!crashed)
            CheckWhatWasSaid(result, comparison, found);

        // Acts out the next start's clean-up on the faulted sandbox. Any temporary-named item
        // still there afterwards is reported.
        RemoveStaleTemporaries(operation_, sandbox_);
        const TreeState cleaned = SnapshotOf(sandbox_);
        const std::vector<std::string> left = TempItemsLeft(cleaned);
        if (!left.empty())
            found("left after the next start: " + Joined(left));
        // Only a run that left the old state must be recoverable: a fault-free run on this cleaned
        // sandbox, not a fresh one, has to reach the new state.
        if (comparison.allOld) {
            const RunResult again = Run({});
            if (again.exitCode != 0)
                found("the next run failed: " + OneLine(again.said));
            else if (!Compare(operation_, before_, after_, SnapshotOf(sandbox_)).allNew)
                found("the next run did not give the new state");
        }
    }

private:
    template <typename Found>
    void CheckWhatWasSaid(const RunResult& result, const Comparison& comparison,
                          const Found& found) const {
        // The first matching branch wins. 0 must leave the new state, and 1 must leave the old
        // state and print something. Any other code, such as 127 or the -1 of a signal, is always
        // reported.
        if (result.exitCode == 0 && !comparison.allNew)
            found("success reported, but the new state is not on disk");
        else if (result.exitCode == 1 && !comparison.allOld)
            found("failure reported, but the files changed: " + OneLine(result.said));
        else if (result.exitCode == 1 && result.said.empty())
            found("failure without a word to the user");
        else if (result.exitCode != 0 && result.exitCode != 1)
            found("the program ended with " + std::to_string(result.exitCode) + ": " +
                  OneLine(result.said));
    }

    // The whole sandbox is erased before `prepare` fills it, so no item from an earlier run
    // survives.
    void Fresh() const {
        EraseItem(sandbox_);
        fs::create_directories(sandbox_);
        operation_.prepare(sandbox_);
    }

    RunResult Run(std::vector<std::string> fault) const {
        // The count file is erased first, so the count Learn reads comes from this run only.
        EraseItem(countFile_);
        fault.push_back("LD_PRELOAD=" + shim_);
        fault.push_back("Q7_FAULT_ROOT=" + sandbox_);
        fault.push_back("Q7_FAULT_COUNT_FILE=" + countFile_);
        // Manual arming is asked for only by operations that mark their own calls.
        if (operation_.armsItself)
            fault.push_back("Q7_FAULT_ARM=manual");
        return RunOperation(operation_, sandbox_, fault, outputFile_);
    }

    // Held by reference, so the SweepOperation must outlive this object, as the argument of Sweep
    // does.
    const SweepOperation& operation_;
    std::string shim_;
    std::string sandbox_;
    std::string countFile_;
    std::string outputFile_;
    // Filled by Learn; Try compares against them, so Learn must have returned true first.
    TreeState before_;
    TreeState after_;
};

} // namespace

TreeState SnapshotOf(const std::string& root) {
    TreeState state;
    // Keys are paths relative to `root`, which is not included itself. The iterator's default
    // options do not descend into symlinked folders.
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(root))
        state[fs::relative(item.path(), root).string()] = ItemContent(item);
    return state;
}

std::vector<std::string> SweptKinds() {
    const char* listed = std::getenv("Q7_SWEEP_KINDS");
    // An unset or empty variable gives ENOSPC and crash; "all" gives six kinds. Any other value is
    // split at commas, with 16 passed to SplitFields.
    const std::string kinds = listed && *listed ? listed : "ENOSPC,crash";
    if (kinds == "all")
        return {"ENOSPC", "EIO", "EACCES", "EROFS", "EDQUOT", kCrashKind};
    return SplitFields(kinds, ',', 16);
}

SweepReport Sweep(const SweepOperation& operation, const std::vector<std::string>& kinds,
                  const std::string& shim, const std::string& scratch) {
    SweepReport report;
    report.operation = operation.name;
    OperationSweep sweep(operation, shim, scratch);
    // When Learn fails, runs stays 0 and `found` holds the reason.
    if (!sweep.Learn(report))
        return report;
    // Fault points count from 1. Example: 12 points and the kinds ENOSPC and crash give 24 Try
    // calls, each starting up to two program runs.
    for (long at = 1; at <= report.faultPoints; ++at)
        for (const std::string& kind : kinds)
            sweep.Try(at, kind, report);
    return report;
}

} // namespace brixo::test
