// Writing the record file of a round.
#include "RoundRecorder.h"

#include "PathUtil.h"

#include <optional>
#include <vector>

namespace brixo::engine {
namespace {

// A copy of what is needed from each entry, taken while searching, so the copying itself can run
// after the search is over.
struct EntryCopy {
    std::string name;
    bool packed = false;
    bool folder = false; // a sub-folder of a round folder
    std::string diskPath;
    int64_t time = 0;
};

// Declared ahead because CopyEntries and FolderAsChildStream call each other for nested folders.
bool CopyEntries(Q7Group& source, Q7Group& target, int depth, std::string& error);

// A sub-folder of a folder group as the stream of a child group.
bool FolderAsChildStream(Q7Group& source, const EntryCopy& entry, int depth,
                         std::vector<uint8_t>& stream, std::string& error) {
    // The folder is opened as a child group, its entries are copied into an in-memory group one
    // level deeper, and that group is serialised into `stream`.
    Q7Group child;
    if (!child.OpenAsChild(&source, entry.name)) {
        error = "cannot open " + Latin1ToUtf8(entry.name) + ": " + child.GetError();
        return false;
    }
    Q7Group copy;
    copy.OpenInMemory();
    if (!CopyEntries(child, copy, depth + 1, error))
        return false;
    if (!copy.CloseToMemory(stream)) {
        error = "cannot build the child group " + Latin1ToUtf8(entry.name);
        return false;
    }
    return true;
}

bool CopyEntry(Q7Group& source, Q7Group& target, const EntryCopy& entry, int depth,
               std::string& error) {
    // Three cases: a sub-folder becomes a packed child group, a disk file of a folder is added
    // from its path, and an entry of a group file is copied as bytes with its own packed flag and
    // time.
    if (entry.folder) {
        std::vector<uint8_t> stream;
        return FolderAsChildStream(source, entry, depth, stream, error) &&
               target.AddFromMemory(entry.name, std::move(stream), true, entry.time);
    }
    if (!entry.diskPath.empty()) {
        // A file of a round folder; a group file among them becomes a child group.
        if (!target.Add(entry.diskPath, entry.name)) {
            error = "cannot add " + entry.diskPath + ": " + target.GetError();
            return false;
        }
        return true;
    }
    std::vector<uint8_t> data;
    if (!source.LoadEntry(entry.name, data)) {
        error = "cannot read " + Latin1ToUtf8(entry.name) + ": " + source.GetError();
        return false;
    }
    if (!target.AddFromMemory(entry.name, std::move(data), entry.packed, entry.time)) {
        error = "cannot add " + Latin1ToUtf8(entry.name) + ": " + target.GetError();
        return false;
    }
    return true;
}

bool CopyEntries(Q7Group& source, Q7Group& target, int depth, std::string& error) {
    // Depth 0 is the round itself and each sub-folder adds one, so folders nested deeper than
    // kMaxNesting make the whole copy fail.
    if (depth > Q7Group::kMaxNesting) {
        error = "the round's folders are nested too deeply";
        return false;
    }
    const bool fromFolder = source.Status() == GroupFolder;
    // All entries are gathered before any is copied, because copying a sub-folder opens child
    // groups on the same source.
    std::vector<EntryCopy> entries;
    source.ResetSearch();
    while (const Q7GroupEntry* entry = source.FindNextEntry("*.*")) {
        EntryCopy copy{entry->FileName, entry->Packed, false, {}, entry->Time};
        // Disk paths exist only when the round is a folder; for a group file the entries are read
        // from the group.
        if (fromFolder) {
            copy.folder = IsFolder(entry->DiskPath);
            copy.diskPath = copy.folder ? std::string() : entry->DiskPath;
        }
        entries.push_back(std::move(copy));
    }
    for (const EntryCopy& entry : entries)
        if (!CopyEntry(source, target, entry, depth, error))
            return false;
    return true;
}

} // namespace

bool RecordRound(Q7Group& round, const Q7Scenario& scenario, const std::string& target,
                 std::string& error) {
    Q7Group record;
    if (!record.Create(target)) {
        error = "cannot create " + target + ": " + record.GetError();
        return false;
    }
    if (const std::string maker = round.GetMaker(); !maker.empty())
        record.SetMaker(maker);
    if (!CopyEntries(round, record, 0, error))
        return false;
    // The caller's scenario stays unchanged; only the recorded copy is marked as a replay.
    Q7Scenario replay = scenario;
    replay.Replay = 1;
    if (!replay.Save(record)) {
        error = "cannot add the scenario: " + record.GetError();
        return false;
    }
    if (!record.Close()) {
        error = "cannot write " + target + ": " + record.GetError();
        return false;
    }
    return true;
}

} // namespace brixo::engine
