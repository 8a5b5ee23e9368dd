// The commands of the q7group tool.
#include "Commands.h"

#include "GroupTree.h"
#include "PathUtil.h"
#include "Q7Group.h"

#include <ctime>
#include <iostream>

namespace brixo::q7group {
namespace {

int Failure(const std::string& message) {
    std::cerr << "q7group: " << message << '\n';
    return kExitFailure;
}

// What a command is going to change, which decides the groups it may run on.
enum class Change {
    None,    // reading only
    Entries, // adding or deleting entries: group files and folders
    Header,  // the maker or the entry order: only group files hold them
};

// Opens the group at `path`. Prints why and returns false when it does not open, or when the
// change would be dropped: a group inside another group is never written back, and a folder
// has no header.
bool OpenGroup(Q7Group& group, const std::string& path, Change change, bool create = false) {
    if (!group.Open(path, create)) {
        Failure(path + ": " + group.GetError());
        return false;
    }
    if (change != Change::None && group.HasMother()) {
        Failure(path + ": Cannot change a group inside another group; extract it, change it and "
                       "add it back");
        return false;
    }
    if (change == Change::Header && group.Status() == GroupFolder) {
        Failure(path + ": A folder has no maker or entry order to change");
        return false;
    }
    return true;
}

// Writes the changed group.
int CloseChanged(Q7Group& group, const std::string& path) {
    return group.Close() ? kExitSuccess : Failure(path + ": " + group.GetError());
}

std::string FormatTime(int64_t seconds) {
    const auto time = static_cast<time_t>(seconds);
    tm utc{};
    char text[32] = "?";
    if (gmtime_r(&time, &utc) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The last component of a path, ignoring separators at its end.
std::string LastComponent(std::string path) {
    while (path.size() > 1 && IsSeparator(path.back()))
        path.pop_back();
    return GetFilename(path);
}

// The group's name without its extension: the folder that unpack uses by default.
std::string DefaultUnpackFolder(const std::string& path) {
    std::string name = LastComponent(path);
    const std::string extension = GetExtension(name);
    if (!extension.empty() && extension.size() + 1 < name.size())
        name.resize(name.size() - extension.size() - 1);
    return name;
}

int AddToGroup(const std::string& path, const std::string& diskPath, const std::string& name) {
    Q7Group group;
    if (!OpenGroup(group, path, Change::Entries, true))
        return kExitFailure;
    if (!group.Add(diskPath, Utf8ToLatin1(name)))
        return Failure(diskPath + ": " + group.GetError());
    return CloseChanged(group, path);
}

} // namespace

int ListCommand(const std::string& path, Args) {
    Q7Group group;
    if (!OpenGroup(group, path, Change::None))
        return kExitFailure;
    std::cout << "Maker: " << Latin1ToUtf8(group.GetMaker()) << '\n';
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry("*.*")) {
        std::cout << Latin1ToUtf8(entry->FileName) << '\t' << entry->Size << '\t'
                  << (entry->Packed ? "packed" : "-") << '\t' << FormatTime(entry->Time) << '\n';
    }
    return kExitSuccess;
}

int ExtractCommand(const std::string& path, Args args) {
    const std::string pattern = Utf8ToLatin1(args[0]);
    const std::string target = args.size() > 1 ? args[1] : std::string();
    Q7Group group;
    if (!OpenGroup(group, path, Change::None))
        return kExitFailure;
    if (group.EntryCount(pattern) == 0)
        return Failure(path + ": No entry matches " + args[0]);
    if (!group.Extract(pattern, target))
        return Failure(path + ": " + group.GetError());
    return kExitSuccess;
}

int AddCommand(const std::string& path, Args args) {
    const std::string& diskPath = args[0];
    const std::string name = args.size() > 1 ? args[1] : LastComponent(diskPath);
    const bool existed = FileExists(path);
    const int result = AddToGroup(path, diskPath, name);
    // Opening with create made an empty file; a failed add must not leave it behind.
    if (result != kExitSuccess && !existed && FileExists(path) && !IsFolder(path) &&
        FileSize(path) == 0)
        EraseItem(path);
    return result;
}

int DeleteCommand(const std::string& path, Args args) {
    Q7Group group;
    if (!OpenGroup(group, path, Change::Entries))
        return kExitFailure;
    if (!group.Delete(Utf8ToLatin1(args[0])))
        return Failure(path + ": " + group.GetError());
    return CloseChanged(group, path);
}

int SortCommand(const std::string& path, Args args) {
    Q7Group group;
    if (!OpenGroup(group, path, Change::Header))
        return kExitFailure;
    if (!group.Sort(Utf8ToLatin1(args[0])))
        return Failure(path + ": " + group.GetError());
    return CloseChanged(group, path);
}

int MakerCommand(const std::string& path, Args args) {
    Q7Group group;
    if (args.empty()) {
        if (!OpenGroup(group, path, Change::None))
            return kExitFailure;
        std::cout << Latin1ToUtf8(group.GetMaker()) << '\n';
        return kExitSuccess;
    }
    const std::string maker = Utf8ToLatin1(args[0]);
    if (maker.size() > kMaxMakerLength)
        return Failure("The maker text is longer than 30 characters: " + args[0]);
    if (!OpenGroup(group, path, Change::Header))
        return kExitFailure;
    if (!group.SetMaker(maker))
        return Failure(path + ": " + group.GetError());
    return CloseChanged(group, path);
}

int PackCommand(const std::string& path, Args args) {
    std::string error;
    return PackFolder(args[0], path, error) ? kExitSuccess : Failure(error);
}

int UnpackCommand(const std::string& path, Args args) {
    const std::string folder = args.empty() ? DefaultUnpackFolder(path) : args[0];
    Q7Group group;
    if (!OpenGroup(group, path, Change::None))
        return kExitFailure;
    std::string error;
    return UnpackGroup(group, folder, error) ? kExitSuccess : Failure(error);
}

int VerifyCommand(const std::string& path, Args) {
    Q7Group group;
    if (!OpenGroup(group, path, Change::None))
        return kExitFailure;
    std::string error;
    if (!VerifyGroup(group, error))
        return Failure(error);
    std::cout << "OK\n";
    return kExitSuccess;
}

} // namespace brixo::q7group
